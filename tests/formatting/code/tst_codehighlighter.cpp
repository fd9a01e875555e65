// CodeHighlighter: highlight.js on its worker thread, the result cache, the
// xcode colours, and the build-time fixes that make highlight.js run in Qt's
// engine. One service serves all cases that need it.

#include "formatting/code/codehighlighter.h"
#include "formatting/code/codetheme.h"
#include "formatting/code/highlightengine.h"
#include "formatting/code/languageicons.h"
#include "testmain.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

using namespace ploq::formatting;

namespace {

// Colour of the run that holds `token` (its first occurrence).
QColor colorOf(const HighlightedCode &code, const QString &token)
{
    // A missing token gives -1, which lies in no run, so the result is an invalid colour and a
    // comparison with a real one fails. Only the token's first character is looked up; a token
    // split over several runs reports the first of them.
    const qsizetype at = code.text.indexOf(token);
    for (const auto &run : code.runs) {
        if (at >= run.start && at < run.start + run.length)
            return run.format.foreground().color();
    }
    return {};
}

// Finds the run as colorOf() does but returns its highlight.js class names, such as "hljs-number"
// or the compound "hljs-title class_". No match gives an empty string, which differs from the
// scopes the cases expect.
QString scopeOf(const HighlightedCode &code, const QString &token)
{
    const qsizetype at = code.text.indexOf(token);
    for (const auto &run : code.runs) {
        if (at >= run.start && at < run.start + run.length)
            return run.format.property(HighlightedCode::ScopeProperty).toString();
    }
    return {};
}

// Runs must tile the text: in order, no gaps, no overlaps.
bool runsTile(const HighlightedCode &code)
{
    // Holds where the next run must start. Runs of 3 and 2 characters at 0 and 3 tile a text of 5;
    // a second run at 4 leaves a gap and fails. The final comparison catches text left over at the
    // end, and an empty text without runs passes.
    int at = 0;
    for (const auto &run : code.runs) {
        if (run.start != at || run.length <= 0)
            return false;
        at += run.length;
    }
    return at == code.text.size();
}

// Numbers its lines so that they all differ, and adds a template line after every tenth one,
// starting with the first: 20 gives 22 lines of code, 5000 gives 5500.
QString bigCpp(int lines)
{
    QString code;
    for (int i = 0; i < lines; ++i) {
        code += QStringLiteral("int value%1 = compute(%1, \"text %1\"); // line %1\n").arg(i);
        if (i % 10 == 0)
            code += QStringLiteral("template <typename T> struct S%1 { T x; };\n").arg(i);
    }
    return code;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and the shared service carries its state
// from one case to the next. The startup case must therefore stay first, and counts of finished
// jobs are compared with a value read beforehand.
class TestCodeHighlighter : public QObject
{
    Q_OBJECT

private:
    // Lives from initTestCase() to cleanupTestCase(). Its cache keeps results between cases, so a
    // case that expects a pending answer needs code no earlier case has asked for with the same
    // language, or code already pushed out.
    std::unique_ptr<CodeHighlighter> m_service;

    // Turns the asynchronous service into a plain call: a result known at once is returned
    // directly, otherwise the event loop runs until finished() brings the same key. On a timeout
    // the pending answer comes back, so the caller's status check fails.
    CodeHighlightResult highlight(const QString &code, const QString &language, int timeoutMs = 20000)
    {
        // Connected before the request, so the signal cannot slip by between the two.
        QSignalSpy spy(m_service.get(), &CodeHighlighter::finished);
        const CodeHighlightResult first = m_service->request(code, language);
        if (first.status != CodeHighlightResult::Status::Pending)
            return first;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            // The shared service may still be delivering results that an earlier case left open,
            // so signals are matched by key and not by count.
            for (const auto &args : spy) {
                if (args.at(0).toString() == first.key)
                    return args.at(1).value<CodeHighlightResult>();
            }
            // Runs the event loop, which brings in results from the worker thread and keeps timers
            // going, until the next signal or for at most 50 ms.
            spy.wait(50);
        }
        return first;
    }

    // A fresh engine on this thread from highlight.js fixed with all fixes but one.
    std::unique_ptr<HighlightEngine> engineWithout(const QString &fix, QTemporaryDir &dir, QString *error)
    {
        const QString source = QStringLiteral(PLOQ_SOURCE_DIR);
        // The fix is part of the file name, so the complete and the reduced script can lie side by
        // side in one folder.
        const QString out = dir.filePath(QStringLiteral("hl-%1.js").arg(fix.isEmpty() ? QStringLiteral("all") : fix));
        QStringList args {source + QStringLiteral("/src/formatting/code/fix_highlightjs.py")};
        if (!fix.isEmpty())
            args << QStringLiteral("--without") << fix;
        args << source + QStringLiteral("/node_modules/@highlightjs/cdn-assets/highlight.min.js") << out;
        QProcess python;
        // Runs the build's own script on the installed highlight.js, so the cases test the fixes
        // the script applies and not a copy of them. If it fails, its error output becomes the
        // caller's message.
        python.start(QStringLiteral("/usr/bin/python3"), args);
        if (!python.waitForFinished(30000) || python.exitCode() != 0) {
            *error = QString::fromUtf8(python.readAllStandardError());
            return nullptr;
        }
        // Used directly, without worker thread or cache, so the outcome of a probe depends on the
        // script file alone.
        auto engine = std::make_unique<HighlightEngine>(out);
        if (!engine->start(error))
            return nullptr;
        return engine;
    }

private slots:
    void initTestCase()
    {
        m_service = std::make_unique<CodeHighlighter>();
        // The constructor must return before highlight.js has loaded. A service that loaded on
        // this thread would already be past Starting here.
        QCOMPARE(m_service->state(), CodeHighlighter::State::Starting);
    }

    // Ends the worker thread at a fixed point, when the last case is done, and not whenever the
    // test object goes.
    void cleanupTestCase() { m_service.reset(); }

    void requestNeverWaitsForStartup()
    {
        // Runs first, while highlight.js is still loading.
        QSignalSpy spy(m_service.get(), &CodeHighlighter::finished);
        const CodeHighlightResult r = m_service->request(QStringLiteral("x = 1\n"), QStringLiteral("python"));
        QCOMPARE(r.status, CodeHighlightResult::Status::Pending);
        // The result comes through the event loop, which has not run since the request. A signal
        // already here would mean that request() had waited for the work.
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
        QCOMPARE(spy.at(0).at(1).value<CodeHighlightResult>().status, CodeHighlightResult::Status::Ready);
        QCOMPARE(m_service->state(), CodeHighlighter::State::Ready);
    }

    void startOnFirstRequestLoadsOnlyWhenAsked()
    {
        CodeHighlighter lazy(nullptr, CodeHighlighter::Start::OnFirstRequest);
        // 200 ms without a request give an eager start the time to show itself. Starting thus also
        // covers a service that has not begun to load, and startupMs() stays at -1 until there is
        // a start to measure.
        QTest::qWait(200);
        QCOMPARE(lazy.state(), CodeHighlighter::State::Starting);
        QCOMPARE(lazy.startupMs(), -1);

        QSignalSpy spy(&lazy, &CodeHighlighter::finished);
        const CodeHighlightResult r = lazy.request(QStringLiteral("let a = 1;\n"), QStringLiteral("javascript"));
        QCOMPARE(r.status, CodeHighlightResult::Status::Pending);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
        QCOMPARE(spy.at(0).at(1).value<CodeHighlightResult>().status, CodeHighlightResult::Status::Ready);
        QCOMPARE(lazy.state(), CodeHighlighter::State::Ready);
    }

    void explicitLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QColor>("color");

        // Written out as numbers and not read from CodeTheme, so that a mistake in loading or
        // applying the theme cannot change both sides of the comparison.
        const QColor keyword(0xaa, 0x0d, 0x91), string(0xc4, 0x1a, 0x16), comment(0x00, 0x74, 0x00),
            number(0x1c, 0x00, 0xcf), builtIn(0x5c, 0x26, 0x99), attr(0x83, 0x6c, 0x28);
        // In these rows the token is looked up at its first occurrence, so sample code must not
        // contain it earlier in another role, for instance inside a comment.
        QTest::newRow("cpp") << "cpp"
                             << "#include <vector>\n// sum\nint sum(const std::vector<int> &v) {\n"
                                "    int total = 0; /* start */\n    for (int x : v) total += x;\n"
                                "    return total;\n}\n"
                             << "return" << keyword;
        QTest::newRow("python") << "python"
                                << "def greet(name: str) -> str:\n    \"\"\"Say hi.\"\"\"\n"
                                   "    return f\"Hello, {name}!\"  # done\n\nprint(greet('x'), 0x1F)\n"
                                << "# done" << comment;
        QTest::newRow("javascript") << "javascript"
                                    << "// load\nconst load = async (id) => {\n  const res = await fetch(`/u/${id}`);\n"
                                       "  return res.ok ? res.json() : null;\n};\n"
                                    << "const" << keyword;
        QTest::newRow("json") << "json"
                              << "{\n  \"name\": \"ploq\",\n  \"count\": 42,\n  \"ok\": true\n}\n"
                              << "\"ploq\"" << string;
        QTest::newRow("bash") << "bash"
                              << "#!/bin/bash\nfor f in *.log; do\n  echo \"$f\" | grep -c error\ndone\n"
                              << "echo" << builtIn;
        QTest::newRow("sql") << "sql"
                             << "SELECT name, COUNT(*) AS n\nFROM users\nWHERE age > 30 -- adults\nGROUP BY name;\n"
                             << "30" << number;
        QTest::newRow("json key") << "json"
                                  << "{\"key\": 1}"
                                  << "\"key\"" << attr;
    }

    void explicitLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, code);
        QFETCH(QString, token);
        QFETCH(QColor, color);

        const CodeHighlightResult r = highlight(code, language);
        QCOMPARE(r.status, CodeHighlightResult::Status::Ready);
        QCOMPARE(r.code.text, code); // exactly the input
        QCOMPARE(r.code.language, language);
        // Equal text alone would not reveal a stretch of code that no run covers and that would
        // therefore go without a format.
        QVERIFY(runsTile(r.code));
        QCOMPARE(colorOf(r.code, token), color);

        QSet<QRgb> colours;
        for (const auto &run : r.code.runs)
            colours.insert(run.format.foreground().color().rgb());
        // Plain text counts as one colour, so a sample needs at least two other kinds of token.
        // The smallest row, {"key": 1}, has just enough: the key, the number and the plain
        // punctuation.
        QVERIFY2(colours.size() >= 3, "expected several colours");
        QVERIFY(colours.contains(QColor(Qt::black).rgb())); // plain text in the theme's base colour
    }

    void themeRulesApply()
    {
        // Compound (.hljs-title.class_) and descendant rules, bold and italic.
        const QString code = QStringLiteral("class Greeter(Base):\n    def hello(self):\n        pass\n");
        const CodeHighlightResult r = highlight(code, QStringLiteral("python"));
        QCOMPARE(r.status, CodeHighlightResult::Status::Ready);
        // Both names carry hljs-title and differ in the second class alone, so a theme that looked
        // at the first class would give them the same colour.
        QCOMPARE(colorOf(r.code, QStringLiteral("Greeter")), QColor(0x5c, 0x26, 0x99)); // title.class_
        QCOMPARE(colorOf(r.code, QStringLiteral("hello")), QColor(0x1c, 0x00, 0xcf)); // title.function_

        // A small style sheet with a comment, a selector list and blocks without a closing
        // semicolon, to test the parser apart from the real theme.
        const CodeTheme theme = CodeTheme::fromCss(
            QStringLiteral("/* c */ .hljs { color: #111111; background: #fafafa }\n"
                           ".hljs-doctag, .hljs-strong { font-weight: bold }\n.hljs-emphasis { font-style: italic }\n"
                           ".hljs-meta .hljs-string { color: #00ff00 }\n.hljs-string { color: #ff0000 }\npre code.hljs "
                           "{ color: red }"));
        // The last rule, for pre code.hljs, asks for red. The base colour must stay #111111, so a
        // selector with element names may not override the .hljs rule.
        QCOMPARE(theme.foreground(), QColor(0x11, 0x11, 0x11));
        QCOMPARE(theme.background(), QColor(0xfa, 0xfa, 0xfa));
        QCOMPARE(theme.formatFor({}).foreground().color(), QColor(0x11, 0x11, 0x11));
        QCOMPARE(theme.formatFor({QStringLiteral("hljs-strong")}).fontWeight(), int(QFont::Bold));
        QVERIFY(theme.formatFor({QStringLiteral("hljs-emphasis")}).fontItalic());
        // The plain string rule stands after the one for strings inside meta. If the later rule
        // simply won, the comparison below would get red instead of green.
        QCOMPARE(theme.formatFor({QStringLiteral("hljs-string")}).foreground().color(), QColor(0xff, 0, 0));
        // The descendant rule is more specific and wins inside meta.
        QCOMPARE(theme.formatFor({QStringLiteral("hljs-meta"), QStringLiteral("hljs-string")}).foreground().color(),
                 QColor(0, 0xff, 0));
    }

    // Fixes the status alone: an unknown name ends as Failed and is not sent to auto-detection.
    // The helper returns that status whether it comes from request() or with the signal.
    void unknownLanguageFallsBackToPlain()
    {
        const CodeHighlightResult r = highlight(QStringLiteral("whatever here\n"), QStringLiteral("no-such-language"));
        QCOMPARE(r.status, CodeHighlightResult::Status::Failed);
    }

    void autoDetectionWhenNoLanguage()
    {
        const QString code
            = QStringLiteral("#include <iostream>\n#include <vector>\n\nnamespace app {\ntemplate <typename T>\n"
                             "class Stack {\npublic:\n    void push(const T &v) { items_.push_back(v); }\n"
                             "    std::size_t size() const noexcept { return items_.size(); }\nprivate:\n"
                             "    std::vector<T> items_;\n};\n}\n\nint main() {\n    app::Stack<int> s;\n"
                             "    s.push(1);\n    std::cout << s.size() << std::endl;\n    return 0;\n}\n");
        const CodeHighlightResult r = highlight(code, QString());
        QCOMPARE(r.status, CodeHighlightResult::Status::Ready);
        // With no language given, the result names the detected one, while the key keeps the empty
        // language of the request, so the same request finds its entry again.
        QCOMPARE(r.code.language, QStringLiteral("cpp"));
        QCOMPARE(r.code.text, code);
        QVERIFY(r.key.startsWith(QLatin1Char('|'))); // no language in the key
    }

    // The key is language, length and a number, joined by bars. "let x = 1" with its newline has
    // 10 characters, so the swift key starts "swift|10|" and the one without a language "|10|".
    // One added space makes the length 11 and the key a different one.
    void cacheKeyRule()
    {
        const QString code = QStringLiteral("let x = 1\n");
        const QString key = CodeHighlighter::cacheKey(code, QStringLiteral("swift"));
        const QStringList parts = key.split(QLatin1Char('|'));
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(0), QStringLiteral("swift"));
        QCOMPARE(parts.at(1), QStringLiteral("10"));
        bool ok = false;
        parts.at(2).toLongLong(&ok);
        QVERIFY(ok);
        QCOMPARE(CodeHighlighter::cacheKey(code, QStringLiteral("swift")), key);
        QVERIFY(CodeHighlighter::cacheKey(code, QString()) != key);
        QVERIFY(CodeHighlighter::cacheKey(code + QLatin1Char(' '), QStringLiteral("swift")) != key);
        QCOMPARE(CodeHighlighter::cacheKey(code, QString()).left(4), QStringLiteral("|10|"));
    }

    void cacheHitSkipsHighlighting()
    {
        // Leading and trailing blank lines reach the highlighter untouched.
        const QString code = QStringLiteral("\n\nSELECT 1;\n\n");
        const CodeHighlightResult first = highlight(code, QStringLiteral("sql"));
        QCOMPARE(first.status, CodeHighlightResult::Status::Ready);
        QCOMPARE(first.code.text, code);
        // Read after the first result, so that a second highlighting run would raise it.
        const int count = m_service->highlightCount();

        QSignalSpy spy(m_service.get(), &CodeHighlighter::finished);
        const CodeHighlightResult second = m_service->request(code, QStringLiteral("sql"));
        QCOMPARE(second.status, CodeHighlightResult::Status::Ready);
        QCOMPARE(second.key, first.key);
        QCOMPARE(second.code.runs.size(), first.code.runs.size());
        QCOMPARE(m_service->highlightCount(), count);
        // A signal sent by mistake would arrive through the event loop, so the loop gets a moment
        // to run before the count is trusted to be zero.
        QTest::qWait(30);
        QCOMPARE(spy.count(), 0);
    }

    void samePendingKeyHighlightsOnce()
    {
        const QString code = QStringLiteral("fn main() { println!(\"hi\"); }\n");
        QSignalSpy spy(m_service.get(), &CodeHighlighter::finished);
        const int before = m_service->highlightCount();
        QCOMPARE(m_service->request(code, QStringLiteral("rust")).status, CodeHighlightResult::Status::Pending);
        // The event loop has not run since the first request, so that one is still open. The
        // second must join it: one job and one signal serve both.
        QCOMPARE(m_service->request(code, QStringLiteral("rust")).status, CodeHighlightResult::Status::Pending);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
        QTest::qWait(30);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m_service->highlightCount(), before + 1);
    }

    void cacheHoldsAtMost256()
    {
        QSignalSpy spy(m_service.get(), &CodeHighlighter::finished);
        const int before = int(spy.count());
        // 300 different texts give 300 keys. With room for 256, the first 44 of them, count_0 to
        // count_43, are pushed out together with what earlier cases left.
        for (int i = 0; i < 300; ++i)
            m_service->request(QStringLiteral("count_%1 = %1\n").arg(i), QStringLiteral("python"));
        QTRY_COMPARE_WITH_TIMEOUT(int(spy.count()) - before, 300, 30000);
        QCOMPARE(m_service->cachedCount(), 256);
        // The most recent survive; the oldest were pushed out.
        QCOMPARE(m_service->request(QStringLiteral("count_299 = 299\n"), QStringLiteral("python")).status,
                 CodeHighlightResult::Status::Ready);
        // Pending shows that the entry is gone, but it also starts a new job whose signal may
        // arrive during a later case; highlight() skips it by its key.
        QCOMPARE(m_service->request(QStringLiteral("count_0 = 0\n"), QStringLiteral("python")).status,
                 CodeHighlightResult::Status::Pending);
    }

    void htmlIsEscapedAndKeepsText()
    {
        // Holds what HTML tends to change: tags, quotes, a tab, a final newline, and a written-out
        // entity that must come back as the five characters &amp; and not as a single &.
        const QString code = QStringLiteral("<div class=\"a\">&amp; 'q'\t<b>x</b></div>\n<script>alert(1)</script>\n");
        const CodeHighlightResult r = highlight(code, QStringLiteral("html"));
        QCOMPARE(r.status, CodeHighlightResult::Status::Ready);
        QCOMPARE(r.code.text, code);
        QCOMPARE(scopeOf(r.code, QStringLiteral("div")), QStringLiteral("hljs-name"));
        const QString html = r.code.toHtml();
        QVERIFY(!html.contains(QLatin1String("<div class")));
        QVERIFY(!html.contains(QLatin1String("<script")));
        // A round trip through Qt's own HTML reader: the text equals the input only if markup was
        // escaped once and white space was kept.
        QTextDocument doc;
        doc.setHtml(html);
        QCOMPARE(doc.toPlainText(), code);
    }

    void largeInputDoesNotBlock()
    {
        const QString code = bigCpp(5000);
        int ticks = 0;
        QTimer ticker;
        // The ticker lives on this thread and fires only when the event loop runs. If the work
        // were done inside request(), the answer would come back with no ticks counted.
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(5);
        const CodeHighlightResult r = highlight(code, QStringLiteral("cpp"), 240000);
        QCOMPARE(r.status, CodeHighlightResult::Status::Ready);
        QCOMPARE(r.code.text, code);
        QVERIFY(runsTile(r.code));
        QVERIFY2(ticks > 2, "the GUI thread's event loop did not run while highlighting");
    }

    void destroyWhileBusy()
    {
        // Torn down while starting, with work queued.
        auto starting = std::make_unique<CodeHighlighter>();
        // Without a language highlight.js tries many grammars, which makes the job long. It is
        // queued while the engine is still loading, so the destructor has to deal with both.
        starting->request(bigCpp(2000), QString());
        starting.reset();

        // Torn down in the middle of a long job: the thread is joined (the job
        // interrupted if it runs on) and no result arrives afterwards.
        auto busy = std::make_unique<CodeHighlighter>();
        QTRY_COMPARE_WITH_TIMEOUT(busy->state(), CodeHighlighter::State::Ready, 20000);
        QSignalSpy spy(busy.get(), &CodeHighlighter::finished);
        // Has to run longer than the 100 ms below: if it finished sooner, its signal would arrive
        // before the teardown and the count would not be zero. The short request behind it waits
        // in the queue and must be dropped as well.
        busy->request(bigCpp(3000), QString());
        busy->request(QStringLiteral("x"), QStringLiteral("python"));
        QTest::qWait(100);
        busy.reset();
        // The spy keeps its records after the sender is destroyed, so it can still be asked here.
        QCOMPARE(spy.count(), 0);
    }

    // Each build-time fix: the probe passes with all fixes and fails without that one.
    void fixes_data()
    {
        QTest::addColumn<QString>("fix");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("scope");

        QTest::newRow("proto") << "proto"
                               << "python"
                               << "x = 1\n"
                               << "1"
                               << "hljs-number";
        // This fix has two rows because it affects both class names in Python and tag names in
        // XML.
        QTest::newRow("unicode-classes python") << "unicode-classes"
                                                << "python"
                                                << "class Greeter(Base):\n    pass\n"
                                                << "Greeter"
                                                << "hljs-title class_";
        QTest::newRow("unicode-classes xml") << "unicode-classes"
                                             << "xml"
                                             << "<note>hi</note>\n"
                                             << "note"
                                             << "hljs-name";
        // The empty language is deliberate: auto-detection scores the candidate languages and
        // sorts them, so this row depends on the order the sort produces.
        QTest::newRow("stable-sort") << "stable-sort"
                                     << ""
                                     << "#include <vector>\nint main() { std::vector<int> v; return 0; }\n"
                                     << "return"
                                     << "hljs-keyword";
        QTest::newRow("unicode-flag") << "unicode-flag"
                                      << "python"
                                      << "def f(x):\n    return x\n"
                                      << "return"
                                      << "hljs-keyword";
        QTest::newRow("regexp-source js") << "regexp-source"
                                          << "javascript"
                                          << "const re = /^\\/users\\/(\\d+)$/i;\nlet y = 2;\n"
                                          << "let"
                                          << "hljs-keyword";
        QTest::newRow("regexp-source bash") << "regexp-source"
                                            << "bash"
                                            << "#!/bin/bash\necho hi\n"
                                            << "#!/bin/bash"
                                            << "hljs-meta";
    }

    void fixes()
    {
        QFETCH(QString, fix);
        QFETCH(QString, language);
        QFETCH(QString, code);
        QFETCH(QString, token);
        QFETCH(QString, scope);

        QTemporaryDir dir;
        QString error;
        // The complete script goes first. It shows that the probe itself works, so that a
        // different result later can be put down to the fix left out.
        auto fixed = engineWithout(QString(), dir, &error);
        QVERIFY2(fixed, qPrintable(error));
        const auto good = fixed->highlight(code, language);
        QVERIFY(good);
        QCOMPARE(scopeOf(*good, token), scope);

        error.clear();
        auto unfixed = engineWithout(fix, dir, &error);
        if (!unfixed)
            return; // without this fix highlight.js does not even load
        const auto bad = unfixed->highlight(code, language);
        // Two outcomes count as broken here: no result at all, or a result that gives the token
        // another scope. The same scope would mean that the row does not test its fix.
        QVERIFY2(!bad || scopeOf(*bad, token) != scope, "the probe passed without the fix");
    }

    void languageIcons_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("icon");
        // These languages have an icon file of the same name, so one string serves as both input
        // and expectation.
        for (const char *name : {"angular", "css", "html", "http", "javascript", "json", "node", "npm", "rails",
                                 "react", "typescript", "vue", "yaml"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(name);
        }
        // Case is ignored, but short names are not resolved: JSON finds the json icon, while js
        // and yml find none although javascript and yaml have one.
        QTest::newRow("capitals") << "JSON"
                                  << "json";
        QTest::newRow("python has none") << "python"
                                         << "";
        QTest::newRow("js has none") << "js"
                                     << "";
        QTest::newRow("yml has none") << "yml"
                                      << "";
        QTest::newRow("no language") << ""
                                     << "";
    }

    void languageIcons()
    {
        QFETCH(QString, language);
        QFETCH(QString, icon);
        const QString path = LanguageIcons::iconPath(language);
        if (icon.isEmpty()) {
            QVERIFY(path.isEmpty());
            return;
        }
        QCOMPARE(path, QStringLiteral(":/ploq/formatting/icons/%1.svg").arg(icon));
        QSvgRenderer renderer(path);
        // Loading the picture shows that the path leads to a resource built into the program and
        // that it is readable SVG.
        QVERIFY(renderer.isValid());
        // The path already begins with a colon, so putting "qrc" in front gives a complete URL,
        // such as qrc:/ploq/formatting/icons/json.svg.
        QCOMPARE(LanguageIcons::iconUrl(language), QUrl(QStringLiteral("qrc") + path));
    }

    void copyIcon()
    {
        QSvgRenderer renderer(LanguageIcons::copyIconPath());
        QVERIFY(renderer.isValid());
    }
};

PLOQ_TEST_MAIN(TestCodeHighlighter)
#include "tst_codehighlighter.moc"
