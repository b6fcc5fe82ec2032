#pragma once
// What QML sees of the app: the widget tree, the text table and the device keys.
#include "core/interface.h"
#include "platform/text_table.h"

#include <QObject>

namespace md {

class UiBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* root READ root CONSTANT)
public:
    UiBridge(Interface& ui, TextTable& texts) : ui_(ui), texts_(texts) {}
    QObject* root() const { return ui_.root.get(); }
    Q_INVOKABLE md::Widget* find(const QString& path) const { return ui_.find(path); }
    Q_INVOKABLE void backKey() { ui_.app->OnBackKey(); }
    Q_INVOKABLE void returnKey() { ui_.app->OnReturnKey(); }
    Q_INVOKABLE QString policyText() const;

private:
    Interface& ui_;
    TextTable& texts_;
};

}  // namespace md
