pragma Singleton
import QtQuick

// The z of a view's root, from the back of the canvas to its front.
QtObject {
    readonly property int backdrop: 0
    readonly property int board: 100
    readonly property int screen: 200
    readonly property int bar: 300
    readonly property int panel: 400
    readonly property int popup: 500
    readonly property int reveal: 600
    readonly property int offer: 700
    readonly property int notice: 800
    readonly property int loading: 900
    readonly property int dialog: 1000
    readonly property int busy: 1100
    readonly property int message: 1200
    readonly property int toast: 1300
    readonly property int debug: 1400
}
