<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>تصيير ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>حديقة يابانية ببركة أسماك كوي وجسر خشبي.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>دفيئة فيكتورية مليئة بالنباتات الغريبة.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>غابة خيزران تخترقها أشعة الضوء.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>سوق ليلي صاخب تضيئه مئات الفوانيس الورقية.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>ميناء فضائي مزدحم بسفن قادمة من مجرات بعيدة.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>وادٍ نحته نهر تحت سماء وردية.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>قطة رائدة فضاء تطفو داخل مركبة فضائية.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>ممر من أزهار الكرز يقود إلى مزار جبلي.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>مدينة تعمل كالساعة حيث كل مبنى فيه تروس.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>شعاب مرجانية ملونة تعج بالأسماك الاستوائية.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>كوخ دافئ بجوار جبل مغطى بالثلوج.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>مطبخ دافئ بخبز طازج يبرد على الطاولة.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>مكتبة دافئة بكراسٍ مريحة ومدفأة متقدة.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>ركن قراءة دافئ بجوار نافذة ممطرة.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>كهف كريستالي يتلألأ بأحجار كريمة أرجوانية وزرقاء.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>زقاق سايبربانك بصور ثلاثية الأبعاد وفتحات يتصاعد منها البخار.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>قافلة صحراوية من الجمال تعبر الكثبان الذهبية.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>واحة صحراوية بأشجار نخيل طويلة تحت غروب متوهج.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>تنين نائم على جبل من العملات الذهبية.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>قرية جنيات مبنية داخل فطر عملاق.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>عائلة من البطاريق متلاصقة في عاصفة ثلجية.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>حقل عباد الشمس يمتد نحو جبال بعيدة.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>حقل توليب وطاحونة هواء في الخلفية.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>أسطول من القوارب الورقية يبحر في شارع ممطر.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>جزيرة عائمة تنساب منها الشلالات إلى السحاب.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>مهرجان فوانيس عائمة فوق نهر هادئ.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>رصيف ضبابي يمتد في بحر رمادي هادئ.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>شلال متجمد يتلألأ في شمس الشتاء.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>مدينة مستقبلية على المريخ بمنشآت مقببة ومناظر طبيعية مستصلحة.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>مدينة مستقبلية بسيارات طائرة وأضواء نيون.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>قطار مستقبلي ينساب عبر نفق زجاجي.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>سلحفاة عملاقة تحمل قرية صغيرة على ظهرها.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>شجرة عملاقة تحمل مدينة متوهجة بين أغصانها.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>مدينة تحت قبة زجاجية في قاع المحيط.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>سرب من قناديل البحر المتوهجة ينجرف في محيط مظلم.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>كاتدرائية قوطية تضيئها الشموع عند منتصف الليل.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>قاعة رقص فخمة بثريات ذهبية وراقصين.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>قصر مسكون على تلة أثناء عاصفة رعدية.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>قطيع من الخيول البرية يركض عبر مرج مفتوح.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>منزل على طراز الهوبيت مبني في سفح تل عشبي.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>مهرجان مناطيد الهواء الساخن فوق تلال خضراء متموجة.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>طائر طنان يرتشف الرحيق من زهرة زاهية.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>فارس يواجه غولًا حجريًا عملاقًا في مدينة مدمرة.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>حقل خزامى في بروفانس في الساعة الذهبية.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>منارة شامخة في وجه محيط عاصف.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>كرنفال مفعم بالحياة مع عجلة دوارة عند الغسق.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>طريق موحش عبر الصحراء تحت سماء مليئة بالنجوم.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>متجر جرعات سحرية مليء بالزجاجات المتوهجة.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>أسد مهيب يستريح على صخرة عند الغروب.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>مرج من الزهور البرية مع الفراشات في الربيع.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>قرية من العصور الوسطى تحتفل بمهرجان الحصاد.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>بحيرة حوريات البحر مخبأة خلف منحدرات بحرية.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>بحيرة جبلية تعكس القمم الثلجية عند شروق الشمس.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>قرية جبلية بحقول أرز مدرجة.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>غابة غامضة بأشجار متوهجة تحت سماء مرصعة بالنجوم.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>صالة ألعاب مضاءة بالنيون من ثمانينيات القرن الماضي.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>باندا يأكل الخيزران في غابة جبلية ضبابية.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>دير زن هادئ تحيط به أشجار الخيزران.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>طائر فينيق ينهض من اللهب أمام سماء مظلمة.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>سفينة قراصنة تصارع أمواجًا عملاقة تحت بدر مكتمل.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>دبة قطبية وشبلها يسيران على الجليد القطبي.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>ميناء هادئ عند الفجر مع قوارب صيد ونوارس.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>شارع ممطر في المدينة يعكس لافتات المتاجر الملونة.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>ثعلب أحمر ملتف نائمًا في غابة صنوبر مثلجة.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>نهر يتعرج عبر وادٍ من الصخور الحمراء.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>روبوت بستاني يعتني بالزهور في دفيئة.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>حديقة على السطح تطل على مدينة متلألئة ليلًا.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>مركب شراعي ينجرف على بحر هادئ عند الشفق.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>ساموراي يقف في حقل من العشب الطويل عند الغسق.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>مختبر سري تحت الأرض يجري فيه علماء مجانين تجارب محظورة.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>شاطئ هادئ بأشجار النخيل ومياه صافية كالبلور.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>قرية ناعسة تحت غطاء من الثلج الطازج.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>مقهى صغير في شارع مرصوف بالحصى في باريس.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>نمر ثلجي يتجول على حافة جبل صخرية.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>كوخ جبلي مثلج يشع بضوء دافئ.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>بومة ثلجية جاثمة على غصن تحت الشفق القطبي.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>محطة فضائية تدور حول كوكب ذي حلقات عند شروق الشمس.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>حوت فضائي يسبح عبر سديم ملون.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>منطاد بخاري يبحر فوق مدينة من الأبراج النحاسية.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>عاصفة من أوراق الخريف الملونة في حديقة بالمدينة.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>موسيقي شارع يعزف على الكمان تحت المطر.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>قنفذ صغير يرتدي وشاحًا في غابة خريفية.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>محطة قطار في السحاب بقطارات طائرة.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>قرية بيوت الأشجار متصلة بجسور من الحبال.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>جزيرة استوائية من الأعلى بمياه فيروزية.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>سفينة فايكنغ طويلة تبحر عبر مضايق جليدية.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>سيارة كلاسيكية متوقفة بجوار مطعم على الطريق 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>قطار قديم يعبر جسرًا حجريًا في الخريف.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>بركان يثور تحت سماء ليلية مرصعة بالنجوم.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>شلال يتدفق في بركة فيروزية وسط الغابة.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>أرض حلوى خيالية بأشجار مصاصات وأنهار من الكاكاو.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>برج ساحر مليء بالكتب والتحف السحرية.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>اسم تجاري بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>مولّد الأسماء التجارية بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>مولّد المستندات بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>أنسنة النصوص بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>مولّد الصور بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>مولّد كلمات المرور بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>موجّه الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>الإنجازات</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>إضافة أحرف</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>إضافة أرقام</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>إضافة صور وملفات</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>إضافة رموز خاصة</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>جدول الأعمال</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>جداول أعمال وملاحظات لاجتماعات مركّزة.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>مدينة ملاهٍ مهجورة تكسوها النباتات المتسلقة.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>يلزم اتصال نشط بالإنترنت للمتابعة.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>معبد قديم مخفي في عمق غابة مطيرة يلفها الضباب.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>رائد فضاء يغرس علمًا على كوكب فضائي.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>مدينة للجان مبنية بين أشجار عتيقة عملاقة.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>قلعة مسحورة على تلة يحيط بها الضباب.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>غابة مسحورة حيث تغني الأشجار أغاني الزمن القديم.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>مكتبة قديمة برفوف شاهقة وقطة نائمة.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>مملكة تحت الماء بقصور مرجانية وأسماك متوهجة.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>أنمي</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>خطاب إعلان</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>خطاب اعتذار</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>مظهر التطبيق</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>هل تريد بالتأكيد حذف كل المحادثات؟ لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>هل تريد بالتأكيد حذف هذه المحادثة؟ لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>النمط الفني</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>اطرح أي سؤال في الرياضيات أو اختر موضوعًا تريد تعلّمه.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>المرفقات غير متاحة لهذا النموذج</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>العلوم الأساسية</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>الأفضل للمشاركة
والطباعة</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>ملخص اجتماع مجلس الإدارة</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>دليل الهوية التجارية</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>طلب ميزانية</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>ابنِ أساسًا متينًا في المعادلات الخطية.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>نوع النشاط التجاري</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>مخطط خطة عمل</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>عرض تجاري</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>بالمتابعة، فإنك توافق على </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>احسب مساحة الدائرة بدقة.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>احسب مساحة الدائرة باستخدام نصف القطر المعطى. اعرض القانون كاملًا، واشرح كل خطوة من خطوات الحساب، وعوّض القيم بشكل صحيح، وقدّم الإجابة النهائية بالوحدات المناسبة.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>دردشة</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>سجل المحادثات</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>تم حفظ المحادثة</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>اختر تنسيق الملف</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>سينما</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>سينمائي</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>كلاسيكي</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>كتلة برمجية</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>الزملاء</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>مذكرة داخلية</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>ملف تعريفي للشركة</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>قارن فكرتين</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>شارح المفاهيم</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>واثق</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>حوّل الأعداد العشرية إلى كسور مبسّطة.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>حوّل هذا النص ذا الطابع الآلي [تستخدم المنصة الذكاء الاصطناعي لإنشاء ردود سريعة ودقيقة ومراعية للسياق.] إلى لغة طبيعية واحترافية وسهلة القراءة.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>اطبخ شيئًا لذيذًا بما لديك.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>نسخ كلمة المرور</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>صحّح القواعد والإملاء مع الحفاظ على أسلوبك.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>صحّح قواعد وإملاء النص الذي سألصقه تاليًا دون تغيير معناه.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>منهج المقرر</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>خطاب تقديم</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>أنشئ خطة عمل لـ [نوع النشاط التجاري] في [المدينة أو المنطقة]. غطِّ وصف النشاط والسوق المستهدفة والمنافسة واستراتيجية التسويق والعمليات وفريق الإدارة ونظرة مالية لثلاث سنوات.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>أنشئ مخططًا مفصلًا لمقال يحتجّ بأن [الأطروحة]. قدّم مقدمة بالأطروحة وثلاثة أقسام رئيسية بالحجج والأدلة والحجج المضادة وخاتمة.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>أنشئ خطة درس مدته [المدة] دقيقة في مادة [المادة] حول [الموضوع] لـ [الصف أو المستوى]. ضمّنها أهداف التعلم والمواد والمقدمة والأنشطة والتقييم والواجب المنزلي.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>أنشئ خطة تسويقية لـ [المنتج أو الخدمة] موجهة إلى [الجمهور المستهدف]. ضمّنها الأهداف والتموضع والقنوات وتقويم محتوى لثلاثة أشهر والميزانية ومؤشرات النجاح.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>أنشئ سيرة ذاتية احترافية لـ [الاسم]، [المسمى الوظيفي] بخبرة [العدد] سنوات في [المجال]. ضمّنها ملخصًا للملف الشخصي والمهارات الأساسية والخبرة العملية مع الإنجازات والتعليم والشهادات.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>أنشئ خطة مشروع لـ [اسم المشروع]. ضمّنها الأهداف والنطاق والمخرجات وجدولًا زمنيًا بالمراحل الرئيسية وأدوار الفريق والميزانية والمخاطر وطريقة الإبلاغ عن التقدم.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>أنشئ دليل مذاكرة لـ [المادة أو الامتحان] يغطي [الموضوعات]. لخّص المفاهيم الأساسية والتعريفات والصيغ وأضف عشرة أسئلة تدريبية مع إجاباتها.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>صمّم تمرينًا منزليًا مدته عشرون دقيقة بدون معدات.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>أنشئ خطة لوسائل التواصل الاجتماعي لمدة أسبوعين لـ [العلامة التجارية] على [المنصات]. حدّد هدف كل أسبوع ومنشورًا لكل يوم مع نصه وتنسيقه والوقت المقترح.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>أنشئ جدول أعمال لاجتماع مدته [المدة] دقيقة حول [الموضوع] مع [المشاركون]. اذكر كل بند مع مقدّمه ووقته، وحدّد هدف الاجتماع.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>أنشئ قائمة تهيئة لموظف جديد بوظيفة [المسمى الوظيفي] ينضم إلى [الشركة]. رتّبها حسب ما قبل اليوم الأول واليوم الأول والأسبوع الأول والشهر الأول، مع مسؤول لكل مهمة.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>أنشئ المستندات وعدّلها
بلا عناء.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>دراسة حالة عميل</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>عبارات يومية</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>رفض عرض</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>حذف كل المحادثات؟</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>حذف المحادثة؟</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>صِف الصورة التي تريدها...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>تنزيل بصيغة DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>تنزيل بصيغة PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>تنزيل بصيغة TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>صُغ توكيلًا محدودًا يفوّض بموجبه [الموكِّل] [الوكيل] للقيام بـ [مهام محددة] من [تاريخ البدء] إلى [تاريخ الانتهاء]. اذكر الصلاحيات الممنوحة وحدودها وكيفية انتهائها.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>صُغ اتفاقية عدم إفصاح متبادلة بين [الطرف أ] و[الطرف ب] لمناقشات حول [الغرض]. ضمّنها تعريف المعلومات السرية والالتزامات والاستثناءات والمدة والقانون الواجب التطبيق.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>صُغ عقد إيجار سكني لـ [عنوان العقار] بين [المؤجر] و[المستأجر]. ضمّنه قيمة الإيجار والتأمين ومدة الإيجار والتزامات الصيانة وقواعد السكن ومدد الإشعار.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>صُغ اتفاقية خدمات بين [مقدّم الخدمة] و[العميل] لـ [وصف الخدمات]. غطِّ النطاق والرسوم وشروط الدفع والمدة والإنهاء والمسؤولية والسرية.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>اكتب النصوص وحسّنها وأعد صياغتها لأي مناسبة.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>تعديل الرسالة</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>تعديل العنوان</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>مستند قابل للتعديل
مع التنسيق</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>مساعد البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>اكتب النص هنا...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>اكتب طلبك هنا...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>اكتب طلبك المخصص...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>مخطط مقال</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>الحياة اليومية</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>كل ما تحتاجه للإنشاء والإدارة والحماية.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>مثير</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>ملخص تنفيذي</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>اشرح كيف يحدث التمثيل الضوئي بكلمات بسيطة.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>اشرح كيف يعمل الإنترنت بتشبيه من الحياة اليومية.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>اشرح كيفية حساب نسبة الزيادة المئوية باستخدام القانون الصحيح. مرّ على كل خطوة بأمثلة عملية، واشرح كيفية تفسير النتائج، وأضف تمارين.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>اشرح بوضوح وخطوة بخطوة كيفية تحويل الأعداد العشرية إلى كسور. أضف أمثلة للأعداد العشرية المنتهية والدورية، ووضّح كيفية تبسيط الكسر النهائي.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>اشرح خطوة بخطوة كيفية حل المعادلات التربيعية. تناول طرقًا مثل التحليل إلى عوامل وإكمال المربع والقانون العام. أضف أمثلة محلولة، واشرح متى تكون كل طريقة مناسبة، وأبرز الأخطاء الشائعة التي يجب تجنبها.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>اشرح النسب والتناسب بطريقة واضحة وسهلة الفهم. وضّح كيفية تبسيط النسب وحل مسائل التناسب وتطبيق هذه المفاهيم على مواقف من الحياة الواقعية، مع أمثلة محلولة.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>اشرح ببساطة</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>اشرح نظرية فيثاغورس بعبارات بسيطة. صِف كيف تنطبق على المثلثات القائمة، ووضّح القانون بأمثلة عملية، وقدّم تمارين مع حلول خطوة بخطوة.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>اشرح الفرق بين الطقس والمناخ.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>اشرح النص الذي سألصقه تاليًا بحيث يفهمه طفل في العاشرة.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>اشرح متى يُستخدم الزمن الماضي في الإيطالية، مع ثلاثة أمثلة.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>استكشاف Ploqs</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>استكشف أساسيات الاحتمالات.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>تصدير المحادثة</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>تعذّر تحميل الصورة</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>العائلات</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>فن خيالي</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>تم حفظ الملف.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>اعثر على الاسم المثالي
لمشروعك.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>مدرب اللياقة</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>صحّح نصي</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>بريد متابعة</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>رسالة متابعة</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>لطفل</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>للتعديل
الموسّع</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>رسمي</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>شكوى رسمية</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>الأصدقاء</translation>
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
        <translation>عام</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>إنشاء صور
بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>إنشاء اسم</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>أنشئ كلمات مرور قوية
وآمنة.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>احصل على شرح لأي فكرة بكلمات بسيطة.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>أعطِ تشبيهًا</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>مصحح القواعد</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>مساعدة عملية للمنزل والطعام والسفر.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>فطور صحي</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>مرحبًا!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>المساعدة والدعم</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>ساعدني على وضع ميزانية لرحلة مدتها خمسة أيام.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>تمرين منزلي</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>كيف يمكنني مساعدتك اليوم؟</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>أضفِ طابعًا إنسانيًا على المحتوى [يتضمن التطبيق ميزات متقدمة تحسّن تفاعل المستخدم وتوفّر تجربة سلسة.] بتحسين سهولة القراءة والأسلوب والانسيابية دون تغيير الرسالة.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>أُقرّ بذلك</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>كسر الجليد</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>مولّد الصور</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>فشل إنشاء الصورة. يُرجى المحاولة مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>تم حفظ الصورة بنجاح</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>تقرير حادث</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>المجال</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>المدخلات</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>ملهم</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>جارٍ التثبيت…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>الإنترنت غير متاح</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>قدّم مفهوم الاحتمال بلغة بسيطة. اشرح النواتج والأحداث وفضاءات العيّنة وقوانين الاحتمال بأمثلة من الحياة اليومية، ثم أضف تمارين مع حلولها.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>نوع صورة غير صالح…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>تذكير بفاتورة</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>وصف وظيفي</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>حافظ على صحة نباتاتك
بنصائح ذكية.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>النقاط الأساسية</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>كلمات مفتاحية (اختياري)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>مدرّس اللغات</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>اللغات</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>طويل</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>تعلّم الرياضيات
وحُلّ
المسائل
بسهولة.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>تعلّم الكسور من خلال أمثلة بسيطة.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>تعلّم أساسيات تحليل كثيرات الحدود.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>تعلّم حساب نسبة الزيادة المئوية.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>التعلّم</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>طلب إجازة</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>خطة درس</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>خطاب نوايا</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>أعدّ قائمة أمتعة لعطلة صيفية مدتها أسبوع.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>أعدّ اختبارًا من خمسة أسئلة اختيار من متعدد عن تاريخ العالم.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>أعدّ اختبارًا من خمسة أسئلة عن العلوم الأساسية مع الإجابات في النهاية.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>أعدّ اختبارًا من عشر كلمات إنجليزية لمطابقتها مع معانيها.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>ضع خطة أسبوعية لمبتدئ يريد أن يبدأ الجري.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>اجعله رسميًا</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>اجعله أقصر</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>اجعل النص طبيعيًا
وجذابًا.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>اجعل هذا النص [شكرًا لصبرك بينما يعمل فريقنا على حل المشكلة بأسرع وقت ممكن.] أقل آلية وأكثر ودًّا واحترافية وجاذبية.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>خطة تسويقية</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>أتقن حل المعادلات التربيعية.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>مدرّس الرياضيات</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>مخطط الاجتماعات</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>جدول أعمال اجتماع</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>محضر اجتماع</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>ملاحظات الاجتماع</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>لم تُرسَل الرسالة</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>بسيط</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>طول الاسم المفضّل</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>محادثة جديدة</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>تحديث جديد متاح</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>نشرة إخبارية</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>لا توجد محادثات!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>لا يوجد برنامج بريد</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>لم يُعدّ أي برنامج بريد. نُسخ عنوان الدعم إلى الحافظة:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>لا توجد محادثات مطابقة</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>اتفاقية عدم إفصاح</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بدون</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>خطاب عرض وظيفي</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>رسم زيتي</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>قائمة تهيئة الموظف الجديد</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>مكان واحد لكل الأدوات ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>فقرة واحدة</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>جملة افتتاحية</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>ضع مخططًا لعرض تقديمي من عشر شرائح عن الطاقة المتجددة.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>ضع مخططًا للشرائح ونقاط الحديث.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>المخرجات</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>قائمة الأمتعة</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>خطاب شراكة</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>مولّد كلمات المرور</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>طول كلمة المرور</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>الزمن الماضي</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>لصق النص</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>رسم بالرصاص</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>تقييم الأداء</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>فوتوغرافي</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>فن البكسل</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>خطّط لرحلة هادئة في نهاية الأسبوع إلى مدينة ساحلية.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>خطّط للرحلات والمسارات وقوائم الأمتعة.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>خطّط لعملك ونظّمه واعرضه.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>العناية بالنباتات</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>مثّل دور نادل في مقهى في ألمانيا وتحدّث معي بألمانية بسيطة.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot تطبيق مستقل تابع لجهة خارجية. لسنا تابعين لـ Google أو Gemini، ولا نحظى بتأييدهما أو رعايتهما. نستخدم واجهات Google البرمجية لتوفير ميزات مدعومة بالذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: روبوت محادثة ذكي</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>وثيقة سياسة</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>توكيل رسمي</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>تدرّب على لغة جديدة مع مدرّس صبور.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>جهّز عرض سعر من [شركتك] إلى [العميل] مقابل [قائمة المنتجات أو الخدمات مع الكميات]. ضمّنه أوصاف البنود وأسعار الوحدات والإجماليات ومدة الصلاحية وشروط الدفع والتسليم.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>جارٍ تحضير التحديث…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>اعرض خبرتك في أفضل صورة.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>مساعد العروض التقديمية</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>بيان صحفي</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>وصف منتج</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>احترافي</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>سيرة ذاتية احترافية</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>ملاحظات انطلاق المشروع</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>خطة مشروع</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>الموجّه</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>ملف PDF محمي.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>قدّم مدخلًا مبسّطًا إلى المعادلات الخطية. اشرح المتغيرات والثوابت والمعاملات وكيفية حل المعادلات الخطية ذات المتغير الواحد، مع أمثلة خطوة بخطوة وتمارين.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>عشاء سريع</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>صانع الاختبارات</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>عرض سعر</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>القراءة بصوت عالٍ غير متاحة</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>تحتاج قراءة الإجابات بصوت عالٍ إلى محرك كلام مثل speech-dispatcher أو flite. ثبّت أحدهما لاستخدامها.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>أفكار وصفات</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>خطاب توصية</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>إعادة الإنشاء</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>خطاب مرجعي</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>حسّن النص التالي [عُقد الاجتماع لمراجعة مستجدات المشروع وتقييم التقدّم وتحديد الجوانب التي تحتاج إلى اهتمام.] ليبدو أصيلًا وسلسًا وسهل القراءة.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>إعادة الإنشاء</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>أزل المرفق لتفعيل البحث على الويب</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>أوقف البحث على الويب لتتمكن من الإرفاق</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>عقد إيجار</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>رد بلطف</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>خطاب طلب</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>مقترح بحثي</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>خطاب استقالة</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>معاينة النتيجة</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>منشئ السيرة الذاتية</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>أعد كتابة النص الذي سألصقه تاليًا بنبرة رسمية.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>أعد صياغة هذا النص [تقدّم شركتنا حلولًا فعّالة تحسّن سير العمل والإنتاجية عبر منصات متعددة.] ليبدو أكثر طبيعية ووضوحًا وإنسانية مع الحفاظ على المعنى الأصلي.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>لعب الأدوار</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>تحليل SWOT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>حفظ بصيغة .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>حفظ بصيغة DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>حفظ بصيغة TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>حفظ كمستند Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>البحث في المحادثات...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>البحث في الويب</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>اتفاقية خدمات</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>المشاركة مع الأصدقاء</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>قصير</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>اختصر النص الذي سألصقه تاليًا إلى النصف مع الحفاظ على رسالته الأساسية.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>تمارين بسيطة للبقاء نشيطًا.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>بسّط العبارات الجبرية بسهولة.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>بسّط العبارة الجبرية المعطاة خطوة بخطوة. اجمع الحدود المتشابهة، وطبّق القواعد الجبرية عند الحاجة، واشرح كل تحويل حتى الوصول إلى أبسط صورة.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>مخطط الشرائح</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>منشورات وتعليقات
لوسائل التواصل</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>خطة وسائل التواصل الاجتماعي</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>حُلّ المسألة الجبرية مع عرض كل خطوة بوضوح. اشرح المنطق وراء كل خطوة، وبسّط العبارات بعناية، وتحقق من صحة الإجابة النهائية.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>قراءة بصوت عالٍ</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>ملاحظات المتحدث</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>مربع</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>إجراء تشغيل قياسي</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>قصص</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>الإطالة</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>دليل مذاكرة</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>اقترح عشاءً سريعًا بالمعكرونة والخضار يُحضَّر في عشرين دقيقة.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>اقترح وصفة تستخدم بقايا الأرز والبيض.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>اقترح روتين إطالة قصيرًا لمن يجلسون طوال اليوم.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>اقترح خمسة أسئلة قصيرة لكسر الجليد في اجتماع فريق عن بُعد.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>اقترح ثلاث أفكار لفطور صحي لأسبوع مزدحم.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>اقترح ثلاث جمل افتتاحية قوية لكلمة عن العمل الجماعي.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>لخّص النص الذي سألصقه تاليًا في خمس نقاط.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>لخّص النص الذي سألصقه تاليًا في فقرة قصيرة واحدة.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>الملخِّص</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>الملخص</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>ملف TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>الجمهور المستهدف</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>علّم خطوة بخطوة كيفية تحليل كثيرات الحدود إلى عوامل. اشرح الأساليب الشائعة، ومنها إخراج العامل المشترك الأكبر وتحليل ثلاثيات الحدود والتعرّف على الأنماط الخاصة، مع أمثلة محلولة.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>علّمني عشر عبارات يومية مفيدة بالإسبانية مع معانيها.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>علّم أساسيات الكسور بطريقة مناسبة للمبتدئين. اشرح الكسور المتكافئة وتبسيط الكسور ومقارنتها والعمليات الأساسية باستخدام أمثلة واضحة وتمارين.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>شروط الخدمة</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>اختبر نفسك بأسئلة سريعة.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>خطاب شكر</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>تعذّر فتح مخزن المحادثات، لذا تُحفَظ محادثات هذه الجلسة في الذاكرة فقط وستضيع عند إغلاق Ploq.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>تعذّر حفظ الملف.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>يتجاوز الملف المحدد الحد المسموح به وهو 10 ميغابايت.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>تعذّر الوصول إلى الخادم. عادت رسالتك إلى حقل النص: تحقّق من اتصالك وأرسلها مرة أخرى.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>معالجة الذكاء الاصطناعي لدى طرف ثالث</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>انقطعت هذه الإجابة قبل أن تكتمل.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>هذا الملف محمي بكلمة مرور ولا يمكن الوصول إليه. يُرجى تحميل ملف آخر.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>لم يعد هذا الإصدار مدعومًا.
حدّث التطبيق لمواصلة استخدامه.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>متأنٍّ</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>الأسلوب</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>مخطط الرحلات</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>ميزانية السفر</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>النماذج الرائجة</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>الأدوات الرائجة</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>جرّب مثالًا</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>حوّل أفكارك إلى صور
مذهلة في لحظات.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>حوّل النص الطويل إلى نقاطه الأساسية.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>حوّل مهام وظيفتي إلى ثلاث نقاط إنجاز في السيرة الذاتية.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>حوّل ملاحظات الاجتماع الأولية التي سألصقها تاليًا إلى ملخص مرتب مع المهام المطلوبة.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>افهم موضوعات جديدة خطوة بخطوة.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>افهم النسب والتناسب بوضوح.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>افهم نظرية فيثاغورس بالأمثلة.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>تحديث التطبيق</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>حدّث الآن</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>التحديث مطلوب</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>حدّث الآن للاستمتاع بأحدث
الميزات والتغييرات.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>ارفع الآن</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>رفع صورة النبتة</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>ارفع صورتك أو اسحبها وأفلتها
هنا (الحد الأقصى: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>استخدم البقايا</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>المفردات</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>ألوان مائية</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>البحث على الويب</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>البحث على الويب غير متاح لهذا النموذج</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>رحلة نهاية الأسبوع</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>خطة أسبوعية</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>تحديث أسبوعي للحالة</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>مرحبًا بك في Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>ما هذا النبات، وماذا تلاحظ عن حالته في هذه الصورة؟</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>مستند Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>كلمات تريد تضمينها في اسم نشاطك التجاري.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>العمل</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>حُلّ مسألة جبرية خطوة بخطوة.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>تاريخ العالم</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>اكتب تحليل SWOT لـ [الشركة أو المنتج]. اذكر أهم نقاط القوة والضعف والفرص والتهديدات مع شرح موجز لكل منها، واختم بثلاث توصيات استراتيجية.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>اكتب طلب ميزانية إلى [المعتمِد] بمبلغ [المبلغ] لتمويل [المشروع أو الشراء]. اشرح الحاجة وتفصيل التكاليف والفوائد المتوقعة وعواقب عدم التمويل.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>اكتب عرضًا تجاريًا من [اسم الشركة] يقدّم [منتج أو خدمة] إلى [العميل]. ضمّنه ملخصًا تنفيذيًا ومشكلة العميل والحل المقترح والمخرجات والجدول الزمني والأسعار والخطوات التالية.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>اكتب سياسة للشركة بشأن [الموضوع، مثل العمل عن بُعد] لـ [الشركة]. ضمّنها الغرض والنطاق والقواعد والمسؤوليات والإجراءات وتاريخ السريان.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>اكتب ملفًا تعريفيًا لـ [اسم الشركة]، وهي شركة في مجال [القطاع] تأسست عام [السنة]. صِف رسالتها وخدماتها وأبرز عملائها وفريقها وإنجازاتها وبيانات التواصل.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>اكتب خطاب تقديم لوظيفة مساعد تسويق.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>اكتب خطاب تقديم لوظيفة [المسمى الوظيفي] في [الشركة]. أبرز خبرتي في [المجال] وأهم إنجازاتي ولماذا أنا مناسب للدور وللشركة.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>اكتب دراسة حالة عن كيفية استخدام [العميل] لـ [المنتج أو الخدمة] لحل [المشكلة]. صِف التحدي والحل والنتائج القابلة للقياس وأضف اقتباسًا من العميل.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>اكتب رسالة بريد متابعة بعد اجتماع مع [شخص أو شركة] حول [الموضوع]. اشكرهم ولخّص ما اتُّفق عليه واذكر الخطوات التالية مع مواعيدها وادعُهم لإضافة ما فات.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>اكتب خطاب شكوى رسميًا إلى [الشركة] بشأن [مشكلة في المنتج أو الخدمة] حدثت في [التاريخ]. صِف المشكلة وأثرها وما جرّبته بالفعل والحل الذي أتوقعه.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>اكتب خطابًا رسميًا إلى [اسم الشركة] تقترح فيه شراكة في مجال [مجال التعاون]. اشرح المنافع المتبادلة وما سيقدّمه كل طرف واقترح اجتماعًا لمناقشة التفاصيل.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>اكتب خطابًا رسميًا إلى [المستلم] تطلب فيه [ما تحتاجه]. اشرح سبب الطلب والتفاصيل ذات الصلة والموعد المطلوب للرد.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>اكتب رسالة ودية ترفض عرضًا مع إبقاء الباب مفتوحًا.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>اكتب وصفًا وظيفيًا لوظيفة [المسمى الوظيفي] في [الشركة]. ضمّنه نظرة عامة على الدور والمسؤوليات الرئيسية والمؤهلات المطلوبة والمهارات المفضلة وظروف العمل وطريقة التقديم.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>اكتب خطاب عرض وظيفي إلى [اسم المرشح] لوظيفة [المسمى الوظيفي]. اذكر تاريخ البدء والراتب والمزايا وساعات العمل والمدير المباشر والموعد النهائي للقبول.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>اكتب طلب إجازة إلى [اسم المدير] للحصول على [نوع الإجازة] من [تاريخ البدء] إلى [تاريخ الانتهاء] بسبب [السبب]. اذكر ترتيبات تسليم العمل وإمكانية التواصل.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>اكتب خطاب نوايا من [شركتك] إلى [الطرف الآخر] يعبّر عن نية [الشراء أو الشراكة أو الاستثمار] بشأن [الموضوع]. لخّص الشروط الرئيسية والخطوات التالية.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>اكتب خطاب توصية لـ [اسم الطالب] المتقدم إلى [البرنامج أو الجامعة]. صِف كيف أعرفه ونقاط قوته الأكاديمية وشخصيته ولماذا سينجح.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>اكتب خطابًا إلى عملاء [الشركة] يعلن عن [التغيير، مثل مواعيد عمل جديدة أو تغيير في الأسعار] اعتبارًا من [التاريخ]. اشرح السبب وما يعنيه لهم ومن يمكنهم التواصل معه.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>اكتب نشرة إخبارية شهرية لـ [الشركة أو المجتمع] عن شهر [الشهر]. ضمّنها مقدمة قصيرة وثلاثة أخبار وفعالية قادمة ودعوة إلى اتخاذ إجراء.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>اكتب ملخصًا تنفيذيًا من صفحة واحدة عن [مشروع أو تقرير] للإدارة العليا. اذكر الهدف وأهم النتائج والتوصية والأثر المتوقع بلغة واضحة وموجزة.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>اكتب تقييم أداء لـ [اسم الموظف]، [المسمى الوظيفي]، عن الفترة [الفترة]. قيّم الأهداف المحققة ونقاط القوة ومجالات التحسين وحدّد ثلاثة أهداف للفترة التالية.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>اكتب تذكيرًا مهذبًا بالدفع إلى [العميل] بشأن الفاتورة رقم [الرقم] بمبلغ [المبلغ] المستحقة في [التاريخ]. أعد ذكر بيانات الدفع واطلب تأكيد موعد السداد.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>اكتب ردًا مهذبًا على رسالة بريد تطلب اجتماعًا في الأسبوع القادم.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>اكتب بيانًا صحفيًا يعلن عن [الخبر، مثل إطلاق منتج] من [الشركة] في [التاريخ]. ضمّنه عنوانًا وفقرة افتتاحية قوية واقتباسًا من [المتحدث] والتفاصيل الرئيسية ونبذة عن الشركة.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>اكتب سياسة خصوصية لـ [اسم الموقع أو التطبيق]. اشرح البيانات الشخصية التي تُجمع ولماذا وكيف تُخزّن وتُحمى ومع من تُشارك وكيف يمارس المستخدمون حقوقهم.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>اكتب وصفًا لمنتج [اسم المنتج]، وهو [نوع المنتج] لـ [العميل المستهدف]. أبرز ميزاته الرئيسية وفوائده وما يميّزه بأسلوب مقنع.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>اكتب خطاب اعتذار مهنيًا من [الشركة] إلى [العميل] بشأن [المشكلة]. اعترف بالمشكلة وتحمّل المسؤولية واشرح الإجراءات التصحيحية وقدّم [التعويض].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>اكتب خطاب استقالة مهنيًا إلى [اسم المدير] في [الشركة]. اذكر آخر يوم عمل لي، [التاريخ]، واشكره على الفرص واعرض المساعدة في تسليم المهام.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>اكتب خطابًا مرجعيًا لـ [الاسم] الذي عمل [المسمى الوظيفي] تحت إشرافي من [تاريخ البدء] إلى [تاريخ الانتهاء]. صِف مسؤولياته ونقاط قوته وإنجازاته.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>اكتب مقترحًا بحثيًا عن [موضوع البحث]. ضمّنه الخلفية وأسئلة البحث والأهداف والمنهجية والنتائج المتوقعة والجدول الزمني وعناوين قسم المراجع.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>اكتب رسالة متابعة قصيرة بعد مقابلة عمل.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>اكتب ملخصًا مهنيًا قصيرًا لسيرة ذاتية لمطوّر ويب مبتدئ.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>اكتب إجراء تشغيل قياسيًا لـ [العملية] في [الشركة]. ضمّنه الغرض والنطاق والأدوار والمواد اللازمة وتعليمات مرقّمة خطوة بخطوة وفحوصات الجودة.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>اكتب للمساهمين ملخصًا لاجتماع مجلس إدارة [المؤسسة] في [التاريخ]. غطِّ النتائج المالية والقرارات الاستراتيجية والقرارات المعتمدة والأولويات القادمة.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>اكتب منهجًا لمقرر مدته [العدد] أسابيع عن [المادة] لـ [الجمهور]. ضمّنه وصف المقرر والأهداف والموضوعات الأسبوعية والقراءات والواجبات ونظام التقييم والقواعد.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>اكتب خطاب شكر إلى [المستلم] على [السبب]. عبّر عن تقدير محدد واذكر الفرق الذي أحدثه واختم بأسلوب ودود ومهني.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>اكتب تقرير حالة أسبوعيًا لـ [المشروع أو الفريق] عن أسبوع [التاريخ]. لخّص العمل المنجز والعمل الجاري والعوائق والمخاطر وأولويات الأسبوع القادم.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>اكتب جدول أعمال لاجتماع فريق مدته ساعة عن إطلاق منتج.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>اكتب تقريرًا عن [الحادث] الذي وقع في [الموقع] بتاريخ [التاريخ]. صِف ما حدث والأشخاص المعنيين والأثر والإجراءات الفورية المتخذة وتدابير منع تكراره.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>اكتب مذكرة داخلية إلى [القسم أو جميع الموظفين] من [المرسل] حول [الموضوع]. اذكر الغرض والمعلومات الأساسية وما يجب على الموظفين فعله وموعده.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>اكتب دليل هوية لـ [اسم العلامة التجارية]. صِف رسالة العلامة وشخصيتها ونبرة صوتها واستخدام الشعار ولوحة الألوان والخطوط وأمثلة لما يجب فعله وتجنّبه.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>اكتب رسائل بريد واضحة بالنبرة المناسبة.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>اكتب محضرًا رسميًا لاجتماع [الفريق أو اللجنة] المنعقد في [التاريخ]. ضمّنه الحضور وبنود جدول الأعمال وملخص كل نقاش والقرارات المتخذة والمهام مع المسؤولين والمواعيد النهائية.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>اكتب ملاحظات اجتماع انطلاق مشروع [اسم المشروع]. غطِّ الأهداف والنطاق والأدوار والمسؤوليات والمراحل الرئيسية وخطة التواصل والأسئلة المفتوحة.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>اكتب ملاحظات المتحدث لشريحة تعرض نتائجنا الفصلية.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>اكتب شروط الخدمة لـ [اسم الموقع أو التطبيق]، [وصف موجز]. غطِّ قبول الشروط وحسابات المستخدمين والاستخدام المقبول والمدفوعات والملكية الفكرية وإخلاء المسؤولية والإنهاء.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>الكتابة</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>رفيقك الذكي للبحث والتحليل والمزيد.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>تم حفظ محادثتك. يمكنك الرجوع إليها متى احتجت.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>لا يمكن حفظ محادثاتك</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>تم حفظ ملفك بنجاح. يمكنك الرجوع إليه في أي وقت.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>تم حفظ صورتك. يمكنك الرجوع إليها متى احتجت</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>تُرسَل رسائلك وأي ملفات ترفقها، بما في ذلك الصور وملفات PDF والمستندات، إلى Google Gemini لإنشاء الردود. لا يُنقل إلا المحتوى الذي تختار إرساله، ويُعالَج وفق شروطهم وسياسة الخصوصية الخاصة بهم. ولا تتم مشاركة أي بيانات شخصية أو بيانات جهاز أخرى معهم.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ الشؤون القانونية</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ الخطابات</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 التعليم</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 الأعمال</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 الاجتماعات</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 التسويق</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ المكتب</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 المسار المهني</translation>
    </message>
</context>
</TS>
