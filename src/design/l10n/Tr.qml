pragma Singleton
import QtQuick
import Ploq.Design

// Tr.t("Key"): the key's text in the chosen language. Reading
// Localizer.language here makes every binding that calls it follow the
// language setting.
QtObject {
    function t(key: string): string {
        return Localizer.lookup(key, Localizer.language)
    }
}
