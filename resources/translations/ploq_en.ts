<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Ploq</name>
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
        <source>An active internet connection is required to proceed further.</source>
        <translation>An active internet connection is required to proceed further.</translation>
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
        <source>Ask any math question or topic you want to learn.</source>
        <translation>Ask any math question or topic you want to learn.</translation>
    </message>
    <message>
        <source>Attachments are unavailable for this model</source>
        <translation>Attachments are unavailable for this model</translation>
    </message>
    <message>
        <source>Best for sharing
and printing</source>
        <translation>Best for sharing
and printing</translation>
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
        <source>Copied</source>
        <translation>Copied</translation>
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
        <source>Create and edit documents
effortlessly.</source>
        <translation>Create and edit documents
effortlessly.</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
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
        <source>Exciting</source>
        <translation>Exciting</translation>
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
        <source>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</source>
        <translation>Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled triangles, demonstrate the formula with practical examples, and provide practice questions with step-by-step solutions.</translation>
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
        <source>Families</source>
        <translation>Families</translation>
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
        <source>Hello, There!</source>
        <translation>Hello, There!</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Help &amp; Support</translation>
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
        <source>Image Generator</source>
        <translation>Image Generator</translation>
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
        <source>Internet Unavailable</source>
        <translation>Internet Unavailable</translation>
    </message>
    <message>
        <source>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</source>
        <translation>Introduce the concept of probability in simple language. Explain outcomes, events, sample spaces, and probability formulas using everyday examples, followed by practice questions with solutions.</translation>
    </message>
    <message>
        <source>Keep your plants healthy with
smart tips.</source>
        <translation>Keep your plants healthy with
smart tips.</translation>
    </message>
    <message>
        <source>Keywords (Optional)</source>
        <translation>Keywords (Optional)</translation>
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
        <source>Light</source>
        <translation>Light</translation>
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
        <source>No Conversation!</source>
        <translation>No Conversation!</translation>
    </message>
    <message>
        <source>No matching chats</source>
        <translation>No matching chats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <source>Password Generator</source>
        <translation>Password Generator</translation>
    </message>
    <message>
        <source>Password Length</source>
        <translation>Password Length</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Paste Text</translation>
    </message>
    <message>
        <source>Plant Care</source>
        <translation>Plant Care</translation>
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
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professional</translation>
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
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Result Preview</source>
        <translation>Result Preview</translation>
    </message>
    <message>
        <source>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</source>
        <translation>Rewrite this text [Our company provides efficient solutions that improve workflow and productivity across multiple platforms.] to sound more natural, clear, and human while preserving the original meaning.</translation>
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
        <source>Setting</source>
        <translation>Setting</translation>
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
        <source>Simplify algebraic expressions with ease.</source>
        <translation>Simplify algebraic expressions with ease.</translation>
    </message>
    <message>
        <source>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</source>
        <translation>Simplify the given algebraic expression step by step. Combine like terms, apply algebraic rules where necessary, and explain each transformation until the simplest form is reached.</translation>
    </message>
    <message>
        <source>Social Media Post &amp;
Caption Generator</source>
        <translation>Social Media Post &amp;
Caption Generator</translation>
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
        <source>Stop</source>
        <translation>Stop</translation>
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
        <source>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</source>
        <translation>Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent fractions, simplifying fractions, comparing fractions, and performing basic operations using clear examples and practice exercises.</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Terms &amp; Conditions</translation>
    </message>
    <message>
        <source>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</source>
        <translation>The chat store could not be opened, so this session's chats are kept in memory only and are lost when Ploq quits.</translation>
    </message>
    <message>
        <source>The selected file exceeds the 10MB limit.</source>
        <translation>The selected file exceeds the 10MB limit.</translation>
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
        <source>This file is password protected and cannot be accessed. Please upload an different File.</source>
        <translation>This file is password protected and cannot be accessed. Please upload an different File.</translation>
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
        <source>Understand ratios and proportions clearly.</source>
        <translation>Understand ratios and proportions clearly.</translation>
    </message>
    <message>
        <source>Understand the Pythagorean theorem with examples.</source>
        <translation>Understand the Pythagorean theorem with examples.</translation>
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
        <source>Work through an algebra problem step by step.</source>
        <translation>Work through an algebra problem step by step.</translation>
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
        <source>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</source>
        <translation>Your messages and any files you attach, including images, PDFs and documents, are sent to Google Gemini to generate responses. Only the content you choose to send is transmitted, and it is processed under their terms and privacy policy. No other personal or device data is shared with them.</translation>
    </message>
</context>
</TS>
