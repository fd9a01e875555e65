<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>Tekoälyyritysnimi</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Tekoälyn yritysnimigeneraattori</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Tekoälyasiakirjat</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Tekoälyhumanisoija</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Tekoälykuvat</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Tekoälyn salasanageneraattori</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Kirjaimet</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Numerot</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Lisää kuvia ja tiedostoja</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Erikoismerkit</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Jatkaminen edellyttää toimivaa internetyhteyttä.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Ulkoasu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Haluatko varmasti poistaa kaikki chatit? Toimintoa ei voi kumota.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Haluatko varmasti poistaa tämän chatin? Toimintoa ei voi kumota.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Kysy mitä tahansa matematiikasta tai valitse aihe, jonka haluat oppia.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Liitteet eivät ole käytettävissä tässä mallissa</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Paras jakamiseen
ja tulostamiseen</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Rakenna vahva pohja lineaarisille yhtälöille.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Yrityksen tyyppi</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Jatkamalla hyväksyt </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Laske ympyrän pinta-ala tarkasti.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Laske ympyrän pinta-ala annetun säteen avulla. Näytä koko kaava, selitä jokainen laskuvaihe, sijoita arvot oikein ja anna vastaus oikeassa yksikössä.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chat-historia</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat tallennettu</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Valitse tiedostomuoto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Koodilohko</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Työkaverit</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Itsevarma</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Muunna desimaaliluvut supistetuiksi murtoluvuiksi.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Muunna tämä tekoälytyylinen teksti [Alusta käyttää tekoälyä nopeiden, tarkkojen ja asiayhteyden huomioivien vastausten luomiseen.] luontevaksi, ammattimaiseksi ja lukijaystävälliseksi kieleksi.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopioitu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Kopioi salasana</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Luo ja muokkaa asiakirjoja
vaivatta.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tumma</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Poistetaanko kaikki chatit?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Poistetaanko chat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Kuvaile kuvaasi...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Lataa DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Lataa PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Lataa TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Muokkaa viestiä</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Muokkaa otsikkoa</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Muokattava asiakirja
muotoiluineen</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Kirjoita tekstiä tähän...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Kirjoita kehote tähän...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Kirjoita oma pyyntösi...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Jännittävä</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Selitä, miten prosentuaalinen kasvu lasketaan oikealla kaavalla. Käy jokainen vaihe läpi käytännön esimerkein, selitä tulosten tulkinta ja lisää harjoitustehtäviä.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Selitä selkeästi ja vaihe vaiheelta, miten desimaaliluvut muunnetaan murtoluvuiksi. Anna esimerkkejä päättyvistä ja jaksollisista desimaaliluvuista ja näytä, miten lopullinen murtoluku supistetaan.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Selitä vaihe vaiheelta, miten toisen asteen yhtälöt ratkaistaan. Käy läpi menetelmät, kuten tekijöihin jako, neliöksi täydentäminen ja ratkaisukaava. Lisää ratkaistuja esimerkkejä, kerro milloin kukin menetelmä sopii ja nosta esiin yleisimmät virheet.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Selitä suhteet ja verrannot selkeästi ja helposti ymmärrettävästi. Näytä, miten suhteita sievennetään, verrantotehtäviä ratkaistaan ja käsitteitä sovelletaan arkitilanteisiin ratkaistujen esimerkkien avulla.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Selitä Pythagoraan lause yksinkertaisesti. Kuvaile, miten se pätee suorakulmaisiin kolmioihin, havainnollista kaavaa käytännön esimerkein ja anna harjoitustehtäviä vaiheittaisine ratkaisuineen.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Tutustu Ploqeihin</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Tutustu todennäköisyyden perusteisiin.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Vie chat</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Perheet</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Tiedosto tallennettu.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Tiedosto on liian suuri</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Löydä täydellinen nimi
yrityksellesi.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Laajaan
muokkaukseen</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Muodollinen</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Ystävät</translation>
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
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Luo</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Luo tekoäly-
kuvia</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Luo nimi</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Luo vahvoja ja turvallisia
salasanoja.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Hei siellä!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Ohje ja tuki</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Miten voin auttaa tänään?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Inhimillistä sisältö [Sovellus sisältää edistyneitä ominaisuuksia, jotka parantavat käyttäjän vuorovaikutusta ja luovat saumattoman kokemuksen.] parantamalla luettavuutta, sävyä ja sujuvuutta viestiä muuttamatta.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Ymmärrän</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Kuvageneraattori</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Toimiala</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Syöte</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspiroiva</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Ei internetyhteyttä</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Esittele todennäköisyyden käsite selkokielellä. Selitä alkeistapaukset, tapahtumat, otosavaruudet ja todennäköisyyskaavat arkisin esimerkein, ja lisää perään harjoitustehtäviä ratkaisuineen.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Pidä kasvisi terveinä
fiksuilla vinkeillä.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Avainsanat (valinnainen)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Kielet</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Pitkä</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Käynnistä kirjautuessa</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Opi matikkaa
ja ratkaise
ongelmat
helposti.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Opi murtoluvut yksinkertaisin esimerkein.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Opi polynomien tekijöihin jaon perusteet.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Opi laskemaan prosentuaalinen kasvu.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Vaalea</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Tee tekstistä luontevaa
ja kiinnostavaa.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Tee tästä tekstistä [Kiitos kärsivällisyydestäsi, kun tiimimme työskentelee ongelman ratkaisemiseksi mahdollisimman nopeasti.] vähemmän robottimainen ja keskustelevampi, ammattimaisempi ja kiinnostavampi.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Hallitse toisen asteen yhtälöt.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Matikkatuutori</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskipitkä</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Nimen pituus</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Uusi chat</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Ei keskusteluja!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Ei vastaavia chatteja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Salasanageneraattori</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Salasanan pituus</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Liitä teksti</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Kasvienhoito</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot on itsenäinen kolmannen osapuolen sovellus. Emme ole Googlen tai Geminin kumppani, eivätkä ne ole hyväksyneet tai sponsoroineet meitä. Käytämme Googlen rajapintoja tekoälytoimintoihin.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: tekoälychatbot</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Tietosuojakäytäntö</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Ammattimainen</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Suojattu PDF-tiedosto.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Anna aloittelijaystävällinen johdatus lineaarisiin yhtälöihin. Selitä muuttujat, vakiot ja kertoimet sekä yhden muuttujan lineaaristen yhtälöiden ratkaiseminen vaiheittaisten esimerkkien ja harjoitustehtävien avulla.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Hio seuraava teksti [Kokous pidettiin projektin päivitysten läpikäymiseksi, edistymisen arvioimiseksi ja huomiota vaativien alueiden tunnistamiseksi.] aidoksi, sujuvaksi ja helppolukuiseksi.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Luo uudelleen</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Poista liite, jotta voit käyttää verkkohakua</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Poista verkkohaku, jotta voit liittää tiedoston</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Kirjoita tämä teksti [Yrityksemme tarjoaa tehokkaita ratkaisuja, jotka parantavat työnkulkua ja tuottavuutta useilla alustoilla.] uudelleen niin, että se kuulostaa luontevammalta, selkeämmältä ja inhimillisemmältä alkuperäisen merkityksen säilyessä.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Tallenna muodossa .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Tallenna DOC-muodossa</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Tallenna PDF-muodossa</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Tallenna TXT-muodossa</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Tallenna Word-asiakirjana</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Hae chateista...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Hae verkosta</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Jaa ystäville</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Lyhyt</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Sievennä algebrallisia lausekkeita vaivatta.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Sievennä annettu algebrallinen lauseke vaihe vaiheelta. Yhdistä samanmuotoiset termit, käytä tarvittaessa algebran sääntöjä ja selitä jokainen muunnos, kunnes yksinkertaisin muoto on saavutettu.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Somepostaukset
ja kuvatekstit</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Ratkaise algebratehtävä ja näytä jokainen vaihe selkeästi. Selitä kunkin vaiheen päättely, sievennä lausekkeet huolellisesti ja tarkista, että lopullinen vastaus on oikein.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Lue ääneen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT-tiedosto</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Kohdeyleisö</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Opeta vaihe vaiheelta, miten polynomit jaetaan tekijöihin. Selitä yleiset tekniikat, kuten suurimman yhteisen tekijän erottaminen, kolmitermisten jakaminen tekijöihin ja erityisten muotojen tunnistaminen, ratkaistujen esimerkkien avulla.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Opeta murtolukujen perusteet aloittelijaystävällisesti. Selitä samanarvoiset murtoluvut, supistaminen ja vertailu sekä peruslaskutoimitukset selkeiden esimerkkien ja harjoitusten avulla.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Käyttöehdot</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Chat-tallennusta ei voitu avata, joten tämän istunnon chatit ovat vain muistissa ja katoavat, kun Ploq suljetaan.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Valittu tiedosto ylittää 10 Mt:n rajan.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Kolmannen osapuolen tekoälykäsittely</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Tiedosto on suojattu salasanalla, eikä sitä voi avata. Lataa toinen tiedosto.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Harkittu</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Sävy</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Suositut mallit</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Suositut työkalut</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Kokeile</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Muuta ideat upeiksi kuviksi
hetkessä.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Ymmärrä suhteet ja verrannot selkeästi.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Ymmärrä Pythagoraan lause esimerkkien avulla.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Verkkohaku</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Verkkohaku ei ole käytettävissä tässä mallissa</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Tervetuloa Ploq Chatbotiin</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Mikä kasvi tämä on, ja mitä huomaat sen kunnosta tässä kuvassa?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-asiakirja</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Sanat, jotka haluat yrityksesi nimeen.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Ratkaise algebratehtävä vaihe vaiheelta.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Älykäs tekoälykumppanisi hakuun, analyysiin ja muuhun.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Chat on tallennettu. Voit palata siihen milloin tahansa.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Chatteja ei voi tallentaa</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Tiedosto tallennettiin onnistuneesti. Voit palata siihen milloin tahansa.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Viestisi ja liittämäsi tiedostot, kuten kuvat, PDF-tiedostot ja asiakirjat, lähetetään Google Geminille vastausten luomista varten. Vain lähettämäsi sisältö siirretään, ja sitä käsitellään heidän ehtojensa ja tietosuojakäytäntönsä mukaisesti. Muita henkilö- tai laitetietoja ei jaeta heille.</translation>
    </message>
</context>
</TS>
