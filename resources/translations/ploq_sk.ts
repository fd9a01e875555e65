<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D render</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Japonská záhrada s jazierkom s kaprami koi a dreveným mostom.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Viktoriánsky skleník plný exotických rastlín.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Bambusový les, ktorým presvitajú lúče svetla.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Rušný nočný trh osvetlený stovkami papierových lampiónov.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Rušný kozmodróm s loďami prilietajúcimi zo vzdialených galaxií.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Kaňon vyhĺbený riekou pod ružovou oblohou.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Mačka astronautka vznášajúca sa v kozmickej lodi.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Chodník rozkvitnutých sakúr vedúci k horskej svätyni.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Hodinové mesto, kde má každá budova ozubené kolesá.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Farebný koralový útes plný tropických rýb.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Útulná chata pri zasneženej hore.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Útulná kuchyňa s čerstvým chlebom chladnúcim na stole.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Útulná knižnica s kreslami a praskajúcim krbom.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Útulný čitateľský kútik pri daždivom okne.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Krištáľová jaskyňa trblietajúca sa fialovými a modrými drahokamami.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Kyberpunková ulička s hologramami a dymiacimi prieduchmi.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Púštna karavána tiav prechádzajúca zlatými dunami.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Púštna oáza s vysokými palmami pod žiariacim západom slnka.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Drak spiaci na hore zlatých mincí.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Dedinka víl postavená v obrovských hubách.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Rodina tučniakov schúlená k sebe v snehovej búrke.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Pole slnečníc tiahnuce sa k vzdialeným horám.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Tulipánové pole s veterným mlynom v pozadí.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Flotila papierových lodičiek plávajúca daždivou ulicou.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Lietajúci ostrov s vodopádmi padajúcimi do oblakov.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Festival plávajúcich lampiónov nad pokojnou riekou.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Hmlisté mólo tiahnuce sa do tichého sivého mora.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Zamrznutý vodopád trblietajúci sa v zimnom slnku.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Futuristické mesto na Marse s kupolovitými stavbami a terraformovanou krajinou.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Futuristické mesto s lietajúcimi autami a neónovými svetlami.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Futuristický vlak kĺžuci sa skleneným tunelom.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Obria korytnačka nesúca na pancieri malú dedinku.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Obrovský strom nesúci vo svojich konároch žiariace mesto.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Mesto pod sklenenou kupolou na dne oceánu.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Húf žiariacich medúz unášaných temným oceánom.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Gotická katedrála osvetlená sviečkami o polnoci.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Veľká tanečná sála so zlatými lustrami a tanečníkmi.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Strašidelné sídlo na kopci počas búrky.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Stádo divokých koní bežiacich cez otvorenú prériu.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Dom v štýle hobitov zabudovaný do trávnatého svahu.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Festival teplovzdušných balónov nad zvlnenými zelenými kopcami.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Kolibrík sajúci nektár z jasného kvetu.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Rytier zoči-voči obrovskému kamennému golemovi v zničenom meste.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Levanduľové pole v Provensalsku v zlatej hodinke.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Maják týčiaci sa proti rozbúrenému oceánu.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Živý lunapark s vyhliadkovým kolesom za súmraku.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Osamelá cesta púšťou pod oblohou plnou hviezd.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Čarovný obchod s elixírmi plný žiariacich fľaštičiek.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Majestátny lev odpočívajúci na skale pri západe slnka.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Lúka plná lúčnych kvetov s motýľmi na jar.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Stredoveká dedina oslavujúca dožinky.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Lagúna morských panien ukrytá za útesmi.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Horské jazero odrážajúce zasnežené štíty pri východe slnka.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Horská dedina s terasovitými ryžovými poliami.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Mystický les so žiariacimi stromami pod hviezdnou oblohou.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Neónová herňa z osemdesiatych rokov.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Panda jediaca bambus v hmlistom horskom lese.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Pokojný zenový kláštor obklopený bambusom.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Fénix povstávajúci z plameňov na pozadí temnej oblohy.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Pirátska loď bojujúca s obrovskými vlnami za splnu.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Ľadová medvedica s mláďaťom kráčajúca po arktickom ľade.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Tichý prístav za úsvitu s rybárskymi loďkami a čajkami.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Daždivá mestská ulica odrážajúca farebné vývesné štíty.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Líška hrdzavá schúlená v spánku v zasneženom borovom lese.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Rieka vinúca sa kaňonom z červených skál.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Robotický záhradník starajúci sa o kvety v skleníku.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Strešná záhrada s výhľadom na žiariace nočné mesto.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Plachetnica unášaná pokojným morom za súmraku.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Samuraj stojaci v poli vysokej trávy za súmraku.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Tajné podzemné laboratórium, kde šialení vedci robia zakázané pokusy.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Pokojná pláž s palmami a krištáľovo čistou vodou.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Ospalá dedina pod perinou čerstvého snehu.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Malá kaviareň na dláždenej ulici v Paríži.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Snežný leopard zakrádajúci sa po skalnatom horskom hrebeni.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Zasnežená horská chata žiariaca teplým svetlom.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Snežná sova sediaca na konári pod polárnou žiarou.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Vesmírna stanica obiehajúca planétu s prstencami pri východe slnka.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Vesmírna veľryba plávajúca farebnou hmlovinou.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Steampunková vzducholoď plávajúca nad mestom mosadzných veží.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Víchor farebného jesenného lístia v mestskom parku.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Pouličný muzikant hrajúci na husle v daždi.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Malý ježko so šálom v jesennom lese.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Železničná stanica v oblakoch s lietajúcimi vlakmi.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Dedina domčekov na stromoch spojených lanovými mostami.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Tropický ostrov zhora s tyrkysovou vodou.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Vikingská loď plávajúca cez ľadové fjordy.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Veterán zaparkovaný pri bistre na Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Historický vlak prechádzajúci cez kamenný most na jeseň.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Sopka chrliaca lávu pod hviezdnou nočnou oblohou.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Vodopád padajúci do tyrkysovej tône v džungli.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Rozmarná krajina sladkostí so stromami z lízaniek a riekami kakaa.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Veža čarodejníka s knihami a magickými artefaktmi.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>AI názov firmy</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI generátor názvov firiem</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI generátor dokumentov</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI humanizér</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI generátor obrázkov</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI generátor hesiel</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>AI zadanie</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Úspechy</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Pridať písmená</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Pridať čísla</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Pridať fotky a súbory</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Pridať špeciálne znaky</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Programy a zápisnice pre sústredené stretnutia.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Opustený zábavný park zarastený popínavými rastlinami.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Na pokračovanie je potrebné aktívne pripojenie na internet.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Starobylý chrám ukrytý hlboko v hmlistom dažďovom pralese.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Astronaut zapichujúci vlajku na cudzej planéte.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Elfské mesto postavené medzi obrovskými prastarými stromami.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Začarovaný hrad na kopci zahalený hmlou.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Začarovaný les, kde stromy spievajú dávne piesne.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Staré kníhkupectvo s vysokými regálmi a spiacou mačkou.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Podmorské kráľovstvo s koralovými palácmi a žiariacimi rybami.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Oznámenie zákazníkom</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Ospravedlnenie</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Vzhľad aplikácie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Naozaj chcete odstrániť všetky chaty? Túto akciu nemožno vrátiť.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Naozaj chcete odstrániť tento chat? Túto akciu nemožno vrátiť.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Umelecký štýl</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Opýtajte sa čokoľvek z matematiky alebo vyberte tému, ktorú sa chcete naučiť.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Pomer strán</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Prílohy nie sú pre tento model dostupné</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Základy prírodných vied</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideálne na zdieľanie
a tlač</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Zhrnutie zasadnutia predstavenstva</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Manuál značky</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Žiadosť o rozpočet</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Vybudujte si pevné základy lineárnych rovníc.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Typ podnikania</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Osnova podnikateľského plánu</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Obchodná ponuka</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Pokračovaním súhlasíte s našimi dokumentmi </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Presne vypočítajte obsah kruhu.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Vypočítaj obsah kruhu z daného polomeru. Ukáž celý vzorec, vysvetli každý krok výpočtu, správne dosaď hodnoty a uveď výsledok v správnych jednotkách.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>História chatov</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat bol uložený</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Vyberte formát súboru</translation>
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
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blok kódu</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Kolegovia</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Interné oznámenie</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Profil spoločnosti</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Porovnaj dve myšlienky</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Vysvetľovač pojmov</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Sebavedomý</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Prevádzajte desatinné čísla na zjednodušené zlomky.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Preveď tento text v štýle AI [Platforma využíva AI na generovanie rýchlych, presných a kontextovo citlivých odpovedí.] do prirodzeného, profesionálneho a čitateľsky príjemného jazyka.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Uvarte niečo dobré z toho, čo máte doma.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopírované</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Skopírované do schránky</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Kopírovať heslo</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Opravte gramatiku a pravopis a zachovajte si svoj štýl.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Oprav gramatiku a pravopis textu, ktorý vložím, bez toho, aby si zmenil jeho význam.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Sylabus kurzu</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Motivačný list</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Vytvor podnikateľský plán pre [typ podnikania] v [mesto alebo región]. Pokry opis podniku, cieľový trh, konkurenciu, marketingovú stratégiu, prevádzku, vedenie a finančný prehľad na tri roky.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Vytvor podrobnú osnovu eseje, ktorá dokazuje, že [téza]. Uveď úvod s tézou, tri hlavné časti s argumentmi a dôkazmi, protiargumenty a záver.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Vytvor plán [dĺžka]-minútovej hodiny predmetu [predmet] na tému [téma] pre [ročník alebo úroveň]. Uveď vzdelávacie ciele, pomôcky, úvod, aktivity, hodnotenie a domácu úlohu.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Vytvor marketingový plán pre [produkt alebo služba] zameraný na [cieľová skupina]. Uveď ciele, positioning, kanály, obsahový kalendár na tri mesiace, rozpočet a ukazovatele úspechu.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Vytvor profesijný životopis pre [meno], [pracovná pozícia] s [počet] rokmi praxe v odbore [odbor]. Uveď zhrnutie profilu, kľúčové zručnosti, pracovné skúsenosti s úspechmi, vzdelanie a certifikácie.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Vytvor projektový plán pre [názov projektu]. Uveď ciele, rozsah, výstupy, harmonogram s míľnikmi, roly v tíme, rozpočet, riziká a spôsob vykazovania postupu.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Vytvor študijného sprievodcu pre [predmet alebo skúška] pokrývajúceho [témy]. Zhrň kľúčové pojmy, definície a vzorce a pridaj desať cvičných otázok s odpoveďami.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Zostav dvadsaťminútové cvičenie doma bez pomôcok.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Vytvor dvojtýždňový plán pre sociálne siete pre [značka] na [platformy]. Uveď cieľ každého týždňa a príspevok na každý deň s textom, formátom a odporúčaným časom.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Vytvor program [dĺžka]-minútového stretnutia na tému [téma] s účastníkmi [účastníci]. Uveď každý bod s prednášajúcim a časom a opíš cieľ stretnutia.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Vytvor kontrolný zoznam pre nástup nového pracovníka na pozíciu [pracovná pozícia] vo firme [firma]. Rozdeľ ho na pred prvým dňom, prvý deň, prvý týždeň a prvý mesiac, so zodpovednou osobou pri každej úlohe.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Vytvárajte a upravujte
dokumenty bez námahy.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Prípadová štúdia zákazníka</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Každodenné frázy</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Dátum vytvorenia</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Odmietnuť ponuku</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Odstrániť všetky chaty?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Odstrániť chat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Opíšte svoj obrázok...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Stiahnuť DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Stiahnuť PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Stiahnuť TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Sťahovanie</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Vypracuj obmedzené plnomocenstvo, ktorým [splnomocniteľ] splnomocňuje [splnomocnenec] na [konkrétne úkony] od [dátum začiatku] do [dátum konca]. Uveď udelené oprávnenia, ich hranice a ako zanikajú.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Vypracuj vzájomnú dohodu o mlčanlivosti medzi [strana A] a [strana B] na rokovania o [účel]. Uveď definíciu dôverných informácií, povinnosti, výnimky, dobu trvania a rozhodné právo.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Vypracuj nájomnú zmluvu na byt na adrese [adresa nehnuteľnosti] medzi [prenajímateľ] a [nájomca]. Uveď nájomné, zábezpeku, dobu nájmu, povinnosti údržby, domový poriadok a výpovedné lehoty.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Vypracuj zmluvu o poskytovaní služieb medzi [poskytovateľ] a [klient] na [opis služieb]. Pokry rozsah, odmenu, platobné podmienky, dobu trvania, ukončenie, zodpovednosť a dôvernosť.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Navrhujte, vylepšujte a pretvárajte texty pre každú príležitosť.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Upraviť správu</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Upraviť názov</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Upraviteľný dokument
s formátovaním</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>Asistent e-mailov</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Sem napíšte text...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Sem napíšte svoj prompt...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Napíšte vlastnú požiadavku...</translation>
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
        <translation>Každodenný život</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Všetko, čo potrebujete na tvorbu, správu a zabezpečenie.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Vzrušujúci</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Manažérske zhrnutie</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Vysvetli jednoduchými slovami, ako funguje fotosyntéza.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Vysvetli, ako funguje internet, pomocou prirovnania z bežného života.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Vysvetli, ako vypočítať percentuálny nárast pomocou správneho vzorca. Prejdi každý krok na praktických príkladoch, vysvetli, ako výsledky interpretovať, a pridaj cvičenia.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Vysvetli jasne a krok za krokom, ako previesť desatinné čísla na zlomky. Uveď príklady konečných aj periodických desatinných čísel a ukáž, ako výsledný zlomok zjednodušiť.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Vysvetli krok za krokom, ako riešiť kvadratické rovnice. Pokry metódy ako rozklad na súčin, doplnenie na štvorec a vzorec na korene. Pridaj riešené príklady, vysvetli, kedy sa ktorá metóda hodí, a upozorni na časté chyby.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Vysvetli pomery a úmernosť jasne a zrozumiteľne. Ukáž, ako zjednodušovať pomery, riešiť úlohy na úmernosť a používať tieto pojmy v reálnych situáciách, s riešenými príkladmi.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Vysvetli jednoducho</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Vysvetli Pytagorovu vetu jednoducho. Opíš, ako platí pre pravouhlé trojuholníky, ukáž vzorec na praktických príkladoch a pridaj cvičenia s riešením krok za krokom.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Vysvetli rozdiel medzi počasím a klímou.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Vysvetli text, ktorý vložím, tak, aby mu rozumelo desaťročné dieťa.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Vysvetli, kedy sa v taliančine používa minulý čas, a uveď tri príklady.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Preskúmať Ploqy</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Objavte základy pravdepodobnosti.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Exportovať chat</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export zlyhal</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Obrázok sa nepodarilo načítať</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Rodiny</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Fantasy umenie</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Súbor bol uložený.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Súbor je príliš veľký</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Nájdite dokonalý názov
pre svoj podnik.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Fitness tréner</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Oprav môj text</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Nadväzujúci e-mail</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Nadväzujúca správa</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Pre dieťa</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Na rozsiahle
úpravy</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formálny</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Formálna sťažnosť</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Priatelia</translation>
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
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Vytvárajte
AI obrázky</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Vytvoriť názov</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Vytvárajte silné
a bezpečné heslá.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Nechajte si vysvetliť akúkoľvek myšlienku jednoduchými slovami.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Použi prirovnanie</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Oprava gramatiky</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Praktická pomoc pre domácnosť, jedlo a cestovanie.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Zdravé raňajky</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Dobrý deň!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Pomoc a podpora</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Pomôž mi naplánovať rozpočet na päťdňovú cestu.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Cvičenie doma</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Ako vám dnes môžem pomôcť?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Poľudšti obsah [Aplikácia obsahuje pokročilé funkcie, ktoré zlepšujú interakciu s používateľom a vytvárajú plynulý zážitok.] zlepšením čitateľnosti, tónu a plynulosti bez zmeny posolstva.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Prelomenie ľadov</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generátor obrázkov</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Vytvorenie obrázka zlyhalo. Skúste to o chvíľu znova.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Obrázok bol úspešne uložený</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Správa o incidente</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Odvetvie</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Vstup</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inšpiratívny</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Inštalácia…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet nie je dostupný</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Predstav pojem pravdepodobnosti jednoduchým jazykom. Vysvetli výsledky, udalosti, priestory výsledkov a vzorce pravdepodobnosti na príkladoch z každodenného života a pridaj cvičenia s riešením.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Neplatný typ obrázka…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Upomienka faktúry</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Opis pracovnej pozície</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Udržujte rastliny zdravé
vďaka šikovným tipom.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Hlavné body</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Kľúčové slová (voliteľné)</translation>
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
        <translation>Dlhý</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Spustiť po prihlásení</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Naučte sa matematiku
a ľahko
riešte
úlohy.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Naučte sa zlomky na jednoduchých príkladoch.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Naučte sa základy rozkladu mnohočlenov.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Naučte sa počítať percentuálny nárast.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Učenie</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Žiadosť o dovolenku</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Plán hodiny</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Vyhlásenie o zámere</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetlý</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Zostav zoznam vecí na týždennú letnú dovolenku.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Vytvor kvíz s piatimi otázkami s výberom odpovede o svetových dejinách.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Vytvor kvíz s piatimi otázkami zo základov prírodných vied, s odpoveďami na konci.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Vytvor kvíz s desiatimi anglickými slovami, ku ktorým treba priradiť významy.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Zostav týždenný plán pre začiatočníka, ktorý chce začať behať.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Sprav ho formálnym</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Skráť ho</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Dodajte textu prirodzený
a pútavý tón.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Uprav tento text [Ďakujeme za trpezlivosť, kým náš tím pracuje na čo najrýchlejšom vyriešení problému.] tak, aby znel menej roboticky a viac konverzačne, profesionálne a pútavo.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Marketingový plán</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Zvládnite kvadratické rovnice.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Doučovanie matematiky</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredný</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Plánovač stretnutí</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Program stretnutia</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Zápisnica zo stretnutia</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Zápisnica zo stretnutia</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Správa nebola odoslaná</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalistický</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Viac</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Preferovaná dĺžka názvu</translation>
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
        <translation>K dispozícii je aktualizácia</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Spravodaj</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Žiadne konverzácie!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Žiadny poštový program</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Nie je nastavený žiadny poštový program. Adresa podpory bola skopírovaná do schránky:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Žiadne zodpovedajúce chaty</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Dohoda o mlčanlivosti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadny</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Teraz nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Ponuka zamestnania</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Olejomaľba</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Kontrolný zoznam pre nástup</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Jedno miesto, všetky nástroje ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Jeden odsek</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Úvodná veta</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Navrhni osnovu prezentácie s desiatimi snímkami o obnoviteľnej energii.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Navrhnite osnovu snímok a hlavné body prejavu.</translation>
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
        <translation>Zoznam vecí na cestu</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>List o partnerstve</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Generátor hesiel</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Dĺžka hesla</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Minulý čas</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Vložiť text</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Kresba ceruzkou</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Hodnotenie pracovného výkonu</translation>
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
        <translation>Naplánuj pokojný víkendový výlet do mesta pri mori.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Plánujte cesty, trasy a zoznamy vecí na zbalenie.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Plánujte, organizujte a prezentujte svoju prácu.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Starostlivosť o rastliny</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Hraj čašníka v kaviarni v Nemecku a rozprávaj sa so mnou jednoduchou nemčinou.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot je nezávislá aplikácia tretej strany. Nie sme pridružení k spoločnosti Google ani ku Gemini, ani nimi schválení či sponzorovaní. Na funkcie založené na AI používame rozhrania API spoločnosti Google.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: AI chatbot</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Smernica</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Na výšku</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Plnomocenstvo</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Precvičujte nový jazyk s trpezlivým lektorom.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Priprav cenovú ponuku od [tvoja firma] pre [klient] na [zoznam produktov alebo služieb s množstvom]. Uveď opisy položiek, jednotkové ceny, súčty, dobu platnosti, platobné a dodacie podmienky.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Príprava aktualizácie…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Ukážte svoje skúsenosti v najlepšom svetle.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Pomocník s prezentáciami</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Tlačová správa</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Zásady ochrany súkromia</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Zásady ochrany osobných údajov</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Opis produktu</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesionálny</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Profesijný životopis</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Poznámky z úvodného stretnutia projektu</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Projektový plán</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Chránený súbor PDF.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Podaj zrozumiteľný úvod do lineárnych rovníc. Vysvetli premenné, konštanty a koeficienty a ako riešiť lineárne rovnice s jednou neznámou, s príkladmi krok za krokom a cvičeniami.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Rýchla večera</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Tvorca kvízov</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Cenová ponuka</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Čítanie nahlas nie je k dispozícii</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Čítanie odpovedí nahlas vyžaduje rečový modul, napríklad speech-dispatcher alebo flite. Nainštalujte ho, ak ho chcete používať.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Nápady na recepty</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Odporúčanie pre študenta</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Vytvoriť znova</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Referenčný list</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Vylepši nasledujúci text [Stretnutie sa konalo s cieľom prejsť novinky v projekte, zhodnotiť pokrok a určiť oblasti, ktoré si vyžadujú pozornosť.] tak, aby pôsobil autenticky, plynulo a dobre sa čítal.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Vygenerovať znova</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Na vyhľadávanie na webe odstráňte prílohu</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Na pridanie prílohy vypnite vyhľadávanie na webe</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Nájomná zmluva</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Zdvorilá odpoveď</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Žiadosť</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Výskumný návrh</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Výpoveď</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlíšenie</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledok</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Náhľad výsledku</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Tvorca životopisov</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Prepíš text, ktorý vložím, formálnym tónom.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Prepíš tento text [Naša spoločnosť poskytuje efektívne riešenia, ktoré zlepšujú pracovné postupy a produktivitu na viacerých platformách.] tak, aby znel prirodzenejšie, jasnejšie a ľudskejšie a zachoval si pôvodný význam.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Hranie rolí</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>Analýza SWOT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Uložiť ako .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Uložiť ako DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložiť ako PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Uložiť ako TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Uložiť ako dokument Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Hľadať v chatoch...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Hľadať na webe</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Zmluva o poskytovaní služieb</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Zdieľať s priateľmi</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Krátky</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Skráť text, ktorý vložím, na polovicu a zachovaj jeho hlavné posolstvo.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Jednoduché cviky, ako zostať v pohybe.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Ľahko zjednodušujte algebrické výrazy.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Zjednoduš zadaný algebrický výraz krok za krokom. Zlúč podobné členy, použi potrebné algebrické pravidlá a vysvetli každú úpravu až po najjednoduchší tvar.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Osnova snímok</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Príspevky a popisy
pre sociálne siete</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Plán pre sociálne siete</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Vyrieš algebrickú úlohu a jasne ukáž každý krok. Vysvetli úvahu za každým krokom, starostlivo zjednoduš výrazy a over, že konečný výsledok je správny.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Prečítať nahlas</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Poznámky rečníka</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Štvorec</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Štandardný operačný postup</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Príbehy</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Strečing</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Študijný sprievodca</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Štýl</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Navrhni rýchlu večeru z cestovín a zeleniny, ktorá zaberie dvadsať minút.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Navrhni recept, ktorý využije zvyšnú ryžu a vajcia.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Navrhni krátku zostavu strečingu pre ľudí, ktorí celý deň sedia.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Navrhni päť krátkych otázok na prelomenie ľadov pre online poradu tímu.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Navrhni tri nápady na zdravé raňajky na rušný týždeň.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Navrhni tri silné úvodné vety pre prednášku o tímovej spolupráci.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Zhrň text, ktorý vložím, do piatich odrážok.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Zhrň text, ktorý vložím, do jedného krátkeho odseku.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Zhrňovač</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zhrnutie</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Súbor TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Cieľová skupina</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Vysvetli krok za krokom, ako rozkladať mnohočleny na súčin. Opíš bežné postupy, ako je vyberanie najväčšieho spoločného deliteľa, rozklad trojčlenov a rozpoznávanie vzorcov, s riešenými príkladmi.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Nauč ma desať užitočných každodenných fráz v španielčine aj s ich významom.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Vysvetli základy zlomkov zrozumiteľne pre začiatočníkov. Preber rovnocenné zlomky, krátenie a porovnávanie zlomkov aj základné počtové operácie s jasnými príkladmi a cvičeniami.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Podmienky používania</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Podmienky služby</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Otestujte sa rýchlymi otázkami.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Ďakovný list</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Úložisko chatov sa nepodarilo otvoriť, preto sú chaty tejto relácie uložené len v pamäti a po ukončení Ploq sa stratia.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Súbor sa nepodarilo uložiť.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Vybraný súbor prekračuje limit 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Server nie je dostupný. Správa je späť v textovom poli: skontrolujte pripojenie a odošlite ju znova.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motív</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Spracovanie AI treťou stranou</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Táto odpoveď sa prerušila skôr, ako skončila.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Tento súbor je chránený heslom a nedá sa otvoriť. Nahrajte iný súbor.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Táto verzia už nie je podporovaná.
Aktualizujte, aby ste mohli aplikáciu ďalej používať.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Premyslený</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tón</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Plánovač ciest</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Cestovný rozpočet</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Obľúbené modely</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Obľúbené nástroje</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Skúsiť príklad</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Premeňte nápady na úžasné
obrázky v okamihu.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Premeňte dlhý text na jeho hlavné body.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Premeň moje pracovné povinnosti na tri body o úspechoch do životopisu.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Sprav z hrubých poznámok zo stretnutia, ktoré vložím, prehľadné zhrnutie s úlohami.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Pochopte nové témy krok za krokom.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Pochopte jasne pomery a úmernosť.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Pochopte Pytagorovu vetu na príkladoch.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Aktualizovať aplikáciu</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualizovať teraz</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Vyžaduje sa aktualizácia</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Aktualizujte teraz a využite najnovšie
funkcie a zmeny.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Nahrať teraz</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Nahrať fotku rastliny</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Nahrajte alebo sem presuňte
svoj obrázok (limit: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Využi zvyšky</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Slovná zásoba</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Akvarel</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Vyhľadávanie na webe</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Vyhľadávanie na webe nie je pre tento model dostupné</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Víkendový výlet</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Týždenný plán</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Týždenná správa o stave</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Vitajte v Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Aká je to rastlina a čo si všímate na jej stave na tejto fotke?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Dokument Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Slová, ktoré chcete mať v názve firmy.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Práca</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Vyriešte algebrickú úlohu krok za krokom.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Svetové dejiny</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Napíš analýzu SWOT pre [firma alebo produkt]. Vymenuj hlavné silné a slabé stránky, príležitosti a hrozby, každú s krátkym vysvetlením, a zakonči tromi strategickými odporúčaniami.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Napíš žiadosť o rozpočet pre [schvaľovateľ] vo výške [suma] na financovanie [projekt alebo nákup]. Vysvetli potrebu, rozpis nákladov, očakávané prínosy a dôsledky nefinancovania.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Napíš obchodnú ponuku spoločnosti [názov firmy], ktorá ponúka [produkt alebo služba] klientovi [klient]. Uveď manažérske zhrnutie, problém klienta, navrhované riešenie, výstupy, harmonogram, ceny a ďalšie kroky.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Napíš firemnú smernicu o [téma, napr. práca z domu] pre [firma]. Uveď účel, rozsah, pravidlá, zodpovednosti, postupy a dátum účinnosti.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Napíš profil spoločnosti [názov firmy], firmy z odboru [odbor] založenej v roku [rok]. Opíš jej poslanie, služby, kľúčových klientov, tím, úspechy a kontaktné údaje.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Napíš motivačný list na pozíciu asistenta marketingu.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Napíš motivačný list na pozíciu [pracovná pozícia] vo firme [firma]. Zdôrazni moje skúsenosti v odbore [odbor], hlavné úspechy a prečo sa na túto rolu a do firmy dobre hodím.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Napíš prípadovú štúdiu o tom, ako [klient] použil [produkt alebo služba] na vyriešenie [problém]. Opíš výzvu, riešenie, merateľné výsledky a pridaj citát zákazníka.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Napíš nadväzujúci e-mail po stretnutí s [osoba alebo firma] na tému [téma]. Poďakuj, zhrň dohodnuté body, uveď ďalšie kroky s termínmi a vyzvi na doplnenie toho, čo chýba.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Napíš formálnu sťažnosť spoločnosti [firma] týkajúcu sa [problém s produktom alebo službou] z [dátum]. Opíš problém, jeho dopad, čo som už skúsil a aké riešenie očakávam.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Napíš formálny list spoločnosti [názov firmy] s návrhom partnerstva v oblasti [oblasť spolupráce]. Vysvetli vzájomné prínosy, čo by každá strana prispela, a navrhni stretnutie na prerokovanie podrobností.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Napíš formálny list pre [príjemca] so žiadosťou o [čo potrebuješ]. Vysvetli dôvod žiadosti, podstatné podrobnosti a dátum, do ktorého je potrebná odpoveď.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Napíš priateľský e-mail, ktorý odmietne ponuku, ale nechá dvere otvorené.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Napíš opis pozície [pracovná pozícia] vo firme [firma]. Uveď prehľad roly, hlavné povinnosti, požadovanú kvalifikáciu, výhodné zručnosti, pracovné podmienky a ako sa prihlásiť.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Napíš list s ponukou zamestnania pre [meno uchádzača] na pozíciu [pracovná pozícia]. Uveď dátum nástupu, plat, benefity, pracovný čas, nadriadeného a termín na prijatie.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Napíš žiadosť o dovolenku pre [meno nadriadeného] na [druh voľna] od [dátum začiatku] do [dátum konca] z dôvodu [dôvod]. Spomeň odovzdanie práce a dostupnosť.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Napíš vyhlásenie o zámere od [tvoja firma] pre [druhá strana], ktoré vyjadruje zámer [kúpiť, spolupracovať alebo investovať] vo veci [predmet]. Načrtni hlavné podmienky a ďalšie kroky.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Napíš odporúčací list pre [meno študenta], ktorý sa hlási na [program alebo univerzita]. Opíš, odkiaľ ho poznám, jeho študijné prednosti, povahu a prečo uspeje.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Napíš list zákazníkom spoločnosti [firma] oznamujúci [zmena, napr. nové otváracie hodiny alebo zmena cien] s účinnosťou od [dátum]. Vysvetli dôvod, čo to pre nich znamená a na koho sa môžu obrátiť.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Napíš mesačný spravodaj pre [firma alebo komunita] za [mesiac]. Uveď krátky úvod, tri novinky, nadchádzajúce podujatie a výzvu na akciu.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Napíš jednostranové manažérske zhrnutie k [projekt alebo správa] pre vrcholové vedenie. Uveď účel, hlavné zistenia, odporúčanie a očakávaný dopad jasným a stručným jazykom.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Napíš hodnotenie výkonu pre [meno zamestnanca], [pracovná pozícia], za obdobie [obdobie]. Zhodnoť splnené ciele, silné stránky a oblasti na zlepšenie a stanov tri ciele na ďalšie obdobie.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Napíš zdvorilú upomienku klientovi [klient] k faktúre [číslo] na sumu [suma] splatnej [dátum]. Zopakuj platobné údaje a požiadaj o potvrdenie, kedy bude platba uhradená.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Napíš zdvorilú odpoveď na e-mail, ktorý žiada o stretnutie budúci týždeň.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Napíš tlačovú správu oznamujúcu [novinka, napr. uvedenie produktu] spoločnosti [firma] dňa [dátum]. Uveď titulok, silný úvodný odsek, citát od [hovorca], kľúčové podrobnosti a informácie o firme.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Napíš zásady ochrany osobných údajov pre [názov webu alebo aplikácie]. Vysvetli, aké osobné údaje sa zhromažďujú, prečo, ako sa ukladajú a chránia, s kým sa zdieľajú a ako môžu používatelia uplatniť svoje práva.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Napíš opis produktu [názov produktu], čo je [typ produktu] pre [cieľový zákazník]. Zdôrazni hlavné vlastnosti, prínosy a čím sa líši, presvedčivým tónom.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Napíš profesionálny ospravedlňujúci list od [firma] pre [zákazník] týkajúci sa [problém]. Uznaj problém, prevezmi zodpovednosť, vysvetli nápravné opatrenia a ponúkni [kompenzácia].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Napíš profesionálnu výpoveď pre [meno nadriadeného] vo firme [firma]. Uveď môj posledný pracovný deň, [dátum], poďakuj za príležitosti a ponúkni pomoc s odovzdaním práce.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Napíš referenčný list pre [meno], ktorý pracoval ako [pracovná pozícia] pod mojím vedením od [dátum začiatku] do [dátum konca]. Opíš jeho povinnosti, silné stránky a úspechy.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Napíš výskumný návrh na tému [téma výskumu]. Uveď východiská, výskumné otázky, ciele, metodiku, očakávané výsledky, harmonogram a nadpisy zoznamu literatúry.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Napíš krátky nadväzujúci e-mail po pracovnom pohovore.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Napíš krátke profesijné zhrnutie do životopisu juniorného webového vývojára.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Napíš štandardný operačný postup pre [proces] vo firme [firma]. Uveď účel, rozsah, roly, potrebné materiály, očíslované pokyny krok za krokom a kontroly kvality.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Napíš pre akcionárov zhrnutie zasadnutia predstavenstva [organizácia] z [dátum]. Pokry finančné výsledky, strategické rozhodnutia, schválené uznesenia a nadchádzajúce priority.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Napíš sylabus [počet]-týždňového kurzu o [predmet] pre [cieľová skupina]. Uveď opis kurzu, ciele, týždenné témy, literatúru, úlohy, hodnotenie a pravidlá.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Napíš ďakovný list pre [príjemca] za [dôvod]. Vyjadri konkrétne uznanie, spomeň, aký to malo prínos, a zakonči srdečne a profesionálne.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Napíš týždennú správu o stave pre [projekt alebo tím] za týždeň od [dátum]. Zhrň dokončenú prácu, rozpracovanú prácu, prekážky, riziká a priority na budúci týždeň.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Napíš program hodinového tímového stretnutia o uvedení produktu na trh.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Napíš správu o [incident], ku ktorému došlo v [miesto] dňa [dátum]. Opíš, čo sa stalo, zúčastnené osoby, dopad, okamžite prijaté opatrenia a opatrenia na prevenciu.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Napíš interné oznámenie pre [oddelenie alebo všetci zamestnanci] od [odosielateľ] na tému [téma]. Uveď účel, kľúčové informácie, čo musia zamestnanci urobiť a do kedy.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Napíš manuál značky [názov značky]. Opíš poslanie, osobnosť, tón komunikácie, používanie loga, farebnú paletu, typografiu a príklady toho, čo robiť a čomu sa vyhnúť.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Píšte jasné e-maily v správnom tóne.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Napíš formálnu zápisnicu zo stretnutia [tím alebo výbor] konaného [dátum]. Uveď účastníkov, body programu, zhrnutie každej diskusie, prijaté rozhodnutia a úlohy so zodpovednými osobami a termínmi.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Napíš poznámky z úvodného stretnutia projektu [názov projektu]. Pokry ciele, rozsah, roly a zodpovednosti, míľniky, komunikačný plán a otvorené otázky.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Napíš poznámky rečníka k snímke s našimi štvrťročnými výsledkami.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Napíš podmienky služby pre [názov webu alebo aplikácie], [krátky opis]. Pokry prijatie podmienok, používateľské účty, prípustné používanie, platby, duševné vlastníctvo, vylúčenie zodpovednosti a ukončenie.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Písanie</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Váš šikovný AI spoločník na vyhľadávanie, analýzu a ďalšie.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Váš chat bol uložený. Môžete sa k nemu kedykoľvek vrátiť.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Chaty sa nedajú uložiť</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Váš súbor bol úspešne uložený. Môžete sa k nemu kedykoľvek vrátiť.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Váš obrázok bol uložený. Môžete sa k nemu kedykoľvek vrátiť</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Vaše správy a priložené súbory vrátane obrázkov, PDF a dokumentov sa odosielajú do služby Google Gemini na generovanie odpovedí. Prenáša sa iba obsah, ktorý sa rozhodnete odoslať, a spracúva sa podľa jej podmienok a zásad ochrany súkromia. Žiadne ďalšie osobné údaje ani údaje o zariadení sa s ňou nezdieľajú.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Právo</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Listy</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Vzdelávanie</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Podnikanie</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Stretnutia</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Marketing</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Kancelária</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Kariéra</translation>
    </message>
</context>
</TS>
