<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>3D Render</source>
        <translation>3D Render</translation>
    </message>
    <message>
        <source>A Japanese garden with a koi pond and a wooden bridge.</source>
        <translation>A Japanese garden with a koi pond and a wooden bridge.</translation>
    </message>
    <message>
        <source>A Victorian greenhouse filled with exotic plants.</source>
        <translation>A Victorian greenhouse filled with exotic plants.</translation>
    </message>
    <message>
        <source>A bamboo forest with rays of light shining through.</source>
        <translation>A bamboo forest with rays of light shining through.</translation>
    </message>
    <message>
        <source>A bustling night market lit by hundreds of paper lanterns.</source>
        <translation>A bustling night market lit by hundreds of paper lanterns.</translation>
    </message>
    <message>
        <source>A busy spaceport with ships arriving from distant galaxies.</source>
        <translation>A busy spaceport with ships arriving from distant galaxies.</translation>
    </message>
    <message>
        <source>A canyon carved by a river under a pink sky.</source>
        <translation>A canyon carved by a river under a pink sky.</translation>
    </message>
    <message>
        <source>A cat astronaut floating inside a spaceship.</source>
        <translation>A cat astronaut floating inside a spaceship.</translation>
    </message>
    <message>
        <source>A cherry blossom path leading to a mountain shrine.</source>
        <translation>A cherry blossom path leading to a mountain shrine.</translation>
    </message>
    <message>
        <source>A clockwork city where every building has gears.</source>
        <translation>A clockwork city where every building has gears.</translation>
    </message>
    <message>
        <source>A colorful coral reef teeming with tropical fish.</source>
        <translation>A colorful coral reef teeming with tropical fish.</translation>
    </message>
    <message>
        <source>A cozy cabin by a snow-covered mountain.</source>
        <translation>A cozy cabin by a snow-covered mountain.</translation>
    </message>
    <message>
        <source>A cozy kitchen with fresh bread cooling on the table.</source>
        <translation>A cozy kitchen with fresh bread cooling on the table.</translation>
    </message>
    <message>
        <source>A cozy library with armchairs and a crackling fireplace.</source>
        <translation>A cozy library with armchairs and a crackling fireplace.</translation>
    </message>
    <message>
        <source>A cozy reading nook by a rainy window.</source>
        <translation>A cozy reading nook by a rainy window.</translation>
    </message>
    <message>
        <source>A crystal cave sparkling with purple and blue gems.</source>
        <translation>A crystal cave sparkling with purple and blue gems.</translation>
    </message>
    <message>
        <source>A cyberpunk alley with holograms and steaming vents.</source>
        <translation>A cyberpunk alley with holograms and steaming vents.</translation>
    </message>
    <message>
        <source>A desert caravan of camels crossing golden dunes.</source>
        <translation>A desert caravan of camels crossing golden dunes.</translation>
    </message>
    <message>
        <source>A desert oasis with tall palms under a blazing sunset.</source>
        <translation>A desert oasis with tall palms under a blazing sunset.</translation>
    </message>
    <message>
        <source>A dragon sleeping on a mountain of gold coins.</source>
        <translation>A dragon sleeping on a mountain of gold coins.</translation>
    </message>
    <message>
        <source>A fairy village built inside giant mushrooms.</source>
        <translation>A fairy village built inside giant mushrooms.</translation>
    </message>
    <message>
        <source>A family of penguins huddled together in a snowstorm.</source>
        <translation>A family of penguins huddled together in a snowstorm.</translation>
    </message>
    <message>
        <source>A field of sunflowers stretching toward distant mountains.</source>
        <translation>A field of sunflowers stretching toward distant mountains.</translation>
    </message>
    <message>
        <source>A field of tulips with a windmill in the background.</source>
        <translation>A field of tulips with a windmill in the background.</translation>
    </message>
    <message>
        <source>A fleet of paper boats sailing down a rainy street.</source>
        <translation>A fleet of paper boats sailing down a rainy street.</translation>
    </message>
    <message>
        <source>A floating island with waterfalls spilling into the clouds.</source>
        <translation>A floating island with waterfalls spilling into the clouds.</translation>
    </message>
    <message>
        <source>A floating lantern festival over a calm river.</source>
        <translation>A floating lantern festival over a calm river.</translation>
    </message>
    <message>
        <source>A foggy pier stretching into a quiet gray sea.</source>
        <translation>A foggy pier stretching into a quiet gray sea.</translation>
    </message>
    <message>
        <source>A frozen waterfall glittering in the winter sun.</source>
        <translation>A frozen waterfall glittering in the winter sun.</translation>
    </message>
    <message>
        <source>A futuristic city on Mars with domed structures and terraformed landscapes.</source>
        <translation>A futuristic city on Mars with domed structures and terraformed landscapes.</translation>
    </message>
    <message>
        <source>A futuristic cityscape with flying cars and neon lights.</source>
        <translation>A futuristic cityscape with flying cars and neon lights.</translation>
    </message>
    <message>
        <source>A futuristic train gliding through a glass tunnel.</source>
        <translation>A futuristic train gliding through a glass tunnel.</translation>
    </message>
    <message>
        <source>A giant tortoise carrying a tiny village on its shell.</source>
        <translation>A giant tortoise carrying a tiny village on its shell.</translation>
    </message>
    <message>
        <source>A giant tree holding a glowing city in its branches.</source>
        <translation>A giant tree holding a glowing city in its branches.</translation>
    </message>
    <message>
        <source>A glass dome city at the bottom of the ocean.</source>
        <translation>A glass dome city at the bottom of the ocean.</translation>
    </message>
    <message>
        <source>A glowing jellyfish swarm drifting through a dark ocean.</source>
        <translation>A glowing jellyfish swarm drifting through a dark ocean.</translation>
    </message>
    <message>
        <source>A gothic cathedral lit by candles at midnight.</source>
        <translation>A gothic cathedral lit by candles at midnight.</translation>
    </message>
    <message>
        <source>A grand ballroom with golden chandeliers and dancers.</source>
        <translation>A grand ballroom with golden chandeliers and dancers.</translation>
    </message>
    <message>
        <source>A haunted mansion on a hill during a thunderstorm.</source>
        <translation>A haunted mansion on a hill during a thunderstorm.</translation>
    </message>
    <message>
        <source>A herd of wild horses running across an open prairie.</source>
        <translation>A herd of wild horses running across an open prairie.</translation>
    </message>
    <message>
        <source>A hobbit-style home built into a grassy hillside.</source>
        <translation>A hobbit-style home built into a grassy hillside.</translation>
    </message>
    <message>
        <source>A hot air balloon festival over rolling green hills.</source>
        <translation>A hot air balloon festival over rolling green hills.</translation>
    </message>
    <message>
        <source>A hummingbird sipping nectar from a bright flower.</source>
        <translation>A hummingbird sipping nectar from a bright flower.</translation>
    </message>
    <message>
        <source>A knight facing a giant stone golem in a ruined city.</source>
        <translation>A knight facing a giant stone golem in a ruined city.</translation>
    </message>
    <message>
        <source>A lavender field in Provence at golden hour.</source>
        <translation>A lavender field in Provence at golden hour.</translation>
    </message>
    <message>
        <source>A lighthouse standing tall against a stormy ocean.</source>
        <translation>A lighthouse standing tall against a stormy ocean.</translation>
    </message>
    <message>
        <source>A lively carnival with a Ferris wheel at dusk.</source>
        <translation>A lively carnival with a Ferris wheel at dusk.</translation>
    </message>
    <message>
        <source>A lonely road through a desert under a sky full of stars.</source>
        <translation>A lonely road through a desert under a sky full of stars.</translation>
    </message>
    <message>
        <source>A magical potion shop full of glowing bottles.</source>
        <translation>A magical potion shop full of glowing bottles.</translation>
    </message>
    <message>
        <source>A majestic lion resting on a rock at sunset.</source>
        <translation>A majestic lion resting on a rock at sunset.</translation>
    </message>
    <message>
        <source>A meadow of wildflowers with butterflies in spring.</source>
        <translation>A meadow of wildflowers with butterflies in spring.</translation>
    </message>
    <message>
        <source>A medieval village celebrating a harvest festival.</source>
        <translation>A medieval village celebrating a harvest festival.</translation>
    </message>
    <message>
        <source>A mermaid lagoon hidden behind sea cliffs.</source>
        <translation>A mermaid lagoon hidden behind sea cliffs.</translation>
    </message>
    <message>
        <source>A mountain lake reflecting snowy peaks at sunrise.</source>
        <translation>A mountain lake reflecting snowy peaks at sunrise.</translation>
    </message>
    <message>
        <source>A mountain village with terraced rice fields.</source>
        <translation>A mountain village with terraced rice fields.</translation>
    </message>
    <message>
        <source>A mystical forest with glowing trees under a starry sky.</source>
        <translation>A mystical forest with glowing trees under a starry sky.</translation>
    </message>
    <message>
        <source>A neon-lit arcade from the nineteen eighties.</source>
        <translation>A neon-lit arcade from the nineteen eighties.</translation>
    </message>
    <message>
        <source>A panda eating bamboo in a misty mountain forest.</source>
        <translation>A panda eating bamboo in a misty mountain forest.</translation>
    </message>
    <message>
        <source>A peaceful zen monastery surrounded by bamboo.</source>
        <translation>A peaceful zen monastery surrounded by bamboo.</translation>
    </message>
    <message>
        <source>A phoenix rising from flames against a dark sky.</source>
        <translation>A phoenix rising from flames against a dark sky.</translation>
    </message>
    <message>
        <source>A pirate ship battling giant waves under a full moon.</source>
        <translation>A pirate ship battling giant waves under a full moon.</translation>
    </message>
    <message>
        <source>A polar bear and her cub walking across the arctic ice.</source>
        <translation>A polar bear and her cub walking across the arctic ice.</translation>
    </message>
    <message>
        <source>A quiet harbor at dawn with fishing boats and seagulls.</source>
        <translation>A quiet harbor at dawn with fishing boats and seagulls.</translation>
    </message>
    <message>
        <source>A rainy city street reflecting colorful shop signs.</source>
        <translation>A rainy city street reflecting colorful shop signs.</translation>
    </message>
    <message>
        <source>A red fox curled up asleep in a snowy pine forest.</source>
        <translation>A red fox curled up asleep in a snowy pine forest.</translation>
    </message>
    <message>
        <source>A river winding through a canyon of red rocks.</source>
        <translation>A river winding through a canyon of red rocks.</translation>
    </message>
    <message>
        <source>A robot gardener tending flowers in a greenhouse.</source>
        <translation>A robot gardener tending flowers in a greenhouse.</translation>
    </message>
    <message>
        <source>A rooftop garden overlooking a sparkling city at night.</source>
        <translation>A rooftop garden overlooking a sparkling city at night.</translation>
    </message>
    <message>
        <source>A sailboat drifting on a calm sea at twilight.</source>
        <translation>A sailboat drifting on a calm sea at twilight.</translation>
    </message>
    <message>
        <source>A samurai standing in a field of tall grass at dusk.</source>
        <translation>A samurai standing in a field of tall grass at dusk.</translation>
    </message>
    <message>
        <source>A secret underground laboratory where mad scientists conduct forbidden experiments.</source>
        <translation>A secret underground laboratory where mad scientists conduct forbidden experiments.</translation>
    </message>
    <message>
        <source>A serene beach with palm trees and crystal-clear water.</source>
        <translation>A serene beach with palm trees and crystal-clear water.</translation>
    </message>
    <message>
        <source>A sleepy village under a blanket of fresh snow.</source>
        <translation>A sleepy village under a blanket of fresh snow.</translation>
    </message>
    <message>
        <source>A small cafe on a cobblestone street in Paris.</source>
        <translation>A small cafe on a cobblestone street in Paris.</translation>
    </message>
    <message>
        <source>A snow leopard prowling along a rocky mountain ridge.</source>
        <translation>A snow leopard prowling along a rocky mountain ridge.</translation>
    </message>
    <message>
        <source>A snowy mountain cabin glowing with warm light.</source>
        <translation>A snowy mountain cabin glowing with warm light.</translation>
    </message>
    <message>
        <source>A snowy owl perched on a branch under the northern lights.</source>
        <translation>A snowy owl perched on a branch under the northern lights.</translation>
    </message>
    <message>
        <source>A space station orbiting a ringed planet at sunrise.</source>
        <translation>A space station orbiting a ringed planet at sunrise.</translation>
    </message>
    <message>
        <source>A space whale swimming through a colorful nebula.</source>
        <translation>A space whale swimming through a colorful nebula.</translation>
    </message>
    <message>
        <source>A steampunk airship sailing above a city of brass towers.</source>
        <translation>A steampunk airship sailing above a city of brass towers.</translation>
    </message>
    <message>
        <source>A storm of colorful autumn leaves in a city park.</source>
        <translation>A storm of colorful autumn leaves in a city park.</translation>
    </message>
    <message>
        <source>A street musician playing violin in the rain.</source>
        <translation>A street musician playing violin in the rain.</translation>
    </message>
    <message>
        <source>A tiny hedgehog wearing a scarf in an autumn forest.</source>
        <translation>A tiny hedgehog wearing a scarf in an autumn forest.</translation>
    </message>
    <message>
        <source>A train station in the clouds with flying trains.</source>
        <translation>A train station in the clouds with flying trains.</translation>
    </message>
    <message>
        <source>A treehouse village connected by rope bridges.</source>
        <translation>A treehouse village connected by rope bridges.</translation>
    </message>
    <message>
        <source>A tropical island seen from above with turquoise water.</source>
        <translation>A tropical island seen from above with turquoise water.</translation>
    </message>
    <message>
        <source>A viking longship sailing through icy fjords.</source>
        <translation>A viking longship sailing through icy fjords.</translation>
    </message>
    <message>
        <source>A vintage car parked by a diner on Route 66.</source>
        <translation>A vintage car parked by a diner on Route 66.</translation>
    </message>
    <message>
        <source>A vintage train crossing a stone bridge in autumn.</source>
        <translation>A vintage train crossing a stone bridge in autumn.</translation>
    </message>
    <message>
        <source>A volcano erupting under a starry night sky.</source>
        <translation>A volcano erupting under a starry night sky.</translation>
    </message>
    <message>
        <source>A waterfall cascading into a turquoise jungle pool.</source>
        <translation>A waterfall cascading into a turquoise jungle pool.</translation>
    </message>
    <message>
        <source>A whimsical candy land with lollipop trees and cocoa rivers.</source>
        <translation>A whimsical candy land with lollipop trees and cocoa rivers.</translation>
    </message>
    <message>
        <source>A wizard's tower with books and magical artifacts.</source>
        <translation>A wizard's tower with books and magical artifacts.</translation>
    </message>
    <message>
        <source>AI Business Name</source>
        <translation>AI Business Name</translation>
    </message>
    <message>
        <source>AI Business Name Generator</source>
        <translation>AI Business Name Generator</translation>
    </message>
    <message>
        <source>AI Doc Generator</source>
        <translation>AI Doc Generator</translation>
    </message>
    <message>
        <source>AI Humanizer</source>
        <translation>AI Humanizer</translation>
    </message>
    <message>
        <source>AI Image Generator</source>
        <translation>AI Image Generator</translation>
    </message>
    <message>
        <source>AI Password Generator</source>
        <translation>AI Password Generator</translation>
    </message>
    <message>
        <source>AI Prompt</source>
        <translation>AI Prompt</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Achievements</translation>
    </message>
    <message>
        <source>Add Letters</source>
        <translation>Add Letters</translation>
    </message>
    <message>
        <source>Add Numbers</source>
        <translation>Add Numbers</translation>
    </message>
    <message>
        <source>Add Photos and Files</source>
        <translation>Add Photos and Files</translation>
    </message>
    <message>
        <source>Add Special Characters</source>
        <translation>Add Special Characters</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Agendas and notes for focused meetings.</source>
        <translation>Agendas and notes for focused meetings.</translation>
    </message>
    <message>
        <source>An abandoned amusement park overgrown with vines.</source>
        <translation>An abandoned amusement park overgrown with vines.</translation>
    </message>
    <message>
        <source>An active internet connection is required to proceed further.</source>
        <translation>An active internet connection is required to proceed further.</translation>
    </message>
    <message>
        <source>An ancient temple hidden deep in a misty rainforest.</source>
        <translation>An ancient temple hidden deep in a misty rainforest.</translation>
    </message>
    <message>
        <source>An astronaut planting a flag on an alien planet.</source>
        <translation>An astronaut planting a flag on an alien planet.</translation>
    </message>
    <message>
        <source>An elven city built among giant ancient trees.</source>
        <translation>An elven city built among giant ancient trees.</translation>
    </message>
    <message>
        <source>An enchanted castle on a hilltop surrounded by mist.</source>
        <translation>An enchanted castle on a hilltop surrounded by mist.</translation>
    </message>
    <message>
        <source>An enchanted forest where the trees sing songs of old.</source>
        <translation>An enchanted forest where the trees sing songs of old.</translation>
    </message>
    <message>
        <source>An old bookstore with towering shelves and a sleeping cat.</source>
        <translation>An old bookstore with towering shelves and a sleeping cat.</translation>
    </message>
    <message>
        <source>An underwater kingdom with coral palaces and glowing fish.</source>
        <translation>An underwater kingdom with coral palaces and glowing fish.</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Announcement letter</source>
        <translation>Announcement letter</translation>
    </message>
    <message>
        <source>Apology letter</source>
        <translation>Apology letter</translation>
    </message>
    <message>
        <source>App Appearance</source>
        <translation>App Appearance</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all chats? This action cannot be undone.</source>
        <translation>Are you sure you want to delete all chats? This action cannot be undone.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this chat? This action cannot be undone.</source>
        <translation>Are you sure you want to delete this chat? This action cannot be undone.</translation>
    </message>
    <message>
        <source>Art Style</source>
        <translation>Art Style</translation>
    </message>
    <message>
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Ask any math question or topic you want to learn.</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Aspect Ratio</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Attachments are unavailable for this model</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Basic science</source>
        <translation>Basic science</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Best for sharing
and printing</translation>
    </message>
    <message>
        <source>Board meeting summary</source>
        <translation>Board meeting summary</translation>
    </message>
    <message>
        <source>Brand guidelines</source>
        <translation>Brand guidelines</translation>
    </message>
    <message>
        <source>Budget request</source>
        <translation>Budget request</translation>
    </message>
    <message>
        <source>Build a strong foundation in linear equations.</source>
        <translation>Build a strong foundation in linear equations.</translation>
    </message>
    <message>
        <source>Business Type</source>
        <translation>Business Type</translation>
    </message>
    <message>
        <source>Business plan outline</source>
        <translation>Business plan outline</translation>
    </message>
    <message>
        <source>Business proposal</source>
        <translation>Business proposal</translation>
    </message>
    <message>
        <source>By continuing, you agree to our </source>
        <translation>By continuing, you agree to our </translation>
    </message>
    <message>
        <source>Calculate the area of a circle accurately.</source>
        <translation>Calculate the area of a circle accurately.</translation>
    </message>
    <message>
        <source>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</source>
        <translation>Calculate the area of a circle using the provided radius. Show the complete formula, explain each calculation step, substitute the values correctly, and provide the final answer with the appropriate units.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chat History</translation>
    </message>
    <message>
        <source>Chat Saved Successfully</source>
        <translation>Chat Saved Successfully</translation>
    </message>
    <message>
        <source>Choose your file format</source>
        <translation>Choose your file format</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Cinematic</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Code Block</translation>
    </message>
    <message>
        <source>Colleagues</source>
        <translation>Colleagues</translation>
    </message>
    <message>
        <source>Company memo</source>
        <translation>Company memo</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Company profile</translation>
    </message>
    <message>
        <source>Compare two ideas</source>
        <translation>Compare two ideas</translation>
    </message>
    <message>
        <source>Concept Explainer</source>
        <translation>Concept Explainer</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Confident</translation>
    </message>
    <message>
        <source>Convert decimals into simplified fractions.</source>
        <translation>Convert decimals into simplified fractions.</translation>
    </message>
    <message>
        <source>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</source>
        <translation>Convert this AI-style text [The platform uses AI to generate fast, accurate, and context-aware responses.] into natural, professional, and reader-friendly language.</translation>
    </message>
    <message>
        <source>Cook something good with what you have.</source>
        <translation>Cook something good with what you have.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copy Password</translation>
    </message>
    <message>
        <source>Correct grammar and spelling, keep your voice.</source>
        <translation>Correct grammar and spelling, keep your voice.</translation>
    </message>
    <message>
        <source>Correct the grammar and spelling of the text I paste next without changing its meaning.</source>
        <translation>Correct the grammar and spelling of the text I paste next without changing its meaning.</translation>
    </message>
    <message>
        <source>Course syllabus</source>
        <translation>Course syllabus</translation>
    </message>
    <message>
        <source>Cover letter</source>
        <translation>Cover letter</translation>
    </message>
    <message>
        <source>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</source>
        <translation>Create a business plan for a [type of business] in [city or region]. Cover the business description, target market, competition, marketing strategy, operations, management team and a three-year financial overview.</translation>
    </message>
    <message>
        <source>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</source>
        <translation>Create a detailed outline for an essay arguing that [thesis]. Provide an introduction with the thesis, three body sections with supporting points and evidence, counterarguments and a conclusion.</translation>
    </message>
    <message>
        <source>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</source>
        <translation>Create a lesson plan for a [length]-minute [subject] class on [topic] for [grade or level]. Include learning objectives, materials, an introduction, activities, assessment and homework.</translation>
    </message>
    <message>
        <source>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</source>
        <translation>Create a marketing plan for [product or service] aimed at [target audience]. Include goals, positioning, channels, a content calendar for three months, budget and success metrics.</translation>
    </message>
    <message>
        <source>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</source>
        <translation>Create a professional resume for [name], a [job title] with [number] years of experience in [field]. Include a profile summary, key skills, work experience with achievements, education and certifications.</translation>
    </message>
    <message>
        <source>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</source>
        <translation>Create a project plan for [project name]. Include objectives, scope, deliverables, a timeline with milestones, team roles, budget, risks and how progress will be reported.</translation>
    </message>
    <message>
        <source>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</source>
        <translation>Create a study guide for [subject or exam] covering [topics]. Summarise the key concepts, definitions and formulas, and add ten practice questions with answers.</translation>
    </message>
    <message>
        <source>Create a twenty-minute home workout without equipment.</source>
        <translation>Create a twenty-minute home workout without equipment.</translation>
    </message>
    <message>
        <source>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</source>
        <translation>Create a two-week social media plan for [brand] on [platforms]. Give the goal of each week and a post for each day with its text, format and suggested time.</translation>
    </message>
    <message>
        <source>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</source>
        <translation>Create an agenda for a [length]-minute meeting about [topic] with [participants]. List each item with its presenter and time slot, and state the goal of the meeting.</translation>
    </message>
    <message>
        <source>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</source>
        <translation>Create an onboarding checklist for a new [job title] joining [company]. Organise it by before day one, first day, first week and first month, with an owner for each task.</translation>
    </message>
    <message>
        <source>Create and edit documents
effortlessly.</source>
        <translation>Create and edit documents
effortlessly.</translation>
    </message>
    <message>
        <source>Customer case study</source>
        <translation>Customer case study</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Daily phrases</source>
        <translation>Daily phrases</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Date Created</translation>
    </message>
    <message>
        <source>Decline an offer</source>
        <translation>Decline an offer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All Chats?</source>
        <translation>Delete All Chats?</translation>
    </message>
    <message>
        <source>Delete Chat?</source>
        <translation>Delete Chat?</translation>
    </message>
    <message>
        <source>Describe your image...</source>
        <translation>Describe your image...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download As DOC</source>
        <translation>Download As DOC</translation>
    </message>
    <message>
        <source>Download As PDF</source>
        <translation>Download As PDF</translation>
    </message>
    <message>
        <source>Download As TXT</source>
        <translation>Download As TXT</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</source>
        <translation>Draft a limited power of attorney in which [principal] authorises [agent] to [specific tasks] from [start date] to [end date]. State the powers granted, their limits and how they end.</translation>
    </message>
    <message>
        <source>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</source>
        <translation>Draft a mutual non-disclosure agreement between [party A] and [party B] for discussions about [purpose]. Include the definition of confidential information, obligations, exclusions, term and governing law.</translation>
    </message>
    <message>
        <source>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</source>
        <translation>Draft a residential rental agreement for [property address] between [landlord] and [tenant]. Include rent, deposit, lease term, maintenance duties, house rules and notice periods.</translation>
    </message>
    <message>
        <source>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</source>
        <translation>Draft a service agreement between [service provider] and [client] for [description of services]. Cover scope, fees, payment terms, duration, termination, liability and confidentiality.</translation>
    </message>
    <message>
        <source>Draft, polish and reshape text for any occasion.</source>
        <translation>Draft, polish and reshape text for any occasion.</translation>
    </message>
    <message>
        <source>Edit Message</source>
        <translation>Edit Message</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Edit Title</translation>
    </message>
    <message>
        <source>Editable document
with formatting</source>
        <translation>Editable document
with formatting</translation>
    </message>
    <message>
        <source>Email Assistant</source>
        <translation>Email Assistant</translation>
    </message>
    <message>
        <source>Enter text here...</source>
        <translation>Enter text here...</translation>
    </message>
    <message>
        <source>Enter your Prompt here...</source>
        <translation>Enter your Prompt here...</translation>
    </message>
    <message>
        <source>Enter your custom request....</source>
        <translation>Enter your custom request....</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Essay outline</source>
        <translation>Essay outline</translation>
    </message>
    <message>
        <source>Everyday Life</source>
        <translation>Everyday Life</translation>
    </message>
    <message>
        <source>Everything you need to create, manage, and secure.</source>
        <translation>Everything you need to create, manage, and secure.</translation>
    </message>
    <message>
        <source>Exciting</source>
        <translation>Exciting</translation>
    </message>
    <message>
        <source>Executive summary</source>
        <translation>Executive summary</translation>
    </message>
    <message>
        <source>Explain how photosynthesis works in simple words.</source>
        <translation>Explain how photosynthesis works in simple words.</translation>
    </message>
    <message>
        <source>Explain how the internet works with an everyday analogy.</source>
        <translation>Explain how the internet works with an everyday analogy.</translation>
    </message>
    <message>
        <source>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</source>
        <translation>Explain how to calculate percentage increase using the correct formula. Walk through each step with practical examples, explain how to interpret the results, and include practice exercises.</translation>
    </message>
    <message>
        <source>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</source>
        <translation>Explain how to convert decimal numbers into fractions using a clear, step-by-step approach. Include examples for terminating and repeating decimals, and demonstrate how to simplify the final fraction.</translation>
    </message>
    <message>
        <source>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</source>
        <translation>Explain how to solve quadratic equations step by step. Cover methods such as factoring, completing the square, and the quadratic formula. Include worked examples, explain when each method is appropriate, and highlight common mistakes to avoid.</translation>
    </message>
    <message>
        <source>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</source>
        <translation>Explain ratios and proportions in a clear and easy-to-understand way. Show how to simplify ratios, solve proportion problems, and apply these concepts to real-life situations with worked examples.</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Explain simply</translation>
    </message>
    <message>
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</translation>
    </message>
    <message>
        <source>Explain the difference between weather and climate.</source>
        <translation>Explain the difference between weather and climate.</translation>
    </message>
    <message>
        <source>Explain the text I paste next so that a ten-year-old understands it.</source>
        <translation>Explain the text I paste next so that a ten-year-old understands it.</translation>
    </message>
    <message>
        <source>Explain when to use the past tense in Italian, with three examples.</source>
        <translation>Explain when to use the past tense in Italian, with three examples.</translation>
    </message>
    <message>
        <source>Explore Ploqs</source>
        <translation>Explore Ploqs</translation>
    </message>
    <message>
        <source>Explore the basics of probability.</source>
        <translation>Explore the basics of probability.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export Chat</source>
        <translation>Export Chat</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export Failed</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Failed to load image</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Fantasy Art</source>
        <translation>Fantasy Art</translation>
    </message>
    <message>
        <source>File Saved Successfully.</source>
        <translation>File Saved Successfully.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Find the perfect name for your
venture.</source>
        <translation>Find the perfect name for your
venture.</translation>
    </message>
    <message>
        <source>Fitness Coach</source>
        <translation>Fitness Coach</translation>
    </message>
    <message>
        <source>Fix my text</source>
        <translation>Fix my text</translation>
    </message>
    <message>
        <source>Follow-up email</source>
        <translation>Follow-up email</translation>
    </message>
    <message>
        <source>Follow-up note</source>
        <translation>Follow-up note</translation>
    </message>
    <message>
        <source>For a child</source>
        <translation>For a child</translation>
    </message>
    <message>
        <source>For extensive
editing</source>
        <translation>For extensive
editing</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Formal complaint</source>
        <translation>Formal complaint</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Friends</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Generate Ai
Images</source>
        <translation>Generate Ai
Images</translation>
    </message>
    <message>
        <source>Generate Name</source>
        <translation>Generate Name</translation>
    </message>
    <message>
        <source>Generate strong and secure
passwords.</source>
        <translation>Generate strong and secure
passwords.</translation>
    </message>
    <message>
        <source>Get any idea explained in plain words.</source>
        <translation>Get any idea explained in plain words.</translation>
    </message>
    <message>
        <source>Give an analogy</source>
        <translation>Give an analogy</translation>
    </message>
    <message>
        <source>Grammar Fixer</source>
        <translation>Grammar Fixer</translation>
    </message>
    <message>
        <source>Handy help for home, food and travel.</source>
        <translation>Handy help for home, food and travel.</translation>
    </message>
    <message>
        <source>Healthy breakfast</source>
        <translation>Healthy breakfast</translation>
    </message>
    <message>
        <source>Hello, There!</source>
        <translation>Hello, There!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Help &amp; Support</translation>
    </message>
    <message>
        <source>Help me plan a budget for a five-day trip.</source>
        <translation>Help me plan a budget for a five-day trip.</translation>
    </message>
    <message>
        <source>Home workout</source>
        <translation>Home workout</translation>
    </message>
    <message>
        <source>How can I help you today?</source>
        <translation>How can I help you today?</translation>
    </message>
    <message>
        <source>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</source>
        <translation>Humanize the content [The application includes advanced features that improve user interaction and create a seamless experience.] by improving readability, tone, and flow without changing the message.</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>I Acknowledge</translation>
    </message>
    <message>
        <source>Icebreakers</source>
        <translation>Icebreakers</translation>
    </message>
    <message>
        <source>Image Generator</source>
        <translation>Image Generator</translation>
    </message>
    <message>
        <source>Image generation failed. Please try again in a moment.</source>
        <translation>Image generation failed. Please try again in a moment.</translation>
    </message>
    <message>
        <source>Image saved successfully</source>
        <translation>Image saved successfully</translation>
    </message>
    <message>
        <source>Incident report</source>
        <translation>Incident report</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Industry</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Inspirational</source>
        <translation>Inspirational</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Installing…</translation>
    </message>
    <message>
        <source>Internet Unavailable</source>
        <translation>Internet Unavailable</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</translation>
    </message>
    <message>
        <source>Invalid image type…</source>
        <translation>Invalid image type…</translation>
    </message>
    <message>
        <source>Invoice reminder</source>
        <translation>Invoice reminder</translation>
    </message>
    <message>
        <source>Job description</source>
        <translation>Job description</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Keep your plants healthy with
smart tips.</translation>
    </message>
    <message>
        <source>Key points</source>
        <translation>Key points</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Keywords (Optional)</translation>
    </message>
    <message>
        <source>Language Tutor</source>
        <translation>Language Tutor</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Launch at Login</translation>
    </message>
    <message>
        <source>Learn Math
And Solve
Problems
Easily.</source>
        <translation>Learn Math
And Solve
Problems
Easily.</translation>
    </message>
    <message>
        <source>Learn fractions through simple examples.</source>
        <translation>Learn fractions through simple examples.</translation>
    </message>
    <message>
        <source>Learn the fundamentals of polynomial factoring.</source>
        <translation>Learn the fundamentals of polynomial factoring.</translation>
    </message>
    <message>
        <source>Learn to calculate percentage increase.</source>
        <translation>Learn to calculate percentage increase.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Learning</translation>
    </message>
    <message>
        <source>Leave application</source>
        <translation>Leave application</translation>
    </message>
    <message>
        <source>Lesson plan</source>
        <translation>Lesson plan</translation>
    </message>
    <message>
        <source>Letter of intent</source>
        <translation>Letter of intent</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Make a packing list for a one-week summer holiday.</source>
        <translation>Make a packing list for a one-week summer holiday.</translation>
    </message>
    <message>
        <source>Make a quiz of five multiple-choice questions about world history.</source>
        <translation>Make a quiz of five multiple-choice questions about world history.</translation>
    </message>
    <message>
        <source>Make a quiz of five questions about basic science, with the answers at the end.</source>
        <translation>Make a quiz of five questions about basic science, with the answers at the end.</translation>
    </message>
    <message>
        <source>Make a quiz of ten English words to match with their meanings.</source>
        <translation>Make a quiz of ten English words to match with their meanings.</translation>
    </message>
    <message>
        <source>Make a weekly plan for a beginner who wants to start running.</source>
        <translation>Make a weekly plan for a beginner who wants to start running.</translation>
    </message>
    <message>
        <source>Make it formal</source>
        <translation>Make it formal</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Make it shorter</translation>
    </message>
    <message>
        <source>Make text sound natural and
engaging.</source>
        <translation>Make text sound natural and
engaging.</translation>
    </message>
    <message>
        <source>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</source>
        <translation>Make this text [Thank you for your patience while our team works on resolving the issue as quickly as possible.] sound less robotic and more conversational, professional, and engaging.</translation>
    </message>
    <message>
        <source>Marketing plan</source>
        <translation>Marketing plan</translation>
    </message>
    <message>
        <source>Master solving quadratic equations.</source>
        <translation>Master solving quadratic equations.</translation>
    </message>
    <message>
        <source>Math Tutor</source>
        <translation>Math Tutor</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Meeting Planner</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Meeting agenda</translation>
    </message>
    <message>
        <source>Meeting minutes</source>
        <translation>Meeting minutes</translation>
    </message>
    <message>
        <source>Meeting notes</source>
        <translation>Meeting notes</translation>
    </message>
    <message>
        <source>Message Not Sent</source>
        <translation>Message Not Sent</translation>
    </message>
    <message>
        <source>Minimalist</source>
        <translation>Minimalist</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Name Length Preference</source>
        <translation>Name Length Preference</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>New Chat</translation>
    </message>
    <message>
        <source>New Update Available</source>
        <translation>New Update Available</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>No Conversation!</source>
        <translation>No Conversation!</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>No Mail Program</translation>
    </message>
    <message>
        <source>No mail program is set up. The support address has been copied to the clipboard:</source>
        <translation>No mail program is set up. The support address has been copied to the clipboard:</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>No matching chats</translation>
    </message>
    <message>
        <source>Non-disclosure agreement</source>
        <translation>Non-disclosure agreement</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offer letter</source>
        <translation>Offer letter</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Oil Painting</translation>
    </message>
    <message>
        <source>Onboarding checklist</source>
        <translation>Onboarding checklist</translation>
    </message>
    <message>
        <source>One Place, All Tools ✨</source>
        <translation>One Place, All Tools ✨</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>One paragraph</translation>
    </message>
    <message>
        <source>Opening line</source>
        <translation>Opening line</translation>
    </message>
    <message>
        <source>Outline a ten-slide presentation about renewable energy.</source>
        <translation>Outline a ten-slide presentation about renewable energy.</translation>
    </message>
    <message>
        <source>Outline slides and talking points.</source>
        <translation>Outline slides and talking points.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Packing list</translation>
    </message>
    <message>
        <source>Partnership letter</source>
        <translation>Partnership letter</translation>
    </message>
    <message>
        <source>Password Generator</source>
        <translation>Password Generator</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Password Length</translation>
    </message>
    <message>
        <source>Past tense</source>
        <translation>Past tense</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Paste Text</translation>
    </message>
    <message>
        <source>Pencil Sketch</source>
        <translation>Pencil Sketch</translation>
    </message>
    <message>
        <source>Performance review</source>
        <translation>Performance review</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>Photographic</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel Art</translation>
    </message>
    <message>
        <source>Plan a relaxed weekend trip to a city by the sea.</source>
        <translation>Plan a relaxed weekend trip to a city by the sea.</translation>
    </message>
    <message>
        <source>Plan trips, routes and packing lists.</source>
        <translation>Plan trips, routes and packing lists.</translation>
    </message>
    <message>
        <source>Plan, organise and present your work.</source>
        <translation>Plan, organise and present your work.</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Plant Care</translation>
    </message>
    <message>
        <source>Play a waiter in a café in Germany and talk to me in simple German.</source>
        <translation>Play a waiter in a café in Germany and talk to me in simple German.</translation>
    </message>
    <message>
        <source>Ploq</source>
        <translation>Ploq</translation>
    </message>
    <message>
        <source>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</source>
        <translation>Ploq Chatbot is an independent third-party application. We are not affiliated with, endorsed by, or sponsored by Google or Gemini. We use Google APIs to provide AI-powered features.</translation>
    </message>
    <message>
        <source>Ploq: AI Chatbot</source>
        <translation>Ploq: AI Chatbot</translation>
    </message>
    <message>
        <source>Policy document</source>
        <translation>Policy document</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Power of attorney</source>
        <translation>Power of attorney</translation>
    </message>
    <message>
        <source>Practise a new language with a patient tutor.</source>
        <translation>Practise a new language with a patient tutor.</translation>
    </message>
    <message>
        <source>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</source>
        <translation>Prepare a price quotation from [your company] to [client] for [list of products or services with quantities]. Include item descriptions, unit prices, totals, validity period, payment terms and delivery conditions.</translation>
    </message>
    <message>
        <source>Preparing Update…</source>
        <translation>Preparing Update…</translation>
    </message>
    <message>
        <source>Present your experience at its best.</source>
        <translation>Present your experience at its best.</translation>
    </message>
    <message>
        <source>Presentation Helper</source>
        <translation>Presentation Helper</translation>
    </message>
    <message>
        <source>Press release</source>
        <translation>Press release</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Product description</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professional</translation>
    </message>
    <message>
        <source>Professional resume</source>
        <translation>Professional resume</translation>
    </message>
    <message>
        <source>Project kickoff notes</source>
        <translation>Project kickoff notes</translation>
    </message>
    <message>
        <source>Project plan</source>
        <translation>Project plan</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Protected PDF File.</source>
        <translation>Protected PDF File.</translation>
    </message>
    <message>
        <source>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</source>
        <translation>Provide a beginner-friendly introduction to linear equations. Explain variables, constants, coefficients, and how to solve one-variable linear equations using step-by-step examples and practice questions.</translation>
    </message>
    <message>
        <source>Quick dinner</source>
        <translation>Quick dinner</translation>
    </message>
    <message>
        <source>Quiz Maker</source>
        <translation>Quiz Maker</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Quotation</translation>
    </message>
    <message>
        <source>Read Aloud Unavailable</source>
        <translation>Read Aloud Unavailable</translation>
    </message>
    <message>
        <source>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</source>
        <translation>Reading answers aloud needs a speech engine, such as speech-dispatcher or flite. Install one to use it.</translation>
    </message>
    <message>
        <source>Recipe Ideas</source>
        <translation>Recipe Ideas</translation>
    </message>
    <message>
        <source>Recommendation letter</source>
        <translation>Recommendation letter</translation>
    </message>
    <message>
        <source>Recreate</source>
        <translation>Recreate</translation>
    </message>
    <message>
        <source>Reference letter</source>
        <translation>Reference letter</translation>
    </message>
    <message>
        <source>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</source>
        <translation>Refine the following text [The meeting was held to review project updates, assess progress, and identify areas needing attention.] feel authentic, fluent, and easy to read.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Regenerate</translation>
    </message>
    <message>
        <source>Remove attachment to enable web search</source>
        <translation>Remove attachment to enable web search</translation>
    </message>
    <message>
        <source>Remove web search to enable attachment</source>
        <translation>Remove web search to enable attachment</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Rental agreement</source>
        <translation>Rental agreement</translation>
    </message>
    <message>
        <source>Reply politely</source>
        <translation>Reply politely</translation>
    </message>
    <message>
        <source>Request letter</source>
        <translation>Request letter</translation>
    </message>
    <message>
        <source>Research proposal</source>
        <translation>Research proposal</translation>
    </message>
    <message>
        <source>Resignation letter</source>
        <translation>Resignation letter</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Result Preview</translation>
    </message>
    <message>
        <source>Resume Builder</source>
        <translation>Resume Builder</translation>
    </message>
    <message>
        <source>Rewrite the text I paste next in a formal tone.</source>
        <translation>Rewrite the text I paste next in a formal tone.</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</translation>
    </message>
    <message>
        <source>Role play</source>
        <translation>Role play</translation>
    </message>
    <message>
        <source>SWOT analysis</source>
        <translation>SWOT analysis</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save as .</source>
        <translation>Save as .</translation>
    </message>
    <message>
        <source>Save as DOC</source>
        <translation>Save as DOC</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Save as TXT</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Save as Word Document</translation>
    </message>
    <message>
        <source>Search chats...</source>
        <translation>Search chats...</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Search the web</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Service agreement</source>
        <translation>Service agreement</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Share with Friends</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Shorten the text I paste next by half and keep its main message.</source>
        <translation>Shorten the text I paste next by half and keep its main message.</translation>
    </message>
    <message>
        <source>Simple routines to stay active.</source>
        <translation>Simple routines to stay active.</translation>
    </message>
    <message>
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Simplify algebraic expressions with ease.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</translation>
    </message>
    <message>
        <source>Slide outline</source>
        <translation>Slide outline</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Social Media Post &amp;
Caption Generator</translation>
    </message>
    <message>
        <source>Social media plan</source>
        <translation>Social media plan</translation>
    </message>
    <message>
        <source>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</source>
        <translation>Solve the algebra problem by showing every step clearly. Explain the reasoning behind each step, simplify the expressions carefully, and verify that the final answer is correct.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Speak</translation>
    </message>
    <message>
        <source>Speaker notes</source>
        <translation>Speaker notes</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Standard operating procedure</source>
        <translation>Standard operating procedure</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>Stories</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Stretching</translation>
    </message>
    <message>
        <source>Study guide</source>
        <translation>Study guide</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</source>
        <translation>Suggest a quick dinner with pasta and vegetables that takes twenty minutes.</translation>
    </message>
    <message>
        <source>Suggest a recipe that uses leftover rice and eggs.</source>
        <translation>Suggest a recipe that uses leftover rice and eggs.</translation>
    </message>
    <message>
        <source>Suggest a short stretching routine for people who sit all day.</source>
        <translation>Suggest a short stretching routine for people who sit all day.</translation>
    </message>
    <message>
        <source>Suggest five short icebreaker questions for a remote team meeting.</source>
        <translation>Suggest five short icebreaker questions for a remote team meeting.</translation>
    </message>
    <message>
        <source>Suggest three healthy breakfast ideas for a busy week.</source>
        <translation>Suggest three healthy breakfast ideas for a busy week.</translation>
    </message>
    <message>
        <source>Suggest three strong opening lines for a talk about teamwork.</source>
        <translation>Suggest three strong opening lines for a talk about teamwork.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in five bullet points.</source>
        <translation>Summarize the text I paste next in five bullet points.</translation>
    </message>
    <message>
        <source>Summarize the text I paste next in one short paragraph.</source>
        <translation>Summarize the text I paste next in one short paragraph.</translation>
    </message>
    <message>
        <source>Summarizer</source>
        <translation>Summarizer</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>TXT File</source>
        <translation>TXT File</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Target Audience</translation>
    </message>
    <message>
        <source>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</source>
        <translation>Teach how to factor polynomials step by step. Explain common factoring techniques, including finding the greatest common factor, factoring trinomials, and recognizing special patterns, with worked examples.</translation>
    </message>
    <message>
        <source>Teach me ten useful everyday phrases in Spanish, with their meanings.</source>
        <translation>Teach me ten useful everyday phrases in Spanish, with their meanings.</translation>
    </message>
    <message>
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Terms &amp; Conditions</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Terms of service</translation>
    </message>
    <message>
        <source>Test yourself with quick questions.</source>
        <translation>Test yourself with quick questions.</translation>
    </message>
    <message>
        <source>Thank-you letter</source>
        <translation>Thank-you letter</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>The file could not be saved.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>The selected file exceeds the 10MB limit.</translation>
    </message>
    <message>
        <source>The server could not be reached. Your message is back in the text field: check your connection and send it again.</source>
        <translation>The server could not be reached. Your message is back in the text field: check your connection and send it again.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Third-party AI processing</source>
        <translation>Third-party AI processing</translation>
    </message>
    <message>
        <source>This answer was cut off before it ended.</source>
        <translation>This answer was cut off before it ended.</translation>
    </message>
    <message>
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>This file is password protected and cannot be accessed. Please upload an different File.</translation>
    </message>
    <message>
        <source>This version is no longer supported.
Update to keep using the app.</source>
        <translation>This version is no longer supported.
Update to keep using the app.</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Thoughtful</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Travel Planner</source>
        <translation>Travel Planner</translation>
    </message>
    <message>
        <source>Travel budget</source>
        <translation>Travel budget</translation>
    </message>
    <message>
        <source>Trending Models</source>
        <translation>Trending Models</translation>
    </message>
    <message>
        <source>Trending Tools</source>
        <translation>Trending Tools</translation>
    </message>
    <message>
        <source>Try Example</source>
        <translation>Try Example</translation>
    </message>
    <message>
        <source>Turn ideas into stunning visuals
instantly.</source>
        <translation>Turn ideas into stunning visuals
instantly.</translation>
    </message>
    <message>
        <source>Turn long text into its key points.</source>
        <translation>Turn long text into its key points.</translation>
    </message>
    <message>
        <source>Turn my job duties into three achievement bullet points for a resume.</source>
        <translation>Turn my job duties into three achievement bullet points for a resume.</translation>
    </message>
    <message>
        <source>Turn the rough meeting notes I paste next into a tidy summary with action items.</source>
        <translation>Turn the rough meeting notes I paste next into a tidy summary with action items.</translation>
    </message>
    <message>
        <source>Understand new topics step by step.</source>
        <translation>Understand new topics step by step.</translation>
    </message>
    <message>
        <source>Understand ratios and proportions clearly.</source>
        <translation>Understand ratios and proportions clearly.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Understand the Pythagorean theorem with examples.</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Update App</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Update Now</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update Required</translation>
    </message>
    <message>
        <source>Update now to enjoy the latest
features and changes.</source>
        <translation>Update now to enjoy the latest
features and changes.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Upload Now</translation>
    </message>
    <message>
        <source>Upload Plant Picture</source>
        <translation>Upload Plant Picture</translation>
    </message>
    <message>
        <source>Upload or drag &amp; drop your
image here (Limit: 10MB)</source>
        <translation>Upload or drag &amp; drop your
image here (Limit: 10MB)</translation>
    </message>
    <message>
        <source>Use leftovers</source>
        <translation>Use leftovers</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulary</translation>
    </message>
    <message>
        <source>Watercolor</source>
        <translation>Watercolor</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Web Search</translation>
    </message>
    <message>
        <source>Web search is unavailable for this model</source>
        <translation>Web search is unavailable for this model</translation>
    </message>
    <message>
        <source>Weekend trip</source>
        <translation>Weekend trip</translation>
    </message>
    <message>
        <source>Weekly plan</source>
        <translation>Weekly plan</translation>
    </message>
    <message>
        <source>Weekly status update</source>
        <translation>Weekly status update</translation>
    </message>
    <message>
        <source>Welcome to Ploq Chatbot</source>
        <translation>Welcome to Ploq Chatbot</translation>
    </message>
    <message>
        <source>What plant is this and what do you see when you look at its condition in this photo?</source>
        <translation>What plant is this and what do you see when you look at its condition in this photo?</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word Document</translation>
    </message>
    <message>
        <source>Words you want to include in your business name.</source>
        <translation>Words you want to include in your business name.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Work through an algebra problem step by step.</source>
        <translation>Work through an algebra problem step by step.</translation>
    </message>
    <message>
        <source>World history</source>
        <translation>World history</translation>
    </message>
    <message>
        <source>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</source>
        <translation>Write a SWOT analysis for [company or product]. List the main strengths, weaknesses, opportunities and threats, each with a short explanation, and end with three strategic recommendations.</translation>
    </message>
    <message>
        <source>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</source>
        <translation>Write a budget request to [approver] for [amount] to fund [project or purchase]. Explain the need, the cost breakdown, the expected benefits and the consequences of not funding it.</translation>
    </message>
    <message>
        <source>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</source>
        <translation>Write a business proposal for [company name] offering [product or service] to [client]. Include an executive summary, the client's problem, the proposed solution, deliverables, timeline, pricing and next steps.</translation>
    </message>
    <message>
        <source>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</source>
        <translation>Write a company policy on [topic, e.g. remote work] for [company]. Include the purpose, scope, the rules, responsibilities, procedures and the date it takes effect.</translation>
    </message>
    <message>
        <source>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</source>
        <translation>Write a company profile for [company name], a [industry] company founded in [year]. Describe its mission, services, key clients, team, achievements and contact details.</translation>
    </message>
    <message>
        <source>Write a cover letter for a marketing assistant position.</source>
        <translation>Write a cover letter for a marketing assistant position.</translation>
    </message>
    <message>
        <source>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</source>
        <translation>Write a cover letter for the position of [job title] at [company]. Highlight my experience in [field], my key achievements and why I am a strong fit for the role and the company.</translation>
    </message>
    <message>
        <source>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</source>
        <translation>Write a customer case study about how [client] used [product or service] to solve [problem]. Describe the challenge, the solution, measurable results and include a customer quote.</translation>
    </message>
    <message>
        <source>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</source>
        <translation>Write a follow-up email after a meeting with [person or company] about [topic]. Thank them, summarise what was agreed, list the next steps with dates and invite them to add anything missed.</translation>
    </message>
    <message>
        <source>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</source>
        <translation>Write a formal complaint letter to [company] about [product or service problem] experienced on [date]. Describe the issue, its impact, what I have already tried and the resolution I expect.</translation>
    </message>
    <message>
        <source>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</source>
        <translation>Write a formal letter to [company name] proposing a partnership in [area of cooperation]. Explain the mutual benefits, what each side would contribute and suggest a meeting to discuss the details.</translation>
    </message>
    <message>
        <source>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</source>
        <translation>Write a formal letter to [recipient] requesting [what you need]. Explain the reason for the request, the relevant details and the date by which a reply is needed.</translation>
    </message>
    <message>
        <source>Write a friendly email that declines an offer but keeps the door open.</source>
        <translation>Write a friendly email that declines an offer but keeps the door open.</translation>
    </message>
    <message>
        <source>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</source>
        <translation>Write a job description for a [job title] at [company]. Include an overview of the role, key responsibilities, required qualifications, preferred skills, working conditions and how to apply.</translation>
    </message>
    <message>
        <source>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</source>
        <translation>Write a job offer letter to [candidate name] for the position of [job title]. State the start date, salary, benefits, working hours, reporting line and the deadline for accepting.</translation>
    </message>
    <message>
        <source>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</source>
        <translation>Write a leave application to [manager's name] requesting [type of leave] from [start date] to [end date] because of [reason]. Mention handover arrangements and availability.</translation>
    </message>
    <message>
        <source>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</source>
        <translation>Write a letter of intent from [your company] to [other party] expressing the intention to [purchase, partner or invest] regarding [subject]. Outline the main terms and next steps.</translation>
    </message>
    <message>
        <source>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</source>
        <translation>Write a letter of recommendation for [student name] applying to [program or university]. Describe how I know them, their academic strengths, character and why they will succeed.</translation>
    </message>
    <message>
        <source>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</source>
        <translation>Write a letter to customers of [company] announcing [change, e.g. new opening hours or a price change] effective [date]. Explain the reason, what it means for them and who to contact.</translation>
    </message>
    <message>
        <source>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</source>
        <translation>Write a monthly newsletter for [company or community] for [month]. Include a short introduction, three news items, an upcoming event and a call to action.</translation>
    </message>
    <message>
        <source>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</source>
        <translation>Write a one-page executive summary of [project or report] for senior management. State the purpose, the key findings, the recommendation and the expected impact in clear, concise language.</translation>
    </message>
    <message>
        <source>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</source>
        <translation>Write a performance review for [employee name], [job title], for the period [period]. Assess goals achieved, strengths, areas for improvement and set three goals for the next period.</translation>
    </message>
    <message>
        <source>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</source>
        <translation>Write a polite payment reminder to [client] about invoice [number] for [amount], due on [date]. Restate the payment details and ask them to confirm when payment will be made.</translation>
    </message>
    <message>
        <source>Write a polite reply to an email that asks for a meeting next week.</source>
        <translation>Write a polite reply to an email that asks for a meeting next week.</translation>
    </message>
    <message>
        <source>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</source>
        <translation>Write a press release announcing [news, e.g. a product launch] by [company] on [date]. Include a headline, a strong opening paragraph, a quote from [spokesperson], key details and a company boilerplate.</translation>
    </message>
    <message>
        <source>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</source>
        <translation>Write a privacy policy for [website or app name]. Explain what personal data is collected, why, how it is stored and protected, who it is shared with and how users can exercise their rights.</translation>
    </message>
    <message>
        <source>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</source>
        <translation>Write a product description for [product name], a [type of product] for [target customer]. Highlight its main features, benefits and what makes it different, in a persuasive tone.</translation>
    </message>
    <message>
        <source>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</source>
        <translation>Write a professional apology letter from [company] to [customer] about [issue]. Acknowledge the problem, take responsibility, explain the corrective actions and offer [compensation].</translation>
    </message>
    <message>
        <source>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</source>
        <translation>Write a professional resignation letter to [manager's name] at [company]. State my last working day, [date], thank them for the opportunities and offer to help with the handover.</translation>
    </message>
    <message>
        <source>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</source>
        <translation>Write a reference letter for [name], who worked as [job title] under my supervision from [start date] to [end date]. Describe their responsibilities, strengths and achievements.</translation>
    </message>
    <message>
        <source>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</source>
        <translation>Write a research proposal on [research topic]. Include the background, research questions, objectives, methodology, expected results, timeline and references section headings.</translation>
    </message>
    <message>
        <source>Write a short follow-up email after a job interview.</source>
        <translation>Write a short follow-up email after a job interview.</translation>
    </message>
    <message>
        <source>Write a short professional summary for the resume of a junior web developer.</source>
        <translation>Write a short professional summary for the resume of a junior web developer.</translation>
    </message>
    <message>
        <source>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</source>
        <translation>Write a standard operating procedure for [process] at [company]. Include the purpose, scope, roles, required materials, numbered step-by-step instructions and quality checks.</translation>
    </message>
    <message>
        <source>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</source>
        <translation>Write a summary of the board meeting of [organisation] on [date] for shareholders. Cover financial results, strategic decisions, approved resolutions and upcoming priorities.</translation>
    </message>
    <message>
        <source>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</source>
        <translation>Write a syllabus for a [number]-week course on [subject] for [audience]. Include the course description, objectives, weekly topics, readings, assignments, grading and policies.</translation>
    </message>
    <message>
        <source>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</source>
        <translation>Write a thank-you letter to [recipient] for [reason]. Express specific appreciation, mention the difference it made and close warmly and professionally.</translation>
    </message>
    <message>
        <source>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</source>
        <translation>Write a weekly status report for [project or team] for the week of [date]. Summarise completed work, work in progress, blockers, risks and priorities for next week.</translation>
    </message>
    <message>
        <source>Write an agenda for a one-hour team meeting about a product launch.</source>
        <translation>Write an agenda for a one-hour team meeting about a product launch.</translation>
    </message>
    <message>
        <source>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</source>
        <translation>Write an incident report about [incident] that happened at [location] on [date]. Describe what happened, the people involved, the impact, immediate actions taken and measures to prevent it.</translation>
    </message>
    <message>
        <source>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</source>
        <translation>Write an internal memo to [department or all staff] from [sender] about [topic]. State the purpose, the key information, what staff need to do and by when.</translation>
    </message>
    <message>
        <source>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</source>
        <translation>Write brand guidelines for [brand name]. Describe the brand's mission, personality, tone of voice, logo use, colour palette, typography and examples of do's and don'ts.</translation>
    </message>
    <message>
        <source>Write clear emails in the right tone.</source>
        <translation>Write clear emails in the right tone.</translation>
    </message>
    <message>
        <source>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</source>
        <translation>Write formal meeting minutes for the [team or committee] meeting held on [date]. Include attendees, agenda items, a summary of each discussion, decisions made and action items with owners and deadlines.</translation>
    </message>
    <message>
        <source>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</source>
        <translation>Write kickoff meeting notes for the project [project name]. Cover the objectives, scope, roles and responsibilities, milestones, communication plan and open questions.</translation>
    </message>
    <message>
        <source>Write speaker notes for a slide that shows our quarterly results.</source>
        <translation>Write speaker notes for a slide that shows our quarterly results.</translation>
    </message>
    <message>
        <source>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</source>
        <translation>Write terms of service for [website or app name], a [short description]. Cover acceptance of terms, user accounts, acceptable use, payments, intellectual property, disclaimers and termination.</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>Your Smart AI Companion For Search, Analysis &amp; More.</source>
        <translation>Your Smart AI Companion For Search, Analysis &amp; More.</translation>
    </message>
    <message>
        <source>Your chat has been saved. Feel free to revisit it whenever you need.</source>
        <translation>Your chat has been saved. Feel free to revisit it whenever you need.</translation>
    </message>
    <message>
        <source>Your chats can't be saved</source>
        <translation>Your chats can't be saved</translation>
    </message>
    <message>
        <source>Your file has been saved successfully, feel free to revisit it anytime.</source>
        <translation>Your file has been saved successfully, feel free to revisit it anytime.</translation>
    </message>
    <message>
        <source>Your image has been saved. Feel free to revisit it whenever you need</source>
        <translation>Your image has been saved. Feel free to revisit it whenever you need</translation>
    </message>
    <message>
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</translation>
    </message>
    <message>
        <source>⚖️ Legal</source>
        <translation>⚖️ Legal</translation>
    </message>
    <message>
        <source>✉️ Letters</source>
        <translation>✉️ Letters</translation>
    </message>
    <message>
        <source>🎓 Education</source>
        <translation>🎓 Education</translation>
    </message>
    <message>
        <source>💼 Business</source>
        <translation>💼 Business</translation>
    </message>
    <message>
        <source>📋 Meetings</source>
        <translation>📋 Meetings</translation>
    </message>
    <message>
        <source>📣 Marketing</source>
        <translation>📣 Marketing</translation>
    </message>
    <message>
        <source>🗂️ Office</source>
        <translation>🗂️ Office</translation>
    </message>
    <message>
        <source>🧑‍💼 Careers</source>
        <translation>🧑‍💼 Careers</translation>
    </message>
</context>
</TS>
