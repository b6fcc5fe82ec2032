/*
 * Turns the paths of a screen table into widgets and back. plan() resolves each path once to a
 * parent index and a place among its siblings; build() then creates the widgets from that plan,
 * while find() locates them again in an existing row. Both fill an array in entry order and rely
 * on parents standing before their children, so one forward pass is enough. A faulty table or row
 * ends in std::logic_error, as does an operation name registered twice.
 */
#include "core/screen.h"

#include "core/panel_manager.h"

#include <algorithm>
#include <stdexcept>

namespace md {

namespace {

// Never returns, so code after a failed check may rely on the condition it tested.
[[noreturn]] void fault(const char* tableName, const QString& what) {
    throw std::logic_error("screen table " + std::string(tableName) + ": " + what.toStdString());
}

}  // namespace

namespace table {

// The paths "A", "A/b", "A/c", "D" give parents -1, 0, 0, -1 and indexes 0, 0, 1, 1: top-level
// entries are counted apart from those below "A".
Plan plan(const char* tableName, const std::vector<const char*>& paths) {
    Plan plan;
    plan.top = QString::fromLatin1(tableName);
    plan.steps.reserve(paths.size());
    std::vector<QString> fullPaths;  // of the entries so far, to find a step's parent
    std::vector<int> childCounts;    // of the entries so far
    int topChildren = 0;
    for (const char* path : paths) {
        const QString full = QString::fromLatin1(path);
        const QStringList steps = full.split(QLatin1Char('/'));
        if (steps.contains(QString())) fault(tableName, QStringLiteral("empty step in %1").arg(full));
        const QString& name = steps.constLast();
        // Lookups go by name below the top (Widget::find), so a name may stand only once in a table.
        for (const Plan::Step& s : plan.steps)
            if (s.name == name) fault(tableName, QStringLiteral("%1 is named twice").arg(name));
        int parent = -1;
        if (steps.size() > 1) {
            // Cuts the last step and its slash: "A/b" has 3 characters, less 1 for "b" and 1 for
            // the slash, leaving "A".
            const QString parentPath = full.left(full.size() - name.size() - 1);
            for (size_t i = 0; i < fullPaths.size() && parent < 0; ++i)
                if (fullPaths[i] == parentPath) parent = int(i);
            if (parent < 0) {
                // The first step the earlier entries lack.
                QString at;
                // With only "A" listed, "A/B/c" stops at "A/B" and the message names "B", the
                // missing ancestor nearest the top.
                for (const QString& step : steps) {
                    at += (at.isEmpty() ? QString() : QStringLiteral("/")) + step;
                    if (std::find(fullPaths.begin(), fullPaths.end(), at) == fullPaths.end()) {
                        fault(tableName, QStringLiteral("%1 comes before its parent %2").arg(full, step));
                    }
                }
            }
        }
        // This reference may point into childCounts, so it must be used before the push_back
        // below, which can move the vector's storage.
        int& siblings = parent < 0 ? topChildren : childCounts[size_t(parent)];
        plan.steps.push_back(Plan::Step{parent, siblings++, name, Widget::Kind::Panel, nullptr});
        fullPaths.push_back(full);
        childCounts.push_back(0);
    }
    return plan;
}

// `built` needs room for every step. Sizes are applied only when valid: a default QSizeF is
// invalid and leaves the widget's size alone, whereas 0 x 0 is valid and is set.
void build(const Plan& plan, Widget* top, Widget** built) {
    for (size_t i = 0; i < plan.steps.size(); ++i) {
        const Plan::Step& s = plan.steps[i];
        auto* w = new Widget(s.kind, s.name, s.parent < 0 ? top : built[s.parent]);
        if (const Start* start = s.start) {
            if (!start->shown) w->hide();
            if (!start->enabled) w->setEnabled(false);
            if (!start->sprite.isEmpty()) w->setSprite(start->sprite);
            if (start->size.isValid()) w->setSize(start->size);
        }
        built[i] = w;
    }
}

void find(const Plan& plan, Widget* row, Widget** found) {
    for (size_t i = 0; i < plan.steps.size(); ++i) {
        const Plan::Step& s = plan.steps[i];
        Widget* parent = s.parent < 0 ? row : found[s.parent];
        // A row built from the plan holds the widget at its place; else it is looked for by name.
        Widget* w = parent->childAt(s.index);
        // The name is compared even when the place is filled, because a row with reordered or
        // extra children may hold another widget there.
        if (!w || w->name() != s.name) {
            w = nullptr;
            for (Widget* c : parent->children())
                if (c->name() == s.name) {
                    w = c;
                    break;
                }
        }
        if (!w) fault(plan.top.toLatin1().constData(), QStringLiteral("the row lacks %1 below %2").arg(s.name, parent->name()));
        found[i] = w;
    }
}

void show(Widget* w, Shows what, const QVariant& value) {
    switch (what) {
    case Shows::Text: w->setText(value.toString()); break;
    case Shows::Visible: w->setVisible(value.toBool()); break;
    case Shows::Enabled: w->setEnabled(value.toBool()); break;
    // QVariant has no toColor(), as QColor belongs to Qt GUI, hence the templated value().
    case Shows::Color: w->setColor(value.value<QColor>()); break;
    case Shows::Sprite: w->setSprite(value.toString()); break;
    case Shows::Size: w->setSize(value.toSizeF()); break;
    }
}

}  // namespace table

Widget* Screen::child(const QString& name) const { return panel_->require(name); }

void Screen::registerOperation(const char* tableName, const char* name, std::function<Json(const Json&)> run) {
    const QString full = QLatin1String(tableName) + QLatin1Char('.') + QLatin1String(name);
    Operations& ops = app_.operations();
    // Checked before adding, so the operation registered first stays in place. Binding the same
    // table twice to one app controller therefore throws if it registers any operation.
    if (ops.has(full)) fault(tableName, QStringLiteral("operation %1 is registered twice").arg(full));
    ops.add(full, std::move(run));
}

}  // namespace md
