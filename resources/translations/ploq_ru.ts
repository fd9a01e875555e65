<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D-рендер</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Японский сад с прудом с карпами кои и деревянным мостиком.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Викторианская оранжерея, полная экзотических растений.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Бамбуковый лес, пронизанный лучами света.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Оживлённый ночной рынок, освещённый сотнями бумажных фонариков.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Оживлённый космопорт с кораблями из далёких галактик.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Каньон, прорезанный рекой, под розовым небом.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Кот-астронавт, парящий внутри космического корабля.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Тропа цветущей сакуры, ведущая к горному святилищу.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Заводной город, где у каждого здания есть шестерёнки.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Яркий коралловый риф, кишащий тропическими рыбами.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Уютная хижина у заснеженной горы.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Уютная кухня со свежим хлебом, остывающим на столе.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Уютная библиотека с креслами и потрескивающим камином.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Уютный уголок для чтения у дождливого окна.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Хрустальная пещера, сверкающая фиолетовыми и синими самоцветами.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Киберпанк-переулок с голограммами и дымящимися люками.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Караван верблюдов пересекает золотые барханы.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Оазис в пустыне с высокими пальмами под пылающим закатом.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Дракон, спящий на горе золотых монет.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Деревня фей, построенная внутри гигантских грибов.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Семья пингвинов, прижавшихся друг к другу в метель.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Поле подсолнухов, тянущееся к далёким горам.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Тюльпановое поле с ветряной мельницей на заднем плане.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Флотилия бумажных корабликов плывёт по дождливой улице.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Парящий остров с водопадами, низвергающимися в облака.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Праздник плавучих фонариков над спокойной рекой.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Туманный пирс, уходящий в тихое серое море.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Замёрзший водопад, сверкающий на зимнем солнце.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Футуристический город на Марсе с куполами и терраформированными пейзажами.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Футуристический город с летающими машинами и неоновыми огнями.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Футуристический поезд, скользящий по стеклянному тоннелю.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Гигантская черепаха, несущая на панцире крошечную деревню.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Гигантское дерево, держащее в ветвях сияющий город.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Город под стеклянным куполом на дне океана.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Стая светящихся медуз, дрейфующих в тёмном океане.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Готический собор, освещённый свечами в полночь.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Роскошный бальный зал с золотыми люстрами и танцорами.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Особняк с привидениями на холме во время грозы.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Табун диких лошадей, скачущих по открытой прерии.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Дом в стиле хоббитов, встроенный в травянистый склон холма.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Фестиваль воздушных шаров над холмистыми зелёными полями.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Колибри пьёт нектар из яркого цветка.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Рыцарь перед гигантским каменным големом в разрушенном городе.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Лавандовое поле в Провансе в золотой час.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Маяк, гордо стоящий посреди бушующего океана.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Оживлённый карнавал с колесом обозрения в сумерках.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Одинокая дорога через пустыню под небом, полным звёзд.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Волшебная лавка зелий, полная светящихся бутылочек.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Величественный лев отдыхает на скале на закате.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Луг с полевыми цветами и бабочками весной.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Средневековая деревня празднует праздник урожая.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Лагуна русалок, спрятанная за морскими утёсами.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Горное озеро, отражающее снежные вершины на рассвете.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Горная деревня с террасными рисовыми полями.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Мистический лес со светящимися деревьями под звёздным небом.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Неоновый зал игровых автоматов из восьмидесятых.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Панда ест бамбук в туманном горном лесу.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Мирный дзен-монастырь в окружении бамбука.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Феникс, восстающий из пламени на фоне тёмного неба.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Пиратский корабль, сражающийся с гигантскими волнами под полной луной.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Белая медведица с медвежонком идут по арктическому льду.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Тихая гавань на рассвете с рыбацкими лодками и чайками.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Дождливая улица, в которой отражаются яркие вывески магазинов.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Рыжая лиса, свернувшаяся клубком во сне в заснеженном сосновом лесу.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Река, петляющая по каньону из красных скал.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Робот-садовник, ухаживающий за цветами в оранжерее.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Сад на крыше с видом на сверкающий ночной город.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Парусник дрейфует по спокойному морю в сумерках.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Самурай стоит в поле высокой травы в сумерках.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Секретная подземная лаборатория, где безумные учёные ставят запретные опыты.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Безмятежный пляж с пальмами и кристально чистой водой.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Сонная деревня под покрывалом свежего снега.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Маленькое кафе на мощёной улочке Парижа.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Снежный барс крадётся по скалистому горному хребту.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Заснеженная горная хижина, светящаяся тёплым светом.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Полярная сова на ветке под северным сиянием.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Космическая станция на орбите планеты с кольцами на рассвете.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Космический кит, плывущий сквозь красочную туманность.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Стимпанк-дирижабль над городом латунных башен.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Вихрь разноцветных осенних листьев в городском парке.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Уличный музыкант играет на скрипке под дождём.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Крошечный ёжик в шарфе в осеннем лесу.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Вокзал в облаках с летающими поездами.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Деревня домиков на деревьях, соединённых верёвочными мостами.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Тропический остров с высоты птичьего полёта и бирюзовая вода.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Драккар викингов, плывущий по ледяным фьордам.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Винтажный автомобиль у закусочной на трассе 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Старинный поезд пересекает каменный мост осенью.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Извергающийся вулкан под звёздным ночным небом.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Водопад, низвергающийся в бирюзовое озеро в джунглях.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Причудливая страна сладостей с деревьями-леденцами и реками какао.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Башня волшебника с книгами и магическими артефактами.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>ИИ-название компании</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>ИИ-генератор названий компаний</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>ИИ-генератор документов</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>ИИ-хьюманайзер</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>ИИ-генератор изображений</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>ИИ-генератор паролей</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>ИИ-подсказка</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Достижения</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Добавить фото и файлы</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Спецсимволы</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Повестка</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Повестки и заметки для продуктивных встреч.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Заброшенный парк аттракционов, заросший лианами.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Чтобы продолжить, необходимо активное подключение к интернету.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Древний храм, скрытый в глубине туманного тропического леса.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Астронавт, водружающий флаг на чужой планете.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Эльфийский город среди гигантских древних деревьев.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Зачарованный замок на холме, окутанный туманом.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Зачарованный лес, где деревья поют старинные песни.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Старый книжный магазин с высокими стеллажами и спящим котом.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Подводное королевство с коралловыми дворцами и светящимися рыбами.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Информационное письмо</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Письмо с извинениями</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Вы действительно хотите удалить все чаты? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Вы действительно хотите удалить этот чат? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Художественный стиль</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Задайте любой вопрос по математике или выберите тему для изучения.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Вложения недоступны для этой модели</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Основы науки</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Для отправки
и печати</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Итоги заседания совета директоров</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Брендбук</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Запрос на бюджет</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Заложите прочную основу в линейных уравнениях.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Тип бизнеса</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Структура бизнес-плана</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Коммерческое предложение</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Продолжая, вы принимаете наши документы: </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Точно вычислите площадь круга.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Вычисли площадь круга по заданному радиусу. Покажи полную формулу, объясни каждый шаг вычислений, правильно подставь значения и дай окончательный ответ с нужными единицами измерения.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>История чатов</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Чат сохранён</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Выберите формат файла</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Кино</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Кинематографический</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Блок кода</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Коллеги</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Служебная записка</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Профиль компании</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Сравни два понятия</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Объяснение понятий</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Уверенный</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Переводите десятичные дроби в несократимые обыкновенные.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Преобразуй этот текст в стиле ИИ [Платформа использует ИИ для создания быстрых, точных и учитывающих контекст ответов.] в естественный, профессиональный и удобный для чтения язык.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Приготовьте что-нибудь вкусное из того, что есть.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Копировать пароль</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Исправляйте грамматику и орфографию, сохраняя свой стиль.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Исправь грамматику и орфографию текста, который я вставлю дальше, не меняя его смысла.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Программа курса</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Сопроводительное письмо</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Составь бизнес-план для [тип бизнеса] в [город или регион]. Опиши компанию, целевой рынок, конкурентов, маркетинговую стратегию, операционную деятельность, команду управления и финансовый обзор на три года.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Составь подробный план эссе, доказывающего, что [тезис]. Дай введение с тезисом, три основные части с аргументами и доказательствами, контраргументы и заключение.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Составь план [длительность]-минутного урока по предмету [предмет] на тему [тема] для [класс или уровень]. Включи учебные цели, материалы, вступление, задания, оценивание и домашнее задание.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Составь маркетинговый план для [продукт или услуга], ориентированный на [целевая аудитория]. Включи цели, позиционирование, каналы, контент-план на три месяца, бюджет и показатели успеха.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Составь профессиональное резюме для [имя], [должность] с опытом [количество] лет в области [сфера]. Включи краткий профиль, ключевые навыки, опыт работы с достижениями, образование и сертификаты.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Составь план проекта [название проекта]. Включи цели, рамки, результаты, график с ключевыми этапами, роли в команде, бюджет, риски и порядок отчётности о ходе работ.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Составь учебное пособие по [предмет или экзамен], охватывающее [темы]. Кратко изложи ключевые понятия, определения и формулы и добавь десять тренировочных вопросов с ответами.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Составь двадцатиминутную тренировку дома без снарядов.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Составь двухнедельный план для соцсетей для [бренд] на [платформы]. Укажи цель каждой недели и публикацию на каждый день с текстом, форматом и рекомендуемым временем.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Составь повестку [длительность]-минутного совещания на тему [тема] с участием [участники]. Перечисли пункты с докладчиком и временем и укажи цель совещания.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Составь чек-лист адаптации для нового сотрудника на должности [должность] в [компания]. Раздели его на: до первого дня, первый день, первая неделя и первый месяц — с ответственным за каждую задачу.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Создавайте и редактируйте
документы без усилий.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Кейс клиента</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Повседневные фразы</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Отказ от предложения</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Удалить все чаты?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Удалить чат?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Опишите изображение...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Скачать DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Скачать PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Скачать TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Составь ограниченную доверенность, по которой [доверитель] уполномочивает [представитель] выполнять [конкретные задачи] с [дата начала] по [дата окончания]. Укажи предоставленные полномочия, их пределы и порядок прекращения.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Составь взаимное соглашение о неразглашении между [сторона А] и [сторона Б] для переговоров о [цель]. Включи определение конфиденциальной информации, обязательства, исключения, срок действия и применимое право.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Составь договор аренды жилья по адресу [адрес объекта] между [арендодатель] и [арендатор]. Включи арендную плату, залог, срок аренды, обязанности по содержанию, правила проживания и сроки уведомления.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Составь договор оказания услуг между [исполнитель] и [клиент] на [описание услуг]. Опиши объём, вознаграждение, условия оплаты, срок, расторжение, ответственность и конфиденциальность.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Пишите, улучшайте и переделывайте тексты для любого случая.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Изменить сообщение</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Изменить название</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Редактируемый документ
с форматированием</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>Помощник по письмам</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Введите текст здесь...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Введите запрос здесь...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Введите свой запрос...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>План эссе</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Повседневная жизнь</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Всё, что нужно, чтобы создавать, управлять и защищать.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Захватывающий</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Резюме для руководства</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Объясни простыми словами, как работает фотосинтез.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Объясни, как работает интернет, с помощью бытовой аналогии.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Объясни, как вычислить процентный прирост по правильной формуле. Пройди каждый шаг на практических примерах, объясни, как интерпретировать результаты, и добавь упражнения.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Объясни понятно и пошагово, как переводить десятичные дроби в обыкновенные. Приведи примеры конечных и периодических десятичных дробей и покажи, как сократить полученную дробь.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Объясни пошагово, как решать квадратные уравнения. Рассмотри разложение на множители, выделение полного квадрата и формулу корней. Приведи разобранные примеры, объясни, когда уместен каждый метод, и укажи типичные ошибки, которых следует избегать.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Объясни отношения и пропорции ясно и доступно. Покажи, как упрощать отношения, решать задачи на пропорции и применять эти понятия в реальных ситуациях, с разобранными примерами.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Объясни просто</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Объясни теорему Пифагора простыми словами. Опиши, как она применяется к прямоугольным треугольникам, покажи формулу на практических примерах и дай задачи с пошаговыми решениями.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Объясни разницу между погодой и климатом.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Объясни текст, который я вставлю дальше, так, чтобы его понял десятилетний ребёнок.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Объясни, когда в итальянском используется прошедшее время, и приведи три примера.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Обзор Ploq</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Познакомьтесь с основами теории вероятностей.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Экспорт чата</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Не удалось экспортировать</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Не удалось загрузить изображение</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Семьи</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Фэнтези-арт</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Файл сохранён.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком большой</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Найдите идеальное название
для своего дела.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Фитнес-тренер</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Исправь мой текст</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Письмо по итогам встречи</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Письмо-напоминание</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Для ребёнка</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Для серьёзного
редактирования</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Официальный</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Официальная жалоба</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Друзья</translation>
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
        <translation>Общие</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Создавайте
ИИ-изображения</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Создать название</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Создавайте надёжные
и безопасные пароли.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Любая идея простыми словами.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Приведи аналогию</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Корректор грамматики</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Полезная помощь для дома, кухни и путешествий.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Полезный завтрак</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Здравствуйте!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Помощь и поддержка</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Помоги мне спланировать бюджет на пятидневную поездку.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Тренировка дома</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Чем я могу помочь сегодня?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Сделай контент [Приложение включает расширенные функции, которые улучшают взаимодействие с пользователем и создают цельный опыт.] более живым, улучшив читаемость, тон и плавность без изменения смысла.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Разминка</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Генератор изображений</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Не удалось создать изображение. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Изображение сохранено</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Отчёт об инциденте</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Отрасль</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Вдохновляющий</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Установка…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Нет подключения к интернету</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Расскажи о понятии вероятности простым языком. Объясни исходы, события, пространство элементарных исходов и формулы вероятности на примерах из жизни, а затем дай задачи с решениями.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Недопустимый тип изображения…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Напоминание об оплате</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Описание вакансии</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Берегите здоровье растений
с умными советами.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Главные мысли</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Ключевые слова (необязательно)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Языковой репетитор</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Длинное</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запуск при входе</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Изучайте математику
и решайте
задачи
легко.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Изучите дроби на простых примерах.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Изучите основы разложения многочленов на множители.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Научитесь вычислять процентный прирост.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Заявление на отпуск</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>План урока</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Письмо о намерениях</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Составь список вещей для недельного летнего отпуска.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Составь викторину из пяти вопросов с вариантами ответа по всемирной истории.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Составь викторину из пяти вопросов по основам науки с ответами в конце.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Составь викторину из десяти английских слов, которые нужно сопоставить с их значениями.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Составь план на неделю для новичка, который хочет начать бегать.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Сделай официальнее</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Сделай короче</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Сделайте текст естественным
и увлекательным.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Сделай этот текст [Спасибо за терпение, пока наша команда работает над скорейшим решением проблемы.] менее механическим и более разговорным, профессиональным и располагающим.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Маркетинговый план</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Освойте решение квадратных уравнений.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Репетитор по математике</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Планировщик встреч</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Повестка совещания</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Протокол совещания</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Заметки встречи</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Сообщение не отправлено</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Минимализм</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Желаемая длина названия</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Новый чат</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Рассылка</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Нет разговоров!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Нет почтовой программы</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Почтовая программа не настроена. Адрес поддержки скопирован в буфер обмена:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Нет подходящих чатов</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Соглашение о неразглашении</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Предложение о работе</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Масляная живопись</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Чек-лист адаптации</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Одно место — все инструменты ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Один абзац</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Вступительная фраза</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Составь план презентации из десяти слайдов о возобновляемой энергии.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Составляйте план слайдов и тезисы.</translation>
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
        <translation>Список вещей</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Письмо о партнёрстве</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Генератор паролей</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Длина пароля</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Прошедшее время</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Вставить текст</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Карандашный набросок</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Оценка эффективности</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Фотографический</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Пиксель-арт</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Спланируй спокойную поездку на выходные в город у моря.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Планируйте поездки, маршруты и списки вещей.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Планируйте, организуйте и представляйте свою работу.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Уход за растениями</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Сыграй официанта в кафе в Германии и говори со мной на простом немецком.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot — независимое стороннее приложение. Мы не связаны с Google или Gemini, не одобрены и не спонсируемся ими. Для функций на основе ИИ мы используем API Google.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: ИИ-чат-бот</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Положение о политике</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Доверенность</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Практикуйте новый язык с терпеливым репетитором.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Подготовь ценовое предложение от [твоя компания] для [клиент] на [список товаров или услуг с количеством]. Укажи описания позиций, цены за единицу, итоги, срок действия, условия оплаты и поставки.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Подготовка обновления…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Покажите свой опыт с лучшей стороны.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Помощник по презентациям</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Пресс-релиз</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Описание товара</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Профессиональный</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Профессиональное резюме</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Заметки о запуске проекта</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>План проекта</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Защищённый PDF-файл.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Дай понятное для начинающих введение в линейные уравнения. Объясни переменные, константы и коэффициенты и как решать линейные уравнения с одной переменной, с пошаговыми примерами и задачами для практики.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Быстрый ужин</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Конструктор викторин</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Ценовое предложение</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Чтение вслух недоступно</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Для чтения ответов вслух нужен синтезатор речи, например speech-dispatcher или flite. Установите его, чтобы пользоваться этой функцией.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Идеи рецептов</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Рекомендация для студента</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Создать заново</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Рекомендательное письмо</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Отредактируй следующий текст [Совещание было проведено, чтобы рассмотреть новости проекта, оценить прогресс и определить области, требующие внимания.], чтобы он звучал искренне, плавно и легко читался.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Удалите вложение, чтобы включить поиск в интернете</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Отключите поиск в интернете, чтобы прикрепить файл</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Договор аренды</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Вежливый ответ</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Письмо-запрос</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Исследовательское предложение</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Заявление об увольнении</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Конструктор резюме</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Перепиши в официальном тоне текст, который я вставлю дальше.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Перепиши этот текст [Наша компания предлагает эффективные решения, которые улучшают рабочие процессы и повышают продуктивность на разных платформах.] так, чтобы он звучал естественнее, понятнее и человечнее, сохранив исходный смысл.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Ролевая игра</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>SWOT-анализ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Сохранить как .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Сохранить как DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Сохранить как TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Сохранить как документ Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Поиск по чатам...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Искать в интернете</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Договор оказания услуг</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Поделиться с друзьями</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Короткое</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Сократи вдвое текст, который я вставлю дальше, сохранив его главную мысль.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Простые упражнения, чтобы оставаться в форме.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Упрощайте алгебраические выражения с лёгкостью.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Упрости заданное алгебраическое выражение шаг за шагом. Приведи подобные слагаемые, применяй алгебраические правила там, где нужно, и объясняй каждое преобразование, пока не получится простейший вид.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>План слайдов</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Посты и подписи
для соцсетей</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>План для соцсетей</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Реши задачу по алгебре, чётко показав каждый шаг. Объясни логику каждого шага, аккуратно упрощай выражения и проверь правильность окончательного ответа.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Озвучить</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Заметки докладчика</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Стандартная операционная процедура</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Истории</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Растяжка</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Учебное пособие</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Предложи быстрый ужин из пасты и овощей, который готовится за двадцать минут.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Предложи рецепт из оставшегося риса и яиц.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Предложи короткую растяжку для тех, кто весь день сидит.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Предложи пять коротких вопросов для разминки на удалённой встрече команды.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Предложи три идеи полезного завтрака на загруженную неделю.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Предложи три сильные вступительные фразы для выступления о командной работе.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Кратко изложи в пяти пунктах текст, который я вставлю дальше.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Кратко изложи в одном коротком абзаце текст, который я вставлю дальше.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Суммаризатор</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Краткое описание</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Файл TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Целевая аудитория</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Объясни пошагово, как раскладывать многочлены на множители. Опиши распространённые приёмы: вынесение наибольшего общего множителя, разложение трёхчленов и распознавание формул сокращённого умножения, с разобранными примерами.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Научи меня десяти полезным повседневным фразам на испанском с их значениями.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Объясни основы дробей понятно для начинающих. Расскажи о равных дробях, сокращении и сравнении дробей, а также об основных действиях с ними, с понятными примерами и упражнениями.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Проверьте себя короткими вопросами.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Благодарственное письмо</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Не удалось открыть хранилище чатов, поэтому чаты этого сеанса хранятся только в памяти и будут потеряны после закрытия Ploq.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Не удалось сохранить файл.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Размер выбранного файла превышает лимит 10 МБ.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Не удалось связаться с сервером. Сообщение возвращено в поле ввода: проверьте подключение и отправьте его снова.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Обработка ИИ третьей стороной</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Этот ответ оборвался, не дойдя до конца.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Этот файл защищён паролем и не может быть открыт. Загрузите другой файл.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Эта версия больше не поддерживается.
Обновите приложение, чтобы продолжить работу.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Вдумчивый</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Планировщик поездок</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Бюджет поездки</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Популярные модели</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Популярные инструменты</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Превращайте идеи в яркие
изображения мгновенно.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Превращайте длинный текст в главные мысли.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Преврати мои рабочие обязанности в три пункта о достижениях для резюме.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Преврати черновые заметки встречи, которые я вставлю дальше, в аккуратное резюме с задачами.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Разбирайтесь в новых темах шаг за шагом.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Чётко разберитесь в отношениях и пропорциях.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Разберитесь в теореме Пифагора на примерах.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Обновить приложение</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Требуется обновление</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Обновите сейчас, чтобы получить новые
функции и изменения.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Загрузить фото растения</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Загрузите или перетащите
изображение сюда (лимит: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Из остатков</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Словарный запас</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Акварель</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Поиск в интернете</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Поиск в интернете недоступен для этой модели</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Поездка на выходные</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>План на неделю</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Еженедельный отчёт о статусе</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Добро пожаловать в Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Что это за растение и что вы можете сказать о его состоянии по этому фото?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Документ Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Слова, которые должны быть в названии вашей компании.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Решите задачу по алгебре шаг за шагом.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Всемирная история</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Напиши SWOT-анализ для [компания или продукт]. Перечисли основные сильные и слабые стороны, возможности и угрозы, каждую с кратким пояснением, и закончи тремя стратегическими рекомендациями.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Напиши запрос на бюджет для [утверждающий] на сумму [сумма] для финансирования [проект или покупка]. Объясни потребность, разбивку затрат, ожидаемую пользу и последствия отказа в финансировании.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Напиши коммерческое предложение от [название компании], предлагающее [продукт или услуга] для [клиент]. Включи краткое резюме, проблему клиента, предлагаемое решение, результаты работ, сроки, цены и следующие шаги.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Напиши корпоративную политику по теме [тема, например удалённая работа] для [компания]. Включи цель, сферу действия, правила, обязанности, процедуры и дату вступления в силу.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Напиши профиль компании [название компании] из отрасли [отрасль], основанной в [год]. Опиши её миссию, услуги, ключевых клиентов, команду, достижения и контактные данные.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Напиши сопроводительное письмо на должность ассистента по маркетингу.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Напиши сопроводительное письмо на должность [должность] в [компания]. Подчеркни мой опыт в области [сфера], главные достижения и почему я хорошо подхожу для этой роли и компании.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Напиши кейс о том, как [клиент] использовал [продукт или услуга], чтобы решить [проблема]. Опиши задачу, решение, измеримые результаты и добавь цитату клиента.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Напиши письмо по итогам встречи с [человек или компания] на тему [тема]. Поблагодари, подведи итоги договорённостей, перечисли следующие шаги со сроками и предложи дополнить то, что упущено.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Напиши официальное письмо-жалобу в [компания] о [проблема с товаром или услугой], возникшей [дата]. Опиши проблему, её последствия, что я уже пытался сделать и какое решение я ожидаю.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Напиши официальное письмо в [название компании] с предложением партнёрства в области [сфера сотрудничества]. Объясни взаимные выгоды, вклад каждой стороны и предложи встречу для обсуждения деталей.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Напиши официальное письмо для [получатель] с просьбой о [что вам нужно]. Объясни причину запроса, важные детали и срок, к которому нужен ответ.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Напиши дружелюбное письмо с отказом от предложения, которое оставляет дверь открытой.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Напиши описание вакансии [должность] в [компания]. Включи обзор роли, основные обязанности, требуемую квалификацию, желательные навыки, условия работы и порядок отклика.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Напиши письмо с предложением о работе для [имя кандидата] на должность [должность]. Укажи дату выхода, зарплату, льготы, график работы, руководителя и срок для принятия предложения.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Напиши заявление на отпуск для [имя руководителя] на [вид отпуска] с [дата начала] по [дата окончания] по причине [причина]. Упомяни передачу дел и доступность на связи.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Напиши письмо о намерениях от [твоя компания] для [другая сторона], выражающее намерение [купить, сотрудничать или инвестировать] в отношении [предмет]. Изложи основные условия и следующие шаги.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Напиши рекомендательное письмо для [имя студента], который поступает в [программа или университет]. Опиши, откуда я его знаю, его академические сильные стороны, характер и почему он добьётся успеха.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Напиши письмо клиентам [компания] с объявлением о [изменение, например новый график работы или изменение цен] с [дата]. Объясни причину, что это значит для них и к кому обращаться.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Напиши ежемесячную рассылку для [компания или сообщество] за [месяц]. Включи короткое вступление, три новости, предстоящее событие и призыв к действию.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Напиши резюме на одну страницу по [проект или отчёт] для высшего руководства. Изложи цель, ключевые выводы, рекомендацию и ожидаемый эффект ясным и кратким языком.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Напиши оценку эффективности сотрудника [имя сотрудника], [должность], за период [период]. Оцени достигнутые цели, сильные стороны и зоны роста и поставь три цели на следующий период.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Напиши вежливое напоминание об оплате для [клиент] по счёту [номер] на сумму [сумма] со сроком оплаты [дата]. Повтори платёжные реквизиты и попроси подтвердить, когда будет произведена оплата.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Напиши вежливый ответ на письмо с просьбой о встрече на следующей неделе.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Напиши пресс-релиз о [новость, например запуск продукта] компании [компания] от [дата]. Включи заголовок, сильный первый абзац, цитату [представитель], ключевые детали и справку о компании.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Напиши политику конфиденциальности для [название сайта или приложения]. Объясни, какие персональные данные собираются, зачем, как они хранятся и защищаются, кому передаются и как пользователи могут реализовать свои права.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Напиши описание товара [название товара] — это [тип товара] для [целевой клиент]. Подчеркни главные характеристики, преимущества и отличия в убедительном тоне.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Напиши профессиональное письмо с извинениями от [компания] для [клиент] по поводу [проблема]. Признай проблему, возьми на себя ответственность, объясни корректирующие меры и предложи [компенсация].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Напиши профессиональное заявление об увольнении для [имя руководителя] в [компания]. Укажи мой последний рабочий день, [дата], поблагодари за возможности и предложи помощь с передачей дел.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Напиши рекомендательное письмо для [имя], который работал [должность] под моим руководством с [дата начала] по [дата окончания]. Опиши обязанности, сильные стороны и достижения.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Напиши исследовательское предложение на тему [тема исследования]. Включи предпосылки, исследовательские вопросы, цели, методологию, ожидаемые результаты, сроки и заголовки списка литературы.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Напиши короткое письмо после собеседования.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Напиши краткое профессиональное описание для резюме начинающего веб-разработчика.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Напиши стандартную операционную процедуру для [процесс] в [компания]. Включи цель, сферу действия, роли, необходимые материалы, пронумерованные пошаговые инструкции и проверки качества.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Напиши для акционеров итоги заседания совета директоров [организация] от [дата]. Опиши финансовые результаты, стратегические решения, принятые резолюции и ближайшие приоритеты.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Напиши программу [количество]-недельного курса по [предмет] для [аудитория]. Включи описание курса, цели, темы по неделям, литературу, задания, систему оценок и правила.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Напиши благодарственное письмо для [получатель] за [причина]. Вырази конкретную признательность, упомяни, что это изменило, и заверши тепло и профессионально.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Напиши еженедельный отчёт о статусе для [проект или команда] за неделю с [дата]. Кратко опиши выполненную работу, работу в процессе, препятствия, риски и приоритеты на следующую неделю.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Составь повестку часовой встречи команды о запуске продукта.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Напиши отчёт об [инцидент], произошедшем в [место] [дата]. Опиши, что случилось, участников, последствия, принятые срочные меры и меры по предотвращению.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Напиши служебную записку для [отдел или все сотрудники] от [отправитель] на тему [тема]. Укажи цель, ключевую информацию, что должны сделать сотрудники и к какому сроку.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Напиши брендбук для [название бренда]. Опиши миссию, характер, тон общения, использование логотипа, цветовую палитру, типографику и примеры того, что можно и чего нельзя делать.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Пишите понятные письма в нужном тоне.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Напиши официальный протокол совещания [команда или комитет], состоявшегося [дата]. Укажи участников, пункты повестки, краткое содержание каждого обсуждения, принятые решения и задачи с ответственными и сроками.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Напиши заметки со стартового совещания по проекту [название проекта]. Опиши цели, рамки, роли и обязанности, ключевые этапы, план коммуникаций и открытые вопросы.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Напиши заметки докладчика для слайда с нашими квартальными результатами.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Напиши условия использования для [название сайта или приложения], [краткое описание]. Опиши принятие условий, учётные записи, допустимое использование, платежи, интеллектуальную собственность, отказ от ответственности и прекращение доступа.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Письмо</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Ваш умный ИИ-помощник для поиска, анализа и не только.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Ваш чат сохранён. Вы можете вернуться к нему в любое время.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Не удаётся сохранить чаты</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Ваш файл успешно сохранён. Вы можете вернуться к нему в любое время.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Ваше изображение сохранено. Возвращайтесь к нему в любое время</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Ваши сообщения и прикреплённые файлы, включая изображения, PDF и документы, отправляются в Google Gemini для создания ответов. Передаётся только то, что вы сами решили отправить, и обрабатывается в соответствии с их условиями и политикой конфиденциальности. Никакие другие личные данные или данные устройства им не передаются.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Право</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Письма</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Образование</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Бизнес</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Встречи</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Маркетинг</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Офис</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Карьера</translation>
    </message>
</context>
</TS>
