#pragma once
// What QML reads of the app's look beyond Theme.qml's own values: the interface's font family,
// named once for QML and C++ alike (platform/ui_font.h), and whether the dark or the light palette
// is on (the settings screen's choice; for "as the system", the desktop's preference). QML names it
// `Appearance` (module Matchday.Ui): one object per engine, handed to it by serve() like the Bridge;
// an engine given none (a tool) gets its own, dark.
#include "platform/color_scheme.h"
#include "platform/ui_font.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

class QJSEngine;
class QQmlEngine;

namespace md {

class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
public:
    // No default constructor: QML would then make its own instead of asking create().
    explicit Appearance(ColorSchemeChoice choice) : choice_(choice) {}
    QString fontFamily() const { return uiFontFamily(); }
    bool dark() const { return schemeIsDark(choice_, desktop_); }

    void setChoice(ColorSchemeChoice choice);
    void setDesktopScheme(DesktopScheme scheme);

    // Makes this the Appearance of what `engine` loads; it must outlive the engine's QML.
    void serve(QQmlEngine& engine);
    static Appearance* create(QQmlEngine* engine, QJSEngine*);

Q_SIGNALS:
    void darkChanged();

private:
    void update(bool wasDark);
    ColorSchemeChoice choice_ = ColorSchemeChoice::System;
    DesktopScheme desktop_ = DesktopScheme::NoPreference;
};

}  // namespace md
