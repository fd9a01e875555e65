<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>Nom d’entreprise IA</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Générateur de noms d’entreprise IA</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Générateur de documents IA</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Humaniseur IA</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Générateur d’images IA</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Générateur de mots de passe IA</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Ajouter des lettres</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Ajouter des chiffres</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Ajouter photos et fichiers</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Ajouter des caractères spéciaux</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Une connexion Internet active est nécessaire pour continuer.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer tous les chats ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer ce chat ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Posez une question de maths ou choisissez un sujet à apprendre.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Les pièces jointes ne sont pas disponibles pour ce modèle</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Idéal pour partager
et imprimer</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Acquérir de solides bases sur les équations linéaires.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Type d’activité</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>En continuant, vous acceptez notre </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Calculer précisément l’aire d’un cercle.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Calcule l’aire d’un cercle à partir du rayon donné. Montre la formule complète, explique chaque étape du calcul, remplace correctement les valeurs et donne le résultat final avec les unités appropriées.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historique des chats</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat enregistré</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Choisissez le format</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloc de code</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Collègues</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Assuré</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Convertir des décimaux en fractions simplifiées.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Transforme ce texte au style IA [La plateforme utilise l’IA pour générer des réponses rapides, précises et adaptées au contexte.] en un langage naturel, professionnel et agréable à lire.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copier le mot de passe</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Créez et modifiez des documents
sans effort.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Supprimer tous les chats ?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Supprimer le chat ?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Décrivez votre image…</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Télécharger en DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Télécharger en PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Télécharger en TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Modifier le message</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Modifier le titre</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Document modifiable
avec mise en forme</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Saisissez du texte ici…</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Saisissez votre prompt ici…</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Saisissez votre demande personnalisée…</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Enthousiasmant</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Explique comment calculer une augmentation en pourcentage avec la bonne formule. Détaille chaque étape avec des exemples concrets, explique comment interpréter les résultats et ajoute des exercices.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Explique clairement, étape par étape, comment convertir des nombres décimaux en fractions. Donne des exemples de décimaux finis et périodiques, et montre comment simplifier la fraction obtenue.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Explique étape par étape comment résoudre les équations du second degré. Présente la factorisation, la complétion du carré et la formule quadratique. Ajoute des exemples résolus, indique quand chaque méthode convient et signale les erreurs courantes à éviter.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Explique les rapports et les proportions de façon claire et accessible. Montre comment simplifier un rapport, résoudre des problèmes de proportionnalité et appliquer ces notions à des situations réelles avec des exemples résolus.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Explique simplement le théorème de Pythagore. Décris comment il s’applique aux triangles rectangles, illustre la formule par des exemples concrets et propose des exercices avec des solutions détaillées étape par étape.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Explorer les Ploqs</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Découvrir les bases des probabilités.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Exporter le chat</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Fichier enregistré.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Trouvez le nom idéal pour
votre projet.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Pour une édition
approfondie</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Amis</translation>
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
        <translation>Général</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Générer des
images IA</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Générer un nom</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Créez des mots de passe
forts et sûrs.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Bonjour !</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Aide et assistance</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Comment puis-je vous aider aujourd’hui ?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Humanise le contenu [L’application comprend des fonctionnalités avancées qui améliorent l’interaction avec l’utilisateur et offrent une expérience fluide.] en améliorant la lisibilité, le ton et la fluidité sans changer le message.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>J’ai compris</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Générateur d’images</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirant</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet indisponible</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Présente la notion de probabilité dans un langage simple. Explique les issues, les événements, l’univers des possibles et les formules de probabilité à l’aide d’exemples du quotidien, puis propose des exercices corrigés.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Gardez vos plantes en forme
grâce à des conseils avisés.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Mots-clés (facultatif)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Apprenez les maths
et résolvez
les problèmes
facilement.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Apprendre les fractions avec des exemples simples.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Apprendre les bases de la factorisation des polynômes.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Apprendre à calculer une augmentation en pourcentage.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Rendez vos textes naturels
et engageants.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Rends ce texte [Merci de votre patience pendant que notre équipe s’efforce de résoudre le problème le plus rapidement possible.] moins robotique et plus conversationnel, professionnel et engageant.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Maîtriser les équations du second degré.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Tuteur de maths</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Longueur du nom</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nouveau chat</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Aucune conversation !</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Aucun chat correspondant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Générateur de mots de passe</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Longueur du mot de passe</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Coller le texte</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Soin des plantes</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot est une application tierce indépendante. Nous ne sommes ni affiliés à Google ou Gemini, ni approuvés ou sponsorisés par eux. Nous utilisons les API Google pour proposer des fonctions basées sur l’IA.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq : chatbot IA</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Fichier PDF protégé.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Propose une introduction accessible aux équations linéaires. Explique les variables, les constantes, les coefficients et la résolution des équations linéaires à une inconnue, avec des exemples étape par étape et des exercices.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Retravaille le texte suivant [La réunion avait pour but d’examiner l’avancement du projet, d’évaluer les progrès et d’identifier les points à surveiller.] pour qu’il soit authentique, fluide et facile à lire.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Régénérer</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Retirez la pièce jointe pour activer la recherche web</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Retirez la recherche web pour joindre un fichier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Aperçu du résultat</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Réécris ce texte [Notre entreprise propose des solutions efficaces qui améliorent les flux de travail et la productivité sur plusieurs plateformes.] pour qu’il paraisse plus naturel, clair et humain tout en conservant le sens d’origine.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Enregistrer en .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Enregistrer en DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Enregistrer en TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Enregistrer en document Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Rechercher des chats…</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Rechercher sur le web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Partager avec des amis</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Simplifier facilement des expressions algébriques.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Simplifie l’expression algébrique donnée étape par étape. Regroupe les termes semblables, applique les règles algébriques nécessaires et explique chaque transformation jusqu’à obtenir la forme la plus simple.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Posts réseaux sociaux
et légendes</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Résous le problème d’algèbre en montrant clairement chaque étape. Explique le raisonnement derrière chaque étape, simplifie soigneusement les expressions et vérifie que la réponse finale est correcte.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Fichier TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Public cible</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Explique étape par étape comment factoriser des polynômes. Présente les techniques courantes, comme la mise en facteur du plus grand facteur commun, la factorisation des trinômes et la reconnaissance des identités remarquables, avec des exemples résolus.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Enseigne les bases des fractions de façon accessible aux débutants. Explique les fractions équivalentes, la simplification et la comparaison des fractions, ainsi que les opérations de base, avec des exemples clairs et des exercices.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Le stockage des chats n’a pas pu être ouvert : les chats de cette session sont conservés en mémoire uniquement et seront perdus à la fermeture de Ploq.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Le fichier sélectionné dépasse la limite de 10 Mo.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Traitement IA par un tiers</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Ce fichier est protégé par un mot de passe et n’est pas accessible. Veuillez importer un autre fichier.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Réfléchi</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Modèles populaires</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Outils populaires</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Essayer un exemple</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Transformez vos idées en visuels
saisissants, instantanément.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Comprendre clairement les rapports et les proportions.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Comprendre le théorème de Pythagore avec des exemples.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Recherche web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>La recherche web n’est pas disponible pour ce modèle</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Bienvenue sur Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Quelle est cette plante et que remarquez-vous sur son état dans cette photo ?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Document Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Mots à inclure dans le nom de votre entreprise.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Résoudre un problème d’algèbre étape par étape.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Votre assistant IA intelligent pour la recherche, l’analyse et plus encore.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Votre chat a été enregistré. Vous pouvez le consulter à tout moment.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Impossible d’enregistrer vos chats</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Votre fichier a bien été enregistré. Vous pouvez le consulter à tout moment.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Vos messages et les fichiers que vous joignez, y compris images, PDF et documents, sont envoyés à Google Gemini pour générer les réponses. Seul le contenu que vous choisissez d’envoyer est transmis, et il est traité selon leurs conditions et leur politique de confidentialité. Aucune autre donnée personnelle ou de l’appareil ne leur est communiquée.</translation>
    </message>
</context>
</TS>
