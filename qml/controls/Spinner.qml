import QtQuick

// An indeterminate spinner: a rotating arc. The default arc is a pre-rendered PNG (bench/render_icons);
// other colours are drawn on a canvas.
Item {
    id: spinner
    property color color: Theme.accent
    property color track: Theme.spinnerTrack
    property bool running: visible
    // The pre-rendered arc is the dark palette's.
    readonly property bool standard: Theme.dark && width === 48 && height === 48
                                     && Qt.colorEqual(color, Theme.accent) && Qt.colorEqual(track, Theme.spinnerTrack)

    width: 48; height: 48

    Image {
        id: arc
        anchors.fill: parent
        source: spinner.standard ? Qt.resolvedUrl("icons/spinner_48.png") : ""
        RotationAnimator on rotation {
            from: 0; to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.running
        }
        Loader {
            anchors.fill: parent
            active: !spinner.standard
            sourceComponent: SpinnerArc {
                color: spinner.color
                track: spinner.track
            }
        }
    }
}
