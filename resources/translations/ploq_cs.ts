<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>AI název firmy</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI generátor názvů firem</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI generátor dokumentů</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI humanizér</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI generátor obrázků</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI generátor hesel</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Přidat písmena</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Přidat čísla</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Přidat fotky a soubory</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Přidat speciální znaky</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Pro pokračování je nutné aktivní připojení k internetu.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Vzhled aplikace</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Opravdu chcete smazat všechny chaty? Tuto akci nelze vrátit.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Opravdu chcete tento chat smazat? Tuto akci nelze vrátit.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Zeptejte se na cokoli z matematiky nebo vyberte téma, které se chcete naučit.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Přílohy nejsou pro tento model k dispozici</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideální ke sdílení
a tisku</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Vybudujte si pevné základy lineárních rovnic.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Typ podnikání</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Pokračováním souhlasíte s našimi dokumenty </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Přesně vypočítejte obsah kruhu.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Vypočítej obsah kruhu z daného poloměru. Ukaž celý vzorec, vysvětli každý krok výpočtu, správně dosaď hodnoty a uveď výsledek ve správných jednotkách.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historie chatů</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat byl uložen</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Vyberte formát souboru</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blok kódu</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Kolegové</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Sebevědomý</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Převádějte desetinná čísla na zkrácené zlomky.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Převeď tento text ve stylu AI [Platforma využívá AI ke generování rychlých, přesných a kontextově citlivých odpovědí.] do přirozeného, profesionálního a čtenářsky přívětivého jazyka.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Zkopírováno</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Kopírovat heslo</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Vytvářejte a upravujte
dokumenty bez námahy.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Smazat všechny chaty?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Smazat chat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Popište svůj obrázek...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Stáhnout DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Stáhnout PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Stáhnout TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Upravit zprávu</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Upravit název</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Upravitelný dokument
s formátováním</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Sem napište text...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Sem napište svůj prompt...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Napište vlastní požadavek...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Vzrušující</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Vysvětli, jak vypočítat procentní nárůst pomocí správného vzorce. Projdi každý krok na praktických příkladech, vysvětli, jak výsledky interpretovat, a přidej cvičení.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Vysvětli jasně a krok za krokem, jak převést desetinná čísla na zlomky. Uveď příklady konečných i periodických desetinných čísel a ukaž, jak výsledný zlomek zkrátit.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Vysvětli krok za krokem, jak řešit kvadratické rovnice. Pokryj metody jako rozklad na součin, doplnění na čtverec a vzorec pro kořeny. Přidej řešené příklady, vysvětli, kdy se která metoda hodí, a upozorni na časté chyby.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Vysvětli poměry a úměrnost jasně a srozumitelně. Ukaž, jak zjednodušovat poměry, řešit úlohy na úměrnost a používat tyto pojmy v reálných situacích, s řešenými příklady.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Vysvětli Pythagorovu větu jednoduše. Popiš, jak platí pro pravoúhlé trojúhelníky, ukaž vzorec na praktických příkladech a přidej cvičení s řešením krok za krokem.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Prozkoumat Ploqy</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Objevte základy pravděpodobnosti.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Exportovat chat</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Rodiny</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Soubor byl uložen.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Soubor je příliš velký</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Najděte dokonalý název
pro svůj podnik.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Pro rozsáhlé
úpravy</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formální</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Přátelé</translation>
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
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Vytvářejte
AI obrázky</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Vytvořit název</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Vytvářejte silná
a bezpečná hesla.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Dobrý den!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Nápověda a podpora</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Jak vám dnes mohu pomoci?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Polidšti obsah [Aplikace obsahuje pokročilé funkce, které zlepšují interakci s uživatelem a vytvářejí plynulý zážitek.] zlepšením čitelnosti, tónu a plynulosti bez změny sdělení.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Rozumím</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generátor obrázků</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Obor</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Vstup</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirativní</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet není k dispozici</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Představ pojem pravděpodobnosti jednoduchým jazykem. Vysvětli výsledky, jevy, prostory výsledků a vzorce pravděpodobnosti na příkladech z běžného života a přidej cvičení s řešením.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Udržujte rostliny zdravé
díky chytrým tipům.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Klíčová slova (volitelné)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Jazyky</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Dlouhý</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Spustit po přihlášení</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Naučte se matematiku
a snadno
řešte
příklady.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Naučte se zlomky na jednoduchých příkladech.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Naučte se základy rozkladu mnohočlenů.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Naučte se počítat procentní nárůst.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Dodejte textu přirozený
a poutavý tón.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Uprav tento text [Děkujeme za trpělivost, zatímco náš tým pracuje na co nejrychlejším vyřešení problému.] tak, aby zněl méně roboticky a více konverzačně, profesionálně a poutavě.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Zvládněte kvadratické rovnice.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Doučování matematiky</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Preferovaná délka názvu</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nové</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nový chat</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Žádné konverzace!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Žádné odpovídající chaty</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Generátor hesel</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Délka hesla</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Vložit text</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Péče o rostliny</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot je nezávislá aplikace třetí strany. Nejsme přidruženi ke společnosti Google ani ke Gemini, ani jimi schváleni či sponzorováni. K funkcím založeným na AI používáme rozhraní API společnosti Google.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: AI chatbot</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Zásady ochrany osobních údajů</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesionální</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Chráněný soubor PDF.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Podej srozumitelný úvod do lineárních rovnic. Vysvětli proměnné, konstanty a koeficienty a jak řešit lineární rovnice s jednou neznámou, s příklady krok za krokem a cvičeními.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Vylepši následující text [Schůzka se konala za účelem přezkoumání novinek v projektu, zhodnocení pokroku a určení oblastí, které vyžadují pozornost.] tak, aby působil autenticky, plynule a dobře se četl.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Vygenerovat znovu</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Pro hledání na webu odeberte přílohu</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Pro přidání přílohy vypněte hledání na webu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Náhled výsledku</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Přepiš tento text [Naše společnost poskytuje efektivní řešení, která zlepšují pracovní postupy a produktivitu na více platformách.] tak, aby zněl přirozeněji, jasněji a lidštěji a zachoval si původní význam.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Uložit jako .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Uložit jako DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Uložit jako TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Uložit jako dokument Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Hledat v chatech...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Hledat na webu</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Sdílet s přáteli</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Krátký</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Snadno zjednodušujte algebraické výrazy.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Zjednoduš zadaný algebraický výraz krok za krokem. Sluč podobné členy, použij potřebná algebraická pravidla a vysvětli každou úpravu až do nejjednoduššího tvaru.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Příspěvky a popisky
pro sociální sítě</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Vyřeš algebraickou úlohu a jasně ukaž každý krok. Vysvětli úvahu za každým krokem, pečlivě zjednoduš výrazy a ověř, že je konečný výsledek správný.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Přečíst nahlas</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Soubor TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Cílová skupina</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Vysvětli krok za krokem, jak rozkládat mnohočleny na součin. Popiš běžné postupy, jako je vytýkání největšího společného dělitele, rozklad trojčlenů a rozpoznávání vzorců, s řešenými příklady.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Vysvětli základy zlomků srozumitelně pro začátečníky. Probírej rovnocenné zlomky, krácení a porovnávání zlomků i základní početní operace s jasnými příklady a cvičeními.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Podmínky použití</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Úložiště chatů se nepodařilo otevřít, proto jsou chaty této relace uloženy jen v paměti a po ukončení Ploq se ztratí.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Vybraný soubor překračuje limit 10 MB.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Zpracování AI třetí stranou</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Tento soubor je chráněn heslem a nelze jej otevřít. Nahrajte prosím jiný soubor.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Uvážlivý</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tón</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Oblíbené modely</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Oblíbené nástroje</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Zkusit příklad</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Proměňte nápady v úžasné
obrázky během okamžiku.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Pochopte jasně poměry a úměrnost.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Pochopte Pythagorovu větu na příkladech.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Hledání na webu</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Hledání na webu není pro tento model k dispozici</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Vítejte v Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Co je to za rostlinu a čeho si všímáte na jejím stavu na této fotce?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Dokument Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Slova, která chcete mít v názvu firmy.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Vyřešte algebraickou úlohu krok za krokem.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Váš chytrý AI společník pro hledání, analýzu a další.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Váš chat byl uložen. Můžete se k němu kdykoli vrátit.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Chaty nelze uložit</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Váš soubor byl úspěšně uložen. Můžete se k němu kdykoli vrátit.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Vaše zprávy a přiložené soubory, včetně obrázků, PDF a dokumentů, se odesílají do služby Google Gemini, která generuje odpovědi. Přenáší se pouze obsah, který se rozhodnete odeslat, a zpracovává se podle jejích podmínek a zásad ochrany soukromí. Žádné další osobní údaje ani údaje o zařízení se s ní nesdílejí.</translation>
    </message>
</context>
</TS>
