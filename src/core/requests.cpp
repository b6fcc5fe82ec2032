/*
 * Keeps the list of requests that are out and decides whether an answer may still be handled. A
 * Request handle and the registry share one entry, whose state settles what either may do. begin()
 * lists the entry, arrive() admits its answer and finish() takes it off the list; a drop takes it
 * off early, after which arrive() refuses the answer. The changed_ listener is called after the
 * list changes, so it can read the new state from the registry.
 */
#include "core/requests.h"

#include "platform/log.h"
#include "platform/widgets.h"

#include <QPointer>
#include <algorithm>

namespace md {

const char* purposeName(Purpose p) {
    switch (p) {
    case Purpose::None: return "none";
    case Purpose::BarScreen: return "bar screen";
    case Purpose::HomeList: return "home list";
    case Purpose::TodayList: return "today list";
    case Purpose::SuperTipList: return "super-tip list";
    case Purpose::HistoryList: return "history list";
    case Purpose::Panel: return "panel";
    case Purpose::TipDetail: return "tip detail";
    case Purpose::Payment: return "payment";
    case Purpose::Login: return "log-in";
    case Purpose::Balance: return "balance";
    case Purpose::Token: return "token";
    case Purpose::Version: return "version";
    case Purpose::ChatWarning: return "chat warning";
    case Purpose::Feedback: return "feedback";
    case Purpose::ProfileUpdate: return "profile update";
    case Purpose::Logout: return "log-out";
    }
    return "?";
}

bool leavesWithBarScreen(Purpose p) {
    switch (p) {
    case Purpose::BarScreen:
    case Purpose::HomeList:
    case Purpose::TodayList:
    case Purpose::SuperTipList:
    case Purpose::HistoryList:
    case Purpose::Panel:
    case Purpose::TipDetail:
    case Purpose::ChatWarning: return true;
    // The user's own acts on the server (a payment, a profile update, feedback, a log-out) and the
    // app's upkeep are told wherever the user is by then.
    default: return false;
    }
}

const char* dropName(Drop d) {
    switch (d) {
    case Drop::Superseded: return "superseded";
    case Drop::Abandoned: return "abandoned";
    case Drop::Cancelled: return "cancelled";
    case Drop::LoggedOut: return "logged out";
    }
    return "?";
}

// An entry goes from Out to Answering to Done, or from Out to Dropped. Done and Dropped are final,
// and finish() also accepts an entry that is still Out. `why` has meaning only once the state is
// Dropped.
struct Request::Entry {
    enum class State { Out, Answering, Done, Dropped };
    Requests* registry = nullptr;
    QString what;
    RequestOptions options;
    State state = State::Out;
    Drop why = Drop::Abandoned;
    QMetaObject::Connection ownerWatch;
};

// A handle without an entry is allowed: it counts as neither out nor dropped, and abandon() and
// finish() do nothing on it.
bool Request::out() const { return entry_ && entry_->state == Entry::State::Out; }

bool Request::dropped() const { return entry_ && entry_->state == Entry::State::Dropped; }

Purpose Request::purpose() const { return entry_ ? entry_->options.purpose : Purpose::None; }

bool Request::foreground() const { return entry_ && entry_->options.foreground; }

void Request::abandon() {
    if (out() && entry_->registry) entry_->registry->drop(entry_, Drop::Abandoned);
}

void Request::finish() {
    if (!entry_) return;
    const auto state = entry_->state;
    // A second finish(), or one after a drop, changes nothing: the entry has already left the
    // list.
    if (state == Entry::State::Done || state == Entry::State::Dropped) return;
    entry_->state = Entry::State::Done;
    QObject::disconnect(entry_->ownerWatch);
    if (Requests* r = entry_->registry) {
        r->remove(entry_.get());
        r->notify();
    }
}

Requests::Requests(ILog& log) : log_(log) {}

// Handles may outlive the registry. With the pointer cleared, their abandon() and finish() no
// longer reach into it.
Requests::~Requests() {
    for (const auto& e : out_) {
        e->registry = nullptr;
        QObject::disconnect(e->ownerWatch);
    }
}

Request Requests::begin(const QString& what, RequestOptions options) {
    auto entry = std::make_shared<Request::Entry>();
    entry->registry = this;
    entry->what = what;
    entry->options = std::move(options);
    const Purpose purpose = entry->options.purpose;
    // Runs before the new entry is listed, so it can't drop itself. Requests with purpose None
    // never supersede one another.
    if (purpose != Purpose::None)
        dropIf([purpose](const Request::Entry& e) { return e.options.purpose == purpose; }, Drop::Superseded);
    if (Widget* owner = entry->options.owner) {
        std::weak_ptr<Request::Entry> weak = entry;
        QPointer<Widget> watched(owner);
        // The slot holds the entry weakly, so the connection alone doesn't keep it alive. Only
        // hiding the owner drops the request; the signal for showing it passes the visible() test
        // and does nothing.
        entry->ownerWatch = QObject::connect(owner, &Widget::visibleChanged, owner, [weak, watched] {
            auto e = weak.lock();
            if (!e || !watched || watched->visible() || e->state != Request::Entry::State::Out || !e->registry) return;
            e->registry->drop(e, Drop::Abandoned);
        });
    }
    out_.push_back(entry);
    notify();
    return Request(entry);
}

// Gives true at most once per request: the first call moves it to Answering, so a second finds it
// no longer Out. After true the caller must still call finish(), or the entry stays listed.
bool Requests::arrive(const Request& request) {
    const auto& e = request.entry_;
    if (!e) return false;
    if (e->state == Request::Entry::State::Dropped) {
        log_.debug(lcHttp(), QStringLiteral("Answer dropped (%1, %2): %3")
                                 .arg(QLatin1String(dropName(e->why)), QLatin1String(purposeName(e->options.purpose)), e->what));
        return false;
    }
    if (e->state != Request::Entry::State::Out) return false;
    // Still counted (the overlay stays) until it is handled, but no longer superseded or abandoned:
    // its answer is being told.
    e->state = Request::Entry::State::Answering;
    return true;
}

// The entry is marked and unlisted before onDropped runs, so that action already sees the registry
// without it and can't drop it again.
void Requests::drop(const std::shared_ptr<Request::Entry>& e, Drop why) {
    if (e->state != Request::Entry::State::Out) return;
    e->state = Request::Entry::State::Dropped;
    e->why = why;
    QObject::disconnect(e->ownerWatch);
    remove(e.get());
    if (e->options.onDropped) {
        // Moved out so that it runs once and what it captured is released after the call.
        auto onDropped = std::move(e->options.onDropped);
        e->options.onDropped = nullptr;
        onDropped(why);
    }
    // Comes after onDropped: if that begins a foreground request, the listener first hears of a
    // list that already holds it and sees no gap between the two.
    notify();
}

void Requests::dropIf(const std::function<bool(const Request::Entry&)>& which, Drop why) {
    // Collected first: a drop's own action may begin or drop others.
    std::vector<std::shared_ptr<Request::Entry>> chosen;
    for (const auto& e : out_)
        if (e->state == Request::Entry::State::Out && which(*e)) chosen.push_back(e);
    // An action may drop an entry still waiting here. If A's action drops B, the later drop(B)
    // returns at once and B keeps its first reason.
    for (const auto& e : chosen) drop(e, why);
}

void Requests::remove(const Request::Entry* entry) {
    out_.erase(std::remove_if(out_.begin(), out_.end(), [entry](const auto& e) { return e.get() == entry; }), out_.end());
}

void Requests::notify() {
    if (changed_) changed_();
}

void Requests::abandon(Purpose purpose) {
    dropIf([purpose](const Request::Entry& e) { return e.options.purpose == purpose; }, Drop::Abandoned);
}

void Requests::abandonBarScreen() {
    dropIf([](const Request::Entry& e) { return leavesWithBarScreen(e.options.purpose); }, Drop::Abandoned);
}

// An entry in Answering is passed over, so an answer handler may call this without dropping its
// own request.
void Requests::abandonAll() {
    dropIf([](const Request::Entry&) { return true; }, Drop::LoggedOut);
}

void Requests::cancelForeground() {
    dropIf([](const Request::Entry& e) { return e.options.foreground; }, Drop::Cancelled);
}

// Counts entries in Answering too, so a request stays foreground until finish(). anyOut() leaves
// them out and is false as soon as the answer is admitted.
bool Requests::anyForeground() const {
    return std::any_of(out_.begin(), out_.end(), [](const auto& e) { return e->options.foreground; });
}

bool Requests::anyOut(Purpose purpose) const {
    return std::any_of(out_.begin(), out_.end(), [purpose](const auto& e) {
        return e->options.purpose == purpose && e->state == Request::Entry::State::Out;
    });
}

}  // namespace md
