#include "item_walker.h"

namespace md::test {

namespace {

constexpr double kTransparent = 0.01;

// `clip` and `opacity` are copies, so what an item changes reaches its children but not its
// siblings. Opacities multiply: 0.1 inside 0.05 gives 0.005, below the limit, and the whole branch
// is dropped.
void walk(QQuickItem* item, QRectF clip, double opacity, const std::function<void(const ShownItem&)>& visit) {
    if (!item->isVisible()) return;
    opacity *= item->opacity();
    if (opacity < kTransparent) return;
    const QRectF own = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF area = own.intersected(clip);
    const bool sized = item->width() > 0 && item->height() > 0;
    if (sized && area.isEmpty()) {
        // Off screen or clipped away; a clipping item's children are too, others may still stick out.
        if (item->clip()) return;
    } else if (sized) {
        visit(ShownItem{item, area, opacity});
    }
    if (item->clip()) clip = area;
    // Also ends the branch at a clipping item of no size, which `sized` let through.
    if (clip.isEmpty()) return;
    for (QQuickItem* child : item->childItems()) walk(child, clip, opacity, visit);
}

}  // namespace

void forEachShownItem(QQuickWindow* window, const std::function<void(const ShownItem&)>& visit) {
    if (!window || !window->contentItem()) return;
    const QRectF screen(0, 0, window->width(), window->height());
    walk(window->contentItem(), screen, 1.0, visit);
}

namespace {

// The item's `Accessible` attached object, when QML gave it one.
QObject* accessibleOf(QQuickItem* item) {
    // These are QObject children, where the attached object lives, not the visual `childItems()`.
    for (QObject* child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) return child;
    return nullptr;
}

enum class Naming { Named, Ignored, None };

// The nearest answer wins: a named item inside an ignored one is Named. An empty name settles
// nothing, so the search goes on outward.
Naming namingOf(QQuickItem* item) {
    for (int level = 0; item && level < 3; ++level, item = item->parentItem()) {
        QObject* a = accessibleOf(item);
        if (!a) continue;
        if (a->property("ignored").toBool()) return Naming::Ignored;
        // Qt keeps the name of a password field to itself; its description names it instead.
        const char* naming = a->property("passwordEdit").toBool() ? "description" : "name";
        if (!a->property(naming).toString().trimmed().isEmpty()) return Naming::Named;
    }
    return Naming::None;
}

bool isControl(QQuickItem* item) {
    const bool control = item->acceptedMouseButtons() != Qt::NoButton || item->activeFocusOnTab();
    if (!control || !item->isEnabled()) return false;
    // A MouseArea's own `enabled` stops its taps without disabling the item.
    if (item->inherits("QQuickMouseArea") && !item->property("enabled").toBool()) return false;
    // `inherits` matches subclasses too, so a ListView counts as a Flickable.
    for (const char* scrolling : {"QQuickFlickable", "QQuickScrollView", "QQuickScrollBar"})
        if (item->inherits(scrolling)) return false;
    return true;
}

}  // namespace

std::vector<ShownControl> shownControls(QQuickWindow* window) {
    std::vector<ShownControl> out;
    const QRectF whole(0, 0, window->width(), window->height());
    forEachShownItem(window, [&out, whole](const ShownItem& shown) {
        if (!isControl(shown.item) || namingOf(shown.item) == Naming::Ignored) return;
        if (shown.area == whole) return;  // a backdrop that closes its panel; Esc does that from the keys
        QQuickItem* focusable = shown.item;
        for (int level = 0; focusable && !focusable->activeFocusOnTab(); ++level)
            focusable = level < 2 ? focusable->parentItem() : nullptr;
        // A control in a list row is pressed through the row, which has the keys in its list.
        for (QQuickItem* row = shown.item; !focusable && row; row = row->parentItem())
            if (row->property("keyRow").toBool()) focusable = row;
        out.push_back(ShownControl{shown.item, focusable, shown.area});
    });
    return out;
}

QStringList unnamedControls(QQuickWindow* window) {
    QStringList out;
    forEachShownItem(window, [&out](const ShownItem& shown) {
        QQuickItem* item = shown.item;
        if (!isControl(item) || namingOf(item) != Naming::None) return;
        const QRectF& r = shown.area;
        out << QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
                   .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName())
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height());
    });
    return out;
}

QStringList shownTexts(QQuickWindow* window) {
    QStringList out;
    forEachShownItem(window, [&out](const ShownItem& shown) {
        QQuickItem* item = shown.item;
        if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit")) return;
        // This is the full text, even when the item is partly clipped or elided.
        const QString text = item->property("text").toString();
        if (!text.isEmpty()) out << text;
    });
    return out;
}

}  // namespace md::test
