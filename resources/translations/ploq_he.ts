<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>רינדור תלת־ממדי</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>גן יפני עם בריכת קוי וגשר עץ.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>חממה ויקטוריאנית מלאה בצמחים אקזוטיים.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>יער במבוק שקרני אור חודרות דרכו.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>שוק לילה הומה המואר במאות פנסי נייר.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>נמל חלל הומה עם חלליות המגיעות מגלקסיות רחוקות.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>קניון שנחצב בידי נהר תחת שמיים ורודים.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>חתול אסטרונאוט מרחף בתוך חללית.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>שביל פריחת דובדבן המוביל למקדש הררי.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>עיר של מנגנוני שעון שבה לכל בניין יש גלגלי שיניים.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>שונית אלמוגים צבעונית השופעת בדגים טרופיים.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>בקתה נעימה ליד הר מושלג.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>מטבח נעים עם לחם טרי המתקרר על השולחן.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>ספרייה נעימה עם כורסאות ואח מבוערת.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>פינת קריאה נעימה ליד חלון גשום.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>מערת קריסטל הנוצצת באבני חן סגולות וכחולות.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>סמטת סייברפאנק עם הולוגרמות ופתחי אוורור מהבילים.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>שיירת גמלים במדבר חוצה דיונות זהובות.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>נווה מדבר עם דקלים גבוהים תחת שקיעה לוהטת.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>דרקון ישן על הר של מטבעות זהב.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>כפר פיות הבנוי בתוך פטריות ענק.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>משפחת פינגווינים מצטופפת יחד בסופת שלג.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>שדה חמניות הנמתח לעבר הרים רחוקים.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>שדה צבעונים עם טחנת רוח ברקע.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>צי של סירות נייר שט ברחוב גשום.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>אי מרחף עם מפלים הנשפכים אל העננים.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>פסטיבל פנסים צפים מעל נהר שקט.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>מזח ערפילי הנמשך אל ים אפור ושקט.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>מפל קפוא הנוצץ בשמש החורף.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>עיר עתידנית על מאדים עם מבני כיפה ונופים שעברו הארצה.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>נוף עירוני עתידני עם מכוניות מעופפות ואורות ניאון.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>רכבת עתידנית גולשת דרך מנהרת זכוכית.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>צב ענק הנושא כפר זעיר על שריונו.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>עץ ענק הנושא עיר זוהרת בין ענפיו.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>עיר בכיפת זכוכית בקרקעית האוקיינוס.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>להקת מדוזות זוהרות נסחפת באוקיינוס חשוך.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>קתדרלה גותית המוארת בנרות בחצות.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>אולם נשפים מפואר עם נברשות זהב ורקדנים.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>אחוזה רדופה על גבעה בזמן סופת רעמים.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>עדר סוסי בר דוהר על פני ערבה פתוחה.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>בית בסגנון הוביטים הבנוי בתוך צלע גבעה מוריקה.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>פסטיבל כדורים פורחים מעל גבעות ירוקות מתגלגלות.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>יונק דבש לוגם צוף מפרח בוהק.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>אביר הניצב מול גולם אבן ענק בעיר הרוסה.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>שדה לבנדר בפרובנס בשעת הזהב.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>מגדלור זקוף מול אוקיינוס סוער.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>קרנבל תוסס עם גלגל ענק בשעת בין ערביים.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>כביש בודד במדבר תחת שמיים מלאי כוכבים.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>חנות שיקויים קסומה מלאה בבקבוקים זוהרים.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>אריה מלכותי נח על סלע בשקיעה.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>אחו של פרחי בר עם פרפרים באביב.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>כפר מימי הביניים חוגג את חג הקציר.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>לגונת בתולות ים החבויה מאחורי צוקי ים.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>אגם הררי המשקף פסגות מושלגות בזריחה.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>כפר הררי עם טרסות של שדות אורז.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>יער מיסטי עם עצים זוהרים תחת שמי כוכבים.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>מכון משחקי ארקייד מואר בניאון משנות השמונים.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>פנדה אוכל במבוק ביער הררי ערפילי.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>מנזר זן שליו מוקף במבוק.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>עוף החול קם מן הלהבות על רקע שמיים אפלים.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>ספינת פיראטים נאבקת בגלים ענקיים תחת ירח מלא.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>דובה לבנה וגורה הולכים על הקרח הארקטי.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>נמל שקט עם שחר, סירות דייגים ושחפים.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>רחוב גשום בעיר המשקף שלטי חנויות צבעוניים.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>שועל אדום מכורבל וישן ביער אורנים מושלג.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>נהר מתפתל בקניון של סלעים אדומים.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>רובוט גנן המטפל בפרחים בחממה.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>גינה על הגג המשקיפה על עיר נוצצת בלילה.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>סירת מפרש נסחפת על ים שקט בשעת דמדומים.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>סמוראי עומד בשדה של עשב גבוה בשעת בין הערביים.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>מעבדה תת־קרקעית סודית שבה מדענים מטורפים עורכים ניסויים אסורים.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>חוף שליו עם עצי דקל ומים צלולים כבדולח.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>כפר מנומנם תחת שמיכה של שלג טרי.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>בית קפה קטן ברחוב מרוצף אבנים בפריז.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>נמר שלג משוטט לאורך רכס הררי סלעי.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>בקתה הררית מושלגת הזוהרת באור חם.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>ינשוף שלג יושב על ענף תחת הזוהר הצפוני.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>תחנת חלל המקיפה כוכב לכת בעל טבעות בזריחה.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>לווייתן חלל שוחה בתוך ערפילית צבעונית.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>ספינת אוויר בסגנון סטימפאנק השטה מעל עיר של מגדלי פליז.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>סערה של עלי שלכת צבעוניים בפארק עירוני.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>נגן רחוב מנגן בכינור בגשם.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>קיפוד זעיר עם צעיף ביער סתווי.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>תחנת רכבת בעננים עם רכבות מעופפות.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>כפר בתי עץ על העצים המחוברים בגשרי חבלים.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>אי טרופי במבט מלמעלה עם מים בצבע טורקיז.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>ספינה ויקינגית שטה בין פיורדים קפואים.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>מכונית וינטג' חונה ליד דיינר על כביש 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>רכבת עתיקה חוצה גשר אבן בסתיו.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>הר געש מתפרץ תחת שמי לילה זרועי כוכבים.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>מפל הנשפך לבריכה טורקיזית בג'ונגל.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>ארץ ממתקים דמיונית עם עצי סוכריות על מקל ונהרות קקאו.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>מגדל של קוסם עם ספרים וחפצים קסומים.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>שם עסק AI</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>מחולל שמות לעסקים AI</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>מחולל מסמכים AI</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>האנשת טקסט AI</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>מחולל תמונות AI</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>מחולל סיסמאות AI</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>הנחיית AI</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>הישגים</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>הוספת אותיות</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>הוספת ספרות</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>הוספת תמונות וקבצים</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>הוספת תווים מיוחדים</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>סדר יום</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>סדרי יום וסיכומים לפגישות ממוקדות.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>פארק שעשועים נטוש שמכוסה בצמחים מטפסים.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>נדרש חיבור פעיל לאינטרנט כדי להמשיך.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>מקדש עתיק החבוי עמוק ביער גשם ערפילי.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>אסטרונאוט נועץ דגל על כוכב לכת זר.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>עיר של אלפים הבנויה בין עצים עתיקים ענקיים.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>טירה מכושפת על ראש גבעה מוקפת ערפל.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>יער מכושף שבו העצים שרים שירי קדם.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>חנות ספרים ישנה עם מדפים מתנשאים וחתול ישן.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>ממלכה תת־ימית עם ארמונות אלמוגים ודגים זוהרים.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>אנימה</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>מכתב הודעה</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>מכתב התנצלות</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>מראה האפליקציה</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>האם למחוק את כל הצ'אטים? לא ניתן לבטל פעולה זו.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>האם למחוק את הצ'אט הזה? לא ניתן לבטל פעולה זו.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>סגנון אמנותי</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>שאלו כל שאלה במתמטיקה או בחרו נושא שתרצו ללמוד.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>יחס גובה־רוחב</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>קבצים מצורפים אינם זמינים במודל זה</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>מדע בסיסי</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>מתאים לשיתוף
ולהדפסה</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>סיכום ישיבת דירקטוריון</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>ספר מותג</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>בקשת תקציב</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>בסיס איתן במשוואות ליניאריות.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>סוג העסק</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>מתווה תוכנית עסקית</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>הצעה עסקית</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>המשך השימוש מהווה הסכמה ל</translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>חישוב מדויק של שטח עיגול.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>חשב את שטח העיגול לפי הרדיוס הנתון. הצג את הנוסחה המלאה, הסבר כל שלב בחישוב, הצב את הערכים נכון ותן את התשובה הסופית ביחידות המתאימות.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>צ'אט</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>היסטוריית צ'אטים</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>הצ'אט נשמר</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>בחירת פורמט קובץ</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>קולנוע</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>קולנועי</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>קלאסי</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>בלוק קוד</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>עמיתים</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>מזכר פנימי</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>פרופיל חברה</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>השווה בין שני רעיונות</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>מסביר מושגים</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>בטוח בעצמו</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>המרת שברים עשרוניים לשברים מצומצמים.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>המר את הטקסט בסגנון AI הזה [הפלטפורמה משתמשת ב-AI כדי ליצור תשובות מהירות, מדויקות ומותאמות להקשר.] לשפה טבעית, מקצועית ונוחה לקריאה.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>בשלו משהו טעים ממה שיש לכם.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>הועתק</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>הועתק ללוח</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>העתקת הסיסמה</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>תקנו דקדוק ואיות ושמרו על הסגנון שלכם.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>תקן את הדקדוק והאיות של הטקסט שאדביק מיד בלי לשנות את משמעותו.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>סילבוס קורס</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>מכתב מקדים</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>צור תוכנית עסקית עבור [סוג העסק] ב[עיר או אזור]. כסה את תיאור העסק, שוק היעד, התחרות, אסטרטגיית השיווק, התפעול, צוות ההנהלה וסקירה פיננסית לשלוש שנים.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>צור מתווה מפורט לחיבור הטוען ש[טענה]. תן מבוא עם הטענה, שלושה חלקים מרכזיים עם נימוקים וראיות, טיעוני נגד וסיכום.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>צור מערך שיעור בן [משך] דקות ב[מקצוע] בנושא [נושא] עבור [כיתה או רמה]. כלול מטרות למידה, חומרים, פתיחה, פעילויות, הערכה ושיעורי בית.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>צור תוכנית שיווק עבור [מוצר או שירות] המיועדת ל[קהל יעד]. כלול מטרות, מיצוב, ערוצים, לוח תוכן לשלושה חודשים, תקציב ומדדי הצלחה.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>צור קורות חיים מקצועיים עבור [שם], [תפקיד] עם [מספר] שנות ניסיון בתחום [תחום]. כלול תקציר פרופיל, כישורים מרכזיים, ניסיון תעסוקתי עם הישגים, השכלה והסמכות.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>צור תוכנית פרויקט עבור [שם הפרויקט]. כלול מטרות, היקף, תוצרים, לוח זמנים עם אבני דרך, תפקידי צוות, תקציב, סיכונים ואופן הדיווח על ההתקדמות.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>צור מדריך למידה עבור [מקצוע או מבחן] המכסה [נושאים]. סכם מושגי מפתח, הגדרות ונוסחאות, והוסף עשר שאלות תרגול עם תשובות.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>בנה אימון ביתי של עשרים דקות בלי ציוד.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>צור תוכנית לרשתות חברתיות לשבועיים עבור [מותג] ב[פלטפורמות]. ציין את מטרת כל שבוע ופוסט לכל יום עם טקסט, פורמט ושעה מומלצת.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>צור סדר יום לפגישה בת [משך] דקות בנושא [נושא] עם [משתתפים]. פרט כל סעיף עם המציג וחלון הזמן, וציין את מטרת הפגישה.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>צור רשימת קליטה ל[תפקיד] חדש המצטרף ל[חברה]. ארגן אותה לפי לפני היום הראשון, היום הראשון, השבוע הראשון והחודש הראשון, עם אחראי לכל משימה.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>יצירה ועריכה של מסמכים
בקלות.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>סיפור לקוח</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>ביטויים יומיומיים</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>כהה</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>תאריך יצירה</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>דחיית הצעה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>למחוק את כל הצ'אטים?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>למחוק את הצ'אט?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>תארו את התמונה...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>הורדה</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>הורדה כ-DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>הורדה כ-PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>הורדה כ-TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>מוריד</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>נסח ייפוי כוח מוגבל שבו [מייפה הכוח] מסמיך את [מיופה הכוח] לבצע [משימות מסוימות] מ[תאריך התחלה] עד [תאריך סיום]. ציין את הסמכויות שניתנו, את גבולותיהן ואת אופן סיומן.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>נסח הסכם סודיות הדדי בין [צד א'] ל[צד ב'] לשיחות בנושא [מטרה]. כלול הגדרה של מידע סודי, התחייבויות, חריגים, תקופה והדין החל.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>נסח חוזה שכירות למגורים עבור [כתובת הנכס] בין [המשכיר] ל[השוכר]. כלול דמי שכירות, פיקדון, תקופת שכירות, חובות תחזוקה, כללי הבית ותקופות הודעה מוקדמת.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>נסח הסכם שירותים בין [נותן השירות] ל[לקוח] עבור [תיאור השירותים]. כסה היקף, תמורה, תנאי תשלום, משך, סיום, אחריות וסודיות.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>נסחו, לטשו ועצבו מחדש טקסטים לכל אירוע.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>עריכת הודעה</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>עריכת כותרת</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>מסמך ניתן לעריכה
עם עיצוב</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>עוזר אימייל</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>כתבו כאן טקסט...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>כתבו כאן את ההנחיה...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>כתבו בקשה מותאמת אישית...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>מתווה לחיבור</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>חיי היומיום</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>כל מה שצריך כדי ליצור, לנהל ולאבטח.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>מלהיב</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>תקציר מנהלים</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>הסבר במילים פשוטות איך פוטוסינתזה עובדת.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>הסבר איך האינטרנט עובד בעזרת אנלוגיה מחיי היומיום.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>הסבר איך מחשבים אחוז עלייה בעזרת הנוסחה הנכונה. עבור על כל שלב עם דוגמאות מעשיות, הסבר איך לפרש את התוצאות והוסף תרגילים.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>הסבר בבירור, שלב אחר שלב, איך ממירים מספרים עשרוניים לשברים. הוסף דוגמאות לשברים עשרוניים סופיים ומחזוריים והראה איך לצמצם את השבר הסופי.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>הסבר שלב אחר שלב איך פותרים משוואות ריבועיות. כסה שיטות כמו פירוק לגורמים, השלמה לריבוע ונוסחת השורשים. הוסף דוגמאות פתורות, הסבר מתי כל שיטה מתאימה והדגש טעויות נפוצות שכדאי להימנע מהן.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>הסבר יחסים ופרופורציות בצורה ברורה ומובנת. הראה איך מפשטים יחסים, פותרים בעיות פרופורציה ומיישמים את המושגים במצבים מהחיים, עם דוגמאות פתורות.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>הסבר בפשטות</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>הסבר את משפט פיתגורס במילים פשוטות. תאר איך הוא חל על משולשים ישרי זווית, הדגם את הנוסחה בדוגמאות מעשיות וספק תרגילים עם פתרונות שלב אחר שלב.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>הסבר את ההבדל בין מזג אוויר לאקלים.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>הסבר את הטקסט שאדביק מיד כך שילד בן עשר יבין אותו.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>הסבר מתי משתמשים בזמן עבר באיטלקית, עם שלוש דוגמאות.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>גילוי Ploqs</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>היכרות עם יסודות ההסתברות.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ייצוא</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>ייצוא צ'אט</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>הייצוא נכשל</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>טעינת התמונה נכשלה</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>משפחות</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>אמנות פנטזיה</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>הקובץ נשמר.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>הקובץ גדול מדי</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>מצאו את השם המושלם
למיזם שלכם.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>מאמן כושר</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>תקן את הטקסט שלי</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>מייל המשך</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>הודעת המשך</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>לילד</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>לעריכה
מקיפה</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>רשמי</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>תלונה רשמית</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>חברים</translation>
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
        <translation>כללי</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>יצירה</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>יצירת תמונות
בבינה מלאכותית</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>יצירת שם</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>יצירת סיסמאות חזקות
ובטוחות.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>קבלו הסבר לכל רעיון במילים פשוטות.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>תן אנלוגיה</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>מתקן דקדוק</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>עזרה שימושית לבית, לאוכל ולטיולים.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>ארוחת בוקר בריאה</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>שלום!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>עזרה ותמיכה</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>עזור לי לתכנן תקציב לטיול של חמישה ימים.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>אימון ביתי</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>איך אפשר לעזור היום?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>האנש את התוכן [האפליקציה כוללת תכונות מתקדמות שמשפרות את האינטראקציה עם המשתמש ויוצרות חוויה חלקה.] על ידי שיפור הקריאות, הטון והזרימה בלי לשנות את המסר.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>אני מאשר/ת</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>שוברי קרח</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>מחולל תמונות</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>יצירת התמונה נכשלה. נסו שוב בעוד רגע.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>התמונה נשמרה בהצלחה</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>דוח אירוע</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>תחום</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>קלט</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>מעורר השראה</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>מתקין…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>אין חיבור לאינטרנט</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>הצג את מושג ההסתברות בשפה פשוטה. הסבר תוצאות, מאורעות, מרחבי מדגם ונוסחאות הסתברות בעזרת דוגמאות מחיי היום-יום, ואחר כך תרגילים עם פתרונות.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>סוג תמונה לא חוקי…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>תזכורת לתשלום חשבונית</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>תיאור משרה</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>שמרו על צמחים בריאים
עם טיפים חכמים.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>נקודות עיקריות</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>מילות מפתח (אופציונלי)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>מורה לשפות</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>שפות</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>ארוך</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>הפעלה בכניסה למערכת</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>ללמוד מתמטיקה
ולפתור
בעיות
בקלות.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>לימוד שברים בעזרת דוגמאות פשוטות.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>יסודות הפירוק לגורמים של פולינומים.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>חישוב אחוז עלייה.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>למידה</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>בקשת חופשה</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>מערך שיעור</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>מכתב כוונות</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>בהיר</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>הכן רשימת ציוד לחופשת קיץ של שבוע.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>הכן חידון של חמש שאלות אמריקאיות על היסטוריה עולמית.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>הכן חידון של חמש שאלות על מדע בסיסי, עם התשובות בסוף.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>הכן חידון של עשר מילים באנגלית להתאמה עם הפירוש שלהן.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>הכן תוכנית שבועית למתחיל שרוצה להתחיל לרוץ.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>הפוך לרשמי</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>קצר את זה</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>טקסט שנשמע טבעי
ומעניין.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>הפוך את הטקסט הזה [תודה על הסבלנות בזמן שהצוות שלנו פועל לפתור את הבעיה מהר ככל האפשר.] לפחות רובוטי ויותר שיחתי, מקצועי ומושך.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>תוכנית שיווק</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>שליטה בפתרון משוואות ריבועיות.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>מורה למתמטיקה</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>בינוני</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>מתכנן פגישות</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>סדר יום לפגישה</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>פרוטוקול פגישה</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>סיכום פגישה</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>ההודעה לא נשלחה</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>מינימליסטי</translation>
    </message>
    <message>
        <source>More</source>
        <translation>עוד</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>אורך השם המועדף</translation>
    </message>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>צ'אט חדש</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>עדכון חדש זמין</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>ניוזלטר</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>אין שיחות!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>אין תוכנת דואר</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>לא הוגדרה תוכנת דואר. כתובת התמיכה הועתקה ללוח:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>אין צ'אטים תואמים</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>הסכם סודיות</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>לא עכשיו</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>מכתב הצעת עבודה</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>ציור שמן</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>רשימת קליטה לעובד חדש</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>מקום אחד, כל הכלים ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>פסקה אחת</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>משפט פתיחה</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>בנה מתווה למצגת של עשרה שקפים על אנרגיה מתחדשת.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>בנו מתווה לשקפים ולנקודות הדיבור.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>פלט</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>רשימת ציוד</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>מכתב שותפות</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>מחולל סיסמאות</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>אורך הסיסמה</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>זמן עבר</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>הדבקת טקסט</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>סקיצה בעיפרון</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>הערכת ביצועים</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>צילומי</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>אמנות פיקסלים</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>תכנן טיול סוף שבוע רגוע לעיר על חוף הים.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>תכננו טיולים, מסלולים ורשימות ציוד.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>תכננו, ארגנו והציגו את העבודה שלכם.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>טיפול בצמחים</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>שחק מלצר בבית קפה בגרמניה ודבר איתי בגרמנית פשוטה.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot היא אפליקציה עצמאית של צד שלישי. איננו קשורים ל-Google או ל-Gemini, ואיננו מאושרים או ממומנים על ידם. אנחנו משתמשים בממשקי ה-API של Google כדי לספק תכונות מבוססות AI.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: צ'אטבוט AI</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>מסמך מדיניות</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>לאורך</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>ייפוי כוח</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>תרגלו שפה חדשה עם מורה סבלני.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>הכן הצעת מחיר מ[החברה שלך] ל[לקוח] עבור [רשימת מוצרים או שירותים עם כמויות]. כלול תיאורי פריטים, מחירי יחידה, סכומים, תוקף, תנאי תשלום ותנאי אספקה.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>מכין עדכון…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>הציגו את הניסיון שלכם במיטבו.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>עוזר מצגות</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>הודעה לעיתונות</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>מדיניות פרטיות</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>מדיניות פרטיות</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>תיאור מוצר</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>מקצועי</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>קורות חיים מקצועיים</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>סיכום פגישת פתיחת פרויקט</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>תוכנית פרויקט</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>הנחיה</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>קובץ PDF מוגן.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>הצג מבוא ידידותי למתחילים למשוואות ליניאריות. הסבר משתנים, קבועים ומקדמים ואיך פותרים משוואות ליניאריות עם נעלם אחד, עם דוגמאות שלב אחר שלב ותרגילים.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>ארוחת ערב מהירה</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>יוצר חידונים</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>הצעת מחיר</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>הקראה בקול אינה זמינה</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>הקראת תשובות בקול דורשת מנוע דיבור, כמו speech-dispatcher או flite. התקן אחד כדי להשתמש בה.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>רעיונות למתכונים</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>מכתב המלצה</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>צור מחדש</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>מכתב המלצה מעבודה</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>שפר את הטקסט הבא [הפגישה נערכה כדי לסקור עדכונים בפרויקט, להעריך את ההתקדמות ולזהות תחומים שדורשים תשומת לב.] כך שירגיש אותנטי, שוטף וקל לקריאה.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>יצירה מחדש</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>יש להסיר את הקובץ המצורף כדי לחפש באינטרנט</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>יש לבטל את החיפוש באינטרנט כדי לצרף קובץ</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>שינוי שם</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>חוזה שכירות</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>תשובה מנומסת</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>מכתב בקשה</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>הצעת מחקר</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>מכתב התפטרות</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>רזולוציה</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>תוצאה</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>בונה קורות חיים</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>כתוב מחדש בטון רשמי את הטקסט שאדביק מיד.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>כתוב מחדש את הטקסט הזה [החברה שלנו מספקת פתרונות יעילים שמשפרים את זרימת העבודה ואת הפרודוקטיביות במגוון פלטפורמות.] כך שיישמע טבעי, ברור ואנושי יותר, תוך שמירה על המשמעות המקורית.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>משחק תפקידים</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>ניתוח SWOT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>שמירה בתור .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>שמירה כ-DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>שמירה כ-PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>שמירה כ-TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>שמירה כמסמך Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>חיפוש בצ'אטים...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>חיפוש באינטרנט</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>שליחה</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>הסכם שירותים</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>שיתוף עם חברים</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>קצר</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>קצר בחצי את הטקסט שאדביק מיד ושמור על המסר העיקרי שלו.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>שגרות פשוטות להישאר פעילים.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>פישוט ביטויים אלגבריים בקלות.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>פשט את הביטוי האלגברי הנתון שלב אחר שלב. כנס איברים דומים, החל כללים אלגבריים היכן שצריך והסבר כל מעבר עד שמגיעים לצורה הפשוטה ביותר.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>מתווה שקפים</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>פוסטים וכיתובים
לרשתות חברתיות</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>תוכנית לרשתות חברתיות</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>פתור את הבעיה באלגברה והצג כל שלב בבירור. הסבר את ההיגיון מאחורי כל שלב, פשט את הביטויים בזהירות ובדוק שהתשובה הסופית נכונה.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>הקראה</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>הערות דובר</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>ריבוע</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>נוהל עבודה סטנדרטי</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>עצירה</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>סטוריז</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>מתיחות</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>מדריך למידה</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>סגנון</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>הצע ארוחת ערב מהירה עם פסטה וירקות שמוכנה בעשרים דקות.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>הצע מתכון שמשתמש בשאריות אורז ובביצים.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>הצע שגרת מתיחות קצרה לאנשים שיושבים כל היום.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>הצע חמש שאלות קצרות לשבירת הקרח לפגישת צוות מרחוק.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>הצע שלושה רעיונות לארוחת בוקר בריאה לשבוע עמוס.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>הצע שלושה משפטי פתיחה חזקים להרצאה על עבודת צוות.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>סכם בחמש נקודות את הטקסט שאדביק מיד.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>סכם בפסקה קצרה אחת את הטקסט שאדביק מיד.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>מסכם</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>תקציר</translation>
    </message>
    <message>
        <source>System</source>
        <translation>מערכת</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>קובץ TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>קהל יעד</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>למד שלב אחר שלב איך מפרקים פולינומים לגורמים. הסבר טכניקות נפוצות, כולל הוצאת הגורם המשותף הגדול ביותר, פירוק טרינומים וזיהוי תבניות מיוחדות, עם דוגמאות פתורות.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>למד אותי עשרה ביטויים יומיומיים שימושיים בספרדית, עם הפירוש שלהם.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>למד את יסודות השברים בצורה ידידותית למתחילים. הסבר שברים שקולים, צמצום והשוואת שברים ופעולות בסיסיות, עם דוגמאות ברורות ותרגילים.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>תנאים והגבלות</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>תנאי שימוש</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>בחנו את עצמכם בשאלות קצרות.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>מכתב תודה</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>לא ניתן היה לפתוח את מאגר הצ'אטים, ולכן הצ'אטים של הפעלה זו נשמרים בזיכרון בלבד ויאבדו עם סגירת Ploq.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>לא ניתן היה לשמור את הקובץ.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>הקובץ שנבחר חורג מהמגבלה של 10MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>לא ניתן היה להתחבר לשרת. ההודעה שלך חזרה לשדה הטקסט: בדוק את החיבור ושלח אותה שוב.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>ערכת נושא</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>עיבוד AI על ידי צד שלישי</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>התשובה הזו נקטעה לפני שהסתיימה.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>הקובץ מוגן בסיסמה ולא ניתן לפתוח אותו. יש להעלות קובץ אחר.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>גרסה זו אינה נתמכת עוד.
עדכנו כדי להמשיך להשתמש באפליקציה.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>מעמיק</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>טון</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>מתכנן טיולים</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>תקציב טיול</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>מודלים פופולריים</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>כלים פופולריים</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>נסו דוגמה</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>הפכו רעיונות לתמונות
מרהיבות ברגע.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>הפכו טקסט ארוך לנקודות העיקריות שלו.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>הפוך את תפקידיי בעבודה לשלוש נקודות הישגים בקורות חיים.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>הפוך את רשימות הפגישה הגולמיות שאדביק מיד לסיכום מסודר עם משימות.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>הבינו נושאים חדשים צעד אחר צעד.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>הבנה ברורה של יחסים ופרופורציות.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>הבנת משפט פיתגורס בעזרת דוגמאות.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>עדכון האפליקציה</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>עדכון עכשיו</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>נדרש עדכון</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>עדכנו עכשיו כדי ליהנות מהתכונות
והשינויים האחרונים.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>העלה עכשיו</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>העלאת תמונת צמח</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>העלו או גררו ושחררו את
התמונה כאן (מגבלה: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>שימוש בשאריות</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>אוצר מילים</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>צבעי מים</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>חיפוש באינטרנט</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>חיפוש באינטרנט אינו זמין במודל זה</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>טיול סוף שבוע</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>תוכנית שבועית</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>עדכון סטטוס שבועי</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>ברוכים הבאים ל-Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>איזה צמח זה ומה אתה רואה לגבי מצבו בתמונה הזו?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>מסמך Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>מילים שתרצו לכלול בשם העסק.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>עבודה</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>פתרון בעיה באלגברה שלב אחר שלב.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>היסטוריה עולמית</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>כתוב ניתוח SWOT עבור [חברה או מוצר]. פרט את החוזקות, החולשות, ההזדמנויות והאיומים העיקריים, כל אחד עם הסבר קצר, וסיים בשלוש המלצות אסטרטגיות.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>כתוב בקשת תקציב ל[המאשר] על סך [סכום] למימון [פרויקט או רכישה]. הסבר את הצורך, פירוט העלויות, התועלת הצפויה וההשלכות של אי-מימון.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>כתוב הצעה עסקית מטעם [שם החברה] המציעה [מוצר או שירות] ל[לקוח]. כלול תקציר מנהלים, את הבעיה של הלקוח, הפתרון המוצע, התוצרים, לוח הזמנים, התמחור והצעדים הבאים.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>כתוב מדיניות חברה בנושא [נושא, למשל עבודה מרחוק] עבור [חברה]. כלול מטרה, תחולה, כללים, תחומי אחריות, נהלים ותאריך כניסה לתוקף.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>כתוב פרופיל חברה עבור [שם החברה], חברה בתחום [ענף] שנוסדה ב[שנה]. תאר את ייעודה, שירותיה, לקוחותיה המרכזיים, הצוות, ההישגים ופרטי הקשר.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>כתוב מכתב מקדים למשרת עוזר שיווק.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>כתוב מכתב מקדים למשרת [תפקיד] ב[חברה]. הדגש את הניסיון שלי בתחום [תחום], את ההישגים העיקריים שלי ולמה אני מתאים לתפקיד ולחברה.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>כתוב סיפור לקוח על האופן שבו [לקוח] השתמש ב[מוצר או שירות] כדי לפתור [בעיה]. תאר את האתגר, הפתרון, תוצאות מדידות, והוסף ציטוט של הלקוח.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>כתוב מייל המשך אחרי פגישה עם [אדם או חברה] בנושא [נושא]. הודה להם, סכם את מה שסוכם, פרט את הצעדים הבאים עם תאריכים והזמן אותם להוסיף את מה שחסר.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>כתוב מכתב תלונה רשמי ל[חברה] בנוגע ל[בעיה במוצר או בשירות] מ[תאריך]. תאר את הבעיה, השפעתה, מה כבר ניסיתי ואיזה פתרון אני מצפה לקבל.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>כתוב מכתב רשמי ל[שם החברה] המציע שותפות בתחום [תחום שיתוף הפעולה]. הסבר את התועלת ההדדית, מה כל צד יתרום, והצע פגישה לדיון בפרטים.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>כתוב מכתב רשמי ל[נמען] ובו בקשה ל[מה שאתה צריך]. הסבר את סיבת הבקשה, הפרטים הרלוונטיים והתאריך שעד אליו נדרשת תשובה.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>כתוב מייל ידידותי שדוחה הצעה אך משאיר את הדלת פתוחה.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>כתוב תיאור משרה עבור [תפקיד] ב[חברה]. כלול סקירה של התפקיד, תחומי אחריות עיקריים, דרישות חובה, כישורים רצויים, תנאי עבודה ואופן הגשת מועמדות.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>כתוב מכתב הצעת עבודה ל[שם המועמד] למשרת [תפקיד]. ציין תאריך התחלה, שכר, הטבות, שעות עבודה, הממונה הישיר ומועד אחרון לקבלת ההצעה.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>כתוב בקשת חופשה ל[שם המנהל] עבור [סוג החופשה] מ[תאריך התחלה] עד [תאריך סיום] בשל [סיבה]. ציין את סידורי החפיפה ואת הזמינות.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>כתוב מכתב כוונות מ[החברה שלך] ל[הצד השני] המביע כוונה [לרכוש, לשתף פעולה או להשקיע] בנוגע ל[נושא]. פרט את התנאים העיקריים ואת הצעדים הבאים.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>כתוב מכתב המלצה עבור [שם הסטודנט] המגיש מועמדות ל[תוכנית או אוניברסיטה]. תאר כיצד אני מכיר אותו, את החוזקות האקדמיות שלו, את אופיו ומדוע יצליח.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>כתוב מכתב ללקוחות [חברה] המודיע על [שינוי, למשל שעות פתיחה חדשות או שינוי מחירים] החל מ[תאריך]. הסבר את הסיבה, מה זה אומר עבורם ולמי לפנות.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>כתוב ניוזלטר חודשי עבור [חברה או קהילה] לחודש [חודש]. כלול פתיח קצר, שלוש ידיעות, אירוע קרוב וקריאה לפעולה.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>כתוב תקציר מנהלים בן עמוד אחד על [פרויקט או דוח] עבור ההנהלה הבכירה. ציין את המטרה, הממצאים העיקריים, ההמלצה וההשפעה הצפויה בשפה ברורה ותמציתית.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>כתוב הערכת ביצועים עבור [שם העובד], [תפקיד], לתקופה [תקופה]. העריך יעדים שהושגו, חוזקות ותחומים לשיפור, וקבע שלושה יעדים לתקופה הבאה.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>כתוב תזכורת תשלום מנומסת ל[לקוח] לגבי חשבונית [מספר] על סך [סכום] שמועד פירעונה [תאריך]. חזור על פרטי התשלום ובקש אישור מתי יבוצע התשלום.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>כתוב תשובה מנומסת למייל שמבקש פגישה בשבוע הבא.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>כתוב הודעה לעיתונות המכריזה על [חדשה, למשל השקת מוצר] של [חברה] ב[תאריך]. כלול כותרת, פסקת פתיחה חזקה, ציטוט מ[דובר], פרטים מרכזיים ורקע על החברה.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>כתוב מדיניות פרטיות עבור [שם האתר או האפליקציה]. הסבר אילו נתונים אישיים נאספים, מדוע, כיצד הם נשמרים ומוגנים, עם מי הם משותפים וכיצד משתמשים יכולים לממש את זכויותיהם.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>כתוב תיאור מוצר עבור [שם המוצר], [סוג מוצר] עבור [לקוח יעד]. הדגש את התכונות העיקריות, היתרונות ומה שמייחד אותו, בטון משכנע.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>כתוב מכתב התנצלות מקצועי מ[חברה] ל[לקוח] בנוגע ל[בעיה]. הכר בבעיה, קח אחריות, הסבר את הפעולות המתקנות והצע [פיצוי].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>כתוב מכתב התפטרות מקצועי ל[שם המנהל] ב[חברה]. ציין את יום העבודה האחרון שלי, [תאריך], הודה על ההזדמנויות והצע עזרה בחפיפה.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>כתוב מכתב המלצה עבור [שם], שעבד כ[תפקיד] תחת פיקוחי מ[תאריך התחלה] עד [תאריך סיום]. תאר את תחומי האחריות, החוזקות וההישגים.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>כתוב הצעת מחקר בנושא [נושא המחקר]. כלול רקע, שאלות מחקר, מטרות, מתודולוגיה, תוצאות צפויות, לוח זמנים וכותרות של רשימת המקורות.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>כתוב מייל המשך קצר אחרי ראיון עבודה.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>כתוב תקציר מקצועי קצר לקורות החיים של מפתח אתרים מתחיל.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>כתוב נוהל עבודה סטנדרטי עבור [תהליך] ב[חברה]. כלול מטרה, תחולה, תפקידים, חומרים נדרשים, הוראות ממוספרות שלב אחר שלב ובדיקות איכות.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>כתוב לבעלי המניות סיכום של ישיבת הדירקטוריון של [ארגון] ב[תאריך]. כסה תוצאות כספיות, החלטות אסטרטגיות, החלטות שאושרו וסדרי עדיפויות קרובים.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>כתוב סילבוס לקורס בן [מספר] שבועות בנושא [מקצוע] עבור [קהל]. כלול תיאור הקורס, מטרות, נושאים שבועיים, קריאה, מטלות, ציונים וכללים.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>כתוב מכתב תודה ל[נמען] על [סיבה]. הבע הערכה ממשית, ציין איזה הבדל זה עשה וסיים בחום ובמקצועיות.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>כתוב דוח סטטוס שבועי עבור [פרויקט או צוות] לשבוע של [תאריך]. סכם עבודה שהושלמה, עבודה בתהליך, חסמים, סיכונים וסדרי עדיפויות לשבוע הבא.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>כתוב סדר יום לפגישת צוות של שעה על השקת מוצר.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>כתוב דוח על [אירוע] שהתרחש ב[מיקום] ב[תאריך]. תאר מה קרה, המעורבים, ההשפעה, הפעולות המיידיות שננקטו וצעדים למניעת הישנותו.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>כתוב מזכר פנימי ל[מחלקה או כל העובדים] מאת [השולח] בנושא [נושא]. ציין את המטרה, המידע העיקרי, מה העובדים צריכים לעשות ועד מתי.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>כתוב הנחיות מותג עבור [שם המותג]. תאר את ייעוד המותג, אישיותו, טון הדיבור, השימוש בלוגו, פלטת הצבעים, הטיפוגרפיה ודוגמאות למה לעשות ולמה להימנע.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>כתבו מיילים ברורים בטון הנכון.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>כתוב פרוטוקול רשמי של פגישת [צוות או ועדה] שהתקיימה ב[תאריך]. כלול משתתפים, נושאי סדר היום, סיכום כל דיון, החלטות שהתקבלו ומשימות עם אחראים ומועדים.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>כתוב סיכום של פגישת הפתיחה לפרויקט [שם הפרויקט]. כסה מטרות, היקף, תפקידים ואחריות, אבני דרך, תוכנית תקשורת ושאלות פתוחות.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>כתוב הערות דובר לשקף שמציג את התוצאות הרבעוניות שלנו.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>כתוב תנאי שימוש עבור [שם האתר או האפליקציה], [תיאור קצר]. כסה הסכמה לתנאים, חשבונות משתמש, שימוש מותר, תשלומים, קניין רוחני, הסרת אחריות וסיום.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>כתיבה</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>העוזר החכם שלך לחיפוש, לניתוח ועוד.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>הצ'אט שלך נשמר. אפשר לחזור אליו מתי שרוצים.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>לא ניתן לשמור את הצ'אטים</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>הקובץ נשמר בהצלחה. אפשר לחזור אליו בכל עת.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>התמונה שלך נשמרה. אפשר לחזור אליה בכל עת</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>ההודעות שלך וכל קובץ שתצרף, כולל תמונות, קובצי PDF ומסמכים, נשלחים אל Google Gemini כדי ליצור תשובות. רק התוכן שבחרת לשלוח מועבר, והוא מעובד לפי התנאים ומדיניות הפרטיות שלהם. שום מידע אישי אחר או מידע על המכשיר אינו משותף איתם.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ משפטי</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ מכתבים</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 חינוך</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 עסקים</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 פגישות</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 שיווק</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ משרד</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 קריירה</translation>
    </message>
</context>
</TS>
