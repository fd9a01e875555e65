import QtQuick
import Ploq.Design

// The confirm button of the history's deletes; the shared destructive button.
DestructiveButton {
}
