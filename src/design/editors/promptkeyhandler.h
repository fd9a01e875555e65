#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The key rule of every prompt editor, on the editor's text item: Return or
// Enter submits and inserts nothing, Shift+Return inserts a line break, and a
// Return that ends an input-method composition only commits the composition.
// Tab and Shift+Tab move the keyboard on to the next or previous control
// instead of typing a tab.
class PromptKeyHandler : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged FINAL)

public:
    enum class Decision { Submit, InsertNewline, CommitComposition, FocusNext, FocusPrevious, Ignore };
    Q_ENUM(Decision)

    explicit PromptKeyHandler(QObject *parent = nullptr);

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);

    // What a key press does in a prompt editor.
    static Decision decide(int key, Qt::KeyboardModifiers modifiers, bool composing);

signals:
    void targetChanged();
    void submitted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void commitComposition();

    QPointer<QQuickItem> m_target;
};
