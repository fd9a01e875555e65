<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>Nome aziendale IA</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Generatore di nomi aziendali IA</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Generatore di documenti IA</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Umanizzatore IA</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Generatore di immagini IA</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Generatore di password IA</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Aggiungi lettere</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Aggiungi numeri</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Aggiungi foto e file</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Aggiungi caratteri speciali</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Per continuare è necessaria una connessione Internet attiva.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Aspetto dell’app</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Vuoi davvero eliminare tutte le chat? L’azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Vuoi davvero eliminare questa chat? L’azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Fai una domanda di matematica o scegli un argomento da imparare.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Gli allegati non sono disponibili per questo modello</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideale da condividere
e stampare</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Costruisci solide basi sulle equazioni lineari.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Tipo di attività</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Continuando, accetti la nostra </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Calcola con precisione l’area di un cerchio.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Calcola l’area di un cerchio usando il raggio indicato. Mostra la formula completa, spiega ogni passaggio del calcolo, sostituisci correttamente i valori e fornisci il risultato finale con le unità di misura appropriate.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Cronologia chat</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat salvata</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Scegli il formato del file</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blocco di codice</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Colleghi</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Sicuro</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Converti i decimali in frazioni semplificate.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Trasforma questo testo in stile IA [La piattaforma usa l’IA per generare risposte rapide, accurate e sensibili al contesto.] in un linguaggio naturale, professionale e facile da leggere.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copia password</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Crea e modifica documenti
senza fatica.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Eliminare tutte le chat?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Eliminare la chat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Descrivi la tua immagine...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Scarica DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Scarica PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Scarica TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Modifica messaggio</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Modifica titolo</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Documento modificabile
con formattazione</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Scrivi qui il testo...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Scrivi qui il tuo prompt...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Scrivi la tua richiesta personalizzata...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Entusiasmante</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Spiega come calcolare un aumento percentuale con la formula corretta. Illustra ogni passaggio con esempi pratici, spiega come interpretare i risultati e includi esercizi.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Spiega in modo chiaro e graduale come convertire i numeri decimali in frazioni. Includi esempi di decimali finiti e periodici e mostra come semplificare la frazione finale.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Spiega passo dopo passo come risolvere le equazioni di secondo grado. Tratta metodi come la scomposizione, il completamento del quadrato e la formula risolutiva. Includi esempi svolti, spiega quando conviene ciascun metodo ed evidenzia gli errori comuni da evitare.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Spiega rapporti e proporzioni in modo chiaro e facile da capire. Mostra come semplificare i rapporti, risolvere problemi di proporzioni e applicare questi concetti a situazioni reali con esempi svolti.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Spiega il teorema di Pitagora in modo semplice. Descrivi come si applica ai triangoli rettangoli, mostra la formula con esempi pratici e proponi esercizi con soluzioni passo dopo passo.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Esplora i Ploq</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Esplora le basi della probabilità.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Esporta chat</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>File salvato.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Trova il nome perfetto per
il tuo progetto.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Per modifiche
approfondite</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formale</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Amici</translation>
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
        <translation>Generali</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Genera immagini
con l’IA</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Genera nome</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Genera password forti
e sicure.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Ciao!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Aiuto e supporto</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Come posso aiutarti oggi?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Umanizza il contenuto [L’applicazione include funzioni avanzate che migliorano l’interazione con l’utente e creano un’esperienza fluida.] migliorando leggibilità, tono e scorrevolezza senza cambiare il messaggio.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generatore di immagini</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Stimolante</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet non disponibile</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Introduci il concetto di probabilità con un linguaggio semplice. Spiega esiti, eventi, spazi campionari e formule della probabilità con esempi quotidiani, seguiti da esercizi con soluzioni.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Mantieni sane le tue piante
con consigli intelligenti.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Parole chiave (facoltative)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lungo</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Avvia al login</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Impara la matematica
e risolvi
i problemi
facilmente.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Impara le frazioni con esempi semplici.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Impara le basi della scomposizione dei polinomi.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Impara a calcolare un aumento percentuale.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Rendi i testi naturali
e coinvolgenti.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Rendi questo testo [Grazie per la pazienza mentre il nostro team lavora per risolvere il problema il prima possibile.] meno robotico e più colloquiale, professionale e coinvolgente.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Padroneggia le equazioni di secondo grado.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Tutor di matematica</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Lunghezza del nome</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nuova chat</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Nessuna conversazione!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Nessuna chat corrispondente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Generatore di password</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Lunghezza password</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Incolla testo</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Cura delle piante</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot è un’applicazione indipendente di terze parti. Non siamo affiliati a Google o Gemini, né approvati o sponsorizzati da loro. Utilizziamo le API di Google per offrire funzioni basate sull’IA.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: chatbot IA</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionale</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>File PDF protetto.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Offri un’introduzione semplice alle equazioni lineari. Spiega variabili, costanti e coefficienti e come risolvere equazioni lineari in un’incognita, con esempi passo dopo passo ed esercizi.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Perfeziona il testo seguente [La riunione si è tenuta per esaminare gli aggiornamenti del progetto, valutare i progressi e individuare le aree che richiedono attenzione.] perché risulti autentico, scorrevole e facile da leggere.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Rigenera</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Rimuovi l’allegato per attivare la ricerca web</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Rimuovi la ricerca web per allegare file</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Anteprima risultato</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Riscrivi questo testo [La nostra azienda offre soluzioni efficienti che migliorano il flusso di lavoro e la produttività su più piattaforme.] in modo che risulti più naturale, chiaro e umano, mantenendo il significato originale.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Salva come .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Salva come DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Salva come TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Salva come documento Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Cerca nelle chat...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Cerca sul web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Condividi con gli amici</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Semplifica le espressioni algebriche con facilità.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Semplifica passo dopo passo l’espressione algebrica data. Raggruppa i termini simili, applica le regole algebriche dove serve e spiega ogni trasformazione fino a ottenere la forma più semplice.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Post e didascalie
per i social</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Risolvi il problema di algebra mostrando chiaramente ogni passaggio. Spiega il ragionamento di ciascun passaggio, semplifica le espressioni con attenzione e verifica che il risultato finale sia corretto.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Leggi ad alta voce</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>File TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Pubblico di riferimento</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Insegna passo dopo passo come scomporre i polinomi. Spiega le tecniche più comuni, come il raccoglimento del massimo comun divisore, la scomposizione dei trinomi e il riconoscimento dei prodotti notevoli, con esempi svolti.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Insegna le basi delle frazioni in modo adatto ai principianti. Spiega le frazioni equivalenti, come semplificarle e confrontarle e come svolgere le operazioni di base, con esempi chiari ed esercizi.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Termini e condizioni</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Non è stato possibile aprire l’archivio delle chat: le chat di questa sessione restano solo in memoria e andranno perse alla chiusura di Ploq.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Il file selezionato supera il limite di 10 MB.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Elaborazione IA di terze parti</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Questo file è protetto da password e non è accessibile. Carica un altro file.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Riflessivo</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Modelli di tendenza</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Strumenti di tendenza</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Prova un esempio</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Trasforma le idee in immagini
straordinarie all’istante.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Comprendi chiaramente rapporti e proporzioni.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Comprendi il teorema di Pitagora con esempi.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Ricerca web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>La ricerca web non è disponibile per questo modello</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Benvenuto in Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Che pianta è questa e cosa noti sulle sue condizioni in questa foto?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Documento Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Parole da includere nel nome della tua attività.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Risolvi un problema di algebra passo dopo passo.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Il tuo assistente IA intelligente per ricerca, analisi e altro ancora.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>La tua chat è stata salvata. Puoi riaprirla quando vuoi.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Impossibile salvare le chat</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Il file è stato salvato correttamente. Puoi riaprirlo quando vuoi.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>I tuoi messaggi e i file che alleghi, incluse immagini, PDF e documenti, vengono inviati a Google Gemini per generare le risposte. Viene trasmesso solo il contenuto che scegli di inviare, elaborato secondo i loro termini e la loro informativa sulla privacy. Nessun altro dato personale o del dispositivo viene condiviso con loro.</translation>
    </message>
</context>
</TS>
