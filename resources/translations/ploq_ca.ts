<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>Nom de negoci IA</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Generador de noms de negoci IA</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Generador de documents IA</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Humanitzador IA</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Generador d’imatges IA</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Generador de contrasenyes IA</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Afegeix lletres</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Afegeix números</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Afegeix fotos i fitxers</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Afegeix caràcters especials</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Cal una connexió a Internet activa per continuar.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Aparença de l’app</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Segur que vols suprimir tots els xats? Aquesta acció no es pot desfer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Segur que vols suprimir aquest xat? Aquesta acció no es pot desfer.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Fes qualsevol pregunta de matemàtiques o tria un tema que vulguis aprendre.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Els adjunts no estan disponibles per a aquest model</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideal per compartir
i imprimir</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Construeix una base sòlida en equacions lineals.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Tipus de negoci</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>En continuar, acceptes la nostra </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Calcula amb precisió l’àrea d’un cercle.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Calcula l’àrea d’un cercle amb el radi donat. Mostra la fórmula completa, explica cada pas del càlcul, substitueix correctament els valors i dona el resultat final amb les unitats adequades.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historial de xats</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Xat desat</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Tria el format del fitxer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloc de codi</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Companys de feina</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Segur</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Converteix decimals en fraccions simplificades.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Converteix aquest text amb estil d’IA [La plataforma fa servir la IA per generar respostes ràpides, precises i adaptades al context.] en un llenguatge natural, professional i agradable de llegir.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copia la contrasenya</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Crea i edita documents
sense esforç.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Fosc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Vols suprimir tots els xats?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Vols suprimir el xat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Descriu la teva imatge...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Baixa en DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Baixa en PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Baixa en TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Edita el missatge</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Edita el títol</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Document editable
amb format</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Escriu el text aquí...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Escriu aquí el teu prompt...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Escriu la teva sol·licitud personalitzada...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Emocionant</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Explica com calcular un augment percentual amb la fórmula correcta. Recorre cada pas amb exemples pràctics, explica com interpretar els resultats i inclou exercicis.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Explica de manera clara i pas a pas com convertir nombres decimals en fraccions. Inclou exemples de decimals exactes i periòdics i mostra com simplificar la fracció final.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Explica pas a pas com resoldre equacions de segon grau. Inclou mètodes com la factorització, completar el quadrat i la fórmula general. Afegeix exemples resolts, explica quan convé cada mètode i destaca els errors habituals que cal evitar.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Explica les raons i les proporcions de manera clara i fàcil d’entendre. Mostra com simplificar raons, resoldre problemes de proporcions i aplicar aquests conceptes a situacions reals amb exemples resolts.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Explica el teorema de Pitàgores de manera senzilla. Descriu com s’aplica als triangles rectangles, demostra la fórmula amb exemples pràctics i proposa exercicis amb solucions pas a pas.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Explora els Ploqs</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Explora els fonaments de la probabilitat.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporta</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Exporta el xat</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Famílies</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Fitxer desat.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fitxer massa gran</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Troba el nom perfecte per al
teu projecte.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Per a una edició
àmplia</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Amics</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Genera imatges
amb IA</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Genera un nom</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Genera contrasenyes fortes
i segures.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Hola!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Ajuda i assistència</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Com et puc ajudar avui?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Humanitza el contingut [L’aplicació inclou funcions avançades que milloren la interacció amb l’usuari i creen una experiència fluida.] millorant-ne la llegibilitat, el to i la fluïdesa sense canviar-ne el missatge.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Ho entenc</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generador d’imatges</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Sector</translation>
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
        <translation>Sense connexió a Internet</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Presenta el concepte de probabilitat amb un llenguatge senzill. Explica resultats, esdeveniments, espais mostrals i fórmules de probabilitat amb exemples quotidians, seguits d’exercicis amb solucions.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Mantén les plantes sanes amb
consells intel·ligents.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Paraules clau (opcional)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomes</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Llarg</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Obre en iniciar la sessió</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Aprèn matemàtiques
i resol
problemes
fàcilment.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Aprèn fraccions amb exemples senzills.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Aprèn els fonaments de la factorització de polinomis.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Aprèn a calcular un augment percentual.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clar</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Fes que el text soni natural
i atractiu.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Fes que aquest text [Gràcies per la paciència mentre el nostre equip treballa per resoldre el problema com més aviat millor.] soni menys robòtic i més proper, professional i atractiu.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Domina les equacions de segon grau.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Tutor de matemàtiques</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mitjà</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Llargada del nom</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Xat nou</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Cap conversa!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Cap xat coincident</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D’acord</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortida</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Generador de contrasenyes</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Llargada de la contrasenya</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Enganxa el text</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Cura de plantes</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot és una aplicació independent de tercers. No estem afiliats a Google ni a Gemini, ni comptem amb el seu aval o patrocini. Fem servir les API de Google per oferir funcions basades en IA.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: xatbot d’IA</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privadesa</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professional</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Fitxer PDF protegit.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Fes una introducció senzilla a les equacions lineals. Explica les variables, les constants i els coeficients i com resoldre equacions lineals d’una incògnita, amb exemples pas a pas i exercicis.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Poleix el text següent [La reunió es va fer per revisar les novetats del projecte, avaluar-ne el progrés i identificar les àrees que necessiten atenció.] perquè resulti autèntic, fluid i fàcil de llegir.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Torna a generar</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Treu l’adjunt per activar la cerca web</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Treu la cerca web per poder adjuntar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Canvia el nom</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Previsualització</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Reescriu aquest text [La nostra empresa ofereix solucions eficients que milloren el flux de treball i la productivitat en diverses plataformes.] perquè soni més natural, clar i humà, tot conservant-ne el significat original.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Desa com a .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Desa com a DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Desa com a PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Desa com a TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Desa com a document de Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Cerca xats...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Cerca al web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envia</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Comparteix amb amics</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Curt</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Simplifica expressions algebraiques amb facilitat.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Simplifica pas a pas l’expressió algebraica donada. Agrupa els termes semblants, aplica les regles algebraiques necessàries i explica cada transformació fins arribar a la forma més simple.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Publicacions i peus
per a xarxes socials</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Resol el problema d’àlgebra mostrant clarament cada pas. Explica el raonament de cada pas, simplifica les expressions amb cura i comprova que la resposta final sigui correcta.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Llegeix en veu alta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Atura</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Fitxer TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Públic objectiu</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Ensenya pas a pas com factoritzar polinomis. Explica les tècniques habituals, com treure el factor comú més gran, factoritzar trinomis i reconèixer les identitats notables, amb exemples resolts.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Ensenya els fonaments de les fraccions de manera accessible per a principiants. Explica les fraccions equivalents, com simplificar-les i comparar-les i les operacions bàsiques, amb exemples clars i exercicis.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Termes i condicions</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>No s’ha pogut obrir el magatzem de xats, de manera que els xats d’aquesta sessió només es guarden a la memòria i es perdran en sortir de Ploq.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>El fitxer seleccionat supera el límit de 10 MB.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Processament d’IA per tercers</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Aquest fitxer està protegit amb contrasenya i no s’hi pot accedir. Carrega un altre fitxer.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Reflexiu</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Models populars</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Eines populars</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Prova un exemple</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Converteix les idees en imatges
espectaculars a l’instant.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Entén amb claredat les raons i les proporcions.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Entén el teorema de Pitàgores amb exemples.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Cerca web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>La cerca web no està disponible per a aquest model</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Et donem la benvinguda a Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Quina planta és aquesta i què observes sobre el seu estat en aquesta foto?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Document de Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Paraules que vols incloure al nom del teu negoci.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Resol un problema d’àlgebra pas a pas.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>El teu company d’IA intel·ligent per cercar, analitzar i molt més.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>El teu xat s’ha desat. Pots tornar-hi sempre que vulguis.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>No es poden desar els xats</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>El fitxer s’ha desat correctament. Pots tornar-hi quan vulguis.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Els teus missatges i els fitxers que adjuntis, incloses imatges, PDF i documents, s’envien a Google Gemini per generar les respostes. Només es transmet el contingut que tries enviar, i es tracta segons les seves condicions i la seva política de privadesa. No se’ls comparteix cap altra dada personal ni del dispositiu.</translation>
    </message>
</context>
</TS>
