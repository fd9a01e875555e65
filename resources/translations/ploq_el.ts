<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>Επωνυμία επιχείρησης AI</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Δημιουργία επωνυμιών AI</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Δημιουργία εγγράφων AI</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Εξανθρωπισμός κειμένου AI</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Δημιουργία εικόνων AI</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Δημιουργία κωδικών AI</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Γράμματα</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Αριθμοί</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Προσθήκη φωτογραφιών και αρχείων</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Ειδικοί χαρακτήρες</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Απαιτείται ενεργή σύνδεση στο διαδίκτυο για να συνεχίσετε.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Εμφάνιση εφαρμογής</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Θέλετε σίγουρα να διαγράψετε όλες τις συνομιλίες; Η ενέργεια δεν αναιρείται.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτή τη συνομιλία; Η ενέργεια δεν αναιρείται.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Κάντε οποιαδήποτε ερώτηση μαθηματικών ή επιλέξτε ένα θέμα που θέλετε να μάθετε.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Τα συνημμένα δεν είναι διαθέσιμα για αυτό το μοντέλο</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ιδανικό για κοινοποίηση
και εκτύπωση</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Χτίστε γερές βάσεις στις γραμμικές εξισώσεις.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Είδος επιχείρησης</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Συνεχίζοντας, αποδέχεστε τα εξής: </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Υπολογίστε με ακρίβεια το εμβαδόν κύκλου.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Υπολόγισε το εμβαδόν ενός κύκλου με τη δεδομένη ακτίνα. Δείξε ολόκληρο τον τύπο, εξήγησε κάθε βήμα του υπολογισμού, αντικατάστησε σωστά τις τιμές και δώσε το τελικό αποτέλεσμα με τις κατάλληλες μονάδες.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Ιστορικό συνομιλιών</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Η συνομιλία αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Επιλέξτε μορφή αρχείου</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Μπλοκ κώδικα</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Συνάδελφοι</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Σίγουρο</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Μετατρέψτε δεκαδικούς σε απλοποιημένα κλάσματα.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Μετάτρεψε αυτό το κείμενο με ύφος AI [Η πλατφόρμα χρησιμοποιεί AI για να δημιουργεί γρήγορες, ακριβείς απαντήσεις που λαμβάνουν υπόψη το πλαίσιο.] σε φυσική, επαγγελματική και ευανάγνωστη γλώσσα.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Αντιγράφηκε</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Αντιγραφή κωδικού</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Δημιουργήστε και επεξεργαστείτε
έγγραφα εύκολα.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Σκούρο</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Διαγραφή όλων των συνομιλιών;</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Διαγραφή συνομιλίας;</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Περιγράψτε την εικόνα σας...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Λήψη ως DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Λήψη ως PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Λήψη ως TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Επεξεργασία μηνύματος</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Επεξεργασία τίτλου</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Επεξεργάσιμο έγγραφο
με μορφοποίηση</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Γράψτε κείμενο εδώ...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Γράψτε εδώ το prompt σας...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Γράψτε το δικό σας αίτημα...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Συναρπαστικό</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Εξήγησε πώς υπολογίζεται η ποσοστιαία αύξηση με τον σωστό τύπο. Περπάτησε κάθε βήμα με πρακτικά παραδείγματα, εξήγησε πώς ερμηνεύονται τα αποτελέσματα και πρόσθεσε ασκήσεις.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Εξήγησε καθαρά και βήμα προς βήμα πώς μετατρέπονται οι δεκαδικοί αριθμοί σε κλάσματα. Δώσε παραδείγματα πεπερασμένων και περιοδικών δεκαδικών και δείξε πώς απλοποιείται το τελικό κλάσμα.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Εξήγησε βήμα προς βήμα πώς λύνονται οι δευτεροβάθμιες εξισώσεις. Κάλυψε μεθόδους όπως η παραγοντοποίηση, η συμπλήρωση τετραγώνου και ο τύπος της διακρίνουσας. Δώσε λυμένα παραδείγματα, εξήγησε πότε ταιριάζει κάθε μέθοδος και επισήμανε συνηθισμένα λάθη.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Εξήγησε τους λόγους και τις αναλογίες με σαφή και κατανοητό τρόπο. Δείξε πώς απλοποιούνται οι λόγοι, πώς λύνονται προβλήματα αναλογιών και πώς εφαρμόζονται αυτές οι έννοιες σε πραγματικές καταστάσεις, με λυμένα παραδείγματα.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Εξήγησε απλά το Πυθαγόρειο θεώρημα. Περίγραψε πώς εφαρμόζεται στα ορθογώνια τρίγωνα, δείξε τον τύπο με πρακτικά παραδείγματα και δώσε ασκήσεις με λύσεις βήμα προς βήμα.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Εξερεύνηση Ploq</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Εξερευνήστε τις βάσεις των πιθανοτήτων.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Εξαγωγή συνομιλίας</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Οικογένειες</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Το αρχείο αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Πολύ μεγάλο αρχείο</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Βρείτε το ιδανικό όνομα για
το εγχείρημά σας.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Για εκτενή
επεξεργασία</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Επίσημο</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Φίλοι</translation>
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
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Δημιουργία</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Δημιουργία
εικόνων AI</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Δημιουργία ονόματος</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Δημιουργήστε ισχυρούς
και ασφαλείς κωδικούς.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Γεια σας!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Βοήθεια &amp; υποστήριξη</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Πώς μπορώ να σας βοηθήσω σήμερα;</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Εξανθρώπισε το περιεχόμενο [Η εφαρμογή περιλαμβάνει προηγμένες λειτουργίες που βελτιώνουν την αλληλεπίδραση του χρήστη και δημιουργούν μια απρόσκοπτη εμπειρία.] βελτιώνοντας την αναγνωσιμότητα, το ύφος και τη ροή χωρίς να αλλάξει το μήνυμα.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Κατανοώ</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Δημιουργία εικόνων</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Κλάδος</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Είσοδος</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Εμπνευσμένο</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Δεν υπάρχει σύνδεση στο διαδίκτυο</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Παρουσίασε την έννοια της πιθανότητας με απλή γλώσσα. Εξήγησε τα αποτελέσματα, τα ενδεχόμενα, τους δειγματικούς χώρους και τους τύπους πιθανοτήτων με καθημερινά παραδείγματα και στη συνέχεια δώσε ασκήσεις με λύσεις.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Κρατήστε τα φυτά σας υγιή
με έξυπνες συμβουλές.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Λέξεις-κλειδιά (προαιρετικά)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Γλώσσες</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Μεγάλο</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Εκκίνηση κατά τη σύνδεση</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Μάθετε μαθηματικά
και λύστε
προβλήματα
εύκολα.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Μάθετε τα κλάσματα με απλά παραδείγματα.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Μάθετε τις βάσεις της παραγοντοποίησης πολυωνύμων.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Μάθετε να υπολογίζετε ποσοστιαία αύξηση.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ανοιχτό</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Κάντε το κείμενο φυσικό
και ελκυστικό.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Κάνε αυτό το κείμενο [Σας ευχαριστούμε για την υπομονή σας όσο η ομάδα μας εργάζεται για την επίλυση του προβλήματος το συντομότερο δυνατό.] να ακούγεται λιγότερο μηχανικό και πιο φιλικό, επαγγελματικό και ελκυστικό.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Κατακτήστε τις δευτεροβάθμιες εξισώσεις.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Καθηγητής μαθηματικών</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μεσαίο</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Μήκος ονόματος</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Νέα συνομιλία</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Καμία συνομιλία!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Καμία συνομιλία δεν ταιριάζει</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Δημιουργία κωδικών</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Μήκος κωδικού</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Επικόλληση κειμένου</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Φροντίδα φυτών</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Το Ploq Chatbot είναι μια ανεξάρτητη εφαρμογή τρίτου. Δεν συνδεόμαστε με την Google ή το Gemini, ούτε έχουμε την έγκριση ή τη χορηγία τους. Χρησιμοποιούμε τα API της Google για λειτουργίες με τεχνητή νοημοσύνη.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: Chatbot AI</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Πολιτική απορρήτου</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Επαγγελματικό</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Προστατευμένο αρχείο PDF.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Δώσε μια εισαγωγή στις γραμμικές εξισώσεις φιλική για αρχάριους. Εξήγησε τις μεταβλητές, τις σταθερές, τους συντελεστές και πώς λύνονται γραμμικές εξισώσεις με έναν άγνωστο, με παραδείγματα βήμα προς βήμα και ασκήσεις.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Βελτίωσε το παρακάτω κείμενο [Η σύσκεψη έγινε για να εξεταστούν οι εξελίξεις του έργου, να αξιολογηθεί η πρόοδος και να εντοπιστούν τα σημεία που χρειάζονται προσοχή.] ώστε να φαίνεται αυθεντικό, ρέον και ευανάγνωστο.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Αναδημιουργία</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Αφαιρέστε το συνημμένο για αναζήτηση στον ιστό</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Απενεργοποιήστε την αναζήτηση στον ιστό για να επισυνάψετε</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Ξαναγράψε αυτό το κείμενο [Η εταιρεία μας προσφέρει αποδοτικές λύσεις που βελτιώνουν τη ροή εργασίας και την παραγωγικότητα σε πολλές πλατφόρμες.] ώστε να ακούγεται πιο φυσικό, σαφές και ανθρώπινο, διατηρώντας το αρχικό νόημα.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Αποθήκευση ως .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Αποθήκευση ως DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Αποθήκευση ως TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Αποθήκευση ως έγγραφο Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Αναζήτηση συνομιλιών...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Αναζήτηση στον ιστό</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Κοινοποίηση σε φίλους</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Σύντομο</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Απλοποιήστε αλγεβρικές παραστάσεις με ευκολία.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Απλοποίησε τη δεδομένη αλγεβρική παράσταση βήμα προς βήμα. Συνδύασε τους όμοιους όρους, εφάρμοσε αλγεβρικούς κανόνες όπου χρειάζεται και εξήγησε κάθε μετασχηματισμό μέχρι την απλούστερη μορφή.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Αναρτήσεις &amp; λεζάντες
για social media</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Λύσε το πρόβλημα άλγεβρας δείχνοντας καθαρά κάθε βήμα. Εξήγησε το σκεπτικό πίσω από κάθε βήμα, απλοποίησε προσεκτικά τις παραστάσεις και έλεγξε ότι η τελική απάντηση είναι σωστή.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Αρχείο TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Κοινό-στόχος</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Δίδαξε βήμα προς βήμα πώς παραγοντοποιούνται τα πολυώνυμα. Εξήγησε συνήθεις τεχνικές, όπως η εξαγωγή του μέγιστου κοινού παράγοντα, η παραγοντοποίηση τριωνύμων και η αναγνώριση ταυτοτήτων, με λυμένα παραδείγματα.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Δίδαξε τις βάσεις των κλασμάτων με τρόπο φιλικό για αρχάριους. Εξήγησε τα ισοδύναμα κλάσματα, την απλοποίηση και τη σύγκριση κλασμάτων και τις βασικές πράξεις, με σαφή παραδείγματα και ασκήσεις.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Όροι &amp; προϋποθέσεις</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Δεν ήταν δυνατό να ανοίξει ο χώρος αποθήκευσης συνομιλιών, οπότε οι συνομιλίες αυτής της περιόδου κρατούνται μόνο στη μνήμη και θα χαθούν όταν κλείσει το Ploq.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Το επιλεγμένο αρχείο υπερβαίνει το όριο των 10 MB.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Επεξεργασία AI από τρίτους</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Αυτό το αρχείο προστατεύεται με κωδικό πρόσβασης και δεν είναι δυνατό να ανοίξει. Ανεβάστε ένα άλλο αρχείο.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Στοχαστικό</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ύφος</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Δημοφιλή μοντέλα</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Δημοφιλή εργαλεία</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Δοκιμή παραδείγματος</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Μετατρέψτε ιδέες σε εντυπωσιακές
εικόνες αμέσως.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Κατανοήστε καθαρά τους λόγους και τις αναλογίες.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Κατανοήστε το Πυθαγόρειο θεώρημα με παραδείγματα.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Αναζήτηση στον ιστό</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Η αναζήτηση στον ιστό δεν είναι διαθέσιμη για αυτό το μοντέλο</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Καλώς ήρθατε στο Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Τι φυτό είναι αυτό και τι παρατηρείτε για την κατάστασή του σε αυτή τη φωτογραφία;</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Έγγραφο Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Λέξεις που θέλετε στο όνομα της επιχείρησής σας.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Λύστε ένα πρόβλημα άλγεβρας βήμα προς βήμα.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Ο έξυπνος βοηθός AI σας για αναζήτηση, ανάλυση και άλλα.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Η συνομιλία σας αποθηκεύτηκε. Μπορείτε να επιστρέψετε σε αυτήν όποτε θέλετε.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Δεν είναι δυνατή η αποθήκευση των συνομιλιών</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Το αρχείο σας αποθηκεύτηκε με επιτυχία. Μπορείτε να επιστρέψετε σε αυτό όποτε θέλετε.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Τα μηνύματά σας και όσα αρχεία επισυνάπτετε, όπως εικόνες, PDF και έγγραφα, αποστέλλονται στο Google Gemini για τη δημιουργία απαντήσεων. Μεταδίδεται μόνο το περιεχόμενο που επιλέγετε να στείλετε και υποβάλλεται σε επεξεργασία σύμφωνα με τους όρους και την πολιτική απορρήτου τους. Κανένα άλλο προσωπικό δεδομένο ή δεδομένο συσκευής δεν κοινοποιείται σε αυτούς.</translation>
    </message>
</context>
</TS>
