<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Ploq</name>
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
        <source>An active internet connection is required to proceed further.</source>
        <translation>Se necesita una conexión a Internet activa para continuar.</translation>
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
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Haz cualquier pregunta de matemáticas o elige un tema que quieras aprender.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Los adjuntos no están disponibles para este modelo</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideal para compartir
e imprimir</translation>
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
        <source>Copied</source>
        <translation>Copiado</translation>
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
        <source>Create and edit documents
effortlessly.</source>
        <translation>Crea y edita documentos
sin esfuerzo.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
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
        <source>Exciting</source>
        <translation>Emocionante</translation>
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
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Explica el teorema de Pitágoras de forma sencilla. Describe cómo se aplica a los triángulos rectángulos, demuestra la fórmula con ejemplos prácticos y ofrece ejercicios con soluciones paso a paso.</translation>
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
        <source>Families</source>
        <translation>Familias</translation>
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
        <source>Hello, There!</source>
        <translation>¡Hola!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Ayuda y soporte</translation>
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
        <source>Image Generator</source>
        <translation>Generador de imágenes</translation>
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
        <source>Internet Unavailable</source>
        <translation>Sin conexión a Internet</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Presenta el concepto de probabilidad con un lenguaje sencillo. Explica resultados, sucesos, espacios muestrales y fórmulas de probabilidad con ejemplos cotidianos, y añade ejercicios con soluciones.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Mantén tus plantas sanas con
consejos inteligentes.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Palabras clave (opcional)</translation>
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
        <source>Light</source>
        <translation>Claro</translation>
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
        <source>No Conversation!</source>
        <translation>¡No hay conversaciones!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>No hay chats que coincidan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <source>Password Generator</source>
        <translation>Generador de contraseñas</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Longitud de la contraseña</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Pegar texto</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Cuidado de plantas</translation>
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
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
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
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Reescribe este texto [Nuestra empresa ofrece soluciones eficientes que mejoran el flujo de trabajo y la productividad en varias plataformas.] para que suene más natural, claro y humano, conservando el significado original.</translation>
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
        <source>Setting</source>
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
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Simplifica expresiones algebraicas con facilidad.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Simplifica paso a paso la expresión algebraica dada. Agrupa términos semejantes, aplica las reglas algebraicas necesarias y explica cada transformación hasta llegar a la forma más simple.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Publicaciones y textos
para redes sociales</translation>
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
        <source>Stop</source>
        <translation>Detener</translation>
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
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Enseña los fundamentos de las fracciones de forma sencilla para principiantes. Explica las fracciones equivalentes, cómo simplificarlas y compararlas y cómo hacer operaciones básicas, con ejemplos claros y ejercicios.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Términos y condiciones</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>No se pudo abrir el almacén de chats, así que los chats de esta sesión solo se guardan en memoria y se perderán al salir de Ploq.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>El archivo seleccionado supera el límite de 10 MB.</translation>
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
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Este archivo está protegido con contraseña y no se puede abrir. Sube otro archivo.</translation>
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
        <source>Understand ratios and proportions clearly.</source>
        <translation>Entiende con claridad las razones y proporciones.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Entiende el teorema de Pitágoras con ejemplos.</translation>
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
        <source>Work through an algebra problem step by step.</source>
        <translation>Resuelve un problema de álgebra paso a paso.</translation>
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
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Tus mensajes y los archivos que adjuntes, incluidas imágenes, PDF y documentos, se envían a Google Gemini para generar las respuestas. Solo se transmite el contenido que decides enviar, y se procesa según sus condiciones y su política de privacidad. No se comparte con ellos ningún otro dato personal ni del dispositivo.</translation>
    </message>
</context>
</TS>
