import QtQuick
import Ploq.Design

// The filled red button of a destructive choice (a delete).
AppButton {
    kind: AppButton.Destructive
}
