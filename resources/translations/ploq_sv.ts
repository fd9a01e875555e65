<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D-rendering</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>En japansk trädgård med en koidamm och en träbro.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Ett viktorianskt växthus fyllt av exotiska växter.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>En bambuskog där ljusstrålar lyser igenom.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>En livlig nattmarknad upplyst av hundratals papperslyktor.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>En livlig rymdhamn med skepp som anländer från avlägsna galaxer.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>En kanjon utskuren av en flod under en rosa himmel.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>En astronautkatt som svävar inne i ett rymdskepp.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>En stig med körsbärsblommor som leder till en bergshelgedom.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>En urverksstad där varje byggnad har kugghjul.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Ett färgglatt korallrev som myllrar av tropiska fiskar.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>En mysig stuga vid ett snötäckt berg.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Ett mysigt kök med nybakat bröd som svalnar på bordet.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Ett mysigt bibliotek med fåtöljer och en sprakande brasa.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>En mysig läshörna vid ett regnigt fönster.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>En kristallgrotta som gnistrar av lila och blå ädelstenar.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>En cyberpunkgränd med hologram och ångande ventiler.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>En ökenkaravan av kameler som korsar gyllene sanddyner.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>En ökenoas med höga palmer under en glödande solnedgång.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>En drake som sover på ett berg av guldmynt.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>En älvby byggd inuti jättelika svampar.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>En pingvinfamilj som trängs tillsammans i en snöstorm.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Ett fält med solrosor som sträcker sig mot avlägsna berg.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Ett tulpanfält med en väderkvarn i bakgrunden.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>En flotta av pappersbåtar som seglar längs en regnig gata.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>En svävande ö med vattenfall som forsar ner i molnen.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>En festival med flytande lyktor över en lugn flod.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>En dimmig pir som sträcker sig ut i ett stilla grått hav.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Ett fruset vattenfall som glittrar i vintersolen.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>En futuristisk stad på Mars med kupolbyggnader och terraformade landskap.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Ett futuristiskt stadslandskap med flygande bilar och neonljus.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Ett futuristiskt tåg som glider genom en glastunnel.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>En jättesköldpadda som bär en liten by på sitt skal.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Ett jätteträd som bär en glödande stad i sina grenar.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>En stad under en glaskupol på havets botten.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>En svärm av glödande maneter som driver genom ett mörkt hav.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>En gotisk katedral upplyst av ljus vid midnatt.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>En storslagen balsal med gyllene ljuskronor och dansare.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Ett hemsökt herrgård på en kulle under ett åskväder.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>En flock vildhästar som springer över en öppen prärie.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Ett hobbitliknande hem byggt in i en gräsbevuxen sluttning.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>En luftballongsfestival över böljande gröna kullar.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>En kolibri som dricker nektar ur en klar blomma.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>En riddare som möter en jättelik stengolem i en ruinstad.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Ett lavendelfält i Provence under den gyllene timmen.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>En fyr som står hög mot ett stormigt hav.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Ett livligt tivoli med ett pariserhjul i skymningen.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>En ensam väg genom öknen under en himmel full av stjärnor.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>En magisk trolldrycksbutik full av glödande flaskor.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Ett majestätiskt lejon som vilar på en klippa i solnedgången.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>En äng med vildblommor och fjärilar om våren.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>En medeltida by som firar en skördefest.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>En sjöjungfrulagun gömd bakom havsklippor.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>En bergssjö som speglar snöklädda toppar i soluppgången.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>En bergsby med terrasserade risfält.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>En mystisk skog med glödande träd under en stjärnklar himmel.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>En neonupplyst spelhall från åttiotalet.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>En panda som äter bambu i en dimmig bergsskog.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Ett fridfullt zenkloster omgivet av bambu.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>En fenix som reser sig ur lågorna mot en mörk himmel.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Ett piratskepp som kämpar mot jättevågor under fullmånen.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>En isbjörnshona och hennes unge som går över den arktiska isen.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>En stilla hamn i gryningen med fiskebåtar och måsar.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>En regnig gata som speglar färgglada butiksskyltar.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>En rödräv som ligger hopkrupen och sover i en snöig tallskog.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>En flod som slingrar sig genom en kanjon av röda klippor.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>En robotträdgårdsmästare som sköter blommor i ett växthus.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>En takträdgård med utsikt över en glittrande stad om natten.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>En segelbåt som driver på ett lugnt hav i skymningen.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>En samuraj som står i ett fält av högt gräs i skymningen.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Ett hemligt underjordiskt laboratorium där galna forskare utför förbjudna experiment.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>En lugn strand med palmer och kristallklart vatten.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>En sömnig by under ett täcke av nyfallen snö.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Ett litet kafé på en kullerstensgata i Paris.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>En snöleopard som smyger längs en klippig bergskam.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>En snötäckt fjällstuga som lyser av varmt ljus.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>En fjälluggla på en gren under norrskenet.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>En rymdstation i omloppsbana runt en planet med ringar i soluppgången.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>En rymdval som simmar genom en färgstark nebulosa.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Ett steampunk-luftskepp som seglar över en stad av mässingstorn.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>En storm av färgglada höstlöv i en stadspark.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>En gatumusikant som spelar fiol i regnet.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>En liten igelkott med halsduk i en höstskog.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>En tågstation i molnen med flygande tåg.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>En trädkojsby förbunden med repbroar.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>En tropisk ö sedd ovanifrån med turkost vatten.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Ett vikingaskepp som seglar genom isiga fjordar.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>En veteranbil parkerad vid en diner längs Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Ett veterantåg som korsar en stenbro på hösten.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>En vulkan som får utbrott under en stjärnklar natthimmel.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Ett vattenfall som störtar ner i en turkos djungelgöl.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Ett fantasifullt godisland med klubbträd och kakaofloder.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>En trollkarls torn med böcker och magiska föremål.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>AI-företagsnamn</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI-generator för företagsnamn</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI-dokumentgenerator</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI-humaniserare</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI-bildgenerator</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI-lösenordsgenerator</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>AI-prompt</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Prestationer</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Lägg till bokstäver</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Lägg till siffror</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Lägg till bilder och filer</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Lägg till specialtecken</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Dagordning</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Dagordningar och anteckningar för fokuserade möten.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>En övergiven nöjespark övervuxen av klätterväxter.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>En aktiv internetanslutning krävs för att fortsätta.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Ett uråldrigt tempel gömt djupt inne i en dimmig regnskog.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>En astronaut som sätter ner en flagga på en främmande planet.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>En alvstad byggd bland jättelika urgamla träd.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Ett förtrollat slott på en kulle omgiven av dimma.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>En förtrollad skog där träden sjunger sånger från forna dar.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>En gammal bokhandel med höga hyllor och en sovande katt.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Ett undervattensrike med korallpalats och glödande fiskar.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Meddelandebrev</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Ursäktsbrev</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Vill du verkligen radera alla chattar? Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Vill du verkligen radera den här chatten? Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Konststil</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Ställ en mattefråga eller välj ett ämne du vill lära dig.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Bilagor är inte tillgängliga för den här modellen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Grundläggande naturvetenskap</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Bäst för att dela
och skriva ut</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Sammanfattning av styrelsemöte</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Varumärkesriktlinjer</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Budgetansökan</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Bygg en stabil grund i linjära ekvationer.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Typ av företag</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Disposition för affärsplan</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Affärsförslag</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Genom att fortsätta godkänner du vår </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Beräkna en cirkels area exakt.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Beräkna cirkelns area med den givna radien. Visa hela formeln, förklara varje beräkningssteg, sätt in värdena korrekt och ge svaret med rätt enhet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chatthistorik</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chatten har sparats</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Välj filformat</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Bio</translation>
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
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kodblock</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Kollegor</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Internt meddelande</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Företagsprofil</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Jämför två begrepp</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Begreppsförklarare</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Självsäker</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Omvandla decimaltal till förenklade bråk.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Omvandla den här AI-mässiga texten [Plattformen använder AI för att skapa snabba, korrekta och kontextmedvetna svar.] till ett naturligt, professionellt och läsvänligt språk.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Laga något gott av det du har hemma.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopierat</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Kopierat till urklipp</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Kopiera lösenord</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Rätta grammatik och stavning och behåll din egen röst.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Rätta grammatik och stavning i texten jag klistrar in härnäst utan att ändra dess betydelse.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Kursplan</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Personligt brev</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Skapa en affärsplan för ett [typ av företag] i [stad eller region]. Täck företagsbeskrivning, målmarknad, konkurrens, marknadsföringsstrategi, verksamhet, ledningsgrupp och en ekonomisk översikt över tre år.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Skapa en detaljerad disposition för en uppsats som argumenterar för att [tes]. Ge en inledning med tesen, tre huvuddelar med argument och belägg, motargument och en slutsats.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Skapa en lektionsplanering för en lektion på [längd] minuter i [ämne] om [tema] för [årskurs eller nivå]. Ta med lärandemål, material, en inledning, aktiviteter, bedömning och läxa.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Skapa en marknadsplan för [produkt eller tjänst] riktad till [målgrupp]. Ta med mål, positionering, kanaler, en innehållskalender för tre månader, budget och mått på framgång.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Skapa ett professionellt cv för [namn], [yrkestitel] med [antal] års erfarenhet inom [område]. Ta med en profilsammanfattning, nyckelkompetenser, arbetslivserfarenhet med resultat, utbildning och certifieringar.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Skapa en projektplan för [projektnamn]. Ta med mål, omfattning, leveranser, en tidsplan med milstolpar, teamroller, budget, risker och hur framstegen rapporteras.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Skapa en studieguide för [ämne eller prov] som täcker [områden]. Sammanfatta nyckelbegrepp, definitioner och formler, och lägg till tio övningsfrågor med svar.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Gör ett träningspass på tjugo minuter hemma utan redskap.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Skapa en plan för sociala medier på två veckor för [varumärke] på [plattformar]. Ange målet för varje vecka och ett inlägg per dag med text, format och föreslagen tid.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Skapa en dagordning för ett möte på [längd] minuter om [ämne] med [deltagare]. Lista varje punkt med föredragande och tidsram, och ange mötets mål.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Skapa en introduktionschecklista för en ny [yrkestitel] som börjar på [företag]. Ordna den efter före första dagen, första dagen, första veckan och första månaden, med en ansvarig för varje uppgift.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Skapa och redigera dokument
utan ansträngning.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Kundcase</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Vardagsfraser</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Tacka nej till ett erbjudande</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Radera alla chattar?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Radera chatten?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Beskriv din bild...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Ladda ned DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Ladda ned PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Ladda ned TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Hämtar</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Upprätta en begränsad fullmakt där [fullmaktsgivare] ger [ombud] rätt att [specifika uppgifter] från [startdatum] till [slutdatum]. Ange vilka befogenheter som ges, deras gränser och hur de upphör.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Upprätta ett ömsesidigt sekretessavtal mellan [part A] och [part B] för diskussioner om [syfte]. Ta med definitionen av konfidentiell information, skyldigheter, undantag, giltighetstid och tillämplig lag.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Upprätta ett hyresavtal för bostad på [adress] mellan [hyresvärd] och [hyresgäst]. Ta med hyra, deposition, hyrestid, underhållsansvar, ordningsregler och uppsägningstider.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Upprätta ett tjänsteavtal mellan [leverantör] och [kund] för [beskrivning av tjänsterna]. Täck omfattning, arvoden, betalningsvillkor, avtalstid, uppsägning, ansvar och sekretess.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Skriv, putsa och omforma text för alla tillfällen.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Redigera meddelande</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Redigera titel</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Redigerbart dokument
med formatering</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>E-postassistent</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Skriv text här...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Skriv din prompt här...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Skriv din egen förfrågan...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Disposition för uppsats</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Vardagsliv</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Allt du behöver för att skapa, hantera och skydda.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Spännande</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Ledningssammanfattning</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Förklara med enkla ord hur fotosyntesen fungerar.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Förklara hur internet fungerar med en vardaglig liknelse.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Förklara hur man beräknar en procentuell ökning med rätt formel. Gå igenom varje steg med praktiska exempel, förklara hur resultaten ska tolkas och ta med övningsuppgifter.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Förklara tydligt och steg för steg hur man omvandlar decimaltal till bråk. Ta med exempel på ändliga och periodiska decimaltal och visa hur man förenklar det slutliga bråket.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Förklara steg för steg hur man löser andragradsekvationer. Ta upp metoder som faktorisering, kvadratkomplettering och lösningsformeln. Ta med lösta exempel, förklara när varje metod passar och lyft fram vanliga misstag att undvika.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Förklara förhållanden och proportioner på ett tydligt och lättbegripligt sätt. Visa hur man förenklar förhållanden, löser proportionsproblem och tillämpar begreppen i vardagliga situationer med lösta exempel.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Förklara enkelt</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Förklara Pythagoras sats på ett enkelt sätt. Beskriv hur den gäller för rätvinkliga trianglar, visa formeln med praktiska exempel och ge övningsuppgifter med lösningar steg för steg.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Förklara skillnaden mellan väder och klimat.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Förklara texten jag klistrar in härnäst så att en tioåring förstår den.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Förklara när man använder dåtid på italienska, med tre exempel.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Utforska Ploqs</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Utforska grunderna i sannolikhet.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Exportera chatt</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exporten misslyckades</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Det gick inte att läsa in bilden</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familjer</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Fantasykonst</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Filen har sparats.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Filen är för stor</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Hitta det perfekta namnet för
ditt företag.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Träningscoach</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Rätta min text</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Uppföljningsmejl</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Uppföljning</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>För ett barn</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>För omfattande
redigering</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formell</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Formellt klagomål</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Vänner</translation>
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
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generera</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Skapa AI-
bilder</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Skapa namn</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Skapa starka och säkra
lösenord.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Få vilken idé som helst förklarad med enkla ord.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Ge en liknelse</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Grammatikrättare</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Praktisk hjälp för hemmet, maten och resan.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Nyttig frukost</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Hej där!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Hjälp &amp; support</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Hjälp mig att planera en budget för en femdagarsresa.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Hemmaträning</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Hur kan jag hjälpa dig i dag?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Gör innehållet [Applikationen har avancerade funktioner som förbättrar användarinteraktionen och skapar en smidig upplevelse.] mer mänskligt genom att förbättra läsbarhet, ton och flyt utan att ändra budskapet.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Jag förstår</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Isbrytare</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Bildgenerator</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Det gick inte att skapa bilden. Försök igen om en stund.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Bilden har sparats</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Incidentrapport</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Bransch</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Indata</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirerande</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Installerar…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Inget internet</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Introducera begreppet sannolikhet på ett enkelt språk. Förklara utfall, händelser, utfallsrum och sannolikhetsformler med vardagliga exempel, följt av övningsuppgifter med lösningar.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Ogiltig bildtyp…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Betalningspåminnelse</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Arbetsbeskrivning</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Håll dina växter friska med
smarta tips.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Huvudpunkter</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Nyckelord (valfritt)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Språkhandledare</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lång</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Starta vid inloggning</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Lär dig matte
och lös
problem
enkelt.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Lär dig bråk med enkla exempel.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Lär dig grunderna i faktorisering av polynom.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Lär dig beräkna procentuell ökning.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Lärande</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Ledighetsansökan</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Lektionsplanering</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Avsiktsförklaring</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Gör en packlista för en veckas sommarsemester.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Gör ett quiz med fem flervalsfrågor om världshistoria.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Gör ett quiz med fem frågor om grundläggande naturvetenskap, med svaren i slutet.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Gör ett quiz med tio engelska ord att para ihop med deras betydelser.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Gör en veckoplan för en nybörjare som vill börja springa.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Gör den formell</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Gör den kortare</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Få texten att låta naturlig
och engagerande.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Få den här texten [Tack för ditt tålamod medan vårt team arbetar med att lösa problemet så snabbt som möjligt.] att låta mindre robotaktig och mer samtalsmässig, professionell och engagerande.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Marknadsplan</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Bemästra andragradsekvationer.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Mattehjälp</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mellan</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Mötesplanerare</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Dagordning</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Mötesprotokoll</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Mötesanteckningar</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Meddelandet skickades inte</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalistisk</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Önskad namnlängd</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Ny chatt</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Ny uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Nyhetsbrev</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Inga konversationer!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Inget e-postprogram</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Inget e-postprogram är konfigurerat. Supportadressen har kopierats till urklipp:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Inga matchande chattar</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Sekretessavtal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Anställningserbjudande</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Oljemålning</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Introduktionschecklista</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>En plats, alla verktyg ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Ett stycke</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Inledningsfras</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Gör en disposition för en presentation på tio bilder om förnybar energi.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Disponera bilder och talpunkter.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Packlista</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Samarbetsbrev</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Lösenordsgenerator</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Lösenordslängd</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Dåtid</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Klistra in text</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Blyertsskiss</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Medarbetarbedömning</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotografisk</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixelkonst</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Planera en avslappnad helgresa till en stad vid havet.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Planera resor, rutter och packlistor.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Planera, organisera och presentera ditt arbete.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Växtskötsel</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Spela servitör på ett kafé i Tyskland och prata med mig på enkel tyska.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot är en fristående app från tredje part. Vi är inte anslutna till, godkända av eller sponsrade av Google eller Gemini. Vi använder Googles API:er för AI-drivna funktioner.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: AI-chattbot</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Policydokument</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträtt</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Fullmakt</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Öva ett nytt språk med en tålmodig handledare.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Ta fram en offert från [ditt företag] till [kund] för [lista över produkter eller tjänster med antal]. Ta med artikelbeskrivningar, styckpriser, summor, giltighetstid, betalnings- och leveransvillkor.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Förbereder uppdatering…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Visa din erfarenhet från sin bästa sida.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Presentationshjälp</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Pressmeddelande</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Produktbeskrivning</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionell</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Professionellt cv</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Anteckningar från projektstart</translation>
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
        <translation>Skyddad PDF-fil.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Ge en nybörjarvänlig introduktion till linjära ekvationer. Förklara variabler, konstanter och koefficienter och hur man löser linjära ekvationer med en obekant, med exempel steg för steg och övningsuppgifter.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Snabb middag</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Quizskapare</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Offert</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Uppläsning är inte tillgänglig</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Uppläsning av svar kräver en talmotor, till exempel speech-dispatcher eller flite. Installera en för att använda funktionen.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Receptidéer</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Rekommendationsbrev</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Skapa igen</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Referensbrev</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Förfina följande text [Mötet hölls för att gå igenom projektuppdateringar, bedöma framstegen och identifiera områden som behöver uppmärksamhet.] så att den känns äkta, flytande och lättläst.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Generera igen</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Ta bort bilagan för att använda webbsökning</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Ta bort webbsökning för att bifoga</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Hyresavtal</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Svara artigt</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Förfrågningsbrev</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Forskningsplan</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Uppsägningsbrev</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>CV-byggare</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Skriv om texten jag klistrar in härnäst i en formell ton.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Skriv om den här texten [Vårt företag erbjuder effektiva lösningar som förbättrar arbetsflöden och produktivitet på flera plattformar.] så att den låter mer naturlig, tydlig och mänsklig men behåller den ursprungliga betydelsen.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Rollspel</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>SWOT-analys</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Spara som .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Spara som DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Spara som TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Spara som Word-dokument</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Sök i chattar...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Sök på webben</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Tjänsteavtal</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Dela med vänner</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Korta texten jag klistrar in härnäst till hälften och behåll huvudbudskapet.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Enkla rutiner för att hålla dig aktiv.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Förenkla algebraiska uttryck med lätthet.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Förenkla det givna algebraiska uttrycket steg för steg. Slå ihop lika termer, tillämpa algebraiska regler där det behövs och förklara varje omskrivning tills den enklaste formen är nådd.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Bildöversikt</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Inlägg &amp; bildtexter
för sociala medier</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Plan för sociala medier</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Lös algebraproblemet och visa varje steg tydligt. Förklara resonemanget bakom varje steg, förenkla uttrycken noggrant och kontrollera att svaret är rätt.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Läs upp</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Talaranteckningar</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kvadrat</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Standardrutin</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Berättelser</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Stretching</translation>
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
        <translation>Föreslå en snabb middag med pasta och grönsaker som tar tjugo minuter.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Föreslå ett recept som använder överbliven ris och ägg.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Föreslå en kort stretchingrutin för den som sitter stilla hela dagen.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Föreslå fem korta isbrytarfrågor för ett distansmöte med teamet.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Föreslå tre idéer till nyttig frukost för en hektisk vecka.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Föreslå tre starka inledningsfraser för ett föredrag om lagarbete.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Sammanfatta texten jag klistrar in härnäst i fem punkter.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Sammanfatta texten jag klistrar in härnäst i ett kort stycke.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Sammanfattare</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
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
        <translation>Målgrupp</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Lär ut steg för steg hur man faktoriserar polynom. Förklara vanliga tekniker, som att bryta ut största gemensamma faktor, faktorisera tretermsuttryck och känna igen särskilda mönster, med lösta exempel.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Lär mig tio användbara vardagsfraser på spanska med deras betydelse.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Lär ut grunderna i bråk på ett nybörjarvänligt sätt. Förklara likvärdiga bråk, förkortning och jämförelse av bråk samt de fyra räknesätten, med tydliga exempel och övningar.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Villkor</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Användarvillkor</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Testa dig själv med snabba frågor.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Tackbrev</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Chattlagret kunde inte öppnas, så den här sessionens chattar finns bara i minnet och försvinner när Ploq avslutas.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Filen kunde inte sparas.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Den valda filen överskrider gränsen på 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Servern gick inte att nå. Ditt meddelande finns kvar i textfältet: kontrollera anslutningen och skicka det igen.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>AI-bearbetning hos tredje part</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Det här svaret avbröts innan det var klart.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Filen är lösenordsskyddad och kan inte öppnas. Ladda upp en annan fil.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Den här versionen stöds inte längre.
Uppdatera för att fortsätta använda appen.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Eftertänksam</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Reseplanerare</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Resebudget</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Populära modeller</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Populära verktyg</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Testa exempel</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Förvandla idéer till fantastiska
bilder på direkten.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Gör om lång text till dess huvudpunkter.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Gör om mina arbetsuppgifter till tre punkter om prestationer för ett cv.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Gör om de röriga mötesanteckningarna jag klistrar in härnäst till en prydlig sammanfattning med åtgärdspunkter.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Förstå nya ämnen steg för steg.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Förstå förhållanden och proportioner tydligt.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Förstå Pythagoras sats med exempel.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Uppdatera appen</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Uppdatera nu</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Uppdatering krävs</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Uppdatera nu för att få de senaste
funktionerna och ändringarna.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Ladda upp nu</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Ladda upp bild på växt</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Ladda upp eller dra och släpp
din bild här (gräns: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Använd rester</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Ordförråd</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Akvarell</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Webbsökning</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Webbsökning är inte tillgänglig för den här modellen</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Helgresa</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Veckoplan</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Veckorapport</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Välkommen till Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Vilken växt är det här, och vad ser du om dess tillstånd på bilden?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-dokument</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Ord du vill ha med i ditt företagsnamn.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbete</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Lös ett algebraproblem steg för steg.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Världshistoria</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Skriv en SWOT-analys för [företag eller produkt]. Lista de viktigaste styrkorna, svagheterna, möjligheterna och hoten, var och en med en kort förklaring, och avsluta med tre strategiska rekommendationer.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Skriv en budgetansökan till [beslutsfattare] om [belopp] för att finansiera [projekt eller inköp]. Förklara behovet, kostnadsfördelningen, de förväntade fördelarna och följderna av att inte finansiera det.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Skriv ett affärsförslag från [företagsnamn] som erbjuder [produkt eller tjänst] till [kund]. Ta med en sammanfattning, kundens problem, den föreslagna lösningen, leveranser, tidsplan, priser och nästa steg.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Skriv en företagspolicy om [ämne, t.ex. distansarbete] för [företag]. Ta med syfte, omfattning, regler, ansvar, rutiner och datum då den börjar gälla.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Skriv en företagsprofil för [företagsnamn], ett företag inom [bransch] grundat [år]. Beskriv uppdrag, tjänster, viktiga kunder, team, resultat och kontaktuppgifter.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Skriv ett personligt brev för en tjänst som marknadsassistent.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Skriv ett personligt brev för tjänsten som [yrkestitel] på [företag]. Lyft fram min erfarenhet inom [område], mina viktigaste resultat och varför jag passar bra för rollen och företaget.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Skriv ett kundcase om hur [kund] använde [produkt eller tjänst] för att lösa [problem]. Beskriv utmaningen, lösningen, mätbara resultat och ta med ett citat från kunden.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Skriv ett uppföljningsmejl efter ett möte med [person eller företag] om [ämne]. Tacka, sammanfatta det som avtalades, lista nästa steg med datum och be dem lägga till det som saknas.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Skriv ett formellt klagomålsbrev till [företag] om [problem med produkt eller tjänst] den [datum]. Beskriv problemet, dess följder, vad jag redan har försökt och vilken lösning jag förväntar mig.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Skriv ett formellt brev till [företagsnamn] med förslag om samarbete inom [samarbetsområde]. Förklara de ömsesidiga fördelarna, vad varje part skulle bidra med och föreslå ett möte för att diskutera detaljerna.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Skriv ett formellt brev till [mottagare] med en begäran om [det du behöver]. Förklara skälet till begäran, relevanta detaljer och när ett svar behövs senast.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Skriv ett vänligt mejl som tackar nej till ett erbjudande men håller dörren öppen.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Skriv en arbetsbeskrivning för en [yrkestitel] på [företag]. Ta med en översikt av rollen, huvudsakliga arbetsuppgifter, krav, meriterande kompetenser, arbetsvillkor och hur man söker.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Skriv ett anställningserbjudande till [kandidatens namn] för tjänsten som [yrkestitel]. Ange startdatum, lön, förmåner, arbetstider, närmaste chef och sista dag att tacka ja.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Skriv en ledighetsansökan till [chefens namn] om [typ av ledighet] från [startdatum] till [slutdatum] på grund av [anledning]. Nämn överlämning och tillgänglighet.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Skriv en avsiktsförklaring från [ditt företag] till [annan part] som uttrycker avsikten att [köpa, samarbeta eller investera] gällande [ämne]. Beskriv de viktigaste villkoren och nästa steg.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Skriv ett rekommendationsbrev för [studentens namn] som söker till [program eller universitet]. Beskriv hur jag känner studenten, de akademiska styrkorna, personligheten och varför studenten kommer att lyckas.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Skriv ett brev till kunderna hos [företag] som meddelar [förändring, t.ex. nya öppettider eller en prisändring] från och med [datum]. Förklara skälet, vad det innebär för dem och vem de kan kontakta.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Skriv ett månatligt nyhetsbrev för [företag eller community] för [månad]. Ta med en kort inledning, tre nyheter, ett kommande evenemang och en uppmaning till handling.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Skriv en ledningssammanfattning på en sida om [projekt eller rapport] för företagsledningen. Ange syfte, viktigaste resultat, rekommendation och förväntad effekt på ett tydligt och kortfattat språk.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Skriv en medarbetarbedömning för [medarbetarens namn], [yrkestitel], för perioden [period]. Bedöm uppnådda mål, styrkor och förbättringsområden och sätt tre mål för nästa period.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Skriv en artig betalningspåminnelse till [kund] om faktura [nummer] på [belopp], förfallen [datum]. Upprepa betalningsuppgifterna och be kunden bekräfta när betalningen görs.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Skriv ett artigt svar på ett mejl som ber om ett möte nästa vecka.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Skriv ett pressmeddelande som tillkännager [nyhet, t.ex. en produktlansering] från [företag] den [datum]. Ta med en rubrik, ett starkt inledande stycke, ett citat från [talesperson], viktiga detaljer och en företagspresentation.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Skriv en integritetspolicy för [webbplatsens eller appens namn]. Förklara vilka personuppgifter som samlas in, varför, hur de lagras och skyddas, med vem de delas och hur användarna kan utöva sina rättigheter.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Skriv en produktbeskrivning för [produktnamn], en [typ av produkt] för [målkund]. Lyft fram de viktigaste egenskaperna, fördelarna och vad som gör den unik, i en övertygande ton.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Skriv ett professionellt ursäktsbrev från [företag] till [kund] om [problem]. Erkänn problemet, ta ansvar, förklara de korrigerande åtgärderna och erbjud [kompensation].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Skriv ett professionellt uppsägningsbrev till [chefens namn] på [företag]. Ange min sista arbetsdag, [datum], tacka för möjligheterna och erbjud hjälp med överlämningen.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Skriv ett referensbrev för [namn], som arbetade som [yrkestitel] under min ledning från [startdatum] till [slutdatum]. Beskriv arbetsuppgifter, styrkor och resultat.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Skriv en forskningsplan om [forskningsämne]. Ta med bakgrund, forskningsfrågor, mål, metod, förväntade resultat, tidsplan och rubrikerna för referenslistan.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Skriv ett kort uppföljningsmejl efter en anställningsintervju.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Skriv en kort professionell sammanfattning till cv:t för en junior webbutvecklare.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Skriv en standardrutin för [process] på [företag]. Ta med syfte, omfattning, roller, nödvändigt material, numrerade steg-för-steg-instruktioner och kvalitetskontroller.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Skriv en sammanfattning för aktieägarna av styrelsemötet i [organisation] den [datum]. Täck finansiella resultat, strategiska beslut, antagna beslut och kommande prioriteringar.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Skriv en kursplan för en kurs på [antal] veckor om [ämne] för [målgrupp]. Ta med kursbeskrivning, mål, veckans teman, litteratur, uppgifter, betygsättning och regler.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Skriv ett tackbrev till [mottagare] för [anledning]. Uttryck konkret uppskattning, nämn vilken skillnad det gjorde och avsluta varmt och professionellt.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Skriv en veckorapport för [projekt eller team] för veckan [datum]. Sammanfatta avslutat arbete, pågående arbete, hinder, risker och prioriteringar för nästa vecka.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Skriv en dagordning för ett teammöte på en timme om en produktlansering.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Skriv en rapport om [incident] som inträffade på [plats] den [datum]. Beskriv vad som hände, inblandade personer, konsekvenser, vidtagna omedelbara åtgärder och åtgärder för att förhindra att det händer igen.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Skriv ett internt meddelande till [avdelning eller all personal] från [avsändare] om [ämne]. Ange syftet, den viktigaste informationen, vad personalen behöver göra och senast när.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Skriv varumärkesriktlinjer för [varumärkesnamn]. Beskriv varumärkets uppdrag, personlighet, tonalitet, logotypanvändning, färgpalett, typografi och exempel på vad man bör och inte bör göra.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Skriv tydliga mejl i rätt ton.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Skriv ett formellt protokoll från mötet med [team eller kommitté] den [datum]. Ta med deltagare, dagordningspunkter, en sammanfattning av varje diskussion, fattade beslut och åtgärder med ansvariga och deadlines.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Skriv anteckningar från startmötet för projektet [projektnamn]. Täck mål, omfattning, roller och ansvar, milstolpar, kommunikationsplan och öppna frågor.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Skriv talaranteckningar till en bild som visar våra kvartalsresultat.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Skriv användarvillkor för [webbplatsens eller appens namn], [kort beskrivning]. Täck godkännande av villkoren, användarkonton, tillåten användning, betalningar, immateriella rättigheter, friskrivningar och uppsägning.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Skrivande</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Din smarta AI-följeslagare för sökning, analys och mer.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Din chatt har sparats. Du kan öppna den igen när du vill.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Dina chattar kan inte sparas</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Din fil har sparats. Du kan öppna den igen när som helst.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Din bild har sparats. Du kan återvända till den när du vill</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Dina meddelanden och filer du bifogar, inklusive bilder, PDF-filer och dokument, skickas till Google Gemini för att skapa svar. Endast det innehåll du väljer att skicka överförs, och det behandlas enligt deras villkor och integritetspolicy. Inga andra person- eller enhetsuppgifter delas med dem.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Juridik</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Brev</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Utbildning</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Företag</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Möten</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Marknadsföring</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Kontor</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Karriär</translation>
    </message>
</context>
</TS>
