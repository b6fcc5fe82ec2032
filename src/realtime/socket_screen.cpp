/*
 * Runs a screen's own socket connection from opening to closing and decodes the texts it brings.
 * Open shows the screen, registers the handlers and connects; the permission event then leads
 * either to the list request or to a refusal that closes the connection. Hiding the panel closes
 * it too. Open sets a waiting flag that TellFailure needs and clears, so one opening gives at most
 * one failure notice.
 */
#include "realtime/socket_screen.h"

#include "core/panel_manager.h"
#include "platform/clock.h"
#include "platform/record.h"

namespace md {

SocketScreen::SocketScreen(PanelManager& app, Widget* panel, Events events) : app_(app), events_(std::move(events)) {
    // The panel can call this listener after the object is gone; the weak pointer then fails to
    // lock, and Close is not run on a destroyed object.
    panel->onVisibility([this, alive = std::weak_ptr<bool>(alive_)](bool visible) {
        const auto a = alive.lock();
        if (a && *a && !visible) Close();
    });
}

SocketScreen::~SocketScreen() {
    *alive_ = false;
    if (manager_) manager_->close();
}

void SocketScreen::Open(const std::function<void()>& show, const std::function<void()>& prepare,
                        const std::function<void(ISocketClient&)>& subscribe) {
    app_.LogEvent(events_.analytics);
    if (!app_.IsLogin) {
        app_.ShowLoginPrompt();
        return;
    }
    app_.PanelLoading->show();
    show();  // hiding every panel first closes this screen's previous connection
    if (prepare) prepare();
    ISocketFactory* factory = app_.platform().sockets;
    if (!factory) {
        app_.platform().log.debug(QStringLiteral("No socket client on this platform"));
        return;
    }
    Close();  // normally done by the screen change already; a connection is never left behind
    SocketOptions options;
    options.url = app_.urlChat;
    options.query = {{QStringLiteral("token"), app_.UserInfo ? QString::fromStdString(app_.UserInfo->Token) : QString()}};
    manager_ = factory->create(options);
    // Set after Close, which clears it.
    waiting_ = true;
    // With its own order chosen, the screen must call subscribePermission inside its subscribe
    // callback.
    if (!permissionInOwnOrder_) subscribePermission(*manager_);
    subscribe(*manager_);
    manager_->open();
}

void SocketScreen::subscribePermission(ISocketClient& client) {
    client.on(events_.permission, [this](const Json& args) { OnPermission(args); });
}

void SocketScreen::Close() {
    waiting_ = false;
    if (!manager_) return;
    manager_->close();
    // Destroyed after the current event, since Close may run inside one of the connection's handlers.
    std::shared_ptr<ISocketClient> retired(manager_.release());
    // The empty callback only holds the last reference to the client until the timer is done with
    // it.
    app_.platform().timers.start(0, [retired] {});
}

void SocketScreen::OnPermission(const Json& args) {
    // A missing argument becomes null, which is no boolean and so counts as unreadable.
    const Json& allowed = args.is_array() && !args.empty() ? args[0] : Json();
    if (!allowed.is_boolean()) {
        // Invalid UTF-8 is replaced because dump would otherwise throw while logging.
        app_.platform().log.debug(QStringLiteral("Permission answer that is not a boolean: ") +
                                  QString::fromStdString(args.dump(-1, ' ', false, Json::error_handler_t::replace)));
        TellFailure(QT_TRID_NOOP("Unreadable"));
        return;
    }
    if (!allowed.get<bool>()) {
        waiting_ = false;
        if (clearList_) clearList_();
        Close();
        app_.PanelLoading->hide();
        app_.PanelThongBaoLogin->hide();
        app_.Notice(QT_TRID_NOOP("MuaVip"));
        return;
    }
    if (!manager_ || !app_.UserInfo) return;
    manager_->emit(events_.listRequest, Json::array({listRequestText(app_.UserInfo->Id)}));
}

void SocketScreen::TellFailure(const char* id) {
    if (!waiting_) return;
    waiting_ = false;
    app_.PanelLoading->hide();
    if (failed_) failed_();
    app_.Notice(id);
}

std::optional<std::string> SocketScreen::textArgument(const Json& args) {
    if (!args.is_array() || args.empty() || !args[0].is_string()) return std::nullopt;
    return args[0].get<std::string>();
}

namespace {
// The server's JSON as it is, a JSON string holding JSON, or JSON escaped once more without its quotes.
std::optional<Json> readAsSent(const std::string& text) {
    if (std::optional<Json> j = tryParseJson(text)) {
        if (j->is_string())
            if (std::optional<Json> inner = tryParseJson(j->get_ref<const std::string&>())) return inner;
        return j;
    }
    // For example [{\"id\":1}] is not JSON as it stands; in quotes it is a JSON string whose
    // value, [{"id":1}], parses.
    if (std::optional<Json> quoted = tryParseJson('"' + text + '"'); quoted && quoted->is_string())
        return tryParseJson(quoted->get_ref<const std::string&>());
    return std::nullopt;
}

DecodeError unreadable(const std::string& text) { return DecodeError("unreadable JSON: " + text.substr(0, 200)); }
}  // namespace

SocketScreen::ListText SocketScreen::readListText(const std::string& text) {
    if (std::optional<Json> j = readAsSent(text)) return {*j};
    std::string stripped;
    stripped.reserve(text.size());
    for (char c : text)
        if (c != '\\') stripped += c;
    // Escapes lose their meaning here, \n becoming the letter n, so the flag tells the caller that
    // texts may need repair.
    if (std::optional<Json> j = tryParseJson(stripped)) return {*j, true};
    throw unreadable(text);
}

// Unlike a list, a record gets no attempt without backslashes: it throws.
Json SocketScreen::readRecordText(const std::string& text) {
    if (std::optional<Json> j = readAsSent(text)) return *j;
    throw unreadable(text);
}

std::string SocketScreen::listRequestText(int32_t customerId) {
    return Json{{"customer_id", customerId}}.dump();
}

}  // namespace md
