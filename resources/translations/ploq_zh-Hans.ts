<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>AI 企业名称</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI 企业名称生成器</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI 文档生成器</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI 人性化改写</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI 图像生成器</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI 密码生成器</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>包含字母</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>包含数字</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>添加照片和文件</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>包含特殊字符</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>需要有效的互联网连接才能继续。</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>应用外观</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>确定要删除所有聊天吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>确定要删除此聊天吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>提出任何数学问题，或选择你想学习的主题。</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>此模型不支持附件</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>适合分享
和打印</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>打好一元一次方程的基础。</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>企业类型</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>继续即表示你同意我们的</translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>准确计算圆的面积。</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>根据给定的半径计算圆的面积。写出完整公式，解释每个计算步骤，正确代入数值，并给出带有合适单位的最终答案。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>聊天记录</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>聊天已保存</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>选择文件格式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>代码块</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>同事</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>自信</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>把小数化为最简分数。</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>把这段 AI 风格的文字［该平台利用 AI 生成快速、准确且贴合上下文的回复。］转换为自然、专业且易于阅读的语言。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>复制密码</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>轻松创建和编辑
文档。</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>删除所有聊天？</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>删除聊天？</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>描述你想要的图片...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>下载为 DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>下载为 PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>下载为 TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>编辑消息</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>编辑标题</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>带格式的
可编辑文档</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>在此输入文本...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>在此输入你的提示词...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>输入你的自定义请求....</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>激动人心</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>讲解如何用正确的公式计算增长百分比。结合实际例子逐步演示，说明如何解读结果，并附上练习题。</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>清晰、逐步地讲解如何把小数化为分数。包括有限小数和循环小数的例子，并演示如何化简最终的分数。</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>逐步讲解如何解一元二次方程。涵盖因式分解、配方法和求根公式等方法。给出例题，说明每种方法适用的情况，并指出需要避免的常见错误。</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>清楚易懂地讲解比和比例。演示如何化简比、解比例问题，并结合例题把这些概念应用到实际生活中。</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>用简单的语言解释勾股定理。说明它如何应用于直角三角形，用实际例子演示公式，并提供附有分步解答的练习题。</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>探索 Ploq</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>探索概率的基础知识。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>导出聊天</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>文件已保存。</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>为你的事业找到
完美的名字。</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>适合大量
编辑</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>正式</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>朋友</translation>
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
        <translation>通用</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>生成
AI 图片</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>生成名称</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>生成强大且
安全的密码。</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>你好！</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>帮助与支持</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>今天我能帮你做什么？</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>将这段内容［该应用包含先进的功能，可改善用户交互并打造流畅的体验。］改写得更有人情味，在不改变信息的前提下提升可读性、语气和流畅度。</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>我已知悉</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>图像生成器</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>行业</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>鼓舞人心</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>无法连接互联网</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>用浅显的语言介绍概率的概念。通过日常例子讲解结果、事件、样本空间和概率公式，随后给出附有解答的练习题。</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>用智能建议让你的
植物保持健康。</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>关键词（可选）</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>长</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>学习数学
轻松
解决
难题。</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>通过简单例子学习分数。</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>学习多项式因式分解的基础。</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>学习计算增长百分比。</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>让文字自然
又吸引人。</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>让这段文字［感谢您的耐心等待，我们的团队正在尽快解决该问题。］听起来不那么机械，更口语化、专业且有吸引力。</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>掌握一元二次方程的解法。</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>数学辅导</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>名称长度偏好</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>新聊天</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>暂无对话！</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>没有匹配的聊天</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>密码生成器</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>密码长度</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>粘贴文本</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>植物养护</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot 是一款独立的第三方应用。我们与 Google 或 Gemini 没有关联，也未获得其认可或赞助。我们使用 Google API 提供 AI 功能。</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq：AI 聊天机器人</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>专业</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>受保护的 PDF 文件。</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>为初学者介绍一次方程。讲解变量、常数、系数，以及如何解一元一次方程，并配有分步示例和练习题。</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>润色以下文字［召开此次会议是为了回顾项目进展、评估进度并找出需要关注的方面。］，使其真实、流畅、易读。</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>重新生成</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>移除附件后才能使用联网搜索</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>关闭联网搜索后才能添加附件</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>结果预览</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>改写这段文字［我们公司提供高效的解决方案，可在多个平台上提升工作流程和生产力。］，使其在保留原意的同时听起来更自然、清晰、有人情味。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>另存为 .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>存储为 DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>存储为 PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>存储为 TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>存储为 Word 文档</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>搜索聊天...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>搜索网络</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>分享给朋友</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>轻松化简代数式。</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>逐步化简给定的代数式。合并同类项，必要时运用代数法则，并解释每一步变形，直到得到最简形式。</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>社交媒体帖子
与配文生成</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>解这道代数题，并清楚展示每一步。解释每一步背后的思路，仔细化简表达式，并检验最终答案是否正确。</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>朗读</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT 文件</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>目标受众</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>逐步讲授如何对多项式进行因式分解。讲解常用技巧，包括提取最大公因式、分解三项式以及识别特殊形式，并配有例题。</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>以适合初学者的方式讲授分数基础。用清晰的例子和练习，讲解等值分数、约分、比较分数大小以及基本运算。</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>条款和条件</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>无法打开聊天存储，因此本次会话的聊天仅保存在内存中，退出 Ploq 后将会丢失。</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>所选文件超过了 10MB 的限制。</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>第三方 AI 处理</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>此文件受密码保护，无法访问。请上传其他文件。</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>体贴</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>语气</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>热门模型</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>热门工具</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>试试示例</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>将创意即刻变成
惊艳的视觉作品。</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>清楚理解比和比例。</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>通过例子理解勾股定理。</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>联网搜索</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>此模型不支持联网搜索</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>欢迎使用 Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>这是什么植物？从这张照片看，它的状况如何？</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word 文档</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>你希望出现在企业名称中的词语。</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>一步步解一道代数题。</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>你的智能 AI 伙伴，可用于搜索、分析等。</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>你的聊天已保存，可随时回来查看。</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>无法保存你的聊天</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>你的文件已成功保存，可随时回来查看。</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>你的消息以及你附加的任何文件（包括图片、PDF 和文档）都会发送给 Google Gemini 以生成回复。只有你选择发送的内容才会被传输，并按照其条款和隐私政策进行处理。不会与其共享任何其他个人数据或设备数据。</translation>
    </message>
</context>
</TS>
