<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D 渲染</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>有锦鲤池与木桥的日式庭园。</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>种满奇花异草的维多利亚式温室。</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>光线穿透而下的竹林。</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>数百盏纸灯笼照亮的热闹夜市。</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>迎接遥远星系飞船的繁忙太空港。</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>粉色天空下被河流切割出的峡谷。</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>在宇宙飞船内飘浮的太空猫。</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>通往山中神社的樱花小径。</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>每栋建筑都有齿轮的发条城市。</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>满是热带鱼的缤纷珊瑚礁。</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>白雪覆盖的山旁一间温馨小屋。</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>刚出炉的面包在桌上放凉的温馨厨房。</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>摆着扶手椅、壁炉噼啪作响的温馨书房。</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>雨天窗边的温馨阅读角落。</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>闪耀着紫色与蓝色宝石的水晶洞窟。</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>充满全息投影与冒着蒸汽通风口的赛博朋克小巷。</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>穿越金色沙丘的骆驼商队。</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>炽热夕阳下长着高大棕榈树的沙漠绿洲。</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>沉睡在金币堆成的山上的巨龙。</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>建在巨大蘑菇里的精灵村庄。</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>在暴风雪中挤在一起的企鹅家族。</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>一路延伸至远山的向日葵花田。</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>背景有风车的郁金香花田。</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>顺着雨中街道漂流的纸船舰队。</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>瀑布倾泻入云海的浮空岛。</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>平静河面上的水灯节。</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>延伸入宁静灰色海面的雾中码头。</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>在冬阳下闪闪发光的冰封瀑布。</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>火星上拥有穹顶建筑与地球化地貌的未来城市。</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>有飞行汽车和霓虹灯的未来城市景观。</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>滑行穿过玻璃隧道的未来列车。</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>背上驮着一座小村庄的巨龟。</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>枝桠间托着一座发光城市的巨树。</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>位于海底的玻璃穹顶城市。</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>漂流于幽暗海洋中的发光水母群。</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>午夜烛光映照的哥特式大教堂。</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>有金色吊灯与舞者的华丽宴会厅。</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>雷雨中山丘上的闹鬼大宅。</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>一群野马奔驰过辽阔的草原。</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>建在青草山坡里的霍比特人风格小屋。</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>起伏青翠山丘上空的热气球节。</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>从鲜艳花朵中啜饮花蜜的蜂鸟。</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>在废墟之城中直面巨大石魔像的骑士。</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>黄金时刻的普罗旺斯薰衣草田。</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>屹立于狂风巨浪海洋前的灯塔。</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>黄昏时有摩天轮的热闹嘉年华。</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>星空下穿越沙漠的孤寂公路。</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>摆满发光瓶子的魔法药水店。</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>夕阳下在岩石上休憩的威武雄狮。</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>春天蝴蝶飞舞的野花草地。</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>欢庆丰收节的中世纪村庄。</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>隐藏在海崖后方的人鱼潟湖。</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>日出时倒映雪峰的高山湖泊。</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>拥有梯田的山间村落。</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>星空下树木发光的神秘森林。</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>八十年代霓虹闪烁的电子游乐场。</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>在云雾缭绕的山林中吃竹子的熊猫。</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>竹林环绕的宁静禅寺。</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>在黑暗天幕前浴火重生的凤凰。</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>满月下与巨浪搏斗的海盗船。</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>在北极冰原上行走的北极熊母子。</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>黎明时分停满渔船和海鸥的宁静港口。</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>倒映着缤纷店招的雨中街道。</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>蜷缩在雪松林中熟睡的赤狐。</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>蜿蜒流经红岩峡谷的河流。</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>在温室里照料花朵的机器人园丁。</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>俯瞰夜间璀璨城市的屋顶花园。</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>暮色中漂浮于平静海面的帆船。</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>黄昏时伫立在高草原中的武士。</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>疯狂科学家进行禁忌实验的秘密地下实验室。</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>有棕榈树和清澈海水的宁静海滩。</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>覆盖着新雪的静谧村庄。</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>巴黎石板街上的一间小咖啡馆。</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>在岩石山脊上潜行的雪豹。</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>透出温暖灯光的雪山小屋。</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>北极光下栖于枝头的雪鸮。</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>日出时环绕着光环行星运行的空间站。</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>在缤纷星云中遨游的太空鲸。</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>航行于黄铜高塔之城上空的蒸汽朋克飞船。</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>城市公园里漫天飞舞的缤纷秋叶。</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>在雨中拉小提琴的街头艺人。</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>秋日森林里围着围巾的小刺猬。</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>云端上停靠着飞天列车的火车站。</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>以绳桥相连的树屋村落。</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>从高空俯瞰、被碧蓝海水环绕的热带岛屿。</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>航行于冰封峡湾间的维京长船。</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>停在 66 号公路餐馆旁的老爷车。</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>秋日驶过石桥的复古火车。</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>在星空下喷发的火山。</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>倾泻入丛林碧绿水潭的瀑布。</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>有棒棒糖树和可可河的奇幻糖果王国。</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>摆满书籍与魔法器物的巫师之塔。</translation>
    </message>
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
        <source>Agenda</source>
        <translation>议程</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>为高效会议准备议程和笔记。</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>爬满藤蔓的废弃游乐园。</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>需要有效的互联网连接才能继续。</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>隐身于云雾雨林深处的古老神殿。</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>在外星球插上旗帜的宇航员。</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>建于巨大古树之间的精灵之城。</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>被薄雾环绕的山顶魔法城堡。</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>树木吟唱古老歌谣的魔法森林。</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>书架高耸、猫咪酣睡的老书店。</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>拥有珊瑚宫殿与发光鱼群的海底王国。</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>动漫</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>通知函</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>致歉信</translation>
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
        <source>Art Style</source>
        <translation>艺术风格</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>提出任何数学问题，或选择你想学习的主题。</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>此模型不支持附件</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>基础科学</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>适合分享
和打印</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>董事会会议摘要</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>品牌指南</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>预算申请</translation>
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
        <source>Business plan outline</source>
        <translation>商业计划大纲</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>商业提案</translation>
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
        <source>Chat</source>
        <translation>聊天</translation>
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
        <source>Cinema</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>电影感</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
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
        <source>Company memo</source>
        <translation>内部备忘录</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>公司简介</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>比较两个概念</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>概念讲解</translation>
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
        <source>Cook something good with what you have.</source>
        <translation>用手头的食材做出美味。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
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
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>修正语法和拼写，保留你的风格。</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>修正我接下来粘贴的文字的语法和拼写，不要改变原意。</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>课程大纲</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>求职信</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>为[城市或地区]的[业务类型]制定一份商业计划。涵盖业务描述、目标市场、竞争情况、营销策略、运营、管理团队和三年财务概况。</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>为一篇论证[论点]的文章制定详细提纲。给出含论点的引言、三个含论据和证据的主体部分、反方观点以及结论。</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>为[年级或水平]制定一份关于[主题]的[时长]分钟[科目]课教案。包括学习目标、教学材料、导入、活动、评估和家庭作业。</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>为面向[目标受众]的[产品或服务]制定营销计划。包括目标、定位、渠道、三个月的内容日历、预算和成效指标。</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>为[姓名]制作一份专业简历，其职位为[职位]，在[领域]有[数量]年经验。包括个人简介、核心技能、附成就的工作经历、教育背景和证书。</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>为[项目名称]制定项目计划。包括目标、范围、交付成果、含里程碑的时间表、团队角色、预算、风险以及进度汇报方式。</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>为[科目或考试]制作一份涵盖[主题]的学习指南。总结关键概念、定义和公式，并附上十道带答案的练习题。</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>设计一套无需器械、二十分钟的居家锻炼。</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>为[品牌]在[平台]上制定为期两周的社交媒体计划。给出每周的目标，以及每天一篇帖子的文案、形式和建议发布时间。</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>为与[参与者]讨论[主题]的[时长]分钟会议制定议程。列出每个事项的发言人和时间段，并说明会议目标。</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>为加入[公司]的新任[职位]制作一份入职清单。按入职前、第一天、第一周和第一个月分类，并为每项任务指定负责人。</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>轻松创建和编辑
文档。</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>客户案例</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>日常用语</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>婉拒邀请</translation>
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
        <source>Download</source>
        <translation>下载</translation>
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
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>起草一份有限授权委托书，由[委托人]授权[受托人]在[开始日期]至[结束日期]期间办理[具体事项]。说明授予的权限、其范围以及终止方式。</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>起草一份[甲方]与[乙方]之间就[目的]进行洽谈的双向保密协议。包括保密信息的定义、义务、例外、期限和适用法律。</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>起草一份[出租人]与[承租人]之间关于[房产地址]的住宅租赁合同。包括租金、押金、租期、维护责任、居住规定和通知期限。</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>起草一份[服务提供方]与[客户]之间关于[服务内容]的服务协议。涵盖范围、费用、付款条件、期限、终止、责任和保密。</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>为任何场合起草、润色和改写文字。</translation>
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
        <source>Email Assistant</source>
        <translation>邮件助手</translation>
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
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>论文提纲</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>日常生活</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>创作、管理和保护所需的一切。</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>激动人心</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>执行摘要</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>用简单的话解释光合作用是怎样进行的。</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>用日常生活的比喻解释互联网是怎样运作的。</translation>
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
        <source>Explain simply</source>
        <translation>简单解释</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>用简单的语言解释勾股定理。说明它如何应用于直角三角形，用实际例子演示公式，并提供附有分步解答的练习题。</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>解释天气和气候有什么区别。</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>把我接下来粘贴的文字解释得让十岁的孩子也能看懂。</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>解释意大利语什么时候用过去时，并举三个例子。</translation>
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
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>无法加载图像</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>奇幻艺术</translation>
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
        <source>Fitness Coach</source>
        <translation>健身教练</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>修改我的文字</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>跟进邮件</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>跟进消息</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>给小朋友</translation>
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
        <source>Formal complaint</source>
        <translation>正式投诉</translation>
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
        <source>Get any idea explained in plain words.</source>
        <translation>用浅显的语言解释任何概念。</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>用比喻说明</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>语法修正</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>家居、饮食和旅行的实用帮手。</translation>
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
        <translation>帮助与支持</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>帮我为一次五天的旅行规划预算。</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>居家锻炼</translation>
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
        <source>Icebreakers</source>
        <translation>破冰问题</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>图像生成器</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>图像生成失败，请稍后再试。</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>图像已成功保存</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>事故报告</translation>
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
        <source>Installing…</source>
        <translation>正在安装…</translation>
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
        <source>Invalid image type…</source>
        <translation>图片类型无效…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>发票付款提醒</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>职位描述</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>用智能建议让你的
植物保持健康。</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>要点</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>关键词（可选）</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>语言导师</translation>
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
        <source>Learning</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>请假申请</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>教案</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>意向书</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>为一周的暑假旅行列一份行李清单。</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>出一份包含五道选择题的世界历史测验。</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>出一份包含五道题的基础科学测验，答案放在最后。</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>出一份测验，把十个英语单词和它们的意思配对。</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>为想开始跑步的新手制定一份每周计划。</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>改为正式语气</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>缩短内容</translation>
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
        <source>Marketing plan</source>
        <translation>营销计划</translation>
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
        <source>Meeting Planner</source>
        <translation>会议规划</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>会议议程</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>会议纪要</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>会议纪要</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>消息未发送</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>极简</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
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
        <source>New Update Available</source>
        <translation>有新的更新</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>简报</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>暂无对话！</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>没有邮件程序</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>尚未设置邮件程序。支持邮箱地址已复制到剪贴板：</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>没有匹配的聊天</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>保密协议</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>录用通知书</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>油画</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>入职清单</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>一站汇集所有工具 ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>一段文字</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>开场白</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>为一份关于可再生能源的十页幻灯片演示拟定大纲。</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>规划幻灯片大纲和讲话要点。</translation>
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
        <source>Packing list</source>
        <translation>行李清单</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>合作意向函</translation>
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
        <source>Past tense</source>
        <translation>过去时</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>粘贴文本</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>铅笔素描</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>绩效评估</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>摄影</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>像素艺术</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>规划一次去海滨城市的轻松周末旅行。</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>规划行程、路线和行李清单。</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>规划、整理和展示你的工作。</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>植物养护</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>扮演德国一家咖啡馆的服务员，用简单的德语和我对话。</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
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
        <source>Policy document</source>
        <translation>政策文件</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>授权委托书</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>跟耐心的导师练习新语言。</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>准备一份由[贵公司]发给[客户]的报价单，内容为[产品或服务清单及数量]。包括项目说明、单价、合计、有效期、付款条件和交付条件。</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>正在准备更新…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>以最佳方式展示你的经验。</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>演示文稿助手</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>新闻稿</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>产品描述</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>专业</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>专业简历</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>项目启动会记录</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>项目计划</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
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
        <source>Quick dinner</source>
        <translation>快手晚餐</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>测验生成器</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>报价单</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>无法朗读</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>朗读回答需要语音引擎，例如 speech-dispatcher 或 flite。请安装其中一个后再使用。</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>食谱灵感</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>推荐信</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>重新创建</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>工作推荐信</translation>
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
        <source>Rental agreement</source>
        <translation>租赁合同</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>礼貌回复</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>请求函</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>研究计划书</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>辞职信</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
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
        <source>Resume Builder</source>
        <translation>简历生成器</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>用正式的语气改写我接下来粘贴的文字。</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>改写这段文字［我们公司提供高效的解决方案，可在多个平台上提升工作流程和生产力。］，使其在保留原意的同时听起来更自然、清晰、有人情味。</translation>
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
        <source>Service agreement</source>
        <translation>服务协议</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Settings</source>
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
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>把我接下来粘贴的文字缩短一半，保留主要信息。</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>保持活力的简单运动。</translation>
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
        <source>Slide outline</source>
        <translation>幻灯片大纲</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>社交媒体帖子
与配文生成</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>社交媒体计划</translation>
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
        <source>Speaker notes</source>
        <translation>演讲者备注</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>标准操作程序</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>快拍</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>学习指南</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>风格</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>推荐一道用意面和蔬菜、二十分钟就能做好的快手晚餐。</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>推荐一道用剩米饭和鸡蛋做的菜。</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>为整天久坐的人推荐一套简短的拉伸动作。</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>为远程团队会议推荐五个简短的破冰问题。</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>为忙碌的一周推荐三个健康早餐点子。</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>为一场关于团队合作的演讲推荐三句有力的开场白。</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>把我接下来粘贴的文字总结成五个要点。</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>用一小段文字总结我接下来粘贴的文字。</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>摘要工具</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>个人简介</translation>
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
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>教我十句实用的日常西班牙语，并附上意思。</translation>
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
        <source>Terms of service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>用简短的问题测试自己。</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>感谢信</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>无法打开聊天存储，因此本次会话的聊天仅保存在内存中，退出 Ploq 后将会丢失。</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>无法保存文件。</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>所选文件超过了 10MB 的限制。</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>无法连接服务器。你的消息已放回输入框：请检查网络连接后重新发送。</translation>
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
        <source>This answer was cut off before it ended.</source>
        <translation>这个回答在结束前被中断了。</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>此文件受密码保护，无法访问。请上传其他文件。</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>此版本已不再受支持。
请更新以继续使用应用。</translation>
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
        <source>Travel Planner</source>
        <translation>旅行规划</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>旅行预算</translation>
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
        <source>Turn long text into its key points.</source>
        <translation>把长篇文字浓缩成要点。</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>把我的工作职责改写成简历中的三条工作成就。</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>把我接下来粘贴的会议草稿整理成附有待办事项的简洁摘要。</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>一步一步理解新主题。</translation>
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
        <source>Update App</source>
        <translation>更新应用</translation>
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
        <translation>立即更新，体验最新的
功能与改进。</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>立即上传</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>上传植物照片</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>上传或拖放你的
图片到这里（上限：10MB）</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>利用剩菜</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>词汇</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>水彩</translation>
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
        <source>Weekend trip</source>
        <translation>周末旅行</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>每周计划</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>每周进度更新</translation>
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
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>一步步解一道代数题。</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>世界历史</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>为[公司或产品]撰写SWOT分析。列出主要优势、劣势、机会和威胁，并分别简要说明，最后给出三条战略建议。</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>向[审批人]提交一份申请[金额]用于[项目或采购]的预算申请。说明需求、费用明细、预期收益以及不予拨款的后果。</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>为[公司名称]撰写一份向[客户]提供[产品或服务]的商业提案。包括执行摘要、客户的问题、建议的解决方案、交付成果、时间表、价格和后续步骤。</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>为[公司]撰写关于[主题，如远程办公]的公司政策。包括目的、适用范围、规则、职责、流程和生效日期。</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>为[公司名称]撰写公司简介，这是一家成立于[年份]的[行业]公司。介绍其使命、服务、主要客户、团队、成就和联系方式。</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>为市场营销助理职位写一封求职信。</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>为应聘[公司]的[职位]撰写一封求职信。突出我在[领域]的经验、主要成就，以及我为何适合该职位和公司。</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>撰写一篇客户案例，介绍[客户]如何使用[产品或服务]解决[问题]。描述挑战、解决方案、可衡量的成果，并附上客户评价。</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>在与[人员或公司]就[主题]会面后撰写一封跟进邮件。表示感谢，总结达成的共识，列出带日期的后续步骤，并请对方补充遗漏之处。</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>给[公司]写一封正式投诉信，涉及[日期]发生的[产品或服务问题]。描述问题、影响、我已尝试的做法以及期望的解决方案。</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>给[公司名称]写一封正式信函，提议在[合作领域]开展合作。说明双方的共同利益、各方的贡献，并建议召开会议商讨细节。</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>给[收件人]写一封正式信函，请求[你需要的内容]。说明请求的原因、相关细节以及需要答复的日期。</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>写一封友好的邮件，婉拒邀请但保留日后合作的可能。</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>为[公司]的[职位]撰写职位描述。包括职位概述、主要职责、任职要求、优先技能、工作条件和申请方式。</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>给[候选人姓名]写一封[职位]的录用通知书。注明入职日期、薪资、福利、工作时间、直属上级和接受录用的截止日期。</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>给[经理姓名]写一份请假申请，因[原因]申请自[开始日期]至[结束日期]的[假期类型]。提及工作交接安排和可联系方式。</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>以[贵公司]的名义给[另一方]写一份意向书，表达就[事项][购买、合作或投资]的意向。概述主要条款和后续步骤。</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>为申请[项目或大学]的[学生姓名]撰写推荐信。描述我如何认识该学生、其学业优势、品格以及将会成功的理由。</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>给[公司]的客户写一封信，通知自[日期]起生效的[变更，如新的营业时间或价格调整]。说明原因、对客户的影响以及联系人。</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>为[公司或社区]撰写[月份]的月度简报。包括简短的开场白、三条新闻、一项即将举行的活动和行动号召。</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>为高级管理层撰写一页关于[项目或报告]的执行摘要。用清晰简洁的语言说明目的、主要发现、建议和预期影响。</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>为[员工姓名]（[职位]）撰写[期间]的绩效评估。评估已达成的目标、优势和待改进之处，并为下一期设定三个目标。</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>给[客户]写一封礼貌的付款提醒，涉及金额为[金额]、到期日为[日期]的[编号]号发票。重申付款信息，并请对方确认付款时间。</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>给一封邀约下周开会的邮件写一封礼貌的回复。</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>撰写一篇新闻稿，宣布[公司]于[日期]发布的[新闻，如新产品上市]。包括标题、有力的导语、[发言人]的引述、关键细节和公司简介。</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>为[网站或应用名称]撰写隐私政策。说明收集哪些个人数据、原因、如何存储和保护、与谁共享，以及用户如何行使其权利。</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>为[产品名称]撰写产品描述，这是一款面向[目标客户]的[产品类型]。以有说服力的语气突出其主要功能、优势和与众不同之处。</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>以[公司]的名义就[问题]给[客户]写一封专业的致歉信。承认问题，承担责任，说明纠正措施，并提供[补偿]。</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>给[公司]的[经理姓名]写一封专业的辞职信。说明我的最后工作日为[日期]，感谢提供的机会，并表示愿意协助交接。</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>为[姓名]撰写一封推荐信，其于[开始日期]至[结束日期]在我的指导下担任[职位]。描述其职责、优势和成就。</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>撰写一份关于[研究课题]的研究计划书。包括研究背景、研究问题、目标、方法、预期成果、时间安排和参考文献部分的标题。</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>写一封求职面试后的简短跟进邮件。</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>为初级网页开发人员的简历写一段简短的个人简介。</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>为[公司]的[流程]编写标准操作程序。包括目的、适用范围、角色、所需材料、编号的分步说明和质量检查。</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>为股东撰写[组织][日期]董事会会议的摘要。涵盖财务业绩、战略决策、通过的决议和近期重点。</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>为面向[受众]的[科目]课程撰写为期[数量]周的课程大纲。包括课程简介、目标、每周主题、阅读材料、作业、评分方式和规定。</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>给[收件人]写一封感谢信，感谢[原因]。具体表达谢意，提及由此带来的改变，并以热情而专业的方式结尾。</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>为[项目或团队]撰写[日期]当周的每周进度报告。总结已完成的工作、进行中的工作、障碍、风险和下周的优先事项。</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>为一小时的产品发布团队会议写一份议程。</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>撰写一份关于[日期]在[地点]发生的[事件]的报告。描述事件经过、相关人员、影响、已采取的紧急措施和预防措施。</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>以[发件人]的名义给[部门或全体员工]写一份关于[主题]的内部备忘录。说明目的、关键信息、员工需要做什么以及截止时间。</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>为[品牌名称]撰写品牌指南。描述品牌使命、个性、语气、标志使用、配色、字体，以及应做与不应做的示例。</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>用合适的语气写出清晰的邮件。</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>为[日期]召开的[团队或委员会]会议撰写正式会议纪要。包括出席人员、议程事项、每项讨论的摘要、所作决定以及含负责人和截止日期的待办事项。</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>撰写[项目名称]项目启动会的记录。涵盖目标、范围、角色与职责、里程碑、沟通计划和待解决问题。</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>为一张展示我们季度业绩的幻灯片写演讲者备注。</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>为[网站或应用名称]（[简短描述]）撰写服务条款。涵盖条款的接受、用户账户、可接受的使用、付款、知识产权、免责声明和终止。</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>写作</translation>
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
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>您的图像已保存，需要时可随时查看</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>你的消息以及你附加的任何文件（包括图片、PDF 和文档）都会发送给 Google Gemini 以生成回复。只有你选择发送的内容才会被传输，并按照其条款和隐私政策进行处理。不会与其共享任何其他个人数据或设备数据。</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ 法律</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ 信函</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 教育</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 商务</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 会议</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 营销</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ 办公</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 职业</translation>
    </message>
</context>
</TS>
