<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D 渲染</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>有錦鯉池與木橋的日式庭園。</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>種滿奇花異草的維多利亞式溫室。</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>光線穿透而下的竹林。</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>數百盞紙燈籠照亮的熱鬧夜市。</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>迎接遙遠星系飛船的繁忙太空港。</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>粉色天空下被河流切割出的峽谷。</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>在太空船內飄浮的太空貓。</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>通往山中神社的櫻花小徑。</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>每棟建築都有齒輪的發條城市。</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>滿是熱帶魚的繽紛珊瑚礁。</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>白雪覆蓋的山旁一間溫馨小屋。</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>剛出爐的麵包在桌上放涼的溫馨廚房。</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>擺著扶手椅、壁爐劈啪作響的溫馨書房。</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>雨天窗邊的溫馨閱讀角落。</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>閃耀著紫色與藍色寶石的水晶洞窟。</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>充滿全息投影與冒著蒸氣通風口的賽博龐克小巷。</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>穿越金色沙丘的駱駝商隊。</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>熾熱夕陽下長著高大棕櫚樹的沙漠綠洲。</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>沉睡在金幣堆成的山上的巨龍。</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>建在巨大蘑菇裡的精靈村莊。</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>在暴風雪中擠在一起的企鵝家族。</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>一路延伸至遠山的向日葵花田。</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>背景有風車的鬱金香花田。</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>順著雨中街道漂流的紙船艦隊。</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>瀑布傾瀉入雲海的浮空島。</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>平靜河面上的水燈節。</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>延伸入寧靜灰色海面的霧中碼頭。</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>在冬陽下閃閃發光的冰封瀑布。</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>火星上擁有穹頂建築與地球化地貌的未來城市。</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>有飛行汽車和霓虹燈的未來城市景觀。</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>滑行穿過玻璃隧道的未來列車。</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>背上馱著一座小村莊的巨龜。</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>枝椏間托著一座發光城市的巨樹。</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>位於海底的玻璃穹頂城市。</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>漂流於幽暗海洋中的發光水母群。</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>午夜燭光映照的哥德式大教堂。</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>有金色吊燈與舞者的華麗宴會廳。</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>雷雨中山丘上的鬧鬼大宅。</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>一群野馬奔馳過遼闊的草原。</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>建在青草山坡裡的哈比人風格小屋。</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>起伏青翠山丘上空的熱氣球節。</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>從鮮豔花朵中啜飲花蜜的蜂鳥。</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>在廢墟之城中直面巨大石魔像的騎士。</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>黃金時刻的普羅旺斯薰衣草田。</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>屹立於狂風巨浪海洋前的燈塔。</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>黃昏時有摩天輪的熱鬧嘉年華。</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>星空下穿越沙漠的孤寂公路。</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>擺滿發光瓶子的魔法藥水店。</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>夕陽下在岩石上休憩的威武雄獅。</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>春天蝴蝶飛舞的野花草地。</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>歡慶豐收節的中世紀村莊。</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>隱藏在海崖後方的人魚潟湖。</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>日出時倒映雪峰的高山湖泊。</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>擁有梯田的山間村落。</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>星空下樹木發光的神秘森林。</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>八〇年代霓虹閃爍的電子遊樂場。</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>在雲霧繚繞的山林中吃竹子的熊貓。</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>竹林環繞的寧靜禪寺。</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>在黑暗天幕前浴火重生的鳳凰。</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>滿月下與巨浪搏鬥的海盜船。</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>在北極冰原上行走的北極熊母子。</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>黎明時分停滿漁船和海鷗的寧靜港口。</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>倒映著繽紛店招的雨中街道。</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>蜷縮在雪松林中熟睡的赤狐。</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>蜿蜒流經紅岩峽谷的河流。</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>在溫室裡照料花朵的機器人園丁。</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>俯瞰夜間璀璨城市的屋頂花園。</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>暮色中漂浮於平靜海面的帆船。</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>黃昏時佇立在高草原中的武士。</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>瘋狂科學家進行禁忌實驗的秘密地下實驗室。</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>有棕櫚樹和清澈海水的寧靜海灘。</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>覆蓋著新雪的靜謐村莊。</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>巴黎石板街上的一間小咖啡館。</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>在岩石山脊上潛行的雪豹。</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>透出溫暖燈光的雪山小屋。</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>北極光下棲於枝頭的雪鴞。</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>日出時環繞著光環行星運行的太空站。</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>在繽紛星雲中遨遊的太空鯨。</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>航行於黃銅高塔之城上空的蒸汽龐克飛船。</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>城市公園裡漫天飛舞的繽紛秋葉。</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>在雨中拉小提琴的街頭藝人。</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>秋日森林裡圍著圍巾的小刺蝟。</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>雲端上停靠著飛天列車的火車站。</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>以繩橋相連的樹屋村落。</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>從高空俯瞰、被碧藍海水環繞的熱帶島嶼。</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>航行於冰封峽灣間的維京長船。</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>停在 66 號公路餐館旁的古董車。</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>秋日駛過石橋的復古火車。</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>在星空下噴發的火山。</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>傾瀉入叢林碧綠水潭的瀑布。</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>有棒棒糖樹和可可河的奇幻糖果王國。</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>擺滿書籍與魔法器物的巫師之塔。</translation>
    </message>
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
        <source>AI Prompt</source>
        <translation>AI 提示</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>工作成就</translation>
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
        <source>Agenda</source>
        <translation>議程</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>為重點明確的會議準備議程和筆記。</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>爬滿藤蔓的廢棄遊樂園。</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>需要有效的互聯網連線才能繼續。</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>隱身於雲霧雨林深處的古老神殿。</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>在外星球插上旗幟的太空人。</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>建於巨大古樹之間的精靈之城。</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>被薄霧環繞的山頂魔法城堡。</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>樹木吟唱古老歌謠的魔法森林。</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>書架高聳、貓咪酣睡的老書店。</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>擁有珊瑚宮殿與發光魚群的海底王國。</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>動漫</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>通告信</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>致歉信</translation>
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
        <source>Art Style</source>
        <translation>藝術風格</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>提出任何數學問題，或選擇你想學習的主題。</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>長寬比</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>此模型不支援附件</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>基礎科學</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>適合分享
及列印</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>董事會會議摘要</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>品牌指引</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>預算申請</translation>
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
        <source>Business plan outline</source>
        <translation>業務計劃大綱</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>商業建議書</translation>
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
        <source>Chat</source>
        <translation>聊天</translation>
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
        <source>Cinema</source>
        <translation>電影</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>電影感</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>經典</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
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
        <source>Company memo</source>
        <translation>內部備忘</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>公司簡介</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>比較兩個概念</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>概念解說</translation>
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
        <source>Cook something good with what you have.</source>
        <translation>用手頭的材料煮出好味道。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>已複製到剪貼簿</translation>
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
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>修正文法與拼字，保留你的風格。</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>修正我接著貼上的文字的文法和拼字，不要改變原意。</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>課程綱要</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>求職信</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>為[城市或地區]的[業務類型]制定一份業務計劃。涵蓋業務描述、目標市場、競爭情況、市場推廣策略、營運、管理團隊及三年財務概況。</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>為一篇論證[論點]的文章制定詳細大綱。提供附論點的引言、三個附論據和證據的主體部分、反方觀點及結論。</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>為[年級或程度]制定一份關於[主題]的[時長]分鐘[科目]課教案。包括學習目標、教材、引入、活動、評估及家課。</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>為針對[目標受眾]的[產品或服務]制定市場推廣計劃。包括目標、定位、渠道、三個月的內容日程、預算及成效指標。</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>為[姓名]製作一份專業履歷，其職位為[職位]，在[範疇]有[數目]年經驗。包括個人簡介、核心技能、附成就的工作經驗、學歷及證書。</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>為[項目名稱]制定項目計劃。包括目標、範圍、交付成果、附里程碑的時間表、團隊角色、預算、風險及進度匯報方式。</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>為[科目或考試]製作一份涵蓋[主題]的溫習指南。總結重要概念、定義及公式，並附上十條連答案的練習題。</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>設計一套不用器材、二十分鐘的在家運動。</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>為[品牌]在[平台]上制定為期兩星期的社交媒體計劃。列出每週的目標，以及每天一則帖子的文案、形式和建議發佈時間。</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>為與[參與者]討論[主題]的[時長]分鐘會議制定議程。列出每個項目的講者和時段，並說明會議目標。</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>為加入[公司]的新任[職位]製作一份入職清單。按入職前、第一天、第一星期及第一個月分類，並為每項工作指定負責人。</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>輕鬆建立及編輯
文件。</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>客戶個案</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>日常用語</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>婉拒邀請</translation>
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
        <source>Download</source>
        <translation>下載</translation>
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
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>草擬一份有限授權書，由[授權人]授權[受權人]於[開始日期]至[結束日期]期間處理[具體事項]。說明所授予的權力、其範圍及終止方式。</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>草擬一份[甲方]與[乙方]之間就[目的]進行洽談的雙向保密協議。包括保密資料的定義、責任、例外情況、期限及適用法律。</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>草擬一份[業主]與[租客]之間關於[物業地址]的住宅租約。包括租金、按金、租期、維修責任、居住規則及通知期。</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>草擬一份[服務提供者]與[客戶]之間關於[服務內容]的服務協議。涵蓋範圍、費用、付款條款、期限、終止、責任及保密。</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>為任何場合起草、潤飾和改寫文字。</translation>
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
        <source>Email Assistant</source>
        <translation>電郵助手</translation>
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
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>文章大綱</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>日常生活</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>創作、管理和保護所需的一切。</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>令人興奮</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>行政摘要</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>用簡單的話解釋光合作用是怎樣運作的。</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>用日常生活的比喻解釋互聯網是怎樣運作的。</translation>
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
        <source>Explain simply</source>
        <translation>簡單解釋</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>以簡單的語言解釋畢氏定理。說明它如何應用於直角三角形，以實際例子示範公式，並提供附有逐步解答的練習題。</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>解釋天氣和氣候有甚麼分別。</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>把我接著貼上的文字解釋得讓十歲小朋友也看得懂。</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>解釋意大利文甚麼時候用過去式，並舉三個例子。</translation>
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
        <source>Export Failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>無法載入圖像</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>奇幻藝術</translation>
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
        <source>Fitness Coach</source>
        <translation>健身教練</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>修改我的文字</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>跟進電郵</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>跟進訊息</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>給小朋友</translation>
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
        <source>Formal complaint</source>
        <translation>正式投訴</translation>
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
        <source>Get any idea explained in plain words.</source>
        <translation>用淺白的文字解釋任何概念。</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>用比喻說明</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>文法修正</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>家居、飲食和旅行的實用幫手。</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>健康早餐</translation>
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
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>幫我為一個五日的旅程計劃預算。</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>在家運動</translation>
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
        <source>Icebreakers</source>
        <translation>破冰問題</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>圖像產生器</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>圖像生成失敗，請稍後再試。</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>圖像已成功儲存</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>事故報告</translation>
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
        <source>Installing…</source>
        <translation>正在安裝…</translation>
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
        <source>Invalid image type…</source>
        <translation>圖片類型無效…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>發票付款提示</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>職位描述</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>以智能貼士令你的
植物保持健康。</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>重點</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>關鍵字（選填）</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>語言導師</translation>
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
        <source>Learning</source>
        <translation>學習</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>請假申請</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>教案</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>意向書</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>為一星期的暑假旅行列一份行李清單。</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>出一份有五條選擇題的世界歷史測驗。</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>出一份有五條題目的基礎科學測驗，答案放在最後。</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>出一份測驗，把十個英文生字和它們的意思配對。</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>為想開始跑步的新手制定一個每週計劃。</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>改為正式語氣</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>縮短內容</translation>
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
        <source>Marketing plan</source>
        <translation>市場推廣計劃</translation>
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
        <source>Meeting Planner</source>
        <translation>會議策劃</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>會議議程</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>會議紀錄</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>會議紀錄</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>訊息未能傳送</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>極簡</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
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
        <source>New Update Available</source>
        <translation>有新的更新</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>通訊</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>暫無對話！</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>沒有郵件程式</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>尚未設定郵件程式。支援電郵地址已複製到剪貼簿：</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>沒有相符的對話</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>保密協議</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暫時不要</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>聘用通知書</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>油畫</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>入職清單</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>一個地方，所有工具 ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>一段文字</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>開場白</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>為一份關於可再生能源的十頁投影片簡報擬定大綱。</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>規劃投影片大綱和講話重點。</translation>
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
        <source>Packing list</source>
        <translation>行李清單</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>合作建議信</translation>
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
        <source>Past tense</source>
        <translation>過去式</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>貼上文字</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>鉛筆素描</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>工作表現評核</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>攝影</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>像素藝術</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>計劃一個到海邊城市的輕鬆週末旅行。</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>規劃旅程、路線和行李清單。</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>規劃、整理和展示你的工作。</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>植物護理</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>扮演德國一間咖啡店的侍應，用簡單的德文跟我對話。</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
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
        <source>Policy document</source>
        <translation>政策文件</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>直向</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>授權書</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>跟耐心的導師練習新語言。</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>準備一份由[貴公司]發給[客戶]的報價單，內容為[產品或服務清單及數量]。包括項目說明、單價、總額、有效期、付款條款及交付條款。</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>正在準備更新…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>以最佳方式展示你的經驗。</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>簡報助手</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>新聞稿</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>私隱政策</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>私隱政策</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>產品描述</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>專業</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>專業履歷</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>項目啟動會議紀錄</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>項目計劃</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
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
        <source>Quick dinner</source>
        <translation>快速晚餐</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>測驗產生器</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>報價單</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>無法朗讀</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>朗讀回答需要語音引擎，例如 speech-dispatcher 或 flite。請安裝其中一個後再使用。</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>食譜靈感</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>推薦信</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>重新建立</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>工作推薦信</translation>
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
        <source>Rental agreement</source>
        <translation>租約</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>禮貌回覆</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>要求信</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>研究計劃書</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>辭職信</translation>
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
        <translation>結果預覽</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>履歷製作</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>用正式的語氣改寫我接著貼上的文字。</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>改寫這段文字［我們公司提供高效的解決方案，可在多個平台上提升工作流程及生產力。］，令其在保留原意的同時聽起來更自然、清晰、有人情味。</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>角色扮演</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>SWOT分析</translation>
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
        <source>Service agreement</source>
        <translation>服務協議</translation>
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
        <translation>與朋友分享</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>把我接著貼上的文字縮短一半，保留主要訊息。</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>保持活躍的簡單運動。</translation>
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
        <source>Slide outline</source>
        <translation>投影片大綱</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>社交媒體帖文
及標題產生器</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>社交媒體計劃</translation>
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
        <source>Speaker notes</source>
        <translation>講者備註</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>標準操作程序</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>限時動態</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>伸展運動</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>溫習指南</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>風格</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>建議一個用意粉和蔬菜、二十分鐘就能做好的快速晚餐。</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>建議一個用剩飯和雞蛋的食譜。</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>為整天坐著的人建議一套簡短的伸展運動。</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>為遙距團隊會議建議五條簡短的破冰問題。</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>為忙碌的一星期建議三個健康早餐點子。</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>為一個關於團隊合作的演講建議三句有力的開場白。</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>把我接著貼上的文字總結成五個要點。</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>用一小段文字總結我接著貼上的文字。</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>摘要工具</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>個人簡介</translation>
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
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>教我十句實用的日常西班牙語，附上意思。</translation>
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
        <source>Terms of service</source>
        <translation>服務條款</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>用簡短問題測試自己。</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>感謝信</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>無法開啟對話儲存區，因此今次的對話只會保存在記憶體中，結束 Ploq 後便會遺失。</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>無法儲存檔案。</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>所選檔案超出 10MB 上限。</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>無法連接伺服器。你的訊息已放回文字欄：請檢查連線後再傳送一次。</translation>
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
        <source>This answer was cut off before it ended.</source>
        <translation>這個回答在完成前被中斷了。</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>此檔案受密碼保護，無法存取。請上載其他檔案。</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>此版本已不再受支援。
請更新以繼續使用 App。</translation>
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
        <source>Travel Planner</source>
        <translation>旅遊規劃</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>旅遊預算</translation>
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
        <source>Turn long text into its key points.</source>
        <translation>把長篇文字濃縮成重點。</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>把我的工作職責改寫成履歷中的三項工作成就。</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>把我接著貼上的會議草稿筆記整理成附有待辦事項的簡潔摘要。</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>一步一步理解新主題。</translation>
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
        <source>Update App</source>
        <translation>更新 App</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>立即更新，體驗最新的
功能與改進。</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>立即上載</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>上載植物相片</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>上載或拖放你的
圖片到這裡（上限：10MB）</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>善用剩菜</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>詞彙</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>水彩</translation>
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
        <source>Weekend trip</source>
        <translation>週末旅行</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>每週計劃</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>每週進度更新</translation>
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
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>逐步解答一道代數題。</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>世界歷史</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>為[公司或產品]撰寫SWOT分析。列出主要優勢、弱點、機會及威脅，並分別簡要說明，最後提出三項策略建議。</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>向[審批人]撰寫一份申請[金額]以資助[項目或採購]的預算申請。說明需要、費用明細、預期好處，以及不獲撥款的後果。</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>為[公司名稱]撰寫一份向[客戶]提供[產品或服務]的商業建議書。包括行政摘要、客戶的問題、建議的解決方案、交付成果、時間表、價格及後續步驟。</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>為[公司]撰寫關於[主題，例如遙距工作]的公司政策。包括目的、適用範圍、規則、職責、程序及生效日期。</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>為[公司名稱]撰寫公司簡介，這是一間於[年份]成立的[行業]公司。介紹其使命、服務、主要客戶、團隊、成就及聯絡方法。</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>為市場推廣助理職位寫一封求職信。</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>為應徵[公司]的[職位]撰寫一封求職信。突出我在[範疇]的經驗、主要成就，以及我為何適合該職位和公司。</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>撰寫一篇客戶個案，介紹[客戶]如何使用[產品或服務]解決[問題]。描述挑戰、解決方案、可量化的成果，並附上客戶評語。</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>在與[人士或公司]就[主題]會面後撰寫一封跟進電郵。表達謝意，總結已達成的共識，列出附日期的後續步驟，並請對方補充遺漏之處。</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>致[公司]撰寫一封正式投訴信，涉及於[日期]發生的[產品或服務問題]。描述問題、影響、我已嘗試的方法及期望的解決方案。</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>致[公司名稱]撰寫一封正式信件，建議在[合作範疇]展開合作。說明雙方的共同利益、各方的貢獻，並建議舉行會議商討細節。</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>致[收件人]撰寫一封正式信件，要求[你需要的東西]。說明要求的原因、相關細節及需要回覆的日期。</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>寫一封友善的電郵，婉拒邀請但保留日後合作的可能。</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>為[公司]的[職位]撰寫職位描述。包括職位概覽、主要職責、入職要求、優先技能、工作條件及申請方法。</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>致[應徵者姓名]撰寫一封[職位]的聘用通知書。註明入職日期、薪酬、福利、工作時間、直屬上司及接受聘用的限期。</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>致[經理姓名]撰寫一份請假申請，因[原因]申請由[開始日期]至[結束日期]的[假期類別]。提及工作交接安排及聯絡方法。</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>以[貴公司]的名義致[另一方]撰寫一份意向書，表達就[事項][購買、合作或投資]的意向。概述主要條款及後續步驟。</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>為申請[課程或大學]的[學生姓名]撰寫推薦信。描述我如何認識該學生、其學業強項、品格，以及將會成功的原因。</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>致[公司]的客戶撰寫一封信，通知由[日期]起生效的[變更，例如新的營業時間或價格調整]。說明原因、對客戶的影響及聯絡人。</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>為[公司或社群]撰寫[月份]的每月通訊。包括簡短的引言、三則消息、一項即將舉行的活動及行動呼籲。</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>為高級管理層撰寫一頁關於[項目或報告]的行政摘要。以清晰簡潔的文字說明目的、主要發現、建議及預期影響。</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>為[員工姓名]（[職位]）撰寫[期間]的工作表現評核。評估已達成的目標、強項及有待改善之處，並為下一期訂立三個目標。</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>致[客戶]撰寫一封有禮的付款提示，涉及金額為[金額]、到期日為[日期]的第[編號]號發票。重申付款資料，並請對方確認付款時間。</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>為一封邀約下星期開會的電郵寫一封禮貌的回覆。</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>撰寫一篇新聞稿，宣佈[公司]於[日期]發佈的[消息，例如新產品推出]。包括標題、有力的首段、[發言人]的引述、重要細節及公司簡介。</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>為[網站或應用程式名稱]撰寫私隱政策。說明收集哪些個人資料、原因、如何儲存和保護、與誰分享，以及用戶如何行使其權利。</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>為[產品名稱]撰寫產品描述，這是一款為[目標客戶]而設的[產品類型]。以具說服力的語氣突出其主要功能、好處及與別不同之處。</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>以[公司]的名義就[問題]致[客戶]撰寫一封專業的致歉信。承認問題、承擔責任、說明改善措施，並提供[補償]。</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>致[公司]的[經理姓名]撰寫一封專業的辭職信。說明我的最後工作日為[日期]，感謝所提供的機會，並表示願意協助交接。</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>為[姓名]撰寫一封推薦信，其於[開始日期]至[結束日期]在我的督導下擔任[職位]。描述其職責、強項及成就。</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>撰寫一份關於[研究題目]的研究計劃書。包括背景、研究問題、目標、研究方法、預期成果、時間表及參考文獻部分的標題。</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>寫一封求職面試後的簡短跟進電郵。</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>為初級網頁開發人員的履歷寫一段簡短的個人簡介。</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>為[公司]的[流程]編寫標準操作程序。包括目的、適用範圍、角色、所需物料、編號的逐步指示及質量檢查。</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>為股東撰寫[機構][日期]董事會會議的摘要。涵蓋財務業績、策略決定、通過的決議及近期重點。</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>為針對[受眾]的[科目]課程撰寫為期[數目]星期的課程綱要。包括課程簡介、目標、每週主題、閱讀材料、功課、評分方法及規則。</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>致[收件人]撰寫一封感謝信，感謝[原因]。具體表達謝意，提及由此帶來的改變，並以親切而專業的方式作結。</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>為[項目或團隊]撰寫[日期]當週的每週進度報告。總結已完成的工作、進行中的工作、障礙、風險及下週的優先事項。</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>為一小時的產品發佈團隊會議寫一份議程。</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>撰寫一份關於[日期]在[地點]發生的[事故]的報告。描述事發經過、涉及人士、影響、已採取的即時措施及預防措施。</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>以[寄件人]的名義致[部門或全體員工]撰寫一份關於[主題]的內部備忘。說明目的、重要資料、員工需要做甚麼及限期。</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>為[品牌名稱]撰寫品牌指引。描述品牌使命、個性、語氣、標誌使用、配色、字體，以及應做與不應做的例子。</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>用合適的語氣寫出清晰的電郵。</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>為於[日期]舉行的[團隊或委員會]會議撰寫正式會議紀錄。包括出席者、議程項目、每項討論的摘要、所作決定，以及附負責人和限期的跟進事項。</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>撰寫[項目名稱]項目啟動會議的紀錄。涵蓋目標、範圍、角色與職責、里程碑、溝通計劃及未解決問題。</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>為一張展示我們季度業績的投影片寫講者備註。</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>為[網站或應用程式名稱]（[簡短描述]）撰寫服務條款。涵蓋接受條款、用戶帳戶、可接受的使用、付款、知識產權、免責聲明及終止。</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>寫作</translation>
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
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>您的圖像已儲存，需要時可隨時查看</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>你的訊息及你附加的任何檔案（包括圖片、PDF 及文件）會傳送至 Google Gemini 以產生回應。只有你選擇傳送的內容才會被傳輸，並按照其條款及私隱政策處理。不會與其分享任何其他個人資料或裝置資料。</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ 法律</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ 信件</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 教育</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 商務</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 會議</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 市場推廣</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ 辦公室</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 事業</translation>
    </message>
</context>
</TS>
