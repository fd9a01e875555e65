#include "formattingservices.h"

#include "formatting/code/codehighlighter.h"
#include "formatting/math/mathtypesetter.h"

#include <QCoreApplication>

namespace ploq::formatting {

QPointer<MathTypesetter> FormattingServices::s_math;
QPointer<CodeHighlighter> FormattingServices::s_code;

void FormattingServices::install(MathTypesetter *math, CodeHighlighter *code)
{
    s_math = math;
    s_code = code;
}

MathTypesetter *FormattingServices::math()
{
    if (!s_math && QCoreApplication::instance())
        s_math = new MathTypesetter(QCoreApplication::instance());
    return s_math;
}

CodeHighlighter *FormattingServices::code()
{
    if (!s_code && QCoreApplication::instance())
        s_code = new CodeHighlighter(QCoreApplication::instance());
    return s_code;
}

} // namespace ploq::formatting
