#pragma once
// The widget model's types as QML knows them (module Matchday.Ui, beside the Bridge singleton of
// ui_bridge.h), so that the QML compiler and qmllint check every binding to a widget's properties.
// Controllers make every widget and row model: QML can only be handed one.
#include "platform/widgets.h"

#include <QtQml/qqml.h>

namespace md {

struct WidgetForQml {
    Q_GADGET
    QML_FOREIGN(md::Widget)
    QML_NAMED_ELEMENT(Widget)
    QML_UNCREATABLE("A widget is made by its screen's controller.")
};

struct RowModelForQml {
    Q_GADGET
    QML_FOREIGN(md::RowModel)
    QML_NAMED_ELEMENT(RowModel)
    QML_UNCREATABLE("A list's rows are its grid widget's.")
};

struct RecordModelForQml {
    Q_GADGET
    QML_FOREIGN(md::RecordModel)
    QML_NAMED_ELEMENT(RecordModel)
    QML_UNCREATABLE("A list's records are its grid widget's.")
};

}  // namespace md
