<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>Render 3D</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Un jardí japonès amb un estany de carpes koi i un pont de fusta.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Un hivernacle victorià ple de plantes exòtiques.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Un bosc de bambú travessat per raigs de llum.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Un mercat nocturn animat il·luminat per centenars de fanalets de paper.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Un port espacial atrafegat amb naus que arriben de galàxies llunyanes.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Un canó excavat per un riu sota un cel rosat.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Una gata astronauta surant dins d'una nau espacial.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Un camí de cirerers en flor que porta a un santuari de muntanya.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Una ciutat de rellotgeria on cada edifici té engranatges.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Un escull de corall acolorit ple de peixos tropicals.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Una cabana acollidora al costat d'una muntanya nevada.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Una cuina acollidora amb pa acabat de fer refredant-se a la taula.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Una biblioteca acollidora amb butaques i una llar de foc crepitant.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Un racó de lectura acollidor al costat d'una finestra plujosa.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Una cova de cristall que brilla amb gemmes morades i blaves.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Un carreró cyberpunk amb hologrames i reixes que treuen vapor.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Una caravana de camells travessant dunes daurades.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Un oasi al desert amb palmeres altes sota una posta de sol ardent.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Un drac dormint sobre una muntanya de monedes d'or.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Un poble de fades construït dins de bolets gegants.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Una família de pingüins arraulits en una tempesta de neu.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Un camp de gira-sols que s'estén cap a muntanyes llunyanes.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Un camp de tulipes amb un molí de vent al fons.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Una flota de vaixells de paper navegant per un carrer plujós.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Una illa flotant amb cascades que s'aboquen als núvols.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Un festival de fanalets flotants sobre un riu tranquil.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Un moll boirós que s'endinsa en un mar gris i tranquil.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Una cascada glaçada que brilla sota el sol d'hivern.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Una ciutat futurista a Mart amb estructures de cúpula i paisatges terraformats.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Un paisatge urbà futurista amb cotxes voladors i llums de neó.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Un tren futurista lliscant per un túnel de vidre.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Una tortuga gegant que porta un poblet a la closca.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Un arbre gegant que sosté una ciutat brillant entre les branques.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Una ciutat sota una cúpula de vidre al fons de l'oceà.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Un eixam de meduses brillants a la deriva en un oceà fosc.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Una catedral gòtica il·luminada amb espelmes a mitjanit.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Un gran saló de ball amb aranyes daurades i ballarins.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Una mansió encantada dalt d'un turó durant una tempesta.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Un ramat de cavalls salvatges corrent per una prada oberta.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Una casa d'estil hòbbit construïda en un turó cobert d'herba.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Un festival de globus aerostàtics sobre turons verds ondulats.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Un colibrí xuclant nèctar d'una flor vistosa.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Un cavaller davant d'un gòlem gegant de pedra en una ciutat en ruïnes.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Un camp d'espígol a la Provença a l'hora daurada.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Un far que s'alça davant d'un oceà tempestuós.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Un carnaval animat amb una roda de fira al capvespre.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Una carretera solitària pel desert sota un cel ple d'estrelles.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Una botiga de pocions màgiques plena d'ampolles brillants.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Un lleó majestuós descansant sobre una roca a la posta de sol.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Un prat de flors silvestres amb papallones a la primavera.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Un poble medieval celebrant una festa de la collita.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Una llacuna de sirenes amagada darrere d'uns penya-segats.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Un llac de muntanya que reflecteix cims nevats a l'alba.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Un poble de muntanya amb camps d'arròs en terrasses.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Un bosc místic amb arbres brillants sota un cel estrellat.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Una sala de jocs recreatius amb neons dels anys vuitanta.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Un panda menjant bambú en un bosc de muntanya boirós.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Un monestir zen tranquil envoltat de bambú.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Un fènix que s'alça de les flames contra un cel fosc.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Un vaixell pirata lluitant contra onades gegants sota la lluna plena.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Una ossa polar i el seu cadell caminant pel gel àrtic.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Un port tranquil a l'alba amb barques de pesca i gavines.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Un carrer plujós de ciutat que reflecteix rètols de botigues acolorits.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Una guineu vermella adormida i arrupida en un pinar nevat.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Un riu que serpenteja per un canó de roques vermelles.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Un robot jardiner que cuida flors en un hivernacle.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Un jardí al terrat amb vistes a una ciutat brillant de nit.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Un veler a la deriva en un mar en calma al capvespre.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Un samurai dret en un camp d'herba alta al capvespre.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Un laboratori subterrani secret on científics bojos fan experiments prohibits.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Una platja serena amb palmeres i aigua cristal·lina.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Un poble endormiscat sota una capa de neu acabada de caure.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Un petit cafè en un carrer empedrat de París.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Un lleopard de les neus rondant per una carena rocosa.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Una cabana de muntanya nevada que brilla amb una llum càlida.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Un mussol nival posat en una branca sota l'aurora boreal.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Una estació espacial en òrbita al voltant d'un planeta amb anells a l'alba.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Una balena espacial nedant per una nebulosa de colors.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Un dirigible steampunk navegant sobre una ciutat de torres de llautó.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Un remolí de fulles de tardor acolorides en un parc de la ciutat.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Un músic de carrer tocant el violí sota la pluja.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Un eriçó diminut amb bufanda en un bosc de tardor.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Una estació de tren als núvols amb trens voladors.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Un poble de cabanes als arbres unides per ponts de corda.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Una illa tropical vista des de dalt amb aigua turquesa.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Un drakkar víking navegant per fiords gelats.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Un cotxe antic aparcat al costat d'un restaurant de la Ruta 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Un tren antic travessant un pont de pedra a la tardor.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Un volcà en erupció sota un cel nocturn estrellat.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Una cascada que cau en una bassa turquesa de la jungla.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Una terra de llaminadures fantasiosa amb arbres de piruleta i rius de cacau.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>La torre d'un mag amb llibres i artefactes màgics.</translation>
    </message>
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
        <source>AI Prompt</source>
        <translation>Indicació IA</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Assoliments</translation>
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
        <source>Agenda</source>
        <translation>Ordre del dia</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Ordres del dia i notes per a reunions eficaces.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Un parc d'atraccions abandonat cobert d'enfiladisses.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Cal una connexió a Internet activa per continuar.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Un temple antic amagat al fons d'una selva tropical boirosa.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Un astronauta plantant una bandera en un planeta alienígena.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Una ciutat èlfica construïda entre arbres antics gegants.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Un castell encantat dalt d'un turó envoltat de boira.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Un bosc encantat on els arbres canten cançons d'antany.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Una llibreria antiga amb prestatgeries altíssimes i un gat adormit.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Un regne submarí amb palaus de corall i peixos brillants.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Carta d’anunci</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Carta de disculpa</translation>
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
        <source>Art Style</source>
        <translation>Estil artístic</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Fes qualsevol pregunta de matemàtiques o tria un tema que vulguis aprendre.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Relació d'aspecte</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Els adjunts no estan disponibles per a aquest model</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Ciència bàsica</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideal per compartir
i imprimir</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Resum de la junta directiva</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Guia de marca</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Sol·licitud de pressupost</translation>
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
        <source>Business plan outline</source>
        <translation>Esquema de pla de negoci</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Proposta comercial</translation>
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
        <source>Chat</source>
        <translation>Xat</translation>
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
        <source>Cinema</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Cinematogràfic</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clàssic</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Esborra</translation>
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
        <source>Company memo</source>
        <translation>Circular interna</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Perfil de l’empresa</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Compara dues idees</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Explicador de conceptes</translation>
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
        <source>Cook something good with what you have.</source>
        <translation>Cuina alguna cosa bona amb el que tens.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiat</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>S'ha copiat al porta-retalls</translation>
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
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Corregeix la gramàtica i l'ortografia sense perdre el teu estil.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Corregeix la gramàtica i l'ortografia del text que enganxaré a continuació sense canviar-ne el sentit.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Programa del curs</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Carta de presentació</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Crea un pla de negoci per a un [tipus de negoci] a [ciutat o regió]. Inclou la descripció del negoci, el mercat objectiu, la competència, l’estratègia de màrqueting, les operacions, l’equip directiu i una visió financera a tres anys.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Crea un esquema detallat per a un assaig que defensi que [tesi]. Inclou una introducció amb la tesi, tres apartats amb arguments i proves, contraarguments i una conclusió.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Crea un pla de classe de [durada] minuts de [assignatura] sobre [tema] per a [curs o nivell]. Inclou objectius d’aprenentatge, materials, una introducció, activitats, avaluació i deures.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Crea un pla de màrqueting per a [producte o servei] adreçat a [públic objectiu]. Inclou objectius, posicionament, canals, un calendari de continguts de tres mesos, pressupost i indicadors d’èxit.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Crea un currículum professional per a [nom], [càrrec] amb [nombre] anys d’experiència en [camp]. Inclou un resum del perfil, competències clau, experiència laboral amb èxits, formació i certificacions.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Crea un pla de projecte per a [nom del projecte]. Inclou objectius, abast, lliurables, un calendari amb fites, rols de l’equip, pressupost, riscos i com s’informarà del progrés.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Crea una guia d’estudi per a [assignatura o examen] que cobreixi [temes]. Resumeix els conceptes clau, les definicions i les fórmules, i afegeix deu preguntes de pràctica amb respostes.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Crea un entrenament a casa de vint minuts sense material.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Crea un pla de xarxes socials de dues setmanes per a [marca] a [plataformes]. Indica l’objectiu de cada setmana i una publicació per dia amb el text, el format i l’hora suggerida.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Crea l’ordre del dia d’una reunió de [durada] minuts sobre [tema] amb [participants]. Enumera cada punt amb el ponent i la franja horària, i indica l’objectiu de la reunió.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Crea una llista d’incorporació per a un nou [càrrec] que s’incorpora a [empresa]. Organitza-la en abans del primer dia, primer dia, primera setmana i primer mes, amb un responsable per a cada tasca.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Crea i edita documents
sense esforç.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Cas d’èxit de client</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Frases del dia a dia</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Fosc</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data de creació</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Declinar una oferta</translation>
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
        <source>Download</source>
        <translation>Baixa</translation>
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
        <source>Downloading</source>
        <translation>S'està baixant</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Redacta uns poders limitats pels quals [poderdant] autoritza [apoderat] a [tasques concretes] des del [data d’inici] fins al [data de finalització]. Indica les facultats atorgades, els seus límits i com s’extingeixen.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Redacta un acord de confidencialitat mutu entre [part A] i [part B] per a converses sobre [finalitat]. Inclou la definició d’informació confidencial, obligacions, exclusions, vigència i legislació aplicable.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Redacta un contracte de lloguer d’habitatge per a [adreça de l’immoble] entre [arrendador] i [arrendatari]. Inclou la renda, la fiança, la durada, les obligacions de manteniment, les normes de l’habitatge i els terminis de preavís.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Redacta un contracte de serveis entre [proveïdor] i [client] per a [descripció dels serveis]. Inclou abast, honoraris, condicions de pagament, durada, rescissió, responsabilitat i confidencialitat.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Redacta, poleix i reformula textos per a qualsevol ocasió.</translation>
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
        <source>Email Assistant</source>
        <translation>Assistent de correu</translation>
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
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Esquema d’assaig</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Vida quotidiana</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Tot el que necessites per crear, gestionar i protegir.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Emocionant</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Resum executiu</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Explica amb paraules senzilles com funciona la fotosíntesi.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Explica com funciona internet amb una analogia quotidiana.</translation>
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
        <source>Explain simply</source>
        <translation>Explica-ho fàcil</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Explica el teorema de Pitàgores de manera senzilla. Descriu com s’aplica als triangles rectangles, demostra la fórmula amb exemples pràctics i proposa exercicis amb solucions pas a pas.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Explica la diferència entre el temps i el clima.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Explica el text que enganxaré a continuació perquè l'entengui un infant de deu anys.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Explica quan s'utilitza el temps passat en italià, amb tres exemples.</translation>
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
        <source>Export Failed</source>
        <translation>No s'ha pogut exportar</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>No s'ha pogut carregar la imatge</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Famílies</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Art fantàstic</translation>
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
        <source>Fitness Coach</source>
        <translation>Entrenador personal</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Corregeix el meu text</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Correu de seguiment</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Nota de seguiment</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Per a un infant</translation>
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
        <source>Formal complaint</source>
        <translation>Reclamació formal</translation>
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
        <source>Get any idea explained in plain words.</source>
        <translation>Fes que t'expliquin qualsevol idea amb paraules senzilles.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Fes una analogia</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Corrector gramatical</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Ajuda pràctica per a la casa, el menjar i els viatges.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Esmorzar saludable</translation>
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
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Ajuda'm a planificar el pressupost d'un viatge de cinc dies.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Entrenament a casa</translation>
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
        <source>Icebreakers</source>
        <translation>Trencaclosques socials</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generador d’imatges</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>No s'ha pogut generar la imatge. Torna-ho a provar d'aquí a un moment.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>La imatge s'ha desat correctament</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Informe d’incident</translation>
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
        <source>Installing…</source>
        <translation>S'està instal·lant…</translation>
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
        <source>Invalid image type…</source>
        <translation>Tipus d'imatge no vàlid…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Recordatori de factura</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Descripció del lloc de treball</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Mantén les plantes sanes amb
consells intel·ligents.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Punts clau</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Paraules clau (opcional)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Tutor d'idiomes</translation>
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
        <source>Learning</source>
        <translation>Aprenentatge</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Sol·licitud de permís</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Pla de classe</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Carta d’intencions</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clar</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Fes una llista d'equipatge per a unes vacances d'estiu d'una setmana.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Fes un qüestionari de cinc preguntes de resposta múltiple sobre història universal.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Fes un qüestionari de cinc preguntes de ciència bàsica, amb les respostes al final.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Fes un qüestionari de deu paraules angleses per aparellar amb el seu significat.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Fes un pla setmanal per a un principiant que vol començar a córrer.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Fes-lo formal</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Fes-lo més curt</translation>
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
        <source>Marketing plan</source>
        <translation>Pla de màrqueting</translation>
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
        <source>Meeting Planner</source>
        <translation>Planificador de reunions</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Ordre del dia</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Acta de reunió</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Notes de la reunió</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Missatge no enviat</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalista</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Més</translation>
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
        <source>New Update Available</source>
        <translation>Hi ha una actualització nova</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Butlletí</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Cap conversa!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>No hi ha cap programa de correu</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>No hi ha cap programa de correu configurat. S'ha copiat l'adreça d'assistència al porta-retalls:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Cap xat coincident</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Acord de confidencialitat</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ara no</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D’acord</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Carta d’oferta</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Pintura a l'oli</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Llista d’incorporació</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Un sol lloc, totes les eines ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Un paràgraf</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Frase d'obertura</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Fes l'esquema d'una presentació de deu diapositives sobre energies renovables.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Esbossa diapositives i punts clau.</translation>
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
        <source>Packing list</source>
        <translation>Llista d'equipatge</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Carta de col·laboració</translation>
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
        <source>Past tense</source>
        <translation>Temps passat</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Enganxa el text</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Esbós a llapis</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Avaluació del rendiment</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotogràfic</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Art de píxels</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Planifica una escapada tranquil·la de cap de setmana a una ciutat vora el mar.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Planifica viatges, rutes i llistes d'equipatge.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Planifica, organitza i presenta la teva feina.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Cura de plantes</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Fes de cambrer en un cafè d'Alemanya i parla'm en un alemany senzill.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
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
        <source>Policy document</source>
        <translation>Document de política</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrat</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Poders</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Practica un idioma nou amb un tutor pacient.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Prepara un pressupost de [la teva empresa] per a [client] per [llista de productes o serveis amb quantitats]. Inclou descripcions, preus unitaris, totals, termini de validesa, condicions de pagament i de lliurament.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>S'està preparant l'actualització…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Presenta la teva experiència de la millor manera.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Ajudant de presentacions</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Nota de premsa</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privadesa</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privadesa</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Descripció del producte</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professional</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Currículum professional</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Notes d’inici de projecte</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Pla de projecte</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Indicació</translation>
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
        <source>Quick dinner</source>
        <translation>Sopar ràpid</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Creador de qüestionaris</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Pressupost</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>La lectura en veu alta no està disponible</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Per llegir les respostes en veu alta cal un motor de veu, com speech-dispatcher o flite. Instal·leu-ne un per fer-la servir.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Idees de receptes</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Carta de recomanació</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Tornar a crear</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Carta de referència</translation>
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
        <source>Rental agreement</source>
        <translation>Contracte de lloguer</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Respon amb cortesia</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Carta de sol·licitud</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Proposta de recerca</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Carta de renúncia</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolució</translation>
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
        <source>Resume Builder</source>
        <translation>Creador de currículums</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Reescriu amb un to formal el text que enganxaré a continuació.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Reescriu aquest text [La nostra empresa ofereix solucions eficients que milloren el flux de treball i la productivitat en diverses plataformes.] perquè soni més natural, clar i humà, tot conservant-ne el significat original.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Joc de rol</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>Anàlisi DAFO</translation>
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
        <source>Service agreement</source>
        <translation>Contracte de serveis</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Settings</source>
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
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Escurça a la meitat el text que enganxaré a continuació i mantén-ne el missatge principal.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Rutines senzilles per mantenir-te actiu.</translation>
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
        <source>Slide outline</source>
        <translation>Esquema de diapositives</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Publicacions i peus
per a xarxes socials</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Pla de xarxes socials</translation>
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
        <source>Speaker notes</source>
        <translation>Notes de l'orador</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Procediment operatiu estàndard</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Atura</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Històries</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Estiraments</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Guia d’estudi</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estil</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Suggereix un sopar ràpid amb pasta i verdures que es faci en vint minuts.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Suggereix una recepta que aprofiti arròs sobrant i ous.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Suggereix una rutina curta d'estiraments per a qui passa tot el dia assegut.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Suggereix cinc preguntes breus per trencar el gel en una reunió d'equip a distància.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Suggereix tres idees d'esmorzar saludable per a una setmana atrafegada.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Suggereix tres frases d'obertura potents per a una xerrada sobre el treball en equip.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Resumeix en cinc punts el text que enganxaré a continuació.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Resumeix en un paràgraf breu el text que enganxaré a continuació.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Resumidor</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resum</translation>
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
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Ensenya'm deu frases quotidianes útils en castellà, amb el seu significat.</translation>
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
        <source>Terms of service</source>
        <translation>Condicions del servei</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Posa't a prova amb preguntes ràpides.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Carta d’agraïment</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>No s’ha pogut obrir el magatzem de xats, de manera que els xats d’aquesta sessió només es guarden a la memòria i es perdran en sortir de Ploq.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>No s'ha pogut desar el fitxer.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>El fitxer seleccionat supera el límit de 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>No s'ha pogut connectar amb el servidor. El missatge torna a ser al camp de text: comproveu la connexió i torneu-lo a enviar.</translation>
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
        <source>This answer was cut off before it ended.</source>
        <translation>Aquesta resposta es va tallar abans d'acabar.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Aquest fitxer està protegit amb contrasenya i no s’hi pot accedir. Carrega un altre fitxer.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Aquesta versió ja no té suport.
Actualitza per continuar usant l'app.</translation>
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
        <source>Travel Planner</source>
        <translation>Planificador de viatges</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Pressupost de viatge</translation>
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
        <source>Turn long text into its key points.</source>
        <translation>Converteix un text llarg en els seus punts clau.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Converteix les meves tasques laborals en tres punts d'assoliments per al currículum.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Converteix les notes de reunió que enganxaré a continuació en un resum endreçat amb tasques.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Entén temes nous pas a pas.</translation>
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
        <source>Update App</source>
        <translation>Actualitza l'app</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualitza ara</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Cal actualitzar</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Actualitza ara per gaudir de les últimes
funcions i canvis.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Puja ara</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Puja una foto de la planta</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Puja o arrossega i deixa anar la teva
imatge aquí (límit: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Aprofita les sobres</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulari</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Aquarel·la</translation>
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
        <source>Weekend trip</source>
        <translation>Escapada de cap de setmana</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Pla setmanal</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Informe setmanal d’estat</translation>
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
        <source>Work</source>
        <translation>Feina</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Resol un problema d’àlgebra pas a pas.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Història universal</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Escriu una anàlisi DAFO de [empresa o producte]. Enumera les principals fortaleses, debilitats, oportunitats i amenaces, cadascuna amb una breu explicació, i acaba amb tres recomanacions estratègiques.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Escriu una sol·licitud de pressupost a [aprovador] per [import] per finançar [projecte o compra]. Explica la necessitat, el desglossament de costos, els beneficis esperats i les conseqüències de no finançar-lo.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Escriu una proposta comercial de [nom de l’empresa] que ofereixi [producte o servei] a [client]. Inclou un resum executiu, el problema del client, la solució proposada, els lliurables, el calendari, els preus i els passos següents.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Escriu una política d’empresa sobre [tema, p. ex. el teletreball] per a [empresa]. Inclou propòsit, abast, normes, responsabilitats, procediments i la data d’entrada en vigor.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Escriu un perfil de [nom de l’empresa], una empresa del sector [sector] fundada el [any]. Descriu-ne la missió, els serveis, els clients principals, l’equip, els èxits i les dades de contacte.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Escriu una carta de presentació per a una feina d'assistent de màrqueting.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Escriu una carta de presentació per al lloc de [càrrec] a [empresa]. Destaca la meva experiència en [camp], els meus èxits principals i per què encaixo bé amb el lloc i l’empresa.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Escriu un cas d’èxit sobre com [client] va fer servir [producte o servei] per resoldre [problema]. Descriu el repte, la solució, els resultats mesurables i inclou una cita del client.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Escriu un correu de seguiment després d’una reunió amb [persona o empresa] sobre [tema]. Dona’ls les gràcies, resumeix el que s’ha acordat, enumera els passos següents amb dates i convida’ls a afegir el que falti.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Escriu una carta de reclamació formal a [empresa] sobre [problema amb el producte o servei] del [data]. Descriu el problema, el seu impacte, el que ja he provat i la solució que espero.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Escriu una carta formal a [nom de l’empresa] proposant una col·laboració en [àmbit de cooperació]. Explica els beneficis mutus, què aportaria cada part i proposa una reunió per parlar dels detalls.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Escriu una carta formal a [destinatari] per demanar [el que necessites]. Explica el motiu de la sol·licitud, els detalls rellevants i la data límit per rebre resposta.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Escriu un correu amable que declini una oferta però deixi la porta oberta.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Escriu una descripció del lloc de [càrrec] a [empresa]. Inclou una visió general del rol, les responsabilitats clau, els requisits, les competències desitjables, les condicions de treball i com presentar-s’hi.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Escriu una carta d’oferta de feina a [nom del candidat] per al lloc de [càrrec]. Indica la data d’incorporació, el sou, els beneficis, l’horari, a qui reportarà i el termini per acceptar.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Escriu una sol·licitud de permís a [nom del responsable] per [tipus de permís] des del [data d’inici] fins al [data de finalització] per [motiu]. Esmenta el traspàs de tasques i la teva disponibilitat.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Escriu una carta d’intencions de [la teva empresa] a [l’altra part] que expressi la intenció de [comprar, associar-se o invertir] pel que fa a [assumpte]. Resumeix les condicions principals i els passos següents.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Escriu una carta de recomanació per a [nom de l’estudiant], que sol·licita plaça a [programa o universitat]. Descriu de què el conec, els seus punts forts acadèmics, el seu caràcter i per què tindrà èxit.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Escriu una carta als clients de [empresa] per anunciar [canvi, p. ex. un nou horari o un canvi de preus] a partir del [data]. Explica’n el motiu, què suposa per a ells i a qui poden adreçar-se.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Escriu un butlletí mensual per a [empresa o comunitat] del mes de [mes]. Inclou una breu introducció, tres notícies, un esdeveniment proper i una crida a l’acció.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Escriu un resum executiu d’una pàgina sobre [projecte o informe] per a la direcció. Indica el propòsit, les conclusions clau, la recomanació i l’impacte esperat amb un llenguatge clar i concís.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Escriu una avaluació del rendiment de [nom de l’empleat], [càrrec], per al període [període]. Valora els objectius assolits, els punts forts i els aspectes a millorar, i fixa tres objectius per al període següent.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Escriu un recordatori de pagament cortès a [client] sobre la factura [número] de [import], amb venciment el [data]. Recorda les dades de pagament i demana que confirmin quan es farà el pagament.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Escriu una resposta cortesa a un correu que demana una reunió la setmana que ve.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Escriu una nota de premsa que anunciï [notícia, p. ex. el llançament d’un producte] de [empresa] el [data]. Inclou un titular, un primer paràgraf potent, una cita de [portaveu], les dades clau i un paràgraf sobre l’empresa.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Escriu una política de privadesa per a [nom del web o l’app]. Explica quines dades personals es recullen, per què, com s’emmagatzemen i protegeixen, amb qui es comparteixen i com els usuaris poden exercir els seus drets.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Escriu una descripció de producte per a [nom del producte], un [tipus de producte] per a [client objectiu]. Destaca’n les característiques principals, els avantatges i què el fa diferent, amb un to persuasiu.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Escriu una carta de disculpa professional de [empresa] a [client] per [problema]. Reconeix el problema, assumeix la responsabilitat, explica les mesures correctores i ofereix [compensació].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Escriu una carta de renúncia professional a [nom del responsable] a [empresa]. Indica el meu últim dia de feina, [data], agraeix les oportunitats i ofereix ajuda amb el traspàs.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Escriu una carta de referència per a [nom], que va treballar com a [càrrec] sota la meva supervisió des del [data d’inici] fins al [data de finalització]. Descriu-ne les responsabilitats, els punts forts i els èxits.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Escriu una proposta de recerca sobre [tema de recerca]. Inclou antecedents, preguntes de recerca, objectius, metodologia, resultats esperats, calendari i els apartats de referències.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Escriu un correu breu de seguiment després d'una entrevista de feina.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Escriu un resum professional breu per al currículum d'un desenvolupador web júnior.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Escriu un procediment operatiu estàndard per a [procés] a [empresa]. Inclou propòsit, abast, rols, materials necessaris, instruccions numerades pas a pas i controls de qualitat.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Escriu per als accionistes un resum de la reunió de la junta directiva de [organització] del [data]. Inclou resultats financers, decisions estratègiques, acords aprovats i prioritats futures.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Escriu el programa d’un curs de [nombre] setmanes sobre [assignatura] per a [públic]. Inclou la descripció del curs, objectius, temes setmanals, lectures, treballs, qualificació i normes.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Escriu una carta d’agraïment a [destinatari] per [motiu]. Expressa un agraïment concret, esmenta la diferència que ha suposat i tanca de manera càlida i professional.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Escriu un informe setmanal d’estat per a [projecte o equip] de la setmana del [data]. Resumeix la feina acabada, la feina en curs, els bloquejos, els riscos i les prioritats de la setmana vinent.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Escriu l'ordre del dia d'una reunió d'equip d'una hora sobre el llançament d'un producte.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Escriu un informe sobre [incident] que va passar a [lloc] el [data]. Descriu què va passar, les persones implicades, l’impacte, les mesures immediates preses i les mesures per evitar-lo.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Escriu una circular interna per a [departament o tot el personal] de part de [remitent] sobre [tema]. Indica el propòsit, la informació clau, què ha de fer el personal i abans de quan.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Escriu una guia de marca per a [nom de la marca]. Descriu la missió, la personalitat, el to de veu, l’ús del logotip, la paleta de colors, la tipografia i exemples del que cal fer i evitar.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Escriu correus clars amb el to adequat.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Redacta l’acta formal de la reunió de [equip o comitè] feta el [data]. Inclou els assistents, els punts de l’ordre del dia, un resum de cada debat, les decisions preses i les tasques amb responsables i terminis.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Escriu les notes de la reunió d’inici del projecte [nom del projecte]. Inclou objectius, abast, rols i responsabilitats, fites, pla de comunicació i qüestions obertes.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Escriu les notes de l'orador per a una diapositiva amb els nostres resultats trimestrals.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Escriu les condicions del servei de [nom del web o l’app], [breu descripció]. Inclou l’acceptació de les condicions, els comptes d’usuari, l’ús acceptable, els pagaments, la propietat intel·lectual, les exempcions de responsabilitat i la rescissió.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Escriptura</translation>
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
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>La teva imatge s'ha desat. Hi pots tornar sempre que ho necessitis</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Els teus missatges i els fitxers que adjuntis, incloses imatges, PDF i documents, s’envien a Google Gemini per generar les respostes. Només es transmet el contingut que tries enviar, i es tracta segons les seves condicions i la seva política de privadesa. No se’ls comparteix cap altra dada personal ni del dispositiu.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Legal</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Cartes</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Educació</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Negocis</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Reunions</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Màrqueting</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Oficina</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Carrera</translation>
    </message>
</context>
</TS>
