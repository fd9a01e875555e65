/*
 * Turns the inputs of an answer view into pieces and hands them to the model, no more often than
 * the update intervals allow. Setters of what is parsed go through schedule, which calls apply now
 * or by timer; apply formats on the spot or starts a job whose end, finishJob, stores the result.
 * Both ways fill the same memo and end in show. The formatter is shared with the worker, so code
 * on the GUI thread has to wait for a running job before it touches it. Colours skip all this and
 * reach the model through its context.
 */
#include "formattedcontentrenderer.h"

#include "cpuclock.h"
#include "formattingfonts.h"
#include "formattingimages.h"
#include "formattingservices.h"
#include "freedmemory.h"
#include "linkpolicy.h"

#include "formatting/math/mathtypesetter.h"

#include <QQmlEngine>
#include <QThreadPool>
#include <QtConcurrent/qtconcurrenttask.h>

#include <limits>

namespace ploq::formatting {

namespace {

Q_GLOBAL_STATIC(QThreadPool, s_pool)

// One thread formats for every answer view, a job at a time.
QThreadPool *formattingPool()
{
    // With a single thread the jobs of all renderers queue here, which is what gives their
    // priorities an effect.
    QThreadPool *pool = s_pool();
    pool->setMaxThreadCount(1);
    return pool;
}

// The latest job started is formatted first: it belongs to the view made
// last, which is the one the user has just scrolled or switched to.
int nextJobPriority()
{
    static int next = 0;
    // Stops at the largest int, where one more step would overflow; jobs from then on share one
    // priority.
    return next < std::numeric_limits<int>::max() ? ++next : next;
}

} // namespace

FormattedContentRenderer::FormattedContentRenderer(QObject *parent)
    : QObject(parent)
    , m_model(this)
{
    m_frameTimer.setSingleShot(true);
    // A coarse timer may fire up to 5% early: the update intervals are minimums.
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] { apply(); });
    connect(&m_job, &QFutureWatcher<Job>::finished, this, &FormattedContentRenderer::finishJob);
    m_mathBatch.setSingleShot(true);
    m_mathBatch.setInterval(kMathBatchMs);
    connect(&m_mathBatch, &QTimer::timeout, this, &FormattedContentRenderer::showArrivedMath);
    updateContext();
}

FormattedContentRenderer::~FormattedContentRenderer()
{
    // The job uses the formatter.
    m_job.waitForFinished();
    FreedMemory::releaseSoon();
}

void FormattedContentRenderer::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    schedule();
}

void FormattedContentRenderer::setExtractPreviews(bool extract)
{
    if (extract == m_extractPreviews)
        return;
    m_extractPreviews = extract;
    emit extractPreviewsChanged();
    schedule();
}

void FormattedContentRenderer::setOptions(int options)
{
    if (quint64(options) == m_options.rawValue)
        return;
    m_options = {quint64(options)};
    emit optionsChanged();
    schedule();
}

void FormattedContentRenderer::setFontScale(qreal scale)
{
    if (scale == m_fontScale)
        return;
    m_fontScale = scale;
    emit fontScaleChanged();
    schedule();
}

// A colour changes nothing that was parsed, so it needs no schedule: the model gets a new context
// instead.
void FormattedContentRenderer::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    emit textColorChanged();
    updateContext();
}

void FormattedContentRenderer::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
    updateContext();
}

void FormattedContentRenderer::setErrorColor(const QColor &color)
{
    if (color == m_errorColor)
        return;
    m_errorColor = color;
    emit errorColorChanged();
    updateContext();
}

// Enabling only permits the services. They are attached by the next apply, and until then the
// context holds no typesetter.
void FormattedContentRenderer::setServicesEnabled(bool enabled)
{
    m_servicesEnabled = enabled;
    if (!enabled) {
        m_model.setCodeHighlighter(nullptr);
        m_servicesAttached = false;
    }
    updateContext();
}

void FormattedContentRenderer::updateContext()
{
    RunHtmlContext context = m_model.context();
    context.textColor = m_textColor;
    // The system red of the light and dark appearances.
    context.red = m_dark ? QColor(0xff, 0x45, 0x3a) : QColor(0xff, 0x3b, 0x30);
    context.errorColor = m_errorColor;
    // The typesetter is handed over only once attachServices has set its flag, after which
    // arriving formulas are listened for.
    context.math = m_servicesEnabled && m_servicesAttached ? FormattingServices::math() : nullptr;
    m_model.setContext(context);
    m_model.setDark(m_dark);
}

void FormattedContentRenderer::attachServices()
{
    if (m_servicesAttached || !m_servicesEnabled)
        return;
    // Set before updateContext below, which reads it to decide whether the context gets the
    // typesetter.
    m_servicesAttached = true;
    if (MathTypesetter *math = FormattingServices::math()) {
        connect(math, &MathTypesetter::finished, this, [this, math](const QString &key, const MathResult &) {
            m_arrivedMath.insert(key);
            // A formula that comes alone is shown at once.
            if (math->pendingCount() == 0)
                showArrivedMath();
            else if (!m_mathBatch.isActive())
                m_mathBatch.start();
        });
    }
    m_model.setCodeHighlighter(FormattingServices::code());
    updateContext();
}

void FormattedContentRenderer::setSourceModel(QAbstractItemModel *model)
{
    if (model == m_sourceModel)
        return;
    if (m_sourceModel)
        disconnect(m_sourceModel, nullptr, this, nullptr);
    m_sourceModel = model;
    if (m_sourceModel) {
        connect(m_sourceModel, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                    // An empty role list means that any role may have changed, so it counts as a
                    // match.
                    if (m_sourceRow >= from.row() && m_sourceRow <= to.row()
                        && (roles.isEmpty() || roles.contains(m_sourceRole)))
                        readSource();
                });
        connect(m_sourceModel, &QAbstractItemModel::modelReset, this, &FormattedContentRenderer::readSource);
        connect(m_sourceModel, &QAbstractItemModel::layoutChanged, this, &FormattedContentRenderer::readSource);
        // The source row is a fixed number: rows inserted or removed above it put another row's
        // text there, so it is read again.
        connect(m_sourceModel, &QAbstractItemModel::rowsInserted, this, &FormattedContentRenderer::readSource);
        connect(m_sourceModel, &QAbstractItemModel::rowsRemoved, this, &FormattedContentRenderer::readSource);
    }
    emit sourceChanged();
    readSource();
}

void FormattedContentRenderer::setSourceRow(int row)
{
    if (row == m_sourceRow)
        return;
    m_sourceRow = row;
    emit sourceChanged();
    readSource();
}

void FormattedContentRenderer::setSourceRole(const QString &role)
{
    if (role == m_sourceRoleName)
        return;
    m_sourceRoleName = role;
    emit sourceChanged();
    readSource();
}

void FormattedContentRenderer::readSource()
{
    if (!m_sourceModel)
        return;
    // Looked up at each read, as the model or the role name may have changed since; an unknown
    // name gives -1.
    m_sourceRole = m_sourceModel->roleNames().key(m_sourceRoleName.toUtf8(), -1);
    const QModelIndex index = m_sourceModel->index(m_sourceRow, 0);
    // Without a valid role and row the last text stays; it is not replaced by an empty one.
    if (m_sourceRole < 0 || !index.isValid())
        return;
    setText(index.data(m_sourceRole).toString());
}

void FormattedContentRenderer::showArrivedMath()
{
    m_mathBatch.stop();
    if (m_arrivedMath.isEmpty())
        return;
    // The set is emptied before the model is refreshed, so keys that arrive from then on belong to
    // the next batch.
    const QSet<QString> keys = std::exchange(m_arrivedMath, {});
    m_model.refreshMath(keys);
}

// The reference leads into the memo and holds until the next render replaces it.
const FormattedContent &FormattedContentRenderer::content(const QString &text, bool extractPreviews,
                                                          md::ParseOptions options, qreal fontScale)
{
    // Comes before the comparison because the end of a job rewrites the memo, and because the
    // formatter must not be used by two threads at once.
    waitForJob();
    if (m_rendered && m_renderedText && *m_renderedText == text && m_renderedExtractPreviews == extractPreviews
        && m_renderedOptions == options.rawValue && m_renderedFontScale == fontScale)
        return *m_rendered;
    ++m_renderCount;
    m_rendered = m_formatter.format(text, extractPreviews, options, fontScale);
    m_renderedText = text;
    m_renderedExtractPreviews = extractPreviews;
    m_renderedOptions = options.rawValue;
    m_renderedFontScale = fontScale;
    return *m_rendered;
}

void FormattedContentRenderer::schedule()
{
    // Set even if nothing can start now: finishJob reads it to go on with newer inputs, and flush
    // to see whether there is work.
    m_pending = true;
    // A running job's end schedules the next update, timed from when it is
    // shown; a timer started now would count from the update before.
    if (!m_complete || m_frameTimer.isActive() || m_jobRunning)
        return;
    // Each update parses the answer's open end again: while the answer grows
    // its updates come at most every other frame, which halves that work and
    // still shows the text arriving smoothly.
    const bool growing = m_renderedText && m_text.size() > m_renderedText->size();
    // If a growing answer was last shown 20 ms ago, 13 of its 33 ms remain and the timer waits for
    // those; after 40 ms it is applied at once.
    const qint64 interval = !growing ? kFrameMs : m_fastGrowth ? kFastGrowingMs : kGrowingMs;
    if (!m_sinceUpdate.isValid() || m_sinceUpdate.elapsed() >= interval)
        apply();
    else
        m_frameTimer.start(int(interval - m_sinceUpdate.elapsed()));
}

void FormattedContentRenderer::flush()
{
    waitForJob();
    if (!m_pending)
        return;
    // The timer may have been started just now, by the job's end inside waitForJob. Stopped, it
    // does not apply the same inputs a second time.
    m_frameTimer.stop();
    // Without the worker, the model shows the inputs by the time this returns.
    apply(false);
}

void FormattedContentRenderer::apply(bool allowWorker)
{
    if (m_jobRunning) {
        // The job's end applies the latest inputs.
        m_pending = true;
        return;
    }
    m_pending = false;
    FormattingFonts::ensureLoaded();
    attachServices();
    const bool memo = m_rendered && m_renderedText && *m_renderedText == m_text
        && m_renderedExtractPreviews == m_extractPreviews && m_renderedOptions == m_options.rawValue
        && m_renderedFontScale == m_fontScale;
    // What the formatter would parse: the text after its final blocks when
    // the text goes on from the last one, else all of it.
    const bool continues = m_renderedText && m_renderedOptions == m_options.rawValue
        && m_renderedFontScale == m_fontScale && m_text.startsWith(*m_renderedText);
    // A text of 50,000 characters that goes on from the last one, with 48,000 of them in final
    // blocks, leaves 2,000 to parse.
    const qsizetype work = continues ? m_text.size() - m_formatter.frozenLength() : m_text.size();
    // Compared as characters times 1000 against the limit times milliseconds, without a division.
    // 200 new characters in 33 ms give 200,000 against 118,800, which is fast; 100 give 100,000,
    // which is not. An elapsed time of 0 counts as 1 ms, else a single new character would be
    // fast.
    m_fastGrowth = continues && m_sinceUpdate.isValid()
        && (m_text.size() - m_renderedText->size()) * 1000
            > kFastCharsPerSecond * std::max<qint64>(m_sinceUpdate.elapsed(), 1);
    // A growing answer is formatted off the GUI thread too: each of its many
    // updates then costs the window only the rows that changed.
    if (allowWorker && !memo && (continues || work >= kWorkerChars)) {
        m_jobRunning = true;
        // The setters may change the inputs while the job runs. These copies record what it was
        // really given, and finishJob files the result under them.
        m_jobText = m_text;
        m_jobExtractPreviews = m_extractPreviews;
        m_jobOptions = m_options;
        m_jobFontScale = m_fontScale;
        // The job works on this object's own formatter, so the renderer must outlive it; the
        // destructor waits for that reason.
        AnswerFormatter *formatter = &m_formatter;
        m_job.setFuture(QtConcurrent::task([formatter, text = m_jobText, extract = m_jobExtractPreviews,
                                            options = m_jobOptions, scale = m_jobFontScale] {
                            const CpuClock clock;
                            Job job;
                            job.content = formatter->format(text, extract, options, scale);
                            job.ns = clock.nsecsElapsed();
                            return job;
                        })
                            .onThreadPool(*formattingPool())
                            .withPriority(nextJobPriority())
                            .spawn());
        return;
    }
    const CpuClock clock;
    // With unchanged inputs this returns the memo without parsing, and the model is still given
    // its pieces below.
    const FormattedContent &c = content(m_text, m_extractPreviews, m_options, m_fontScale);
    m_formattingNs += clock.nsecsElapsed();
    show(c);
}

void FormattedContentRenderer::show(const FormattedContent &content)
{
    m_model.setPieces(content.pieces);
    ++m_updateCount;
    // The intervals count from the moment a render is shown, not from when its formatting began.
    m_sinceUpdate.start();
    emit updated();
}

void FormattedContentRenderer::finishJob()
{
    // waitForJob may have taken the result already; a finished signal that comes after it then
    // finds no job running and does nothing.
    if (!m_jobRunning)
        return;
    // Cleared before show, so that whoever reacts to updated() may call flush or content without
    // waiting for this job again.
    m_jobRunning = false;
    Job job = m_job.result();
    ++m_renderCount;
    m_formattingNs += job.ns;
    m_rendered = std::move(job.content);
    m_renderedText = m_jobText;
    m_renderedExtractPreviews = m_jobExtractPreviews;
    m_renderedOptions = m_jobOptions.rawValue;
    m_renderedFontScale = m_jobFontScale;
    show(*m_rendered);
    // Inputs that changed during the job are still to be shown. The interval starts from the
    // render shown just above.
    if (m_pending)
        schedule();
}

void FormattedContentRenderer::waitForJob()
{
    if (!m_jobRunning)
        return;
    // Blocks the calling thread, then takes the result here instead of leaving it to the watcher's
    // signal, so the memo is current on return.
    m_job.waitForFinished();
    finishJob();
}

bool FormattedContentRenderer::openLink(const QString &href)
{
    return LinkPolicy::open(href);
}

void FormattedContentRenderer::classBegin()
{
    // QML sets the initial properties between this call and componentComplete. Until then schedule
    // only notes that an update is pending, so they are all rendered in one go. A renderer made in
    // C++ starts out complete and needs neither call.
    m_complete = false;
}

void FormattedContentRenderer::componentComplete()
{
    // Done before the first apply, so the engine has the image provider when the first pieces are
    // shown.
    FormattingImages::installProvider(qmlEngine(this));
    FreedMemory::setEngine(qmlEngine(this));
    m_complete = true;
    apply();
}

} // namespace ploq::formatting
