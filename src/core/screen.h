#pragma once
// Base of every screen controller: the panel it drives, the way back to the app controller, and the
// screen table that declares the panel's widgets, the fields they fill, their actions and the driver
// operations, read by one helper (Screen::bind). List rows are declared the same way: one table per
// row type builds the row (buildRow, the row template) and wires its controller (bindRow).
#include "platform/json.h"
#include "platform/widgets.h"

#include <QSizeF>
#include <QString>
#include <QVarLengthArray>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>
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
    ScreenOp(const char* n, void (S::*fn)())
        : name(n), run([fn](S& s, const Json&) {
              (s.*fn)();
              return Json();
          }) {}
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
        : name(a.name),
          run([fn = a.run](S& s, const Json&) {
              (s.appController().*fn)();
              return Json();
          }),
          app(true) {}

    explicit operator bool() const { return bool(run); }
};

// `MD_OP(PanelOption, OnClickLogOut)`: the member and its operation name, spelled once.
#define MD_OP(S, fn) ::md::ScreenOp<S>(#fn, &S::fn)
// `MD_APP(ClickLoginTogg)`: an app controller action bound to a screen's widget.
#define MD_APP(fn) \
    ::md::AppAction { #fn, &::md::PanelManager::fn }

// What a row's widget shows that its row's state decides: a property of the widget, read from the
// row as a role of its list's model (`league`, `buttonColor`).
enum class Shows { Text, Visible, Enabled, Color, Sprite, Size };

// The parts of binding a table that do not depend on the screen's type.
namespace table {
// How a widget starts: shown, enabled, its sprite and size.
struct Start {
    bool shown = true;
    bool enabled = true;
    QString sprite;
    QSizeF size;
};
// A table's shape: for each entry the entry that holds it (-1: the panel or row itself), its place
// among that one's children, its name, kind and start.
struct Plan {
    struct Step {
        int parent;
        int index;
        QString name;
        Widget::Kind kind;
        const Start* start;
    };
    QString top;
    std::vector<Step> steps;
};
// Reads a table's paths (the kinds and starts are the caller's to add); throws std::logic_error on a
// fault of the table: a name twice (lookups go by name below the top), a step naming no earlier
// entry, an empty step.
Plan plan(const char* tableName, const std::vector<const char*>& paths);
// Builds the widgets below `top`, in order, as they start; `built` receives each entry's widget.
void build(const Plan& plan, Widget* top, Widget** built);
// The widgets of a row built from the plan, in entry order; a row lacking one is a fault (throws).
void find(const Plan& plan, Widget* row, Widget** found);
// Sets what a row's widget shows from the row's value.
void show(Widget* w, Shows what, const QVariant& value);
}  // namespace table

template <class R>
struct RowValue {
    Shows what;
    const char* role;
    std::function<QVariant(const R&)> get;
};

// A role of a row table that no widget of the table shows alone (`what` does not apply):
// `rowRole<ChatItem>("author", &ChatItem::author)`.
template <class R, class F>
RowValue<R> rowRole(const char* role, F get) {
    return {Shows::Text, role, [get](const R& row) { return QVariant::fromValue(std::invoke(get, row)); }};
}

// One widget of a screen or row: its path below the panel or row ("LoggedInBlock/lblTen"; every step
// but the last names an earlier entry), its kind, the public field it fills and its tap's action.
// How it starts, when that is not shown, enabled and plain, is said after it:
// `{"spriteMoiNhat", K::Sprite, &LiveItem::spriteMoiNhat}.startHidden()`.
template <class S>
struct ScreenWidget {
    ScreenWidget(const char* p, Widget::Kind k, Widget* S::*f = nullptr, ScreenOp<S> a = {})
        : path(p), kind(k), field(f), action(std::move(a)) {}
    const char* path;
    Widget::Kind kind;
    Widget* S::*field;
    ScreenOp<S> action;
    table::Start start;

    ScreenWidget startHidden() && {
        start.shown = false;
        return std::move(*this);
    }
    ScreenWidget startDisabled() && {
        start.enabled = false;
        return std::move(*this);
    }
    ScreenWidget withSprite(const QString& sprite) && {
        start.sprite = sprite;
        return std::move(*this);
    }
    ScreenWidget withSize(qreal w, qreal h) && {
        start.size = QSizeF(w, h);
        return std::move(*this);
    }

    // A row's widget: what it shows comes from the row, as the role named here (one role may serve
    // two widgets). `get` is a const member of the row or a function of it.
    std::vector<RowValue<S>> shows;
    template <class F>
    ScreenWidget text(const char* role, F get) && {
        return std::move(*this).bindTo(Shows::Text, role, get);
    }
    template <class F>
    ScreenWidget shown(const char* role, F get) && {
        return std::move(*this).bindTo(Shows::Visible, role, get);
    }
    template <class F>
    ScreenWidget enabled(const char* role, F get) && {
        return std::move(*this).bindTo(Shows::Enabled, role, get);
    }
    template <class F>
    ScreenWidget color(const char* role, F get) && {
        return std::move(*this).bindTo(Shows::Color, role, get);
    }
    template <class F>
    ScreenWidget sprite(const char* role, F get) && {
        return std::move(*this).bindTo(Shows::Sprite, role, get);
    }
    template <class F>
    ScreenWidget size(const char* role, F get) && {
        return std::move(*this).bindTo(Shows::Size, role, get);
    }

private:
    template <class F>
    ScreenWidget bindTo(Shows what, const char* role, F get) && {
        shows.push_back({what, role, [get](const S& row) { return QVariant::fromValue(std::invoke(get, row)); }});
        return std::move(*this);
    }
};

// A screen's (or a row's) whole definition: the panel's (or row's) name, its widgets in order, and
// the driver operations no widget runs. A row's own widget is a panel unless the table names another
// kind (a row that is a button). What binding learns of the table's shape the first time (its plan)
// is kept in it, so building the thousandth row reads no path.
template <class S>
struct ScreenTable {
    ScreenTable(const char* p, std::vector<ScreenWidget<S>> w, std::vector<ScreenOp<S>> o = {})
        : panel(p), widgets(std::move(w)), operations(std::move(o)) {}
    ScreenTable(const char* p, Widget::Kind k, std::vector<ScreenWidget<S>> w) : panel(p), kind(k), widgets(std::move(w)) {}
    const char* panel;
    Widget::Kind kind = Widget::Kind::Panel;
    std::vector<ScreenWidget<S>> widgets;
    std::vector<ScreenOp<S>> operations;

    // A row table's roles: each name once, in the order the widgets first name them, then the
    // table's own (`roles`: fields a row shows that no widget of the driver's tree holds).
    std::vector<RowValue<S>> roles;
    struct Roles {
        QList<QByteArray> names;
        std::vector<const RowValue<S>*> values;  // by role, from Qt::UserRole
    };
    const Roles& rowRoles() const {
        if (!roles_) {
            auto r = std::make_shared<Roles>();
            auto add = [&](const RowValue<S>& v) {
                if (r->names.contains(QByteArray(v.role))) return;
                r->names.push_back(QByteArray(v.role));
                r->values.push_back(&v);
            };
            for (const auto& e : widgets)
                for (const auto& v : e.shows) add(v);
            for (const auto& v : roles) add(v);
            roles_ = std::move(r);
        }
        return *roles_;
    }

    // The table's shape, read once; a fault of the table throws here, at every use.
    const table::Plan& plan() const {
        if (!plan_) {
            std::vector<const char*> paths;
            paths.reserve(widgets.size());
            for (const auto& e : widgets) paths.push_back(e.path);
            auto p = std::make_shared<table::Plan>(table::plan(panel, paths));
            for (size_t i = 0; i < widgets.size(); ++i) {
                p->steps[i].kind = widgets[i].kind;
                p->steps[i].start = &widgets[i].start;
            }
            plan_ = std::move(p);
        }
        return *plan_;
    }

private:
    mutable std::shared_ptr<const table::Plan> plan_;
    mutable std::shared_ptr<const Roles> roles_;
};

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

// Rows: the same table builds a row (the row template) and wires a row's controller to it. A row
// has no operations of its own (its screen's operations reach it).
template <class R>
Widget* buildRow(const ScreenTable<R>& t, Widget* parent) {
    const table::Plan& plan = t.plan();
    // Built whole before it joins the list, so a view bound to the list sees a complete row.
    auto* row = new Widget(t.kind, plan.top);
    QVarLengthArray<Widget*, 32> built(qsizetype(plan.steps.size()));
    table::build(plan, row, built.data());
    if (parent) parent->append(row);
    return row;
}

// Fills the row controller's fields and sets its actions. Row tables are static: the actions point
// into the table, which outlives every row.
template <class R>
void bindRow(const ScreenTable<R>& t, R& self, Widget* row) {
    QVarLengthArray<Widget*, 32> found(qsizetype(t.widgets.size()));
    table::find(t.plan(), row, found.data());
    for (size_t i = 0; i < t.widgets.size(); ++i) {
        const auto& e = t.widgets[i];
        if (e.field) self.*e.field = found[qsizetype(i)];
        if (e.action) found[qsizetype(i)]->setAction([&self, op = &e.action] { op->run(self, Json()); });
    }
}

// A row of a list of records (`class ItemTip : public TableRow<ItemTip>`): its roles, its taps and
// its widgets for the driver all come from the row type's table, `R::table`. The row keeps its own
// state; the widgets exist only while the driver or a test asks for them.
template <class R>
class TableRow : public ListRow {
public:
    QVariant value(int role) const override {
        const auto& roles = R::table.rowRoles();
        const int i = role - Qt::UserRole;
        if (i < 0 || i >= int(roles.values.size())) return {};
        return roles.values[size_t(i)]->get(self());
    }

    bool act(const QString& part) override {
        const auto& t = R::table;
        const table::Plan& plan = t.plan();
        for (size_t i = 0; i < t.widgets.size(); ++i) {
            const auto& e = t.widgets[i];
            if (plan.steps[i].name != part || !e.action) continue;
            for (const auto& v : e.shows)
                if (v.what == Shows::Enabled && !v.get(self()).toBool()) return false;
            e.action.run(static_cast<R&>(*this), Json());
            return true;
        }
        return false;
    }

    std::unique_ptr<Widget> widgets() override {
        const auto& t = R::table;
        const table::Plan& plan = t.plan();
        auto row = std::make_unique<Widget>(t.kind, plan.top);
        if constexpr (requires(const R& r, Widget& w) { r.showOn(w); }) self().showOn(*row);
        QVarLengthArray<Widget*, 32> built(qsizetype(plan.steps.size()));
        table::build(plan, row.get(), built.data());
        for (size_t i = 0; i < t.widgets.size(); ++i) {
            const auto& e = t.widgets[i];
            Widget* w = built[qsizetype(i)];
            for (const auto& v : e.shows) table::show(w, v.what, v.get(self()));
            if (e.action)
                w->setAction([alive = liveness(), self = static_cast<R*>(this), op = &e.action] {
                    if (!alive.expired()) op->run(*self, Json());
                });
        }
        return row;
    }

    // The row's list: its roles are the row type's.
    static void declareRoles(RecordModel* list) { list->setRoles(R::table.rowRoles().names); }

private:
    const R& self() const { return static_cast<const R&>(*this); }
};

// A list of widget rows whose view reads the rows' roles, as the row type's table declares them,
// from each row's controller (`R`, set with setController).
template <class R>
void declareWidgetRowRoles(RowModel* list) {
    const auto& roles = R::table.rowRoles();
    list->setRoles(roles.names, [&roles](const Widget& row, int role) {
        const R* self = row.controller<R>();
        const int i = role - Qt::UserRole;
        if (!self || i < 0 || i >= int(roles.values.size())) return QVariant();
        return roles.values[size_t(i)]->get(*self);
    });
}

template <class S>
void Screen::bind(const ScreenTable<S>& table) {
    S& self = static_cast<S&>(*this);
    std::vector<Widget*> built(table.widgets.size());
    table::build(table.plan(), panel_, built.data());
    std::vector<const char*> actions;  // two widgets may run one action; it is one operation
    for (size_t i = 0; i < table.widgets.size(); ++i) {
        const auto& e = table.widgets[i];
        Widget* w = built[i];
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
