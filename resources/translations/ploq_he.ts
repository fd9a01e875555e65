<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Ploq</name>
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
        <source>An active internet connection is required to proceed further.</source>
        <translation>נדרש חיבור פעיל לאינטרנט כדי להמשיך.</translation>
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
        <source>Ask any math question or topic you want to learn.</source>
        <translation>שאלו כל שאלה במתמטיקה או בחרו נושא שתרצו ללמוד.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>קבצים מצורפים אינם זמינים במודל זה</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>מתאים לשיתוף
ולהדפסה</translation>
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
        <source>Copied</source>
        <translation>הועתק</translation>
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
        <source>Create and edit documents
effortlessly.</source>
        <translation>יצירה ועריכה של מסמכים
בקלות.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>כהה</translation>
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
        <source>Exciting</source>
        <translation>מלהיב</translation>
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
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>הסבר את משפט פיתגורס במילים פשוטות. תאר איך הוא חל על משולשים ישרי זווית, הדגם את הנוסחה בדוגמאות מעשיות וספק תרגילים עם פתרונות שלב אחר שלב.</translation>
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
        <source>Families</source>
        <translation>משפחות</translation>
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
        <source>Hello, There!</source>
        <translation>שלום!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>עזרה ותמיכה</translation>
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
        <source>Image Generator</source>
        <translation>מחולל תמונות</translation>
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
        <source>Internet Unavailable</source>
        <translation>אין חיבור לאינטרנט</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>הצג את מושג ההסתברות בשפה פשוטה. הסבר תוצאות, מאורעות, מרחבי מדגם ונוסחאות הסתברות בעזרת דוגמאות מחיי היום-יום, ואחר כך תרגילים עם פתרונות.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>שמרו על צמחים בריאים
עם טיפים חכמים.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>מילות מפתח (אופציונלי)</translation>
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
        <source>Light</source>
        <translation>בהיר</translation>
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
        <source>No Conversation!</source>
        <translation>אין שיחות!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>אין צ'אטים תואמים</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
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
        <source>Password Generator</source>
        <translation>מחולל סיסמאות</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>אורך הסיסמה</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>הדבקת טקסט</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>טיפול בצמחים</translation>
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
        <source>Privacy Policy</source>
        <translation>מדיניות פרטיות</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>מקצועי</translation>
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
        <source>Result</source>
        <translation>תוצאה</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>כתוב מחדש את הטקסט הזה [החברה שלנו מספקת פתרונות יעילים שמשפרים את זרימת העבודה ואת הפרודוקטיביות במגוון פלטפורמות.] כך שיישמע טבעי, ברור ואנושי יותר, תוך שמירה על המשמעות המקורית.</translation>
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
        <source>Setting</source>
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
        <source>Simplify algebraic expressions with ease.</source>
        <translation>פישוט ביטויים אלגבריים בקלות.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>פשט את הביטוי האלגברי הנתון שלב אחר שלב. כנס איברים דומים, החל כללים אלגבריים היכן שצריך והסבר כל מעבר עד שמגיעים לצורה הפשוטה ביותר.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>פוסטים וכיתובים
לרשתות חברתיות</translation>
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
        <source>Stop</source>
        <translation>עצירה</translation>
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
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>למד את יסודות השברים בצורה ידידותית למתחילים. הסבר שברים שקולים, צמצום והשוואת שברים ופעולות בסיסיות, עם דוגמאות ברורות ותרגילים.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>תנאים והגבלות</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>לא ניתן היה לפתוח את מאגר הצ'אטים, ולכן הצ'אטים של הפעלה זו נשמרים בזיכרון בלבד ויאבדו עם סגירת Ploq.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>הקובץ שנבחר חורג מהמגבלה של 10MB.</translation>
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
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>הקובץ מוגן בסיסמה ולא ניתן לפתוח אותו. יש להעלות קובץ אחר.</translation>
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
        <source>Understand ratios and proportions clearly.</source>
        <translation>הבנה ברורה של יחסים ופרופורציות.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>הבנת משפט פיתגורס בעזרת דוגמאות.</translation>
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
        <source>Work through an algebra problem step by step.</source>
        <translation>פתרון בעיה באלגברה שלב אחר שלב.</translation>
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
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>ההודעות שלך וכל קובץ שתצרף, כולל תמונות, קובצי PDF ומסמכים, נשלחים אל Google Gemini כדי ליצור תשובות. רק התוכן שבחרת לשלוח מועבר, והוא מעובד לפי התנאים ומדיניות הפרטיות שלהם. שום מידע אישי אחר או מידע על המכשיר אינו משותף איתם.</translation>
    </message>
</context>
</TS>
