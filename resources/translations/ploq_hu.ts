<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D renderelés</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Japánkert koitóval és fahíddal.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Egzotikus növényekkel teli viktoriánus üvegház.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Bambuszerdő, amelyen fénysugarak szűrődnek át.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Nyüzsgő éjszakai piac több száz papírlámpás fényében.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Nyüzsgő űrkikötő távoli galaxisokból érkező hajókkal.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Folyó vájta kanyon rózsaszín ég alatt.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Űrhajós macska lebeg egy űrhajóban.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Hegyi szentélyhez vezető cseresznyevirágos ösvény.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Óraműváros, ahol minden épületnek fogaskerekei vannak.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Trópusi halaktól nyüzsgő színes korallzátony.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Hangulatos faház egy hófödte hegy mellett.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Hangulatos konyha, az asztalon frissen sült kenyér hűl.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Hangulatos könyvtár fotelekkel és pattogó kandallóval.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Hangulatos olvasósarok egy esős ablak mellett.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Lila és kék drágakövektől csillogó kristálybarlang.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Cyberpunk sikátor hologramokkal és gőzölgő szellőzőkkel.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Aranyló dűnéken átkelő tevekaraván.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Sivatagi oázis magas pálmákkal a lángoló naplementében.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Aranyérmék hegyén alvó sárkány.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Óriásgombákba épült tündérfalu.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Hóviharban összebújó pingvincsalád.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Napraforgómező, amely távoli hegyekig nyúlik.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Tulipánmező szélmalommal a háttérben.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Papírhajók flottája úszik végig egy esős utcán.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Lebegő sziget, amelynek vízesései a felhők közé zúdulnak.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Úszó lámpások ünnepe egy nyugodt folyó felett.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Ködös móló, amely a csendes szürke tengerbe nyúlik.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Téli napfényben csillogó befagyott vízesés.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Futurisztikus város a Marson kupolás épületekkel és átalakított tájakkal.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Futurisztikus városkép repülő autókkal és neonfényekkel.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Üvegalagúton átsikló futurisztikus vonat.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Óriásteknős, amely apró falut visz a páncélján.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Óriásfa, amely izzó várost tart az ágai között.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Üvegkupolás város az óceán fenekén.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Világító medúzák raja sodródik a sötét óceánban.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Gyertyafényben úszó gótikus katedrális éjfélkor.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Pompás bálterem arany csillárokkal és táncosokkal.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Kísértetjárta kastély egy dombon zivatar idején.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Vadlovak ménese vágtat a nyílt prérin át.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Hobbitstílusú otthon egy füves domboldalba építve.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Hőlégballon-fesztivál hullámzó zöld dombok felett.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Élénk virágból nektárt szívó kolibri.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Lovag néz szembe egy óriási kőgólemmel egy romvárosban.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Levendulamező Provence-ban az aranyóra fényében.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Magasan álló világítótorony a viharos óceán előtt.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Élénk vásár óriáskerékkel alkonyatkor.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Magányos út a sivatagon át csillagokkal teli ég alatt.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Varázsitalbolt tele világító üvegcsékkel.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Fenséges oroszlán pihen egy sziklán naplementekor.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Vadvirágos rét pillangókkal tavasszal.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Aratóünnepet ülő középkori falu.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Tengeri sziklák mögé rejtett sellőlagúna.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Havas csúcsokat tükröző hegyi tó napkeltekor.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Hegyi falu teraszos rizsföldekkel.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Misztikus erdő izzó fákkal a csillagos ég alatt.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Neonfényes játékterem a nyolcvanas évekből.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Bambuszt evő panda egy ködös hegyi erdőben.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Bambusszal körülvett békés zen kolostor.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Lángokból feltámadó főnix a sötét égbolt előtt.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Óriási hullámokkal küzdő kalózhajó telihold alatt.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Jegesmedve és kölyke sétál az északi-sarki jégen.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Csendes kikötő hajnalban halászhajókkal és sirályokkal.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Esős városi utca, amelyen színes cégtáblák tükröződnek.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Összegömbölyödve alvó vörös róka egy havas fenyőerdőben.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Vörös sziklás kanyonban kanyargó folyó.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Virágokat gondozó robotkertész egy üvegházban.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Tetőkert kilátással az éjszaka csillogó városra.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Nyugodt tengeren sodródó vitorlás szürkületkor.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Szamuráj áll a magas fűben alkonyatkor.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Titkos föld alatti laboratórium, ahol őrült tudósok tiltott kísérleteket végeznek.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Nyugodt tengerpart pálmafákkal és kristálytiszta vízzel.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Álmos falu friss hótakaró alatt.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Kis kávézó egy macskaköves párizsi utcában.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Hóleopárd lopakodik egy sziklás hegygerincen.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Meleg fényben izzó havas hegyi kunyhó.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Ágon ülő hóbagoly a sarki fény alatt.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Gyűrűs bolygó körül keringő űrállomás napkeltekor.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Űrbálna úszik egy színes ködön át.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Steampunk léghajó sárgaréz tornyok városa felett.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Színes őszi levelek vihara egy városi parkban.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Esőben hegedülő utcazenész.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Sálat viselő apró sün egy őszi erdőben.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Vasútállomás a felhők között repülő vonatokkal.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Kötélhidakkal összekötött lombház-falu.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Trópusi sziget felülről, türkiz vízzel.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Viking hosszúhajó jeges fjordok között.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Veterán autó egy út menti étkező előtt a 66-os úton.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Régi vonat egy kőhídon ősszel.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Kitörő vulkán a csillagos éjszakai ég alatt.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Türkiz dzsungeltavacskába zúduló vízesés.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Szeszélyes cukorkaország nyalókafákkal és kakaófolyókkal.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Varázsló tornya könyvekkel és mágikus tárgyakkal.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>MI-cégnév</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>MI-cégnévgenerátor</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>MI-dokumentumgenerátor</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>MI-humanizáló</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>MI-képgenerátor</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>MI-jelszógenerátor</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>MI-prompt</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Betűk</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Számok</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Fotók és fájlok hozzáadása</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Különleges karakterek</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Napirend</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Napirendek és jegyzetek célratörő megbeszélésekhez.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Indákkal benőtt elhagyatott vidámpark.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>A folytatáshoz aktív internetkapcsolat szükséges.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Ősi templom egy ködös esőerdő mélyén elrejtve.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Űrhajós zászlót tűz ki egy idegen bolygón.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Óriási ősfák közé épült tündeváros.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Elvarázsolt kastély egy ködbe burkolózó dombtetőn.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Elvarázsolt erdő, ahol a fák régi dalokat énekelnek.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Régi könyvesbolt magas polcokkal és egy alvó macskával.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Víz alatti királyság korallpalotákkal és világító halakkal.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Tájékoztató levél</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Bocsánatkérő levél</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Megjelenés</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Biztosan törlöd az összes csevegést? Ez a művelet nem vonható vissza.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Biztosan törlöd ezt a csevegést? Ez a művelet nem vonható vissza.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Művészi stílus</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Tegyél fel bármilyen matekkérdést, vagy válassz egy témát, amit megtanulnál.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Képarány</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Ennél a modellnél nem érhetők el mellékletek</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Alapvető természettudomány</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Megosztáshoz
és nyomtatáshoz</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Igazgatósági ülés összefoglalója</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Arculati kézikönyv</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Költségvetési kérelem</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Építs szilárd alapot a lineáris egyenletekhez.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Vállalkozás típusa</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Üzleti terv vázlata</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Üzleti ajánlat</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>A folytatással elfogadod a következőket: </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Számítsd ki pontosan a kör területét.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Számítsd ki a kör területét a megadott sugár alapján. Mutasd be a teljes képletet, magyarázd el a számítás minden lépését, helyettesítsd be helyesen az értékeket, és add meg az eredményt a megfelelő mértékegységgel.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Csevegési előzmények</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Csevegés mentve</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Válassz fájlformátumot</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Mozi</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Filmszerű</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasszikus</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kódblokk</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Kollégák</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Belső körlevél</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Cégbemutató</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Két fogalom összevetése</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Fogalommagyarázó</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Magabiztos</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Alakíts tizedes törteket egyszerűsített törtekké.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Alakítsd át ezt az MI-stílusú szöveget [A platform MI-t használ gyors, pontos és a kontextust figyelembe vevő válaszok előállítására.] természetes, professzionális és olvasóbarát nyelvezetűvé.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Főzzön valami finomat abból, ami otthon van.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Másolva</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Vágólapra másolva</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Jelszó másolása</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Javítsa a nyelvtant és a helyesírást, a stílusa megmarad.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Javítsd ki a szöveg nyelvtanát és helyesírását, amelyet ezután beillesztek, a jelentés megváltoztatása nélkül.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Kurzus tematikája</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Motivációs levél</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Készíts üzleti tervet egy [vállalkozás típusa] számára itt: [város vagy régió]. Térj ki a vállalkozás leírására, a célpiacra, a versenytársakra, a marketingstratégiára, a működésre, a vezetőségre és egy hároméves pénzügyi áttekintésre.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Készíts részletes vázlatot egy esszéhez, amely amellett érvel, hogy [tézis]. Adj bevezetést a tézissel, három tárgyalási részt érvekkel és bizonyítékokkal, ellenérveket és befejezést.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Készíts óratervet egy [időtartam] perces [tantárgy] órához a(z) [téma] témában [évfolyam vagy szint] számára. Szerepeljenek benne tanulási célok, eszközök, bevezetés, tevékenységek, értékelés és házi feladat.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Készíts marketingtervet a(z) [termék vagy szolgáltatás] számára, amely [célközönség] célcsoportot céloz. Szerepeljenek benne célok, pozicionálás, csatornák, háromhavi tartalomnaptár, költségvetés és sikermutatók.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Készíts szakmai önéletrajzot [név] számára, aki [munkakör], [szám] év tapasztalattal a(z) [terület] területén. Szerepeljen benne profilösszefoglaló, fő készségek, szakmai tapasztalat eredményekkel, végzettség és tanúsítványok.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Készíts projekttervet a(z) [projekt neve] projekthez. Szerepeljenek benne célok, hatókör, leszállítandók, mérföldkövekkel ellátott ütemterv, csapatszerepek, költségvetés, kockázatok és az előrehaladás jelentésének módja.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Készíts tanulási segédletet a(z) [tantárgy vagy vizsga] témájához, amely lefedi a következőket: [témák]. Foglald össze a kulcsfogalmakat, definíciókat és képleteket, és adj hozzá tíz gyakorlókérdést válaszokkal.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Állíts össze egy húszperces otthoni edzést eszközök nélkül.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Készíts kéthetes közösségimédia-tervet a(z) [márka] számára a következő platformokon: [platformok]. Add meg minden hét célját és minden napra egy bejegyzést szöveggel, formátummal és javasolt időponttal.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Készíts napirendet egy [időtartam] perces megbeszéléshez a következő témában: [téma], résztvevők: [résztvevők]. Sorold fel a pontokat előadóval és időponttal, és add meg a megbeszélés célját.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Készíts beilleszkedési ellenőrzőlistát egy új [munkakör] munkatárs számára, aki a(z) [cég] céghez csatlakozik. Rendezd az első nap előtti, első napi, első heti és első havi teendők szerint, minden feladathoz felelőssel.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Dokumentumok létrehozása
és szerkesztése könnyedén.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Ügyfél-esettanulmány</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Mindennapi kifejezések</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sötét</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Létrehozás dátuma</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Ajánlat elutasítása</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Törlöd az összes csevegést?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Törlöd a csevegést?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Írd le a képet...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>DOC letöltése</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>PDF letöltése</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>TXT letöltése</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Készíts korlátozott meghatalmazást, amelyben [meghatalmazó] felhatalmazza [meghatalmazott] személyt [konkrét feladatok] elvégzésére [kezdő dátum] és [záró dátum] között. Add meg a biztosított jogköröket, azok korlátait és megszűnésük módját.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Készíts kölcsönös titoktartási megállapodást [A fél] és [B fél] között a(z) [cél] témájú tárgyalásokhoz. Szerepeljen benne a bizalmas információ meghatározása, a kötelezettségek, a kivételek, az időtartam és az irányadó jog.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Készíts lakásbérleti szerződést a(z) [ingatlan címe] ingatlanra [bérbeadó] és [bérlő] között. Szerepeljen benne a bérleti díj, a kaució, a bérleti idő, a karbantartási kötelezettségek, a házirend és a felmondási idők.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Készíts szolgáltatási szerződést [szolgáltató] és [ügyfél] között a következőre: [szolgáltatások leírása]. Térj ki a terjedelemre, a díjakra, a fizetési feltételekre, az időtartamra, a megszüntetésre, a felelősségre és a titoktartásra.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Szövegek megfogalmazása, csiszolása és átalakítása minden alkalomra.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Üzenet szerkesztése</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Cím szerkesztése</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Szerkeszthető dokumentum
formázással</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>E-mail-asszisztens</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Írd ide a szöveget...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Írd ide a promptot...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Írd be saját kérésedet...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Esszévázlat</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Mindennapok</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Minden, ami az alkotáshoz, a kezeléshez és a védelemhez kell.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Izgalmas</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Vezetői összefoglaló</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Magyarázd el egyszerű szavakkal, hogyan működik a fotoszintézis.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Magyarázd el egy hétköznapi hasonlattal, hogyan működik az internet.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Magyarázd el, hogyan kell a helyes képlettel kiszámítani a százalékos növekedést. Vedd végig minden lépést gyakorlati példákon, magyarázd el az eredmények értelmezését, és adj gyakorló feladatokat.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Magyarázd el világosan, lépésről lépésre, hogyan lehet tizedes törteket közönséges törtté alakítani. Adj példákat véges és végtelen szakaszos tizedes törtekre, és mutasd meg, hogyan kell egyszerűsíteni a kapott törtet.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Magyarázd el lépésről lépésre, hogyan kell másodfokú egyenleteket megoldani. Térj ki a szorzattá alakításra, a teljes négyzetté kiegészítésre és a megoldóképletre. Adj kidolgozott példákat, magyarázd el, mikor melyik módszer célszerű, és emeld ki a gyakori hibákat.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Magyarázd el az arányokat és az arányosságot világosan és érthetően. Mutasd meg, hogyan kell arányokat egyszerűsíteni, arányossági feladatokat megoldani, és ezeket a fogalmakat valós helyzetekben alkalmazni, kidolgozott példákkal.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Magyarázd egyszerűen</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Magyarázd el egyszerűen a Pitagorasz-tételt. Írd le, hogyan érvényes a derékszögű háromszögekre, mutasd be a képletet gyakorlati példákon, és adj gyakorló feladatokat lépésenkénti megoldással.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Magyarázd el az időjárás és az éghajlat közti különbséget.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Magyarázd el a szöveget, amelyet ezután beillesztek, úgy, hogy egy tízéves is megértse.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Magyarázd el három példával, mikor használjuk a múlt időt az olaszban.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Ploqok felfedezése</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Fedezd fel a valószínűség alapjait.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Csevegés exportálása</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Az exportálás sikertelen</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>A kép nem tölthető be</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Családok</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Fantasy művészet</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Fájl mentve.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Túl nagy fájl</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Találd meg a tökéletes nevet
a vállalkozásodnak.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Fitneszedző</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Javítsd a szövegem</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Követő e-mail</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Utókövető levél</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Gyereknek</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Alapos
szerkesztéshez</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Hivatalos</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Hivatalos panasz</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Barátok</translation>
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
        <translation>Általános</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generálás</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>MI-képek
készítése</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Név generálása</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Erős és biztonságos
jelszavak készítése.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Bármilyen gondolat egyszerű szavakkal elmagyarázva.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Hasonlattal</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Nyelvtani javító</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Praktikus segítség otthonra, főzéshez és utazáshoz.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Egészséges reggeli</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Szia!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Súgó és támogatás</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Segíts megtervezni egy ötnapos utazás költségvetését.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Otthoni edzés</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Miben segíthetek ma?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Tedd emberibbé a tartalmat [Az alkalmazás fejlett funkciókat tartalmaz, amelyek javítják a felhasználói interakciót és zökkenőmentes élményt nyújtanak.] az olvashatóság, a hangnem és a gördülékenység javításával, az üzenet megváltoztatása nélkül.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Tudomásul veszem</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Jégtörők</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Képgenerátor</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>A kép létrehozása nem sikerült. Kérjük, próbáld újra egy kis idő múlva.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>A kép sikeresen mentve</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Incidensjelentés</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Iparág</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Bemenet</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspiráló</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Telepítés…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Nincs internet</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Mutasd be egyszerű nyelven a valószínűség fogalmát. Magyarázd el a kimeneteleket, az eseményeket, az eseménytereket és a valószínűségi képleteket hétköznapi példákon, majd adj gyakorló feladatokat megoldásokkal.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Érvénytelen képtípus…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Fizetési emlékeztető</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Munkaköri leírás</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Tartsd egészségesen növényeidet
okos tippekkel.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Fő pontok</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Kulcsszavak (nem kötelező)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Nyelvtanár</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Nyelvek</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Hosszú</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Indítás bejelentkezéskor</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Tanulj matekot
és oldj meg
feladatokat
könnyedén.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Tanuld meg a törteket egyszerű példákon.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Tanuld meg a polinomok szorzattá alakításának alapjait.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Tanuld meg kiszámítani a százalékos növekedést.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Tanulás</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Szabadságkérelem</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Óraterv</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Szándéknyilatkozat</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Világos</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Készíts csomaglistát egy egyhetes nyári nyaraláshoz.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Készíts egy ötkérdéses feleletválasztós kvízt a világtörténelemről.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Készíts egy ötkérdéses kvízt alapvető természettudományból, a válaszokkal a végén.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Készíts kvízt tíz angol szóval, amelyeket a jelentésükkel kell párosítani.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Készíts heti tervet egy kezdőnek, aki futni szeretne kezdeni.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Legyen hivatalos</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Legyen rövidebb</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Legyen a szöveg természetes
és lebilincselő.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Tedd ezt a szöveget [Köszönjük türelmét, amíg csapatunk a lehető leggyorsabban megoldja a problémát.] kevésbé gépiessé, és inkább közvetlenné, professzionálissá és megnyerővé.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Marketingterv</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Sajátítsd el a másodfokú egyenleteket.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Matektanár</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Megbeszélés-tervező</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Napirend</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Emlékeztető a megbeszélésről</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Megbeszélés jegyzetei</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Az üzenet nem lett elküldve</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalista</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Továbbiak</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Kívánt névhossz</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Új csevegés</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Új frissítés érhető el</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Hírlevél</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Nincs beszélgetés!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Nincs levelezőprogram</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Nincs beállítva levelezőprogram. A támogatás címe a vágólapra került:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Nincs egyező csevegés</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Titoktartási megállapodás</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Most nem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Állásajánlat</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Olajfestmény</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Beilleszkedési ellenőrzőlista</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Egy hely, minden eszköz ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Egy bekezdés</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Nyitómondat</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Készíts vázlatot egy tízdiás prezentációhoz a megújuló energiáról.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Diák és beszédpontok vázlata.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Csomaglista</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Együttműködési levél</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Jelszógenerátor</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Jelszó hossza</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Múlt idő</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Szöveg beillesztése</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Ceruzavázlat</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Teljesítményértékelés</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotografikus</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Tervezz egy nyugodt hétvégi kirándulást egy tengerparti városba.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Tervezzen utakat, útvonalakat és csomaglistákat.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Tervezze, szervezze és mutassa be a munkáját.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Növényápolás</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Játssz egy pincért egy németországi kávézóban, és beszélj velem egyszerű németséggel.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>A Ploq Chatbot független, külső fejlesztésű alkalmazás. Nem állunk kapcsolatban a Google-lel vagy a Geminivel, és nem is támogatnak vagy szponzorálnak minket. MI-alapú funkcióinkhoz a Google API-jait használjuk.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: MI-csevegőbot</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Szabályzat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Álló</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Meghatalmazás</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Gyakoroljon egy új nyelvet egy türelmes tanárral.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Készíts árajánlatot [saját cég] részéről [ügyfél] számára a következőkre: [termékek vagy szolgáltatások listája mennyiségekkel]. Szerepeljenek a tételek leírásai, egységárak, végösszegek, érvényességi idő, fizetési és szállítási feltételek.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Frissítés előkészítése…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Mutassa be a tapasztalatát a legjobb formában.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Prezentációsegéd</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Sajtóközlemény</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Adatvédelmi irányelvek</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Adatvédelmi szabályzat</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Termékleírás</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professzionális</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Szakmai önéletrajz</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Projektindító jegyzet</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Projektterv</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Védett PDF-fájl.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Adj kezdőbarát bevezetést a lineáris egyenletekbe. Magyarázd el a változókat, az állandókat és az együtthatókat, valamint az egyismeretlenes lineáris egyenletek megoldását lépésenkénti példákkal és gyakorló feladatokkal.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Gyors vacsora</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Kvízkészítő</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Árajánlat</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>A felolvasás nem érhető el</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>A válaszok felolvasásához beszédmotor kell, például speech-dispatcher vagy flite. Telepítsen egyet a használatához.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Receptötletek</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Ajánlólevél</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Újrakészítés</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Referencialevél</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Csiszold a következő szöveget [Az értekezletet a projekt fejleményeinek áttekintésére, az előrehaladás értékelésére és a figyelmet igénylő területek azonosítására tartották.], hogy hiteles, gördülékeny és könnyen olvasható legyen.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Újragenerálás</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Webes kereséshez távolítsd el a mellékletet</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Melléklethez kapcsold ki a webes keresést</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Bérleti szerződés</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Udvarias válasz</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Kérelem</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Kutatási javaslat</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Felmondólevél</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Eredmény előnézete</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Önéletrajz-készítő</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Írd át hivatalos hangnemben a szöveget, amelyet ezután beillesztek.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Írd át ezt a szöveget [Cégünk hatékony megoldásokat kínál, amelyek több platformon is javítják a munkafolyamatokat és a termelékenységet.] úgy, hogy természetesebben, világosabban és emberibben hangozzék, az eredeti jelentés megőrzésével.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Szerepjáték</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>SWOT-elemzés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Mentés mint .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Mentés DOC-ként</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Mentés TXT-ként</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Mentés Word-dokumentumként</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Keresés a csevegésekben...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Keresés a weben</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Szolgáltatási szerződés</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Megosztás barátokkal</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Rövid</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Rövidítsd a felére a szöveget, amelyet ezután beillesztek, és tartsd meg a fő üzenetét.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Egyszerű gyakorlatsorok az aktív életért.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Egyszerűsíts algebrai kifejezéseket könnyedén.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Egyszerűsítsd a megadott algebrai kifejezést lépésről lépésre. Vond össze az egynemű tagokat, alkalmazd a szükséges algebrai szabályokat, és magyarázd el minden átalakítást, amíg el nem éred a legegyszerűbb alakot.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Diavázlat</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Közösségi posztok
és képaláírások</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Közösségimédia-terv</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Oldd meg az algebrai feladatot úgy, hogy minden lépés jól látható legyen. Magyarázd el az egyes lépések mögötti gondolatmenetet, gondosan egyszerűsítsd a kifejezéseket, és ellenőrizd, hogy a végeredmény helyes-e.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Felolvasás</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Előadói jegyzetek</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Négyzet</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Szabványos működési eljárás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Történetek</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Nyújtás</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Tanulási segédlet</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stílus</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Javasolj egy gyors vacsorát tésztából és zöldségből, amely húsz perc alatt elkészül.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Javasolj egy receptet, amely maradék rizst és tojást használ fel.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Javasolj egy rövid nyújtógyakorlat-sort azoknak, akik egész nap ülnek.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Javasolj öt rövid jégtörő kérdést egy távoli csapatmegbeszéléshez.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Javasolj három egészséges reggeliötletet egy sűrű hétre.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Javasolj három erős nyitómondatot egy csapatmunkáról szóló előadáshoz.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Foglald össze öt pontban a szöveget, amelyet ezután beillesztek.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Foglald össze egy rövid bekezdésben a szöveget, amelyet ezután beillesztek.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Összefoglaló</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT-fájl</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Célközönség</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Tanítsd meg lépésről lépésre a polinomok szorzattá alakítását. Magyarázd el a gyakori módszereket, például a legnagyobb közös osztó kiemelését, a háromtagú kifejezések szorzattá alakítását és a nevezetes azonosságok felismerését, kidolgozott példákkal.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Taníts meg tíz hasznos mindennapi spanyol kifejezést a jelentésükkel együtt.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Tanítsd meg a törtek alapjait kezdőbarát módon. Magyarázd el az egyenértékű törteket, a törtek egyszerűsítését és összehasonlítását, valamint az alapműveleteket, világos példákkal és gyakorlatokkal.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Felhasználási feltételek</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Felhasználási feltételek</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Tesztelje magát gyors kérdésekkel.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Köszönőlevél</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>A csevegéstárat nem sikerült megnyitni, ezért ennek a munkamenetnek a csevegései csak a memóriában vannak, és a Ploq bezárásakor elvesznek.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>A fájlt nem sikerült menteni.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>A kiválasztott fájl meghaladja a 10 MB-os korlátot.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>A szerver nem érhető el. Az üzenet visszakerült a szövegmezőbe: ellenőrizze a kapcsolatot, és küldje el újra.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Külső fél általi MI-feldolgozás</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Ez a válasz megszakadt, mielőtt véget ért volna.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Ez a fájl jelszóval védett, és nem nyitható meg. Tölts fel egy másik fájlt.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Ez a verzió már nem támogatott.
Frissíts az alkalmazás további használatához.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Megfontolt</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Hangnem</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Utazástervező</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Utazási költségvetés</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Népszerű modellek</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Népszerű eszközök</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Példa kipróbálása</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Változtasd ötleteidet lenyűgöző
képekké egy pillanat alatt.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Hosszú szövegből a lényeg.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Alakítsd a munkaköri feladataimat három eredménypontba egy önéletrajzhoz.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>A nyers megbeszélés-jegyzeteimből, amelyeket ezután beillesztek, készíts rendezett összefoglalót teendőkkel.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Értse meg az új témákat lépésről lépésre.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Értsd meg világosan az arányokat és az arányosságot.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Értsd meg a Pitagorasz-tételt példákon át.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Alkalmazás frissítése</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Frissítés most</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Frissítés szükséges</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Frissíts most a legújabb
funkciókért és változásokért.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Feltöltés most</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Növényfotó feltöltése</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Töltsd fel vagy húzd ide
a képet (korlát: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Maradékmentés</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Szókincs</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Akvarell</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Webes keresés</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Ennél a modellnél nem érhető el webes keresés</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Hétvégi kirándulás</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Heti terv</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Heti státuszjelentés</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Üdvözöl a Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Milyen növény ez, és mit látsz az állapotáról ezen a fotón?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-dokumentum</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Szavak, amelyeket a cégnévben szeretnél látni.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Munka</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Oldj meg egy algebrai feladatot lépésről lépésre.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Világtörténelem</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Írj SWOT-elemzést a következőről: [cég vagy termék]. Sorold fel a fő erősségeket, gyengeségeket, lehetőségeket és veszélyeket, mindegyiket rövid magyarázattal, és zárd három stratégiai javaslattal.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Írj költségvetési kérelmet [jóváhagyó] részére [összeg] összegről a(z) [projekt vagy beszerzés] finanszírozására. Magyarázd el az igényt, a költségek bontását, a várt előnyöket és a finanszírozás elmaradásának következményeit.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Írj üzleti ajánlatot a(z) [cégnév] nevében, amely [termék vagy szolgáltatás] terméket kínál [ügyfél] részére. Szerepeljen benne vezetői összefoglaló, az ügyfél problémája, a javasolt megoldás, a leszállítandók, az ütemterv, az árazás és a következő lépések.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Írj vállalati szabályzatot a(z) [téma, pl. távmunka] témában a(z) [cég] számára. Szerepeljen benne a cél, a hatály, a szabályok, a felelősségek, az eljárások és a hatálybalépés dátuma.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Írj cégbemutatót a(z) [cégnév] számára, amely egy [iparág] területen működő, [év]-ban alapított cég. Mutasd be küldetését, szolgáltatásait, fő ügyfeleit, csapatát, eredményeit és elérhetőségeit.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Írj motivációs levelet egy marketingasszisztensi állásra.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Írj motivációs levelet a(z) [cég] [munkakör] pozíciójára. Emeld ki a(z) [terület] területen szerzett tapasztalatomat, fő eredményeimet, és hogy miért illek jól a szerepkörhöz és a céghez.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Írj esettanulmányt arról, hogyan oldotta meg [ügyfél] a(z) [probléma] problémát a(z) [termék vagy szolgáltatás] segítségével. Írd le a kihívást, a megoldást, a mérhető eredményeket, és illessz be egy ügyfélidézetet.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Írj követő e-mailt egy [személy vagy cég] féllel tartott, [téma] témájú megbeszélés után. Köszönd meg, foglald össze a megállapodásokat, sorold fel a következő lépéseket dátumokkal, és kérd meg, hogy egészítse ki, ami kimaradt.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Írj hivatalos panaszlevelet a(z) [cég] részére a(z) [dátum] napján tapasztalt [termék- vagy szolgáltatásprobléma] miatt. Írd le a problémát, a hatását, amit már megpróbáltam, és az általam elvárt megoldást.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Írj hivatalos levelet a(z) [cégnév] részére, amelyben együttműködést javasolsz a következő területen: [együttműködési terület]. Magyarázd el a kölcsönös előnyöket, hogy melyik fél mivel járulna hozzá, és javasolj egy egyeztetést a részletekről.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Írj hivatalos levelet [címzett] részére, amelyben a következőt kéred: [amire szükséged van]. Magyarázd el a kérés okát, a fontos részleteket és a válasz határidejét.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Írj barátságos e-mailt, amely elutasít egy ajánlatot, de nyitva hagyja az ajtót.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Írj munkaköri leírást a(z) [cég] [munkakör] pozíciójához. Szerepeljen benne a szerep áttekintése, a fő feladatok, az elvárt képesítések, az előnyt jelentő készségek, a munkakörülmények és a jelentkezés módja.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Írj állásajánlati levelet [jelölt neve] részére a(z) [munkakör] pozícióra. Add meg a kezdés dátumát, a fizetést, a juttatásokat, a munkaidőt, a közvetlen felettest és az elfogadás határidejét.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Írj szabadságkérelmet [vezető neve] részére [szabadság típusa] igénylésére [kezdő dátum] és [záró dátum] között a következő okból: [ok]. Említsd meg a feladatok átadását és az elérhetőséget.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Írj szándéknyilatkozatot [saját cég] részéről [másik fél] számára, amely kifejezi a szándékot, hogy [vásárlás, együttműködés vagy befektetés] történjen a következő ügyben: [tárgy]. Vázold a fő feltételeket és a következő lépéseket.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Írj ajánlólevelet [hallgató neve] számára, aki a(z) [program vagy egyetem] intézménybe jelentkezik. Írd le, honnan ismerem, milyen tanulmányi erősségei vannak, milyen a jelleme, és miért lesz sikeres.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Írj levelet a(z) [cég] ügyfeleinek, amely bejelenti a következőt: [változás, pl. új nyitvatartás vagy árváltozás], [dátum] hatállyal. Magyarázd el az okát, mit jelent számukra, és kihez fordulhatnak.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Írj havi hírlevelet a(z) [cég vagy közösség] számára [hónap] hónapra. Szerepeljen benne rövid bevezető, három hír, egy közelgő esemény és cselekvésre ösztönzés.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Írj egyoldalas vezetői összefoglalót a(z) [projekt vagy jelentés] témájáról a felső vezetés számára. Add meg a célt, a fő megállapításokat, a javaslatot és a várható hatást világos, tömör nyelven.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Írj teljesítményértékelést [munkavállaló neve], [munkakör] számára a(z) [időszak] időszakra. Értékeld az elért célokat, az erősségeket és a fejlesztendő területeket, és tűzz ki három célt a következő időszakra.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Írj udvarias fizetési emlékeztetőt [ügyfél] részére a(z) [szám] számú, [összeg] összegű, [dátum] esedékességű számláról. Ismételd meg a fizetési adatokat, és kérd meg, hogy erősítse meg, mikor fizet.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Írj udvarias választ egy e-mailre, amely jövő heti találkozót kér.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Írj sajtóközleményt, amely bejelenti a(z) [cég] [hír, pl. termékbevezetés] hírét [dátum] napján. Szerepeljen benne cím, erős nyitó bekezdés, idézet [szóvivő] részéről, fő részletek és cégismertető.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Írj adatvédelmi szabályzatot a következőhöz: [weboldal vagy alkalmazás neve]. Magyarázd el, milyen személyes adatokat gyűjtenek, miért, hogyan tárolják és védik, kikkel osztják meg, és a felhasználók hogyan gyakorolhatják jogaikat.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Írj termékleírást a(z) [termék neve] számára, amely egy [terméktípus] [célügyfél] részére. Emeld ki a fő jellemzőit, előnyeit és azt, amiben különbözik, meggyőző hangnemben.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Írj szakszerű bocsánatkérő levelet a(z) [cég] nevében [ügyfél] részére a(z) [probléma] miatt. Ismerd el a problémát, vállald a felelősséget, magyarázd el a javító intézkedéseket, és ajánlj fel [kártérítés] kompenzációt.</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Írj szakszerű felmondólevelet [vezető neve] részére a(z) [cég] cégnél. Add meg az utolsó munkanapomat, [dátum], köszönd meg a lehetőségeket, és ajánlj segítséget az átadáshoz.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Írj referencialevelet [név] számára, aki [kezdő dátum] és [záró dátum] között [munkakör] munkakörben dolgozott a felügyeletem alatt. Írd le feladatait, erősségeit és eredményeit.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Írj kutatási javaslatot a(z) [kutatási téma] témában. Szerepeljen benne a háttér, a kutatási kérdések, a célok, a módszertan, a várt eredmények, az ütemterv és az irodalomjegyzék fejezetcímei.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Írj rövid utókövető e-mailt egy állásinterjú után.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Írj rövid szakmai összegzést egy junior webfejlesztő önéletrajzához.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Írj szabványos működési eljárást a(z) [folyamat] folyamathoz a(z) [cég] cégnél. Szerepeljen benne a cél, a hatály, a szerepek, a szükséges anyagok, számozott, lépésről lépésre haladó utasítások és minőségellenőrzések.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Írj összefoglalót a részvényesek számára a(z) [szervezet] [dátum] napján tartott igazgatósági üléséről. Térj ki a pénzügyi eredményekre, a stratégiai döntésekre, az elfogadott határozatokra és a következő prioritásokra.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Írj tematikát egy [szám] hetes [tantárgy] kurzushoz [célközönség] számára. Szerepeljen benne a kurzus leírása, a célok, a heti témák, az olvasmányok, a feladatok, az értékelés és a szabályok.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Írj köszönőlevelet [címzett] részére a következőért: [ok]. Fejezd ki konkrétan a hálát, említsd meg, milyen változást hozott, és zárd melegen és szakszerűen.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Írj heti státuszjelentést a(z) [projekt vagy csapat] számára a(z) [dátum] kezdetű hétről. Foglald össze az elvégzett munkát, a folyamatban lévő munkát, az akadályokat, a kockázatokat és a jövő heti prioritásokat.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Írj napirendet egy egyórás csapatmegbeszéléshez egy termékbevezetésről.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Írj jelentést a(z) [incidens] eseményről, amely [helyszín] helyszínen történt [dátum] napján. Írd le, mi történt, kik voltak érintettek, mi volt a hatása, milyen azonnali intézkedések történtek, és mi előzi meg a megismétlődését.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Írj belső körlevelet [osztály vagy minden munkatárs] részére [feladó] nevében a(z) [téma] témában. Add meg a célt, a legfontosabb információkat, hogy mit kell tenniük a munkatársaknak, és milyen határidőig.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Írj arculati kézikönyvet a(z) [márkanév] számára. Írd le a márka küldetését, személyiségét, hangnemét, a logóhasználatot, a színpalettát, a tipográfiát és példákat arra, mit szabad és mit nem.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Írjon világos e-maileket a megfelelő hangnemben.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Írj hivatalos jegyzőkönyvet a(z) [csapat vagy bizottság] [dátum] napján tartott megbeszéléséről. Szerepeljenek a résztvevők, a napirendi pontok, az egyes megbeszélések összefoglalója, a meghozott döntések és a feladatok felelősökkel és határidőkkel.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Írj jegyzetet a(z) [projekt neve] projekt nyitómegbeszéléséről. Térj ki a célokra, a hatókörre, a szerepekre és felelősségekre, a mérföldkövekre, a kommunikációs tervre és a nyitott kérdésekre.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Írj előadói jegyzeteket egy diához, amely a negyedéves eredményeinket mutatja.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Írj felhasználási feltételeket a következőhöz: [weboldal vagy alkalmazás neve], [rövid leírás]. Térj ki a feltételek elfogadására, a felhasználói fiókokra, a megengedett használatra, a fizetésekre, a szellemi tulajdonra, a felelősségkizárásokra és a megszüntetésre.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Írás</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Okos MI-társad kereséshez, elemzéshez és sok máshoz.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>A csevegésedet mentettük. Bármikor visszatérhetsz hozzá.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>A csevegések nem menthetők</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>A fájlt sikeresen mentettük. Bármikor visszatérhetsz hozzá.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>A képed mentve. Bármikor visszatérhetsz hozzá</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Üzeneteidet és a csatolt fájlokat – például képeket, PDF-eket és dokumentumokat – a Google Gemini kapja meg a válaszok előállításához. Csak az általad elküldött tartalom kerül továbbításra, és azt az ő feltételeik és adatvédelmi irányelveik szerint kezelik. Más személyes vagy eszközadatot nem osztunk meg velük.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Jog</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Levelek</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Oktatás</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Üzlet</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Megbeszélések</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Marketing</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Iroda</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Karrier</translation>
    </message>
</context>
</TS>
