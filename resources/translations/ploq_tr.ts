<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3B görüntü</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Koi havuzu ve ahşap köprüsüyle bir Japon bahçesi.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Egzotik bitkilerle dolu bir Viktorya dönemi serası.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Işık huzmelerinin süzüldüğü bir bambu ormanı.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Yüzlerce kâğıt fenerle aydınlanan hareketli bir gece pazarı.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Uzak galaksilerden gelen gemilerle dolu hareketli bir uzay limanı.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Pembe bir gökyüzü altında bir nehrin oyduğu kanyon.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Bir uzay gemisinin içinde süzülen astronot kedi.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Bir dağ tapınağına uzanan kiraz çiçekli bir patika.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Her binasında dişliler olan kurmalı bir şehir.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Tropik balıklarla dolu rengârenk bir mercan resifi.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Karla kaplı bir dağın yanında şirin bir kulübe.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Masada soğumaya bırakılmış taze ekmekle sıcacık bir mutfak.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Koltukları ve çıtırdayan şöminesiyle sıcak bir kütüphane.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Yağmurlu bir pencerenin yanında sıcacık bir okuma köşesi.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Mor ve mavi değerli taşlarla ışıldayan bir kristal mağara.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Hologramlar ve buhar tüten menfezlerle dolu siberpunk bir ara sokak.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Altın kum tepelerini aşan bir deve kervanı.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Alev alev bir gün batımının altında uzun palmiyeli bir çöl vahası.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Altın paralardan bir dağın üzerinde uyuyan bir ejderha.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Dev mantarların içine kurulmuş bir peri köyü.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Kar fırtınasında birbirine sokulmuş bir penguen ailesi.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Uzak dağlara doğru uzanan bir ayçiçeği tarlası.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Arka planda bir yel değirmeni olan lale tarlası.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Yağmurlu bir sokakta süzülen kâğıt tekne filosu.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Bulutlara dökülen şelaleleriyle yüzen bir ada.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Sakin bir nehrin üzerinde yüzen fener festivali.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Sakin, gri bir denize uzanan sisli bir iskele.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Kış güneşinde ışıldayan donmuş bir şelale.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Kubbeli yapılar ve dönüştürülmüş arazileriyle Mars'ta fütüristik bir şehir.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Uçan arabalar ve neon ışıklarla fütüristik bir şehir manzarası.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Cam bir tünelde süzülen fütüristik bir tren.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Kabuğunda minik bir köy taşıyan dev bir kaplumbağa.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Dallarında ışıl ışıl bir şehir taşıyan dev bir ağaç.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Okyanusun dibinde cam bir kubbenin altındaki şehir.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Karanlık bir okyanusta sürüklenen parlayan denizanası sürüsü.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Gece yarısı mumlarla aydınlanan gotik bir katedral.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Altın avizeleri ve dansçılarıyla görkemli bir balo salonu.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Fırtına sırasında bir tepedeki perili köşk.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Açık bir çayırda koşan vahşi at sürüsü.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Çimenli bir yamaca oyulmuş hobbit tarzı bir ev.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Yeşil, inişli çıkışlı tepelerin üzerinde bir sıcak hava balonu festivali.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Parlak bir çiçekten nektar emen bir sinekkuşu.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Yıkık bir şehirde dev bir taş golemle yüzleşen bir şövalye.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Altın saatte Provence'ta bir lavanta tarlası.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Fırtınalı bir okyanusa karşı dimdik duran bir deniz feneri.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Alacakaranlıkta dönme dolaplı hareketli bir lunapark.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Yıldızlarla dolu bir gökyüzü altında çölden geçen ıssız bir yol.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Parlayan şişelerle dolu büyülü bir iksir dükkânı.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Gün batımında bir kayanın üzerinde dinlenen görkemli bir aslan.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>İlkbaharda kelebeklerle dolu bir kır çiçeği çayırı.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Hasat şenliğini kutlayan bir Orta Çağ köyü.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Deniz uçurumlarının ardına gizlenmiş bir denizkızı lagünü.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Gün doğarken karlı zirveleri yansıtan bir dağ gölü.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Teras pirinç tarlalarıyla bir dağ köyü.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Yıldızlı bir gökyüzü altında parlayan ağaçlarla dolu mistik bir orman.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Seksenlerden kalma neon ışıklı bir atari salonu.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Sisli bir dağ ormanında bambu yiyen bir panda.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Bambularla çevrili huzurlu bir Zen manastırı.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Karanlık bir gökyüzüne karşı alevlerden yükselen bir anka kuşu.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Dolunay altında dev dalgalarla boğuşan bir korsan gemisi.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Kutup buzunda yürüyen bir kutup ayısı ve yavrusu.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Şafak vakti balıkçı tekneleri ve martılarla sessiz bir liman.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Renkli dükkân tabelalarını yansıtan yağmurlu bir şehir sokağı.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Karlı bir çam ormanında kıvrılıp uyuyan bir kızıl tilki.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Kızıl kayalardan bir kanyonda kıvrılarak akan bir nehir.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Bir serada çiçeklerle ilgilenen robot bahçıvan.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Gece ışıl ışıl parlayan bir şehre bakan bir çatı bahçesi.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Alacakaranlıkta sakin denizde süzülen bir yelkenli.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Alacakaranlıkta uzun otlarla dolu bir tarlada duran bir samuray.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Çılgın bilim insanlarının yasak deneyler yaptığı gizli bir yeraltı laboratuvarı.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Palmiyeler ve kristal berraklığında suyla sakin bir plaj.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Taze kar örtüsü altında uykulu bir köy.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Paris'te Arnavut kaldırımlı bir sokakta küçük bir kafe.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Kayalık bir dağ sırtında dolaşan bir kar leoparı.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Sıcak bir ışıkla parlayan karlı bir dağ kulübesi.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Kuzey ışıkları altında bir dalda tüneyen kar baykuşu.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Gün doğarken halkalı bir gezegenin yörüngesinde dönen bir uzay istasyonu.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Renkli bir bulutsunun içinde yüzen bir uzay balinası.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Pirinç kulelerden oluşan bir şehrin üzerinde süzülen steampunk bir zeplin.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Bir şehir parkında rengârenk sonbahar yaprakları fırtınası.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Yağmurda keman çalan bir sokak müzisyeni.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Sonbahar ormanında atkı takmış minik bir kirpi.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Uçan trenleriyle bulutların içinde bir tren istasyonu.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Halat köprülerle birbirine bağlanan bir ağaç ev köyü.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Yukarıdan görülen turkuaz sulu tropik bir ada.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Buzlu fiyortlarda yol alan bir Viking gemisi.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Route 66 üzerindeki bir lokantanın önüne park etmiş klasik bir araba.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Sonbaharda taş bir köprüden geçen eski bir tren.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Yıldızlı bir gece göğü altında patlayan bir yanardağ.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Bir ormanda turkuaz bir gölete dökülen şelale.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Lolipop ağaçları ve kakao nehirleriyle hayal dolu bir şeker diyarı.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Kitaplar ve büyülü eserlerle dolu bir büyücü kulesi.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>Yapay Zekâ İşletme Adı</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Yapay Zekâ İşletme Adı Üretici</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Yapay Zekâ Belge Üretici</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Yapay Zekâ İnsancıllaştırıcı</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Yapay Zekâ Görsel Üretici</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Yapay Zekâ Parola Üretici</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>Yapay zekâ istemi</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Başarılar</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Harf Ekle</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Rakam Ekle</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Fotoğraf ve Dosya Ekle</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Özel Karakter Ekle</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Gündem</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Odaklı toplantılar için gündemler ve notlar.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Sarmaşıklarla kaplanmış terk edilmiş bir lunapark.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Devam etmek için etkin bir internet bağlantısı gerekiyor.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Sisli bir yağmur ormanının derinliklerinde gizlenmiş kadim bir tapınak.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Yabancı bir gezegene bayrak diken bir astronot.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Dev kadim ağaçların arasına kurulmuş bir elf şehri.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Sisle çevrili bir tepenin üzerinde büyülü bir şato.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Ağaçların eski zamanların şarkılarını söylediği büyülü bir orman.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Yüksek rafları ve uyuyan bir kedisiyle eski bir kitapçı.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Mercan saraylar ve parlayan balıklarla dolu bir sualtı krallığı.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Duyuru mektubu</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Özür mektubu</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Uygulama Görünümü</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Tüm sohbetleri silmek istediğinizden emin misiniz? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Bu sohbeti silmek istediğinizden emin misiniz? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Sanat stili</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Dilediğiniz matematik sorusunu sorun veya öğrenmek istediğiniz bir konu seçin.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>En boy oranı</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Bu model için ekler kullanılamıyor</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Temel bilim</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Paylaşmak ve yazdırmak
için ideal</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Yönetim kurulu toplantı özeti</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Marka kılavuzu</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Bütçe talebi</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Doğrusal denklemlerde sağlam bir temel oluşturun.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>İşletme Türü</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>İş planı taslağı</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>İş teklifi</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Devam ederek şunları kabul etmiş olursunuz: </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Dairenin alanını doğru hesaplayın.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Verilen yarıçapı kullanarak dairenin alanını hesapla. Formülün tamamını göster, her hesaplama adımını açıkla, değerleri doğru yerine koy ve sonucu uygun birimle ver.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Sohbet Geçmişi</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Sohbet Kaydedildi</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Dosya biçimini seçin</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Sinema</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Sinematik</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kod Bloğu</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>İş arkadaşları</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Şirket içi duyuru</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Şirket profili</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>İki kavramı karşılaştır</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Kavram Açıklayıcı</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Kendinden emin</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Ondalık sayıları sadeleştirilmiş kesirlere çevirin.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Yapay zekâ üslubundaki bu metni [Platform, hızlı, doğru ve bağlama duyarlı yanıtlar üretmek için yapay zekâ kullanır.] doğal, profesyonel ve okuyucu dostu bir dile dönüştür.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Elinizdekilerle güzel bir şey pişirin.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Parolayı Kopyala</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Üslubunuzu koruyarak dilbilgisi ve yazımı düzeltin.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Birazdan yapıştıracağım metnin anlamını değiştirmeden dilbilgisini ve yazımını düzelt.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Ders izlencesi</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Ön yazı</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>[şehir veya bölge] bölgesinde bir [işletme türü] için iş planı oluştur. İşletme tanımı, hedef pazar, rekabet, pazarlama stratejisi, operasyonlar, yönetim ekibi ve üç yıllık finansal genel bakışı ele al.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>[tez] savunan bir deneme için ayrıntılı bir taslak oluştur. Tezi içeren bir giriş, destekleyici argüman ve kanıtlarla üç gelişme bölümü, karşı argümanlar ve bir sonuç ver.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>[sınıf veya seviye] için [konu] hakkında [süre] dakikalık bir [ders] dersi için ders planı oluştur. Öğrenme hedeflerini, materyalleri, girişi, etkinlikleri, değerlendirmeyi ve ödevi ekle.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>[hedef kitle] hedefleyen [ürün veya hizmet] için bir pazarlama planı oluştur. Hedefleri, konumlandırmayı, kanalları, üç aylık içerik takvimini, bütçeyi ve başarı ölçütlerini ekle.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>[alan] alanında [sayı] yıllık deneyime sahip [unvan] [ad] için profesyonel bir özgeçmiş oluştur. Profil özeti, temel beceriler, başarılarla iş deneyimi, eğitim ve sertifikaları ekle.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>[proje adı] için bir proje planı oluştur. Hedefleri, kapsamı, teslimatları, kilometre taşlı bir zaman çizelgesini, ekip rollerini, bütçeyi, riskleri ve ilerlemenin nasıl raporlanacağını ekle.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>[konular] konularını kapsayan [ders veya sınav] için bir çalışma kılavuzu oluştur. Temel kavramları, tanımları ve formülleri özetle ve cevaplarıyla on alıştırma sorusu ekle.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Ekipmansız yirmi dakikalık bir ev antrenmanı hazırla.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>[platformlar] üzerinde [marka] için iki haftalık bir sosyal medya planı oluştur. Her haftanın hedefini ve her gün için metni, biçimi ve önerilen saatiyle bir gönderi ver.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>[katılımcılar] ile [konu] hakkında [süre] dakikalık bir toplantı için gündem oluştur. Her maddeyi sunucusu ve zaman aralığıyla listele ve toplantının amacını belirt.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>[şirket] şirketine katılan yeni bir [unvan] için işe alıştırma kontrol listesi oluştur. Listeyi ilk günden önce, ilk gün, ilk hafta ve ilk ay olarak düzenle ve her görev için bir sorumlu belirle.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Belgeleri zahmetsizce
oluşturun ve düzenleyin.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Müşteri başarı hikâyesi</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Günlük ifadeler</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Oluşturma tarihi</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Bir teklifi reddet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Tüm sohbetler silinsin mi?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Sohbet silinsin mi?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Görselinizi tarif edin...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>DOC Olarak İndir</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>PDF Olarak İndir</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>TXT Olarak İndir</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>[vekâlet veren] kişinin [vekil] kişisini [başlangıç tarihi] ile [bitiş tarihi] arasında [belirli işler] için yetkilendirdiği sınırlı bir vekâletname hazırla. Verilen yetkileri, sınırlarını ve nasıl sona ereceklerini belirt.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>[A tarafı] ile [B tarafı] arasında [amaç] hakkındaki görüşmeler için karşılıklı bir gizlilik sözleşmesi hazırla. Gizli bilgi tanımını, yükümlülükleri, istisnaları, süreyi ve uygulanacak hukuku ekle.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>[mülk adresi] için [kiraya veren] ile [kiracı] arasında bir konut kira sözleşmesi hazırla. Kira bedelini, depozitoyu, kira süresini, bakım yükümlülüklerini, ev kurallarını ve bildirim sürelerini ekle.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>[hizmet sağlayıcı] ile [müşteri] arasında [hizmetlerin tanımı] için bir hizmet sözleşmesi hazırla. Kapsamı, ücretleri, ödeme koşullarını, süreyi, feshi, sorumluluğu ve gizliliği ele al.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Her durum için metin taslağı hazırlayın, düzeltin ve yeniden biçimlendirin.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Mesajı Düzenle</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Başlığı Düzenle</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Biçimlendirmeli
düzenlenebilir belge</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>E-posta Asistanı</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Metni buraya yazın...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>İsteminizi buraya yazın...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Özel isteğinizi yazın...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Deneme taslağı</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Gündelik Yaşam</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Oluşturmak, yönetmek ve korumak için ihtiyacınız olan her şey.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Heyecan verici</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Yönetici özeti</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Fotosentezin nasıl işlediğini basit sözcüklerle açıkla.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>İnternetin nasıl çalıştığını gündelik bir benzetmeyle açıkla.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Yüzde artışın doğru formülle nasıl hesaplanacağını açıkla. Her adımı pratik örneklerle ele al, sonuçların nasıl yorumlanacağını anlat ve alıştırmalar ekle.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Ondalık sayıların kesre nasıl çevrileceğini açık ve adım adım anlat. Sonlu ve devirli ondalık sayılar için örnekler ver ve elde edilen kesrin nasıl sadeleştirileceğini göster.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>İkinci dereceden denklemlerin nasıl çözüleceğini adım adım açıkla. Çarpanlara ayırma, tam kareye tamamlama ve kök formülü gibi yöntemleri ele al. Çözümlü örnekler ekle, her yöntemin ne zaman uygun olduğunu açıkla ve kaçınılması gereken yaygın hataları vurgula.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Oran ve orantıyı açık ve anlaşılır bir şekilde anlat. Oranların nasıl sadeleştirileceğini, orantı problemlerinin nasıl çözüleceğini ve bu kavramların gerçek hayatta nasıl uygulanacağını çözümlü örneklerle göster.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Basitçe açıkla</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Pisagor teoremini basit bir dille açıkla. Dik üçgenlere nasıl uygulandığını anlat, formülü pratik örneklerle göster ve adım adım çözümlü alıştırma soruları ver.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Hava durumu ile iklim arasındaki farkı açıkla.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Birazdan yapıştıracağım metni on yaşında bir çocuğun anlayacağı şekilde açıkla.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>İtalyancada geçmiş zamanın ne zaman kullanıldığını üç örnekle açıkla.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Ploq'ları Keşfet</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Olasılığın temellerini keşfedin.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Sohbeti Dışa Aktar</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Dışa Aktarma Başarısız</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Görsel yüklenemedi</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Aileler</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Fantastik sanat</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Dosya Kaydedildi.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Dosya çok büyük</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Girişiminiz için mükemmel
adı bulun.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Fitness Koçu</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Metnimi düzelt</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Takip e-postası</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Takip notu</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Çocuk için</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Kapsamlı
düzenleme için</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Resmî</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Resmî şikâyet</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Arkadaşlar</translation>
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
        <translation>Genel</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Yapay Zekâ
Görselleri Üret</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Ad Üret</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Güçlü ve güvenli
parolalar oluşturun.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Her fikri sade bir dille açıklatın.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Benzetme yap</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Dilbilgisi Düzeltici</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Ev, yemek ve seyahat için pratik yardım.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Sağlıklı kahvaltı</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Merhaba!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Yardım ve Destek</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Beş günlük bir gezi için bütçe planlamama yardım et.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Evde antrenman</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Bugün size nasıl yardımcı olabilirim?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>İçeriği [Uygulama, kullanıcı etkileşimini iyileştiren ve kesintisiz bir deneyim sunan gelişmiş özellikler içerir.] mesajı değiştirmeden okunabilirliğini, üslubunu ve akışını iyileştirerek insancıllaştır.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Buz kırıcılar</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Görsel Üretici</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Görsel oluşturulamadı. Lütfen biraz sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Görsel başarıyla kaydedildi</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Olay raporu</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Sektör</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Girdi</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>İlham verici</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>İnternet Yok</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Olasılık kavramını basit bir dille tanıt. Çıktıları, olayları, örnek uzayları ve olasılık formüllerini günlük hayattan örneklerle açıkla, ardından çözümlü alıştırma soruları ver.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Geçersiz görsel türü…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Fatura hatırlatması</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>İş tanımı</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Akıllı ipuçlarıyla bitkilerinizi
sağlıklı tutun.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Ana noktalar</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Anahtar Kelimeler (İsteğe Bağlı)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Dil Öğretmeni</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Diller</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Uzun</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Oturum Açılınca Başlat</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Matematik Öğrenin
ve Problemleri
Kolayca
Çözün.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Kesirleri basit örneklerle öğrenin.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Polinomları çarpanlara ayırmanın temellerini öğrenin.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Yüzde artışı hesaplamayı öğrenin.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Öğrenme</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>İzin dilekçesi</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Ders planı</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Niyet mektubu</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Bir haftalık yaz tatili için bavul listesi hazırla.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Dünya tarihi hakkında beş çoktan seçmeli sorudan oluşan bir test hazırla.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Temel bilim hakkında beş soruluk bir test hazırla, cevapları sonda olsun.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Anlamlarıyla eşleştirilecek on İngilizce kelimeden oluşan bir test hazırla.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Koşmaya başlamak isteyen bir acemi için haftalık bir plan hazırla.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Resmî yap</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Kısalt</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Metinleri doğal ve
ilgi çekici hâle getirin.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Bu metni [Ekibimiz sorunu en kısa sürede çözmek için çalışırken gösterdiğiniz sabır için teşekkür ederiz.] daha az robotik, daha samimi, profesyonel ve ilgi çekici hâle getir.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Pazarlama planı</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>İkinci dereceden denklemleri çözmeyi öğrenin.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Matematik Öğretmeni</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Toplantı Planlayıcı</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Toplantı gündemi</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Toplantı tutanağı</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Toplantı notları</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Mesaj Gönderilemedi</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalist</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Ad Uzunluğu Tercihi</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Yeni Sohbet</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Yeni Güncelleme Var</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Bülten</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Sohbet Yok!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>E-posta Programı Yok</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Ayarlanmış bir e-posta programı yok. Destek adresi panoya kopyalandı:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Eşleşen sohbet yok</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Gizlilik sözleşmesi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Şimdi Değil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>İş teklif mektubu</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Yağlı boya</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>İşe alıştırma kontrol listesi</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Tek Yer, Tüm Araçlar ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Tek paragraf</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Açılış cümlesi</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Yenilenebilir enerji hakkında on slaytlık bir sunumun taslağını çıkar.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Slaytların ve konuşma noktalarının taslağını çıkarın.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Çıktı</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Bavul listesi</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>İş birliği mektubu</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Parola Üretici</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Parola Uzunluğu</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Geçmiş zaman</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Metni Yapıştır</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Karakalem eskiz</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Performans değerlendirmesi</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotoğrafik</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Piksel sanatı</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Deniz kenarındaki bir şehre rahat bir hafta sonu gezisi planla.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Gezileri, rotaları ve bavul listelerini planlayın.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>İşinizi planlayın, düzenleyin ve sunun.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Bitki Bakımı</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Almanya'da bir kafede garson rolüne gir ve benimle basit Almancayla konuş.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot bağımsız bir üçüncü taraf uygulamasıdır. Google veya Gemini ile bağlantılı değiliz; onlar tarafından onaylanmış ya da desteklenmiş değiliz. Yapay zekâ destekli özellikler için Google API'lerini kullanıyoruz.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: Yapay Zekâ Sohbet Botu</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Politika belgesi</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Vekâletname</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Sabırlı bir öğretmenle yeni bir dil çalışın.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>[şirketin] adına [müşteri] için [miktarlarıyla ürün veya hizmet listesi] kapsamında bir fiyat teklifi hazırla. Kalem açıklamaları, birim fiyatlar, toplamlar, geçerlilik süresi, ödeme ve teslimat koşullarını ekle.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Güncelleme Hazırlanıyor…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Deneyiminizi en iyi şekilde sunun.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Sunum Yardımcısı</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Basın bülteni</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Gizlilik politikası</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Ürün açıklaması</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesyonel</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Profesyonel özgeçmiş</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Proje başlangıç notları</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Proje planı</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>İstem</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Korumalı PDF Dosyası.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Doğrusal denklemlere yeni başlayanlara uygun bir giriş yap. Değişkenleri, sabitleri, katsayıları ve tek bilinmeyenli doğrusal denklemlerin nasıl çözüleceğini adım adım örnekler ve alıştırma sorularıyla açıkla.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Hızlı akşam yemeği</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Test Hazırlayıcı</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Fiyat teklifi</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Sesli Okuma Kullanılamıyor</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Yanıtları sesli okumak için speech-dispatcher veya flite gibi bir konuşma motoru gerekir. Kullanmak için birini yükleyin.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Tarif Fikirleri</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Tavsiye mektubu</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Yeniden oluştur</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Referans mektubu</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Aşağıdaki metni [Toplantı, proje güncellemelerini gözden geçirmek, ilerlemeyi değerlendirmek ve ilgi gerektiren alanları belirlemek için yapıldı.] özgün, akıcı ve kolay okunur olacak şekilde düzenle.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Yeniden Oluştur</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Web aramasını açmak için eki kaldırın</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Ek eklemek için web aramasını kapatın</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Kira sözleşmesi</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Kibarca yanıtla</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Talep mektubu</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Araştırma önerisi</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>İstifa mektubu</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Sonuç Önizlemesi</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Özgeçmiş Oluşturucu</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Birazdan yapıştıracağım metni resmî bir dille yeniden yaz.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Bu metni [Şirketimiz, birden fazla platformda iş akışını ve verimliliği artıran etkili çözümler sunar.] özgün anlamını koruyarak daha doğal, net ve insani bir dille yeniden yaz.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Rol yapma</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>SWOT analizi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Farklı kaydet: .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>DOC Olarak Kaydet</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF Olarak Kaydet</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>TXT Olarak Kaydet</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Word Belgesi Olarak Kaydet</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Sohbetlerde ara...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Web'de ara</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Hizmet sözleşmesi</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Arkadaşlarla Paylaş</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kısa</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Birazdan yapıştıracağım metni ana mesajını koruyarak yarıya indir.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Aktif kalmak için basit rutinler.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Cebirsel ifadeleri kolayca sadeleştirin.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Verilen cebirsel ifadeyi adım adım sadeleştir. Benzer terimleri birleştir, gerektiğinde cebir kurallarını uygula ve en sade hâle ulaşana kadar her dönüşümü açıkla.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Slayt taslağı</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Sosyal Medya Gönderisi
ve Açıklama Üretici</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Sosyal medya planı</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Cebir problemini her adımı açıkça göstererek çöz. Her adımın ardındaki mantığı açıkla, ifadeleri dikkatle sadeleştir ve son cevabın doğru olduğunu doğrula.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Sesli Oku</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Konuşmacı notları</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kare</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Standart işletim prosedürü</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Hikayeler</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Esneme</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Çalışma kılavuzu</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Yirmi dakikada hazırlanan makarnalı ve sebzeli hızlı bir akşam yemeği öner.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Artan pilav ve yumurtayla yapılabilecek bir tarif öner.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Bütün gün oturan kişiler için kısa bir esneme rutini öner.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Uzaktan bir ekip toplantısı için beş kısa buz kırıcı soru öner.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Yoğun bir hafta için üç sağlıklı kahvaltı fikri öner.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Ekip çalışması hakkında bir konuşma için üç etkileyici açılış cümlesi öner.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Birazdan yapıştıracağım metni beş madde hâlinde özetle.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Birazdan yapıştıracağım metni kısa tek bir paragrafta özetle.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Özetleyici</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT Dosyası</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Hedef Kitle</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Polinomların nasıl çarpanlara ayrılacağını adım adım öğret. En büyük ortak çarpanı paranteze alma, üç terimlileri çarpanlara ayırma ve özel kalıpları tanıma gibi yaygın teknikleri çözümlü örneklerle açıkla.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Bana İspanyolcada işe yarayan on günlük ifadeyi anlamlarıyla öğret.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Kesirlerin temellerini yeni başlayanlara uygun şekilde öğret. Denk kesirleri, kesirleri sadeleştirmeyi ve karşılaştırmayı ve temel işlemleri açık örnekler ve alıştırmalarla açıkla.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Şartlar ve Koşullar</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Hizmet şartları</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Kısa sorularla kendinizi sınayın.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Teşekkür mektubu</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Sohbet deposu açılamadı; bu oturumdaki sohbetler yalnızca bellekte tutuluyor ve Ploq kapatıldığında kaybolacak.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Dosya kaydedilemedi.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Seçilen dosya 10 MB sınırını aşıyor.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Sunucuya ulaşılamadı. Mesajınız metin alanına geri kondu: bağlantınızı kontrol edip yeniden gönderin.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Üçüncü taraf yapay zekâ işleme</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Bu yanıt bitmeden kesildi.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Bu dosya parolayla korunuyor ve açılamıyor. Lütfen başka bir dosya yükleyin.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Bu sürüm artık desteklenmiyor.
Uygulamayı kullanmaya devam etmek için güncelleyin.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Düşünceli</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Üslup</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Seyahat Planlayıcı</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Seyahat bütçesi</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Popüler Modeller</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Popüler Araçlar</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Örneği Dene</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Fikirleri anında etkileyici
görsellere dönüştürün.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Uzun metni ana noktalarına indirin.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>İş görevlerimi özgeçmiş için üç başarı maddesine dönüştür.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Birazdan yapıştıracağım dağınık toplantı notlarını yapılacaklar içeren düzenli bir özete dönüştür.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Yeni konuları adım adım anlayın.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Oran ve orantıyı net bir şekilde anlayın.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Pisagor teoremini örneklerle anlayın.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Uygulamayı Güncelle</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Şimdi Güncelle</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Güncelleme Gerekli</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>En yeni özelliklerin ve değişikliklerin
keyfini çıkarmak için şimdi güncelleyin.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Şimdi Yükle</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Bitki Fotoğrafı Yükle</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Görselinizi yükleyin veya
buraya sürükleyip bırakın (Sınır: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Artıkları değerlendir</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Kelime bilgisi</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Suluboya</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Web Araması</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Bu model için web araması kullanılamıyor</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Hafta sonu gezisi</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Haftalık plan</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Haftalık durum raporu</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Ploq Chatbot'a hoş geldiniz</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Bu hangi bitki ve bu fotoğrafta durumuyla ilgili neler görüyorsun?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word Belgesi</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>İşletme adınızda yer almasını istediğiniz kelimeler.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>İş</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Bir cebir problemini adım adım çözün.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Dünya tarihi</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>[şirket veya ürün] için bir SWOT analizi yaz. Başlıca güçlü yönleri, zayıf yönleri, fırsatları ve tehditleri kısa açıklamalarla listele ve üç stratejik öneriyle bitir.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>[proje veya satın alma] finansmanı için [onaylayan] kişisine [tutar] tutarında bir bütçe talebi yaz. İhtiyacı, maliyet dökümünü, beklenen faydaları ve finanse edilmemesinin sonuçlarını açıkla.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>[şirket adı] adına [müşteri] için [ürün veya hizmet] sunan bir iş teklifi yaz. Yönetici özeti, müşterinin sorunu, önerilen çözüm, teslimatlar, zaman çizelgesi, fiyatlandırma ve sonraki adımları ekle.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>[şirket] için [konu, ör. uzaktan çalışma] hakkında bir şirket politikası yaz. Amacı, kapsamı, kuralları, sorumlulukları, prosedürleri ve yürürlük tarihini ekle.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>[yıl] yılında kurulmuş, [sektör] sektöründe faaliyet gösteren [şirket adı] için bir şirket profili yaz. Misyonunu, hizmetlerini, önemli müşterilerini, ekibini, başarılarını ve iletişim bilgilerini anlat.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Pazarlama asistanı pozisyonu için bir ön yazı yaz.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>[şirket] bünyesindeki [unvan] pozisyonu için bir ön yazı yaz. [alan] alanındaki deneyimimi, başlıca başarılarımı ve role ve şirkete neden uygun olduğumu vurgula.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>[müşteri] şirketinin [sorun] sorununu çözmek için [ürün veya hizmet] kullanımını anlatan bir vaka çalışması yaz. Zorluğu, çözümü, ölçülebilir sonuçları anlat ve bir müşteri alıntısı ekle.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>[kişi veya şirket] ile [konu] hakkında yapılan toplantının ardından bir takip e-postası yaz. Teşekkür et, kararlaştırılanları özetle, sonraki adımları tarihleriyle listele ve eksik kalanları eklemelerini iste.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>[tarih] tarihinde yaşanan [ürün veya hizmet sorunu] hakkında [şirket] şirketine resmî bir şikâyet mektubu yaz. Sorunu, etkisini, şimdiye kadar denediklerimi ve beklediğim çözümü anlat.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>[şirket adı] şirketine [iş birliği alanı] alanında iş birliği öneren resmî bir mektup yaz. Karşılıklı faydaları, her tarafın katkısını açıkla ve ayrıntıları görüşmek için bir toplantı öner.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>[alıcı] kişisine [ihtiyacın olan şey] talep eden resmî bir mektup yaz. Talebin nedenini, ilgili ayrıntıları ve yanıtın en geç hangi tarihte gerektiğini açıkla.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Bir teklifi reddeden ama kapıyı açık bırakan samimi bir e-posta yaz.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>[şirket] bünyesindeki [unvan] pozisyonu için bir iş tanımı yaz. Role genel bakış, temel sorumluluklar, gerekli nitelikler, tercih edilen beceriler, çalışma koşulları ve başvuru yöntemini ekle.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>[aday adı] için [unvan] pozisyonuna yönelik bir iş teklif mektubu yaz. Başlangıç tarihini, maaşı, yan hakları, çalışma saatlerini, bağlı olacağı kişiyi ve kabul için son tarihi belirt.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>[yöneticinin adı] kişisine [neden] nedeniyle [başlangıç tarihi] ile [bitiş tarihi] arasında [izin türü] talep eden bir izin dilekçesi yaz. Devir teslim düzenlemesini ve ulaşılabilirliği belirt.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>[şirketin] adına [diğer taraf] için [konu] hakkında [satın alma, ortaklık veya yatırım] niyetini belirten bir niyet mektubu yaz. Temel şartları ve sonraki adımları özetle.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>[program veya üniversite] için başvuran [öğrenci adı] için bir tavsiye mektubu yaz. Onu nereden tanıdığımı, akademik güçlü yönlerini, karakterini ve neden başarılı olacağını anlat.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>[şirket] müşterilerine [tarih] itibarıyla geçerli olacak [değişiklik, ör. yeni çalışma saatleri veya fiyat değişikliği] duyuran bir mektup yaz. Nedenini, onlar için ne anlama geldiğini ve kiminle iletişime geçeceklerini açıkla.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>[ay] ayı için [şirket veya topluluk] adına aylık bir bülten yaz. Kısa bir giriş, üç haber, yaklaşan bir etkinlik ve bir eylem çağrısı ekle.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Üst yönetim için [proje veya rapor] hakkında tek sayfalık bir yönetici özeti yaz. Amacı, temel bulguları, öneriyi ve beklenen etkiyi açık ve öz bir dille belirt.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>[dönem] dönemi için [çalışan adı], [unvan] hakkında bir performans değerlendirmesi yaz. Ulaşılan hedefleri, güçlü yönleri ve gelişim alanlarını değerlendir ve gelecek dönem için üç hedef belirle.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>[müşteri] için, vadesi [tarih] olan [tutar] tutarındaki [numara] numaralı fatura hakkında kibar bir ödeme hatırlatması yaz. Ödeme bilgilerini yinele ve ödemenin ne zaman yapılacağını teyit etmelerini iste.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Gelecek hafta toplantı isteyen bir e-postaya kibar bir yanıt yaz.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>[şirket] tarafından [tarih] tarihinde [haber, ör. bir ürün lansmanı] duyurusunu yapan bir basın bülteni yaz. Başlık, güçlü bir giriş paragrafı, [sözcü] alıntısı, temel ayrıntılar ve şirket tanıtımı ekle.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>[web sitesi veya uygulama adı] için bir gizlilik politikası yaz. Hangi kişisel verilerin neden toplandığını, nasıl saklanıp korunduğunu, kimlerle paylaşıldığını ve kullanıcıların haklarını nasıl kullanabileceğini açıkla.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>[hedef müşteri] için bir [ürün türü] olan [ürün adı] için bir ürün açıklaması yaz. Başlıca özelliklerini, faydalarını ve onu farklı kılan şeyi ikna edici bir dille vurgula.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>[şirket] adına [müşteri] için [sorun] hakkında profesyonel bir özür mektubu yaz. Sorunu kabul et, sorumluluk üstlen, düzeltici önlemleri açıkla ve [tazminat] öner.</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>[şirket] şirketinde [yöneticinin adı] için profesyonel bir istifa mektubu yaz. Son iş günümü, [tarih], belirt, fırsatlar için teşekkür et ve devir teslimde yardım öner.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>[başlangıç tarihi] ile [bitiş tarihi] arasında benim gözetimimde [unvan] olarak çalışan [ad] için bir referans mektubu yaz. Sorumluluklarını, güçlü yönlerini ve başarılarını anlat.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>[araştırma konusu] hakkında bir araştırma önerisi yaz. Arka planı, araştırma sorularını, hedefleri, yöntemi, beklenen sonuçları, zaman çizelgesini ve kaynakça başlıklarını ekle.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Bir iş görüşmesinden sonra kısa bir takip e-postası yaz.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Yeni başlayan bir web geliştiricisinin özgeçmişi için kısa bir profesyonel özet yaz.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>[şirket] bünyesindeki [süreç] için bir standart işletim prosedürü yaz. Amacı, kapsamı, rolleri, gerekli malzemeleri, numaralı adım adım talimatları ve kalite kontrollerini ekle.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Hissedarlar için [kuruluş] yönetim kurulunun [tarih] tarihli toplantısının özetini yaz. Finansal sonuçları, stratejik kararları, onaylanan kararları ve yaklaşan öncelikleri ele al.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>[hedef kitle] için [ders] hakkında [sayı] haftalık bir kursun izlencesini yaz. Kurs tanımını, hedefleri, haftalık konuları, okumaları, ödevleri, notlandırmayı ve kuralları ekle.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>[alıcı] kişisine [neden] için bir teşekkür mektubu yaz. Somut bir takdir ifade et, yarattığı farkı belirt ve sıcak ve profesyonel bir şekilde bitir.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>[tarih] haftası için [proje veya ekip] adına haftalık bir durum raporu yaz. Tamamlanan işleri, devam eden işleri, engelleri, riskleri ve gelecek haftanın önceliklerini özetle.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Bir ürün lansmanı hakkında bir saatlik ekip toplantısı için gündem yaz.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>[tarih] tarihinde [konum] konumunda yaşanan [olay] hakkında bir olay raporu yaz. Ne olduğunu, ilgili kişileri, etkisini, alınan acil önlemleri ve tekrarını önleyecek tedbirleri anlat.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>[gönderen] adına [departman veya tüm çalışanlar] için [konu] hakkında bir şirket içi duyuru yaz. Amacı, temel bilgileri, çalışanların ne yapması gerektiğini ve ne zamana kadar yapacağını belirt.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>[marka adı] için bir marka kılavuzu yaz. Markanın misyonunu, kişiliğini, ses tonunu, logo kullanımını, renk paletini, tipografisini ve yapılması ve kaçınılması gerekenlere örnekler anlat.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Doğru tonda net e-postalar yazın.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>[tarih] tarihinde yapılan [ekip veya komite] toplantısının resmî tutanağını yaz. Katılımcıları, gündem maddelerini, her görüşmenin özetini, alınan kararları ve sorumlu ile son tarihleriyle aksiyonları ekle.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>[proje adı] projesinin başlangıç toplantısı için notlar yaz. Hedefleri, kapsamı, rolleri ve sorumlulukları, kilometre taşlarını, iletişim planını ve açık soruları ele al.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Çeyrek dönem sonuçlarımızı gösteren bir slayt için konuşmacı notları yaz.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>[kısa açıklama] olan [web sitesi veya uygulama adı] için hizmet şartları yaz. Şartların kabulünü, kullanıcı hesaplarını, kabul edilebilir kullanımı, ödemeleri, fikrî mülkiyeti, sorumluluk reddini ve feshi ele al.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Yazma</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Arama, Analiz ve Daha Fazlası İçin Akıllı Yapay Zekâ Yardımcınız.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Sohbetiniz kaydedildi. İstediğiniz zaman yeniden açabilirsiniz.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Sohbetleriniz kaydedilemiyor</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Dosyanız başarıyla kaydedildi. İstediğiniz zaman yeniden açabilirsiniz.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Görseliniz kaydedildi. İstediğiniz zaman yeniden bakabilirsiniz</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Mesajlarınız ve eklediğiniz görseller, PDF'ler ve belgeler dâhil tüm dosyalar, yanıt üretmek için Google Gemini'a gönderilir. Yalnızca göndermeyi seçtiğiniz içerik iletilir ve onların şartları ile gizlilik politikası kapsamında işlenir. Başka hiçbir kişisel veri veya cihaz verisi onlarla paylaşılmaz.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Hukuk</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Mektuplar</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Eğitim</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 İş</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Toplantılar</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Pazarlama</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Ofis</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Kariyer</translation>
    </message>
</context>
</TS>
