<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>Nume de afacere AI</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Generator AI de nume de afaceri</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Generator de documente AI</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Umanizator AI</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Generator de imagini AI</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Generator AI de parole</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Adaugă litere</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Adaugă cifre</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Adaugă fotografii și fișiere</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Adaugă caractere speciale</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Este necesară o conexiune activă la internet pentru a continua.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Aspectul aplicației</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Sigur vrei să ștergi toate chaturile? Acțiunea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Sigur vrei să ștergi acest chat? Acțiunea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Pune orice întrebare de matematică sau alege un subiect pe care vrei să-l înveți.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Atașamentele nu sunt disponibile pentru acest model</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideal pentru partajare
și tipărire</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Construiește o bază solidă în ecuațiile liniare.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Tipul afacerii</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Continuând, ești de acord cu </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Calculează precis aria unui cerc.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Calculează aria unui cerc folosind raza dată. Arată formula completă, explică fiecare pas al calculului, înlocuiește corect valorile și oferă rezultatul final cu unitățile de măsură potrivite.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Istoricul chaturilor</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat salvat</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Alege formatul fișierului</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloc de cod</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Colegi</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Încrezător</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Transformă numerele zecimale în fracții simplificate.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Transformă acest text în stil AI [Platforma folosește AI pentru a genera răspunsuri rapide, precise și adaptate contextului.] într-un limbaj natural, profesionist și prietenos cu cititorul.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copiază parola</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Creează și editează documente
fără efort.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Întunecat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Ștergi toate chaturile?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Ștergi chatul?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Descrie imaginea...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Descarcă DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Descarcă PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Descarcă TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Editează mesajul</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Editează titlul</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Document editabil
cu formatare</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Scrie textul aici...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Scrie promptul aici...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Scrie cererea ta personalizată...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Captivant</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Explică cum se calculează creșterea procentuală cu formula corectă. Parcurge fiecare pas cu exemple practice, explică cum se interpretează rezultatele și include exerciții.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Explică clar, pas cu pas, cum se transformă numerele zecimale în fracții. Include exemple de zecimale finite și periodice și arată cum se simplifică fracția finală.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Explică pas cu pas cum se rezolvă ecuațiile de gradul al doilea. Acoperă metode precum descompunerea în factori, formarea pătratului perfect și formula rădăcinilor. Include exemple rezolvate, explică când este potrivită fiecare metodă și evidențiază greșelile frecvente de evitat.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Explică rapoartele și proporțiile clar și ușor de înțeles. Arată cum se simplifică rapoartele, cum se rezolvă problemele cu proporții și cum se aplică aceste concepte în situații reale, cu exemple rezolvate.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Explică teorema lui Pitagora pe înțelesul tuturor. Descrie cum se aplică triunghiurilor dreptunghice, demonstrează formula cu exemple practice și oferă exerciții cu rezolvări pas cu pas.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Explorează Ploq-uri</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Descoperă bazele probabilităților.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Exportă chatul</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familii</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Fișier salvat.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fișier prea mare</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Găsește numele perfect pentru
afacerea ta.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Pentru editare
amplă</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Prieteni</translation>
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
        <translation>Generează</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Generează
imagini AI</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Generează nume</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Generează parole puternice
și sigure.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Salut!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Ajutor și asistență</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Cu ce te pot ajuta azi?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Umanizează conținutul [Aplicația include funcții avansate care îmbunătățesc interacțiunea cu utilizatorul și creează o experiență fluidă.] îmbunătățind lizibilitatea, tonul și cursivitatea fără a schimba mesajul.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Am înțeles</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generator de imagini</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Domeniu</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Intrare</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirațional</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet indisponibil</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Prezintă conceptul de probabilitate într-un limbaj simplu. Explică rezultatele, evenimentele, spațiile de selecție și formulele probabilității cu exemple din viața de zi cu zi, urmate de exerciții cu soluții.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Păstrează plantele sănătoase
cu sfaturi inteligente.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Cuvinte-cheie (opțional)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Limbi</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lung</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Pornește la conectare</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Învață matematică
și rezolvă
probleme
cu ușurință.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Învață fracțiile prin exemple simple.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Învață bazele descompunerii polinoamelor în factori.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Învață să calculezi creșterea procentuală.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luminos</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Fă textul să sune natural
și captivant.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Fă acest text [Vă mulțumim pentru răbdare cât timp echipa noastră lucrează la rezolvarea problemei cât mai repede posibil.] să sune mai puțin robotic și mai conversațional, profesionist și captivant.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Stăpânește ecuațiile de gradul al doilea.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Meditator de matematică</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Lungimea preferată a numelui</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Chat nou</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Nicio conversație!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Niciun chat potrivit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Generator de parole</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Lungimea parolei</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Lipește textul</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Îngrijirea plantelor</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot este o aplicație independentă, dezvoltată de terți. Nu suntem afiliați, aprobați sau sponsorizați de Google ori Gemini. Folosim API-urile Google pentru funcțiile bazate pe AI.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: chatbot AI</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesionist</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Fișier PDF protejat.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Oferă o introducere accesibilă în ecuațiile liniare. Explică variabilele, constantele și coeficienții și cum se rezolvă ecuațiile liniare cu o necunoscută, cu exemple pas cu pas și exerciții.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Rafinează textul următor [Ședința a avut loc pentru a analiza noutățile proiectului, a evalua progresul și a identifica zonele care necesită atenție.] ca să pară autentic, fluent și ușor de citit.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Regenerează</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Elimină atașamentul pentru a căuta pe web</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Dezactivează căutarea pe web pentru a atașa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumește</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Rescrie acest text [Compania noastră oferă soluții eficiente care îmbunătățesc fluxul de lucru și productivitatea pe mai multe platforme.] astfel încât să sune mai natural, mai clar și mai uman, păstrând sensul original.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Salvează ca .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Salvează ca DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvează ca PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Salvează ca TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Salvează ca document Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Caută în chaturi...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Caută pe web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Trimite prietenilor</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Scurt</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Simplifică ușor expresii algebrice.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Simplifică pas cu pas expresia algebrică dată. Reduce termenii asemenea, aplică regulile algebrice unde e nevoie și explică fiecare transformare până la forma cea mai simplă.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Postări și descrieri
pentru social media</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Rezolvă problema de algebră arătând clar fiecare pas. Explică raționamentul din spatele fiecărui pas, simplifică atent expresiile și verifică dacă răspunsul final este corect.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Citește cu voce tare</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Fișier TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Public țintă</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Predă pas cu pas cum se descompun polinoamele în factori. Explică tehnicile uzuale, precum scoaterea factorului comun, descompunerea trinoamelor și recunoașterea formulelor de calcul prescurtat, cu exemple rezolvate.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Predă noțiunile de bază despre fracții într-un mod accesibil începătorilor. Explică fracțiile echivalente, simplificarea și compararea fracțiilor și operațiile de bază, cu exemple clare și exerciții.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Termeni și condiții</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Spațiul de stocare a chaturilor nu a putut fi deschis, așa că chaturile din această sesiune sunt păstrate doar în memorie și se pierd la închiderea Ploq.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Fișierul selectat depășește limita de 10 MB.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Procesare AI de către terți</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Acest fișier este protejat cu parolă și nu poate fi deschis. Încarcă alt fișier.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Chibzuit</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Modele populare</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Instrumente populare</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Încearcă un exemplu</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Transformă ideile în imagini
spectaculoase, instantaneu.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Înțelege clar rapoartele și proporțiile.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Înțelege teorema lui Pitagora cu exemple.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Căutare pe web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Căutarea pe web nu este disponibilă pentru acest model</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Bun venit în Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Ce plantă este aceasta și ce observi despre starea ei în această fotografie?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Document Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Cuvinte pe care vrei să le incluzi în numele afacerii.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Rezolvă o problemă de algebră pas cu pas.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Partenerul tău AI inteligent pentru căutare, analiză și multe altele.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Chatul tău a fost salvat. Îl poți revedea oricând ai nevoie.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Chaturile nu pot fi salvate</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Fișierul a fost salvat cu succes. Îl poți revedea oricând.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Mesajele tale și fișierele pe care le atașezi, inclusiv imagini, PDF-uri și documente, sunt trimise la Google Gemini pentru a genera răspunsuri. Se transmite doar conținutul pe care alegi să-l trimiți, iar acesta este prelucrat conform termenilor și politicii lor de confidențialitate. Nu le sunt transmise alte date personale sau ale dispozitivului.</translation>
    </message>
</context>
</TS>
