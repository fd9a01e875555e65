<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>Ploq</name>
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
        <source>An active internet connection is required to proceed further.</source>
        <translation>Cần có kết nối Internet để tiếp tục.</translation>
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
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Hãy hỏi bất kỳ câu hỏi toán học nào hoặc chọn chủ đề bạn muốn học.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Mô hình này không hỗ trợ tệp đính kèm</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Phù hợp để chia sẻ
và in</translation>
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
        <source>Copied</source>
        <translation>Đã sao chép</translation>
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
        <source>Create and edit documents
effortlessly.</source>
        <translation>Tạo và chỉnh sửa tài liệu
dễ dàng.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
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
        <source>Exciting</source>
        <translation>Sôi động</translation>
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
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Giải thích định lý Pythagore một cách đơn giản. Mô tả cách áp dụng cho tam giác vuông, minh họa công thức bằng ví dụ thực tế và đưa ra bài tập kèm lời giải từng bước.</translation>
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
        <source>Families</source>
        <translation>Gia đình</translation>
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
        <source>Hello, There!</source>
        <translation>Xin chào!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Trợ giúp &amp; Hỗ trợ</translation>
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
        <source>Image Generator</source>
        <translation>Tạo ảnh</translation>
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
        <source>Internet Unavailable</source>
        <translation>Không có Internet</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Giới thiệu khái niệm xác suất bằng ngôn ngữ đơn giản. Giải thích kết quả, biến cố, không gian mẫu và công thức xác suất qua ví dụ đời thường, sau đó là bài tập kèm lời giải.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Giữ cây khỏe mạnh với
mẹo thông minh.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Từ khóa (tùy chọn)</translation>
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
        <source>Light</source>
        <translation>Sáng</translation>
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
        <source>No Conversation!</source>
        <translation>Chưa có cuộc trò chuyện!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>Không có cuộc trò chuyện phù hợp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <source>Password Generator</source>
        <translation>Tạo mật khẩu</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Độ dài mật khẩu</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Dán văn bản</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Chăm sóc cây</translation>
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
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Chuyên nghiệp</translation>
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
        <source>Result</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Xem trước kết quả</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Viết lại đoạn văn này [Công ty chúng tôi cung cấp các giải pháp hiệu quả giúp cải thiện quy trình làm việc và năng suất trên nhiều nền tảng.] sao cho tự nhiên, rõ ràng và gần gũi hơn mà vẫn giữ nguyên ý nghĩa ban đầu.</translation>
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
        <source>Setting</source>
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
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Rút gọn biểu thức đại số dễ dàng.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Rút gọn từng bước biểu thức đại số đã cho. Gộp các hạng tử đồng dạng, áp dụng quy tắc đại số khi cần và giải thích mỗi phép biến đổi cho đến khi đạt dạng đơn giản nhất.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Bài đăng &amp; chú thích
mạng xã hội</translation>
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
        <source>Stop</source>
        <translation>Dừng</translation>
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
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Dạy kiến thức cơ bản về phân số theo cách dễ hiểu cho người mới bắt đầu. Giải thích phân số bằng nhau, rút gọn và so sánh phân số, cùng các phép tính cơ bản với ví dụ rõ ràng và bài tập.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Điều khoản &amp; Điều kiện</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>Không thể mở kho lưu trữ trò chuyện, nên các cuộc trò chuyện trong phiên này chỉ được giữ trong bộ nhớ và sẽ mất khi thoát Ploq.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>Tệp đã chọn vượt quá giới hạn 10 MB.</translation>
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
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>Tệp này được bảo vệ bằng mật khẩu và không thể truy cập. Vui lòng tải lên tệp khác.</translation>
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
        <source>Understand ratios and proportions clearly.</source>
        <translation>Hiểu rõ tỉ số và tỉ lệ thức.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Hiểu định lý Pythagore qua ví dụ.</translation>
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
        <source>Work through an algebra problem step by step.</source>
        <translation>Giải bài toán đại số từng bước.</translation>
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
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Tin nhắn và mọi tệp bạn đính kèm, bao gồm hình ảnh, PDF và tài liệu, được gửi đến Google Gemini để tạo câu trả lời. Chỉ nội dung bạn chọn gửi mới được truyền đi và được xử lý theo điều khoản và chính sách quyền riêng tư của họ. Không có dữ liệu cá nhân hay dữ liệu thiết bị nào khác được chia sẻ với họ.</translation>
    </message>
</context>
</TS>
