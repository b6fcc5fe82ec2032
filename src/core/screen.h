#pragma once
// Base of every screen controller: the panel it drives, the way back to the app controller, and the
// screen table that declares the panel's widgets, the fields they fill, their actions and the driver
// operations, read by one helper (Screen::bind).
#include "platform/json.h"
#include "platform/widgets.h"

#include <QString>
#include <algorithm>
#include <functional>
#include <vector>

namespace md {

class PanelManager;

// An action of the app controller that a screen's widget runs ("PanelManager.ClickLoginTogg" is the
// app controller's own operation, so a screen does not register it again).
struct AppAction {
    const char* name;
    void (PanelManager::*run)();
};

// One named action of screen or row `S`: what a widget's tap runs and, for a screen, the driver
// operation "<panel>.<name>". Arguments come from the driver's "args" list.
template <class S>
struct ScreenOp {
    const char* name = nullptr;
    std::function<Json(S&, const Json&)> run;
    bool app = false;  // an app controller action: not registered under the screen's name

    ScreenOp() = default;
    ScreenOp(const char* n, void (S::*fn)()) : name(n), run([fn](S& s, const Json&) { (s.*fn)(); return Json(); }) {}
    // A flag argument, false unless given as true.
    ScreenOp(const char* n, void (S::*fn)(bool))
        : name(n), run([fn](S& s, const Json& a) {
              (s.*fn)(a.is_array() && !a.empty() && a[0].is_boolean() && a[0].get<bool>());
              return Json();
          }) {}
    // A number argument, -1 unless given.
    ScreenOp(const char* n, void (S::*fn)(int))
        : name(n), run([fn](S& s, const Json& a) {
              (s.*fn)(a.is_array() && !a.empty() && a[0].is_number_integer() ? a[0].get<int>() : -1);
              return Json();
          }) {}
    ScreenOp(const char* n, Json (*fn)(S&, const Json&)) : name(n), run(fn) {}
    ScreenOp(AppAction a)
        : name(a.name), run([fn = a.run](S& s, const Json&) { (s.appController().*fn)(); return Json(); }), app(true) {}

    explicit operator bool() const { return bool(run); }
};

// `MD_OP(PanelOption, OnClickLogOut)`: the member and its operation name, spelled once.
#define MD_OP(S, fn) ::md::ScreenOp<S>(#fn, &S::fn)
// `MD_APP(ClickLoginTogg)`: an app controller action bound to a screen's widget.
#define MD_APP(fn) ::md::AppAction{#fn, &::md::PanelManager::fn}

// One widget of a screen or row: its path below the panel or row ("LoggedInBlock/lblTen"; every step
// but the last names an earlier entry), its kind, the public field it fills and its tap's action.
template <class S>
struct ScreenWidget {
    ScreenWidget(const char* p, Widget::Kind k, Widget* S::*f = nullptr, ScreenOp<S> a = {})
        : path(p), kind(k), field(f), action(std::move(a)) {}
    const char* path;
    Widget::Kind kind;
    Widget* S::*field;
    ScreenOp<S> action;
};

// A screen's (or a row's) whole definition: the panel's name, its widgets in order, and the driver
// operations no widget runs.
template <class S>
struct ScreenTable {
    ScreenTable(const char* p, std::vector<ScreenWidget<S>> w, std::vector<ScreenOp<S>> o = {})
        : panel(p), widgets(std::move(w)), operations(std::move(o)) {}
    const char* panel;
    std::vector<ScreenWidget<S>> widgets;
    std::vector<ScreenOp<S>> operations;
};

// The parts of binding a table that do not depend on the screen's type. Each throws std::logic_error
// on a fault of the table: a duplicate name, a path below a widget the table lacks, an empty step.
namespace table {
// Builds one widget at `path` below `top`.
Widget* build(Widget* top, const char* path, Widget::Kind kind, const char* tableName);
// The widget at `path` below `top` (a row built earlier from the same table).
Widget* at(Widget* top, const char* path, const char* tableName);
}  // namespace table

class Screen {
public:
    Screen(PanelManager& app, Widget* panel) : app_(app), panel_(panel) {}
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Widget* panel() const { return panel_; }
    void Show() { panel_->show(); }
    void Hide() { panel_->hide(); }
    bool shown() const { return panel_->activeInHierarchy(); }
    PanelManager& appController() const { return app_; }
    // Shown, yet drawing nothing the user could read or act on (behind the loading overlay, or a
    // fault when nothing is loading).
    virtual bool blank() const { return false; }

protected:
    // Builds the table's widgets below the panel, fills the fields, sets the actions and registers the
    // operations "<panel>.<action>" with the app controller.
    template <class S>
    void bind(const ScreenTable<S>& table);
    // A wired child of the panel; a missing one is a fault of the screen definition.
    Widget* child(const QString& name) const;
    PanelManager& app_;
    Widget* panel_;

private:
    // Registers "<tableName>.<name>"; a name already taken throws.
    void registerOperation(const char* tableName, const char* name, std::function<Json(const Json&)> run);
};

// Rows: the same table builds a row (the row template) and wires a row's controller to it.
template <class R>
Widget* buildRow(const ScreenTable<R>& table, Widget* parent) {
    // Built whole before it joins the list, so a view bound to the list sees a complete row.
    auto* row = new Widget(Widget::Kind::Panel, QString::fromLatin1(table.panel));
    for (const auto& e : table.widgets) table::build(row, e.path, e.kind, table.panel);
    if (parent) parent->append(row);
    return row;
}

template <class R>
void bindRow(const ScreenTable<R>& table, R& self, Widget* row) {
    for (const auto& e : table.widgets) {
        Widget* w = table::at(row, e.path, table.panel);
        if (e.field) self.*e.field = w;
        if (e.action) w->setAction([&self, run = e.action.run] { run(self, Json()); });
    }
}

template <class S>
void Screen::bind(const ScreenTable<S>& table) {
    S& self = static_cast<S&>(*this);
    std::vector<const char*> actions;  // two widgets may run one action; it is one operation
    for (const auto& e : table.widgets) {
        Widget* w = table::build(panel_, e.path, e.kind, table.panel);
        if (e.field) self.*e.field = w;
        if (!e.action) continue;
        w->setAction([&self, run = e.action.run] { run(self, Json()); });
        if (e.action.app || std::find_if(actions.begin(), actions.end(), [&](const char* n) {
                                return QLatin1String(n) == QLatin1String(e.action.name);
                            }) != actions.end())
            continue;
        actions.push_back(e.action.name);
        registerOperation(table.panel, e.action.name, [&self, run = e.action.run](const Json& a) { return run(self, a); });
    }
    for (const auto& op : table.operations)
        registerOperation(table.panel, op.name, [&self, run = op.run](const Json& a) { return run(self, a); });
}

}  // namespace md
