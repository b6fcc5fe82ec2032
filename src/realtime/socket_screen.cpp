/*
 * Runs one connection per opening of a screen through a sequence of steps: connecting, permission,
 * list, listed. Open builds the client and wires its callbacks; a link that stands starts the
 * permission limit, a positive answer sends the list request and starts the list limit, and
 * ListArrived ends the sequence. Two timers serve all these paths, limit_ for the current step and
 * grace_ for an outage. waiting_ and failed_ decide whether a failure is still to be told, and the
 * static readers at the end turn event texts into JSON.
 */
#include "realtime/socket_screen.h"

#include "core/panel_manager.h"
#include "core/panel_popup.h"
#include "platform/clock.h"
#include "platform/record.h"

#include <utility>

namespace md {

SocketScreen::SocketScreen(PanelManager& app, Widget* panel, Events events) : app_(app), events_(std::move(events)) {
    // The panel may still call this handler once the object is gone; the shared flag, held weakly,
    // then turns the call into nothing.
    panel->onVisibility([this, alive = std::weak_ptr<bool>(alive_)](bool visible) {
        const auto a = alive.lock();
        if (a && *a && !visible) Close();
    });
}

SocketScreen::~SocketScreen() {
    *alive_ = false;
    StopLimit();
    StopGrace();
    if (manager_) manager_->close();
}

void SocketScreen::Open(const std::function<void()>& show, const std::function<void()>& prepare,
                        const std::function<void(ISocketClient&)>& subscribe) {
    app_.LogEvent(events_.analytics);
    if (!app_.IsLogin) {
        app_.ShowLoginPrompt();
        return;
    }
    show();  // hiding every panel first closes this screen's previous connection
    if (prepare) prepare();
    ISocketFactory* factory = app_.platform().sockets;
    if (!factory) {
        app_.platform().log.debug(lcSocket(), QStringLiteral("No socket client on this platform"));
        return;
    }
    Close();  // normally done by the screen change already; a connection is never left behind
    // Superseded or abandoned for another bar screen, the connection goes on until this screen is
    // hidden; the overlay's Cancel ends it and leaves the screen's failure state, with Try again.
    wait_ = app_.requests().begin(QStringLiteral("socket ") + events_.analytics,
                                  {Purpose::BarScreen, true, nullptr, [this, alive = std::weak_ptr<bool>(alive_)](Drop why) {
                                       const auto a = alive.lock();
                                       if (!a || !*a || why != Drop::Cancelled) return;
                                       Close();
                                       // Set by hand because ShowFailure would also put up a
                                       // notice, which a user who cancelled does not need.
                                       failed_ = true;
                                       if (onFailure_) onFailure_();
                                   }});
    SocketOptions options;
    options.url = app_.urlChat;
    // Without a user record the token goes out as an empty text; the key itself stays in the
    // query.
    options.query = {{QStringLiteral("token"), app_.UserInfo ? QString::fromStdString(app_.UserInfo->Token) : QString()}};
    options.reconnectionAttemptsPerMinute = kAttemptsPerMinute;
    manager_ = factory->create(options);
    // Reset before open() below, so that a callback run as soon as the link is tried sees this
    // opening's state and not the previous one's.
    waiting_ = true;
    failed_ = false;
    step_ = Step::Connecting;
    if (!permissionInOwnOrder_) subscribePermission(*manager_);
    subscribe(*manager_);
    // The waits of the conventions, watched after the screen's own handlers have run.
    manager_->onConnect([this] { OnConnected(); });
    manager_->onError([this](const QString&) { OnLinkDown(); });
    manager_->onDisconnect([this](const QString&) { OnLinkLost(); });
    manager_->onOversized([this](int64_t bytes) {
        Fail(QT_TRID_NOOP("SocketFailed"), bytes < 0 ? QStringLiteral("the link was closed for a message above the size limit")
                                                     : QStringLiteral("a message of %1 bytes above the size limit").arg(bytes));
    });
    manager_->onStopped(
        [this](const QString& why) { Fail(QT_TRID_NOOP("SocketFailed"), QStringLiteral("no more attempts: ") + why); });
    manager_->open();
}

// Runs for the first link and for reconnections alike, so the permission is awaited again each
// time. A link back 7 s after its loss stops the 10 s grace with 3 s left, and nothing is told.
void SocketScreen::OnConnected() {
    StopGrace();
    Expect(Step::Permission, kPermissionLimitMs);
}

void SocketScreen::OnLinkLost() {
    // The new link, once it stands, waits for the permission again; until then the client's own
    // time-out and attempts' bound apply.
    StopLimit();
    step_ = Step::Connecting;
    OnLinkDown();
}

void SocketScreen::OnLinkDown() {
    // A running grace is not restarted: failed attempts at 1, 3 and 7 s leave the deadline at 10 s
    // after the outage began. Without a manager_ the connection was closed on purpose.
    if (grace_ || failed_ || !manager_) return;
    grace_ = app_.platform().timers.start(kOutageGraceMs, [this] {
        grace_ = 0;
        app_.platform().log.debug(lcSocket(), QStringLiteral("No link for %1 ms; the client goes on trying").arg(kOutageGraceMs));
        // Another path, such as an unreadable answer, may have told a failure while the grace ran.
        if (failed_) return;
        ShowFailure(QT_TRID_NOOP("SocketFailed"));
        // Read after ShowFailure has put up the notice, so that ListArrived can withdraw exactly
        // that showing.
        outageNotice_ = app_.PanelPopup->serial();
    });
}

void SocketScreen::StopGrace() {
    app_.platform().timers.stop(grace_);
    // OnLinkDown takes a nonzero value as a grace still running, so a stale one would keep later
    // outages from being told.
    grace_ = 0;
}

void SocketScreen::Expect(Step step, int limitMs) {
    StopLimit();
    step_ = step;
    limit_ = app_.platform().timers.start(limitMs, [this, step, limitMs] {
        // Forgotten before Fail, whose Close would otherwise stop a timer that has already fired.
        limit_ = 0;
        Fail(QT_TRID_NOOP("SocketFailed"),
             QStringLiteral("no %1 within %2 ms")
                 .arg(step == Step::Permission ? QStringLiteral("permission answer") : QStringLiteral("list"))
                 .arg(limitMs));
    });
}

void SocketScreen::StopLimit() { app_.platform().timers.stop(limit_); }

void SocketScreen::ListArrived() {
    StopLimit();
    step_ = Step::Listed;
    waiting_ = false;
    // Lets a later outage of the same connection be told again, since OnLinkDown and ShowFailure
    // both return while this is set.
    failed_ = false;
    // The link is back: the outage's notice no longer holds.
    app_.PanelPopup->Withdraw(std::exchange(outageNotice_, 0));
}

void SocketScreen::subscribePermission(ISocketClient& client) {
    client.on(events_.permission, [this](const Json& args) { OnPermission(args); });
}

void SocketScreen::Close() {
    waiting_ = false;
    wait_.abandon();
    StopLimit();
    StopGrace();
    step_ = Step::None;
    outageNotice_ = 0;  // the outage told was this connection's; no list of it comes any more
    if (!manager_) return;
    manager_->close();
    // Destroyed after the current event, since Close may run inside one of the connection's handlers.
    std::shared_ptr<ISocketClient> retired(manager_.release());
    // The zero-delay timer's callback holds the last reference, while manager_ is already null for
    // everyone else. A shared_ptr keeps the lambda copyable.
    app_.platform().timers.start(0, [retired] {});
}

void SocketScreen::OnPermission(const Json& args) {
    // An event without arguments becomes a null value here and takes the not-a-boolean branch
    // below.
    const Json& allowed = args.is_array() && !args.empty() ? args[0] : Json();
    if (!allowed.is_boolean()) {
        app_.platform().log.debug(lcSocket(),
                                  QStringLiteral("Permission answer that is not a boolean: ") +
                                      QString::fromStdString(args.dump(-1, ' ', false, Json::error_handler_t::replace)));
        // The permission limit keeps running: unless a readable answer follows, it closes the
        // connection, and a failure told here is not told twice.
        TellFailure(QT_TRID_NOOP("Unreadable"));
        return;
    }
    if (!allowed.get<bool>()) {
        waiting_ = false;
        if (clearList_) clearList_();
        // Finished before Close, which would otherwise abandon the wait. A refusal is not a
        // failure, so failed_ and onFailure_ stay out of it.
        wait_.finish();
        Close();
        app_.PanelThongBaoLogin->hide();
        app_.Notice(QT_TRID_NOOP("MuaVip"));
        return;
    }
    if (!manager_ || !app_.UserInfo) return;
    // The one argument is a string holding JSON, not a JSON object.
    manager_->emit(events_.listRequest, Json::array({listRequestText(app_.UserInfo->Id)}));
    Expect(Step::List, kListLimitMs);
}

void SocketScreen::TellFailure(const char* id) {
    if (waiting_) ShowFailure(id);
}

void SocketScreen::ShowFailure(const char* id) {
    waiting_ = false;
    if (failed_) return;
    failed_ = true;
    wait_.finish();
    if (onFailure_) onFailure_();
    app_.Notice(id);
}

void SocketScreen::Fail(const char* id, const QString& why) {
    app_.platform().log.debug(lcSocket(), QStringLiteral("Connection closed: ") + why);
    // Close leaves failed_ as it is, so when an outage was already told, the client giving up
    // closes the connection without a second notice.
    Close();
    ShowFailure(id);
}

std::optional<std::string> SocketScreen::textArgument(const Json& args) {
    if (!args.is_array() || args.empty() || !args[0].is_string()) return std::nullopt;
    return args[0].get<std::string>();
}

namespace {
// The server's JSON as it is, a JSON string holding JSON, or JSON escaped once more without its quotes.
std::optional<Json> readAsSent(const std::string& text) {
    // A text such as "[1]" with its quotes parses to a string, whose content is then read as the
    // array [1]. If that content is not JSON, the string itself is the result.
    if (std::optional<Json> j = tryParseJson(text)) {
        if (j->is_string())
            if (std::optional<Json> inner = tryParseJson(j->get_ref<const std::string&>())) return inner;
        return j;
    }
    // For {\"a\":1} the direct parse fails; put between quotes it is a valid JSON string whose
    // value, {"a":1}, then parses.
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
    // Reached by mixed escaping such as {\"a\":"b"}, which fails both ways above. Dropping
    // backslashes also damages real escapes, \n becoming a plain n, hence the flag in the result.
    for (char c : text)
        if (c != '\\') stripped += c;
    if (std::optional<Json> j = tryParseJson(stripped)) return {*j, true};
    throw unreadable(text);
}

Json SocketScreen::readRecordText(const std::string& text) {
    if (std::optional<Json> j = readAsSent(text)) return *j;
    throw unreadable(text);
}

std::string SocketScreen::listRequestText(int32_t customerId) { return Json{{"customer_id", customerId}}.dump(); }

}  // namespace md
