import QtQuick
import Ploq.Design

// A confirmation of the sidebar: a destructive "Delete" beside "Cancel", or
// (not destructive) a single "OK".
AppAlert {
    confirmText: destructive ? Tr.t("Delete") : Tr.t("OK")
    cancelText: destructive ? Tr.t("Cancel") : ""
    destructive: true
}
