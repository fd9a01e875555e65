#pragma once

// The math typesetter and the code highlighter that answer views use. The app
// installs both once; null pointers install "none" (views then show formulas
// and code as plain text). A lookup before any installation stops the process.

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
    static bool s_installed;
};

} // namespace ploq::formatting
