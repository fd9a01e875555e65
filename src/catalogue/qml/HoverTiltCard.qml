import QtQuick
import Ploq.Design

// A catalogue card: its content padded by 14 on a rounded tile. Under the
// pointer it grows to 1.02, tilts back by 2 degrees and casts a soft shadow,
// eased out over 0.25 s. A click or Space/Return runs `clicked`.
FocusScope {
    id: card

    property real shadowOpacity: 0.2
    property real shadowOffset: 3
    property real shadowRadius: 3
    default property alias content: holder.data
    readonly property bool hovered: hover.hovered
    // The list the card scrolls in: a card the keyboard reaches is scrolled
    // into view.
    property Flickable scroller

    signal clicked()

    function scrollIntoView(list: Flickable): void {
        if (!list)
            return;
        const box = card.mapToItem(list.contentItem, 0, 0, card.width, card.height);
        const margin = Theme.spaceCard;
        let y = list.contentY;
        if (box.y - margin < y)
            y = box.y - margin;
        else if (box.y + box.height + margin > y + list.height)
            y = box.y + box.height + margin - list.height;
        const top = list.originY - list.topMargin;
        const bottom = list.originY + list.contentHeight + list.bottomMargin - list.height;
        list.contentY = Math.max(top, Math.min(y, Math.max(top, bottom)));
    }

    implicitHeight: holder.childrenRect.height + 28
    activeFocusOnTab: true
    scale: card.hovered ? 1.02 : 1
    transform: Rotation {
        origin.x: card.width / 2
        origin.y: card.height / 2
        axis { x: -1; y: 0; z: 0 }
        angle: card.hovered ? 2 : 0
        Behavior on angle {
            NumberAnimation { duration: 250; easing.type: Easing.OutQuad }
        }
    }
    onActiveFocusChanged: {
        if (card.activeFocus)
            card.scrollIntoView(card.scroller);
    }
    Keys.onReturnPressed: card.clicked()
    Keys.onEnterPressed: card.clicked()
    Keys.onSpacePressed: card.clicked()

    Behavior on scale {
        NumberAnimation { duration: 250; easing.type: Easing.OutQuad }
    }

    // The shadow: widening layers below the tile, moved down by the offset.
    Item {
        id: shadow
        anchors.fill: parent
        opacity: card.hovered ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 250; easing.type: Easing.OutQuad }
        }
        Rectangle {
            x: -card.shadowRadius * 1 / 3
            y: card.shadowOffset - card.shadowRadius * 1 / 3
            width: card.width + 2 * card.shadowRadius * 1 / 3
            height: card.height + 2 * card.shadowRadius * 1 / 3
            radius: 16 + card.shadowRadius * 1 / 3
            color: Qt.rgba(0, 0, 0, card.shadowOpacity / 3)
        }
        Rectangle {
            x: -card.shadowRadius * 2 / 3
            y: card.shadowOffset - card.shadowRadius * 2 / 3
            width: card.width + 2 * card.shadowRadius * 2 / 3
            height: card.height + 2 * card.shadowRadius * 2 / 3
            radius: 16 + card.shadowRadius * 2 / 3
            color: Qt.rgba(0, 0, 0, card.shadowOpacity / 3)
        }
        Rectangle {
            x: -card.shadowRadius * 3 / 3
            y: card.shadowOffset - card.shadowRadius * 3 / 3
            width: card.width + 2 * card.shadowRadius * 3 / 3
            height: card.height + 2 * card.shadowRadius * 3 / 3
            radius: 16 + card.shadowRadius * 3 / 3
            color: Qt.rgba(0, 0, 0, card.shadowOpacity / 3)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusPanel
        color: Theme.chatToolHoverBackColor
        FocusRing {
            shown: card.activeFocus
            baseRadius: Theme.radiusPanel
        }
    }
    Item {
        id: holder
        x: 14
        y: 14
        width: card.width - 28
        height: childrenRect.height
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: {
            card.forceActiveFocus();
            card.clicked();
        }
    }
}
