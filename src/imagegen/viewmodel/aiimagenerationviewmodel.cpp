/*
 * Drives one image generation from the user's inputs to a stored session. handleGeneration starts
 * an ImageRun; its success shows the picture, requests a title, saves the session in the
 * background and ends in finishStored, while a failure ends in onRunFailed. m_run names the
 * current run, and each step first compares its run with it, so late results of a dropped run
 * change nothing. The busy flag stays on until the save is over, not just until the picture
 * arrives.
 */
#include "aiimagenerationviewmodel.h"

#include "common/httpclient.h"
#include "common/localization.h"
#include "common/logging.h"
#include "common/settings.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/session/titlegenerator.h"
#include "imagegen/catalogue/stylecatalogue.h"
#include "imagegen/catalogue/surpriseprompts.h"
#include "imagegen/run/imagerun.h"
#include "imagegen/store/imagecodec.h"
#include "imagegen/store/imagesessions.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <cmath>

Q_LOGGING_CATEGORY(lcImageGeneration, PLOQ_APP_ID ".ImageGeneration")

AIImagenerationViewModel::AIImagenerationViewModel(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_styleModel(new StyleListModel(imagegen::loadStylesFromJSON(), this))
    , m_ratioModel(new AspectRatioListModel(AspectRatio::presets(), this))
    , m_titles(new TitleGenerator(services.http, services.settings, services.context, this))
{
    // Faults of the build: the program cannot work without them.
    imagegen::requirePresetIcons();
    imagecodec::requireStoreFormat();

    // An empty list gives -1, which selectedStyle and selectedAspectRatio report as no selection.
    m_selectedStyle = styles().isEmpty() ? -1 : 0;
    m_selectedRatio = aspectRatios().isEmpty() ? -1 : 0;

    RemoteModelCatalog *catalog = services.catalog;
    // The default model is looked up when the provider is called, since loading is only requested
    // below. The lambda keeps a raw pointer, so the catalogue must outlive its use by the title
    // generator.
    m_titles->setModelIdProvider([catalog] {
        if (!catalog)
            return QString();
        const std::optional<RemoteModelItem> model = catalog->defaultModel();
        return model ? model->modelId : QString();
    });
    // So that the title request finds a default model.
    if (catalog)
        catalog->loadIfNeeded();
}

AIImagenerationViewModel::~AIImagenerationViewModel()
{
    // The run and the title generator are children, deleted only in ~QObject, when this class's
    // members are already gone. Cancelling here stops both while those members still exist.
    if (m_run)
        m_run->cancel();
    m_titles->cancel();
}

const QStringList &AIImagenerationViewModel::surprisePrompts()
{
    return imagegen::surprisePrompts();
}

void AIImagenerationViewModel::fillSurprisePrompt()
{
    const QStringList &prompts = surprisePrompts();
    // onRunSucceeded reads m_prompt again when the picture arrives, so an example filled in during
    // a run would be stored with a picture made from other text. The empty check also keeps
    // bounded() from getting 0.
    if (prompts.isEmpty() || m_isGenerating)
        return;
    const QString key = prompts.at(QRandomGenerator::global()->bounded(qsizetype(prompts.size())));
    setPrompt(ploq::localized(key, m_services.settings->selectedLanguage()));
}

void AIImagenerationViewModel::setPrompt(const QString &prompt)
{
    // The setters emit only on a real change, so bindings that write back the same value do not
    // loop.
    if (prompt == m_prompt)
        return;
    m_prompt = prompt;
    emit promptChanged();
}

void AIImagenerationViewModel::setGenerationError(const std::optional<QString> &error)
{
    if (error == m_generationError)
        return;
    m_generationError = error;
    emit generationErrorChanged();
}

void AIImagenerationViewModel::failNavigationWithoutImage(const QString &message)
{
    // The signal is lowered before the error is set, so listeners to the error find navigation
    // already off.
    setShouldNavigateToOutput(false);
    setGenerationError(message);
}

std::optional<Style> AIImagenerationViewModel::selectedStyle() const
{
    if (m_selectedStyle < 0 || m_selectedStyle >= styles().size())
        return std::nullopt;
    return styles().at(m_selectedStyle);
}

void AIImagenerationViewModel::setSelectedStyleIndex(int index)
{
    // -1 is accepted and clears the selection: with three styles, -1 to 2 are valid. Other values
    // are ignored, not clamped.
    if (index < -1 || index >= styles().size() || index == m_selectedStyle)
        return;
    m_selectedStyle = index;
    emit selectedStyleChanged();
}

QString AIImagenerationViewModel::selectedStyleName() const
{
    const std::optional<Style> style = selectedStyle();
    return style ? style->name : QString();
}

std::optional<AspectRatio> AIImagenerationViewModel::selectedAspectRatio() const
{
    if (m_selectedRatio < 0 || m_selectedRatio >= aspectRatios().size())
        return std::nullopt;
    return aspectRatios().at(m_selectedRatio);
}

void AIImagenerationViewModel::setSelectedAspectRatioIndex(int index)
{
    if (index < -1 || index >= aspectRatios().size() || index == m_selectedRatio)
        return;
    m_selectedRatio = index;
    emit selectedAspectRatioChanged();
}

void AIImagenerationViewModel::setShouldNavigateToOutput(bool on)
{
    if (on == m_shouldNavigate)
        return;
    m_shouldNavigate = on;
    emit shouldNavigateToOutputChanged();
}

void AIImagenerationViewModel::setIsGenerating(bool on)
{
    if (on == m_isGenerating)
        return;
    m_isGenerating = on;
    emit isGeneratingChanged();
}

void AIImagenerationViewModel::setPendingResult(const std::optional<GeneratedImage> &result)
{
    if (result == m_pendingResult)
        return;
    m_pendingResult = result;
    emit pendingResultChanged();
}

void AIImagenerationViewModel::setGeneratedImages(const QList<GeneratedImage> &images)
{
    if (images == m_generatedImages)
        return;
    m_generatedImages = images;
    emit generatedImagesChanged();
}

void AIImagenerationViewModel::setLastGeneratedSession(ChatSession *session)
{
    if (session == m_lastSession)
        return;
    // Held in a QPointer, so it turns null by itself if the session is deleted, but then without a
    // change signal.
    m_lastSession = session;
    emit lastGeneratedSessionChanged();
}

Style AIImagenerationViewModel::runStyle() const
{
    return selectedStyle().value_or(imagegen::noneStyle());
}

void AIImagenerationViewModel::handleGeneration()
{
    if (m_isGenerating)
        return;
    // Trimming is only for this test; the prompt is sent and kept with its spaces. The check comes
    // before any state changes, so a blank prompt leaves the previous results in place.
    if (m_prompt.trimmed().isEmpty()) {
        setGenerationError(PromptRequired);
        return;
    }
    setIsGenerating(true);
    setGenerationError(std::nullopt);
    setLastGeneratedSession(nullptr);
    // A signal left raised by an earlier run would hide this run's one.
    setShouldNavigateToOutput(false);

    const Style style = runStyle();
    // A placeholder with the inputs but no picture, for display while the run is under way; it is
    // dropped when the run finishes, fails or is cancelled.
    GeneratedImage pending;
    pending.prompt = m_prompt;
    pending.style = style;
    pending.aspectRatio = selectedAspectRatio();
    pending.createdAt = QDateTime::currentDateTime();
    setPendingResult(pending);

    // With no style selected the query gets empty tags, whereas the record above gets the style
    // from noneStyle().
    const QString query = imagerequest::formatQuery(m_prompt, selectedStyle() ? selectedStyle()->tags : QString());
    ImageRun::Config config;
    config.network = m_services.http->manager();
    config.settings = m_services.settings;
    config.timeoutMs = m_services.transferTimeoutMs;
    auto *run = new ImageRun(config, query, selectedAspectRatio(), this);
    // m_run must be set and the signals connected before start(): a result delivered during
    // start() would otherwise be missed or taken for one of a stale run.
    m_run = run;
    connect(run, &ImageRun::attemptStarted, this, &AIImagenerationViewModel::imageAttemptStarted);
    connect(run, &ImageRun::succeeded, this,
            [this, run](const QImage &image, const QByteArray &stored) { onRunSucceeded(run, image, stored); });
    connect(run, &ImageRun::failed, this,
            [this, run](const imagerequest::Failure &failure) { onRunFailed(run, failure); });
    run->start();
}

void AIImagenerationViewModel::onRunSucceeded(ImageRun *run, const QImage &image, const QByteArray &stored)
{
    if (run != m_run || run->isCancelled())
        return;
    const QDateTime createdAt = QDateTime::currentDateTime();
    // The style is captured now and passed by value through the title and save steps, so a later
    // selection change cannot alter what is stored.
    const Style style = runStyle();
    GeneratedImage generated;
    generated.uiImage = image;
    generated.prompt = m_prompt;
    generated.style = style;
    generated.aspectRatio = selectedAspectRatio();
    generated.createdAt = createdAt;
    // The picture is published before its title is known. isGenerating stays true, so
    // handleGeneration refuses a second run until the save ends.
    setGeneratedImages({generated});

    const QString prompt = m_prompt;
    // The title can arrive after the run was cancelled and deleted. The QPointer is then null,
    // which the callback tests before using the run.
    QPointer<ImageRun> guard(run);
    m_titles->generateTitle(prompt, [this, guard, prompt, stored, style, createdAt](const QString &title) {
        if (!guard)
            return;
        storeResult(guard, prompt, stored, style.name, createdAt, title);
    });
}

void AIImagenerationViewModel::storeResult(ImageRun *run, const QString &prompt, const QByteArray &stored,
                                           const QString &styleName, const QDateTime &imagesCreatedAt,
                                           const QString &title)
{
    if (run != m_run || run->isCancelled())
        return;
    imagesessions::NewSession fields;
    fields.firstTitle = title;
    fields.styleName = styleName;
    fields.prompt = prompt;
    fields.imageData = stored;
    // Written after the title arrived, never before the images' own time.
    fields.createdAt = std::max(QDateTime::currentDateTimeUtc(), imagesCreatedAt.toUTC());
    // With no context nothing can be saved, but the run still finishes as a success with a picture
    // and no session.
    if (!m_services.context) {
        finishStored(run, nullptr);
        return;
    }
    // The picture is written on a worker; the run ends once it is stored.
    QPointer<AIImagenerationViewModel> self(this);
    // The write may outlast both this object and the run, so the callback holds guarded pointers
    // and does nothing once either is gone.
    QPointer<ImageRun> guard(run);
    imagesessions::storeInBackground(*m_services.context, fields, [self, guard](ChatSession *session) {
        if (self && guard)
            self->finishStored(guard, session);
    });
}

void AIImagenerationViewModel::finishStored(ImageRun *run, ChatSession *session)
{
    // A run cancelled while its picture was written leaves the stored session
    // in the history and changes nothing here.
    if (run != m_run || run->isCancelled())
        return;
    // After a failed save the last session stays null, as handleGeneration left it. Navigation is
    // still raised, because the picture is available in m_generatedImages.
    if (session)
        setLastGeneratedSession(session);

    // The run is dropped before the setters emit, so a slot that calls cancelGeneration finds no
    // run to cancel.
    m_run = nullptr;
    run->deleteLater();
    setPendingResult(std::nullopt);
    setIsGenerating(false);
    clearInputFields();
    // Raised last, so a listener that navigates at once finds the session set, the busy flag off
    // and the inputs cleared.
    setShouldNavigateToOutput(true);
}

void AIImagenerationViewModel::onRunFailed(ImageRun *run, const imagerequest::Failure &failure)
{
    if (run != m_run || run->isCancelled())
        return;
    ploq::consoleLine(QStringLiteral("Image Generation Error: ") + failure.description);
    m_run = nullptr;
    // deleteLater is needed because this code runs inside a signal emitted by the run itself; a
    // direct delete would destroy the sender during its own call.
    run->deleteLater();
    m_titles->cancel();
    setPendingResult(std::nullopt);
    setIsGenerating(false);
    // The prompt and the selections are kept on failure, unlike after a success, so the user can
    // try again with the same inputs.
    setGenerationError(failure.description);
}

void AIImagenerationViewModel::stopRun()
{
    if (m_run) {
        ImageRun *run = m_run;
        // Cleared before cancel(), so anything the run emits while being cancelled fails the
        // comparison with m_run and is ignored.
        m_run = nullptr;
        run->cancel();
        run->deleteLater();
    }
    m_titles->cancel();
}

void AIImagenerationViewModel::cancelGeneration()
{
    // The run is stopped first, so none of its results can refill the fields cleared below. The
    // prompt and the selections stay as they are.
    stopRun();
    setPendingResult(std::nullopt);
    setGeneratedImages({});
    setGenerationError(std::nullopt);
    setLastGeneratedSession(nullptr);
    setShouldNavigateToOutput(false);
    setIsGenerating(false);
}

void AIImagenerationViewModel::resetGenerationState()
{
    stopRun();
    setPrompt(QString());
    setGeneratedImages({});
    setGenerationError(std::nullopt);
    setShouldNavigateToOutput(false);
    setLastGeneratedSession(nullptr);
    setPendingResult(std::nullopt);
    setIsGenerating(false);
    // Back to the first entry, as in the constructor, or to -1 for an empty list.
    setSelectedStyleIndex(styles().isEmpty() ? -1 : 0);
    setSelectedAspectRatioIndex(aspectRatios().isEmpty() ? -1 : 0);
}

void AIImagenerationViewModel::clearInputFields()
{
    setPrompt(QString());
    setSelectedStyleIndex(styles().isEmpty() ? -1 : 0);
    setSelectedAspectRatioIndex(aspectRatios().isEmpty() ? -1 : 0);
}

void AIImagenerationViewModel::applyStyle(const QString &name)
{
    for (int i = 0; i < styles().size(); ++i) {
        // The comparison is exact, including case and spaces.
        if (styles().at(i).name == name) {
            setSelectedStyleIndex(i);
            return;
        }
    }
}

void AIImagenerationViewModel::applyAspectRatio(const QSize &size)
{
    // This also catches the invalid size, -1 by -1, that pixelSize gives for unreadable bytes, and
    // it keeps the division below from dividing by zero.
    if (size.width() <= 0 || size.height() <= 0 || aspectRatios().isEmpty())
        return;
    // Exact sizes are tried first, because presets of different sizes can share one ratio and the
    // search below would then take the earliest.
    for (int i = 0; i < aspectRatios().size(); ++i) {
        const AspectRatio &preset = aspectRatios().at(i);
        if (preset.width == size.width() && preset.height == size.height()) {
            setSelectedAspectRatioIndex(i);
            return;
        }
    }
    const double target = double(size.width()) / double(size.height());
    int best = 0;
    double bestDifference = std::abs(double(aspectRatios().first().width) / aspectRatios().first().height - target);
    for (int i = 1; i < aspectRatios().size(); ++i) {
        const AspectRatio &preset = aspectRatios().at(i);
        const double difference = std::abs(double(preset.width) / preset.height - target);
        // The strict comparison lets the earlier preset win a tie. For a picture of 1000x800 the
        // target is 1.25; presets with ratios 1.0 and 1.5 both differ by 0.25, so the one listed
        // first is kept.
        if (difference < bestDifference) {
            best = i;
            bestDifference = difference;
        }
    }
    setSelectedAspectRatioIndex(best);
}

void AIImagenerationViewModel::recreate(ChatSession *session)
{
    // The reset runs even for a null or unusable session, and it stops a run under way. It also
    // selects the first style and ratio, which remain when the stored ones cannot be matched.
    resetGenerationState();
    if (!session || !session->isUsable())
        return;
    setPrompt(session->prompt());
    applyStyle(session->safeImageStyleName());
    // The header alone gives the size; the picture need not be decoded.
    if (const std::optional<QByteArray> data = session->imageData())
        applyAspectRatio(imagecodec::pixelSize(*data));
}
