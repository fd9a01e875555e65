import QtQuick
import Ploq.Design

// An alert of the writing tools with one "OK" button that only closes it.
AppAlert {
    confirmText: Tr.t("OK")
}
