<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>AI-bedrijfsnaam</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI-bedrijfsnaamgenerator</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI-documentgenerator</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI-humanizer</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI-afbeeldingsgenerator</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI-wachtwoordgenerator</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Letters toevoegen</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Cijfers toevoegen</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Foto's en bestanden toevoegen</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Speciale tekens toevoegen</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Een actieve internetverbinding is nodig om verder te gaan.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Weet je zeker dat je alle chats wilt verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Weet je zeker dat je deze chat wilt verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Stel een wiskundevraag of kies een onderwerp dat je wilt leren.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Bijlagen zijn niet beschikbaar voor dit model</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ideaal om te delen
en af te drukken</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Een stevige basis in lineaire vergelijkingen leggen.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Soort bedrijf</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Door verder te gaan, ga je akkoord met ons </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>De oppervlakte van een cirkel nauwkeurig berekenen.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Bereken de oppervlakte van een cirkel met de gegeven straal. Laat de volledige formule zien, leg elke rekenstap uit, vul de waarden correct in en geef het eindantwoord met de juiste eenheid.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chatgeschiedenis</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat opgeslagen</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Kies je bestandsformaat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Codeblok</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Collega's</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Zelfverzekerd</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Decimale getallen omzetten in vereenvoudigde breuken.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Zet deze AI-achtige tekst [Het platform gebruikt AI om snelle, nauwkeurige en contextbewuste antwoorden te genereren.] om in natuurlijke, professionele en lezersvriendelijke taal.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Wachtwoord kopiëren</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Maak en bewerk documenten
moeiteloos.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Alle chats verwijderen?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Chat verwijderen?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Beschrijf je afbeelding...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>DOC downloaden</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>PDF downloaden</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>TXT downloaden</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Bericht bewerken</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Titel bewerken</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Bewerkbaar document
met opmaak</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Typ hier tekst...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Typ hier je prompt...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Typ je eigen verzoek...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Spannend</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Leg uit hoe je een procentuele stijging berekent met de juiste formule. Loop elke stap door met praktische voorbeelden, leg uit hoe je de uitkomsten interpreteert en voeg oefeningen toe.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Leg duidelijk en stap voor stap uit hoe je decimale getallen omzet in breuken. Geef voorbeelden van eindige en repeterende decimalen en laat zien hoe je de uiteindelijke breuk vereenvoudigt.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Leg stap voor stap uit hoe je kwadratische vergelijkingen oplost. Behandel methoden zoals ontbinden in factoren, kwadraat afsplitsen en de abc-formule. Geef uitgewerkte voorbeelden, leg uit wanneer elke methode geschikt is en wijs op veelgemaakte fouten.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Leg verhoudingen en evenredigheden helder en begrijpelijk uit. Laat zien hoe je verhoudingen vereenvoudigt, evenredigheidsvraagstukken oplost en deze begrippen toepast op alledaagse situaties, met uitgewerkte voorbeelden.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Leg de stelling van Pythagoras eenvoudig uit. Beschrijf hoe die geldt voor rechthoekige driehoeken, laat de formule zien met praktische voorbeelden en geef oefenvragen met stapsgewijze uitwerkingen.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Ploqs verkennen</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>De basis van kansrekening verkennen.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Chat exporteren</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Gezinnen</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Bestand opgeslagen.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Bestand te groot</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Vind de perfecte naam voor
je onderneming.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Voor uitgebreid
bewerken</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formeel</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Vrienden</translation>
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
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>AI-afbeeldingen
maken</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Naam maken</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Maak sterke en veilige
wachtwoorden.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Hallo daar!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Hulp &amp; ondersteuning</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Waarmee kan ik je vandaag helpen?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Maak de inhoud [De applicatie bevat geavanceerde functies die de interactie met gebruikers verbeteren en een naadloze ervaring bieden.] menselijker door de leesbaarheid, toon en flow te verbeteren zonder de boodschap te veranderen.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Ik begrijp het</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Afbeeldingsgenerator</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Branche</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirerend</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Geen internet</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Introduceer het begrip kans in eenvoudige taal. Leg uitkomsten, gebeurtenissen, uitkomstenruimten en kansformules uit met alledaagse voorbeelden, gevolgd door oefenvragen met oplossingen.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Houd je planten gezond met
slimme tips.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Trefwoorden (optioneel)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Talen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Openen bij inloggen</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Leer wiskunde
en los
problemen
moeiteloos op.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Breuken leren met eenvoudige voorbeelden.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>De basis van het ontbinden van veeltermen leren.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Procentuele stijging leren berekenen.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Laat tekst natuurlijk en
boeiend klinken.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Laat deze tekst [Bedankt voor je geduld terwijl ons team werkt aan een zo snel mogelijke oplossing van het probleem.] minder robotachtig en meer gemoedelijk, professioneel en boeiend klinken.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Kwadratische vergelijkingen leren oplossen.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Wiskundetutor</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Gewenste naamlengte</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nieuwe chat</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Geen gesprekken!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Geen overeenkomende chats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Wachtwoordgenerator</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Wachtwoordlengte</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Tekst plakken</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Plantenverzorging</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot is een onafhankelijke app van een derde partij. We zijn niet verbonden aan, goedgekeurd door of gesponsord door Google of Gemini. We gebruiken Google-API's voor functies op basis van AI.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: AI-chatbot</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professioneel</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Beveiligd pdf-bestand.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Geef een toegankelijke inleiding tot lineaire vergelijkingen. Leg variabelen, constanten en coëfficiënten uit en hoe je lineaire vergelijkingen met één onbekende oplost, met stapsgewijze voorbeelden en oefenvragen.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Verfijn de volgende tekst [De vergadering werd gehouden om projectupdates te bespreken, de voortgang te beoordelen en aandachtspunten vast te stellen.] zodat hij authentiek, vloeiend en makkelijk leesbaar is.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Opnieuw genereren</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Verwijder de bijlage om op het web te zoeken</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Zet zoeken op het web uit om een bijlage toe te voegen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Voorbeeld resultaat</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Herschrijf deze tekst [Ons bedrijf biedt efficiënte oplossingen die de workflow en productiviteit op meerdere platforms verbeteren.] zodat hij natuurlijker, duidelijker en menselijker klinkt, met behoud van de oorspronkelijke betekenis.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Opslaan als .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Opslaan als DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Opslaan als TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Opslaan als Word-document</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Chats zoeken...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Zoek op het web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verstuur</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Delen met vrienden</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Algebraïsche uitdrukkingen eenvoudig vereenvoudigen.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Vereenvoudig de gegeven algebraïsche uitdrukking stap voor stap. Neem gelijksoortige termen samen, pas waar nodig algebraregels toe en leg elke omvorming uit tot de eenvoudigste vorm is bereikt.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Socialemediaposts
&amp; bijschriften</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Los de algebrasom op en laat elke stap duidelijk zien. Leg de redenering achter elke stap uit, vereenvoudig de uitdrukkingen zorgvuldig en controleer of het eindantwoord klopt.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Voorlezen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT-bestand</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Doelgroep</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Leg stap voor stap uit hoe je veeltermen ontbindt in factoren. Behandel gangbare technieken, zoals de grootste gemeenschappelijke factor buiten haakjes halen, drietermen ontbinden en bijzondere producten herkennen, met uitgewerkte voorbeelden.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Leg de basis van breuken begrijpelijk uit voor beginners. Behandel gelijkwaardige breuken, vereenvoudigen en vergelijken van breuken en de basisbewerkingen, met duidelijke voorbeelden en oefeningen.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Algemene voorwaarden</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>De chatopslag kon niet worden geopend. De chats van deze sessie staan alleen in het geheugen en gaan verloren als je Ploq afsluit.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Het gekozen bestand is groter dan de limiet van 10 MB.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>AI-verwerking door derden</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Dit bestand is met een wachtwoord beveiligd en kan niet worden geopend. Upload een ander bestand.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Bedachtzaam</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Populaire modellen</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Populaire tools</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Voorbeeld proberen</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Maak van ideeën in een oogwenk
prachtige beelden.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Verhoudingen en evenredigheden helder begrijpen.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>De stelling van Pythagoras begrijpen met voorbeelden.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Zoeken op het web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Zoeken op het web is niet beschikbaar voor dit model</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Welkom bij Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Welke plant is dit en wat zie je aan de conditie ervan op deze foto?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-document</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Woorden die je in je bedrijfsnaam wilt opnemen.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Een algebrasom stap voor stap uitwerken.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Je slimme AI-maatje voor zoeken, analyseren en meer.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Je chat is opgeslagen. Je kunt hem altijd weer openen.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Je chats kunnen niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Je bestand is opgeslagen. Je kunt het altijd weer openen.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Je berichten en de bestanden die je bijvoegt, zoals afbeeldingen, pdf's en documenten, worden naar Google Gemini gestuurd om antwoorden te maken. Alleen de inhoud die je zelf verstuurt wordt doorgegeven, en die wordt verwerkt volgens hun voorwaarden en privacybeleid. Er worden geen andere persoonlijke of apparaatgegevens met hen gedeeld.</translation>
    </message>
</context>
</TS>
