#include "core/screen.h"

#include "core/panel_manager.h"

#include <stdexcept>

namespace md {

namespace {

[[noreturn]] void fault(const char* tableName, const QString& what) {
    throw std::logic_error("screen table " + std::string(tableName) + ": " + what.toStdString());
}

// The direct child of that name; the table's own names are unique below its top, so this is the one.
Widget* childNamed(Widget* parent, const QString& name) {
    for (Widget* c : parent->children())
        if (c->name() == name) return c;
    return nullptr;
}

}  // namespace

namespace table {

Widget* build(Widget* top, const char* path, Widget::Kind kind, const char* tableName) {
    const QStringList steps = QString::fromLatin1(path).split(QLatin1Char('/'));
    const QString& name = steps.constLast();
    if (steps.contains(QString())) fault(tableName, QStringLiteral("empty step in %1").arg(QLatin1String(path)));
    // Lookups go by name below the top (Widget::find), so a name may stand only once in a table.
    if (top->find(name)) fault(tableName, QStringLiteral("%1 is named twice").arg(name));
    Widget* parent = top;
    for (qsizetype i = 0; i + 1 < steps.size(); ++i) {
        parent = childNamed(parent, steps[i]);
        if (!parent) fault(tableName, QStringLiteral("%1 comes before its parent %2").arg(QLatin1String(path), steps[i]));
    }
    return new Widget(kind, name, parent);
}

Widget* at(Widget* top, const char* path, const char* tableName) {
    Widget* at = top;
    for (const QString& step : QString::fromLatin1(path).split(QLatin1Char('/'))) {
        at = childNamed(at, step);
        if (!at) fault(tableName, QStringLiteral("the row lacks %1").arg(QLatin1String(path)));
    }
    return at;
}

}  // namespace table

Widget* Screen::child(const QString& name) const { return panel_->require(name); }

void Screen::registerOperation(const char* tableName, const char* name, std::function<Json(const Json&)> run) {
    const QString full = QLatin1String(tableName) + QLatin1Char('.') + QLatin1String(name);
    Operations& ops = app_.operations();
    if (ops.has(full)) fault(tableName, QStringLiteral("operation %1 is registered twice").arg(full));
    ops.add(full, std::move(run));
}

}  // namespace md
