<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>Render 3D</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Taman Jepun dengan kolam ikan koi dan jambatan kayu.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Rumah hijau gaya Victoria yang penuh dengan tumbuhan eksotik.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Hutan buluh dengan sinaran cahaya yang menembusinya.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Pasar malam yang sibuk diterangi ratusan tanglung kertas.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Pelabuhan angkasa yang sibuk dengan kapal dari galaksi yang jauh.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Ngarai yang diukir oleh sungai di bawah langit merah jambu.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Kucing angkasawan terapung di dalam kapal angkasa.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Laluan bunga sakura menuju ke kuil di gunung.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Bandar jentera jam di mana setiap bangunan mempunyai gear.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Terumbu karang berwarna-warni yang penuh dengan ikan tropika.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Kabin selesa di tepi gunung bersalji.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Dapur selesa dengan roti segar yang sedang disejukkan di atas meja.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Perpustakaan selesa dengan kerusi berlengan dan pendiang yang berdetak.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Sudut membaca yang selesa di tepi tingkap yang basah oleh hujan.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Gua kristal yang berkilauan dengan permata ungu dan biru.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Lorong siberpunk dengan hologram dan lubang wap berasap.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Kafilah unta di padang pasir merentasi bukit pasir keemasan.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Oasis padang pasir dengan pokok palma tinggi di bawah matahari terbenam yang membara.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Seekor naga tidur di atas gunung syiling emas.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Kampung pari-pari yang dibina di dalam cendawan gergasi.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Keluarga penguin berhimpit bersama dalam ribut salji.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Ladang bunga matahari yang terbentang ke arah gunung yang jauh.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Ladang tulip dengan kincir angin di latar belakang.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Armada bot kertas belayar menyusuri jalan yang basah oleh hujan.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Pulau terapung dengan air terjun yang mencurah ke dalam awan.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Pesta tanglung terapung di atas sungai yang tenang.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Jeti berkabus yang menganjur ke laut kelabu yang tenang.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Air terjun beku yang berkilauan di bawah matahari musim sejuk.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Bandar futuristik di Marikh dengan struktur berkubah dan landskap yang diterraform.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Landskap bandar futuristik dengan kereta terbang dan lampu neon.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Kereta api futuristik meluncur melalui terowong kaca.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Kura-kura gergasi yang membawa kampung kecil di atas cangkerangnya.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Pokok gergasi yang menampung bandar bercahaya di dahannya.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Bandar berkubah kaca di dasar lautan.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Sekumpulan obor-obor bercahaya hanyut di lautan gelap.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Katedral gotik yang diterangi lilin pada tengah malam.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Dewan tarian megah dengan candelier emas dan para penari.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Rumah agam berhantu di atas bukit ketika ribut petir.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Sekumpulan kuda liar berlari merentasi padang rumput terbuka.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Rumah gaya hobbit yang dibina di lereng bukit berumput.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Festival belon udara panas di atas bukit hijau yang beralun.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Burung madu menghisap nektar daripada bunga yang terang.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Seorang kesatria berdepan golem batu gergasi di bandar yang musnah.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Ladang lavender di Provence pada waktu senja keemasan.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Rumah api yang berdiri megah menghadap lautan bergelora.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Karnival yang meriah dengan roda Ferris ketika senja.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Jalan sunyi merentasi padang pasir di bawah langit penuh bintang.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Kedai ramuan ajaib yang penuh dengan botol bercahaya.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Singa yang gagah berehat di atas batu ketika matahari terbenam.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Padang bunga liar dengan rama-rama pada musim bunga.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Kampung zaman pertengahan yang meraikan pesta menuai.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Lagun duyung yang tersembunyi di sebalik tebing laut.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Tasik pergunungan yang memantulkan puncak bersalji ketika matahari terbit.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Kampung pergunungan dengan sawah padi bertingkat.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Hutan mistik dengan pokok bercahaya di bawah langit berbintang.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Arked bercahaya neon dari tahun lapan puluhan.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Panda makan buluh di hutan gunung berkabus.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Biara zen yang tenang dikelilingi buluh.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Burung phoenix bangkit daripada api berlatarkan langit gelap.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Kapal lanun berjuang melawan ombak gergasi di bawah bulan purnama.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Beruang kutub dan anaknya berjalan di atas ais Artik.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Pelabuhan sunyi pada waktu subuh dengan bot nelayan dan burung camar.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Jalan bandar yang basah oleh hujan memantulkan papan tanda kedai berwarna-warni.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Seekor musang merah tidur bergelung di hutan pain bersalji.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Sungai yang berliku melalui ngarai batu merah.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Robot tukang kebun menjaga bunga di rumah hijau.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Taman bumbung yang menghadap bandar berkilauan pada waktu malam.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Perahu layar hanyut di laut yang tenang ketika senja.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Seorang samurai berdiri di padang rumput tinggi ketika senja.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Makmal bawah tanah rahsia tempat saintis gila menjalankan eksperimen terlarang.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Pantai tenang dengan pokok palma dan air jernih.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Kampung yang lena di bawah selimut salji baharu.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Kafe kecil di jalan berbatu di Paris.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Harimau bintang salji merayau di sepanjang rabung gunung berbatu.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Kabin gunung bersalji yang bersinar dengan cahaya hangat.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Burung hantu salji bertenggek di dahan di bawah cahaya utara.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Stesen angkasa yang mengorbit planet bercincin ketika matahari terbit.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Ikan paus angkasa berenang merentasi nebula berwarna-warni.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Kapal udara steampunk belayar di atas bandar menara tembaga.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Ribut daun musim luruh berwarna-warni di taman bandar.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Pemuzik jalanan bermain biola dalam hujan.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Landak kecil memakai mafela di hutan musim luruh.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Stesen kereta api di awan dengan kereta api terbang.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Kampung rumah pokok yang dihubungkan oleh jambatan tali.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Pulau tropika dilihat dari atas dengan air berwarna firus.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Kapal panjang Viking belayar melalui fiord berais.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Kereta antik diletakkan di tepi kedai makan di Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Kereta api klasik melintasi jambatan batu pada musim luruh.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Gunung berapi meletus di bawah langit malam berbintang.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Air terjun yang mencurah ke dalam kolam hutan berwarna firus.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Negeri gula-gula yang ajaib dengan pokok lolipop dan sungai koko.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Menara ahli sihir dengan buku dan artifak ajaib.</translation>
    </message>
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
        <source>AI Prompt</source>
        <translation>Gesaan AI</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Pencapaian</translation>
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
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Agenda dan nota untuk mesyuarat yang fokus.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Taman tema terbiar yang dilitupi tumbuhan menjalar.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Sambungan internet yang aktif diperlukan untuk meneruskan.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Kuil purba tersembunyi jauh di dalam hutan hujan berkabus.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Angkasawan memacak bendera di planet asing.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Bandar bunian yang dibina di antara pokok purba gergasi.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Istana ajaib di puncak bukit yang diselubungi kabus.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Hutan ajaib tempat pokok-pokok menyanyikan lagu zaman dahulu.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Kedai buku lama dengan rak yang menjulang dan kucing yang sedang tidur.</translation>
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
        <translation>Surat makluman</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Surat permohonan maaf</translation>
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
        <source>Art Style</source>
        <translation>Gaya seni</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Tanya apa-apa soalan matematik atau pilih topik yang ingin anda pelajari.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Nisbah aspek</translation>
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
        <translation>Sains asas</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Terbaik untuk berkongsi
dan mencetak</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Ringkasan mesyuarat lembaga</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Garis panduan jenama</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Permohonan bajet</translation>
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
        <source>Business plan outline</source>
        <translation>Rangka pelan perniagaan</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Cadangan perniagaan</translation>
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
        <source>Chat</source>
        <translation>Sembang</translation>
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
        <translation>Kosongkan</translation>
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
        <source>Company memo</source>
        <translation>Memo dalaman</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Profil syarikat</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Bandingkan dua idea</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Penerang Konsep</translation>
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
        <source>Cook something good with what you have.</source>
        <translation>Masak sesuatu yang sedap dengan bahan yang ada.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Disalin ke papan keratan</translation>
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
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Betulkan tatabahasa dan ejaan, kekalkan gaya anda.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Betulkan tatabahasa dan ejaan teks yang akan saya tampal selepas ini tanpa mengubah maksudnya.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Sukatan kursus</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Surat iringan</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Sediakan pelan perniagaan untuk [jenis perniagaan] di [bandar atau wilayah]. Liputi penerangan perniagaan, pasaran sasaran, persaingan, strategi pemasaran, operasi, pasukan pengurusan dan gambaran kewangan tiga tahun.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Sediakan rangka terperinci untuk esei yang berhujah bahawa [tesis]. Berikan pengenalan dengan tesis, tiga bahagian isi dengan hujah dan bukti sokongan, hujah balas dan kesimpulan.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Sediakan rancangan pengajaran [tempoh] minit untuk subjek [subjek] tentang [topik] bagi [tahun atau tahap]. Sertakan objektif pembelajaran, bahan, pengenalan, aktiviti, penilaian dan kerja rumah.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Sediakan pelan pemasaran untuk [produk atau perkhidmatan] yang ditujukan kepada [khalayak sasaran]. Sertakan matlamat, kedudukan pasaran, saluran, kalendar kandungan tiga bulan, bajet dan ukuran kejayaan.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Sediakan resume profesional untuk [nama], seorang [jawatan] dengan [bilangan] tahun pengalaman dalam [bidang]. Sertakan ringkasan profil, kemahiran utama, pengalaman kerja dengan pencapaian, pendidikan dan pensijilan.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Sediakan pelan projek untuk [nama projek]. Sertakan objektif, skop, hasil serahan, jadual dengan pencapaian penting, peranan pasukan, bajet, risiko dan cara kemajuan dilaporkan.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Sediakan panduan belajar untuk [subjek atau peperiksaan] yang meliputi [topik]. Ringkaskan konsep utama, definisi dan formula, dan tambah sepuluh soalan latihan beserta jawapan.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Sediakan senaman di rumah selama dua puluh minit tanpa peralatan.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Sediakan pelan media sosial dua minggu untuk [jenama] di [platform]. Berikan matlamat setiap minggu dan satu hantaran setiap hari dengan teks, format dan masa yang dicadangkan.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Sediakan agenda untuk mesyuarat [tempoh] minit tentang [topik] bersama [peserta]. Senaraikan setiap perkara dengan pembentang dan slot masanya, dan nyatakan matlamat mesyuarat.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Sediakan senarai semak orientasi untuk [jawatan] baharu yang menyertai [syarikat]. Susunkan mengikut sebelum hari pertama, hari pertama, minggu pertama dan bulan pertama, dengan pemilik bagi setiap tugas.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Cipta dan edit dokumen
dengan mudah.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Kajian kes pelanggan</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Frasa harian</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Tarikh dicipta</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Tolak tawaran</translation>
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
        <source>Download</source>
        <translation>Muat turun</translation>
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
        <source>Downloading</source>
        <translation>Memuat turun</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Draf surat kuasa wakil terhad di mana [prinsipal] memberi kuasa kepada [wakil] untuk [tugas tertentu] dari [tarikh mula] hingga [tarikh tamat]. Nyatakan kuasa yang diberikan, hadnya dan cara ia berakhir.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Draf perjanjian kerahsiaan bersama antara [pihak A] dan [pihak B] untuk perbincangan tentang [tujuan]. Sertakan definisi maklumat sulit, kewajipan, pengecualian, tempoh dan undang-undang yang terpakai.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Draf perjanjian sewa kediaman untuk [alamat hartanah] antara [tuan rumah] dan [penyewa]. Sertakan sewa, deposit, tempoh sewaan, tanggungjawab penyelenggaraan, peraturan rumah dan tempoh notis.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Draf perjanjian perkhidmatan antara [pembekal perkhidmatan] dan [pelanggan] untuk [penerangan perkhidmatan]. Liputi skop, fi, syarat pembayaran, tempoh, penamatan, liabiliti dan kerahsiaan.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Draf, gilap dan ubah teks untuk apa jua keadaan.</translation>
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
        <source>Email Assistant</source>
        <translation>Pembantu E-mel</translation>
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
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Rangka esei</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Kehidupan Harian</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Semua yang anda perlukan untuk mencipta, mengurus dan melindungi.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Mengujakan</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Ringkasan eksekutif</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Terangkan cara fotosintesis berfungsi dengan kata-kata mudah.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Terangkan cara internet berfungsi dengan analogi harian.</translation>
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
        <source>Explain simply</source>
        <translation>Terangkan dengan mudah</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Terangkan teorem Pythagoras dengan mudah. Huraikan cara ia digunakan pada segi tiga bersudut tegak, tunjukkan rumusnya dengan contoh praktikal dan berikan soalan latihan beserta penyelesaian langkah demi langkah.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Terangkan perbezaan antara cuaca dan iklim.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Terangkan teks yang akan saya tampal selepas ini supaya kanak-kanak berumur sepuluh tahun memahaminya.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Terangkan bila kala lampau digunakan dalam bahasa Itali, dengan tiga contoh.</translation>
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
        <source>Export Failed</source>
        <translation>Eksport Gagal</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Gagal memuatkan imej</translation>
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
        <source>Fitness Coach</source>
        <translation>Jurulatih Kecergasan</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Betulkan teks saya</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>E-mel susulan</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Nota susulan</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Untuk kanak-kanak</translation>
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
        <source>Formal complaint</source>
        <translation>Aduan rasmi</translation>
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
        <source>Get any idea explained in plain words.</source>
        <translation>Dapatkan penerangan sebarang idea dengan kata-kata mudah.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Beri analogi</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Pembetul Tatabahasa</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Bantuan praktikal untuk rumah, makanan dan perjalanan.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Sarapan sihat</translation>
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
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Bantu saya merancang bajet untuk perjalanan lima hari.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Senaman di rumah</translation>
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
        <source>Icebreakers</source>
        <translation>Pemecah suasana</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Penjana Imej</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Penjanaan imej gagal. Sila cuba lagi sebentar nanti.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Imej berjaya disimpan</translation>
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
        <translation>Input</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirasi</translation>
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
        <translation>Perkenalkan konsep kebarangkalian dalam bahasa yang mudah. Terangkan kesudahan, peristiwa, ruang sampel dan rumus kebarangkalian menggunakan contoh harian, diikuti soalan latihan beserta penyelesaian.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Jenis imej tidak sah…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Peringatan invois</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Huraian tugas</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Pastikan tumbuhan anda sihat
dengan tip pintar.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Isi penting</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Kata Kunci (Pilihan)</translation>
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
        <source>Learning</source>
        <translation>Pembelajaran</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Permohonan cuti</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Rancangan pengajaran</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Surat niat</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Cerah</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Buat senarai barang untuk percutian musim panas selama seminggu.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Buat kuiz lima soalan aneka pilihan tentang sejarah dunia.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Buat kuiz lima soalan tentang sains asas, dengan jawapan di hujungnya.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Buat kuiz sepuluh perkataan Inggeris untuk dipadankan dengan maksudnya.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Buat pelan mingguan untuk pemula yang mahu mula berlari.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Jadikan formal</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Jadikan lebih ringkas</translation>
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
        <source>Marketing plan</source>
        <translation>Pelan pemasaran</translation>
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
        <source>Meeting Planner</source>
        <translation>Perancang Mesyuarat</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Agenda mesyuarat</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Minit mesyuarat</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Nota mesyuarat</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Mesej Tidak Dihantar</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalis</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lagi</translation>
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
        <source>New Update Available</source>
        <translation>Kemas Kini Baharu Tersedia</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Surat berita</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Tiada Perbualan!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Tiada Program Mel</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Tiada program mel disediakan. Alamat sokongan telah disalin ke papan keratan:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Tiada sembang yang sepadan</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Perjanjian kerahsiaan</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tiada</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Bukan Sekarang</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Surat tawaran kerja</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Lukisan minyak</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Senarai semak orientasi</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Satu Tempat, Semua Alat ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Satu perenggan</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Ayat pembuka</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Buat rangka pembentangan sepuluh slaid tentang tenaga boleh baharu.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Rangka slaid dan isi ucapan.</translation>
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
        <source>Packing list</source>
        <translation>Senarai barang</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Surat perkongsian</translation>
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
        <source>Past tense</source>
        <translation>Kala lampau</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Tampal Teks</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Lakaran pensel</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Penilaian prestasi</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Fotografik</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Seni piksel</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Rancang percutian hujung minggu yang santai ke bandar di tepi laut.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Rancang perjalanan, laluan dan senarai barang.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Rancang, susun dan bentangkan kerja anda.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Penjagaan Tumbuhan</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Jadi pelayan di sebuah kafe di Jerman dan bercakap dengan saya dalam bahasa Jerman yang mudah.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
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
        <source>Policy document</source>
        <translation>Dokumen dasar</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Potret</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Surat kuasa wakil</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Berlatih bahasa baharu bersama tutor yang sabar.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Sediakan sebut harga daripada [syarikat anda] kepada [pelanggan] untuk [senarai produk atau perkhidmatan dengan kuantiti]. Sertakan keterangan item, harga seunit, jumlah, tempoh sah, syarat pembayaran dan penghantaran.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Menyediakan Kemas Kini…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Tonjolkan pengalaman anda sebaik mungkin.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Pembantu Pembentangan</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Kenyataan media</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Dasar Privasi</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Dasar privasi</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Penerangan produk</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Resume profesional</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Nota permulaan projek</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Pelan projek</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Gesaan</translation>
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
        <source>Quick dinner</source>
        <translation>Makan malam pantas</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Pembuat Kuiz</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Sebut harga</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Baca Kuat Tidak Tersedia</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Membaca jawapan dengan kuat memerlukan enjin pertuturan, seperti speech-dispatcher atau flite. Pasang salah satu untuk menggunakannya.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Idea Resipi</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Surat cadangan</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Cipta semula</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Surat rujukan</translation>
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
        <translation>Cadangan penyelidikan</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Surat perletakan jawatan</translation>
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
        <translation>Pratonton Hasil</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Pembina Resume</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Tulis semula teks yang akan saya tampal selepas ini dengan nada formal.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Tulis semula teks ini [Syarikat kami menyediakan penyelesaian cekap yang meningkatkan aliran kerja dan produktiviti merentas pelbagai platform.] supaya kedengaran lebih semula jadi, jelas dan manusiawi sambil mengekalkan maksud asalnya.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Main peranan</translation>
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
        <source>Service agreement</source>
        <translation>Perjanjian perkhidmatan</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Settings</source>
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
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Pendekkan teks yang akan saya tampal selepas ini kepada separuh dan kekalkan mesej utamanya.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Rutin mudah untuk kekal aktif.</translation>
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
        <source>Slide outline</source>
        <translation>Rangka slaid</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Hantaran &amp; Kapsyen
Media Sosial</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Pelan media sosial</translation>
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
        <source>Speaker notes</source>
        <translation>Nota penceramah</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Segi empat sama</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Prosedur operasi standard</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Henti</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Cerita</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Regangan</translation>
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
        <translation>Cadangkan makan malam pantas dengan pasta dan sayur-sayuran yang siap dalam dua puluh minit.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Cadangkan resipi yang menggunakan lebihan nasi dan telur.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Cadangkan rutin regangan ringkas untuk orang yang duduk sepanjang hari.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Cadangkan lima soalan pemecah suasana yang ringkas untuk mesyuarat pasukan jarak jauh.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Cadangkan tiga idea sarapan sihat untuk minggu yang sibuk.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Cadangkan tiga ayat pembuka yang kuat untuk ceramah tentang kerja berpasukan.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Ringkaskan teks yang akan saya tampal selepas ini dalam lima poin.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Ringkaskan teks yang akan saya tampal selepas ini dalam satu perenggan pendek.</translation>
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
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Ajar saya sepuluh frasa harian yang berguna dalam bahasa Sepanyol, berserta maksudnya.</translation>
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
        <source>Terms of service</source>
        <translation>Terma perkhidmatan</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Uji diri anda dengan soalan pantas.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Surat penghargaan</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Stor sembang tidak dapat dibuka, jadi sembang sesi ini hanya disimpan dalam memori dan akan hilang apabila Ploq ditutup.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Fail tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Fail yang dipilih melebihi had 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Pelayan tidak dapat dicapai. Mesej anda kembali dalam medan teks: semak sambungan anda dan hantar semula.</translation>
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
        <source>This answer was cut off before it ended.</source>
        <translation>Jawapan ini terputus sebelum selesai.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Fail ini dilindungi kata laluan dan tidak boleh diakses. Sila muat naik fail lain.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Versi ini tidak lagi disokong.
Kemas kini untuk terus menggunakan apl.</translation>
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
        <source>Travel Planner</source>
        <translation>Perancang Perjalanan</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Bajet perjalanan</translation>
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
        <source>Turn long text into its key points.</source>
        <translation>Jadikan teks panjang kepada isi pentingnya.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Jadikan tugas kerja saya tiga poin pencapaian untuk resume.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Jadikan nota mesyuarat kasar yang akan saya tampal selepas ini ringkasan kemas dengan tindakan susulan.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Fahami topik baharu langkah demi langkah.</translation>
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
        <source>Update App</source>
        <translation>Kemas Kini Apl</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Kemas Kini Sekarang</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Kemas Kini Diperlukan</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Kemas kini sekarang untuk menikmati ciri
dan perubahan terkini.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Muat Naik Sekarang</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Muat Naik Gambar Tumbuhan</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Muat naik atau seret &amp; lepas
imej anda di sini (Had: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Guna lebihan makanan</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Kosa kata</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Cat air</translation>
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
        <source>Weekend trip</source>
        <translation>Percutian hujung minggu</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Pelan mingguan</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Laporan status mingguan</translation>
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
        <source>Work</source>
        <translation>Kerja</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Selesaikan masalah algebra langkah demi langkah.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Sejarah dunia</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Tulis analisis SWOT untuk [syarikat atau produk]. Senaraikan kekuatan, kelemahan, peluang dan ancaman utama, setiap satu dengan penerangan ringkas, dan akhiri dengan tiga cadangan strategik.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Tulis permohonan bajet kepada [pelulus] sebanyak [amaun] untuk membiayai [projek atau pembelian]. Terangkan keperluan, pecahan kos, manfaat yang dijangka dan akibat jika tidak dibiayai.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Tulis cadangan perniagaan daripada [nama syarikat] yang menawarkan [produk atau perkhidmatan] kepada [pelanggan]. Sertakan ringkasan eksekutif, masalah pelanggan, penyelesaian yang dicadangkan, hasil serahan, jadual, harga dan langkah seterusnya.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Tulis dasar syarikat tentang [topik, cth. bekerja dari jauh] untuk [syarikat]. Sertakan tujuan, skop, peraturan, tanggungjawab, prosedur dan tarikh kuat kuasa.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Tulis profil syarikat untuk [nama syarikat], sebuah syarikat dalam industri [industri] yang ditubuhkan pada [tahun]. Terangkan misi, perkhidmatan, pelanggan utama, pasukan, pencapaian dan butiran hubungannya.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Tulis surat iringan untuk jawatan pembantu pemasaran.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Tulis surat iringan untuk jawatan [jawatan] di [syarikat]. Tonjolkan pengalaman saya dalam [bidang], pencapaian utama saya dan mengapa saya sesuai untuk peranan dan syarikat itu.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Tulis kajian kes tentang cara [pelanggan] menggunakan [produk atau perkhidmatan] untuk menyelesaikan [masalah]. Terangkan cabaran, penyelesaian, hasil yang boleh diukur dan sertakan petikan pelanggan.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Tulis e-mel susulan selepas mesyuarat dengan [orang atau syarikat] tentang [topik]. Ucapkan terima kasih, ringkaskan perkara yang dipersetujui, senaraikan langkah seterusnya dengan tarikh dan jemput mereka menambah apa-apa yang tertinggal.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Tulis surat aduan rasmi kepada [syarikat] tentang [masalah produk atau perkhidmatan] yang berlaku pada [tarikh]. Terangkan masalahnya, kesannya, apa yang telah saya cuba dan penyelesaian yang saya harapkan.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Tulis surat rasmi kepada [nama syarikat] yang mencadangkan perkongsian dalam bidang [bidang kerjasama]. Terangkan manfaat bersama, sumbangan setiap pihak dan cadangkan mesyuarat untuk membincangkan butirannya.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Tulis surat rasmi kepada [penerima] untuk memohon [apa yang anda perlukan]. Terangkan sebab permohonan, butiran berkaitan dan tarikh jawapan diperlukan.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Tulis e-mel mesra yang menolak tawaran tetapi masih membuka peluang.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Tulis huraian tugas untuk [jawatan] di [syarikat]. Sertakan gambaran peranan, tanggungjawab utama, kelayakan yang diperlukan, kemahiran pilihan, keadaan kerja dan cara memohon.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Tulis surat tawaran kerja kepada [nama calon] untuk jawatan [jawatan]. Nyatakan tarikh mula, gaji, faedah, waktu bekerja, pegawai atasan dan tarikh akhir untuk menerima.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Tulis permohonan cuti kepada [nama pengurus] untuk [jenis cuti] dari [tarikh mula] hingga [tarikh tamat] kerana [sebab]. Sebut pengaturan penyerahan tugas dan ketersediaan.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Tulis surat niat daripada [syarikat anda] kepada [pihak lain] yang menyatakan niat untuk [membeli, bekerjasama atau melabur] berkenaan [perkara]. Gariskan terma utama dan langkah seterusnya.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Tulis surat cadangan untuk [nama pelajar] yang memohon ke [program atau universiti]. Terangkan cara saya mengenalinya, kekuatan akademiknya, peribadinya dan mengapa dia akan berjaya.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Tulis surat kepada pelanggan [syarikat] yang mengumumkan [perubahan, cth. waktu operasi baharu atau perubahan harga] berkuat kuasa [tarikh]. Terangkan sebabnya, maksudnya bagi mereka dan siapa yang boleh dihubungi.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Tulis surat berita bulanan untuk [syarikat atau komuniti] bagi bulan [bulan]. Sertakan pengenalan ringkas, tiga berita, acara akan datang dan seruan bertindak.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Tulis ringkasan eksekutif satu halaman tentang [projek atau laporan] untuk pengurusan kanan. Nyatakan tujuan, penemuan utama, cadangan dan kesan yang dijangka dalam bahasa yang jelas dan ringkas.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Tulis penilaian prestasi untuk [nama pekerja], [jawatan], bagi tempoh [tempoh]. Nilai sasaran yang dicapai, kekuatan dan ruang penambahbaikan, serta tetapkan tiga sasaran untuk tempoh seterusnya.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Tulis peringatan pembayaran yang sopan kepada [pelanggan] tentang invois [nombor] berjumlah [amaun] yang perlu dibayar pada [tarikh]. Ulang butiran pembayaran dan minta mereka mengesahkan bila bayaran akan dibuat.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Tulis balasan yang sopan kepada e-mel yang meminta mesyuarat minggu depan.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Tulis kenyataan media yang mengumumkan [berita, cth. pelancaran produk] oleh [syarikat] pada [tarikh]. Sertakan tajuk, perenggan pembukaan yang kuat, petikan daripada [jurucakap], butiran penting dan latar belakang syarikat.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Tulis dasar privasi untuk [nama laman web atau aplikasi]. Terangkan data peribadi yang dikumpul, sebabnya, cara ia disimpan dan dilindungi, dengan siapa ia dikongsi dan cara pengguna boleh menggunakan hak mereka.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Tulis penerangan produk untuk [nama produk], sejenis [jenis produk] untuk [pelanggan sasaran]. Tonjolkan ciri utama, manfaat dan keistimewaannya dengan nada yang meyakinkan.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Tulis surat permohonan maaf yang profesional daripada [syarikat] kepada [pelanggan] tentang [masalah]. Akui masalah itu, bertanggungjawab, terangkan tindakan pembetulan dan tawarkan [pampasan].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Tulis surat perletakan jawatan yang profesional kepada [nama pengurus] di [syarikat]. Nyatakan hari bekerja terakhir saya, [tarikh], ucapkan terima kasih atas peluang yang diberi dan tawarkan bantuan semasa penyerahan tugas.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Tulis surat rujukan untuk [nama], yang bekerja sebagai [jawatan] di bawah seliaan saya dari [tarikh mula] hingga [tarikh tamat]. Terangkan tanggungjawab, kekuatan dan pencapaiannya.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Tulis cadangan penyelidikan tentang [topik penyelidikan]. Sertakan latar belakang, soalan kajian, objektif, metodologi, hasil yang dijangka, jadual dan tajuk bahagian rujukan.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Tulis e-mel susulan yang ringkas selepas temu duga kerja.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Tulis ringkasan profesional yang pendek untuk resume pembangun web junior.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Tulis prosedur operasi standard untuk [proses] di [syarikat]. Sertakan tujuan, skop, peranan, bahan yang diperlukan, arahan langkah demi langkah bernombor dan pemeriksaan kualiti.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Tulis ringkasan mesyuarat lembaga pengarah [organisasi] pada [tarikh] untuk pemegang saham. Liputi keputusan kewangan, keputusan strategik, resolusi yang diluluskan dan keutamaan akan datang.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Tulis sukatan untuk kursus [bilangan] minggu tentang [subjek] untuk [khalayak]. Sertakan penerangan kursus, objektif, topik mingguan, bacaan, tugasan, pemarkahan dan peraturan.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Tulis surat penghargaan kepada [penerima] atas [sebab]. Nyatakan penghargaan secara khusus, sebut perbezaan yang telah dibawa dan tutup dengan mesra dan profesional.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Tulis laporan status mingguan untuk [projek atau pasukan] bagi minggu [tarikh]. Ringkaskan kerja yang siap, kerja yang sedang berjalan, halangan, risiko dan keutamaan minggu hadapan.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Tulis agenda untuk mesyuarat pasukan selama sejam tentang pelancaran produk.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Tulis laporan tentang [insiden] yang berlaku di [lokasi] pada [tarikh]. Terangkan apa yang berlaku, orang yang terlibat, kesannya, tindakan segera yang diambil dan langkah pencegahan.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Tulis memo dalaman kepada [jabatan atau semua kakitangan] daripada [pengirim] tentang [topik]. Nyatakan tujuan, maklumat utama, perkara yang perlu dilakukan oleh kakitangan dan tarikh akhirnya.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Tulis garis panduan jenama untuk [nama jenama]. Terangkan misi, personaliti, nada suara, penggunaan logo, palet warna, tipografi dan contoh perkara yang patut dan tidak patut dilakukan.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Tulis e-mel yang jelas dengan nada yang sesuai.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Tulis minit rasmi mesyuarat [pasukan atau jawatankuasa] yang diadakan pada [tarikh]. Sertakan kehadiran, perkara agenda, ringkasan setiap perbincangan, keputusan yang dibuat dan tindakan susulan dengan pemilik serta tarikh akhir.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Tulis nota mesyuarat permulaan projek [nama projek]. Liputi objektif, skop, peranan dan tanggungjawab, pencapaian penting, pelan komunikasi dan soalan terbuka.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Tulis nota penceramah untuk slaid yang menunjukkan keputusan suku tahunan kami.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Tulis terma perkhidmatan untuk [nama laman web atau aplikasi], [penerangan ringkas]. Liputi penerimaan terma, akaun pengguna, penggunaan yang dibenarkan, pembayaran, harta intelek, penafian dan penamatan.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Penulisan</translation>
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
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Imej anda telah disimpan. Anda boleh melihatnya semula bila-bila masa</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Mesej anda dan sebarang fail yang dilampirkan, termasuk imej, PDF dan dokumen, dihantar kepada Google Gemini untuk menjana respons. Hanya kandungan yang anda pilih untuk dihantar akan dipindahkan, dan ia diproses di bawah terma dan dasar privasi mereka. Tiada data peribadi atau data peranti lain dikongsi dengan mereka.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Undang-undang</translation>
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
        <translation>💼 Perniagaan</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Mesyuarat</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Pemasaran</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Pejabat</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Kerjaya</translation>
    </message>
</context>
</TS>
