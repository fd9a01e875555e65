<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Ploq</name>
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
        <source>An active internet connection is required to proceed further.</source>
        <translation>يلزم اتصال نشط بالإنترنت للمتابعة.</translation>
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
        <source>Ask any math question or topic you want to learn.</source>
        <translation>اطرح أي سؤال في الرياضيات أو اختر موضوعًا تريد تعلّمه.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>المرفقات غير متاحة لهذا النموذج</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>الأفضل للمشاركة
والطباعة</translation>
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
        <source>Copied</source>
        <translation>تم النسخ</translation>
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
        <source>Create and edit documents
effortlessly.</source>
        <translation>أنشئ المستندات وعدّلها
بلا عناء.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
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
        <source>Exciting</source>
        <translation>مثير</translation>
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
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>اشرح نظرية فيثاغورس بعبارات بسيطة. صِف كيف تنطبق على المثلثات القائمة، ووضّح القانون بأمثلة عملية، وقدّم تمارين مع حلول خطوة بخطوة.</translation>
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
        <source>Families</source>
        <translation>العائلات</translation>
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
        <source>Hello, There!</source>
        <translation>مرحبًا!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>المساعدة والدعم</translation>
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
        <source>Image Generator</source>
        <translation>مولّد الصور</translation>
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
        <source>Internet Unavailable</source>
        <translation>الإنترنت غير متاح</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>قدّم مفهوم الاحتمال بلغة بسيطة. اشرح النواتج والأحداث وفضاءات العيّنة وقوانين الاحتمال بأمثلة من الحياة اليومية، ثم أضف تمارين مع حلولها.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>حافظ على صحة نباتاتك
بنصائح ذكية.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>كلمات مفتاحية (اختياري)</translation>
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
        <source>Light</source>
        <translation>فاتح</translation>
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
        <source>No Conversation!</source>
        <translation>لا توجد محادثات!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>لا توجد محادثات مطابقة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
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
        <source>Password Generator</source>
        <translation>مولّد كلمات المرور</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>طول كلمة المرور</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>لصق النص</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>العناية بالنباتات</translation>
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
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>احترافي</translation>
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
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>معاينة النتيجة</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>أعد صياغة هذا النص [تقدّم شركتنا حلولًا فعّالة تحسّن سير العمل والإنتاجية عبر منصات متعددة.] ليبدو أكثر طبيعية ووضوحًا وإنسانية مع الحفاظ على المعنى الأصلي.</translation>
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
        <source>Setting</source>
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
        <source>Simplify algebraic expressions with ease.</source>
        <translation>بسّط العبارات الجبرية بسهولة.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>بسّط العبارة الجبرية المعطاة خطوة بخطوة. اجمع الحدود المتشابهة، وطبّق القواعد الجبرية عند الحاجة، واشرح كل تحويل حتى الوصول إلى أبسط صورة.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>منشورات وتعليقات
لوسائل التواصل</translation>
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
        <source>Stop</source>
        <translation>إيقاف</translation>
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
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>علّم أساسيات الكسور بطريقة مناسبة للمبتدئين. اشرح الكسور المتكافئة وتبسيط الكسور ومقارنتها والعمليات الأساسية باستخدام أمثلة واضحة وتمارين.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>تعذّر فتح مخزن المحادثات، لذا تُحفَظ محادثات هذه الجلسة في الذاكرة فقط وستضيع عند إغلاق Ploq.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>يتجاوز الملف المحدد الحد المسموح به وهو 10 ميغابايت.</translation>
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
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>هذا الملف محمي بكلمة مرور ولا يمكن الوصول إليه. يُرجى تحميل ملف آخر.</translation>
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
        <source>Understand ratios and proportions clearly.</source>
        <translation>افهم النسب والتناسب بوضوح.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>افهم نظرية فيثاغورس بالأمثلة.</translation>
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
        <source>Work through an algebra problem step by step.</source>
        <translation>حُلّ مسألة جبرية خطوة بخطوة.</translation>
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
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>تُرسَل رسائلك وأي ملفات ترفقها، بما في ذلك الصور وملفات PDF والمستندات، إلى Google Gemini لإنشاء الردود. لا يُنقل إلا المحتوى الذي تختار إرساله، ويُعالَج وفق شروطهم وسياسة الخصوصية الخاصة بهم. ولا تتم مشاركة أي بيانات شخصية أو بيانات جهاز أخرى معهم.</translation>
    </message>
</context>
</TS>
