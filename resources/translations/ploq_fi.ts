<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D-renderöinti</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Japanilainen puutarha koilampineen ja puusiltoineen.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Viktoriaaninen kasvihuone täynnä eksoottisia kasveja.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Bambumetsä, jonka läpi siivilöityy valonsäteitä.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Vilkas yömarkkina satojen paperilyhtyjen valaisemana.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Vilkas avaruussatama, jonne saapuu aluksia kaukaisista galakseista.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Joen uurtama kanjoni vaaleanpunaisen taivaan alla.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Astronauttikissa leijuu avaruusaluksen sisällä.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Kirsikankukkien reunustama polku vuoristopyhäkölle.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Kellokoneistokaupunki, jonka jokaisessa talossa on rattaita.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Värikäs koralliriutta täynnä trooppisia kaloja.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Kodikas mökki lumisen vuoren juurella.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Kodikas keittiö, jossa tuore leipä jäähtyy pöydällä.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Kodikas kirjasto nojatuoleineen ja rätisevine takkoineen.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Kodikas lukunurkkaus sateisen ikkunan ääressä.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Kristalliluola, joka säkenöi violetteja ja sinisiä jalokiviä.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Kyberpunk-kuja hologrammeineen ja höyryävine luukkuineen.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Kamelikaravaani ylittää kultaisia dyynejä.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Aavikkokeidas korkeine palmuineen hehkuvan auringonlaskun alla.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Lohikäärme nukkuu kultakolikkovuoren päällä.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Keijukylä rakennettuna jättiläissienten sisään.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Pingviiniperhe kyyhöttää yhdessä lumimyrskyssä.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Auringonkukkapelto, joka ulottuu kaukaisille vuorille.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Tulppaanipelto ja tuulimylly taustalla.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Paperiveneiden laivasto purjehtii sateista katua pitkin.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Leijuva saari, jonka vesiputoukset valuvat pilviin.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Kelluvien lyhtyjen juhla tyynen joen yllä.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Sumuinen laituri ulottuu hiljaiseen harmaaseen mereen.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Jäätynyt vesiputous kimaltelee talviauringossa.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Futuristinen kaupunki Marsissa kupolirakennuksineen ja muokattuine maisemineen.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Futuristinen kaupunkimaisema lentävine autoineen ja neonvaloineen.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Futuristinen juna liukuu lasitunnelin läpi.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Jättikilpikonna kantaa pientä kylää kilvellään.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Jättimäinen puu kannattelee hehkuvaa kaupunkia oksillaan.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Lasikupolin alla oleva kaupunki meren pohjassa.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Parvi hehkuvia meduusoja ajelehtii pimeässä meressä.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Goottilainen katedraali kynttilöiden valossa keskiyöllä.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Upea tanssisali kultaisine kattokruunuineen ja tanssijoineen.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Kummitteleva kartano kukkulalla ukkosmyrskyn aikana.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Villihevoslauma laukkaa avoimen preerian poikki.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Hobittityylinen koti rakennettuna ruohoiseen rinteeseen.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Kuumailmapallofestivaali kumpuilevien vihreiden kukkuloiden yllä.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Kolibri siemailee mettä kirkkaasta kukasta.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Ritari kohtaa jättimäisen kivigolemin raunioituneessa kaupungissa.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Laventelipelto Provencessa kultaisella hetkellä.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Majakka seisoo korkeana myrskyävää merta vasten.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Vilkas tivoli maailmanpyörineen hämärässä.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Yksinäinen tie aavikon halki tähtien täyttämän taivaan alla.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Taikajuomakauppa täynnä hehkuvia pulloja.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Majesteettinen leijona lepää kalliolla auringonlaskussa.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Kevätinen kukkaniitty perhosineen.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Keskiaikainen kylä viettää sadonkorjuujuhlaa.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Merenneitojen laguuni kätkettynä merijyrkänteiden taakse.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Vuoristojärvi, johon lumiset huiput heijastuvat auringonnousussa.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Vuoristokylä porrastettuine riisipeltoineen.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Mystinen metsä hehkuvine puineen tähtitaivaan alla.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Neonvaloinen pelihalli kahdeksankymmentäluvulta.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Panda syö bambua sumuisessa vuoristometsässä.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Rauhallinen zen-luostari bambun ympäröimänä.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Feeniks nousee liekeistä tummaa taivasta vasten.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Merirosvolaiva taistelee jättiaaltoja vastaan täysikuun alla.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Jääkarhu ja sen pentu kävelevät arktisella jäällä.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Hiljainen satama aamunkoitteessa kalastusveneineen ja lokkeineen.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Sateinen kaupunkikatu, jossa heijastuvat värikkäät kauppakyltit.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Kerälle käpertynyt kettu nukkumassa lumisessa männikössä.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Joki mutkittelee punaisten kallioiden kanjonissa.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Robottipuutarhuri hoitaa kukkia kasvihuoneessa.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Kattopuutarha, josta avautuu näkymä säkenöivään yöhön kaupunkiin.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Purjevene ajelehtii tyynellä merellä iltahämärässä.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Samurai seisoo korkeassa heinikossa hämärässä.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Salainen maanalainen laboratorio, jossa hullut tiedemiehet tekevät kiellettyjä kokeita.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Rauhallinen ranta palmuineen ja kristallinkirkkaine vesineen.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Unelias kylä tuoreen lumipeitteen alla.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Pieni kahvila mukulakivikadulla Pariisissa.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Lumileopardi hiipii kivistä vuorenharjannetta pitkin.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Luminen vuoristomökki hehkuu lämmintä valoa.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Tunturipöllö oksalla revontulten alla.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Avaruusasema kiertää rengasplaneettaa auringonnousussa.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Avaruusvalas ui värikkään tähtisumun halki.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Steampunk-ilmalaiva purjehtii messinkitornien kaupungin yllä.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Värikkäiden syyslehtien pyörre kaupunkipuistossa.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Katusoittaja soittaa viulua sateessa.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Pikkuinen siili kaulaliinassa syysmetsässä.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Rautatieasema pilvissä lentävine junineen.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Puumajakylä, jota yhdistävät köysisillat.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Trooppinen saari ylhäältä nähtynä turkoosin veden keskellä.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Viikinkilaiva purjehtii jäisten vuonojen halki.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Vanha auto pysäköitynä ruokalan viereen Route 66:n varrella.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Vanha juna ylittää kivisillan syksyllä.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Tulivuori purkautuu tähtikirkkaan yötaivaan alla.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Vesiputous syöksyy turkoosiin viidakkolampeen.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Mielikuvituksellinen karkkimaa tikkarikuusineen ja kaakaojokineen.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Velhon torni täynnä kirjoja ja taikaesineitä.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>Tekoälyyritysnimi</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Tekoälyn yritysnimigeneraattori</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Tekoälyasiakirjat</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Tekoälyhumanisoija</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Tekoälykuvat</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Tekoälyn salasanageneraattori</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>Tekoälykehote</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Saavutukset</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Kirjaimet</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Numerot</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Lisää kuvia ja tiedostoja</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Erikoismerkit</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Asialista</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Asialistat ja muistiinpanot tehokkaisiin kokouksiin.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Hylätty huvipuisto köynnösten peittämänä.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Jatkaminen edellyttää toimivaa internetyhteyttä.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Muinainen temppeli kätkettynä syvälle sumuiseen sademetsään.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Astronautti pystyttää lipun vieraalle planeetalle.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Haltiakaupunki rakennettuna jättimäisten ikivanhojen puiden keskelle.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Lumottu linna kukkulalla sumun ympäröimänä.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Lumottu metsä, jossa puut laulavat muinaisia lauluja.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Vanha kirjakauppa korkeine hyllyineen ja nukkuvine kissoineen.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Vedenalainen kuningaskunta korallipalatseineen ja hehkuvine kaloineen.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Ilmoituskirje</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Anteeksipyyntökirje</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Ulkoasu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Haluatko varmasti poistaa kaikki chatit? Toimintoa ei voi kumota.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Haluatko varmasti poistaa tämän chatin? Toimintoa ei voi kumota.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Taidetyyli</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Kysy mitä tahansa matematiikasta tai valitse aihe, jonka haluat oppia.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Kuvasuhde</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Liitteet eivät ole käytettävissä tässä mallissa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Luonnontieteen perusteet</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Paras jakamiseen
ja tulostamiseen</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Hallituksen kokouksen yhteenveto</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Brändiohjeet</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Budjettipyyntö</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Rakenna vahva pohja lineaarisille yhtälöille.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Yrityksen tyyppi</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Liiketoimintasuunnitelman runko</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Liiketoimintaehdotus</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Jatkamalla hyväksyt </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Laske ympyrän pinta-ala tarkasti.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Laske ympyrän pinta-ala annetun säteen avulla. Näytä koko kaava, selitä jokainen laskuvaihe, sijoita arvot oikein ja anna vastaus oikeassa yksikössä.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Keskustelu</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chat-historia</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat tallennettu</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Valitse tiedostomuoto</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Elokuva</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Elokuvamainen</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassinen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Koodilohko</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Työkaverit</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Sisäinen tiedote</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Yritysesittely</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Vertaa kahta asiaa</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Käsitteiden selittäjä</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Itsevarma</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Muunna desimaaliluvut supistetuiksi murtoluvuiksi.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Muunna tämä tekoälytyylinen teksti [Alusta käyttää tekoälyä nopeiden, tarkkojen ja asiayhteyden huomioivien vastausten luomiseen.] luontevaksi, ammattimaiseksi ja lukijaystävälliseksi kieleksi.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Valmista jotain hyvää siitä, mitä kaapista löytyy.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopioitu</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Kopioitu leikepöydälle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Kopioi salasana</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Korjaa kielioppi ja oikeinkirjoitus, oma tyyli säilyy.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Korjaa seuraavaksi liittämäni tekstin kielioppi ja oikeinkirjoitus muuttamatta sen merkitystä.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Kurssin opetussuunnitelma</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Työhakemus</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Laadi liiketoimintasuunnitelma yritykselle [yrityksen tyyppi] alueella [kaupunki tai alue]. Käsittele yrityksen kuvaus, kohdemarkkina, kilpailu, markkinointistrategia, toiminta, johtoryhmä ja kolmen vuoden taloudellinen katsaus.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Laadi yksityiskohtainen jäsennys esseelle, joka väittää, että [teesi]. Anna johdanto teeseineen, kolme käsittelyosaa perusteluineen ja todisteineen, vasta-argumentit ja johtopäätös.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Laadi tuntisuunnitelma [kesto] minuutin [oppiaine]-tunnille aiheesta [aihe] tasolle [luokka tai taso]. Sisällytä oppimistavoitteet, materiaalit, johdanto, tehtävät, arviointi ja kotitehtävät.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Laadi markkinointisuunnitelma kohteelle [tuote tai palvelu], kohderyhmänä [kohderyhmä]. Sisällytä tavoitteet, asemointi, kanavat, kolmen kuukauden sisältökalenteri, budjetti ja onnistumisen mittarit.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Laadi ammatillinen ansioluettelo henkilölle [nimi], [tehtävänimike], jolla on [määrä] vuoden kokemus alalta [ala]. Sisällytä profiilitiivistelmä, keskeiset taidot, työkokemus saavutuksineen, koulutus ja sertifikaatit.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Laadi projektisuunnitelma projektille [projektin nimi]. Sisällytä tavoitteet, laajuus, tuotokset, aikataulu virstanpylväineen, tiimin roolit, budjetti, riskit ja edistymisen raportointi.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Laadi opiskeluopas aiheeseen [oppiaine tai koe], joka kattaa [aiheet]. Tiivistä keskeiset käsitteet, määritelmät ja kaavat ja lisää kymmenen harjoituskysymystä vastauksineen.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Laadi kahdenkymmenen minuutin kotitreeni ilman välineitä.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Laadi kahden viikon somesuunnitelma brändille [brändi] kanaviin [alustat]. Kerro kunkin viikon tavoite ja jokaiselle päivälle julkaisu tekstin, muodon ja suositellun ajankohdan kera.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Laadi esityslista [kesto] minuutin kokoukselle aiheesta [aihe], osallistujina [osallistujat]. Luettele jokainen kohta esittäjineen ja aikoineen ja kerro kokouksen tavoite.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Laadi perehdytyksen tarkistuslista uudelle työntekijälle tehtävään [tehtävänimike] yrityksessä [yritys]. Jäsennä se ennen ensimmäistä päivää, ensimmäiseen päivään, ensimmäiseen viikkoon ja ensimmäiseen kuukauteen, ja nimeä jokaiselle tehtävälle vastuuhenkilö.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Luo ja muokkaa asiakirjoja
vaivatta.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Asiakastarina</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Arkifraaseja</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tumma</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Luontipäivä</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Kieltäydy tarjouksesta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Poistetaanko kaikki chatit?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Poistetaanko chat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Kuvaile kuvaasi...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Lataa DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Lataa PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Lataa TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Ladataan</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Laadi rajoitettu valtakirja, jolla [valtuuttaja] valtuuttaa henkilön [valtuutettu] hoitamaan [tietyt tehtävät] ajalla [alkupäivä]–[loppupäivä]. Kerro annetut valtuudet, niiden rajat ja miten ne päättyvät.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Laadi molemminpuolinen salassapitosopimus osapuolten [osapuoli A] ja [osapuoli B] välille keskusteluja varten aiheesta [tarkoitus]. Sisällytä luottamuksellisen tiedon määritelmä, velvoitteet, poikkeukset, voimassaolo ja sovellettava laki.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Laadi asuinhuoneiston vuokrasopimus kohteelle [osoite] vuokranantajan [vuokranantaja] ja vuokralaisen [vuokralainen] välille. Sisällytä vuokra, vakuus, vuokra-aika, kunnossapitovelvollisuudet, järjestyssäännöt ja irtisanomisajat.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Laadi palvelusopimus palveluntarjoajan [palveluntarjoaja] ja asiakkaan [asiakas] välille koskien [palvelujen kuvaus]. Käsittele laajuus, palkkiot, maksuehdot, kesto, irtisanominen, vastuu ja luottamuksellisuus.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Luonnostele, viimeistele ja muokkaa tekstiä joka tilanteeseen.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Muokkaa viestiä</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Muokkaa otsikkoa</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Muokattava asiakirja
muotoiluineen</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>Sähköpostiavustaja</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Kirjoita tekstiä tähän...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Kirjoita kehote tähän...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Kirjoita oma pyyntösi...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Esseen jäsennys</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Arki</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Kaikki, mitä tarvitset luomiseen, hallintaan ja suojaamiseen.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Jännittävä</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Johdon tiivistelmä</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Selitä yksinkertaisin sanoin, miten fotosynteesi toimii.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Selitä arkisen vertauksen avulla, miten internet toimii.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Selitä, miten prosentuaalinen kasvu lasketaan oikealla kaavalla. Käy jokainen vaihe läpi käytännön esimerkein, selitä tulosten tulkinta ja lisää harjoitustehtäviä.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Selitä selkeästi ja vaihe vaiheelta, miten desimaaliluvut muunnetaan murtoluvuiksi. Anna esimerkkejä päättyvistä ja jaksollisista desimaaliluvuista ja näytä, miten lopullinen murtoluku supistetaan.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Selitä vaihe vaiheelta, miten toisen asteen yhtälöt ratkaistaan. Käy läpi menetelmät, kuten tekijöihin jako, neliöksi täydentäminen ja ratkaisukaava. Lisää ratkaistuja esimerkkejä, kerro milloin kukin menetelmä sopii ja nosta esiin yleisimmät virheet.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Selitä suhteet ja verrannot selkeästi ja helposti ymmärrettävästi. Näytä, miten suhteita sievennetään, verrantotehtäviä ratkaistaan ja käsitteitä sovelletaan arkitilanteisiin ratkaistujen esimerkkien avulla.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Selitä yksinkertaisesti</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Selitä Pythagoraan lause yksinkertaisesti. Kuvaile, miten se pätee suorakulmaisiin kolmioihin, havainnollista kaavaa käytännön esimerkein ja anna harjoitustehtäviä vaiheittaisine ratkaisuineen.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Selitä sään ja ilmaston ero.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Selitä seuraavaksi liittämäni teksti niin, että kymmenvuotias ymmärtää sen.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Selitä kolmen esimerkin avulla, milloin italiassa käytetään mennyttä aikamuotoa.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Tutustu Ploqeihin</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Tutustu todennäköisyyden perusteisiin.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Vie chat</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Vienti epäonnistui</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Kuvan lataaminen epäonnistui</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Perheet</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Fantasiataide</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Tiedosto tallennettu.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Tiedosto on liian suuri</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Löydä täydellinen nimi
yrityksellesi.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Kuntovalmentaja</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Korjaa tekstini</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Jatkoviesti</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Jatkoviesti</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Lapselle</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Laajaan
muokkaukseen</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Muodollinen</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Virallinen valitus</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Ystävät</translation>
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
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Luo</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Luo tekoäly-
kuvia</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Luo nimi</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Luo vahvoja ja turvallisia
salasanoja.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Saat minkä tahansa ajatuksen selitettynä selkokielellä.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Käytä vertausta</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Kielioppikorjain</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Kätevää apua kotiin, ruokaan ja matkailuun.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Terveellinen aamiainen</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Hei siellä!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Ohje ja tuki</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Auta minua suunnittelemaan budjetti viiden päivän matkalle.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Kotitreeni</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Miten voin auttaa tänään?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Inhimillistä sisältö [Sovellus sisältää edistyneitä ominaisuuksia, jotka parantavat käyttäjän vuorovaikutusta ja luovat saumattoman kokemuksen.] parantamalla luettavuutta, sävyä ja sujuvuutta viestiä muuttamatta.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Ymmärrän</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Jäänsärkijät</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Kuvageneraattori</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Kuvan luominen epäonnistui. Yritä hetken kuluttua uudelleen.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Kuva tallennettiin</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Poikkeamaraportti</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Toimiala</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Syöte</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspiroiva</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Asennetaan…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Ei internetyhteyttä</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Esittele todennäköisyyden käsite selkokielellä. Selitä alkeistapaukset, tapahtumat, otosavaruudet ja todennäköisyyskaavat arkisin esimerkein, ja lisää perään harjoitustehtäviä ratkaisuineen.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Virheellinen kuvatyyppi…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Maksumuistutus</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Työnkuva</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Pidä kasvisi terveinä
fiksuilla vinkeillä.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Pääkohdat</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Avainsanat (valinnainen)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Kieliopettaja</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Kielet</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Pitkä</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Käynnistä kirjautuessa</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Opi matikkaa
ja ratkaise
ongelmat
helposti.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Opi murtoluvut yksinkertaisin esimerkein.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Opi polynomien tekijöihin jaon perusteet.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Opi laskemaan prosentuaalinen kasvu.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Oppiminen</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Vapaahakemus</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Tuntisuunnitelma</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Aiesopimus</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Vaalea</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Tee pakkauslista viikon kesälomaa varten.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Tee viiden monivalintakysymyksen tietovisa maailmanhistoriasta.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Tee viiden kysymyksen tietovisa luonnontieteen perusteista, vastaukset lopussa.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Tee tietovisa, jossa kymmenen englannin sanaa yhdistetään merkityksiinsä.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Tee viikkosuunnitelma aloittelijalle, joka haluaa aloittaa juoksemisen.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Tee siitä muodollinen</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Lyhennä</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Tee tekstistä luontevaa
ja kiinnostavaa.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Tee tästä tekstistä [Kiitos kärsivällisyydestäsi, kun tiimimme työskentelee ongelman ratkaisemiseksi mahdollisimman nopeasti.] vähemmän robottimainen ja keskustelevampi, ammattimaisempi ja kiinnostavampi.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Markkinointisuunnitelma</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Hallitse toisen asteen yhtälöt.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Matikkatuutori</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskipitkä</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Kokoussuunnittelija</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Esityslista</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Kokouspöytäkirja</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Kokousmuistiinpanot</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Viestiä ei lähetetty</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalistinen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Nimen pituus</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Uusi chat</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Uusi päivitys saatavilla</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Uutiskirje</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Ei keskusteluja!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Ei sähköpostiohjelmaa</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Sähköpostiohjelmaa ei ole määritetty. Tuen osoite on kopioitu leikepöydälle:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Ei vastaavia chatteja</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Salassapitosopimus</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Työtarjous</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Öljymaalaus</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Perehdytyksen tarkistuslista</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Yksi paikka, kaikki työkalut ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Yksi kappale</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Avauslause</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Laadi runko kymmenen dian esitykselle uusiutuvasta energiasta.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Jäsennä diat ja puheenaiheet.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Pakkauslista</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Kumppanuuskirje</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Salasanageneraattori</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Salasanan pituus</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Menneet aikamuodot</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Liitä teksti</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Lyijykynäluonnos</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Suoriutumisen arviointi</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Valokuvamainen</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pikselitaide</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Suunnittele rento viikonloppumatka merenrantakaupunkiin.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Suunnittele matkat, reitit ja pakkauslistat.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Suunnittele, järjestä ja esittele työsi.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Kasvienhoito</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Esitä tarjoilijaa kahvilassa Saksassa ja puhu minulle helppoa saksaa.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot on itsenäinen kolmannen osapuolen sovellus. Emme ole Googlen tai Geminin kumppani, eivätkä ne ole hyväksyneet tai sponsoroineet meitä. Käytämme Googlen rajapintoja tekoälytoimintoihin.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: tekoälychatbot</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Toimintaohje</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Muotokuva</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Valtakirja</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Harjoittele uutta kieltä kärsivällisen opettajan kanssa.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Laadi hintatarjous yritykseltä [yrityksesi] asiakkaalle [asiakas] koskien [luettelo tuotteista tai palveluista määrineen]. Sisällytä tuotekuvaukset, yksikköhinnat, loppusummat, voimassaoloaika sekä maksu- ja toimitusehdot.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Valmistellaan päivitystä…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Esittele kokemuksesi parhaassa valossa.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Esitysapuri</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Lehdistötiedote</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Tietosuojakäytäntö</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Tietosuojakäytäntö</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Tuotekuvaus</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Ammattimainen</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Ammatillinen ansioluettelo</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Projektin aloitusmuistio</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Projektisuunnitelma</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Kehote</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Suojattu PDF-tiedosto.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Anna aloittelijaystävällinen johdatus lineaarisiin yhtälöihin. Selitä muuttujat, vakiot ja kertoimet sekä yhden muuttujan lineaaristen yhtälöiden ratkaiseminen vaiheittaisten esimerkkien ja harjoitustehtävien avulla.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Nopea illallinen</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Tietovisan tekijä</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Tarjous</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Ääneen lukeminen ei ole käytettävissä</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Vastausten ääneen lukeminen vaatii puhemoottorin, kuten speech-dispatcherin tai fliten. Asenna jokin niistä käyttääksesi sitä.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Reseptiideoita</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Suosituskirje opiskelijalle</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Luo uudelleen</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Suosituskirje</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Hio seuraava teksti [Kokous pidettiin projektin päivitysten läpikäymiseksi, edistymisen arvioimiseksi ja huomiota vaativien alueiden tunnistamiseksi.] aidoksi, sujuvaksi ja helppolukuiseksi.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Luo uudelleen</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Poista liite, jotta voit käyttää verkkohakua</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Poista verkkohaku, jotta voit liittää tiedoston</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Vuokrasopimus</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Vastaa kohteliaasti</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Pyyntökirje</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Tutkimussuunnitelma</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Irtisanoutumiskirje</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Tarkkuus</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Ansioluettelon laatija</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Kirjoita seuraavaksi liittämäni teksti uudelleen muodollisella sävyllä.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Kirjoita tämä teksti [Yrityksemme tarjoaa tehokkaita ratkaisuja, jotka parantavat työnkulkua ja tuottavuutta useilla alustoilla.] uudelleen niin, että se kuulostaa luontevammalta, selkeämmältä ja inhimillisemmältä alkuperäisen merkityksen säilyessä.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Roolileikki</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>SWOT-analyysi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Tallenna muodossa .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Tallenna DOC-muodossa</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Tallenna PDF-muodossa</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Tallenna TXT-muodossa</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Tallenna Word-asiakirjana</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Hae chateista...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Hae verkosta</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Palvelusopimus</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Jaa ystäville</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Lyhyt</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Lyhennä seuraavaksi liittämäni teksti puoleen ja säilytä sen pääviesti.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Helppoja rutiineja aktiiviseen arkeen.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Sievennä algebrallisia lausekkeita vaivatta.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Sievennä annettu algebrallinen lauseke vaihe vaiheelta. Yhdistä samanmuotoiset termit, käytä tarvittaessa algebran sääntöjä ja selitä jokainen muunnos, kunnes yksinkertaisin muoto on saavutettu.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Diarunko</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Somepostaukset
ja kuvatekstit</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Somesuunnitelma</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Ratkaise algebratehtävä ja näytä jokainen vaihe selkeästi. Selitä kunkin vaiheen päättely, sievennä lausekkeet huolellisesti ja tarkista, että lopullinen vastaus on oikein.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Lue ääneen</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Puhujan muistiinpanot</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Neliö</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Vakiotoimintamalli</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Tarinat</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Venyttely</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Opiskeluopas</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Tyyli</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Ehdota nopea illallinen pastasta ja kasviksista, joka valmistuu kahdessakymmenessä minuutissa.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Ehdota resepti, jossa käytetään jäännösriisiä ja kananmunia.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Ehdota lyhyt venyttelyrutiini ihmisille, jotka istuvat koko päivän.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Ehdota viisi lyhyttä jäänsärkijäkysymystä etätiimin palaveriin.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Ehdota kolme terveellistä aamiaisideaa kiireiselle viikolle.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Ehdota kolme vahvaa avauslausetta puheeseen tiimityöstä.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Tiivistä seuraavaksi liittämäni teksti viiteen luettelokohtaan.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Tiivistä seuraavaksi liittämäni teksti yhteen lyhyeen kappaleeseen.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Tiivistäjä</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT-tiedosto</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Kohdeyleisö</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Opeta vaihe vaiheelta, miten polynomit jaetaan tekijöihin. Selitä yleiset tekniikat, kuten suurimman yhteisen tekijän erottaminen, kolmitermisten jakaminen tekijöihin ja erityisten muotojen tunnistaminen, ratkaistujen esimerkkien avulla.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Opeta minulle kymmenen hyödyllistä arkifraasia espanjaksi merkityksineen.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Opeta murtolukujen perusteet aloittelijaystävällisesti. Selitä samanarvoiset murtoluvut, supistaminen ja vertailu sekä peruslaskutoimitukset selkeiden esimerkkien ja harjoitusten avulla.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Käyttöehdot</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Käyttöehdot</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Testaa itseäsi nopeilla kysymyksillä.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Kiitoskirje</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Chat-tallennusta ei voitu avata, joten tämän istunnon chatit ovat vain muistissa ja katoavat, kun Ploq suljetaan.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Tiedostoa ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Valittu tiedosto ylittää 10 Mt:n rajan.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Palvelimeen ei saatu yhteyttä. Viestisi on taas tekstikentässä: tarkista yhteys ja lähetä se uudelleen.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Kolmannen osapuolen tekoälykäsittely</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Tämä vastaus katkesi ennen kuin se valmistui.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Tiedosto on suojattu salasanalla, eikä sitä voi avata. Lataa toinen tiedosto.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Tätä versiota ei enää tueta.
Päivitä, jotta voit jatkaa sovelluksen käyttöä.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Harkittu</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Sävy</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Matkasuunnittelija</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Matkabudjetti</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Suositut mallit</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Suositut työkalut</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Kokeile</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Muuta ideat upeiksi kuviksi
hetkessä.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Tiivistä pitkä teksti sen pääkohtiin.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Muuta työtehtäväni kolmeksi saavutuskohdaksi ansioluetteloon.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Muokkaa seuraavaksi liittämistäni raakamuistiinpanoista siisti yhteenveto tehtävineen.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Ymmärrä uusia aiheita askel kerrallaan.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Ymmärrä suhteet ja verrannot selkeästi.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Ymmärrä Pythagoraan lause esimerkkien avulla.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Päivitä sovellus</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Päivitä nyt</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Päivitys vaaditaan</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Päivitä nyt ja ota käyttöön uusimmat
ominaisuudet ja muutokset.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Lataa nyt</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Lataa kasvin kuva</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Lataa tai vedä ja pudota
kuvasi tähän (enintään 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Hyödynnä tähteet</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Sanasto</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Vesiväri</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Verkkohaku</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Verkkohaku ei ole käytettävissä tässä mallissa</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Viikonloppumatka</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Viikkosuunnitelma</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Viikoittainen tilannekatsaus</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Tervetuloa Ploq Chatbotiin</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Mikä kasvi tämä on, ja mitä huomaat sen kunnosta tässä kuvassa?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-asiakirja</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Sanat, jotka haluat yrityksesi nimeen.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Työ</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Ratkaise algebratehtävä vaihe vaiheelta.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Maailmanhistoria</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Kirjoita SWOT-analyysi kohteesta [yritys tai tuote]. Luettele tärkeimmät vahvuudet, heikkoudet, mahdollisuudet ja uhat, kukin lyhyesti perusteltuna, ja päätä kolmeen strategiseen suositukseen.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Kirjoita budjettipyyntö hyväksyjälle [hyväksyjä] summasta [summa] kohteen [projekti tai hankinta] rahoittamiseksi. Selitä tarve, kustannuserittely, odotetut hyödyt ja seuraukset, jos rahoitusta ei myönnetä.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Kirjoita liiketoimintaehdotus, jossa [yrityksen nimi] tarjoaa [tuote tai palvelu] asiakkaalle [asiakas]. Sisällytä tiivistelmä, asiakkaan ongelma, ehdotettu ratkaisu, toimitukset, aikataulu, hinnoittelu ja seuraavat vaiheet.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Kirjoita yrityksen toimintaohje aiheesta [aihe, esim. etätyö] yritykselle [yritys]. Sisällytä tarkoitus, soveltamisala, säännöt, vastuut, menettelyt ja voimaantulopäivä.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Kirjoita yritysesittely yrityksestä [yrityksen nimi], joka toimii alalla [toimiala] ja on perustettu vuonna [vuosi]. Kuvaa sen missio, palvelut, tärkeimmät asiakkaat, tiimi, saavutukset ja yhteystiedot.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Kirjoita työhakemus markkinointiassistentin tehtävään.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Kirjoita työhakemus tehtävään [tehtävänimike] yritykseen [yritys]. Korosta kokemustani alalta [ala], tärkeimpiä saavutuksiani ja sitä, miksi sovin hyvin tehtävään ja yritykseen.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Kirjoita asiakastarina siitä, miten [asiakas] ratkaisi ongelman [ongelma] käyttämällä ratkaisua [tuote tai palvelu]. Kuvaa haaste, ratkaisu, mitattavat tulokset ja lisää asiakkaan lainaus.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Kirjoita jatkoviesti tapaamisen jälkeen henkilön tai yrityksen [henkilö tai yritys] kanssa aiheesta [aihe]. Kiitä, tiivistä sovitut asiat, luettele seuraavat vaiheet päivämäärineen ja pyydä täydentämään puuttuvat asiat.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Kirjoita virallinen valituskirje yritykselle [yritys] ongelmasta [tuotteen tai palvelun ongelma] päivänä [päivämäärä]. Kuvaa ongelma, sen vaikutukset, mitä olen jo yrittänyt ja minkä ratkaisun odotan.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Kirjoita virallinen kirje yritykselle [yrityksen nimi] ja ehdota kumppanuutta alalla [yhteistyön alue]. Selitä molemminpuoliset hyödyt, mitä kumpikin osapuoli toisi ja ehdota tapaamista yksityiskohtien sopimiseksi.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Kirjoita virallinen kirje vastaanottajalle [vastaanottaja] ja pyydä [mitä tarvitset]. Selitä pyynnön syy, olennaiset tiedot ja päivä, johon mennessä vastaus tarvitaan.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Kirjoita ystävällinen sähköposti, joka kieltäytyy tarjouksesta mutta jättää oven auki.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Kirjoita työnkuva tehtävälle [tehtävänimike] yrityksessä [yritys]. Sisällytä katsaus rooliin, keskeiset vastuut, vaaditut pätevyydet, toivotut taidot, työolot ja hakuohjeet.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Kirjoita työtarjouskirje henkilölle [hakijan nimi] tehtävään [tehtävänimike]. Kerro aloituspäivä, palkka, edut, työajat, esihenkilö ja vastauksen määräaika.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Kirjoita vapaahakemus esihenkilölle [esihenkilön nimi], jossa haet [vapaan tyyppi] ajalle [alkupäivä]–[loppupäivä] syystä [syy]. Mainitse tehtävien siirto ja tavoitettavuus.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Kirjoita aiekirje yritykseltä [yrityksesi] osapuolelle [toinen osapuoli], jossa ilmaistaan aikomus [ostaa, tehdä yhteistyötä tai investoida] koskien [aihe]. Hahmottele tärkeimmät ehdot ja seuraavat vaiheet.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Kirjoita suosituskirje opiskelijalle [opiskelijan nimi], joka hakee ohjelmaan tai yliopistoon [ohjelma tai yliopisto]. Kuvaa, mistä tunnen hänet, hänen akateemiset vahvuutensa, luonteensa ja miksi hän menestyy.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Kirjoita kirje yrityksen [yritys] asiakkaille ja ilmoita [muutos, esim. uudet aukioloajat tai hinnanmuutos] alkaen [päivämäärä]. Selitä syy, mitä se merkitsee heille ja keneen he voivat ottaa yhteyttä.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Kirjoita kuukausittainen uutiskirje yhteisölle [yritys tai yhteisö] kuukaudelta [kuukausi]. Sisällytä lyhyt johdanto, kolme uutista, tuleva tapahtuma ja toimintakehotus.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Kirjoita yhden sivun johdon tiivistelmä aiheesta [projekti tai raportti] ylimmälle johdolle. Kerro tarkoitus, keskeiset havainnot, suositus ja odotettu vaikutus selkeällä ja tiiviillä kielellä.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Kirjoita suoriutumisen arviointi henkilölle [työntekijän nimi], [tehtävänimike], ajanjaksolta [ajanjakso]. Arvioi saavutetut tavoitteet, vahvuudet ja kehityskohteet ja aseta kolme tavoitetta seuraavalle jaksolle.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Kirjoita kohtelias maksumuistutus asiakkaalle [asiakas] laskusta [numero], summa [summa], eräpäivä [päivämäärä]. Toista maksutiedot ja pyydä vahvistamaan, milloin maksu suoritetaan.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Kirjoita kohtelias vastaus sähköpostiin, jossa pyydetään tapaamista ensi viikolla.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Kirjoita lehdistötiedote, joka kertoo yrityksen [yritys] uutisesta [uutinen, esim. tuotelanseeraus] päivänä [päivämäärä]. Sisällytä otsikko, vahva aloituskappale, lainaus henkilöltä [tiedottaja], keskeiset tiedot ja yrityksen esittely.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Kirjoita tietosuojakäytäntö palvelulle [verkkosivuston tai sovelluksen nimi]. Selitä, mitä henkilötietoja kerätään, miksi, miten ne tallennetaan ja suojataan, kenen kanssa niitä jaetaan ja miten käyttäjät voivat käyttää oikeuksiaan.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Kirjoita tuotekuvaus tuotteelle [tuotteen nimi], joka on [tuotetyyppi] asiakkaille [kohdeasiakas]. Korosta tärkeimpiä ominaisuuksia, hyötyjä ja sitä, mikä tekee siitä erilaisen, vakuuttavalla sävyllä.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Kirjoita ammattimainen anteeksipyyntökirje yritykseltä [yritys] asiakkaalle [asiakas] koskien [ongelma]. Tunnusta ongelma, ota vastuu, selitä korjaavat toimet ja tarjoa [hyvitys].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Kirjoita ammattimainen irtisanoutumiskirje esihenkilölle [esihenkilön nimi] yrityksessä [yritys]. Kerro viimeinen työpäiväni, [päivämäärä], kiitä mahdollisuuksista ja tarjoa apua perehdytyksessä.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Kirjoita suosituskirje henkilölle [nimi], joka työskenteli tehtävässä [tehtävänimike] alaisuudessani [alkupäivä]–[loppupäivä]. Kuvaa tehtävät, vahvuudet ja saavutukset.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Kirjoita tutkimussuunnitelma aiheesta [tutkimusaihe]. Sisällytä tausta, tutkimuskysymykset, tavoitteet, menetelmät, odotetut tulokset, aikataulu ja lähdeluettelon otsikot.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Kirjoita lyhyt jatkoviesti työhaastattelun jälkeen.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Kirjoita lyhyt ammatillinen yhteenveto juniorverkkokehittäjän ansioluetteloon.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Kirjoita vakiotoimintamalli prosessille [prosessi] yrityksessä [yritys]. Sisällytä tarkoitus, soveltamisala, roolit, tarvittavat materiaalit, numeroidut vaiheittaiset ohjeet ja laatutarkastukset.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Kirjoita osakkeenomistajille yhteenveto organisaation [organisaatio] hallituksen kokouksesta [päivämäärä]. Käsittele taloudelliset tulokset, strategiset päätökset, hyväksytyt päätösesitykset ja tulevat painopisteet.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Kirjoita opetussuunnitelma [määrä] viikon kurssille aiheesta [oppiaine] kohderyhmälle [kohderyhmä]. Sisällytä kurssikuvaus, tavoitteet, viikkoaiheet, luettavat, tehtävät, arviointi ja säännöt.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Kirjoita kiitoskirje vastaanottajalle [vastaanottaja] syystä [syy]. Ilmaise konkreettista kiitollisuutta, mainitse millaisen eron se teki ja päätä lämpimästi ja ammattimaisesti.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Kirjoita viikoittainen tilanneraportti kohteelle [projekti tai tiimi] viikolta [päivämäärä]. Tiivistä valmis työ, käynnissä oleva työ, esteet, riskit ja ensi viikon prioriteetit.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Kirjoita asialista tunnin tiimipalaveriin tuotelanseerauksesta.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Kirjoita raportti tapahtumasta [tapahtuma], joka sattui paikassa [paikka] päivänä [päivämäärä]. Kuvaa mitä tapahtui, osalliset henkilöt, vaikutukset, välittömät toimet ja toimet toistumisen estämiseksi.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Kirjoita sisäinen tiedote kohteelle [osasto tai koko henkilöstö] lähettäjältä [lähettäjä] aiheesta [aihe]. Kerro tarkoitus, keskeiset tiedot, mitä henkilöstön pitää tehdä ja mihin mennessä.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Kirjoita brändiohjeet brändille [brändin nimi]. Kuvaa brändin missio, persoonallisuus, äänensävy, logon käyttö, väripaletti, typografia ja esimerkit siitä, mitä tehdä ja mitä välttää.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Kirjoita selkeitä sähköposteja oikealla sävyllä.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Kirjoita virallinen pöytäkirja ryhmän [tiimi tai toimikunta] kokouksesta [päivämäärä]. Sisällytä osallistujat, asialistan kohdat, yhteenveto jokaisesta keskustelusta, tehdyt päätökset ja tehtävät vastuuhenkilöineen ja määräaikoineen.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Kirjoita muistiinpanot projektin [projektin nimi] aloituskokouksesta. Käsittele tavoitteet, laajuus, roolit ja vastuut, virstanpylväät, viestintäsuunnitelma ja avoimet kysymykset.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Kirjoita puhujan muistiinpanot dialle, joka näyttää neljännesvuositulokset.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Kirjoita käyttöehdot palvelulle [verkkosivuston tai sovelluksen nimi], [lyhyt kuvaus]. Käsittele ehtojen hyväksyminen, käyttäjätilit, sallittu käyttö, maksut, immateriaalioikeudet, vastuuvapauslausekkeet ja päättyminen.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Kirjoittaminen</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Älykäs tekoälykumppanisi hakuun, analyysiin ja muuhun.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Chat on tallennettu. Voit palata siihen milloin tahansa.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Chatteja ei voi tallentaa</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Tiedosto tallennettiin onnistuneesti. Voit palata siihen milloin tahansa.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Kuvasi on tallennettu. Voit palata siihen milloin tahansa</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Viestisi ja liittämäsi tiedostot, kuten kuvat, PDF-tiedostot ja asiakirjat, lähetetään Google Geminille vastausten luomista varten. Vain lähettämäsi sisältö siirretään, ja sitä käsitellään heidän ehtojensa ja tietosuojakäytäntönsä mukaisesti. Muita henkilö- tai laitetietoja ei jaeta heille.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Juridiikka</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Kirjeet</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Koulutus</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Liiketoiminta</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Kokoukset</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Markkinointi</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Toimisto</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Ura</translation>
    </message>
</context>
</TS>
