<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>Render 3D</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Ogród japoński ze stawem z karpiami koi i drewnianym mostkiem.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Wiktoriańska szklarnia pełna egzotycznych roślin.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Bambusowy las przeszyty promieniami światła.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Gwarny nocny targ oświetlony setkami papierowych lampionów.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Gwarny port kosmiczny ze statkami przylatującymi z odległych galaktyk.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Kanion wyrzeźbiony przez rzekę pod różowym niebem.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Kot astronauta unoszący się we wnętrzu statku kosmicznego.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Ścieżka kwitnących wiśni prowadząca do górskiej świątyni.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Mechaniczne miasto, w którym każdy budynek ma zębatki.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Kolorowa rafa koralowa tętniąca życiem tropikalnych ryb.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Przytulna chata przy ośnieżonej górze.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Przytulna kuchnia ze świeżym chlebem stygnącym na stole.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Przytulna biblioteka z fotelami i trzaskającym kominkiem.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Przytulny kącik do czytania przy deszczowym oknie.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Kryształowa jaskinia skrząca się fioletowymi i niebieskimi klejnotami.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Cyberpunkowy zaułek z hologramami i parującymi kratkami.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Karawana wielbłądów przemierzająca złote wydmy.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Pustynna oaza z wysokimi palmami w blasku zachodzącego słońca.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Smok śpiący na górze złotych monet.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Wioska wróżek zbudowana w olbrzymich grzybach.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Rodzina pingwinów stłoczona razem podczas śnieżycy.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Pole słoneczników ciągnące się ku odległym górom.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Pole tulipanów z wiatrakiem w tle.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Flotylla papierowych łódek płynąca deszczową ulicą.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Latająca wyspa z wodospadami spływającymi w chmury.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Festiwal pływających lampionów nad spokojną rzeką.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Mglisty pomost ciągnący się w spokojne szare morze.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Zamarznięty wodospad lśniący w zimowym słońcu.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Futurystyczne miasto na Marsie z kopulastymi budowlami i przekształconym krajobrazem.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Futurystyczny pejzaż miejski z latającymi samochodami i neonami.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Futurystyczny pociąg sunący przez szklany tunel.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Olbrzymi żółw niosący na skorupie maleńką wioskę.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Olbrzymie drzewo trzymające w gałęziach świecące miasto.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Miasto pod szklaną kopułą na dnie oceanu.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Ławica świecących meduz dryfująca w ciemnym oceanie.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Gotycka katedra oświetlona świecami o północy.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Wielka sala balowa ze złotymi żyrandolami i tancerzami.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Nawiedzona rezydencja na wzgórzu podczas burzy.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Stado dzikich koni biegnące przez otwartą prerię.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Dom w stylu hobbitów wbudowany w trawiaste zbocze.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Festiwal balonów na ogrzane powietrze nad falującymi zielonymi wzgórzami.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Koliber pijący nektar z jaskrawego kwiatu.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Rycerz stawiający czoła olbrzymiemu kamiennemu golemowi w zrujnowanym mieście.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Pole lawendy w Prowansji o złotej godzinie.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Latarnia morska wznosząca się nad wzburzonym oceanem.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Tętniące życiem wesołe miasteczko z diabelskim młynem o zmierzchu.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Samotna droga przez pustynię pod niebem pełnym gwiazd.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Magiczny sklep z eliksirami pełen świecących butelek.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Majestatyczny lew odpoczywający na skale o zachodzie słońca.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Łąka polnych kwiatów z motylami wiosną.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Średniowieczna wioska świętująca dożynki.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Laguna syren ukryta za morskimi klifami.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Górskie jezioro odbijające ośnieżone szczyty o wschodzie słońca.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Górska wioska z tarasowymi polami ryżowymi.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Mistyczny las ze świecącymi drzewami pod rozgwieżdżonym niebem.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Rozświetlony neonami salon gier z lat osiemdziesiątych.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Panda jedząca bambus w mglistym górskim lesie.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Spokojny klasztor zen otoczony bambusami.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Feniks powstający z płomieni na tle ciemnego nieba.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Statek piracki walczący z olbrzymimi falami pod pełnią księżyca.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Niedźwiedzica polarna z młodym wędrująca po arktycznym lodzie.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Cichy port o świcie z łodziami rybackimi i mewami.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Deszczowa ulica miasta odbijająca kolorowe szyldy sklepów.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Rudy lis zwinięty we śnie w ośnieżonym lesie sosnowym.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Rzeka wijąca się przez kanion czerwonych skał.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Robot ogrodnik pielęgnujący kwiaty w szklarni.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Ogród na dachu z widokiem na lśniące nocą miasto.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Żaglówka dryfująca po spokojnym morzu o zmierzchu.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Samuraj stojący o zmierzchu wśród wysokiej trawy.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Tajne podziemne laboratorium, w którym szaleni naukowcy prowadzą zakazane eksperymenty.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Spokojna plaża z palmami i krystalicznie czystą wodą.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Senna wioska pod kołdrą świeżego śniegu.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Mała kawiarnia przy brukowanej uliczce w Paryżu.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Irbis skradający się po skalistym grzbiecie górskim.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Ośnieżona górska chata jaśniejąca ciepłym światłem.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Sowa śnieżna siedząca na gałęzi pod zorzą polarną.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Stacja kosmiczna krążąca wokół planety z pierścieniami o wschodzie słońca.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Kosmiczny wieloryb płynący przez kolorową mgławicę.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Steampunkowy sterowiec płynący nad miastem mosiężnych wież.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Burza kolorowych jesiennych liści w miejskim parku.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Uliczny muzyk grający na skrzypcach w deszczu.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Malutki jeż w szaliku w jesiennym lesie.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Dworzec kolejowy w chmurach z latającymi pociągami.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Wioska domków na drzewach połączonych linowymi mostami.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Tropikalna wyspa widziana z góry z turkusową wodą.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Łódź wikingów płynąca przez lodowe fiordy.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Zabytkowy samochód zaparkowany przy barze na Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Zabytkowy pociąg przejeżdżający jesienią przez kamienny most.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Wybuchający wulkan pod rozgwieżdżonym nocnym niebem.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Wodospad spływający do turkusowego jeziorka w dżungli.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Kapryśna kraina słodyczy z drzewami-lizakami i rzekami kakao.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Wieża czarodzieja pełna ksiąg i magicznych artefaktów.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>Nazwa firmy AI</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Generator nazw firm AI</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Generator dokumentów AI</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Humanizator AI</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Generator obrazów AI</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Generator haseł AI</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>Prompt AI</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Osiągnięcia</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Dodaj litery</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Dodaj cyfry</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Dodaj zdjęcia i pliki</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Dodaj znaki specjalne</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Agendy i notatki do rzeczowych spotkań.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Opuszczony park rozrywki porośnięty pnączami.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Aby kontynuować, potrzebne jest aktywne połączenie z internetem.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Starożytna świątynia ukryta głęboko w mglistym lesie deszczowym.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Astronauta wbijający flagę na obcej planecie.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Elfickie miasto zbudowane wśród olbrzymich prastarych drzew.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Zaczarowany zamek na wzgórzu otoczony mgłą.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Zaczarowany las, w którym drzewa śpiewają dawne pieśni.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Stara księgarnia z wysokimi regałami i śpiącym kotem.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Podwodne królestwo z koralowymi pałacami i świecącymi rybami.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>List z ogłoszeniem</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>List z przeprosinami</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Wygląd aplikacji</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Czy na pewno chcesz usunąć wszystkie czaty? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Czy na pewno chcesz usunąć ten czat? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Styl artystyczny</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Zadaj dowolne pytanie z matematyki lub wybierz temat, którego chcesz się nauczyć.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Proporcje obrazu</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Załączniki nie są dostępne dla tego modelu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Podstawy nauk</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Idealny do udostępniania
i drukowania</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Podsumowanie posiedzenia zarządu</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Wytyczne marki</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Wniosek budżetowy</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Zbuduj solidne podstawy równań liniowych.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Rodzaj działalności</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Zarys biznesplanu</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Propozycja biznesowa</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Kontynuując, akceptujesz nasze dokumenty: </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Dokładnie oblicz pole koła.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Oblicz pole koła na podstawie podanego promienia. Pokaż pełny wzór, wyjaśnij każdy krok obliczeń, poprawnie podstaw wartości i podaj wynik z odpowiednią jednostką.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historia czatów</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Czat zapisany</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Wybierz format pliku</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Kino</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Filmowy</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blok kodu</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Współpracownicy</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Notatka służbowa</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Profil firmy</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Porównaj dwie idee</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Objaśniacz pojęć</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Pewny siebie</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Zamieniaj ułamki dziesiętne na ułamki zwykłe.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Przekształć ten tekst w stylu AI [Platforma wykorzystuje AI do generowania szybkich, trafnych i uwzględniających kontekst odpowiedzi.] w naturalny, profesjonalny i przyjazny czytelnikowi język.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Ugotuj coś dobrego z tego, co masz.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Skopiowano do schowka</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Kopiuj hasło</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Popraw gramatykę i pisownię, zachowując swój styl.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Popraw gramatykę i pisownię tekstu, który zaraz wkleję, nie zmieniając jego znaczenia.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Sylabus kursu</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>List motywacyjny</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Stwórz biznesplan dla [rodzaj działalności] w [miasto lub region]. Omów opis firmy, rynek docelowy, konkurencję, strategię marketingową, działalność operacyjną, zespół zarządzający i trzyletni przegląd finansowy.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Stwórz szczegółowy plan wypracowania dowodzącego, że [teza]. Podaj wstęp z tezą, trzy części główne z argumentami i dowodami, kontrargumenty i zakończenie.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Stwórz konspekt [długość]-minutowej lekcji [przedmiot] na temat [temat] dla [klasa lub poziom]. Uwzględnij cele nauczania, materiały, wprowadzenie, ćwiczenia, ocenianie i pracę domową.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Stwórz plan marketingowy dla [produkt lub usługa] skierowany do [grupa docelowa]. Uwzględnij cele, pozycjonowanie, kanały, kalendarz treści na trzy miesiące, budżet i wskaźniki sukcesu.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Stwórz profesjonalne CV dla [imię i nazwisko], [stanowisko] z [liczba]-letnim doświadczeniem w [dziedzina]. Uwzględnij podsumowanie profilu, kluczowe umiejętności, doświadczenie zawodowe z osiągnięciami, wykształcenie i certyfikaty.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Stwórz plan projektu [nazwa projektu]. Uwzględnij cele, zakres, produkty, harmonogram z kamieniami milowymi, role w zespole, budżet, ryzyka i sposób raportowania postępów.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Stwórz przewodnik do nauki z [przedmiot lub egzamin] obejmujący [tematy]. Podsumuj kluczowe pojęcia, definicje i wzory oraz dodaj dziesięć pytań ćwiczeniowych z odpowiedziami.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Ułóż dwudziestominutowy trening w domu bez sprzętu.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Stwórz dwutygodniowy plan mediów społecznościowych dla [marka] na [platformy]. Podaj cel każdego tygodnia i post na każdy dzień z treścią, formatem i sugerowaną godziną.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Przygotuj porządek [długość]-minutowego spotkania na temat [temat] z udziałem [uczestnicy]. Wypisz każdy punkt z prowadzącym i przedziałem czasu oraz podaj cel spotkania.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Stwórz listę wdrożeniową dla nowej osoby na stanowisku [stanowisko] w [firma]. Podziel ją na: przed pierwszym dniem, pierwszy dzień, pierwszy tydzień i pierwszy miesiąc, z osobą odpowiedzialną za każde zadanie.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Twórz i edytuj dokumenty
bez wysiłku.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Studium przypadku klienta</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Codzienne zwroty</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Odrzucenie oferty</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Usunąć wszystkie czaty?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Usunąć czat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Opisz swój obraz...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Pobierz DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Pobierz PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Pobierz TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Przygotuj ograniczone pełnomocnictwo, w którym [mocodawca] upoważnia [pełnomocnik] do [konkretne czynności] od [data rozpoczęcia] do [data zakończenia]. Określ udzielone uprawnienia, ich granice i sposób wygaśnięcia.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Przygotuj wzajemną umowę o zachowaniu poufności między [strona A] a [strona B] dotyczącą rozmów o [cel]. Uwzględnij definicję informacji poufnych, obowiązki, wyłączenia, okres obowiązywania i prawo właściwe.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Przygotuj umowę najmu lokalu mieszkalnego pod adresem [adres nieruchomości] między [wynajmujący] a [najemca]. Uwzględnij czynsz, kaucję, okres najmu, obowiązki konserwacyjne, zasady porządku i okresy wypowiedzenia.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Przygotuj umowę o świadczenie usług między [usługodawca] a [klient] dotyczącą [opis usług]. Omów zakres, wynagrodzenie, warunki płatności, czas trwania, wypowiedzenie, odpowiedzialność i poufność.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Twórz, dopracowuj i przekształcaj teksty na każdą okazję.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Edytuj wiadomość</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Edytuj tytuł</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Edytowalny dokument
z formatowaniem</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>Asystent e-maili</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Wpisz tutaj tekst...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Wpisz tutaj swój prompt...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Wpisz własne polecenie...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Plan wypracowania</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Codzienność</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Wszystko, czego potrzebujesz, by tworzyć, zarządzać i chronić.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Ekscytujący</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Streszczenie dla zarządu</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Wyjaśnij prostymi słowami, jak działa fotosynteza.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Wyjaśnij na codziennym przykładzie, jak działa internet.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Wyjaśnij, jak obliczyć wzrost procentowy za pomocą właściwego wzoru. Omów każdy krok na praktycznych przykładach, wyjaśnij, jak interpretować wyniki, i dodaj ćwiczenia.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Wyjaśnij jasno i krok po kroku, jak zamieniać ułamki dziesiętne na ułamki zwykłe. Podaj przykłady ułamków skończonych i okresowych oraz pokaż, jak skrócić otrzymany ułamek.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Wyjaśnij krok po kroku, jak rozwiązywać równania kwadratowe. Omów metody takie jak rozkład na czynniki, uzupełnianie do kwadratu i wzór na pierwiastki. Dodaj rozwiązane przykłady, wyjaśnij, kiedy stosować każdą metodę, i wskaż typowe błędy.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Wyjaśnij stosunki i proporcje jasno i przystępnie. Pokaż, jak upraszczać stosunki, rozwiązywać zadania z proporcji i stosować te pojęcia w codziennych sytuacjach, z rozwiązanymi przykładami.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Wyjaśnij prosto</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Wyjaśnij prosto twierdzenie Pitagorasa. Opisz, jak odnosi się do trójkątów prostokątnych, pokaż wzór na praktycznych przykładach i dodaj zadania z rozwiązaniami krok po kroku.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Wyjaśnij różnicę między pogodą a klimatem.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Wyjaśnij tekst, który zaraz wkleję, tak, żeby zrozumiało go dziesięcioletnie dziecko.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Wyjaśnij, kiedy w języku włoskim używa się czasu przeszłego, i podaj trzy przykłady.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Odkrywaj Ploqi</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Poznaj podstawy prawdopodobieństwa.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Eksportuj czat</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Nie udało się wczytać obrazu</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Rodziny</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Sztuka fantasy</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Plik zapisany.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik jest za duży</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Znajdź idealną nazwę
dla swojego biznesu.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Trener fitness</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Popraw mój tekst</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>E-mail po spotkaniu</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Wiadomość uzupełniająca</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Dla dziecka</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Do obszernej
edycji</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formalny</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Formalna reklamacja</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Przyjaciele</translation>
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
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Twórz obrazy
z AI</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Generuj nazwę</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Twórz silne
i bezpieczne hasła.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Każda idea wyjaśniona prostymi słowami.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Podaj analogię</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Korektor gramatyki</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Praktyczna pomoc w domu, w kuchni i w podróży.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Zdrowe śniadanie</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Cześć!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Pomoc i wsparcie</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Pomóż mi zaplanować budżet na pięciodniową podróż.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Trening w domu</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>W czym mogę dziś pomóc?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Uczłowiecz treść [Aplikacja zawiera zaawansowane funkcje, które usprawniają interakcję z użytkownikiem i zapewniają płynne działanie.], poprawiając czytelność, ton i płynność bez zmiany przekazu.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Na rozgrzewkę</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generator obrazów</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Nie udało się wygenerować obrazu. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Obraz został zapisany</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Raport z incydentu</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Branża</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirujący</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Instalowanie…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Brak internetu</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Przedstaw pojęcie prawdopodobieństwa prostym językiem. Wyjaśnij wyniki, zdarzenia, przestrzenie zdarzeń elementarnych i wzory na prawdopodobieństwo na codziennych przykładach, a następnie dodaj zadania z rozwiązaniami.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Nieprawidłowy typ obrazu…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Przypomnienie o płatności</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Opis stanowiska</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Dbaj o zdrowie roślin dzięki
sprytnym wskazówkom.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Najważniejsze punkty</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Słowa kluczowe (opcjonalnie)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Korepetytor językowy</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Języki</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Długa</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Ucz się matmy
i rozwiązuj
zadania
bez trudu.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Poznaj ułamki na prostych przykładach.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Poznaj podstawy rozkładu wielomianów na czynniki.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Naucz się obliczać wzrost procentowy.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Nauka</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Wniosek urlopowy</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Konspekt lekcji</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>List intencyjny</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Przygotuj listę rzeczy do spakowania na tygodniowe wakacje letnie.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Przygotuj quiz z pięcioma pytaniami jednokrotnego wyboru o historii świata.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Przygotuj quiz z pięcioma pytaniami z podstaw nauk, z odpowiedziami na końcu.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Przygotuj quiz z dziesięcioma angielskimi słowami do dopasowania do ich znaczeń.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Przygotuj plan tygodniowy dla początkującego, który chce zacząć biegać.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Bardziej formalnie</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Krócej</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Nadaj tekstom naturalne
i angażujące brzmienie.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Spraw, aby ten tekst [Dziękujemy za cierpliwość, gdy nasz zespół pracuje nad jak najszybszym rozwiązaniem problemu.] brzmiał mniej mechanicznie, a bardziej swobodnie, profesjonalnie i angażująco.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Plan marketingowy</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Opanuj równania kwadratowe.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Korepetytor z matmy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Planer spotkań</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Porządek spotkania</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Protokół ze spotkania</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Notatki ze spotkania</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Wiadomość nie została wysłana</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalistyczny</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Preferowana długość nazwy</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nowy czat</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Dostępna nowa aktualizacja</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Brak rozmów!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Brak programu pocztowego</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Nie skonfigurowano programu pocztowego. Adres pomocy technicznej skopiowano do schowka:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Brak pasujących czatów</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Umowa o zachowaniu poufności</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Oferta zatrudnienia</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Obraz olejny</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Lista wdrożeniowa</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Jedno miejsce, wszystkie narzędzia ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Jeden akapit</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Zdanie otwierające</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Przygotuj plan prezentacji z dziesięcioma slajdami o energii odnawialnej.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Zaplanuj slajdy i główne punkty wystąpienia.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Lista rzeczy do spakowania</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>List o współpracy</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Generator haseł</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Długość hasła</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Czas przeszły</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Wklej tekst</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Szkic ołówkiem</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Ocena okresowa</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotograficzny</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Zaplanuj spokojny weekendowy wyjazd do miasta nad morzem.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Planuj podróże, trasy i listy rzeczy do spakowania.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Planuj, organizuj i prezentuj swoją pracę.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Pielęgnacja roślin</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Zagraj kelnera w kawiarni w Niemczech i rozmawiaj ze mną prostym niemieckim.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot to niezależna aplikacja firmy zewnętrznej. Nie jesteśmy powiązani z Google ani Gemini, nie mamy ich poparcia ani sponsoringu. Korzystamy z interfejsów API Google, aby oferować funkcje oparte na AI.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: chatbot AI</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Dokument polityki</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pionowy</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Pełnomocnictwo</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Ćwicz nowy język z cierpliwym korepetytorem.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Przygotuj ofertę cenową od [twoja firma] dla [klient] na [lista produktów lub usług z ilościami]. Uwzględnij opisy pozycji, ceny jednostkowe, sumy, okres ważności, warunki płatności i dostawy.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Przygotowywanie aktualizacji…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Pokaż swoje doświadczenie w najlepszym świetle.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Pomocnik prezentacji</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Informacja prasowa</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Opis produktu</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesjonalny</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Profesjonalne CV</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Notatki z otwarcia projektu</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Plan projektu</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Chroniony plik PDF.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Przedstaw przystępne wprowadzenie do równań liniowych. Wyjaśnij zmienne, stałe i współczynniki oraz sposób rozwiązywania równań liniowych z jedną niewiadomą, z przykładami krok po kroku i zadaniami.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Szybka kolacja</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Twórca quizów</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Oferta cenowa</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Czytanie na głos niedostępne</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Czytanie odpowiedzi na głos wymaga syntezatora mowy, np. speech-dispatcher lub flite. Zainstaluj jeden z nich, aby z niego korzystać.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Pomysły na przepisy</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>List polecający</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Utwórz ponownie</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>List referencyjny</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Dopracuj poniższy tekst [Spotkanie odbyło się, aby omówić postępy projektu, ocenić stan prac i wskazać obszary wymagające uwagi.], aby był autentyczny, płynny i łatwy w odbiorze.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Wygeneruj ponownie</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Usuń załącznik, aby włączyć wyszukiwanie w sieci</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Wyłącz wyszukiwanie w sieci, aby dodać załącznik</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Umowa najmu</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Uprzejma odpowiedź</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Pismo z prośbą</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Wniosek badawczy</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Wypowiedzenie</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Podgląd wyniku</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Kreator CV</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Przepisz tekst, który zaraz wkleję, formalnym tonem.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Przepisz ten tekst [Nasza firma oferuje wydajne rozwiązania, które usprawniają przepływ pracy i zwiększają produktywność na wielu platformach.] tak, aby brzmiał bardziej naturalnie, jasno i po ludzku, zachowując pierwotne znaczenie.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Odgrywanie ról</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>Analiza SWOT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Zapisz jako .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Zapisz jako DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Zapisz jako TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Zapisz jako dokument Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Szukaj czatów...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Szukaj w sieci</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Umowa o świadczenie usług</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Poleć znajomym</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Krótka</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Skróć o połowę tekst, który zaraz wkleję, zachowując jego główną myśl.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Proste ćwiczenia, by pozostać aktywnym.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Upraszczaj wyrażenia algebraiczne bez trudu.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Uprość podane wyrażenie algebraiczne krok po kroku. Zredukuj wyrazy podobne, zastosuj potrzebne reguły algebry i wyjaśnij każde przekształcenie aż do najprostszej postaci.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Plan slajdów</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Posty i podpisy
do mediów społecznościowych</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Plan mediów społecznościowych</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Rozwiąż zadanie z algebry, wyraźnie pokazując każdy krok. Wyjaśnij tok rozumowania przy każdym kroku, starannie upraszczaj wyrażenia i sprawdź, czy wynik końcowy jest poprawny.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Czytaj na głos</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Notatki prelegenta</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Standardowa procedura operacyjna</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Relacje</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Rozciąganie</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Przewodnik do nauki</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Zaproponuj szybką kolację z makaronem i warzywami, którą zrobię w dwadzieścia minut.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Zaproponuj przepis, który wykorzysta resztki ryżu i jajka.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Zaproponuj krótki zestaw ćwiczeń rozciągających dla osób, które cały dzień siedzą.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Zaproponuj pięć krótkich pytań na rozgrzewkę na zdalne spotkanie zespołu.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Zaproponuj trzy pomysły na zdrowe śniadanie na pracowity tydzień.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Zaproponuj trzy mocne zdania otwierające do wystąpienia o pracy zespołowej.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Streść w pięciu punktach tekst, który zaraz wkleję.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Streść w jednym krótkim akapicie tekst, który zaraz wkleję.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Streszczacz</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Plik TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Grupa docelowa</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Naucz krok po kroku rozkładu wielomianów na czynniki. Wyjaśnij typowe techniki, takie jak wyłączanie największego wspólnego czynnika, rozkład trójmianów i rozpoznawanie wzorów skróconego mnożenia, z rozwiązanymi przykładami.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Naucz mnie dziesięciu przydatnych codziennych zwrotów po hiszpańsku wraz z ich znaczeniem.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Przedstaw podstawy ułamków w sposób przystępny dla początkujących. Wyjaśnij ułamki równoważne, skracanie i porównywanie ułamków oraz podstawowe działania, z jasnymi przykładami i ćwiczeniami.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Regulamin</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Regulamin usługi</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Sprawdź się w szybkich pytaniach.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>List z podziękowaniem</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Nie udało się otworzyć magazynu czatów, więc czaty z tej sesji są przechowywane tylko w pamięci i zostaną utracone po zamknięciu Ploq.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Wybrany plik przekracza limit 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Nie można połączyć się z serwerem. Wiadomość wróciła do pola tekstowego: sprawdź połączenie i wyślij ją ponownie.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Przetwarzanie AI przez podmiot zewnętrzny</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Ta odpowiedź została przerwana przed końcem.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Ten plik jest chroniony hasłem i nie można go otworzyć. Prześlij inny plik.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Ta wersja nie jest już obsługiwana.
Zaktualizuj, aby dalej korzystać z aplikacji.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Przemyślany</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Planer podróży</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Budżet podróży</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Popularne modele</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Popularne narzędzia</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Wypróbuj przykład</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Zamieniaj pomysły w efektowne
obrazy w mgnieniu oka.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Zamień długi tekst w najważniejsze punkty.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Zamień moje obowiązki zawodowe na trzy punkty z osiągnięciami do CV.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Zamień surowe notatki ze spotkania, które zaraz wkleję, w uporządkowane podsumowanie z zadaniami.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Poznawaj nowe tematy krok po kroku.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Zrozum jasno stosunki i proporcje.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Zrozum twierdzenie Pitagorasa na przykładach.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Zaktualizuj aplikację</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Zaktualizuj teraz, aby korzystać z najnowszych
funkcji i zmian.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Prześlij teraz</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Prześlij zdjęcie rośliny</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Prześlij lub przeciągnij i upuść
obraz tutaj (limit: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Wykorzystaj resztki</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Słownictwo</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Akwarela</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Wyszukiwanie w sieci</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Wyszukiwanie w sieci nie jest dostępne dla tego modelu</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Wypad na weekend</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Plan tygodniowy</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Cotygodniowy raport statusu</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Witaj w Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Co to za roślina i co zauważasz na tym zdjęciu w kwestii jej stanu?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Dokument Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Słowa, które ma zawierać nazwa Twojej firmy.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Praca</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Rozwiąż zadanie z algebry krok po kroku.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Historia świata</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Napisz analizę SWOT dla [firma lub produkt]. Wymień główne mocne i słabe strony, szanse i zagrożenia, każde z krótkim wyjaśnieniem, i zakończ trzema rekomendacjami strategicznymi.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Napisz wniosek budżetowy do [zatwierdzający] o [kwota] na sfinansowanie [projekt lub zakup]. Wyjaśnij potrzebę, podział kosztów, oczekiwane korzyści i skutki braku finansowania.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Napisz propozycję biznesową firmy [nazwa firmy] oferującą [produkt lub usługa] dla [klient]. Uwzględnij streszczenie, problem klienta, proponowane rozwiązanie, produkty prac, harmonogram, ceny i kolejne kroki.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Napisz politykę firmy dotyczącą [temat, np. pracy zdalnej] dla [firma]. Uwzględnij cel, zakres, zasady, obowiązki, procedury i datę wejścia w życie.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Napisz profil firmy [nazwa firmy], działającej w branży [branża] i założonej w [rok]. Opisz jej misję, usługi, kluczowych klientów, zespół, osiągnięcia i dane kontaktowe.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Napisz list motywacyjny na stanowisko asystenta ds. marketingu.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Napisz list motywacyjny na stanowisko [stanowisko] w [firma]. Podkreśl moje doświadczenie w [dziedzina], najważniejsze osiągnięcia i to, dlaczego dobrze pasuję do tej roli i firmy.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Napisz studium przypadku o tym, jak [klient] wykorzystał [produkt lub usługa], aby rozwiązać [problem]. Opisz wyzwanie, rozwiązanie, mierzalne wyniki i dołącz cytat klienta.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Napisz e-mail po spotkaniu z [osoba lub firma] na temat [temat]. Podziękuj, podsumuj ustalenia, wypisz kolejne kroki z terminami i poproś o uzupełnienie tego, co pominięto.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Napisz formalne pismo reklamacyjne do [firma] w sprawie [problem z produktem lub usługą] z dnia [data]. Opisz problem, jego skutki, co już próbowałem zrobić i jakiego rozwiązania oczekuję.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Napisz formalny list do [nazwa firmy] z propozycją współpracy w obszarze [obszar współpracy]. Wyjaśnij obopólne korzyści, wkład każdej ze stron i zaproponuj spotkanie w celu omówienia szczegółów.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Napisz formalne pismo do [adresat] z prośbą o [czego potrzebujesz]. Wyjaśnij powód prośby, istotne szczegóły i termin, do którego potrzebna jest odpowiedź.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Napisz przyjazny e-mail, który odrzuca ofertę, ale zostawia otwartą furtkę.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Napisz opis stanowiska [stanowisko] w [firma]. Uwzględnij przegląd roli, główne obowiązki, wymagane kwalifikacje, mile widziane umiejętności, warunki pracy i sposób aplikowania.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Napisz list z ofertą zatrudnienia do [imię i nazwisko kandydata] na stanowisko [stanowisko]. Podaj datę rozpoczęcia, wynagrodzenie, świadczenia, godziny pracy, przełożonego i termin na przyjęcie oferty.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Napisz wniosek urlopowy do [imię i nazwisko przełożonego] o [rodzaj urlopu] od [data rozpoczęcia] do [data zakończenia] z powodu [powód]. Wspomnij o przekazaniu obowiązków i dostępności.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Napisz list intencyjny od [twoja firma] do [druga strona] wyrażający zamiar [zakupu, współpracy lub inwestycji] w sprawie [przedmiot]. Przedstaw główne warunki i kolejne kroki.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Napisz list polecający dla [imię i nazwisko studenta] ubiegającego się o przyjęcie na [program lub uczelnia]. Opisz, skąd go znam, jego mocne strony w nauce, charakter i dlaczego odniesie sukces.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Napisz list do klientów [firma] ogłaszający [zmiana, np. nowe godziny otwarcia lub zmianę cen] od [data]. Wyjaśnij powód, co to dla nich oznacza i z kim mogą się kontaktować.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Napisz miesięczny newsletter dla [firma lub społeczność] za [miesiąc]. Uwzględnij krótkie wprowadzenie, trzy aktualności, nadchodzące wydarzenie i wezwanie do działania.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Napisz jednostronicowe streszczenie dla zarządu dotyczące [projekt lub raport]. Przedstaw cel, najważniejsze wnioski, rekomendację i oczekiwany wpływ jasnym, zwięzłym językiem.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Napisz ocenę okresową pracownika [imię i nazwisko pracownika], [stanowisko], za okres [okres]. Oceń osiągnięte cele, mocne strony i obszary do poprawy oraz wyznacz trzy cele na kolejny okres.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Napisz uprzejme przypomnienie o płatności do [klient] dotyczące faktury [numer] na kwotę [kwota], płatnej do [data]. Powtórz dane do płatności i poproś o potwierdzenie terminu zapłaty.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Napisz uprzejmą odpowiedź na e-mail z prośbą o spotkanie w przyszłym tygodniu.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Napisz informację prasową ogłaszającą [wiadomość, np. premierę produktu] firmy [firma] w dniu [data]. Uwzględnij nagłówek, mocny pierwszy akapit, cytat od [rzecznik], kluczowe szczegóły i notkę o firmie.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Napisz politykę prywatności dla [nazwa strony lub aplikacji]. Wyjaśnij, jakie dane osobowe są zbierane, dlaczego, jak są przechowywane i chronione, komu są udostępniane i jak użytkownicy mogą korzystać ze swoich praw.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Napisz opis produktu [nazwa produktu], czyli [rodzaj produktu] dla [klient docelowy]. Podkreśl najważniejsze funkcje, korzyści i to, co go wyróżnia, w przekonującym tonie.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Napisz profesjonalny list z przeprosinami od [firma] do [klient] w sprawie [problem]. Przyznaj się do problemu, weź odpowiedzialność, wyjaśnij działania naprawcze i zaproponuj [rekompensata].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Napisz profesjonalne wypowiedzenie do [imię i nazwisko przełożonego] w [firma]. Podaj mój ostatni dzień pracy, [data], podziękuj za możliwości i zaproponuj pomoc przy przekazaniu obowiązków.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Napisz list referencyjny dla [imię i nazwisko], który pracował jako [stanowisko] pod moim kierownictwem od [data rozpoczęcia] do [data zakończenia]. Opisz obowiązki, mocne strony i osiągnięcia.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Napisz wniosek badawczy na temat [temat badań]. Uwzględnij tło, pytania badawcze, cele, metodologię, oczekiwane wyniki, harmonogram i nagłówki bibliografii.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Napisz krótki e-mail po rozmowie o pracę.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Napisz krótkie podsumowanie zawodowe do CV młodszego programisty stron internetowych.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Napisz standardową procedurę operacyjną dla [proces] w [firma]. Uwzględnij cel, zakres, role, potrzebne materiały, ponumerowane instrukcje krok po kroku i kontrole jakości.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Napisz dla akcjonariuszy podsumowanie posiedzenia zarządu [organizacja] z dnia [data]. Omów wyniki finansowe, decyzje strategiczne, przyjęte uchwały i nadchodzące priorytety.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Napisz sylabus [liczba]-tygodniowego kursu z [przedmiot] dla [odbiorcy]. Uwzględnij opis kursu, cele, tematy tygodniowe, lektury, zadania, zasady oceniania i regulamin.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Napisz list z podziękowaniem do [adresat] za [powód]. Wyraź konkretne uznanie, wspomnij, jaką zmianę to przyniosło, i zakończ ciepło i profesjonalnie.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Napisz cotygodniowy raport statusu dla [projekt lub zespół] za tydzień od [data]. Podsumuj ukończone prace, prace w toku, blokady, ryzyka i priorytety na kolejny tydzień.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Napisz agendę godzinnego spotkania zespołu na temat wprowadzenia produktu.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Napisz raport z [incydent], do którego doszło w [miejsce] w dniu [data]. Opisz przebieg zdarzenia, zaangażowane osoby, skutki, podjęte natychmiastowe działania i środki zapobiegawcze.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Napisz notatkę służbową do [dział lub wszyscy pracownicy] od [nadawca] na temat [temat]. Podaj cel, najważniejsze informacje, co pracownicy mają zrobić i do kiedy.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Napisz wytyczne marki dla [nazwa marki]. Opisz misję, osobowość, ton komunikacji, użycie logo, paletę kolorów, typografię i przykłady tego, co robić, a czego unikać.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Pisz jasne e-maile we właściwym tonie.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Napisz formalny protokół ze spotkania [zespół lub komisja] w dniu [data]. Uwzględnij uczestników, punkty porządku obrad, podsumowanie każdej dyskusji, podjęte decyzje i zadania z osobami odpowiedzialnymi i terminami.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Napisz notatki ze spotkania otwierającego projekt [nazwa projektu]. Omów cele, zakres, role i obowiązki, kamienie milowe, plan komunikacji i otwarte kwestie.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Napisz notatki prelegenta do slajdu z naszymi wynikami kwartalnymi.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Napisz regulamin usługi [nazwa strony lub aplikacji], [krótki opis]. Omów akceptację regulaminu, konta użytkowników, dozwolone korzystanie, płatności, własność intelektualną, wyłączenia odpowiedzialności i rozwiązanie umowy.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Pisanie</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Twój inteligentny towarzysz AI do wyszukiwania, analiz i nie tylko.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Twój czat został zapisany. Możesz do niego wrócić w każdej chwili.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Nie można zapisać czatów</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Plik został zapisany. Możesz do niego wrócić w każdej chwili.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Twój obraz został zapisany. Możesz do niego wrócić w każdej chwili</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Twoje wiadomości i dołączone pliki, w tym obrazy, pliki PDF i dokumenty, są wysyłane do Google Gemini w celu wygenerowania odpowiedzi. Przesyłane są wyłącznie treści, które zdecydujesz się wysłać, i są one przetwarzane zgodnie z ich warunkami i polityką prywatności. Żadne inne dane osobowe ani dane urządzenia nie są im udostępniane.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Prawo</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Listy</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Edukacja</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Biznes</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Spotkania</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Marketing</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Biuro</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Kariera</translation>
    </message>
</context>
</TS>
