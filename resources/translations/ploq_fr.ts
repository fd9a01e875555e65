<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>Rendu 3D</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Un jardin japonais avec un bassin de carpes koï et un pont en bois.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Une serre victorienne remplie de plantes exotiques.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Une forêt de bambous traversée par des rayons de lumière.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Un marché de nuit animé éclairé par des centaines de lanternes en papier.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Un spatioport animé où arrivent des vaisseaux de galaxies lointaines.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Un canyon creusé par une rivière sous un ciel rose.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Un chat astronaute flottant à l'intérieur d'un vaisseau spatial.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Un chemin de cerisiers en fleurs menant à un sanctuaire de montagne.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Une ville mécanique où chaque bâtiment a des engrenages.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Un récif corallien coloré grouillant de poissons tropicaux.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Un chalet douillet au pied d'une montagne enneigée.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Une cuisine chaleureuse avec du pain frais qui refroidit sur la table.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Une bibliothèque douillette avec des fauteuils et un feu qui crépite.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Un coin lecture douillet près d'une fenêtre pluvieuse.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Une grotte de cristal scintillant de gemmes violettes et bleues.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Une ruelle cyberpunk avec des hologrammes et des bouches fumantes.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Une caravane de chameaux traversant des dunes dorées.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Une oasis dans le désert avec de hauts palmiers sous un coucher de soleil flamboyant.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Un dragon endormi sur une montagne de pièces d'or.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Un village de fées construit dans des champignons géants.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Une famille de manchots blottis les uns contre les autres dans une tempête de neige.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Un champ de tournesols s'étendant vers des montagnes lointaines.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Un champ de tulipes avec un moulin à vent en arrière-plan.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Une flotte de bateaux en papier voguant dans une rue pluvieuse.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Une île flottante dont les cascades se déversent dans les nuages.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Un festival de lanternes flottantes sur une rivière calme.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Une jetée brumeuse s'avançant dans une mer grise et calme.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Une cascade gelée scintillant sous le soleil d'hiver.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Une ville futuriste sur Mars avec des dômes et des paysages terraformés.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Un paysage urbain futuriste avec des voitures volantes et des néons.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Un train futuriste glissant dans un tunnel de verre.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Une tortue géante portant un minuscule village sur sa carapace.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Un arbre géant portant une ville lumineuse dans ses branches.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Une ville sous un dôme de verre au fond de l'océan.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Un essaim de méduses lumineuses dérivant dans un océan obscur.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Une cathédrale gothique éclairée aux chandelles à minuit.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Une grande salle de bal aux lustres dorés et aux danseurs.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Un manoir hanté sur une colline pendant un orage.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Un troupeau de chevaux sauvages galopant à travers une vaste prairie.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Une maison de style hobbit creusée dans une colline herbeuse.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Un festival de montgolfières au-dessus de collines verdoyantes.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Un colibri butinant le nectar d'une fleur éclatante.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Un chevalier face à un golem de pierre géant dans une ville en ruine.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Un champ de lavande en Provence à l'heure dorée.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Un phare dressé face à un océan déchaîné.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Une fête foraine animée avec une grande roue au crépuscule.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Une route solitaire à travers le désert sous un ciel rempli d'étoiles.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Une boutique de potions magiques remplie de flacons lumineux.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Un lion majestueux se reposant sur un rocher au coucher du soleil.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Une prairie de fleurs sauvages avec des papillons au printemps.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Un village médiéval célébrant une fête des moissons.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Un lagon de sirènes caché derrière des falaises marines.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Un lac de montagne reflétant des sommets enneigés au lever du soleil.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Un village de montagne entouré de rizières en terrasses.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Une forêt mystique aux arbres lumineux sous un ciel étoilé.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Une salle d'arcade éclairée au néon des années quatre-vingt.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Un panda mangeant du bambou dans une forêt de montagne brumeuse.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Un paisible monastère zen entouré de bambous.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Un phénix renaissant des flammes sur un ciel sombre.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Un navire pirate affrontant des vagues géantes sous la pleine lune.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Une ourse polaire et son petit marchant sur la banquise.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Un port paisible à l'aube avec des bateaux de pêche et des mouettes.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Une rue pluvieuse reflétant les enseignes colorées des boutiques.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Un renard roux endormi, roulé en boule dans une pinède enneigée.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Une rivière serpentant à travers un canyon de roches rouges.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Un robot jardinier prenant soin des fleurs dans une serre.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Un jardin sur le toit surplombant une ville scintillante la nuit.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Un voilier dérivant sur une mer calme au crépuscule.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Un samouraï debout dans un champ d'herbes hautes au crépuscule.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Un laboratoire souterrain secret où des savants fous mènent des expériences interdites.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Une plage paisible avec des palmiers et une eau cristalline.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Un village endormi sous un manteau de neige fraîche.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Un petit café dans une rue pavée de Paris.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Une panthère des neiges rôdant sur une crête rocheuse.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Un chalet de montagne enneigé baigné d'une lumière chaleureuse.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Une chouette harfang perchée sur une branche sous les aurores boréales.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Une station spatiale en orbite autour d'une planète à anneaux au lever du soleil.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Une baleine spatiale nageant à travers une nébuleuse colorée.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Un dirigeable steampunk survolant une ville de tours en laiton.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Une tempête de feuilles d'automne colorées dans un parc urbain.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Un musicien de rue jouant du violon sous la pluie.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Un minuscule hérisson portant une écharpe dans une forêt d'automne.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Une gare dans les nuages avec des trains volants.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Un village de cabanes dans les arbres reliées par des ponts de corde.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Une île tropicale vue d'en haut avec une eau turquoise.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Un drakkar viking naviguant à travers des fjords glacés.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Une voiture ancienne garée près d'un diner sur la Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Un train d'époque traversant un pont de pierre en automne.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Un volcan en éruption sous un ciel nocturne étoilé.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Une cascade se jetant dans un bassin turquoise au cœur de la jungle.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Un pays des bonbons fantaisiste aux arbres-sucettes et aux rivières de cacao.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>La tour d'un sorcier avec des livres et des objets magiques.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>Nom d’entreprise IA</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Générateur de noms d’entreprise IA</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Générateur de documents IA</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Humaniseur IA</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Générateur d’images IA</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Générateur de mots de passe IA</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>Prompt IA</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Réalisations</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Ajouter des lettres</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Ajouter des chiffres</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Ajouter photos et fichiers</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Ajouter des caractères spéciaux</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Ordre du jour</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Ordres du jour et comptes rendus pour des réunions efficaces.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Un parc d'attractions abandonné envahi par les lianes.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Une connexion Internet active est nécessaire pour continuer.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Un temple ancien caché au cœur d'une forêt tropicale brumeuse.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Un astronaute plantant un drapeau sur une planète extraterrestre.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Une cité elfique bâtie parmi des arbres anciens gigantesques.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Un château enchanté sur une colline entourée de brume.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Une forêt enchantée où les arbres chantent des chants d'autrefois.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Une vieille librairie aux étagères imposantes et au chat endormi.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Un royaume sous-marin aux palais de corail et aux poissons lumineux.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Lettre d’annonce</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Lettre d’excuses</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer tous les chats ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer ce chat ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Style artistique</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Posez une question de maths ou choisissez un sujet à apprendre.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Format d'image</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Les pièces jointes ne sont pas disponibles pour ce modèle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Sciences de base</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Idéal pour partager
et imprimer</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Synthèse du conseil d’administration</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Charte de marque</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Demande de budget</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Acquérir de solides bases sur les équations linéaires.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Type d’activité</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Plan d’affaires</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Proposition commerciale</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>En continuant, vous acceptez notre </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Calculer précisément l’aire d’un cercle.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Calcule l’aire d’un cercle à partir du rayon donné. Montre la formule complète, explique chaque étape du calcul, remplace correctement les valeurs et donne le résultat final avec les unités appropriées.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historique des chats</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat enregistré</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Choisissez le format</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Cinéma</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Cinématographique</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloc de code</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Collègues</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Note interne</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Présentation de l’entreprise</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Comparer deux idées</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Explicateur de concepts</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Assuré</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Convertir des décimaux en fractions simplifiées.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Transforme ce texte au style IA [La plateforme utilise l’IA pour générer des réponses rapides, précises et adaptées au contexte.] en un langage naturel, professionnel et agréable à lire.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Cuisinez un bon plat avec ce que vous avez.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copier le mot de passe</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Corrigez grammaire et orthographe en gardant votre style.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Corrige la grammaire et l'orthographe du texte que je vais coller ensuite sans en changer le sens.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Programme de cours</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Lettre de motivation</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Crée un plan d’affaires pour un(e) [type d’entreprise] à [ville ou région]. Couvre la description de l’entreprise, le marché cible, la concurrence, la stratégie marketing, les opérations, l’équipe de direction et un aperçu financier sur trois ans.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Crée un plan détaillé pour une dissertation soutenant que [thèse]. Propose une introduction avec la thèse, trois parties avec arguments et preuves, les contre-arguments et une conclusion.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Crée un plan de cours pour une séance de [durée] minutes de [matière] sur [sujet] pour [classe ou niveau]. Inclus les objectifs d’apprentissage, le matériel, une introduction, les activités, l’évaluation et les devoirs.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Crée un plan marketing pour [produit ou service] destiné à [public cible]. Inclus les objectifs, le positionnement, les canaux, un calendrier de contenus sur trois mois, le budget et les indicateurs de réussite.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Crée un CV professionnel pour [nom], [intitulé du poste] avec [nombre] ans d’expérience en [domaine]. Inclus un résumé du profil, les compétences clés, l’expérience avec les réalisations, la formation et les certifications.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Crée un plan de projet pour [nom du projet]. Inclus les objectifs, le périmètre, les livrables, un calendrier avec jalons, les rôles de l’équipe, le budget, les risques et le suivi de l’avancement.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Crée un guide de révision pour [matière ou examen] couvrant [thèmes]. Résume les notions clés, les définitions et les formules, et ajoute dix questions d’entraînement avec leurs réponses.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Crée une séance de vingt minutes à faire chez soi sans matériel.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Crée un plan de deux semaines sur les réseaux sociaux pour [marque] sur [plateformes]. Donne l’objectif de chaque semaine et une publication par jour avec son texte, son format et l’heure conseillée.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Crée l’ordre du jour d’une réunion de [durée] minutes sur [sujet] avec [participants]. Liste chaque point avec son intervenant et son créneau, et indique l’objectif de la réunion.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Crée une liste d’intégration pour un(e) nouveau/nouvelle [intitulé du poste] rejoignant [entreprise]. Organise-la en avant le premier jour, premier jour, première semaine et premier mois, avec un responsable pour chaque tâche.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Créez et modifiez des documents
sans effort.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Étude de cas client</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Phrases du quotidien</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Décliner une offre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Supprimer tous les chats ?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Supprimer le chat ?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Décrivez votre image…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Télécharger en DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Télécharger en PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Télécharger en TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Rédige une procuration limitée par laquelle [mandant] autorise [mandataire] à [tâches précises] du [date de début] au [date de fin]. Indique les pouvoirs conférés, leurs limites et la façon dont ils prennent fin.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Rédige un accord de confidentialité mutuel entre [partie A] et [partie B] pour des discussions sur [objet]. Inclus la définition des informations confidentielles, les obligations, les exclusions, la durée et le droit applicable.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Rédige un contrat de location d’habitation pour [adresse du bien] entre [bailleur] et [locataire]. Inclus le loyer, le dépôt de garantie, la durée du bail, les obligations d’entretien, le règlement intérieur et les délais de préavis.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Rédige un contrat de prestation de services entre [prestataire] et [client] pour [description des services]. Couvre le périmètre, les honoraires, les conditions de paiement, la durée, la résiliation, la responsabilité et la confidentialité.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Rédigez, peaufinez et remaniez vos textes pour toute occasion.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Modifier le message</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Modifier le titre</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Document modifiable
avec mise en forme</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>Assistant e-mail</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Saisissez du texte ici…</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Saisissez votre prompt ici…</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Saisissez votre demande personnalisée…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Plan de dissertation</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Vie quotidienne</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Tout ce qu'il faut pour créer, gérer et sécuriser.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Enthousiasmant</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Note de synthèse</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Explique avec des mots simples comment fonctionne la photosynthèse.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Explique comment fonctionne Internet avec une analogie du quotidien.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Explique comment calculer une augmentation en pourcentage avec la bonne formule. Détaille chaque étape avec des exemples concrets, explique comment interpréter les résultats et ajoute des exercices.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Explique clairement, étape par étape, comment convertir des nombres décimaux en fractions. Donne des exemples de décimaux finis et périodiques, et montre comment simplifier la fraction obtenue.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Explique étape par étape comment résoudre les équations du second degré. Présente la factorisation, la complétion du carré et la formule quadratique. Ajoute des exemples résolus, indique quand chaque méthode convient et signale les erreurs courantes à éviter.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Explique les rapports et les proportions de façon claire et accessible. Montre comment simplifier un rapport, résoudre des problèmes de proportionnalité et appliquer ces notions à des situations réelles avec des exemples résolus.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Expliquer simplement</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Explique simplement le théorème de Pythagore. Décris comment il s’applique aux triangles rectangles, illustre la formule par des exemples concrets et propose des exercices avec des solutions détaillées étape par étape.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Explique la différence entre la météo et le climat.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Explique le texte que je vais coller ensuite pour qu'un enfant de dix ans le comprenne.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Explique quand utiliser le passé en italien, avec trois exemples.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Explorer les Ploqs</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Découvrir les bases des probabilités.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Exporter le chat</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l'exportation</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Impossible de charger l'image</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Art fantastique</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Fichier enregistré.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Trouvez le nom idéal pour
votre projet.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Coach sportif</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Corriger mon texte</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>E-mail de suivi</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Relance</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Pour un enfant</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Pour une édition
approfondie</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Réclamation officielle</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Amis</translation>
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
        <translation>Général</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Générer des
images IA</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Générer un nom</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Créez des mots de passe
forts et sûrs.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Faites-vous expliquer n'importe quelle idée avec des mots simples.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Donner une analogie</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Correcteur de grammaire</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Un coup de main pour la maison, la cuisine et les voyages.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Petit-déjeuner sain</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Bonjour !</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Aide et assistance</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Aide-moi à prévoir le budget d'un voyage de cinq jours.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Séance à la maison</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Comment puis-je vous aider aujourd’hui ?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Humanise le contenu [L’application comprend des fonctionnalités avancées qui améliorent l’interaction avec l’utilisateur et offrent une expérience fluide.] en améliorant la lisibilité, le ton et la fluidité sans changer le message.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>J’ai compris</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Brise-glace</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Générateur d’images</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>La génération de l'image a échoué. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Image enregistrée avec succès</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Rapport d’incident</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirant</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Installation…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet indisponible</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Présente la notion de probabilité dans un langage simple. Explique les issues, les événements, l’univers des possibles et les formules de probabilité à l’aide d’exemples du quotidien, puis propose des exercices corrigés.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Type d'image non valide…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Relance de facture</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Description de poste</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Gardez vos plantes en forme
grâce à des conseils avisés.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Points clés</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Mots-clés (facultatif)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Tuteur de langues</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Apprenez les maths
et résolvez
les problèmes
facilement.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Apprendre les fractions avec des exemples simples.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Apprendre les bases de la factorisation des polynômes.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Apprendre à calculer une augmentation en pourcentage.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Apprentissage</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Demande de congé</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Plan de cours</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Lettre d’intention</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Fais une liste de bagages pour une semaine de vacances d'été.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Crée un quiz de cinq questions à choix multiples sur l'histoire du monde.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Crée un quiz de cinq questions de sciences de base, avec les réponses à la fin.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Crée un quiz de dix mots anglais à associer à leur sens.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Établis un programme hebdomadaire pour un débutant qui veut se mettre à la course.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Le rendre formel</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Le raccourcir</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Rendez vos textes naturels
et engageants.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Rends ce texte [Merci de votre patience pendant que notre équipe s’efforce de résoudre le problème le plus rapidement possible.] moins robotique et plus conversationnel, professionnel et engageant.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Plan marketing</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Maîtriser les équations du second degré.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Tuteur de maths</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Planificateur de réunions</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Ordre du jour</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Compte rendu de réunion</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Compte rendu</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Message non envoyé</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimaliste</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Longueur du nom</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nouveau chat</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Nouvelle mise à jour disponible</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Aucune conversation !</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Aucun logiciel de messagerie</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Aucun logiciel de messagerie n'est configuré. L'adresse du support a été copiée dans le presse-papiers :</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Aucun chat correspondant</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Accord de confidentialité</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Lettre d’offre d’emploi</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Peinture à l'huile</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Liste d’intégration</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Un seul endroit, tous les outils ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Un paragraphe</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Phrase d'accroche</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Propose le plan d'une présentation de dix diapositives sur les énergies renouvelables.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Structurez vos diapositives et vos points clés.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Liste de bagages</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Lettre de partenariat</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Générateur de mots de passe</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Longueur du mot de passe</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Le passé</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Coller le texte</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Croquis au crayon</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Évaluation des performances</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Photographique</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Organise une escapade tranquille d'un week-end dans une ville au bord de la mer.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Planifiez voyages, itinéraires et listes de bagages.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Planifiez, organisez et présentez votre travail.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Soin des plantes</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Joue un serveur dans un café en Allemagne et parle-moi en allemand simple.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot est une application tierce indépendante. Nous ne sommes ni affiliés à Google ou Gemini, ni approuvés ou sponsorisés par eux. Nous utilisons les API Google pour proposer des fonctions basées sur l’IA.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq : chatbot IA</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Document de politique interne</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Procuration</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Pratiquez une nouvelle langue avec un tuteur patient.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Prépare un devis de [votre entreprise] pour [client] concernant [liste des produits ou services avec quantités]. Inclus la description des articles, les prix unitaires, les totaux, la durée de validité, les conditions de paiement et de livraison.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Préparation de la mise à jour…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Mettez votre expérience en valeur.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Aide aux présentations</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Communiqué de presse</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Description de produit</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>CV professionnel</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Notes de lancement de projet</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Plan de projet</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Fichier PDF protégé.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Propose une introduction accessible aux équations linéaires. Explique les variables, les constantes, les coefficients et la résolution des équations linéaires à une inconnue, avec des exemples étape par étape et des exercices.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Dîner rapide</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Créateur de quiz</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Devis</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Lecture à voix haute indisponible</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>La lecture des réponses à voix haute nécessite un moteur vocal, comme speech-dispatcher ou flite. Installez-en un pour l'utiliser.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Idées de recettes</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Lettre de recommandation</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Recréer</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Lettre de référence</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Retravaille le texte suivant [La réunion avait pour but d’examiner l’avancement du projet, d’évaluer les progrès et d’identifier les points à surveiller.] pour qu’il soit authentique, fluide et facile à lire.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Régénérer</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Retirez la pièce jointe pour activer la recherche web</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Retirez la recherche web pour joindre un fichier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Contrat de location</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Répondre poliment</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Lettre de demande</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Projet de recherche</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Lettre de démission</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Aperçu du résultat</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Créateur de CV</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Réécris sur un ton formel le texte que je vais coller ensuite.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Réécris ce texte [Notre entreprise propose des solutions efficaces qui améliorent les flux de travail et la productivité sur plusieurs plateformes.] pour qu’il paraisse plus naturel, clair et humain tout en conservant le sens d’origine.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Jeu de rôle</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>Analyse SWOT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Enregistrer en .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Enregistrer en DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Enregistrer en TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Enregistrer en document Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Rechercher des chats…</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Rechercher sur le web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Contrat de prestation de services</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Partager avec des amis</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Raccourcis de moitié le texte que je vais coller ensuite en gardant son message principal.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Des routines simples pour rester actif.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Simplifier facilement des expressions algébriques.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Simplifie l’expression algébrique donnée étape par étape. Regroupe les termes semblables, applique les règles algébriques nécessaires et explique chaque transformation jusqu’à obtenir la forme la plus simple.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Plan des diapositives</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Posts réseaux sociaux
et légendes</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Plan réseaux sociaux</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Résous le problème d’algèbre en montrant clairement chaque étape. Explique le raisonnement derrière chaque étape, simplifie soigneusement les expressions et vérifie que la réponse finale est correcte.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Notes de l'orateur</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Procédure opérationnelle standard</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Stories</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Étirements</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Guide de révision</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Propose un dîner rapide à base de pâtes et de légumes, prêt en vingt minutes.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Propose une recette qui utilise un reste de riz et des œufs.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Propose une courte routine d'étirements pour les personnes assises toute la journée.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Propose cinq courtes questions brise-glace pour une réunion d'équipe à distance.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Propose trois idées de petit-déjeuner sain pour une semaine chargée.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Propose trois phrases d'accroche percutantes pour une conférence sur le travail d'équipe.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Résume en cinq puces le texte que je vais coller ensuite.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Résume en un court paragraphe le texte que je vais coller ensuite.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Résumeur</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Fichier TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Public cible</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Explique étape par étape comment factoriser des polynômes. Présente les techniques courantes, comme la mise en facteur du plus grand facteur commun, la factorisation des trinômes et la reconnaissance des identités remarquables, avec des exemples résolus.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Apprends-moi dix expressions utiles du quotidien en espagnol, avec leur sens.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Enseigne les bases des fractions de façon accessible aux débutants. Explique les fractions équivalentes, la simplification et la comparaison des fractions, ainsi que les opérations de base, avec des exemples clairs et des exercices.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Testez-vous avec des questions rapides.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Lettre de remerciement</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Le stockage des chats n’a pas pu être ouvert : les chats de cette session sont conservés en mémoire uniquement et seront perdus à la fermeture de Ploq.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Le fichier n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Le fichier sélectionné dépasse la limite de 10 Mo.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Impossible de joindre le serveur. Votre message est de retour dans le champ de texte : vérifiez votre connexion et renvoyez-le.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Traitement IA par un tiers</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Cette réponse a été interrompue avant la fin.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Ce fichier est protégé par un mot de passe et n’est pas accessible. Veuillez importer un autre fichier.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Cette version n'est plus prise en charge.
Mettez à jour pour continuer à utiliser l'app.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Réfléchi</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Planificateur de voyages</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Budget de voyage</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Modèles populaires</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Outils populaires</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Essayer un exemple</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Transformez vos idées en visuels
saisissants, instantanément.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Réduisez un long texte à ses points clés.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Transforme mes missions en trois réalisations à puces pour un CV.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Transforme les notes brutes de réunion que je vais coller ensuite en un résumé clair avec les actions à mener.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Comprenez de nouveaux sujets pas à pas.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Comprendre clairement les rapports et les proportions.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Comprendre le théorème de Pythagore avec des exemples.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Mettre à jour l'app</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Mettez à jour pour profiter des dernières
fonctionnalités et nouveautés.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Importer une photo de plante</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Importez ou glissez-déposez votre
image ici (limite : 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Utiliser les restes</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulaire</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Aquarelle</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Recherche web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>La recherche web n’est pas disponible pour ce modèle</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Escapade d'un week-end</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Programme de la semaine</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Point d’avancement hebdomadaire</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Bienvenue sur Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Quelle est cette plante et que remarquez-vous sur son état dans cette photo ?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Document Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Mots à inclure dans le nom de votre entreprise.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Résoudre un problème d’algèbre étape par étape.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Histoire du monde</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Rédige une analyse SWOT pour [entreprise ou produit]. Liste les principales forces, faiblesses, opportunités et menaces, chacune avec une brève explication, et termine par trois recommandations stratégiques.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Rédige une demande de budget à [approbateur] de [montant] pour financer [projet ou achat]. Explique le besoin, la ventilation des coûts, les bénéfices attendus et les conséquences d’un refus.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Rédige une proposition commerciale de [nom de l’entreprise] proposant [produit ou service] à [client]. Inclus un résumé, le problème du client, la solution proposée, les livrables, le calendrier, les prix et les prochaines étapes.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Rédige une politique d’entreprise sur [sujet, p. ex. le télétravail] pour [entreprise]. Inclus l’objectif, le champ d’application, les règles, les responsabilités, les procédures et la date d’entrée en vigueur.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Rédige une présentation de [nom de l’entreprise], une entreprise du secteur [secteur] fondée en [année]. Décris sa mission, ses services, ses principaux clients, son équipe, ses réalisations et ses coordonnées.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Rédige une lettre de motivation pour un poste d'assistant marketing.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Rédige une lettre de motivation pour le poste de [intitulé du poste] chez [entreprise]. Mets en avant mon expérience en [domaine], mes principales réalisations et pourquoi je conviens au poste et à l’entreprise.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Rédige une étude de cas montrant comment [client] a utilisé [produit ou service] pour résoudre [problème]. Décris le défi, la solution, les résultats mesurables et inclus une citation du client.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Rédige un e-mail de suivi après une réunion avec [personne ou entreprise] sur [sujet]. Remercie-les, résume ce qui a été convenu, liste les prochaines étapes avec leurs dates et invite-les à compléter si besoin.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Rédige une lettre de réclamation officielle à [entreprise] concernant [problème de produit ou de service] survenu le [date]. Décris le problème, ses conséquences, ce que j’ai déjà tenté et la solution que j’attends.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Rédige une lettre officielle à [nom de l’entreprise] proposant un partenariat dans [domaine de coopération]. Explique les avantages mutuels, ce que chaque partie apporterait et propose une réunion pour en discuter les détails.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Rédige une lettre officielle à [destinataire] pour demander [ce dont vous avez besoin]. Explique la raison de la demande, les détails utiles et la date à laquelle une réponse est attendue.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Rédige un e-mail aimable qui décline une offre tout en laissant la porte ouverte.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Rédige une description de poste pour [intitulé du poste] chez [entreprise]. Inclus une présentation du rôle, les responsabilités principales, les qualifications requises, les compétences souhaitées, les conditions de travail et la manière de postuler.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Rédige une lettre d’offre d’emploi à [nom du candidat] pour le poste de [intitulé du poste]. Indique la date de début, le salaire, les avantages, les horaires, le rattachement hiérarchique et la date limite d’acceptation.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Rédige une demande de congé à [nom du responsable] pour [type de congé] du [date de début] au [date de fin] en raison de [motif]. Mentionne l’organisation de la passation et ta disponibilité.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Rédige une lettre d’intention de [votre entreprise] à [autre partie] exprimant l’intention de [acheter, s’associer ou investir] concernant [objet]. Présente les principales conditions et les prochaines étapes.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Rédige une lettre de recommandation pour [nom de l’étudiant] qui postule à [programme ou université]. Décris comment je le connais, ses points forts scolaires, sa personnalité et pourquoi il réussira.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Rédige une lettre aux clients de [entreprise] annonçant [changement, p. ex. de nouveaux horaires ou une modification de prix] à compter du [date]. Explique la raison, ce que cela change pour eux et qui contacter.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Rédige une newsletter mensuelle pour [entreprise ou communauté] pour [mois]. Inclus une courte introduction, trois actualités, un événement à venir et un appel à l’action.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Rédige une note de synthèse d’une page sur [projet ou rapport] pour la direction. Présente l’objectif, les principaux constats, la recommandation et l’impact attendu dans un langage clair et concis.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Rédige une évaluation des performances de [nom de l’employé], [intitulé du poste], pour la période [période]. Évalue les objectifs atteints, les points forts, les axes d’amélioration et fixe trois objectifs pour la période suivante.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Rédige une relance de paiement courtoise à [client] concernant la facture [numéro] de [montant], échue le [date]. Rappelle les informations de paiement et demande de confirmer la date du règlement.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Rédige une réponse polie à un e-mail qui demande un rendez-vous la semaine prochaine.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Rédige un communiqué de presse annonçant [actualité, p. ex. le lancement d’un produit] de [entreprise] le [date]. Inclus un titre, un premier paragraphe percutant, une citation de [porte-parole], les détails clés et une présentation de l’entreprise.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Rédige une politique de confidentialité pour [nom du site ou de l’application]. Explique quelles données personnelles sont collectées, pourquoi, comment elles sont stockées et protégées, avec qui elles sont partagées et comment les utilisateurs peuvent exercer leurs droits.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Rédige une description de produit pour [nom du produit], un(e) [type de produit] pour [client cible]. Mets en avant ses principales caractéristiques, ses avantages et ce qui le distingue, sur un ton persuasif.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Rédige une lettre d’excuses professionnelle de [entreprise] à [client] au sujet de [problème]. Reconnais le problème, assume la responsabilité, explique les mesures correctives et propose [dédommagement].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Rédige une lettre de démission professionnelle à [nom du responsable] chez [entreprise]. Indique mon dernier jour de travail, le [date], remercie pour les opportunités et propose d’aider à la passation.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Rédige une lettre de référence pour [nom], qui a travaillé comme [intitulé du poste] sous ma responsabilité du [date de début] au [date de fin]. Décris ses responsabilités, ses points forts et ses réalisations.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Rédige un projet de recherche sur [sujet de recherche]. Inclus le contexte, les questions de recherche, les objectifs, la méthodologie, les résultats attendus, le calendrier et les intitulés de la bibliographie.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Rédige un court e-mail de relance après un entretien d'embauche.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Rédige un court résumé professionnel pour le CV d'un développeur web junior.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Rédige une procédure opérationnelle standard pour [processus] chez [entreprise]. Inclus l’objectif, le champ d’application, les rôles, le matériel nécessaire, des instructions numérotées étape par étape et les contrôles qualité.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Rédige pour les actionnaires une synthèse de la réunion du conseil d’administration de [organisation] du [date]. Couvre les résultats financiers, les décisions stratégiques, les résolutions adoptées et les priorités à venir.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Rédige le programme d’un cours de [nombre] semaines sur [matière] pour [public]. Inclus la description du cours, les objectifs, les thèmes hebdomadaires, les lectures, les travaux, la notation et les règles.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Rédige une lettre de remerciement à [destinataire] pour [raison]. Exprime une reconnaissance précise, mentionne ce que cela a changé et conclus de façon chaleureuse et professionnelle.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Rédige un rapport d’avancement hebdomadaire pour [projet ou équipe] pour la semaine du [date]. Résume le travail terminé, le travail en cours, les blocages, les risques et les priorités de la semaine prochaine.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Rédige l'ordre du jour d'une réunion d'équipe d'une heure sur le lancement d'un produit.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Rédige un rapport sur [incident] survenu à [lieu] le [date]. Décris ce qui s’est passé, les personnes impliquées, l’impact, les mesures immédiates prises et les mesures de prévention.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Rédige une note interne à [service ou tout le personnel] de la part de [expéditeur] sur [sujet]. Indique l’objectif, les informations essentielles, ce que le personnel doit faire et pour quand.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Rédige une charte de marque pour [nom de la marque]. Décris la mission, la personnalité, le ton, l’usage du logo, la palette de couleurs, la typographie et des exemples de choses à faire et à éviter.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Rédigez des e-mails clairs, sur le bon ton.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Rédige un compte rendu officiel de la réunion de [équipe ou comité] du [date]. Inclus les participants, les points à l’ordre du jour, un résumé de chaque discussion, les décisions prises et les actions avec responsables et échéances.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Rédige les notes de la réunion de lancement du projet [nom du projet]. Couvre les objectifs, le périmètre, les rôles et responsabilités, les jalons, le plan de communication et les questions ouvertes.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Rédige les notes de l'orateur pour une diapositive qui présente nos résultats trimestriels.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Rédige les conditions d’utilisation de [nom du site ou de l’application], [brève description]. Couvre l’acceptation des conditions, les comptes utilisateurs, l’usage autorisé, les paiements, la propriété intellectuelle, les avertissements et la résiliation.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Rédaction</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Votre assistant IA intelligent pour la recherche, l’analyse et plus encore.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Votre chat a été enregistré. Vous pouvez le consulter à tout moment.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Impossible d’enregistrer vos chats</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Votre fichier a bien été enregistré. Vous pouvez le consulter à tout moment.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Votre image a été enregistrée. Revenez-y quand vous le souhaitez</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Vos messages et les fichiers que vous joignez, y compris images, PDF et documents, sont envoyés à Google Gemini pour générer les réponses. Seul le contenu que vous choisissez d’envoyer est transmis, et il est traité selon leurs conditions et leur politique de confidentialité. Aucune autre donnée personnelle ou de l’appareil ne leur est communiquée.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Juridique</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Lettres</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Éducation</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Entreprise</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Réunions</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Marketing</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Bureau</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Carrière</translation>
    </message>
</context>
</TS>
