import QtQuick
import Ploq.Design

// The emoji before a catalogue heading. Asked for by name, the colour emoji
// face wins over text faces that also carry symbols such as ⚖ or ✉ and would
// draw them as plain glyphs; the label colour keeps such a glyph readable
// where no colour face is installed.
Text {
    font.family: "Noto Color Emoji"
    color: Theme.customLabelColor
}
