import QtQuick
import Ploq.Design

// Shows the alerts that C++ code asks for through WindowAlerts. One per
// window, anywhere in it.
Item {
    id: host

    AppAlert {
        id: alert
        objectName: "windowAlert"
        onConfirmed: WindowAlerts.answer(true)
        onCancelled: WindowAlerts.answer(false)
    }
    Connections {
        target: WindowAlerts
        function onRequested(title: string, message: string, confirmText: string, cancelText: string,
                             destructive: bool): void {
            alert.title = title
            alert.message = message
            alert.confirmText = confirmText
            alert.cancelText = cancelText
            alert.destructive = destructive
            alert.open()
        }
    }
    Component.onCompleted: WindowAlerts.attachHost(host)
}
