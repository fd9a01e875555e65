#pragma once

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQuickItem;

// Sets how a Flickable (ListView, GridView, a ScrollView's flickable) bounces
// at its ends:
//   Automatic    the Flickable's own setting, untouched;
//   Always       drags and flicks run past the ends and spring back;
//   BasedOnSize  they do only while the content is larger than the view along
//                one of `axes`; a list that fits stays put.
// A Flickable has one bounce setting for both directions, so `axes` chooses
// which sizes count; with no axes nothing changes. The target is `target`,
// else the parent it is declared in.
class CompatibleScrollBounceBehavior : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(ScrollBounceBehaviourType bounceBehaviorType READ bounceBehaviorType WRITE setBounceBehaviorType NOTIFY
                   bounceBehaviorTypeChanged FINAL)
    Q_PROPERTY(Qt::Orientations axes READ axes WRITE setAxes NOTIFY axesChanged FINAL)
    // Whether the target bounces now.
    Q_PROPERTY(bool bounces READ bounces NOTIFY bouncesChanged FINAL)

public:
    // The raw values are stored and passed around; any other raw value makes
    // no case.
    enum class ScrollBounceBehaviourType { Automatic = 0, Always = 1, BasedOnSize = 2 };
    Q_ENUM(ScrollBounceBehaviourType)

    // Flickable's values of boundsBehavior and boundsMovement.
    static constexpr int StopAtBounds = 0;
    static constexpr int DragAndOvershootBounds = 3;
    static constexpr int FollowBoundsBehavior = 1;

    struct Bounds
    {
        int boundsBehavior = DragAndOvershootBounds;
        int boundsMovement = FollowBoundsBehavior;
        bool operator==(const Bounds &) const = default;
    };

    static std::optional<ScrollBounceBehaviourType> fromRawValue(int raw);
    // What the Flickable gets; none keeps its own setting.
    static std::optional<Bounds> boundsFor(ScrollBounceBehaviourType type, Qt::Orientations axes, const QSizeF &content,
                                           const QSizeF &view);

    explicit CompatibleScrollBounceBehavior(QObject *parent = nullptr);

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    ScrollBounceBehaviourType bounceBehaviorType() const { return m_type; }
    void setBounceBehaviorType(ScrollBounceBehaviourType type);
    Qt::Orientations axes() const { return m_axes; }
    void setAxes(Qt::Orientations axes);
    bool bounces() const { return m_bounces; }

    void classBegin() override { }
    void componentComplete() override;

signals:
    void targetChanged();
    void bounceBehaviorTypeChanged();
    void axesChanged();
    void bouncesChanged();

private slots:
    void apply();

private:
    void attach(QQuickItem *target);
    void detach();

    QPointer<QQuickItem> m_target;
    // The target's own setting, given back for Automatic and on detach.
    std::optional<Bounds> m_own;
    ScrollBounceBehaviourType m_type = ScrollBounceBehaviourType::Automatic;
    Qt::Orientations m_axes = Qt::Vertical;
    bool m_bounces = false;
    bool m_complete = false;
    bool m_explicitTarget = false;
};
