#pragma once

// The math typesetter and the code highlighter that answer views use. The app
// makes both at start and installs them here before loading QML; when none
// was installed, the first view makes its own, owned by the application.

#include <QPointer>

namespace ploq::formatting {

class CodeHighlighter;
class MathTypesetter;

class FormattingServices
{
public:
    static void install(MathTypesetter *math, CodeHighlighter *code);

    static MathTypesetter *math();
    static CodeHighlighter *code();

private:
    static QPointer<MathTypesetter> s_math;
    static QPointer<CodeHighlighter> s_code;
};

} // namespace ploq::formatting
