<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>MI-cégnév</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>MI-cégnévgenerátor</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>MI-dokumentumgenerátor</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>MI-humanizáló</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>MI-képgenerátor</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>MI-jelszógenerátor</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Betűk</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Számok</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Fotók és fájlok hozzáadása</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Különleges karakterek</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>A folytatáshoz aktív internetkapcsolat szükséges.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Megjelenés</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Biztosan törlöd az összes csevegést? Ez a művelet nem vonható vissza.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Biztosan törlöd ezt a csevegést? Ez a művelet nem vonható vissza.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Tegyél fel bármilyen matekkérdést, vagy válassz egy témát, amit megtanulnál.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Ennél a modellnél nem érhetők el mellékletek</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Megosztáshoz
és nyomtatáshoz</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Építs szilárd alapot a lineáris egyenletekhez.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Vállalkozás típusa</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>A folytatással elfogadod a következőket: </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Számítsd ki pontosan a kör területét.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Számítsd ki a kör területét a megadott sugár alapján. Mutasd be a teljes képletet, magyarázd el a számítás minden lépését, helyettesítsd be helyesen az értékeket, és add meg az eredményt a megfelelő mértékegységgel.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Csevegési előzmények</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Csevegés mentve</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Válassz fájlformátumot</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kódblokk</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Kollégák</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Magabiztos</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Alakíts tizedes törteket egyszerűsített törtekké.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Alakítsd át ezt az MI-stílusú szöveget [A platform MI-t használ gyors, pontos és a kontextust figyelembe vevő válaszok előállítására.] természetes, professzionális és olvasóbarát nyelvezetűvé.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Másolva</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Jelszó másolása</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Dokumentumok létrehozása
és szerkesztése könnyedén.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sötét</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Törlöd az összes csevegést?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Törlöd a csevegést?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Írd le a képet...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>DOC letöltése</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>PDF letöltése</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>TXT letöltése</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Üzenet szerkesztése</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Cím szerkesztése</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Szerkeszthető dokumentum
formázással</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Írd ide a szöveget...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Írd ide a promptot...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Írd be saját kérésedet...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Izgalmas</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Magyarázd el, hogyan kell a helyes képlettel kiszámítani a százalékos növekedést. Vedd végig minden lépést gyakorlati példákon, magyarázd el az eredmények értelmezését, és adj gyakorló feladatokat.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Magyarázd el világosan, lépésről lépésre, hogyan lehet tizedes törteket közönséges törtté alakítani. Adj példákat véges és végtelen szakaszos tizedes törtekre, és mutasd meg, hogyan kell egyszerűsíteni a kapott törtet.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Magyarázd el lépésről lépésre, hogyan kell másodfokú egyenleteket megoldani. Térj ki a szorzattá alakításra, a teljes négyzetté kiegészítésre és a megoldóképletre. Adj kidolgozott példákat, magyarázd el, mikor melyik módszer célszerű, és emeld ki a gyakori hibákat.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Magyarázd el az arányokat és az arányosságot világosan és érthetően. Mutasd meg, hogyan kell arányokat egyszerűsíteni, arányossági feladatokat megoldani, és ezeket a fogalmakat valós helyzetekben alkalmazni, kidolgozott példákkal.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Magyarázd el egyszerűen a Pitagorasz-tételt. Írd le, hogyan érvényes a derékszögű háromszögekre, mutasd be a képletet gyakorlati példákon, és adj gyakorló feladatokat lépésenkénti megoldással.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Ploqok felfedezése</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Fedezd fel a valószínűség alapjait.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Csevegés exportálása</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Családok</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Fájl mentve.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Túl nagy fájl</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Találd meg a tökéletes nevet
a vállalkozásodnak.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Alapos
szerkesztéshez</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Hivatalos</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Barátok</translation>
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
        <translation>Általános</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generálás</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>MI-képek
készítése</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Név generálása</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Erős és biztonságos
jelszavak készítése.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Szia!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Súgó és támogatás</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Miben segíthetek ma?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Tedd emberibbé a tartalmat [Az alkalmazás fejlett funkciókat tartalmaz, amelyek javítják a felhasználói interakciót és zökkenőmentes élményt nyújtanak.] az olvashatóság, a hangnem és a gördülékenység javításával, az üzenet megváltoztatása nélkül.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Tudomásul veszem</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Képgenerátor</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Iparág</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Bemenet</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspiráló</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Nincs internet</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Mutasd be egyszerű nyelven a valószínűség fogalmát. Magyarázd el a kimeneteleket, az eseményeket, az eseménytereket és a valószínűségi képleteket hétköznapi példákon, majd adj gyakorló feladatokat megoldásokkal.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Tartsd egészségesen növényeidet
okos tippekkel.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Kulcsszavak (nem kötelező)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Nyelvek</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Hosszú</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Indítás bejelentkezéskor</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Tanulj matekot
és oldj meg
feladatokat
könnyedén.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Tanuld meg a törteket egyszerű példákon.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Tanuld meg a polinomok szorzattá alakításának alapjait.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Tanuld meg kiszámítani a százalékos növekedést.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Világos</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Legyen a szöveg természetes
és lebilincselő.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Tedd ezt a szöveget [Köszönjük türelmét, amíg csapatunk a lehető leggyorsabban megoldja a problémát.] kevésbé gépiessé, és inkább közvetlenné, professzionálissá és megnyerővé.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Sajátítsd el a másodfokú egyenleteket.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Matektanár</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Kívánt névhossz</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Új csevegés</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Nincs beszélgetés!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Nincs egyező csevegés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Jelszógenerátor</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Jelszó hossza</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Szöveg beillesztése</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Növényápolás</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>A Ploq Chatbot független, külső fejlesztésű alkalmazás. Nem állunk kapcsolatban a Google-lel vagy a Geminivel, és nem is támogatnak vagy szponzorálnak minket. MI-alapú funkcióinkhoz a Google API-jait használjuk.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: MI-csevegőbot</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Adatvédelmi irányelvek</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professzionális</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Védett PDF-fájl.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Adj kezdőbarát bevezetést a lineáris egyenletekbe. Magyarázd el a változókat, az állandókat és az együtthatókat, valamint az egyismeretlenes lineáris egyenletek megoldását lépésenkénti példákkal és gyakorló feladatokkal.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Csiszold a következő szöveget [Az értekezletet a projekt fejleményeinek áttekintésére, az előrehaladás értékelésére és a figyelmet igénylő területek azonosítására tartották.], hogy hiteles, gördülékeny és könnyen olvasható legyen.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Újragenerálás</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Webes kereséshez távolítsd el a mellékletet</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Melléklethez kapcsold ki a webes keresést</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Eredmény előnézete</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Írd át ezt a szöveget [Cégünk hatékony megoldásokat kínál, amelyek több platformon is javítják a munkafolyamatokat és a termelékenységet.] úgy, hogy természetesebben, világosabban és emberibben hangozzék, az eredeti jelentés megőrzésével.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Mentés mint .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Mentés DOC-ként</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Mentés TXT-ként</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Mentés Word-dokumentumként</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Keresés a csevegésekben...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Keresés a weben</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Megosztás barátokkal</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Rövid</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Egyszerűsíts algebrai kifejezéseket könnyedén.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Egyszerűsítsd a megadott algebrai kifejezést lépésről lépésre. Vond össze az egynemű tagokat, alkalmazd a szükséges algebrai szabályokat, és magyarázd el minden átalakítást, amíg el nem éred a legegyszerűbb alakot.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Közösségi posztok
és képaláírások</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Oldd meg az algebrai feladatot úgy, hogy minden lépés jól látható legyen. Magyarázd el az egyes lépések mögötti gondolatmenetet, gondosan egyszerűsítsd a kifejezéseket, és ellenőrizd, hogy a végeredmény helyes-e.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Felolvasás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT-fájl</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Célközönség</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Tanítsd meg lépésről lépésre a polinomok szorzattá alakítását. Magyarázd el a gyakori módszereket, például a legnagyobb közös osztó kiemelését, a háromtagú kifejezések szorzattá alakítását és a nevezetes azonosságok felismerését, kidolgozott példákkal.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Tanítsd meg a törtek alapjait kezdőbarát módon. Magyarázd el az egyenértékű törteket, a törtek egyszerűsítését és összehasonlítását, valamint az alapműveleteket, világos példákkal és gyakorlatokkal.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Felhasználási feltételek</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>A csevegéstárat nem sikerült megnyitni, ezért ennek a munkamenetnek a csevegései csak a memóriában vannak, és a Ploq bezárásakor elvesznek.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>A kiválasztott fájl meghaladja a 10 MB-os korlátot.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Külső fél általi MI-feldolgozás</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Ez a fájl jelszóval védett, és nem nyitható meg. Tölts fel egy másik fájlt.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Megfontolt</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Hangnem</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Népszerű modellek</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Népszerű eszközök</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Példa kipróbálása</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Változtasd ötleteidet lenyűgöző
képekké egy pillanat alatt.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Értsd meg világosan az arányokat és az arányosságot.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Értsd meg a Pitagorasz-tételt példákon át.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Webes keresés</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Ennél a modellnél nem érhető el webes keresés</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Üdvözöl a Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Milyen növény ez, és mit látsz az állapotáról ezen a fotón?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-dokumentum</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Szavak, amelyeket a cégnévben szeretnél látni.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Oldj meg egy algebrai feladatot lépésről lépésre.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Okos MI-társad kereséshez, elemzéshez és sok máshoz.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>A csevegésedet mentettük. Bármikor visszatérhetsz hozzá.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>A csevegések nem menthetők</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>A fájlt sikeresen mentettük. Bármikor visszatérhetsz hozzá.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Üzeneteidet és a csatolt fájlokat – például képeket, PDF-eket és dokumentumokat – a Google Gemini kapja meg a válaszok előállításához. Csak az általad elküldött tartalom kerül továbbításra, és azt az ő feltételeik és adatvédelmi irányelveik szerint kezelik. Más személyes vagy eszközadatot nem osztunk meg velük.</translation>
    </message>
</context>
</TS>
