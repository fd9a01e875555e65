<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D 렌더링</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>잉어 연못과 나무다리가 있는 일본식 정원.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>이국적인 식물로 가득한 빅토리아풍 온실.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>빛줄기가 스며드는 대나무 숲.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>수백 개의 종이 등불이 밝히는 북적이는 야시장.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>먼 은하에서 우주선이 도착하는 분주한 우주 항구.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>분홍빛 하늘 아래 강이 깎아 만든 협곡.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>우주선 안을 떠다니는 우주비행사 고양이.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>산속 신사로 이어지는 벚꽃길.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>모든 건물에 톱니바퀴가 달린 태엽 도시.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>열대어로 가득한 알록달록한 산호초.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>눈 덮인 산 옆의 아늑한 오두막.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>갓 구운 빵이 식탁에서 식어 가는 아늑한 부엌.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>안락의자와 타닥거리는 벽난로가 있는 아늑한 서재.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>비 오는 창가의 아늑한 독서 공간.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>보라색과 파란색 보석이 반짝이는 수정 동굴.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>홀로그램과 김이 피어오르는 환풍구가 있는 사이버펑크 골목.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>황금빛 모래 언덕을 건너는 낙타 대상.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>타오르는 석양 아래 키 큰 야자수가 있는 사막의 오아시스.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>금화 더미 위에서 잠든 용.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>거대한 버섯 안에 지어진 요정 마을.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>눈보라 속에서 옹기종기 모인 펭귄 가족.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>먼 산까지 펼쳐진 해바라기 밭.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>풍차가 배경에 있는 튤립 밭.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>비 오는 거리를 따라 떠가는 종이배 선단.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>구름 속으로 폭포가 쏟아지는 떠 있는 섬.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>잔잔한 강 위에 등불이 떠다니는 축제.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>고요한 회색 바다로 뻗어 있는 안개 낀 부두.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>겨울 햇살에 반짝이는 얼어붙은 폭포.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>돔 구조물과 테라포밍된 풍경이 있는 화성의 미래 도시.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>하늘을 나는 자동차와 네온 불빛이 있는 미래 도시 풍경.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>유리 터널 속을 미끄러지듯 달리는 미래형 열차.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>등딱지 위에 작은 마을을 태운 거대한 거북.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>가지 사이에 빛나는 도시를 품은 거대한 나무.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>바다 밑바닥의 유리 돔 도시.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>어두운 바다를 떠다니는 빛나는 해파리 떼.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>자정에 촛불로 밝혀진 고딕 대성당.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>황금 샹들리에와 춤추는 사람들이 있는 웅장한 무도회장.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>뇌우가 치는 언덕 위의 귀신 들린 저택.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>탁 트인 초원을 가로질러 달리는 야생마 무리.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>풀이 무성한 언덕에 지어진 호빗풍 집.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>완만한 초록 언덕 위의 열기구 축제.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>화사한 꽃에서 꿀을 빠는 벌새.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>폐허가 된 도시에서 거대한 돌 골렘과 맞서는 기사.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>황금빛 시간대의 프로방스 라벤더 밭.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>폭풍우 치는 바다 앞에 우뚝 선 등대.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>해 질 녘 대관람차가 있는 활기찬 축제.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>별이 가득한 하늘 아래 사막을 가로지르는 외로운 길.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>빛나는 병들로 가득한 마법 물약 가게.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>해 질 녘 바위 위에서 쉬는 위풍당당한 사자.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>봄날 나비가 날아다니는 야생화 초원.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>추수 축제를 즐기는 중세 마을.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>바다 절벽 뒤에 숨겨진 인어의 석호.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>해돋이에 설산을 비추는 산속 호수.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>계단식 논이 펼쳐진 산골 마을.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>별이 빛나는 하늘 아래 빛나는 나무들이 있는 신비로운 숲.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>1980년대의 네온 불빛 오락실.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>안개 낀 산림에서 대나무를 먹는 판다.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>대나무로 둘러싸인 평화로운 선 수도원.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>어두운 하늘을 배경으로 불길 속에서 솟아오르는 불사조.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>보름달 아래 거대한 파도와 싸우는 해적선.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>북극의 얼음 위를 걷는 북극곰과 새끼.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>어선과 갈매기가 있는 새벽의 조용한 항구.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>알록달록한 간판이 비치는 비 오는 도시의 거리.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>눈 덮인 소나무 숲에서 몸을 웅크리고 잠든 붉은 여우.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>붉은 바위 협곡 사이를 굽이쳐 흐르는 강.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>온실에서 꽃을 가꾸는 로봇 정원사.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>밤에 반짝이는 도시가 내려다보이는 옥상 정원.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>해 질 녘 잔잔한 바다 위를 떠가는 돛단배.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>해 질 녘 키 큰 풀밭에 서 있는 사무라이.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>미친 과학자들이 금지된 실험을 하는 비밀 지하 연구소.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>야자수와 맑은 물이 있는 고요한 해변.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>갓 내린 눈에 덮인 고요한 마을.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>파리의 자갈길에 있는 작은 카페.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>바위투성이 산등성이를 배회하는 눈표범.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>따뜻한 불빛이 새어 나오는 눈 덮인 산장.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>오로라 아래 나뭇가지에 앉은 흰올빼미.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>해 뜰 무렵 고리가 있는 행성을 도는 우주 정거장.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>알록달록한 성운 속을 헤엄치는 우주 고래.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>황동 탑들의 도시 위를 항해하는 스팀펑크 비행선.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>도시 공원에 휘날리는 알록달록한 가을 낙엽.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>빗속에서 바이올린을 연주하는 거리의 악사.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>가을 숲에서 목도리를 두른 작은 고슴도치.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>하늘을 나는 기차가 오가는 구름 속 기차역.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>밧줄 다리로 이어진 나무 위 집 마을.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>위에서 내려다본 청록빛 바다의 열대 섬.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>얼음 피오르를 항해하는 바이킹 롱십.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>66번 국도 식당 옆에 세워진 클래식 자동차.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>가을에 돌다리를 건너는 옛 기차.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>별이 빛나는 밤하늘 아래 분출하는 화산.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>정글의 청록빛 웅덩이로 쏟아지는 폭포.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>막대사탕 나무와 코코아 강이 있는 환상적인 사탕 나라.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>책과 마법 유물로 가득한 마법사의 탑.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>AI 비즈니스 이름</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI 비즈니스 이름 생성기</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI 문서 생성기</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI 휴머나이저</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI 이미지 생성기</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI 비밀번호 생성기</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>AI 프롬프트</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>성과</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>문자 추가</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>숫자 추가</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>사진 및 파일 추가</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>특수 문자 추가</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>안건</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>집중력 있는 회의를 위한 안건과 메모.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>덩굴로 뒤덮인 버려진 놀이공원.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>계속하려면 인터넷에 연결되어 있어야 합니다.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>안개 낀 열대우림 깊숙이 숨겨진 고대 사원.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>외계 행성에 깃발을 꽂는 우주비행사.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>거대한 고목들 사이에 세워진 엘프의 도시.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>안개에 둘러싸인 언덕 위의 마법의 성.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>나무들이 옛 노래를 부르는 마법의 숲.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>높이 솟은 책장과 잠든 고양이가 있는 오래된 서점.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>산호 궁전과 빛나는 물고기가 있는 해저 왕국.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>안내문</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>사과문</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>앱 화면 모드</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>모든 채팅을 삭제하시겠습니까? 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>이 채팅을 삭제하시겠습니까? 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>아트 스타일</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>수학 질문이나 배우고 싶은 주제를 무엇이든 물어보세요.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>화면 비율</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>이 모델에서는 첨부 파일을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>기초 과학</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>공유와 인쇄에
적합</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>이사회 회의 요약</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>브랜드 가이드라인</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>예산 요청서</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>일차방정식의 탄탄한 기초 다지기.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>업종</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>사업 계획서 개요</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>사업 제안서</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>계속하면 다음에 동의하는 것으로 간주됩니다: </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>원의 넓이를 정확하게 계산하기.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>주어진 반지름으로 원의 넓이를 계산해 주세요. 전체 공식을 보여 주고, 계산의 각 단계를 설명하며, 값을 정확히 대입하고, 알맞은 단위와 함께 최종 답을 제시해 주세요.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>채팅 기록</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>채팅이 저장되었습니다</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>파일 형식 선택</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>시네마</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>시네마틱</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>코드 블록</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>동료</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>사내 공지</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>회사 소개서</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>두 개념 비교</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>개념 설명기</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>자신감 있는</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>소수를 기약분수로 바꾸기.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>이 AI 느낌의 글 [이 플랫폼은 AI를 사용해 빠르고 정확하며 맥락을 고려한 답변을 생성합니다.]을 자연스럽고 전문적이며 읽기 쉬운 표현으로 바꿔 주세요.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>있는 재료로 맛있는 요리를 만들어 보세요.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>비밀번호 복사</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>말투는 그대로, 문법과 맞춤법만 고쳐 보세요.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>다음에 붙여 넣을 글의 뜻은 바꾸지 말고 문법과 맞춤법을 고쳐 줘.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>강의 계획서</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>자기소개서</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>[도시 또는 지역]에서 [사업 유형]을 위한 사업 계획서를 작성해 줘. 사업 소개, 목표 시장, 경쟁 현황, 마케팅 전략, 운영, 경영진, 3년 재무 개요를 다뤄 줘.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>[논지]를 주장하는 에세이의 상세한 개요를 작성해 줘. 논지를 담은 서론, 근거와 증거가 있는 본론 세 부분, 반론, 결론을 제시해 줘.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>[학년 또는 수준]을 위한 [주제]에 관한 [시간]분짜리 [과목] 수업 계획서를 작성해 줘. 학습 목표, 자료, 도입, 활동, 평가, 숙제를 포함해 줘.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>[타깃 고객층]을 대상으로 한 [제품 또는 서비스]의 마케팅 계획을 작성해 줘. 목표, 포지셔닝, 채널, 3개월 콘텐츠 캘린더, 예산, 성공 지표를 포함해 줘.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>[분야]에서 [년수]년 경력을 가진 [직무] [이름]의 전문 이력서를 작성해 줘. 프로필 요약, 핵심 역량, 성과가 포함된 경력, 학력, 자격증을 포함해 줘.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>[프로젝트명]의 프로젝트 계획서를 작성해 줘. 목표, 범위, 산출물, 주요 일정이 포함된 타임라인, 팀 역할, 예산, 위험, 진행 상황 보고 방식을 포함해 줘.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>[주제]를 다루는 [과목 또는 시험] 학습 가이드를 작성해 줘. 핵심 개념, 정의, 공식을 요약하고 정답이 포함된 연습 문제 10개를 추가해 줘.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>도구 없이 할 수 있는 20분 홈트레이닝을 짜 줘.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>[플랫폼]에서 [브랜드]를 위한 2주간의 소셜 미디어 계획을 작성해 줘. 주별 목표와 매일의 게시물을 문구, 형식, 추천 시간과 함께 제시해 줘.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>[참석자]와 [주제]에 대해 논의하는 [시간]분 회의의 안건을 작성해 줘. 각 항목의 발표자와 시간대를 적고 회의 목표를 명시해 줘.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>[회사]에 입사하는 새 [직무]를 위한 온보딩 체크리스트를 작성해 줘. 첫날 이전, 첫날, 첫 주, 첫 달로 나누고 각 작업의 담당자를 정해 줘.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>문서를 손쉽게
만들고 편집하세요.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>고객 사례 연구</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>일상 표현</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>생성 날짜</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>제안 거절</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>모든 채팅을 삭제할까요?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>채팅을 삭제할까요?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>이미지를 설명하세요...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>DOC로 다운로드</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>PDF로 다운로드</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>TXT로 다운로드</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>[위임인]이 [대리인]에게 [시작일]부터 [종료일]까지 [특정 업무]를 위임하는 제한적 위임장을 작성해 줘. 부여된 권한, 그 한계, 종료 방식을 명시해 줘.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>[목적]에 관한 논의를 위해 [당사자 A]와 [당사자 B] 간의 상호 비밀유지계약서를 작성해 줘. 기밀 정보의 정의, 의무, 예외, 기간, 준거법을 포함해 줘.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>[부동산 주소]에 대해 [임대인]과 [임차인] 간의 주택 임대차 계약서를 작성해 줘. 임대료, 보증금, 임대 기간, 유지 관리 의무, 생활 규칙, 통지 기간을 포함해 줘.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>[서비스 내용]에 대해 [서비스 제공자]와 [고객] 간의 용역 계약서를 작성해 줘. 범위, 수수료, 결제 조건, 기간, 해지, 책임, 비밀 유지를 다뤄 줘.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>어떤 상황에도 맞게 글을 쓰고 다듬고 고쳐 보세요.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>메시지 편집</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>제목 편집</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>서식이 있는
편집 가능한 문서</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>이메일 도우미</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>여기에 텍스트를 입력하세요...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>여기에 프롬프트를 입력하세요...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>원하는 요청을 입력하세요...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>에세이 개요</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>일상생활</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>만들고, 관리하고, 보호하는 데 필요한 모든 것.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>흥미진진한</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>경영진 요약</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>광합성이 어떻게 일어나는지 쉬운 말로 설명해 줘.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>인터넷이 어떻게 작동하는지 일상적인 비유로 설명해 줘.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>올바른 공식을 사용해 증가율을 계산하는 방법을 설명해 주세요. 실용적인 예시로 각 단계를 짚어 주고, 결과를 해석하는 방법을 설명하며, 연습 문제를 포함해 주세요.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>소수를 분수로 바꾸는 방법을 명확하게 단계별로 설명해 주세요. 유한소수와 순환소수의 예를 포함하고, 최종 분수를 약분하는 방법도 보여 주세요.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>이차방정식을 푸는 방법을 단계별로 설명해 주세요. 인수분해, 완전제곱식 만들기, 근의 공식 같은 방법을 다루고, 풀이 예시를 포함하며, 각 방법이 언제 적합한지 설명하고, 피해야 할 흔한 실수를 짚어 주세요.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>비와 비례를 명확하고 이해하기 쉽게 설명해 주세요. 비를 간단히 하는 법, 비례 문제를 푸는 법, 그리고 이 개념을 실생활 상황에 적용하는 법을 풀이 예시와 함께 보여 주세요.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>쉽게 설명</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>피타고라스 정리를 쉽게 설명해 주세요. 직각삼각형에 어떻게 적용되는지 설명하고, 실용적인 예시로 공식을 보여 주며, 단계별 풀이가 있는 연습 문제를 제공해 주세요.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>날씨와 기후의 차이를 설명해 줘.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>다음에 붙여 넣을 글을 열 살 아이도 이해하도록 설명해 줘.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>이탈리아어에서 과거 시제를 언제 쓰는지 예문 세 개와 함께 설명해 줘.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Ploq 둘러보기</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>확률의 기초 살펴보기.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>채팅 내보내기</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>이미지를 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>가족</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>판타지 아트</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>파일이 저장되었습니다.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>사업에 꼭 맞는
이름을 찾아보세요.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>피트니스 코치</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>내 글 고치기</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>후속 이메일</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>후속 메일</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>아이 눈높이로</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>많은 편집이
필요할 때</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>격식 있는</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>공식 불만 제기</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>친구</translation>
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
        <translation>일반</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>AI 이미지
생성</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>이름 생성</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>강력하고 안전한
비밀번호를 만드세요.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>어떤 개념이든 쉬운 말로 설명해 드려요.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>비유로 설명</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>문법 교정기</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>집안일, 요리, 여행에 유용한 도움.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>건강한 아침</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>안녕하세요!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>도움말 및 지원</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>5일짜리 여행 예산을 세우도록 도와줘.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>홈트레이닝</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>오늘은 무엇을 도와드릴까요?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>이 콘텐츠 [이 애플리케이션에는 사용자 상호작용을 개선하고 매끄러운 경험을 만드는 고급 기능이 포함되어 있습니다.]를 메시지는 바꾸지 않고 가독성, 어조, 흐름을 개선해 사람답게 다듬어 주세요.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>확인했습니다</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>아이스브레이커</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>이미지 생성기</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>이미지를 생성하지 못했습니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>이미지를 저장했습니다</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>사고 보고서</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>업종</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>영감을 주는</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>설치 중…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>인터넷 연결 없음</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>확률의 개념을 쉬운 말로 소개해 주세요. 결과, 사건, 표본공간, 확률 공식을 일상적인 예시로 설명하고, 이어서 풀이가 있는 연습 문제를 제공해 주세요.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>잘못된 이미지 형식…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>청구서 결제 알림</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>직무 기술서</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>똑똑한 팁으로
식물을 건강하게.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>핵심 요점</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>키워드(선택 사항)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>언어 튜터</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>길게</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>수학을 배우고
문제를
쉽게
풀어 보세요.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>쉬운 예시로 분수 배우기.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>다항식 인수분해의 기초 배우기.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>증가율 계산법 배우기.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>학습</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>휴가 신청서</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>수업 계획서</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>의향서</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>일주일 여름휴가를 위한 짐 목록을 만들어 줘.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>세계사에 관한 객관식 문제 다섯 개로 퀴즈를 만들어 줘.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>기초 과학 문제 다섯 개로 퀴즈를 만들고 마지막에 정답을 알려 줘.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>영어 단어 열 개와 뜻을 짝짓는 퀴즈를 만들어 줘.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>달리기를 시작하려는 초보자를 위한 주간 계획을 세워 줘.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>격식 있게</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>더 짧게</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>글을 자연스럽고
매력적으로.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>이 글 [저희 팀이 문제를 최대한 빨리 해결하기 위해 노력하는 동안 기다려 주셔서 감사합니다.]을 덜 기계적이고 더 대화체에 가까우며 전문적이고 매력적으로 바꿔 주세요.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>마케팅 계획</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>이차방정식 풀이 마스터하기.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>수학 튜터</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>회의 플래너</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>회의 안건</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>회의록</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>회의록</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>메시지를 보내지 못했습니다</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>미니멀</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>선호하는 이름 길이</translation>
    </message>
    <message>
        <source>New</source>
        <translation>신규</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>새 채팅</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>새 업데이트 있음</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>뉴스레터</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>대화가 없습니다!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>메일 프로그램 없음</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>설정된 메일 프로그램이 없습니다. 지원 주소를 클립보드에 복사했습니다:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>일치하는 채팅 없음</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>비밀유지계약서</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>채용 제안서</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>유화</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>온보딩 체크리스트</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>한곳에서 모든 도구를 ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>한 단락</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>첫 문장</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>재생 에너지에 관한 슬라이드 열 장짜리 발표의 개요를 짜 줘.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>슬라이드 구성과 발표 요점을 잡아 보세요.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>짐 목록</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>제휴 제안서</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>비밀번호 생성기</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>비밀번호 길이</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>과거 시제</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>텍스트 붙여넣기</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>연필 스케치</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>성과 평가</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>픽셀 아트</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>바닷가 도시로 떠나는 여유로운 주말여행을 계획해 줘.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>여행 일정, 경로, 짐 목록을 계획해 보세요.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>업무를 계획하고 정리하고 발표해 보세요.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>식물 관리</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>독일 카페의 종업원 역할을 하면서 쉬운 독일어로 나와 대화해 줘.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot은 독립적인 서드파티 앱입니다. 당사는 Google 또는 Gemini와 제휴 관계가 없으며, 이들로부터 보증이나 후원을 받지 않습니다. AI 기반 기능을 제공하기 위해 Google API를 사용합니다.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: AI 챗봇</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>정책 문서</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>위임장</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>친절한 튜터와 새로운 언어를 연습해 보세요.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>[우리 회사]가 [고객]에게 보내는 [수량이 포함된 제품 또는 서비스 목록] 견적서를 작성해 줘. 품목 설명, 단가, 합계, 유효 기간, 결제 조건, 납품 조건을 포함해 줘.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>업데이트 준비 중…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>경력을 가장 돋보이게 보여 주세요.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>발표 도우미</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>보도자료</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>제품 설명</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>전문적</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>전문 이력서</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>프로젝트 킥오프 노트</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>프로젝트 계획서</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>프롬프트</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>보호된 PDF 파일입니다.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>초보자를 위해 일차방정식을 쉽게 소개해 주세요. 변수, 상수, 계수, 그리고 미지수가 하나인 일차방정식을 푸는 방법을 단계별 예시와 연습 문제로 설명해 주세요.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>간단한 저녁</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>퀴즈 메이커</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>견적서</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>소리 내어 읽기를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>답변을 소리 내어 읽으려면 speech-dispatcher나 flite 같은 음성 엔진이 필요합니다. 사용하려면 하나를 설치하세요.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>레시피 아이디어</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>추천서</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>다시 만들기</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>경력 추천서</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>다음 글 [프로젝트 진행 상황을 검토하고, 성과를 평가하며, 주의가 필요한 부분을 파악하기 위해 회의가 열렸습니다.]을 진정성 있고 자연스러우며 읽기 쉽게 다듬어 주세요.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>다시 생성</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>웹 검색을 사용하려면 첨부 파일을 제거하세요</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>첨부하려면 웹 검색을 해제하세요</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>임대차 계약서</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>정중하게 답장</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>요청서</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>연구 제안서</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>사직서</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>결과 미리보기</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>이력서 작성기</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>다음에 붙여 넣을 글을 격식 있는 어조로 다시 써 줘.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>이 글 [저희 회사는 여러 플랫폼에서 워크플로와 생산성을 높이는 효율적인 솔루션을 제공합니다.]을 원래 의미는 유지하면서 더 자연스럽고 명확하며 사람이 쓴 것처럼 다시 써 주세요.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>역할극</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>SWOT 분석</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>저장 형식: .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>DOC로 저장</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>TXT로 저장</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Word 문서로 저장</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>채팅 검색...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>웹 검색하기</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>용역 계약서</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>친구에게 공유</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>짧게</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>다음에 붙여 넣을 글을 핵심은 살리고 절반 길이로 줄여 줘.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>활동적인 생활을 위한 간단한 루틴.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>대수식을 쉽게 간단히 하기.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>주어진 대수식을 단계별로 간단히 해 주세요. 동류항을 정리하고, 필요한 곳에 대수 법칙을 적용하며, 가장 간단한 형태가 될 때까지 각 변형을 설명해 주세요.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>슬라이드 개요</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>SNS 게시물 및
캡션 생성기</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>소셜 미디어 계획</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>모든 단계를 명확히 보여 주며 대수 문제를 풀어 주세요. 각 단계의 논리를 설명하고, 식을 신중하게 간단히 하며, 최종 답이 맞는지 확인해 주세요.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>읽어 주기</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>발표자 노트</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>정사각형</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>표준 운영 절차</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>스토리</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>스트레칭</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>학습 가이드</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>파스타와 채소로 20분 만에 만들 수 있는 간단한 저녁을 추천해 줘.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>남은 밥과 달걀로 만들 수 있는 레시피를 추천해 줘.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>하루 종일 앉아 있는 사람을 위한 짧은 스트레칭 루틴을 추천해 줘.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>원격 팀 회의에 쓸 짧은 아이스브레이커 질문 다섯 개를 추천해 줘.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>바쁜 한 주를 위한 건강한 아침 메뉴 세 가지를 추천해 줘.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>팀워크에 관한 발표를 위한 강렬한 첫 문장 세 개를 추천해 줘.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>다음에 붙여 넣을 글을 다섯 개의 글머리표로 요약해 줘.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>다음에 붙여 넣을 글을 짧은 한 단락으로 요약해 줘.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>요약 도우미</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT 파일</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>타깃 고객</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>다항식을 인수분해하는 방법을 단계별로 가르쳐 주세요. 최대공약수로 묶기, 삼항식 인수분해, 특수한 형태 알아보기 등 자주 쓰는 기법을 풀이 예시와 함께 설명해 주세요.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>일상에서 쓸모 있는 스페인어 표현 열 개를 뜻과 함께 알려 줘.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>분수의 기초를 초보자도 이해하기 쉽게 가르쳐 주세요. 크기가 같은 분수, 약분과 분수 비교, 기본 연산을 명확한 예시와 연습 문제로 설명해 주세요.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>이용약관</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>서비스 이용약관</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>간단한 문제로 실력을 확인해 보세요.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>감사 편지</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>채팅 저장소를 열 수 없어 이번 세션의 채팅은 메모리에만 보관되며 Ploq을 종료하면 사라집니다.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>선택한 파일이 10MB 한도를 초과합니다.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>서버에 연결할 수 없습니다. 메시지가 입력란에 다시 들어 있습니다. 연결을 확인하고 다시 보내세요.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>제3자 AI 처리</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>이 답변은 끝나기 전에 끊겼습니다.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>이 파일은 암호로 보호되어 있어 열 수 없습니다. 다른 파일을 업로드하세요.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>이 버전은 더 이상 지원되지 않습니다.
앱을 계속 사용하려면 업데이트하세요.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>사려 깊은</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>어조</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>여행 플래너</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>여행 예산</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>인기 모델</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>인기 도구</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>예시 사용</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>아이디어를 순식간에
멋진 이미지로.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>긴 글을 핵심만 간추려 보세요.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>내 업무 내용을 이력서용 성과 항목 세 개로 바꿔 줘.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>다음에 붙여 넣을 회의 메모를 할 일이 포함된 깔끔한 요약으로 정리해 줘.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>새로운 주제를 차근차근 이해해 보세요.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>비와 비례를 명확하게 이해하기.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>예시로 피타고라스 정리 이해하기.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>앱 업데이트</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>업데이트 필요</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>지금 업데이트하고 최신
기능과 변경 사항을 만나보세요.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>지금 업로드</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>식물 사진 업로드</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>이미지를 업로드하거나
여기로 끌어다 놓으세요 (최대 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>남은 음식 활용</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>어휘</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>수채화</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>웹 검색</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>이 모델에서는 웹 검색을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>주말여행</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>주간 계획</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>주간 현황 보고</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Ploq Chatbot에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>이 식물은 무엇이며, 이 사진에서 식물의 상태에 대해 무엇이 보이나요?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word 문서</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>비즈니스 이름에 넣고 싶은 단어.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>업무</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>대수 문제를 단계별로 풀기.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>세계사</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>[회사 또는 제품]의 SWOT 분석을 작성해 줘. 주요 강점, 약점, 기회, 위협을 각각 짧은 설명과 함께 나열하고 세 가지 전략적 권고로 마무리해 줘.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>[프로젝트 또는 구매] 자금으로 [금액]을 [승인자]에게 요청하는 예산 요청서를 작성해 줘. 필요성, 비용 내역, 기대 효과, 지원받지 못할 경우의 결과를 설명해 줘.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>[회사명]이 [고객]에게 [제품 또는 서비스]를 제공하는 사업 제안서를 작성해 줘. 요약, 고객의 문제, 제안하는 해결책, 산출물, 일정, 가격, 다음 단계를 포함해 줘.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>[회사]의 [주제, 예: 재택근무]에 관한 회사 정책을 작성해 줘. 목적, 적용 범위, 규칙, 책임, 절차, 시행일을 포함해 줘.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>[연도]에 설립된 [업종] 기업 [회사명]의 회사 소개서를 작성해 줘. 미션, 서비스, 주요 고객, 팀, 성과, 연락처를 설명해 줘.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>마케팅 어시스턴트 직무에 지원하는 자기소개서를 써 줘.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>[회사]의 [직무] 포지션 지원을 위한 자기소개서를 작성해 줘. [분야]에서의 내 경험, 주요 성과, 이 직무와 회사에 적합한 이유를 강조해 줘.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>[고객]이 [제품 또는 서비스]를 사용해 [문제]를 해결한 사례 연구를 작성해 줘. 과제, 해결책, 측정 가능한 결과를 설명하고 고객 인용문을 포함해 줘.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>[사람 또는 회사]와 [주제]에 대한 미팅 후 후속 이메일을 작성해 줘. 감사 인사를 전하고, 합의 내용을 요약하고, 날짜와 함께 다음 단계를 나열하고, 빠진 내용이 있으면 추가해 달라고 요청해 줘.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>[날짜]에 발생한 [제품 또는 서비스 문제]에 대해 [회사]에 보내는 공식 불만 서한을 작성해 줘. 문제, 그 영향, 이미 시도한 조치, 기대하는 해결 방안을 설명해 줘.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>[회사명]에 [협력 분야]에서의 제휴를 제안하는 공식 서한을 작성해 줘. 상호 이점, 각 측의 기여 내용을 설명하고 세부 사항을 논의할 미팅을 제안해 줘.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>[수신인]에게 [필요한 것]을 요청하는 공식 서한을 작성해 줘. 요청 이유, 관련 세부 사항, 답변이 필요한 날짜를 설명해 줘.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>제안은 거절하되 여지를 남기는 친근한 이메일을 써 줘.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>[회사]의 [직무] 직무 기술서를 작성해 줘. 역할 개요, 주요 책임, 필수 자격, 우대 역량, 근무 조건, 지원 방법을 포함해 줘.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>[후보자 이름]에게 [직무] 포지션 채용 제안서를 작성해 줘. 입사일, 연봉, 복리후생, 근무 시간, 직속 상사, 수락 기한을 명시해 줘.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>[관리자 이름]에게 [사유]로 [시작일]부터 [종료일]까지 [휴가 유형]을 신청하는 휴가 신청서를 작성해 줘. 인수인계 계획과 연락 가능 여부를 언급해 줘.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>[우리 회사]가 [상대방]에게 [대상]과 관련하여 [구매, 제휴 또는 투자] 의향을 밝히는 의향서를 작성해 줘. 주요 조건과 다음 단계를 개괄해 줘.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>[프로그램 또는 대학]에 지원하는 [학생 이름]의 추천서를 작성해 줘. 내가 그 학생을 알게 된 경위, 학업적 강점, 인성, 성공할 이유를 설명해 줘.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>[회사] 고객에게 [날짜]부터 적용되는 [변경 사항, 예: 새 영업시간 또는 가격 변경]을 알리는 안내문을 작성해 줘. 이유, 고객에게 미치는 영향, 문의처를 설명해 줘.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>[월]의 [회사 또는 커뮤니티] 월간 뉴스레터를 작성해 줘. 짧은 소개, 세 가지 소식, 예정된 행사, 행동 유도 문구를 포함해 줘.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>고위 경영진을 위해 [프로젝트 또는 보고서]에 대한 한 페이지 분량의 경영진 요약을 작성해 줘. 목적, 주요 결과, 권고 사항, 기대 효과를 명확하고 간결하게 설명해 줘.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>[기간] 동안의 [직원 이름]([직무]) 성과 평가를 작성해 줘. 달성한 목표, 강점, 개선할 점을 평가하고 다음 기간의 목표 세 가지를 정해 줘.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>[고객]에게 [날짜]가 만기인 [금액]의 청구서 [번호]에 대한 정중한 결제 알림을 작성해 줘. 결제 정보를 다시 안내하고 결제 예정일을 확인해 달라고 요청해 줘.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>다음 주 회의를 요청하는 이메일에 정중한 답장을 써 줘.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>[회사]가 [날짜]에 [뉴스, 예: 제품 출시]를 발표하는 보도자료를 작성해 줘. 헤드라인, 강력한 첫 문단, [대변인]의 인용문, 주요 세부 사항, 회사 소개를 포함해 줘.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>[웹사이트 또는 앱 이름]의 개인정보 처리방침을 작성해 줘. 어떤 개인정보를 왜 수집하는지, 어떻게 저장하고 보호하는지, 누구와 공유하는지, 사용자가 권리를 어떻게 행사할 수 있는지 설명해 줘.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>[타깃 고객]을 위한 [제품 유형]인 [제품명]의 제품 설명을 작성해 줘. 주요 기능, 장점, 차별점을 설득력 있는 어조로 강조해 줘.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>[회사]가 [고객]에게 [문제]에 대해 보내는 전문적인 사과문을 작성해 줘. 문제를 인정하고, 책임을 지며, 시정 조치를 설명하고, [보상]을 제안해 줘.</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>[회사]의 [관리자 이름]에게 전문적인 사직서를 작성해 줘. 마지막 근무일 [날짜]를 밝히고, 그동안의 기회에 감사하며, 인수인계를 돕겠다고 제안해 줘.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>[시작일]부터 [종료일]까지 내 관리 아래 [직무]로 일한 [이름]의 추천서를 작성해 줘. 담당 업무, 강점, 성과를 설명해 줘.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>[연구 주제]에 관한 연구 제안서를 작성해 줘. 배경, 연구 질문, 목표, 방법론, 기대 결과, 일정, 참고문헌 섹션 제목을 포함해 줘.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>면접 후에 보낼 짧은 후속 이메일을 써 줘.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>주니어 웹 개발자의 이력서에 넣을 짧은 자기소개 요약을 써 줘.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>[회사]의 [프로세스]에 대한 표준 운영 절차를 작성해 줘. 목적, 적용 범위, 역할, 필요한 자재, 번호가 매겨진 단계별 지침, 품질 점검을 포함해 줘.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>주주를 위해 [조직]의 [날짜] 이사회 회의 요약을 작성해 줘. 재무 실적, 전략적 결정, 승인된 결의안, 향후 우선순위를 다뤄 줘.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>[대상]을 위한 [과목]에 관한 [주 수]주 과정의 강의 계획서를 작성해 줘. 과정 설명, 목표, 주차별 주제, 읽기 자료, 과제, 성적 평가, 규정을 포함해 줘.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>[수신인]에게 [이유]에 대한 감사 편지를 작성해 줘. 구체적인 감사를 표현하고, 그것이 만든 변화를 언급하며, 따뜻하고 정중하게 마무리해 줘.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>[날짜] 주의 [프로젝트 또는 팀] 주간 현황 보고서를 작성해 줘. 완료된 작업, 진행 중인 작업, 장애 요소, 위험, 다음 주 우선순위를 요약해 줘.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>제품 출시에 관한 한 시간짜리 팀 회의 안건을 써 줘.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>[날짜]에 [장소]에서 발생한 [사고]에 대한 보고서를 작성해 줘. 발생 경위, 관련자, 영향, 즉시 취한 조치, 재발 방지 대책을 설명해 줘.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>[발신자]가 [부서 또는 전 직원]에게 보내는 [주제]에 관한 사내 공지를 작성해 줘. 목적, 핵심 정보, 직원이 해야 할 일과 기한을 명시해 줘.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>[브랜드명]의 브랜드 가이드라인을 작성해 줘. 브랜드 미션, 개성, 어조, 로고 사용법, 색상 팔레트, 타이포그래피, 해야 할 것과 하지 말아야 할 것의 예시를 설명해 줘.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>알맞은 어조로 명확한 이메일을 쓰세요.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>[날짜]에 열린 [팀 또는 위원회] 회의의 공식 회의록을 작성해 줘. 참석자, 안건, 각 논의의 요약, 결정 사항, 담당자와 기한이 있는 실행 항목을 포함해 줘.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>[프로젝트명] 프로젝트 킥오프 회의 노트를 작성해 줘. 목표, 범위, 역할과 책임, 주요 일정, 커뮤니케이션 계획, 미해결 질문을 다뤄 줘.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>분기 실적을 보여 주는 슬라이드의 발표자 노트를 써 줘.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>[웹사이트 또는 앱 이름]([간단한 설명])의 서비스 이용약관을 작성해 줘. 약관 동의, 사용자 계정, 허용되는 이용, 결제, 지식재산권, 면책 조항, 이용 종료를 다뤄 줘.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>글쓰기</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>검색, 분석 등을 위한 스마트 AI 동반자.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>채팅이 저장되었습니다. 필요할 때 언제든 다시 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>채팅을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>파일이 저장되었습니다. 언제든 다시 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>이미지가 저장되었습니다. 필요할 때 언제든 다시 확인하세요</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>메시지와 첨부한 파일(이미지, PDF, 문서 포함)은 응답 생성을 위해 Google Gemini로 전송됩니다. 사용자가 보내기로 선택한 콘텐츠만 전송되며, 해당 업체의 약관과 개인정보 처리방침에 따라 처리됩니다. 그 밖의 개인정보나 기기 데이터는 공유되지 않습니다.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ 법률</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ 서신</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 교육</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 비즈니스</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 회의</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 마케팅</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ 사무</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 커리어</translation>
    </message>
</context>
</TS>
