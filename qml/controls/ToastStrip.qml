pragma Singleton
import QtQuick

// The strip the short message (core/Toast.qml) takes at the bottom of the window: Theme.toastRoom
// from the moment the message shows until it has faded out, 0 otherwise. The message sets it; every
// screen and panel (LazyScreen, and the home screen) ends that much higher, so that the message
// never lies over what they show.
QtObject {
    property int room: 0
}
