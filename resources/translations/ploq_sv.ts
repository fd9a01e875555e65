<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>AI-företagsnamn</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI-generator för företagsnamn</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI-dokumentgenerator</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI-humaniserare</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI-bildgenerator</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI-lösenordsgenerator</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Lägg till bokstäver</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Lägg till siffror</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Lägg till bilder och filer</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Lägg till specialtecken</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>En aktiv internetanslutning krävs för att fortsätta.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Vill du verkligen radera alla chattar? Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Vill du verkligen radera den här chatten? Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Ställ en mattefråga eller välj ett ämne du vill lära dig.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Bilagor är inte tillgängliga för den här modellen</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Bäst för att dela
och skriva ut</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Bygg en stabil grund i linjära ekvationer.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Typ av företag</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Genom att fortsätta godkänner du vår </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Beräkna en cirkels area exakt.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Beräkna cirkelns area med den givna radien. Visa hela formeln, förklara varje beräkningssteg, sätt in värdena korrekt och ge svaret med rätt enhet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chatthistorik</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chatten har sparats</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Välj filformat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kodblock</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Kollegor</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Självsäker</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Omvandla decimaltal till förenklade bråk.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Omvandla den här AI-mässiga texten [Plattformen använder AI för att skapa snabba, korrekta och kontextmedvetna svar.] till ett naturligt, professionellt och läsvänligt språk.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopierat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Kopiera lösenord</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Skapa och redigera dokument
utan ansträngning.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Radera alla chattar?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Radera chatten?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Beskriv din bild...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Ladda ned DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Ladda ned PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Ladda ned TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Redigera meddelande</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Redigera titel</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Redigerbart dokument
med formatering</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Skriv text här...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Skriv din prompt här...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Skriv din egen förfrågan...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Spännande</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Förklara hur man beräknar en procentuell ökning med rätt formel. Gå igenom varje steg med praktiska exempel, förklara hur resultaten ska tolkas och ta med övningsuppgifter.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Förklara tydligt och steg för steg hur man omvandlar decimaltal till bråk. Ta med exempel på ändliga och periodiska decimaltal och visa hur man förenklar det slutliga bråket.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Förklara steg för steg hur man löser andragradsekvationer. Ta upp metoder som faktorisering, kvadratkomplettering och lösningsformeln. Ta med lösta exempel, förklara när varje metod passar och lyft fram vanliga misstag att undvika.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Förklara förhållanden och proportioner på ett tydligt och lättbegripligt sätt. Visa hur man förenklar förhållanden, löser proportionsproblem och tillämpar begreppen i vardagliga situationer med lösta exempel.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Förklara Pythagoras sats på ett enkelt sätt. Beskriv hur den gäller för rätvinkliga trianglar, visa formeln med praktiska exempel och ge övningsuppgifter med lösningar steg för steg.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Utforska Ploqs</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Utforska grunderna i sannolikhet.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Exportera chatt</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familjer</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Filen har sparats.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Filen är för stor</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Hitta det perfekta namnet för
ditt företag.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>För omfattande
redigering</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formell</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Vänner</translation>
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
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generera</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Skapa AI-
bilder</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Skapa namn</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Skapa starka och säkra
lösenord.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Hej där!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Hjälp &amp; support</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Hur kan jag hjälpa dig i dag?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Gör innehållet [Applikationen har avancerade funktioner som förbättrar användarinteraktionen och skapar en smidig upplevelse.] mer mänskligt genom att förbättra läsbarhet, ton och flyt utan att ändra budskapet.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Jag förstår</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Bildgenerator</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Bransch</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Indata</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirerande</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Inget internet</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Introducera begreppet sannolikhet på ett enkelt språk. Förklara utfall, händelser, utfallsrum och sannolikhetsformler med vardagliga exempel, följt av övningsuppgifter med lösningar.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Håll dina växter friska med
smarta tips.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Nyckelord (valfritt)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lång</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Starta vid inloggning</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Lär dig matte
och lös
problem
enkelt.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Lär dig bråk med enkla exempel.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Lär dig grunderna i faktorisering av polynom.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Lär dig beräkna procentuell ökning.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Få texten att låta naturlig
och engagerande.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Få den här texten [Tack för ditt tålamod medan vårt team arbetar med att lösa problemet så snabbt som möjligt.] att låta mindre robotaktig och mer samtalsmässig, professionell och engagerande.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Bemästra andragradsekvationer.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Mattehjälp</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mellan</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Önskad namnlängd</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Ny chatt</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Inga konversationer!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Inga matchande chattar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Lösenordsgenerator</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Lösenordslängd</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Klistra in text</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Växtskötsel</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot är en fristående app från tredje part. Vi är inte anslutna till, godkända av eller sponsrade av Google eller Gemini. Vi använder Googles API:er för AI-drivna funktioner.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: AI-chattbot</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionell</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Skyddad PDF-fil.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Ge en nybörjarvänlig introduktion till linjära ekvationer. Förklara variabler, konstanter och koefficienter och hur man löser linjära ekvationer med en obekant, med exempel steg för steg och övningsuppgifter.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Förfina följande text [Mötet hölls för att gå igenom projektuppdateringar, bedöma framstegen och identifiera områden som behöver uppmärksamhet.] så att den känns äkta, flytande och lättläst.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Generera igen</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Ta bort bilagan för att använda webbsökning</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Ta bort webbsökning för att bifoga</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Skriv om den här texten [Vårt företag erbjuder effektiva lösningar som förbättrar arbetsflöden och produktivitet på flera plattformar.] så att den låter mer naturlig, tydlig och mänsklig men behåller den ursprungliga betydelsen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Spara som .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Spara som DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Spara som TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Spara som Word-dokument</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Sök i chattar...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Sök på webben</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Dela med vänner</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Förenkla algebraiska uttryck med lätthet.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Förenkla det givna algebraiska uttrycket steg för steg. Slå ihop lika termer, tillämpa algebraiska regler där det behövs och förklara varje omskrivning tills den enklaste formen är nådd.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Inlägg &amp; bildtexter
för sociala medier</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Lös algebraproblemet och visa varje steg tydligt. Förklara resonemanget bakom varje steg, förenkla uttrycken noggrant och kontrollera att svaret är rätt.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Läs upp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT-fil</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Målgrupp</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Lär ut steg för steg hur man faktoriserar polynom. Förklara vanliga tekniker, som att bryta ut största gemensamma faktor, faktorisera tretermsuttryck och känna igen särskilda mönster, med lösta exempel.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Lär ut grunderna i bråk på ett nybörjarvänligt sätt. Förklara likvärdiga bråk, förkortning och jämförelse av bråk samt de fyra räknesätten, med tydliga exempel och övningar.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Villkor</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Chattlagret kunde inte öppnas, så den här sessionens chattar finns bara i minnet och försvinner när Ploq avslutas.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Den valda filen överskrider gränsen på 10 MB.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>AI-bearbetning hos tredje part</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Filen är lösenordsskyddad och kan inte öppnas. Ladda upp en annan fil.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Eftertänksam</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Populära modeller</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Populära verktyg</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Testa exempel</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Förvandla idéer till fantastiska
bilder på direkten.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Förstå förhållanden och proportioner tydligt.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Förstå Pythagoras sats med exempel.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Webbsökning</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Webbsökning är inte tillgänglig för den här modellen</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Välkommen till Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Vilken växt är det här, och vad ser du om dess tillstånd på bilden?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-dokument</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Ord du vill ha med i ditt företagsnamn.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Lös ett algebraproblem steg för steg.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Din smarta AI-följeslagare för sökning, analys och mer.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Din chatt har sparats. Du kan öppna den igen när du vill.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Dina chattar kan inte sparas</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Din fil har sparats. Du kan öppna den igen när som helst.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Dina meddelanden och filer du bifogar, inklusive bilder, PDF-filer och dokument, skickas till Google Gemini för att skapa svar. Endast det innehåll du väljer att skicka överförs, och det behandlas enligt deras villkor och integritetspolicy. Inga andra person- eller enhetsuppgifter delas med dem.</translation>
    </message>
</context>
</TS>
