#pragma once

// An answer shown by the real FormattingView in an offscreen Qt Quick window:
// used by render-answer, the answer view tests and the answer view benchmark.

#include <QImage>
#include <QString>

#include <memory>

class AppThemeManager;
class Localizer;
class QQuickItem;
class QQuickView;

namespace ploq::formatting {

class CodeHighlighter;
class FormattedContentRenderer;
class MathTypesetter;

class AnswerHost
{
public:
    struct Options
    {
        int width = 800;
        bool dark = false;
        int padding = 16;
        bool services = true; // typeset math and highlight code
        int viewportHeight = 900; // the window; the answer scrolls inside it
    };

    explicit AnswerHost(const Options &options);
    ~AnswerHost();

    // Builds the window; false with a message when the QML does not load.
    bool load(QString *error);
    // Waits until the math typesetter and the highlighter have started.
    bool waitForServices(int timeoutMs);

    void setText(const QString &text);
    FormattedContentRenderer *renderer() const;
    QQuickItem *answerView() const;
    QQuickView *window() const { return m_view.get(); }

    // Runs the event loop until the pieces model has been quiet for `quietMs`
    // (late formula images and highlights included), at most `maxMs`.
    void settle(int quietMs, int maxMs);
    // Renders the whole answer (the window grows to it for the picture).
    QImage grab();
    // Scrolls the answer so that its point `y` is at the window's top (the
    // end is no longer followed), and renders the window as it is.
    void scrollTo(qreal y);
    QImage grabViewport();
    // Runs the event loop until the answer view has made the items of the
    // pieces in view.
    void finishItems();

private:
    Options m_options;
    std::unique_ptr<AppThemeManager> m_theme;
    std::unique_ptr<Localizer> m_localizer;
    std::unique_ptr<MathTypesetter> m_math;
    std::unique_ptr<CodeHighlighter> m_code;
    std::unique_ptr<QQuickView> m_view;
    QQuickItem *m_answer = nullptr;
    FormattedContentRenderer *m_renderer = nullptr;
};

} // namespace ploq::formatting
