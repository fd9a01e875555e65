<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>AI बिज़नेस नाम</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI बिज़नेस नाम जनरेटर</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI डॉक जनरेटर</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI ह्यूमनाइज़र</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI इमेज जनरेटर</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI पासवर्ड जनरेटर</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>अक्षर जोड़ें</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>अंक जोड़ें</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>फ़ोटो और फ़ाइलें जोड़ें</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>विशेष वर्ण जोड़ें</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>आगे बढ़ने के लिए सक्रिय इंटरनेट कनेक्शन आवश्यक है।</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>ऐप का रूप</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>क्या आप वाकई सभी चैट हटाना चाहते हैं? यह कार्रवाई पहले जैसी नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>क्या आप वाकई यह चैट हटाना चाहते हैं? यह कार्रवाई पहले जैसी नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>गणित का कोई भी सवाल पूछें या वह विषय चुनें जिसे आप सीखना चाहते हैं।</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>इस मॉडल के लिए अटैचमेंट उपलब्ध नहीं हैं</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>शेयर और प्रिंट
करने के लिए बढ़िया</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>रैखिक समीकरणों की मज़बूत नींव बनाएँ।</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>बिज़नेस का प्रकार</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>जारी रखकर, आप हमारी इन बातों से सहमत होते हैं: </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>वृत्त का क्षेत्रफल सटीकता से निकालें।</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>दी गई त्रिज्या से वृत्त का क्षेत्रफल निकालें। पूरा सूत्र दिखाएँ, गणना का हर चरण समझाएँ, मान सही तरह से रखें, और उचित इकाई के साथ अंतिम उत्तर दें।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>चैट इतिहास</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>चैट सेव हो गई</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>फ़ाइल फ़ॉर्मैट चुनें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>कोड ब्लॉक</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>सहकर्मी</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>आत्मविश्वासी</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>दशमलव को सरल भिन्न में बदलें।</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>AI जैसी शैली वाले इस टेक्स्ट [यह प्लेटफ़ॉर्म तेज़, सटीक और संदर्भ के अनुसार जवाब बनाने के लिए AI का उपयोग करता है।] को स्वाभाविक, पेशेवर और पढ़ने में आसान भाषा में बदलें।</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>पासवर्ड कॉपी करें</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>दस्तावेज़ आसानी से
बनाएँ और संपादित करें।</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>डार्क</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>सभी चैट हटाएँ?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>चैट हटाएँ?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>अपनी इमेज का वर्णन करें...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>DOC डाउनलोड करें</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>PDF डाउनलोड करें</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>TXT डाउनलोड करें</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>मैसेज संपादित करें</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>शीर्षक संपादित करें</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>फ़ॉर्मैटिंग के साथ
संपादन योग्य दस्तावेज़</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>यहाँ टेक्स्ट लिखें...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>अपना प्रॉम्प्ट यहाँ लिखें...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>अपना कस्टम अनुरोध लिखें...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>रोमांचक</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>सही सूत्र से प्रतिशत वृद्धि निकालने का तरीका समझाएँ। व्यावहारिक उदाहरणों के साथ हर चरण से गुज़रें, परिणामों को समझने का तरीका बताएँ, और अभ्यास प्रश्न शामिल करें।</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>दशमलव संख्याओं को भिन्न में बदलने का तरीका स्पष्ट और चरण-दर-चरण समझाएँ। सांत और आवर्ती दशमलव के उदाहरण दें, और अंतिम भिन्न को सरल करना दिखाएँ।</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>द्विघात समीकरणों को हल करने का तरीका चरण-दर-चरण समझाएँ। गुणनखंडन, पूर्ण वर्ग बनाना और द्विघात सूत्र जैसी विधियाँ शामिल करें। हल किए गए उदाहरण दें, बताएँ कि कौन-सी विधि कब उपयुक्त है, और आम गलतियों पर ध्यान दिलाएँ।</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>अनुपात और समानुपात को स्पष्ट और आसान तरीके से समझाएँ। अनुपात सरल करना, समानुपात के सवाल हल करना और इन अवधारणाओं को असल ज़िंदगी की स्थितियों में लागू करना हल किए गए उदाहरणों के साथ दिखाएँ।</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>पाइथागोरस प्रमेय को सरल शब्दों में समझाएँ। बताएँ कि यह समकोण त्रिभुजों पर कैसे लागू होता है, व्यावहारिक उदाहरणों से सूत्र दिखाएँ, और चरण-दर-चरण हल के साथ अभ्यास प्रश्न दें।</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Ploqs देखें</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>प्रायिकता की मूल बातें जानें।</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>चैट एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>परिवार</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>फ़ाइल सेव हो गई।</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>फ़ाइल बहुत बड़ी है</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>अपने उद्यम के लिए
सही नाम खोजें।</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>व्यापक संपादन
के लिए</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>औपचारिक</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>दोस्त</translation>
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
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>AI इमेज
बनाएँ</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>नाम बनाएँ</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>मज़बूत और सुरक्षित
पासवर्ड बनाएँ।</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>नमस्ते!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>मदद और सहायता</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>आज मैं आपकी क्या मदद कर सकता हूँ?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>इस सामग्री [इस ऐप्लिकेशन में उन्नत सुविधाएँ हैं जो उपयोगकर्ता के इंटरैक्शन को बेहतर बनाती हैं और एक सहज अनुभव देती हैं।] को संदेश बदले बिना पठनीयता, टोन और प्रवाह सुधारकर मानवीय बनाएँ।</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>मैं स्वीकार करता/करती हूँ</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>इमेज जनरेटर</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>उद्योग</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>इनपुट</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>प्रेरणादायक</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>इंटरनेट उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>प्रायिकता की अवधारणा को सरल भाषा में समझाएँ। रोज़मर्रा के उदाहरणों से परिणाम, घटनाएँ, प्रतिदर्श समष्टि और प्रायिकता के सूत्र समझाएँ, फिर हल सहित अभ्यास प्रश्न दें।</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>स्मार्ट टिप्स से अपने पौधों को
स्वस्थ रखें।</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>कीवर्ड (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>भाषाएँ</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>बड़ा</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>लॉगिन पर खोलें</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>मैथ्स सीखें
और सवाल
आसानी से
हल करें।</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>आसान उदाहरणों से भिन्न सीखें।</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>बहुपद के गुणनखंडन की मूल बातें सीखें।</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>प्रतिशत वृद्धि निकालना सीखें।</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>लाइट</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>टेक्स्ट को स्वाभाविक और
दिलचस्प बनाएँ।</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>इस टेक्स्ट [जब तक हमारी टीम समस्या को जल्द से जल्द हल करने में लगी है, आपके धैर्य के लिए धन्यवाद।] को कम मशीनी और ज़्यादा बातचीत जैसा, पेशेवर और दिलचस्प बनाएँ।</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>द्विघात समीकरण हल करने में महारत हासिल करें।</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>मैथ्स ट्यूटर</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>नाम की लंबाई</translation>
    </message>
    <message>
        <source>New</source>
        <translation>नया</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>नई चैट</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>कोई बातचीत नहीं!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>कोई मिलती-जुलती चैट नहीं</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>आउटपुट</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>पासवर्ड जनरेटर</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>पासवर्ड की लंबाई</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>टेक्स्ट पेस्ट करें</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>पौधों की देखभाल</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot एक स्वतंत्र तृतीय-पक्ष ऐप है। हम Google या Gemini से संबद्ध नहीं हैं, न ही उनके द्वारा समर्थित या प्रायोजित हैं। AI-आधारित सुविधाएँ देने के लिए हम Google API का उपयोग करते हैं।</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: AI चैटबॉट</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>पेशेवर</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>सुरक्षित PDF फ़ाइल।</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>रैखिक समीकरणों का शुरुआती लोगों के लिए आसान परिचय दें। चर, अचर, गुणांक और एक चर वाले रैखिक समीकरण हल करने का तरीका चरण-दर-चरण उदाहरणों और अभ्यास प्रश्नों के साथ समझाएँ।</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>नीचे दिए गए टेक्स्ट [बैठक प्रोजेक्ट के अपडेट की समीक्षा करने, प्रगति का आकलन करने और ध्यान देने वाले क्षेत्रों की पहचान करने के लिए की गई थी।] को निखारें ताकि यह सच्चा, सहज और पढ़ने में आसान लगे।</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>फिर से बनाएँ</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>वेब सर्च चालू करने के लिए अटैचमेंट हटाएँ</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>अटैचमेंट जोड़ने के लिए वेब सर्च हटाएँ</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>परिणाम का प्रीव्यू</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>इस टेक्स्ट [हमारी कंपनी ऐसे कुशल समाधान देती है जो कई प्लेटफ़ॉर्म पर वर्कफ़्लो और उत्पादकता को बेहतर बनाते हैं।] को मूल अर्थ बनाए रखते हुए इस तरह दोबारा लिखें कि यह ज़्यादा स्वाभाविक, स्पष्ट और मानवीय लगे।</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>इस रूप में सेव करें .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>DOC के रूप में सेव करें</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF के रूप में सेव करें</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>TXT के रूप में सेव करें</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Word दस्तावेज़ के रूप में सेव करें</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>चैट खोजें...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>वेब पर खोजें</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>सेटिंग</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>दोस्तों के साथ शेयर करें</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>छोटा</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>बीजगणितीय व्यंजकों को आसानी से सरल करें।</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>दिए गए बीजगणितीय व्यंजक को चरण-दर-चरण सरल करें। समान पदों को मिलाएँ, ज़रूरत के अनुसार बीजगणितीय नियम लागू करें, और सबसे सरल रूप तक पहुँचने तक हर बदलाव समझाएँ।</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>सोशल मीडिया पोस्ट
और कैप्शन जनरेटर</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>बीजगणित के सवाल को हर चरण स्पष्ट रूप से दिखाते हुए हल करें। हर चरण के पीछे का तर्क समझाएँ, व्यंजकों को ध्यान से सरल करें, और जाँचें कि अंतिम उत्तर सही है।</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>पढ़कर सुनाएँ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT फ़ाइल</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>लक्षित दर्शक</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>बहुपदों का गुणनखंडन चरण-दर-चरण सिखाएँ। सामान्य तकनीकें समझाएँ, जैसे महत्तम समापवर्तक निकालना, त्रिपदों का गुणनखंडन और विशेष पैटर्न पहचानना, हल किए गए उदाहरणों के साथ।</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>शुरुआती लोगों के लिए आसान तरीके से भिन्नों की मूल बातें सिखाएँ। समतुल्य भिन्न, भिन्नों को सरल करना और उनकी तुलना करना, तथा बुनियादी संक्रियाएँ स्पष्ट उदाहरणों और अभ्यास के साथ समझाएँ।</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>नियम और शर्तें</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>चैट स्टोर खोला नहीं जा सका, इसलिए इस सत्र की चैट केवल मेमोरी में रखी गई हैं और Ploq बंद करने पर खो जाएँगी।</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>चुनी गई फ़ाइल 10MB की सीमा से बड़ी है।</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>थीम</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>तृतीय-पक्ष AI प्रोसेसिंग</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>यह फ़ाइल पासवर्ड से सुरक्षित है और इसे खोला नहीं जा सकता। कृपया कोई दूसरी फ़ाइल अपलोड करें।</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>विचारशील</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>टोन</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>ट्रेंडिंग मॉडल</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>ट्रेंडिंग टूल</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>उदाहरण आज़माएँ</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>अपने आइडिया को पल भर में
शानदार विज़ुअल में बदलें।</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>अनुपात और समानुपात को स्पष्ट रूप से समझें।</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>उदाहरणों के साथ पाइथागोरस प्रमेय समझें।</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>वेब सर्च</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>इस मॉडल के लिए वेब सर्च उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Ploq Chatbot में आपका स्वागत है</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>यह कौन-सा पौधा है और इस फ़ोटो में इसकी हालत के बारे में आपको क्या दिखता है?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word दस्तावेज़</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>वे शब्द जो आप अपने बिज़नेस नाम में चाहते हैं।</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>बीजगणित का सवाल चरण-दर-चरण हल करें।</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>सर्च, विश्लेषण और बहुत कुछ के लिए आपका स्मार्ट AI साथी।</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>आपकी चैट सेव हो गई है। आप जब चाहें इसे दोबारा देख सकते हैं।</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>आपकी चैट सेव नहीं हो सकतीं</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>आपकी फ़ाइल सफलतापूर्वक सेव हो गई है, आप इसे कभी भी दोबारा देख सकते हैं।</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>आपके मैसेज और आपके द्वारा अटैच की गई फ़ाइलें, जिनमें इमेज, PDF और दस्तावेज़ शामिल हैं, जवाब बनाने के लिए Google Gemini को भेजी जाती हैं। केवल वही सामग्री भेजी जाती है जिसे आप भेजना चुनते हैं, और उसे उनकी शर्तों और गोपनीयता नीति के तहत प्रोसेस किया जाता है। कोई अन्य व्यक्तिगत या डिवाइस डेटा उनके साथ शेयर नहीं किया जाता।</translation>
    </message>
</context>
</TS>
