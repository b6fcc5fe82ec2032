#pragma once
// What QML reads of the app's look beyond Theme.qml's own values: the interface's font family,
// named once for QML and C++ alike (platform/ui_font.h). QML names it `Appearance` (module Matchday.Ui).
#include "platform/ui_font.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace md {

class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
public:
    using QObject::QObject;
    QString fontFamily() const { return uiFontFamily(); }
};

}  // namespace md
