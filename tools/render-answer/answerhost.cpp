/*
 * Shows one answer in a QQuickView whose page is the QML string below, so that tools can feed it
 * text and take pictures. load() comes first: it puts the theme, localizer and formatting services
 * in place, builds the window and finds the answer item and its renderer, which setText(),
 * settle() and finishItems() then use without a null check. Text goes in through setText(),
 * settle() lets the pieces come to rest, and grab() or scrollTo() with grabViewport() make the
 * image. Waiting is done by running the event loop on the calling thread.
 */
#include "answerhost.h"

#include "design/l10n/localizer.h"
#include "design/theme/appthememanager.h"
#include "formatting/code/codehighlighter.h"
#include "formatting/math/mathtypesetter.h"
#include "formatting/views/formattedcontentrenderer.h"
#include "formatting/views/formattingservices.h"
#include "formatting/views/piecestack.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QThread>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

// These QML modules are static plugins: the reference keeps them in the program, so that the
// imports in kHostQml resolve.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_FormattingPlugin)

namespace ploq::formatting {

namespace {

// The object names "answer" and "flick" are looked up from C++. grab() sizes the window from the
// page's implicitHeight. While followEnd holds, 2000 px of content in a 900 px window gives
// contentY 1100; shorter content is held at 0.
const char *kHostQml = R"(
import QtQuick
import Ploq.Design
import Ploq.Formatting

Rectangle {
    id: page
    property int padding: 16
    // While an answer streams the chat keeps its end in view.
    property bool followEnd: true
    color: Theme.customBackgroundColor
    implicitHeight: answer.implicitHeight + 2 * padding

    Flickable {
        id: flick
        objectName: "flick"
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.implicitHeight
        clip: true
        onContentHeightChanged: if (page.followEnd) contentY = Math.max(0, contentHeight - height)

        FormattingView {
            id: answer
            objectName: "answer"
            x: page.padding
            y: page.padding
            width: page.width - 2 * page.padding
        }
    }
}
)";

} // namespace

AnswerHost::AnswerHost(const Options &options)
    : m_options(options)
{
}

AnswerHost::~AnswerHost()
{
    // The window goes first, because its items may still use the theme, the localizer and the
    // services taken away below.
    m_view.reset();
    // m_theme and m_localizer are set only when load() found none installed, so an instance owned
    // by someone else stays in place.
    if (m_theme)
        AppThemeManager::setInstance(nullptr);
    if (m_localizer)
        Localizer::setInstance(nullptr);
    // Unregistered here because m_math and m_code are destroyed right after this body.
    FormattingServices::install(nullptr, nullptr);
}

bool AnswerHost::load(QString *error)
{
    if (m_options.services) {
        m_math = std::make_unique<MathTypesetter>();
        m_code = std::make_unique<CodeHighlighter>();
        FormattingServices::install(m_math.get(), m_code.get());
    } else {
        FormattingServices::install(nullptr, nullptr);
    }
    // The appearance, as the application's theme manager gives it to the window.
    if (!AppThemeManager::isInstalled()) {
        m_theme = std::make_unique<AppThemeManager>(nullptr);
        AppThemeManager::setInstance(m_theme.get());
    }
    if (!Localizer::isInstalled()) {
        m_localizer = std::make_unique<Localizer>(nullptr);
        Localizer::setInstance(m_localizer.get());
    }
    // This also applies to a theme manager that was installed before this host.
    AppThemeManager::instance()->setSystemDark(m_options.dark);
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
    // The page follows the window's size, which lets grab() show the whole answer by growing the
    // window.
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setColor(m_options.dark ? QColor(0x11, 0x11, 0x11) : QColor(0xfc, 0xfc, 0xfc));
    QQmlComponent component(m_view->engine());
    component.setData(kHostQml, QUrl(QStringLiteral("qrc:/ploq/answerhost/Host.qml")));
    QObject *root = component.create();
    if (!root) {
        if (error)
            *error = component.errorString();
        return false;
    }
    auto *item = qobject_cast<QQuickItem *>(root);
    item->setProperty("padding", m_options.padding);
    item->setWidth(m_options.width);
    m_view->setContent(QUrl(), nullptr, item);
    m_answer = item->findChild<QQuickItem *>(QStringLiteral("answer"));
    // Stays null both when the answer item is missing and when its property holds no renderer;
    // either way load() fails below.
    m_renderer = m_answer ? m_answer->property("renderer").value<FormattedContentRenderer *>() : nullptr;
    if (!m_renderer) {
        if (error)
            *error = QStringLiteral("the answer view has no renderer");
        return false;
    }
    if (!m_options.services)
        m_renderer->setServicesEnabled(false);
    m_view->resize(m_options.width, m_options.viewportHeight);
    m_view->show();
    return true;
}

bool AnswerHost::waitForServices(int timeoutMs)
{
    // Without services there is nothing to wait for, which counts as success.
    if (!m_math || !m_code)
        return true;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        // Ends as soon as neither is starting any more. If one is ready and the other has failed,
        // the result is false at once, not after the timeout.
        if (m_math->state() != MathTypesetter::State::Starting && m_code->state() != CodeHighlighter::State::Starting)
            return m_math->state() == MathTypesetter::State::Ready && m_code->state() == CodeHighlighter::State::Ready;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return false;
}

void AnswerHost::setText(const QString &text)
{
    m_answer->setProperty("text", text);
}

FormattedContentRenderer *AnswerHost::renderer() const
{
    return m_renderer;
}

QQuickItem *AnswerHost::answerView() const
{
    return m_answer;
}

void AnswerHost::settle(int quietMs, int maxMs)
{
    QElapsedTimer clock, quiet;
    clock.start();
    quiet.start();
    QAbstractItemModel *model = m_renderer->pieces();
    // Connected before flush(), so that the changes it makes already restart the quiet clock.
    QMetaObject::Connection c = QObject::connect(model, &QAbstractItemModel::dataChanged, [&] { quiet.restart(); });
    m_renderer->flush();
    auto *stack = m_answer->findChild<PieceStack *>();
    // With settle(1200, 30000) and a last change at 3000 ms, this ends at about 4200 ms, unless
    // the stack or the model is still catching up.
    while (clock.elapsed() < maxMs
           && (quiet.elapsed() < quietMs || (stack && stack->isCatchingUp()) || m_renderer->pieces()->isCatchingUp())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // The lambda refers to the local clock, so the connection must not outlive this call.
    QObject::disconnect(c);
}

QImage AnswerHost::grab()
{
    auto *root = qobject_cast<QQuickItem *>(m_view->rootObject());
    // Otherwise a growing content height would move contentY while the picture is prepared.
    root->setProperty("followEnd", false);
    // Rounded up so that a height of 812.3 gives 813 and no part of the last line is lost; at
    // least 1 for an empty page.
    m_view->resize(m_options.width, std::max(1, int(std::ceil(root->implicitHeight()))));
    finishItems();
    // Measured heights may have grown the answer: show all of it.
    m_view->resize(m_options.width, std::max(1, int(std::ceil(root->implicitHeight()))));
    finishItems();
    const QImage image = m_view->grabWindow();
    m_view->resize(m_options.width, m_options.viewportHeight);
    root->setProperty("followEnd", true);
    return image;
}

} // namespace ploq::formatting

namespace ploq::formatting {

void AnswerHost::scrollTo(qreal y)
{
    auto *root = qobject_cast<QQuickItem *>(m_view->rootObject());
    root->setProperty("followEnd", false);
    if (QObject *flick = root->findChild<QObject *>(QStringLiteral("flick")))
        flick->setProperty("contentY", y);
    QCoreApplication::processEvents();
    finishItems();
}

void AnswerHost::finishItems()
{
    auto *stack = m_answer->findChild<PieceStack *>();
    QElapsedTimer clock;
    clock.start();
    // Runs at least once, even without a stack. The time limit keeps a stack that never catches up
    // from blocking the caller.
    do {
        QCoreApplication::processEvents();
        if (stack)
            stack->layout();
    } while (stack && stack->isCatchingUp() && clock.elapsed() < 30000);
}

QImage AnswerHost::grabViewport()
{
    QCoreApplication::processEvents();
    return m_view->grabWindow();
}

} // namespace ploq::formatting
