<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>Renderização 3D</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Um jardim japonês com um lago de carpas koi e uma ponte de madeira.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Uma estufa vitoriana repleta de plantas exóticas.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Uma floresta de bambu atravessada por raios de luz.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Um mercado noturno animado iluminado por centenas de lanternas de papel.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Um espaçoporto movimentado com naves a chegar de galáxias distantes.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Um desfiladeiro esculpido por um rio sob um céu cor-de-rosa.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Um gato astronauta a flutuar dentro de uma nave espacial.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Um caminho de cerejeiras em flor que leva a um santuário na montanha.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Uma cidade mecânica onde cada edifício tem engrenagens.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Um recife de coral colorido repleto de peixes tropicais.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Uma cabana acolhedora junto a uma montanha nevada.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Uma cozinha acolhedora com pão fresco a arrefecer na mesa.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Uma biblioteca acolhedora com poltronas e uma lareira crepitante.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Um recanto de leitura acolhedor junto a uma janela chuvosa.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Uma gruta de cristal a cintilar com gemas roxas e azuis.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Um beco cyberpunk com hologramas e grelhas a fumegar.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Uma caravana de camelos a atravessar dunas douradas.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Um oásis no deserto com palmeiras altas sob um pôr do sol ardente.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Um dragão a dormir sobre uma montanha de moedas de ouro.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Uma aldeia de fadas construída dentro de cogumelos gigantes.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Uma família de pinguins aconchegados numa tempestade de neve.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Um campo de girassóis que se estende até montanhas distantes.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Um campo de túlipas com um moinho de vento ao fundo.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Uma frota de barcos de papel a navegar por uma rua chuvosa.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Uma ilha flutuante com cascatas que caem nas nuvens.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Um festival de lanternas flutuantes sobre um rio calmo.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Um pontão enevoado a estender-se por um mar cinzento e calmo.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Uma cascata gelada a cintilar ao sol de inverno.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Uma cidade futurista em Marte com estruturas em cúpula e paisagens terraformadas.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Uma paisagem urbana futurista com carros voadores e luzes de néon.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Um comboio futurista a deslizar por um túnel de vidro.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Uma tartaruga gigante que leva uma pequena aldeia na carapaça.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Uma árvore gigante que segura uma cidade luminosa nos seus ramos.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Uma cidade sob uma cúpula de vidro no fundo do oceano.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Um enxame de medusas luminosas a flutuar num oceano escuro.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Uma catedral gótica iluminada por velas à meia-noite.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Um grande salão de baile com lustres dourados e bailarinos.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Uma mansão assombrada numa colina durante uma trovoada.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Uma manada de cavalos selvagens a correr por uma pradaria aberta.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Uma casa ao estilo hobbit construída numa encosta relvada.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Um festival de balões de ar quente sobre colinas verdes ondulantes.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Um colibri a sorver o néctar de uma flor vistosa.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Um cavaleiro a enfrentar um golem de pedra gigante numa cidade em ruínas.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Um campo de lavanda na Provença à hora dourada.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Um farol erguido diante de um oceano tempestuoso.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Uma feira animada com uma roda gigante ao anoitecer.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Uma estrada solitária pelo deserto sob um céu cheio de estrelas.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Uma loja de poções mágicas cheia de frascos luminosos.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Um leão majestoso a descansar numa rocha ao pôr do sol.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Um prado de flores silvestres com borboletas na primavera.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Uma aldeia medieval a celebrar uma festa das colheitas.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Uma lagoa de sereias escondida atrás de falésias marítimas.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Um lago de montanha a refletir picos nevados ao nascer do sol.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Uma aldeia de montanha com arrozais em socalcos.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Uma floresta mística com árvores luminosas sob um céu estrelado.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Uma sala de jogos iluminada a néon dos anos oitenta.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Um panda a comer bambu numa floresta de montanha enevoada.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Um mosteiro zen tranquilo rodeado de bambus.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Uma fénix a renascer das chamas contra um céu escuro.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Um navio pirata a enfrentar ondas gigantes sob a lua cheia.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Uma ursa-polar e a sua cria a caminhar sobre o gelo ártico.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Um porto tranquilo ao amanhecer com barcos de pesca e gaivotas.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Uma rua chuvosa que reflete os letreiros coloridos das lojas.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Uma raposa-vermelha enroscada a dormir num pinhal coberto de neve.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Um rio a serpentear por um desfiladeiro de rochas vermelhas.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Um robô jardineiro a tratar de flores numa estufa.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Um jardim no terraço com vista para uma cidade cintilante à noite.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Um veleiro à deriva num mar calmo ao crepúsculo.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Um samurai de pé num campo de erva alta ao anoitecer.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Um laboratório subterrâneo secreto onde cientistas loucos fazem experiências proibidas.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Uma praia serena com palmeiras e água cristalina.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Uma aldeia sonolenta sob um manto de neve fresca.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Um pequeno café numa rua empedrada de Paris.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Um leopardo-das-neves a rondar uma crista rochosa.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Uma cabana de montanha nevada a brilhar com luz quente.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Uma coruja-das-neves pousada num ramo sob a aurora boreal.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Uma estação espacial em órbita de um planeta com anéis ao nascer do sol.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Uma baleia espacial a nadar por uma nebulosa colorida.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Um dirigível steampunk a navegar sobre uma cidade de torres de latão.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Uma tempestade de folhas de outono coloridas num parque da cidade.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Um músico de rua a tocar violino à chuva.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Um pequeno ouriço com cachecol numa floresta de outono.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Uma estação de comboios nas nuvens com comboios voadores.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Uma aldeia de casas na árvore ligadas por pontes de corda.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Uma ilha tropical vista de cima com água turquesa.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Um navio viking a navegar por fiordes gelados.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Um carro clássico estacionado junto a um diner na Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Um comboio antigo a atravessar uma ponte de pedra no outono.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Um vulcão em erupção sob um céu noturno estrelado.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Uma cascata a cair numa lagoa turquesa na selva.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Uma terra dos doces fantasiosa com árvores de chupa-chupas e rios de cacau.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>A torre de um feiticeiro com livros e artefactos mágicos.</translation>
    </message>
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
        <translation>Gerador de palavras-passe IA</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>Prompt de IA</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Conquistas</translation>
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
        <translation>Adicionar fotos e ficheiros</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Adicionar caracteres especiais</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Ordem de trabalhos</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Ordens de trabalhos e notas para reuniões focadas.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Um parque de diversões abandonado coberto de trepadeiras.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>É necessária uma ligação à Internet ativa para continuar.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Um templo antigo escondido no interior de uma floresta tropical enevoada.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Um astronauta a espetar uma bandeira num planeta alienígena.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Uma cidade élfica construída entre árvores ancestrais gigantes.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Um castelo encantado no cimo de uma colina rodeado de névoa.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Uma floresta encantada onde as árvores cantam canções de outrora.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Uma velha livraria com estantes altíssimas e um gato a dormir.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Um reino subaquático com palácios de coral e peixes luminosos.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Carta de comunicado</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Carta de desculpas</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Aspeto da aplicação</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Tem a certeza de que pretende eliminar todas as conversas? Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Tem a certeza de que pretende eliminar esta conversa? Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Estilo artístico</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Faça uma pergunta de matemática ou indique um tema que queira aprender.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Os anexos não estão disponíveis para este modelo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Ciências básicas</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideal para partilhar
e imprimir</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Resumo da reunião do conselho</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Manual da marca</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Pedido de orçamento</translation>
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
        <source>Business plan outline</source>
        <translation>Esboço de plano de negócios</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Proposta comercial</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Ao continuar, aceita a nossa </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Calcule com precisão a área de um círculo.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Calcula a área de um círculo usando o raio indicado. Mostra a fórmula completa, explica cada passo do cálculo, substitui corretamente os valores e apresenta o resultado final com as unidades adequadas.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Histórico de conversas</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Conversa guardada</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Escolha o formato do ficheiro</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Cinematográfico</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <source>Company memo</source>
        <translation>Comunicado interno</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Perfil da empresa</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Comparar duas ideias</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Explicador de conceitos</translation>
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
        <translation>Converte este texto com estilo de IA [A plataforma usa IA para gerar respostas rápidas, precisas e adequadas ao contexto.] numa linguagem natural, profissional e agradável de ler.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Cozinhe algo bom com o que tem em casa.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copiar palavra-passe</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Corrija a gramática e a ortografia sem perder o seu estilo.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Corrige a gramática e a ortografia do texto que vou colar a seguir sem alterar o sentido.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Programa do curso</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Carta de apresentação</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Crie um plano de negócios para um(a) [tipo de negócio] em [cidade ou região]. Aborde a descrição do negócio, o mercado-alvo, a concorrência, a estratégia de marketing, as operações, a equipa de gestão e uma visão financeira de três anos.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Crie um plano detalhado para um ensaio que defenda que [tese]. Apresente uma introdução com a tese, três secções com argumentos e evidências, contra-argumentos e uma conclusão.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Crie um plano de aula de [duração] minutos de [disciplina] sobre [tema] para [ano ou nível]. Inclua objetivos de aprendizagem, materiais, uma introdução, atividades, avaliação e trabalhos de casa.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Crie um plano de marketing para [produto ou serviço] dirigido a [público-alvo]. Inclua metas, posicionamento, canais, um calendário de conteúdo de três meses, orçamento e métricas de sucesso.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Crie um currículo profissional para [nome], [cargo] com [número] anos de experiência em [área]. Inclua um resumo do perfil, principais habilidades, experiência profissional com conquistas, formação e certificações.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Crie um plano de projeto para [nome do projeto]. Inclua objetivos, âmbito, entregas, um calendário com marcos, papéis da equipa, orçamento, riscos e como o progresso será relatado.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Crie um guia de estudo para [disciplina ou exame] que abranja [temas]. Resuma os conceitos-chave, definições e fórmulas e acrescente dez questões de prática com respostas.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Cria um treino em casa de vinte minutos sem equipamento.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Crie um plano de redes sociais de duas semanas para [marca] em [plataformas]. Indique o objetivo de cada semana e uma publicação por dia com texto, formato e horário sugerido.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Crie a ordem de trabalhos de uma reunião de [duração] minutos sobre [tema] com [participantes]. Liste cada item com o seu apresentador e horário e indique o objetivo da reunião.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Crie uma lista de integração para um novo [cargo] que vai entrar na [empresa]. Organize-a em antes do primeiro dia, primeiro dia, primeira semana e primeiro mês, com um responsável por tarefa.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Crie e edite documentos
sem esforço.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Estudo de caso de cliente</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Frases do dia a dia</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Recusar uma oferta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Eliminar todas as conversas?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Eliminar conversa?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Descreva a sua imagem...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Transferir DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Transferir PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Transferir TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>A transferir</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Redija uma procuração limitada na qual [outorgante] autoriza [procurador] a [tarefas específicas] de [data de início] a [data de término]. Informe os poderes concedidos, os seus limites e como terminam.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Redija um acordo de confidencialidade mútuo entre [parte A] e [parte B] para conversas sobre [finalidade]. Inclua a definição de informações confidenciais, obrigações, exceções, vigência e lei aplicável.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Redija um contrato de arrendamento habitacional para [endereço do imóvel] entre [senhorio] e [inquilino]. Inclua renda, caução, prazo do arrendamento, deveres de manutenção, regras da casa e prazos de aviso.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Redija um contrato de prestação de serviços entre [prestador] e [cliente] para [descrição dos serviços]. Aborde âmbito, honorários, condições de pagamento, duração, rescisão, responsabilidade e confidencialidade.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Escreva, aperfeiçoe e reformule textos para qualquer ocasião.</translation>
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
        <source>Email Assistant</source>
        <translation>Assistente de email</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Escreva o texto aqui...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Escreva aqui o seu prompt...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Escreva o seu pedido personalizado...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Plano de ensaio</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Dia a dia</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Tudo o que precisa para criar, gerir e proteger.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Entusiasmante</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Resumo executivo</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Explica em palavras simples como funciona a fotossíntese.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Explica como funciona a internet com uma analogia do dia a dia.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Explica como calcular um aumento percentual com a fórmula correta. Percorre cada passo com exemplos práticos, explica como interpretar os resultados e inclui exercícios.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Explica de forma clara e passo a passo como converter números decimais em frações. Inclui exemplos de dízimas finitas e periódicas e mostra como simplificar a fração final.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Explica passo a passo como resolver equações do segundo grau. Aborda métodos como a fatorização, o completamento do quadrado e a fórmula resolvente. Inclui exemplos resolvidos, explica quando cada método é adequado e destaca erros comuns a evitar.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Explica razões e proporções de forma clara e fácil de compreender. Mostra como simplificar razões, resolver problemas de proporções e aplicar estes conceitos a situações reais com exemplos resolvidos.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Explicar de forma simples</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Explica o teorema de Pitágoras de forma simples. Descreve como se aplica aos triângulos retângulos, demonstra a fórmula com exemplos práticos e apresenta exercícios com resoluções passo a passo.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Explica a diferença entre estado do tempo e clima.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Explica o texto que vou colar a seguir de forma que uma criança de dez anos o perceba.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Explica quando se usa o tempo passado em italiano, com três exemplos.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Explorar Ploqs</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Explore as noções básicas de probabilidade.</translation>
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
        <source>Export Failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Não foi possível carregar a imagem</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Famílias</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Arte de fantasia</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Ficheiro guardado.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Ficheiro demasiado grande</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Encontre o nome perfeito para
o seu projeto.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Treinador de fitness</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Corrigir o meu texto</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>E-mail de acompanhamento</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Mensagem de seguimento</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Para uma criança</translation>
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
        <source>Formal complaint</source>
        <translation>Reclamação formal</translation>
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
        <translation>Gere palavras-passe fortes
e seguras.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Tenha qualquer ideia explicada em palavras simples.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Dar uma analogia</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Corretor gramatical</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Ajuda prática para a casa, a comida e as viagens.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Pequeno-almoço saudável</translation>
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
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Ajuda-me a planear o orçamento de uma viagem de cinco dias.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Treino em casa</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Como posso ajudar hoje?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Humaniza o conteúdo [A aplicação inclui funcionalidades avançadas que melhoram a interação com o utilizador e criam uma experiência fluida.] melhorando a legibilidade, o tom e a fluidez sem alterar a mensagem.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Compreendo</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Quebra-gelos</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Gerador de imagens</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Falha ao gerar a imagem. Tente novamente dentro de momentos.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Imagem guardada com sucesso</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Relatório de incidente</translation>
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
        <source>Installing…</source>
        <translation>A instalar…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet indisponível</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Apresenta o conceito de probabilidade numa linguagem simples. Explica resultados, acontecimentos, espaços amostrais e fórmulas de probabilidade com exemplos do dia a dia, seguidos de exercícios com soluções.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Tipo de imagem inválido…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Lembrete de fatura</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Descrição de vaga</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Mantenha as plantas saudáveis
com dicas inteligentes.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Pontos principais</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Palavras-chave (opcional)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Tutor de línguas</translation>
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
facilmente.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Aprenda frações com exemplos simples.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Aprenda os fundamentos da fatorização de polinómios.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Aprenda a calcular um aumento percentual.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendizagem</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Pedido de licença</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Plano de aula</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Carta de intenção</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Faz uma lista de bagagem para umas férias de verão de uma semana.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Cria um questionário com cinco perguntas de escolha múltipla sobre história mundial.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Cria um questionário com cinco perguntas sobre ciências básicas, com as respostas no fim.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Cria um questionário com dez palavras inglesas para associar aos seus significados.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Faz um plano semanal para um principiante que quer começar a correr.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Tornar formal</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Tornar mais curto</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Torne os textos naturais
e cativantes.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Torna este texto [Obrigado pela sua paciência enquanto a nossa equipa trabalha para resolver o problema o mais rapidamente possível.] menos robótico e mais próximo, profissional e cativante.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Plano de marketing</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Domine as equações do segundo grau.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Explicador de matemática</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Planeador de reuniões</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Ordem de trabalhos</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Ata de reunião</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Notas da reunião</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Mensagem não enviada</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalista</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Comprimento do nome</translation>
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
        <source>New Update Available</source>
        <translation>Nova atualização disponível</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Sem conversas!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Nenhum programa de e-mail</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Não está configurado nenhum programa de e-mail. O endereço de apoio foi copiado para a área de transferência:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Nenhuma conversa encontrada</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Acordo de confidencialidade</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Carta de oferta</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Pintura a óleo</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Lista de integração</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Um só lugar, todas as ferramentas ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Um parágrafo</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Frase de abertura</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Faz o esquema de uma apresentação de dez diapositivos sobre energia renovável.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Estruture diapositivos e pontos de discurso.</translation>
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
        <source>Packing list</source>
        <translation>Lista de bagagem</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Carta de parceria</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Gerador de palavras-passe</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Comprimento da palavra-passe</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Tempo passado</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Colar texto</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Esboço a lápis</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Avaliação de desempenho</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotográfico</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Planeia uma escapadinha tranquila de fim de semana a uma cidade à beira-mar.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Planeie viagens, percursos e listas de bagagem.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Planeie, organize e apresente o seu trabalho.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Cuidado de plantas</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Faz de empregado de mesa num café na Alemanha e fala comigo em alemão simples.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>O Ploq Chatbot é uma aplicação independente de terceiros. Não somos afiliados, aprovados nem patrocinados pela Google ou pelo Gemini. Utilizamos as APIs da Google para disponibilizar funcionalidades com IA.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: chatbot de IA</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Documento de política</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Procuração</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Pratique uma nova língua com um tutor paciente.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Prepare um orçamento da [sua empresa] para [cliente] referente a [lista de produtos ou serviços com quantidades]. Inclua descrições dos itens, preços unitários, totais, prazo de validade, condições de pagamento e de entrega.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>A preparar atualização…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Apresente a sua experiência da melhor forma.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Assistente de apresentações</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Comunicado de imprensa</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Descrição de produto</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profissional</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Currículo profissional</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Notas de arranque do projeto</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Plano de projeto</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Ficheiro PDF protegido.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Faz uma introdução acessível às equações lineares. Explica variáveis, constantes e coeficientes e como resolver equações lineares com uma incógnita, com exemplos passo a passo e exercícios.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Jantar rápido</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Criador de questionários</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Leitura em voz alta indisponível</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Ler as respostas em voz alta requer um motor de voz, como o speech-dispatcher ou o flite. Instale um para utilizar esta funcionalidade.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Ideias de receitas</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Carta de recomendação</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Recriar</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Carta de referência</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Aperfeiçoa o texto seguinte [A reunião realizou-se para rever as novidades do projeto, avaliar o progresso e identificar as áreas que precisam de atenção.] para que pareça autêntico, fluente e fácil de ler.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Gerar novamente</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Remova o anexo para ativar a pesquisa na Web</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Remova a pesquisa na Web para anexar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Contrato de arrendamento</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Responder com cortesia</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Carta de pedido</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Projeto de investigação</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Carta de demissão</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Criador de currículos</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Reescreve num tom formal o texto que vou colar a seguir.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Reescreve este texto [A nossa empresa oferece soluções eficientes que melhoram o fluxo de trabalho e a produtividade em várias plataformas.] para soar mais natural, claro e humano, mantendo o significado original.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Simulação</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>Análise SWOT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Guardar como .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Guardar como DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Guardar como TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Guardar como documento Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Pesquisar conversas...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Pesquisar na Web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Contrato de prestação de serviços</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Partilhar com amigos</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Curto</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Encurta para metade o texto que vou colar a seguir e mantém a mensagem principal.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Rotinas simples para se manter ativo.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Simplifique expressões algébricas com facilidade.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Simplifica passo a passo a expressão algébrica dada. Agrupa termos semelhantes, aplica as regras algébricas necessárias e explica cada transformação até chegar à forma mais simples.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Esquema de diapositivos</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Publicações e legendas
para redes sociais</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Plano de redes sociais</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Resolve o problema de álgebra mostrando cada passo com clareza. Explica o raciocínio por trás de cada passo, simplifica as expressões com cuidado e verifica se a resposta final está correta.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Ler em voz alta</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Notas do orador</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Procedimento operacional padrão</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Histórias</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Alongamentos</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Guia de estudo</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Sugere um jantar rápido com massa e legumes que fique pronto em vinte minutos.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Sugere uma receita que aproveite restos de arroz e ovos.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Sugere uma rotina curta de alongamentos para quem passa o dia sentado.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Sugere cinco perguntas curtas para quebrar o gelo numa reunião de equipa remota.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Sugere três ideias de pequeno-almoço saudável para uma semana atarefada.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Sugere três frases de abertura fortes para uma palestra sobre trabalho em equipa.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Resume em cinco pontos o texto que vou colar a seguir.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Resume num parágrafo curto o texto que vou colar a seguir.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Resumidor</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Ficheiro TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Público-alvo</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Ensina passo a passo como fatorizar polinómios. Explica as técnicas habituais, como pôr em evidência o máximo divisor comum, fatorizar trinómios e reconhecer casos notáveis, com exemplos resolvidos.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Ensina-me dez frases úteis do dia a dia em espanhol, com os seus significados.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Ensina os fundamentos das frações de forma acessível a principiantes. Explica frações equivalentes, simplificação e comparação de frações e as operações básicas, com exemplos claros e exercícios.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Termos e condições</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Termos de serviço</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Teste os seus conhecimentos com perguntas rápidas.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Carta de agradecimento</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Não foi possível abrir o armazenamento de conversas, por isso as conversas desta sessão ficam apenas na memória e perdem-se ao fechar o Ploq.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Não foi possível guardar o ficheiro.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>O ficheiro selecionado excede o limite de 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Não foi possível contactar o servidor. A sua mensagem voltou ao campo de texto: verifique a ligação e envie-a novamente.</translation>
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
        <source>This answer was cut off before it ended.</source>
        <translation>Esta resposta foi interrompida antes de terminar.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Este ficheiro está protegido por palavra-passe e não pode ser aberto. Carregue outro ficheiro.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Esta versão já não é suportada.
Atualize para continuar a usar a app.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Ponderado</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Planeador de viagens</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Orçamento de viagem</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Modelos em destaque</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Ferramentas em destaque</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Experimentar exemplo</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Transforme ideias em imagens
impressionantes num instante.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Transforme um texto longo nos seus pontos principais.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Transforma as minhas funções profissionais em três pontos de conquistas para um currículo.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Transforma as notas soltas da reunião que vou colar a seguir num resumo organizado com tarefas.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Compreenda novos temas passo a passo.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Compreenda claramente razões e proporções.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Compreenda o teorema de Pitágoras com exemplos.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Atualizar app</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Atualização necessária</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Atualize agora para aproveitar as funcionalidades
e as alterações mais recentes.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Carregar agora</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Carregar fotografia da planta</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Carregue ou arraste e largue a
sua imagem aqui (limite: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Aproveitar restos</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulário</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Aguarela</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Pesquisa na Web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>A pesquisa na Web não está disponível para este modelo</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Escapadinha de fim de semana</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Plano semanal</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Relatório semanal de estado</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Bem-vindo ao Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Que planta é esta e o que observa sobre o seu estado nesta fotografia?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Documento Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Palavras que pretende incluir no nome da sua empresa.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Resolva um problema de álgebra passo a passo.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>História mundial</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Escreva uma análise SWOT para [empresa ou produto]. Liste as principais forças, fraquezas, oportunidades e ameaças, cada uma com uma breve explicação, e termine com três recomendações estratégicas.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Escreva um pedido de verba para [aprovador] de [valor] para financiar [projeto ou compra]. Explique a necessidade, a composição dos custos, os benefícios esperados e as consequências de não o aprovar.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Escreva uma proposta comercial da [nome da empresa] que oferece [produto ou serviço] para [cliente]. Inclua um resumo executivo, o problema do cliente, a solução proposta, as entregas, o calendário, os preços e os próximos passos.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Escreva uma política da empresa sobre [tema, p. ex. trabalho remoto] para [empresa]. Inclua objetivo, abrangência, regras, responsabilidades, procedimentos e a data em que entra em vigor.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Escreva um perfil da [nome da empresa], uma empresa do setor de [setor] fundada em [ano]. Descreva a sua missão, serviços, principais clientes, equipa, conquistas e dados de contacto.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Escreve uma carta de apresentação para uma vaga de assistente de marketing.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Escreva uma carta de apresentação para a vaga de [cargo] na [empresa]. Destaque a minha experiência em [área], as minhas principais conquistas e porque sou adequado para a função e para a empresa.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Escreva um estudo de caso sobre como [cliente] usou [produto ou serviço] para resolver [problema]. Descreva o desafio, a solução, os resultados mensuráveis e inclua uma citação do cliente.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Escreva um e-mail de acompanhamento após uma reunião com [pessoa ou empresa] sobre [tema]. Agradeça, resuma o que foi combinado, liste os próximos passos com datas e convide a acrescentar o que tiver faltado.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Escreva uma carta de reclamação formal para [empresa] sobre [problema com produto ou serviço] ocorrido em [data]. Descreva o problema, o seu impacto, o que já tentei e a solução que espero.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Escreva uma carta formal para [nome da empresa] a propor uma parceria em [área de cooperação]. Explique os benefícios mútuos, o que cada lado contribuiria e sugira uma reunião para discutir os detalhes.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Escreva uma carta formal para [destinatário] a solicitar [o que você precisa]. Explique o motivo da solicitação, os detalhes relevantes e a data até a qual é necessária uma resposta.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Escreve um email simpático que recuse uma oferta, mas deixe a porta aberta.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Escreva uma descrição de vaga para [cargo] na [empresa]. Inclua uma visão geral da função, principais responsabilidades, requisitos, habilidades desejáveis, condições de trabalho e como se candidatar.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Escreva uma carta de oferta de emprego para [nome do candidato] para a vaga de [cargo]. Informe a data de início, o salário, os benefícios, o horário, a quem reporta e o prazo para aceitar.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Escreva um pedido de licença para [nome do gestor] a solicitar [tipo de licença] de [data de início] a [data de término] por [motivo]. Mencione a transição das tarefas e a sua disponibilidade.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Escreva uma carta de intenção da [sua empresa] para [outra parte] a expressar a intenção de [comprar, estabelecer parceria ou investir] em relação a [assunto]. Descreva os principais termos e os próximos passos.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Escreva uma carta de recomendação para [nome do aluno], que se está a candidatar a [programa ou universidade]. Descreva como o conheço, os seus pontos fortes académicos, o seu caráter e porque terá sucesso.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Escreva uma carta aos clientes da [empresa] a anunciar [mudança, p. ex. novo horário ou alteração de preços] a partir de [data]. Explique o motivo, o que muda para eles e a quem contactar.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Escreva uma newsletter mensal para [empresa ou comunidade] referente a [mês]. Inclua uma breve introdução, três notícias, um evento futuro e uma chamada para ação.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Escreva um resumo executivo de uma página sobre [projeto ou relatório] para a alta gestão. Apresente o objetivo, as principais conclusões, a recomendação e o impacto esperado em linguagem clara e concisa.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Escreva uma avaliação de desempenho de [nome do funcionário], [cargo], referente ao período [período]. Avalie as metas atingidas, os pontos fortes, os pontos a melhorar e defina três metas para o próximo período.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Escreva um lembrete de pagamento educado para [cliente] sobre a fatura [número] no valor de [valor], com vencimento em [data]. Repita os dados de pagamento e peça que confirmem quando o pagamento será feito.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Escreve uma resposta cortês a um email que pede uma reunião na próxima semana.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Escreva um comunicado de imprensa a anunciar [novidade, p. ex. o lançamento de um produto] da [empresa] em [data]. Inclua um título, um primeiro parágrafo forte, uma citação de [porta-voz], os principais detalhes e um texto institucional.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Escreva uma política de privacidade para [nome do site ou aplicação]. Explique quais dados pessoais são recolhidos, porquê, como são armazenados e protegidos, com quem são partilhados e como os utilizadores podem exercer os seus direitos.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Escreva uma descrição de produto para [nome do produto], um(a) [tipo de produto] para [cliente-alvo]. Destaque as suas principais características, benefícios e diferenciais, em tom persuasivo.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Escreva uma carta de desculpas profissional da [empresa] para [cliente] sobre [problema]. Reconheça o problema, assuma a responsabilidade, explique as ações corretivas e ofereça [compensação].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Escreva uma carta de demissão profissional para [nome do gestor] na [empresa]. Indique o meu último dia de trabalho, [data], agradeça pelas oportunidades e ofereça ajuda na transição.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Escreva uma carta de referência para [nome], que trabalhou como [cargo] sob a minha supervisão de [data de início] a [data de término]. Descreva as suas responsabilidades, pontos fortes e conquistas.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Escreva um projeto de investigação sobre [tema de investigação]. Inclua contexto, perguntas de investigação, objetivos, metodologia, resultados esperados, calendário e os títulos da secção de referências.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Escreve um email curto de seguimento após uma entrevista de emprego.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Escreve um breve resumo profissional para o currículo de um programador web júnior.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Escreva um procedimento operacional padrão para [processo] na [empresa]. Inclua objetivo, abrangência, papéis, materiais necessários, instruções numeradas passo a passo e verificações de qualidade.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Escreva para os acionistas um resumo da reunião do conselho de [organização] em [data]. Aborde resultados financeiros, decisões estratégicas, resoluções aprovadas e próximas prioridades.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Escreva o programa de um curso de [número] semanas sobre [disciplina] para [público]. Inclua descrição do curso, objetivos, temas semanais, leituras, trabalhos, critérios de avaliação e regras.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Escreva uma carta de agradecimento para [destinatário] por [motivo]. Expresse um agradecimento específico, mencione a diferença que fez e encerre de forma calorosa e profissional.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Escreva um relatório semanal de estado para [projeto ou equipa] referente à semana de [data]. Resuma o trabalho concluído, o trabalho em curso, os bloqueios, os riscos e as prioridades da próxima semana.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Escreve a ordem de trabalhos de uma reunião de equipa de uma hora sobre o lançamento de um produto.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Escreva um relatório sobre [incidente] ocorrido em [local] em [data]. Descreva o que aconteceu, as pessoas envolvidas, o impacto, as ações imediatas tomadas e as medidas para evitar que se repita.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Escreva um comunicado interno para [departamento ou todos os funcionários] de [remetente] sobre [tema]. Informe o objetivo, as informações principais, o que a equipa tem de fazer e até quando.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Escreva um manual da marca para [nome da marca]. Descreva a missão, a personalidade, o tom de voz, o uso do logotipo, a paleta de cores, a tipografia e exemplos do que fazer e do que evitar.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Escreva emails claros no tom certo.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Escreva a ata formal da reunião de [equipa ou comité] realizada em [data]. Inclua participantes, pontos da ordem de trabalhos, um resumo de cada discussão, decisões tomadas e ações com responsáveis e prazos.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Escreva as notas da reunião de arranque do projeto [nome do projeto]. Aborde objetivos, âmbito, papéis e responsabilidades, marcos, plano de comunicação e questões em aberto.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Escreve as notas do orador para um diapositivo com os nossos resultados trimestrais.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Escreva os termos de serviço de [nome do site ou aplicação], [breve descrição]. Aborde aceitação dos termos, contas de utilizador, uso aceitável, pagamentos, propriedade intelectual, isenções de responsabilidade e encerramento.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>O seu assistente de IA inteligente para pesquisa, análise e muito mais.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>A sua conversa foi guardada. Pode voltar a consultá-la sempre que precisar.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Não é possível guardar as conversas</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>O seu ficheiro foi guardado com sucesso. Pode voltar a consultá-lo a qualquer momento.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>A sua imagem foi guardada. Volte a ela sempre que precisar</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>As suas mensagens e os ficheiros que anexar, incluindo imagens, PDF e documentos, são enviados para o Google Gemini para gerar respostas. Só é transmitido o conteúdo que escolher enviar, tratado segundo os termos e a política de privacidade deles. Nenhum outro dado pessoal ou do dispositivo é partilhado com eles.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Jurídico</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Cartas</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Educação</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Negócios</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Reuniões</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Marketing</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Escritório</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Carreira</translation>
    </message>
</context>
</TS>
