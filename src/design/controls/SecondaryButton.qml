import QtQuick
import Ploq.Design

// The outlined button: Cancel and the other side actions.
AppButton {
    kind: AppButton.Secondary
}
