<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D-Rendering</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Ein japanischer Garten mit Koiteich und Holzbrücke.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Ein viktorianisches Gewächshaus voller exotischer Pflanzen.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Ein Bambuswald, durch den Lichtstrahlen fallen.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Ein belebter Nachtmarkt, erleuchtet von Hunderten Papierlaternen.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Ein geschäftiger Raumhafen mit Schiffen aus fernen Galaxien.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Eine von einem Fluss geformte Schlucht unter einem rosa Himmel.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Eine Astronautenkatze, die in einem Raumschiff schwebt.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Ein Kirschblütenweg, der zu einem Bergschrein führt.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Eine Uhrwerkstadt, in der jedes Gebäude Zahnräder hat.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Ein farbenfrohes Korallenriff voller tropischer Fische.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Eine gemütliche Hütte an einem schneebedeckten Berg.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Eine gemütliche Küche mit frischem Brot, das auf dem Tisch abkühlt.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Eine gemütliche Bibliothek mit Sesseln und knisterndem Kamin.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Eine gemütliche Leseecke an einem verregneten Fenster.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Eine Kristallhöhle, die von violetten und blauen Edelsteinen funkelt.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Eine Cyberpunk-Gasse mit Hologrammen und dampfenden Schächten.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Eine Kamelkarawane durchquert goldene Dünen.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Eine Wüstenoase mit hohen Palmen unter einem glühenden Sonnenuntergang.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Ein Drache, der auf einem Berg aus Goldmünzen schläft.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Ein Feendorf, erbaut in riesigen Pilzen.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Eine Pinguinfamilie, eng aneinandergedrängt im Schneesturm.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Ein Sonnenblumenfeld, das sich bis zu fernen Bergen erstreckt.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Ein Tulpenfeld mit einer Windmühle im Hintergrund.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Eine Flotte aus Papierbooten segelt eine verregnete Straße hinab.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Eine schwebende Insel mit Wasserfällen, die in die Wolken stürzen.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Ein Fest schwimmender Laternen über einem ruhigen Fluss.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Ein nebliger Steg, der in ein stilles graues Meer hinausführt.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Ein gefrorener Wasserfall, der in der Wintersonne glitzert.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Eine futuristische Stadt auf dem Mars mit Kuppelbauten und terraformten Landschaften.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Eine futuristische Stadtlandschaft mit fliegenden Autos und Neonlichtern.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Ein futuristischer Zug gleitet durch einen Glastunnel.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Eine Riesenschildkröte, die ein winziges Dorf auf ihrem Panzer trägt.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Ein riesiger Baum, der eine leuchtende Stadt in seinen Ästen trägt.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Eine Stadt unter einer Glaskuppel auf dem Meeresgrund.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Ein Schwarm leuchtender Quallen treibt durch einen dunklen Ozean.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Eine gotische Kathedrale im Kerzenschein um Mitternacht.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Ein prächtiger Ballsaal mit goldenen Kronleuchtern und Tänzern.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Ein Spukhaus auf einem Hügel während eines Gewitters.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Eine Herde Wildpferde galoppiert über eine weite Prärie.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Ein Hobbit-Haus, gebaut in einen grasbewachsenen Hang.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Ein Heißluftballonfestival über sanften grünen Hügeln.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Ein Kolibri nascht Nektar aus einer leuchtenden Blüte.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Ein Ritter stellt sich einem riesigen Steingolem in einer zerstörten Stadt.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Ein Lavendelfeld in der Provence zur goldenen Stunde.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Ein Leuchtturm, der hoch über einem stürmischen Ozean steht.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Ein lebhafter Jahrmarkt mit Riesenrad in der Abenddämmerung.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Eine einsame Straße durch die Wüste unter einem Himmel voller Sterne.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Ein magischer Trankladen voller leuchtender Flaschen.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Ein majestätischer Löwe, der bei Sonnenuntergang auf einem Felsen ruht.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Eine Wildblumenwiese mit Schmetterlingen im Frühling.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Ein mittelalterliches Dorf feiert ein Erntefest.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Eine Meerjungfrauenlagune, versteckt hinter Meeresklippen.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Ein Bergsee, in dem sich bei Sonnenaufgang schneebedeckte Gipfel spiegeln.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Ein Bergdorf mit terrassierten Reisfeldern.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Ein mystischer Wald mit leuchtenden Bäumen unter einem Sternenhimmel.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Eine neonbeleuchtete Spielhalle aus den Achtzigerjahren.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Ein Panda frisst Bambus in einem nebligen Bergwald.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Ein friedliches Zen-Kloster, umgeben von Bambus.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Ein Phönix, der sich vor dunklem Himmel aus den Flammen erhebt.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Ein Piratenschiff im Kampf mit Riesenwellen unter dem Vollmond.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Eine Eisbärin und ihr Junges wandern über das arktische Eis.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Ein ruhiger Hafen im Morgengrauen mit Fischerbooten und Möwen.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Eine regennasse Straße, in der sich bunte Ladenschilder spiegeln.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Ein Rotfuchs, der zusammengerollt in einem verschneiten Kiefernwald schläft.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Ein Fluss, der sich durch eine Schlucht aus roten Felsen windet.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Ein Robotergärtner, der in einem Gewächshaus Blumen pflegt.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Ein Dachgarten mit Blick auf eine funkelnde Stadt bei Nacht.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Ein Segelboot treibt in der Dämmerung auf ruhiger See.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Ein Samurai steht in der Dämmerung in einem Feld aus hohem Gras.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Ein geheimes unterirdisches Labor, in dem verrückte Wissenschaftler verbotene Experimente durchführen.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Ein ruhiger Strand mit Palmen und kristallklarem Wasser.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Ein verschlafenes Dorf unter einer Decke aus frischem Schnee.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Ein kleines Café in einer gepflasterten Gasse in Paris.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Ein Schneeleopard schleicht über einen felsigen Berggrat.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Eine verschneite Berghütte, die in warmem Licht leuchtet.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Eine Schneeeule auf einem Ast unter dem Polarlicht.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Eine Raumstation, die bei Sonnenaufgang einen Ringplaneten umkreist.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Ein Weltraumwal, der durch einen farbenfrohen Nebel schwimmt.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Ein Steampunk-Luftschiff über einer Stadt aus Messingtürmen.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Ein Sturm bunter Herbstblätter in einem Stadtpark.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Ein Straßenmusiker spielt im Regen Geige.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Ein winziger Igel mit Schal in einem Herbstwald.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Ein Bahnhof in den Wolken mit fliegenden Zügen.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Ein Baumhausdorf, verbunden durch Hängebrücken aus Seilen.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Eine tropische Insel von oben mit türkisfarbenem Wasser.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Ein Wikinger-Langschiff segelt durch eisige Fjorde.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Ein Oldtimer vor einem Diner an der Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Ein alter Zug, der im Herbst eine Steinbrücke überquert.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Ein Vulkan bricht unter einem sternenklaren Nachthimmel aus.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Ein Wasserfall, der in einen türkisfarbenen Dschungelteich stürzt.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Ein verspieltes Süßigkeitenland mit Lutscherbäumen und Kakaoflüssen.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Der Turm eines Zauberers mit Büchern und magischen Artefakten.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>KI-Firmenname</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>KI-Firmennamen-Generator</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>KI-Dokumentgenerator</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>KI-Humanizer</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>KI-Bildgenerator</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>KI-Passwortgenerator</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>KI-Prompt</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Erfolge</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Fotos und Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Tagesordnung</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Tagesordnungen und Notizen für fokussierte Meetings.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Ein verlassener Freizeitpark, von Ranken überwuchert.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Für diesen Schritt ist eine aktive Internetverbindung erforderlich.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Ein alter Tempel tief verborgen in einem nebligen Regenwald.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Ein Astronaut, der auf einem fremden Planeten eine Flagge hisst.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Eine Elfenstadt zwischen riesigen uralten Bäumen.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Ein verzaubertes Schloss auf einem Hügel, umgeben von Nebel.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Ein verzauberter Wald, in dem die Bäume Lieder aus alter Zeit singen.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Ein alter Buchladen mit hohen Regalen und einer schlafenden Katze.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Ein Unterwasserkönigreich mit Korallenpalästen und leuchtenden Fischen.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Ankündigungsschreiben</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Entschuldigungsschreiben</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Möchtest du wirklich alle Chats löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Möchtest du diesen Chat wirklich löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Kunststil</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Stell eine Mathefrage oder nenne ein Thema, das du lernen möchtest.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Anhänge sind für dieses Modell nicht verfügbar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Naturwissenschaften</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideal zum Teilen
und Drucken</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Zusammenfassung der Vorstandssitzung</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Markenrichtlinien</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Budgetantrag</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Eine solide Grundlage in linearen Gleichungen schaffen.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Art des Unternehmens</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Gliederung eines Businessplans</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Geschäftsangebot</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Mit dem Fortfahren akzeptierst du unsere </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Die Kreisfläche genau berechnen.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Berechne die Fläche eines Kreises mit dem angegebenen Radius. Zeige die vollständige Formel, erkläre jeden Rechenschritt, setze die Werte richtig ein und gib das Ergebnis mit der passenden Einheit an.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chatverlauf</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat gespeichert</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Dateiformat wählen</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Kino</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Filmisch</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Codeblock</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Kollegen</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Interne Mitteilung</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Unternehmensprofil</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Zwei Begriffe vergleichen</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Konzept-Erklärer</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Selbstbewusst</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Dezimalzahlen in gekürzte Brüche umwandeln.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Verwandle diesen KI-typischen Text [Die Plattform nutzt KI, um schnelle, genaue und kontextbezogene Antworten zu erzeugen.] in natürliche, professionelle und leserfreundliche Sprache.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Mit dem, was da ist, etwas Gutes kochen.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Passwort kopieren</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Grammatik und Rechtschreibung korrigieren, den eigenen Stil behalten.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Korrigiere Grammatik und Rechtschreibung des Textes, den ich als Nächstes einfüge, ohne seinen Sinn zu ändern.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Kurslehrplan</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Anschreiben</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Erstelle einen Businessplan für ein [Art des Unternehmens] in [Stadt oder Region]. Behandle Unternehmensbeschreibung, Zielmarkt, Wettbewerb, Marketingstrategie, Betrieb, Managementteam und einen Finanzüberblick über drei Jahre.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Erstelle eine ausführliche Gliederung für einen Aufsatz, der argumentiert, dass [These]. Gib eine Einleitung mit der These, drei Hauptteile mit Argumenten und Belegen, Gegenargumente und einen Schluss an.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Erstelle einen Unterrichtsplan für eine [Dauer]-minütige Stunde in [Fach] zum Thema [Thema] für [Klassenstufe oder Niveau]. Füge Lernziele, Materialien, eine Einführung, Aktivitäten, Lernkontrolle und Hausaufgaben hinzu.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Erstelle einen Marketingplan für [Produkt oder Dienstleistung], der sich an [Zielgruppe] richtet. Füge Ziele, Positionierung, Kanäle, einen Inhaltskalender für drei Monate, Budget und Erfolgskennzahlen hinzu.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Erstelle einen professionellen Lebenslauf für [Name], [Berufsbezeichnung] mit [Anzahl] Jahren Erfahrung in [Fachgebiet]. Füge ein Kurzprofil, Kernkompetenzen, Berufserfahrung mit Erfolgen, Ausbildung und Zertifikate hinzu.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Erstelle einen Projektplan für [Projektname]. Füge Ziele, Umfang, Ergebnisse, einen Zeitplan mit Meilensteinen, Teamrollen, Budget, Risiken und die Art der Fortschrittsberichte hinzu.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Erstelle einen Lernleitfaden für [Fach oder Prüfung] zu [Themen]. Fasse die wichtigsten Konzepte, Definitionen und Formeln zusammen und füge zehn Übungsfragen mit Antworten hinzu.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Stelle ein zwanzigminütiges Workout für zu Hause ohne Geräte zusammen.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Erstelle einen zweiwöchigen Social-Media-Plan für [Marke] auf [Plattformen]. Nenne das Ziel jeder Woche und einen Beitrag für jeden Tag mit Text, Format und empfohlener Uhrzeit.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Erstelle eine Tagesordnung für eine [Dauer]-minütige Besprechung über [Thema] mit [Teilnehmende]. Führe jeden Punkt mit Vortragendem und Zeitfenster auf und nenne das Ziel der Besprechung.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Erstelle eine Einarbeitungscheckliste für eine neue Person als [Berufsbezeichnung] bei [Firma]. Gliedere sie nach vor dem ersten Tag, erster Tag, erste Woche und erster Monat, mit einer verantwortlichen Person für jede Aufgabe.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Dokumente mühelos erstellen
und bearbeiten.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Kundenfallstudie</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Alltagsphrasen</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Ein Angebot ablehnen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Alle Chats löschen?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Chat löschen?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Beschreibe dein Bild …</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>DOC herunterladen</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>PDF herunterladen</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>TXT herunterladen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Entwirf eine beschränkte Vollmacht, mit der [Vollmachtgeber] [Bevollmächtigter] ermächtigt, vom [Startdatum] bis [Enddatum] [bestimmte Aufgaben] zu erledigen. Nenne die erteilten Befugnisse, ihre Grenzen und wie sie enden.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Entwirf eine gegenseitige Geheimhaltungsvereinbarung zwischen [Partei A] und [Partei B] für Gespräche über [Zweck]. Füge die Definition vertraulicher Informationen, Pflichten, Ausnahmen, Laufzeit und anwendbares Recht hinzu.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Entwirf einen Wohnungsmietvertrag für [Adresse der Immobilie] zwischen [Vermieter] und [Mieter]. Füge Miete, Kaution, Mietdauer, Instandhaltungspflichten, Hausordnung und Kündigungsfristen hinzu.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Entwirf einen Dienstleistungsvertrag zwischen [Dienstleister] und [Kunde] über [Beschreibung der Leistungen]. Behandle Umfang, Vergütung, Zahlungsbedingungen, Laufzeit, Kündigung, Haftung und Vertraulichkeit.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Texte für jeden Anlass entwerfen, verfeinern und umformen.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Nachricht bearbeiten</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Titel bearbeiten</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Bearbeitbares Dokument
mit Formatierung</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>E-Mail-Assistent</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Text hier eingeben …</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Gib hier deinen Prompt ein …</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Gib deine eigene Anfrage ein …</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Gliederung eines Aufsatzes</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Alltag</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Alles, was du zum Erstellen, Verwalten und Schützen brauchst.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Spannend</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Zusammenfassung für die Geschäftsleitung</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Erkläre in einfachen Worten, wie Photosynthese funktioniert.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Erkläre mit einem Vergleich aus dem Alltag, wie das Internet funktioniert.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Erkläre, wie man eine prozentuale Steigerung mit der richtigen Formel berechnet. Geh jeden Schritt mit praktischen Beispielen durch, erkläre, wie man die Ergebnisse deutet, und füge Übungsaufgaben hinzu.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Erkläre klar und Schritt für Schritt, wie man Dezimalzahlen in Brüche umwandelt. Zeige Beispiele für abbrechende und periodische Dezimalzahlen und wie man den entstandenen Bruch kürzt.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Erkläre Schritt für Schritt, wie man quadratische Gleichungen löst. Behandle Methoden wie Faktorisieren, quadratische Ergänzung und die Mitternachtsformel. Füge Rechenbeispiele hinzu, erkläre, wann welche Methode geeignet ist, und weise auf häufige Fehler hin.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Erkläre Verhältnisse und Proportionen klar und leicht verständlich. Zeige, wie man Verhältnisse vereinfacht, Proportionsaufgaben löst und diese Konzepte mit Rechenbeispielen auf Alltagssituationen anwendet.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Einfach erklärt</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Erkläre den Satz des Pythagoras in einfachen Worten. Beschreibe, wie er für rechtwinklige Dreiecke gilt, zeige die Formel an praktischen Beispielen und stelle Übungsaufgaben mit schrittweisen Lösungen bereit.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Erkläre den Unterschied zwischen Wetter und Klima.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Erkläre den Text, den ich als Nächstes einfüge, so, dass ein Zehnjähriger ihn versteht.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Erkläre mit drei Beispielen, wann man im Italienischen die Vergangenheit verwendet.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Ploqs entdecken</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Die Grundlagen der Wahrscheinlichkeit entdecken.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Chat exportieren</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Bild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familien</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Fantasy-Kunst</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Datei gespeichert.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Finde den perfekten Namen
für dein Vorhaben.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Fitness-Coach</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Meinen Text korrigieren</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Nachfass-E-Mail</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Nachfass-Mail</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Für ein Kind</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Für umfangreiche
Bearbeitung</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Förmlich</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Formelle Beschwerde</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Freunde</translation>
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
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>KI-Bilder
erstellen</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Name erstellen</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Starke und sichere
Passwörter erstellen.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Jede Idee in einfachen Worten erklärt bekommen.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Mit einem Vergleich</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Grammatik-Korrektur</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Praktische Hilfe für Zuhause, Essen und Reisen.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Gesundes Frühstück</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Hallo!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Hilfe &amp; Support</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Hilf mir, ein Budget für eine fünftägige Reise zu planen.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Workout zu Hause</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Wie kann ich dir heute helfen?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Vermenschliche den Inhalt [Die Anwendung enthält fortschrittliche Funktionen, die die Benutzerinteraktion verbessern und ein nahtloses Erlebnis schaffen.], indem du Lesbarkeit, Ton und Fluss verbesserst, ohne die Aussage zu ändern.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Eisbrecher</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Bildgenerator</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Die Bilderstellung ist fehlgeschlagen. Bitte versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Bild erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Vorfallbericht</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Branche</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirierend</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Wird installiert…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Keine Internetverbindung</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Führe in einfacher Sprache in den Begriff der Wahrscheinlichkeit ein. Erkläre Ergebnisse, Ereignisse, Ergebnisräume und Wahrscheinlichkeitsformeln anhand alltäglicher Beispiele, gefolgt von Übungsaufgaben mit Lösungen.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Ungültiger Bildtyp…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Zahlungserinnerung</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Stellenbeschreibung</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Halte deine Pflanzen mit
klugen Tipps gesund.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Kernpunkte</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Stichwörter (optional)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Sprachtutor</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Mathe lernen
und Aufgaben
ganz einfach
lösen.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Brüche mit einfachen Beispielen lernen.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Die Grundlagen des Faktorisierens von Polynomen lernen.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Prozentuale Steigerungen berechnen lernen.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Urlaubsantrag</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Unterrichtsplan</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Absichtserklärung</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Erstelle eine Packliste für einen einwöchigen Sommerurlaub.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Erstelle ein Quiz mit fünf Multiple-Choice-Fragen zur Weltgeschichte.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Erstelle ein Quiz mit fünf Fragen zu naturwissenschaftlichen Grundlagen, mit den Antworten am Ende.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Erstelle ein Quiz mit zehn englischen Wörtern, die ihren Bedeutungen zugeordnet werden sollen.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Erstelle einen Wochenplan für einen Anfänger, der mit dem Laufen beginnen möchte.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Förmlicher machen</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Kürzer machen</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Texte natürlich und
ansprechend klingen lassen.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Lass diesen Text [Vielen Dank für Ihre Geduld, während unser Team daran arbeitet, das Problem so schnell wie möglich zu lösen.] weniger roboterhaft und dafür gesprächiger, professioneller und ansprechender klingen.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Marketingplan</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Quadratische Gleichungen sicher lösen.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Mathe-Tutor</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Meeting-Planer</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Tagesordnung</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Besprechungsprotokoll</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Besprechungsnotizen</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Nachricht nicht gesendet</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalistisch</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Gewünschte Namenslänge</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Neuer Chat</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Neues Update verfügbar</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Keine Unterhaltung!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Kein E-Mail-Programm</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Es ist kein E-Mail-Programm eingerichtet. Die Support-Adresse wurde in die Zwischenablage kopiert:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Keine passenden Chats</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Geheimhaltungsvereinbarung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Angebotsschreiben</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Ölgemälde</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Einarbeitungscheckliste</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Ein Ort, alle Tools ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Ein Absatz</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Einstiegssatz</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Gliedere eine Präsentation mit zehn Folien über erneuerbare Energien.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Folien und Sprechpunkte gliedern.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Packliste</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Partnerschaftsschreiben</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Passwortgenerator</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Passwortlänge</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Vergangenheit</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Bleistiftskizze</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Leistungsbeurteilung</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotografisch</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel-Art</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Plane einen entspannten Wochenendausflug in eine Stadt am Meer.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Reisen, Routen und Packlisten planen.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Die eigene Arbeit planen, ordnen und präsentieren.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Pflanzenpflege</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Spiele einen Kellner in einem Café in Deutschland und sprich mit mir in einfachem Deutsch.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot ist eine unabhängige Drittanbieter-App. Wir sind weder mit Google oder Gemini verbunden noch von ihnen unterstützt oder gesponsert. Wir nutzen Google-APIs für KI-gestützte Funktionen.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: KI-Chatbot</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Richtliniendokument</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Vollmacht</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Eine neue Sprache mit einem geduldigen Tutor üben.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Erstelle einen Kostenvoranschlag von [deine Firma] an [Kunde] für [Liste der Produkte oder Leistungen mit Mengen]. Füge Artikelbeschreibungen, Stückpreise, Summen, Gültigkeitsdauer, Zahlungs- und Lieferbedingungen hinzu.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Update wird vorbereitet…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Die eigene Erfahrung von ihrer besten Seite zeigen.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Präsentationshelfer</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Pressemitteilung</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Produktbeschreibung</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionell</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Professioneller Lebenslauf</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Notizen zum Projektauftakt</translation>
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
        <translation>Geschützte PDF-Datei.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Gib eine anfängerfreundliche Einführung in lineare Gleichungen. Erkläre Variablen, Konstanten und Koeffizienten und wie man lineare Gleichungen mit einer Unbekannten löst, mit schrittweisen Beispielen und Übungsaufgaben.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Schnelles Abendessen</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Quiz-Ersteller</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Kostenvoranschlag</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Vorlesen nicht verfügbar</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Zum Vorlesen von Antworten wird eine Sprachausgabe wie speech-dispatcher oder flite benötigt. Installiere eine, um die Funktion zu nutzen.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Rezeptideen</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Empfehlungsschreiben für Studierende</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Neu erstellen</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Empfehlungsschreiben</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Überarbeite den folgenden Text [Das Meeting fand statt, um Projektfortschritte zu besprechen, den Stand zu bewerten und Bereiche mit Handlungsbedarf zu ermitteln.], damit er authentisch, flüssig und gut lesbar wirkt.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Neu generieren</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Anhang entfernen, um die Websuche zu nutzen</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Websuche entfernen, um Anhänge zu nutzen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Mietvertrag</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Höflich antworten</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Anfrageschreiben</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Forschungsantrag</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Kündigungsschreiben</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Lebenslauf-Assistent</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Schreibe den Text, den ich als Nächstes einfüge, in einem förmlichen Ton um.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Formuliere diesen Text [Unser Unternehmen bietet effiziente Lösungen, die Arbeitsabläufe und Produktivität über mehrere Plattformen hinweg verbessern.] so um, dass er natürlicher, klarer und menschlicher klingt, ohne die ursprüngliche Bedeutung zu verändern.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Rollenspiel</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>SWOT-Analyse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Speichern als .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Als DOC speichern</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Als TXT speichern</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Als Word-Dokument speichern</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Chats durchsuchen …</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Im Web suchen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Dienstleistungsvertrag</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Mit Freunden teilen</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Kürze den Text, den ich als Nächstes einfüge, um die Hälfte und behalte seine Kernaussage.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Einfache Routinen, um aktiv zu bleiben.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Algebraische Ausdrücke mühelos vereinfachen.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Vereinfache den gegebenen algebraischen Ausdruck Schritt für Schritt. Fasse gleichartige Terme zusammen, wende wo nötig algebraische Regeln an und erkläre jede Umformung, bis die einfachste Form erreicht ist.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Folienübersicht</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Social-Media-Posts &amp;
Bildunterschriften</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Social-Media-Plan</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Löse die Algebra-Aufgabe und zeige jeden Schritt deutlich. Erkläre die Überlegung hinter jedem Schritt, vereinfache die Ausdrücke sorgfältig und prüfe, ob das Endergebnis stimmt.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Sprechernotizen</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Standardarbeitsanweisung</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Stories</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Dehnen</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Lernleitfaden</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Schlage ein schnelles Abendessen mit Nudeln und Gemüse vor, das in zwanzig Minuten fertig ist.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Schlage ein Rezept vor, das übrig gebliebenen Reis und Eier verwertet.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Schlage eine kurze Dehnroutine für Menschen vor, die den ganzen Tag sitzen.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Schlage fünf kurze Eisbrecherfragen für ein Remote-Teammeeting vor.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Schlage drei Ideen für ein gesundes Frühstück in einer vollen Woche vor.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Schlage drei starke Einstiegssätze für einen Vortrag über Teamarbeit vor.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Fasse den Text, den ich als Nächstes einfüge, in fünf Stichpunkten zusammen.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Fasse den Text, den ich als Nächstes einfüge, in einem kurzen Absatz zusammen.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Zusammenfasser</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Kurzprofil</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT-Datei</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Zielgruppe</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Erkläre Schritt für Schritt, wie man Polynome faktorisiert. Stelle gängige Techniken vor, etwa das Ausklammern des größten gemeinsamen Teilers, das Faktorisieren von Trinomen und das Erkennen besonderer Muster, jeweils mit Rechenbeispielen.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Bring mir zehn nützliche Alltagsphrasen auf Spanisch mit ihrer Bedeutung bei.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Vermittle die Grundlagen der Bruchrechnung anfängerfreundlich. Erkläre gleichwertige Brüche, das Kürzen und Vergleichen von Brüchen sowie die Grundrechenarten mit klaren Beispielen und Übungsaufgaben.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Sich mit kurzen Fragen selbst testen.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Dankesbrief</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Der Chat-Speicher konnte nicht geöffnet werden. Die Chats dieser Sitzung liegen nur im Arbeitsspeicher und gehen beim Beenden von Ploq verloren.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Die ausgewählte Datei überschreitet das Limit von 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Der Server ist nicht erreichbar. Deine Nachricht steht wieder im Textfeld: Prüfe deine Verbindung und sende sie erneut.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>KI-Verarbeitung durch Dritte</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Diese Antwort wurde abgebrochen, bevor sie fertig war.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Diese Datei ist passwortgeschützt und kann nicht geöffnet werden. Bitte lade eine andere Datei hoch.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Diese Version wird nicht mehr unterstützt.
Aktualisiere, um die App weiter zu nutzen.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Nachdenklich</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonfall</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Reiseplaner</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Reisebudget</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Beliebte Modelle</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Beliebte Tools</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Beispiel testen</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Verwandle Ideen sofort in
beeindruckende Bilder.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Lange Texte auf das Wesentliche bringen.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Mache aus meinen Aufgaben im Job drei Erfolgs-Stichpunkte für einen Lebenslauf.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Mache aus den groben Besprechungsnotizen, die ich als Nächstes einfüge, eine ordentliche Zusammenfassung mit Aufgaben.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Neue Themen Schritt für Schritt verstehen.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Verhältnisse und Proportionen klar verstehen.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Den Satz des Pythagoras mit Beispielen verstehen.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>App aktualisieren</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Jetzt aktualisieren und die neuesten
Funktionen und Änderungen nutzen.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Jetzt hochladen</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Pflanzenfoto hochladen</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Lade dein Bild hoch oder ziehe es
hierher (Limit: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Reste verwerten</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Wortschatz</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Aquarell</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Websuche</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Websuche ist für dieses Modell nicht verfügbar</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Wochenendausflug</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Wochenplan</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Wöchentlicher Statusbericht</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Willkommen bei Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Was ist das für eine Pflanze, und was fällt dir an ihrem Zustand auf diesem Foto auf?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-Dokument</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Wörter, die dein Firmenname enthalten soll.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Eine Algebra-Aufgabe Schritt für Schritt lösen.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Weltgeschichte</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Schreibe eine SWOT-Analyse für [Unternehmen oder Produkt]. Nenne die wichtigsten Stärken, Schwächen, Chancen und Risiken, jeweils mit einer kurzen Erklärung, und schließe mit drei strategischen Empfehlungen.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Schreibe einen Budgetantrag an [Genehmigende Person] über [Betrag] zur Finanzierung von [Projekt oder Anschaffung]. Erkläre den Bedarf, die Kostenaufstellung, den erwarteten Nutzen und die Folgen einer Ablehnung.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Schreibe ein Geschäftsangebot von [Firmenname], das [Produkt oder Dienstleistung] für [Kunde] anbietet. Füge eine Zusammenfassung, das Problem des Kunden, die vorgeschlagene Lösung, die Leistungen, den Zeitplan, die Preise und die nächsten Schritte hinzu.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Schreibe eine Unternehmensrichtlinie zu [Thema, z. B. Homeoffice] für [Firma]. Füge Zweck, Geltungsbereich, Regeln, Verantwortlichkeiten, Abläufe und das Datum des Inkrafttretens hinzu.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Schreibe ein Unternehmensprofil für [Firmenname], ein Unternehmen der Branche [Branche], gegründet [Jahr]. Beschreibe Mission, Leistungen, wichtige Kunden, Team, Erfolge und Kontaktdaten.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Schreibe ein Anschreiben für eine Stelle als Marketingassistent.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Schreibe ein Anschreiben für die Stelle als [Berufsbezeichnung] bei [Firma]. Hebe meine Erfahrung in [Fachgebiet], meine wichtigsten Erfolge und meine Eignung für die Stelle und das Unternehmen hervor.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Schreibe eine Kundenfallstudie darüber, wie [Kunde] mit [Produkt oder Dienstleistung] [Problem] gelöst hat. Beschreibe die Herausforderung, die Lösung, messbare Ergebnisse und füge ein Kundenzitat hinzu.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Schreibe eine Nachfass-E-Mail nach einem Treffen mit [Person oder Firma] über [Thema]. Bedanke dich, fasse das Vereinbarte zusammen, liste die nächsten Schritte mit Terminen auf und bitte darum, Fehlendes zu ergänzen.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Schreibe einen formellen Beschwerdebrief an [Firma] über [Problem mit Produkt oder Dienstleistung] vom [Datum]. Beschreibe das Problem, seine Auswirkungen, was ich bereits versucht habe und welche Lösung ich erwarte.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Schreibe einen formellen Brief an [Firmenname], der eine Partnerschaft im Bereich [Bereich der Zusammenarbeit] vorschlägt. Erkläre den gegenseitigen Nutzen, was jede Seite beitragen würde, und schlage ein Treffen vor, um die Einzelheiten zu besprechen.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Schreibe einen formellen Brief an [Empfänger] mit der Bitte um [was du brauchst]. Erkläre den Grund der Anfrage, die relevanten Details und bis wann eine Antwort nötig ist.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Schreibe eine freundliche E-Mail, die ein Angebot ablehnt, aber die Tür offen lässt.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Schreibe eine Stellenbeschreibung für [Berufsbezeichnung] bei [Firma]. Füge einen Überblick über die Rolle, Hauptaufgaben, erforderliche Qualifikationen, gewünschte Fähigkeiten, Arbeitsbedingungen und die Bewerbungsschritte hinzu.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Schreibe ein Jobangebot an [Name des Bewerbers] für die Stelle als [Berufsbezeichnung]. Nenne Eintrittsdatum, Gehalt, Zusatzleistungen, Arbeitszeiten, Berichtslinie und die Frist für die Zusage.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Schreibe einen Urlaubsantrag an [Name der Führungskraft] für [Art des Urlaubs] vom [Startdatum] bis [Enddatum] wegen [Grund]. Erwähne die Vertretungsregelung und Erreichbarkeit.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Schreibe eine Absichtserklärung von [deine Firma] an [andere Partei], die die Absicht ausdrückt, bezüglich [Gegenstand] zu [kaufen, kooperieren oder investieren]. Skizziere die wichtigsten Bedingungen und nächsten Schritte.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Schreibe ein Empfehlungsschreiben für [Name des Studierenden], der oder die sich bei [Programm oder Universität] bewirbt. Beschreibe, woher ich die Person kenne, ihre fachlichen Stärken, ihren Charakter und warum sie erfolgreich sein wird.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Schreibe einen Brief an die Kunden von [Firma], der [Änderung, z. B. neue Öffnungszeiten oder eine Preisänderung] ab [Datum] ankündigt. Erkläre den Grund, was es für sie bedeutet und an wen sie sich wenden können.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Schreibe einen monatlichen Newsletter für [Firma oder Community] für [Monat]. Füge eine kurze Einleitung, drei Neuigkeiten, eine kommende Veranstaltung und eine Handlungsaufforderung hinzu.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Schreibe eine einseitige Zusammenfassung von [Projekt oder Bericht] für die Geschäftsleitung. Nenne Zweck, wichtigste Ergebnisse, Empfehlung und erwartete Wirkung in klarer, knapper Sprache.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Schreibe eine Leistungsbeurteilung für [Name des Mitarbeiters], [Berufsbezeichnung], für den Zeitraum [Zeitraum]. Bewerte erreichte Ziele, Stärken und Verbesserungsbereiche und setze drei Ziele für den nächsten Zeitraum.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Schreibe eine höfliche Zahlungserinnerung an [Kunde] zur Rechnung [Nummer] über [Betrag], fällig am [Datum]. Wiederhole die Zahlungsdaten und bitte um Bestätigung, wann die Zahlung erfolgt.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Schreibe eine höfliche Antwort auf eine E-Mail, die um ein Treffen nächste Woche bittet.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Schreibe eine Pressemitteilung, die [Neuigkeit, z. B. eine Produkteinführung] von [Firma] am [Datum] ankündigt. Füge eine Schlagzeile, einen starken ersten Absatz, ein Zitat von [Sprecher], wichtige Details und einen Unternehmensabschnitt hinzu.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Schreibe eine Datenschutzerklärung für [Name der Website oder App]. Erkläre, welche personenbezogenen Daten erhoben werden, warum, wie sie gespeichert und geschützt werden, an wen sie weitergegeben werden und wie Nutzer ihre Rechte ausüben können.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Schreibe eine Produktbeschreibung für [Produktname], ein [Art des Produkts] für [Zielkunde]. Hebe die wichtigsten Merkmale, Vorteile und Alleinstellungsmerkmale in überzeugendem Ton hervor.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Schreibe ein professionelles Entschuldigungsschreiben von [Firma] an [Kunde] wegen [Problem]. Erkenne das Problem an, übernimm Verantwortung, erkläre die Korrekturmaßnahmen und biete [Entschädigung] an.</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Schreibe ein professionelles Kündigungsschreiben an [Name der Führungskraft] bei [Firma]. Nenne meinen letzten Arbeitstag, [Datum], danke für die Möglichkeiten und biete Hilfe bei der Übergabe an.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Schreibe ein Empfehlungsschreiben für [Name], der oder die von [Startdatum] bis [Enddatum] unter meiner Leitung als [Berufsbezeichnung] gearbeitet hat. Beschreibe Aufgaben, Stärken und Erfolge.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Schreibe einen Forschungsantrag zu [Forschungsthema]. Füge Hintergrund, Forschungsfragen, Ziele, Methodik, erwartete Ergebnisse, Zeitplan und Überschriften für das Literaturverzeichnis hinzu.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Schreibe eine kurze Nachfass-E-Mail nach einem Vorstellungsgespräch.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Schreibe ein kurzes berufliches Profil für den Lebenslauf eines Junior-Webentwicklers.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Schreibe eine Standardarbeitsanweisung für [Prozess] bei [Firma]. Füge Zweck, Geltungsbereich, Rollen, benötigte Materialien, nummerierte Schritt-für-Schritt-Anweisungen und Qualitätskontrollen hinzu.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Schreibe für die Anteilseigner eine Zusammenfassung der Vorstandssitzung von [Organisation] am [Datum]. Behandle Finanzergebnisse, strategische Entscheidungen, beschlossene Anträge und kommende Prioritäten.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Schreibe einen Lehrplan für einen [Anzahl]-wöchigen Kurs über [Fach] für [Zielgruppe]. Füge Kursbeschreibung, Ziele, Wochenthemen, Lektüre, Aufgaben, Bewertung und Regeln hinzu.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Schreibe einen Dankesbrief an [Empfänger] für [Anlass]. Drücke konkrete Wertschätzung aus, nenne, was es bewirkt hat, und schließe herzlich und professionell.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Schreibe einen wöchentlichen Statusbericht für [Projekt oder Team] für die Woche vom [Datum]. Fasse erledigte Arbeit, laufende Arbeit, Hindernisse, Risiken und Prioritäten für die nächste Woche zusammen.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Schreibe eine Tagesordnung für ein einstündiges Teammeeting zu einer Produkteinführung.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Schreibe einen Bericht über [Vorfall], der sich am [Datum] in [Ort] ereignet hat. Beschreibe den Ablauf, die beteiligten Personen, die Auswirkungen, die Sofortmaßnahmen und Maßnahmen zur Vorbeugung.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Schreibe eine interne Mitteilung an [Abteilung oder alle Mitarbeitenden] von [Absender] über [Thema]. Nenne den Zweck, die wichtigsten Informationen, was die Mitarbeitenden tun müssen und bis wann.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Schreibe Markenrichtlinien für [Markenname]. Beschreibe Mission, Persönlichkeit, Tonalität, Logoverwendung, Farbpalette, Typografie und Beispiele für Gebote und Verbote der Marke.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Klare E-Mails im richtigen Ton schreiben.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Schreibe ein formelles Protokoll der Besprechung von [Team oder Ausschuss] am [Datum]. Füge Teilnehmende, Tagesordnungspunkte, eine Zusammenfassung jeder Diskussion, getroffene Entscheidungen und Aufgaben mit Verantwortlichen und Fristen hinzu.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Schreibe Notizen zum Kickoff-Meeting des Projekts [Projektname]. Behandle Ziele, Umfang, Rollen und Verantwortlichkeiten, Meilensteine, Kommunikationsplan und offene Fragen.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Schreibe Sprechernotizen für eine Folie mit unseren Quartalsergebnissen.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Schreibe Nutzungsbedingungen für [Name der Website oder App], [kurze Beschreibung]. Behandle Annahme der Bedingungen, Nutzerkonten, zulässige Nutzung, Zahlungen, geistiges Eigentum, Haftungsausschlüsse und Kündigung.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Dein smarter KI-Begleiter für Suche, Analyse &amp; mehr.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Dein Chat wurde gespeichert. Du kannst ihn jederzeit wieder aufrufen.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Deine Chats können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Deine Datei wurde gespeichert. Du kannst sie jederzeit wieder aufrufen.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Dein Bild wurde gespeichert. Du kannst jederzeit darauf zurückgreifen</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Deine Nachrichten und alle angehängten Dateien, einschließlich Bildern, PDFs und Dokumenten, werden an Google Gemini gesendet, um Antworten zu erzeugen. Übertragen wird nur, was du selbst sendest, und es wird gemäß deren Bedingungen und Datenschutzrichtlinie verarbeitet. Andere persönliche Daten oder Gerätedaten werden nicht weitergegeben.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Recht</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Briefe</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Bildung</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Geschäft</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Besprechungen</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Marketing</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Büro</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Karriere</translation>
    </message>
</context>
</TS>
