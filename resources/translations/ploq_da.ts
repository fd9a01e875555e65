<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D-gengivelse</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>En japansk have med en koidam og en træbro.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Et victoriansk drivhus fyldt med eksotiske planter.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>En bambusskov med lysstråler, der skinner igennem.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Et travlt natmarked oplyst af hundredvis af papirlanterner.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>En travl rumhavn med skibe, der ankommer fra fjerne galakser.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>En kløft udskåret af en flod under en lyserød himmel.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>En kat i astronautdragt, der svæver inde i et rumskib.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>En sti med kirsebærblomster, der fører til en bjerghelligdom.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>En urværksby, hvor hver bygning har tandhjul.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Et farverigt koralrev, der vrimler med tropiske fisk.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>En hyggelig hytte ved et snedækket bjerg.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Et hyggeligt køkken med friskbagt brød, der køler af på bordet.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Et hyggeligt bibliotek med lænestole og en knitrende pejs.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>En hyggelig læsekrog ved et regnfuldt vindue.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>En krystalhule, der funkler af lilla og blå ædelsten.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>En cyberpunk-gyde med hologrammer og dampende riste.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>En ørkenkaravane af kameler, der krydser gyldne klitter.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>En ørkenoase med høje palmer under en glødende solnedgang.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>En drage, der sover på et bjerg af guldmønter.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>En fe-landsby bygget inde i kæmpesvampe.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>En familie af pingviner, der klumper sig sammen i en snestorm.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>En mark med solsikker, der strækker sig mod fjerne bjerge.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>En tulipanmark med en vindmølle i baggrunden.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>En flåde af papirbåde, der sejler ned ad en regnvåd gade.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>En svævende ø med vandfald, der styrter ned i skyerne.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>En festival med flydende lanterner over en stille flod.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>En tåget mole, der strækker sig ud i et stille gråt hav.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Et frosset vandfald, der glitrer i vintersolen.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>En futuristisk by på Mars med kuppelbygninger og terraformede landskaber.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Et futuristisk bybillede med flyvende biler og neonlys.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Et futuristisk tog, der glider gennem en glastunnel.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>En kæmpeskildpadde, der bærer en lille landsby på sit skjold.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Et kæmpe træ, der bærer en glødende by i sine grene.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>En by under en glaskuppel på bunden af havet.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>En sværm af glødende vandmænd, der driver gennem et mørkt hav.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>En gotisk katedral oplyst af stearinlys ved midnat.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>En storslået balsal med gyldne lysekroner og dansere.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Et hjemsøgt palæ på en bakke under et tordenvejr.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>En flok vilde heste, der løber over en åben prærie.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Et hobbit-agtigt hjem bygget ind i en græsklædt bakkeskråning.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>En luftballonfestival over bølgende grønne bakker.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>En kolibri, der drikker nektar fra en klar blomst.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>En ridder over for en kæmpe stengolem i en ruinby.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>En lavendelmark i Provence i den gyldne time.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Et fyrtårn, der står højt mod et stormfuldt hav.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Et livligt karneval med et pariserhjul i skumringen.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>En ensom vej gennem ørkenen under en himmel fuld af stjerner.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>En magisk eliksirbutik fuld af glødende flasker.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>En majestætisk løve, der hviler på en klippe ved solnedgang.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>En eng med vilde blomster og sommerfugle om foråret.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>En middelalderlandsby, der fejrer en høstfest.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>En havfruelagune gemt bag havklipper.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>En bjergsø, der spejler snedækkede tinder ved solopgang.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>En bjerglandsby med terrasserede rismarker.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>En mystisk skov med glødende træer under en stjerneklar himmel.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>En neonoplyst spillehal fra firserne.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>En panda, der spiser bambus i en tåget bjergskov.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Et fredfyldt zenkloster omgivet af bambus.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>En fønix, der rejser sig af flammerne mod en mørk himmel.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Et piratskib, der kæmper mod kæmpebølger under fuldmånen.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>En isbjørn og hendes unge, der går over den arktiske is.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>En stille havn ved daggry med fiskerbåde og måger.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>En regnvåd bygade, der spejler farverige butiksskilte.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>En rød ræv, der ligger sammenrullet og sover i en snedækket fyrreskov.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>En flod, der snor sig gennem en kløft af røde klipper.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>En robotgartner, der passer blomster i et drivhus.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>En taghave med udsigt over en funklende by om natten.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>En sejlbåd, der driver på et stille hav i tusmørket.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>En samurai, der står på en mark med højt græs i skumringen.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Et hemmeligt underjordisk laboratorium, hvor gale videnskabsfolk udfører forbudte forsøg.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>En fredfyldt strand med palmer og krystalklart vand.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>En søvnig landsby under et tæppe af nyfalden sne.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>En lille café på en brostensbelagt gade i Paris.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>En sneleopard, der lister langs en klippefyldt bjergkam.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>En snedækket bjerghytte, der gløder af varmt lys.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>En sneugle på en gren under nordlyset.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>En rumstation i kredsløb om en planet med ringe ved solopgang.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>En rumhval, der svømmer gennem en farverig tåge.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Et steampunk-luftskib, der sejler over en by af messingtårne.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>En storm af farverige efterårsblade i en byens park.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>En gademusikant, der spiller violin i regnen.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Et lille pindsvin med halstørklæde i en efterårsskov.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>En togstation i skyerne med flyvende tog.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>En trætopslandsby forbundet af rebbroer.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>En tropisk ø set fra oven med turkisblåt vand.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Et vikingeskib, der sejler gennem iskolde fjorde.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>En veteranbil parkeret ved en diner på Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Et veterantog, der krydser en stenbro om efteråret.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>En vulkan i udbrud under en stjerneklar nattehimmel.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Et vandfald, der styrter ned i en turkis junglesø.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Et fantasifuldt slikland med slikkepindetræer og kakaofloder.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Et troldmandstårn med bøger og magiske artefakter.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>AI-firmanavn</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI-generator til firmanavne</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI-dokumentgenerator</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI-humanizer</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI-billedgenerator</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI-adgangskodegenerator</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>AI-prompt</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Tilføj bogstaver</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Tilføj tal</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Tilføj billeder og filer</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Tilføj specialtegn</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Dagsorden</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Dagsordener og noter til fokuserede møder.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>En forladt forlystelsespark overgroet med slyngplanter.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Der kræves en aktiv internetforbindelse for at fortsætte.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Et gammelt tempel skjult dybt inde i en tåget regnskov.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>En astronaut, der planter et flag på en fremmed planet.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>En elverby bygget blandt kæmpemæssige ældgamle træer.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Et fortryllet slot på en bakketop omgivet af tåge.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>En fortryllet skov, hvor træerne synger gamle sange.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>En gammel boghandel med tårnhøje reoler og en sovende kat.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Et undervandskongerige med koralpaladser og glødende fisk.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Meddelelsesbrev</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Undskyldningsbrev</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Udseende</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Er du sikker på, at du vil slette alle chats? Handlingen kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Er du sikker på, at du vil slette denne chat? Handlingen kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Kunststil</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Stil et matematikspørgsmål, eller vælg et emne, du vil lære.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Billedformat</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Vedhæftede filer er ikke tilgængelige for denne model</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Grundlæggende naturvidenskab</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Bedst til deling
og udskrivning</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Resumé af bestyrelsesmøde</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Brandretningslinjer</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Budgetanmodning</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Byg et solidt fundament i lineære ligninger.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Virksomhedstype</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Disposition til forretningsplan</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Forretningsforslag</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Ved at fortsætte accepterer du vores </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Beregn arealet af en cirkel præcist.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Beregn arealet af en cirkel ud fra den givne radius. Vis hele formlen, forklar hvert regnetrin, indsæt værdierne korrekt, og angiv resultatet med den rette enhed.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chathistorik</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chatten er gemt</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Vælg filformat</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Biograf</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Filmisk</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisk</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kodeblok</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Kolleger</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Internt notat</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Virksomhedsprofil</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Sammenlign to idéer</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Begrebsforklarer</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Selvsikker</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Omregn decimaltal til forkortede brøker.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Omdan denne AI-agtige tekst [Platformen bruger AI til at generere hurtige, præcise og kontekstbevidste svar.] til et naturligt, professionelt og læsevenligt sprog.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Lav noget godt med det, du har.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopieret</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Kopieret til udklipsholderen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Kopiér adgangskode</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Ret grammatik og stavning, og bevar din egen stemme.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Ret grammatik og stavning i teksten, jeg indsætter herefter, uden at ændre dens betydning.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Kursusplan</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Ansøgning</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Lav en forretningsplan for en [type virksomhed] i [by eller region]. Dæk virksomhedsbeskrivelse, målmarked, konkurrence, marketingstrategi, drift, ledelsesteam og et økonomisk overblik over tre år.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Lav en detaljeret disposition til et essay, der argumenterer for, at [tese]. Giv en indledning med tesen, tre hovedafsnit med argumenter og belæg, modargumenter og en konklusion.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Lav en lektionsplan for en lektion på [længde] minutter i [fag] om [emne] for [klassetrin eller niveau]. Medtag læringsmål, materialer, en introduktion, aktiviteter, evaluering og lektier.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Lav en markedsføringsplan for [produkt eller tjeneste] rettet mod [målgruppe]. Medtag mål, positionering, kanaler, en indholdskalender for tre måneder, budget og succeskriterier.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Lav et professionelt cv for [navn], [stillingsbetegnelse] med [antal] års erfaring inden for [område]. Medtag en profilbeskrivelse, nøglekompetencer, erhvervserfaring med resultater, uddannelse og certificeringer.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Lav en projektplan for [projektnavn]. Medtag mål, omfang, leverancer, en tidsplan med milepæle, teamroller, budget, risici og hvordan fremskridt rapporteres.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Lav en studieguide til [fag eller eksamen], der dækker [emner]. Opsummer nøglebegreber, definitioner og formler, og tilføj ti øvelsesspørgsmål med svar.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Lav et træningsprogram på tyve minutter til hjemmet uden udstyr.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Lav en plan for sociale medier over to uger for [brand] på [platforme]. Angiv målet for hver uge og et opslag for hver dag med tekst, format og foreslået tidspunkt.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Lav en dagsorden for et møde på [længde] minutter om [emne] med [deltagere]. Angiv hvert punkt med oplægsholder og tidsrum, og angiv mødets mål.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Lav en onboarding-tjekliste for en ny [stillingsbetegnelse], der starter hos [virksomhed]. Opdel den i før første dag, første dag, første uge og første måned, med en ansvarlig for hver opgave.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Opret og redigér dokumenter
uden besvær.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Kundecase</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Hverdagsudtryk</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørk</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Oprettelsesdato</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Afslå et tilbud</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Slet alle chats?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Slet chat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Beskriv dit billede...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Hent DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Hent PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Hent TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Henter</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Udarbejd en begrænset fuldmagt, hvor [fuldmagtsgiver] bemyndiger [fuldmægtig] til at [specifikke opgaver] fra [startdato] til [slutdato]. Angiv de givne beføjelser, deres grænser og hvordan de ophører.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Udarbejd en gensidig fortrolighedsaftale mellem [part A] og [part B] om drøftelser vedrørende [formål]. Medtag definitionen af fortrolige oplysninger, forpligtelser, undtagelser, varighed og gældende lov.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Udarbejd en lejekontrakt for en bolig på [adresse] mellem [udlejer] og [lejer]. Medtag husleje, depositum, lejeperiode, vedligeholdelsespligt, husorden og opsigelsesvarsler.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Udarbejd en serviceaftale mellem [leverandør] og [kunde] om [beskrivelse af ydelserne]. Dæk omfang, honorarer, betalingsbetingelser, varighed, opsigelse, ansvar og fortrolighed.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Skriv, finpuds og omform tekst til enhver lejlighed.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Redigér besked</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Redigér titel</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Redigerbart dokument
med formatering</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>E-mailassistent</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Skriv tekst her...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Skriv din prompt her...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Skriv din egen forespørgsel...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Disposition til essay</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Hverdagsliv</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Alt, hvad du behøver for at skabe, styre og beskytte.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Spændende</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Ledelsesresumé</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Forklar med enkle ord, hvordan fotosyntese fungerer.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Forklar, hvordan internettet fungerer, med en hverdagsanalogi.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Forklar, hvordan man beregner en procentvis stigning med den rigtige formel. Gennemgå hvert trin med praktiske eksempler, forklar hvordan resultaterne tolkes, og medtag øvelser.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Forklar tydeligt og trin for trin, hvordan man omregner decimaltal til brøker. Medtag eksempler på endelige og periodiske decimaltal, og vis, hvordan den endelige brøk forkortes.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Forklar trin for trin, hvordan man løser andengradsligninger. Gennemgå metoder som faktorisering, kvadratkomplettering og løsningsformlen. Medtag gennemregnede eksempler, forklar hvornår hver metode passer, og fremhæv typiske fejl, man bør undgå.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Forklar forhold og proportioner på en klar og letforståelig måde. Vis, hvordan man forkorter forhold, løser proportionsopgaver og anvender begreberne i virkelige situationer med gennemregnede eksempler.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Forklar enkelt</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Forklar Pythagoras' sætning på en enkel måde. Beskriv, hvordan den gælder for retvinklede trekanter, vis formlen med praktiske eksempler, og giv øvelsesopgaver med løsninger trin for trin.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Forklar forskellen mellem vejr og klima.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Forklar teksten, jeg indsætter herefter, så en tiårig forstår den.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Forklar, hvornår man bruger datid på italiensk, med tre eksempler.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Udforsk Ploqs</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Udforsk grundprincipperne i sandsynlighed.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Eksportér chat</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Eksporten mislykkedes</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Billedet kunne ikke indlæses</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familier</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Fantasykunst</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Filen er gemt.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Filen er for stor</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Find det perfekte navn til
dit projekt.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Fitnesscoach</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Ret min tekst</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Opfølgningsmail</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Opfølgning</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Til et barn</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Til omfattende
redigering</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Formel klage</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Venner</translation>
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
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generér</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Lav AI-
billeder</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Lav navn</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Lav stærke og sikre
adgangskoder.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Få enhver idé forklaret med enkle ord.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Giv en analogi</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Grammatikretter</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Praktisk hjælp til hjemmet, maden og rejsen.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Sund morgenmad</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Hej med dig!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Hjælp &amp; support</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Hjælp mig med at lægge et budget for en rejse på fem dage.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Træning derhjemme</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Hvordan kan jeg hjælpe dig i dag?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Gør indholdet [Applikationen har avancerede funktioner, der forbedrer brugerinteraktionen og skaber en problemfri oplevelse.] mere menneskeligt ved at forbedre læsbarhed, tone og flow uden at ændre budskabet.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Jeg forstår</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Isbrydere</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Billedgenerator</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Billedet kunne ikke genereres. Prøv igen om et øjeblik.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Billedet er gemt</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Hændelsesrapport</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Branche</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirerende</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Installerer…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Intet internet</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Introducér begrebet sandsynlighed i et enkelt sprog. Forklar udfald, hændelser, udfaldsrum og sandsynlighedsformler med eksempler fra hverdagen, efterfulgt af øvelsesopgaver med løsninger.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Ugyldig billedtype…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Betalingspåmindelse</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Stillingsbeskrivelse</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Hold dine planter sunde med
smarte tips.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Hovedpunkter</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Nøgleord (valgfrit)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Sproglærer</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Start ved login</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Lær matematik
og løs
opgaver
nemt.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Lær brøker med enkle eksempler.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Lær det grundlæggende i faktorisering af polynomier.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Lær at beregne procentvis stigning.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Læring</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Ansøgning om orlov</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Lektionsplan</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Hensigtserklæring</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lys</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Lav en pakkeliste til en uges sommerferie.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Lav en quiz med fem multiple choice-spørgsmål om verdenshistorie.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Lav en quiz med fem spørgsmål om grundlæggende naturvidenskab med svarene til sidst.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Lav en quiz med ti engelske ord, der skal parres med deres betydning.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Lav en ugeplan for en begynder, der vil i gang med at løbe.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Gør den formel</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Gør den kortere</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Få tekst til at lyde naturlig
og engagerende.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Få denne tekst [Tak for din tålmodighed, mens vores team arbejder på at løse problemet så hurtigt som muligt.] til at lyde mindre robotagtig og mere samtalepræget, professionel og engagerende.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Markedsføringsplan</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Mestr andengradsligninger.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Matematikhjælp</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mellem</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Mødeplanlægger</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Dagsorden</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Mødereferat</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Mødenoter</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Beskeden blev ikke sendt</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalistisk</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mere</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Ønsket navnelængde</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Ny chat</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Ny opdatering tilgængelig</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Nyhedsbrev</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Ingen samtaler!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Intet mailprogram</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Der er ikke sat noget mailprogram op. Supportadressen er kopieret til udklipsholderen:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Ingen matchende chats</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Fortrolighedsaftale</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Ansættelsestilbud</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Oliemaleri</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Onboarding-tjekliste</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Ét sted, alle værktøjer ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Ét afsnit</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Åbningsreplik</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Lav en disposition til en præsentation på ti slides om vedvarende energi.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Lav disposition til slides og talepunkter.</translation>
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
        <translation>Pakkeliste</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Samarbejdsbrev</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Adgangskodegenerator</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Adgangskodens længde</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Datid</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Indsæt tekst</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Blyantskitse</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Medarbejderevaluering</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotografisk</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixelkunst</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Planlæg en afslappet weekendtur til en by ved havet.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Planlæg ture, ruter og pakkelister.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Planlæg, organisér og præsentér dit arbejde.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Plantepleje</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Spil tjener på en café i Tyskland, og tal med mig på enkelt tysk.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot er en uafhængig app fra en tredjepart. Vi er ikke tilknyttet, godkendt af eller sponsoreret af Google eller Gemini. Vi bruger Googles API'er til AI-drevne funktioner.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: AI-chatbot</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Politikdokument</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portræt</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Fuldmagt</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Øv et nyt sprog med en tålmodig lærer.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Udarbejd et pristilbud fra [dit firma] til [kunde] på [liste over produkter eller tjenester med antal]. Medtag varebeskrivelser, enhedspriser, totaler, gyldighedsperiode, betalings- og leveringsbetingelser.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Forbereder opdatering…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Vis din erfaring fra den bedste side.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Præsentationshjælper</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Pressemeddelelse</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Produktbeskrivelse</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionel</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Professionelt cv</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Noter fra projektopstart</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Projektplan</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Beskyttet PDF-fil.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Giv en begyndervenlig introduktion til lineære ligninger. Forklar variable, konstanter og koefficienter, og hvordan man løser lineære ligninger med én ubekendt, med eksempler trin for trin og øvelsesopgaver.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Hurtig aftensmad</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Quizmager</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Tilbud</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Oplæsning er ikke tilgængelig</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Oplæsning af svar kræver en talemotor, f.eks. speech-dispatcher eller flite. Installer en for at bruge den.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Opskriftsidéer</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Anbefaling</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Genskab</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Referencebrev</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Forfin følgende tekst [Mødet blev holdt for at gennemgå projektopdateringer, vurdere fremskridt og finde områder, der kræver opmærksomhed.], så den virker autentisk, flydende og let at læse.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Generér igen</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Fjern den vedhæftede fil for at bruge websøgning</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Fjern websøgning for at vedhæfte</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Lejekontrakt</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Svar høfligt</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Anmodningsbrev</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Forskningsforslag</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Opsigelsesbrev</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Opløsning</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>CV-bygger</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Omskriv teksten, jeg indsætter herefter, i en formel tone.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Omskriv denne tekst [Vores virksomhed leverer effektive løsninger, der forbedrer arbejdsgange og produktivitet på tværs af flere platforme.], så den lyder mere naturlig, klar og menneskelig og bevarer den oprindelige betydning.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Rollespil</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>SWOT-analyse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Gem som .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Gem som DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Gem som PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Gem som TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Gem som Word-dokument</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Søg i chats...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Søg på nettet</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Serviceaftale</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Del med venner</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Forkort teksten, jeg indsætter herefter, til det halve, og bevar hovedbudskabet.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Enkle rutiner, der holder dig aktiv.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Reducér algebraiske udtryk med lethed.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Reducér det givne algebraiske udtryk trin for trin. Saml ensartede led, anvend algebraiske regler, hvor det er nødvendigt, og forklar hver omskrivning, indtil den enkleste form er nået.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Disposition til slides</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Opslag &amp; billedtekster
til sociale medier</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Plan for sociale medier</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Løs algebraopgaven, og vis hvert trin tydeligt. Forklar tankegangen bag hvert trin, reducér udtrykkene omhyggeligt, og kontrollér, at det endelige svar er korrekt.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Læs op</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Talenoter</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kvadrat</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Standardprocedure</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Stories</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Udstrækning</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Studieguide</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Foreslå en hurtig aftensmad med pasta og grøntsager, der tager tyve minutter.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Foreslå en opskrift, der bruger rester af ris og æg.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Foreslå en kort udstrækningsrutine til folk, der sidder ned hele dagen.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Foreslå fem korte isbryderspørgsmål til et virtuelt teammøde.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Foreslå tre idéer til sund morgenmad til en travl uge.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Foreslå tre stærke åbningsreplikker til et oplæg om teamwork.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Opsummer teksten, jeg indsætter herefter, i fem punkter.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Opsummer teksten, jeg indsætter herefter, i ét kort afsnit.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Opsummering</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumé</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT-fil</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Målgruppe</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Lær trin for trin, hvordan man faktoriserer polynomier. Forklar almindelige teknikker, f.eks. at sætte største fælles faktor uden for parentes, faktorisere trinomier og genkende særlige mønstre, med gennemregnede eksempler.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Lær mig ti nyttige hverdagsudtryk på spansk med deres betydning.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Lær grundprincipperne i brøker på en begyndervenlig måde. Forklar ækvivalente brøker, forkortning og sammenligning af brøker samt de fire regnearter med tydelige eksempler og øvelser.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Vilkår og betingelser</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Servicevilkår</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Test dig selv med hurtige spørgsmål.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Takkebrev</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Chatlageret kunne ikke åbnes, så denne sessions chats findes kun i hukommelsen og går tabt, når Ploq lukkes.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Filen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Den valgte fil overskrider grænsen på 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Serveren kunne ikke nås. Din besked er tilbage i tekstfeltet: tjek din forbindelse, og send den igen.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>AI-behandling hos tredjepart</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Dette svar blev afbrudt, før det var færdigt.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Filen er beskyttet med adgangskode og kan ikke åbnes. Upload en anden fil.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Denne version understøttes ikke længere.
Opdater for at fortsætte med at bruge appen.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Eftertænksom</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Rejseplanlægger</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Rejsebudget</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Populære modeller</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Populære værktøjer</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Prøv eksempel</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Gør idéer til flotte
billeder på et øjeblik.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Gør lang tekst til dens hovedpunkter.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Gør mine arbejdsopgaver til tre resultatpunkter til et CV.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Gør de rå mødenoter, jeg indsætter herefter, til et overskueligt resumé med opgaver.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Forstå nye emner trin for trin.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Forstå forhold og proportioner klart.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Forstå Pythagoras' sætning med eksempler.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Opdater app</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Opdater nu</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Opdatering påkrævet</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Opdater nu for at få de nyeste
funktioner og ændringer.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Upload nu</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Upload billede af plante</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Upload eller træk og slip dit
billede her (grænse: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Brug rester</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Ordforråd</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Akvarel</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Websøgning</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Websøgning er ikke tilgængelig for denne model</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Weekendtur</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Ugeplan</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Ugentlig statusopdatering</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Velkommen til Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Hvilken plante er det, og hvad ser du om dens tilstand på dette billede?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-dokument</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Ord, du vil have med i dit firmanavn.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbejde</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Løs en algebraopgave trin for trin.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Verdenshistorie</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Skriv en SWOT-analyse for [virksomhed eller produkt]. Angiv de vigtigste styrker, svagheder, muligheder og trusler, hver med en kort forklaring, og afslut med tre strategiske anbefalinger.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Skriv en budgetanmodning til [godkender] om [beløb] til at finansiere [projekt eller indkøb]. Forklar behovet, omkostningsfordelingen, de forventede fordele og konsekvenserne af ikke at finansiere det.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Skriv et forretningsforslag fra [firmanavn], der tilbyder [produkt eller tjeneste] til [kunde]. Medtag et resumé, kundens problem, den foreslåede løsning, leverancer, tidsplan, priser og næste skridt.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Skriv en virksomhedspolitik om [emne, f.eks. hjemmearbejde] for [virksomhed]. Medtag formål, omfang, regler, ansvar, procedurer og datoen for ikrafttræden.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Skriv en virksomhedsprofil for [firmanavn], en virksomhed inden for [branche] grundlagt i [år]. Beskriv mission, ydelser, vigtige kunder, team, resultater og kontaktoplysninger.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Skriv en ansøgning til en stilling som marketingassistent.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Skriv en ansøgning til stillingen som [stillingsbetegnelse] hos [virksomhed]. Fremhæv min erfaring inden for [område], mine vigtigste resultater, og hvorfor jeg passer godt til stillingen og virksomheden.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Skriv en kundecase om, hvordan [kunde] brugte [produkt eller tjeneste] til at løse [problem]. Beskriv udfordringen, løsningen, målbare resultater, og medtag et citat fra kunden.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Skriv en opfølgningsmail efter et møde med [person eller virksomhed] om [emne]. Tak dem, opsummer det aftalte, angiv de næste skridt med datoer, og inviter dem til at tilføje det, der mangler.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Skriv et formelt klagebrev til [virksomhed] om [problem med produkt eller tjeneste] den [dato]. Beskriv problemet, dets konsekvenser, hvad jeg allerede har prøvet, og hvilken løsning jeg forventer.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Skriv et formelt brev til [firmanavn] med forslag om samarbejde inden for [samarbejdsområde]. Forklar de gensidige fordele, hvad hver part vil bidrage med, og foreslå et møde for at drøfte detaljerne.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Skriv et formelt brev til [modtager] med anmodning om [det, du har brug for]. Forklar årsagen til anmodningen, de relevante detaljer og datoen, hvor der senest skal foreligge et svar.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Skriv en venlig e-mail, der afslår et tilbud, men holder døren åben.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Skriv en stillingsbeskrivelse for en [stillingsbetegnelse] hos [virksomhed]. Medtag et overblik over rollen, hovedopgaver, krævede kvalifikationer, ønskede kompetencer, arbejdsforhold og hvordan man søger.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Skriv et ansættelsestilbud til [kandidatens navn] til stillingen som [stillingsbetegnelse]. Angiv startdato, løn, goder, arbejdstid, nærmeste leder og fristen for at takke ja.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Skriv en ansøgning om orlov til [lederens navn] om [type orlov] fra [startdato] til [slutdato] på grund af [årsag]. Nævn overdragelse og tilgængelighed.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Skriv en hensigtserklæring fra [dit firma] til [anden part], der udtrykker hensigten om at [købe, samarbejde eller investere] vedrørende [emne]. Skitsér de vigtigste vilkår og næste skridt.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Skriv en anbefaling for [den studerendes navn], der søger optagelse på [uddannelse eller universitet]. Beskriv hvordan jeg kender den studerende, de faglige styrker, personligheden og hvorfor vedkommende vil klare sig godt.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Skriv et brev til kunderne hos [virksomhed], der meddeler [ændring, f.eks. nye åbningstider eller en prisændring] fra [dato]. Forklar årsagen, hvad det betyder for dem, og hvem de kan kontakte.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Skriv et månedligt nyhedsbrev for [virksomhed eller fællesskab] for [måned]. Medtag en kort indledning, tre nyheder, et kommende arrangement og en opfordring til handling.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Skriv et ledelsesresumé på én side om [projekt eller rapport] til den øverste ledelse. Angiv formål, vigtigste resultater, anbefaling og forventet effekt i et klart og kortfattet sprog.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Skriv en medarbejderevaluering af [medarbejderens navn], [stillingsbetegnelse], for perioden [periode]. Vurder opnåede mål, styrker og forbedringsområder, og sæt tre mål for næste periode.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Skriv en høflig betalingspåmindelse til [kunde] om faktura [nummer] på [beløb], forfalden [dato]. Gentag betalingsoplysningerne og bed kunden bekræfte, hvornår betalingen sker.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Skriv et høfligt svar på en e-mail, der beder om et møde i næste uge.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Skriv en pressemeddelelse, der annoncerer [nyhed, f.eks. en produktlancering] fra [virksomhed] den [dato]. Medtag en overskrift, et stærkt indledende afsnit, et citat fra [talsperson], vigtige detaljer og en virksomhedsbeskrivelse.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Skriv en privatlivspolitik for [navn på websted eller app]. Forklar hvilke personoplysninger der indsamles, hvorfor, hvordan de opbevares og beskyttes, hvem de deles med, og hvordan brugerne kan udøve deres rettigheder.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Skriv en produktbeskrivelse af [produktnavn], en [type produkt] til [målkunde]. Fremhæv de vigtigste funktioner, fordele og hvad der gør den anderledes, i en overbevisende tone.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Skriv et professionelt undskyldningsbrev fra [virksomhed] til [kunde] om [problem]. Anerkend problemet, tag ansvar, forklar de korrigerende tiltag, og tilbyd [kompensation].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Skriv et professionelt opsigelsesbrev til [lederens navn] hos [virksomhed]. Angiv min sidste arbejdsdag, [dato], tak for mulighederne, og tilbyd hjælp med overdragelsen.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Skriv et referencebrev for [navn], der arbejdede som [stillingsbetegnelse] under min ledelse fra [startdato] til [slutdato]. Beskriv opgaver, styrker og resultater.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Skriv et forskningsforslag om [forskningsemne]. Medtag baggrund, forskningsspørgsmål, mål, metode, forventede resultater, tidsplan og overskrifterne til litteraturlisten.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Skriv en kort opfølgende e-mail efter en jobsamtale.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Skriv et kort professionelt resumé til CV'et for en junior webudvikler.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Skriv en standardprocedure for [proces] hos [virksomhed]. Medtag formål, omfang, roller, nødvendige materialer, nummererede trin-for-trin-instruktioner og kvalitetskontrol.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Skriv et resumé til aktionærerne af bestyrelsesmødet i [organisation] den [dato]. Dæk økonomiske resultater, strategiske beslutninger, vedtagne beslutninger og kommende prioriteter.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Skriv en kursusplan for et kursus på [antal] uger om [fag] for [målgruppe]. Medtag kursusbeskrivelse, mål, ugentlige emner, læsestof, opgaver, bedømmelse og regler.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Skriv et takkebrev til [modtager] for [årsag]. Udtryk konkret påskønnelse, nævn hvilken forskel det gjorde, og afslut varmt og professionelt.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Skriv en ugentlig statusrapport for [projekt eller team] for ugen [dato]. Opsummer afsluttet arbejde, igangværende arbejde, forhindringer, risici og prioriteter for næste uge.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Skriv en dagsorden til et teammøde på en time om en produktlancering.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Skriv en rapport om [hændelse], der fandt sted på [sted] den [dato]. Beskriv hvad der skete, de involverede personer, konsekvenserne, de straks iværksatte tiltag og tiltag til at forebygge det.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Skriv et internt notat til [afdeling eller alle medarbejdere] fra [afsender] om [emne]. Angiv formålet, de vigtigste oplysninger, hvad medarbejderne skal gøre, og hvornår.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Skriv brandretningslinjer for [brandnavn]. Beskriv brandets mission, personlighed, tone, brug af logo, farvepalet, typografi og eksempler på, hvad man bør og ikke bør gøre.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Skriv klare e-mails i den rette tone.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Skriv et formelt referat af mødet i [team eller udvalg] den [dato]. Medtag deltagere, dagsordenspunkter, et resumé af hver drøftelse, trufne beslutninger og opgaver med ansvarlige og frister.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Skriv noter fra opstartsmødet for projektet [projektnavn]. Dæk mål, omfang, roller og ansvar, milepæle, kommunikationsplan og åbne spørgsmål.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Skriv talenoter til et slide, der viser vores kvartalsresultater.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Skriv servicevilkår for [navn på websted eller app], [kort beskrivelse]. Dæk accept af vilkårene, brugerkonti, acceptabel brug, betalinger, immaterielle rettigheder, ansvarsfraskrivelser og ophør.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Skrivning</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Din smarte AI-ledsager til søgning, analyse og meget mere.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Din chat er gemt. Du kan altid vende tilbage til den.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Dine chats kan ikke gemmes</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Din fil er gemt. Du kan altid vende tilbage til den.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Dit billede er gemt. Du kan vende tilbage til det, når du har brug for det</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Dine beskeder og de filer, du vedhæfter, herunder billeder, PDF'er og dokumenter, sendes til Google Gemini for at generere svar. Kun det indhold, du vælger at sende, overføres, og det behandles efter deres vilkår og privatlivspolitik. Ingen andre person- eller enhedsdata deles med dem.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Jura</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Breve</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Uddannelse</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Forretning</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Møder</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Markedsføring</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Kontor</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Karriere</translation>
    </message>
</context>
</TS>
