<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>Nome de empresa IA</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Gerador de nomes de empresa IA</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Gerador de documentos IA</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Humanizador IA</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Gerador de imagens IA</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Gerador de senhas IA</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Adicionar letras</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Adicionar números</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Adicionar fotos e arquivos</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Adicionar caracteres especiais</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>É necessária uma conexão ativa com a internet para continuar.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Aparência do app</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Tem certeza de que deseja excluir todas as conversas? Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Tem certeza de que deseja excluir esta conversa? Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Faça qualquer pergunta de matemática ou escolha um tema para aprender.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Anexos não estão disponíveis para este modelo</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideal para compartilhar
e imprimir</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Construa uma base sólida em equações lineares.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Tipo de negócio</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Ao continuar, você concorda com nossa </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Calcule com precisão a área de um círculo.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Calcule a área de um círculo usando o raio informado. Mostre a fórmula completa, explique cada passo do cálculo, substitua os valores corretamente e apresente o resultado final com as unidades adequadas.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Histórico de conversas</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Conversa salva</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Escolha o formato do arquivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloco de código</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Colegas</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Confiante</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Converta decimais em frações simplificadas.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Converta este texto com estilo de IA [A plataforma usa IA para gerar respostas rápidas, precisas e contextualizadas.] em uma linguagem natural, profissional e agradável de ler.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copiar senha</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Crie e edite documentos
sem esforço.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Excluir todas as conversas?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Excluir conversa?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Descreva sua imagem...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Baixar DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Baixar PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Baixar TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Editar mensagem</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Editar título</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Documento editável
com formatação</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Digite o texto aqui...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Digite seu prompt aqui...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Digite sua solicitação personalizada...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Empolgante</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Explique como calcular um aumento percentual com a fórmula correta. Percorra cada passo com exemplos práticos, explique como interpretar os resultados e inclua exercícios.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Explique de forma clara e passo a passo como converter números decimais em frações. Inclua exemplos de decimais exatos e dízimas periódicas e mostre como simplificar a fração final.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Explique passo a passo como resolver equações do segundo grau. Aborde métodos como fatoração, completar o quadrado e a fórmula de Bhaskara. Inclua exemplos resolvidos, explique quando cada método é adequado e destaque erros comuns a evitar.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Explique razões e proporções de forma clara e fácil de entender. Mostre como simplificar razões, resolver problemas de proporção e aplicar esses conceitos a situações reais com exemplos resolvidos.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Explique o teorema de Pitágoras em termos simples. Descreva como ele se aplica a triângulos retângulos, demonstre a fórmula com exemplos práticos e ofereça exercícios com soluções passo a passo.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Explorar Ploqs</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Explore os fundamentos da probabilidade.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Exportar conversa</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Famílias</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Arquivo salvo.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo muito grande</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Encontre o nome perfeito para
o seu negócio.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Para edição
extensa</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Amigos</translation>
    </message>
    <message>
        <source>Gemini 2.5 Flash Lite</source>
        <translation>Gemini 2.5 Flash Lite</translation>
    </message>
    <message>
        <source>Gemini 3.1 Flash Lite</source>
        <translation>Gemini 3.1 Flash Lite</translation>
    </message>
    <message>
        <source>Gemini 3.5 Flash</source>
        <translation>Gemini 3.5 Flash</translation>
    </message>
    <message>
        <source>Gemini 3.5 Flash Lite</source>
        <translation>Gemini 3.5 Flash Lite</translation>
    </message>
    <message>
        <source>Gemini 3.6 Flash</source>
        <translation>Gemini 3.6 Flash</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Gerar imagens
com IA</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Gerar nome</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Gere senhas fortes
e seguras.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Olá!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Ajuda e suporte</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Como posso ajudar você hoje?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Humanize o conteúdo [O aplicativo inclui recursos avançados que melhoram a interação do usuário e criam uma experiência fluida.] melhorando a legibilidade, o tom e a fluidez sem mudar a mensagem.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Estou ciente</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Gerador de imagens</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Setor</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirador</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet indisponível</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Apresente o conceito de probabilidade em linguagem simples. Explique resultados, eventos, espaços amostrais e fórmulas de probabilidade com exemplos do dia a dia, seguidos de exercícios com soluções.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Mantenha suas plantas saudáveis
com dicas inteligentes.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Palavras-chave (opcional)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Longo</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Aprenda matemática
e resolva
problemas
com facilidade.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Aprenda frações com exemplos simples.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Aprenda os fundamentos da fatoração de polinômios.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Aprenda a calcular aumento percentual.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Deixe seus textos naturais
e envolventes.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Faça este texto [Agradecemos sua paciência enquanto nossa equipe trabalha para resolver o problema o mais rápido possível.] soar menos robótico e mais conversacional, profissional e envolvente.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Domine as equações do segundo grau.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Tutor de matemática</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Tamanho do nome</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nova conversa</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Nenhuma conversa!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Nenhuma conversa encontrada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Gerador de senhas</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Tamanho da senha</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Colar texto</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Cuidado com plantas</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>O Ploq Chatbot é um aplicativo independente de terceiros. Não somos afiliados, endossados nem patrocinados pelo Google ou pelo Gemini. Usamos as APIs do Google para oferecer recursos com IA.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: chatbot de IA</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profissional</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Arquivo PDF protegido.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Faça uma introdução acessível às equações lineares. Explique variáveis, constantes e coeficientes e como resolver equações lineares de uma variável, com exemplos passo a passo e exercícios.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Refine o texto a seguir [A reunião foi realizada para revisar as atualizações do projeto, avaliar o progresso e identificar áreas que precisam de atenção.] para que pareça autêntico, fluente e fácil de ler.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Gerar novamente</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Remova o anexo para ativar a pesquisa na web</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Remova a pesquisa na web para anexar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Prévia do resultado</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Reescreva este texto [Nossa empresa oferece soluções eficientes que melhoram o fluxo de trabalho e a produtividade em várias plataformas.] para soar mais natural, claro e humano, preservando o significado original.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Salvar como .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Salvar como DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Salvar como TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Salvar como documento do Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Pesquisar conversas...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Pesquisar na web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Compartilhar com amigos</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Curto</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Simplifique expressões algébricas com facilidade.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Simplifique passo a passo a expressão algébrica dada. Combine termos semelhantes, aplique as regras algébricas quando necessário e explique cada transformação até chegar à forma mais simples.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Posts e legendas
para redes sociais</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Resolva o problema de álgebra mostrando cada passo com clareza. Explique o raciocínio de cada passo, simplifique as expressões com cuidado e verifique se a resposta final está correta.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Ler em voz alta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Arquivo TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Público-alvo</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Ensine passo a passo como fatorar polinômios. Explique as técnicas mais comuns, como colocar o fator comum em evidência, fatorar trinômios e reconhecer produtos notáveis, com exemplos resolvidos.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Ensine os fundamentos das frações de forma acessível para iniciantes. Explique frações equivalentes, simplificação e comparação de frações e as operações básicas, com exemplos claros e exercícios.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Termos e condições</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Não foi possível abrir o armazenamento de conversas, então as conversas desta sessão ficam só na memória e serão perdidas ao fechar o Ploq.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>O arquivo selecionado excede o limite de 10 MB.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Processamento de IA por terceiros</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Este arquivo é protegido por senha e não pode ser acessado. Envie outro arquivo.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Reflexivo</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Modelos em alta</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Ferramentas em alta</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Testar exemplo</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Transforme ideias em imagens
incríveis na hora.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Entenda razões e proporções com clareza.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Entenda o teorema de Pitágoras com exemplos.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Pesquisa na web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>A pesquisa na web não está disponível para este modelo</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Boas-vindas ao Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Que planta é esta e o que você observa sobre o estado dela nesta foto?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Documento do Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Palavras que você quer incluir no nome da sua empresa.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Resolva um problema de álgebra passo a passo.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Seu companheiro de IA inteligente para pesquisa, análise e muito mais.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Sua conversa foi salva. Volte a ela sempre que precisar.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Não é possível salvar suas conversas</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Seu arquivo foi salvo com sucesso. Volte a ele quando quiser.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Suas mensagens e os arquivos que você anexar, incluindo imagens, PDFs e documentos, são enviados ao Google Gemini para gerar respostas. Somente o conteúdo que você escolhe enviar é transmitido, e ele é processado de acordo com os termos e a política de privacidade deles. Nenhum outro dado pessoal ou do dispositivo é compartilhado com eles.</translation>
    </message>
</context>
</TS>
