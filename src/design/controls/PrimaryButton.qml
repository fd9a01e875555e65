import QtQuick
import Ploq.Design

// The filled accent button: the one main action of a sheet, alert or screen.
AppButton {
    kind: AppButton.Primary
}
