<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>AI 公司名稱</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI 公司名稱產生器</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI 文件產生器</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI 人性化改寫</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI 圖像產生器</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI 密碼產生器</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>包含字母</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>包含數字</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>加入相片及檔案</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>包含特殊字元</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>需要有效的互聯網連線才能繼續。</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>App 外觀</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>確定要刪除所有對話嗎？此操作無法復原。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>確定要刪除此對話嗎？此操作無法復原。</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>提出任何數學問題，或選擇你想學習的主題。</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>此模型不支援附件</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>適合分享
及列印</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>打好一次方程的穩固基礎。</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>業務類型</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>繼續即表示你同意我們的</translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>準確計算圓形的面積。</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>根據所給的半徑計算圓形的面積。寫出完整公式，解釋每個計算步驟，正確代入數值，並以合適的單位給出最終答案。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>對話記錄</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>對話已儲存</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>選擇檔案格式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>程式碼區塊</translation>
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
        <translation>將小數化為最簡分數。</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>將這段 AI 風格的文字［此平台利用 AI 產生快速、準確及切合語境的回應。］轉換為自然、專業及易讀的語言。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>複製密碼</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>輕鬆建立及編輯
文件。</translation>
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
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>刪除所有對話？</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>刪除對話？</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>描述你想要的圖片...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>下載為 DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>下載為 PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>下載為 TXT</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>編輯訊息</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>編輯標題</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>附格式的
可編輯文件</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>在此輸入文字...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>在此輸入你的提示...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>輸入你的自訂要求....</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>令人興奮</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>講解如何以正確公式計算增長百分率。配合實際例子逐步示範，說明如何解讀結果，並附上練習題。</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>清楚、逐步地講解如何將小數化為分數。包括有限小數和循環小數的例子，並示範如何化簡最終的分數。</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>逐步講解如何解一元二次方程。涵蓋因式分解、配方法及二次公式等方法。提供例題，說明每種方法適用的情況，並指出需要避免的常見錯誤。</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>以清楚易明的方式講解比及比例。示範如何化簡比、解答比例問題，並配合例題將這些概念應用於實際生活。</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>以簡單的語言解釋畢氏定理。說明它如何應用於直角三角形，以實際例子示範公式，並提供附有逐步解答的練習題。</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>探索 Ploq</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>探索概率的基礎。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>匯出對話</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>檔案已儲存。</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>檔案太大</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>為你的事業找到
完美的名字。</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>適合大量
編輯</translation>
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
        <translation>一般</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>產生</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>產生
AI 圖片</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>產生名稱</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>產生強勁又
安全的密碼。</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>你好！</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>說明及支援</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>今天有甚麼可以幫到你？</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>將這段內容［此應用程式具備先進功能，可改善用戶互動並打造流暢的體驗。］改寫得更有人情味，在不改變訊息的前提下提升可讀性、語氣及流暢度。</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>我已知悉</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>圖像產生器</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>行業</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>鼓舞人心</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>無法連接互聯網</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>以淺白的語言介紹概率的概念。透過日常例子講解結果、事件、樣本空間及概率公式，然後提供附有解答的練習題。</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>以智能貼士令你的
植物保持健康。</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>關鍵字（選填）</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>長</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>學習數學
輕鬆
解決
難題。</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>透過簡單例子學習分數。</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>學習多項式因式分解的基礎。</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>學習計算增長百分率。</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>令文字自然
又吸引。</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>令這段文字［感謝你耐心等候，我們的團隊正盡快解決問題。］聽起來不那麼機械化，更口語、專業及吸引。</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>掌握一元二次方程的解法。</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>數學導師</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>名稱長度偏好</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>新對話</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>暫無對話！</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>沒有相符的對話</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>密碼產生器</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>密碼長度</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>貼上文字</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>植物護理</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot 是一款獨立的第三方 App。我們與 Google 或 Gemini 並無關連，亦未獲其認可或贊助。我們使用 Google API 提供 AI 功能。</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq：AI 聊天機械人</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>私隱政策</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>專業</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>受保護的 PDF 檔案。</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>為初學者介紹一次方程。講解變數、常數、係數，以及如何解一元一次方程，並附有逐步示例和練習題。</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>潤飾以下文字［是次會議旨在檢討項目進展、評估進度及找出需要關注的範疇。］，令其真實、流暢、易讀。</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>重新產生</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>移除附件後才可使用網上搜尋</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>關閉網上搜尋後才可加入附件</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>結果預覽</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>改寫這段文字［我們公司提供高效的解決方案，可在多個平台上提升工作流程及生產力。］，令其在保留原意的同時聽起來更自然、清晰、有人情味。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>另存為 .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>儲存為 DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>儲存為 PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>儲存為 TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>儲存為 Word 文件</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>搜尋對話...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>搜尋網頁</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>與朋友分享</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>輕鬆化簡代數式。</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>逐步化簡所給的代數式。合併同類項，有需要時運用代數法則，並解釋每一步變換，直至得出最簡形式。</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>社交媒體帖文
及標題產生器</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>解答這道代數題，並清楚展示每一步。解釋每一步背後的思路，仔細化簡算式，並驗證最終答案是否正確。</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>朗讀</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT 檔案</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>目標受眾</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>逐步教授如何將多項式因式分解。講解常用技巧，包括抽出最大公因式、分解三項式及辨認特殊形式，並附有例題。</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>以適合初學者的方式講解分數基礎。用清晰的例子和練習，講解等值分數、約簡分數、比較分數大小及基本運算。</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>條款及細則</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>無法開啟對話儲存區，因此今次的對話只會保存在記憶體中，結束 Ploq 後便會遺失。</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>所選檔案超出 10MB 上限。</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>第三方 AI 處理</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>此檔案受密碼保護，無法存取。請上載其他檔案。</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>體貼</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>語氣</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>熱門模型</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>熱門工具</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>試用範例</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>將創意即時化為
驚豔的視覺作品。</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>清楚理解比及比例。</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>透過例子理解畢氏定理。</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>網上搜尋</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>此模型不支援網上搜尋</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>歡迎使用 Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>這是甚麼植物？從這張相片看，它的狀況如何？</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word 文件</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>你希望出現在公司名稱中的字詞。</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>逐步解答一道代數題。</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>你的智能 AI 夥伴，助你搜尋、分析及更多。</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>你的對話已儲存，可隨時回來查看。</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>無法儲存你的對話</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>你的檔案已成功儲存，可隨時回來查看。</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>你的訊息及你附加的任何檔案（包括圖片、PDF 及文件）會傳送至 Google Gemini 以產生回應。只有你選擇傳送的內容才會被傳輸，並按照其條款及私隱政策處理。不會與其分享任何其他個人資料或裝置資料。</translation>
    </message>
</context>
</TS>
