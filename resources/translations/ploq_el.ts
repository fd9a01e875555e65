<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>Τρισδιάστατη απόδοση</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Ένας ιαπωνικός κήπος με λιμνούλα κόι και ξύλινη γέφυρα.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Ένα βικτωριανό θερμοκήπιο γεμάτο εξωτικά φυτά.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Ένα δάσος από μπαμπού με αχτίδες φωτός να περνούν ανάμεσα.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Μια πολύβουη νυχτερινή αγορά φωτισμένη από εκατοντάδες χάρτινα φανάρια.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Ένα πολύβουο διαστημοδρόμιο με σκάφη που φτάνουν από μακρινούς γαλαξίες.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Ένα φαράγγι σκαλισμένο από ποτάμι κάτω από ροζ ουρανό.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Μια γάτα αστροναύτης που αιωρείται μέσα σε ένα διαστημόπλοιο.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Ένα μονοπάτι με ανθισμένες κερασιές που οδηγεί σε ένα ορεινό ιερό.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Μια πόλη-ρολόι όπου κάθε κτίριο έχει γρανάζια.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Ένας πολύχρωμος κοραλλιογενής ύφαλος γεμάτος τροπικά ψάρια.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Μια ζεστή καλύβα δίπλα σε ένα χιονισμένο βουνό.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Μια ζεστή κουζίνα με φρέσκο ψωμί να κρυώνει στο τραπέζι.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Μια ζεστή βιβλιοθήκη με πολυθρόνες και τζάκι που τρίζει.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Μια ζεστή γωνιά ανάγνωσης δίπλα σε ένα βροχερό παράθυρο.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Μια κρυστάλλινη σπηλιά που λάμπει με μωβ και μπλε πολύτιμους λίθους.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Ένα cyberpunk σοκάκι με ολογράμματα και αεραγωγούς που βγάζουν ατμό.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Ένα καραβάνι με καμήλες που διασχίζει χρυσαφένιους αμμόλοφους.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Μια όαση στην έρημο με ψηλούς φοίνικες κάτω από ένα φλογερό ηλιοβασίλεμα.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Ένας δράκος που κοιμάται πάνω σε ένα βουνό από χρυσά νομίσματα.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Ένα χωριό νεράιδων χτισμένο μέσα σε γιγάντια μανιτάρια.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Μια οικογένεια πιγκουίνων κουλουριασμένη μαζί σε μια χιονοθύελλα.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Ένα χωράφι με ηλιοτρόπια που απλώνεται προς μακρινά βουνά.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Ένα χωράφι με τουλίπες και έναν ανεμόμυλο στο βάθος.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Ένας στόλος από χάρτινα καραβάκια που πλέουν σε έναν βροχερό δρόμο.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Ένα αιωρούμενο νησί με καταρράκτες που χύνονται στα σύννεφα.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Ένα φεστιβάλ πλωτών φαναριών πάνω από ένα ήρεμο ποτάμι.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Μια ομιχλώδης προβλήτα που απλώνεται σε μια ήσυχη γκρίζα θάλασσα.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Ένας παγωμένος καταρράκτης που λαμπυρίζει στον χειμωνιάτικο ήλιο.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Μια φουτουριστική πόλη στον Άρη με θολωτές κατασκευές και διαμορφωμένα τοπία.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Ένα φουτουριστικό αστικό τοπίο με ιπτάμενα αυτοκίνητα και φώτα νέον.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Ένα φουτουριστικό τρένο που γλιστρά μέσα σε ένα γυάλινο τούνελ.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Μια γιγάντια χελώνα που κουβαλά ένα μικροσκοπικό χωριό στο καβούκι της.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Ένα γιγάντιο δέντρο που κρατά μια φωτεινή πόλη στα κλαδιά του.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Μια πόλη κάτω από γυάλινο θόλο στον βυθό του ωκεανού.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Ένα σμήνος φωτεινές μέδουσες που παρασύρονται σε έναν σκοτεινό ωκεανό.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Ένας γοτθικός καθεδρικός ναός φωτισμένος με κεριά τα μεσάνυχτα.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Μια μεγαλοπρεπής αίθουσα χορού με χρυσούς πολυελαίους και χορευτές.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Ένα στοιχειωμένο αρχοντικό σε λόφο κατά τη διάρκεια καταιγίδας.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Ένα κοπάδι άγρια άλογα που τρέχει σε μια ανοιχτή πεδιάδα.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Ένα σπίτι σε στιλ χόμπιτ χτισμένο μέσα σε μια χορταριασμένη πλαγιά.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Ένα φεστιβάλ αερόστατων πάνω από κυματιστούς πράσινους λόφους.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Ένα κολιμπρί που ρουφά νέκταρ από ένα φωτεινό λουλούδι.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Ένας ιππότης αντιμέτωπος με έναν γιγάντιο πέτρινο γκόλεμ σε μια ερειπωμένη πόλη.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Ένα χωράφι με λεβάντα στην Προβηγκία τη χρυσή ώρα.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Ένας φάρος που στέκεται αγέρωχος απέναντι σε έναν φουρτουνιασμένο ωκεανό.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Ένα ζωηρό καρναβάλι με μια ρόδα λούνα παρκ το σούρουπο.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Ένας μοναχικός δρόμος μέσα στην έρημο κάτω από έναν ουρανό γεμάτο αστέρια.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Ένα μαγικό μαγαζί με φίλτρα γεμάτο φωτεινά μπουκάλια.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Ένα μεγαλοπρεπές λιοντάρι που ξεκουράζεται σε έναν βράχο το ηλιοβασίλεμα.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Ένα λιβάδι με αγριολούλουδα και πεταλούδες την άνοιξη.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Ένα μεσαιωνικό χωριό γιορτάζει τη γιορτή της συγκομιδής.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Μια λιμνοθάλασσα γοργόνων κρυμμένη πίσω από θαλάσσιους γκρεμούς.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Μια ορεινή λίμνη που καθρεφτίζει χιονισμένες κορυφές την ανατολή.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Ένα ορεινό χωριό με ορυζώνες σε αναβαθμίδες.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Ένα μυστικιστικό δάσος με φωτεινά δέντρα κάτω από έναν έναστρο ουρανό.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Μια φωτισμένη με νέον αίθουσα ηλεκτρονικών παιχνιδιών της δεκαετίας του ογδόντα.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Ένα πάντα που τρώει μπαμπού σε ένα ομιχλώδες ορεινό δάσος.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Ένα γαλήνιο μοναστήρι ζεν περιτριγυρισμένο από μπαμπού.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Ένας φοίνικας που αναγεννάται από τις φλόγες σε σκοτεινό ουρανό.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Ένα πειρατικό πλοίο που παλεύει με γιγάντια κύματα κάτω από την πανσέληνο.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Μια πολική αρκούδα και το μικρό της περπατούν στον αρκτικό πάγο.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Ένα ήσυχο λιμάνι την αυγή με ψαρόβαρκες και γλάρους.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Ένας βρεγμένος δρόμος της πόλης που καθρεφτίζει πολύχρωμες ταμπέλες καταστημάτων.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Μια κόκκινη αλεπού κουλουριασμένη και κοιμισμένη σε ένα χιονισμένο πευκοδάσος.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Ένα ποτάμι που ελίσσεται μέσα σε ένα φαράγγι από κόκκινους βράχους.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Ένας ρομπότ κηπουρός που φροντίζει λουλούδια σε ένα θερμοκήπιο.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Ένας κήπος στην ταράτσα με θέα σε μια λαμπερή πόλη τη νύχτα.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Ένα ιστιοφόρο που παρασύρεται σε μια ήρεμη θάλασσα το λυκόφως.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Ένας σαμουράι που στέκεται σε ένα χωράφι με ψηλό χορτάρι το σούρουπο.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Ένα μυστικό υπόγειο εργαστήριο όπου τρελοί επιστήμονες κάνουν απαγορευμένα πειράματα.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Μια γαλήνια παραλία με φοίνικες και κρυστάλλινα νερά.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Ένα νυσταγμένο χωριό κάτω από μια κουβέρτα φρέσκου χιονιού.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Ένα μικρό καφέ σε ένα λιθόστρωτο δρομάκι στο Παρίσι.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Μια λεοπάρδαλη του χιονιού που περιπλανιέται σε μια βραχώδη κορυφογραμμή.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Μια χιονισμένη ορεινή καλύβα που λάμπει με ζεστό φως.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Μια χιονόγλαυκα σε κλαδί κάτω από το βόρειο σέλας.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Ένας διαστημικός σταθμός σε τροχιά γύρω από πλανήτη με δακτυλίους την ανατολή.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Μια διαστημική φάλαινα που κολυμπά μέσα σε ένα πολύχρωμο νεφέλωμα.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Ένα αερόπλοιο steampunk που πλέει πάνω από μια πόλη με μπρούντζινους πύργους.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Μια θύελλα από πολύχρωμα φθινοπωρινά φύλλα σε ένα πάρκο της πόλης.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Ένας μουσικός του δρόμου που παίζει βιολί στη βροχή.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Ένας μικροσκοπικός σκαντζόχοιρος με κασκόλ σε ένα φθινοπωρινό δάσος.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Ένας σιδηροδρομικός σταθμός στα σύννεφα με ιπτάμενα τρένα.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Ένα χωριό με δεντρόσπιτα ενωμένα με σκοινένιες γέφυρες.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Ένα τροπικό νησί από ψηλά με τιρκουάζ νερά.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Ένα πλοίο των Βίκινγκ που πλέει μέσα από παγωμένα φιόρδ.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Ένα παλιό αυτοκίνητο σταθμευμένο δίπλα σε ένα diner στη Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Ένα παλιό τρένο που διασχίζει μια πέτρινη γέφυρα το φθινόπωρο.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Ένα ηφαίστειο σε έκρηξη κάτω από έναν έναστρο νυχτερινό ουρανό.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Ένας καταρράκτης που πέφτει σε μια τιρκουάζ λίμνη της ζούγκλας.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Μια παιχνιδιάρικη χώρα από γλυκά με δέντρα-γλειφιτζούρια και ποτάμια κακάο.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Ο πύργος ενός μάγου με βιβλία και μαγικά αντικείμενα.</translation>
    </message>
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
        <source>AI Prompt</source>
        <translation>Προτροπή AI</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Επιτεύγματα</translation>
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
        <source>Agenda</source>
        <translation>Ατζέντα</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Ατζέντες και σημειώσεις για στοχευμένες συσκέψεις.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Ένα εγκαταλελειμμένο λούνα παρκ κατάφυτο από αναρριχώμενα φυτά.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Απαιτείται ενεργή σύνδεση στο διαδίκτυο για να συνεχίσετε.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Ένας αρχαίος ναός κρυμμένος βαθιά σε ένα ομιχλώδες τροπικό δάσος.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Ένας αστροναύτης που στήνει σημαία σε έναν εξωγήινο πλανήτη.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Μια πόλη ξωτικών χτισμένη ανάμεσα σε γιγάντια αρχαία δέντρα.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Ένα μαγεμένο κάστρο σε λόφο τυλιγμένο στην ομίχλη.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Ένα μαγεμένο δάσος όπου τα δέντρα τραγουδούν τραγούδια του παλιού καιρού.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Ένα παλιό βιβλιοπωλείο με πανύψηλα ράφια και μια γάτα που κοιμάται.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Ένα υποθαλάσσιο βασίλειο με κοραλλένια παλάτια και φωτεινά ψάρια.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Άνιμε</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Επιστολή ανακοίνωσης</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Επιστολή συγγνώμης</translation>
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
        <source>Art Style</source>
        <translation>Καλλιτεχνικό στιλ</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Κάντε οποιαδήποτε ερώτηση μαθηματικών ή επιλέξτε ένα θέμα που θέλετε να μάθετε.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Αναλογία διαστάσεων</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Τα συνημμένα δεν είναι διαθέσιμα για αυτό το μοντέλο</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Βασικές επιστήμες</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Ιδανικό για κοινοποίηση
και εκτύπωση</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Σύνοψη συνεδρίασης ΔΣ</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Οδηγός ταυτότητας brand</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Αίτημα προϋπολογισμού</translation>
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
        <source>Business plan outline</source>
        <translation>Σχεδιάγραμμα επιχειρηματικού σχεδίου</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Επιχειρηματική πρόταση</translation>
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
        <source>Chat</source>
        <translation>Συνομιλία</translation>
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
        <source>Cinema</source>
        <translation>Σινεμά</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Κινηματογραφικό</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Κλασικό</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Απαλοιφή</translation>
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
        <source>Company memo</source>
        <translation>Εσωτερικό σημείωμα</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Προφίλ εταιρείας</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Σύγκρινε δύο έννοιες</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Επεξήγηση εννοιών</translation>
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
        <source>Cook something good with what you have.</source>
        <translation>Μαγειρέψτε κάτι καλό με ό,τι έχετε.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Αντιγράφηκε</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Αντιγράφηκε στο πρόχειρο</translation>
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
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Διορθώστε γραμματική και ορθογραφία, κρατώντας το ύφος σας.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Διόρθωσε τη γραμματική και την ορθογραφία του κειμένου που θα επικολλήσω στη συνέχεια χωρίς να αλλάξεις το νόημά του.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Πρόγραμμα σπουδών μαθήματος</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Συνοδευτική επιστολή</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Δημιούργησε ένα επιχειρηματικό σχέδιο για [τύπος επιχείρησης] στην περιοχή [πόλη ή περιοχή]. Κάλυψε την περιγραφή της επιχείρησης, την αγορά-στόχο, τον ανταγωνισμό, τη στρατηγική μάρκετινγκ, τη λειτουργία, την ομάδα διοίκησης και μια οικονομική επισκόπηση τριών ετών.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Δημιούργησε ένα αναλυτικό διάγραμμα για δοκίμιο που υποστηρίζει ότι [θέση]. Δώσε εισαγωγή με τη θέση, τρεις κύριες ενότητες με επιχειρήματα και τεκμήρια, αντεπιχειρήματα και συμπέρασμα.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Δημιούργησε ένα σχέδιο μαθήματος [διάρκεια] λεπτών για το μάθημα [μάθημα] με θέμα [θέμα] για [τάξη ή επίπεδο]. Συμπερίλαβε μαθησιακούς στόχους, υλικά, εισαγωγή, δραστηριότητες, αξιολόγηση και εργασία για το σπίτι.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Δημιούργησε ένα σχέδιο μάρκετινγκ για [προϊόν ή υπηρεσία] που απευθύνεται σε [κοινό-στόχος]. Συμπερίλαβε στόχους, τοποθέτηση, κανάλια, ημερολόγιο περιεχομένου τριών μηνών, προϋπολογισμό και δείκτες επιτυχίας.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Δημιούργησε ένα επαγγελματικό βιογραφικό για τον/την [όνομα], [θέση εργασίας] με [αριθμός] χρόνια εμπειρίας στον τομέα [τομέας]. Συμπερίλαβε σύνοψη προφίλ, βασικές δεξιότητες, επαγγελματική εμπειρία με επιτεύγματα, εκπαίδευση και πιστοποιήσεις.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Δημιούργησε ένα σχέδιο έργου για [όνομα έργου]. Συμπερίλαβε στόχους, εύρος, παραδοτέα, χρονοδιάγραμμα με ορόσημα, ρόλους ομάδας, προϋπολογισμό, κινδύνους και τρόπο αναφοράς προόδου.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Δημιούργησε έναν οδηγό μελέτης για [μάθημα ή εξέταση] που καλύπτει [θέματα]. Σύνοψισε τις βασικές έννοιες, τους ορισμούς και τους τύπους και πρόσθεσε δέκα ερωτήσεις εξάσκησης με απαντήσεις.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Φτιάξε ένα πρόγραμμα άσκησης είκοσι λεπτών για το σπίτι χωρίς εξοπλισμό.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Δημιούργησε ένα σχέδιο social media δύο εβδομάδων για [brand] στις [πλατφόρμες]. Δώσε τον στόχο κάθε εβδομάδας και μια ανάρτηση για κάθε ημέρα με κείμενο, μορφή και προτεινόμενη ώρα.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Δημιούργησε την ημερήσια διάταξη μιας σύσκεψης [διάρκεια] λεπτών για [θέμα] με [συμμετέχοντες]. Απαρίθμησε κάθε θέμα με τον εισηγητή και το χρονικό διάστημα και ανέφερε τον στόχο της σύσκεψης.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Δημιούργησε μια λίστα ένταξης για νέο/νέα [θέση εργασίας] που έρχεται στην [εταιρεία]. Οργάνωσέ τη σε πριν από την πρώτη ημέρα, πρώτη ημέρα, πρώτη εβδομάδα και πρώτο μήνα, με υπεύθυνο για κάθε εργασία.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Δημιουργήστε και επεξεργαστείτε
έγγραφα εύκολα.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Μελέτη περίπτωσης πελάτη</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Καθημερινές φράσεις</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Σκούρο</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Ημερομηνία δημιουργίας</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Άρνηση προσφοράς</translation>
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
        <source>Download</source>
        <translation>Λήψη</translation>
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
        <source>Downloading</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Σύνταξε ένα περιορισμένο πληρεξούσιο με το οποίο ο [εντολέας] εξουσιοδοτεί τον [πληρεξούσιος] να [συγκεκριμένες εργασίες] από [ημερομηνία έναρξης] έως [ημερομηνία λήξης]. Ανέφερε τις εξουσίες, τα όριά τους και πώς λήγουν.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Σύνταξε μια αμοιβαία συμφωνία εμπιστευτικότητας μεταξύ [μέρος Α] και [μέρος Β] για συζητήσεις σχετικά με [σκοπός]. Συμπερίλαβε τον ορισμό των εμπιστευτικών πληροφοριών, υποχρεώσεις, εξαιρέσεις, διάρκεια και εφαρμοστέο δίκαιο.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Σύνταξε ένα μισθωτήριο κατοικίας για [διεύθυνση ακινήτου] μεταξύ [εκμισθωτής] και [μισθωτής]. Συμπερίλαβε μίσθωμα, εγγύηση, διάρκεια μίσθωσης, υποχρεώσεις συντήρησης, κανόνες και προθεσμίες ειδοποίησης.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Σύνταξε μια σύμβαση παροχής υπηρεσιών μεταξύ [πάροχος] και [πελάτης] για [περιγραφή υπηρεσιών]. Κάλυψε εύρος, αμοιβές, όρους πληρωμής, διάρκεια, καταγγελία, ευθύνη και εμπιστευτικότητα.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Συντάξτε, βελτιώστε και αναδιαμορφώστε κείμενα για κάθε περίσταση.</translation>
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
        <source>Email Assistant</source>
        <translation>Βοηθός email</translation>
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
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Διάγραμμα δοκιμίου</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Καθημερινή ζωή</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Όλα όσα χρειάζεστε για να δημιουργείτε, να διαχειρίζεστε και να προστατεύετε.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Συναρπαστικό</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Σύνοψη για τη διοίκηση</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Εξήγησε με απλά λόγια πώς λειτουργεί η φωτοσύνθεση.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Εξήγησε πώς λειτουργεί το διαδίκτυο με μια καθημερινή αναλογία.</translation>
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
        <source>Explain simply</source>
        <translation>Εξήγησε απλά</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Εξήγησε απλά το Πυθαγόρειο θεώρημα. Περίγραψε πώς εφαρμόζεται στα ορθογώνια τρίγωνα, δείξε τον τύπο με πρακτικά παραδείγματα και δώσε ασκήσεις με λύσεις βήμα προς βήμα.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Εξήγησε τη διαφορά ανάμεσα στον καιρό και στο κλίμα.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Εξήγησε το κείμενο που θα επικολλήσω στη συνέχεια ώστε να το καταλαβαίνει ένα δεκάχρονο παιδί.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Εξήγησε πότε χρησιμοποιείται ο παρελθοντικός χρόνος στα ιταλικά, με τρία παραδείγματα.</translation>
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
        <source>Export Failed</source>
        <translation>Η εξαγωγή απέτυχε</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Δεν ήταν δυνατή η φόρτωση της εικόνας</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Οικογένειες</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Τέχνη φαντασίας</translation>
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
        <source>Fitness Coach</source>
        <translation>Προπονητής γυμναστικής</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Διόρθωσε το κείμενό μου</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Email παρακολούθησης</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Μήνυμα παρακολούθησης</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Για ένα παιδί</translation>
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
        <source>Formal complaint</source>
        <translation>Επίσημη καταγγελία</translation>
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
        <source>Get any idea explained in plain words.</source>
        <translation>Κάθε ιδέα εξηγημένη με απλά λόγια.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Δώσε μια αναλογία</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Διόρθωση γραμματικής</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Πρακτική βοήθεια για το σπίτι, το φαγητό και τα ταξίδια.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Υγιεινό πρωινό</translation>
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
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Βοήθησέ με να σχεδιάσω τον προϋπολογισμό για ένα πενθήμερο ταξίδι.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Άσκηση στο σπίτι</translation>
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
        <source>Icebreakers</source>
        <translation>Γνωριμία ομάδας</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Δημιουργία εικόνων</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Η δημιουργία εικόνας απέτυχε. Δοκιμάστε ξανά σε λίγο.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Η εικόνα αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Αναφορά συμβάντος</translation>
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
        <source>Installing…</source>
        <translation>Εγκατάσταση…</translation>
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
        <source>Invalid image type…</source>
        <translation>Μη έγκυρος τύπος εικόνας…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Υπενθύμιση πληρωμής</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Περιγραφή θέσης εργασίας</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Κρατήστε τα φυτά σας υγιή
με έξυπνες συμβουλές.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Βασικά σημεία</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Λέξεις-κλειδιά (προαιρετικά)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Καθηγητής γλωσσών</translation>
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
        <source>Learning</source>
        <translation>Μάθηση</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Αίτηση άδειας</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Σχέδιο μαθήματος</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Επιστολή πρόθεσης</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ανοιχτό</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Φτιάξε μια λίστα αποσκευών για καλοκαιρινές διακοπές μιας εβδομάδας.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Φτιάξε ένα κουίζ με πέντε ερωτήσεις πολλαπλής επιλογής για την παγκόσμια ιστορία.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Φτιάξε ένα κουίζ με πέντε ερωτήσεις για βασικές επιστήμες, με τις απαντήσεις στο τέλος.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Φτιάξε ένα κουίζ με δέκα αγγλικές λέξεις για αντιστοίχιση με τη σημασία τους.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Φτιάξε ένα εβδομαδιαίο πρόγραμμα για έναν αρχάριο που θέλει να ξεκινήσει τρέξιμο.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Κάν' το επίσημο</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Κάν' το πιο σύντομο</translation>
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
        <source>Marketing plan</source>
        <translation>Σχέδιο μάρκετινγκ</translation>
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
        <source>Meeting Planner</source>
        <translation>Σχεδιασμός συσκέψεων</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Ημερήσια διάταξη</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Πρακτικά σύσκεψης</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Σημειώσεις σύσκεψης</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Το μήνυμα δεν στάλθηκε</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Μινιμαλιστικό</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Περισσότερα</translation>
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
        <source>New Update Available</source>
        <translation>Νέα ενημέρωση διαθέσιμη</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Ενημερωτικό δελτίο</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Καμία συνομιλία!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Δεν υπάρχει πρόγραμμα αλληλογραφίας</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Δεν έχει ρυθμιστεί πρόγραμμα αλληλογραφίας. Η διεύθυνση υποστήριξης αντιγράφηκε στο πρόχειρο:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Καμία συνομιλία δεν ταιριάζει</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Συμφωνία εμπιστευτικότητας</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Όχι τώρα</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Επιστολή πρόσληψης</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Ελαιογραφία</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Λίστα ένταξης νέου μέλους</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Ένα μέρος, όλα τα εργαλεία ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Μία παράγραφος</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Εναρκτήρια φράση</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Φτιάξε τη διάρθρωση μιας παρουσίασης δέκα διαφανειών για τις ανανεώσιμες πηγές ενέργειας.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Σχεδιάστε διαφάνειες και βασικά σημεία ομιλίας.</translation>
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
        <source>Packing list</source>
        <translation>Λίστα αποσκευών</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Επιστολή συνεργασίας</translation>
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
        <source>Past tense</source>
        <translation>Αόριστος</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Επικόλληση κειμένου</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Σκίτσο με μολύβι</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Αξιολόγηση απόδοσης</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Φωτογραφικό</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Σχεδίασε μια χαλαρή εκδρομή Σαββατοκύριακου σε μια παραθαλάσσια πόλη.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Σχεδιάστε ταξίδια, διαδρομές και λίστες αποσκευών.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Σχεδιάστε, οργανώστε και παρουσιάστε τη δουλειά σας.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Φροντίδα φυτών</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Παίξε τον σερβιτόρο σε ένα καφέ στη Γερμανία και μίλα μου σε απλά γερμανικά.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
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
        <source>Policy document</source>
        <translation>Έγγραφο πολιτικής</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Πορτρέτο</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Πληρεξούσιο</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Εξασκηθείτε σε μια νέα γλώσσα με έναν υπομονετικό καθηγητή.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Ετοίμασε μια προσφορά τιμών από την [η εταιρεία σου] προς τον [πελάτης] για [λίστα προϊόντων ή υπηρεσιών με ποσότητες]. Συμπερίλαβε περιγραφές ειδών, τιμές μονάδας, σύνολα, διάρκεια ισχύος, όρους πληρωμής και παράδοσης.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Προετοιμασία ενημέρωσης…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Παρουσιάστε την εμπειρία σας στα καλύτερά της.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Βοηθός παρουσιάσεων</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Δελτίο τύπου</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Πολιτική απορρήτου</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Πολιτική απορρήτου</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Περιγραφή προϊόντος</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Επαγγελματικό</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Επαγγελματικό βιογραφικό</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Σημειώσεις έναρξης έργου</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Σχέδιο έργου</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Προτροπή</translation>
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
        <source>Quick dinner</source>
        <translation>Γρήγορο δείπνο</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Δημιουργός κουίζ</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Προσφορά τιμών</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Η ανάγνωση φωναχτά δεν είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Η ανάγνωση απαντήσεων φωναχτά χρειάζεται μηχανή ομιλίας, όπως το speech-dispatcher ή το flite. Εγκαταστήστε μία για να τη χρησιμοποιήσετε.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Ιδέες συνταγών</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Συστατική επιστολή</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Αναδημιουργία</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Συστατική επιστολή εργασίας</translation>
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
        <source>Rental agreement</source>
        <translation>Μισθωτήριο</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Ευγενική απάντηση</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Επιστολή αιτήματος</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Ερευνητική πρόταση</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Επιστολή παραίτησης</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ανάλυση</translation>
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
        <source>Resume Builder</source>
        <translation>Δημιουργός βιογραφικού</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Ξαναγράψε σε επίσημο ύφος το κείμενο που θα επικολλήσω στη συνέχεια.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Ξαναγράψε αυτό το κείμενο [Η εταιρεία μας προσφέρει αποδοτικές λύσεις που βελτιώνουν τη ροή εργασίας και την παραγωγικότητα σε πολλές πλατφόρμες.] ώστε να ακούγεται πιο φυσικό, σαφές και ανθρώπινο, διατηρώντας το αρχικό νόημα.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Παιχνίδι ρόλων</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>Ανάλυση SWOT</translation>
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
        <source>Service agreement</source>
        <translation>Σύμβαση παροχής υπηρεσιών</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Settings</source>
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
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Μίκρυνε στο μισό το κείμενο που θα επικολλήσω στη συνέχεια, κρατώντας το βασικό του μήνυμα.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Απλά προγράμματα για να μένετε δραστήριοι.</translation>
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
        <source>Slide outline</source>
        <translation>Διάρθρωση διαφανειών</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Αναρτήσεις &amp; λεζάντες
για social media</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Σχέδιο social media</translation>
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
        <source>Speaker notes</source>
        <translation>Σημειώσεις ομιλητή</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Τετράγωνο</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Τυποποιημένη διαδικασία λειτουργίας</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Ιστορίες</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Διατάσεις</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Οδηγός μελέτης</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Στιλ</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Πρότεινε ένα γρήγορο δείπνο με ζυμαρικά και λαχανικά που γίνεται σε είκοσι λεπτά.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Πρότεινε μια συνταγή με περισσεύματα ρυζιού και αυγά.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Πρότεινε ένα σύντομο πρόγραμμα διατάσεων για όσους κάθονται όλη μέρα.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Πρότεινε πέντε σύντομες ερωτήσεις γνωριμίας για μια διαδικτυακή σύσκεψη ομάδας.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Πρότεινε τρεις ιδέες για υγιεινό πρωινό για μια πολυάσχολη εβδομάδα.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Πρότεινε τρεις δυνατές εναρκτήριες φράσεις για μια ομιλία για την ομαδική εργασία.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Σύνοψε σε πέντε κουκκίδες το κείμενο που θα επικολλήσω στη συνέχεια.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Σύνοψε σε μία σύντομη παράγραφο το κείμενο που θα επικολλήσω στη συνέχεια.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Σύνοψη κειμένου</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Σύνοψη</translation>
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
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Μάθε μου δέκα χρήσιμες καθημερινές φράσεις στα ισπανικά, με τη σημασία τους.</translation>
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
        <source>Terms of service</source>
        <translation>Όροι χρήσης</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Δοκιμάστε τον εαυτό σας με γρήγορες ερωτήσεις.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Ευχαριστήρια επιστολή</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Δεν ήταν δυνατό να ανοίξει ο χώρος αποθήκευσης συνομιλιών, οπότε οι συνομιλίες αυτής της περιόδου κρατούνται μόνο στη μνήμη και θα χαθούν όταν κλείσει το Ploq.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αρχείου.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Το επιλεγμένο αρχείο υπερβαίνει το όριο των 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με τον διακομιστή. Το μήνυμά σας επέστρεψε στο πεδίο κειμένου: ελέγξτε τη σύνδεσή σας και στείλτε το ξανά.</translation>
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
        <source>This answer was cut off before it ended.</source>
        <translation>Αυτή η απάντηση διακόπηκε πριν ολοκληρωθεί.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Αυτό το αρχείο προστατεύεται με κωδικό πρόσβασης και δεν είναι δυνατό να ανοίξει. Ανεβάστε ένα άλλο αρχείο.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Αυτή η έκδοση δεν υποστηρίζεται πλέον.
Ενημερώστε για να συνεχίσετε να τη χρησιμοποιείτε.</translation>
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
        <source>Travel Planner</source>
        <translation>Σχεδιασμός ταξιδιών</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Προϋπολογισμός ταξιδιού</translation>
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
        <source>Turn long text into its key points.</source>
        <translation>Μετατρέψτε ένα μεγάλο κείμενο στα βασικά του σημεία.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Μετέτρεψε τα επαγγελματικά μου καθήκοντα σε τρία σημεία επιτευγμάτων για βιογραφικό.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Κάνε τις πρόχειρες σημειώσεις σύσκεψης που θα επικολλήσω στη συνέχεια μια τακτοποιημένη σύνοψη με ενέργειες.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Κατανοήστε νέα θέματα βήμα βήμα.</translation>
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
        <source>Update App</source>
        <translation>Ενημέρωση εφαρμογής</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Ενημέρωση τώρα</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Απαιτείται ενημέρωση</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Ενημερώστε τώρα για τις πιο πρόσφατες
λειτουργίες και αλλαγές.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Μεταφόρτωση τώρα</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Μεταφόρτωση φωτογραφίας φυτού</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Μεταφορτώστε ή σύρετε και αφήστε την
εικόνα σας εδώ (όριο: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Αξιοποίησε τα περισσεύματα</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Λεξιλόγιο</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Ακουαρέλα</translation>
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
        <source>Weekend trip</source>
        <translation>Εκδρομή Σαββατοκύριακου</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Εβδομαδιαίο πρόγραμμα</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Εβδομαδιαία ενημέρωση προόδου</translation>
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
        <source>Work</source>
        <translation>Εργασία</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Λύστε ένα πρόβλημα άλγεβρας βήμα προς βήμα.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Παγκόσμια ιστορία</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Γράψε μια ανάλυση SWOT για [εταιρεία ή προϊόν]. Απαρίθμησε τα κύρια δυνατά και αδύνατα σημεία, τις ευκαιρίες και τις απειλές, το καθένα με σύντομη εξήγηση, και κλείσε με τρεις στρατηγικές συστάσεις.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Γράψε ένα αίτημα προϋπολογισμού προς [εγκρίνων] για [ποσό] για τη χρηματοδότηση του [έργο ή αγορά]. Εξήγησε την ανάγκη, την ανάλυση κόστους, τα αναμενόμενα οφέλη και τις συνέπειες αν δεν χρηματοδοτηθεί.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Γράψε μια επιχειρηματική πρόταση της [όνομα εταιρείας] που προσφέρει [προϊόν ή υπηρεσία] στον [πελάτης]. Συμπερίλαβε σύνοψη, το πρόβλημα του πελάτη, την προτεινόμενη λύση, τα παραδοτέα, το χρονοδιάγραμμα, τις τιμές και τα επόμενα βήματα.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Γράψε μια πολιτική της εταιρείας για [θέμα, π.χ. τηλεργασία] για την [εταιρεία]. Συμπερίλαβε σκοπό, πεδίο εφαρμογής, κανόνες, αρμοδιότητες, διαδικασίες και ημερομηνία έναρξης ισχύος.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Γράψε ένα προφίλ για την [όνομα εταιρείας], μια εταιρεία του κλάδου [κλάδος] που ιδρύθηκε το [έτος]. Περίγραψε την αποστολή, τις υπηρεσίες, τους βασικούς πελάτες, την ομάδα, τα επιτεύγματα και τα στοιχεία επικοινωνίας.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Γράψε μια συνοδευτική επιστολή για θέση βοηθού μάρκετινγκ.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Γράψε μια συνοδευτική επιστολή για τη θέση [θέση εργασίας] στην [εταιρεία]. Ανέδειξε την εμπειρία μου στον τομέα [τομέας], τα κύρια επιτεύγματά μου και γιατί ταιριάζω στον ρόλο και στην εταιρεία.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Γράψε μια μελέτη περίπτωσης για το πώς ο [πελάτης] χρησιμοποίησε [προϊόν ή υπηρεσία] για να λύσει [πρόβλημα]. Περίγραψε την πρόκληση, τη λύση, μετρήσιμα αποτελέσματα και πρόσθεσε μια δήλωση του πελάτη.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Γράψε ένα email παρακολούθησης μετά από συνάντηση με [πρόσωπο ή εταιρεία] για [θέμα]. Ευχαρίστησέ τους, σύνοψισε τα συμφωνηθέντα, απαρίθμησε τα επόμενα βήματα με ημερομηνίες και κάλεσέ τους να προσθέσουν ό,τι λείπει.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Γράψε μια επίσημη επιστολή παραπόνων προς την [εταιρεία] για [πρόβλημα με προϊόν ή υπηρεσία] στις [ημερομηνία]. Περίγραψε το πρόβλημα, τις συνέπειές του, τι έχω ήδη δοκιμάσει και τη λύση που περιμένω.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Γράψε μια επίσημη επιστολή προς την [όνομα εταιρείας] που προτείνει συνεργασία στον τομέα [τομέας συνεργασίας]. Εξήγησε τα αμοιβαία οφέλη, τι θα συνεισέφερε κάθε πλευρά και πρότεινε μια συνάντηση για τις λεπτομέρειες.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Γράψε μια επίσημη επιστολή προς [παραλήπτης] ζητώντας [αυτό που χρειάζεσαι]. Εξήγησε τον λόγο του αιτήματος, τις σχετικές λεπτομέρειες και την ημερομηνία έως την οποία χρειάζεται απάντηση.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Γράψε ένα φιλικό email που αρνείται μια προσφορά αλλά αφήνει την πόρτα ανοιχτή.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Γράψε μια περιγραφή θέσης για [θέση εργασίας] στην [εταιρεία]. Συμπερίλαβε επισκόπηση του ρόλου, κύριες αρμοδιότητες, απαιτούμενα προσόντα, επιθυμητές δεξιότητες, συνθήκες εργασίας και τρόπο υποβολής αίτησης.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Γράψε μια επιστολή προσφοράς εργασίας προς τον/την [όνομα υποψηφίου] για τη θέση [θέση εργασίας]. Ανέφερε ημερομηνία έναρξης, μισθό, παροχές, ωράριο, προϊστάμενο και προθεσμία αποδοχής.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Γράψε μια αίτηση άδειας προς τον/την [όνομα προϊσταμένου] για [τύπος άδειας] από [ημερομηνία έναρξης] έως [ημερομηνία λήξης] λόγω [λόγος]. Ανέφερε την παράδοση εργασιών και τη διαθεσιμότητα.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Γράψε μια επιστολή πρόθεσης από την [η εταιρεία σου] προς [άλλο μέρος] που εκφράζει την πρόθεση να [αγοράσει, συνεργαστεί ή επενδύσει] σχετικά με [αντικείμενο]. Περίγραψε τους κύριους όρους και τα επόμενα βήματα.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Γράψε μια συστατική επιστολή για τον/την [όνομα φοιτητή] που κάνει αίτηση στο [πρόγραμμα ή πανεπιστήμιο]. Περίγραψε πώς τον/τη γνωρίζω, τα ακαδημαϊκά δυνατά σημεία, τον χαρακτήρα και γιατί θα πετύχει.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Γράψε μια επιστολή προς τους πελάτες της [εταιρεία] που ανακοινώνει [αλλαγή, π.χ. νέο ωράριο ή αλλαγή τιμών] από [ημερομηνία]. Εξήγησε τον λόγο, τι σημαίνει για αυτούς και με ποιον να επικοινωνήσουν.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Γράψε ένα μηνιαίο ενημερωτικό δελτίο για [εταιρεία ή κοινότητα] για τον [μήνας]. Συμπερίλαβε σύντομη εισαγωγή, τρία νέα, μια επερχόμενη εκδήλωση και μια πρόσκληση σε δράση.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Γράψε μια σύνοψη μίας σελίδας για [έργο ή έκθεση] για την ανώτατη διοίκηση. Ανέφερε τον σκοπό, τα βασικά ευρήματα, τη σύσταση και τον αναμενόμενο αντίκτυπο με σαφή και περιεκτική γλώσσα.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Γράψε μια αξιολόγηση απόδοσης για τον/την [όνομα εργαζομένου], [θέση εργασίας], για την περίοδο [περίοδος]. Αξιολόγησε τους στόχους που επιτεύχθηκαν, τα δυνατά σημεία, τα σημεία βελτίωσης και όρισε τρεις στόχους για την επόμενη περίοδο.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Γράψε μια ευγενική υπενθύμιση πληρωμής προς τον [πελάτης] για το τιμολόγιο [αριθμός] ποσού [ποσό], με λήξη στις [ημερομηνία]. Επανάλαβε τα στοιχεία πληρωμής και ζήτησε επιβεβαίωση για το πότε θα γίνει η πληρωμή.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Γράψε μια ευγενική απάντηση σε ένα email που ζητά συνάντηση την επόμενη εβδομάδα.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Γράψε ένα δελτίο τύπου που ανακοινώνει [είδηση, π.χ. κυκλοφορία προϊόντος] της [εταιρεία] στις [ημερομηνία]. Συμπερίλαβε τίτλο, δυνατή εισαγωγική παράγραφο, δήλωση του/της [εκπρόσωπος], βασικές λεπτομέρειες και ταυτότητα της εταιρείας.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Γράψε μια πολιτική απορρήτου για [όνομα ιστότοπου ή εφαρμογής]. Εξήγησε ποια προσωπικά δεδομένα συλλέγονται, γιατί, πώς αποθηκεύονται και προστατεύονται, με ποιους κοινοποιούνται και πώς οι χρήστες ασκούν τα δικαιώματά τους.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Γράψε μια περιγραφή προϊόντος για [όνομα προϊόντος], ένα [τύπος προϊόντος] για [πελάτης-στόχος]. Ανέδειξε τα κύρια χαρακτηριστικά, τα οφέλη και τι το κάνει διαφορετικό, με πειστικό ύφος.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Γράψε μια επαγγελματική επιστολή συγγνώμης από την [εταιρεία] προς τον [πελάτης] για [πρόβλημα]. Αναγνώρισε το πρόβλημα, ανάλαβε την ευθύνη, εξήγησε τα διορθωτικά μέτρα και πρόσφερε [αποζημίωση].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Γράψε μια επαγγελματική επιστολή παραίτησης προς τον/την [όνομα προϊσταμένου] στην [εταιρεία]. Ανέφερε την τελευταία μου εργάσιμη ημέρα, [ημερομηνία], ευχαρίστησε για τις ευκαιρίες και πρόσφερε βοήθεια στην παράδοση.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Γράψε μια συστατική επιστολή για τον/την [όνομα], που εργάστηκε ως [θέση εργασίας] υπό την εποπτεία μου από [ημερομηνία έναρξης] έως [ημερομηνία λήξης]. Περίγραψε τις αρμοδιότητες, τα δυνατά σημεία και τα επιτεύγματα.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Γράψε μια ερευνητική πρόταση για [θέμα έρευνας]. Συμπερίλαβε υπόβαθρο, ερευνητικά ερωτήματα, στόχους, μεθοδολογία, αναμενόμενα αποτελέσματα, χρονοδιάγραμμα και τους τίτλους της ενότητας βιβλιογραφίας.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Γράψε ένα σύντομο email μετά από μια συνέντευξη για δουλειά.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Γράψε μια σύντομη επαγγελματική σύνοψη για το βιογραφικό ενός junior web developer.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Γράψε μια τυποποιημένη διαδικασία λειτουργίας για [διαδικασία] στην [εταιρεία]. Συμπερίλαβε σκοπό, πεδίο εφαρμογής, ρόλους, απαραίτητα υλικά, αριθμημένες οδηγίες βήμα προς βήμα και ελέγχους ποιότητας.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Γράψε για τους μετόχους μια σύνοψη της συνεδρίασης του διοικητικού συμβουλίου της [οργανισμός] στις [ημερομηνία]. Κάλυψε τα οικονομικά αποτελέσματα, τις στρατηγικές αποφάσεις, τις εγκεκριμένες αποφάσεις και τις επερχόμενες προτεραιότητες.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Γράψε το πρόγραμμα ενός μαθήματος [αριθμός] εβδομάδων για [αντικείμενο] για [κοινό]. Συμπερίλαβε περιγραφή, στόχους, εβδομαδιαία θέματα, βιβλιογραφία, εργασίες, βαθμολόγηση και κανόνες.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Γράψε μια ευχαριστήρια επιστολή προς [παραλήπτης] για [λόγος]. Εξέφρασε συγκεκριμένη εκτίμηση, ανέφερε τη διαφορά που έκανε και κλείσε θερμά και επαγγελματικά.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Γράψε μια εβδομαδιαία αναφορά προόδου για [έργο ή ομάδα] για την εβδομάδα της [ημερομηνία]. Σύνοψισε την ολοκληρωμένη εργασία, την εργασία σε εξέλιξη, τα εμπόδια, τους κινδύνους και τις προτεραιότητες της επόμενης εβδομάδας.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Γράψε την ατζέντα για μια ωριαία σύσκεψη ομάδας σχετικά με την κυκλοφορία ενός προϊόντος.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Γράψε μια αναφορά για [συμβάν] που συνέβη στο [τοποθεσία] στις [ημερομηνία]. Περίγραψε τι συνέβη, τα εμπλεκόμενα πρόσωπα, τον αντίκτυπο, τα άμεσα μέτρα και τα μέτρα πρόληψης.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Γράψε ένα εσωτερικό σημείωμα προς [τμήμα ή όλο το προσωπικό] από [αποστολέας] για [θέμα]. Ανέφερε τον σκοπό, τις βασικές πληροφορίες, τι πρέπει να κάνει το προσωπικό και έως πότε.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Γράψε οδηγό ταυτότητας για το [όνομα brand]. Περίγραψε την αποστολή, την προσωπικότητα, το ύφος επικοινωνίας, τη χρήση του λογότυπου, την παλέτα χρωμάτων, την τυπογραφία και παραδείγματα για το τι να κάνεις και τι να αποφεύγεις.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Γράψτε σαφή email με τον σωστό τόνο.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Γράψε επίσημα πρακτικά της σύσκεψης της [ομάδα ή επιτροπή] που έγινε στις [ημερομηνία]. Συμπερίλαβε τους συμμετέχοντες, τα θέματα της ημερήσιας διάταξης, σύνοψη κάθε συζήτησης, τις αποφάσεις και τις ενέργειες με υπευθύνους και προθεσμίες.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Γράψε σημειώσεις από τη σύσκεψη έναρξης του έργου [όνομα έργου]. Κάλυψε στόχους, εύρος, ρόλους και αρμοδιότητες, ορόσημα, σχέδιο επικοινωνίας και ανοιχτά ζητήματα.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Γράψε σημειώσεις ομιλητή για μια διαφάνεια με τα τριμηνιαία αποτελέσματά μας.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Γράψε όρους χρήσης για [όνομα ιστότοπου ή εφαρμογής], [σύντομη περιγραφή]. Κάλυψε αποδοχή των όρων, λογαριασμούς χρηστών, αποδεκτή χρήση, πληρωμές, πνευματική ιδιοκτησία, αποποιήσεις ευθύνης και λήξη.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Γραφή</translation>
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
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Η εικόνα σας αποθηκεύτηκε. Μπορείτε να επιστρέψετε σε αυτήν όποτε χρειαστεί</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Τα μηνύματά σας και όσα αρχεία επισυνάπτετε, όπως εικόνες, PDF και έγγραφα, αποστέλλονται στο Google Gemini για τη δημιουργία απαντήσεων. Μεταδίδεται μόνο το περιεχόμενο που επιλέγετε να στείλετε και υποβάλλεται σε επεξεργασία σύμφωνα με τους όρους και την πολιτική απορρήτου τους. Κανένα άλλο προσωπικό δεδομένο ή δεδομένο συσκευής δεν κοινοποιείται σε αυτούς.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Νομικά</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Επιστολές</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Εκπαίδευση</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Επιχειρήσεις</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Συσκέψεις</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Μάρκετινγκ</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Γραφείο</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Καριέρα</translation>
    </message>
</context>
</TS>
