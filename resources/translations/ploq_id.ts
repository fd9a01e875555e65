<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>Render 3D</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Taman Jepang dengan kolam ikan koi dan jembatan kayu.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Rumah kaca bergaya Victoria yang penuh tanaman eksotis.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Hutan bambu dengan berkas cahaya yang menembus masuk.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Pasar malam yang ramai diterangi ratusan lentera kertas.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Pelabuhan antariksa yang sibuk dengan kapal dari galaksi jauh.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Ngarai yang diukir sungai di bawah langit merah muda.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Kucing astronaut melayang di dalam pesawat luar angkasa.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Jalan bunga sakura yang menuju kuil di pegunungan.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Kota jarum jam di mana setiap bangunan memiliki roda gigi.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Terumbu karang berwarna-warni yang dipenuhi ikan tropis.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Kabin nyaman di dekat gunung bersalju.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Dapur nyaman dengan roti segar yang didinginkan di atas meja.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Perpustakaan nyaman dengan kursi berlengan dan perapian yang berderak.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Sudut baca yang nyaman di dekat jendela yang basah oleh hujan.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Gua kristal yang berkilauan dengan permata ungu dan biru.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Gang cyberpunk dengan hologram dan ventilasi yang mengepulkan uap.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Karavan unta di gurun melintasi bukit pasir keemasan.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Oasis gurun dengan pohon palem tinggi di bawah matahari terbenam yang membara.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Seekor naga tidur di atas gunung koin emas.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Desa peri yang dibangun di dalam jamur raksasa.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Keluarga penguin yang berkerumun dalam badai salju.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Ladang bunga matahari yang membentang hingga pegunungan jauh.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Ladang tulip dengan kincir angin di latar belakang.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Armada perahu kertas berlayar di jalan yang diguyur hujan.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Pulau melayang dengan air terjun yang tercurah ke awan.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Festival lentera terapung di atas sungai yang tenang.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Dermaga berkabut yang membentang ke laut kelabu yang tenang.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Air terjun beku yang berkilau di bawah matahari musim dingin.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Kota futuristis di Mars dengan bangunan berkubah dan lanskap yang diterraformasi.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Lanskap kota futuristis dengan mobil terbang dan lampu neon.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Kereta futuristis meluncur melalui terowongan kaca.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Kura-kura raksasa yang membawa desa mungil di cangkangnya.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Pohon raksasa yang menopang kota bercahaya di dahan-dahannya.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Kota berkubah kaca di dasar samudra.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Kawanan ubur-ubur bercahaya hanyut di lautan gelap.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Katedral gotik yang diterangi lilin di tengah malam.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Ruang dansa megah dengan lampu gantung emas dan para penari.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Rumah besar berhantu di atas bukit saat badai petir.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Sekawanan kuda liar berlari melintasi padang rumput terbuka.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Rumah bergaya hobbit yang dibangun di lereng bukit berumput.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Festival balon udara panas di atas perbukitan hijau yang bergelombang.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Burung kolibri menyesap nektar dari bunga yang cerah.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Seorang ksatria menghadapi golem batu raksasa di kota yang hancur.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Ladang lavender di Provence saat golden hour.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Mercusuar yang berdiri tegak menghadapi lautan badai.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Karnaval yang meriah dengan bianglala saat senja.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Jalan sepi melintasi gurun di bawah langit penuh bintang.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Toko ramuan ajaib yang penuh botol bercahaya.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Singa gagah beristirahat di atas batu saat matahari terbenam.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Padang bunga liar dengan kupu-kupu di musim semi.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Desa abad pertengahan yang merayakan festival panen.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Laguna putri duyung yang tersembunyi di balik tebing laut.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Danau pegunungan yang memantulkan puncak bersalju saat matahari terbit.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Desa pegunungan dengan sawah terasering.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Hutan mistis dengan pohon bercahaya di bawah langit berbintang.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Arkade bercahaya neon dari tahun delapan puluhan.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Panda makan bambu di hutan pegunungan berkabut.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Biara zen yang damai dikelilingi bambu.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Burung phoenix bangkit dari kobaran api berlatar langit gelap.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Kapal bajak laut melawan ombak raksasa di bawah bulan purnama.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Beruang kutub dan anaknya berjalan di atas es Arktik.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Pelabuhan sunyi saat fajar dengan perahu nelayan dan burung camar.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Jalan kota yang basah oleh hujan memantulkan papan toko berwarna-warni.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Seekor rubah merah meringkuk tertidur di hutan pinus bersalju.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Sungai yang berkelok melalui ngarai batuan merah.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Robot tukang kebun merawat bunga di rumah kaca.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Taman atap yang menghadap kota gemerlap di malam hari.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Perahu layar hanyut di laut yang tenang saat senja.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Seorang samurai berdiri di padang rumput tinggi saat senja.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Laboratorium bawah tanah rahasia tempat ilmuwan gila melakukan eksperimen terlarang.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Pantai tenang dengan pohon palem dan air sebening kristal.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Desa yang tenang di bawah selimut salju segar.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Kafe kecil di jalan berbatu di Paris.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Macan tutul salju mengendap di sepanjang punggung gunung berbatu.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Kabin gunung bersalju yang memancarkan cahaya hangat.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Burung hantu salju bertengger di dahan di bawah cahaya utara.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Stasiun luar angkasa yang mengorbit planet bercincin saat matahari terbit.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Paus luar angkasa berenang melintasi nebula berwarna-warni.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Kapal udara steampunk berlayar di atas kota menara kuningan.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Badai daun musim gugur berwarna-warni di taman kota.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Musisi jalanan bermain biola di tengah hujan.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Landak mungil memakai syal di hutan musim gugur.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Stasiun kereta di awan dengan kereta terbang.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Desa rumah pohon yang terhubung dengan jembatan tali.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Pulau tropis dilihat dari atas dengan air berwarna pirus.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Kapal panjang Viking berlayar melintasi fyord es.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Mobil antik yang diparkir di depan restoran di Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Kereta api klasik melintasi jembatan batu di musim gugur.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Gunung berapi meletus di bawah langit malam berbintang.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Air terjun yang mengalir ke kolam hutan berwarna pirus.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Negeri permen yang ajaib dengan pohon lolipop dan sungai cokelat.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Menara penyihir dengan buku dan artefak ajaib.</translation>
    </message>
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
        <source>AI Prompt</source>
        <translation>Prompt AI</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Pencapaian</translation>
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
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Agenda dan catatan untuk rapat yang terarah.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Taman hiburan terbengkalai yang ditumbuhi tanaman merambat.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Koneksi internet aktif diperlukan untuk melanjutkan.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Kuil kuno yang tersembunyi jauh di dalam hutan hujan berkabut.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Astronaut menancapkan bendera di planet asing.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Kota peri yang dibangun di antara pohon purba raksasa.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Kastel ajaib di puncak bukit yang diselimuti kabut.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Hutan ajaib tempat pepohonan menyanyikan lagu-lagu masa lampau.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Toko buku tua dengan rak menjulang dan kucing yang tertidur.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Kerajaan bawah laut dengan istana karang dan ikan bercahaya.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Surat pemberitahuan</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Surat permintaan maaf</translation>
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
        <source>Art Style</source>
        <translation>Gaya seni</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Ajukan pertanyaan matematika apa pun atau pilih topik yang ingin Anda pelajari.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Rasio aspek</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Lampiran tidak tersedia untuk model ini</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Sains dasar</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Terbaik untuk berbagi
dan mencetak</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Ringkasan rapat direksi</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Panduan merek</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Permintaan anggaran</translation>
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
        <source>Business plan outline</source>
        <translation>Kerangka rencana bisnis</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Proposal bisnis</translation>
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
        <source>Chat</source>
        <translation>Obrolan</translation>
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
        <translation>Bersihkan</translation>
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
        <source>Company memo</source>
        <translation>Memo internal</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Profil perusahaan</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Bandingkan dua gagasan</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Penjelas Konsep</translation>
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
        <source>Cook something good with what you have.</source>
        <translation>Masak sesuatu yang enak dari bahan yang ada.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Disalin ke papan klip</translation>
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
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Perbaiki tata bahasa dan ejaan, tetap dengan gaya Anda.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Perbaiki tata bahasa dan ejaan teks yang akan saya tempel berikutnya tanpa mengubah maknanya.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Silabus kursus</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Surat lamaran</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Buat rencana bisnis untuk [jenis usaha] di [kota atau wilayah]. Bahas deskripsi usaha, pasar sasaran, persaingan, strategi pemasaran, operasional, tim manajemen, dan gambaran keuangan tiga tahun.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Buat kerangka terperinci untuk esai yang berargumen bahwa [tesis]. Berikan pendahuluan dengan tesis, tiga bagian isi dengan argumen dan bukti pendukung, kontra-argumen, dan kesimpulan.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Buat rencana pelajaran [durasi] menit untuk mata pelajaran [mata pelajaran] tentang [topik] untuk [kelas atau tingkat]. Sertakan tujuan pembelajaran, bahan, pendahuluan, kegiatan, penilaian, dan pekerjaan rumah.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Buat rencana pemasaran untuk [produk atau layanan] yang ditujukan kepada [target audiens]. Sertakan tujuan, positioning, saluran, kalender konten tiga bulan, anggaran, dan ukuran keberhasilan.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Buat CV profesional untuk [nama], seorang [jabatan] dengan pengalaman [jumlah] tahun di bidang [bidang]. Sertakan ringkasan profil, keterampilan utama, pengalaman kerja beserta pencapaian, pendidikan, dan sertifikasi.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Buat rencana proyek untuk [nama proyek]. Sertakan tujuan, cakupan, hasil kerja, jadwal dengan tonggak pencapaian, peran tim, anggaran, risiko, dan cara pelaporan kemajuan.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Buat panduan belajar untuk [mata pelajaran atau ujian] yang mencakup [topik]. Rangkum konsep utama, definisi, dan rumus, lalu tambahkan sepuluh soal latihan beserta jawabannya.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Buat latihan di rumah selama dua puluh menit tanpa alat.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Buat rencana media sosial dua minggu untuk [merek] di [platform]. Berikan tujuan setiap minggu dan satu unggahan per hari beserta teks, format, dan waktu yang disarankan.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Buat agenda untuk rapat [durasi] menit tentang [topik] bersama [peserta]. Cantumkan setiap butir beserta penyaji dan slot waktunya, serta sebutkan tujuan rapat.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Buat daftar periksa orientasi untuk [jabatan] baru yang bergabung dengan [perusahaan]. Susun menurut sebelum hari pertama, hari pertama, minggu pertama, dan bulan pertama, dengan penanggung jawab untuk setiap tugas.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Buat dan edit dokumen
dengan mudah.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Studi kasus pelanggan</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Frasa sehari-hari</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Tanggal dibuat</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Menolak tawaran</translation>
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
        <source>Download</source>
        <translation>Unduh</translation>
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
        <source>Downloading</source>
        <translation>Mengunduh</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Susun surat kuasa terbatas di mana [pemberi kuasa] memberi wewenang kepada [penerima kuasa] untuk [tugas tertentu] dari [tanggal mulai] hingga [tanggal selesai]. Sebutkan wewenang yang diberikan, batasannya, dan cara berakhirnya.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Susun perjanjian kerahasiaan timbal balik antara [pihak A] dan [pihak B] untuk pembicaraan tentang [tujuan]. Sertakan definisi informasi rahasia, kewajiban, pengecualian, jangka waktu, dan hukum yang berlaku.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Susun perjanjian sewa hunian untuk [alamat properti] antara [pemilik] dan [penyewa]. Sertakan harga sewa, deposit, masa sewa, kewajiban perawatan, tata tertib, dan jangka waktu pemberitahuan.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Susun perjanjian layanan antara [penyedia layanan] dan [klien] untuk [deskripsi layanan]. Bahas cakupan, biaya, syarat pembayaran, jangka waktu, pengakhiran, tanggung jawab, dan kerahasiaan.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Buat draf, poles, dan ubah teks untuk segala keperluan.</translation>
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
        <source>Email Assistant</source>
        <translation>Asisten Email</translation>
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
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Kerangka esai</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Kehidupan Sehari-hari</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Semua yang Anda perlukan untuk membuat, mengelola, dan mengamankan.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Seru</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Ringkasan eksekutif</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Jelaskan cara kerja fotosintesis dengan kata-kata sederhana.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Jelaskan cara kerja internet dengan analogi sehari-hari.</translation>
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
        <source>Explain simply</source>
        <translation>Jelaskan dengan sederhana</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Jelaskan teorema Pythagoras dengan bahasa sederhana. Uraikan penerapannya pada segitiga siku-siku, peragakan rumusnya dengan contoh praktis, dan berikan soal latihan beserta penyelesaian langkah demi langkah.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Jelaskan perbedaan antara cuaca dan iklim.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Jelaskan teks yang akan saya tempel berikutnya agar anak sepuluh tahun bisa memahaminya.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Jelaskan kapan bentuk lampau dipakai dalam bahasa Italia, dengan tiga contoh.</translation>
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
        <source>Export Failed</source>
        <translation>Ekspor Gagal</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Gagal memuat gambar</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Keluarga</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Seni fantasi</translation>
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
        <source>Fitness Coach</source>
        <translation>Pelatih Kebugaran</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Perbaiki teks saya</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Email tindak lanjut</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Catatan tindak lanjut</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Untuk anak</translation>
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
        <source>Formal complaint</source>
        <translation>Keluhan resmi</translation>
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
        <source>Get any idea explained in plain words.</source>
        <translation>Dapatkan penjelasan ide apa pun dengan kata-kata sederhana.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Beri analogi</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Perbaikan Tata Bahasa</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Bantuan praktis untuk rumah, makanan, dan perjalanan.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Sarapan sehat</translation>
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
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Bantu saya merencanakan anggaran untuk perjalanan lima hari.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Latihan di rumah</translation>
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
        <source>Icebreakers</source>
        <translation>Pencair suasana</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Generator Gambar</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Gagal membuat gambar. Silakan coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Gambar berhasil disimpan</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Laporan insiden</translation>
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
        <source>Installing…</source>
        <translation>Memasang…</translation>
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
        <source>Invalid image type…</source>
        <translation>Jenis gambar tidak valid…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Pengingat tagihan</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Deskripsi pekerjaan</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Jaga tanaman tetap sehat
dengan tips cerdas.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Poin penting</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Kata Kunci (Opsional)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Tutor Bahasa</translation>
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
        <source>Learning</source>
        <translation>Belajar</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Permohonan cuti</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Rencana pelajaran</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Surat pernyataan minat</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Buat daftar barang bawaan untuk liburan musim panas selama seminggu.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Buat kuis lima soal pilihan ganda tentang sejarah dunia.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Buat kuis lima soal tentang sains dasar, dengan jawabannya di akhir.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Buat kuis sepuluh kata bahasa Inggris untuk dicocokkan dengan artinya.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Buat rencana mingguan untuk pemula yang ingin mulai berlari.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Buat formal</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Buat lebih singkat</translation>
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
        <source>Marketing plan</source>
        <translation>Rencana pemasaran</translation>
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
        <source>Meeting Planner</source>
        <translation>Perencana Rapat</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Agenda rapat</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Notulen rapat</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Notulen rapat</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Pesan Tidak Terkirim</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalis</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lainnya</translation>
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
        <source>New Update Available</source>
        <translation>Pembaruan Baru Tersedia</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Buletin</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Belum Ada Percakapan!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Tidak Ada Program Email</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Belum ada program email yang disiapkan. Alamat dukungan telah disalin ke papan klip:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Tidak ada chat yang cocok</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Perjanjian kerahasiaan</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nanti Saja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Surat penawaran kerja</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Lukisan cat minyak</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Daftar periksa orientasi</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Satu Tempat, Semua Alat ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Satu paragraf</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Kalimat pembuka</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Buat kerangka presentasi sepuluh slide tentang energi terbarukan.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Susun kerangka slide dan poin bicara.</translation>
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
        <source>Packing list</source>
        <translation>Daftar barang bawaan</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Surat kemitraan</translation>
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
        <source>Past tense</source>
        <translation>Bentuk lampau</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Tempel Teks</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Sketsa pensil</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Penilaian kinerja</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotografis</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Seni piksel</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Rencanakan liburan akhir pekan yang santai ke kota di tepi laut.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Rencanakan perjalanan, rute, dan daftar barang bawaan.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Rencanakan, atur, dan presentasikan pekerjaan Anda.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Perawatan Tanaman</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Berperanlah sebagai pelayan di kafe di Jerman dan bicaralah dengan saya dalam bahasa Jerman sederhana.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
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
        <source>Policy document</source>
        <translation>Dokumen kebijakan</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Potret</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Surat kuasa</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Latih bahasa baru bersama tutor yang sabar.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Siapkan penawaran harga dari [perusahaan Anda] kepada [klien] untuk [daftar produk atau layanan beserta jumlahnya]. Sertakan deskripsi item, harga satuan, total, masa berlaku, syarat pembayaran, dan ketentuan pengiriman.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Menyiapkan Pembaruan…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Tampilkan pengalaman Anda sebaik mungkin.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Pembantu Presentasi</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Siaran pers</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Kebijakan Privasi</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Kebijakan privasi</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Deskripsi produk</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>CV profesional</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Catatan awal proyek</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Rencana proyek</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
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
        <source>Quick dinner</source>
        <translation>Makan malam cepat</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Pembuat Kuis</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Penawaran harga</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Bacakan Tidak Tersedia</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Membacakan jawaban memerlukan mesin suara, seperti speech-dispatcher atau flite. Pasang salah satunya untuk menggunakannya.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Ide Resep</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Surat rekomendasi</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Buat ulang</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Surat referensi</translation>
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
        <source>Rental agreement</source>
        <translation>Perjanjian sewa</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Balas dengan sopan</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Surat permohonan</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Proposal penelitian</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Surat pengunduran diri</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolusi</translation>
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
        <source>Resume Builder</source>
        <translation>Pembuat Resume</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Tulis ulang teks yang akan saya tempel berikutnya dengan nada formal.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Tulis ulang teks ini [Perusahaan kami menyediakan solusi efisien yang meningkatkan alur kerja dan produktivitas di berbagai platform.] agar terdengar lebih alami, jelas, dan manusiawi tanpa mengubah makna aslinya.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Bermain peran</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>Analisis SWOT</translation>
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
        <source>Service agreement</source>
        <translation>Perjanjian layanan</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Settings</source>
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
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Persingkat teks yang akan saya tempel berikutnya menjadi setengahnya dan pertahankan pesan utamanya.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Rutinitas sederhana agar tetap aktif.</translation>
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
        <source>Slide outline</source>
        <translation>Kerangka slide</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Postingan &amp; Keterangan
Media Sosial</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Rencana media sosial</translation>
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
        <source>Speaker notes</source>
        <translation>Catatan pembicara</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Persegi</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Prosedur operasi standar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Cerita</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Peregangan</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Panduan belajar</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Gaya</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Sarankan makan malam cepat dengan pasta dan sayuran yang jadi dalam dua puluh menit.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Sarankan resep yang memakai sisa nasi dan telur.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Sarankan rutinitas peregangan singkat untuk orang yang duduk seharian.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Sarankan lima pertanyaan pencair suasana singkat untuk rapat tim jarak jauh.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Sarankan tiga ide sarapan sehat untuk minggu yang sibuk.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Sarankan tiga kalimat pembuka yang kuat untuk pidato tentang kerja sama tim.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Ringkas teks yang akan saya tempel berikutnya dalam lima poin.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Ringkas teks yang akan saya tempel berikutnya dalam satu paragraf pendek.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Peringkas</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Ringkasan</translation>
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
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Ajari saya sepuluh frasa sehari-hari yang berguna dalam bahasa Spanyol, beserta artinya.</translation>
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
        <source>Terms of service</source>
        <translation>Ketentuan layanan</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Uji diri Anda dengan pertanyaan singkat.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Surat ucapan terima kasih</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Penyimpanan chat tidak dapat dibuka, jadi chat sesi ini hanya disimpan di memori dan akan hilang saat Ploq ditutup.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>File tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>File yang dipilih melebihi batas 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Server tidak dapat dijangkau. Pesan Anda kembali ke kolom teks: periksa koneksi Anda lalu kirim lagi.</translation>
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
        <source>This answer was cut off before it ended.</source>
        <translation>Jawaban ini terputus sebelum selesai.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>File ini dilindungi kata sandi dan tidak dapat diakses. Silakan unggah file lain.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Versi ini tidak lagi didukung.
Perbarui untuk terus menggunakan aplikasi.</translation>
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
        <source>Travel Planner</source>
        <translation>Perencana Perjalanan</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Anggaran perjalanan</translation>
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
        <source>Turn long text into its key points.</source>
        <translation>Ubah teks panjang menjadi poin-poin pentingnya.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Ubah tugas pekerjaan saya menjadi tiga poin pencapaian untuk resume.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Ubah catatan rapat kasar yang akan saya tempel berikutnya menjadi ringkasan rapi dengan daftar tindakan.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Pahami topik baru langkah demi langkah.</translation>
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
        <source>Update App</source>
        <translation>Perbarui Aplikasi</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Perbarui Sekarang</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Pembaruan Diperlukan</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Perbarui sekarang untuk menikmati fitur
dan perubahan terbaru.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Unggah Sekarang</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Unggah Foto Tanaman</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Unggah atau seret &amp; lepas
gambar Anda di sini (Batas: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Olah sisa makanan</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Kosakata</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Cat air</translation>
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
        <source>Weekend trip</source>
        <translation>Liburan akhir pekan</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Rencana mingguan</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Laporan status mingguan</translation>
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
        <source>Work</source>
        <translation>Pekerjaan</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Kerjakan soal aljabar langkah demi langkah.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Sejarah dunia</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Tulis analisis SWOT untuk [perusahaan atau produk]. Sebutkan kekuatan, kelemahan, peluang, dan ancaman utama, masing-masing dengan penjelasan singkat, lalu akhiri dengan tiga rekomendasi strategis.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Tulis permintaan anggaran kepada [pemberi persetujuan] sebesar [jumlah] untuk mendanai [proyek atau pembelian]. Jelaskan kebutuhan, rincian biaya, manfaat yang diharapkan, dan akibatnya jika tidak didanai.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Tulis proposal bisnis dari [nama perusahaan] yang menawarkan [produk atau layanan] kepada [klien]. Sertakan ringkasan eksekutif, masalah klien, solusi yang diusulkan, hasil kerja, jadwal, harga, dan langkah selanjutnya.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Tulis kebijakan perusahaan tentang [topik, mis. kerja jarak jauh] untuk [perusahaan]. Sertakan tujuan, ruang lingkup, aturan, tanggung jawab, prosedur, dan tanggal berlakunya.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Tulis profil perusahaan untuk [nama perusahaan], perusahaan di bidang [industri] yang didirikan pada [tahun]. Jelaskan misi, layanan, klien utama, tim, pencapaian, dan kontaknya.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Tulis surat lamaran untuk posisi asisten pemasaran.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Tulis surat lamaran untuk posisi [jabatan] di [perusahaan]. Tonjolkan pengalaman saya di bidang [bidang], pencapaian utama saya, dan alasan saya cocok untuk peran dan perusahaan tersebut.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Tulis studi kasus tentang bagaimana [klien] menggunakan [produk atau layanan] untuk mengatasi [masalah]. Jelaskan tantangan, solusi, hasil yang terukur, dan sertakan kutipan pelanggan.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Tulis email tindak lanjut setelah pertemuan dengan [orang atau perusahaan] tentang [topik]. Ucapkan terima kasih, rangkum kesepakatan, cantumkan langkah selanjutnya beserta tanggalnya, dan undang mereka menambahkan hal yang terlewat.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Tulis surat keluhan resmi kepada [perusahaan] tentang [masalah produk atau layanan] yang terjadi pada [tanggal]. Jelaskan masalahnya, dampaknya, apa yang sudah saya coba, dan penyelesaian yang saya harapkan.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Tulis surat resmi kepada [nama perusahaan] yang mengusulkan kemitraan di bidang [bidang kerja sama]. Jelaskan manfaat bersama, kontribusi masing-masing pihak, dan usulkan pertemuan untuk membahas detailnya.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Tulis surat resmi kepada [penerima] untuk meminta [yang Anda butuhkan]. Jelaskan alasan permintaan, detail yang relevan, dan batas waktu balasan yang dibutuhkan.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Tulis email ramah yang menolak tawaran tetapi tetap membuka peluang.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Tulis deskripsi pekerjaan untuk [jabatan] di [perusahaan]. Sertakan gambaran peran, tanggung jawab utama, kualifikasi yang dibutuhkan, keterampilan yang diutamakan, kondisi kerja, dan cara melamar.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Tulis surat penawaran kerja kepada [nama kandidat] untuk posisi [jabatan]. Sebutkan tanggal mulai, gaji, tunjangan, jam kerja, atasan langsung, dan batas waktu untuk menerima.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Tulis permohonan cuti kepada [nama atasan] untuk [jenis cuti] dari [tanggal mulai] hingga [tanggal selesai] karena [alasan]. Sebutkan pengaturan serah terima dan ketersediaan.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Tulis surat pernyataan minat dari [perusahaan Anda] kepada [pihak lain] yang menyatakan niat untuk [membeli, bermitra, atau berinvestasi] terkait [pokok bahasan]. Uraikan ketentuan utama dan langkah selanjutnya.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Tulis surat rekomendasi untuk [nama siswa] yang mendaftar ke [program atau universitas]. Jelaskan bagaimana saya mengenalnya, kekuatan akademiknya, karakternya, dan mengapa ia akan berhasil.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Tulis surat kepada pelanggan [perusahaan] yang mengumumkan [perubahan, mis. jam buka baru atau perubahan harga] mulai [tanggal]. Jelaskan alasannya, artinya bagi mereka, dan siapa yang dapat dihubungi.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Tulis buletin bulanan untuk [perusahaan atau komunitas] untuk bulan [bulan]. Sertakan pengantar singkat, tiga berita, acara mendatang, dan ajakan bertindak.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Tulis ringkasan eksekutif satu halaman tentang [proyek atau laporan] untuk manajemen senior. Sampaikan tujuan, temuan utama, rekomendasi, dan dampak yang diharapkan dengan bahasa yang jelas dan ringkas.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Tulis penilaian kinerja untuk [nama karyawan], [jabatan], untuk periode [periode]. Nilai target yang tercapai, kekuatan, dan area yang perlu ditingkatkan, lalu tetapkan tiga target untuk periode berikutnya.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Tulis pengingat pembayaran yang sopan kepada [klien] tentang faktur [nomor] sebesar [jumlah] yang jatuh tempo pada [tanggal]. Ulangi detail pembayaran dan minta mereka mengonfirmasi kapan pembayaran dilakukan.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Tulis balasan sopan untuk email yang meminta pertemuan minggu depan.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Tulis siaran pers yang mengumumkan [berita, mis. peluncuran produk] dari [perusahaan] pada [tanggal]. Sertakan judul, paragraf pembuka yang kuat, kutipan dari [juru bicara], detail penting, dan profil singkat perusahaan.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Tulis kebijakan privasi untuk [nama situs web atau aplikasi]. Jelaskan data pribadi apa yang dikumpulkan, alasannya, cara menyimpan dan melindunginya, dengan siapa dibagikan, dan cara pengguna menggunakan hak-haknya.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Tulis deskripsi produk untuk [nama produk], sebuah [jenis produk] untuk [target pelanggan]. Tonjolkan fitur utama, manfaat, dan keunggulannya dengan nada yang meyakinkan.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Tulis surat permintaan maaf profesional dari [perusahaan] kepada [pelanggan] tentang [masalah]. Akui masalahnya, ambil tanggung jawab, jelaskan tindakan perbaikan, dan tawarkan [kompensasi].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Tulis surat pengunduran diri yang profesional kepada [nama atasan] di [perusahaan]. Sebutkan hari kerja terakhir saya, [tanggal], ucapkan terima kasih atas kesempatannya, dan tawarkan bantuan dalam serah terima.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Tulis surat referensi untuk [nama], yang bekerja sebagai [jabatan] di bawah pengawasan saya dari [tanggal mulai] hingga [tanggal selesai]. Jelaskan tanggung jawab, kekuatan, dan pencapaiannya.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Tulis proposal penelitian tentang [topik penelitian]. Sertakan latar belakang, pertanyaan penelitian, tujuan, metodologi, hasil yang diharapkan, jadwal, dan judul bagian daftar pustaka.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Tulis email tindak lanjut singkat setelah wawancara kerja.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Tulis ringkasan profesional singkat untuk resume pengembang web junior.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Tulis prosedur operasi standar untuk [proses] di [perusahaan]. Sertakan tujuan, ruang lingkup, peran, bahan yang dibutuhkan, instruksi langkah demi langkah yang bernomor, dan pemeriksaan mutu.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Tulis ringkasan rapat direksi [organisasi] pada [tanggal] untuk para pemegang saham. Bahas hasil keuangan, keputusan strategis, resolusi yang disetujui, dan prioritas mendatang.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Tulis silabus untuk kursus [jumlah] minggu tentang [mata pelajaran] bagi [audiens]. Sertakan deskripsi kursus, tujuan, topik mingguan, bacaan, tugas, penilaian, dan aturan.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Tulis surat ucapan terima kasih kepada [penerima] atas [alasan]. Sampaikan apresiasi yang spesifik, sebutkan perbedaan yang dihasilkan, dan tutup dengan hangat dan profesional.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Tulis laporan status mingguan untuk [proyek atau tim] untuk minggu [tanggal]. Rangkum pekerjaan yang selesai, pekerjaan yang sedang berjalan, hambatan, risiko, dan prioritas minggu depan.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Tulis agenda rapat tim satu jam tentang peluncuran produk.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Tulis laporan tentang [insiden] yang terjadi di [lokasi] pada [tanggal]. Jelaskan apa yang terjadi, orang yang terlibat, dampaknya, tindakan segera yang diambil, dan langkah pencegahannya.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Tulis memo internal kepada [departemen atau seluruh staf] dari [pengirim] tentang [topik]. Sebutkan tujuan, informasi utama, apa yang harus dilakukan staf, dan batas waktunya.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Tulis panduan merek untuk [nama merek]. Jelaskan misi, kepribadian, gaya bahasa, penggunaan logo, palet warna, tipografi, dan contoh hal yang boleh dan tidak boleh dilakukan.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Tulis email yang jelas dengan nada yang tepat.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Tulis notulen resmi rapat [tim atau komite] yang diadakan pada [tanggal]. Sertakan peserta, agenda, ringkasan setiap diskusi, keputusan yang diambil, dan tindak lanjut beserta penanggung jawab dan tenggat waktunya.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Tulis catatan rapat pembukaan proyek [nama proyek]. Bahas tujuan, cakupan, peran dan tanggung jawab, tonggak pencapaian, rencana komunikasi, dan pertanyaan terbuka.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Tulis catatan pembicara untuk slide yang menampilkan hasil kuartalan kami.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Tulis ketentuan layanan untuk [nama situs web atau aplikasi], [deskripsi singkat]. Bahas penerimaan ketentuan, akun pengguna, penggunaan yang diizinkan, pembayaran, kekayaan intelektual, penafian, dan pengakhiran.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Menulis</translation>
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
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Gambar Anda telah disimpan. Silakan buka kembali kapan pun Anda perlu</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Pesan Anda dan file yang Anda lampirkan, termasuk gambar, PDF, dan dokumen, dikirim ke Google Gemini untuk menghasilkan respons. Hanya konten yang Anda pilih untuk dikirim yang ditransmisikan, dan konten tersebut diproses sesuai ketentuan dan kebijakan privasi mereka. Tidak ada data pribadi atau data perangkat lain yang dibagikan kepada mereka.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Hukum</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Surat</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Pendidikan</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Bisnis</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Rapat</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Pemasaran</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Kantor</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Karier</translation>
    </message>
</context>
</TS>
