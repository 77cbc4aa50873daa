import QtQuick
import Tovenmark

// Scrolls its children. With a pageSize it comes to rest on whole pages.
ScrollArea {
    id: root
    default property alias content: sheet.data
    // Extra room after the last child.
    property real endPadding: 0
    clip: true
    maxPosition: Math.max(0, endPadding + (horizontal ? sheet.childrenRect.x + sheet.childrenRect.width - width
                                                      : sheet.childrenRect.y + sheet.childrenRect.height - height))

    onDraggingChanged: Bridge.raise(root, dragging ? "dragBegin" : "dragEnd")
    onSwiped: Bridge.raise(root, "swiped")

    Item {
        id: sheet
        x: root.horizontal ? -root.position : 0
        y: root.horizontal ? 0 : -root.position
        width: root.width; height: root.height
    }
}
