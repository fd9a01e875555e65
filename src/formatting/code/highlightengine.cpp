/*
 * Runs highlight.js in a Qt script engine and turns its HTML into styled runs. start must succeed
 * first: it loads the theme and both scripts and keeps the global ploqHighlight function, which
 * highlight then calls for each piece of code. Script errors, unknown languages and output that
 * does not match the input all end as an empty result.
 */
#include "highlightengine.h"

#include "hljshtml.h"

#include <QFile>
#include <QJSEngine>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHighlightJs, PLOQ_APP_ID ".HighlightJs")

namespace ploq::formatting {

HighlightEngine::HighlightEngine(const QString &scriptPath)
    : m_scriptPath(scriptPath)
{
}

HighlightEngine::~HighlightEngine()
{
    m_highlight = QJSValue();
}

QString HighlightEngine::defaultScriptPath()
{
    return QStringLiteral(":/ploq/highlightjs/highlight.min.js");
}

bool HighlightEngine::start(QString *error)
{
    quietScriptCompiler();
    m_theme = CodeTheme::xcode();
    if (m_theme.isEmpty()) {
        *error = QStringLiteral("the xcode theme is not bundled with this build");
        return false;
    }
    // Both scripts share one global object and run in this order; the first failure ends the start
    // and names the script's path.
    const QString scripts[] = {m_scriptPath, QStringLiteral(":/ploq/highlightjs/bootstrap.js")};
    for (const QString &path : scripts) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(path);
            return false;
        }
        const QJSValue result = js()->evaluate(QString::fromUtf8(file.readAll()), path);
        if (result.isError()) {
            *error = QStringLiteral("%1: %2").arg(path, result.toString());
            return false;
        }
    }
    m_highlight = js()->globalObject().property(QStringLiteral("ploqHighlight"));
    // Scripts can run without error and still leave nothing usable, so the function and at least
    // one language must be present.
    if (!m_highlight.isCallable() || languages().isEmpty()) {
        *error = QStringLiteral("highlight.js did not set up");
        return false;
    }
    return true;
}

QStringList HighlightEngine::languages() const
{
    // A script error gives an empty list, which start treats as a failed setup.
    const QJSValue list = js()->evaluate(QStringLiteral("hljs.listLanguages()"));
    return list.isError() ? QStringList() : list.toVariant().toStringList();
}

std::optional<HighlightedCode> HighlightEngine::highlight(const QString &code, const QString &language)
{
    if (!m_highlight.isCallable())
        return std::nullopt;
    const QJSValue result = m_highlight.call({QJSValue(code), QJSValue(language)});
    if (result.isError()) {
        qCDebug(lcHighlightJs).noquote() << "highlight.js failed:" << result.toString();
        return std::nullopt;
    }
    if (!result.isObject())
        return std::nullopt; // unknown language
    // The original code goes in beside the HTML so that the runs can be checked against it;
    // without a match there is no result, since run offsets would point at the wrong characters.
    auto out = runsFromHighlightHtml(result.property(QStringLiteral("html")).toString(), code, m_theme);
    if (!out) {
        qCDebug(lcHighlightJs) << "highlight.js output did not reproduce the code";
        return std::nullopt;
    }
    // Taken from the script's answer rather than the argument, which is empty when the language
    // was to be detected.
    out->language = result.property(QStringLiteral("language")).toString();
    return out;
}

} // namespace ploq::formatting
