#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class HomeScreenViewModel;
class NavigationState;

Q_MOC_INCLUDE("chat/home/homescreenviewmodel.h")

// The plant photo sheet. It checks nothing itself: the chat engine checks and
// stores a dropped or chosen photo and raises the flags the sheet follows.
// The sheet closes once a photo is taken.
class PlantUploadState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the catalogue")
    Q_PROPERTY(HomeScreenViewModel *homeScreenVM READ homeScreenVM CONSTANT FINAL)
    // Follows the engine's flag: the red line under the button.
    Q_PROPERTY(bool showsInvalidType READ showsInvalidType NOTIFY showsInvalidTypeChanged FINAL)

public:
    PlantUploadState(HomeScreenViewModel *vm, NavigationState *navigation, QObject *parent = nullptr);

    HomeScreenViewModel *homeScreenVM() const;
    bool showsInvalidType() const;

    // The sheet appeared: a leftover error line and its pending reset go.
    Q_INVOKABLE void appear();
    // Dropped files: only the first local file counts. True when one was taken.
    Q_INVOKABLE bool drop(const QList<QUrl> &urls);
    // "Upload Now" and Ctrl+U: the open panel for one PNG.
    Q_INVOKABLE void upload();
    Q_INVOKABLE void close();

signals:
    void showsInvalidTypeChanged();

private:
    void onDidSelectImageChanged();

    QPointer<HomeScreenViewModel> m_vm;
    QPointer<NavigationState> m_navigation;
};
