<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D-рендер</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Японський сад зі ставком коропів кої та дерев'яним містком.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Вікторіанська оранжерея, повна екзотичних рослин.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Бамбуковий ліс, пронизаний променями світла.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Жвавий нічний ринок, освітлений сотнями паперових ліхтариків.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Жвавий космопорт із кораблями з далеких галактик.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Каньйон, прорізаний річкою, під рожевим небом.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Кіт-астронавт, що ширяє всередині космічного корабля.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Стежка квітучої сакури, що веде до гірського святилища.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Заводне місто, де кожна будівля має шестерні.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Барвистий кораловий риф, що кишить тропічними рибами.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Затишна хатина біля засніженої гори.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Затишна кухня зі свіжим хлібом, що холоне на столі.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Затишна бібліотека з кріслами та потріскуючим каміном.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Затишний куточок для читання біля дощового вікна.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Кришталева печера, що виблискує фіолетовими та синіми самоцвітами.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Кіберпанк-провулок із голограмами та парувальними люками.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Караван верблюдів перетинає золоті бархани.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Оаза в пустелі з високими пальмами під палаючим заходом сонця.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Дракон, що спить на горі золотих монет.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Село фей, збудоване всередині велетенських грибів.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Родина пінгвінів, що тулиться одне до одного в завірюху.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Поле соняшників, що тягнеться до далеких гір.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Тюльпанове поле з вітряком на задньому плані.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Флотилія паперових корабликів пливе дощовою вулицею.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Летючий острів із водоспадами, що спадають у хмари.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Свято плавучих ліхтариків над спокійною річкою.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Туманний пірс, що тягнеться в тихе сіре море.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Замерзлий водоспад, що виблискує на зимовому сонці.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Футуристичне місто на Марсі з куполами та тераформованими краєвидами.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Футуристичне місто з літаючими автомобілями та неоновими вогнями.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Футуристичний потяг, що ковзає скляним тунелем.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Велетенська черепаха, що несе на панцирі крихітне село.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Велетенське дерево, що тримає в гілках сяйливе місто.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Місто під скляним куполом на дні океану.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Зграя сяйливих медуз, що дрейфує темним океаном.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Готичний собор, освітлений свічками опівночі.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Розкішна бальна зала із золотими люстрами й танцюристами.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Будинок із привидами на пагорбі під час грози.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Табун диких коней, що мчить відкритою прерією.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Будинок у стилі гобітів, вбудований у трав'янистий схил.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Фестиваль повітряних куль над хвилястими зеленими пагорбами.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Колібрі п'є нектар із яскравої квітки.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Лицар перед велетенським кам'яним големом у зруйнованому місті.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Лавандове поле в Провансі в золоту годину.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Маяк, що височіє над бурхливим океаном.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Жвавий ярмарок із колесом огляду в сутінках.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Самотня дорога крізь пустелю під небом, повним зірок.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Чарівна крамниця зілля, повна сяйливих пляшечок.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Величний лев відпочиває на скелі на заході сонця.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Луг із польовими квітами та метеликами навесні.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Середньовічне село святкує свято врожаю.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Лагуна русалок, схована за морськими скелями.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Гірське озеро, що відбиває засніжені вершини на світанку.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Гірське село з терасованими рисовими полями.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Містичний ліс із сяйливими деревами під зоряним небом.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Неонова зала ігрових автоматів із вісімдесятих.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Панда їсть бамбук у туманному гірському лісі.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Тихий дзен-монастир, оточений бамбуком.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Фенікс, що повстає з полум'я на тлі темного неба.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Піратський корабель, що бореться з велетенськими хвилями під повним місяцем.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Біла ведмедиця з ведмежам ідуть арктичним льодом.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Тиха гавань на світанку з рибальськими човнами та чайками.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Дощова вулиця, у якій відбиваються яскраві вивіски крамниць.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Руда лисиця, що згорнулася клубочком уві сні в засніженому сосновому лісі.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Річка, що петляє каньйоном червоних скель.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Робот-садівник, що доглядає квіти в оранжереї.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Сад на даху з видом на мерехтливе нічне місто.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Вітрильник дрейфує спокійним морем у сутінках.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Самурай стоїть у полі високої трави в сутінках.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Таємна підземна лабораторія, де божевільні вчені ставлять заборонені досліди.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Спокійний пляж із пальмами та кришталево чистою водою.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Сонне село під ковдрою свіжого снігу.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Маленька кав'ярня на бруківці Парижа.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Сніговий барс скрадається скелястим гірським хребтом.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Засніжена гірська хатина, що світиться теплим світлом.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Біла сова на гілці під північним сяйвом.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Космічна станція на орбіті планети з кільцями на світанку.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Космічний кит, що пливе крізь барвисту туманність.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Стимпанк-дирижабль над містом латунних веж.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Вихор барвистого осіннього листя в міському парку.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Вуличний музикант грає на скрипці під дощем.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Крихітний їжачок у шарфі в осінньому лісі.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Вокзал у хмарах із літаючими потягами.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Село будиночків на деревах, з'єднаних мотузяними мостами.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Тропічний острів згори з бірюзовою водою.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Драккар вікінгів, що пливе крижаними фьордами.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Вінтажний автомобіль біля закусочної на трасі 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Старовинний потяг перетинає кам'яний міст восени.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Вулкан, що вивергається під зоряним нічним небом.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Водоспад, що спадає в бірюзове озеро в джунглях.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Химерна країна солодощів із деревами-льодяниками та річками какао.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Вежа чарівника з книгами та магічними артефактами.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>ШІ-назва компанії</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>ШІ-генератор назв компаній</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>ШІ-генератор документів</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>ШІ-гуманізатор</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>ШІ-генератор зображень</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>ШІ-генератор паролів</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>ШІ-підказка</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Досягнення</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Літери</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Цифри</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Додати фото й файли</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Спецсимволи</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Порядок денний</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Порядки денні й нотатки для продуктивних зустрічей.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Покинутий парк розваг, зарослий ліанами.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Щоб продовжити, потрібне активне підключення до інтернету.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Стародавній храм, схований у глибині туманного тропічного лісу.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Астронавт встановлює прапор на чужій планеті.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Ельфійське місто серед велетенських прадавніх дерев.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Зачарований замок на пагорбі, оповитий туманом.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Зачарований ліс, де дерева співають давні пісні.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Стара книгарня з високими полицями та сплячим котом.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Підводне королівство з кораловими палацами та сяйливими рибами.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Аніме</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Інформаційний лист</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Лист із вибаченнями</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Вигляд застосунку</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Ви справді хочете видалити всі чати? Цю дію неможливо скасувати.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Ви справді хочете видалити цей чат? Цю дію неможливо скасувати.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Художній стиль</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Поставте будь-яке запитання з математики або оберіть тему для вивчення.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Співвідношення сторін</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Вкладення недоступні для цієї моделі</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Основи науки</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Для надсилання
й друку</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Підсумки засідання ради директорів</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Брендбук</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Запит на бюджет</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Закладіть міцну основу з лінійних рівнянь.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Тип бізнесу</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Структура бізнес-плану</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Комерційна пропозиція</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Продовжуючи, ви приймаєте наші документи: </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Точно обчисліть площу круга.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Обчисли площу круга за заданим радіусом. Покажи повну формулу, поясни кожен крок обчислень, правильно підстав значення й дай остаточну відповідь із відповідними одиницями.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Історія чатів</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Чат збережено</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Виберіть формат файлу</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Кіно</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Кінематографічний</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Класичний</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Блок коду</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Колеги</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Службова записка</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Профіль компанії</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Порівняй два поняття</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Пояснення понять</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Упевнений</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Перетворюйте десяткові дроби на нескоротні звичайні.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Перетвори цей текст у стилі ШІ [Платформа використовує ШІ для створення швидких, точних і контекстно доречних відповідей.] на природну, професійну та зручну для читання мову.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Приготуйте щось смачне з того, що є.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопійовано в буфер обміну</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Копіювати пароль</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Виправляйте граматику й правопис, зберігаючи свій стиль.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Виправ граматику й правопис тексту, який я вставлю далі, не змінюючи його змісту.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Програма курсу</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Супровідний лист</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Склади бізнес-план для [тип бізнесу] у [місто або регіон]. Опиши компанію, цільовий ринок, конкурентів, маркетингову стратегію, операційну діяльність, команду управління та фінансовий огляд на три роки.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Склади детальний план есе, яке доводить, що [теза]. Дай вступ із тезою, три основні частини з аргументами й доказами, контраргументи та висновок.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Склади план [тривалість]-хвилинного уроку з предмета [предмет] на тему [тема] для [клас або рівень]. Додай навчальні цілі, матеріали, вступ, завдання, оцінювання та домашнє завдання.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Склади маркетинговий план для [продукт або послуга], орієнтований на [цільова аудиторія]. Додай цілі, позиціонування, канали, контент-план на три місяці, бюджет і показники успіху.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Склади професійне резюме для [ім'я], [посада] з досвідом [кількість] років у сфері [сфера]. Додай короткий профіль, ключові навички, досвід роботи з досягненнями, освіту та сертифікати.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Склади план проєкту [назва проєкту]. Додай цілі, межі, результати, графік із ключовими етапами, ролі в команді, бюджет, ризики та порядок звітування про хід робіт.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Склади навчальний посібник з [предмет або іспит], що охоплює [теми]. Стисло виклади ключові поняття, визначення та формули й додай десять тренувальних запитань із відповідями.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Склади двадцятихвилинне тренування вдома без інвентарю.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Склади двотижневий план для соцмереж для [бренд] на [платформи]. Вкажи мету кожного тижня та допис на кожен день із текстом, форматом і рекомендованим часом.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Склади порядок денний [тривалість]-хвилинної наради на тему [тема] за участю [учасники]. Перелічи пункти з доповідачем і часом та вкажи мету наради.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Склади чек-лист адаптації для нового працівника на посаді [посада] в [компанія]. Розділи його на: до першого дня, перший день, перший тиждень і перший місяць — з відповідальним за кожне завдання.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Створюйте й редагуйте
документи без зусиль.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Кейс клієнта</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Щоденні фрази</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Дата створення</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Відмова від пропозиції</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Видалити всі чати?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Видалити чат?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Опишіть зображення...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Завантажити DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Завантажити PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Завантажити TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Склади обмежену довіреність, за якою [довіритель] уповноважує [представник] виконувати [конкретні завдання] з [дата початку] по [дата завершення]. Вкажи надані повноваження, їхні межі та порядок припинення.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Склади взаємну угоду про нерозголошення між [сторона А] і [сторона Б] для переговорів щодо [мета]. Додай визначення конфіденційної інформації, зобов'язання, винятки, строк дії та застосовне право.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Склади договір оренди житла за адресою [адреса об'єкта] між [орендодавець] і [орендар]. Додай орендну плату, заставу, строк оренди, обов'язки з утримання, правила проживання та строки повідомлення.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Склади договір про надання послуг між [виконавець] і [клієнт] на [опис послуг]. Опиши обсяг, винагороду, умови оплати, строк, розірвання, відповідальність і конфіденційність.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Пишіть, шліфуйте й переробляйте тексти для будь-якої нагоди.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Редагувати повідомлення</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Редагувати назву</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Редагований документ
з форматуванням</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>Помічник з листів</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Введіть текст тут...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Введіть запит тут...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Введіть власний запит...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>План есе</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Повсякденне життя</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Усе, що потрібно, щоб створювати, керувати й захищати.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Захопливий</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Резюме для керівництва</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Поясни простими словами, як відбувається фотосинтез.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Поясни, як працює інтернет, за допомогою побутової аналогії.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Поясни, як обчислити відсоткове зростання за правильною формулою. Пройди кожен крок на практичних прикладах, поясни, як тлумачити результати, і додай вправи.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Поясни чітко й покроково, як перетворювати десяткові дроби на звичайні. Наведи приклади скінченних і періодичних десяткових дробів і покажи, як скоротити отриманий дріб.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Поясни крок за кроком, як розв'язувати квадратні рівняння. Розглянь розкладання на множники, виділення повного квадрата та формулу коренів. Наведи розв'язані приклади, поясни, коли доречний кожен метод, і вкажи типові помилки, яких слід уникати.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Поясни відношення та пропорції чітко й доступно. Покажи, як спрощувати відношення, розв'язувати задачі на пропорції та застосовувати ці поняття в реальних ситуаціях, з розв'язаними прикладами.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Поясни просто</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Поясни теорему Піфагора простими словами. Опиши, як вона застосовується до прямокутних трикутників, покажи формулу на практичних прикладах і дай задачі з покроковими розв'язками.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Поясни різницю між погодою і кліматом.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Поясни текст, який я вставлю далі, так, щоб його зрозуміла десятирічна дитина.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Поясни, коли в італійській вживається минулий час, і наведи три приклади.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Огляд Ploq</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Ознайомтеся з основами теорії ймовірностей.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Експорт чату</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Не вдалося експортувати</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Не вдалося завантажити зображення</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Родини</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Фентезі-арт</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Файл збережено.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл завеликий</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Знайдіть ідеальну назву
для своєї справи.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Фітнес-тренер</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Виправ мій текст</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Лист за підсумками зустрічі</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Лист-нагадування</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Для дитини</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Для ґрунтовного
редагування</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Офіційний</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Офіційна скарга</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Друзі</translation>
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
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Створюйте
ШІ-зображення</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Створити назву</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Створюйте надійні
й безпечні паролі.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Будь-яка ідея простими словами.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Наведи аналогію</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Коректор граматики</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Корисна допомога для дому, кухні й подорожей.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Корисний сніданок</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Вітаю!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Довідка та підтримка</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Допоможи мені спланувати бюджет на п'ятиденну подорож.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Тренування вдома</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Чим я можу допомогти сьогодні?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Олюдни вміст [Застосунок має розширені функції, які покращують взаємодію з користувачем і створюють цілісний досвід.], покращивши читабельність, тон і плавність без зміни змісту.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Зрозуміло</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Розминка</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Генератор зображень</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Не вдалося створити зображення. Спробуйте ще раз трохи згодом.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Зображення збережено</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Звіт про інцидент</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Галузь</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Введення</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Надихаючий</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Встановлення…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Немає інтернету</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Розкажи про поняття ймовірності простою мовою. Поясни наслідки, події, простір елементарних подій і формули ймовірності на прикладах із життя, а потім дай задачі з розв'язками.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Неприпустимий тип зображення…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Нагадування про оплату</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Опис вакансії</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Бережіть здоров'я рослин
завдяки розумним порадам.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Головні думки</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Ключові слова (необов'язково)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Мовний репетитор</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Мови</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Довга</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запуск під час входу</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Вивчайте математику
й розв'язуйте
задачі
легко.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Вивчайте дроби на простих прикладах.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Вивчіть основи розкладання многочленів на множники.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Навчіться обчислювати відсоткове зростання.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Навчання</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Заява на відпустку</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>План уроку</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Лист про наміри</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Склади список речей для тижневої літньої відпустки.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Склади вікторину з п'яти запитань із варіантами відповіді про всесвітню історію.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Склади вікторину з п'яти запитань з основ науки з відповідями наприкінці.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Склади вікторину з десяти англійських слів, які треба зіставити з їхніми значеннями.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Склади план на тиждень для новачка, який хоче почати бігати.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Зроби офіційнішим</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Зроби коротшим</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Зробіть текст природним
і захопливим.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Зроби цей текст [Дякуємо за терпіння, поки наша команда працює над якнайшвидшим розв'язанням проблеми.] менш механічним і більш розмовним, професійним та привабливим.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Маркетинговий план</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Опануйте квадратні рівняння.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Репетитор з математики</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Планувальник зустрічей</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Порядок денний</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Протокол наради</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Нотатки зустрічі</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Повідомлення не надіслано</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Мінімалізм</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Бажана довжина назви</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Нове</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Новий чат</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Доступне оновлення</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Розсилка</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Немає розмов!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Немає поштової програми</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Поштову програму не налаштовано. Адресу підтримки скопійовано в буфер обміну:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Немає відповідних чатів</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Угода про нерозголошення</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Пропозиція роботи</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Олійний живопис</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Чек-лист адаптації</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Одне місце — усі інструменти ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Один абзац</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Вступна фраза</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Склади план презентації з десяти слайдів про відновлювану енергію.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Складайте план слайдів і тези.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Список речей</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Лист про партнерство</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Генератор паролів</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Довжина пароля</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Минулий час</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Вставити текст</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Олівцевий ескіз</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Оцінювання ефективності</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Фотографічний</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Піксель-арт</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Сплануй спокійну поїздку на вихідні до міста біля моря.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Плануйте подорожі, маршрути й списки речей.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Плануйте, організовуйте й презентуйте свою роботу.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Догляд за рослинами</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Зіграй офіціанта в кав'ярні в Німеччині й розмовляй зі мною простою німецькою.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot — незалежний сторонній застосунок. Ми не пов'язані з Google чи Gemini, не схвалені й не спонсоровані ними. Для функцій на основі ШІ ми використовуємо API Google.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: ШІ-чат-бот</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Положення про політику</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Довіреність</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Практикуйте нову мову з терплячим репетитором.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Підготуй цінову пропозицію від [твоя компанія] для [клієнт] на [перелік товарів або послуг із кількістю]. Вкажи описи позицій, ціни за одиницю, підсумки, термін дії, умови оплати та доставки.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Підготовка оновлення…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Покажіть свій досвід із найкращого боку.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Помічник із презентацій</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Прес-реліз</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Опис товару</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Професійний</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Професійне резюме</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Нотатки зі старту проєкту</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>План проєкту</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Запит</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Захищений PDF-файл.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Дай зрозумілий для початківців вступ до лінійних рівнянь. Поясни змінні, сталі й коефіцієнти та як розв'язувати лінійні рівняння з однією змінною, з покроковими прикладами й задачами для практики.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Швидка вечеря</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Конструктор вікторин</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Цінова пропозиція</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Читання вголос недоступне</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Для читання відповідей уголос потрібен рушій мовлення, наприклад speech-dispatcher або flite. Установіть один із них, щоб користуватися цією функцією.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Ідеї рецептів</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Рекомендація для студента</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Створити знову</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Рекомендаційний лист</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Відредагуй наступний текст [Нараду провели, щоб розглянути новини проєкту, оцінити поступ і визначити сфери, що потребують уваги.], щоб він звучав щиро, плавно й легко читався.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Видаліть вкладення, щоб увімкнути пошук в інтернеті</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Вимкніть пошук в інтернеті, щоб додати вкладення</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Договір оренди</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Ввічлива відповідь</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Лист-запит</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Дослідницька пропозиція</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Заява про звільнення</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільність</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Конструктор резюме</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Перепиши офіційним тоном текст, який я вставлю далі.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Перепиши цей текст [Наша компанія пропонує ефективні рішення, які покращують робочі процеси та продуктивність на різних платформах.] так, щоб він звучав природніше, зрозуміліше й людяніше, зберігши початковий зміст.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Рольова гра</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>SWOT-аналіз</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Зберегти як .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Зберегти як DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Зберегти як PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Зберегти як TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Зберегти як документ Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Пошук у чатах...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Шукати в інтернеті</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Договір про надання послуг</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Поділитися з друзями</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Коротка</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Скороти вдвічі текст, який я вставлю далі, зберігши його головну думку.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Прості вправи, щоб залишатися у формі.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Спрощуйте алгебраїчні вирази легко.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Спрости заданий алгебраїчний вираз крок за кроком. Зведи подібні доданки, застосуй потрібні алгебраїчні правила й поясни кожне перетворення, доки не отримаєш найпростіший вигляд.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>План слайдів</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Дописи й підписи
для соцмереж</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>План для соцмереж</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Розв'яжи задачу з алгебри, чітко показавши кожен крок. Поясни логіку кожного кроку, ретельно спрощуй вирази та перевір, чи правильна остаточна відповідь.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Озвучити</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Нотатки доповідача</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Стандартна операційна процедура</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Історії</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Розтяжка</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Навчальний посібник</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Запропонуй швидку вечерю з пасти й овочів, яка готується за двадцять хвилин.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Запропонуй рецепт із залишків рису та яєць.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Запропонуй коротку розтяжку для тих, хто весь день сидить.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Запропонуй п'ять коротких запитань для розминки на віддаленій зустрічі команди.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Запропонуй три ідеї корисного сніданку на насичений тиждень.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Запропонуй три сильні вступні фрази для виступу про командну роботу.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Стисло виклади в п'яти пунктах текст, який я вставлю далі.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Стисло виклади в одному короткому абзаці текст, який я вставлю далі.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Підсумовувач</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Короткий опис</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системна</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Файл TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Цільова аудиторія</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Поясни крок за кроком, як розкладати многочлени на множники. Опиши поширені прийоми: винесення найбільшого спільного множника, розкладання тричленів і розпізнавання формул скороченого множення, з розв'язаними прикладами.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Навчи мене десяти корисних щоденних фраз іспанською з їхніми значеннями.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Поясни основи дробів зрозуміло для початківців. Розкажи про рівні дроби, скорочення й порівняння дробів та основні дії з ними, з чіткими прикладами й вправами.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Умови використання</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Умови використання</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Перевірте себе короткими запитаннями.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Лист подяки</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Не вдалося відкрити сховище чатів, тому чати цього сеансу зберігаються лише в пам'яті й будуть втрачені після закриття Ploq.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Не вдалося зберегти файл.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Розмір вибраного файлу перевищує ліміт 10 МБ.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Не вдалося зв’язатися із сервером. Повідомлення повернуто в поле введення: перевірте з’єднання та надішліть його ще раз.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Обробка ШІ третьою стороною</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Ця відповідь обірвалася, не дійшовши до кінця.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Цей файл захищено паролем, і його не можна відкрити. Завантажте інший файл.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Ця версія більше не підтримується.
Оновіть, щоб і далі користуватися застосунком.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Вдумливий</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Планувальник подорожей</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Бюджет подорожі</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Популярні моделі</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Популярні інструменти</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Приклад</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Перетворюйте ідеї на яскраві
зображення миттєво.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Перетворюйте довгий текст на головні думки.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Перетвори мої робочі обов'язки на три пункти про досягнення для резюме.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Перетвори чорнові нотатки зустрічі, які я вставлю далі, на охайний підсумок із завданнями.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Розбирайтеся в нових темах крок за кроком.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Чітко зрозумійте відношення та пропорції.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Зрозумійте теорему Піфагора на прикладах.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Оновити застосунок</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Оновити зараз</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Потрібне оновлення</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Оновіть зараз, щоб отримати найновіші
функції та зміни.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Завантажити фото рослини</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Завантажте або перетягніть
зображення сюди (ліміт: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Із залишків</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Словниковий запас</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Акварель</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Пошук в інтернеті</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Пошук в інтернеті недоступний для цієї моделі</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Поїздка на вихідні</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>План на тиждень</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Щотижневий звіт про стан</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Вітаємо в Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Що це за рослина і що ви можете сказати про її стан на цьому фото?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Документ Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Слова, які мають бути в назві вашої компанії.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Робота</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Розв'яжіть задачу з алгебри крок за кроком.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Всесвітня історія</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Напиши SWOT-аналіз для [компанія або продукт]. Перелічи основні сильні та слабкі сторони, можливості й загрози, кожну з коротким поясненням, і заверши трьома стратегічними рекомендаціями.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Напиши запит на бюджет для [затверджувач] на суму [сума] для фінансування [проєкт або закупівля]. Поясни потребу, розбивку витрат, очікувану користь і наслідки відмови у фінансуванні.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Напиши комерційну пропозицію від [назва компанії], що пропонує [продукт або послуга] для [клієнт]. Додай стислий огляд, проблему клієнта, запропоноване рішення, результати робіт, терміни, ціни та наступні кроки.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Напиши корпоративну політику щодо [тема, наприклад віддалена робота] для [компанія]. Додай мету, сферу дії, правила, обов'язки, процедури та дату набрання чинності.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Напиши профіль компанії [назва компанії] з галузі [галузь], заснованої в [рік]. Опиши її місію, послуги, ключових клієнтів, команду, досягнення та контактні дані.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Напиши супровідний лист на посаду асистента з маркетингу.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Напиши супровідний лист на посаду [посада] в [компанія]. Підкресли мій досвід у сфері [сфера], головні досягнення та чому я добре підходжу для цієї ролі й компанії.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Напиши кейс про те, як [клієнт] використав [продукт або послуга], щоб розв'язати [проблема]. Опиши завдання, рішення, вимірювані результати й додай цитату клієнта.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Напиши лист за підсумками зустрічі з [людина або компанія] на тему [тема]. Подякуй, підсумуй домовленості, перелічи наступні кроки з датами й запропонуй доповнити те, що пропущено.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Напиши офіційний лист-скаргу до [компанія] щодо [проблема з товаром або послугою], що виникла [дата]. Опиши проблему, її наслідки, що я вже намагався зробити і якого рішення я очікую.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Напиши офіційний лист до [назва компанії] з пропозицією партнерства у сфері [сфера співпраці]. Поясни взаємні вигоди, внесок кожної сторони та запропонуй зустріч для обговорення деталей.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Напиши офіційний лист для [одержувач] із проханням про [що вам потрібно]. Поясни причину запиту, важливі деталі та термін, до якого потрібна відповідь.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Напиши дружній лист із відмовою від пропозиції, який залишає двері відчиненими.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Напиши опис вакансії [посада] в [компанія]. Додай огляд ролі, основні обов'язки, необхідну кваліфікацію, бажані навички, умови роботи та порядок подання заявки.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Напиши лист із пропозицією роботи для [ім'я кандидата] на посаду [посада]. Вкажи дату початку, зарплату, пільги, графік роботи, керівника та термін для прийняття пропозиції.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Напиши заяву на відпустку для [ім'я керівника] на [вид відпустки] з [дата початку] по [дата завершення] з причини [причина]. Згадай передачу справ і доступність на зв'язку.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Напиши лист про наміри від [твоя компанія] для [інша сторона], що висловлює намір [купити, співпрацювати або інвестувати] щодо [предмет]. Виклади основні умови та наступні кроки.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Напиши рекомендаційний лист для [ім'я студента], який вступає до [програма або університет]. Опиши, звідки я його знаю, його академічні сильні сторони, характер і чому він досягне успіху.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Напиши лист клієнтам [компанія] з оголошенням про [зміна, наприклад новий графік роботи або зміна цін] з [дата]. Поясни причину, що це означає для них і до кого звертатися.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Напиши щомісячну розсилку для [компанія або спільнота] за [місяць]. Додай короткий вступ, три новини, майбутню подію та заклик до дії.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Напиши резюме на одну сторінку щодо [проєкт або звіт] для вищого керівництва. Виклади мету, ключові висновки, рекомендацію та очікуваний вплив ясною і стислою мовою.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Напиши оцінювання ефективності працівника [ім'я працівника], [посада], за період [період]. Оціни досягнуті цілі, сильні сторони та зони розвитку й постав три цілі на наступний період.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Напиши ввічливе нагадування про оплату для [клієнт] щодо рахунку [номер] на суму [сума] з терміном оплати [дата]. Повтори платіжні реквізити й попроси підтвердити, коли буде здійснено оплату.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Напиши ввічливу відповідь на лист із проханням про зустріч наступного тижня.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Напиши прес-реліз про [новина, наприклад запуск продукту] компанії [компанія] від [дата]. Додай заголовок, сильний перший абзац, цитату [речник], ключові деталі та довідку про компанію.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Напиши політику конфіденційності для [назва сайту або застосунку]. Поясни, які персональні дані збираються, навіщо, як вони зберігаються й захищаються, кому передаються та як користувачі можуть реалізувати свої права.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Напиши опис товару [назва товару] — це [тип товару] для [цільовий клієнт]. Підкресли головні характеристики, переваги та відмінності в переконливому тоні.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Напиши професійний лист із вибаченнями від [компанія] для [клієнт] щодо [проблема]. Визнай проблему, візьми на себе відповідальність, поясни коригувальні заходи й запропонуй [компенсація].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Напиши професійну заяву про звільнення для [ім'я керівника] в [компанія]. Вкажи мій останній робочий день, [дата], подякуй за можливості й запропонуй допомогу з передачею справ.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Напиши рекомендаційний лист для [ім'я], який працював [посада] під моїм керівництвом з [дата початку] по [дата завершення]. Опиши обов'язки, сильні сторони та досягнення.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Напиши дослідницьку пропозицію на тему [тема дослідження]. Додай передумови, дослідницькі питання, цілі, методологію, очікувані результати, терміни та заголовки списку літератури.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Напиши короткий лист після співбесіди.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Напиши короткий професійний опис для резюме початківця веброзробника.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Напиши стандартну операційну процедуру для [процес] у [компанія]. Додай мету, сферу дії, ролі, необхідні матеріали, пронумеровані покрокові інструкції та перевірки якості.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Напиши для акціонерів підсумки засідання ради директорів [організація] від [дата]. Опиши фінансові результати, стратегічні рішення, ухвалені резолюції та найближчі пріоритети.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Напиши програму [кількість]-тижневого курсу з [предмет] для [аудиторія]. Додай опис курсу, цілі, теми за тижнями, літературу, завдання, систему оцінювання та правила.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Напиши лист подяки для [одержувач] за [причина]. Вислови конкретну вдячність, згадай, що це змінило, і заверши тепло та професійно.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Напиши щотижневий звіт про стан для [проєкт або команда] за тиждень з [дата]. Стисло опиши виконану роботу, роботу в процесі, перешкоди, ризики та пріоритети на наступний тиждень.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Склади порядок денний годинної зустрічі команди щодо запуску продукту.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Напиши звіт про [інцидент], що стався в [місце] [дата]. Опиши, що сталося, учасників, наслідки, вжиті термінові заходи та заходи із запобігання.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Напиши службову записку для [відділ або всі працівники] від [відправник] на тему [тема]. Вкажи мету, ключову інформацію, що мають зробити працівники і до якого терміну.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Напиши брендбук для [назва бренду]. Опиши місію, характер, тон спілкування, використання логотипа, кольорову палітру, типографіку та приклади того, що можна і чого не можна робити.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Пишіть зрозумілі листи у правильному тоні.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Напиши офіційний протокол наради [команда або комітет], що відбулася [дата]. Вкажи учасників, пункти порядку денного, підсумок кожного обговорення, ухвалені рішення та завдання з відповідальними й термінами.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Напиши нотатки зі стартової наради проєкту [назва проєкту]. Опиши цілі, межі, ролі та обов'язки, ключові етапи, план комунікацій і відкриті питання.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Напиши нотатки доповідача до слайда з нашими квартальними результатами.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Напиши умови використання для [назва сайту або застосунку], [короткий опис]. Опиши прийняття умов, облікові записи, допустиме використання, платежі, інтелектуальну власність, відмову від відповідальності та припинення доступу.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Письмо</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Ваш розумний ШІ-помічник для пошуку, аналізу та іншого.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Ваш чат збережено. Ви можете повернутися до нього будь-коли.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Не вдається зберегти чати</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Ваш файл успішно збережено. Ви можете повернутися до нього будь-коли.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Ваше зображення збережено. Повертайтеся до нього будь-коли</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Ваші повідомлення та вкладені файли, зокрема зображення, PDF і документи, надсилаються до Google Gemini для створення відповідей. Передається лише те, що ви самі вирішили надіслати, і це обробляється згідно з їхніми умовами та політикою конфіденційності. Жодні інші особисті дані чи дані пристрою їм не передаються.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Право</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Листи</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Освіта</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Бізнес</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Зустрічі</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Маркетинг</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Офіс</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Кар'єра</translation>
    </message>
</context>
</TS>
