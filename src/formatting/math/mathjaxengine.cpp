/*
 * Runs MathJax inside a script engine and turns TeX into SVG text. start() publishes a host object
 * to the scripts, evaluates the bootstrap and then startup.js, and waits until the host's
 * finished() has been called; the scripts fetch further components through the host's load(). Once
 * start-up has succeeded, the bootstrap's typeset function is kept in m_typeset, and toSvg() calls
 * it. toSvg() therefore fails until start() has returned true.
 */
#include "mathjaxengine.h"

#include <QEventLoop>
#include <QFile>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

Q_LOGGING_CATEGORY(lcMathJax, PLOQ_APP_ID ".MathJax")

namespace ploq::formatting {

namespace {
constexpr int kStartupTimeoutMs = 30000;
const QString kScriptsPrefix = QStringLiteral("/ploq/mathjax/es5/");
}

// The C++ side that MathJax's loader calls: reads component files, reports start-up.
class MathJaxHost : public QObject
{
    Q_OBJECT
public:
    explicit MathJaxHost(QJSEngine *js)
        : m_js(js)
    {
    }

    // Evaluates one bundled component. Only names inside the MathJax folder of
    // the resources are served.
    Q_INVOKABLE QJSValue load(const QString &path)
    {
        // The prefix alone is not enough: a path can begin with the folder and still climb out of
        // it with "..", so both are checked.
        if (!path.startsWith(kScriptsPrefix) || path.contains(QLatin1String(".."))) {
            return m_js->newErrorObject(QJSValue::URIError, QStringLiteral("not a bundled MathJax file: %1").arg(path));
        }
        QFile file(QLatin1Char(':') + path);
        if (!file.open(QIODevice::ReadOnly)) {
            return m_js->newErrorObject(QJSValue::URIError, QStringLiteral("missing MathJax file: %1").arg(path));
        }
        // The second argument names the script in error messages and stack traces.
        const QJSValue result = m_js->evaluate(QString::fromUtf8(file.readAll()), QStringLiteral("qrc:") + path);
        if (result.isError()) {
            qCWarning(lcMathJax).noquote() << "loading" << path << "failed:" << result.toString();
            return result;
        }
        // Undefined means success. Callers test the result with isError(), so the value of the
        // evaluated script is not passed on.
        return QJSValue();
    }

    Q_INVOKABLE void finished(bool ok, const QString &message)
    {
        // The first report wins; later calls neither change the outcome nor emit done() again.
        if (m_done)
            return;
        m_done = true;
        m_ok = ok;
        m_message = message;
        emit done();
    }

    bool isDone() const { return m_done; }
    bool ok() const { return m_ok; }
    QString message() const { return m_message; }

signals:
    void done();

private:
    QJSEngine *m_js;
    bool m_done = false;
    bool m_ok = false;
    QString m_message;
};

MathJaxEngine::MathJaxEngine() = default;

MathJaxEngine::~MathJaxEngine()
{
    m_typeset = QJSValue();
}

QString MathJaxEngine::resourceRoot()
{
    return QStringLiteral(":") + kScriptsPrefix;
}

bool MathJaxEngine::start(QString *error)
{
    quietScriptCompiler();
    m_host = std::make_unique<MathJaxHost>(js());
    js()->globalObject().setProperty(QStringLiteral("__host"), js()->newQObject(m_host.get()));
    // An object without a parent that is wrapped by newQObject() would belong to the script
    // engine, whose garbage collector could delete it. m_host owns it, so C++ ownership must be
    // set explicitly.
    QJSEngine::setObjectOwnership(m_host.get(), QJSEngine::CppOwnership);

    QFile bootstrap(QStringLiteral(":/ploq/mathjax/bootstrap.js"));
    if (!bootstrap.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("MathJax is not bundled with this build");
        return false;
    }
    const QJSValue config
        = js()->evaluate(QString::fromUtf8(bootstrap.readAll()), QStringLiteral("qrc:/ploq/mathjax/bootstrap.js"));
    if (config.isError()) {
        *error = config.toString();
        return false;
    }

    // startup.js holds the loader; it loads the rest through __host.load.
    const QJSValue started = m_host->load(kScriptsPrefix + QStringLiteral("startup.js"));
    if (started.isError()) {
        *error = started.toString();
        return false;
    }

    // Promise reactions run from the event loop: spin one until MathJax says it is
    // ready. QThread::quit() on shutdown ends this loop too.
    if (!m_host->isDone()) {
        // finished() may already have run while startup.js was being evaluated. Its done() signal
        // would then have come before this connection, and the loop would wait for the whole
        // timeout, hence the isDone() test first.
        QEventLoop loop;
        QObject::connect(m_host.get(), &MathJaxHost::done, &loop, &QEventLoop::quit);
        // The loop is the timer's context object, so a timeout still pending when the loop goes
        // out of scope does nothing.
        QTimer::singleShot(kStartupTimeoutMs, &loop, &QEventLoop::quit);
        if (!QThread::currentThread()->isInterruptionRequested())
            loop.exec();
    }
    // The loop ends on done(), on the timeout or when the thread quits; m_done is what tells a
    // real report from the other two.
    if (!m_host->isDone()) {
        *error = QThread::currentThread()->isInterruptionRequested() ? QStringLiteral("start-up interrupted")
                                                                     : QStringLiteral("MathJax did not start in time");
        return false;
    }
    if (!m_host->ok()) {
        *error = m_host->message();
        return false;
    }
    m_typeset = js()->globalObject().property(QStringLiteral("ploqTypeset"));
    if (!m_typeset.isCallable()) {
        *error = QStringLiteral("MathJax bootstrap has no typeset function");
        return false;
    }
    return true;
}

bool MathJaxEngine::toSvg(const QString &tex, bool display, QString *svg, QString *error)
{
    if (!m_typeset.isCallable()) {
        *error = QStringLiteral("MathJax is not running");
        return false;
    }
    const QJSValue result = m_typeset.call({QJSValue(tex), QJSValue(display)});
    // A result that is not a string counts as a failure too, with its text form as the error, so
    // *svg is written only on success.
    if (result.isError() || !result.isString()) {
        *error = result.toString();
        return false;
    }
    *svg = result.toString();
    return true;
}

} // namespace ploq::formatting

#include "mathjaxengine.moc"
