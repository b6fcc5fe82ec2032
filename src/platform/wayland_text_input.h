#pragma once
// The text-input protocol Qt's Wayland client binds, chosen before the application object exists.
//
// Qt 6.4 binds the first text-input manager the compositor offers and asks the seat for its text
// input as soon as a field takes focus. A compositor without a seat (Debian 12's headless weston)
// offers a manager all the same, and Qt then dereferences the missing seat while the interface
// loads. A compositor with a seat gets the first protocol it offers in Qt's own order.
#include <QByteArray>
#include <QStringList>

namespace md {

struct TextInputChoice {
    // The value for QT_WAYLAND_TEXT_INPUT_PROTOCOL; empty leaves Qt's own choice.
    QByteArray protocol;
    // No protocol Qt knows stays unbound: the input method runs in the client instead (QT_IM_MODULE).
    QByteArray clientInputModule;
    bool operator==(const TextInputChoice&) const = default;
};

// What to set for a compositor that announced the given globals (interface names).
TextInputChoice chooseTextInput(const QStringList& globals);

// Whether this process is about to open a Wayland window and leaves the text input to the app: the
// platform asked for (-platform, QT_QPA_PLATFORM, else the session type) is Wayland, and neither
// QT_WAYLAND_TEXT_INPUT_PROTOCOL nor QT_IM_MODULE is set.
bool waylandTextInputUnset(int argc, char** argv);

// Before QGuiApplication: asks the compositor for its globals and sets the environment variables of
// chooseTextInput(). Does nothing when waylandTextInputUnset() is false, when the display is handed
// over as a file descriptor (WAYLAND_SOCKET: one connection only, Qt's), or when no compositor answers.
void setWaylandTextInput(int argc, char** argv);

}  // namespace md
