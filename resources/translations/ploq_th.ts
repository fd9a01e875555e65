<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>Ploq</name>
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
        <source>An active internet connection is required to proceed further.</source>
        <translation>ต้องเชื่อมต่ออินเทอร์เน็ตจึงจะดำเนินการต่อได้</translation>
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
        <source>Ask any math question or topic you want to learn.</source>
        <translation>ถามคำถามคณิตศาสตร์ใดก็ได้ หรือเลือกหัวข้อที่อยากเรียน</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>โมเดลนี้ไม่รองรับไฟล์แนบ</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>เหมาะสำหรับแชร์
และพิมพ์</translation>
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
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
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
        <source>Create and edit documents
effortlessly.</source>
        <translation>สร้างและแก้ไขเอกสาร
ได้อย่างง่ายดาย</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>มืด</translation>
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
        <source>Exciting</source>
        <translation>น่าตื่นเต้น</translation>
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
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>อธิบายทฤษฎีบทพีทาโกรัสด้วยภาษาง่ายๆ บอกว่าใช้กับสามเหลี่ยมมุมฉากอย่างไร แสดงสูตรด้วยตัวอย่างจริง และให้โจทย์ฝึกหัดพร้อมวิธีทำทีละขั้นตอน</translation>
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
        <source>Families</source>
        <translation>ครอบครัว</translation>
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
        <source>Hello, There!</source>
        <translation>สวัสดี!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>ความช่วยเหลือและการสนับสนุน</translation>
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
        <source>Image Generator</source>
        <translation>สร้างภาพ</translation>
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
        <source>Internet Unavailable</source>
        <translation>ไม่มีอินเทอร์เน็ต</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>แนะนำแนวคิดเรื่องความน่าจะเป็นด้วยภาษาง่ายๆ อธิบายผลลัพธ์ เหตุการณ์ ปริภูมิตัวอย่าง และสูตรความน่าจะเป็นด้วยตัวอย่างในชีวิตประจำวัน ตามด้วยโจทย์ฝึกหัดพร้อมเฉลย</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>ดูแลต้นไม้ให้แข็งแรง
ด้วยเคล็ดลับอัจฉริยะ</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>คีย์เวิร์ด (ไม่บังคับ)</translation>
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
        <source>Light</source>
        <translation>สว่าง</translation>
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
        <source>No Conversation!</source>
        <translation>ยังไม่มีการสนทนา!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>ไม่พบแชทที่ตรงกัน</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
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
        <source>Password Generator</source>
        <translation>สร้างรหัสผ่าน</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>ความยาวรหัสผ่าน</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>วางข้อความ</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>ดูแลต้นไม้</translation>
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
        <source>Privacy Policy</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>มืออาชีพ</translation>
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
        <source>Result</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>ดูตัวอย่างผลลัพธ์</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>เขียนข้อความนี้ใหม่ [บริษัทของเรามอบโซลูชันที่มีประสิทธิภาพ ซึ่งช่วยปรับปรุงเวิร์กโฟลว์และประสิทธิภาพการทำงานบนหลายแพลตฟอร์ม] ให้ฟังดูเป็นธรรมชาติ ชัดเจน และเป็นมนุษย์มากขึ้น โดยยังคงความหมายเดิมไว้</translation>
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
        <source>Setting</source>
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
        <source>Simplify algebraic expressions with ease.</source>
        <translation>จัดรูปนิพจน์พีชคณิตได้อย่างง่ายดาย</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>จัดรูปนิพจน์พีชคณิตที่กำหนดให้ทีละขั้นตอน รวมพจน์ที่คล้ายกัน ใช้กฎพีชคณิตตามความจำเป็น และอธิบายการแปลงแต่ละครั้งจนได้รูปที่ง่ายที่สุด</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>โพสต์และแคปชัน
โซเชียลมีเดีย</translation>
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
        <source>Stop</source>
        <translation>หยุด</translation>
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
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>สอนพื้นฐานเรื่องเศษส่วนแบบเข้าใจง่ายสำหรับผู้เริ่มต้น อธิบายเศษส่วนที่เท่ากัน การทำเศษส่วนให้อย่างต่ำ การเปรียบเทียบเศษส่วน และการดำเนินการพื้นฐาน พร้อมตัวอย่างที่ชัดเจนและแบบฝึกหัด</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>ข้อกำหนดและเงื่อนไข</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>ไม่สามารถเปิดที่เก็บแชทได้ แชทในเซสชันนี้จึงถูกเก็บไว้ในหน่วยความจำเท่านั้น และจะหายไปเมื่อปิด Ploq</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>ไฟล์ที่เลือกมีขนาดเกินขีดจำกัด 10MB</translation>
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
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>ไฟล์นี้มีการป้องกันด้วยรหัสผ่านและไม่สามารถเปิดได้ โปรดอัปโหลดไฟล์อื่น</translation>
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
        <source>Understand ratios and proportions clearly.</source>
        <translation>เข้าใจอัตราส่วนและสัดส่วนอย่างชัดเจน</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>เข้าใจทฤษฎีบทพีทาโกรัสผ่านตัวอย่าง</translation>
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
        <source>Work through an algebra problem step by step.</source>
        <translation>แก้โจทย์พีชคณิตทีละขั้นตอน</translation>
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
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>ข้อความของคุณและไฟล์ที่แนบ รวมถึงรูปภาพ PDF และเอกสาร จะถูกส่งไปยัง Google Gemini เพื่อสร้างคำตอบ ระบบจะส่งเฉพาะเนื้อหาที่คุณเลือกส่งเท่านั้น และเนื้อหาจะได้รับการประมวลผลตามข้อกำหนดและนโยบายความเป็นส่วนตัวของผู้ให้บริการ ไม่มีการแชร์ข้อมูลส่วนบุคคลหรือข้อมูลอุปกรณ์อื่นใดกับพวกเขา</translation>
    </message>
</context>
</TS>
