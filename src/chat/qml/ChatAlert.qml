import QtQuick
import Ploq.Design

// An alert of the chat screen, given its texts as translation keys: the
// closing button alone, or "Cancel"-style closing beside a destructive one.
AppAlert {
    id: alert

    property string closeText: "OK"
    // Empty: only the closing button.
    property string destructiveText

    signal destructiveClicked()

    textsAreKeys: true
    destructive: alert.destructiveText.length > 0
    confirmText: alert.destructive ? alert.destructiveText : alert.closeText
    cancelText: alert.destructive ? alert.closeText : ""
    onConfirmed: {
        if (alert.destructive)
            alert.destructiveClicked()
    }
}
