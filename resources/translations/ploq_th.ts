<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>ภาพเรนเดอร์ 3 มิติ</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>สวนญี่ปุ่นที่มีบ่อปลาคาร์ปและสะพานไม้</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>เรือนกระจกสไตล์วิกตอเรียที่เต็มไปด้วยพืชแปลกตา</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>ป่าไผ่ที่มีลำแสงส่องลอดผ่าน</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>ตลาดกลางคืนคึกคักที่ส่องสว่างด้วยโคมกระดาษนับร้อย</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>ท่าอวกาศที่พลุกพล่านกับยานที่มาจากกาแล็กซีไกลโพ้น</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>หุบผาที่ถูกแม่น้ำกัดเซาะใต้ท้องฟ้าสีชมพู</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>แมวนักบินอวกาศลอยอยู่ในยานอวกาศ</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>ทางเดินดอกซากุระที่นำไปสู่ศาลเจ้าบนภูเขา</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>เมืองจักรกลที่ทุกอาคารมีฟันเฟือง</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>แนวปะการังหลากสีที่เต็มไปด้วยปลาเขตร้อน</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>กระท่อมอบอุ่นข้างภูเขาที่ปกคลุมด้วยหิมะ</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>ห้องครัวอบอุ่นที่มีขนมปังอบใหม่วางพักไว้บนโต๊ะ</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>ห้องสมุดอบอุ่นที่มีเก้าอี้นวมและเตาผิงไฟลุกโชน</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>มุมอ่านหนังสืออบอุ่นข้างหน้าต่างยามฝนตก</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>ถ้ำคริสตัลที่ระยิบระยับด้วยอัญมณีสีม่วงและสีน้ำเงิน</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>ตรอกไซเบอร์พังก์ที่มีโฮโลแกรมและช่องระบายไอน้ำ</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>กองคาราวานอูฐข้ามเนินทรายสีทอง</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>โอเอซิสกลางทะเลทรายกับต้นปาล์มสูงใต้แสงอาทิตย์ตกที่ร้อนแรง</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>มังกรนอนหลับบนกองเหรียญทองมหึมา</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>หมู่บ้านภูตที่สร้างอยู่ในเห็ดยักษ์</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>ครอบครัวเพนกวินเบียดกันท่ามกลางพายุหิมะ</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>ทุ่งดอกทานตะวันที่ทอดยาวไปสู่ขุนเขาไกลโพ้น</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>ทุ่งทิวลิปกับกังหันลมเป็นฉากหลัง</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>กองเรือกระดาษที่ล่องไปตามถนนยามฝนตก</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>เกาะลอยฟ้าที่มีน้ำตกไหลลงสู่ปุยเมฆ</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>เทศกาลลอยโคมเหนือสายน้ำอันเงียบสงบ</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>สะพานท่าเรือในหมอกที่ทอดยาวสู่ทะเลสีเทาอันเงียบสงบ</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>น้ำตกเยือกแข็งที่ระยิบระยับใต้แสงแดดฤดูหนาว</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>เมืองแห่งอนาคตบนดาวอังคารที่มีอาคารทรงโดมและภูมิทัศน์ที่ถูกปรับสภาพ</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>ทิวทัศน์เมืองแห่งอนาคตที่มีรถบินได้และแสงนีออน</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>รถไฟแห่งอนาคตแล่นผ่านอุโมงค์แก้ว</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>เต่ายักษ์ที่แบกหมู่บ้านเล็กๆ ไว้บนกระดอง</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>ต้นไม้ยักษ์ที่โอบอุ้มเมืองเรืองแสงไว้บนกิ่งก้าน</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>เมืองในโดมแก้วใต้ก้นมหาสมุทร</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>ฝูงแมงกะพรุนเรืองแสงล่องลอยในมหาสมุทรมืดมิด</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>มหาวิหารแบบกอทิกที่ส่องสว่างด้วยเทียนยามเที่ยงคืน</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>ห้องบอลรูมหรูหราที่มีโคมระย้าสีทองและนักเต้น</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>คฤหาสน์ผีสิงบนเนินเขาท่ามกลางพายุฝนฟ้าคะนอง</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>ฝูงม้าป่าวิ่งข้ามทุ่งหญ้ากว้างใหญ่</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>บ้านสไตล์ฮอบบิทที่สร้างฝังอยู่ในเนินหญ้า</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>เทศกาลบอลลูนลมร้อนเหนือเนินเขาเขียวขจี</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>นกฮัมมิงเบิร์ดดูดน้ำหวานจากดอกไม้สีสด</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>อัศวินเผชิญหน้ากับโกเลมหินยักษ์ในเมืองที่พังทลาย</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>ทุ่งลาเวนเดอร์ในโพรวองซ์ยามแสงทอง</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>ประภาคารตั้งตระหง่านท่ามกลางมหาสมุทรที่ปั่นป่วน</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>งานรื่นเริงคึกคักกับชิงช้าสวรรค์ยามพลบค่ำ</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>ถนนเปลี่ยวกลางทะเลทรายใต้ท้องฟ้าที่เต็มไปด้วยดวงดาว</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>ร้านยาวิเศษที่เต็มไปด้วยขวดเรืองแสง</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>สิงโตผู้สง่างามนอนพักบนโขดหินยามอาทิตย์ตก</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>ทุ่งดอกไม้ป่ากับผีเสื้อในฤดูใบไม้ผลิ</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>หมู่บ้านยุคกลางที่กำลังเฉลิมฉลองเทศกาลเก็บเกี่ยว</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>ลากูนของนางเงือกที่ซ่อนอยู่หลังหน้าผาริมทะเล</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>ทะเลสาบบนภูเขาสะท้อนยอดเขาหิมะยามอาทิตย์ขึ้น</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>หมู่บ้านบนภูเขากับนาข้าวขั้นบันได</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>ป่าลึกลับที่มีต้นไม้เรืองแสงใต้ท้องฟ้าเต็มไปด้วยดวงดาว</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>ตู้เกมอาร์เคดแสงนีออนจากยุคแปดสิบ</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>แพนด้ากินไผ่ในป่าบนภูเขาที่ปกคลุมด้วยหมอก</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>อารามเซนอันสงบท่ามกลางป่าไผ่</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>นกฟีนิกซ์ผงาดขึ้นจากเปลวเพลิงตัดกับท้องฟ้ามืดมิด</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>เรือโจรสลัดต่อสู้กับคลื่นยักษ์ใต้แสงจันทร์เต็มดวง</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>แม่หมีขั้วโลกและลูกเดินบนน้ำแข็งอาร์กติก</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>ท่าเรือเงียบสงบยามรุ่งอรุณกับเรือประมงและนกนางนวล</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>ถนนในเมืองยามฝนตกที่สะท้อนป้ายร้านค้าหลากสี</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>สุนัขจิ้งจอกแดงขดตัวนอนหลับในป่าสนที่ปกคลุมด้วยหิมะ</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>แม่น้ำคดเคี้ยวผ่านหุบผาหินสีแดง</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>หุ่นยนต์คนสวนดูแลดอกไม้ในเรือนกระจก</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>สวนบนดาดฟ้าที่มองเห็นเมืองระยิบระยับยามค่ำคืน</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>เรือใบลอยลำบนทะเลสงบยามพลบค่ำ</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>ซามูไรยืนอยู่กลางทุ่งหญ้าสูงยามพลบค่ำ</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>ห้องทดลองใต้ดินลับที่นักวิทยาศาสตร์สติเฟื่องทำการทดลองต้องห้าม</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>ชายหาดสงบที่มีต้นปาล์มและน้ำใสราวคริสตัล</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>หมู่บ้านเงียบสงบใต้ผืนหิมะที่เพิ่งตก</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>คาเฟ่เล็กๆ บนถนนปูหินในปารีส</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>เสือดาวหิมะย่องไปตามสันเขาหิน</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>กระท่อมบนภูเขาหิมะที่เปล่งแสงอบอุ่น</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>นกเค้าแมวหิมะเกาะกิ่งไม้ใต้แสงเหนือ</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>สถานีอวกาศโคจรรอบดาวเคราะห์ที่มีวงแหวนยามพระอาทิตย์ขึ้น</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>วาฬอวกาศแหวกว่ายผ่านเนบิวลาหลากสี</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>เรือเหาะสตีมพังก์ล่องเหนือเมืองแห่งหอคอยทองเหลือง</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>พายุใบไม้ร่วงหลากสีในสวนสาธารณะกลางเมือง</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>นักดนตรีเปิดหมวกสีไวโอลินกลางสายฝน</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>เม่นตัวจิ๋วใส่ผ้าพันคอในป่าฤดูใบไม้ร่วง</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>สถานีรถไฟบนเมฆพร้อมรถไฟที่บินได้</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>หมู่บ้านบ้านต้นไม้ที่เชื่อมกันด้วยสะพานเชือก</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>เกาะเขตร้อนมุมสูงกับน้ำทะเลสีเทอร์ควอยซ์</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>เรือไวกิ้งแล่นผ่านฟยอร์ดน้ำแข็ง</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>รถยนต์วินเทจจอดข้างร้านอาหารบนถนนรูท 66</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>รถไฟโบราณแล่นข้ามสะพานหินในฤดูใบไม้ร่วง</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>ภูเขาไฟปะทุใต้ท้องฟ้ายามค่ำคืนที่เต็มไปด้วยดวงดาว</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>น้ำตกที่ไหลลงสู่แอ่งน้ำสีเทอร์ควอยซ์กลางป่า</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>ดินแดนขนมหวานแสนมหัศจรรย์ที่มีต้นอมยิ้มและแม่น้ำโกโก้</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>หอคอยของพ่อมดที่เต็มไปด้วยหนังสือและวัตถุวิเศษ</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>ชื่อธุรกิจด้วย AI</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>สร้างชื่อธุรกิจด้วย AI</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>สร้างเอกสารด้วย AI</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI ปรับข้อความให้เป็นธรรมชาติ</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>สร้างภาพด้วย AI</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>สร้างรหัสผ่านด้วย AI</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>พรอมต์ AI</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>ผลงาน</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>เพิ่มตัวอักษร</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>เพิ่มตัวเลข</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>เพิ่มรูปภาพและไฟล์</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>เพิ่มอักขระพิเศษ</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>วาระการประชุม</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>วาระและบันทึกสำหรับการประชุมที่ตรงประเด็น</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>สวนสนุกร้างที่มีเถาวัลย์ปกคลุม</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>ต้องเชื่อมต่ออินเทอร์เน็ตจึงจะดำเนินการต่อได้</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>วิหารโบราณที่ซ่อนอยู่ลึกในป่าฝนที่ปกคลุมด้วยหมอก</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>นักบินอวกาศปักธงบนดาวเคราะห์ต่างดาว</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>นครเอลฟ์ที่สร้างท่ามกลางต้นไม้โบราณยักษ์</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>ปราสาทต้องมนตร์บนยอดเขาที่ล้อมรอบด้วยหมอก</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>ป่ามนตร์ขลังที่ต้นไม้ขับขานบทเพลงแห่งกาลก่อน</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>ร้านหนังสือเก่าที่มีชั้นวางสูงตระหง่านและแมวนอนหลับ</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>อาณาจักรใต้น้ำที่มีวังปะการังและปลาเรืองแสง</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>อนิเมะ</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>จดหมายแจ้งข่าว</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>จดหมายขออภัย</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>ลักษณะของแอป</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>แน่ใจหรือไม่ว่าต้องการลบแชททั้งหมด การดำเนินการนี้ไม่สามารถย้อนกลับได้</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>แน่ใจหรือไม่ว่าต้องการลบแชทนี้ การดำเนินการนี้ไม่สามารถย้อนกลับได้</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>สไตล์ศิลปะ</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>ถามคำถามคณิตศาสตร์ใดก็ได้ หรือเลือกหัวข้อที่อยากเรียน</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>อัตราส่วนภาพ</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>โมเดลนี้ไม่รองรับไฟล์แนบ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>วิทยาศาสตร์พื้นฐาน</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>เหมาะสำหรับแชร์
และพิมพ์</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>สรุปการประชุมคณะกรรมการบริษัท</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>แนวทางแบรนด์</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>คำขออนุมัติงบประมาณ</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>สร้างพื้นฐานที่มั่นคงเรื่องสมการเชิงเส้น</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>ประเภทธุรกิจ</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>โครงร่างแผนธุรกิจ</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>ข้อเสนอทางธุรกิจ</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>การดำเนินการต่อถือว่าคุณยอมรับ </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>คำนวณพื้นที่วงกลมได้อย่างแม่นยำ</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>คำนวณพื้นที่วงกลมจากรัศมีที่กำหนด แสดงสูตรฉบับเต็ม อธิบายการคำนวณทุกขั้นตอน แทนค่าให้ถูกต้อง และให้คำตอบสุดท้ายพร้อมหน่วยที่เหมาะสม</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>ประวัติแชท</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>บันทึกแชทแล้ว</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>เลือกรูปแบบไฟล์</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>ภาพยนตร์</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>ภาพยนตร์</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>คลาสสิก</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>บล็อกโค้ด</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>เพื่อนร่วมงาน</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>บันทึกภายใน</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>โปรไฟล์บริษัท</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>เปรียบเทียบสองแนวคิด</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>ตัวอธิบายแนวคิด</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>มั่นใจ</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>แปลงทศนิยมเป็นเศษส่วนอย่างต่ำ</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>แปลงข้อความสไตล์ AI นี้ [แพลตฟอร์มใช้ AI เพื่อสร้างคำตอบที่รวดเร็ว แม่นยำ และเข้าใจบริบท] ให้เป็นภาษาที่เป็นธรรมชาติ เป็นมืออาชีพ และอ่านง่าย</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>ทำอาหารอร่อย ๆ จากของที่คุณมี</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>คัดลอกไปยังคลิปบอร์ดแล้ว</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>คัดลอกรหัสผ่าน</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>แก้ไวยากรณ์และการสะกดโดยคงสไตล์ของคุณไว้</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>แก้ไวยากรณ์และการสะกดของข้อความที่ฉันจะวางต่อไปโดยไม่เปลี่ยนความหมาย</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>ประมวลรายวิชา</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>จดหมายสมัครงาน</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>จัดทำแผนธุรกิจสำหรับ [ประเภทธุรกิจ] ใน [เมืองหรือภูมิภาค] ครอบคลุมคำอธิบายธุรกิจ ตลาดเป้าหมาย คู่แข่ง กลยุทธ์การตลาด การดำเนินงาน ทีมผู้บริหาร และภาพรวมการเงินสามปี</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>จัดทำโครงร่างโดยละเอียดสำหรับเรียงความที่โต้แย้งว่า [ข้อโต้แย้งหลัก] ให้บทนำพร้อมข้อโต้แย้งหลัก เนื้อหาสามส่วนพร้อมเหตุผลและหลักฐาน ข้อโต้แย้งฝ่ายตรงข้าม และบทสรุป</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>จัดทำแผนการสอนวิชา [วิชา] ความยาว [ระยะเวลา] นาที เรื่อง [หัวข้อ] สำหรับ [ชั้นหรือระดับ] ใส่จุดประสงค์การเรียนรู้ สื่อการสอน บทนำ กิจกรรม การประเมินผล และการบ้าน</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>จัดทำแผนการตลาดสำหรับ [ผลิตภัณฑ์หรือบริการ] ที่มุ่งเป้าไปยัง [กลุ่มเป้าหมาย] ใส่เป้าหมาย การวางตำแหน่ง ช่องทาง ปฏิทินคอนเทนต์สามเดือน งบประมาณ และตัวชี้วัดความสำเร็จ</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>สร้างเรซูเม่มืออาชีพสำหรับ [ชื่อ] ตำแหน่ง [ตำแหน่งงาน] ที่มีประสบการณ์ [จำนวน] ปีในสาขา [สาขา] ใส่สรุปโปรไฟล์ ทักษะหลัก ประสบการณ์ทำงานพร้อมผลงาน การศึกษา และใบรับรอง</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>จัดทำแผนโครงการสำหรับ [ชื่อโครงการ] ใส่วัตถุประสงค์ ขอบเขต สิ่งที่จะส่งมอบ กำหนดเวลาพร้อมหมุดหมาย บทบาทในทีม งบประมาณ ความเสี่ยง และวิธีรายงานความคืบหน้า</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>จัดทำคู่มือทบทวนสำหรับ [วิชาหรือการสอบ] ที่ครอบคลุม [หัวข้อ] สรุปแนวคิดสำคัญ นิยาม และสูตร แล้วเพิ่มคำถามฝึกหัดสิบข้อพร้อมคำตอบ</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>จัดโปรแกรมออกกำลังกายที่บ้านยี่สิบนาทีโดยไม่ใช้อุปกรณ์</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>จัดทำแผนโซเชียลมีเดียสองสัปดาห์สำหรับ [แบรนด์] บน [แพลตฟอร์ม] ระบุเป้าหมายของแต่ละสัปดาห์และโพสต์สำหรับแต่ละวันพร้อมข้อความ รูปแบบ และเวลาที่แนะนำ</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>จัดทำวาระการประชุมความยาว [ระยะเวลา] นาทีเรื่อง [หัวข้อ] กับ [ผู้เข้าร่วม] ระบุแต่ละหัวข้อพร้อมผู้นำเสนอและช่วงเวลา และระบุเป้าหมายของการประชุม</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>จัดทำรายการตรวจสอบการรับพนักงานใหม่ตำแหน่ง [ตำแหน่งงาน] ที่เข้าร่วม [บริษัท] แบ่งเป็นก่อนวันแรก วันแรก สัปดาห์แรก และเดือนแรก พร้อมผู้รับผิดชอบสำหรับแต่ละงาน</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>สร้างและแก้ไขเอกสาร
ได้อย่างง่ายดาย</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>กรณีศึกษาลูกค้า</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>วลีในชีวิตประจำวัน</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>มืด</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>วันที่สร้าง</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>ปฏิเสธข้อเสนอ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>ลบแชททั้งหมดหรือไม่</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>ลบแชทนี้หรือไม่</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>อธิบายภาพที่คุณต้องการ...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>ดาวน์โหลดเป็น DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>ดาวน์โหลดเป็น PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>ดาวน์โหลดเป็น TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>ร่างหนังสือมอบอำนาจแบบจำกัดที่ [ผู้มอบอำนาจ] มอบอำนาจให้ [ผู้รับมอบอำนาจ] ดำเนินการ [งานที่ระบุ] ตั้งแต่ [วันที่เริ่ม] ถึง [วันที่สิ้นสุด] ระบุอำนาจที่ให้ ขอบเขต และการสิ้นสุดของอำนาจ</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>ร่างสัญญารักษาความลับแบบสองฝ่ายระหว่าง [คู่สัญญา A] และ [คู่สัญญา B] สำหรับการหารือเรื่อง [วัตถุประสงค์] ใส่นิยามข้อมูลลับ หน้าที่ ข้อยกเว้น ระยะเวลา และกฎหมายที่ใช้บังคับ</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>ร่างสัญญาเช่าที่อยู่อาศัยสำหรับ [ที่อยู่ทรัพย์สิน] ระหว่าง [ผู้ให้เช่า] และ [ผู้เช่า] ใส่ค่าเช่า เงินประกัน ระยะเวลาเช่า หน้าที่ดูแลรักษา กฎของที่พัก และระยะเวลาแจ้งล่วงหน้า</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>ร่างสัญญาให้บริการระหว่าง [ผู้ให้บริการ] และ [ลูกค้า] สำหรับ [รายละเอียดบริการ] ครอบคลุมขอบเขต ค่าบริการ เงื่อนไขการชำระเงิน ระยะเวลา การบอกเลิก ความรับผิด และการรักษาความลับ</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>ร่าง ขัดเกลา และปรับแต่งข้อความสำหรับทุกโอกาส</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>แก้ไขข้อความ</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>แก้ไขชื่อ</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>เอกสารที่แก้ไขได้
พร้อมการจัดรูปแบบ</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>ผู้ช่วยอีเมล</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>พิมพ์ข้อความที่นี่...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>พิมพ์พรอมต์ของคุณที่นี่...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>พิมพ์คำขอของคุณเอง...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>โครงร่างเรียงความ</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>ชีวิตประจำวัน</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>ทุกสิ่งที่คุณต้องใช้ในการสร้าง จัดการ และปกป้อง</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>น่าตื่นเต้น</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>บทสรุปผู้บริหาร</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>อธิบายการสังเคราะห์ด้วยแสงด้วยคำง่าย ๆ</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>อธิบายการทำงานของอินเทอร์เน็ตด้วยการเปรียบเทียบกับชีวิตประจำวัน</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>อธิบายวิธีคำนวณร้อยละที่เพิ่มขึ้นด้วยสูตรที่ถูกต้อง อธิบายทุกขั้นตอนพร้อมตัวอย่างจริง บอกวิธีตีความผลลัพธ์ และใส่แบบฝึกหัด</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>อธิบายวิธีแปลงทศนิยมเป็นเศษส่วนอย่างชัดเจนทีละขั้นตอน ยกตัวอย่างทศนิยมรู้จบและทศนิยมซ้ำ และแสดงวิธีทำเศษส่วนสุดท้ายให้เป็นเศษส่วนอย่างต่ำ</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>อธิบายวิธีแก้สมการกำลังสองทีละขั้นตอน ครอบคลุมวิธีการแยกตัวประกอบ การทำให้เป็นกำลังสองสมบูรณ์ และสูตรสมการกำลังสอง ใส่ตัวอย่างพร้อมวิธีทำ อธิบายว่าแต่ละวิธีเหมาะกับกรณีใด และชี้ให้เห็นข้อผิดพลาดที่พบบ่อยซึ่งควรหลีกเลี่ยง</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>อธิบายอัตราส่วนและสัดส่วนอย่างชัดเจนและเข้าใจง่าย แสดงวิธีทำอัตราส่วนให้อย่างต่ำ แก้โจทย์สัดส่วน และนำแนวคิดเหล่านี้ไปใช้กับสถานการณ์จริง พร้อมตัวอย่างวิธีทำ</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>อธิบายแบบง่าย ๆ</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>อธิบายทฤษฎีบทพีทาโกรัสด้วยภาษาง่ายๆ บอกว่าใช้กับสามเหลี่ยมมุมฉากอย่างไร แสดงสูตรด้วยตัวอย่างจริง และให้โจทย์ฝึกหัดพร้อมวิธีทำทีละขั้นตอน</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>อธิบายความแตกต่างระหว่างสภาพอากาศกับภูมิอากาศ</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>อธิบายข้อความที่ฉันจะวางต่อไปให้เด็กอายุสิบขวบเข้าใจได้</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>อธิบายว่าเมื่อไรจึงใช้อดีตกาลในภาษาอิตาลี พร้อมตัวอย่างสามตัวอย่าง</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>สำรวจ Ploqs</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>สำรวจพื้นฐานความน่าจะเป็น</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>ส่งออกแชท</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>ส่งออกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>โหลดภาพไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>ครอบครัว</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>ศิลปะแฟนตาซี</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>บันทึกไฟล์แล้ว</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ไฟล์มีขนาดใหญ่เกินไป</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>ค้นหาชื่อที่ใช่
สำหรับธุรกิจของคุณ</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>โค้ชฟิตเนส</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>แก้ข้อความของฉัน</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>อีเมลติดตามผล</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>ข้อความติดตามผล</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>สำหรับเด็ก</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>สำหรับการแก้ไข
อย่างละเอียด</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>เป็นทางการ</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>ข้อร้องเรียนอย่างเป็นทางการ</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>เพื่อน</translation>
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
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>สร้าง</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>สร้างภาพ
ด้วย AI</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>สร้างชื่อ</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>สร้างรหัสผ่านที่รัดกุม
และปลอดภัย</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>รับคำอธิบายทุกแนวคิดด้วยภาษาง่าย ๆ</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>ยกตัวอย่างเปรียบเทียบ</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>ตัวแก้ไวยากรณ์</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>ตัวช่วยสะดวก ๆ สำหรับบ้าน อาหาร และการเดินทาง</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>อาหารเช้าเพื่อสุขภาพ</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>สวัสดี!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>ความช่วยเหลือและการสนับสนุน</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>ช่วยวางแผนงบประมาณสำหรับทริปห้าวัน</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>ออกกำลังกายที่บ้าน</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>วันนี้ให้ช่วยอะไรดี</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>ปรับเนื้อหา [แอปพลิเคชันมีฟีเจอร์ขั้นสูงที่ช่วยปรับปรุงการโต้ตอบของผู้ใช้และสร้างประสบการณ์ที่ลื่นไหล] ให้เป็นธรรมชาติขึ้น โดยปรับปรุงความอ่านง่าย น้ำเสียง และความลื่นไหล โดยไม่เปลี่ยนสาระสำคัญ</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>รับทราบ</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>กิจกรรมละลายพฤติกรรม</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>สร้างภาพ</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>สร้างภาพไม่สำเร็จ โปรดลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>บันทึกภาพเรียบร้อยแล้ว</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>รายงานเหตุการณ์</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>อุตสาหกรรม</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>ข้อความต้นฉบับ</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>สร้างแรงบันดาลใจ</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>กำลังติดตั้ง…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>ไม่มีอินเทอร์เน็ต</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>แนะนำแนวคิดเรื่องความน่าจะเป็นด้วยภาษาง่ายๆ อธิบายผลลัพธ์ เหตุการณ์ ปริภูมิตัวอย่าง และสูตรความน่าจะเป็นด้วยตัวอย่างในชีวิตประจำวัน ตามด้วยโจทย์ฝึกหัดพร้อมเฉลย</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>ประเภทรูปภาพไม่ถูกต้อง…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>แจ้งเตือนชำระใบแจ้งหนี้</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>คำบรรยายลักษณะงาน</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>ดูแลต้นไม้ให้แข็งแรง
ด้วยเคล็ดลับอัจฉริยะ</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>ประเด็นสำคัญ</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>คีย์เวิร์ด (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>ติวเตอร์ภาษา</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>ยาว</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>เปิดเมื่อเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>เรียนคณิตศาสตร์
และแก้
โจทย์ได้
ง่ายๆ</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>เรียนเศษส่วนผ่านตัวอย่างง่ายๆ</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>เรียนพื้นฐานการแยกตัวประกอบพหุนาม</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>เรียนวิธีคำนวณร้อยละที่เพิ่มขึ้น</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>การเรียนรู้</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>ใบลา</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>แผนการสอน</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>หนังสือแสดงเจตจำนง</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>สว่าง</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>ทำรายการของที่ต้องเตรียมสำหรับเที่ยวพักร้อนหน้าร้อนหนึ่งสัปดาห์</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>สร้างแบบทดสอบปรนัยห้าข้อเกี่ยวกับประวัติศาสตร์โลก</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>สร้างแบบทดสอบห้าข้อเกี่ยวกับวิทยาศาสตร์พื้นฐาน พร้อมเฉลยท้ายสุด</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>สร้างแบบทดสอบจับคู่คำศัพท์ภาษาอังกฤษสิบคำกับความหมาย</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>ทำแผนรายสัปดาห์สำหรับมือใหม่ที่อยากเริ่มวิ่ง</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>ทำให้เป็นทางการ</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>ทำให้สั้นลง</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>ทำให้ข้อความฟังดูเป็นธรรมชาติ
และน่าสนใจ</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>ทำให้ข้อความนี้ [ขอบคุณที่อดทนรอระหว่างที่ทีมของเรากำลังแก้ไขปัญหาให้เร็วที่สุด] ฟังดูไม่เหมือนหุ่นยนต์ และเป็นกันเอง เป็นมืออาชีพ และน่าสนใจมากขึ้น</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>แผนการตลาด</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>เชี่ยวชาญการแก้สมการกำลังสอง</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>ติวเตอร์คณิตศาสตร์</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ปานกลาง</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>ตัววางแผนการประชุม</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>วาระการประชุม</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>รายงานการประชุม</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>บันทึกการประชุม</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>ส่งข้อความไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>มินิมอล</translation>
    </message>
    <message>
        <source>More</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>ความยาวชื่อที่ต้องการ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>แชทใหม่</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>มีอัปเดตใหม่</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>จดหมายข่าว</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>ยังไม่มีการสนทนา!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>ไม่มีโปรแกรมอีเมล</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>ยังไม่ได้ตั้งค่าโปรแกรมอีเมล คัดลอกที่อยู่ฝ่ายสนับสนุนไปยังคลิปบอร์ดแล้ว:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>ไม่พบแชทที่ตรงกัน</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>สัญญารักษาความลับ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>ไว้ทีหลัง</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>จดหมายเสนองาน</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>ภาพสีน้ำมัน</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>รายการตรวจสอบการรับพนักงานใหม่</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>ที่เดียว ครบทุกเครื่องมือ ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>ย่อหน้าเดียว</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>ประโยคเปิด</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>วางโครงร่างงานนำเสนอสิบสไลด์เรื่องพลังงานหมุนเวียน</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>วางโครงสไลด์และประเด็นที่จะพูด</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>รายการของที่ต้องเตรียม</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>จดหมายเสนอความร่วมมือ</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>สร้างรหัสผ่าน</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>ความยาวรหัสผ่าน</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>อดีตกาล</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>วางข้อความ</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>ภาพร่างดินสอ</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>การประเมินผลการปฏิบัติงาน</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>ภาพถ่าย</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>พิกเซลอาร์ต</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>วางแผนทริปสุดสัปดาห์แบบสบาย ๆ ไปเมืองริมทะเล</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>วางแผนทริป เส้นทาง และรายการของที่ต้องเตรียม</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>วางแผน จัดระเบียบ และนำเสนองานของคุณ</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>ดูแลต้นไม้</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>สวมบทบริกรในคาเฟ่ที่เยอรมนีแล้วคุยกับฉันด้วยภาษาเยอรมันง่าย ๆ</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot เป็นแอปอิสระจากบุคคลที่สาม เราไม่ได้มีส่วนเกี่ยวข้อง ไม่ได้รับการรับรอง หรือการสนับสนุนจาก Google หรือ Gemini เราใช้ API ของ Google เพื่อให้บริการฟีเจอร์ที่ขับเคลื่อนด้วย AI</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: แชทบอท AI</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>เอกสารนโยบาย</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>แนวตั้ง</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>หนังสือมอบอำนาจ</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>ฝึกภาษาใหม่กับติวเตอร์ที่ใจเย็น</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>จัดทำใบเสนอราคาจาก [บริษัทของคุณ] ถึง [ลูกค้า] สำหรับ [รายการผลิตภัณฑ์หรือบริการพร้อมจำนวน] โดยใส่รายละเอียดสินค้า ราคาต่อหน่วย ยอดรวม ระยะเวลายืนราคา เงื่อนไขการชำระเงินและการจัดส่ง</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>กำลังเตรียมอัปเดต…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>นำเสนอประสบการณ์ของคุณให้ดีที่สุด</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>ผู้ช่วยงานนำเสนอ</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>ข่าวประชาสัมพันธ์</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>คำอธิบายผลิตภัณฑ์</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>มืออาชีพ</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>เรซูเม่มืออาชีพ</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>บันทึกการประชุมเริ่มโครงการ</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>แผนโครงการ</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>พรอมต์</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>ไฟล์ PDF ที่มีการป้องกัน</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>ให้บทนำเรื่องสมการเชิงเส้นที่เข้าใจง่ายสำหรับผู้เริ่มต้น อธิบายตัวแปร ค่าคงที่ สัมประสิทธิ์ และวิธีแก้สมการเชิงเส้นตัวแปรเดียว พร้อมตัวอย่างทีละขั้นตอนและโจทย์ฝึกหัด</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>มื้อเย็นด่วน</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>ตัวสร้างแบบทดสอบ</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>ใบเสนอราคา</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>ไม่สามารถอ่านออกเสียงได้</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>การอ่านคำตอบออกเสียงต้องใช้เอนจินเสียงพูด เช่น speech-dispatcher หรือ flite โปรดติดตั้งอย่างใดอย่างหนึ่งเพื่อใช้งาน</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>ไอเดียเมนูอาหาร</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>จดหมายแนะนำ</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>สร้างใหม่</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>จดหมายรับรองการทำงาน</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>ขัดเกลาข้อความต่อไปนี้ [การประชุมจัดขึ้นเพื่อทบทวนความคืบหน้าของโครงการ ประเมินผลงาน และระบุส่วนที่ต้องให้ความสำคัญ] ให้รู้สึกจริงใจ ลื่นไหล และอ่านง่าย</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>สร้างใหม่</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>นำไฟล์แนบออกเพื่อเปิดการค้นหาเว็บ</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>ปิดการค้นหาเว็บเพื่อแนบไฟล์</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>สัญญาเช่า</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>ตอบกลับอย่างสุภาพ</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>จดหมายขอความอนุเคราะห์</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>ข้อเสนอโครงการวิจัย</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>จดหมายลาออก</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>ความละเอียด</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>ดูตัวอย่างผลลัพธ์</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>ตัวสร้างเรซูเม่</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>เขียนข้อความที่ฉันจะวางต่อไปใหม่ด้วยน้ำเสียงที่เป็นทางการ</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>เขียนข้อความนี้ใหม่ [บริษัทของเรามอบโซลูชันที่มีประสิทธิภาพ ซึ่งช่วยปรับปรุงเวิร์กโฟลว์และประสิทธิภาพการทำงานบนหลายแพลตฟอร์ม] ให้ฟังดูเป็นธรรมชาติ ชัดเจน และเป็นมนุษย์มากขึ้น โดยยังคงความหมายเดิมไว้</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>บทบาทสมมติ</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>การวิเคราะห์ SWOT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>บันทึกเป็น .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>บันทึกเป็น DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>บันทึกเป็น PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>บันทึกเป็น TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>บันทึกเป็นเอกสาร Word</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>ค้นหาแชท...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>ค้นหาบนเว็บ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>สัญญาให้บริการ</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>แชร์ให้เพื่อน</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>สั้น</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>ย่อข้อความที่ฉันจะวางต่อไปให้เหลือครึ่งหนึ่งโดยคงใจความหลักไว้</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>กิจวัตรง่าย ๆ เพื่อให้คุณกระฉับกระเฉง</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>จัดรูปนิพจน์พีชคณิตได้อย่างง่ายดาย</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>จัดรูปนิพจน์พีชคณิตที่กำหนดให้ทีละขั้นตอน รวมพจน์ที่คล้ายกัน ใช้กฎพีชคณิตตามความจำเป็น และอธิบายการแปลงแต่ละครั้งจนได้รูปที่ง่ายที่สุด</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>โครงร่างสไลด์</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>โพสต์และแคปชัน
โซเชียลมีเดีย</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>แผนโซเชียลมีเดีย</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>แก้โจทย์พีชคณิตโดยแสดงทุกขั้นตอนอย่างชัดเจน อธิบายเหตุผลเบื้องหลังแต่ละขั้น จัดรูปนิพจน์อย่างระมัดระวัง และตรวจสอบว่าคำตอบสุดท้ายถูกต้อง</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>อ่านออกเสียง</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>บันทึกผู้บรรยาย</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>สี่เหลี่ยมจัตุรัส</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>ขั้นตอนการปฏิบัติงานมาตรฐาน</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>สตอรี่</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>ยืดเหยียด</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>คู่มือทบทวนบทเรียน</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>สไตล์</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>แนะนำมื้อเย็นด่วนจากพาสต้าและผักที่ทำเสร็จในยี่สิบนาที</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>แนะนำเมนูที่ใช้ข้าวเหลือกับไข่</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>แนะนำท่ายืดเหยียดสั้น ๆ สำหรับคนที่นั่งทั้งวัน</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>แนะนำคำถามละลายพฤติกรรมสั้น ๆ ห้าข้อสำหรับการประชุมทีมออนไลน์</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>แนะนำไอเดียอาหารเช้าเพื่อสุขภาพสามอย่างสำหรับสัปดาห์ที่ยุ่ง</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>แนะนำประโยคเปิดที่โดดเด่นสามประโยคสำหรับการพูดเรื่องการทำงานเป็นทีม</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>สรุปข้อความที่ฉันจะวางต่อไปเป็นห้าหัวข้อย่อย</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>สรุปข้อความที่ฉันจะวางต่อไปเป็นย่อหน้าสั้น ๆ หนึ่งย่อหน้า</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>ตัวสรุปความ</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>สรุปประวัติ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>ระบบ</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>ไฟล์ TXT</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>กลุ่มเป้าหมาย</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>สอนวิธีแยกตัวประกอบพหุนามทีละขั้นตอน อธิบายเทคนิคที่ใช้บ่อย เช่น การดึงตัวประกอบร่วมมากที่สุด การแยกตัวประกอบพหุนามสามพจน์ และการสังเกตรูปแบบพิเศษ พร้อมตัวอย่างวิธีทำ</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>สอนวลีภาษาสเปนที่ใช้บ่อยในชีวิตประจำวันสิบวลีพร้อมความหมาย</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>สอนพื้นฐานเรื่องเศษส่วนแบบเข้าใจง่ายสำหรับผู้เริ่มต้น อธิบายเศษส่วนที่เท่ากัน การทำเศษส่วนให้อย่างต่ำ การเปรียบเทียบเศษส่วน และการดำเนินการพื้นฐาน พร้อมตัวอย่างที่ชัดเจนและแบบฝึกหัด</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>ข้อกำหนดและเงื่อนไข</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>ข้อกำหนดการให้บริการ</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>ทดสอบตัวเองด้วยคำถามสั้น ๆ</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>จดหมายขอบคุณ</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>ไม่สามารถเปิดที่เก็บแชทได้ แชทในเซสชันนี้จึงถูกเก็บไว้ในหน่วยความจำเท่านั้น และจะหายไปเมื่อปิด Ploq</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>ไม่สามารถบันทึกไฟล์ได้</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>ไฟล์ที่เลือกมีขนาดเกินขีดจำกัด 10MB</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>ไม่สามารถเชื่อมต่อเซิร์ฟเวอร์ได้ ข้อความของคุณกลับไปอยู่ในช่องข้อความแล้ว โปรดตรวจสอบการเชื่อมต่อแล้วส่งอีกครั้ง</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>ธีม</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>การประมวลผล AI โดยบุคคลที่สาม</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>คำตอบนี้ถูกตัดก่อนจะจบ</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>ไฟล์นี้มีการป้องกันด้วยรหัสผ่านและไม่สามารถเปิดได้ โปรดอัปโหลดไฟล์อื่น</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>เวอร์ชันนี้ไม่ได้รับการสนับสนุนแล้ว
อัปเดตเพื่อใช้งานแอปต่อ</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>รอบคอบ</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>น้ำเสียง</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>ตัววางแผนการเดินทาง</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>งบประมาณการเดินทาง</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>โมเดลยอดนิยม</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>เครื่องมือยอดนิยม</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>ลองตัวอย่าง</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>เปลี่ยนไอเดียเป็นภาพ
สุดตระการตาได้ทันที</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>สรุปข้อความยาวให้เหลือแต่ประเด็นสำคัญ</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>เปลี่ยนหน้าที่งานของฉันให้เป็นผลงานสามข้อสำหรับเรซูเม่</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>เปลี่ยนบันทึกการประชุมคร่าว ๆ ที่ฉันจะวางต่อไปให้เป็นสรุปที่เป็นระเบียบพร้อมรายการสิ่งที่ต้องทำ</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>ทำความเข้าใจหัวข้อใหม่ทีละขั้น</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>เข้าใจอัตราส่วนและสัดส่วนอย่างชัดเจน</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>เข้าใจทฤษฎีบทพีทาโกรัสผ่านตัวอย่าง</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>อัปเดตแอป</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>อัปเดตเลย</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>ต้องอัปเดต</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>อัปเดตตอนนี้เพื่อใช้ฟีเจอร์
และการเปลี่ยนแปลงล่าสุด</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>อัปโหลดเลย</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>อัปโหลดรูปต้นไม้</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>อัปโหลดหรือลากและวาง
รูปภาพของคุณที่นี่ (จำกัด: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>ใช้ของเหลือ</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>คำศัพท์</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>สีน้ำ</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>ค้นหาเว็บ</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>โมเดลนี้ไม่รองรับการค้นหาเว็บ</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>ทริปสุดสัปดาห์</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>แผนรายสัปดาห์</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>อัปเดตสถานะรายสัปดาห์</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>ยินดีต้อนรับสู่ Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>นี่คือต้นไม้อะไร และคุณเห็นอะไรเกี่ยวกับสภาพของมันในภาพนี้</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>เอกสาร Word</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>คำที่อยากให้อยู่ในชื่อธุรกิจของคุณ</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>แก้โจทย์พีชคณิตทีละขั้นตอน</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>ประวัติศาสตร์โลก</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>เขียนการวิเคราะห์ SWOT สำหรับ [บริษัทหรือผลิตภัณฑ์] ระบุจุดแข็ง จุดอ่อน โอกาส และอุปสรรคหลัก พร้อมคำอธิบายสั้น ๆ และปิดท้ายด้วยข้อเสนอแนะเชิงกลยุทธ์สามข้อ</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>เขียนคำขออนุมัติงบประมาณถึง [ผู้อนุมัติ] จำนวน [จำนวนเงิน] เพื่อใช้ใน [โครงการหรือการจัดซื้อ] อธิบายความจำเป็น รายละเอียดค่าใช้จ่าย ประโยชน์ที่คาดหวัง และผลที่ตามมาหากไม่ได้รับงบประมาณ</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>เขียนข้อเสนอทางธุรกิจจาก [ชื่อบริษัท] ที่เสนอ [ผลิตภัณฑ์หรือบริการ] ให้แก่ [ลูกค้า] โดยใส่บทสรุปผู้บริหาร ปัญหาของลูกค้า แนวทางแก้ไขที่เสนอ สิ่งที่จะส่งมอบ กำหนดเวลา ราคา และขั้นตอนถัดไป</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>เขียนนโยบายบริษัทเรื่อง [หัวข้อ เช่น การทำงานทางไกล] สำหรับ [บริษัท] ใส่วัตถุประสงค์ ขอบเขต กฎ ความรับผิดชอบ ขั้นตอนปฏิบัติ และวันที่มีผลบังคับใช้</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>เขียนโปรไฟล์บริษัทสำหรับ [ชื่อบริษัท] บริษัทในอุตสาหกรรม [อุตสาหกรรม] ที่ก่อตั้งในปี [ปี] อธิบายพันธกิจ บริการ ลูกค้าสำคัญ ทีมงาน ผลงาน และข้อมูลติดต่อ</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>เขียนจดหมายสมัครงานตำแหน่งผู้ช่วยฝ่ายการตลาด</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>เขียนจดหมายสมัครงานตำแหน่ง [ตำแหน่งงาน] ที่ [บริษัท] เน้นประสบการณ์ของฉันในสาขา [สาขา] ผลงานสำคัญ และเหตุผลที่ฉันเหมาะกับตำแหน่งและบริษัท</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>เขียนกรณีศึกษาว่า [ลูกค้า] ใช้ [ผลิตภัณฑ์หรือบริการ] แก้ [ปัญหา] อย่างไร อธิบายความท้าทาย วิธีแก้ ผลลัพธ์ที่วัดได้ และใส่คำพูดจากลูกค้า</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>เขียนอีเมลติดตามผลหลังการประชุมกับ [บุคคลหรือบริษัท] เรื่อง [หัวข้อ] กล่าวขอบคุณ สรุปสิ่งที่ตกลงกัน ระบุขั้นตอนถัดไปพร้อมวันที่ และเชิญให้เพิ่มเติมสิ่งที่ตกหล่น</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>เขียนจดหมายร้องเรียนอย่างเป็นทางการถึง [บริษัท] เรื่อง [ปัญหาผลิตภัณฑ์หรือบริการ] ที่เกิดขึ้นเมื่อวันที่ [วันที่] อธิบายปัญหา ผลกระทบ สิ่งที่ฉันพยายามแก้ไขแล้ว และการแก้ไขที่ฉันคาดหวัง</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>เขียนจดหมายทางการถึง [ชื่อบริษัท] เพื่อเสนอความร่วมมือในด้าน [ด้านความร่วมมือ] อธิบายประโยชน์ร่วมกัน สิ่งที่แต่ละฝ่ายจะมีส่วนร่วม และเสนอให้นัดประชุมเพื่อหารือรายละเอียด</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>เขียนจดหมายทางการถึง [ผู้รับ] เพื่อขอ [สิ่งที่คุณต้องการ] อธิบายเหตุผลของคำขอ รายละเอียดที่เกี่ยวข้อง และวันที่ต้องการคำตอบ</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>เขียนอีเมลที่เป็นมิตรเพื่อปฏิเสธข้อเสนอแต่ยังเปิดโอกาสไว้</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>เขียนคำบรรยายลักษณะงานสำหรับตำแหน่ง [ตำแหน่งงาน] ที่ [บริษัท] ใส่ภาพรวมของบทบาท หน้าที่หลัก คุณสมบัติที่ต้องการ ทักษะที่พึงมี สภาพการทำงาน และวิธีสมัคร</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>เขียนจดหมายเสนองานถึง [ชื่อผู้สมัคร] สำหรับตำแหน่ง [ตำแหน่งงาน] ระบุวันเริ่มงาน เงินเดือน สวัสดิการ เวลาทำงาน หัวหน้างาน และกำหนดวันตอบรับ</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>เขียนใบลาถึง [ชื่อผู้จัดการ] เพื่อขอ [ประเภทการลา] ตั้งแต่ [วันที่เริ่ม] ถึง [วันที่สิ้นสุด] เนื่องจาก [เหตุผล] กล่าวถึงการส่งต่องานและช่องทางการติดต่อ</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>เขียนหนังสือแสดงเจตจำนงจาก [บริษัทของคุณ] ถึง [อีกฝ่าย] ที่แสดงความตั้งใจจะ [ซื้อ ร่วมมือ หรือลงทุน] เกี่ยวกับ [เรื่อง] สรุปเงื่อนไขหลักและขั้นตอนถัดไป</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>เขียนจดหมายแนะนำสำหรับ [ชื่อนักเรียน] ที่สมัครเข้า [หลักสูตรหรือมหาวิทยาลัย] อธิบายว่าฉันรู้จักเขาอย่างไร จุดแข็งด้านวิชาการ อุปนิสัย และเหตุผลที่เขาจะประสบความสำเร็จ</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>เขียนจดหมายถึงลูกค้าของ [บริษัท] เพื่อแจ้ง [การเปลี่ยนแปลง เช่น เวลาทำการใหม่หรือการปรับราคา] ที่มีผลตั้งแต่วันที่ [วันที่] อธิบายเหตุผล ผลต่อพวกเขา และผู้ที่ติดต่อได้</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>เขียนจดหมายข่าวรายเดือนสำหรับ [บริษัทหรือชุมชน] ประจำเดือน [เดือน] ใส่บทนำสั้น ๆ ข่าวสามเรื่อง กิจกรรมที่กำลังจะมาถึง และคำเชิญชวนให้ลงมือทำ</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>เขียนบทสรุปผู้บริหารความยาวหนึ่งหน้าเกี่ยวกับ [โครงการหรือรายงาน] สำหรับผู้บริหารระดับสูง ระบุวัตถุประสงค์ ข้อค้นพบสำคัญ ข้อเสนอแนะ และผลกระทบที่คาดไว้ด้วยภาษาที่ชัดเจนและกระชับ</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>เขียนการประเมินผลการปฏิบัติงานของ [ชื่อพนักงาน] ตำแหน่ง [ตำแหน่งงาน] สำหรับช่วง [ช่วงเวลา] ประเมินเป้าหมายที่บรรลุ จุดแข็ง และสิ่งที่ควรพัฒนา และกำหนดเป้าหมายสามข้อสำหรับช่วงถัดไป</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>เขียนจดหมายแจ้งเตือนการชำระเงินอย่างสุภาพถึง [ลูกค้า] เรื่องใบแจ้งหนี้เลขที่ [เลขที่] จำนวน [จำนวนเงิน] ครบกำหนดวันที่ [วันที่] ระบุรายละเอียดการชำระเงินอีกครั้งและขอให้ยืนยันวันที่จะชำระ</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>เขียนคำตอบอย่างสุภาพถึงอีเมลที่ขอนัดประชุมสัปดาห์หน้า</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>เขียนข่าวประชาสัมพันธ์ประกาศ [ข่าว เช่น การเปิดตัวผลิตภัณฑ์] ของ [บริษัท] ในวันที่ [วันที่] ใส่พาดหัว ย่อหน้าเปิดที่น่าสนใจ คำกล่าวจาก [โฆษก] รายละเอียดสำคัญ และข้อมูลบริษัท</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>เขียนนโยบายความเป็นส่วนตัวสำหรับ [ชื่อเว็บไซต์หรือแอป] อธิบายว่าเก็บข้อมูลส่วนบุคคลอะไร เพราะเหตุใด จัดเก็บและปกป้องอย่างไร เปิดเผยให้ใคร และผู้ใช้ใช้สิทธิ์ของตนได้อย่างไร</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>เขียนคำอธิบายผลิตภัณฑ์สำหรับ [ชื่อผลิตภัณฑ์] ซึ่งเป็น [ประเภทผลิตภัณฑ์] สำหรับ [ลูกค้าเป้าหมาย] เน้นคุณสมบัติหลัก ประโยชน์ และจุดที่แตกต่าง ด้วยน้ำเสียงที่โน้มน้าวใจ</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>เขียนจดหมายขออภัยอย่างมืออาชีพจาก [บริษัท] ถึง [ลูกค้า] เรื่อง [ปัญหา] ยอมรับปัญหา แสดงความรับผิดชอบ อธิบายการแก้ไข และเสนอ [การชดเชย]</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>เขียนจดหมายลาออกอย่างมืออาชีพถึง [ชื่อผู้จัดการ] ที่ [บริษัท] ระบุวันทำงานวันสุดท้ายของฉัน [วันที่] ขอบคุณสำหรับโอกาส และเสนอช่วยส่งมอบงาน</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>เขียนจดหมายรับรองสำหรับ [ชื่อ] ซึ่งทำงานในตำแหน่ง [ตำแหน่งงาน] ภายใต้การดูแลของฉันตั้งแต่ [วันที่เริ่ม] ถึง [วันที่สิ้นสุด] อธิบายหน้าที่ จุดแข็ง และผลงาน</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>เขียนข้อเสนอโครงการวิจัยเรื่อง [หัวข้อวิจัย] ใส่ที่มา คำถามวิจัย วัตถุประสงค์ ระเบียบวิธีวิจัย ผลที่คาดว่าจะได้รับ กำหนดเวลา และหัวข้อส่วนเอกสารอ้างอิง</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>เขียนอีเมลติดตามผลสั้น ๆ หลังการสัมภาษณ์งาน</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>เขียนสรุปประวัติวิชาชีพสั้น ๆ สำหรับเรซูเม่ของนักพัฒนาเว็บระดับจูเนียร์</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>เขียนขั้นตอนการปฏิบัติงานมาตรฐานสำหรับ [กระบวนการ] ที่ [บริษัท] ใส่วัตถุประสงค์ ขอบเขต บทบาท วัสดุที่จำเป็น คำแนะนำทีละขั้นตอนแบบมีหมายเลข และการตรวจสอบคุณภาพ</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>เขียนสรุปการประชุมคณะกรรมการของ [องค์กร] เมื่อวันที่ [วันที่] สำหรับผู้ถือหุ้น ครอบคลุมผลประกอบการ การตัดสินใจเชิงกลยุทธ์ มติที่อนุมัติ และลำดับความสำคัญที่กำลังจะมาถึง</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>เขียนประมวลรายวิชาสำหรับหลักสูตร [จำนวน] สัปดาห์เรื่อง [วิชา] สำหรับ [กลุ่มผู้เรียน] ใส่คำอธิบายรายวิชา วัตถุประสงค์ หัวข้อรายสัปดาห์ เอกสารอ่าน งานที่มอบหมาย การให้คะแนน และกฎระเบียบ</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>เขียนจดหมายขอบคุณถึง [ผู้รับ] สำหรับ [เหตุผล] แสดงความขอบคุณอย่างเจาะจง กล่าวถึงความแตกต่างที่เกิดขึ้น และปิดท้ายอย่างอบอุ่นและเป็นมืออาชีพ</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>เขียนรายงานสถานะรายสัปดาห์ของ [โครงการหรือทีม] สำหรับสัปดาห์ของวันที่ [วันที่] สรุปงานที่เสร็จแล้ว งานที่กำลังทำ อุปสรรค ความเสี่ยง และลำดับความสำคัญของสัปดาห์หน้า</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>เขียนวาระการประชุมทีมหนึ่งชั่วโมงเรื่องการเปิดตัวสินค้า</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>เขียนรายงานเกี่ยวกับ [เหตุการณ์] ที่เกิดขึ้นที่ [สถานที่] เมื่อวันที่ [วันที่] อธิบายสิ่งที่เกิดขึ้น ผู้เกี่ยวข้อง ผลกระทบ การดำเนินการเร่งด่วนที่ทำไปแล้ว และมาตรการป้องกัน</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>เขียนบันทึกภายในถึง [แผนกหรือพนักงานทุกคน] จาก [ผู้ส่ง] เรื่อง [หัวข้อ] ระบุวัตถุประสงค์ ข้อมูลสำคัญ สิ่งที่พนักงานต้องทำ และกำหนดเวลา</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>เขียนแนวทางแบรนด์สำหรับ [ชื่อแบรนด์] อธิบายพันธกิจ บุคลิกภาพ น้ำเสียง การใช้โลโก้ ชุดสี ตัวอักษร และตัวอย่างสิ่งที่ควรทำและไม่ควรทำ</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>เขียนอีเมลที่ชัดเจนด้วยน้ำเสียงที่เหมาะสม</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>เขียนรายงานการประชุมอย่างเป็นทางการของ [ทีมหรือคณะกรรมการ] ที่จัดขึ้นวันที่ [วันที่] ใส่รายชื่อผู้เข้าร่วม วาระการประชุม สรุปการอภิปรายแต่ละเรื่อง มติที่ได้ และงานที่ต้องทำพร้อมผู้รับผิดชอบและกำหนดเสร็จ</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>เขียนบันทึกการประชุมเริ่มต้นโครงการ [ชื่อโครงการ] ครอบคลุมวัตถุประสงค์ ขอบเขต บทบาทและความรับผิดชอบ หมุดหมายสำคัญ แผนการสื่อสาร และประเด็นที่ยังค้างอยู่</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>เขียนบันทึกผู้บรรยายสำหรับสไลด์ที่แสดงผลประกอบการรายไตรมาสของเรา</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>เขียนข้อกำหนดการให้บริการสำหรับ [ชื่อเว็บไซต์หรือแอป] ซึ่งเป็น [คำอธิบายสั้น ๆ] ครอบคลุมการยอมรับข้อกำหนด บัญชีผู้ใช้ การใช้งานที่ยอมรับได้ การชำระเงิน ทรัพย์สินทางปัญญา ข้อจำกัดความรับผิด และการยุติ</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>การเขียน</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>ผู้ช่วย AI อัจฉริยะสำหรับการค้นหา การวิเคราะห์ และอื่นๆ</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>บันทึกแชทของคุณแล้ว กลับมาดูได้ทุกเมื่อที่ต้องการ</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>ไม่สามารถบันทึกแชทของคุณได้</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>บันทึกไฟล์ของคุณเรียบร้อยแล้ว กลับมาดูได้ทุกเมื่อ</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>บันทึกภาพของคุณแล้ว กลับมาดูได้ทุกเมื่อที่ต้องการ</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>ข้อความของคุณและไฟล์ที่แนบ รวมถึงรูปภาพ PDF และเอกสาร จะถูกส่งไปยัง Google Gemini เพื่อสร้างคำตอบ ระบบจะส่งเฉพาะเนื้อหาที่คุณเลือกส่งเท่านั้น และเนื้อหาจะได้รับการประมวลผลตามข้อกำหนดและนโยบายความเป็นส่วนตัวของผู้ให้บริการ ไม่มีการแชร์ข้อมูลส่วนบุคคลหรือข้อมูลอุปกรณ์อื่นใดกับพวกเขา</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ กฎหมาย</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ จดหมาย</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 การศึกษา</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 ธุรกิจ</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 การประชุม</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 การตลาด</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ สำนักงาน</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 อาชีพ</translation>
    </message>
</context>
</TS>
