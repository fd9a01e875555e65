#pragma once

// MathJax 3 in a QJSEngine. Lives on the typesetter's worker thread; the
// component files come from the app's resources (bundled at build time).

#include "scriptthread.h"

#include <QJSValue>

#include <memory>

namespace ploq::formatting {

class MathJaxHost;

class MathJaxEngine final : public ScriptEngineBase
{
public:
    MathJaxEngine();
    ~MathJaxEngine() override;

    // Loads the components and waits (in a local event loop, as MathJax's
    // start-up is promise based) until MathJax is ready.
    bool start(QString *error) override;

    // TeX -> SVG text. TeX errors are not failures: they come back drawn the
    // way MathJax shows them. false only when the script itself threw.
    bool toSvg(const QString &tex, bool display, QString *svg, QString *error);

    // Resource folder of the bundled MathJax files.
    static QString resourceRoot();

private:
    std::unique_ptr<MathJaxHost> m_host;
    QJSValue m_typeset;
};

} // namespace ploq::formatting
