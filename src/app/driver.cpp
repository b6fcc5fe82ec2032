/*
 * Turns one line of JSON into one action on the widget tree or the app, and one JSON answer.
 * handle() parses the line and deals with "run" itself, since that answer comes later; other
 * commands go to execute(), which returns its answer at once or throws. handle() turns a thrown
 * exception into an answer with "ok" false and the exception's text. Widgets are looked up by path
 * through Interface::find, and dump() describes a widget and what lies below it.
 */
#include "app/driver.h"

#include "app/app_controller.h"

#include <stdexcept>

namespace md {

namespace {

// Thrown for a command that can't be carried out; its text reaches the caller as the "error" of
// the answer.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Json error(const std::string& text) { return Json{{"ok", false}, {"error", text}}; }

// Callers have already checked that the key is there, so what is left to refuse is a value that
// isn't text, such as {"tap": 5}.
QString pathOf(const Json& cmd, const char* key) {
    const Json& p = cmd.at(key);
    if (!p.is_string()) throw DriverError(std::string(key) + " must be a path text");
    return QString::fromStdString(p.get<std::string>());
}

bool hasText(Widget::Kind k) { return k == Widget::Kind::Label || k == Widget::Kind::Input; }

bool hasColor(Widget::Kind k) { return k == Widget::Kind::Label || k == Widget::Kind::Sprite || k == Widget::Kind::Texture; }

}  // namespace

Driver::Driver(Interface& ui, std::function<void(int, std::function<void()>)> wait, std::function<void()> quit,
               std::function<QStringList()> urls, std::function<bool(const QString&)> screenshot)
    : ui_(ui), wait_(std::move(wait)), quit_(std::move(quit)), urls_(std::move(urls)), screenshot_(std::move(screenshot)) {}

// Builds the node depth first, calling itself for each child. Fields depend on the kind: a label
// has "text" even when it is empty, while a kind without text of its own gets the field only when
// some is set. "sprite" works the same way.
Json Driver::dump(const Widget* w) {
    Json node{{"name", w->name().toStdString()}, {"kind", w->kindName().toStdString()}, {"visible", w->visible()}};
    const auto k = w->kind();
    if (hasText(k) || !w->text().isEmpty()) {
        // A secret input shows how much was typed, never what.
        node["text"] = w->secret() ? std::string(static_cast<size_t>(w->text().size()), '*') : w->text().toStdString();
    }
    if (hasColor(k)) node["color"] = colorToRgba(w->color()).toStdString();
    if (k == Widget::Kind::Sprite || !w->sprite().isEmpty()) node["sprite"] = w->sprite().toStdString();
    const QVector3D p = w->pos();
    node["pos"] = Json::array({p.x(), p.y(), p.z()});
    if (k == Widget::Kind::Toggle) node["on"] = w->isOn();
    if (k == Widget::Kind::Button || k == Widget::Kind::Toggle || k == Widget::Kind::Input) node["enabled"] = w->enabled();
    if (k == Widget::Kind::ScrollView) node["scroll"] = w->scroll();
    if (k == Widget::Kind::Input && !w->placeholder().isEmpty()) node["placeholder"] = w->placeholder().toStdString();
    Json children = Json::array();
    for (const Widget* c : w->children()) children.push_back(dump(c));
    // The rows of a list of records, every one the user could scroll to, each as widgets for the
    // time of its dump.
    if (RecordModel* records = w->hasRecords() ? const_cast<Widget*>(w)->records() : nullptr)
        for (int i = 0; i < records->size(); ++i) children.push_back(dump(records->at(i)->widgets().get()));
    node["children"] = std::move(children);
    return node;
}

void Driver::handle(const std::string& line, const Reply& reply) {
    Json cmd;
    try {
        cmd = Json::parse(line);
    } catch (const std::exception& e) {
        reply(error(std::string("not JSON: ") + e.what()));
        return;
    }
    if (!cmd.is_object()) {
        reply(error("a command is a JSON object"));
        return;
    }
    // Handled here and not in execute(), which has to return its answer straight away.
    if (cmd.contains("run")) {
        const Json& ms = cmd["run"];
        if (!ms.is_number() || ms.get<double>() < 0) {
            reply(error("run takes a number of milliseconds"));
            return;
        }
        // The fraction is dropped, so 250.9 waits 250 ms. The lambda holds its own copy of reply
        // because handle() returns before the wait is over.
        wait_(int(ms.get<double>()), [reply] { reply(Json{{"ok", true}}); });
        return;
    }
    try {
        reply(execute(cmd));
    } catch (const std::exception& e) {
        reply(error(e.what()));
    }
}

// The keys are tried in the order below and the first one present decides: {"tap": "A", "quit":
// true} taps and doesn't quit.
Json Driver::execute(const Json& cmd) {
    PanelManager& app = *ui_.app;
    if (cmd.contains("tap")) {
        const QString path = pathOf(cmd, "tap");
        Widget* w = ui_.find(path);
        if (!w) throw DriverError("no widget at " + path.toStdString());
        // A tap on a caption or background lands on the button that holds it.
        Widget* target = w;
        // Climbs from the widget found to the nearest button or toggle, itself included: for
        // BtnMain/lblBtnmain, the label is passed over and BtnMain is tapped. Running out of
        // parents leaves null.
        while (target && target->kind() != Widget::Kind::Button && target->kind() != Widget::Kind::Toggle)
            target = target->parentWidget();
        if (!target) throw DriverError("nothing to tap at " + path.toStdString());
        // Checked on the widget that takes the tap, not on the one named by the path, and before
        // tap() so that a refused command changes nothing.
        if (!target->activeInHierarchy()) throw DriverError("not visible: " + path.toStdString());
        if (!target->enabled()) throw DriverError("disabled: " + path.toStdString());
        target->tap();
        return Json{{"ok", true}};
    }
    if (cmd.contains("type")) {
        const QString path = pathOf(cmd, "type");
        Widget* w = ui_.find(path);
        if (!w || w->kind() != Widget::Kind::Input) throw DriverError("no input at " + path.toStdString());
        // A missing "text" becomes null here and so gets the same error as a number would; an
        // empty text is accepted.
        const Json& text = cmd.value("text", Json());
        if (!text.is_string()) throw DriverError("type needs a text");
        w->type(QString::fromStdString(text.get<std::string>()));
        return Json{{"ok", true}};
    }
    if (cmd.contains("call")) {
        const Json& name = cmd["call"];
        if (!name.is_string()) throw DriverError("call needs an operation name");
        // Two kinds of nothing are told apart: an empty result means no such operation and is an
        // error, while a null value means success and leaves "result" out of the answer. Without
        // "args" the call gets an empty array.
        auto result = app.operations().call(QString::fromStdString(name.get<std::string>()), cmd.value("args", Json::array()));
        if (!result) throw DriverError("no operation " + name.get<std::string>());
        Json out{{"ok", true}};
        if (!result->is_null()) out["result"] = *result;
        return out;
    }
    if (cmd.contains("key")) {
        // A value that isn't text becomes an empty name, which matches none of the keys and ends
        // as an unknown key.
        const std::string key = cmd["key"].is_string() ? cmd["key"].get<std::string>() : std::string();
        if (key == "back") app.OnBackKey();
        else if (key == "return") app.OnReturnKey();
        else if (key == "escape") app.OnEscapeKey();
        else if (key == "refresh") static_cast<AppController&>(app).RefreshShownList();
        else throw DriverError("unknown key " + key);
        return Json{{"ok", true}};
    }
    if (cmd.contains("dump")) {
        const QString path = pathOf(cmd, "dump");
        // An empty path dumps the whole tree from the root.
        Widget* w = path.isEmpty() ? ui_.root.get() : ui_.find(path);
        if (!w) throw DriverError("no widget at " + path.toStdString());
        return Json{{"ok", true}, {"tree", dump(w)}};
    }
    if (cmd.contains("state")) {
        Json s{{"ok", true},
               {"IsLogin", app.IsLogin},
               {"IsVietNamese", app.IsVietNamese},
               {"url", app.url.toStdString()},
               {"loading", app.PanelLoading->visible()},
               {"screen", app.VisibleScreen().isEmpty() ? Json() : Json(app.VisibleScreen().toStdString())},
               {"deadEnd", app.DeadEnd()}};
        // A list on screen is the device's copy rather than an answer of this run.
        const auto* controller = dynamic_cast<const AppController*>(&app);
        // The checked cast yields null for another kind of PanelManager, and "offline" is then
        // false.
        s["offline"] = controller && controller->ShowsKeptList();
        if (app.UserInfo) s["coin"] = app.UserInfo->Coin;
        // The list of URLs is optional; without it the answer has no "opened" field, which differs
        // from an empty list.
        if (urls_) {
            Json opened = Json::array();
            for (const QString& u : urls_()) opened.push_back(u.toStdString());
            s["opened"] = opened;
        }
        return s;
    }
    if (cmd.contains("screenshot")) {
        const QString path = pathOf(cmd, "screenshot");
        if (path.isEmpty()) throw DriverError("screenshot needs a file path");
        if (!screenshot_) throw DriverError("no window to take a screenshot of");
        if (!screenshot_(path)) throw DriverError("could not save a screenshot to " + path.toStdString());
        return Json{{"ok", true}};
    }
    if (cmd.contains("quit")) {
        // The answer goes out only after quit_() has returned.
        quit_();
        return Json{{"ok", true}};
    }
    throw DriverError("unknown command");
}

}  // namespace md
