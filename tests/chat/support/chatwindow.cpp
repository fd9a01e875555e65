/*
 * Shows the chat view in a real window and drives it with synthetic mouse and key events. The
 * constructor loads the QML, hands the view its view model and navigation, and connects its send
 * request to send(). A setup failure leaves the window pointer null, so isReady() has to be
 * checked before clicking or typing. Items are looked up by object name in the visual tree.
 */
#include "chatwindow.h"

#include "navigation/navigationstate.h"

#include <QImage>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Static QML plugins need these references, or the linker may drop them and the imports below
// would fail.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_FormattingPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_ChatPlugin)

static const char *const WindowQml = R"(
import QtQuick
import QtQuick.Controls.Basic
import Ploq.Design
import Ploq.Chat

ApplicationWindow {
    width: 1000
    height: 700
    visible: true
    color: Theme.customBackgroundColor
    HomeScreenView {
        objectName: "home"
        anchors.fill: parent
    }
}
)";

ChatWindow::ChatWindow(HomeScreenViewModel *vm, QObject *parent)
    : QObject(parent)
    , m_vm(vm)
    , m_navigation(std::make_unique<NavigationState>())
{
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    m_engine.loadData(WindowQml);
    if (m_engine.rootObjects().isEmpty())
        return;
    m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
    if (!m_window)
        return;
    m_home = m_window->findChild<QQuickItem *>(QStringLiteral("home"));
    if (!m_home) {
        // Clearing the pointer is how a half-built window reports itself as not ready.
        m_window = nullptr;
        return;
    }
    m_home->setProperty("homeScreenVM", QVariant::fromValue(vm));
    m_home->setProperty("navigation", QVariant::fromValue(m_navigation.get()));
    // The string form is needed because the signal belongs to the QML type and QQuickItem has no
    // such member.
    connect(m_home, SIGNAL(sendRequested()), this, SLOT(send()));
    m_window->show();
    m_window->requestActivate();
    if (!QTest::qWaitForWindowExposed(m_window))
        m_window = nullptr;
}

ChatWindow::~ChatWindow()
{
    if (m_window)
        m_window->close();
}

// The window's send path as the shell will have it: trims, skips an empty
// text or a busy chat, then the engine takes over.
void ChatWindow::send()
{
    const QString text = m_vm->inputFieldText().trimmed();
    if (text.isEmpty() || m_vm->isGenerating(m_vm->currentChatSession()))
        return;
    // The trimmed text goes back into the field first, so field and prompt agree: " hi " is sent
    // as "hi". Only sends that get this far are counted.
    m_vm->setInputFieldText(text);
    ++m_sends;
    m_vm->sendPromptAPIGemini(text, QStringLiteral("You are a helpful AI assistant.\n"));
    emit sent();
}

// Walks the visual tree: list delegates and popups have no QObject parent
// below the window.
static void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    // An item is added before its children, so find() returns the outermost match on the first
    // branch that has one.
    if (item->objectName() == name)
        out.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, name, out);
}

QQuickItem *ChatWindow::find(const QString &objectName) const
{
    const QList<QQuickItem *> all = findAll(objectName);
    return all.isEmpty() ? nullptr : all.first();
}

QList<QQuickItem *> ChatWindow::findAll(const QString &objectName) const
{
    QList<QQuickItem *> out;
    if (m_window)
        collect(m_window->contentItem(), objectName, out);
    return out;
}

void ChatWindow::click(QQuickItem *item)
{
    // The click goes to a window position, so an item covered by another does not receive it.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void ChatWindow::type(const QString &text)
{
    for (const QChar c : text) {
        // A newline is typed as Shift+Return, since a plain Return sends the prompt. Other
        // characters must be Latin-1: toLatin1() gives 0 for the rest.
        if (c == QLatin1Char('\n'))
            QTest::keyClick(m_window, Qt::Key_Return, Qt::ShiftModifier);
        else
            QTest::keyClick(m_window, c.toLatin1());
    }
}

bool ChatWindow::grab(const QString &path)
{
    return m_window && m_window->grabWindow().save(path);
}
