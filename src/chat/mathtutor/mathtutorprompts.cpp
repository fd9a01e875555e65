/*
 * Serves a fixed table of prompt pairs to QML as a flat, read-only list model. The table is static
 * and shared between model instances, so rows do not change at run time and no reset or change
 * signal is sent. Views name a field by its role name, and the texts come back as untranslated
 * keys, so translation happens at the point of use. Every row also carries the same tutor pointer,
 * so a delegate can report a click without a separate property.
 */
#include "mathtutorprompts.h"

#include "chat/home/homescreenviewmodel.h"
#include "mathtutor.h"

#include <QtCore/qcoreapplication.h>

// Hands out a reference to one function-local table, so rowCount and data can call it each time
// without copying. A model row is simply a position in this list: reordering the entries changes
// which prompt a given row number means.
const QList<MathTutorPromptModel::Prompt> &MathTutorPromptModel::prompts()
{
    // Built once, on the first call. QT_TRANSLATE_NOOP only marks a literal for extraction under
    // the context "Ploq" and leaves the plain literal, so a lookup must use that context and
    // exactly this text; editing a text makes a new key and loses its existing translations.
    // Adjacent literals are joined as they stand, hence the space that ends each piece: without it
    // "quadratic" and "equations" could run together.
    static const QList<Prompt> list {
        {QT_TRANSLATE_NOOP("Ploq", "Master solving quadratic equations."),
         QT_TRANSLATE_NOOP("Ploq",
                           "Explain how to solve quadratic equations step by step. Cover methods such as factoring, "
                           "completing the square, and the quadratic formula. Include worked examples, explain when "
                           "each method is appropriate, and highlight common mistakes to avoid.")},
        {QT_TRANSLATE_NOOP("Ploq", "Understand the Pythagorean theorem with examples."),
         QT_TRANSLATE_NOOP("Ploq",
                           "Explain the Pythagorean theorem in simple terms. Describe how it applies to right-angled "
                           "triangles, demonstrate the formula with practical examples, and provide practice "
                           "questions with step-by-step solutions.")},
        {QT_TRANSLATE_NOOP("Ploq", "Work through an algebra problem step by step."),
         QT_TRANSLATE_NOOP("Ploq",
                           "Solve the algebra problem by showing every step clearly. Explain the reasoning behind "
                           "each step, simplify the expressions carefully, and verify that the final answer is "
                           "correct.")},
        {QT_TRANSLATE_NOOP("Ploq", "Learn fractions through simple examples."),
         QT_TRANSLATE_NOOP("Ploq",
                           "Teach the fundamentals of fractions in a beginner-friendly way. Explain equivalent "
                           "fractions, simplifying fractions, comparing fractions, and performing basic operations "
                           "using clear examples and practice exercises.")},
        {QT_TRANSLATE_NOOP("Ploq", "Calculate the area of a circle accurately."),
         QT_TRANSLATE_NOOP("Ploq",
                           "Calculate the area of a circle using the provided radius. Show the complete formula, "
                           "explain each calculation step, substitute the values correctly, and provide the final "
                           "answer with the appropriate units.")},
        {QT_TRANSLATE_NOOP("Ploq", "Simplify algebraic expressions with ease."),
         QT_TRANSLATE_NOOP("Ploq",
                           "Simplify the given algebraic expression step by step. Combine like terms, apply "
                           "algebraic rules where necessary, and explain each transformation until the simplest "
                           "form is reached.")},
        {QT_TRANSLATE_NOOP("Ploq", "Convert decimals into simplified fractions."),
         QT_TRANSLATE_NOOP("Ploq",
                           "Explain how to convert decimal numbers into fractions using a clear, step-by-step "
                           "approach. Include examples for terminating and repeating decimals, and demonstrate how "
                           "to simplify the final fraction.")},
        {QT_TRANSLATE_NOOP("Ploq", "Learn the fundamentals of polynomial factoring."),
         QT_TRANSLATE_NOOP("Ploq",
                           "Teach how to factor polynomials step by step. Explain common factoring techniques, "
                           "including finding the greatest common factor, factoring trinomials, and recognizing "
                           "special patterns, with worked examples.")},
        {QT_TRANSLATE_NOOP("Ploq", "Build a strong foundation in linear equations."),
         QT_TRANSLATE_NOOP("Ploq",
                           "Provide a beginner-friendly introduction to linear equations. Explain variables, "
                           "constants, coefficients, and how to solve one-variable linear equations using "
                           "step-by-step examples and practice questions.")},
        {QT_TRANSLATE_NOOP("Ploq", "Learn to calculate percentage increase."),
         QT_TRANSLATE_NOOP("Ploq",
                           "Explain how to calculate percentage increase using the correct formula. Walk through "
                           "each step with practical examples, explain how to interpret the results, and include "
                           "practice exercises.")},
        {QT_TRANSLATE_NOOP("Ploq", "Explore the basics of probability."),
         QT_TRANSLATE_NOOP("Ploq",
                           "Introduce the concept of probability in simple language. Explain outcomes, events, "
                           "sample spaces, and probability formulas using everyday examples, followed by practice "
                           "questions with solutions.")},
        {QT_TRANSLATE_NOOP("Ploq", "Understand ratios and proportions clearly."),
         QT_TRANSLATE_NOOP("Ploq",
                           "Explain ratios and proportions in a clear and easy-to-understand way. Show how to "
                           "simplify ratios, solve proportion problems, and apply these concepts to real-life "
                           "situations with worked examples.")},
    };
    return list;
}

MathTutorPromptModel::MathTutorPromptModel(MathTutor *tutor, QObject *parent)
    : QAbstractListModel(parent)
    , m_tutor(tutor)
{
}

int MathTutorPromptModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent gives 0; only the invalid root index gets the table
    // size.
    return parent.isValid() ? 0 : int(prompts().size());
}

QVariant MathTutorPromptModel::data(const QModelIndex &index, int role) const
{
    // Refuses an invalid index, one of another model and one out of range, so at() below stays
    // inside the table: with twelve entries row 11 passes, while row 12 gives an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Prompt &p = prompts().at(index.row());
    switch (role) {
    case ShortTextRole:
    case Qt::DisplayRole:
        return QString::fromUtf8(p.shortText);
    case LongTextRole:
        return QString::fromUtf8(p.longText);
    case TutorRole:
        // The QPointer turns null when the tutor is destroyed, so a delegate then gets a null
        // pointer, not a dangling one.
        return QVariant::fromValue(m_tutor.data());
    default:
        return {};
    }
}

QHash<int, QByteArray> MathTutorPromptModel::roleNames() const
{
    // Replaces the default names, so QML reaches the title as "shortText" and not as "display",
    // though data answers both roles.
    return {{ShortTextRole, "shortText"}, {LongTextRole, "longText"}, {TutorRole, "tutor"}};
}
