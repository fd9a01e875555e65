#pragma once

// The formatted answer's renderer: holds the inputs of the answer view, keeps
// the last render (the memo) and shows it through a PiecesModel.
//
// content() is the memo: the same four inputs give the very same result
// without parsing. A text that extends the last one reuses the blocks that
// can no longer change (AnswerFormatter). While text changes quickly, as it
// does while an answer streams, the model is updated at most once per frame;
// the last update always shows the last text, and flush() applies a pending
// one at once. The updates of a growing answer, and any update that has
// much text to parse (a long answer opened), are formatted on a worker
// thread, one job at a time per renderer, so that the window never waits for
// them; a small new text is formatted at once.

#include "answerformatter.h"
#include "piecesmodel.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ploq::formatting {

class FormattedContentRenderer : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(bool extractPreviews READ extractPreviews WRITE setExtractPreviews NOTIFY extractPreviewsChanged FINAL)
    Q_PROPERTY(int options READ options WRITE setOptions NOTIFY optionsChanged FINAL)
    Q_PROPERTY(qreal fontScale READ fontScale WRITE setFontScale NOTIFY fontScaleChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged FINAL)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged FINAL)
    // Colour of a formula's TeX error (invalid: MathJax's own red).
    Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor NOTIFY errorColorChanged FINAL)
    Q_PROPERTY(ploq::formatting::PiecesModel *pieces READ pieces CONSTANT FINAL)
    // Optional: take the text from a role of a list model row (the chat's rows)
    // in C++, so that a streamed answer is never copied into JavaScript.
    Q_PROPERTY(QAbstractItemModel *sourceModel READ sourceModel WRITE setSourceModel NOTIFY sourceChanged FINAL)
    Q_PROPERTY(int sourceRow READ sourceRow WRITE setSourceRow NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QString sourceRole READ sourceRole WRITE setSourceRole NOTIFY sourceChanged FINAL)
public:
    static constexpr int kFrameMs = 16;
    // The least time between two updates of a growing answer.
    static constexpr int kGrowingMs = 33;
    // The same for an answer arriving faster than anyone reads (more than
    // kFastCharsPerSecond since the last update): it shows the same text in
    // fewer, larger steps (ten a second), for less than half the cost.
    static constexpr int kFastGrowingMs = 100;
    static constexpr int kFastCharsPerSecond = 3600;
    // Characters to parse from which an update is formatted off the GUI thread.
    static constexpr qsizetype kWorkerChars = 8192;
    // While more formulas are being typeset, those that arrived are shown
    // together at most this often: a long answer's formulas, typeset one by
    // one after it streamed, would otherwise cost the window a frame each.
    static constexpr int kMathBatchMs = 250;

    explicit FormattedContentRenderer(QObject *parent = nullptr);
    ~FormattedContentRenderer() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool extractPreviews() const { return m_extractPreviews; }
    void setExtractPreviews(bool extract);
    int options() const { return int(m_options.rawValue); }
    void setOptions(int options);
    qreal fontScale() const { return m_fontScale; }
    void setFontScale(qreal scale);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    QColor errorColor() const { return m_errorColor; }
    void setErrorColor(const QColor &color);

    PiecesModel *pieces() { return &m_model; }

    QAbstractItemModel *sourceModel() const { return m_sourceModel; }
    void setSourceModel(QAbstractItemModel *model);
    int sourceRow() const { return m_sourceRow; }
    void setSourceRow(int row);
    QString sourceRole() const { return m_sourceRoleName; }
    void setSourceRole(const QString &role);

    // The memo: returns the last render when the inputs are those of the
    // last render, otherwise renders and remembers.
    const FormattedContent &content(const QString &text, bool extractPreviews, md::ParseOptions options,
                                    qreal fontScale);

    // Shows the current inputs now, if an update is pending.
    Q_INVOKABLE void flush();
    // Opens a link of the answer (http, https and mailto only).
    Q_INVOKABLE bool openLink(const QString &href);

    // Whether a render is being formatted on the worker thread.
    bool isFormatting() const { return m_jobRunning; }

    // Use no typesetter or highlighter (formulas and code stay plain).
    void setServicesEnabled(bool enabled);

    // Figures for tests and the benchmark.
    int renderCount() const { return m_renderCount; }
    int modelUpdateCount() const { return m_updateCount; }
    // Time spent formatting: parsing, walking and building the rows' rich
    // text (not the views' layout), in ns of CPU time.
    qint64 formattingNs() const { return m_formattingNs + m_model.deriveNs(); }
    const AnswerFormatter &formatter()
    {
        waitForJob();
        return m_formatter;
    }

    void classBegin() override;
    void componentComplete() override;

signals:
    void textChanged();
    void extractPreviewsChanged();
    void optionsChanged();
    void fontScaleChanged();
    void textColorChanged();
    void darkChanged();
    void errorColorChanged();
    void sourceChanged();
    // The model shows a new render.
    void updated();

private:
    struct Job
    {
        FormattedContent content;
        qint64 ns = 0;
    };

    void schedule();
    void apply(bool allowWorker = true);
    void show(const FormattedContent &content);
    void finishJob();
    void waitForJob();
    void attachServices();
    void updateContext();
    void readSource();
    void showArrivedMath();

    QString m_text;
    bool m_extractPreviews = false;
    md::ParseOptions m_options = md::chatAnswerParseOptions;
    qreal m_fontScale = 1.0;
    QColor m_textColor = QColor(0x1c, 0x1c, 0x1e);
    bool m_dark = false;
    QColor m_errorColor;

    // The memo of the last render.
    std::optional<QString> m_renderedText;
    bool m_renderedExtractPreviews = false;
    quint64 m_renderedOptions = 0;
    qreal m_renderedFontScale = 1.0;
    std::optional<FormattedContent> m_rendered;

    QPointer<QAbstractItemModel> m_sourceModel;
    int m_sourceRow = -1;
    QString m_sourceRoleName = QStringLiteral("response");
    int m_sourceRole = -1;

    AnswerFormatter m_formatter; // used by the worker while a job runs
    QFutureWatcher<Job> m_job;
    bool m_jobRunning = false;
    QString m_jobText;
    bool m_jobExtractPreviews = false;
    md::ParseOptions m_jobOptions;
    qreal m_jobFontScale = 1.0;
    PiecesModel m_model;
    QTimer m_frameTimer;
    QTimer m_mathBatch;
    QSet<QString> m_arrivedMath;
    QElapsedTimer m_sinceUpdate;
    bool m_pending = false;
    bool m_complete = true;
    bool m_servicesEnabled = true;
    bool m_servicesAttached = false;
    int m_renderCount = 0;
    int m_updateCount = 0;
    qint64 m_formattingNs = 0;
    // Whether the answer grew faster than kFastCharsPerSecond up to the last update.
    bool m_fastGrowth = false;
};

} // namespace ploq::formatting
