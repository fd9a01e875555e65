<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Ploq</name>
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
        <source>An active internet connection is required to proceed further.</source>
        <translation>Devam etmek için etkin bir internet bağlantısı gerekiyor.</translation>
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
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Dilediğiniz matematik sorusunu sorun veya öğrenmek istediğiniz bir konu seçin.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Bu model için ekler kullanılamıyor</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Paylaşmak ve yazdırmak
için ideal</translation>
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
        <source>Copied</source>
        <translation>Kopyalandı</translation>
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
        <source>Create and edit documents
effortlessly.</source>
        <translation>Belgeleri zahmetsizce
oluşturun ve düzenleyin.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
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
        <source>Exciting</source>
        <translation>Heyecan verici</translation>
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
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Pisagor teoremini basit bir dille açıkla. Dik üçgenlere nasıl uygulandığını anlat, formülü pratik örneklerle göster ve adım adım çözümlü alıştırma soruları ver.</translation>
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
        <source>Families</source>
        <translation>Aileler</translation>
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
        <source>Hello, There!</source>
        <translation>Merhaba!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Yardım ve Destek</translation>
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
        <source>Image Generator</source>
        <translation>Görsel Üretici</translation>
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
        <source>Internet Unavailable</source>
        <translation>İnternet Yok</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Olasılık kavramını basit bir dille tanıt. Çıktıları, olayları, örnek uzayları ve olasılık formüllerini günlük hayattan örneklerle açıkla, ardından çözümlü alıştırma soruları ver.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Akıllı ipuçlarıyla bitkilerinizi
sağlıklı tutun.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Anahtar Kelimeler (İsteğe Bağlı)</translation>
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
        <source>Light</source>
        <translation>Açık</translation>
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
        <source>No Conversation!</source>
        <translation>Sohbet Yok!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Eşleşen sohbet yok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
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
        <source>Password Generator</source>
        <translation>Parola Üretici</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Parola Uzunluğu</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Metni Yapıştır</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Bitki Bakımı</translation>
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
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesyonel</translation>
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
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Sonuç Önizlemesi</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Bu metni [Şirketimiz, birden fazla platformda iş akışını ve verimliliği artıran etkili çözümler sunar.] özgün anlamını koruyarak daha doğal, net ve insani bir dille yeniden yaz.</translation>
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
        <source>Setting</source>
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
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Cebirsel ifadeleri kolayca sadeleştirin.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Verilen cebirsel ifadeyi adım adım sadeleştir. Benzer terimleri birleştir, gerektiğinde cebir kurallarını uygula ve en sade hâle ulaşana kadar her dönüşümü açıkla.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Sosyal Medya Gönderisi
ve Açıklama Üretici</translation>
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
        <source>Stop</source>
        <translation>Durdur</translation>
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
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Kesirlerin temellerini yeni başlayanlara uygun şekilde öğret. Denk kesirleri, kesirleri sadeleştirmeyi ve karşılaştırmayı ve temel işlemleri açık örnekler ve alıştırmalarla açıkla.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Şartlar ve Koşullar</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Sohbet deposu açılamadı; bu oturumdaki sohbetler yalnızca bellekte tutuluyor ve Ploq kapatıldığında kaybolacak.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Seçilen dosya 10 MB sınırını aşıyor.</translation>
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
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Bu dosya parolayla korunuyor ve açılamıyor. Lütfen başka bir dosya yükleyin.</translation>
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
        <source>Understand ratios and proportions clearly.</source>
        <translation>Oran ve orantıyı net bir şekilde anlayın.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Pisagor teoremini örneklerle anlayın.</translation>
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
        <source>Work through an algebra problem step by step.</source>
        <translation>Bir cebir problemini adım adım çözün.</translation>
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
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Mesajlarınız ve eklediğiniz görseller, PDF'ler ve belgeler dâhil tüm dosyalar, yanıt üretmek için Google Gemini'a gönderilir. Yalnızca göndermeyi seçtiğiniz içerik iletilir ve onların şartları ile gizlilik politikası kapsamında işlenir. Başka hiçbir kişisel veri veya cihaz verisi onlarla paylaşılmaz.</translation>
    </message>
</context>
</TS>
