<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>Nama Bisnis AI</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Generator Nama Bisnis AI</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Generator Dokumen AI</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Humanizer AI</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Generator Gambar AI</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Generator Kata Sandi AI</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Tambahkan Huruf</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Tambahkan Angka</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Tambahkan Foto dan File</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Tambahkan Karakter Khusus</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Koneksi internet aktif diperlukan untuk melanjutkan.</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Tampilan Aplikasi</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Yakin ingin menghapus semua chat? Tindakan ini tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Yakin ingin menghapus chat ini? Tindakan ini tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Ajukan pertanyaan matematika apa pun atau pilih topik yang ingin Anda pelajari.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Lampiran tidak tersedia untuk model ini</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Terbaik untuk berbagi
dan mencetak</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Bangun fondasi kuat dalam persamaan linear.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Jenis Bisnis</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Dengan melanjutkan, Anda menyetujui </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Hitung luas lingkaran dengan akurat.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Hitung luas lingkaran menggunakan jari-jari yang diberikan. Tunjukkan rumus lengkapnya, jelaskan setiap langkah perhitungan, substitusikan nilai dengan benar, dan berikan jawaban akhir dengan satuan yang tepat.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Riwayat Chat</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat Berhasil Disimpan</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Pilih format file Anda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blok Kode</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Rekan kerja</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Percaya diri</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Ubah desimal menjadi pecahan sederhana.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Ubah teks bergaya AI ini [Platform ini menggunakan AI untuk menghasilkan respons yang cepat, akurat, dan sesuai konteks.] menjadi bahasa yang alami, profesional, dan mudah dibaca.</translation>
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
        <translation>Salin Kata Sandi</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Buat dan edit dokumen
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
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Hapus Semua Chat?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Hapus Chat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Deskripsikan gambar Anda...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Unduh sebagai DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Unduh sebagai PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Unduh sebagai TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Edit Pesan</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Edit Judul</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Dokumen yang dapat diedit
dengan format</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Masukkan teks di sini...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Masukkan prompt Anda di sini...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Masukkan permintaan khusus Anda...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Seru</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Jelaskan cara menghitung persentase kenaikan dengan rumus yang benar. Uraikan setiap langkah dengan contoh praktis, jelaskan cara menafsirkan hasilnya, dan sertakan latihan.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Jelaskan cara mengubah bilangan desimal menjadi pecahan secara jelas dan bertahap. Sertakan contoh desimal terbatas dan berulang, serta tunjukkan cara menyederhanakan pecahan akhirnya.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Jelaskan langkah demi langkah cara menyelesaikan persamaan kuadrat. Bahas metode seperti pemfaktoran, melengkapkan kuadrat sempurna, dan rumus kuadrat. Sertakan contoh soal, jelaskan kapan setiap metode tepat digunakan, dan soroti kesalahan umum yang harus dihindari.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Jelaskan rasio dan proporsi secara jelas dan mudah dipahami. Tunjukkan cara menyederhanakan rasio, menyelesaikan soal proporsi, dan menerapkan konsep ini dalam situasi nyata dengan contoh soal.</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Jelaskan teorema Pythagoras dengan bahasa sederhana. Uraikan penerapannya pada segitiga siku-siku, peragakan rumusnya dengan contoh praktis, dan berikan soal latihan beserta penyelesaian langkah demi langkah.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Jelajahi Ploq</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Jelajahi dasar-dasar peluang.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Ekspor Chat</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Keluarga</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>File Berhasil Disimpan.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File terlalu besar</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Temukan nama yang tepat untuk
usaha Anda.</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Untuk pengeditan
menyeluruh</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Teman</translation>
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
        <translation>Buat</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Buat Gambar
AI</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Buat Nama</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Buat kata sandi yang kuat
dan aman.</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Halo!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Bantuan &amp; Dukungan</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Ada yang bisa saya bantu hari ini?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Manusiawikan konten [Aplikasi ini memiliki fitur canggih yang meningkatkan interaksi pengguna dan menciptakan pengalaman yang mulus.] dengan meningkatkan keterbacaan, nada, dan alurnya tanpa mengubah pesannya.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Saya Mengerti</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generator Gambar</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Industri</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Masukan</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspiratif</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet Tidak Tersedia</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Perkenalkan konsep peluang dengan bahasa sederhana. Jelaskan hasil, kejadian, ruang sampel, dan rumus peluang menggunakan contoh sehari-hari, lalu berikan soal latihan beserta penyelesaiannya.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Jaga tanaman tetap sehat
dengan tips cerdas.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Kata Kunci (Opsional)</translation>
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
        <translation>Buka saat Login</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Belajar Matematika
dan Selesaikan
Soal dengan
Mudah.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Pelajari pecahan lewat contoh sederhana.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Pelajari dasar-dasar pemfaktoran polinomial.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Belajar menghitung persentase kenaikan.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Buat teks terdengar alami
dan menarik.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Buat teks ini [Terima kasih atas kesabaran Anda selama tim kami berupaya menyelesaikan masalah secepat mungkin.] terdengar tidak kaku seperti robot dan lebih komunikatif, profesional, serta menarik.</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Kuasai penyelesaian persamaan kuadrat.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Tutor Matematika</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Sedang</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Preferensi Panjang Nama</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Chat Baru</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Belum Ada Percakapan!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Tidak ada chat yang cocok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Hasil</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Generator Kata Sandi</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Panjang Kata Sandi</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Tempel Teks</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Perawatan Tanaman</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot adalah aplikasi pihak ketiga yang independen. Kami tidak berafiliasi dengan, didukung oleh, atau disponsori oleh Google maupun Gemini. Kami menggunakan API Google untuk menyediakan fitur berbasis AI.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: Chatbot AI</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Kebijakan Privasi</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>File PDF Terlindungi.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Berikan pengantar persamaan linear yang ramah pemula. Jelaskan variabel, konstanta, koefisien, dan cara menyelesaikan persamaan linear satu variabel dengan contoh langkah demi langkah dan soal latihan.</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Perbaiki teks berikut [Rapat diadakan untuk meninjau perkembangan proyek, menilai kemajuan, dan mengidentifikasi area yang perlu diperhatikan.] agar terasa autentik, lancar, dan mudah dibaca.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Buat Ulang</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Hapus lampiran untuk mengaktifkan penelusuran web</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Nonaktifkan penelusuran web untuk melampirkan</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti Nama</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Hasil</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Pratinjau Hasil</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Tulis ulang teks ini [Perusahaan kami menyediakan solusi efisien yang meningkatkan alur kerja dan produktivitas di berbagai platform.] agar terdengar lebih alami, jelas, dan manusiawi tanpa mengubah makna aslinya.</translation>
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
        <translation>Cari chat...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Telusuri web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Bagikan ke Teman</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Pendek</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Sederhanakan ekspresi aljabar dengan mudah.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Sederhanakan ekspresi aljabar yang diberikan langkah demi langkah. Gabungkan suku sejenis, terapkan aturan aljabar bila perlu, dan jelaskan setiap perubahan hingga mencapai bentuk paling sederhana.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Postingan &amp; Keterangan
Media Sosial</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Selesaikan soal aljabar dengan menunjukkan setiap langkah secara jelas. Jelaskan alasan di balik setiap langkah, sederhanakan ekspresi dengan cermat, dan pastikan jawaban akhirnya benar.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Bacakan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>File TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Target Audiens</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Ajarkan cara memfaktorkan polinomial langkah demi langkah. Jelaskan teknik umum, termasuk mencari faktor persekutuan terbesar, memfaktorkan trinomial, dan mengenali pola khusus, disertai contoh soal.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Ajarkan dasar-dasar pecahan dengan cara yang ramah pemula. Jelaskan pecahan senilai, menyederhanakan dan membandingkan pecahan, serta operasi dasar dengan contoh yang jelas dan latihan.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Syarat &amp; Ketentuan</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Penyimpanan chat tidak dapat dibuka, jadi chat sesi ini hanya disimpan di memori dan akan hilang saat Ploq ditutup.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>File yang dipilih melebihi batas 10 MB.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Pemrosesan AI oleh pihak ketiga</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>File ini dilindungi kata sandi dan tidak dapat diakses. Silakan unggah file lain.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Bijaksana</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Model Populer</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Alat Populer</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Coba Contoh</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Ubah ide menjadi visual
memukau seketika.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Pahami rasio dan proporsi dengan jelas.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Pahami teorema Pythagoras dengan contoh.</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Penelusuran Web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Penelusuran web tidak tersedia untuk model ini</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Selamat datang di Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Tanaman apa ini dan apa yang Anda lihat tentang kondisinya di foto ini?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Dokumen Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Kata yang ingin Anda sertakan dalam nama bisnis.</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Kerjakan soal aljabar langkah demi langkah.</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Pendamping AI Cerdas Anda untuk Pencarian, Analisis &amp; Lainnya.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Chat Anda telah disimpan. Silakan buka kembali kapan pun Anda perlukan.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Chat Anda tidak dapat disimpan</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>File Anda berhasil disimpan. Silakan buka kembali kapan saja.</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Pesan Anda dan file yang Anda lampirkan, termasuk gambar, PDF, dan dokumen, dikirim ke Google Gemini untuk menghasilkan respons. Hanya konten yang Anda pilih untuk dikirim yang ditransmisikan, dan konten tersebut diproses sesuai ketentuan dan kebijakan privasi mereka. Tidak ada data pribadi atau data perangkat lain yang dibagikan kepada mereka.</translation>
    </message>
</context>
</TS>
