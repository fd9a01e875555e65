/*
 * Keeps the process-wide math typesetter and code highlighter that views look up; install() has to
 * run before either getter.
 */
#include "formattingservices.h"

#include "formatting/code/codehighlighter.h"
#include "formatting/math/mathtypesetter.h"

#include "common/serviceslot.h"

namespace ploq::formatting {

// Weak pointers: a service destroyed after install() reads as null from then on, while s_installed
// stays true.
QPointer<MathTypesetter> FormattingServices::s_math;
QPointer<CodeHighlighter> FormattingServices::s_code;
bool FormattingServices::s_installed = false;

void FormattingServices::install(MathTypesetter *math, CodeHighlighter *code)
{
    s_math = math;
    s_code = code;
    s_installed = true;
}

MathTypesetter *FormattingServices::math()
{
    if (!s_installed)
        ploq::missingService("FormattingServices");
    return s_math;
}

CodeHighlighter *FormattingServices::code()
{
    if (!s_installed)
        ploq::missingService("FormattingServices");
    return s_code;
}

} // namespace ploq::formatting
