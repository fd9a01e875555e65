<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>Nazwa firmy AI</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Generator nazw firm AI</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Generator dokumentów AI</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Humanizator AI</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Generator obrazów AI</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Generator haseł AI</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Dodaj litery</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Dodaj cyfry</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Dodaj zdjęcia i pliki</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Dodaj znaki specjalne</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Aby kontynuować, potrzebne jest aktywne połączenie z internetem.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Wygląd aplikacji</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Czy na pewno chcesz usunąć wszystkie czaty? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Czy na pewno chcesz usunąć ten czat? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Zadaj dowolne pytanie z matematyki lub wybierz temat, którego chcesz się nauczyć.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Załączniki nie są dostępne dla tego modelu</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Idealny do udostępniania
i drukowania</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Zbuduj solidne podstawy równań liniowych.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Rodzaj działalności</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Kontynuując, akceptujesz nasze dokumenty: </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Dokładnie oblicz pole koła.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Oblicz pole koła na podstawie podanego promienia. Pokaż pełny wzór, wyjaśnij każdy krok obliczeń, poprawnie podstaw wartości i podaj wynik z odpowiednią jednostką.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historia czatów</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Czat zapisany</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Wybierz format pliku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blok kodu</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Współpracownicy</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Pewny siebie</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Zamieniaj ułamki dziesiętne na ułamki zwykłe.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Przekształć ten tekst w stylu AI [Platforma wykorzystuje AI do generowania szybkich, trafnych i uwzględniających kontekst odpowiedzi.] w naturalny, profesjonalny i przyjazny czytelnikowi język.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Kopiuj hasło</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Twórz i edytuj dokumenty
bez wysiłku.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Usunąć wszystkie czaty?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Usunąć czat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Opisz swój obraz...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Pobierz DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Pobierz PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Pobierz TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Edytuj wiadomość</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Edytuj tytuł</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Edytowalny dokument
z formatowaniem</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Wpisz tutaj tekst...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Wpisz tutaj swój prompt...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Wpisz własne polecenie...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Ekscytujący</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Wyjaśnij, jak obliczyć wzrost procentowy za pomocą właściwego wzoru. Omów każdy krok na praktycznych przykładach, wyjaśnij, jak interpretować wyniki, i dodaj ćwiczenia.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Wyjaśnij jasno i krok po kroku, jak zamieniać ułamki dziesiętne na ułamki zwykłe. Podaj przykłady ułamków skończonych i okresowych oraz pokaż, jak skrócić otrzymany ułamek.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Wyjaśnij krok po kroku, jak rozwiązywać równania kwadratowe. Omów metody takie jak rozkład na czynniki, uzupełnianie do kwadratu i wzór na pierwiastki. Dodaj rozwiązane przykłady, wyjaśnij, kiedy stosować każdą metodę, i wskaż typowe błędy.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Wyjaśnij stosunki i proporcje jasno i przystępnie. Pokaż, jak upraszczać stosunki, rozwiązywać zadania z proporcji i stosować te pojęcia w codziennych sytuacjach, z rozwiązanymi przykładami.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Wyjaśnij prosto twierdzenie Pitagorasa. Opisz, jak odnosi się do trójkątów prostokątnych, pokaż wzór na praktycznych przykładach i dodaj zadania z rozwiązaniami krok po kroku.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Odkrywaj Ploqi</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Poznaj podstawy prawdopodobieństwa.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Eksportuj czat</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Rodziny</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Plik zapisany.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik jest za duży</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Znajdź idealną nazwę
dla swojego biznesu.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Do obszernej
edycji</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formalny</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Przyjaciele</translation>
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
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Twórz obrazy
z AI</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Generuj nazwę</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Twórz silne
i bezpieczne hasła.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Cześć!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Pomoc i wsparcie</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>W czym mogę dziś pomóc?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Uczłowiecz treść [Aplikacja zawiera zaawansowane funkcje, które usprawniają interakcję z użytkownikiem i zapewniają płynne działanie.], poprawiając czytelność, ton i płynność bez zmiany przekazu.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generator obrazów</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Branża</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirujący</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Brak internetu</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Przedstaw pojęcie prawdopodobieństwa prostym językiem. Wyjaśnij wyniki, zdarzenia, przestrzenie zdarzeń elementarnych i wzory na prawdopodobieństwo na codziennych przykładach, a następnie dodaj zadania z rozwiązaniami.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Dbaj o zdrowie roślin dzięki
sprytnym wskazówkom.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Słowa kluczowe (opcjonalnie)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Języki</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Długa</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Ucz się matmy
i rozwiązuj
zadania
bez trudu.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Poznaj ułamki na prostych przykładach.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Poznaj podstawy rozkładu wielomianów na czynniki.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Naucz się obliczać wzrost procentowy.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Nadaj tekstom naturalne
i angażujące brzmienie.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Spraw, aby ten tekst [Dziękujemy za cierpliwość, gdy nasz zespół pracuje nad jak najszybszym rozwiązaniem problemu.] brzmiał mniej mechanicznie, a bardziej swobodnie, profesjonalnie i angażująco.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Opanuj równania kwadratowe.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Korepetytor z matmy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Preferowana długość nazwy</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nowy czat</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Brak rozmów!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Brak pasujących czatów</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Generator haseł</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Długość hasła</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Wklej tekst</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Pielęgnacja roślin</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot to niezależna aplikacja firmy zewnętrznej. Nie jesteśmy powiązani z Google ani Gemini, nie mamy ich poparcia ani sponsoringu. Korzystamy z interfejsów API Google, aby oferować funkcje oparte na AI.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: chatbot AI</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesjonalny</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Chroniony plik PDF.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Przedstaw przystępne wprowadzenie do równań liniowych. Wyjaśnij zmienne, stałe i współczynniki oraz sposób rozwiązywania równań liniowych z jedną niewiadomą, z przykładami krok po kroku i zadaniami.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Dopracuj poniższy tekst [Spotkanie odbyło się, aby omówić postępy projektu, ocenić stan prac i wskazać obszary wymagające uwagi.], aby był autentyczny, płynny i łatwy w odbiorze.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Wygeneruj ponownie</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Usuń załącznik, aby włączyć wyszukiwanie w sieci</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Wyłącz wyszukiwanie w sieci, aby dodać załącznik</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Podgląd wyniku</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Przepisz ten tekst [Nasza firma oferuje wydajne rozwiązania, które usprawniają przepływ pracy i zwiększają produktywność na wielu platformach.] tak, aby brzmiał bardziej naturalnie, jasno i po ludzku, zachowując pierwotne znaczenie.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Zapisz jako .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Zapisz jako DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Zapisz jako TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Zapisz jako dokument Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Szukaj czatów...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Szukaj w sieci</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Poleć znajomym</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Krótka</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Upraszczaj wyrażenia algebraiczne bez trudu.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Uprość podane wyrażenie algebraiczne krok po kroku. Zredukuj wyrazy podobne, zastosuj potrzebne reguły algebry i wyjaśnij każde przekształcenie aż do najprostszej postaci.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Posty i podpisy
do mediów społecznościowych</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Rozwiąż zadanie z algebry, wyraźnie pokazując każdy krok. Wyjaśnij tok rozumowania przy każdym kroku, starannie upraszczaj wyrażenia i sprawdź, czy wynik końcowy jest poprawny.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Czytaj na głos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Plik TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Grupa docelowa</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Naucz krok po kroku rozkładu wielomianów na czynniki. Wyjaśnij typowe techniki, takie jak wyłączanie największego wspólnego czynnika, rozkład trójmianów i rozpoznawanie wzorów skróconego mnożenia, z rozwiązanymi przykładami.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Przedstaw podstawy ułamków w sposób przystępny dla początkujących. Wyjaśnij ułamki równoważne, skracanie i porównywanie ułamków oraz podstawowe działania, z jasnymi przykładami i ćwiczeniami.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Regulamin</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Nie udało się otworzyć magazynu czatów, więc czaty z tej sesji są przechowywane tylko w pamięci i zostaną utracone po zamknięciu Ploq.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Wybrany plik przekracza limit 10 MB.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Przetwarzanie AI przez podmiot zewnętrzny</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Ten plik jest chroniony hasłem i nie można go otworzyć. Prześlij inny plik.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Przemyślany</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Popularne modele</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Popularne narzędzia</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Wypróbuj przykład</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Zamieniaj pomysły w efektowne
obrazy w mgnieniu oka.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Zrozum jasno stosunki i proporcje.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Zrozum twierdzenie Pitagorasa na przykładach.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Wyszukiwanie w sieci</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Wyszukiwanie w sieci nie jest dostępne dla tego modelu</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Witaj w Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Co to za roślina i co zauważasz na tym zdjęciu w kwestii jej stanu?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Dokument Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Słowa, które ma zawierać nazwa Twojej firmy.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Rozwiąż zadanie z algebry krok po kroku.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Twój inteligentny towarzysz AI do wyszukiwania, analiz i nie tylko.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Twój czat został zapisany. Możesz do niego wrócić w każdej chwili.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Nie można zapisać czatów</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Plik został zapisany. Możesz do niego wrócić w każdej chwili.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Twoje wiadomości i dołączone pliki, w tym obrazy, pliki PDF i dokumenty, są wysyłane do Google Gemini w celu wygenerowania odpowiedzi. Przesyłane są wyłącznie treści, które zdecydujesz się wysłać, i są one przetwarzane zgodnie z ich warunkami i polityką prywatności. Żadne inne dane osobowe ani dane urządzenia nie są im udostępniane.</translation>
    </message>
</context>
</TS>
