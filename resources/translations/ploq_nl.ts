<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D-render</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Een Japanse tuin met een koivijver en een houten brug.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Een Victoriaanse kas vol exotische planten.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Een bamboebos waar lichtstralen doorheen schijnen.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Een bruisende nachtmarkt verlicht door honderden papieren lampionnen.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Een drukke ruimtehaven met schepen uit verre sterrenstelsels.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Een kloof uitgesleten door een rivier onder een roze hemel.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Een astronautenkat die in een ruimteschip zweeft.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Een pad met kersenbloesem dat naar een bergheiligdom leidt.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Een uurwerkstad waarin elk gebouw tandwielen heeft.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Een kleurrijk koraalrif vol tropische vissen.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Een gezellige hut bij een besneeuwde berg.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Een gezellige keuken met vers brood dat op tafel afkoelt.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Een gezellige bibliotheek met fauteuils en een knetterend haardvuur.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Een gezellige leeshoek bij een regenachtig raam.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Een kristallen grot die fonkelt van paarse en blauwe edelstenen.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Een cyberpunksteeg met hologrammen en dampende roosters.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Een karavaan kamelen die gouden duinen oversteekt.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Een woestijnoase met hoge palmen onder een gloeiende zonsondergang.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Een draak die slaapt op een berg gouden munten.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Een feeëndorp gebouwd in reusachtige paddenstoelen.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Een pinguïnfamilie die dicht tegen elkaar kruipt in een sneeuwstorm.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Een zonnebloemveld dat zich uitstrekt tot verre bergen.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Een tulpenveld met een windmolen op de achtergrond.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Een vloot papieren bootjes die door een regenachtige straat vaart.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Een zwevend eiland met watervallen die in de wolken storten.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Een festival van drijvende lantaarns boven een kalme rivier.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Een mistige pier die uitsteekt in een stille grijze zee.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Een bevroren waterval die schittert in de winterzon.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Een futuristische stad op Mars met koepelgebouwen en geterraformeerde landschappen.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Een futuristisch stadsbeeld met vliegende auto's en neonlichten.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Een futuristische trein die door een glazen tunnel glijdt.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Een reuzenschildpad die een piepklein dorp op zijn schild draagt.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Een reusachtige boom die een gloeiende stad in zijn takken draagt.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Een stad onder een glazen koepel op de bodem van de oceaan.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Een zwerm gloeiende kwallen die door een donkere oceaan drijft.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Een gotische kathedraal verlicht door kaarsen om middernacht.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Een grote balzaal met gouden kroonluchters en dansers.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Een spookhuis op een heuvel tijdens een onweersbui.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Een kudde wilde paarden die over een open prairie rent.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Een hobbitachtig huis gebouwd in een grasheuvel.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Een luchtballonfestival boven glooiende groene heuvels.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Een kolibrie die nectar drinkt uit een felgekleurde bloem.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Een ridder tegenover een reusachtige stenen golem in een verwoeste stad.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Een lavendelveld in de Provence tijdens het gouden uur.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Een vuurtoren die hoog oprijst tegen een stormachtige oceaan.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Een levendige kermis met een reuzenrad in de schemering.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Een eenzame weg door de woestijn onder een hemel vol sterren.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Een magische drankjeswinkel vol gloeiende flessen.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Een majestueuze leeuw die bij zonsondergang op een rots rust.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Een weide vol wilde bloemen met vlinders in de lente.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Een middeleeuws dorp dat een oogstfeest viert.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Een zeemeerminnenlagune verscholen achter zeekliffen.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Een bergmeer dat besneeuwde toppen weerspiegelt bij zonsopgang.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Een bergdorp met rijstterrassen.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Een mystiek bos met gloeiende bomen onder een sterrenhemel.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Een neonverlichte speelhal uit de jaren tachtig.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Een panda die bamboe eet in een mistig bergbos.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Een vredig zenklooster omringd door bamboe.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Een feniks die uit de vlammen herrijst tegen een donkere hemel.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Een piratenschip dat vecht tegen reusachtige golven onder de volle maan.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Een ijsbeer en haar welp lopen over het poolijs.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Een stille haven bij dageraad met vissersboten en meeuwen.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Een regenachtige straat waarin kleurrijke winkelborden weerspiegelen.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Een rode vos die opgerold slaapt in een besneeuwd dennenbos.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Een rivier die door een kloof van rode rotsen kronkelt.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Een robottuinier die bloemen verzorgt in een kas.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Een daktuin met uitzicht op een fonkelende stad bij nacht.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Een zeilboot die in de schemering op een kalme zee drijft.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Een samoerai die in de schemering in een veld met hoog gras staat.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Een geheim ondergronds laboratorium waar gekke wetenschappers verboden experimenten uitvoeren.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Een sereen strand met palmbomen en kristalhelder water.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Een slaperig dorp onder een deken van verse sneeuw.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Een klein café in een straat met kinderkopjes in Parijs.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Een sneeuwluipaard die over een rotsige bergkam sluipt.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Een besneeuwde berghut die gloeit van warm licht.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Een sneeuwuil op een tak onder het noorderlicht.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Een ruimtestation in een baan rond een planeet met ringen bij zonsopgang.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Een ruimtewalvis die door een kleurrijke nevel zwemt.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Een steampunk-luchtschip boven een stad van koperen torens.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Een storm van kleurrijke herfstbladeren in een stadspark.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Een straatmuzikant die viool speelt in de regen.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Een piepkleine egel met een sjaal in een herfstbos.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Een treinstation in de wolken met vliegende treinen.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Een boomhuttendorp verbonden door touwbruggen.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Een tropisch eiland van bovenaf gezien met turquoise water.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Een Vikingschip dat door ijzige fjorden vaart.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Een klassieke auto geparkeerd bij een diner aan Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Een oude trein die in de herfst een stenen brug oversteekt.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Een vulkaan die uitbarst onder een sterrenhemel.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Een waterval die in een turquoise junglepoel stort.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Een grillig snoepland met lollybomen en rivieren van cacao.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>De toren van een tovenaar met boeken en magische artefacten.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>AI-bedrijfsnaam</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI-bedrijfsnaamgenerator</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI-documentgenerator</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI-humanizer</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI-afbeeldingsgenerator</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI-wachtwoordgenerator</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>AI-prompt</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Prestaties</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Letters toevoegen</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Cijfers toevoegen</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Foto's en bestanden toevoegen</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Speciale tekens toevoegen</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Agenda's en notities voor gerichte vergaderingen.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Een verlaten pretpark overwoekerd door klimplanten.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Een actieve internetverbinding is nodig om verder te gaan.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Een oude tempel diep verborgen in een mistig regenwoud.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Een astronaut die een vlag plant op een buitenaardse planeet.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Een elfenstad gebouwd tussen reusachtige eeuwenoude bomen.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Een betoverd kasteel op een heuvel omgeven door mist.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Een betoverd bos waar de bomen liederen van weleer zingen.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Een oude boekwinkel met torenhoge kasten en een slapende kat.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Een onderwaterkoninkrijk met koraalpaleizen en gloeiende vissen.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Aankondigingsbrief</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Excuusbrief</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Weet je zeker dat je alle chats wilt verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Weet je zeker dat je deze chat wilt verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Kunststijl</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Stel een wiskundevraag of kies een onderwerp dat je wilt leren.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Beeldverhouding</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Bijlagen zijn niet beschikbaar voor dit model</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Basiswetenschap</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideaal om te delen
en af te drukken</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Samenvatting bestuursvergadering</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Merkrichtlijnen</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Budgetaanvraag</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Een stevige basis in lineaire vergelijkingen leggen.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Soort bedrijf</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Opzet ondernemingsplan</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Zakelijk voorstel</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Door verder te gaan, ga je akkoord met ons </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>De oppervlakte van een cirkel nauwkeurig berekenen.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Bereken de oppervlakte van een cirkel met de gegeven straal. Laat de volledige formule zien, leg elke rekenstap uit, vul de waarden correct in en geef het eindantwoord met de juiste eenheid.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chatgeschiedenis</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat opgeslagen</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Kies je bestandsformaat</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Bioscoop</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Filmisch</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Codeblok</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Collega's</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Interne memo</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Bedrijfsprofiel</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Vergelijk twee begrippen</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Begrippenuitlegger</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Zelfverzekerd</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Decimale getallen omzetten in vereenvoudigde breuken.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Zet deze AI-achtige tekst [Het platform gebruikt AI om snelle, nauwkeurige en contextbewuste antwoorden te genereren.] om in natuurlijke, professionele en lezersvriendelijke taal.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Kook iets lekkers met wat je in huis hebt.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Gekopieerd naar klembord</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Wachtwoord kopiëren</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Verbeter grammatica en spelling en behoud je eigen stijl.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Verbeter de grammatica en spelling van de tekst die ik hierna plak, zonder de betekenis te veranderen.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Cursusprogramma</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Sollicitatiebrief</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Maak een ondernemingsplan voor een [soort bedrijf] in [stad of regio]. Behandel de bedrijfsbeschrijving, doelmarkt, concurrentie, marketingstrategie, bedrijfsvoering, managementteam en een financieel overzicht over drie jaar.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Maak een gedetailleerde opzet voor een essay dat betoogt dat [stelling]. Geef een inleiding met de stelling, drie kernhoofdstukken met argumenten en bewijs, tegenargumenten en een conclusie.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Maak een lesplan voor een les [vak] van [duur] minuten over [onderwerp] voor [klas of niveau]. Voeg leerdoelen, materialen, een inleiding, activiteiten, toetsing en huiswerk toe.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Maak een marketingplan voor [product of dienst] gericht op [doelgroep]. Voeg doelen, positionering, kanalen, een contentkalender voor drie maanden, budget en succesindicatoren toe.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Maak een professioneel cv voor [naam], [functietitel] met [aantal] jaar ervaring in [vakgebied]. Voeg een profielschets, kernvaardigheden, werkervaring met resultaten, opleiding en certificaten toe.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Maak een projectplan voor [projectnaam]. Voeg doelen, scope, opleveringen, een planning met mijlpalen, teamrollen, budget, risico’s en de voortgangsrapportage toe.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Maak een studiegids voor [vak of examen] over [onderwerpen]. Vat de kernbegrippen, definities en formules samen en voeg tien oefenvragen met antwoorden toe.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Stel een thuistraining van twintig minuten zonder materiaal samen.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Maak een socialemediaplan van twee weken voor [merk] op [platforms]. Geef het doel van elke week en een bericht per dag met tekst, formaat en voorgesteld tijdstip.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Maak een agenda voor een vergadering van [duur] minuten over [onderwerp] met [deelnemers]. Noem elk punt met de presentator en het tijdslot, en vermeld het doel van de vergadering.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Maak een onboardingchecklist voor een nieuwe [functietitel] bij [bedrijf]. Deel hem in naar vóór de eerste dag, eerste dag, eerste week en eerste maand, met een eigenaar per taak.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Maak en bewerk documenten
moeiteloos.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Klantcase</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Alledaagse zinnen</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Aanmaakdatum</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Een aanbod afslaan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Alle chats verwijderen?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Chat verwijderen?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Beschrijf je afbeelding...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>DOC downloaden</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>PDF downloaden</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>TXT downloaden</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Stel een beperkte volmacht op waarmee [volmachtgever] [gevolmachtigde] machtigt om van [begindatum] tot [einddatum] [specifieke taken] uit te voeren. Vermeld de verleende bevoegdheden, hun grenzen en hoe ze eindigen.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Stel een wederzijdse geheimhoudingsovereenkomst op tussen [partij A] en [partij B] voor gesprekken over [doel]. Voeg de definitie van vertrouwelijke informatie, verplichtingen, uitzonderingen, looptijd en toepasselijk recht toe.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Stel een huurovereenkomst voor woonruimte op voor [adres] tussen [verhuurder] en [huurder]. Voeg huurprijs, borg, huurtermijn, onderhoudsplichten, huisregels en opzegtermijnen toe.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Stel een dienstverleningsovereenkomst op tussen [dienstverlener] en [klant] voor [beschrijving van de diensten]. Behandel scope, vergoeding, betalingsvoorwaarden, looptijd, beëindiging, aansprakelijkheid en vertrouwelijkheid.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Schrijf, verfijn en herschrijf teksten voor elke gelegenheid.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Bericht bewerken</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Titel bewerken</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Bewerkbaar document
met opmaak</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>E-mailassistent</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Typ hier tekst...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Typ hier je prompt...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Typ je eigen verzoek...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Opzet essay</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Dagelijks leven</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Alles wat je nodig hebt om te maken, te beheren en te beveiligen.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Spannend</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Managementsamenvatting</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Leg in eenvoudige woorden uit hoe fotosynthese werkt.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Leg met een alledaagse vergelijking uit hoe internet werkt.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Leg uit hoe je een procentuele stijging berekent met de juiste formule. Loop elke stap door met praktische voorbeelden, leg uit hoe je de uitkomsten interpreteert en voeg oefeningen toe.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Leg duidelijk en stap voor stap uit hoe je decimale getallen omzet in breuken. Geef voorbeelden van eindige en repeterende decimalen en laat zien hoe je de uiteindelijke breuk vereenvoudigt.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Leg stap voor stap uit hoe je kwadratische vergelijkingen oplost. Behandel methoden zoals ontbinden in factoren, kwadraat afsplitsen en de abc-formule. Geef uitgewerkte voorbeelden, leg uit wanneer elke methode geschikt is en wijs op veelgemaakte fouten.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Leg verhoudingen en evenredigheden helder en begrijpelijk uit. Laat zien hoe je verhoudingen vereenvoudigt, evenredigheidsvraagstukken oplost en deze begrippen toepast op alledaagse situaties, met uitgewerkte voorbeelden.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Leg eenvoudig uit</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Leg de stelling van Pythagoras eenvoudig uit. Beschrijf hoe die geldt voor rechthoekige driehoeken, laat de formule zien met praktische voorbeelden en geef oefenvragen met stapsgewijze uitwerkingen.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Leg het verschil uit tussen weer en klimaat.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Leg de tekst die ik hierna plak zo uit dat een tienjarige hem begrijpt.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Leg met drie voorbeelden uit wanneer je in het Italiaans de verleden tijd gebruikt.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Ploqs verkennen</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>De basis van kansrekening verkennen.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Chat exporteren</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Afbeelding kan niet worden geladen</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Gezinnen</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Fantasykunst</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Bestand opgeslagen.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Bestand te groot</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Vind de perfecte naam voor
je onderneming.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Fitnesscoach</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Verbeter mijn tekst</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Follow-upmail</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Vervolgbericht</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Voor een kind</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Voor uitgebreid
bewerken</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formeel</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Formele klacht</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Vrienden</translation>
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
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>AI-afbeeldingen
maken</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Naam maken</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Maak sterke en veilige
wachtwoorden.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Laat elk idee uitleggen in gewone woorden.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Geef een vergelijking</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Grammaticacorrector</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Handige hulp voor thuis, eten en reizen.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Gezond ontbijt</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Hallo daar!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Hulp &amp; ondersteuning</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Help me een budget te plannen voor een reis van vijf dagen.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Thuistraining</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Waarmee kan ik je vandaag helpen?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Maak de inhoud [De applicatie bevat geavanceerde functies die de interactie met gebruikers verbeteren en een naadloze ervaring bieden.] menselijker door de leesbaarheid, toon en flow te verbeteren zonder de boodschap te veranderen.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Ik begrijp het</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>IJsbrekers</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Afbeeldingsgenerator</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Het maken van de afbeelding is mislukt. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Afbeelding opgeslagen</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Incidentrapport</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Branche</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirerend</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Installeren…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Geen internet</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Introduceer het begrip kans in eenvoudige taal. Leg uitkomsten, gebeurtenissen, uitkomstenruimten en kansformules uit met alledaagse voorbeelden, gevolgd door oefenvragen met oplossingen.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Ongeldig afbeeldingstype…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Betalingsherinnering</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Functieomschrijving</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Houd je planten gezond met
slimme tips.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Kernpunten</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Trefwoorden (optioneel)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Taaltutor</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Talen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Openen bij inloggen</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Leer wiskunde
en los
problemen
moeiteloos op.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Breuken leren met eenvoudige voorbeelden.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>De basis van het ontbinden van veeltermen leren.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Procentuele stijging leren berekenen.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Leren</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Verlofaanvraag</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Lesplan</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Intentieverklaring</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Maak een paklijst voor een zomervakantie van een week.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Maak een quiz van vijf meerkeuzevragen over wereldgeschiedenis.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Maak een quiz van vijf vragen over basiswetenschap, met de antwoorden aan het eind.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Maak een quiz van tien Engelse woorden om aan hun betekenis te koppelen.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Maak een weekplanning voor een beginner die wil beginnen met hardlopen.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Maak het formeel</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Maak het korter</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Laat tekst natuurlijk en
boeiend klinken.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Laat deze tekst [Bedankt voor je geduld terwijl ons team werkt aan een zo snel mogelijke oplossing van het probleem.] minder robotachtig en meer gemoedelijk, professioneel en boeiend klinken.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Marketingplan</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Kwadratische vergelijkingen leren oplossen.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Wiskundetutor</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Vergaderplanner</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Vergaderagenda</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Notulen</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Vergadernotities</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Bericht niet verzonden</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalistisch</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Gewenste naamlengte</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nieuwe chat</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Nieuwe update beschikbaar</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Nieuwsbrief</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Geen gesprekken!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Geen mailprogramma</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Er is geen mailprogramma ingesteld. Het supportadres is naar het klembord gekopieerd:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Geen overeenkomende chats</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Geheimhoudingsovereenkomst</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Aanbiedingsbrief</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Olieverfschilderij</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Onboardingchecklist</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Eén plek, alle tools ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Eén alinea</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Openingszin</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Maak een opzet voor een presentatie van tien dia's over hernieuwbare energie.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Zet dia's en gesprekspunten op een rij.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Paklijst</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Samenwerkingsbrief</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Wachtwoordgenerator</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Wachtwoordlengte</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Verleden tijd</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Tekst plakken</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Potloodschets</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Beoordelingsgesprek</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotografisch</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixelart</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Plan een ontspannen weekendje weg naar een stad aan zee.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Plan reizen, routes en paklijsten.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Plan, organiseer en presenteer je werk.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Plantenverzorging</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Speel een ober in een café in Duitsland en praat met me in eenvoudig Duits.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot is een onafhankelijke app van een derde partij. We zijn niet verbonden aan, goedgekeurd door of gesponsord door Google of Gemini. We gebruiken Google-API's voor functies op basis van AI.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: AI-chatbot</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Beleidsdocument</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Volmacht</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Oefen een nieuwe taal met een geduldige tutor.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Stel een offerte op van [jouw bedrijf] aan [klant] voor [lijst van producten of diensten met aantallen]. Voeg omschrijvingen, stukprijzen, totalen, geldigheidsduur, betalings- en leveringsvoorwaarden toe.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Update voorbereiden…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Laat je ervaring op zijn best zien.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Presentatiehulp</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Persbericht</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Productbeschrijving</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professioneel</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Professioneel cv</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Aantekeningen projectkick-off</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Projectplan</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Beveiligd pdf-bestand.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Geef een toegankelijke inleiding tot lineaire vergelijkingen. Leg variabelen, constanten en coëfficiënten uit en hoe je lineaire vergelijkingen met één onbekende oplost, met stapsgewijze voorbeelden en oefenvragen.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Snel avondeten</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Quizmaker</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Offerte</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Voorlezen niet beschikbaar</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Voor het voorlezen van antwoorden is een spraakengine nodig, zoals speech-dispatcher of flite. Installeer er een om het te gebruiken.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Receptideeën</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Aanbevelingsbrief</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Opnieuw maken</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Referentiebrief</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Verfijn de volgende tekst [De vergadering werd gehouden om projectupdates te bespreken, de voortgang te beoordelen en aandachtspunten vast te stellen.] zodat hij authentiek, vloeiend en makkelijk leesbaar is.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Opnieuw genereren</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Verwijder de bijlage om op het web te zoeken</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Zet zoeken op het web uit om een bijlage toe te voegen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Huurovereenkomst</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Beleefd antwoorden</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Verzoekbrief</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Onderzoeksvoorstel</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Ontslagbrief</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Voorbeeld resultaat</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Cv-bouwer</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Herschrijf de tekst die ik hierna plak in een formele toon.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Herschrijf deze tekst [Ons bedrijf biedt efficiënte oplossingen die de workflow en productiviteit op meerdere platforms verbeteren.] zodat hij natuurlijker, duidelijker en menselijker klinkt, met behoud van de oorspronkelijke betekenis.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Rollenspel</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>SWOT-analyse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Opslaan als .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Opslaan als DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Opslaan als TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Opslaan als Word-document</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Chats zoeken...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Zoek op het web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verstuur</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Dienstverleningsovereenkomst</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Delen met vrienden</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Kort de tekst die ik hierna plak met de helft in en behoud de kernboodschap.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Eenvoudige routines om actief te blijven.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Algebraïsche uitdrukkingen eenvoudig vereenvoudigen.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Vereenvoudig de gegeven algebraïsche uitdrukking stap voor stap. Neem gelijksoortige termen samen, pas waar nodig algebraregels toe en leg elke omvorming uit tot de eenvoudigste vorm is bereikt.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Dia-overzicht</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Socialemediaposts
&amp; bijschriften</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Socialemediaplan</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Los de algebrasom op en laat elke stap duidelijk zien. Leg de redenering achter elke stap uit, vereenvoudig de uitdrukkingen zorgvuldig en controleer of het eindantwoord klopt.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Voorlezen</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Sprekersnotities</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Vierkant</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Standaardwerkinstructie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Verhalen</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Stretchen</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Studiegids</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Stel een snel avondeten met pasta en groenten voor dat in twintig minuten klaar is.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Stel een recept voor met restjes rijst en eieren.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Stel een korte stretchroutine voor voor mensen die de hele dag zitten.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Stel vijf korte ijsbrekervragen voor voor een online teamvergadering.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Stel drie ideeën voor een gezond ontbijt voor een drukke week voor.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Stel drie sterke openingszinnen voor voor een praatje over teamwork.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Vat de tekst die ik hierna plak samen in vijf opsommingstekens.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Vat de tekst die ik hierna plak samen in één korte alinea.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Samenvatter</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT-bestand</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Doelgroep</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Leg stap voor stap uit hoe je veeltermen ontbindt in factoren. Behandel gangbare technieken, zoals de grootste gemeenschappelijke factor buiten haakjes halen, drietermen ontbinden en bijzondere producten herkennen, met uitgewerkte voorbeelden.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Leer me tien handige alledaagse zinnen in het Spaans, met hun betekenis.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Leg de basis van breuken begrijpelijk uit voor beginners. Behandel gelijkwaardige breuken, vereenvoudigen en vergelijken van breuken en de basisbewerkingen, met duidelijke voorbeelden en oefeningen.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Algemene voorwaarden</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Servicevoorwaarden</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Test jezelf met snelle vragen.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Bedankbrief</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>De chatopslag kon niet worden geopend. De chats van deze sessie staan alleen in het geheugen en gaan verloren als je Ploq afsluit.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Het bestand kon niet worden bewaard.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Het gekozen bestand is groter dan de limiet van 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>De server is niet bereikbaar. Je bericht staat weer in het tekstveld: controleer je verbinding en verstuur het opnieuw.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>AI-verwerking door derden</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Dit antwoord is afgebroken voordat het klaar was.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Dit bestand is met een wachtwoord beveiligd en kan niet worden geopend. Upload een ander bestand.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Deze versie wordt niet meer ondersteund.
Werk bij om de app te blijven gebruiken.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Bedachtzaam</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Reisplanner</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Reisbudget</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Populaire modellen</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Populaire tools</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Voorbeeld proberen</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Maak van ideeën in een oogwenk
prachtige beelden.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Breng lange tekst terug tot de kernpunten.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Maak van mijn taken drie prestatiepunten voor een cv.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Maak van de ruwe vergadernotities die ik hierna plak een nette samenvatting met actiepunten.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Begrijp nieuwe onderwerpen stap voor stap.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Verhoudingen en evenredigheden helder begrijpen.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>De stelling van Pythagoras begrijpen met voorbeelden.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>App bijwerken</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update vereist</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Werk nu bij voor de nieuwste
functies en wijzigingen.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Nu uploaden</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Plantfoto uploaden</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Upload of sleep je
afbeelding hierheen (limiet: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Restjes gebruiken</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Woordenschat</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Aquarel</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Zoeken op het web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Zoeken op het web is niet beschikbaar voor dit model</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Weekendje weg</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Weekplanning</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Wekelijkse statusupdate</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Welkom bij Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Welke plant is dit en wat zie je aan de conditie ervan op deze foto?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-document</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Woorden die je in je bedrijfsnaam wilt opnemen.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Werk</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Een algebrasom stap voor stap uitwerken.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Wereldgeschiedenis</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Schrijf een SWOT-analyse voor [bedrijf of product]. Noem de belangrijkste sterktes, zwaktes, kansen en bedreigingen, elk met een korte toelichting, en sluit af met drie strategische aanbevelingen.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Schrijf een budgetaanvraag aan [goedkeurder] voor [bedrag] om [project of aankoop] te financieren. Leg de noodzaak, de kostenopbouw, de verwachte voordelen en de gevolgen van niet financieren uit.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Schrijf een zakelijk voorstel van [bedrijfsnaam] waarin [product of dienst] wordt aangeboden aan [klant]. Voeg een managementsamenvatting, het probleem van de klant, de voorgestelde oplossing, de opleveringen, de planning, de prijzen en de vervolgstappen toe.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Schrijf een bedrijfsbeleid over [onderwerp, bijv. thuiswerken] voor [bedrijf]. Voeg doel, reikwijdte, regels, verantwoordelijkheden, procedures en de ingangsdatum toe.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Schrijf een bedrijfsprofiel van [bedrijfsnaam], een bedrijf in de [branche] opgericht in [jaar]. Beschrijf de missie, diensten, belangrijkste klanten, team, prestaties en contactgegevens.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Schrijf een sollicitatiebrief voor een functie als marketingassistent.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Schrijf een sollicitatiebrief voor de functie van [functietitel] bij [bedrijf]. Benadruk mijn ervaring in [vakgebied], mijn belangrijkste resultaten en waarom ik goed bij de functie en het bedrijf pas.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Schrijf een klantcase over hoe [klant] [product of dienst] gebruikte om [probleem] op te lossen. Beschrijf de uitdaging, de oplossing, meetbare resultaten en voeg een citaat van de klant toe.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Schrijf een follow-upmail na een gesprek met [persoon of bedrijf] over [onderwerp]. Bedank hen, vat de afspraken samen, noem de vervolgstappen met data en nodig hen uit om aan te vullen wat ontbreekt.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Schrijf een formele klachtbrief aan [bedrijf] over [probleem met product of dienst] op [datum]. Beschrijf het probleem, de gevolgen, wat ik al heb geprobeerd en de oplossing die ik verwacht.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Schrijf een formele brief aan [bedrijfsnaam] met een voorstel tot samenwerking op het gebied van [samenwerkingsgebied]. Leg de wederzijdse voordelen uit, wat elke partij zou bijdragen en stel een afspraak voor om de details te bespreken.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Schrijf een formele brief aan [ontvanger] met het verzoek om [wat je nodig hebt]. Leg de reden van het verzoek uit, de relevante details en de datum waarop een antwoord nodig is.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Schrijf een vriendelijke e-mail die een aanbod afslaat maar de deur openhoudt.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Schrijf een functieomschrijving voor een [functietitel] bij [bedrijf]. Voeg een overzicht van de rol, de belangrijkste taken, vereiste kwalificaties, gewenste vaardigheden, arbeidsvoorwaarden en hoe te solliciteren toe.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Schrijf een aanbiedingsbrief aan [naam kandidaat] voor de functie van [functietitel]. Vermeld de startdatum, het salaris, de secundaire voorwaarden, werktijden, leidinggevende en de termijn om te accepteren.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Schrijf een verlofaanvraag aan [naam leidinggevende] voor [soort verlof] van [begindatum] tot [einddatum] vanwege [reden]. Noem de overdracht en bereikbaarheid.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Schrijf een intentieverklaring van [jouw bedrijf] aan [andere partij] waarin de intentie wordt uitgesproken om [te kopen, samen te werken of te investeren] met betrekking tot [onderwerp]. Schets de belangrijkste voorwaarden en vervolgstappen.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Schrijf een aanbevelingsbrief voor [naam student] die zich aanmeldt bij [opleiding of universiteit]. Beschrijf hoe ik de student ken, de academische sterke punten, het karakter en waarom de student zal slagen.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Schrijf een brief aan klanten van [bedrijf] waarin [wijziging, bijv. nieuwe openingstijden of een prijswijziging] per [datum] wordt aangekondigd. Leg de reden uit, wat het voor hen betekent en met wie ze contact kunnen opnemen.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Schrijf een maandelijkse nieuwsbrief voor [bedrijf of community] voor [maand]. Voeg een korte inleiding, drie nieuwsberichten, een komend evenement en een oproep tot actie toe.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Schrijf een managementsamenvatting van één pagina over [project of rapport] voor het hoger management. Noem het doel, de belangrijkste bevindingen, de aanbeveling en de verwachte impact in heldere, beknopte taal.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Schrijf een beoordeling van [naam medewerker], [functietitel], over de periode [periode]. Beoordeel behaalde doelen, sterke punten en verbeterpunten en stel drie doelen voor de volgende periode.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Schrijf een beleefde betalingsherinnering aan [klant] over factuur [nummer] van [bedrag], vervallen op [datum]. Herhaal de betaalgegevens en vraag te bevestigen wanneer er betaald wordt.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Schrijf een beleefd antwoord op een e-mail waarin om een afspraak volgende week wordt gevraagd.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Schrijf een persbericht dat [nieuws, bijv. een productlancering] van [bedrijf] op [datum] aankondigt. Voeg een kop, een sterke openingsalinea, een citaat van [woordvoerder], de belangrijkste details en een bedrijfsomschrijving toe.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Schrijf een privacybeleid voor [naam website of app]. Leg uit welke persoonsgegevens worden verzameld, waarom, hoe ze worden opgeslagen en beveiligd, met wie ze worden gedeeld en hoe gebruikers hun rechten kunnen uitoefenen.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Schrijf een productbeschrijving voor [productnaam], een [soort product] voor [doelklant]. Benadruk de belangrijkste kenmerken, voordelen en wat het onderscheidt, op overtuigende toon.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Schrijf een professionele excuusbrief van [bedrijf] aan [klant] over [probleem]. Erken het probleem, neem verantwoordelijkheid, leg de herstelmaatregelen uit en bied [compensatie] aan.</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Schrijf een professionele ontslagbrief aan [naam leidinggevende] bij [bedrijf]. Vermeld mijn laatste werkdag, [datum], bedank voor de kansen en bied hulp aan bij de overdracht.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Schrijf een referentiebrief voor [naam], die van [begindatum] tot [einddatum] onder mijn leiding werkte als [functietitel]. Beschrijf de taken, sterke punten en prestaties.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Schrijf een onderzoeksvoorstel over [onderzoeksonderwerp]. Voeg achtergrond, onderzoeksvragen, doelen, methode, verwachte resultaten, planning en de kopjes van de literatuurlijst toe.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Schrijf een korte vervolgmail na een sollicitatiegesprek.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Schrijf een korte professionele samenvatting voor het cv van een junior webontwikkelaar.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Schrijf een standaardwerkinstructie voor [proces] bij [bedrijf]. Voeg doel, reikwijdte, rollen, benodigde materialen, genummerde stap-voor-stapinstructies en kwaliteitscontroles toe.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Schrijf voor de aandeelhouders een samenvatting van de bestuursvergadering van [organisatie] op [datum]. Behandel financiële resultaten, strategische besluiten, aangenomen besluiten en komende prioriteiten.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Schrijf een programma voor een cursus van [aantal] weken over [vak] voor [doelgroep]. Voeg de cursusbeschrijving, doelen, onderwerpen per week, leesstof, opdrachten, beoordeling en regels toe.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Schrijf een bedankbrief aan [ontvanger] voor [reden]. Toon concrete waardering, noem het verschil dat het heeft gemaakt en sluit hartelijk en professioneel af.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Schrijf een wekelijks statusrapport voor [project of team] voor de week van [datum]. Vat afgerond werk, lopend werk, blokkades, risico’s en prioriteiten voor volgende week samen.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Schrijf een agenda voor een teamvergadering van een uur over een productlancering.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Schrijf een rapport over [incident] dat plaatsvond in [locatie] op [datum]. Beschrijf wat er gebeurde, de betrokkenen, de gevolgen, de directe maatregelen en maatregelen om herhaling te voorkomen.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Schrijf een interne memo aan [afdeling of alle medewerkers] van [afzender] over [onderwerp]. Vermeld het doel, de belangrijkste informatie, wat medewerkers moeten doen en wanneer.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Schrijf merkrichtlijnen voor [merknaam]. Beschrijf de missie, persoonlijkheid, tone of voice, logogebruik, kleurenpalet, typografie en voorbeelden van wat wel en niet mag.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Schrijf duidelijke e-mails op de juiste toon.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Schrijf formele notulen van de vergadering van [team of commissie] op [datum]. Vermeld aanwezigen, agendapunten, een samenvatting van elke bespreking, genomen besluiten en actiepunten met eigenaars en deadlines.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Schrijf aantekeningen van de kick-off van het project [projectnaam]. Behandel doelen, scope, rollen en verantwoordelijkheden, mijlpalen, communicatieplan en open vragen.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Schrijf sprekersnotities voor een dia met onze kwartaalresultaten.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Schrijf servicevoorwaarden voor [naam website of app], [korte beschrijving]. Behandel aanvaarding van de voorwaarden, gebruikersaccounts, toegestaan gebruik, betalingen, intellectueel eigendom, disclaimers en beëindiging.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Je slimme AI-maatje voor zoeken, analyseren en meer.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Je chat is opgeslagen. Je kunt hem altijd weer openen.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Je chats kunnen niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Je bestand is opgeslagen. Je kunt het altijd weer openen.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Je afbeelding is opgeslagen. Je kunt er altijd naar terugkeren</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Je berichten en de bestanden die je bijvoegt, zoals afbeeldingen, pdf's en documenten, worden naar Google Gemini gestuurd om antwoorden te maken. Alleen de inhoud die je zelf verstuurt wordt doorgegeven, en die wordt verwerkt volgens hun voorwaarden en privacybeleid. Er worden geen andere persoonlijke of apparaatgegevens met hen gedeeld.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Juridisch</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Brieven</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Onderwijs</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Zakelijk</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Vergaderingen</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Marketing</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Kantoor</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Loopbaan</translation>
    </message>
</context>
</TS>
