#pragma once

#include "engine/formats/imagerecords.h"
#include "engine/store/chatsession.h"
#include "imagegen/run/imagerequest.h"
#include "imagelistmodels.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

class HttpClient;
class ImageRun;
class ObjectContext;
class RemoteModelCatalog;
class Settings;
class TitleGenerator;

// The state behind the image generator: the prompt, the styles and size
// presets with the user's choices, one generation run at a time, and the
// navigation signal raised when a stored result is ready. All on the GUI
// thread; the run's heavy work happens in ImageRun.
//
// A run is identified by its ImageRun: cancelling or resetting drops it, and
// whatever it or its title request still delivers is ignored.
class AIImagenerationViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application shell")
    Q_PROPERTY(StyleListModel *styles READ styleModel CONSTANT FINAL)
    Q_PROPERTY(AspectRatioListModel *aspectRatios READ aspectRatioModel CONSTANT FINAL)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged FINAL)
    // The last failure's text; the screen shows a fixed message while it is set.
    Q_PROPERTY(QString generationError READ generationErrorText NOTIFY generationErrorChanged FINAL)
    Q_PROPERTY(bool hasGenerationError READ hasGenerationError NOTIFY generationErrorChanged FINAL)
    // -1 when nothing is selected.
    Q_PROPERTY(
        int selectedStyleIndex READ selectedStyleIndex WRITE setSelectedStyleIndex NOTIFY selectedStyleChanged FINAL)
    Q_PROPERTY(QString selectedStyleName READ selectedStyleName NOTIFY selectedStyleChanged FINAL)
    Q_PROPERTY(int selectedAspectRatioIndex READ selectedAspectRatioIndex WRITE setSelectedAspectRatioIndex NOTIFY
                   selectedAspectRatioChanged FINAL)
    Q_PROPERTY(bool shouldNavigateToOutput READ shouldNavigateToOutput WRITE setShouldNavigateToOutput NOTIFY
                   shouldNavigateToOutputChanged FINAL)
    Q_PROPERTY(ChatSession *lastGeneratedSession READ lastGeneratedSession NOTIFY lastGeneratedSessionChanged FINAL)
    Q_PROPERTY(bool hasPendingResult READ hasPendingResult NOTIFY pendingResultChanged FINAL)
    Q_PROPERTY(int generatedImageCount READ generatedImageCount NOTIFY generatedImagesChanged FINAL)
    Q_PROPERTY(bool isGenerating READ isGenerating NOTIFY isGeneratingChanged FINAL)

public:
    static inline const QString PromptRequired = QStringLiteral("You must enter a prompt to generate an imagination.");

    struct Services
    {
        ObjectContext *context = nullptr; // the store's main-thread context
        HttpClient *http = nullptr;
        Settings *settings = nullptr;
        RemoteModelCatalog *catalog = nullptr;
        int transferTimeoutMs = imagerequest::TimeoutMs;
    };

    explicit AIImagenerationViewModel(const Services &services, QObject *parent = nullptr);
    ~AIImagenerationViewModel() override;

    StyleListModel *styleModel() const { return m_styleModel; }
    AspectRatioListModel *aspectRatioModel() const { return m_ratioModel; }
    const QList<Style> &styles() const { return m_styleModel->styles(); }
    const QList<AspectRatio> &aspectRatios() const { return m_ratioModel->ratios(); }

    QString prompt() const { return m_prompt; }
    void setPrompt(const QString &prompt);
    std::optional<QString> generationError() const { return m_generationError; }
    QString generationErrorText() const { return m_generationError.value_or(QString()); }
    bool hasGenerationError() const { return m_generationError.has_value(); }
    void setGenerationError(const std::optional<QString> &error);
    // The screen's alert closed.
    Q_INVOKABLE void clearGenerationError() { setGenerationError(std::nullopt); }
    // The screen's guard: a navigation signal without an image.
    Q_INVOKABLE void failNavigationWithoutImage(const QString &message);

    std::optional<Style> selectedStyle() const;
    int selectedStyleIndex() const { return m_selectedStyle; }
    void setSelectedStyleIndex(int index);
    QString selectedStyleName() const;
    std::optional<AspectRatio> selectedAspectRatio() const;
    int selectedAspectRatioIndex() const { return m_selectedRatio; }
    void setSelectedAspectRatioIndex(int index);

    bool shouldNavigateToOutput() const { return m_shouldNavigate; }
    void setShouldNavigateToOutput(bool on);
    ChatSession *lastGeneratedSession() const { return m_lastSession; }
    const std::optional<GeneratedImage> &pendingResult() const { return m_pendingResult; }
    bool hasPendingResult() const { return m_pendingResult.has_value(); }
    const QList<GeneratedImage> &generatedImages() const { return m_generatedImages; }
    int generatedImageCount() const { return int(m_generatedImages.size()); }
    bool isGenerating() const { return m_isGenerating; }

    // The example prompts (English keys), in their fixed order.
    static const QStringList &surprisePrompts();
    // "AI Prompt": one example at random, in the chosen language, as the prompt.
    Q_INVOKABLE void fillSurprisePrompt();

    // Starts a run unless one is under way.
    Q_INVOKABLE void handleGeneration();
    // Stops the run and its title request and clears the run's results and flags.
    Q_INVOKABLE void cancelGeneration();
    // cancelGeneration plus fresh inputs.
    Q_INVOKABLE void resetGenerationState();
    Q_INVOKABLE void clearInputFields();
    // Selects the first style of exactly this name; no match keeps the current one.
    Q_INVOKABLE void applyStyle(const QString &name);
    // Selects the preset of exactly this size, else the nearest by ratio (the
    // earlier wins a tie). A size below 1 changes nothing.
    void applyAspectRatio(const QSize &pixelSize);
    void applyAspectRatio(const QImage &image) { applyAspectRatio(image.size()); }
    // Refills the inputs from a stored image session.
    Q_INVOKABLE void recreate(ChatSession *session);

signals:
    void promptChanged();
    void generationErrorChanged();
    void selectedStyleChanged();
    void selectedAspectRatioChanged();
    void shouldNavigateToOutputChanged();
    void lastGeneratedSessionChanged();
    void pendingResultChanged();
    void generatedImagesChanged();
    void isGeneratingChanged();
    // An attempt of the running request is about to be posted (1-based).
    void imageAttemptStarted(int attempt);

private:
    void setIsGenerating(bool on);
    void setPendingResult(const std::optional<GeneratedImage> &result);
    void setGeneratedImages(const QList<GeneratedImage> &images);
    void setLastGeneratedSession(ChatSession *session);
    Style runStyle() const;
    void stopRun();
    void onRunSucceeded(ImageRun *run, const QImage &image, const QByteArray &stored);
    void onRunFailed(ImageRun *run, const imagerequest::Failure &failure);
    void storeResult(ImageRun *run, const QString &prompt, const QByteArray &stored, const QString &styleName,
                     const QDateTime &imagesCreatedAt, const QString &title);
    void finishStored(ImageRun *run, ChatSession *session);

    Services m_services;
    StyleListModel *m_styleModel;
    AspectRatioListModel *m_ratioModel;
    TitleGenerator *m_titles;
    QPointer<ImageRun> m_run;
    QString m_prompt;
    std::optional<QString> m_generationError;
    int m_selectedStyle = -1;
    int m_selectedRatio = -1;
    bool m_shouldNavigate = false;
    QPointer<ChatSession> m_lastSession;
    std::optional<GeneratedImage> m_pendingResult;
    QList<GeneratedImage> m_generatedImages;
    bool m_isGenerating = false;
};
