<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Ploq</name>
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
        <source>An active internet connection is required to proceed further.</source>
        <translation>Щоб продовжити, потрібне активне підключення до інтернету.</translation>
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
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Поставте будь-яке запитання з математики або оберіть тему для вивчення.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Вкладення недоступні для цієї моделі</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Для надсилання
й друку</translation>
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
        <source>Copied</source>
        <translation>Скопійовано</translation>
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
        <source>Create and edit documents
effortlessly.</source>
        <translation>Створюйте й редагуйте
документи без зусиль.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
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
        <source>Exciting</source>
        <translation>Захопливий</translation>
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
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Поясни теорему Піфагора простими словами. Опиши, як вона застосовується до прямокутних трикутників, покажи формулу на практичних прикладах і дай задачі з покроковими розв'язками.</translation>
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
        <source>Families</source>
        <translation>Родини</translation>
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
        <source>Hello, There!</source>
        <translation>Вітаю!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Довідка та підтримка</translation>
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
        <source>Image Generator</source>
        <translation>Генератор зображень</translation>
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
        <source>Internet Unavailable</source>
        <translation>Немає інтернету</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Розкажи про поняття ймовірності простою мовою. Поясни наслідки, події, простір елементарних подій і формули ймовірності на прикладах із життя, а потім дай задачі з розв'язками.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Бережіть здоров'я рослин
завдяки розумним порадам.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Ключові слова (необов'язково)</translation>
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
        <source>Light</source>
        <translation>Світла</translation>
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
        <source>No Conversation!</source>
        <translation>Немає розмов!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Немає відповідних чатів</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <source>Password Generator</source>
        <translation>Генератор паролів</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Довжина пароля</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Вставити текст</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Догляд за рослинами</translation>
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
        <source>Privacy Policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Професійний</translation>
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
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Перепиши цей текст [Наша компанія пропонує ефективні рішення, які покращують робочі процеси та продуктивність на різних платформах.] так, щоб він звучав природніше, зрозуміліше й людяніше, зберігши початковий зміст.</translation>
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
        <source>Setting</source>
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
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Спрощуйте алгебраїчні вирази легко.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Спрости заданий алгебраїчний вираз крок за кроком. Зведи подібні доданки, застосуй потрібні алгебраїчні правила й поясни кожне перетворення, доки не отримаєш найпростіший вигляд.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Дописи й підписи
для соцмереж</translation>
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
        <source>Stop</source>
        <translation>Стоп</translation>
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
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Поясни основи дробів зрозуміло для початківців. Розкажи про рівні дроби, скорочення й порівняння дробів та основні дії з ними, з чіткими прикладами й вправами.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Умови використання</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Не вдалося відкрити сховище чатів, тому чати цього сеансу зберігаються лише в пам'яті й будуть втрачені після закриття Ploq.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Розмір вибраного файлу перевищує ліміт 10 МБ.</translation>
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
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Цей файл захищено паролем, і його не можна відкрити. Завантажте інший файл.</translation>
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
        <source>Understand ratios and proportions clearly.</source>
        <translation>Чітко зрозумійте відношення та пропорції.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Зрозумійте теорему Піфагора на прикладах.</translation>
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
        <source>Work through an algebra problem step by step.</source>
        <translation>Розв'яжіть задачу з алгебри крок за кроком.</translation>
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
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Ваші повідомлення та вкладені файли, зокрема зображення, PDF і документи, надсилаються до Google Gemini для створення відповідей. Передається лише те, що ви самі вирішили надіслати, і це обробляється згідно з їхніми умовами та політикою конфіденційності. Жодні інші особисті дані чи дані пристрою їм не передаються.</translation>
    </message>
</context>
</TS>
