<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D render</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Japonská zahrada s jezírkem s kapry koi a dřevěným mostem.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Viktoriánský skleník plný exotických rostlin.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Bambusový les, jímž prosvítají paprsky světla.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Rušný noční trh osvětlený stovkami papírových lampionů.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Rušný kosmodrom s loděmi přilétajícími ze vzdálených galaxií.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Kaňon vyhloubený řekou pod růžovou oblohou.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Kočka astronautka vznášející se v kosmické lodi.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Stezka s rozkvetlými sakurami vedoucí k horské svatyni.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Hodinové město, kde má každá budova ozubená kola.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Barevný korálový útes plný tropických ryb.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Útulná chata u zasněžené hory.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Útulná kuchyně s čerstvým chlebem chladnoucím na stole.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Útulná knihovna s křesly a praskajícím krbem.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Útulný čtenářský koutek u deštivého okna.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Krystalová jeskyně třpytící se fialovými a modrými drahokamy.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Kyberpunková ulička s hologramy a kouřícími průduchy.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Pouštní karavana velbloudů přecházející zlaté duny.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Pouštní oáza s vysokými palmami pod žhnoucím západem slunce.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Drak spící na hoře zlatých mincí.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Vesnička víl postavená uvnitř obřích hub.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Rodina tučňáků schoulená k sobě ve sněhové bouři.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Pole slunečnic táhnoucí se k dalekým horám.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Tulipánové pole s větrným mlýnem v pozadí.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Flotila papírových lodiček plující deštivou ulicí.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Létající ostrov s vodopády padajícími do mraků.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Festival plovoucích lampionů nad klidnou řekou.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Mlhavé molo táhnoucí se do tichého šedého moře.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Zamrzlý vodopád třpytící se v zimním slunci.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Futuristické město na Marsu s kupolovitými stavbami a terraformovanou krajinou.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Futuristické město s létajícími auty a neonovými světly.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Futuristický vlak klouzající skleněným tunelem.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Obří želva nesoucí na krunýři malou vesničku.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Obří strom nesoucí ve větvích zářící město.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Město pod skleněnou kupolí na dně oceánu.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Hejno zářících medúz unášené temným oceánem.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Gotická katedrála osvětlená svícemi o půlnoci.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Velký taneční sál se zlatými lustry a tanečníky.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Strašidelné sídlo na kopci během bouřky.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Stádo divokých koní běžících přes otevřenou prérii.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Domek ve stylu hobitů postavený do travnatého svahu.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Festival horkovzdušných balonů nad zvlněnými zelenými kopci.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Kolibřík sající nektar z jasného květu.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Rytíř tváří v tvář obřímu kamennému golemovi ve zničeném městě.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Levandulové pole v Provence ve zlaté hodince.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Maják stojící vzpřímeně proti rozbouřenému oceánu.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Živý karneval s ruským kolem za soumraku.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Osamělá silnice pouští pod oblohou plnou hvězd.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Kouzelný obchod s lektvary plný zářících lahviček.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Majestátní lev odpočívající na skále při západu slunce.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Louka plná lučních květin s motýly na jaře.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Středověká vesnice slavící dožínky.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Laguna mořských panen ukrytá za útesy.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Horské jezero odrážející zasněžené vrcholy při východu slunce.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Horská vesnice s terasovitými rýžovými poli.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Mystický les se zářícími stromy pod hvězdnou oblohou.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Neonová herna z osmdesátých let.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Panda jedoucí bambus v mlžném horském lese.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Klidný zenový klášter obklopený bambusem.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Fénix povstávající z plamenů proti temné obloze.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Pirátská loď bojující s obřími vlnami za úplňku.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Lední medvědice s mládětem kráčející po arktickém ledu.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Tichý přístav za úsvitu s rybářskými loďkami a rackami.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Deštivá městská ulice odrážející barevné vývěsní štíty.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Liška obecná stočená ve spánku v zasněženém borovém lese.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Řeka vinoucí se kaňonem z červených skal.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Robotický zahradník pečující o květiny ve skleníku.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Střešní zahrada s výhledem na zářící noční město.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Plachetnice unášená klidným mořem za soumraku.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Samuraj stojící v poli vysoké trávy za soumraku.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Tajná podzemní laboratoř, kde šílení vědci provádějí zakázané pokusy.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Klidná pláž s palmami a křišťálově čistou vodou.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Ospalá vesnice pod přikrývkou čerstvého sněhu.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Malá kavárna na dlážděné ulici v Paříži.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Irbis plížící se po skalnatém horském hřebeni.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Zasněžená horská chata zářící teplým světlem.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Sněžná sova sedící na větvi pod polární září.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Vesmírná stanice obíhající planetu s prstenci při východu slunce.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Vesmírná velryba plující barevnou mlhovinou.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Steampunková vzducholoď plující nad městem mosazných věží.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Vichřice barevného podzimního listí v městském parku.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Pouliční muzikant hrající na housle v dešti.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Malý ježek se šálou v podzimním lese.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Nádraží v oblacích s létajícími vlaky.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Vesnice domků na stromech propojených provazovými mosty.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Tropický ostrov shora s tyrkysovou vodou.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Vikingská loď plující ledovými fjordy.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Veterán zaparkovaný u jídelny na Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Historický vlak přejíždějící kamenný most na podzim.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Sopečná erupce pod hvězdnou noční oblohou.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Vodopád padající do tyrkysové tůně v džungli.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Rozmarná sladká země se stromy z lízátek a řekami kakaa.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Věž čaroděje s knihami a magickými artefakty.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>AI název firmy</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI generátor názvů firem</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI generátor dokumentů</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI humanizér</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI generátor obrázků</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI generátor hesel</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>AI zadání</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Úspěchy</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Přidat písmena</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Přidat čísla</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Přidat fotky a soubory</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Přidat speciální znaky</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Programy a zápisy pro soustředěné schůzky.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Opuštěný zábavní park zarostlý popínavými rostlinami.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Pro pokračování je nutné aktivní připojení k internetu.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Starobylý chrám ukrytý hluboko v mlžném deštném pralese.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Astronaut zapichující vlajku na cizí planetě.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Elfí město postavené mezi obřími prastarými stromy.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Začarovaný hrad na kopci zahalený mlhou.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Začarovaný les, kde stromy zpívají dávné písně.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Staré knihkupectví s vysokými regály a spící kočkou.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Podmořské království s korálovými paláci a zářícími rybami.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Oznámení zákazníkům</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Omluvný dopis</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Vzhled aplikace</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Opravdu chcete smazat všechny chaty? Tuto akci nelze vrátit.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Opravdu chcete tento chat smazat? Tuto akci nelze vrátit.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Umělecký styl</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Zeptejte se na cokoli z matematiky nebo vyberte téma, které se chcete naučit.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Poměr stran</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Přílohy nejsou pro tento model k dispozici</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Základy přírodních věd</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideální ke sdílení
a tisku</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Shrnutí jednání představenstva</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Manuál značky</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Žádost o rozpočet</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Vybudujte si pevné základy lineárních rovnic.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Typ podnikání</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Osnova podnikatelského plánu</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Obchodní nabídka</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Pokračováním souhlasíte s našimi dokumenty </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Přesně vypočítejte obsah kruhu.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Vypočítej obsah kruhu z daného poloměru. Ukaž celý vzorec, vysvětli každý krok výpočtu, správně dosaď hodnoty a uveď výsledek ve správných jednotkách.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historie chatů</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat byl uložen</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Vyberte formát souboru</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Kino</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Filmový</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasický</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blok kódu</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Kolegové</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Interní sdělení</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Profil společnosti</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Porovnej dvě myšlenky</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Vysvětlovač pojmů</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Sebevědomý</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Převádějte desetinná čísla na zkrácené zlomky.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Převeď tento text ve stylu AI [Platforma využívá AI ke generování rychlých, přesných a kontextově citlivých odpovědí.] do přirozeného, profesionálního a čtenářsky přívětivého jazyka.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Uvařte něco dobrého z toho, co máte doma.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Zkopírováno</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Zkopírováno do schránky</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Kopírovat heslo</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Opravte gramatiku a pravopis a zachovejte svůj styl.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Oprav gramatiku a pravopis textu, který vložím, aniž bys změnil jeho význam.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Sylabus kurzu</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Motivační dopis</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Vytvoř podnikatelský plán pro [typ podnikání] v [město nebo region]. Pokryj popis podniku, cílový trh, konkurenci, marketingovou strategii, provoz, vedení a finanční přehled na tři roky.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Vytvoř podrobnou osnovu eseje, která dokazuje, že [teze]. Uveď úvod s tezí, tři hlavní části s argumenty a důkazy, protiargumenty a závěr.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Vytvoř plán [délka]minutové hodiny předmětu [předmět] na téma [téma] pro [ročník nebo úroveň]. Uveď výukové cíle, pomůcky, úvod, aktivity, hodnocení a domácí úkol.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Vytvoř marketingový plán pro [produkt nebo služba] zaměřený na [cílová skupina]. Uveď cíle, positioning, kanály, obsahový kalendář na tři měsíce, rozpočet a ukazatele úspěchu.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Vytvoř profesní životopis pro [jméno], [pracovní pozice] s [počet] lety praxe v oboru [obor]. Uveď shrnutí profilu, klíčové dovednosti, pracovní zkušenosti s úspěchy, vzdělání a certifikace.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Vytvoř projektový plán pro [název projektu]. Uveď cíle, rozsah, výstupy, harmonogram s milníky, role v týmu, rozpočet, rizika a způsob vykazování postupu.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Vytvoř studijního průvodce pro [předmět nebo zkouška] pokrývajícího [témata]. Shrň klíčové pojmy, definice a vzorce a přidej deset cvičných otázek s odpověďmi.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Sestav dvacetiminutové cvičení doma bez pomůcek.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Vytvoř dvoutýdenní plán pro sociální sítě pro [značka] na [platformy]. Uveď cíl každého týdne a příspěvek na každý den s textem, formátem a doporučeným časem.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Vytvoř program [délka]minutové schůzky na téma [téma] s účastníky [účastníci]. Uveď každý bod s přednášejícím a časem a popiš cíl schůzky.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Vytvoř kontrolní seznam pro nástup nového pracovníka na pozici [pracovní pozice] ve firmě [firma]. Rozděl ho na před prvním dnem, první den, první týden a první měsíc, s odpovědnou osobou u každého úkolu.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Vytvářejte a upravujte
dokumenty bez námahy.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Případová studie zákazníka</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Každodenní fráze</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Datum vytvoření</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Odmítnout nabídku</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Smazat všechny chaty?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Smazat chat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Popište svůj obrázek...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Stáhnout DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Stáhnout PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Stáhnout TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Sepiš omezenou plnou moc, kterou [zmocnitel] zmocňuje [zmocněnec] k [konkrétní úkony] od [datum začátku] do [datum konce]. Uveď udělená oprávnění, jejich meze a jak zanikají.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Sepiš vzájemnou dohodu o mlčenlivosti mezi [strana A] a [strana B] pro jednání o [účel]. Uveď definici důvěrných informací, povinnosti, výjimky, dobu trvání a rozhodné právo.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Sepiš nájemní smlouvu k bytu na adrese [adresa nemovitosti] mezi [pronajímatel] a [nájemce]. Uveď nájemné, kauci, dobu nájmu, povinnosti údržby, domovní řád a výpovědní lhůty.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Sepiš smlouvu o poskytování služeb mezi [poskytovatel] a [klient] na [popis služeb]. Pokryj rozsah, odměnu, platební podmínky, dobu trvání, ukončení, odpovědnost a důvěrnost.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Navrhujte, vylepšujte a přetvářejte texty pro každou příležitost.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Upravit zprávu</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Upravit název</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Upravitelný dokument
s formátováním</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>Asistent e-mailů</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Sem napište text...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Sem napište svůj prompt...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Napište vlastní požadavek...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Osnova eseje</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Každodenní život</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Vše, co potřebujete k tvorbě, správě a zabezpečení.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Vzrušující</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Manažerské shrnutí</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Vysvětli jednoduchými slovy, jak funguje fotosyntéza.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Vysvětli, jak funguje internet, pomocí přirovnání z běžného života.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Vysvětli, jak vypočítat procentní nárůst pomocí správného vzorce. Projdi každý krok na praktických příkladech, vysvětli, jak výsledky interpretovat, a přidej cvičení.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Vysvětli jasně a krok za krokem, jak převést desetinná čísla na zlomky. Uveď příklady konečných i periodických desetinných čísel a ukaž, jak výsledný zlomek zkrátit.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Vysvětli krok za krokem, jak řešit kvadratické rovnice. Pokryj metody jako rozklad na součin, doplnění na čtverec a vzorec pro kořeny. Přidej řešené příklady, vysvětli, kdy se která metoda hodí, a upozorni na časté chyby.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Vysvětli poměry a úměrnost jasně a srozumitelně. Ukaž, jak zjednodušovat poměry, řešit úlohy na úměrnost a používat tyto pojmy v reálných situacích, s řešenými příklady.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Vysvětli jednoduše</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Vysvětli Pythagorovu větu jednoduše. Popiš, jak platí pro pravoúhlé trojúhelníky, ukaž vzorec na praktických příkladech a přidej cvičení s řešením krok za krokem.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Vysvětli rozdíl mezi počasím a klimatem.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Vysvětli text, který vložím, tak, aby mu rozumělo desetileté dítě.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Vysvětli, kdy se v italštině používá minulý čas, a uveď tři příklady.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Prozkoumat Ploqy</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Objevte základy pravděpodobnosti.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Exportovat chat</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export se nezdařil</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Obrázek se nepodařilo načíst</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Rodiny</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Fantasy umění</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Soubor byl uložen.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Soubor je příliš velký</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Najděte dokonalý název
pro svůj podnik.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Fitness kouč</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Oprav můj text</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Navazující e-mail</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Navazující zpráva</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Pro dítě</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Pro rozsáhlé
úpravy</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formální</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Formální stížnost</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Přátelé</translation>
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
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Vytvářejte
AI obrázky</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Vytvořit název</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Vytvářejte silná
a bezpečná hesla.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Nechte si vysvětlit jakoukoli myšlenku jednoduchými slovy.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Použij přirovnání</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Oprava gramatiky</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Praktická pomoc pro domácnost, jídlo a cestování.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Zdravá snídaně</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Dobrý den!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Nápověda a podpora</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Pomoz mi naplánovat rozpočet na pětidenní cestu.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Cvičení doma</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Jak vám dnes mohu pomoci?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Polidšti obsah [Aplikace obsahuje pokročilé funkce, které zlepšují interakci s uživatelem a vytvářejí plynulý zážitek.] zlepšením čitelnosti, tónu a plynulosti bez změny sdělení.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Rozumím</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Prolomení ledů</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generátor obrázků</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Vytvoření obrázku se nezdařilo. Zkuste to prosím za chvíli znovu.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Obrázek byl úspěšně uložen</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Zpráva o incidentu</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Obor</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Vstup</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirativní</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Instalace…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet není k dispozici</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Představ pojem pravděpodobnosti jednoduchým jazykem. Vysvětli výsledky, jevy, prostory výsledků a vzorce pravděpodobnosti na příkladech z běžného života a přidej cvičení s řešením.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Neplatný typ obrázku…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Upomínka faktury</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Popis pracovní pozice</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Udržujte rostliny zdravé
díky chytrým tipům.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Hlavní body</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Klíčová slova (volitelné)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Jazykový lektor</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Jazyky</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Dlouhý</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Spustit po přihlášení</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Naučte se matematiku
a snadno
řešte
příklady.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Naučte se zlomky na jednoduchých příkladech.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Naučte se základy rozkladu mnohočlenů.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Naučte se počítat procentní nárůst.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Učení</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Žádost o dovolenou</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Plán hodiny</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Prohlášení o záměru</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Sestav seznam věcí na týdenní letní dovolenou.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Vytvoř kvíz s pěti otázkami s výběrem odpovědí o světových dějinách.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Vytvoř kvíz s pěti otázkami ze základů přírodních věd, s odpověďmi na konci.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Vytvoř kvíz s deseti anglickými slovy, ke kterým se mají přiřadit významy.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Sestav týdenní plán pro začátečníka, který chce začít běhat.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Udělej ho formální</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Zkrať ho</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Dodejte textu přirozený
a poutavý tón.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Uprav tento text [Děkujeme za trpělivost, zatímco náš tým pracuje na co nejrychlejším vyřešení problému.] tak, aby zněl méně roboticky a více konverzačně, profesionálně a poutavě.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Marketingový plán</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Zvládněte kvadratické rovnice.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Doučování matematiky</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Plánovač schůzek</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Program schůzky</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Zápis ze schůzky</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Zápis ze schůzky</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Zpráva nebyla odeslána</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalistický</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Preferovaná délka názvu</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nové</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nový chat</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>K dispozici je aktualizace</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Zpravodaj</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Žádné konverzace!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Žádný poštovní program</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Není nastaven žádný poštovní program. Adresa podpory byla zkopírována do schránky:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Žádné odpovídající chaty</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Dohoda o mlčenlivosti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Teď ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Nabídka zaměstnání</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Olejomalba</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Kontrolní seznam pro nástup</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Jedno místo, všechny nástroje ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Jeden odstavec</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Úvodní věta</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Navrhni osnovu prezentace o deseti snímcích o obnovitelné energii.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Navrhněte osnovu snímků a hlavní body projevu.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Seznam věcí na cestu</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Dopis o partnerství</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Generátor hesel</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Délka hesla</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Minulý čas</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Vložit text</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Kresba tužkou</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Hodnocení pracovního výkonu</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotografický</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Naplánuj pohodový víkendový výlet do města u moře.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Plánujte cesty, trasy a seznamy věcí na sbalení.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Plánujte, organizujte a prezentujte svou práci.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Péče o rostliny</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Hraj číšníka v kavárně v Německu a mluv se mnou jednoduchou němčinou.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot je nezávislá aplikace třetí strany. Nejsme přidruženi ke společnosti Google ani ke Gemini, ani jimi schváleni či sponzorováni. K funkcím založeným na AI používáme rozhraní API společnosti Google.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: AI chatbot</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Směrnice</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Na výšku</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Plná moc</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Procvičujte nový jazyk s trpělivým lektorem.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Připrav cenovou nabídku od [tvoje firma] pro [klient] na [seznam produktů nebo služeb s množstvím]. Uveď popisy položek, jednotkové ceny, součty, dobu platnosti, platební a dodací podmínky.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Příprava aktualizace…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Ukažte své zkušenosti v nejlepším světle.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Pomocník s prezentacemi</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Tisková zpráva</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Zásady ochrany osobních údajů</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Zásady ochrany osobních údajů</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Popis produktu</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesionální</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Profesní životopis</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Poznámky z úvodní schůzky projektu</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Projektový plán</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Zadání</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Chráněný soubor PDF.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Podej srozumitelný úvod do lineárních rovnic. Vysvětli proměnné, konstanty a koeficienty a jak řešit lineární rovnice s jednou neznámou, s příklady krok za krokem a cvičeními.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Rychlá večeře</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Tvůrce kvízů</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Cenová nabídka</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Předčítání není k dispozici</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Předčítání odpovědí vyžaduje řečový modul, například speech-dispatcher nebo flite. Nainstalujte jej, chcete-li předčítání používat.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Nápady na recepty</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Doporučení pro studenta</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Vytvořit znovu</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Doporučující dopis</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Vylepši následující text [Schůzka se konala za účelem přezkoumání novinek v projektu, zhodnocení pokroku a určení oblastí, které vyžadují pozornost.] tak, aby působil autenticky, plynule a dobře se četl.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Vygenerovat znovu</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Pro hledání na webu odeberte přílohu</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Pro přidání přílohy vypněte hledání na webu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Nájemní smlouva</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Zdvořilá odpověď</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Žádost</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Výzkumný návrh</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Výpověď</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Náhled výsledku</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Tvůrce životopisů</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Přepiš text, který vložím, formálním tónem.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Přepiš tento text [Naše společnost poskytuje efektivní řešení, která zlepšují pracovní postupy a produktivitu na více platformách.] tak, aby zněl přirozeněji, jasněji a lidštěji a zachoval si původní význam.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Hraní rolí</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>Analýza SWOT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Uložit jako .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Uložit jako DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Uložit jako TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Uložit jako dokument Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Hledat v chatech...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Hledat na webu</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Smlouva o poskytování služeb</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Sdílet s přáteli</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Krátký</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Zkrať text, který vložím, na polovinu a zachovej jeho hlavní sdělení.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Jednoduché cviky, jak zůstat v pohybu.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Snadno zjednodušujte algebraické výrazy.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Zjednoduš zadaný algebraický výraz krok za krokem. Sluč podobné členy, použij potřebná algebraická pravidla a vysvětli každou úpravu až do nejjednoduššího tvaru.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Osnova snímků</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Příspěvky a popisky
pro sociální sítě</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Plán pro sociální sítě</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Vyřeš algebraickou úlohu a jasně ukaž každý krok. Vysvětli úvahu za každým krokem, pečlivě zjednoduš výrazy a ověř, že je konečný výsledek správný.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Přečíst nahlas</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Poznámky řečníka</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Čtverec</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Standardní operační postup</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Příběhy</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Protahování</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Studijní průvodce</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Navrhni rychlou večeři z těstovin a zeleniny, která zabere dvacet minut.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Navrhni recept, který využije zbylou rýži a vejce.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Navrhni krátkou sestavu protahování pro lidi, kteří celý den sedí.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Navrhni pět krátkých otázek na prolomení ledů pro online poradu týmu.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Navrhni tři nápady na zdravou snídani na rušný týden.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Navrhni tři silné úvodní věty pro přednášku o týmové spolupráci.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Shrň text, který vložím, do pěti odrážek.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Shrň text, který vložím, do jednoho krátkého odstavce.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Shrnovač</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Shrnutí</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Soubor TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Cílová skupina</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Vysvětli krok za krokem, jak rozkládat mnohočleny na součin. Popiš běžné postupy, jako je vytýkání největšího společného dělitele, rozklad trojčlenů a rozpoznávání vzorců, s řešenými příklady.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Nauč mě deset užitečných každodenních frází ve španělštině i s jejich významem.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Vysvětli základy zlomků srozumitelně pro začátečníky. Probírej rovnocenné zlomky, krácení a porovnávání zlomků i základní početní operace s jasnými příklady a cvičeními.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Podmínky použití</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Podmínky služby</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Vyzkoušejte se rychlými otázkami.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Děkovný dopis</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Úložiště chatů se nepodařilo otevřít, proto jsou chaty této relace uloženy jen v paměti a po ukončení Ploq se ztratí.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Soubor se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Vybraný soubor překračuje limit 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Server není dostupný. Zpráva je zpět v textovém poli: zkontrolujte připojení a odešlete ji znovu.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Zpracování AI třetí stranou</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Tato odpověď byla přerušena dřív, než skončila.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Tento soubor je chráněn heslem a nelze jej otevřít. Nahrajte prosím jiný soubor.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Tato verze již není podporována.
Aktualizujte, abyste mohli aplikaci dál používat.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Uvážlivý</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tón</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Plánovač cest</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Cestovní rozpočet</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Oblíbené modely</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Oblíbené nástroje</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Zkusit příklad</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Proměňte nápady v úžasné
obrázky během okamžiku.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Proměňte dlouhý text v jeho hlavní body.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Přeměň mé pracovní povinnosti na tři body o úspěších do životopisu.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Udělej z hrubých poznámek ze schůzky, které vložím, přehledné shrnutí s úkoly.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Pochopte nová témata krok za krokem.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Pochopte jasně poměry a úměrnost.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Pochopte Pythagorovu větu na příkladech.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Aktualizovat aplikaci</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualizovat nyní</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Je nutná aktualizace</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Aktualizujte nyní a užijte si nejnovější
funkce a změny.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Nahrát fotku rostliny</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Nahrajte nebo sem přetáhněte svůj
obrázek (limit: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Využij zbytky</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Slovní zásoba</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Akvarel</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Hledání na webu</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Hledání na webu není pro tento model k dispozici</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Víkendový výlet</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Týdenní plán</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Týdenní zpráva o stavu</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Vítejte v Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Co je to za rostlinu a čeho si všímáte na jejím stavu na této fotce?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Dokument Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Slova, která chcete mít v názvu firmy.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Práce</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Vyřešte algebraickou úlohu krok za krokem.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Světové dějiny</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Napiš analýzu SWOT pro [firma nebo produkt]. Vyjmenuj hlavní silné a slabé stránky, příležitosti a hrozby, každou s krátkým vysvětlením, a zakonči třemi strategickými doporučeními.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Napiš žádost o rozpočet pro [schvalovatel] ve výši [částka] na financování [projekt nebo nákup]. Vysvětli potřebu, rozpis nákladů, očekávané přínosy a důsledky nefinancování.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Napiš obchodní nabídku společnosti [název firmy], která nabízí [produkt nebo služba] klientovi [klient]. Uveď manažerské shrnutí, problém klienta, navrhované řešení, výstupy, harmonogram, ceny a další kroky.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Napiš firemní směrnici o [téma, např. práce z domova] pro [firma]. Uveď účel, rozsah, pravidla, odpovědnosti, postupy a datum účinnosti.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Napiš profil společnosti [název firmy], firmy z oboru [obor] založené v roce [rok]. Popiš její poslání, služby, klíčové klienty, tým, úspěchy a kontaktní údaje.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Napiš motivační dopis na pozici asistenta marketingu.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Napiš motivační dopis na pozici [pracovní pozice] ve firmě [firma]. Zdůrazni mé zkušenosti v oboru [obor], hlavní úspěchy a proč se na tuto roli a do firmy dobře hodím.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Napiš případovou studii o tom, jak [klient] použil [produkt nebo služba] k vyřešení [problém]. Popiš výzvu, řešení, měřitelné výsledky a přidej citát zákazníka.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Napiš navazující e-mail po schůzce s [osoba nebo firma] na téma [téma]. Poděkuj, shrň dohodnuté body, uveď další kroky s termíny a vyzvi k doplnění toho, co chybí.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Napiš formální stížnost společnosti [firma] ohledně [problém s produktem nebo službou] ze dne [datum]. Popiš problém, jeho dopad, co jsem už zkusil a jaké řešení očekávám.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Napiš formální dopis společnosti [název firmy] s návrhem partnerství v oblasti [oblast spolupráce]. Vysvětli vzájemné přínosy, co by každá strana přispěla, a navrhni schůzku k projednání podrobností.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Napiš formální dopis pro [příjemce] se žádostí o [co potřebuješ]. Vysvětli důvod žádosti, podstatné podrobnosti a datum, do kdy je potřeba odpověď.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Napiš přátelský e-mail, který odmítne nabídku, ale nechá dveře otevřené.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Napiš popis pozice [pracovní pozice] ve firmě [firma]. Uveď přehled role, hlavní povinnosti, požadovanou kvalifikaci, výhodné dovednosti, pracovní podmínky a jak se přihlásit.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Napiš dopis s nabídkou zaměstnání pro [jméno uchazeče] na pozici [pracovní pozice]. Uveď datum nástupu, plat, benefity, pracovní dobu, nadřízeného a termín pro přijetí.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Napiš žádost o dovolenou pro [jméno nadřízeného] na [druh volna] od [datum začátku] do [datum konce] z důvodu [důvod]. Zmiň předání práce a dostupnost.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Napiš prohlášení o záměru od [tvoje firma] pro [druhá strana], které vyjadřuje záměr [koupit, spolupracovat nebo investovat] ve věci [předmět]. Nastiň hlavní podmínky a další kroky.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Napiš doporučující dopis pro [jméno studenta], který se hlásí na [program nebo univerzita]. Popiš, odkud ho znám, jeho studijní přednosti, povahu a proč uspěje.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Napiš dopis zákazníkům společnosti [firma] oznamující [změna, např. nová otevírací doba nebo změna cen] s účinností od [datum]. Vysvětli důvod, co to pro ně znamená a na koho se mohou obrátit.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Napiš měsíční zpravodaj pro [firma nebo komunita] za [měsíc]. Uveď krátký úvod, tři novinky, nadcházející akci a výzvu k akci.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Napiš jednostránkové manažerské shrnutí k [projekt nebo zpráva] pro vrcholové vedení. Uveď účel, hlavní zjištění, doporučení a očekávaný dopad jasným a stručným jazykem.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Napiš hodnocení výkonu pro [jméno zaměstnance], [pracovní pozice], za období [období]. Zhodnoť splněné cíle, silné stránky a oblasti ke zlepšení a stanov tři cíle na další období.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Napiš zdvořilou upomínku klientovi [klient] k faktuře [číslo] na částku [částka] splatné [datum]. Zopakuj platební údaje a požádej o potvrzení, kdy bude platba provedena.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Napiš zdvořilou odpověď na e-mail, který žádá o schůzku příští týden.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Napiš tiskovou zprávu oznamující [novinka, např. uvedení produktu] společnosti [firma] dne [datum]. Uveď titulek, silný úvodní odstavec, citaci od [mluvčí], klíčové podrobnosti a informace o firmě.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Napiš zásady ochrany osobních údajů pro [název webu nebo aplikace]. Vysvětli, jaké osobní údaje se shromažďují, proč, jak se ukládají a chrání, s kým se sdílejí a jak mohou uživatelé uplatnit svá práva.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Napiš popis produktu [název produktu], což je [typ produktu] pro [cílový zákazník]. Zdůrazni hlavní vlastnosti, přínosy a čím se liší, přesvědčivým tónem.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Napiš profesionální omluvný dopis od [firma] pro [zákazník] ohledně [problém]. Uznej problém, převezmi odpovědnost, vysvětli nápravná opatření a nabídni [kompenzace].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Napiš profesionální výpověď pro [jméno nadřízeného] ve firmě [firma]. Uveď můj poslední pracovní den, [datum], poděkuj za příležitosti a nabídni pomoc s předáním práce.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Napiš doporučující dopis pro [jméno], který pracoval jako [pracovní pozice] pod mým vedením od [datum začátku] do [datum konce]. Popiš jeho povinnosti, silné stránky a úspěchy.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Napiš výzkumný návrh na téma [téma výzkumu]. Uveď východiska, výzkumné otázky, cíle, metodiku, očekávané výsledky, harmonogram a nadpisy seznamu literatury.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Napiš krátký navazující e-mail po pracovním pohovoru.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Napiš krátké profesní shrnutí do životopisu juniorního webového vývojáře.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Napiš standardní operační postup pro [proces] ve firmě [firma]. Uveď účel, rozsah, role, potřebné materiály, očíslované pokyny krok za krokem a kontroly kvality.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Napiš pro akcionáře shrnutí jednání představenstva [organizace] ze dne [datum]. Pokryj finanční výsledky, strategická rozhodnutí, schválená usnesení a nadcházející priority.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Napiš sylabus [počet]týdenního kurzu o [předmět] pro [cílová skupina]. Uveď popis kurzu, cíle, týdenní témata, literaturu, úkoly, hodnocení a pravidla.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Napiš děkovný dopis pro [příjemce] za [důvod]. Vyjádři konkrétní uznání, zmiň, jaký to mělo přínos, a zakonči vřele a profesionálně.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Napiš týdenní zprávu o stavu pro [projekt nebo tým] za týden od [datum]. Shrň dokončenou práci, rozpracovanou práci, překážky, rizika a priority na příští týden.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Napiš program hodinové týmové schůzky o uvedení produktu na trh.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Napiš zprávu o [incident], k němuž došlo v [místo] dne [datum]. Popiš, co se stalo, zúčastněné osoby, dopad, okamžitě přijatá opatření a opatření k prevenci.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Napiš interní sdělení pro [oddělení nebo všichni zaměstnanci] od [odesílatel] na téma [téma]. Uveď účel, klíčové informace, co musí zaměstnanci udělat a do kdy.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Napiš manuál značky [název značky]. Popiš poslání, osobnost, tón komunikace, používání loga, barevnou paletu, typografii a příklady toho, co dělat a čemu se vyhnout.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Pište jasné e-maily ve správném tónu.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Napiš formální zápis ze schůzky [tým nebo výbor] konané [datum]. Uveď účastníky, body programu, shrnutí každé diskuse, přijatá rozhodnutí a úkoly s odpovědnými osobami a termíny.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Napiš poznámky z úvodní schůzky projektu [název projektu]. Pokryj cíle, rozsah, role a odpovědnosti, milníky, komunikační plán a otevřené otázky.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Napiš poznámky řečníka ke snímku s našimi čtvrtletními výsledky.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Napiš podmínky služby pro [název webu nebo aplikace], [krátký popis]. Pokryj přijetí podmínek, uživatelské účty, přípustné užívání, platby, duševní vlastnictví, vyloučení odpovědnosti a ukončení.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Psaní</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Váš chytrý AI společník pro hledání, analýzu a další.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Váš chat byl uložen. Můžete se k němu kdykoli vrátit.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Chaty nelze uložit</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Váš soubor byl úspěšně uložen. Můžete se k němu kdykoli vrátit.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Váš obrázek byl uložen. Můžete se k němu kdykoli vrátit</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Vaše zprávy a přiložené soubory, včetně obrázků, PDF a dokumentů, se odesílají do služby Google Gemini, která generuje odpovědi. Přenáší se pouze obsah, který se rozhodnete odeslat, a zpracovává se podle jejích podmínek a zásad ochrany soukromí. Žádné další osobní údaje ani údaje o zařízení se s ní nesdílejí.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Právo</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Dopisy</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Vzdělávání</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Podnikání</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Schůzky</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Marketing</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Kancelář</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Kariéra</translation>
    </message>
</context>
</TS>
