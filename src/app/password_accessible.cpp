/*
 * Puts a masking accessible in place of Qt's for a password field and filters the events that
 * carry such a field's text. guardPasswordField installs the event handler on its first use, drops
 * whatever accessible the field already has and registers a PasswordFieldAccessible. From then on
 * queries read the field's live properties through masked(), while text events reach
 * maskPasswordEvents, are rebuilt with masked texts and leave through sendOn. The handler finds
 * its fields by the type of the accessible registered for them, so a field that was not guarded
 * passes unmasked.
 */
#include "app/password_accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace md {
namespace {

// The attached `Accessible` object QML made for `item` (its name, description), if any.
QObject* attachedAccessible(const QQuickItem* item) {
    // Qt keeps this class private, so the object can only be recognised by its class name among
    // the item's children.
    for (QObject* child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) return child;
    return nullptr;
}

// Keeps no copy of the field's text or mode: each answer is worked out from the item's properties
// when asked, so a change of echo mode shows in the next query. item() may cast statically because
// the constructor accepts nothing but a QQuickItem.
class PasswordFieldAccessible : public QAccessibleObject, public QAccessibleTextInterface, public QAccessibleActionInterface {
public:
    explicit PasswordFieldAccessible(QQuickItem* field) : QAccessibleObject(field) {}

    QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }

    // Whether the field hides what is typed (Password, NoEcho, PasswordEchoOnEdit).
    bool hiding() const { return item()->property("echoMode").toInt() != 0; }

    // The numbers are TextInput's echo modes: 0 is Normal and 1 is NoEcho.
    bool noEcho() const { return item()->property("echoMode").toInt() == 1; }

    // What may be read of `text`: the text itself in Normal mode, else one bullet per character
    // (none in NoEcho mode, as the field shows).
    QString masked(const QString& text) const {
        if (!hiding()) return text;
        if (noEcho()) return {};
        const QString bullet = item()->property("passwordCharacter").toString();
        // The count is in UTF-16 units, as are the field's cursor and selection positions, so
        // offsets into the bullets match offsets into the real text: "abc" gives three bullets,
        // and a character stored as a surrogate pair gives two.
        return QString(text.size(), bullet.isEmpty() ? QChar(0x2022) : bullet.at(0));
    }
    QString shown() const { return masked(item()->property("text").toString()); }

    QWindow* window() const override { return item()->window(); }

    // The nearest item above that Qt offers (what lists this field as its child), else the window.
    QAccessibleInterface* parent() const override {
        QQuickWindow* window = item()->window();
        for (QQuickItem* up = item()->parentItem(); up != nullptr; up = up->parentItem()) {
            // The content item stands for the window itself, so the climb ends there with the
            // window's accessible.
            if (window != nullptr && up == window->contentItem()) return QAccessible::queryAccessibleInterface(window);
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(up)) return iface;
        }
        return nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    // The label is what QML set on the attached object, empty when there is none. Value goes
    // through shown(), the same source as the Text interface, so the two agree.
    QString text(QAccessible::Text t) const override {
        const QObject* attached = attachedAccessible(item());
        switch (t) {
        case QAccessible::Name: return attached ? attached->property("name").toString() : QString();
        case QAccessible::Description: return attached ? attached->property("description").toString() : QString();
        case QAccessible::Value: return shown();
        default: return {};
        }
    }
    // Ignored: assistive technologies cannot write the name, description or value through here.
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const QQuickItem* field = item();
        // A field that is not drawn has no place on screen. The window is tested first because the
        // mapping below dereferences it.
        if (field->window() == nullptr || !field->isVisible() || qFuzzyIsNull(field->opacity())) return {};
        const QPointF scene = field->mapToScene(QPointF(0, 0));
        return {field->window()->mapToGlobal(scene.toPoint()), QSize(int(field->width()), int(field->height()))};
    }
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override {
        const QQuickItem* field = item();
        QAccessible::State s;
        s.passwordEdit = hiding();
        s.editable = !field->property("readOnly").toBool();
        s.selectableText = true;
        s.focusable = true;
        s.focused = field->hasActiveFocus();
        s.disabled = !field->isEnabled();
        // The null test has to come before the window's own visibility is asked for.
        s.invisible =
            field->window() == nullptr || !field->window()->isVisible() || !field->isVisible() || qFuzzyIsNull(field->opacity());
        return s;
    }

    // The casts matter: each base interface sits at its own address within the object, and a void
    // pointer no longer knows its type, so returning plain `this` would hand out the wrong one.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return QAccessibleObject::interface_cast(t);
    }

    // Text: the masked text; the caret and selection are the field's (they give away no characters).
    QString text(int start, int end) const override {
        const QString s = shown();
        // Start is clamped first so that it can be the lower bound for end; a negative end means
        // up to the end. With five bullets, (2, -1) gives three, (3, 99) gives two and (4, 2)
        // gives none.
        start = qBound(0, start, int(s.size()));
        end = end < 0 ? int(s.size()) : qBound(start, end, int(s.size()));
        return s.mid(start, end - start);
    }
    int characterCount() const override { return int(shown().size()); }
    // In NoEcho mode the caret's position would tell how much was typed, so it stays at 0.
    int cursorPosition() const override { return noEcho() ? 0 : item()->property("cursorPosition").toInt(); }
    void setCursorPosition(int position) override { item()->setProperty("cursorPosition", position); }
    void selection(int index, int* start, int* end) const override {
        *start = 0;
        *end = 0;
        // The field has at most one selection, index 0. The outputs are already zeroed, so a
        // refused call still leaves a defined, empty range.
        if (index != 0 || selectionCount() == 0) return;
        *start = item()->property("selectionStart").toInt();
        *end = item()->property("selectionEnd").toInt();
    }
    int selectionCount() const override {
        if (noEcho()) return 0;
        return item()->property("selectionStart").toInt() != item()->property("selectionEnd").toInt() ? 1 : 0;
    }
    // With a single selection to hold, adding one replaces the one before.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { QMetaObject::invokeMethod(item(), "deselect"); }
    void setSelection(int, int start, int end) override {
        QMetaObject::invokeMethod(item(), "select", Q_ARG(int, start), Q_ARG(int, end));
    }
    // No character geometry is offered: an empty rectangle here, and -1 for a point below.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset;
        return {};
    }

    // Action: a reader can put the keys in the field.
    QStringList actionNames() const override { return {setFocusAction()}; }
    void doAction(const QString& name) override {
        if (name == setFocusAction()) item()->forceActiveFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Null when the event's accessible is of another kind, which is how the handler tells guarded
// fields from the rest.
PasswordFieldAccessible* passwordAccessible(QAccessibleEvent* event) {
    return dynamic_cast<PasswordFieldAccessible*>(event->accessibleInterface());
}

// The handler that was installed before ours, or null if there was none; set once, in
// guardPasswordField.
QAccessible::UpdateHandler nextHandler = nullptr;

// Sends `event` on as Qt would have without this handler in between.
void sendOn(QAccessibleEvent* event);

// Every accessibility event passes here: a password field's text changes go on with the texts
// they carry masked, everything else as it came.
void maskPasswordEvents(QAccessibleEvent* event) {
    PasswordFieldAccessible* field = nullptr;
    // Only these four kinds carry the field's text, so the accessible is looked up for them alone.
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::ValueChanged: field = passwordAccessible(event); break;
    default: break;
    }
    if (field == nullptr || !field->hiding()) return sendOn(event);
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        // The event's text can only be given at construction, hence a new event: a "7" typed at
        // position 3 goes on as one bullet inserted at 3. It may live on the stack because sendOn
        // delivers it before returning.
        QAccessibleTextInsertEvent masked(field, e->changePosition(), field->masked(e->textInserted()));
        // The constructor derives a caret position from the change; the field's own replaces it,
        // which is 0 in NoEcho mode.
        masked.setCursorPosition(field->cursorPosition());
        return sendOn(&masked);
    }
    case QAccessible::TextRemoved: {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent masked(field, e->changePosition(), field->masked(e->textRemoved()));
        masked.setCursorPosition(field->cursorPosition());
        return sendOn(&masked);
    }
    case QAccessible::TextUpdated: {
        auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent masked(field, e->changePosition(), field->masked(e->textRemoved()),
                                          field->masked(e->textInserted()));
        masked.setCursorPosition(field->cursorPosition());
        return sendOn(&masked);
    }
    // Only ValueChanged gets here, since field is null for other types. The value is read afresh
    // from the field, not taken from the event.
    default: {
        QAccessibleValueChangeEvent masked(field, field->shown());
        return sendOn(&masked);
    }
    }
}

void sendOn(QAccessibleEvent* event) {
    // updateAccessibility calls whichever handler is installed, so ours steps aside for the call;
    // left in place, it would be entered again without end. With a null nextHandler Qt delivers
    // the event to the platform itself.
    QAccessible::installUpdateHandler(nextHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(maskPasswordEvents);
}

}  // namespace

void guardPasswordField(QQuickItem* field) {
    if (field == nullptr) return;
    // A static initialiser runs once, however many fields are guarded. Installing a second time
    // would store maskPasswordEvents as its own nextHandler, and sendOn would then call it
    // forever.
    static const bool handling = [] {
        nextHandler = QAccessible::installUpdateHandler(maskPasswordEvents);
        return true;
    }();
    Q_UNUSED(handling);
    // Qt's own accessible, if it made one already, goes: the cache would hand it out before asking
    // any factory (and Qt Quick's factory, installed first, answers for every item).
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(field)) {
        // Already guarded: a repeated call keeps the accessible that clients may be holding.
        if (dynamic_cast<PasswordFieldAccessible*>(made) != nullptr) return;
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    // Registering puts the accessible in Qt's cache, which owns it from here on and hands it out
    // for later queries and events.
    QAccessible::registerAccessibleInterface(new PasswordFieldAccessible(field));
}

}  // namespace md
