import QtQuick
import Ploq.Design

// The placeholder editor of the business-name and humanizer screens.
PlainTextEditor {
    placeHolderLeadingPadding: 15
    textFieldPadding: 5
}
