<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>AI Business Name</source>
        <translation>AIビジネス名</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AIビジネス名ジェネレーター</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AIドキュメント作成</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AIヒューマナイザー</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI画像ジェネレーター</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AIパスワードジェネレーター</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>英字を追加</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>数字を追加</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>写真やファイルを追加</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>記号を追加</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>続行するにはインターネット接続が必要です。</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>アプリの外観</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>すべてのチャットを削除してもよろしいですか？この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>このチャットを削除してもよろしいですか？この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>数学の質問や、学びたいトピックを何でもどうぞ。</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>このモデルでは添付ファイルを使用できません</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>共有や印刷に
最適</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>一次方程式のしっかりした基礎を築く。</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>業種</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>続行すると、次に同意したものとみなされます：</translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>円の面積を正確に求める。</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>与えられた半径を使って円の面積を求めてください。公式全体を示し、計算の各ステップを説明し、値を正しく代入して、適切な単位を付けて最終的な答えを示してください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>チャット履歴</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>チャットを保存しました</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>ファイル形式を選択</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>コードブロック</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>同僚</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>自信のある</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>小数を約分した分数に直す。</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>このAIっぽい文章［このプラットフォームはAIを使って、迅速かつ正確で文脈に沿った回答を生成します。］を、自然でプロフェッショナルな、読みやすい言葉に変えてください。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>パスワードをコピー</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>ドキュメントをかんたんに
作成・編集。</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>すべてのチャットを削除しますか？</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>チャットを削除しますか？</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>画像の内容を説明...</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>DOCでダウンロード</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>PDFでダウンロード</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>TXTでダウンロード</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>メッセージを編集</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>タイトルを編集</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>書式付きの
編集可能な文書</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>ここにテキストを入力...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>ここにプロンプトを入力...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>カスタムリクエストを入力...</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>ワクワクする</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>正しい公式を使った増加率の求め方を説明してください。実用的な例で各ステップを順に示し、結果の読み取り方を説明し、練習問題も入れてください。</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>小数を分数に直す方法を、わかりやすくステップごとに説明してください。有限小数と循環小数の例を含め、最後の分数を約分する方法も示してください。</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>二次方程式の解き方をステップごとに説明してください。因数分解、平方完成、解の公式などの方法を取り上げ、解答例を示し、それぞれの方法が適している場面を説明し、避けるべきよくある間違いも挙げてください。</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>比と比例をわかりやすく説明してください。比を簡単にする方法、比例の問題の解き方、そしてこれらの考え方を実生活の場面に応用する方法を、解答例を交えて示してください。</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>三平方の定理をわかりやすく説明してください。直角三角形にどう当てはまるかを述べ、実用的な例で公式を示し、ステップごとの解答付きの練習問題を出してください。</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Ploqを探す</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>確率の基本を探る。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>チャットを書き出す</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>家族</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>ファイルを保存しました。</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>あなたの事業に
ぴったりの名前を。</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>大幅な編集に
便利</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>フォーマル</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>友人</translation>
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
        <translation>生成</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>AI画像を
生成</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>名前を生成</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>強力で安全な
パスワードを作成。</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>こんにちは！</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>ヘルプとサポート</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>今日はどんなお手伝いをしましょうか？</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>この内容［このアプリケーションには、ユーザーとのやり取りを向上させ、シームレスな体験を生み出す高度な機能が備わっています。］を、メッセージを変えずに読みやすさ、トーン、流れを改善して人間らしくしてください。</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>了解しました</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>画像ジェネレーター</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>業種</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>心に響く</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>インターネットに接続できません</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>確率の考え方をやさしい言葉で紹介してください。結果、事象、標本空間、確率の公式を身近な例で説明し、そのあとに解答付きの練習問題を出してください。</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>スマートなヒントで
植物を元気に。</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>キーワード（任意）</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>長い</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>数学を学んで
問題を
かんたんに
解こう。</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>かんたんな例で分数を学ぶ。</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>多項式の因数分解の基本を学ぶ。</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>増加率の計算方法を学ぶ。</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>文章を自然で
魅力的な表現に。</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>この文章［問題をできるだけ早く解決できるよう、チームが対応を進めています。しばらくお待ちいただきありがとうございます。］を、機械的でなく、より会話的でプロフェッショナル、かつ魅力的な表現にしてください。</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>二次方程式の解き方をマスターする。</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>数学チューター</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>名前の長さ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新着</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>新しいチャット</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>会話がありません！</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>一致するチャットはありません</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>パスワード生成</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>パスワードの長さ</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>テキストを貼り付け</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>植物のお手入れ</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbotは独立したサードパーティ製アプリです。GoogleやGeminiとの提携、承認、スポンサー関係はありません。AI機能の提供にはGoogleのAPIを使用しています。</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq：AIチャットボット</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>プロフェッショナル</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>保護されたPDFファイル。</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>一次方程式を初心者向けにわかりやすく紹介してください。変数、定数、係数、そして一次方程式の解き方を、ステップごとの例と練習問題を使って説明してください。</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>次の文章［プロジェクトの最新情報を確認し、進捗を評価し、注意が必要な点を特定するために会議が開かれました。］を、自然で流れがよく、読みやすい文章に仕上げてください。</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>再生成</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>ウェブ検索を使うには添付ファイルを削除してください</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>添付するにはウェブ検索をオフにしてください</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>結果のプレビュー</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>この文章［当社は、複数のプラットフォームにわたってワークフローと生産性を向上させる効率的なソリューションを提供しています。］を、元の意味を保ちながら、より自然で明快、人間らしい表現に書き直してください。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>保存形式：.</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>DOCとして保存</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDFとして保存</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>TXTとして保存</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Word文書として保存</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>チャットを検索...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>ウェブを検索</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>友達に共有</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短い</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>文字式をかんたんに整理する。</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>与えられた文字式をステップごとに簡単にしてください。同類項をまとめ、必要に応じて代数の規則を使い、最も簡単な形になるまで各変形を説明してください。</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>SNS投稿と
キャプション作成</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>代数の問題を、各ステップをはっきり示しながら解いてください。各ステップの考え方を説明し、式を丁寧に簡単にし、最終的な答えが正しいことを確かめてください。</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>読み上げ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXTファイル</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>ターゲット層</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>多項式の因数分解をステップごとに教えてください。最大公約数でくくる、三項式を因数分解する、特別な形を見抜くといったよく使う手法を、解答例を交えて説明してください。</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>分数の基礎を初心者にもわかりやすく教えてください。同値分数、約分、分数の大小比較、基本的な計算を、わかりやすい例と練習問題を使って説明してください。</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>チャットの保存領域を開けなかったため、このセッションのチャットはメモリ上にのみ保持され、Ploqを終了すると失われます。</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>選択したファイルは上限の10MBを超えています。</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>第三者によるAI処理</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>このファイルはパスワードで保護されているため開けません。別のファイルをアップロードしてください。</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>思慮深い</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>人気のモデル</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>人気のツール</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>例を試す</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>アイデアを一瞬で
魅力的なビジュアルに。</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>比と比例をはっきり理解する。</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>例を使って三平方の定理を理解する。</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>ウェブ検索</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>このモデルではウェブ検索を使用できません</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Ploq Chatbotへようこそ</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>これは何という植物ですか？この写真から、その状態について何がわかりますか？</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word文書</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>ビジネス名に入れたい言葉。</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>代数の問題をステップごとに解く。</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>検索、分析などに役立つ賢いAIパートナー。</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>チャットを保存しました。いつでも見返すことができます。</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>チャットを保存できません</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>ファイルを保存しました。いつでも見返すことができます。</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>メッセージと添付したファイル（画像、PDF、文書を含む）は、回答を生成するためにGoogle Geminiに送信されます。送信されるのはあなたが送ることを選んだ内容のみで、同社の規約とプライバシーポリシーに従って処理されます。その他の個人データや端末データが共有されることはありません。</translation>
    </message>
</context>
</TS>
