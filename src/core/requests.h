#pragma once
// What the app is waiting for. Every request it sends, and every wait of a real-time screen for the
// server, is an entry here that says what it is for (its purpose) and whether the user waits for it
// (foreground). A newer entry for a purpose supersedes the one still out; leaving a screen, choosing
// another bar screen and logging out abandon what was out for what was left. A superseded or
// abandoned answer is dropped when it comes, with one debug-log line. The loading overlay is derived
// from this: shown exactly while a foreground entry is out.
#include <QMetaObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace md {

class ILog;
class Widget;

enum class Purpose {
    None,       // stands alone: never superseded, dropped only by a log-out
    BarScreen,  // the screen the user chose with the bar (or the back key): its list, or a
                // real-time screen's wait for its first list
    HomeList,   // a refresh of the list on view, in place
    TodayList,
    SuperTipList,
    HistoryList,
    Panel,      // what a panel over the bar screen opens with (profile, FAQ, support, history, e-mail)
    TipDetail,  // a tip's content: the view request
    Payment,    // a tip's pay request: never dropped silently (see TipUnlock)
    Login,
    Balance,      // the balance refresh
    Token,        // the token refresh
    Version,      // the daily version check
    ChatWarning,  // the chat room's ticker text
    Feedback,
    ProfileUpdate,
    Logout,
};

const char* purposeName(Purpose purpose);

// Whether an entry of this purpose belongs to the bar screen on view and the panels over it, so that
// choosing another bar screen abandons it.
bool leavesWithBarScreen(Purpose purpose);

enum class Drop { Superseded, Abandoned, Cancelled, LoggedOut };

const char* dropName(Drop drop);

struct RequestOptions {
    Purpose purpose = Purpose::None;
    bool foreground = false;  // the user waits for it: the overlay stands while it is out
    Widget* owner = nullptr;  // the panel on view it fills: hiding that panel abandons it
    // Runs once when the entry is dropped before its answer came (not when it is answered).
    std::function<void(Drop)> onDropped{};
};

class Requests;

// The sender's handle on one entry. Copies share it; letting every copy go changes nothing (the
// entry stays out until its answer comes or it is dropped).
class Request {
public:
    Request() = default;
    bool out() const;      // registered, neither answered nor dropped
    bool dropped() const;  // superseded, abandoned or cancelled
    Purpose purpose() const;
    bool foreground() const;
    // Drops the entry: its answer, when it comes, is not handled.
    void abandon();
    // The entry's answer has come and been handled (waits that are not HTTP requests end this way).
    void finish();

private:
    friend class Requests;
    struct Entry;
    explicit Request(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}
    std::shared_ptr<Entry> entry_;
};

class Requests {
public:
    explicit Requests(ILog& log);
    ~Requests();
    Requests(const Requests&) = delete;
    Requests& operator=(const Requests&) = delete;

    // Registers an entry; `what` names it in the log line of a dropped answer ("GET api/match/tiplimit").
    Request begin(const QString& what, RequestOptions options);
    // The answer of `request` has come: true when it is to be handled (the entry is then no longer
    // out, so nothing supersedes it while it is handled); false when it was dropped, which writes the
    // one debug-log line. The sender calls finish() once the answer is handled.
    bool arrive(const Request& request);

    void abandon(Purpose purpose);
    // Choosing another bar screen: every entry that belongs to the one left.
    void abandonBarScreen();
    // A log-out: everything out was for the account that left.
    void abandonAll();
    // The overlay's Cancel: every foreground entry.
    void cancelForeground();

    bool anyForeground() const;
    bool anyOut(Purpose purpose) const;
    int count() const { return int(out_.size()); }

    // Runs after every change of what is out (the overlay follows it).
    void onChanged(std::function<void()> listener) { changed_ = std::move(listener); }

private:
    friend class Request;
    void drop(const std::shared_ptr<Request::Entry>& entry, Drop why);
    void dropIf(const std::function<bool(const Request::Entry&)>& which, Drop why);
    void remove(const Request::Entry* entry);
    void notify();

    ILog& log_;
    std::vector<std::shared_ptr<Request::Entry>> out_;
    std::function<void()> changed_;
};

}  // namespace md
