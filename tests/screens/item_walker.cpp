#include "item_walker.h"

namespace md::test {

namespace {

constexpr double kTransparent = 0.01;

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
    if (clip.isEmpty()) return;
    for (QQuickItem* child : item->childItems()) walk(child, clip, opacity, visit);
}

}  // namespace

void forEachShownItem(QQuickWindow* window, const std::function<void(const ShownItem&)>& visit) {
    if (!window || !window->contentItem()) return;
    const QRectF screen(0, 0, window->width(), window->height());
    walk(window->contentItem(), screen, 1.0, visit);
}

QStringList shownTexts(QQuickWindow* window) {
    QStringList out;
    forEachShownItem(window, [&out](const ShownItem& shown) {
        QQuickItem* item = shown.item;
        if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit")) return;
        const QString text = item->property("text").toString();
        if (!text.isEmpty()) out << text;
    });
    return out;
}

}  // namespace md::test
