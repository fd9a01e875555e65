<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>Render 3D</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Un giardino giapponese con uno stagno di carpe koi e un ponte di legno.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Una serra vittoriana piena di piante esotiche.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Una foresta di bambù attraversata da raggi di luce.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Un vivace mercato notturno illuminato da centinaia di lanterne di carta.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Un affollato spazioporto con navi in arrivo da galassie lontane.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Un canyon scavato da un fiume sotto un cielo rosa.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Un gatto astronauta che fluttua dentro un'astronave.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Un sentiero di ciliegi in fiore che porta a un santuario di montagna.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Una città a orologeria dove ogni edificio ha ingranaggi.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Una colorata barriera corallina brulicante di pesci tropicali.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Una baita accogliente vicino a una montagna innevata.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Una cucina accogliente con pane fresco che si raffredda sul tavolo.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Una biblioteca accogliente con poltrone e un caminetto scoppiettante.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Un accogliente angolo lettura vicino a una finestra piovosa.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Una grotta di cristallo scintillante di gemme viola e blu.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Un vicolo cyberpunk con ologrammi e grate fumanti.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Una carovana di cammelli che attraversa dune dorate.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Un'oasi nel deserto con alte palme sotto un tramonto infuocato.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Un drago che dorme su una montagna di monete d'oro.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Un villaggio di fate costruito dentro funghi giganti.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Una famiglia di pinguini stretti insieme in una tormenta di neve.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Un campo di girasoli che si estende verso montagne lontane.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Un campo di tulipani con un mulino a vento sullo sfondo.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Una flotta di barchette di carta che naviga lungo una strada piovosa.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Un'isola fluttuante con cascate che si riversano tra le nuvole.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Una festa di lanterne galleggianti su un fiume calmo.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Un molo nebbioso che si protende in un mare grigio e quieto.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Una cascata ghiacciata che scintilla al sole invernale.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Una città futuristica su Marte con strutture a cupola e paesaggi terraformati.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Un paesaggio urbano futuristico con auto volanti e luci al neon.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Un treno futuristico che scivola in un tunnel di vetro.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Una tartaruga gigante che porta un minuscolo villaggio sul guscio.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Un albero gigante che regge una città luminosa tra i suoi rami.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Una città sotto una cupola di vetro sul fondo dell'oceano.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Uno sciame di meduse luminose alla deriva in un oceano scuro.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Una cattedrale gotica illuminata da candele a mezzanotte.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Una grande sala da ballo con lampadari dorati e ballerini.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Una villa infestata su una collina durante un temporale.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Una mandria di cavalli selvaggi che corre attraverso una prateria aperta.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Una casa in stile hobbit costruita in un pendio erboso.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Un festival di mongolfiere sopra dolci colline verdi.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Un colibrì che sorseggia il nettare da un fiore vivace.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Un cavaliere che affronta un gigantesco golem di pietra in una città in rovina.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Un campo di lavanda in Provenza all'ora d'oro.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Un faro che si erge alto contro un oceano in tempesta.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Un vivace luna park con una ruota panoramica al crepuscolo.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Una strada solitaria nel deserto sotto un cielo pieno di stelle.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Un magico negozio di pozioni pieno di bottiglie luminose.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Un leone maestoso che riposa su una roccia al tramonto.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Un prato di fiori selvatici con farfalle in primavera.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Un villaggio medievale che celebra la festa del raccolto.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Una laguna delle sirene nascosta dietro scogliere marine.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Un lago di montagna che riflette cime innevate all'alba.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Un villaggio di montagna con risaie terrazzate.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Una foresta mistica con alberi luminosi sotto un cielo stellato.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Una sala giochi illuminata al neon degli anni ottanta.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Un panda che mangia bambù in una nebbiosa foresta di montagna.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Un tranquillo monastero zen circondato dal bambù.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Una fenice che risorge dalle fiamme contro un cielo scuro.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Una nave pirata che lotta contro onde gigantesche sotto la luna piena.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Un'orsa polare e il suo cucciolo che camminano sul ghiaccio artico.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Un porto tranquillo all'alba con barche da pesca e gabbiani.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Una strada piovosa che riflette le insegne colorate dei negozi.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Una volpe rossa acciambellata che dorme in una pineta innevata.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Un fiume che serpeggia in un canyon di rocce rosse.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Un robot giardiniere che cura i fiori in una serra.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Un giardino pensile affacciato su una città scintillante di notte.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Una barca a vela alla deriva su un mare calmo al crepuscolo.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Un samurai in piedi in un campo d'erba alta al crepuscolo.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Un laboratorio sotterraneo segreto dove scienziati pazzi conducono esperimenti proibiti.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Una spiaggia serena con palme e acqua cristallina.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Un villaggio sonnolento sotto una coltre di neve fresca.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Un piccolo caffè in una strada acciottolata di Parigi.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Un leopardo delle nevi che si aggira su una cresta rocciosa.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Una baita di montagna innevata che risplende di luce calda.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Una civetta delle nevi appollaiata su un ramo sotto l'aurora boreale.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Una stazione spaziale in orbita attorno a un pianeta con anelli all'alba.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Una balena spaziale che nuota in una nebulosa colorata.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Un dirigibile steampunk che sorvola una città di torri d'ottone.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Una tempesta di foglie autunnali colorate in un parco cittadino.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Un musicista di strada che suona il violino sotto la pioggia.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Un minuscolo riccio con la sciarpa in un bosco autunnale.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Una stazione ferroviaria tra le nuvole con treni volanti.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Un villaggio di case sugli alberi collegate da ponti di corda.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Un'isola tropicale vista dall'alto con acqua turchese.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Una nave vichinga che naviga tra fiordi ghiacciati.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Un'auto d'epoca parcheggiata davanti a una tavola calda sulla Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Un treno d'epoca che attraversa un ponte di pietra in autunno.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Un vulcano in eruzione sotto un cielo notturno stellato.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Una cascata che si getta in una pozza turchese nella giungla.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Un bizzarro paese di caramelle con alberi di lecca-lecca e fiumi di cacao.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>La torre di un mago con libri e manufatti magici.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>Nome aziendale IA</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Generatore di nomi aziendali IA</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Generatore di documenti IA</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Umanizzatore IA</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Generatore di immagini IA</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Generatore di password IA</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>Prompt IA</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Aggiungi lettere</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Aggiungi numeri</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Aggiungi foto e file</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Aggiungi caratteri speciali</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Ordine del giorno</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Ordini del giorno e appunti per riunioni mirate.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Un parco divertimenti abbandonato invaso dai rampicanti.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Per continuare è necessaria una connessione Internet attiva.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Un antico tempio nascosto nel cuore di una foresta pluviale nebbiosa.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Un astronauta che pianta una bandiera su un pianeta alieno.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Una città elfica costruita tra giganteschi alberi secolari.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Un castello incantato su una collina avvolta dalla nebbia.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Una foresta incantata dove gli alberi cantano canzoni antiche.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Una vecchia libreria con scaffali altissimi e un gatto addormentato.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Un regno sottomarino con palazzi di corallo e pesci luminosi.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Lettera di annuncio</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Lettera di scuse</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Aspetto dell’app</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Vuoi davvero eliminare tutte le chat? L’azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Vuoi davvero eliminare questa chat? L’azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Stile artistico</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Fai una domanda di matematica o scegli un argomento da imparare.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Gli allegati non sono disponibili per questo modello</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Scienze di base</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideale da condividere
e stampare</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Sintesi del consiglio di amministrazione</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Linee guida del marchio</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Richiesta di budget</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Costruisci solide basi sulle equazioni lineari.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Tipo di attività</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Schema di business plan</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Proposta commerciale</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Continuando, accetti la nostra </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Calcola con precisione l’area di un cerchio.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Calcola l’area di un cerchio usando il raggio indicato. Mostra la formula completa, spiega ogni passaggio del calcolo, sostituisci correttamente i valori e fornisci il risultato finale con le unità di misura appropriate.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Cronologia chat</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat salvata</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Scegli il formato del file</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Cinematografico</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blocco di codice</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Colleghi</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Comunicazione interna</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Profilo aziendale</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Confronta due idee</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Spiegatore di concetti</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Sicuro</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Converti i decimali in frazioni semplificate.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Trasforma questo testo in stile IA [La piattaforma usa l’IA per generare risposte rapide, accurate e sensibili al contesto.] in un linguaggio naturale, professionale e facile da leggere.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Cucina qualcosa di buono con quello che hai.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copia password</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Correggi grammatica e ortografia mantenendo il tuo stile.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Correggi grammatica e ortografia del testo che incollerò dopo senza cambiarne il significato.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Programma del corso</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Lettera di presentazione</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Crea un business plan per un [tipo di attività] a [città o regione]. Tratta la descrizione dell’attività, il mercato di riferimento, la concorrenza, la strategia di marketing, le operazioni, il team di gestione e una panoramica finanziaria a tre anni.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Crea una scaletta dettagliata per un saggio che sostiene che [tesi]. Fornisci un’introduzione con la tesi, tre sezioni con argomenti e prove, controargomentazioni e una conclusione.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Crea un piano di lezione di [durata] minuti di [materia] su [argomento] per [classe o livello]. Includi obiettivi di apprendimento, materiali, un’introduzione, attività, verifica e compiti.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Crea un piano di marketing per [prodotto o servizio] rivolto a [pubblico di riferimento]. Includi obiettivi, posizionamento, canali, un calendario dei contenuti di tre mesi, budget e indicatori di successo.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Crea un curriculum professionale per [nome], [qualifica] con [numero] anni di esperienza in [settore]. Includi un profilo sintetico, competenze chiave, esperienze lavorative con risultati, formazione e certificazioni.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Crea un piano di progetto per [nome del progetto]. Includi obiettivi, ambito, deliverable, una tempistica con milestone, ruoli del team, budget, rischi e come verrà comunicato l’avanzamento.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Crea una guida allo studio per [materia o esame] che copra [argomenti]. Riassumi i concetti chiave, le definizioni e le formule e aggiungi dieci domande di esercitazione con risposte.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Crea un allenamento a casa di venti minuti senza attrezzi.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Crea un piano social media di due settimane per [marchio] su [piattaforme]. Indica l’obiettivo di ogni settimana e un post per ogni giorno con testo, formato e orario consigliato.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Crea l’ordine del giorno di una riunione di [durata] minuti su [argomento] con [partecipanti]. Elenca ogni punto con relatore e fascia oraria e indica l’obiettivo della riunione.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Crea una checklist di inserimento per un nuovo [qualifica] che entra in [azienda]. Organizzala in prima del primo giorno, primo giorno, prima settimana e primo mese, con un responsabile per ogni attività.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Crea e modifica documenti
senza fatica.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Caso di studio cliente</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Frasi quotidiane</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Rifiuta un'offerta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Eliminare tutte le chat?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Eliminare la chat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Descrivi la tua immagine...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Scarica DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Scarica PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Scarica TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Redigi una procura limitata con cui [mandante] autorizza [procuratore] a [compiti specifici] dal [data di inizio] al [data di fine]. Indica i poteri conferiti, i loro limiti e come cessano.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Redigi un accordo di riservatezza reciproco tra [parte A] e [parte B] per trattative su [finalità]. Includi la definizione di informazioni riservate, obblighi, esclusioni, durata e legge applicabile.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Redigi un contratto di locazione abitativa per [indirizzo dell’immobile] tra [locatore] e [conduttore]. Includi canone, deposito cauzionale, durata, obblighi di manutenzione, regole della casa e termini di preavviso.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Redigi un contratto di servizi tra [fornitore] e [cliente] per [descrizione dei servizi]. Tratta ambito, compensi, condizioni di pagamento, durata, recesso, responsabilità e riservatezza.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Scrivi, rifinisci e rielabora testi per ogni occasione.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Modifica messaggio</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Modifica titolo</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Documento modificabile
con formattazione</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>Assistente email</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Scrivi qui il testo...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Scrivi qui il tuo prompt...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Scrivi la tua richiesta personalizzata...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Scaletta del saggio</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Vita quotidiana</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Tutto ciò che serve per creare, gestire e proteggere.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Entusiasmante</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Sintesi per la direzione</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Spiega con parole semplici come funziona la fotosintesi.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Spiega come funziona internet con un'analogia quotidiana.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Spiega come calcolare un aumento percentuale con la formula corretta. Illustra ogni passaggio con esempi pratici, spiega come interpretare i risultati e includi esercizi.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Spiega in modo chiaro e graduale come convertire i numeri decimali in frazioni. Includi esempi di decimali finiti e periodici e mostra come semplificare la frazione finale.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Spiega passo dopo passo come risolvere le equazioni di secondo grado. Tratta metodi come la scomposizione, il completamento del quadrato e la formula risolutiva. Includi esempi svolti, spiega quando conviene ciascun metodo ed evidenzia gli errori comuni da evitare.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Spiega rapporti e proporzioni in modo chiaro e facile da capire. Mostra come semplificare i rapporti, risolvere problemi di proporzioni e applicare questi concetti a situazioni reali con esempi svolti.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Spiega in modo semplice</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Spiega il teorema di Pitagora in modo semplice. Descrivi come si applica ai triangoli rettangoli, mostra la formula con esempi pratici e proponi esercizi con soluzioni passo dopo passo.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Spiega la differenza tra tempo atmosferico e clima.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Spiega il testo che incollerò dopo in modo che lo capisca un bambino di dieci anni.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Spiega quando si usa il passato in italiano, con tre esempi.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Esplora i Ploq</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Esplora le basi della probabilità.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Esporta chat</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Impossibile caricare l'immagine</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Arte fantasy</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>File salvato.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Trova il nome perfetto per
il tuo progetto.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Personal trainer</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Correggi il mio testo</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Email di follow-up</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Messaggio di follow-up</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Per un bambino</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Per modifiche
approfondite</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formale</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Reclamo formale</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Amici</translation>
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
        <translation>Generali</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Genera immagini
con l’IA</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Genera nome</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Genera password forti
e sicure.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Fatti spiegare qualsiasi idea con parole semplici.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Fai un'analogia</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Correttore grammaticale</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Un aiuto pratico per casa, cucina e viaggi.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Colazione sana</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Ciao!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Aiuto e supporto</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Aiutami a pianificare il budget per un viaggio di cinque giorni.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Allenamento a casa</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Come posso aiutarti oggi?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Umanizza il contenuto [L’applicazione include funzioni avanzate che migliorano l’interazione con l’utente e creano un’esperienza fluida.] migliorando leggibilità, tono e scorrevolezza senza cambiare il messaggio.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Rompighiaccio</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generatore di immagini</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Generazione dell'immagine non riuscita. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Immagine salvata correttamente</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Rapporto sull’incidente</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Stimolante</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Installazione…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet non disponibile</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Introduci il concetto di probabilità con un linguaggio semplice. Spiega esiti, eventi, spazi campionari e formule della probabilità con esempi quotidiani, seguiti da esercizi con soluzioni.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Tipo di immagine non valido…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Sollecito di pagamento</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Descrizione del ruolo</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Mantieni sane le tue piante
con consigli intelligenti.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Punti chiave</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Parole chiave (facoltative)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Tutor di lingue</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lungo</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Avvia al login</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Impara la matematica
e risolvi
i problemi
facilmente.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Impara le frazioni con esempi semplici.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Impara le basi della scomposizione dei polinomi.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Impara a calcolare un aumento percentuale.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Apprendimento</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Richiesta di ferie</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Piano di lezione</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Lettera d’intenti</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Prepara una lista per la valigia per una settimana di vacanze estive.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Crea un quiz di cinque domande a risposta multipla sulla storia mondiale.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Crea un quiz di cinque domande di scienze di base, con le risposte alla fine.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Crea un quiz di dieci parole inglesi da abbinare al loro significato.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Prepara un piano settimanale per un principiante che vuole iniziare a correre.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Rendilo formale</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Accorcialo</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Rendi i testi naturali
e coinvolgenti.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Rendi questo testo [Grazie per la pazienza mentre il nostro team lavora per risolvere il problema il prima possibile.] meno robotico e più colloquiale, professionale e coinvolgente.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Piano di marketing</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Padroneggia le equazioni di secondo grado.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Tutor di matematica</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Pianificatore di riunioni</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Ordine del giorno</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Verbale di riunione</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Verbale della riunione</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Messaggio non inviato</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalista</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Lunghezza del nome</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nuova chat</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Nuovo aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Nessuna conversazione!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Nessun programma di posta</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Nessun programma di posta configurato. L'indirizzo dell'assistenza è stato copiato negli appunti:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Nessuna chat corrispondente</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Accordo di riservatezza</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Lettera di assunzione</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Pittura a olio</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Checklist di inserimento</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Un solo posto, tutti gli strumenti ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Un paragrafo</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Frase d'apertura</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Prepara lo schema di una presentazione di dieci slide sulle energie rinnovabili.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Struttura le slide e i punti da trattare.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Lista per la valigia</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Lettera di partnership</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Generatore di password</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Lunghezza password</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Il passato</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Incolla testo</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Schizzo a matita</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Valutazione delle prestazioni</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotografico</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Pianifica una gita rilassante nel fine settimana in una città di mare.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Pianifica viaggi, itinerari e liste per la valigia.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Pianifica, organizza e presenta il tuo lavoro.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Cura delle piante</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Fai il cameriere in un caffè in Germania e parlami in un tedesco semplice.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot è un’applicazione indipendente di terze parti. Non siamo affiliati a Google o Gemini, né approvati o sponsorizzati da loro. Utilizziamo le API di Google per offrire funzioni basate sull’IA.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: chatbot IA</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Documento di policy</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Procura</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Esercitati in una nuova lingua con un tutor paziente.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Prepara un preventivo di [la tua azienda] per [cliente] relativo a [elenco di prodotti o servizi con quantità]. Includi descrizioni, prezzi unitari, totali, validità, condizioni di pagamento e di consegna.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Preparazione aggiornamento…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Presenta la tua esperienza al meglio.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Aiuto per presentazioni</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Comunicato stampa</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Descrizione del prodotto</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionale</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Curriculum professionale</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Note di avvio progetto</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Piano di progetto</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>File PDF protetto.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Offri un’introduzione semplice alle equazioni lineari. Spiega variabili, costanti e coefficienti e come risolvere equazioni lineari in un’incognita, con esempi passo dopo passo ed esercizi.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Cena veloce</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Creatore di quiz</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Preventivo</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Lettura ad alta voce non disponibile</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Per leggere ad alta voce le risposte serve un motore vocale, come speech-dispatcher o flite. Installane uno per usarla.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Idee per ricette</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Lettera di raccomandazione</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Ricrea</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Lettera di referenze</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Perfeziona il testo seguente [La riunione si è tenuta per esaminare gli aggiornamenti del progetto, valutare i progressi e individuare le aree che richiedono attenzione.] perché risulti autentico, scorrevole e facile da leggere.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Rigenera</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Rimuovi l’allegato per attivare la ricerca web</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Rimuovi la ricerca web per allegare file</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Contratto di locazione</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Rispondi con cortesia</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Lettera di richiesta</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Proposta di ricerca</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Lettera di dimissioni</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Anteprima risultato</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Creatore di CV</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Riscrivi con un tono formale il testo che incollerò dopo.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Riscrivi questo testo [La nostra azienda offre soluzioni efficienti che migliorano il flusso di lavoro e la produttività su più piattaforme.] in modo che risulti più naturale, chiaro e umano, mantenendo il significato originale.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Gioco di ruolo</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>Analisi SWOT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Salva come .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Salva come DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Salva come TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Salva come documento Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Cerca nelle chat...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Cerca sul web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Contratto di servizi</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Condividi con gli amici</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Riduci della metà il testo che incollerò dopo mantenendone il messaggio principale.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Routine semplici per restare attivi.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Semplifica le espressioni algebriche con facilità.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Semplifica passo dopo passo l’espressione algebrica data. Raggruppa i termini simili, applica le regole algebriche dove serve e spiega ogni trasformazione fino a ottenere la forma più semplice.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Schema delle slide</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Post e didascalie
per i social</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Piano social media</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Risolvi il problema di algebra mostrando chiaramente ogni passaggio. Spiega il ragionamento di ciascun passaggio, semplifica le espressioni con attenzione e verifica che il risultato finale sia corretto.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Leggi ad alta voce</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Note del relatore</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Procedura operativa standard</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Storie</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Stretching</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Guida allo studio</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Suggerisci una cena veloce con pasta e verdure pronta in venti minuti.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Suggerisci una ricetta che usi riso avanzato e uova.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Suggerisci una breve routine di stretching per chi sta seduto tutto il giorno.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Suggerisci cinque brevi domande rompighiaccio per una riunione di team da remoto.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Suggerisci tre idee per una colazione sana in una settimana piena.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Suggerisci tre frasi d'apertura incisive per un discorso sul lavoro di squadra.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Riassumi in cinque punti elenco il testo che incollerò dopo.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Riassumi in un breve paragrafo il testo che incollerò dopo.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Riassuntore</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>File TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Pubblico di riferimento</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Insegna passo dopo passo come scomporre i polinomi. Spiega le tecniche più comuni, come il raccoglimento del massimo comun divisore, la scomposizione dei trinomi e il riconoscimento dei prodotti notevoli, con esempi svolti.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Insegnami dieci frasi quotidiane utili in spagnolo, con il loro significato.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Insegna le basi delle frazioni in modo adatto ai principianti. Spiega le frazioni equivalenti, come semplificarle e confrontarle e come svolgere le operazioni di base, con esempi chiari ed esercizi.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Termini e condizioni</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Mettiti alla prova con domande veloci.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Lettera di ringraziamento</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Non è stato possibile aprire l’archivio delle chat: le chat di questa sessione restano solo in memoria e andranno perse alla chiusura di Ploq.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Impossibile salvare il file.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Il file selezionato supera il limite di 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Impossibile raggiungere il server. Il messaggio è tornato nel campo di testo: controlla la connessione e invialo di nuovo.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Elaborazione IA di terze parti</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Questa risposta si è interrotta prima della fine.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Questo file è protetto da password e non è accessibile. Carica un altro file.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Questa versione non è più supportata.
Aggiorna per continuare a usare l'app.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Riflessivo</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Pianificatore di viaggi</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Budget di viaggio</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Modelli di tendenza</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Strumenti di tendenza</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Prova un esempio</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Trasforma le idee in immagini
straordinarie all’istante.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Trasforma un testo lungo nei suoi punti chiave.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Trasforma le mie mansioni in tre punti elenco sui risultati per un CV.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Trasforma gli appunti grezzi della riunione che incollerò dopo in un riepilogo ordinato con le azioni da fare.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Capisci nuovi argomenti passo dopo passo.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Comprendi chiaramente rapporti e proporzioni.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Comprendi il teorema di Pitagora con esempi.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Aggiorna app</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Aggiornamento necessario</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Aggiorna ora per le ultime
funzioni e novità.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Carica ora</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Carica foto della pianta</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Carica o trascina qui
la tua immagine (limite: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Usa gli avanzi</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabolario</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Acquerello</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Ricerca web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>La ricerca web non è disponibile per questo modello</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Gita nel fine settimana</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Piano settimanale</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Aggiornamento settimanale</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Benvenuto in Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Che pianta è questa e cosa noti sulle sue condizioni in questa foto?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Documento Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Parole da includere nel nome della tua attività.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Risolvi un problema di algebra passo dopo passo.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Storia mondiale</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Scrivi un’analisi SWOT per [azienda o prodotto]. Elenca i principali punti di forza, debolezze, opportunità e minacce, ciascuno con una breve spiegazione, e concludi con tre raccomandazioni strategiche.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Scrivi una richiesta di budget a [approvatore] di [importo] per finanziare [progetto o acquisto]. Spiega l’esigenza, la ripartizione dei costi, i benefici attesi e le conseguenze di un mancato finanziamento.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Scrivi una proposta commerciale di [nome dell’azienda] che offre [prodotto o servizio] a [cliente]. Includi una sintesi, il problema del cliente, la soluzione proposta, i risultati attesi, la tempistica, i prezzi e i passi successivi.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Scrivi una policy aziendale su [argomento, ad es. il lavoro da remoto] per [azienda]. Includi scopo, ambito, regole, responsabilità, procedure e data di entrata in vigore.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Scrivi un profilo aziendale di [nome dell’azienda], un’azienda del settore [settore] fondata nel [anno]. Descrivi missione, servizi, clienti principali, team, risultati e recapiti.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Scrivi una lettera di presentazione per una posizione di assistente marketing.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Scrivi una lettera di presentazione per la posizione di [qualifica] presso [azienda]. Metti in risalto la mia esperienza in [settore], i miei risultati principali e perché sono adatto al ruolo e all’azienda.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Scrivi un caso di studio su come [cliente] ha usato [prodotto o servizio] per risolvere [problema]. Descrivi la sfida, la soluzione, i risultati misurabili e includi una citazione del cliente.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Scrivi un’email di follow-up dopo un incontro con [persona o azienda] su [argomento]. Ringrazia, riassumi quanto concordato, elenca i prossimi passi con le date e invita ad aggiungere ciò che manca.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Scrivi una lettera di reclamo formale a [azienda] per [problema con prodotto o servizio] verificatosi il [data]. Descrivi il problema, il suo impatto, cosa ho già provato e la soluzione che mi aspetto.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Scrivi una lettera formale a [nome dell’azienda] per proporre una partnership in [ambito di collaborazione]. Spiega i vantaggi reciproci, il contributo di ciascuna parte e proponi un incontro per discutere i dettagli.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Scrivi una lettera formale a [destinatario] per richiedere [ciò di cui hai bisogno]. Spiega il motivo della richiesta, i dettagli rilevanti e la data entro cui serve una risposta.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Scrivi un'email cordiale che rifiuti un'offerta ma lasci la porta aperta.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Scrivi una descrizione del ruolo di [qualifica] presso [azienda]. Includi una panoramica, le responsabilità principali, i requisiti, le competenze preferibili, le condizioni di lavoro e come candidarsi.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Scrivi una lettera di offerta di lavoro a [nome del candidato] per la posizione di [qualifica]. Indica data di inizio, stipendio, benefit, orario, a chi riporterà e la scadenza per accettare.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Scrivi una richiesta di ferie a [nome del responsabile] per [tipo di congedo] dal [data di inizio] al [data di fine] per [motivo]. Indica il passaggio di consegne e la tua reperibilità.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Scrivi una lettera d’intenti di [la tua azienda] a [altra parte] che esprime l’intenzione di [acquistare, collaborare o investire] riguardo a [oggetto]. Descrivi le condizioni principali e i passi successivi.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Scrivi una lettera di raccomandazione per [nome dello studente] che si candida a [programma o università]. Descrivi come lo conosco, i suoi punti di forza accademici, il carattere e perché avrà successo.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Scrivi una lettera ai clienti di [azienda] per annunciare [cambiamento, ad es. nuovi orari o una variazione di prezzo] a partire dal [data]. Spiega il motivo, cosa cambia per loro e chi contattare.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Scrivi una newsletter mensile per [azienda o comunità] relativa a [mese]. Includi una breve introduzione, tre notizie, un evento in arrivo e un invito all’azione.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Scrivi una sintesi di una pagina su [progetto o rapporto] per l’alta direzione. Indica lo scopo, i risultati principali, la raccomandazione e l’impatto previsto con un linguaggio chiaro e conciso.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Scrivi una valutazione delle prestazioni di [nome del dipendente], [qualifica], per il periodo [periodo]. Valuta gli obiettivi raggiunti, i punti di forza, le aree di miglioramento e fissa tre obiettivi per il periodo successivo.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Scrivi un cortese sollecito di pagamento a [cliente] per la fattura [numero] di [importo], scaduta il [data]. Riporta i dati di pagamento e chiedi di confermare quando verrà effettuato.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Scrivi una risposta cortese a un'email che chiede un incontro la settimana prossima.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Scrivi un comunicato stampa che annuncia [notizia, ad es. il lancio di un prodotto] di [azienda] il [data]. Includi un titolo, un primo paragrafo incisivo, una citazione di [portavoce], i dettagli principali e una presentazione dell’azienda.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Scrivi un’informativa sulla privacy per [nome del sito o dell’app]. Spiega quali dati personali vengono raccolti, perché, come vengono conservati e protetti, con chi vengono condivisi e come gli utenti possono esercitare i propri diritti.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Scrivi una descrizione del prodotto per [nome del prodotto], un [tipo di prodotto] per [cliente tipo]. Metti in risalto le caratteristiche principali, i vantaggi e ciò che lo distingue, con tono persuasivo.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Scrivi una lettera di scuse professionale di [azienda] a [cliente] per [problema]. Riconosci il problema, assumiti la responsabilità, spiega le azioni correttive e offri [risarcimento].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Scrivi una lettera di dimissioni professionale a [nome del responsabile] presso [azienda]. Indica il mio ultimo giorno di lavoro, [data], ringrazia per le opportunità e offri aiuto per il passaggio di consegne.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Scrivi una lettera di referenze per [nome], che ha lavorato come [qualifica] sotto la mia supervisione dal [data di inizio] al [data di fine]. Descrivi responsabilità, punti di forza e risultati.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Scrivi una proposta di ricerca su [argomento di ricerca]. Includi contesto, domande di ricerca, obiettivi, metodologia, risultati attesi, tempistica e le voci della bibliografia.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Scrivi una breve email di follow-up dopo un colloquio di lavoro.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Scrivi un breve profilo professionale per il CV di uno sviluppatore web junior.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Scrivi una procedura operativa standard per [processo] presso [azienda]. Includi scopo, ambito, ruoli, materiali necessari, istruzioni numerate passo passo e controlli di qualità.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Scrivi per gli azionisti una sintesi della riunione del consiglio di amministrazione di [organizzazione] del [data]. Tratta risultati finanziari, decisioni strategiche, delibere approvate e priorità future.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Scrivi il programma di un corso di [numero] settimane su [materia] per [destinatari]. Includi descrizione del corso, obiettivi, argomenti settimanali, letture, compiti, valutazione e regole.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Scrivi una lettera di ringraziamento a [destinatario] per [motivo]. Esprimi un apprezzamento concreto, cita la differenza che ha fatto e chiudi in modo caloroso e professionale.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Scrivi un rapporto settimanale sullo stato di [progetto o team] per la settimana del [data]. Riassumi il lavoro completato, quello in corso, gli ostacoli, i rischi e le priorità della settimana successiva.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Scrivi l'ordine del giorno di una riunione di team di un'ora sul lancio di un prodotto.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Scrivi un rapporto su [incidente] avvenuto a [luogo] il [data]. Descrivi cosa è successo, le persone coinvolte, l’impatto, le azioni immediate intraprese e le misure per evitarlo.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Scrivi una comunicazione interna a [reparto o tutto il personale] da parte di [mittente] su [argomento]. Indica lo scopo, le informazioni chiave, cosa deve fare il personale ed entro quando.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Scrivi le linee guida del marchio per [nome del marchio]. Descrivi missione, personalità, tono di voce, uso del logo, palette di colori, tipografia ed esempi di cosa fare e cosa evitare.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Scrivi email chiare con il tono giusto.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Scrivi il verbale formale della riunione di [team o comitato] tenutasi il [data]. Includi partecipanti, punti all’ordine del giorno, una sintesi di ogni discussione, le decisioni prese e le azioni con responsabili e scadenze.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Scrivi le note della riunione di avvio del progetto [nome del progetto]. Tratta obiettivi, ambito, ruoli e responsabilità, milestone, piano di comunicazione e questioni aperte.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Scrivi le note del relatore per una slide che mostra i nostri risultati trimestrali.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Scrivi i termini di servizio di [nome del sito o dell’app], [breve descrizione]. Tratta accettazione dei termini, account utente, uso consentito, pagamenti, proprietà intellettuale, esclusioni di responsabilità e risoluzione.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Il tuo assistente IA intelligente per ricerca, analisi e altro ancora.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>La tua chat è stata salvata. Puoi riaprirla quando vuoi.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Impossibile salvare le chat</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Il file è stato salvato correttamente. Puoi riaprirlo quando vuoi.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>La tua immagine è stata salvata. Puoi riguardarla quando vuoi</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>I tuoi messaggi e i file che alleghi, incluse immagini, PDF e documenti, vengono inviati a Google Gemini per generare le risposte. Viene trasmesso solo il contenuto che scegli di inviare, elaborato secondo i loro termini e la loro informativa sulla privacy. Nessun altro dato personale o del dispositivo viene condiviso con loro.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Legale</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Lettere</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Istruzione</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Affari</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Riunioni</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Marketing</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Ufficio</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Carriera</translation>
    </message>
</context>
</TS>
