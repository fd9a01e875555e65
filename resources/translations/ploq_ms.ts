<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>Nama Perniagaan AI</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Penjana Nama Perniagaan AI</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Penjana Dokumen AI</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Pemanusia AI</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Penjana Imej AI</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Penjana Kata Laluan AI</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Tambah Huruf</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Tambah Nombor</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Tambah Foto dan Fail</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Tambah Aksara Khas</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Sambungan internet yang aktif diperlukan untuk meneruskan.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Penampilan Apl</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Adakah anda pasti mahu memadam semua sembang? Tindakan ini tidak boleh dibuat asal.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Adakah anda pasti mahu memadam sembang ini? Tindakan ini tidak boleh dibuat asal.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Tanya apa-apa soalan matematik atau pilih topik yang ingin anda pelajari.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Lampiran tidak tersedia untuk model ini</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Terbaik untuk berkongsi
dan mencetak</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Bina asas kukuh dalam persamaan linear.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Jenis Perniagaan</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Dengan meneruskan, anda bersetuju dengan </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Kira luas bulatan dengan tepat.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Kira luas bulatan menggunakan jejari yang diberikan. Tunjukkan rumus lengkap, terangkan setiap langkah pengiraan, gantikan nilai dengan betul dan berikan jawapan akhir dengan unit yang sesuai.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Sejarah Sembang</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Sembang Berjaya Disimpan</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Pilih format fail anda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blok Kod</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Rakan sekerja</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Yakin</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Tukar perpuluhan kepada pecahan ringkas.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Tukar teks gaya AI ini [Platform ini menggunakan AI untuk menjana respons yang pantas, tepat dan peka konteks.] kepada bahasa yang semula jadi, profesional dan mesra pembaca.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Salin Kata Laluan</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Cipta dan edit dokumen
dengan mudah.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Padam Semua Sembang?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Padam Sembang?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Terangkan imej anda...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Muat Turun DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Muat Turun PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Muat Turun TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Edit Mesej</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Edit Tajuk</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Dokumen boleh edit
dengan format</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Masukkan teks di sini...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Masukkan gesaan anda di sini...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Masukkan permintaan tersuai anda...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Mengujakan</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Terangkan cara mengira peratus kenaikan menggunakan rumus yang betul. Lalui setiap langkah dengan contoh praktikal, terangkan cara mentafsir keputusan dan sertakan latihan.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Terangkan cara menukar nombor perpuluhan kepada pecahan secara jelas dan langkah demi langkah. Sertakan contoh perpuluhan terhingga dan berulang, dan tunjukkan cara memudahkan pecahan akhir.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Terangkan langkah demi langkah cara menyelesaikan persamaan kuadratik. Liputi kaedah seperti pemfaktoran, penyempurnaan kuasa dua dan rumus kuadratik. Sertakan contoh yang diselesaikan, terangkan bila setiap kaedah sesuai dan tonjolkan kesilapan biasa yang perlu dielakkan.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Terangkan nisbah dan kadaran dengan jelas dan mudah difahami. Tunjukkan cara memudahkan nisbah, menyelesaikan masalah kadaran dan mengaplikasikan konsep ini dalam situasi sebenar dengan contoh yang diselesaikan.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Terangkan teorem Pythagoras dengan mudah. Huraikan cara ia digunakan pada segi tiga bersudut tegak, tunjukkan rumusnya dengan contoh praktikal dan berikan soalan latihan beserta penyelesaian langkah demi langkah.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Terokai Ploq</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Terokai asas kebarangkalian.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Eksport Sembang</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Keluarga</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Fail Berjaya Disimpan.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fail terlalu besar</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Cari nama yang sempurna untuk
usaha anda.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Untuk suntingan
menyeluruh</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Rakan</translation>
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
        <translation>Umum</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Jana</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Jana Imej
AI</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Jana Nama</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Jana kata laluan yang kukuh
dan selamat.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Helo!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Bantuan &amp; Sokongan</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Apa yang boleh saya bantu hari ini?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Manusiakan kandungan [Aplikasi ini mempunyai ciri canggih yang meningkatkan interaksi pengguna dan mewujudkan pengalaman yang lancar.] dengan meningkatkan kebolehbacaan, nada dan aliran tanpa mengubah mesejnya.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Saya Faham</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Penjana Imej</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Industri</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirasi</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet Tidak Tersedia</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Perkenalkan konsep kebarangkalian dalam bahasa yang mudah. Terangkan kesudahan, peristiwa, ruang sampel dan rumus kebarangkalian menggunakan contoh harian, diikuti soalan latihan beserta penyelesaian.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Pastikan tumbuhan anda sihat
dengan tip pintar.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Kata Kunci (Pilihan)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Panjang</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancar semasa Log Masuk</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Belajar Matematik
dan Selesaikan
Masalah dengan
Mudah.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Belajar pecahan melalui contoh mudah.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Pelajari asas pemfaktoran polinomial.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Belajar mengira peratus kenaikan.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Cerah</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Jadikan teks kedengaran semula
jadi dan menarik.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Jadikan teks ini [Terima kasih atas kesabaran anda sementara pasukan kami berusaha menyelesaikan isu ini secepat mungkin.] kurang kaku seperti robot dan lebih mesra, profesional serta menarik.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Kuasai penyelesaian persamaan kuadratik.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Tutor Matematik</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Sederhana</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Pilihan Panjang Nama</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baharu</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Sembang Baharu</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Tiada Perbualan!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Tiada sembang yang sepadan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Penjana Kata Laluan</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Panjang Kata Laluan</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Tampal Teks</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Penjagaan Tumbuhan</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot ialah aplikasi pihak ketiga yang bebas. Kami tidak bergabung dengan, disokong oleh atau ditaja oleh Google atau Gemini. Kami menggunakan API Google untuk menyediakan ciri berkuasa AI.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: Chatbot AI</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Dasar Privasi</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Fail PDF Dilindungi.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Berikan pengenalan persamaan linear yang mesra pemula. Terangkan pemboleh ubah, pemalar, pekali dan cara menyelesaikan persamaan linear satu pemboleh ubah dengan contoh langkah demi langkah dan soalan latihan.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Perhalusi teks berikut [Mesyuarat diadakan untuk menyemak perkembangan projek, menilai kemajuan dan mengenal pasti bahagian yang memerlukan perhatian.] supaya terasa asli, lancar dan mudah dibaca.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Jana Semula</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Buang lampiran untuk mendayakan carian web</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Matikan carian web untuk melampirkan fail</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Namakan Semula</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Hasil</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Pratonton Hasil</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Tulis semula teks ini [Syarikat kami menyediakan penyelesaian cekap yang meningkatkan aliran kerja dan produktiviti merentas pelbagai platform.] supaya kedengaran lebih semula jadi, jelas dan manusiawi sambil mengekalkan maksud asalnya.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Simpan sebagai .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Simpan sebagai DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Simpan sebagai PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Simpan sebagai TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Simpan sebagai Dokumen Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Cari sembang...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Cari di web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Hantar</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Kongsi dengan Rakan</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Pendek</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Permudahkan ungkapan algebra dengan mudah.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Permudahkan ungkapan algebra yang diberikan langkah demi langkah. Gabungkan sebutan serupa, gunakan peraturan algebra jika perlu dan terangkan setiap perubahan sehingga bentuk paling ringkas dicapai.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Hantaran &amp; Kapsyen
Media Sosial</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Selesaikan masalah algebra dengan menunjukkan setiap langkah dengan jelas. Terangkan penaakulan di sebalik setiap langkah, permudahkan ungkapan dengan teliti dan sahkan bahawa jawapan akhir adalah betul.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Bacakan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Henti</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Fail TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Khalayak Sasaran</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Ajar cara memfaktorkan polinomial langkah demi langkah. Terangkan teknik biasa, termasuk mencari faktor sepunya terbesar, memfaktorkan trinomial dan mengenal pasti pola khas, dengan contoh yang diselesaikan.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Ajar asas pecahan dengan cara yang mesra pemula. Terangkan pecahan setara, cara memudahkan dan membandingkan pecahan serta operasi asas menggunakan contoh yang jelas dan latihan.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Terma &amp; Syarat</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Stor sembang tidak dapat dibuka, jadi sembang sesi ini hanya disimpan dalam memori dan akan hilang apabila Ploq ditutup.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Fail yang dipilih melebihi had 10 MB.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Pemprosesan AI pihak ketiga</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Fail ini dilindungi kata laluan dan tidak boleh diakses. Sila muat naik fail lain.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Bertimbang rasa</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Model Sohor Kini</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Alat Sohor Kini</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Cuba Contoh</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Jadikan idea visual yang
menakjubkan serta-merta.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Fahami nisbah dan kadaran dengan jelas.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Fahami teorem Pythagoras dengan contoh.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Carian Web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Carian web tidak tersedia untuk model ini</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Selamat datang ke Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Tumbuhan apakah ini dan apa yang anda lihat tentang keadaannya dalam foto ini?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Dokumen Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Perkataan yang ingin anda masukkan dalam nama perniagaan.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Selesaikan masalah algebra langkah demi langkah.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Rakan AI Pintar Anda untuk Carian, Analisis &amp; Banyak Lagi.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Sembang anda telah disimpan. Anda boleh melihatnya semula bila-bila masa.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Sembang anda tidak dapat disimpan</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Fail anda telah berjaya disimpan. Anda boleh melihatnya semula bila-bila masa.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Mesej anda dan sebarang fail yang dilampirkan, termasuk imej, PDF dan dokumen, dihantar kepada Google Gemini untuk menjana respons. Hanya kandungan yang anda pilih untuk dihantar akan dipindahkan, dan ia diproses di bawah terma dan dasar privasi mereka. Tiada data peribadi atau data peranti lain dikongsi dengan mereka.</translation>
    </message>
</context>
</TS>
