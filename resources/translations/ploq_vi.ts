<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>Kết xuất 3D</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>Một khu vườn Nhật Bản với hồ cá koi và cây cầu gỗ.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>Một nhà kính kiểu Victoria đầy những loài cây kỳ lạ.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>Rừng tre với những tia nắng xuyên qua.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>Một khu chợ đêm nhộn nhịp rực sáng với hàng trăm chiếc đèn lồng giấy.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>Một cảng vũ trụ tấp nập với tàu đến từ các thiên hà xa xôi.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>Một hẻm núi do dòng sông khoét sâu dưới bầu trời hồng.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>Một chú mèo phi hành gia lơ lửng trong tàu vũ trụ.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>Con đường hoa anh đào dẫn lên ngôi đền trên núi.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>Một thành phố cơ khí nơi mọi tòa nhà đều có bánh răng.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>Một rạn san hô rực rỡ đầy cá nhiệt đới.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>Một căn nhà gỗ ấm cúng bên ngọn núi phủ tuyết.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>Một gian bếp ấm cúng với ổ bánh mì mới nướng đang nguội trên bàn.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>Một thư viện ấm cúng với ghế bành và lò sưởi lách tách.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>Một góc đọc sách ấm cúng bên khung cửa sổ mưa.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>Một hang động pha lê lấp lánh đá quý tím và xanh.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>Một con hẻm cyberpunk với hình ảnh ba chiều và lỗ thông hơi bốc khói.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>Một đoàn lạc đà băng qua những đụn cát vàng.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>Một ốc đảo sa mạc với hàng cọ cao dưới ánh hoàng hôn rực lửa.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>Một con rồng ngủ trên núi tiền vàng.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>Một ngôi làng tiên được xây bên trong những cây nấm khổng lồ.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>Một gia đình chim cánh cụt quây quần bên nhau trong bão tuyết.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>Cánh đồng hoa hướng dương trải dài tới những dãy núi xa.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>Cánh đồng tulip với cối xay gió ở phía sau.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>Một đoàn thuyền giấy trôi dọc con phố mưa.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>Hòn đảo lơ lửng với thác nước đổ xuống những tầng mây.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>Lễ hội thả đèn lồng trên dòng sông êm đềm.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>Một cầu tàu mờ sương vươn ra biển xám lặng yên.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>Một thác nước đóng băng lấp lánh dưới nắng đông.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>Một thành phố tương lai trên sao Hỏa với các công trình mái vòm và cảnh quan được cải tạo.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>Một thành phố tương lai với xe bay và đèn neon.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>Một đoàn tàu tương lai lướt qua đường hầm kính.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>Một con rùa khổng lồ cõng ngôi làng nhỏ trên mai.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>Một cây khổng lồ nâng đỡ thành phố rực sáng trên những cành cây.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>Một thành phố mái vòm kính dưới đáy đại dương.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>Một đàn sứa phát sáng trôi dạt trong đại dương tối tăm.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>Một nhà thờ gô-tích được thắp sáng bằng nến lúc nửa đêm.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>Một phòng khiêu vũ lộng lẫy với đèn chùm vàng và những vũ công.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>Một dinh thự ma ám trên đồi giữa cơn giông bão.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>Một đàn ngựa hoang phi nước đại trên thảo nguyên rộng lớn.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>Ngôi nhà kiểu hobbit xây vào sườn đồi cỏ xanh.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>Lễ hội khinh khí cầu trên những ngọn đồi xanh nhấp nhô.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>Một chú chim ruồi hút mật từ bông hoa rực rỡ.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>Một hiệp sĩ đối mặt với người khổng lồ đá trong thành phố đổ nát.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>Cánh đồng oải hương ở Provence vào giờ vàng.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>Ngọn hải đăng sừng sững trước đại dương bão tố.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>Một lễ hội rộn ràng với vòng đu quay lúc chạng vạng.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>Con đường vắng vẻ xuyên sa mạc dưới bầu trời đầy sao.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>Một cửa hàng thuốc phép đầy những chiếc bình phát sáng.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>Một chú sư tử uy nghi nằm nghỉ trên tảng đá lúc hoàng hôn.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>Một đồng cỏ hoa dại với bướm bay vào mùa xuân.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>Một ngôi làng thời trung cổ đang mừng lễ hội mùa màng.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>Một đầm phá nàng tiên cá ẩn sau vách đá ven biển.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>Hồ nước trên núi phản chiếu những đỉnh tuyết lúc bình minh.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>Một ngôi làng miền núi với những thửa ruộng bậc thang.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>Một khu rừng huyền bí với những cây phát sáng dưới bầu trời đầy sao.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>Một khu trò chơi điện tử rực đèn neon từ thập niên tám mươi.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>Một chú gấu trúc ăn tre trong khu rừng núi mờ sương.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>Một tu viện thiền yên bình giữa rừng tre.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>Một con phượng hoàng bay lên từ ngọn lửa giữa bầu trời tối.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>Một con tàu cướp biển chống chọi sóng dữ dưới trăng tròn.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>Một con gấu Bắc Cực và con non đi trên băng giá Bắc Cực.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>Một bến cảng yên tĩnh lúc bình minh với thuyền đánh cá và hải âu.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>Con phố mưa phản chiếu những tấm biển cửa hàng đầy màu sắc.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>Một chú cáo đỏ cuộn tròn ngủ trong rừng thông phủ tuyết.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>Dòng sông uốn lượn qua hẻm núi đá đỏ.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>Một người máy làm vườn chăm sóc hoa trong nhà kính.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>Một khu vườn sân thượng nhìn ra thành phố lấp lánh về đêm.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>Một chiếc thuyền buồm trôi trên biển lặng lúc hoàng hôn.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>Một samurai đứng giữa cánh đồng cỏ cao lúc chạng vạng.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>Một phòng thí nghiệm ngầm bí mật nơi các nhà khoa học điên rồ làm thí nghiệm cấm.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>Một bãi biển yên bình với hàng dừa và làn nước trong vắt.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>Một ngôi làng yên giấc dưới lớp tuyết mới rơi.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>Một quán cà phê nhỏ trên con phố lát đá ở Paris.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>Một con báo tuyết rình rập dọc sườn núi đá.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>Một căn nhà gỗ trên núi tuyết tỏa ánh sáng ấm áp.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>Một con cú tuyết đậu trên cành dưới ánh cực quang.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>Một trạm vũ trụ quay quanh hành tinh có vành đai lúc bình minh.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>Một chú cá voi vũ trụ bơi qua tinh vân rực rỡ.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>Một khí cầu steampunk bay trên thành phố tháp đồng thau.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>Một cơn bão lá thu đầy màu sắc trong công viên thành phố.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>Một nghệ sĩ đường phố chơi vĩ cầm dưới mưa.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>Một chú nhím nhỏ quàng khăn trong khu rừng mùa thu.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>Một nhà ga trên mây với những đoàn tàu bay.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>Một ngôi làng nhà trên cây nối với nhau bằng cầu dây.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>Một hòn đảo nhiệt đới nhìn từ trên cao với làn nước ngọc lam.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>Một chiến thuyền Viking băng qua những vịnh hẹp băng giá.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>Một chiếc xe cổ đỗ cạnh quán ăn trên Đường 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>Một đoàn tàu cổ băng qua cây cầu đá vào mùa thu.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>Một ngọn núi lửa phun trào dưới bầu trời đêm đầy sao.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>Thác nước đổ xuống hồ nước màu ngọc lam giữa rừng rậm.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>Một xứ sở kẹo ngọt kỳ diệu với cây kẹo mút và dòng sông ca cao.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>Tòa tháp của phù thủy với sách và bảo vật ma thuật.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>Tên doanh nghiệp AI</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>Tạo tên doanh nghiệp AI</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>Tạo tài liệu AI</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>Nhân hóa văn bản AI</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>Tạo ảnh AI</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>Tạo mật khẩu AI</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>Gợi ý AI</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Thành tích</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Thêm chữ cái</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Thêm chữ số</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Thêm ảnh và tệp</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Thêm ký tự đặc biệt</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Chương trình họp</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Chương trình và ghi chú cho các cuộc họp hiệu quả.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>Một công viên giải trí bỏ hoang phủ đầy dây leo.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>Cần có kết nối Internet để tiếp tục.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>Một ngôi đền cổ ẩn sâu trong khu rừng nhiệt đới mù sương.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>Một phi hành gia cắm cờ trên hành tinh xa lạ.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>Một thành phố của tộc tiên giữa những cây cổ thụ khổng lồ.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>Một lâu đài bị phù phép trên đỉnh đồi bao quanh bởi sương mù.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>Một khu rừng phép thuật nơi cây cối hát những bài ca xưa.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>Một hiệu sách cũ với những kệ sách cao ngất và chú mèo đang ngủ.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>Một vương quốc dưới nước với cung điện san hô và những chú cá phát sáng.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Thư thông báo</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Thư xin lỗi</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>Giao diện ứng dụng</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Bạn có chắc muốn xóa tất cả cuộc trò chuyện? Không thể hoàn tác thao tác này.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Bạn có chắc muốn xóa cuộc trò chuyện này? Không thể hoàn tác thao tác này.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Phong cách nghệ thuật</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Hãy hỏi bất kỳ câu hỏi toán học nào hoặc chọn chủ đề bạn muốn học.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Tỷ lệ khung hình</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Mô hình này không hỗ trợ tệp đính kèm</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Khoa học cơ bản</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Phù hợp để chia sẻ
và in</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Tóm tắt cuộc họp hội đồng quản trị</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Cẩm nang thương hiệu</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Đề nghị ngân sách</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Xây nền tảng vững chắc về phương trình bậc nhất.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Loại hình kinh doanh</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Dàn ý kế hoạch kinh doanh</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Đề xuất kinh doanh</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>Khi tiếp tục, bạn đồng ý với </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Tính chính xác diện tích hình tròn.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Tính diện tích hình tròn với bán kính đã cho. Trình bày đầy đủ công thức, giải thích từng bước tính, thay số chính xác và đưa ra đáp án cuối cùng với đơn vị phù hợp.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Lịch sử trò chuyện</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Đã lưu cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Chọn định dạng tệp</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Điện ảnh</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Điện ảnh</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Cổ điển</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Khối mã</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Đồng nghiệp</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Thông báo nội bộ</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Hồ sơ công ty</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>So sánh hai ý</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Giải thích khái niệm</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Tự tin</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Đổi số thập phân sang phân số tối giản.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Chuyển đoạn văn mang giọng AI này [Nền tảng sử dụng AI để tạo ra câu trả lời nhanh, chính xác và phù hợp ngữ cảnh.] thành ngôn ngữ tự nhiên, chuyên nghiệp và dễ đọc.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Nấu món ngon từ những gì bạn có.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Đã sao chép vào bảng nhớ tạm</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Sao chép mật khẩu</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Sửa ngữ pháp và chính tả mà vẫn giữ giọng văn của bạn.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Sửa ngữ pháp và chính tả của văn bản tôi sắp dán mà không thay đổi ý nghĩa.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Đề cương khóa học</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Thư xin việc</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Lập kế hoạch kinh doanh cho một [loại hình kinh doanh] tại [thành phố hoặc khu vực]. Trình bày mô tả doanh nghiệp, thị trường mục tiêu, đối thủ cạnh tranh, chiến lược tiếp thị, vận hành, đội ngũ quản lý và tổng quan tài chính ba năm.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Lập dàn ý chi tiết cho bài luận lập luận rằng [luận điểm]. Đưa ra mở bài nêu luận điểm, ba phần thân bài với lập luận và dẫn chứng, phản biện và kết luận.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Soạn giáo án cho tiết [môn học] dài [thời lượng] phút về [chủ đề] dành cho [lớp hoặc trình độ]. Bao gồm mục tiêu học tập, tài liệu, phần mở đầu, hoạt động, đánh giá và bài tập về nhà.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Lập kế hoạch tiếp thị cho [sản phẩm hoặc dịch vụ] hướng tới [đối tượng mục tiêu]. Bao gồm mục tiêu, định vị, kênh, lịch nội dung ba tháng, ngân sách và chỉ số thành công.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Tạo CV chuyên nghiệp cho [tên], [chức danh] với [số] năm kinh nghiệm trong lĩnh vực [lĩnh vực]. Bao gồm tóm tắt hồ sơ, kỹ năng chính, kinh nghiệm làm việc kèm thành tích, học vấn và chứng chỉ.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Lập kế hoạch dự án cho [tên dự án]. Bao gồm mục tiêu, phạm vi, sản phẩm bàn giao, tiến độ với các mốc, vai trò trong nhóm, ngân sách, rủi ro và cách báo cáo tiến độ.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Soạn tài liệu ôn tập cho [môn học hoặc kỳ thi] bao gồm [chủ đề]. Tóm tắt khái niệm chính, định nghĩa và công thức, và thêm mười câu hỏi luyện tập kèm đáp án.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Tạo một bài tập tại nhà hai mươi phút không cần dụng cụ.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Lập kế hoạch mạng xã hội hai tuần cho [thương hiệu] trên [nền tảng]. Nêu mục tiêu từng tuần và một bài đăng mỗi ngày kèm nội dung, định dạng và thời gian gợi ý.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Lập chương trình cho cuộc họp [thời lượng] phút về [chủ đề] với [người tham gia]. Liệt kê từng mục kèm người trình bày và khung giờ, và nêu mục tiêu của cuộc họp.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Lập danh sách kiểm tra hội nhập cho [chức danh] mới gia nhập [công ty]. Sắp xếp theo trước ngày đầu tiên, ngày đầu tiên, tuần đầu tiên và tháng đầu tiên, kèm người phụ trách cho từng việc.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Tạo và chỉnh sửa tài liệu
dễ dàng.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Câu chuyện khách hàng</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Câu nói hằng ngày</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Ngày tạo</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Từ chối lời mời</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Xóa tất cả cuộc trò chuyện?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Xóa cuộc trò chuyện?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Mô tả hình ảnh của bạn...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Tải xuống DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Tải xuống PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Tải xuống TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Đang tải xuống</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Soạn giấy ủy quyền có giới hạn, theo đó [bên ủy quyền] ủy quyền cho [bên được ủy quyền] thực hiện [công việc cụ thể] từ [ngày bắt đầu] đến [ngày kết thúc]. Nêu các quyền được giao, giới hạn của chúng và cách chấm dứt.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Soạn thỏa thuận bảo mật hai chiều giữa [bên A] và [bên B] cho các trao đổi về [mục đích]. Bao gồm định nghĩa thông tin bảo mật, nghĩa vụ, ngoại lệ, thời hạn và luật áp dụng.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Soạn hợp đồng thuê nhà ở cho [địa chỉ bất động sản] giữa [bên cho thuê] và [bên thuê]. Bao gồm tiền thuê, tiền đặt cọc, thời hạn thuê, nghĩa vụ bảo trì, nội quy và thời hạn báo trước.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Soạn hợp đồng dịch vụ giữa [nhà cung cấp dịch vụ] và [khách hàng] cho [mô tả dịch vụ]. Trình bày phạm vi, phí, điều kiện thanh toán, thời hạn, chấm dứt, trách nhiệm pháp lý và bảo mật.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Soạn, trau chuốt và viết lại văn bản cho mọi dịp.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Sửa tin nhắn</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Sửa tiêu đề</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Tài liệu chỉnh sửa được
có định dạng</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>Trợ lý email</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Nhập văn bản tại đây...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Nhập lời nhắc của bạn tại đây...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Nhập yêu cầu riêng của bạn...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Dàn ý bài luận</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Đời sống hằng ngày</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Mọi thứ bạn cần để tạo, quản lý và bảo mật.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Sôi động</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Tóm tắt điều hành</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Giải thích quá trình quang hợp bằng lời đơn giản.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Giải thích cách Internet hoạt động bằng một phép so sánh đời thường.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Giải thích cách tính phần trăm tăng bằng công thức đúng. Đi qua từng bước với ví dụ thực tế, giải thích cách hiểu kết quả và kèm bài tập thực hành.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Giải thích rõ ràng từng bước cách đổi số thập phân sang phân số. Kèm ví dụ về số thập phân hữu hạn và vô hạn tuần hoàn, đồng thời minh họa cách rút gọn phân số cuối cùng.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Giải thích từng bước cách giải phương trình bậc hai. Trình bày các phương pháp như phân tích thành nhân tử, đưa về bình phương đầy đủ và công thức nghiệm. Kèm ví dụ có lời giải, giải thích khi nào nên dùng từng phương pháp và nêu các lỗi thường gặp cần tránh.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Giải thích tỉ số và tỉ lệ thức một cách rõ ràng, dễ hiểu. Minh họa cách rút gọn tỉ số, giải bài toán tỉ lệ và áp dụng các khái niệm này vào tình huống thực tế với ví dụ có lời giải.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Giải thích đơn giản</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Giải thích định lý Pythagore một cách đơn giản. Mô tả cách áp dụng cho tam giác vuông, minh họa công thức bằng ví dụ thực tế và đưa ra bài tập kèm lời giải từng bước.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Giải thích sự khác nhau giữa thời tiết và khí hậu.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Giải thích văn bản tôi sắp dán sao cho một đứa trẻ mười tuổi cũng hiểu được.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Giải thích khi nào dùng thì quá khứ trong tiếng Ý, kèm ba ví dụ.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Khám phá Ploq</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Khám phá kiến thức cơ bản về xác suất.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Xuất cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Xuất không thành công</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Không thể tải ảnh</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Gia đình</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Nghệ thuật kỳ ảo</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>Đã lưu tệp.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Tệp quá lớn</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Tìm cái tên hoàn hảo cho
dự án của bạn.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Huấn luyện viên thể hình</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Sửa văn bản của tôi</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Email theo dõi</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Thư theo dõi</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>Cho trẻ em</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>Để chỉnh sửa
nhiều</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Trang trọng</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Khiếu nại chính thức</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Bạn bè</translation>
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
        <translation>Chung</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Tạo ảnh
bằng AI</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Tạo tên</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Tạo mật khẩu mạnh
và an toàn.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Mọi ý tưởng đều được giải thích bằng lời đơn giản.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Dùng phép so sánh</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Sửa ngữ pháp</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Trợ giúp tiện lợi cho việc nhà, ăn uống và du lịch.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Bữa sáng lành mạnh</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Xin chào!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Trợ giúp &amp; Hỗ trợ</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Giúp tôi lập ngân sách cho chuyến đi năm ngày.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Tập tại nhà</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>Hôm nay tôi có thể giúp gì cho bạn?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Nhân hóa nội dung [Ứng dụng có các tính năng nâng cao giúp cải thiện tương tác người dùng và tạo ra trải nghiệm liền mạch.] bằng cách cải thiện độ dễ đọc, giọng điệu và mạch văn mà không thay đổi thông điệp.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Tôi đã hiểu</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Phá băng</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Tạo ảnh</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Tạo ảnh không thành công. Vui lòng thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Đã lưu ảnh thành công</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Báo cáo sự cố</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Ngành nghề</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Đầu vào</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Truyền cảm hứng</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Đang cài đặt…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Không có Internet</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Giới thiệu khái niệm xác suất bằng ngôn ngữ đơn giản. Giải thích kết quả, biến cố, không gian mẫu và công thức xác suất qua ví dụ đời thường, sau đó là bài tập kèm lời giải.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Loại ảnh không hợp lệ…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Nhắc thanh toán hóa đơn</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Mô tả công việc</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Giữ cây khỏe mạnh với
mẹo thông minh.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Ý chính</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Từ khóa (tùy chọn)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Gia sư ngôn ngữ</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Dài</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Học Toán
và giải
bài tập
dễ dàng.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Học phân số qua ví dụ đơn giản.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Học kiến thức cơ bản về phân tích đa thức thành nhân tử.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Học cách tính phần trăm tăng.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Học tập</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Đơn xin nghỉ phép</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Giáo án</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Thư bày tỏ ý định</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Lập danh sách hành lý cho kỳ nghỉ hè một tuần.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Tạo một bài trắc nghiệm năm câu về lịch sử thế giới.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Tạo một bài kiểm tra năm câu về khoa học cơ bản, kèm đáp án ở cuối.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Tạo một bài kiểm tra ghép mười từ tiếng Anh với nghĩa của chúng.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Lập kế hoạch tuần cho người mới muốn bắt đầu chạy bộ.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Trang trọng hơn</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Ngắn gọn hơn</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Giúp văn bản tự nhiên
và cuốn hút.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Làm cho đoạn văn này [Cảm ơn bạn đã kiên nhẫn trong khi đội ngũ của chúng tôi khắc phục sự cố nhanh nhất có thể.] bớt máy móc và trở nên tự nhiên, chuyên nghiệp, cuốn hút hơn.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Kế hoạch tiếp thị</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Thành thạo giải phương trình bậc hai.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Gia sư Toán</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Vừa</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Lập kế hoạch họp</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Chương trình cuộc họp</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Biên bản cuộc họp</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Biên bản họp</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Chưa gửi được tin nhắn</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Tối giản</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Độ dài tên mong muốn</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Cuộc trò chuyện mới</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>Có bản cập nhật mới</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Bản tin</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>Chưa có cuộc trò chuyện!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Không có ứng dụng thư</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>Chưa thiết lập ứng dụng thư nào. Địa chỉ hỗ trợ đã được sao chép vào bảng nhớ tạm:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Không có cuộc trò chuyện phù hợp</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Thỏa thuận bảo mật</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Thư mời nhận việc</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Tranh sơn dầu</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Danh sách kiểm tra hội nhập</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>Một nơi, mọi công cụ ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Một đoạn văn</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Câu mở đầu</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Lập dàn ý cho bài thuyết trình mười trang chiếu về năng lượng tái tạo.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Lập dàn ý cho trang chiếu và các ý chính.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Đầu ra</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Danh sách hành lý</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Thư hợp tác</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Tạo mật khẩu</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Độ dài mật khẩu</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Thì quá khứ</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Dán văn bản</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Phác thảo bút chì</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Đánh giá hiệu suất</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Nhiếp ảnh</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Lên kế hoạch cho một chuyến đi cuối tuần thư thả đến một thành phố ven biển.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Lên kế hoạch chuyến đi, lộ trình và danh sách hành lý.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Lên kế hoạch, sắp xếp và trình bày công việc của bạn.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Chăm sóc cây</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Đóng vai người phục vụ trong một quán cà phê ở Đức và nói chuyện với tôi bằng tiếng Đức đơn giản.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot là ứng dụng độc lập của bên thứ ba. Chúng tôi không liên kết, không được Google hay Gemini xác nhận hoặc tài trợ. Chúng tôi dùng API của Google để cung cấp các tính năng AI.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: Chatbot AI</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Văn bản chính sách</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Chân dung</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Giấy ủy quyền</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Luyện một ngôn ngữ mới với gia sư kiên nhẫn.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Chuẩn bị báo giá từ [công ty của bạn] gửi [khách hàng] cho [danh sách sản phẩm hoặc dịch vụ kèm số lượng]. Bao gồm mô tả mặt hàng, đơn giá, tổng cộng, thời hạn hiệu lực, điều kiện thanh toán và giao hàng.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Đang chuẩn bị cập nhật…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Thể hiện kinh nghiệm của bạn một cách tốt nhất.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Trợ lý thuyết trình</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Thông cáo báo chí</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Mô tả sản phẩm</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Chuyên nghiệp</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>CV chuyên nghiệp</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Ghi chú khởi động dự án</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Kế hoạch dự án</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Câu lệnh</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Tệp PDF được bảo vệ.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Giới thiệu dễ hiểu về phương trình bậc nhất. Giải thích biến, hằng số, hệ số và cách giải phương trình bậc nhất một ẩn bằng ví dụ từng bước và bài tập thực hành.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Bữa tối nhanh</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Tạo câu đố</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Báo giá</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Không thể đọc to</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Để đọc to câu trả lời, cần có công cụ giọng nói như speech-dispatcher hoặc flite. Hãy cài đặt một công cụ để sử dụng.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Ý tưởng nấu ăn</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Thư giới thiệu học tập</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Tạo lại</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Thư giới thiệu công việc</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Trau chuốt đoạn văn sau [Cuộc họp được tổ chức để xem xét tình hình dự án, đánh giá tiến độ và xác định những vấn đề cần chú ý.] để nghe chân thực, trôi chảy và dễ đọc.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Tạo lại</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Gỡ tệp đính kèm để bật tìm kiếm web</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Tắt tìm kiếm web để đính kèm tệp</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Hợp đồng thuê nhà</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Trả lời lịch sự</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Thư đề nghị</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Đề xuất nghiên cứu</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Đơn xin nghỉ việc</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Độ phân giải</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Xem trước kết quả</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Tạo sơ yếu lý lịch</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Viết lại văn bản tôi sắp dán bằng giọng trang trọng.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Viết lại đoạn văn này [Công ty chúng tôi cung cấp các giải pháp hiệu quả giúp cải thiện quy trình làm việc và năng suất trên nhiều nền tảng.] sao cho tự nhiên, rõ ràng và gần gũi hơn mà vẫn giữ nguyên ý nghĩa ban đầu.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Nhập vai</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>Phân tích SWOT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Lưu dưới dạng .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Lưu dưới dạng DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Lưu dưới dạng PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Lưu dưới dạng TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Lưu dưới dạng tài liệu Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Tìm cuộc trò chuyện...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Tìm kiếm trên web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Hợp đồng dịch vụ</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Chia sẻ với bạn bè</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Ngắn</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Rút ngắn một nửa văn bản tôi sắp dán mà vẫn giữ thông điệp chính.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Bài tập đơn giản để luôn năng động.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Rút gọn biểu thức đại số dễ dàng.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Rút gọn từng bước biểu thức đại số đã cho. Gộp các hạng tử đồng dạng, áp dụng quy tắc đại số khi cần và giải thích mỗi phép biến đổi cho đến khi đạt dạng đơn giản nhất.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Dàn ý trang chiếu</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Bài đăng &amp; chú thích
mạng xã hội</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Kế hoạch mạng xã hội</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Giải bài toán đại số và trình bày rõ ràng từng bước. Giải thích lập luận của mỗi bước, rút gọn biểu thức cẩn thận và kiểm tra để chắc chắn đáp án cuối cùng là đúng.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Đọc to</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Ghi chú người thuyết trình</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Vuông</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Quy trình thao tác chuẩn</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Tin</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Giãn cơ</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Tài liệu ôn tập</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Phong cách</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Gợi ý một bữa tối nhanh với mì Ý và rau củ, nấu xong trong hai mươi phút.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Gợi ý một công thức dùng cơm thừa và trứng.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Gợi ý một bài giãn cơ ngắn cho người ngồi cả ngày.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Gợi ý năm câu hỏi phá băng ngắn cho cuộc họp nhóm từ xa.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Gợi ý ba món ăn sáng lành mạnh cho một tuần bận rộn.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Gợi ý ba câu mở đầu ấn tượng cho bài nói về làm việc nhóm.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Tóm tắt văn bản tôi sắp dán thành năm gạch đầu dòng.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Tóm tắt văn bản tôi sắp dán trong một đoạn ngắn.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Trình tóm tắt</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>Tệp TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Đối tượng mục tiêu</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Hướng dẫn từng bước cách phân tích đa thức thành nhân tử. Giải thích các kỹ thuật phổ biến như đặt nhân tử chung lớn nhất, phân tích tam thức và nhận biết hằng đẳng thức, kèm ví dụ có lời giải.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Dạy tôi mười câu tiếng Tây Ban Nha hữu ích hằng ngày, kèm nghĩa.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Dạy kiến thức cơ bản về phân số theo cách dễ hiểu cho người mới bắt đầu. Giải thích phân số bằng nhau, rút gọn và so sánh phân số, cùng các phép tính cơ bản với ví dụ rõ ràng và bài tập.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Điều khoản &amp; Điều kiện</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Tự kiểm tra bằng các câu hỏi nhanh.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Thư cảm ơn</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Không thể mở kho lưu trữ trò chuyện, nên các cuộc trò chuyện trong phiên này chỉ được giữ trong bộ nhớ và sẽ mất khi thoát Ploq.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Không thể lưu tệp.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Tệp đã chọn vượt quá giới hạn 10 MB.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>Không thể kết nối tới máy chủ. Tin nhắn của bạn đã được đưa lại vào ô nhập: hãy kiểm tra kết nối rồi gửi lại.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Xử lý AI bởi bên thứ ba</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>Câu trả lời này đã bị ngắt trước khi kết thúc.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Tệp này được bảo vệ bằng mật khẩu và không thể truy cập. Vui lòng tải lên tệp khác.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>Phiên bản này không còn được hỗ trợ.
Hãy cập nhật để tiếp tục sử dụng ứng dụng.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Chu đáo</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Giọng điệu</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Lập kế hoạch du lịch</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Ngân sách du lịch</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Mô hình thịnh hành</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Công cụ thịnh hành</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Thử ví dụ</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Biến ý tưởng thành hình ảnh
ấn tượng trong tích tắc.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Rút văn bản dài thành các ý chính.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Biến các nhiệm vụ công việc của tôi thành ba gạch đầu dòng thành tích cho sơ yếu lý lịch.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Biến ghi chú họp sơ sài tôi sắp dán thành bản tóm tắt gọn gàng kèm các việc cần làm.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Hiểu chủ đề mới từng bước một.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Hiểu rõ tỉ số và tỉ lệ thức.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Hiểu định lý Pythagore qua ví dụ.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Cập nhật ứng dụng</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Cần cập nhật</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Cập nhật ngay để trải nghiệm các tính năng
và thay đổi mới nhất.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Tải lên ngay</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Tải ảnh cây lên</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Tải lên hoặc kéo và thả
ảnh của bạn vào đây (Giới hạn: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Tận dụng đồ thừa</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Từ vựng</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Màu nước</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Tìm kiếm web</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Mô hình này không hỗ trợ tìm kiếm web</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Chuyến đi cuối tuần</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Kế hoạch tuần</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Cập nhật tình hình hằng tuần</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Chào mừng bạn đến với Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>Đây là cây gì và bạn thấy tình trạng của nó trong ảnh này như thế nào?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Tài liệu Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Những từ bạn muốn có trong tên doanh nghiệp.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Công việc</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Giải bài toán đại số từng bước.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>Lịch sử thế giới</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Viết phân tích SWOT cho [công ty hoặc sản phẩm]. Liệt kê các điểm mạnh, điểm yếu, cơ hội và thách thức chính, mỗi mục kèm giải thích ngắn, và kết thúc bằng ba khuyến nghị chiến lược.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Viết đề nghị ngân sách gửi [người phê duyệt] số tiền [số tiền] để tài trợ [dự án hoặc khoản mua]. Giải thích nhu cầu, cơ cấu chi phí, lợi ích dự kiến và hậu quả nếu không được cấp.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Viết một đề xuất kinh doanh của [tên công ty] cung cấp [sản phẩm hoặc dịch vụ] cho [khách hàng]. Bao gồm tóm tắt điều hành, vấn đề của khách hàng, giải pháp đề xuất, sản phẩm bàn giao, tiến độ, giá cả và các bước tiếp theo.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Viết chính sách công ty về [chủ đề, ví dụ làm việc từ xa] cho [công ty]. Bao gồm mục đích, phạm vi, quy định, trách nhiệm, quy trình và ngày có hiệu lực.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Viết hồ sơ công ty cho [tên công ty], một công ty trong ngành [ngành] được thành lập năm [năm]. Mô tả sứ mệnh, dịch vụ, khách hàng chính, đội ngũ, thành tựu và thông tin liên hệ.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Viết thư xin việc cho vị trí trợ lý marketing.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Viết thư xin việc cho vị trí [chức danh] tại [công ty]. Làm nổi bật kinh nghiệm của tôi trong lĩnh vực [lĩnh vực], những thành tích chính và lý do tôi phù hợp với vai trò và công ty.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Viết nghiên cứu điển hình về cách [khách hàng] dùng [sản phẩm hoặc dịch vụ] để giải quyết [vấn đề]. Mô tả thách thức, giải pháp, kết quả đo lường được và kèm một trích dẫn của khách hàng.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Viết email theo dõi sau cuộc gặp với [người hoặc công ty] về [chủ đề]. Cảm ơn họ, tóm tắt những gì đã thống nhất, liệt kê các bước tiếp theo kèm ngày và mời họ bổ sung điều còn thiếu.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Viết thư khiếu nại chính thức gửi [công ty] về [vấn đề sản phẩm hoặc dịch vụ] xảy ra ngày [ngày]. Mô tả vấn đề, tác động, những gì tôi đã thử và cách giải quyết tôi mong đợi.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Viết thư trang trọng gửi [tên công ty] đề xuất hợp tác trong lĩnh vực [lĩnh vực hợp tác]. Giải thích lợi ích đôi bên, đóng góp của mỗi bên và đề xuất một cuộc họp để bàn chi tiết.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Viết thư trang trọng gửi [người nhận] đề nghị [điều bạn cần]. Giải thích lý do đề nghị, các chi tiết liên quan và hạn cần phản hồi.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Viết một email thân thiện từ chối lời mời nhưng vẫn để ngỏ cơ hội.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Viết bản mô tả công việc cho vị trí [chức danh] tại [công ty]. Bao gồm tổng quan vai trò, trách nhiệm chính, yêu cầu bằng cấp, kỹ năng ưu tiên, điều kiện làm việc và cách ứng tuyển.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Viết thư mời nhận việc gửi [tên ứng viên] cho vị trí [chức danh]. Nêu ngày bắt đầu, mức lương, phúc lợi, giờ làm việc, người quản lý trực tiếp và hạn chấp nhận.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Viết đơn xin nghỉ phép gửi [tên quản lý] để nghỉ [loại nghỉ phép] từ [ngày bắt đầu] đến [ngày kết thúc] vì [lý do]. Nêu việc bàn giao và khả năng liên lạc.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Viết thư bày tỏ ý định từ [công ty của bạn] gửi [bên kia] thể hiện ý định [mua, hợp tác hoặc đầu tư] liên quan đến [vấn đề]. Nêu các điều khoản chính và bước tiếp theo.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Viết thư giới thiệu cho [tên học sinh] ứng tuyển vào [chương trình hoặc trường đại học]. Mô tả tôi biết em ấy như thế nào, điểm mạnh học tập, tính cách và lý do em ấy sẽ thành công.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Viết thư gửi khách hàng của [công ty] thông báo [thay đổi, ví dụ giờ mở cửa mới hoặc thay đổi giá] có hiệu lực từ [ngày]. Giải thích lý do, ý nghĩa đối với họ và người cần liên hệ.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Viết bản tin hằng tháng cho [công ty hoặc cộng đồng] tháng [tháng]. Bao gồm lời mở đầu ngắn, ba tin tức, một sự kiện sắp tới và lời kêu gọi hành động.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Viết bản tóm tắt điều hành dài một trang về [dự án hoặc báo cáo] cho ban lãnh đạo cấp cao. Nêu mục đích, các phát hiện chính, khuyến nghị và tác động dự kiến bằng ngôn ngữ rõ ràng, súc tích.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Viết bản đánh giá hiệu suất cho [tên nhân viên], [chức danh], trong giai đoạn [giai đoạn]. Đánh giá các mục tiêu đã đạt, điểm mạnh, điểm cần cải thiện và đặt ba mục tiêu cho giai đoạn tiếp theo.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Viết thư nhắc thanh toán lịch sự gửi [khách hàng] về hóa đơn số [số] trị giá [số tiền], đến hạn ngày [ngày]. Nhắc lại thông tin thanh toán và đề nghị xác nhận thời điểm thanh toán.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Viết thư trả lời lịch sự cho một email đề nghị gặp mặt vào tuần sau.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Viết thông cáo báo chí công bố [tin tức, ví dụ ra mắt sản phẩm] của [công ty] vào ngày [ngày]. Bao gồm tiêu đề, đoạn mở đầu ấn tượng, trích dẫn của [người phát ngôn], thông tin chính và phần giới thiệu công ty.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Viết chính sách quyền riêng tư cho [tên trang web hoặc ứng dụng]. Giải thích dữ liệu cá nhân nào được thu thập, vì sao, được lưu trữ và bảo vệ thế nào, chia sẻ với ai và người dùng thực hiện quyền của mình ra sao.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Viết mô tả sản phẩm cho [tên sản phẩm], một [loại sản phẩm] dành cho [khách hàng mục tiêu]. Làm nổi bật tính năng chính, lợi ích và điểm khác biệt với giọng văn thuyết phục.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Viết thư xin lỗi chuyên nghiệp từ [công ty] gửi [khách hàng] về [vấn đề]. Thừa nhận vấn đề, nhận trách nhiệm, giải thích biện pháp khắc phục và đề nghị [bồi thường].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Viết đơn xin nghỉ việc chuyên nghiệp gửi [tên quản lý] tại [công ty]. Nêu ngày làm việc cuối cùng của tôi, [ngày], cảm ơn vì những cơ hội và đề nghị hỗ trợ bàn giao.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Viết thư giới thiệu cho [tên], người đã làm [chức danh] dưới sự giám sát của tôi từ [ngày bắt đầu] đến [ngày kết thúc]. Mô tả trách nhiệm, điểm mạnh và thành tích của họ.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Viết đề xuất nghiên cứu về [chủ đề nghiên cứu]. Bao gồm bối cảnh, câu hỏi nghiên cứu, mục tiêu, phương pháp, kết quả dự kiến, tiến độ và các tiêu đề phần tài liệu tham khảo.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Viết một email ngắn sau buổi phỏng vấn xin việc.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Viết một đoạn tóm tắt nghề nghiệp ngắn cho sơ yếu lý lịch của lập trình viên web mới vào nghề.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Viết quy trình thao tác chuẩn cho [quy trình] tại [công ty]. Bao gồm mục đích, phạm vi, vai trò, vật tư cần thiết, hướng dẫn từng bước được đánh số và kiểm tra chất lượng.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Viết bản tóm tắt cuộc họp hội đồng quản trị của [tổ chức] ngày [ngày] dành cho cổ đông. Trình bày kết quả tài chính, quyết định chiến lược, nghị quyết được thông qua và các ưu tiên sắp tới.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Viết đề cương cho khóa học [số] tuần về [môn học] dành cho [đối tượng]. Bao gồm mô tả khóa học, mục tiêu, chủ đề từng tuần, tài liệu đọc, bài tập, cách chấm điểm và quy định.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Viết thư cảm ơn gửi [người nhận] vì [lý do]. Bày tỏ sự trân trọng cụ thể, nêu sự khác biệt mà điều đó mang lại và kết thư ấm áp, chuyên nghiệp.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Viết báo cáo tình hình hằng tuần cho [dự án hoặc nhóm] tuần [ngày]. Tóm tắt công việc đã xong, công việc đang làm, vướng mắc, rủi ro và ưu tiên tuần tới.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Viết chương trình cho cuộc họp nhóm một giờ về việc ra mắt sản phẩm.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Viết báo cáo về [sự cố] xảy ra tại [địa điểm] ngày [ngày]. Mô tả điều đã xảy ra, những người liên quan, tác động, biện pháp tức thời đã thực hiện và biện pháp phòng ngừa.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Viết thông báo nội bộ gửi [phòng ban hoặc toàn bộ nhân viên] từ [người gửi] về [chủ đề]. Nêu mục đích, thông tin chính, việc nhân viên cần làm và thời hạn.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Viết cẩm nang thương hiệu cho [tên thương hiệu]. Mô tả sứ mệnh, tính cách, giọng điệu, cách dùng logo, bảng màu, kiểu chữ và ví dụ về những điều nên và không nên làm.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Viết email rõ ràng với giọng điệu phù hợp.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Viết biên bản chính thức cuộc họp của [nhóm hoặc ủy ban] tổ chức ngày [ngày]. Bao gồm người tham dự, các mục chương trình, tóm tắt từng phần thảo luận, các quyết định và việc cần làm kèm người phụ trách và thời hạn.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Viết ghi chú cuộc họp khởi động dự án [tên dự án]. Trình bày mục tiêu, phạm vi, vai trò và trách nhiệm, các mốc quan trọng, kế hoạch truyền thông và các câu hỏi còn mở.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Viết ghi chú thuyết trình cho trang chiếu trình bày kết quả quý của chúng tôi.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Viết điều khoản dịch vụ cho [tên trang web hoặc ứng dụng], [mô tả ngắn]. Trình bày việc chấp nhận điều khoản, tài khoản người dùng, sử dụng hợp lệ, thanh toán, sở hữu trí tuệ, tuyên bố miễn trừ và chấm dứt.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Viết</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Người bạn AI thông minh cho tìm kiếm, phân tích và hơn thế nữa.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Cuộc trò chuyện của bạn đã được lưu. Bạn có thể xem lại bất cứ lúc nào.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Không thể lưu cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Tệp của bạn đã được lưu thành công. Bạn có thể xem lại bất cứ lúc nào.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Ảnh của bạn đã được lưu. Bạn có thể xem lại bất cứ lúc nào</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Tin nhắn và mọi tệp bạn đính kèm, bao gồm hình ảnh, PDF và tài liệu, được gửi đến Google Gemini để tạo câu trả lời. Chỉ nội dung bạn chọn gửi mới được truyền đi và được xử lý theo điều khoản và chính sách quyền riêng tư của họ. Không có dữ liệu cá nhân hay dữ liệu thiết bị nào khác được chia sẻ với họ.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Pháp lý</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Thư</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Giáo dục</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Kinh doanh</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Cuộc họp</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Tiếp thị</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Văn phòng</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Nghề nghiệp</translation>
    </message>
</context>
</TS>
