<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3Dレンダリング</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>鯉の池と木の橋がある日本庭園。</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>珍しい植物で満ちたヴィクトリア朝の温室。</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>光の筋が差し込む竹林。</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>何百もの紙提灯に照らされたにぎやかな夜市。</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>遠い銀河から宇宙船が到着するにぎやかな宇宙港。</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>ピンクの空の下、川が削った峡谷。</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>宇宙船の中をふわふわ漂う宇宙飛行士の猫。</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>山の神社へと続く桜並木の小道。</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>どの建物にも歯車があるぜんまい仕掛けの街。</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>熱帯魚でにぎわう色鮮やかなサンゴ礁。</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>雪に覆われた山のそばの居心地のよい小屋。</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>焼きたてのパンがテーブルで冷めていく居心地のよい台所。</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>ひじ掛け椅子とパチパチ燃える暖炉のある居心地のよい書斎。</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>雨の窓辺にある居心地のよい読書スペース。</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>紫と青の宝石がきらめくクリスタルの洞窟。</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>ホログラムと湯気を吐く通気口があるサイバーパンクの路地。</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>金色の砂丘を越えるラクダの隊商。</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>燃えるような夕日の下、背の高いヤシが立つ砂漠のオアシス。</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>金貨の山の上で眠るドラゴン。</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>巨大なキノコの中に作られた妖精の村。</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>吹雪の中で身を寄せ合うペンギンの家族。</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>遠くの山々まで広がるひまわり畑。</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>風車を背景にしたチューリップ畑。</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>雨の通りを流れていく紙の船の船団。</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>雲の中へ滝が流れ落ちる浮島。</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>穏やかな川に浮かぶ灯籠流しの祭り。</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>静かな灰色の海へと伸びる霧の桟橋。</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>冬の日差しにきらめく凍った滝。</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>ドーム型の建物と地球化された大地が広がる火星の未来都市。</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>空飛ぶ車とネオンが輝く未来都市の風景。</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>ガラスのトンネルを滑るように走る未来の列車。</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>甲羅の上に小さな村を乗せた巨大な亀。</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>枝の中に光り輝く街を抱く巨大な木。</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>海の底にあるガラスのドームの街。</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>暗い海を漂う光るクラゲの群れ。</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>真夜中にろうそくが灯るゴシック様式の大聖堂。</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>金色のシャンデリアと踊る人々がいる豪華な舞踏室。</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>雷雨の中、丘の上に建つ幽霊屋敷。</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>広大な草原を駆け抜ける野生馬の群れ。</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>草の生えた丘の斜面に造られたホビット風の家。</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>なだらかな緑の丘の上の熱気球フェスティバル。</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>鮮やかな花の蜜を吸うハチドリ。</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>廃墟の街で巨大な石のゴーレムに立ち向かう騎士。</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>夕暮れの黄金色に染まるプロヴァンスのラベンダー畑。</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>荒れ狂う海に向かってそびえ立つ灯台。</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>夕暮れの観覧車がある賑やかなカーニバル。</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>満天の星の下、砂漠を貫く寂しい一本道。</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>光る瓶でいっぱいの魔法の薬屋。</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>夕暮れの岩の上で休む堂々としたライオン。</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>春の蝶が舞う野の花の草原。</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>収穫祭を祝う中世の村。</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>海の断崖の陰に隠れた人魚の入り江。</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>朝日に雪山を映す山上の湖。</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>棚田が広がる山あいの村。</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>星空の下で木々が輝く神秘的な森。</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>ネオンが輝く一九八〇年代のゲームセンター。</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>霧深い山の森で竹を食べるパンダ。</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>竹林に囲まれた静かな禅寺。</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>暗い空を背に炎から蘇る不死鳥。</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>満月の下、巨大な波と戦う海賊船。</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>北極の氷の上を歩くホッキョクグマの親子。</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>漁船とカモメが集まる夜明けの静かな港。</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>色とりどりの看板が映る雨の街角。</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>雪の松林で丸くなって眠るアカギツネ。</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>赤い岩の峡谷を縫うように流れる川。</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>温室で花の世話をするロボットの庭師。</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>夜にきらめく街を見下ろす屋上庭園。</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>夕暮れの穏やかな海を漂うヨット。</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>夕暮れの高い草原に立つ侍。</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>マッドサイエンティストが禁断の実験を行う秘密の地下研究所。</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>ヤシの木と透き通った海のある穏やかなビーチ。</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>新雪に包まれた眠ったような村。</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>パリの石畳の通りにある小さなカフェ。</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>岩だらけの尾根を歩き回るユキヒョウ。</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>暖かな光に包まれた雪山の小屋。</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>オーロラの下、枝にとまるシロフクロウ。</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>夜明けに環のある惑星を周回する宇宙ステーション。</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>色とりどりの星雲を泳ぐ宇宙クジラ。</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>真鍮の塔が並ぶ街の上を進むスチームパンクの飛行船。</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>街の公園に舞う色とりどりの落ち葉の嵐。</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>雨の中でバイオリンを弾く路上ミュージシャン。</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>秋の森でマフラーを巻いた小さなハリネズミ。</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>空飛ぶ列車が発着する雲の上の駅。</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>吊り橋でつながったツリーハウスの村。</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>上空から見たターコイズ色の海に浮かぶ南国の島。</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>氷のフィヨルドを進むヴァイキングのロングシップ。</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>ルート66のダイナーの前に停まるクラシックカー。</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>秋の石橋を渡るクラシックな列車。</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>星空の夜に噴火する火山。</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>ジャングルのターコイズ色の池に流れ落ちる滝。</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>ペロペロキャンディの木とココアの川がある不思議なお菓子の国。</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>本と魔法の道具が並ぶ魔法使いの塔。</translation>
    </message>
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
        <source>AI Prompt</source>
        <translation>AIプロンプト</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>実績</translation>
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
        <source>Agenda</source>
        <translation>アジェンダ</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>要点を押さえた会議のためのアジェンダとメモ。</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>つるに覆われた廃墟の遊園地。</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>続行するにはインターネット接続が必要です。</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>霧深い熱帯雨林の奥に隠された古代の神殿。</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>異星の惑星に旗を立てる宇宙飛行士。</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>巨大な古木の間に築かれたエルフの都。</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>霧に包まれた丘の上の魔法の城。</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>木々がいにしえの歌を歌う魔法の森。</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>天井まで届く本棚と眠る猫がいる古書店。</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>珊瑚の宮殿と光る魚が住む海底王国。</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>アニメ</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>お知らせの手紙</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>お詫び状</translation>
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
        <source>Art Style</source>
        <translation>アートスタイル</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>数学の質問や、学びたいトピックを何でもどうぞ。</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>アスペクト比</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>このモデルでは添付ファイルを使用できません</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>基礎科学</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>共有や印刷に
最適</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>取締役会の要約</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>ブランドガイドライン</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>予算申請書</translation>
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
        <source>Business plan outline</source>
        <translation>事業計画の概要</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>ビジネス提案書</translation>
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
        <source>Chat</source>
        <translation>チャット</translation>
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
        <source>Cinema</source>
        <translation>シネマ</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>シネマティック</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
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
        <source>Company memo</source>
        <translation>社内通知</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>会社概要</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>2つを比較</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>コンセプト解説</translation>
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
        <source>Cook something good with what you have.</source>
        <translation>手持ちの材料でおいしい料理を作りましょう。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>クリップボードにコピーしました</translation>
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
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>文体はそのままに、文法とスペルを直します。</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>次に貼り付ける文章の意味を変えずに、文法とスペルを直してください。</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>講義シラバス</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>カバーレター</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>[都市または地域]で[事業の種類]を始めるための事業計画を作成してください。事業概要、ターゲット市場、競合、マーケティング戦略、運営、経営チーム、3年間の財務見通しを含めてください。</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>[主張]を論じる小論文の詳しい構成を作成してください。主張を含む序論、論拠と根拠を示す3つの本論、反論、結論を示してください。</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>[学年またはレベル]向けに[テーマ]を扱う[時間]分の[教科]の授業計画を作成してください。学習目標、教材、導入、活動、評価、宿題を含めてください。</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>[ターゲット層]向けの[製品またはサービス]のマーケティング計画を作成してください。目標、ポジショニング、チャネル、3か月分のコンテンツカレンダー、予算、成果指標を含めてください。</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>[分野]で[年数]年の経験を持つ[職種]の[氏名]のための職務経歴書を作成してください。プロフィール概要、主なスキル、実績を含む職歴、学歴、資格を記載してください。</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>[プロジェクト名]のプロジェクト計画書を作成してください。目標、範囲、成果物、マイルストーン付きのスケジュール、チームの役割、予算、リスク、進捗報告の方法を含めてください。</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>[トピック]を扱う[教科または試験]の学習ガイドを作成してください。重要な概念、定義、公式をまとめ、解答付きの練習問題を10問加えてください。</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>器具なしでできる20分の自宅トレーニングを作ってください。</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>[プラットフォーム]での[ブランド]の2週間分のSNS運用計画を作成してください。各週の目標と、毎日の投稿の本文、形式、推奨時間を示してください。</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>[参加者]と[テーマ]について話し合う[時間]分の会議のアジェンダを作成してください。各項目の発表者と時間枠を記載し、会議の目的を明記してください。</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>[会社]に入社する新しい[職種]のための入社手続きチェックリストを作成してください。入社前、初日、最初の1週間、最初の1か月に分け、各タスクの担当者を決めてください。</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>ドキュメントをかんたんに
作成・編集。</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>導入事例</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>日常フレーズ</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>申し出を断る</translation>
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
        <source>Download</source>
        <translation>ダウンロード</translation>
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
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>[本人]が[代理人]に[開始日]から[終了日]まで[特定の業務]を委任する限定的な委任状を作成してください。付与する権限、その範囲、終了の条件を明記してください。</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>[目的]に関する協議のため、[当事者A]と[当事者B]の間の相互秘密保持契約書を作成してください。秘密情報の定義、義務、例外、期間、準拠法を含めてください。</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>[物件の住所]について[貸主]と[借主]の間の住宅賃貸借契約書を作成してください。賃料、敷金、契約期間、維持管理の義務、使用規則、解約予告期間を含めてください。</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>[サービスの内容]について[サービス提供者]と[顧客]の間の業務委託契約書を作成してください。範囲、報酬、支払条件、期間、解除、責任、秘密保持を含めてください。</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>あらゆる場面の文章を下書き・推敲・書き直しできます。</translation>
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
        <source>Email Assistant</source>
        <translation>メールアシスタント</translation>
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
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>小論文の構成</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>日常生活</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>作成・管理・保護に必要なものがすべてそろっています。</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>ワクワクする</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>エグゼクティブサマリー</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>光合作用のしくみをやさしい言葉で説明してください。</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>インターネットのしくみを身近なたとえで説明してください。</translation>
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
        <source>Explain simply</source>
        <translation>やさしく説明</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>三平方の定理をわかりやすく説明してください。直角三角形にどう当てはまるかを述べ、実用的な例で公式を示し、ステップごとの解答付きの練習問題を出してください。</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>天気と気候の違いを説明してください。</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>次に貼り付ける文章を、10歳の子どもにもわかるように説明してください。</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>イタリア語で過去形を使う場面を、例を3つ挙げて説明してください。</translation>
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
        <source>Export Failed</source>
        <translation>書き出しに失敗しました</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>画像を読み込めませんでした</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>家族</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>ファンタジーアート</translation>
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
        <source>Fitness Coach</source>
        <translation>フィットネスコーチ</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>文章を直す</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>フォローアップメール</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>フォローアップ</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>子ども向け</translation>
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
        <source>Formal complaint</source>
        <translation>正式な苦情</translation>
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
        <source>Get any idea explained in plain words.</source>
        <translation>どんな考えもやさしい言葉で説明します。</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>たとえで説明</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>文法チェッカー</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>家事、料理、旅行に役立つお手伝い。</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>ヘルシーな朝食</translation>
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
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>5日間の旅行の予算を立てるのを手伝ってください。</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>自宅トレーニング</translation>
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
        <source>Icebreakers</source>
        <translation>アイスブレイク</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>画像ジェネレーター</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>画像の生成に失敗しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>画像を保存しました</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>インシデント報告書</translation>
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
        <source>Installing…</source>
        <translation>インストール中…</translation>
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
        <source>Invalid image type…</source>
        <translation>無効な画像形式です…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>請求書の支払い催促</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>職務記述書</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>スマートなヒントで
植物を元気に。</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>要点</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>キーワード（任意）</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>語学チューター</translation>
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
        <source>Learning</source>
        <translation>学習</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>休暇申請</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>授業計画</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>意向表明書</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>1週間の夏休み旅行の持ち物リストを作ってください。</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>世界史について、5問の選択式クイズを作ってください。</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>基礎科学について5問のクイズを作り、最後に答えを載せてください。</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>英単語10個とその意味を結びつけるクイズを作ってください。</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>ランニングを始めたい初心者向けの週間プランを作ってください。</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>フォーマルに</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>短くする</translation>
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
        <source>Marketing plan</source>
        <translation>マーケティング計画</translation>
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
        <source>Meeting Planner</source>
        <translation>会議プランナー</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>会議のアジェンダ</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>議事録</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>議事メモ</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>メッセージを送信できませんでした</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>ミニマル</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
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
        <source>New Update Available</source>
        <translation>新しいアップデートがあります</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>ニュースレター</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>会話がありません！</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>メールアプリがありません</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>メールアプリが設定されていません。サポートのアドレスをクリップボードにコピーしました：</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>一致するチャットはありません</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>秘密保持契約書</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>内定通知書</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>油絵</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>入社手続きチェックリスト</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>ひとつの場所に、すべてのツール ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>1段落で</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>冒頭のひと言</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>再生可能エネルギーについて、10枚のスライドのプレゼン構成を作ってください。</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>スライドと話のポイントの構成を作ります。</translation>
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
        <source>Packing list</source>
        <translation>持ち物リスト</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>提携の申し入れ状</translation>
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
        <source>Past tense</source>
        <translation>過去形</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>テキストを貼り付け</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>鉛筆スケッチ</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>人事評価</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>写真風</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>ピクセルアート</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>海辺の街へのゆったりした週末旅行を計画してください。</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>旅行の計画、ルート、持ち物リストを作ります。</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>仕事を計画し、整理し、発表しましょう。</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>植物のお手入れ</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>ドイツのカフェの店員になりきって、やさしいドイツ語で話しかけてください。</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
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
        <source>Policy document</source>
        <translation>社内規程</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦長</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>委任状</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>根気強いチューターと新しい言語を練習しましょう。</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>[自社]から[顧客]への[数量付きの製品またはサービスの一覧]の見積書を作成してください。品目の説明、単価、合計、有効期限、支払条件、納品条件を含めてください。</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>アップデートを準備中…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>あなたの経験を最大限に伝えます。</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>プレゼン作成ヘルパー</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>プレスリリース</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>商品説明</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>プロフェッショナル</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>職務経歴書</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>プロジェクトキックオフのメモ</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>プロジェクト計画書</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>プロンプト</translation>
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
        <source>Quick dinner</source>
        <translation>時短ディナー</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>クイズメーカー</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>見積書</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>読み上げを利用できません</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>回答の読み上げには speech-dispatcher や flite などの音声エンジンが必要です。使用するにはいずれかをインストールしてください。</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>レシピのアイデア</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>推薦状（進学）</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>再作成</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>推薦状（職務）</translation>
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
        <source>Rental agreement</source>
        <translation>賃貸借契約書</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>丁寧に返信</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>依頼状</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>研究計画書</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>退職届</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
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
        <source>Resume Builder</source>
        <translation>履歴書ビルダー</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>次に貼り付ける文章をフォーマルな文体に書き直してください。</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>この文章［当社は、複数のプラットフォームにわたってワークフローと生産性を向上させる効率的なソリューションを提供しています。］を、元の意味を保ちながら、より自然で明快、人間らしい表現に書き直してください。</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>ロールプレイ</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>SWOT分析</translation>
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
        <source>Service agreement</source>
        <translation>業務委託契約書</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Settings</source>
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
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>次に貼り付ける文章を、要旨を保ったまま半分の長さにしてください。</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>体を動かし続けるためのシンプルなメニュー。</translation>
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
        <source>Slide outline</source>
        <translation>スライド構成</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>SNS投稿と
キャプション作成</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>SNS運用計画</translation>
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
        <source>Speaker notes</source>
        <translation>発表者ノート</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>標準作業手順書</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>ストーリーズ</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>ストレッチ</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>学習ガイド</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>パスタと野菜で20分で作れる手早い夕食を提案してください。</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>残りご飯と卵を使うレシピを提案してください。</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>一日中座っている人向けの短いストレッチを提案してください。</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>リモートのチーム会議で使える短いアイスブレイクの質問を5つ提案してください。</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>忙しい1週間のためのヘルシーな朝食のアイデアを3つ提案してください。</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>チームワークについてのスピーチで使える、印象的な書き出しを3つ提案してください。</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>次に貼り付ける文章を5つの箇条書きで要約してください。</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>次に貼り付ける文章を短い1段落で要約してください。</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>要約ツール</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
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
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>日常で役立つスペイン語のフレーズを10個、意味と一緒に教えてください。</translation>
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
        <source>Terms of service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>手軽な問題で力試し。</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>お礼状</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>チャットの保存領域を開けなかったため、このセッションのチャットはメモリ上にのみ保持され、Ploqを終了すると失われます。</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>ファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>選択したファイルは上限の10MBを超えています。</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>サーバーに接続できませんでした。メッセージは入力欄に戻してあります。接続を確認してもう一度送信してください。</translation>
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
        <source>This answer was cut off before it ended.</source>
        <translation>この回答は最後まで届く前に途切れました。</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>このファイルはパスワードで保護されているため開けません。別のファイルをアップロードしてください。</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>このバージョンはサポートが終了しました。
アプリを使い続けるにはアップデートしてください。</translation>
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
        <source>Travel Planner</source>
        <translation>旅行プランナー</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>旅行の予算</translation>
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
        <source>Turn long text into its key points.</source>
        <translation>長い文章を要点にまとめます。</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>私の職務内容を、履歴書向けの実績の箇条書き3つにしてください。</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>次に貼り付ける会議の走り書きを、やることリスト付きの整ったまとめにしてください。</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>新しいテーマを一歩ずつ理解しましょう。</translation>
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
        <source>Update App</source>
        <translation>アプリをアップデート</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>アップデートが必要です</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>今すぐアップデートして最新の
機能と変更をお楽しみください。</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>今すぐアップロード</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>植物の写真をアップロード</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>画像をアップロードするか
ここにドラッグ&amp;ドロップ（上限: 10MB）</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>残り物を活用</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>語彙</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>水彩</translation>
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
        <source>Weekend trip</source>
        <translation>週末旅行</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>週間プラン</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>週次の進捗報告</translation>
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
        <source>Work</source>
        <translation>仕事</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>代数の問題をステップごとに解く。</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>世界史</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>[会社または製品]のSWOT分析を書いてください。主な強み、弱み、機会、脅威をそれぞれ短い説明付きで挙げ、最後に3つの戦略的提言でまとめてください。</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>[プロジェクトまたは購入]の資金として[金額]を[承認者]に申請する予算申請書を書いてください。必要性、費用の内訳、期待される効果、資金が得られない場合の影響を説明してください。</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>[会社名]が[顧客]に[製品またはサービス]を提供するビジネス提案書を書いてください。エグゼクティブサマリー、顧客の課題、提案する解決策、成果物、スケジュール、価格、次のステップを含めてください。</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>[会社]の[テーマ、例：リモートワーク]に関する社内規程を書いてください。目的、適用範囲、規則、責任、手順、施行日を含めてください。</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>[年]に設立された[業界]の企業、[会社名]の会社概要を書いてください。ミッション、サービス、主要顧客、チーム、実績、連絡先を記載してください。</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>マーケティングアシスタント職に応募するカバーレターを書いてください。</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>[会社]の[職種]のポジションに応募するためのカバーレターを書いてください。[分野]での私の経験、主な実績、この職務と会社に適している理由を強調してください。</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>[顧客]が[製品またはサービス]を使って[課題]を解決した導入事例を書いてください。課題、解決策、測定可能な成果を記述し、顧客の声を含めてください。</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>[人または会社]との[テーマ]に関する打ち合わせ後のフォローアップメールを書いてください。お礼を述べ、合意事項をまとめ、日付付きで次のステップを挙げ、漏れがあれば追記してもらうよう依頼してください。</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>[日付]に発生した[製品またはサービスの問題]について[会社]宛てに正式な苦情の手紙を書いてください。問題の内容、影響、これまでに試したこと、求める解決策を記述してください。</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>[会社名]に[協力分野]での提携を提案する正式な手紙を書いてください。相互のメリット、各社が提供するもの、詳細を話し合うための打ち合わせの提案を含めてください。</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>[受取人]宛てに[必要なもの]を依頼する正式な手紙を書いてください。依頼の理由、関連する詳細、返信が必要な期日を説明してください。</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>申し出を断りつつ今後の可能性を残す、感じのよいメールを書いてください。</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>[会社]の[職種]の職務記述書を書いてください。職務の概要、主な責任、必須の資格、歓迎するスキル、勤務条件、応募方法を含めてください。</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>[候補者名]宛てに[職種]のポジションの内定通知書を書いてください。入社日、給与、福利厚生、勤務時間、直属の上司、承諾の期限を明記してください。</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>[上司の名前]宛てに、[理由]のため[開始日]から[終了日]まで[休暇の種類]を申請する休暇申請書を書いてください。引き継ぎの手配と連絡可能な方法にも触れてください。</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>[自社]から[相手方]宛てに、[件名]に関して[購入、提携、または投資]の意向を示す意向表明書を書いてください。主な条件と次のステップを概説してください。</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>[プログラムまたは大学]に出願する[学生名]のための推薦状を書いてください。私との関係、学業面の強み、人柄、成功すると考える理由を記述してください。</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>[会社]のお客様宛てに、[日付]から実施する[変更、例：営業時間の変更や価格改定]を知らせる手紙を書いてください。理由、お客様への影響、問い合わせ先を説明してください。</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>[月]の[会社またはコミュニティ]向け月刊ニュースレターを書いてください。短い導入、3つのニュース、今後のイベント、行動を促す呼びかけを含めてください。</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>経営陣向けに[プロジェクトまたはレポート]の1ページのエグゼクティブサマリーを書いてください。目的、主な調査結果、提言、期待される効果を明確かつ簡潔に述べてください。</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>[期間]における[従業員名]（[職種]）の人事評価を書いてください。達成した目標、強み、改善点を評価し、次の期間の目標を3つ設定してください。</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>[顧客]宛てに、支払期日が[日付]の請求書[番号]（金額[金額]）について丁寧な支払い催促を書いてください。支払い情報を改めて示し、支払予定日の確認をお願いしてください。</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>来週の打ち合わせを依頼するメールへの丁寧な返信を書いてください。</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>[会社]が[日付]に[ニュース、例：製品の発売]を発表するプレスリリースを書いてください。見出し、力強いリード文、[広報担当者]のコメント、主要な詳細、会社概要を含めてください。</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>[ウェブサイトまたはアプリ名]のプライバシーポリシーを書いてください。収集する個人データとその理由、保存と保護の方法、共有先、ユーザーが権利を行使する方法を説明してください。</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>[ターゲット顧客]向けの[製品の種類]である[製品名]の商品説明を書いてください。主な機能、メリット、他との違いを説得力のある文体で強調してください。</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>[会社]から[顧客]宛てに[問題]についての丁寧なお詫び状を書いてください。問題を認め、責任を受け止め、是正措置を説明し、[補償]を申し出てください。</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>[会社]の[上司の名前]宛てに、丁寧な退職届を書いてください。最終出勤日[日付]を明記し、これまでの機会への感謝を述べ、引き継ぎへの協力を申し出てください。</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>[開始日]から[終了日]まで私の監督下で[職種]として勤務した[氏名]の推薦状を書いてください。担当業務、強み、実績を記述してください。</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>[研究テーマ]に関する研究計画書を書いてください。背景、研究課題、目的、方法、期待される成果、スケジュール、参考文献の見出しを含めてください。</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>就職面接の後に送る短いフォローアップメールを書いてください。</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>ジュニアWeb開発者の履歴書に載せる、短い職務要約を書いてください。</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>[会社]の[プロセス]の標準作業手順書を書いてください。目的、適用範囲、役割、必要な資材、番号付きの手順、品質チェックを含めてください。</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>株主向けに、[組織]の[日付]の取締役会の要約を書いてください。業績、戦略的決定、承認された決議、今後の優先事項を含めてください。</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>[対象者]向けの[教科]に関する[週数]週間のコースのシラバスを書いてください。コース概要、目標、週ごとのテーマ、参考文献、課題、成績評価、ルールを含めてください。</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>[受取人]宛てに[理由]に対するお礼状を書いてください。具体的な感謝を伝え、それがもたらした違いに触れ、温かく丁寧に締めくくってください。</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>[日付]の週の[プロジェクトまたはチーム]の週次進捗報告を書いてください。完了した作業、進行中の作業、障害、リスク、来週の優先事項をまとめてください。</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>製品発表についての1時間のチーム会議のアジェンダを作ってください。</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>[日付]に[場所]で発生した[インシデント]の報告書を書いてください。発生した事象、関係者、影響、実施した応急措置、再発防止策を記述してください。</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>[送信者]から[部署または全従業員]宛てに[テーマ]についての社内通知を書いてください。目的、重要な情報、従業員がすべきことと期限を明記してください。</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>[ブランド名]のブランドガイドラインを書いてください。ブランドのミッション、個性、トーン、ロゴの使い方、カラーパレット、タイポグラフィ、すべきこととすべきでないことの例を記載してください。</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>適切なトーンでわかりやすいメールを書きます。</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>[日付]に開催された[チームまたは委員会]の会議の正式な議事録を書いてください。出席者、議題、各議論の要約、決定事項、担当者と期限付きのアクション項目を含めてください。</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>プロジェクト[プロジェクト名]のキックオフ会議のメモを書いてください。目標、範囲、役割と責任、マイルストーン、コミュニケーション計画、未解決の課題を含めてください。</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>四半期の業績を示すスライドの発表者ノートを書いてください。</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>[ウェブサイトまたはアプリ名]（[簡単な説明]）の利用規約を書いてください。規約への同意、ユーザーアカウント、許容される利用、支払い、知的財産、免責事項、利用の終了を含めてください。</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>ライティング</translation>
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
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>画像を保存しました。必要なときにいつでも見返せます</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>メッセージと添付したファイル（画像、PDF、文書を含む）は、回答を生成するためにGoogle Geminiに送信されます。送信されるのはあなたが送ることを選んだ内容のみで、同社の規約とプライバシーポリシーに従って処理されます。その他の個人データや端末データが共有されることはありません。</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ 法務</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ 手紙</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 教育</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 ビジネス</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 会議</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 マーケティング</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ オフィス</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 キャリア</translation>
    </message>
</context>
</TS>
