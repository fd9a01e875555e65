<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Ploq</name>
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
        <source>An active internet connection is required to proceed further.</source>
        <translation>Чтобы продолжить, необходимо активное подключение к интернету.</translation>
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
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Задайте любой вопрос по математике или выберите тему для изучения.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Вложения недоступны для этой модели</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Для отправки
и печати</translation>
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
        <source>Copied</source>
        <translation>Скопировано</translation>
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
        <source>Create and edit documents
effortlessly.</source>
        <translation>Создавайте и редактируйте
документы без усилий.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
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
        <source>Exciting</source>
        <translation>Захватывающий</translation>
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
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Объясни теорему Пифагора простыми словами. Опиши, как она применяется к прямоугольным треугольникам, покажи формулу на практических примерах и дай задачи с пошаговыми решениями.</translation>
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
        <source>Families</source>
        <translation>Семьи</translation>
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
        <source>Hello, There!</source>
        <translation>Здравствуйте!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Помощь и поддержка</translation>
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
        <source>Image Generator</source>
        <translation>Генератор изображений</translation>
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
        <source>Internet Unavailable</source>
        <translation>Нет подключения к интернету</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Расскажи о понятии вероятности простым языком. Объясни исходы, события, пространство элементарных исходов и формулы вероятности на примерах из жизни, а затем дай задачи с решениями.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Берегите здоровье растений
с умными советами.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Ключевые слова (необязательно)</translation>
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
        <source>Light</source>
        <translation>Светлая</translation>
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
        <source>No Conversation!</source>
        <translation>Нет разговоров!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Нет подходящих чатов</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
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
        <translation>Генератор паролей</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Длина пароля</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Вставить текст</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Уход за растениями</translation>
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
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Профессиональный</translation>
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
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Перепиши этот текст [Наша компания предлагает эффективные решения, которые улучшают рабочие процессы и повышают продуктивность на разных платформах.] так, чтобы он звучал естественнее, понятнее и человечнее, сохранив исходный смысл.</translation>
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
        <source>Setting</source>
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
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Упрощайте алгебраические выражения с лёгкостью.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Упрости заданное алгебраическое выражение шаг за шагом. Приведи подобные слагаемые, применяй алгебраические правила там, где нужно, и объясняй каждое преобразование, пока не получится простейший вид.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Посты и подписи
для соцсетей</translation>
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
        <source>Stop</source>
        <translation>Стоп</translation>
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
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Объясни основы дробей понятно для начинающих. Расскажи о равных дробях, сокращении и сравнении дробей, а также об основных действиях с ними, с понятными примерами и упражнениями.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Не удалось открыть хранилище чатов, поэтому чаты этого сеанса хранятся только в памяти и будут потеряны после закрытия Ploq.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Размер выбранного файла превышает лимит 10 МБ.</translation>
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
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Этот файл защищён паролем и не может быть открыт. Загрузите другой файл.</translation>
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
        <source>Understand ratios and proportions clearly.</source>
        <translation>Чётко разберитесь в отношениях и пропорциях.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Разберитесь в теореме Пифагора на примерах.</translation>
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
        <source>Work through an algebra problem step by step.</source>
        <translation>Решите задачу по алгебре шаг за шагом.</translation>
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
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Ваши сообщения и прикреплённые файлы, включая изображения, PDF и документы, отправляются в Google Gemini для создания ответов. Передаётся только то, что вы сами решили отправить, и обрабатывается в соответствии с их условиями и политикой конфиденциальности. Никакие другие личные данные или данные устройства им не передаются.</translation>
    </message>
</context>
</TS>
