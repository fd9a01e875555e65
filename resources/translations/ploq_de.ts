<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>KI-Firmenname</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>KI-Firmennamen-Generator</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>KI-Dokumentgenerator</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>KI-Humanizer</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>KI-Bildgenerator</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>KI-Passwortgenerator</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Fotos und Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Für diesen Schritt ist eine aktive Internetverbindung erforderlich.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Möchtest du wirklich alle Chats löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Möchtest du diesen Chat wirklich löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Stell eine Mathefrage oder nenne ein Thema, das du lernen möchtest.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Anhänge sind für dieses Modell nicht verfügbar</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideal zum Teilen
und Drucken</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Eine solide Grundlage in linearen Gleichungen schaffen.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Art des Unternehmens</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Mit dem Fortfahren akzeptierst du unsere </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Die Kreisfläche genau berechnen.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Berechne die Fläche eines Kreises mit dem angegebenen Radius. Zeige die vollständige Formel, erkläre jeden Rechenschritt, setze die Werte richtig ein und gib das Ergebnis mit der passenden Einheit an.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chatverlauf</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat gespeichert</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Dateiformat wählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Codeblock</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Kollegen</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Selbstbewusst</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Dezimalzahlen in gekürzte Brüche umwandeln.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Verwandle diesen KI-typischen Text [Die Plattform nutzt KI, um schnelle, genaue und kontextbezogene Antworten zu erzeugen.] in natürliche, professionelle und leserfreundliche Sprache.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Passwort kopieren</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Dokumente mühelos erstellen
und bearbeiten.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Alle Chats löschen?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Chat löschen?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Beschreibe dein Bild …</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>DOC herunterladen</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>PDF herunterladen</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>TXT herunterladen</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Nachricht bearbeiten</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Titel bearbeiten</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Bearbeitbares Dokument
mit Formatierung</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Text hier eingeben …</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Gib hier deinen Prompt ein …</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Gib deine eigene Anfrage ein …</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Spannend</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Erkläre, wie man eine prozentuale Steigerung mit der richtigen Formel berechnet. Geh jeden Schritt mit praktischen Beispielen durch, erkläre, wie man die Ergebnisse deutet, und füge Übungsaufgaben hinzu.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Erkläre klar und Schritt für Schritt, wie man Dezimalzahlen in Brüche umwandelt. Zeige Beispiele für abbrechende und periodische Dezimalzahlen und wie man den entstandenen Bruch kürzt.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Erkläre Schritt für Schritt, wie man quadratische Gleichungen löst. Behandle Methoden wie Faktorisieren, quadratische Ergänzung und die Mitternachtsformel. Füge Rechenbeispiele hinzu, erkläre, wann welche Methode geeignet ist, und weise auf häufige Fehler hin.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Erkläre Verhältnisse und Proportionen klar und leicht verständlich. Zeige, wie man Verhältnisse vereinfacht, Proportionsaufgaben löst und diese Konzepte mit Rechenbeispielen auf Alltagssituationen anwendet.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Erkläre den Satz des Pythagoras in einfachen Worten. Beschreibe, wie er für rechtwinklige Dreiecke gilt, zeige die Formel an praktischen Beispielen und stelle Übungsaufgaben mit schrittweisen Lösungen bereit.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Ploqs entdecken</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Die Grundlagen der Wahrscheinlichkeit entdecken.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Chat exportieren</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familien</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Datei gespeichert.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Finde den perfekten Namen
für dein Vorhaben.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Für umfangreiche
Bearbeitung</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Förmlich</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Freunde</translation>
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
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>KI-Bilder
erstellen</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Name erstellen</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Starke und sichere
Passwörter erstellen.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Hallo!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Hilfe &amp; Support</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Wie kann ich dir heute helfen?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Vermenschliche den Inhalt [Die Anwendung enthält fortschrittliche Funktionen, die die Benutzerinteraktion verbessern und ein nahtloses Erlebnis schaffen.], indem du Lesbarkeit, Ton und Fluss verbesserst, ohne die Aussage zu ändern.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Bildgenerator</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Branche</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirierend</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Keine Internetverbindung</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Führe in einfacher Sprache in den Begriff der Wahrscheinlichkeit ein. Erkläre Ergebnisse, Ereignisse, Ergebnisräume und Wahrscheinlichkeitsformeln anhand alltäglicher Beispiele, gefolgt von Übungsaufgaben mit Lösungen.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Halte deine Pflanzen mit
klugen Tipps gesund.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Stichwörter (optional)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Mathe lernen
und Aufgaben
ganz einfach
lösen.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Brüche mit einfachen Beispielen lernen.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Die Grundlagen des Faktorisierens von Polynomen lernen.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Prozentuale Steigerungen berechnen lernen.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Texte natürlich und
ansprechend klingen lassen.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Lass diesen Text [Vielen Dank für Ihre Geduld, während unser Team daran arbeitet, das Problem so schnell wie möglich zu lösen.] weniger roboterhaft und dafür gesprächiger, professioneller und ansprechender klingen.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Quadratische Gleichungen sicher lösen.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Mathe-Tutor</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Gewünschte Namenslänge</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Neuer Chat</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Keine Unterhaltung!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Keine passenden Chats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Passwortgenerator</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Passwortlänge</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Pflanzenpflege</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot ist eine unabhängige Drittanbieter-App. Wir sind weder mit Google oder Gemini verbunden noch von ihnen unterstützt oder gesponsert. Wir nutzen Google-APIs für KI-gestützte Funktionen.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: KI-Chatbot</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionell</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Geschützte PDF-Datei.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Gib eine anfängerfreundliche Einführung in lineare Gleichungen. Erkläre Variablen, Konstanten und Koeffizienten und wie man lineare Gleichungen mit einer Unbekannten löst, mit schrittweisen Beispielen und Übungsaufgaben.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Überarbeite den folgenden Text [Das Meeting fand statt, um Projektfortschritte zu besprechen, den Stand zu bewerten und Bereiche mit Handlungsbedarf zu ermitteln.], damit er authentisch, flüssig und gut lesbar wirkt.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Neu generieren</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Anhang entfernen, um die Websuche zu nutzen</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Websuche entfernen, um Anhänge zu nutzen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Formuliere diesen Text [Unser Unternehmen bietet effiziente Lösungen, die Arbeitsabläufe und Produktivität über mehrere Plattformen hinweg verbessern.] so um, dass er natürlicher, klarer und menschlicher klingt, ohne die ursprüngliche Bedeutung zu verändern.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Speichern als .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Als DOC speichern</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Als TXT speichern</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Als Word-Dokument speichern</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Chats durchsuchen …</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Im Web suchen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Mit Freunden teilen</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Algebraische Ausdrücke mühelos vereinfachen.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Vereinfache den gegebenen algebraischen Ausdruck Schritt für Schritt. Fasse gleichartige Terme zusammen, wende wo nötig algebraische Regeln an und erkläre jede Umformung, bis die einfachste Form erreicht ist.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Social-Media-Posts &amp;
Bildunterschriften</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Löse die Algebra-Aufgabe und zeige jeden Schritt deutlich. Erkläre die Überlegung hinter jedem Schritt, vereinfache die Ausdrücke sorgfältig und prüfe, ob das Endergebnis stimmt.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT-Datei</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Zielgruppe</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Erkläre Schritt für Schritt, wie man Polynome faktorisiert. Stelle gängige Techniken vor, etwa das Ausklammern des größten gemeinsamen Teilers, das Faktorisieren von Trinomen und das Erkennen besonderer Muster, jeweils mit Rechenbeispielen.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Vermittle die Grundlagen der Bruchrechnung anfängerfreundlich. Erkläre gleichwertige Brüche, das Kürzen und Vergleichen von Brüchen sowie die Grundrechenarten mit klaren Beispielen und Übungsaufgaben.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Der Chat-Speicher konnte nicht geöffnet werden. Die Chats dieser Sitzung liegen nur im Arbeitsspeicher und gehen beim Beenden von Ploq verloren.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Die ausgewählte Datei überschreitet das Limit von 10 MB.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>KI-Verarbeitung durch Dritte</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Diese Datei ist passwortgeschützt und kann nicht geöffnet werden. Bitte lade eine andere Datei hoch.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Nachdenklich</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonfall</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Beliebte Modelle</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Beliebte Tools</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Beispiel testen</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Verwandle Ideen sofort in
beeindruckende Bilder.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Verhältnisse und Proportionen klar verstehen.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Den Satz des Pythagoras mit Beispielen verstehen.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Websuche</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Websuche ist für dieses Modell nicht verfügbar</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Willkommen bei Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Was ist das für eine Pflanze, und was fällt dir an ihrem Zustand auf diesem Foto auf?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-Dokument</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Wörter, die dein Firmenname enthalten soll.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Eine Algebra-Aufgabe Schritt für Schritt lösen.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Dein smarter KI-Begleiter für Suche, Analyse &amp; mehr.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Dein Chat wurde gespeichert. Du kannst ihn jederzeit wieder aufrufen.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Deine Chats können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Deine Datei wurde gespeichert. Du kannst sie jederzeit wieder aufrufen.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Deine Nachrichten und alle angehängten Dateien, einschließlich Bildern, PDFs und Dokumenten, werden an Google Gemini gesendet, um Antworten zu erzeugen. Übertragen wird nur, was du selbst sendest, und es wird gemäß deren Bedingungen und Datenschutzrichtlinie verarbeitet. Andere persönliche Daten oder Gerätedaten werden nicht weitergegeben.</translation>
    </message>
</context>
</TS>
