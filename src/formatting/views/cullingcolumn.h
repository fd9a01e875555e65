#pragma once

// A column that hides the children far outside the window. Like a Column it
// places its children top to bottom, each at the height it asks for; unlike
// a Column it keeps placing children that are hidden. Once per frame every
// child learns whether it is within the window plus a margin and is hidden
// otherwise, so the scene graph holds only the parts near the screen of a
// long child list (the chunks of a megabyte code block).

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ploq::formatting {

class CullingColumn : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal cullMargin READ cullMargin WRITE setCullMargin NOTIFY cullMarginChanged FINAL)
public:
    explicit CullingColumn(QQuickItem *parent = nullptr);

    qreal cullMargin() const { return m_cullMargin; }
    void setCullMargin(qreal margin);

    // Places the children now (normally done before each frame).
    Q_INVOKABLE void layout();

signals:
    void cullMarginChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;

private:
    void watch(QQuickItem *child);
    void requestLayout();
    void attachWindow(QQuickWindow *window);
    void cull();

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frame;
    qreal m_cullMargin = 600;
    bool m_layoutQueued = false;
};

} // namespace ploq::formatting
