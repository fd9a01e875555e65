<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>AI názov firmy</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI generátor názvov firiem</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI generátor dokumentov</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI humanizér</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI generátor obrázkov</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI generátor hesiel</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Pridať písmená</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Pridať čísla</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Pridať fotky a súbory</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Pridať špeciálne znaky</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Na pokračovanie je potrebné aktívne pripojenie na internet.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Vzhľad aplikácie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Naozaj chcete odstrániť všetky chaty? Túto akciu nemožno vrátiť.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Naozaj chcete odstrániť tento chat? Túto akciu nemožno vrátiť.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Opýtajte sa čokoľvek z matematiky alebo vyberte tému, ktorú sa chcete naučiť.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Prílohy nie sú pre tento model dostupné</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideálne na zdieľanie
a tlač</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Vybudujte si pevné základy lineárnych rovníc.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Typ podnikania</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Pokračovaním súhlasíte s našimi dokumentmi </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Presne vypočítajte obsah kruhu.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Vypočítaj obsah kruhu z daného polomeru. Ukáž celý vzorec, vysvetli každý krok výpočtu, správne dosaď hodnoty a uveď výsledok v správnych jednotkách.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>História chatov</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat bol uložený</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Vyberte formát súboru</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blok kódu</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Kolegovia</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Sebavedomý</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Prevádzajte desatinné čísla na zjednodušené zlomky.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Preveď tento text v štýle AI [Platforma využíva AI na generovanie rýchlych, presných a kontextovo citlivých odpovedí.] do prirodzeného, profesionálneho a čitateľsky príjemného jazyka.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopírované</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Kopírovať heslo</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Vytvárajte a upravujte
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
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Odstrániť všetky chaty?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Odstrániť chat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Opíšte svoj obrázok...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Stiahnuť DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Stiahnuť PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Stiahnuť TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Upraviť správu</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Upraviť názov</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Upraviteľný dokument
s formátovaním</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Sem napíšte text...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Sem napíšte svoj prompt...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Napíšte vlastnú požiadavku...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Vzrušujúci</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Vysvetli, ako vypočítať percentuálny nárast pomocou správneho vzorca. Prejdi každý krok na praktických príkladoch, vysvetli, ako výsledky interpretovať, a pridaj cvičenia.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Vysvetli jasne a krok za krokom, ako previesť desatinné čísla na zlomky. Uveď príklady konečných aj periodických desatinných čísel a ukáž, ako výsledný zlomok zjednodušiť.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Vysvetli krok za krokom, ako riešiť kvadratické rovnice. Pokry metódy ako rozklad na súčin, doplnenie na štvorec a vzorec na korene. Pridaj riešené príklady, vysvetli, kedy sa ktorá metóda hodí, a upozorni na časté chyby.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Vysvetli pomery a úmernosť jasne a zrozumiteľne. Ukáž, ako zjednodušovať pomery, riešiť úlohy na úmernosť a používať tieto pojmy v reálnych situáciách, s riešenými príkladmi.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Vysvetli Pytagorovu vetu jednoducho. Opíš, ako platí pre pravouhlé trojuholníky, ukáž vzorec na praktických príkladoch a pridaj cvičenia s riešením krok za krokom.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Preskúmať Ploqy</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Objavte základy pravdepodobnosti.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Exportovať chat</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Rodiny</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Súbor bol uložený.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Súbor je príliš veľký</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Nájdite dokonalý názov
pre svoj podnik.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Na rozsiahle
úpravy</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formálny</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Priatelia</translation>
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
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Vytvárajte
AI obrázky</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Vytvoriť názov</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Vytvárajte silné
a bezpečné heslá.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Dobrý deň!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Pomoc a podpora</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Ako vám dnes môžem pomôcť?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Poľudšti obsah [Aplikácia obsahuje pokročilé funkcie, ktoré zlepšujú interakciu s používateľom a vytvárajú plynulý zážitok.] zlepšením čitateľnosti, tónu a plynulosti bez zmeny posolstva.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generátor obrázkov</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Odvetvie</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Vstup</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inšpiratívny</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet nie je dostupný</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Predstav pojem pravdepodobnosti jednoduchým jazykom. Vysvetli výsledky, udalosti, priestory výsledkov a vzorce pravdepodobnosti na príkladoch z každodenného života a pridaj cvičenia s riešením.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Udržujte rastliny zdravé
vďaka šikovným tipom.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Kľúčové slová (voliteľné)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Jazyky</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Dlhý</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Spustiť po prihlásení</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Naučte sa matematiku
a ľahko
riešte
úlohy.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Naučte sa zlomky na jednoduchých príkladoch.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Naučte sa základy rozkladu mnohočlenov.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Naučte sa počítať percentuálny nárast.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetlý</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Dodajte textu prirodzený
a pútavý tón.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Uprav tento text [Ďakujeme za trpezlivosť, kým náš tím pracuje na čo najrýchlejšom vyriešení problému.] tak, aby znel menej roboticky a viac konverzačne, profesionálne a pútavo.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Zvládnite kvadratické rovnice.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Doučovanie matematiky</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredný</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Preferovaná dĺžka názvu</translation>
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
        <translation>Žiadne konverzácie!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Žiadne zodpovedajúce chaty</translation>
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
        <translation>Generátor hesiel</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Dĺžka hesla</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Vložiť text</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Starostlivosť o rastliny</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot je nezávislá aplikácia tretej strany. Nie sme pridružení k spoločnosti Google ani ku Gemini, ani nimi schválení či sponzorovaní. Na funkcie založené na AI používame rozhrania API spoločnosti Google.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: AI chatbot</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Zásady ochrany súkromia</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesionálny</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Chránený súbor PDF.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Podaj zrozumiteľný úvod do lineárnych rovníc. Vysvetli premenné, konštanty a koeficienty a ako riešiť lineárne rovnice s jednou neznámou, s príkladmi krok za krokom a cvičeniami.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Vylepši nasledujúci text [Stretnutie sa konalo s cieľom prejsť novinky v projekte, zhodnotiť pokrok a určiť oblasti, ktoré si vyžadujú pozornosť.] tak, aby pôsobil autenticky, plynulo a dobre sa čítal.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Vygenerovať znova</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Na vyhľadávanie na webe odstráňte prílohu</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Na pridanie prílohy vypnite vyhľadávanie na webe</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledok</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Náhľad výsledku</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Prepíš tento text [Naša spoločnosť poskytuje efektívne riešenia, ktoré zlepšujú pracovné postupy a produktivitu na viacerých platformách.] tak, aby znel prirodzenejšie, jasnejšie a ľudskejšie a zachoval si pôvodný význam.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Uložiť ako .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Uložiť ako DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložiť ako PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Uložiť ako TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Uložiť ako dokument Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Hľadať v chatoch...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Hľadať na webe</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Zdieľať s priateľmi</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Krátky</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Ľahko zjednodušujte algebrické výrazy.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Zjednoduš zadaný algebrický výraz krok za krokom. Zlúč podobné členy, použi potrebné algebrické pravidlá a vysvetli každú úpravu až po najjednoduchší tvar.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Príspevky a popisy
pre sociálne siete</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Vyrieš algebrickú úlohu a jasne ukáž každý krok. Vysvetli úvahu za každým krokom, starostlivo zjednoduš výrazy a over, že konečný výsledok je správny.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Prečítať nahlas</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Súbor TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Cieľová skupina</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Vysvetli krok za krokom, ako rozkladať mnohočleny na súčin. Opíš bežné postupy, ako je vyberanie najväčšieho spoločného deliteľa, rozklad trojčlenov a rozpoznávanie vzorcov, s riešenými príkladmi.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Vysvetli základy zlomkov zrozumiteľne pre začiatočníkov. Preber rovnocenné zlomky, krátenie a porovnávanie zlomkov aj základné počtové operácie s jasnými príkladmi a cvičeniami.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Podmienky používania</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Úložisko chatov sa nepodarilo otvoriť, preto sú chaty tejto relácie uložené len v pamäti a po ukončení Ploq sa stratia.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Vybraný súbor prekračuje limit 10 MB.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motív</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Spracovanie AI treťou stranou</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Tento súbor je chránený heslom a nedá sa otvoriť. Nahrajte iný súbor.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Premyslený</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tón</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Obľúbené modely</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Obľúbené nástroje</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Skúsiť príklad</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Premeňte nápady na úžasné
obrázky v okamihu.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Pochopte jasne pomery a úmernosť.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Pochopte Pytagorovu vetu na príkladoch.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Vyhľadávanie na webe</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Vyhľadávanie na webe nie je pre tento model dostupné</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Vitajte v Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Aká je to rastlina a čo si všímate na jej stave na tejto fotke?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Dokument Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Slová, ktoré chcete mať v názve firmy.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Vyriešte algebrickú úlohu krok za krokom.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Váš šikovný AI spoločník na vyhľadávanie, analýzu a ďalšie.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Váš chat bol uložený. Môžete sa k nemu kedykoľvek vrátiť.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Chaty sa nedajú uložiť</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Váš súbor bol úspešne uložený. Môžete sa k nemu kedykoľvek vrátiť.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Vaše správy a priložené súbory vrátane obrázkov, PDF a dokumentov sa odosielajú do služby Google Gemini na generovanie odpovedí. Prenáša sa iba obsah, ktorý sa rozhodnete odoslať, a spracúva sa podľa jej podmienok a zásad ochrany súkromia. Žiadne ďalšie osobné údaje ani údaje o zariadení sa s ňou nezdieľajú.</translation>
    </message>
</context>
</TS>
