<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D रेंडर</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>कोई मछलियों के तालाब और लकड़ी के पुल वाला एक जापानी बगीचा।</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>विदेशी पौधों से भरा एक विक्टोरियन ग्रीनहाउस।</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>रोशनी की किरणों से जगमगाता बाँस का जंगल।</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>सैकड़ों कागज़ी लालटेनों से जगमगाता एक चहल-पहल भरा रात्रि बाज़ार।</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>दूर की आकाशगंगाओं से आते यानों वाला एक व्यस्त अंतरिक्ष बंदरगाह।</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>गुलाबी आसमान के नीचे नदी द्वारा तराशी गई एक घाटी।</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>अंतरिक्ष यान के भीतर तैरती एक अंतरिक्ष यात्री बिल्ली।</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>पहाड़ी मंदिर तक जाता चेरी के फूलों से सजा रास्ता।</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>एक यांत्रिक शहर जहाँ हर इमारत में गियर लगे हैं।</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>उष्णकटिबंधीय मछलियों से भरी एक रंगीन प्रवाल भित्ति।</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>बर्फ से ढके पहाड़ के पास एक आरामदायक केबिन।</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>मेज़ पर ठंडी होती ताज़ी रोटी वाली एक आरामदायक रसोई।</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>आरामकुर्सियों और चटकती अंगीठी वाला एक आरामदायक पुस्तकालय।</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>बारिश भरी खिड़की के पास एक आरामदायक पढ़ने का कोना।</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>बैंगनी और नीले रत्नों से जगमगाती एक क्रिस्टल गुफा।</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>होलोग्राम और भाप छोड़ते वेंट वाली एक साइबरपंक गली।</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>सुनहरे टीलों को पार करता ऊँटों का रेगिस्तानी कारवाँ।</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>दहकते सूर्यास्त के नीचे ऊँचे ताड़ों वाला एक रेगिस्तानी नखलिस्तान।</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>सोने के सिक्कों के पहाड़ पर सोता एक ड्रैगन।</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>विशाल कुकुरमुत्तों के भीतर बसा परियों का गाँव।</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>बर्फ़ीले तूफ़ान में एक-दूसरे से सटकर बैठा पेंगुइन का परिवार।</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>दूर के पहाड़ों तक फैला सूरजमुखी का खेत।</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>पृष्ठभूमि में पवनचक्की वाला ट्यूलिप का खेत।</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>बारिश भरी गली में तैरती काग़ज़ की नावों का बेड़ा।</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>बादलों में गिरते झरनों वाला एक तैरता हुआ द्वीप।</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>शांत नदी पर तैरती लालटेनों का उत्सव।</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>शांत धूसर समुद्र में फैला एक धुंधला घाट।</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>सर्दियों की धूप में चमकता एक जमा हुआ झरना।</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>गुंबदनुमा इमारतों और रूपांतरित भूदृश्यों वाला मंगल पर एक भविष्यवादी शहर।</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>उड़ती कारों और नियॉन रोशनी वाला एक भविष्यवादी शहर।</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>काँच की सुरंग से सरकती एक भविष्यवादी रेलगाड़ी।</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>अपने कवच पर एक छोटा-सा गाँव उठाए एक विशाल कछुआ।</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>अपनी शाखाओं में जगमगाता शहर थामे एक विशाल पेड़।</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>समुद्र की तलहटी में काँच के गुंबद वाला शहर।</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>अंधेरे समुद्र में बहता चमकती जेलीफ़िश का झुंड।</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>आधी रात को मोमबत्तियों से रोशन एक गॉथिक गिरजाघर।</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>सुनहरे झाड़-फ़ानूस और नर्तकों वाला एक भव्य बॉलरूम।</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>आंधी-तूफ़ान के दौरान पहाड़ी पर एक भुतहा हवेली।</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>खुले घास के मैदान में दौड़ता जंगली घोड़ों का झुंड।</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>घास भरी पहाड़ी में बना हॉबिट शैली का घर।</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>लहराती हरी पहाड़ियों के ऊपर गर्म हवा के गुब्बारों का उत्सव।</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>एक चटकीले फूल से मकरंद चूसता हमिंगबर्ड।</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>खंडहर शहर में विशाल पत्थर के गोलेम का सामना करता एक शूरवीर।</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>सुनहरी घड़ी में प्रोवेंस का एक लैवेंडर खेत।</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>तूफ़ानी समुद्र के सामने ऊँचा खड़ा एक प्रकाशस्तंभ।</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>शाम के धुंधलके में फ़ेरिस व्हील वाला एक जीवंत मेला।</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>तारों से भरे आसमान के नीचे रेगिस्तान से गुज़रती एक सुनसान सड़क।</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>चमकती शीशियों से भरी एक जादुई औषधि की दुकान।</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>सूर्यास्त के समय चट्टान पर आराम करता एक शानदार शेर।</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>वसंत में तितलियों से भरा जंगली फूलों का घास का मैदान।</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>फसल उत्सव मनाता एक मध्ययुगीन गाँव।</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>समुद्री चट्टानों के पीछे छिपी जलपरियों की लैगून।</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>सूर्योदय में बर्फीली चोटियों को झलकाती एक पहाड़ी झील।</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>सीढ़ीदार धान के खेतों वाला एक पहाड़ी गाँव।</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>तारों भरे आसमान के नीचे चमकते पेड़ों वाला एक रहस्यमय जंगल।</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>अस्सी के दशक का नियॉन रोशनी वाला आर्केड।</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>धुंध भरे पहाड़ी जंगल में बाँस खाता एक पांडा।</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>बाँस से घिरा एक शांत ज़ेन मठ।</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>अंधेरे आसमान के सामने लपटों से उठता एक फ़ीनिक्स।</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>पूर्णिमा के चाँद तले विशाल लहरों से जूझता एक समुद्री डाकू जहाज़।</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>आर्कटिक बर्फ़ पर चलती एक ध्रुवीय भालू और उसका शावक।</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>भोर में मछली पकड़ने वाली नावों और समुद्री पक्षियों वाला एक शांत बंदरगाह।</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>रंग-बिरंगे दुकानों के बोर्ड झलकाती बारिश से भीगी शहर की गली।</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>बर्फीले चीड़ के जंगल में सिकुड़कर सोती एक लाल लोमड़ी।</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>लाल चट्टानों की घाटी से बलखाती बहती एक नदी।</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>ग्रीनहाउस में फूलों की देखभाल करता एक रोबोट माली।</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>रात में जगमगाते शहर को निहारता छत पर बना एक बगीचा।</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>गोधूलि में शांत समुद्र पर बहती एक पाल वाली नाव।</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>संध्या के समय ऊँची घास के मैदान में खड़ा एक समुराई।</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>एक गुप्त भूमिगत प्रयोगशाला जहाँ पागल वैज्ञानिक वर्जित प्रयोग करते हैं।</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>ताड़ के पेड़ों और साफ़ पानी वाला एक शांत समुद्र तट।</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>ताज़ी बर्फ़ की चादर ओढ़े एक अलसाया गाँव।</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>पेरिस की पत्थर जड़ी गली में एक छोटा कैफ़े।</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>चट्टानी पहाड़ी चोटी पर घूमता एक हिम तेंदुआ।</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>गर्म रोशनी से जगमगाता बर्फ़ीला पहाड़ी केबिन।</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>उत्तरी ध्रुवीय ज्योति के नीचे डाल पर बैठा एक हिम उल्लू।</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>सूर्योदय के समय छल्लेदार ग्रह की परिक्रमा करता एक अंतरिक्ष स्टेशन।</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>एक रंगीन निहारिका में तैरती अंतरिक्ष व्हेल।</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>पीतल की मीनारों वाले शहर के ऊपर तैरता एक स्टीमपंक हवाई जहाज़।</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>शहर के पार्क में रंग-बिरंगे पतझड़ के पत्तों का तूफ़ान।</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>बारिश में वायलिन बजाता एक सड़क संगीतकार।</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>पतझड़ के जंगल में मफ़लर पहने एक नन्हा साही।</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>उड़ती रेलगाड़ियों वाला बादलों में एक रेलवे स्टेशन।</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>रस्सी के पुलों से जुड़ा पेड़ों पर बने घरों का गाँव।</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>ऊपर से दिखता फ़िरोज़ी पानी वाला एक उष्णकटिबंधीय द्वीप।</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>बर्फीले फ़्योर्ड्स से गुज़रता एक वाइकिंग जहाज़।</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>रूट 66 पर एक डाइनर के पास खड़ी एक पुरानी कार।</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>पतझड़ में पत्थर के पुल को पार करती एक पुरानी रेलगाड़ी।</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>तारों भरे रात के आसमान तले फटता एक ज्वालामुखी।</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>जंगल के फ़िरोज़ी कुंड में गिरता एक झरना।</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>लॉलीपॉप के पेड़ों और कोको की नदियों वाला एक मनमौजी कैंडी देश।</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>किताबों और जादुई कलाकृतियों से भरी एक जादूगर की मीनार।</translation>
    </message>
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
        <source>AI Prompt</source>
        <translation>AI प्रॉम्प्ट</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>उपलब्धियाँ</translation>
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
        <source>Agenda</source>
        <translation>एजेंडा</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>केंद्रित मीटिंग के लिए एजेंडा और नोट्स।</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>बेलों से ढका एक वीरान मनोरंजन पार्क।</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>आगे बढ़ने के लिए सक्रिय इंटरनेट कनेक्शन आवश्यक है।</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>धुंध भरे वर्षावन की गहराई में छिपा एक प्राचीन मंदिर।</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>एक विदेशी ग्रह पर झंडा गाड़ता एक अंतरिक्ष यात्री।</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>विशाल प्राचीन वृक्षों के बीच बसा एल्फ़ों का शहर।</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>धुंध से घिरी पहाड़ी पर एक जादुई महल।</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>एक जादुई जंगल जहाँ पेड़ पुराने ज़माने के गीत गाते हैं।</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>ऊँची अलमारियों और सोती बिल्ली वाली एक पुरानी किताबों की दुकान।</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>मूंगे के महलों और चमकती मछलियों वाला एक पानी के नीचे का राज्य।</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>एनीमे</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>घोषणा पत्र</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>क्षमा पत्र</translation>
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
        <source>Art Style</source>
        <translation>कला शैली</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>गणित का कोई भी सवाल पूछें या वह विषय चुनें जिसे आप सीखना चाहते हैं।</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>पक्षानुपात</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>इस मॉडल के लिए अटैचमेंट उपलब्ध नहीं हैं</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>बुनियादी विज्ञान</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>शेयर और प्रिंट
करने के लिए बढ़िया</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>बोर्ड बैठक सारांश</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>ब्रांड दिशानिर्देश</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>बजट अनुरोध</translation>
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
        <source>Business plan outline</source>
        <translation>व्यवसाय योजना की रूपरेखा</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>व्यावसायिक प्रस्ताव</translation>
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
        <source>Chat</source>
        <translation>चैट</translation>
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
        <source>Cinema</source>
        <translation>सिनेमा</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>सिनेमाई</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>क्लासिक</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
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
        <source>Company memo</source>
        <translation>आंतरिक मेमो</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>कंपनी प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>दो विचारों की तुलना</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>अवधारणा व्याख्याता</translation>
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
        <source>Cook something good with what you have.</source>
        <translation>जो आपके पास है, उससे कुछ अच्छा पकाएँ।</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>क्लिपबोर्ड पर कॉपी किया गया</translation>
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
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>अपनी शैली बनाए रखते हुए व्याकरण और वर्तनी सुधारें।</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>मैं आगे जो टेक्स्ट चिपकाऊँ, उसका अर्थ बदले बिना व्याकरण और वर्तनी सुधारो।</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>पाठ्यक्रम रूपरेखा</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>कवर लेटर</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>[शहर या क्षेत्र] में एक [व्यवसाय का प्रकार] के लिए व्यवसाय योजना बनाओ। व्यवसाय का विवरण, लक्षित बाज़ार, प्रतिस्पर्धा, मार्केटिंग रणनीति, संचालन, प्रबंधन टीम और तीन साल का वित्तीय अवलोकन शामिल करो।</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>ऐसे निबंध की विस्तृत रूपरेखा बनाओ जो यह तर्क देता है कि [थीसिस]। थीसिस के साथ भूमिका, तर्कों और प्रमाणों सहित तीन मुख्य भाग, प्रतिवाद और निष्कर्ष दो।</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>[कक्षा या स्तर] के लिए [विषय] पर [अवधि] मिनट की [पाठ्य विषय] कक्षा की पाठ योजना बनाओ। सीखने के उद्देश्य, सामग्री, परिचय, गतिविधियाँ, मूल्यांकन और गृहकार्य शामिल करो।</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>[लक्षित दर्शक] के लिए [उत्पाद या सेवा] की मार्केटिंग योजना बनाओ। लक्ष्य, पोज़िशनिंग, चैनल, तीन महीने का कंटेंट कैलेंडर, बजट और सफलता के मापदंड शामिल करो।</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>[नाम] के लिए पेशेवर रिज़्यूमे बनाओ, जो [क्षेत्र] में [संख्या] साल के अनुभव वाले [पद] हैं। प्रोफ़ाइल सारांश, मुख्य कौशल, उपलब्धियों सहित कार्य अनुभव, शिक्षा और प्रमाणपत्र शामिल करो।</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>[प्रोजेक्ट का नाम] के लिए प्रोजेक्ट योजना बनाओ। उद्देश्य, दायरा, डिलीवरेबल्स, माइलस्टोन सहित समय-सारिणी, टीम की भूमिकाएँ, बजट, जोखिम और प्रगति की रिपोर्टिंग का तरीका शामिल करो।</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>[विषयों] को कवर करती [विषय या परीक्षा] की अध्ययन मार्गदर्शिका बनाओ। मुख्य अवधारणाएँ, परिभाषाएँ और सूत्र संक्षेप में बताओ और उत्तरों सहित दस अभ्यास प्रश्न जोड़ो।</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>बिना उपकरण के बीस मिनट का घर पर वर्कआउट बनाओ।</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>[प्लेटफ़ॉर्म] पर [ब्रांड] के लिए दो सप्ताह की सोशल मीडिया योजना बनाओ। हर सप्ताह का लक्ष्य और हर दिन के लिए पाठ, फ़ॉर्मैट और सुझाए गए समय के साथ एक पोस्ट दो।</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>[प्रतिभागी] के साथ [विषय] पर [अवधि] मिनट की बैठक का एजेंडा बनाओ। हर बिंदु को प्रस्तुतकर्ता और समय के साथ लिखो और बैठक का लक्ष्य बताओ।</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>[कंपनी] में शामिल हो रहे नए [पद] के लिए ऑनबोर्डिंग चेकलिस्ट बनाओ। इसे पहले दिन से पहले, पहले दिन, पहले सप्ताह और पहले महीने में बाँटो, और हर काम के लिए एक ज़िम्मेदार व्यक्ति तय करो।</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>दस्तावेज़ आसानी से
बनाएँ और संपादित करें।</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>ग्राहक केस स्टडी</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>रोज़ के वाक्यांश</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>डार्क</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>बनाने की तिथि</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>प्रस्ताव अस्वीकार करें</translation>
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
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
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
        <source>Downloading</source>
        <translation>डाउनलोड हो रहा है</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>एक सीमित मुख़्तारनामे का मसौदा बनाओ, जिसमें [मूल व्यक्ति] [एजेंट] को [आरंभ तिथि] से [समाप्ति तिथि] तक [विशिष्ट कार्य] करने का अधिकार देता है। दिए गए अधिकार, उनकी सीमाएँ और उनके समाप्त होने का तरीका बताओ।</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>[पक्ष A] और [पक्ष B] के बीच [उद्देश्य] पर चर्चा के लिए पारस्परिक गोपनीयता समझौते का मसौदा बनाओ। गोपनीय जानकारी की परिभाषा, दायित्व, अपवाद, अवधि और लागू कानून शामिल करो।</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>[संपत्ति का पता] के लिए [मकान मालिक] और [किरायेदार] के बीच आवासीय किराया अनुबंध का मसौदा बनाओ। किराया, जमा राशि, किराये की अवधि, रखरखाव की ज़िम्मेदारियाँ, घर के नियम और नोटिस अवधि शामिल करो।</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>[सेवा प्रदाता] और [क्लाइंट] के बीच [सेवाओं का विवरण] के लिए सेवा अनुबंध का मसौदा बनाओ। दायरा, शुल्क, भुगतान की शर्तें, अवधि, समाप्ति, दायित्व और गोपनीयता शामिल करो।</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>किसी भी अवसर के लिए टेक्स्ट का मसौदा बनाएँ, निखारें और नया रूप दें।</translation>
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
        <source>Email Assistant</source>
        <translation>ईमेल सहायक</translation>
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
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>निबंध की रूपरेखा</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>रोज़मर्रा की ज़िंदगी</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>बनाने, संभालने और सुरक्षित रखने के लिए सब कुछ।</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>रोमांचक</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>कार्यकारी सारांश</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>सरल शब्दों में समझाओ कि प्रकाश संश्लेषण कैसे काम करता है।</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>रोज़मर्रा की किसी उपमा से समझाओ कि इंटरनेट कैसे काम करता है।</translation>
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
        <source>Explain simply</source>
        <translation>सरल तरीके से समझाओ</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>पाइथागोरस प्रमेय को सरल शब्दों में समझाएँ। बताएँ कि यह समकोण त्रिभुजों पर कैसे लागू होता है, व्यावहारिक उदाहरणों से सूत्र दिखाएँ, और चरण-दर-चरण हल के साथ अभ्यास प्रश्न दें।</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>मौसम और जलवायु के बीच का अंतर समझाओ।</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>मैं आगे जो टेक्स्ट चिपकाऊँ, उसे ऐसे समझाओ कि दस साल का बच्चा समझ सके।</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>समझाओ कि इतालवी में भूतकाल कब इस्तेमाल होता है, तीन उदाहरणों के साथ।</translation>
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
        <source>Export Failed</source>
        <translation>निर्यात विफल रहा</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>छवि लोड नहीं हो सकी</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>परिवार</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>फ़ैंटेसी आर्ट</translation>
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
        <source>Fitness Coach</source>
        <translation>फ़िटनेस कोच</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>मेरा टेक्स्ट सुधारो</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>फ़ॉलो-अप ईमेल</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>फ़ॉलो-अप संदेश</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>बच्चे के लिए</translation>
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
        <source>Formal complaint</source>
        <translation>औपचारिक शिकायत</translation>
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
        <source>Get any idea explained in plain words.</source>
        <translation>किसी भी विचार को सरल शब्दों में समझें।</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>उपमा से समझाओ</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>व्याकरण सुधारक</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>घर, खाने और यात्रा के लिए काम की मदद।</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>सेहतमंद नाश्ता</translation>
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
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>पाँच दिन की यात्रा का बजट बनाने में मेरी मदद करो।</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>घर पर वर्कआउट</translation>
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
        <source>Icebreakers</source>
        <translation>आइसब्रेकर</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>इमेज जनरेटर</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>छवि बनाना विफल रहा। कृपया थोड़ी देर में फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>छवि सफलतापूर्वक सहेजी गई</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>घटना रिपोर्ट</translation>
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
        <source>Installing…</source>
        <translation>इंस्टॉल हो रहा है…</translation>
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
        <source>Invalid image type…</source>
        <translation>अमान्य इमेज प्रकार…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>बिल भुगतान अनुस्मारक</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>नौकरी का विवरण</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>स्मार्ट टिप्स से अपने पौधों को
स्वस्थ रखें।</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>मुख्य बिंदु</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>कीवर्ड (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>भाषा शिक्षक</translation>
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
        <source>Learning</source>
        <translation>सीखना</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>छुट्टी का आवेदन</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>पाठ योजना</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>आशय पत्र</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>लाइट</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>एक हफ़्ते की गर्मी की छुट्टी के लिए पैकिंग सूची बनाओ।</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>विश्व इतिहास पर पाँच बहुविकल्पीय प्रश्नों की क्विज़ बनाओ।</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>बुनियादी विज्ञान पर पाँच प्रश्नों की क्विज़ बनाओ, उत्तर अंत में देना।</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>दस अंग्रेज़ी शब्दों को उनके अर्थ से मिलाने वाली क्विज़ बनाओ।</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>दौड़ना शुरू करना चाहने वाले नौसिखिए के लिए साप्ताहिक योजना बनाओ।</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>औपचारिक बनाओ</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>छोटा करो</translation>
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
        <source>Marketing plan</source>
        <translation>मार्केटिंग योजना</translation>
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
        <source>Meeting Planner</source>
        <translation>मीटिंग योजनाकार</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>बैठक का एजेंडा</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>बैठक का कार्यवृत्त</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>मीटिंग नोट्स</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>संदेश नहीं भेजा गया</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>न्यूनतम</translation>
    </message>
    <message>
        <source>More</source>
        <translation>और</translation>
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
        <source>New Update Available</source>
        <translation>नया अपडेट उपलब्ध है</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>न्यूज़लेटर</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>कोई बातचीत नहीं!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>कोई मेल प्रोग्राम नहीं</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>कोई मेल प्रोग्राम सेट नहीं है। सहायता पता क्लिपबोर्ड पर कॉपी कर दिया गया है:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>कोई मिलती-जुलती चैट नहीं</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>गोपनीयता समझौता</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>नियुक्ति प्रस्ताव पत्र</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>तैल चित्र</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>ऑनबोर्डिंग चेकलिस्ट</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>एक जगह, सारे टूल ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>एक अनुच्छेद</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>शुरुआती पंक्ति</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>नवीकरणीय ऊर्जा पर दस स्लाइड वाले प्रेज़ेंटेशन की रूपरेखा बनाओ।</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>स्लाइड्स और बोलने के बिंदुओं की रूपरेखा बनाएँ।</translation>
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
        <source>Packing list</source>
        <translation>पैकिंग सूची</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>साझेदारी पत्र</translation>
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
        <source>Past tense</source>
        <translation>भूतकाल</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>टेक्स्ट पेस्ट करें</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>पेंसिल स्केच</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>प्रदर्शन मूल्यांकन</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>फ़ोटोग्राफ़िक</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>पिक्सेल आर्ट</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>समुद्र किनारे के किसी शहर की आरामदेह वीकेंड ट्रिप की योजना बनाओ।</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>यात्राएँ, रास्ते और पैकिंग सूचियाँ तैयार करें।</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>अपने काम की योजना बनाएँ, उसे व्यवस्थित करें और प्रस्तुत करें।</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>पौधों की देखभाल</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>जर्मनी के किसी कैफ़े में वेटर बनो और मुझसे आसान जर्मन में बात करो।</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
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
        <source>Policy document</source>
        <translation>नीति दस्तावेज़</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>पोर्ट्रेट</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>मुख़्तारनामा</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>धैर्यवान शिक्षक के साथ नई भाषा का अभ्यास करें।</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>[आपकी कंपनी] की ओर से [क्लाइंट] के लिए [मात्रा सहित उत्पादों या सेवाओं की सूची] का मूल्य कोटेशन तैयार करो। मदों का विवरण, इकाई मूल्य, कुल योग, वैधता अवधि, भुगतान और डिलीवरी की शर्तें शामिल करो।</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>अपडेट तैयार हो रहा है…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>अपने अनुभव को बेहतरीन ढंग से पेश करें।</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>प्रेज़ेंटेशन सहायक</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>प्रेस विज्ञप्ति</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>उत्पाद विवरण</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>पेशेवर</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>पेशेवर रिज़्यूमे</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>प्रोजेक्ट किकऑफ़ नोट्स</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>प्रोजेक्ट योजना</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>प्रॉम्प्ट</translation>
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
        <source>Quick dinner</source>
        <translation>झटपट डिनर</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>क्विज़ निर्माता</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>कोटेशन</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>पढ़कर सुनाना उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>उत्तर पढ़कर सुनाने के लिए speech-dispatcher या flite जैसे स्पीच इंजन की ज़रूरत है। इसका उपयोग करने के लिए कोई एक इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>रेसिपी के आइडिया</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>सिफ़ारिश पत्र</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>फिर से बनाएँ</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>संदर्भ पत्र</translation>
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
        <source>Rental agreement</source>
        <translation>किराया अनुबंध</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>विनम्रता से जवाब दें</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>अनुरोध पत्र</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>शोध प्रस्ताव</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>इस्तीफ़ा पत्र</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>रिज़ॉल्यूशन</translation>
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
        <source>Resume Builder</source>
        <translation>रिज़्यूमे बिल्डर</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>मैं आगे जो टेक्स्ट चिपकाऊँ, उसे औपचारिक लहजे में दोबारा लिखो।</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>इस टेक्स्ट [हमारी कंपनी ऐसे कुशल समाधान देती है जो कई प्लेटफ़ॉर्म पर वर्कफ़्लो और उत्पादकता को बेहतर बनाते हैं।] को मूल अर्थ बनाए रखते हुए इस तरह दोबारा लिखें कि यह ज़्यादा स्वाभाविक, स्पष्ट और मानवीय लगे।</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>रोल प्ले</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>SWOT विश्लेषण</translation>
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
        <source>Service agreement</source>
        <translation>सेवा अनुबंध</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>सेटिंग</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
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
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>मैं आगे जो टेक्स्ट चिपकाऊँ, उसे आधा करो और मुख्य संदेश बनाए रखो।</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>सक्रिय रहने के लिए आसान रूटीन।</translation>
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
        <source>Slide outline</source>
        <translation>स्लाइड रूपरेखा</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>सोशल मीडिया पोस्ट
और कैप्शन जनरेटर</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>सोशल मीडिया योजना</translation>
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
        <source>Speaker notes</source>
        <translation>वक्ता के नोट्स</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>वर्गाकार</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>मानक संचालन प्रक्रिया</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>स्टोरीज़</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>स्ट्रेचिंग</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>अध्ययन मार्गदर्शिका</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>शैली</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>पास्ता और सब्ज़ियों से बीस मिनट में बनने वाला झटपट डिनर सुझाओ।</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>बचे हुए चावल और अंडों से बनने वाली कोई रेसिपी सुझाओ।</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>दिन भर बैठे रहने वालों के लिए एक छोटी स्ट्रेचिंग रूटीन सुझाओ।</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>रिमोट टीम मीटिंग के लिए पाँच छोटे आइसब्रेकर सवाल सुझाओ।</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>व्यस्त हफ़्ते के लिए सेहतमंद नाश्ते के तीन आइडिया सुझाओ।</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>टीमवर्क पर भाषण के लिए तीन दमदार शुरुआती पंक्तियाँ सुझाओ।</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>मैं आगे जो टेक्स्ट चिपकाऊँ, उसका पाँच बिंदुओं में सारांश दो।</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>मैं आगे जो टेक्स्ट चिपकाऊँ, उसका एक छोटे अनुच्छेद में सारांश दो।</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>सारांशक</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>सारांश</translation>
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
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>मुझे स्पेनिश में रोज़ काम आने वाले दस वाक्यांश उनके अर्थ के साथ सिखाओ।</translation>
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
        <source>Terms of service</source>
        <translation>सेवा की शर्तें</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>छोटे सवालों से खुद को परखें।</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>धन्यवाद पत्र</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>चैट स्टोर खोला नहीं जा सका, इसलिए इस सत्र की चैट केवल मेमोरी में रखी गई हैं और Ploq बंद करने पर खो जाएँगी।</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>फ़ाइल सहेजी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>चुनी गई फ़ाइल 10MB की सीमा से बड़ी है।</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>सर्वर तक नहीं पहुँचा जा सका। आपका संदेश टेक्स्ट फ़ील्ड में वापस है: अपना कनेक्शन जाँचें और इसे फिर से भेजें।</translation>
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
        <source>This answer was cut off before it ended.</source>
        <translation>यह उत्तर पूरा होने से पहले ही कट गया।</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>यह फ़ाइल पासवर्ड से सुरक्षित है और इसे खोला नहीं जा सकता। कृपया कोई दूसरी फ़ाइल अपलोड करें।</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>यह संस्करण अब समर्थित नहीं है।
ऐप का उपयोग जारी रखने के लिए अपडेट करें।</translation>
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
        <source>Travel Planner</source>
        <translation>यात्रा योजनाकार</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>यात्रा बजट</translation>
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
        <source>Turn long text into its key points.</source>
        <translation>लंबे टेक्स्ट को उसके मुख्य बिंदुओं में बदलें।</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>मेरी नौकरी की ज़िम्मेदारियों को रिज़्यूमे के लिए तीन उपलब्धि बिंदुओं में बदलो।</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>मैं आगे जो कच्चे मीटिंग नोट्स चिपकाऊँ, उन्हें काम की सूची के साथ साफ़ सारांश में बदलो।</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>नए विषयों को कदम-दर-कदम समझें।</translation>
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
        <source>Update App</source>
        <translation>ऐप अपडेट करें</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>अभी अपडेट करें</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>अपडेट आवश्यक है</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>नवीनतम सुविधाओं और बदलावों का
आनंद लेने के लिए अभी अपडेट करें।</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>अभी अपलोड करें</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>पौधे की तस्वीर अपलोड करें</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>अपनी तस्वीर अपलोड करें या
यहाँ खींचकर छोड़ें (सीमा: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>बचे खाने का इस्तेमाल</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>शब्दावली</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>जलरंग</translation>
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
        <source>Weekend trip</source>
        <translation>वीकेंड ट्रिप</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>साप्ताहिक योजना</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>साप्ताहिक स्थिति अपडेट</translation>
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
        <source>Work</source>
        <translation>काम</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>बीजगणित का सवाल चरण-दर-चरण हल करें।</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>विश्व इतिहास</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>[कंपनी या उत्पाद] का SWOT विश्लेषण लिखो। मुख्य ताकतें, कमज़ोरियाँ, अवसर और ख़तरे संक्षिप्त व्याख्या के साथ बताओ और तीन रणनीतिक सिफ़ारिशों के साथ समाप्त करो।</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>[परियोजना या ख़रीद] के लिए [राशि] के बजट का अनुरोध [अनुमोदक] को लिखो। ज़रूरत, लागत का ब्योरा, अपेक्षित लाभ और धन न मिलने के परिणाम समझाओ।</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>[कंपनी का नाम] की ओर से [क्लाइंट] को [उत्पाद या सेवा] देने का व्यावसायिक प्रस्ताव लिखो। इसमें कार्यकारी सारांश, क्लाइंट की समस्या, प्रस्तावित समाधान, डिलीवरेबल्स, समय-सीमा, मूल्य और अगले कदम शामिल करो।</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>[कंपनी] के लिए [विषय, जैसे घर से काम] पर कंपनी नीति लिखो। उद्देश्य, दायरा, नियम, ज़िम्मेदारियाँ, प्रक्रियाएँ और लागू होने की तारीख शामिल करो।</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>[कंपनी का नाम] की कंपनी प्रोफ़ाइल लिखो, जो [उद्योग] क्षेत्र की कंपनी है और [वर्ष] में स्थापित हुई। इसका मिशन, सेवाएँ, प्रमुख क्लाइंट, टीम, उपलब्धियाँ और संपर्क विवरण बताओ।</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>मार्केटिंग असिस्टेंट पद के लिए कवर लेटर लिखो।</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>[कंपनी] में [पद] के लिए कवर लेटर लिखो। [क्षेत्र] में मेरा अनुभव, मेरी मुख्य उपलब्धियाँ और मैं इस भूमिका और कंपनी के लिए क्यों उपयुक्त हूँ, इस पर ज़ोर दो।</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>[क्लाइंट] ने [समस्या] हल करने के लिए [उत्पाद या सेवा] का उपयोग कैसे किया, इस पर केस स्टडी लिखो। चुनौती, समाधान, मापने योग्य परिणाम बताओ और ग्राहक का उद्धरण जोड़ो।</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>[व्यक्ति या कंपनी] के साथ [विषय] पर हुई बैठक के बाद फ़ॉलो-अप ईमेल लिखो। धन्यवाद दो, तय हुई बातों का सारांश दो, तारीखों सहित अगले कदम बताओ और छूटी बातें जोड़ने के लिए आमंत्रित करो।</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>[तारीख] को हुई [उत्पाद या सेवा की समस्या] के बारे में [कंपनी] को औपचारिक शिकायत पत्र लिखो। समस्या, उसका प्रभाव, मैंने अब तक क्या किया और मुझे कौन-सा समाधान चाहिए, यह बताओ।</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>[कंपनी का नाम] को [सहयोग का क्षेत्र] में साझेदारी का प्रस्ताव देते हुए एक औपचारिक पत्र लिखो। आपसी लाभ, हर पक्ष का योगदान समझाओ और विवरण पर चर्चा के लिए बैठक का सुझाव दो।</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>[प्राप्तकर्ता] को [आपकी ज़रूरत] का अनुरोध करते हुए औपचारिक पत्र लिखो। अनुरोध का कारण, प्रासंगिक विवरण और जवाब की अंतिम तिथि बताओ।</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>एक दोस्ताना ईमेल लिखो जो प्रस्ताव ठुकराए पर आगे की गुंजाइश छोड़े।</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>[कंपनी] में [पद] के लिए नौकरी का विवरण लिखो। भूमिका का परिचय, मुख्य ज़िम्मेदारियाँ, आवश्यक योग्यताएँ, वांछित कौशल, काम की परिस्थितियाँ और आवेदन का तरीका शामिल करो।</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>[उम्मीदवार का नाम] को [पद] के लिए नौकरी का प्रस्ताव पत्र लिखो। आरंभ तिथि, वेतन, लाभ, कार्य समय, रिपोर्टिंग प्रबंधक और स्वीकृति की अंतिम तिथि बताओ।</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>[प्रबंधक का नाम] को [कारण] की वजह से [आरंभ तिथि] से [समाप्ति तिथि] तक [छुट्टी का प्रकार] के लिए छुट्टी का आवेदन लिखो। काम सौंपने की व्यवस्था और उपलब्धता का उल्लेख करो।</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>[आपकी कंपनी] की ओर से [दूसरे पक्ष] को [विषय] के संबंध में [ख़रीदने, साझेदारी करने या निवेश करने] के इरादे वाला आशय पत्र लिखो। मुख्य शर्तें और अगले कदम बताओ।</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>[कार्यक्रम या विश्वविद्यालय] में आवेदन कर रहे [छात्र का नाम] के लिए सिफ़ारिश पत्र लिखो। बताओ कि मैं उन्हें कैसे जानता हूँ, उनकी शैक्षणिक ताकतें, चरित्र और वे क्यों सफल होंगे।</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>[कंपनी] के ग्राहकों को [तारीख] से लागू [बदलाव, जैसे नया समय या कीमत में बदलाव] की घोषणा करता पत्र लिखो। कारण, उनके लिए इसका अर्थ और किससे संपर्क करें, यह बताओ।</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>[महीना] के लिए [कंपनी या समुदाय] का मासिक न्यूज़लेटर लिखो। एक छोटा परिचय, तीन समाचार, एक आगामी कार्यक्रम और कार्रवाई का आह्वान शामिल करो।</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>वरिष्ठ प्रबंधन के लिए [प्रोजेक्ट या रिपोर्ट] पर एक पेज का कार्यकारी सारांश लिखो। उद्देश्य, मुख्य निष्कर्ष, सिफ़ारिश और अपेक्षित प्रभाव स्पष्ट और संक्षिप्त भाषा में बताओ।</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>[अवधि] के लिए [कर्मचारी का नाम], [पद] का प्रदर्शन मूल्यांकन लिखो। प्राप्त लक्ष्यों, ताकतों और सुधार के क्षेत्रों का आकलन करो और अगली अवधि के लिए तीन लक्ष्य तय करो।</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>[क्लाइंट] को [राशि] के बिल [संख्या] के बारे में विनम्र भुगतान अनुस्मारक लिखो, जिसकी नियत तिथि [तारीख] है। भुगतान विवरण दोहराओ और भुगतान की तिथि की पुष्टि करने का अनुरोध करो।</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>अगले हफ़्ते मीटिंग माँगने वाले ईमेल का विनम्र जवाब लिखो।</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>[कंपनी] की ओर से [तारीख] को [समाचार, जैसे किसी उत्पाद का लॉन्च] की घोषणा करती प्रेस विज्ञप्ति लिखो। शीर्षक, दमदार शुरुआती पैराग्राफ़, [प्रवक्ता] का उद्धरण, मुख्य विवरण और कंपनी परिचय शामिल करो।</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>[वेबसाइट या ऐप का नाम] के लिए गोपनीयता नीति लिखो। बताओ कि कौन-सा निजी डेटा क्यों इकट्ठा किया जाता है, उसे कैसे संग्रहीत और सुरक्षित किया जाता है, किसके साथ साझा किया जाता है और उपयोगकर्ता अपने अधिकारों का उपयोग कैसे कर सकते हैं।</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>[लक्षित ग्राहक] के लिए [उत्पाद का प्रकार] [उत्पाद का नाम] का उत्पाद विवरण लिखो। इसकी मुख्य विशेषताएँ, लाभ और इसे अलग बनाने वाली बातें प्रभावशाली लहज़े में बताओ।</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>[कंपनी] की ओर से [ग्राहक] को [समस्या] के बारे में पेशेवर क्षमा पत्र लिखो। समस्या स्वीकार करो, ज़िम्मेदारी लो, सुधारात्मक कदम बताओ और [मुआवज़ा] की पेशकश करो।</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>[कंपनी] में [प्रबंधक का नाम] को पेशेवर इस्तीफ़ा पत्र लिखो। मेरा अंतिम कार्य दिवस, [तारीख], बताओ, अवसरों के लिए धन्यवाद दो और काम सौंपने में मदद की पेशकश करो।</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>[नाम] के लिए संदर्भ पत्र लिखो, जिन्होंने [आरंभ तिथि] से [समाप्ति तिथि] तक मेरी देखरेख में [पद] के रूप में काम किया। उनकी ज़िम्मेदारियाँ, ताकतें और उपलब्धियाँ बताओ।</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>[शोध विषय] पर शोध प्रस्ताव लिखो। पृष्ठभूमि, शोध प्रश्न, उद्देश्य, कार्यप्रणाली, अपेक्षित परिणाम, समय-सीमा और संदर्भ खंड के शीर्षक शामिल करो।</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>नौकरी के इंटरव्यू के बाद एक छोटा फ़ॉलो-अप ईमेल लिखो।</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>एक जूनियर वेब डेवलपर के रिज़्यूमे के लिए छोटा पेशेवर सारांश लिखो।</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>[कंपनी] में [प्रक्रिया] के लिए मानक संचालन प्रक्रिया लिखो। उद्देश्य, दायरा, भूमिकाएँ, आवश्यक सामग्री, क्रमांकित चरण-दर-चरण निर्देश और गुणवत्ता जाँच शामिल करो।</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>शेयरधारकों के लिए [संगठन] की [तारीख] को हुई बोर्ड बैठक का सारांश लिखो। वित्तीय परिणाम, रणनीतिक निर्णय, स्वीकृत प्रस्ताव और आगामी प्राथमिकताएँ शामिल करो।</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>[दर्शक] के लिए [विषय] पर [संख्या] सप्ताह के कोर्स का सिलेबस लिखो। कोर्स का विवरण, उद्देश्य, साप्ताहिक विषय, पठन सामग्री, असाइनमेंट, ग्रेडिंग और नियम शामिल करो।</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>[प्राप्तकर्ता] को [कारण] के लिए धन्यवाद पत्र लिखो। विशेष रूप से आभार जताओ, बताओ कि इससे क्या फ़र्क पड़ा और गर्मजोशी व पेशेवर ढंग से समाप्त करो।</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>[तारीख] वाले सप्ताह के लिए [प्रोजेक्ट या टीम] की साप्ताहिक स्थिति रिपोर्ट लिखो। पूरा हुआ काम, चल रहा काम, रुकावटें, जोखिम और अगले सप्ताह की प्राथमिकताएँ संक्षेप में बताओ।</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>किसी प्रोडक्ट लॉन्च पर एक घंटे की टीम मीटिंग का एजेंडा लिखो।</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>[तारीख] को [स्थान] पर हुई [घटना] की रिपोर्ट लिखो। बताओ कि क्या हुआ, कौन-कौन शामिल थे, क्या प्रभाव पड़ा, तुरंत क्या कदम उठाए गए और इसे रोकने के उपाय क्या हैं।</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>[प्रेषक] की ओर से [विभाग या सभी कर्मचारी] को [विषय] पर आंतरिक मेमो लिखो। उद्देश्य, मुख्य जानकारी, कर्मचारियों को क्या करना है और कब तक, यह बताओ।</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>[ब्रांड का नाम] के लिए ब्रांड दिशानिर्देश लिखो। ब्रांड का मिशन, व्यक्तित्व, बोलने का लहज़ा, लोगो का उपयोग, रंग पैलेट, टाइपोग्राफ़ी और क्या करें व क्या न करें के उदाहरण बताओ।</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>सही लहजे में साफ़ ईमेल लिखें।</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>[तारीख] को हुई [टीम या समिति] की बैठक का औपचारिक कार्यवृत्त लिखो। उपस्थित लोग, एजेंडा के बिंदु, हर चर्चा का सारांश, लिए गए निर्णय और ज़िम्मेदार व्यक्तियों व समय-सीमा सहित कार्य-बिंदु शामिल करो।</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>प्रोजेक्ट [प्रोजेक्ट का नाम] की किकऑफ़ बैठक के नोट्स लिखो। उद्देश्य, दायरा, भूमिकाएँ और ज़िम्मेदारियाँ, माइलस्टोन, संचार योजना और खुले प्रश्न शामिल करो।</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>हमारे तिमाही नतीजे दिखाने वाली स्लाइड के लिए वक्ता के नोट्स लिखो।</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>[वेबसाइट या ऐप का नाम], [संक्षिप्त विवरण], के लिए सेवा की शर्तें लिखो। शर्तों की स्वीकृति, उपयोगकर्ता खाते, स्वीकार्य उपयोग, भुगतान, बौद्धिक संपदा, अस्वीकरण और समाप्ति शामिल करो।</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>लेखन</translation>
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
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>आपकी छवि सहेज ली गई है। जब चाहें इसे फिर से देखें</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>आपके मैसेज और आपके द्वारा अटैच की गई फ़ाइलें, जिनमें इमेज, PDF और दस्तावेज़ शामिल हैं, जवाब बनाने के लिए Google Gemini को भेजी जाती हैं। केवल वही सामग्री भेजी जाती है जिसे आप भेजना चुनते हैं, और उसे उनकी शर्तों और गोपनीयता नीति के तहत प्रोसेस किया जाता है। कोई अन्य व्यक्तिगत या डिवाइस डेटा उनके साथ शेयर नहीं किया जाता।</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ कानूनी</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ पत्र</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 शिक्षा</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 व्यवसाय</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 बैठकें</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 मार्केटिंग</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ कार्यालय</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 करियर</translation>
    </message>
</context>
</TS>
