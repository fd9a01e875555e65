<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>Randare 3D</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>O grădină japoneză cu un iaz cu crapi koi și un pod de lemn.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>O seră victoriană plină de plante exotice.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>O pădure de bambus străbătută de raze de lumină.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>O piață de noapte aglomerată, luminată de sute de lampioane de hârtie.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Un port spațial aglomerat cu nave sosind din galaxii îndepărtate.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Un canion sculptat de un râu sub un cer roz.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>O pisică astronaut plutind în interiorul unei nave spațiale.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>O cărare cu cireși înfloriți care duce spre un altar de munte.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Un oraș mecanic în care fiecare clădire are roți dințate.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Un recif de corali colorat, plin de pești tropicali.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>O cabană primitoare lângă un munte înzăpezit.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>O bucătărie primitoare cu pâine proaspătă răcindu-se pe masă.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>O bibliotecă primitoare cu fotolii și un șemineu care trosnește.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Un colț de lectură primitor lângă o fereastră ploioasă.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>O peșteră de cristal sclipind de pietre prețioase mov și albastre.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>O alee cyberpunk cu holograme și guri de aerisire din care iese abur.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>O caravană de cămile traversând dune aurii.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>O oază în deșert cu palmieri înalți sub un apus arzător.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Un dragon care doarme pe un munte de monede de aur.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Un sat de zâne construit în ciuperci uriașe.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>O familie de pinguini strânși laolaltă într-un viscol.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Un câmp de floarea-soarelui întins spre munți îndepărtați.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Un câmp de lalele cu o moară de vânt în fundal.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>O flotă de bărcuțe de hârtie plutind pe o stradă ploioasă.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>O insulă plutitoare cu cascade care se revarsă în nori.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Un festival al felinarelor plutitoare deasupra unui râu liniștit.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Un ponton cețos care se întinde într-o mare cenușie și liniștită.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>O cascadă înghețată sclipind în soarele de iarnă.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Un oraș futurist pe Marte cu structuri în formă de cupolă și peisaje terraformate.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Un peisaj urban futurist cu mașini zburătoare și lumini de neon.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Un tren futurist alunecând printr-un tunel de sticlă.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>O țestoasă uriașă care poartă un sătuc pe carapace.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Un copac uriaș care poartă un oraș strălucitor printre ramuri.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Un oraș sub o cupolă de sticlă pe fundul oceanului.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Un roi de meduze strălucitoare plutind într-un ocean întunecat.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>O catedrală gotică luminată de lumânări la miezul nopții.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>O sală de bal impunătoare cu candelabre aurii și dansatori.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Un conac bântuit pe un deal în timpul unei furtuni.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>O herghelie de cai sălbatici alergând pe o prerie deschisă.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>O casă în stil hobbit construită într-un deal înierbat.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Un festival de baloane cu aer cald deasupra unor dealuri verzi ondulate.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>O pasăre colibri sorbind nectar dintr-o floare viu colorată.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Un cavaler înfruntând un golem uriaș de piatră într-un oraș în ruine.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Un câmp de lavandă în Provence la ora de aur.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Un far care se înalță în fața unui ocean furtunos.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Un carnaval plin de viață cu o roată mare la amurg.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Un drum singuratic prin deșert sub un cer plin de stele.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Un magazin magic de poțiuni plin de sticle strălucitoare.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Un leu maiestuos odihnindu-se pe o stâncă la apus.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>O pajiște cu flori sălbatice și fluturi primăvara.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Un sat medieval care sărbătorește festivalul recoltei.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>O lagună a sirenelor ascunsă în spatele unor faleze marine.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Un lac de munte care oglindește vârfuri înzăpezite la răsărit.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Un sat de munte cu orezării în terase.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>O pădure mistică cu copaci strălucitori sub un cer înstelat.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>O sală de jocuri cu neoane din anii optzeci.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Un panda mâncând bambus într-o pădure montană cețoasă.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>O mănăstire zen liniștită înconjurată de bambus.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Un phoenix care se ridică din flăcări pe un cer întunecat.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>O corabie de pirați luptându-se cu valuri uriașe sub luna plină.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>O ursoaică polară și puiul ei mergând pe gheața arctică.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Un port liniștit în zori, cu bărci de pescuit și pescăruși.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>O stradă ploioasă în care se oglindesc firme colorate de magazine.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>O vulpe roșie ghemuită, dormind într-o pădure de pini înzăpezită.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Un râu care șerpuiește printr-un canion de roci roșii.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Un robot grădinar care îngrijește flori într-o seră.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>O grădină pe acoperiș cu vedere spre un oraș sclipitor noaptea.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>O barcă cu pânze plutind pe o mare liniștită la amurg.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Un samurai stând într-un câmp cu iarbă înaltă la amurg.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Un laborator subteran secret în care savanți nebuni fac experimente interzise.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>O plajă liniștită cu palmieri și apă cristalină.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Un sat adormit sub o pătură de zăpadă proaspătă.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>O mică cafenea pe o stradă pavată cu piatră din Paris.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Un leopard al zăpezilor furișându-se pe o creastă stâncoasă.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>O cabană de munte înzăpezită care strălucește într-o lumină caldă.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>O bufniță albă cocoțată pe o creangă sub aurora boreală.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>O stație spațială pe orbita unei planete cu inele la răsărit.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>O balenă spațială înotând printr-o nebuloasă colorată.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Un dirijabil steampunk plutind deasupra unui oraș cu turnuri de alamă.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>O furtună de frunze colorate de toamnă într-un parc din oraș.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Un muzicant stradal cântând la vioară în ploaie.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Un arici micuț cu fular într-o pădure de toamnă.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>O gară în nori cu trenuri zburătoare.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Un sat de căsuțe în copaci legate prin poduri de frânghie.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>O insulă tropicală văzută de sus, cu apă turcoaz.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>O corabie vikingă navigând prin fiorduri înghețate.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>O mașină de epocă parcată lângă un diner pe Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Un tren de epocă traversând un pod de piatră toamna.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Un vulcan care erupe sub un cer nocturn înstelat.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>O cascadă care se revarsă într-un lac turcoaz din junglă.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Un ținut fantezist al dulciurilor cu copaci de acadele și râuri de cacao.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Turnul unui vrăjitor cu cărți și artefacte magice.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>Nume de afacere AI</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Generator AI de nume de afaceri</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Generator de documente AI</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Umanizator AI</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Generator de imagini AI</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Generator AI de parole</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>Prompt AI</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Realizări</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Adaugă litere</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Adaugă cifre</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Adaugă fotografii și fișiere</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Adaugă caractere speciale</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agendă</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Agende și notițe pentru ședințe la obiect.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Un parc de distracții abandonat năpădit de plante agățătoare.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Este necesară o conexiune activă la internet pentru a continua.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Un templu antic ascuns adânc într-o pădure tropicală cețoasă.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Un astronaut înfigând un steag pe o planetă extraterestră.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Un oraș al elfilor construit printre copaci străvechi uriași.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Un castel fermecat pe un deal înconjurat de ceață.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>O pădure fermecată în care copacii cântă cântece de demult.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>O librărie veche cu rafturi înalte și o pisică adormită.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Un regat subacvatic cu palate de corali și pești strălucitori.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Scrisoare de anunț</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Scrisoare de scuze</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Aspectul aplicației</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Sigur vrei să ștergi toate chaturile? Acțiunea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Sigur vrei să ștergi acest chat? Acțiunea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Stil artistic</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Pune orice întrebare de matematică sau alege un subiect pe care vrei să-l înveți.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Raport de aspect</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Atașamentele nu sunt disponibile pentru acest model</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Științe de bază</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideal pentru partajare
și tipărire</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Rezumatul ședinței consiliului</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Ghidul brandului</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Cerere de buget</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Construiește o bază solidă în ecuațiile liniare.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Tipul afacerii</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Schiță de plan de afaceri</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Propunere de afaceri</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Continuând, ești de acord cu </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Calculează precis aria unui cerc.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Calculează aria unui cerc folosind raza dată. Arată formula completă, explică fiecare pas al calculului, înlocuiește corect valorile și oferă rezultatul final cu unitățile de măsură potrivite.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Istoricul chaturilor</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat salvat</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Alege formatul fișierului</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Cinematic</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clasic</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloc de cod</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Colegi</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Notă internă</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Profilul companiei</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Compară două idei</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Explicator de concepte</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Încrezător</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Transformă numerele zecimale în fracții simplificate.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Transformă acest text în stil AI [Platforma folosește AI pentru a genera răspunsuri rapide, precise și adaptate contextului.] într-un limbaj natural, profesionist și prietenos cu cititorul.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Gătește ceva bun cu ce ai la îndemână.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiat</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiat în clipboard</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copiază parola</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Corectează gramatica și ortografia, păstrându-ți stilul.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Corectează gramatica și ortografia textului pe care îl lipesc în continuare, fără să-i schimbi sensul.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Programa cursului</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Scrisoare de intenție pentru un post</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Creează un plan de afaceri pentru un [tip de afacere] în [oraș sau regiune]. Acoperă descrierea afacerii, piața țintă, concurența, strategia de marketing, operațiunile, echipa de conducere și o imagine financiară pe trei ani.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Creează o schiță detaliată pentru un eseu care susține că [teza]. Oferă o introducere cu teza, trei secțiuni cu argumente și dovezi, contraargumente și o concluzie.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Creează un plan de lecție de [durata] minute la [materie] despre [subiect] pentru [clasă sau nivel]. Include obiectivele de învățare, materialele, o introducere, activitățile, evaluarea și tema pentru acasă.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Creează un plan de marketing pentru [produs sau serviciu] destinat [publicului țintă]. Include obiective, poziționare, canale, un calendar de conținut pe trei luni, buget și indicatori de succes.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Creează un CV profesional pentru [nume], [funcție] cu [număr] ani de experiență în [domeniu]. Include un rezumat al profilului, competențe cheie, experiența profesională cu realizări, studii și certificări.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Creează un plan de proiect pentru [numele proiectului]. Include obiectivele, sfera, livrabilele, un calendar cu etape cheie, rolurile echipei, bugetul, riscurile și modul de raportare a progresului.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Creează un ghid de studiu pentru [materie sau examen] care acoperă [subiecte]. Rezumă conceptele cheie, definițiile și formulele și adaugă zece întrebări de exersare cu răspunsuri.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Creează un antrenament de douăzeci de minute acasă, fără echipament.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Creează un plan de două săptămâni pentru rețelele sociale pentru [brand] pe [platforme]. Indică obiectivul fiecărei săptămâni și o postare pe zi cu textul, formatul și ora sugerată.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Creează ordinea de zi pentru o ședință de [durata] minute despre [subiect] cu [participanți]. Enumeră fiecare punct cu prezentatorul și intervalul orar și precizează scopul ședinței.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Creează o listă de integrare pentru un nou [funcție] care se alătură [companiei]. Organizeaz-o pe înainte de prima zi, prima zi, prima săptămână și prima lună, cu un responsabil pentru fiecare sarcină.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Creează și editează documente
fără efort.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Studiu de caz client</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Expresii uzuale</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Întunecat</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data creării</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Refuză o ofertă</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Ștergi toate chaturile?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Ștergi chatul?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Descrie imaginea...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarcă</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Descarcă DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Descarcă PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Descarcă TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Se descarcă</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Redactează o procură limitată prin care [mandantul] îl împuternicește pe [mandatar] să [sarcini specifice] de la [data de început] până la [data de sfârșit]. Precizează puterile acordate, limitele lor și cum încetează.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Redactează un acord de confidențialitate reciproc între [partea A] și [partea B] pentru discuții despre [scop]. Include definiția informațiilor confidențiale, obligațiile, excepțiile, durata și legea aplicabilă.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Redactează un contract de închiriere a unei locuințe pentru [adresa proprietății] între [proprietar] și [chiriaș]. Include chiria, garanția, durata, obligațiile de întreținere, regulile casei și termenele de preaviz.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Redactează un contract de prestări servicii între [prestator] și [client] pentru [descrierea serviciilor]. Acoperă sfera, onorariile, condițiile de plată, durata, rezilierea, răspunderea și confidențialitatea.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Redactează, șlefuiește și reformulează texte pentru orice ocazie.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Editează mesajul</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Editează titlul</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Document editabil
cu formatare</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>Asistent e-mail</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Scrie textul aici...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Scrie promptul aici...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Scrie cererea ta personalizată...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Schița eseului</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Viața de zi cu zi</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Tot ce ai nevoie ca să creezi, să gestionezi și să protejezi.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Captivant</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Rezumat executiv</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Explică în cuvinte simple cum funcționează fotosinteza.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Explică cum funcționează internetul printr-o analogie din viața de zi cu zi.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Explică cum se calculează creșterea procentuală cu formula corectă. Parcurge fiecare pas cu exemple practice, explică cum se interpretează rezultatele și include exerciții.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Explică clar, pas cu pas, cum se transformă numerele zecimale în fracții. Include exemple de zecimale finite și periodice și arată cum se simplifică fracția finală.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Explică pas cu pas cum se rezolvă ecuațiile de gradul al doilea. Acoperă metode precum descompunerea în factori, formarea pătratului perfect și formula rădăcinilor. Include exemple rezolvate, explică când este potrivită fiecare metodă și evidențiază greșelile frecvente de evitat.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Explică rapoartele și proporțiile clar și ușor de înțeles. Arată cum se simplifică rapoartele, cum se rezolvă problemele cu proporții și cum se aplică aceste concepte în situații reale, cu exemple rezolvate.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Explică simplu</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Explică teorema lui Pitagora pe înțelesul tuturor. Descrie cum se aplică triunghiurilor dreptunghice, demonstrează formula cu exemple practice și oferă exerciții cu rezolvări pas cu pas.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Explică diferența dintre vreme și climă.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Explică textul pe care îl lipesc în continuare astfel încât să-l înțeleagă un copil de zece ani.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Explică când se folosește timpul trecut în italiană, cu trei exemple.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Explorează Ploq-uri</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Descoperă bazele probabilităților.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Exportă chatul</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exportul a eșuat</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Imaginea nu a putut fi încărcată</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familii</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Artă fantasy</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Fișier salvat.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fișier prea mare</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Găsește numele perfect pentru
afacerea ta.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Antrenor de fitness</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Corectează-mi textul</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>E-mail de follow-up</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Mesaj de revenire</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Pentru un copil</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Pentru editare
amplă</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Reclamație oficială</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Prieteni</translation>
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
        <translation>Generează</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Generează
imagini AI</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Generează nume</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Generează parole puternice
și sigure.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Orice idee explicată în cuvinte simple.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Dă o analogie</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Corector gramatical</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Ajutor practic pentru casă, mâncare și călătorii.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Mic dejun sănătos</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Salut!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Ajutor și asistență</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Ajută-mă să planific bugetul pentru o călătorie de cinci zile.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Antrenament acasă</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Cu ce te pot ajuta azi?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Umanizează conținutul [Aplicația include funcții avansate care îmbunătățesc interacțiunea cu utilizatorul și creează o experiență fluidă.] îmbunătățind lizibilitatea, tonul și cursivitatea fără a schimba mesajul.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Am înțeles</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Spargerea gheții</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generator de imagini</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Generarea imaginii a eșuat. Încearcă din nou peste puțin timp.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Imagine salvată cu succes</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Raport de incident</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Domeniu</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Intrare</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirațional</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Se instalează…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet indisponibil</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Prezintă conceptul de probabilitate într-un limbaj simplu. Explică rezultatele, evenimentele, spațiile de selecție și formulele probabilității cu exemple din viața de zi cu zi, urmate de exerciții cu soluții.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Tip de imagine nevalid…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Reamintire de plată</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Fișa postului</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Păstrează plantele sănătoase
cu sfaturi inteligente.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Idei principale</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Cuvinte-cheie (opțional)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Tutore de limbi străine</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Limbi</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lung</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Pornește la conectare</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Învață matematică
și rezolvă
probleme
cu ușurință.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Învață fracțiile prin exemple simple.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Învață bazele descompunerii polinoamelor în factori.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Învață să calculezi creșterea procentuală.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Învățare</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Cerere de concediu</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Plan de lecție</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Scrisoare de intenție</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luminos</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Fă o listă de bagaje pentru o vacanță de vară de o săptămână.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Creează un chestionar cu cinci întrebări cu variante de răspuns despre istoria universală.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Creează un chestionar cu cinci întrebări de științe de bază, cu răspunsurile la final.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Creează un chestionar cu zece cuvinte englezești de potrivit cu sensurile lor.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Fă un plan săptămânal pentru un începător care vrea să înceapă să alerge.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Fă-l formal</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Fă-l mai scurt</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Fă textul să sune natural
și captivant.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Fă acest text [Vă mulțumim pentru răbdare cât timp echipa noastră lucrează la rezolvarea problemei cât mai repede posibil.] să sune mai puțin robotic și mai conversațional, profesionist și captivant.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Plan de marketing</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Stăpânește ecuațiile de gradul al doilea.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Meditator de matematică</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Planificator de ședințe</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Ordinea de zi</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Proces-verbal de ședință</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Notițe de ședință</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Mesajul nu a fost trimis</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalist</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mai multe</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Lungimea preferată a numelui</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Chat nou</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Actualizare nouă disponibilă</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Buletin informativ</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Nicio conversație!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Niciun program de e-mail</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Nu este configurat niciun program de e-mail. Adresa de asistență a fost copiată în clipboard:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Niciun chat potrivit</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Acord de confidențialitate</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nu acum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Ofertă de angajare</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Pictură în ulei</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Listă de integrare</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Un singur loc, toate instrumentele ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Un paragraf</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Fraza de deschidere</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Schițează o prezentare de zece slide-uri despre energia regenerabilă.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Schițează slide-urile și ideile de prezentat.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Listă de bagaje</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Scrisoare de parteneriat</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Generator de parole</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Lungimea parolei</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Timpul trecut</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Lipește textul</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Schiță în creion</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Evaluarea performanței</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotografic</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Planifică o excursie relaxantă de weekend într-un oraș de la mare.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Planifică excursii, trasee și liste de bagaje.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Planifică, organizează și prezintă-ți munca.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Îngrijirea plantelor</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Joacă rolul unui chelner într-o cafenea din Germania și vorbește cu mine într-o germană simplă.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot este o aplicație independentă, dezvoltată de terți. Nu suntem afiliați, aprobați sau sponsorizați de Google ori Gemini. Folosim API-urile Google pentru funcțiile bazate pe AI.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: chatbot AI</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Document de politică internă</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Procură</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Exersează o limbă nouă cu un tutore răbdător.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Pregătește o ofertă de preț din partea [compania ta] pentru [client] privind [lista de produse sau servicii cu cantități]. Include descrierile articolelor, prețurile unitare, totalurile, perioada de valabilitate, condițiile de plată și de livrare.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Se pregătește actualizarea…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Prezintă-ți experiența în cea mai bună lumină.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Asistent pentru prezentări</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Comunicat de presă</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politică de confidențialitate</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Descriere de produs</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesionist</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>CV profesional</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Note de lansare a proiectului</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Plan de proiect</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Fișier PDF protejat.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Oferă o introducere accesibilă în ecuațiile liniare. Explică variabilele, constantele și coeficienții și cum se rezolvă ecuațiile liniare cu o necunoscută, cu exemple pas cu pas și exerciții.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Cină rapidă</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Creator de chestionare</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Ofertă de preț</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Citirea cu voce tare nu este disponibilă</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Citirea cu voce tare a răspunsurilor necesită un motor de vorbire, precum speech-dispatcher sau flite. Instalează unul pentru a o folosi.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Idei de rețete</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Scrisoare de recomandare</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Recreează</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Scrisoare de referință</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Rafinează textul următor [Ședința a avut loc pentru a analiza noutățile proiectului, a evalua progresul și a identifica zonele care necesită atenție.] ca să pară autentic, fluent și ușor de citit.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Regenerează</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Elimină atașamentul pentru a căuta pe web</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Dezactivează căutarea pe web pentru a atașa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumește</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Contract de închiriere</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Răspunde politicos</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Scrisoare de solicitare</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Propunere de cercetare</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Scrisoare de demisie</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rezoluție</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Generator de CV</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Rescrie pe un ton formal textul pe care îl lipesc în continuare.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Rescrie acest text [Compania noastră oferă soluții eficiente care îmbunătățesc fluxul de lucru și productivitatea pe mai multe platforme.] astfel încât să sune mai natural, mai clar și mai uman, păstrând sensul original.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Joc de rol</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>Analiză SWOT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Salvează ca .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Salvează ca DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvează ca PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Salvează ca TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Salvează ca document Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Caută în chaturi...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Caută pe web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Contract de prestări servicii</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Trimite prietenilor</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Scurt</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Scurtează la jumătate textul pe care îl lipesc în continuare și păstrează-i mesajul principal.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Rutine simple ca să rămâi activ.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Simplifică ușor expresii algebrice.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Simplifică pas cu pas expresia algebrică dată. Reduce termenii asemenea, aplică regulile algebrice unde e nevoie și explică fiecare transformare până la forma cea mai simplă.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Schița slide-urilor</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Postări și descrieri
pentru social media</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Plan pentru rețele sociale</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Rezolvă problema de algebră arătând clar fiecare pas. Explică raționamentul din spatele fiecărui pas, simplifică atent expresiile și verifică dacă răspunsul final este corect.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Citește cu voce tare</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Notițele vorbitorului</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Pătrat</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Procedură operațională standard</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Povești</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Stretching</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Ghid de studiu</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Propune o cină rapidă cu paste și legume, gata în douăzeci de minute.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Propune o rețetă care folosește orez rămas și ouă.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Propune o rutină scurtă de stretching pentru cei care stau jos toată ziua.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Propune cinci întrebări scurte pentru spargerea gheții la o ședință de echipă la distanță.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Propune trei idei de mic dejun sănătos pentru o săptămână aglomerată.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Propune trei fraze de deschidere puternice pentru o prezentare despre lucrul în echipă.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Rezumă în cinci puncte textul pe care îl lipesc în continuare.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Rezumă într-un paragraf scurt textul pe care îl lipesc în continuare.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Rezumator</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Fișier TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Public țintă</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Predă pas cu pas cum se descompun polinoamele în factori. Explică tehnicile uzuale, precum scoaterea factorului comun, descompunerea trinoamelor și recunoașterea formulelor de calcul prescurtat, cu exemple rezolvate.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Învață-mă zece expresii uzuale utile în spaniolă, cu sensul lor.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Predă noțiunile de bază despre fracții într-un mod accesibil începătorilor. Explică fracțiile echivalente, simplificarea și compararea fracțiilor și operațiile de bază, cu exemple clare și exerciții.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Termeni și condiții</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Termeni și condiții</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Testează-te cu întrebări rapide.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Scrisoare de mulțumire</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Spațiul de stocare a chaturilor nu a putut fi deschis, așa că chaturile din această sesiune sunt păstrate doar în memorie și se pierd la închiderea Ploq.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Fișierul nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Fișierul selectat depășește limita de 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Serverul nu a putut fi contactat. Mesajul este din nou în câmpul de text: verifică conexiunea și trimite-l din nou.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Procesare AI de către terți</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Acest răspuns a fost întrerupt înainte de final.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Acest fișier este protejat cu parolă și nu poate fi deschis. Încarcă alt fișier.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Această versiune nu mai este acceptată.
Actualizează pentru a folosi în continuare aplicația.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Chibzuit</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Planificator de călătorii</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Buget de călătorie</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Modele populare</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Instrumente populare</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Încearcă un exemplu</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Transformă ideile în imagini
spectaculoase, instantaneu.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Transformă un text lung în ideile lui principale.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Transformă sarcinile mele de serviciu în trei realizări sub formă de listă pentru un CV.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Transformă notițele brute de ședință pe care le lipesc în continuare într-un rezumat ordonat, cu acțiuni de urmat.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Înțelege subiecte noi pas cu pas.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Înțelege clar rapoartele și proporțiile.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Înțelege teorema lui Pitagora cu exemple.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Actualizează aplicația</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizează acum</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Actualizare necesară</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Actualizează acum pentru cele mai noi
funcții și schimbări.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Încarcă acum</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Încarcă o fotografie cu planta</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Încarcă sau trage și plasează
imaginea aici (limită: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Folosește resturile</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabular</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Acuarelă</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Căutare pe web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Căutarea pe web nu este disponibilă pentru acest model</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Excursie de weekend</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Plan săptămânal</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Raport săptămânal de stadiu</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Bun venit în Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Ce plantă este aceasta și ce observi despre starea ei în această fotografie?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Document Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Cuvinte pe care vrei să le incluzi în numele afacerii.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Muncă</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Rezolvă o problemă de algebră pas cu pas.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Istorie universală</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Scrie o analiză SWOT pentru [companie sau produs]. Enumeră principalele puncte tari, puncte slabe, oportunități și amenințări, fiecare cu o scurtă explicație, și încheie cu trei recomandări strategice.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Scrie o cerere de buget către [aprobator] pentru [sumă] pentru a finanța [proiect sau achiziție]. Explică nevoia, defalcarea costurilor, beneficiile așteptate și consecințele nefinanțării.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Scrie o propunere de afaceri din partea [numele companiei] care oferă [produs sau serviciu] către [client]. Include un rezumat executiv, problema clientului, soluția propusă, livrabilele, calendarul, prețurile și pașii următori.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Scrie o politică a companiei privind [subiect, de ex. munca la distanță] pentru [companie]. Include scopul, aria de aplicare, regulile, responsabilitățile, procedurile și data intrării în vigoare.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Scrie un profil al companiei [numele companiei], o firmă din domeniul [domeniu] fondată în [an]. Descrie misiunea, serviciile, clienții principali, echipa, realizările și datele de contact.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Scrie o scrisoare de intenție pentru un post de asistent de marketing.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Scrie o scrisoare de intenție pentru postul de [funcție] la [companie]. Evidențiază experiența mea în [domeniu], realizările mele principale și de ce sunt potrivit pentru post și pentru companie.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Scrie un studiu de caz despre cum [clientul] a folosit [produs sau serviciu] pentru a rezolva [problema]. Descrie provocarea, soluția, rezultatele măsurabile și include un citat al clientului.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Scrie un e-mail de follow-up după o întâlnire cu [persoană sau companie] despre [subiect]. Mulțumește-le, rezumă ce s-a convenit, enumeră pașii următori cu termene și invită-i să adauge ce lipsește.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Scrie o scrisoare oficială de reclamație către [companie] privind [problema cu produsul sau serviciul] din [data]. Descrie problema, impactul ei, ce am încercat deja și soluția pe care o aștept.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Scrie o scrisoare oficială către [numele companiei] prin care propui un parteneriat în [domeniul de cooperare]. Explică beneficiile reciproce, ce ar aduce fiecare parte și propune o întâlnire pentru a discuta detaliile.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Scrie o scrisoare oficială către [destinatar] prin care soliciți [ce ai nevoie]. Explică motivul solicitării, detaliile relevante și data până la care este nevoie de un răspuns.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Scrie un e-mail prietenos care refuză o ofertă, dar lasă ușa deschisă.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Scrie fișa postului pentru un [funcție] la [companie]. Include o prezentare a rolului, responsabilitățile principale, calificările cerute, competențele preferate, condițiile de muncă și modul de aplicare.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Scrie o scrisoare de ofertă de angajare către [numele candidatului] pentru postul de [funcție]. Precizează data de început, salariul, beneficiile, programul, cui se subordonează și termenul de acceptare.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Scrie o cerere de concediu către [numele managerului] pentru [tip de concediu] de la [data de început] până la [data de sfârșit] din cauza [motiv]. Menționează predarea sarcinilor și disponibilitatea.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Scrie o scrisoare de intenție din partea [compania ta] către [cealaltă parte] care exprimă intenția de a [cumpăra, colabora sau investi] privind [subiect]. Prezintă pe scurt termenii principali și pașii următori.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Scrie o scrisoare de recomandare pentru [numele studentului] care aplică la [program sau universitate]. Descrie de unde îl cunosc, punctele tari academice, caracterul și de ce va reuși.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Scrie o scrisoare către clienții [companiei] care anunță [schimbarea, de ex. un nou program sau o modificare de preț] începând cu [data]. Explică motivul, ce înseamnă pentru ei și pe cine pot contacta.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Scrie un buletin informativ lunar pentru [companie sau comunitate] pentru luna [luna]. Include o scurtă introducere, trei știri, un eveniment apropiat și un îndemn la acțiune.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Scrie un rezumat executiv de o pagină despre [proiect sau raport] pentru conducerea superioară. Prezintă scopul, constatările principale, recomandarea și impactul așteptat într-un limbaj clar și concis.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Scrie o evaluare a performanței pentru [numele angajatului], [funcție], pentru perioada [perioadă]. Evaluează obiectivele atinse, punctele tari, aspectele de îmbunătățit și stabilește trei obiective pentru perioada următoare.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Scrie o reamintire politicoasă de plată către [client] privind factura [număr] în valoare de [sumă], scadentă la [data]. Reamintește datele de plată și cere confirmarea datei la care se va face plata.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Scrie un răspuns politicos la un e-mail care cere o întâlnire săptămâna viitoare.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Scrie un comunicat de presă care anunță [știrea, de ex. lansarea unui produs] de la [companie] din [data]. Include un titlu, un prim paragraf puternic, un citat de la [purtător de cuvânt], detaliile cheie și o prezentare a companiei.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Scrie o politică de confidențialitate pentru [numele site-ului sau aplicației]. Explică ce date personale sunt colectate, de ce, cum sunt stocate și protejate, cu cine sunt partajate și cum își pot exercita utilizatorii drepturile.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Scrie o descriere de produs pentru [numele produsului], un [tip de produs] pentru [clientul țintă]. Evidențiază principalele caracteristici, beneficiile și ce îl face diferit, pe un ton convingător.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Scrie o scrisoare profesională de scuze din partea [companie] către [client] privind [problema]. Recunoaște problema, asumă-ți responsabilitatea, explică măsurile corective și oferă [compensație].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Scrie o scrisoare de demisie profesională către [numele managerului] de la [companie]. Menționează ultima mea zi de lucru, [data], mulțumește pentru oportunități și oferă ajutor la predarea activității.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Scrie o scrisoare de referință pentru [nume], care a lucrat ca [funcție] sub coordonarea mea de la [data de început] până la [data de sfârșit]. Descrie responsabilitățile, punctele tari și realizările.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Scrie o propunere de cercetare despre [tema cercetării]. Include contextul, întrebările de cercetare, obiectivele, metodologia, rezultatele așteptate, calendarul și titlurile secțiunii de bibliografie.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Scrie un scurt e-mail de revenire după un interviu de angajare.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Scrie un scurt rezumat profesional pentru CV-ul unui dezvoltator web junior.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Scrie o procedură operațională standard pentru [proces] la [companie]. Include scopul, aria de aplicare, rolurile, materialele necesare, instrucțiuni numerotate pas cu pas și verificări de calitate.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Scrie pentru acționari un rezumat al ședinței consiliului de administrație al [organizației] din [data]. Acoperă rezultatele financiare, deciziile strategice, hotărârile aprobate și prioritățile viitoare.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Scrie programa unui curs de [număr] săptămâni despre [materie] pentru [public]. Include descrierea cursului, obiectivele, temele săptămânale, lecturile, lucrările, notarea și regulile.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Scrie o scrisoare de mulțumire către [destinatar] pentru [motiv]. Exprimă o apreciere concretă, menționează diferența pe care a făcut-o și încheie cald și profesionist.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Scrie un raport săptămânal de stadiu pentru [proiect sau echipă] pentru săptămâna din [data]. Rezumă munca finalizată, munca în curs, blocajele, riscurile și prioritățile pentru săptămâna viitoare.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Scrie agenda unei ședințe de echipă de o oră despre lansarea unui produs.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Scrie un raport despre [incident] petrecut la [locație] în [data]. Descrie ce s-a întâmplat, persoanele implicate, impactul, măsurile imediate luate și măsurile de prevenire.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Scrie o notă internă către [departament sau tot personalul] din partea [expeditor] despre [subiect]. Precizează scopul, informațiile esențiale, ce trebuie să facă personalul și până când.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Scrie ghidul brandului pentru [numele brandului]. Descrie misiunea, personalitatea, tonul vocii, utilizarea logoului, paleta de culori, tipografia și exemple de ce se face și ce nu.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Scrie e-mailuri clare, pe tonul potrivit.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Scrie procesul-verbal oficial al ședinței [echipei sau comitetului] din [data]. Include participanții, punctele de pe ordinea de zi, un rezumat al fiecărei discuții, deciziile luate și sarcinile cu responsabili și termene.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Scrie notele ședinței de lansare a proiectului [numele proiectului]. Acoperă obiectivele, sfera, rolurile și responsabilitățile, etapele cheie, planul de comunicare și întrebările deschise.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Scrie notițele vorbitorului pentru un slide cu rezultatele noastre trimestriale.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Scrie termenii și condițiile pentru [numele site-ului sau aplicației], [scurtă descriere]. Acoperă acceptarea termenilor, conturile de utilizator, utilizarea permisă, plățile, proprietatea intelectuală, declinările de responsabilitate și încetarea.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Scriere</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Partenerul tău AI inteligent pentru căutare, analiză și multe altele.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Chatul tău a fost salvat. Îl poți revedea oricând ai nevoie.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Chaturile nu pot fi salvate</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Fișierul a fost salvat cu succes. Îl poți revedea oricând.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Imaginea ta a fost salvată. Poți reveni la ea oricând ai nevoie</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Mesajele tale și fișierele pe care le atașezi, inclusiv imagini, PDF-uri și documente, sunt trimise la Google Gemini pentru a genera răspunsuri. Se transmite doar conținutul pe care alegi să-l trimiți, iar acesta este prelucrat conform termenilor și politicii lor de confidențialitate. Nu le sunt transmise alte date personale sau ale dispozitivului.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Juridic</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Scrisori</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Educație</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Afaceri</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Ședințe</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Marketing</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Birou</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Carieră</translation>
    </message>
</context>
</TS>
