<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Ploq</name>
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
        <source>An active internet connection is required to proceed further.</source>
        <translation>계속하려면 인터넷에 연결되어 있어야 합니다.</translation>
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
        <source>Ask any math question or topic you want to learn.</source>
        <translation>수학 질문이나 배우고 싶은 주제를 무엇이든 물어보세요.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>이 모델에서는 첨부 파일을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>공유와 인쇄에
적합</translation>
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
        <source>Copied</source>
        <translation>복사됨</translation>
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
        <source>Create and edit documents
effortlessly.</source>
        <translation>문서를 손쉽게
만들고 편집하세요.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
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
        <source>Exciting</source>
        <translation>흥미진진한</translation>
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
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>피타고라스 정리를 쉽게 설명해 주세요. 직각삼각형에 어떻게 적용되는지 설명하고, 실용적인 예시로 공식을 보여 주며, 단계별 풀이가 있는 연습 문제를 제공해 주세요.</translation>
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
        <source>Families</source>
        <translation>가족</translation>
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
        <source>Hello, There!</source>
        <translation>안녕하세요!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>도움말 및 지원</translation>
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
        <source>Image Generator</source>
        <translation>이미지 생성기</translation>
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
        <source>Internet Unavailable</source>
        <translation>인터넷 연결 없음</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>확률의 개념을 쉬운 말로 소개해 주세요. 결과, 사건, 표본공간, 확률 공식을 일상적인 예시로 설명하고, 이어서 풀이가 있는 연습 문제를 제공해 주세요.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>똑똑한 팁으로
식물을 건강하게.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>키워드(선택 사항)</translation>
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
        <source>Light</source>
        <translation>라이트</translation>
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
        <source>No Conversation!</source>
        <translation>대화가 없습니다!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>일치하는 채팅 없음</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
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
        <source>Password Generator</source>
        <translation>비밀번호 생성기</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>비밀번호 길이</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>텍스트 붙여넣기</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>식물 관리</translation>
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
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>전문적</translation>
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
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>결과 미리보기</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>이 글 [저희 회사는 여러 플랫폼에서 워크플로와 생산성을 높이는 효율적인 솔루션을 제공합니다.]을 원래 의미는 유지하면서 더 자연스럽고 명확하며 사람이 쓴 것처럼 다시 써 주세요.</translation>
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
        <source>Setting</source>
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
        <source>Simplify algebraic expressions with ease.</source>
        <translation>대수식을 쉽게 간단히 하기.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>주어진 대수식을 단계별로 간단히 해 주세요. 동류항을 정리하고, 필요한 곳에 대수 법칙을 적용하며, 가장 간단한 형태가 될 때까지 각 변형을 설명해 주세요.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>SNS 게시물 및
캡션 생성기</translation>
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
        <source>Stop</source>
        <translation>중지</translation>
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
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>분수의 기초를 초보자도 이해하기 쉽게 가르쳐 주세요. 크기가 같은 분수, 약분과 분수 비교, 기본 연산을 명확한 예시와 연습 문제로 설명해 주세요.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>이용약관</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>채팅 저장소를 열 수 없어 이번 세션의 채팅은 메모리에만 보관되며 Ploq을 종료하면 사라집니다.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>선택한 파일이 10MB 한도를 초과합니다.</translation>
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
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>이 파일은 암호로 보호되어 있어 열 수 없습니다. 다른 파일을 업로드하세요.</translation>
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
        <source>Understand ratios and proportions clearly.</source>
        <translation>비와 비례를 명확하게 이해하기.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>예시로 피타고라스 정리 이해하기.</translation>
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
        <source>Work through an algebra problem step by step.</source>
        <translation>대수 문제를 단계별로 풀기.</translation>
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
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>메시지와 첨부한 파일(이미지, PDF, 문서 포함)은 응답 생성을 위해 Google Gemini로 전송됩니다. 사용자가 보내기로 선택한 콘텐츠만 전송되며, 해당 업체의 약관과 개인정보 처리방침에 따라 처리됩니다. 그 밖의 개인정보나 기기 데이터는 공유되지 않습니다.</translation>
    </message>
</context>
</TS>
