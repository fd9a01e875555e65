import QtQuick
import Ploq.Design

// The editor of the edit sheet: both layers moved 15 down, secondary
// placeholder, fills the height the sheet gives it.
PlainTextEditor {
    placeholderColor: Theme.secondaryLabel
    offsetY: 15
}
