<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>AI-firmanavn</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI-generator til firmanavne</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI-dokumentgenerator</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI-humanizer</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI-billedgenerator</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI-adgangskodegenerator</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Tilføj bogstaver</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Tilføj tal</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Tilføj billeder og filer</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Tilføj specialtegn</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Der kræves en aktiv internetforbindelse for at fortsætte.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Udseende</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Er du sikker på, at du vil slette alle chats? Handlingen kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Er du sikker på, at du vil slette denne chat? Handlingen kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Stil et matematikspørgsmål, eller vælg et emne, du vil lære.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Vedhæftede filer er ikke tilgængelige for denne model</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Bedst til deling
og udskrivning</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Byg et solidt fundament i lineære ligninger.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Virksomhedstype</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Ved at fortsætte accepterer du vores </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Beregn arealet af en cirkel præcist.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Beregn arealet af en cirkel ud fra den givne radius. Vis hele formlen, forklar hvert regnetrin, indsæt værdierne korrekt, og angiv resultatet med den rette enhed.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chathistorik</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chatten er gemt</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Vælg filformat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kodeblok</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Kolleger</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Selvsikker</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Omregn decimaltal til forkortede brøker.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Omdan denne AI-agtige tekst [Platformen bruger AI til at generere hurtige, præcise og kontekstbevidste svar.] til et naturligt, professionelt og læsevenligt sprog.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopieret</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Kopiér adgangskode</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Opret og redigér dokumenter
uden besvær.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørk</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Slet alle chats?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Slet chat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Beskriv dit billede...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Hent DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Hent PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Hent TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Redigér besked</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Redigér titel</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Redigerbart dokument
med formatering</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Skriv tekst her...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Skriv din prompt her...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Skriv din egen forespørgsel...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Spændende</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Forklar, hvordan man beregner en procentvis stigning med den rigtige formel. Gennemgå hvert trin med praktiske eksempler, forklar hvordan resultaterne tolkes, og medtag øvelser.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Forklar tydeligt og trin for trin, hvordan man omregner decimaltal til brøker. Medtag eksempler på endelige og periodiske decimaltal, og vis, hvordan den endelige brøk forkortes.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Forklar trin for trin, hvordan man løser andengradsligninger. Gennemgå metoder som faktorisering, kvadratkomplettering og løsningsformlen. Medtag gennemregnede eksempler, forklar hvornår hver metode passer, og fremhæv typiske fejl, man bør undgå.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Forklar forhold og proportioner på en klar og letforståelig måde. Vis, hvordan man forkorter forhold, løser proportionsopgaver og anvender begreberne i virkelige situationer med gennemregnede eksempler.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Forklar Pythagoras' sætning på en enkel måde. Beskriv, hvordan den gælder for retvinklede trekanter, vis formlen med praktiske eksempler, og giv øvelsesopgaver med løsninger trin for trin.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Udforsk Ploqs</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Udforsk grundprincipperne i sandsynlighed.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Eksportér chat</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familier</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Filen er gemt.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Filen er for stor</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Find det perfekte navn til
dit projekt.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Til omfattende
redigering</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Venner</translation>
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
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generér</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Lav AI-
billeder</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Lav navn</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Lav stærke og sikre
adgangskoder.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Hej med dig!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Hjælp &amp; support</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Hvordan kan jeg hjælpe dig i dag?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Gør indholdet [Applikationen har avancerede funktioner, der forbedrer brugerinteraktionen og skaber en problemfri oplevelse.] mere menneskeligt ved at forbedre læsbarhed, tone og flow uden at ændre budskabet.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Jeg forstår</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Billedgenerator</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Branche</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirerende</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Intet internet</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Introducér begrebet sandsynlighed i et enkelt sprog. Forklar udfald, hændelser, udfaldsrum og sandsynlighedsformler med eksempler fra hverdagen, efterfulgt af øvelsesopgaver med løsninger.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Hold dine planter sunde med
smarte tips.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Nøgleord (valgfrit)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Start ved login</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Lær matematik
og løs
opgaver
nemt.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Lær brøker med enkle eksempler.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Lær det grundlæggende i faktorisering af polynomier.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Lær at beregne procentvis stigning.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lys</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Få tekst til at lyde naturlig
og engagerende.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Få denne tekst [Tak for din tålmodighed, mens vores team arbejder på at løse problemet så hurtigt som muligt.] til at lyde mindre robotagtig og mere samtalepræget, professionel og engagerende.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Mestr andengradsligninger.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Matematikhjælp</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mellem</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Ønsket navnelængde</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Ny chat</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Ingen samtaler!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Ingen matchende chats</translation>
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
        <translation>Adgangskodegenerator</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Adgangskodens længde</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Indsæt tekst</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Plantepleje</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot er en uafhængig app fra en tredjepart. Vi er ikke tilknyttet, godkendt af eller sponsoreret af Google eller Gemini. Vi bruger Googles API'er til AI-drevne funktioner.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: AI-chatbot</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionel</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Beskyttet PDF-fil.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Giv en begyndervenlig introduktion til lineære ligninger. Forklar variable, konstanter og koefficienter, og hvordan man løser lineære ligninger med én ubekendt, med eksempler trin for trin og øvelsesopgaver.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Forfin følgende tekst [Mødet blev holdt for at gennemgå projektopdateringer, vurdere fremskridt og finde områder, der kræver opmærksomhed.], så den virker autentisk, flydende og let at læse.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Generér igen</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Fjern den vedhæftede fil for at bruge websøgning</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Fjern websøgning for at vedhæfte</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Omskriv denne tekst [Vores virksomhed leverer effektive løsninger, der forbedrer arbejdsgange og produktivitet på tværs af flere platforme.], så den lyder mere naturlig, klar og menneskelig og bevarer den oprindelige betydning.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Gem som .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Gem som DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Gem som PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Gem som TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Gem som Word-dokument</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Søg i chats...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Søg på nettet</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Del med venner</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Reducér algebraiske udtryk med lethed.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Reducér det givne algebraiske udtryk trin for trin. Saml ensartede led, anvend algebraiske regler, hvor det er nødvendigt, og forklar hver omskrivning, indtil den enkleste form er nået.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Opslag &amp; billedtekster
til sociale medier</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Løs algebraopgaven, og vis hvert trin tydeligt. Forklar tankegangen bag hvert trin, reducér udtrykkene omhyggeligt, og kontrollér, at det endelige svar er korrekt.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Læs op</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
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
        <translation>Målgruppe</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Lær trin for trin, hvordan man faktoriserer polynomier. Forklar almindelige teknikker, f.eks. at sætte største fælles faktor uden for parentes, faktorisere trinomier og genkende særlige mønstre, med gennemregnede eksempler.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Lær grundprincipperne i brøker på en begyndervenlig måde. Forklar ækvivalente brøker, forkortning og sammenligning af brøker samt de fire regnearter med tydelige eksempler og øvelser.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Vilkår og betingelser</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Chatlageret kunne ikke åbnes, så denne sessions chats findes kun i hukommelsen og går tabt, når Ploq lukkes.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Den valgte fil overskrider grænsen på 10 MB.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>AI-behandling hos tredjepart</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Filen er beskyttet med adgangskode og kan ikke åbnes. Upload en anden fil.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Eftertænksom</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Populære modeller</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Populære værktøjer</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Prøv eksempel</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Gør idéer til flotte
billeder på et øjeblik.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Forstå forhold og proportioner klart.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Forstå Pythagoras' sætning med eksempler.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Websøgning</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Websøgning er ikke tilgængelig for denne model</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Velkommen til Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Hvilken plante er det, og hvad ser du om dens tilstand på dette billede?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-dokument</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Ord, du vil have med i dit firmanavn.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Løs en algebraopgave trin for trin.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Din smarte AI-ledsager til søgning, analyse og meget mere.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Din chat er gemt. Du kan altid vende tilbage til den.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Dine chats kan ikke gemmes</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Din fil er gemt. Du kan altid vende tilbage til den.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Dine beskeder og de filer, du vedhæfter, herunder billeder, PDF'er og dokumenter, sendes til Google Gemini for at generere svar. Kun det indhold, du vælger at sende, overføres, og det behandles efter deres vilkår og privatlivspolitik. Ingen andre person- eller enhedsdata deles med dem.</translation>
    </message>
</context>
</TS>
