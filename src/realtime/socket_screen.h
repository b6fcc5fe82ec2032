#pragma once
// The connection conventions shared by the real-time screens: how a screen opens its own Socket.IO
// connection, waits for the server's permission, asks for its list, and closes the connection when it
// is hidden. A closed connection is never opened again; the next open makes a new one.
//
// Every wait ends. The connection's own attempts are bounded by the client (its time-out, and at
// most kAttemptsPerMinute attempts a minute); once connected, the permission answer has
// kPermissionLimitMs and the list after its request kListLimitMs. Past a limit, on a message above
// the size limit, and when the client gives up, the screen fails: the connection is closed, the
// overlay goes, the notice says so and the screen shows its failure state with Try again.
//
// A link that is down (lost, or not made yet, with failed attempts) is the client's to mend: its
// retries are not told. Only a link still down kOutageGraceMs after the outage began shows the
// failure state and the notice, with the connection kept trying, so the screen comes back by itself
// with its next list, and that notice, if still on view, goes with the failure state (a notice the
// user closed, or one that has replaced it, stays as it is); the client giving up tells at once.
// Both screens, waiting or listed, alike.
#include "core/requests.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/socketio.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>

namespace md {

class PanelManager;
class Widget;

class SocketScreen {
public:
    struct Events {
        QString analytics;        // sent on every open, logged in or not
        std::string permission;   // server to client, a boolean
        std::string listRequest;  // client to server, {"customer_id":ID} as a JSON text
    };

    // How long the server may take, once the connection stands, to answer the permission, and,
    // once the list is asked for, to send it. Both are far above what a working server needs (a
    // few milliseconds on the demo backend, under a second on a slow phone link).
    static constexpr int kPermissionLimitMs = 15000;
    static constexpr int kListLimitMs = 15000;
    // Connection attempts within any minute before the client gives up (SocketOptions).
    static constexpr int kAttemptsPerMinute = 6;
    // How long the link may be down, the client retrying, before the screen says so. The client's
    // first three retries come within it (about 1, 3 and 7 s after a loss, SocketOptions' back-off),
    // so a server back within a few seconds is found without a word; the sixth attempt, at about
    // 17 s, is the client's last.
    static constexpr int kOutageGraceMs = 10000;

    // What the connection waits for.
    enum class Step { None, Connecting, Permission, List, Listed };

    SocketScreen(PanelManager& app, Widget* panel, Events events);
    ~SocketScreen();

    // The opening steps. `show` changes to the screen, `prepare` is the screen's own step before the
    // connection exists, `subscribe` registers the screen's handlers (after the permission handler,
    // unless the screen places that itself) before the connection opens.
    void Open(const std::function<void()>& show, const std::function<void()>& prepare,
              const std::function<void(ISocketClient&)>& subscribe);
    // Registers the permission handler (OnPermission with the refusal's list clearing) on a connection;
    // for screens that place it themselves (setPermissionInOwnOrder).
    void subscribePermission(ISocketClient& client);
    // Closes the connection, if any; safe from inside one of its own handlers.
    void Close();
    // The permission handshake; on a refusal the screen's list is cleared by its setOnRefused action.
    void OnPermission(const Json& args);
    // While the screen waits for its first list behind the overlay, a failure (an answer that cannot
    // be read) would leave the user before a spinner for ever: ShowFailure. Later failures are the
    // screen's.
    void TellFailure(const char* id);
    // The overlay goes, the notice of text id `id` says why and the screen's setOnFailure action runs
    // (its failure state); once until the next open or list. The connection stays: the client goes
    // on reconnecting and a later list is shown as usual.
    void ShowFailure(const char* id);
    // The connection cannot give the screen its list: it is closed (`why` goes to the debug log), then
    // ShowFailure.
    void Fail(const char* id, const QString& why);
    // The screen's list has been read: nothing is waited for any more, and the failure state goes,
    // with the notice of the outage when it is still on view.
    void ListArrived();
    // The screen's list is on view: the overlay no longer waits for it. From Open to here (or to a
    // failure, a refusal or Close) the screen's wait is foreground work of the bar screen
    // (Purpose::BarScreen): a newer bar screen supersedes it (the overlay then no longer waits for
    // it), and the overlay's Cancel drops it, which closes the connection and leaves the failure
    // state without a notice.
    void EndWait() { wait_.finish(); }
    bool waiting() const { return waiting_; }
    // The failure state is shown (ShowFailure since the last open or list).
    bool failed() const { return failed_; }
    Step step() const { return step_; }

    ISocketClient* manager() const { return manager_.get(); }
    void setOnRefused(std::function<void()> clearList) { clearList_ = std::move(clearList); }
    void setOnFailure(std::function<void()> failed) { onFailure_ = std::move(failed); }
    // A screen whose subscriptions place the permission handler elsewhere than first registers it
    // itself in `subscribe` (calling OnPermission); Open then leaves it out.
    void setPermissionInOwnOrder(bool own) { permissionInOwnOrder_ = own; }

    // The first argument of an event read as text; nullopt when there is none or it is not a text.
    static std::optional<std::string> textArgument(const Json& args);
    // The one reading of the texts the live feed and the chat room receive. The server's JSON is read
    // as it is (also when it arrives as a JSON string holding JSON, or escaped once more without its
    // quotes), so escaped quotes, backslashes and line breaks keep their meaning. Only a list event's
    // text that reads no other way is read with its backslashes removed, and says so. Both throw
    // DecodeError when nothing reads.
    struct ListText {
        Json json;
        bool backslashesDropped = false;
    };
    static ListText readListText(const std::string& text);
    // A record event's text (an inserted or updated entry, a message, a like).
    static Json readRecordText(const std::string& text);

    // The list request text for an account: {"customer_id":42}.
    static std::string listRequestText(int32_t customerId);

private:
    void OnConnected();
    void OnLinkLost();
    // The link is down: the outage's grace starts, unless it runs already or the failure is shown.
    void OnLinkDown();
    void StopGrace();
    // Starts the limit of a step; the previous step's limit, if any, is cancelled.
    void Expect(Step step, int limitMs);
    void StopLimit();

    PanelManager& app_;
    Events events_;
    std::unique_ptr<ISocketClient> manager_;
    std::function<void()> clearList_;
    std::function<void()> onFailure_;
    bool permissionInOwnOrder_ = false;
    bool waiting_ = false;
    bool failed_ = false;
    Step step_ = Step::None;
    TimerId limit_ = 0;
    TimerId grace_ = 0;
    // The plain notice's showing that told this connection's outage (PanelPopup::serial); 0: none.
    int outageNotice_ = 0;
    Request wait_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace md
