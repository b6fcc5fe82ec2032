/*
 * Decides whether the look is dark from a stored choice and the desktop's scheme, and hands one
 * such object to a QML engine through an engine property, which create() reads back.
 */
#include "app/appearance.h"

#include <QQmlEngine>

namespace md {

namespace {
constexpr const char* kAppearanceProperty = "_matchday_appearance";
}  // namespace

void Appearance::setChoice(ColorSchemeChoice choice) {
    const bool wasDark = dark();
    choice_ = choice;
    update(wasDark);
}

void Appearance::setDesktopScheme(DesktopScheme scheme) {
    const bool wasDark = dark();
    desktop_ = scheme;
    update(wasDark);
}

void Appearance::update(bool wasDark) {
    // The setters read dark() before storing, so a new value that leaves the result the same emits
    // nothing.
    if (dark() != wasDark) Q_EMIT darkChanged();
}

void Appearance::serve(QQmlEngine& engine) {
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    engine.setProperty(kAppearanceProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

Appearance* Appearance::create(QQmlEngine* engine, QJSEngine*) {
    if (auto* served = qobject_cast<Appearance*>(engine->property(kAppearanceProperty).value<QObject*>())) return served;
    return new Appearance(ColorSchemeChoice::System);  // the engine's own (QML owns a singleton it was given without an owner)
}

}  // namespace md
