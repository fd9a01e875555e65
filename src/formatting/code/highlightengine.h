#pragma once

// highlight.js 11 in a QJSEngine (with the build-time fixes for Qt's engine).
// Lives on the highlighter's worker thread.

#include "codetheme.h"
#include "formatting/math/scriptthread.h"
#include "highlightedcode.h"

#include <QJSValue>

#include <memory>
#include <optional>

namespace ploq::formatting {

class HighlightEngine final : public ScriptEngineBase
{
public:
    // The bundled (fixed) highlight.min.js; tests may pass another file.
    explicit HighlightEngine(const QString &scriptPath = defaultScriptPath());
    ~HighlightEngine() override;

    bool start(QString *error) override;

    // Highlighted code in the theme's colours, or nullopt: unknown language,
    // a highlight.js error, or output that does not reproduce the input.
    // An empty language detects one.
    std::optional<HighlightedCode> highlight(const QString &code, const QString &language);

    QStringList languages() const;

    static QString defaultScriptPath();

private:
    QString m_scriptPath;
    CodeTheme m_theme;
    QJSValue m_highlight;
};

} // namespace ploq::formatting
