#pragma once

// The sidebar's view in a window of the sidebar column's size, for tests that
// drive it.
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

namespace sidebartest {

// A 240 by 700 window whose "view" property is a SideBarPanelView with no
// engine or navigation yet; null, with `error` set, when it fails to load.
inline std::unique_ptr<QObject> createSidebarWindow(QQmlEngine &engine, QString *error)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Ploq.History\nWindow { width: 240; height: 700; visible: true\n"
                      " property alias view: view\n"
                      " SideBarPanelView { id: view; anchors.fill: parent; chat: null; navigation: null } }",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    if (!root)
        *error = component.errorString();
    return root;
}

} // namespace sidebartest
