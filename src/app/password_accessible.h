#pragma once
// What assistive technologies read of a password field: its label, its role and state as a password
// field, and its text only as the bullets the field shows, never the characters typed. Qt Quick's own
// accessible for a text field hands out its text (the Text interface, the value) and sends every
// change's inserted and removed text with its events, in clear; for a field in a password echo mode
// this one is put in its place, and the events of such a field are sent on with their texts masked.
class QQuickItem;

namespace md {

// Gives `field` (a TextInput or TextField, QML's `Bridge.guardPassword(field)`) the password
// accessible, in place of any accessible Qt made for it so far. Once is enough: the accessible
// follows the field's echo mode (the plain text again in Normal mode) and lives until the field goes.
void guardPasswordField(QQuickItem* field);

}  // namespace md
