<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>Render 3D</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Un jardín japonés con un estanque de carpas koi y un puente de madera.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Un invernadero victoriano lleno de plantas exóticas.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Un bosque de bambú atravesado por rayos de luz.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Un bullicioso mercado nocturno iluminado por cientos de farolillos de papel.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Un concurrido puerto espacial con naves que llegan de galaxias lejanas.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Un cañón excavado por un río bajo un cielo rosado.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Un gato astronauta flotando dentro de una nave espacial.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Un sendero de cerezos en flor que lleva a un santuario de montaña.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Una ciudad de relojería donde cada edificio tiene engranajes.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Un colorido arrecife de coral repleto de peces tropicales.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Una cabaña acogedora junto a una montaña nevada.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Una cocina acogedora con pan recién hecho enfriándose sobre la mesa.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Una biblioteca acogedora con sillones y una chimenea crepitante.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Un acogedor rincón de lectura junto a una ventana lluviosa.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Una cueva de cristal que brilla con gemas moradas y azules.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Un callejón cyberpunk con hologramas y rejillas humeantes.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Una caravana de camellos cruzando dunas doradas.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Un oasis en el desierto con palmeras altas bajo un atardecer ardiente.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Un dragón durmiendo sobre una montaña de monedas de oro.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Una aldea de hadas construida dentro de setas gigantes.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Una familia de pingüinos acurrucados en una tormenta de nieve.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Un campo de girasoles que se extiende hacia montañas lejanas.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Un campo de tulipanes con un molino de viento al fondo.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Una flota de barcos de papel navegando por una calle lluviosa.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Una isla flotante con cascadas que caen entre las nubes.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Un festival de farolillos flotantes sobre un río en calma.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Un muelle brumoso que se adentra en un mar gris y tranquilo.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Una cascada congelada que brilla bajo el sol de invierno.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Una ciudad futurista en Marte con estructuras abovedadas y paisajes terraformados.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Un paisaje urbano futurista con coches voladores y luces de neón.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Un tren futurista deslizándose por un túnel de cristal.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Una tortuga gigante que lleva una diminuta aldea sobre su caparazón.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Un árbol gigante que sostiene una ciudad resplandeciente en sus ramas.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Una ciudad bajo una cúpula de cristal en el fondo del océano.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Un enjambre de medusas luminosas a la deriva en un océano oscuro.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Una catedral gótica iluminada con velas a medianoche.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Un gran salón de baile con candelabros dorados y bailarines.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Una mansión embrujada en una colina durante una tormenta.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Una manada de caballos salvajes corriendo por una pradera abierta.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Una casa estilo hobbit construida en una ladera cubierta de hierba.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Un festival de globos aerostáticos sobre colinas verdes onduladas.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Un colibrí libando néctar de una flor vistosa.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Un caballero frente a un gigantesco gólem de piedra en una ciudad en ruinas.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Un campo de lavanda en la Provenza a la hora dorada.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Un faro que se alza firme frente a un océano tormentoso.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Un animado carnaval con una noria al anochecer.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Una carretera solitaria por el desierto bajo un cielo lleno de estrellas.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Una tienda mágica de pociones llena de botellas brillantes.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Un majestuoso león descansando sobre una roca al atardecer.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Un prado de flores silvestres con mariposas en primavera.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Un pueblo medieval celebrando una fiesta de la cosecha.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Una laguna de sirenas escondida tras acantilados marinos.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Un lago de montaña que refleja picos nevados al amanecer.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Un pueblo de montaña con arrozales en terrazas.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Un bosque místico con árboles brillantes bajo un cielo estrellado.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Un salón recreativo iluminado con neones de los años ochenta.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Un panda comiendo bambú en un brumoso bosque de montaña.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Un tranquilo monasterio zen rodeado de bambú.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Un fénix que resurge de las llamas contra un cielo oscuro.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Un barco pirata luchando contra olas gigantes bajo la luna llena.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Una osa polar y su cría caminando por el hielo ártico.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Un puerto tranquilo al amanecer con barcas de pesca y gaviotas.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Una calle lluviosa que refleja los coloridos letreros de las tiendas.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Un zorro rojo dormido y acurrucado en un bosque de pinos nevado.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Un río que serpentea por un cañón de rocas rojas.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Un robot jardinero cuidando flores en un invernadero.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Un jardín en la azotea con vistas a una ciudad reluciente de noche.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Un velero a la deriva en un mar en calma al crepúsculo.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Un samurái de pie en un campo de hierba alta al anochecer.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Un laboratorio subterráneo secreto donde científicos locos realizan experimentos prohibidos.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Una playa serena con palmeras y agua cristalina.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Un pueblo dormido bajo un manto de nieve recién caída.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Un pequeño café en una calle empedrada de París.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Un leopardo de las nieves acechando por una cresta rocosa.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Una cabaña de montaña nevada que brilla con una luz cálida.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Un búho nival posado en una rama bajo la aurora boreal.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Una estación espacial orbitando un planeta con anillos al amanecer.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Una ballena espacial nadando a través de una nebulosa colorida.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Un dirigible steampunk navegando sobre una ciudad de torres de latón.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Una tormenta de coloridas hojas de otoño en un parque de la ciudad.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Un músico callejero tocando el violín bajo la lluvia.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Un diminuto erizo con bufanda en un bosque otoñal.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Una estación de tren en las nubes con trenes voladores.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Una aldea de casas en los árboles unidas por puentes de cuerda.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Una isla tropical vista desde arriba con agua turquesa.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Un drakkar vikingo navegando por fiordos helados.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Un coche antiguo aparcado junto a una cafetería de la Ruta 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Un tren antiguo cruzando un puente de piedra en otoño.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Un volcán en erupción bajo un cielo nocturno estrellado.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Una cascada que cae en una poza turquesa de la selva.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Un caprichoso país de golosinas con árboles de piruletas y ríos de cacao.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>La torre de un mago con libros y artefactos mágicos.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>Nombre de negocio IA</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Generador de nombres de negocio IA</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Generador de documentos IA</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Humanizador IA</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Generador de imágenes IA</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Generador de contraseñas IA</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>Prompt de IA</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Logros</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Añadir letras</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Añadir números</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Añadir fotos y archivos</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Añadir caracteres especiales</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Agendas y notas para reuniones centradas.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Un parque de atracciones abandonado cubierto de enredaderas.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Se necesita una conexión a Internet activa para continuar.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Un templo antiguo oculto en lo profundo de una selva brumosa.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Un astronauta plantando una bandera en un planeta alienígena.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Una ciudad élfica construida entre árboles milenarios gigantes.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Un castillo encantado en una colina rodeado de niebla.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Un bosque encantado donde los árboles cantan canciones de antaño.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Una vieja librería con estanterías altísimas y un gato dormido.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Un reino submarino con palacios de coral y peces luminosos.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Carta de anuncio</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Carta de disculpa</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>¿Seguro que quieres eliminar todos los chats? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>¿Seguro que quieres eliminar este chat? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Estilo artístico</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Haz cualquier pregunta de matemáticas o elige un tema que quieras aprender.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Los adjuntos no están disponibles para este modelo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Ciencia básica</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideal para compartir
e imprimir</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Resumen de la junta directiva</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Guía de marca</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Solicitud de presupuesto</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Construye una base sólida en ecuaciones lineales.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Tipo de negocio</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Esquema de plan de negocio</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Propuesta comercial</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Al continuar, aceptas nuestra </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Calcula con precisión el área de un círculo.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Calcula el área de un círculo con el radio dado. Muestra la fórmula completa, explica cada paso del cálculo, sustituye los valores correctamente y da el resultado final con las unidades adecuadas.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historial de chats</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat guardado</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Elige el formato de archivo</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Cine</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Cinematográfico</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloque de código</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Compañeros</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Circular interna</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Perfil de empresa</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Compara dos ideas</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Explicador de conceptos</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Convierte decimales en fracciones simplificadas.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Convierte este texto con estilo de IA [La plataforma utiliza IA para generar respuestas rápidas, precisas y adaptadas al contexto.] en un lenguaje natural, profesional y fácil de leer.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Cocina algo rico con lo que tienes.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copiar contraseña</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Corrige la gramática y la ortografía sin perder tu estilo.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Corrige la gramática y la ortografía del texto que pegaré a continuación sin cambiar su sentido.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Programa del curso</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Carta de presentación</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Crea un plan de negocio para un [tipo de negocio] en [ciudad o región]. Incluye la descripción del negocio, el mercado objetivo, la competencia, la estrategia de marketing, las operaciones, el equipo directivo y un resumen financiero a tres años.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Crea un esquema detallado para un ensayo que defienda que [tesis]. Incluye una introducción con la tesis, tres apartados con argumentos y pruebas, contraargumentos y una conclusión.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Crea un plan de clase de [duración] minutos de [asignatura] sobre [tema] para [curso o nivel]. Incluye objetivos de aprendizaje, materiales, una introducción, actividades, evaluación y deberes.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Crea un plan de marketing para [producto o servicio] dirigido a [público objetivo]. Incluye objetivos, posicionamiento, canales, un calendario de contenidos de tres meses, presupuesto y métricas de éxito.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Crea un currículum profesional para [nombre], [puesto] con [número] años de experiencia en [campo]. Incluye un resumen del perfil, habilidades clave, experiencia laboral con logros, formación y certificaciones.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Crea un plan de proyecto para [nombre del proyecto]. Incluye objetivos, alcance, entregables, un calendario con hitos, funciones del equipo, presupuesto, riesgos y cómo se informará del avance.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Crea una guía de estudio para [asignatura o examen] que cubra [temas]. Resume los conceptos clave, las definiciones y las fórmulas, y añade diez preguntas de práctica con respuestas.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Crea un entrenamiento en casa de veinte minutos sin material.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Crea un plan de redes sociales de dos semanas para [marca] en [plataformas]. Indica el objetivo de cada semana y una publicación por día con su texto, formato y hora sugerida.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Crea el orden del día de una reunión de [duración] minutos sobre [tema] con [participantes]. Enumera cada punto con su ponente y franja horaria, e indica el objetivo de la reunión.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Crea una lista de incorporación para un nuevo [puesto] que se une a [empresa]. Organízala en antes del primer día, primer día, primera semana y primer mes, con un responsable para cada tarea.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Crea y edita documentos
sin esfuerzo.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Caso de éxito de cliente</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Frases cotidianas</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Rechazar una oferta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>¿Eliminar todos los chats?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>¿Eliminar el chat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Describe tu imagen...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Descargar DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Descargar PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Descargar TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Redacta un poder limitado por el que [poderdante] autoriza a [apoderado] a [tareas concretas] desde [fecha de inicio] hasta [fecha de fin]. Indica las facultades otorgadas, sus límites y cómo terminan.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Redacta un acuerdo de confidencialidad mutuo entre [parte A] y [parte B] para conversaciones sobre [finalidad]. Incluye la definición de información confidencial, obligaciones, exclusiones, vigencia y legislación aplicable.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Redacta un contrato de alquiler de vivienda para [dirección del inmueble] entre [arrendador] y [arrendatario]. Incluye renta, fianza, duración, obligaciones de mantenimiento, normas de la vivienda y plazos de preaviso.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Redacta un contrato de servicios entre [proveedor] y [cliente] para [descripción de los servicios]. Incluye alcance, honorarios, condiciones de pago, duración, rescisión, responsabilidad y confidencialidad.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Redacta, pule y reformula textos para cualquier ocasión.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Editar mensaje</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Editar título</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Documento editable
con formato</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>Asistente de correo</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Escribe el texto aquí...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Escribe tu prompt aquí...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Escribe tu solicitud personalizada...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Esquema de ensayo</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Vida cotidiana</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Todo lo que necesitas para crear, gestionar y proteger.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Emocionante</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Resumen ejecutivo</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Explica con palabras sencillas cómo funciona la fotosíntesis.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Explica cómo funciona internet con una analogía cotidiana.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Explica cómo calcular un aumento porcentual con la fórmula correcta. Recorre cada paso con ejemplos prácticos, explica cómo interpretar los resultados e incluye ejercicios.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Explica con claridad, paso a paso, cómo convertir números decimales en fracciones. Incluye ejemplos de decimales exactos y periódicos, y muestra cómo simplificar la fracción final.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Explica paso a paso cómo resolver ecuaciones cuadráticas. Incluye métodos como la factorización, completar el cuadrado y la fórmula general. Añade ejemplos resueltos, explica cuándo conviene cada método y destaca los errores comunes que hay que evitar.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Explica las razones y proporciones de forma clara y fácil de entender. Muestra cómo simplificar razones, resolver problemas de proporciones y aplicar estos conceptos a situaciones reales con ejemplos resueltos.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Explícalo fácil</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Explica el teorema de Pitágoras de forma sencilla. Describe cómo se aplica a los triángulos rectángulos, demuestra la fórmula con ejemplos prácticos y ofrece ejercicios con soluciones paso a paso.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Explica la diferencia entre el tiempo y el clima.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Explica el texto que pegaré a continuación para que lo entienda un niño de diez años.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Explica cuándo se usa el tiempo pasado en italiano, con tres ejemplos.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Explorar Ploqs</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Explora los fundamentos de la probabilidad.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Exportar chat</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>No se pudo cargar la imagen</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familias</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Arte fantástico</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Archivo guardado.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Encuentra el nombre perfecto
para tu proyecto.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Entrenador de fitness</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Corrige mi texto</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Correo de seguimiento</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Mensaje de seguimiento</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Para un niño</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Para una edición
amplia</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Reclamación formal</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Amigos</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Generar
imágenes con IA</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Generar nombre</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Genera contraseñas
fuertes y seguras.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Consigue que te expliquen cualquier idea con palabras sencillas.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Usa una analogía</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Corrector gramatical</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Ayuda práctica para el hogar, la comida y los viajes.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Desayuno saludable</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>¡Hola!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Ayuda y soporte</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Ayúdame a planificar el presupuesto de un viaje de cinco días.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Entrenamiento en casa</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>¿En qué puedo ayudarte hoy?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Humaniza el contenido [La aplicación incluye funciones avanzadas que mejoran la interacción con el usuario y crean una experiencia fluida.] mejorando la legibilidad, el tono y la fluidez sin cambiar el mensaje.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Rompehielos</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generador de imágenes</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>No se pudo generar la imagen. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Imagen guardada correctamente</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Informe de incidente</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirador</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Instalando…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Sin conexión a Internet</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Presenta el concepto de probabilidad con un lenguaje sencillo. Explica resultados, sucesos, espacios muestrales y fórmulas de probabilidad con ejemplos cotidianos, y añade ejercicios con soluciones.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Tipo de imagen no válido…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Recordatorio de factura</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Descripción del puesto</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Mantén tus plantas sanas con
consejos inteligentes.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Puntos clave</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Palabras clave (opcional)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Tutor de idiomas</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Aprende mates
y resuelve
problemas
fácilmente.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Aprende fracciones con ejemplos sencillos.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Aprende los fundamentos de la factorización de polinomios.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Aprende a calcular un aumento porcentual.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendizaje</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Solicitud de permiso</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Plan de clase</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Carta de intención</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Haz una lista de equipaje para unas vacaciones de verano de una semana.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Haz un cuestionario de cinco preguntas de opción múltiple sobre historia universal.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Haz un cuestionario de cinco preguntas de ciencia básica, con las respuestas al final.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Haz un cuestionario de diez palabras en inglés para emparejar con su significado.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Haz un plan semanal para un principiante que quiere empezar a correr.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Hazlo formal</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Hazlo más corto</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Haz que tus textos suenen
naturales y atractivos.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Haz que este texto [Gracias por tu paciencia mientras nuestro equipo trabaja para resolver el problema lo antes posible.] suene menos robótico y más cercano, profesional y atractivo.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Plan de marketing</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Domina las ecuaciones cuadráticas.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Tutor de mates</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Planificador de reuniones</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Orden del día</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Acta de reunión</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Notas de la reunión</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Mensaje no enviado</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalista</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Longitud del nombre</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nuevo chat</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Nueva actualización disponible</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Boletín informativo</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>¡No hay conversaciones!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>No hay programa de correo</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>No hay ningún programa de correo configurado. La dirección de soporte se ha copiado al portapapeles:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>No hay chats que coincidan</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Acuerdo de confidencialidad</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Carta de oferta</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Pintura al óleo</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Lista de incorporación</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Un solo lugar, todas las herramientas ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Un párrafo</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Frase de apertura</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Haz el esquema de una presentación de diez diapositivas sobre energías renovables.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Esboza diapositivas y puntos clave.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Lista de equipaje</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Carta de colaboración</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Generador de contraseñas</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Longitud de la contraseña</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Tiempo pasado</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Pegar texto</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Boceto a lápiz</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Evaluación de desempeño</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotográfico</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Planifica una escapada tranquila de fin de semana a una ciudad junto al mar.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Planifica viajes, rutas y listas de equipaje.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Planifica, organiza y presenta tu trabajo.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Cuidado de plantas</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Haz de camarero en una cafetería de Alemania y háblame en un alemán sencillo.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot es una aplicación independiente de terceros. No estamos afiliados a Google ni a Gemini, ni contamos con su respaldo o patrocinio. Usamos las API de Google para ofrecer funciones basadas en IA.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: chatbot de IA</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Documento de política</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Poder notarial</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Practica un idioma nuevo con un tutor paciente.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Prepara un presupuesto de [tu empresa] para [cliente] por [lista de productos o servicios con cantidades]. Incluye descripciones, precios unitarios, totales, periodo de validez, condiciones de pago y de entrega.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Preparando actualización…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Presenta tu experiencia de la mejor manera.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Ayudante de presentaciones</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Nota de prensa</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Descripción de producto</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Currículum profesional</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Notas de arranque de proyecto</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Plan de proyecto</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Archivo PDF protegido.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Ofrece una introducción sencilla a las ecuaciones lineales. Explica las variables, las constantes, los coeficientes y cómo resolver ecuaciones lineales con una incógnita, con ejemplos paso a paso y ejercicios.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Cena rápida</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Creador de cuestionarios</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Lectura en voz alta no disponible</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Para leer las respuestas en voz alta se necesita un motor de voz, como speech-dispatcher o flite. Instala uno para usarla.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Ideas de recetas</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Carta de recomendación</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Recrear</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Carta de referencia</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Mejora el siguiente texto [La reunión se celebró para revisar las novedades del proyecto, evaluar el progreso e identificar las áreas que requieren atención.] para que resulte auténtico, fluido y fácil de leer.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Regenerar</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Quita el adjunto para activar la búsqueda web</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Quita la búsqueda web para poder adjuntar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Contrato de alquiler</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Responder con cortesía</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Carta de solicitud</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Propuesta de investigación</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Carta de renuncia</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Creador de currículums</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Reescribe con un tono formal el texto que pegaré a continuación.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Reescribe este texto [Nuestra empresa ofrece soluciones eficientes que mejoran el flujo de trabajo y la productividad en varias plataformas.] para que suene más natural, claro y humano, conservando el significado original.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Juego de rol</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>Análisis DAFO</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Guardar como .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Guardar como DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Guardar como TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Guardar como documento de Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Buscar chats...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Buscar en la web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Contrato de servicios</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Compartir con amigos</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Acorta a la mitad el texto que pegaré a continuación y conserva su mensaje principal.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Rutinas sencillas para mantenerte activo.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Simplifica expresiones algebraicas con facilidad.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Simplifica paso a paso la expresión algebraica dada. Agrupa términos semejantes, aplica las reglas algebraicas necesarias y explica cada transformación hasta llegar a la forma más simple.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Esquema de diapositivas</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Publicaciones y textos
para redes sociales</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Plan de redes sociales</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Resuelve el problema de álgebra mostrando cada paso con claridad. Explica el razonamiento de cada paso, simplifica las expresiones con cuidado y comprueba que la respuesta final sea correcta.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Notas del orador</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Procedimiento operativo estándar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Historias</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Estiramientos</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Guía de estudio</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Sugiere una cena rápida con pasta y verduras que se haga en veinte minutos.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Sugiere una receta que aproveche arroz sobrante y huevos.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Sugiere una rutina corta de estiramientos para quienes pasan el día sentados.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Sugiere cinco preguntas breves para romper el hielo en una reunión de equipo en remoto.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Sugiere tres ideas de desayuno saludable para una semana ajetreada.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Sugiere tres frases de apertura potentes para una charla sobre el trabajo en equipo.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Resume en cinco viñetas el texto que pegaré a continuación.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Resume en un párrafo breve el texto que pegaré a continuación.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Resumidor</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Archivo TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Público objetivo</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Enseña paso a paso cómo factorizar polinomios. Explica las técnicas habituales, como sacar el máximo común divisor, factorizar trinomios y reconocer productos notables, con ejemplos resueltos.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Enséñame diez frases cotidianas útiles en español, con su significado.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Enseña los fundamentos de las fracciones de forma sencilla para principiantes. Explica las fracciones equivalentes, cómo simplificarlas y compararlas y cómo hacer operaciones básicas, con ejemplos claros y ejercicios.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Términos y condiciones</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Términos del servicio</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Ponte a prueba con preguntas rápidas.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Carta de agradecimiento</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>No se pudo abrir el almacén de chats, así que los chats de esta sesión solo se guardan en memoria y se perderán al salir de Ploq.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>No se ha podido guardar el archivo.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>El archivo seleccionado supera el límite de 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>No se pudo conectar con el servidor. Tu mensaje ha vuelto al campo de texto: comprueba la conexión y envíalo de nuevo.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Procesamiento de IA por terceros</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Esta respuesta se cortó antes de terminar.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Este archivo está protegido con contraseña y no se puede abrir. Sube otro archivo.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Esta versión ya no es compatible.
Actualiza para seguir usando la app.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Reflexivo</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Planificador de viajes</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Presupuesto de viaje</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Modelos populares</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Herramientas populares</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Probar ejemplo</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Convierte tus ideas en imágenes
impresionantes al instante.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Convierte un texto largo en sus puntos clave.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Convierte mis funciones laborales en tres viñetas de logros para un currículum.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Convierte las notas de reunión que pegaré a continuación en un resumen ordenado con tareas.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Entiende temas nuevos paso a paso.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Entiende con claridad las razones y proporciones.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Entiende el teorema de Pitágoras con ejemplos.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Actualizar app</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Actualización necesaria</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Actualiza ahora para disfrutar de las últimas
funciones y cambios.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Subir ahora</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Subir foto de la planta</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Sube o arrastra y suelta tu
imagen aquí (límite: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Aprovecha las sobras</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulario</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Acuarela</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Búsqueda web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>La búsqueda web no está disponible para este modelo</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Escapada de fin de semana</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Plan semanal</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Informe semanal de estado</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Te damos la bienvenida a Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>¿Qué planta es esta y qué observas sobre su estado en esta foto?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Documento de Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Palabras que quieres incluir en el nombre de tu negocio.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Resuelve un problema de álgebra paso a paso.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Historia universal</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Escribe un análisis DAFO de [empresa o producto]. Enumera las principales fortalezas, debilidades, oportunidades y amenazas, cada una con una breve explicación, y termina con tres recomendaciones estratégicas.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Escribe una solicitud de presupuesto a [aprobador] por [importe] para financiar [proyecto o compra]. Explica la necesidad, el desglose de costes, los beneficios esperados y las consecuencias de no financiarlo.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Escribe una propuesta comercial de [nombre de la empresa] que ofrezca [producto o servicio] a [cliente]. Incluye un resumen ejecutivo, el problema del cliente, la solución propuesta, los entregables, el calendario, los precios y los próximos pasos.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Escribe una política de empresa sobre [tema, p. ej. el teletrabajo] para [empresa]. Incluye propósito, alcance, normas, responsabilidades, procedimientos y la fecha de entrada en vigor.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Escribe un perfil de [nombre de la empresa], una empresa del sector [sector] fundada en [año]. Describe su misión, servicios, clientes principales, equipo, logros y datos de contacto.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Escribe una carta de presentación para un puesto de asistente de marketing.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Escribe una carta de presentación para el puesto de [puesto] en [empresa]. Destaca mi experiencia en [campo], mis logros principales y por qué encajo bien en el puesto y en la empresa.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Escribe un caso de éxito sobre cómo [cliente] usó [producto o servicio] para resolver [problema]. Describe el reto, la solución, los resultados medibles e incluye una cita del cliente.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Escribe un correo de seguimiento tras una reunión con [persona o empresa] sobre [tema]. Agradéceles, resume lo acordado, enumera los próximos pasos con fechas e invítales a añadir lo que falte.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Escribe una carta de reclamación formal a [empresa] sobre [problema con el producto o servicio] ocurrido el [fecha]. Describe el problema, su impacto, lo que ya he intentado y la solución que espero.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Escribe una carta formal a [nombre de la empresa] proponiendo una colaboración en [área de cooperación]. Explica los beneficios mutuos, lo que aportaría cada parte y sugiere una reunión para tratar los detalles.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Escribe una carta formal a [destinatario] solicitando [lo que necesitas]. Explica el motivo de la solicitud, los detalles relevantes y la fecha límite para recibir respuesta.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Escribe un correo amable que rechace una oferta pero deje la puerta abierta.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Escribe una descripción del puesto de [puesto] en [empresa]. Incluye un resumen del rol, responsabilidades clave, requisitos, habilidades deseables, condiciones de trabajo y cómo postularse.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Escribe una carta de oferta de empleo a [nombre del candidato] para el puesto de [puesto]. Indica la fecha de incorporación, el salario, los beneficios, el horario, a quién reportará y el plazo para aceptar.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Escribe una solicitud de permiso a [nombre del responsable] para [tipo de permiso] desde [fecha de inicio] hasta [fecha de fin] por [motivo]. Menciona el traspaso de tareas y tu disponibilidad.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Escribe una carta de intención de [tu empresa] a [otra parte] expresando la intención de [comprar, asociarse o invertir] en relación con [asunto]. Resume los términos principales y los próximos pasos.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Escribe una carta de recomendación para [nombre del estudiante], que solicita plaza en [programa o universidad]. Describe de qué lo conozco, sus fortalezas académicas, su carácter y por qué tendrá éxito.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Escribe una carta a los clientes de [empresa] anunciando [cambio, p. ej. nuevo horario o un cambio de precios] a partir del [fecha]. Explica el motivo, qué significa para ellos y a quién contactar.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Escribe un boletín mensual para [empresa o comunidad] de [mes]. Incluye una breve introducción, tres noticias, un próximo evento y una llamada a la acción.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Escribe un resumen ejecutivo de una página sobre [proyecto o informe] para la alta dirección. Indica el propósito, los hallazgos clave, la recomendación y el impacto esperado con un lenguaje claro y conciso.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Escribe una evaluación de desempeño de [nombre del empleado], [puesto], para el periodo [periodo]. Valora los objetivos logrados, las fortalezas y las áreas de mejora, y fija tres objetivos para el siguiente periodo.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Escribe un recordatorio de pago cortés a [cliente] sobre la factura [número] por [importe], con vencimiento el [fecha]. Repite los datos de pago y pide que confirmen cuándo se realizará el pago.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Escribe una respuesta cortés a un correo que pide una reunión la semana que viene.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Escribe una nota de prensa que anuncie [noticia, p. ej. el lanzamiento de un producto] de [empresa] el [fecha]. Incluye un titular, un primer párrafo potente, una cita de [portavoz], los datos clave y un párrafo sobre la empresa.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Escribe una política de privacidad para [nombre del sitio web o la app]. Explica qué datos personales se recogen, por qué, cómo se almacenan y protegen, con quién se comparten y cómo pueden los usuarios ejercer sus derechos.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Escribe una descripción de producto para [nombre del producto], un [tipo de producto] para [cliente objetivo]. Destaca sus características principales, beneficios y lo que lo diferencia, con un tono persuasivo.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Escribe una carta de disculpa profesional de [empresa] a [cliente] por [problema]. Reconoce el problema, asume la responsabilidad, explica las medidas correctivas y ofrece [compensación].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Escribe una carta de renuncia profesional a [nombre del responsable] en [empresa]. Indica mi último día de trabajo, [fecha], agradece las oportunidades y ofrece ayuda con el traspaso.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Escribe una carta de referencia para [nombre], que trabajó como [puesto] bajo mi supervisión desde [fecha de inicio] hasta [fecha de fin]. Describe sus responsabilidades, fortalezas y logros.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Escribe una propuesta de investigación sobre [tema de investigación]. Incluye antecedentes, preguntas de investigación, objetivos, metodología, resultados esperados, calendario y los apartados de referencias.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Escribe un breve correo de seguimiento tras una entrevista de trabajo.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Escribe un breve resumen profesional para el currículum de un desarrollador web júnior.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Escribe un procedimiento operativo estándar para [proceso] en [empresa]. Incluye propósito, alcance, funciones, materiales necesarios, instrucciones numeradas paso a paso y controles de calidad.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Escribe para los accionistas un resumen de la reunión de la junta directiva de [organización] del [fecha]. Incluye resultados financieros, decisiones estratégicas, acuerdos aprobados y próximas prioridades.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Escribe el programa de un curso de [número] semanas sobre [asignatura] para [público]. Incluye la descripción del curso, objetivos, temas semanales, lecturas, tareas, calificación y normas.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Escribe una carta de agradecimiento a [destinatario] por [motivo]. Expresa un agradecimiento concreto, menciona la diferencia que supuso y cierra de forma cálida y profesional.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Escribe un informe semanal de estado para [proyecto o equipo] de la semana del [fecha]. Resume el trabajo terminado, el trabajo en curso, los bloqueos, los riesgos y las prioridades de la próxima semana.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Escribe la agenda de una reunión de equipo de una hora sobre el lanzamiento de un producto.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Escribe un informe sobre [incidente] ocurrido en [lugar] el [fecha]. Describe lo sucedido, las personas implicadas, el impacto, las medidas inmediatas tomadas y las medidas para evitarlo.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Escribe una circular interna para [departamento o todo el personal] de parte de [remitente] sobre [tema]. Indica el propósito, la información clave, qué debe hacer el personal y para cuándo.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Escribe una guía de marca para [nombre de la marca]. Describe la misión, la personalidad, el tono de voz, el uso del logotipo, la paleta de colores, la tipografía y ejemplos de lo que se debe y no se debe hacer.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Escribe correos claros con el tono adecuado.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Redacta el acta formal de la reunión de [equipo o comité] celebrada el [fecha]. Incluye asistentes, puntos del orden del día, un resumen de cada debate, las decisiones tomadas y las tareas con responsables y plazos.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Escribe las notas de la reunión de arranque del proyecto [nombre del proyecto]. Incluye objetivos, alcance, funciones y responsabilidades, hitos, plan de comunicación y preguntas abiertas.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Escribe las notas del orador para una diapositiva con nuestros resultados trimestrales.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Escribe los términos del servicio de [nombre del sitio web o la app], [breve descripción]. Incluye aceptación de los términos, cuentas de usuario, uso aceptable, pagos, propiedad intelectual, exenciones de responsabilidad y terminación.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Tu compañero de IA inteligente para buscar, analizar y mucho más.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Tu chat se ha guardado. Puedes volver a consultarlo cuando quieras.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>No se pueden guardar tus chats</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Tu archivo se ha guardado correctamente. Puedes volver a consultarlo cuando quieras.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Tu imagen se ha guardado. Vuelve a ella cuando lo necesites</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Tus mensajes y los archivos que adjuntes, incluidas imágenes, PDF y documentos, se envían a Google Gemini para generar las respuestas. Solo se transmite el contenido que decides enviar, y se procesa según sus condiciones y su política de privacidad. No se comparte con ellos ningún otro dato personal ni del dispositivo.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Legal</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Cartas</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Educación</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Negocios</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Reuniones</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Marketing</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Oficina</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Empleo</translation>
    </message>
</context>
</TS>
