#pragma once
// Fakes of the platform facilities, and a fixture that builds the real interface on them.
//
//   TestApp t;
//   t.http.answer("api/match/tiplimit", 200, R"({"status_code":"00","data":[]})");
//   t.start();                      // creation and the start-up decision
//   EXPECT_TRUE(t.find("PanelHome")->visible());
#include "account/panel_login.h"
#include "account/panel_option.h"
#include "account/panel_qua_tang.h"
#include "account/panel_setting.h"
#include "app/interface.h"
#include "core/panel_popup.h"
#include "fakes/fake_offline.h"
#include "fakes/fake_sockets.h"
#include "fakes/fake_timers.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/qt_translations.h"
#include "platform/social.h"
#include "tips/item_tip.h"
#include "tips/panel_home.h"
#include "tips/panel_main.h"

#include <QHash>
#include <QStringList>
#include <deque>
#include <map>
#include <ostream>
#include <string>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace md {

// Records every request; answers from a script keyed by path (longest matching prefix of the path
// after the base address), at once or when flush() is called.
class FakeHttp : public IHttpClient {
public:
    struct Sent {
        HttpRequest request;
        HttpCallback done;
        // Compares names exactly, case included, and gives an empty text when the header is
        // absent; hasHeader() tells that apart from a header sent empty.
        QString header(const QString& name) const {
            for (const auto& [n, v] : request.headers)
                if (n == name) return v;
            return {};
        }
        bool hasHeader(const QString& name) const {
            for (const auto& h : request.headers)
                if (h.first == name) return true;
            return false;
        }
        QString field(const QString& name) const {
            for (const auto& [n, v] : request.fields)
                if (n == name) return v;
            return {};
        }
    };

    QString base = QStringLiteral("https://api.test/");
    bool immediate = true;  // answer during send(); otherwise keep requests until flush()

    void send(const HttpRequest& request, HttpCallback done) override {
        // Recorded before it is answered, so count() and last() already include this request while
        // its callback runs.
        sent.push_back({request, done});
        if (immediate) answerLast();
    }

    // Scripts the answers of a path; each call queues one more answer, the last one repeats.
    void answer(const QString& path, int status, const std::string& body) {
        HttpResult r;
        r.state = RequestState::Finished;
        r.response = HttpResponse{status, body};
        script_[path].push_back(r);
    }
    // A 200 answer whose body was over the client's size limit and was not read.
    void tooLarge(const QString& path) {
        HttpResult r;
        r.response = HttpResponse{200, {}, true};
        script_[path].push_back(r);
    }
    void fail(const QString& path, RequestState state, const QString& message = {}) {
        HttpResult r;
        r.state = state;
        r.errorMessage = message;
        script_[path].push_back(r);
    }
    // A transport failure because the server's certificate was refused, with Qt's names of the errors.
    void untrusted(const QString& path, const QStringList& errors) {
        HttpResult r;
        r.state = RequestState::Error;
        r.errorMessage = QStringLiteral("The host name did not match any of the valid hosts for this certificate");
        r.certificateErrors = errors;
        script_[path].push_back(r);
    }
    void ok(const QString& path, const std::string& dataJson, const std::string& code = "00") {
        answer(path, 200, R"({"status_code":")" + code + R"(","data":)" + dataJson + "}");
    }

    // Forgets the answers scripted for a path, so the next call scripts it anew.
    void forget(const QString& path) { script_.erase(path); }

    // Answers the oldest request still waiting; false when none waits.
    bool answerNext() {
        if (pendingIndex_ >= sent.size()) return false;
        // The index moves on before the callback runs, so a callback that calls answerNext() or
        // flush() cannot answer the same request twice.
        answerAt(pendingIndex_++);
        return true;
    }
    // Answers every request still waiting, in the order they were sent.
    void flush() {
        while (pendingIndex_ < sent.size()) answerAt(pendingIndex_++);
    }

    // Matches by prefix: "api/match" also counts requests to "api/match/tiplimit".
    int count(const QString& pathPrefix) const {
        int n = 0;
        for (const auto& s : sent)
            if (pathOf(s.request.url).startsWith(pathPrefix)) ++n;
        return n;
    }
    // The pointer leads into `sent`, so it may dangle once another request is sent; use it before
    // letting the app go on.
    const Sent* last(const QString& pathPrefix) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (pathOf(it->request.url).startsWith(pathPrefix)) return &*it;
        return nullptr;
    }
    QString pathOf(const QString& url) const { return url.startsWith(base) ? url.mid(base.size()) : url; }

    std::vector<Sent> sent;

private:
    void answerLast() {
        // Set before answering, so a flush() made from the callback finds nothing waiting.
        pendingIndex_ = sent.size();
        answerAt(sent.size() - 1);
    }
    void answerAt(size_t i) {
        const QString path = pathOf(sent[i].request.url);
        QString best;
        // The longest key wins whatever the order of scripting: with "api/match" and
        // "api/match/tiplimit" both scripted, a request for "api/match/tiplimit?p=1" takes the
        // second.
        for (const auto& [key, queue] : script_)
            if (path.startsWith(key) && key.size() > best.size()) best = key;
        HttpResult r;
        // An empty key never beats `best` on length, so `best` stays null and the lookup below
        // finds that key. An answer scripted for the empty path thus serves every request that no
        // other key matches; without one the request ends in an error naming its path.
        if (best.isNull() && !script_.count(QString())) {
            r.state = RequestState::Error;
            r.errorMessage = QStringLiteral("no scripted answer for ") + path;
        } else {
            // A queue found here has at least one entry: scripting creates it with one, the last
            // is never popped, and forget() erases the whole key.
            auto& queue = script_[best];
            r = queue.front();
            // With A and B queued, three requests get A, B and B.
            if (queue.size() > 1) queue.pop_front();
        }
        // Copied out because the callback may send another request, which can reallocate `sent`
        // while the function is still running.
        auto done = sent[i].done;
        done(r);
    }
    std::map<QString, std::deque<HttpResult>> script_;
    size_t pendingIndex_ = 0;
};

class FakeLog : public ILog {
public:
    void write(const QLoggingCategory& category, QtMsgType level, const QString& line) override {
        debugLines << line;
        categories << QString::fromLatin1(category.categoryName()) + QLatin1Char(' ') + QString::fromLatin1(levelName(level));
    }
    void writeHttp(const QString& division, const QString& text) override { httpLines << division + QStringLiteral(": ") + text; }
    bool anyContains(const QString& needle) const {
        for (const QString& l : debugLines + httpLines)
            if (l.contains(needle)) return true;
        return false;
    }
    QStringList debugLines;
    QStringList categories;  // "md.socket debug" for each of debugLines
    QStringList httpLines;
};

class FakePrefs : public IPreferences {
public:
    int getInt(const QString& key, int fallback = 0) const override {
        auto it = values.constFind(key);
        if (it == values.constEnd()) return fallback;
        bool ok = false;
        const int v = it->toInt(&ok);
        return ok ? v : fallback;
    }
    void setInt(const QString& key, int value) override { values[key] = QString::number(value); }
    QString getString(const QString& key) const override { return values.value(key); }
    void setString(const QString& key, const QString& value) override { values[key] = value; }
    bool has(const QString& key) const override { return values.contains(key); }
    void onNoRoom(std::function<void()> f) override { noRoom = std::move(f); }
    QHash<QString, QString> values;
    std::function<void()> noRoom;  // called by a test as a full disk would
};

class FakeSecure : public ISecureStore {
public:
    QString read(const QString& key) const override { return values.value(key); }
    void write(const QString& key, const QString& value) override {
        if (isAvailable) values[key] = value;
    }
    bool available() const override { return isAvailable; }
    // With `later`, whenLoaded holds its callbacks until finishLoading(), as the keystore read after
    // the first frame does; otherwise they run at once.
    void whenLoaded(std::function<void()> then) override {
        if (later) waiting.push_back(std::move(then));
        else then();
    }
    void finishLoading() {
        later = false;
        auto run = std::move(waiting);
        waiting.clear();
        for (auto& then : run) then();
    }
    QHash<QString, QString> values;
    bool isAvailable = true;
    bool later = false;
    std::vector<std::function<void()>> waiting;
};

class FakeDevice : public IDevice {
public:
    QString uniqueId() const override { return id; }
    bool integrityFlagged() const override { return flagged; }
    void openUrl(const QString& url) override { opened << url; }
    // Only counted, so the test process keeps running and can check that the app asked to quit.
    void quit() override { ++quits; }
    void setTimeScale(double scale) override { timeScale = scale; }
    QString id = QStringLiteral("device-1");
    bool flagged = false;
    QStringList opened;
    int quits = 0;
    double timeScale = 1;
};

class FakeSocial : public ISocialLogin {
public:
    bool isInitialized() const override { return initialized; }
    // Runs `done` before returning, with `initialized` already true. That flag starts out true, so
    // a test of the initialisation path must clear it first.
    void init(std::function<void()> done) override {
        ++initCalls;
        initialized = true;
        if (done) done();
    }
    void activateApp() override { ++activations; }
    bool isLoggedIn() const override { return loggedIn; }
    void logInWithReadPermissions(const QStringList& permissions, std::function<void(const SocialLoginResult&)> done) override {
        // Nothing is answered here: the log-in waits for completeLogin(), and a second request
        // replaces the callback of the first.
        askedPermissions = permissions;
        pendingLogin = std::move(done);
    }
    // Completes a pending log-in as the SDK would.
    void completeLogin(const QString& withToken, const QString& error = {}) {
        // The token alone decides the outcome: an empty one reports a log-in that did not succeed,
        // with `error` as its text.
        loggedIn = !withToken.isEmpty();
        token = withToken;
        // Taken out and cleared before the call, so a callback that starts a new log-in has its
        // own pending callback kept.
        auto done = std::move(pendingLogin);
        pendingLogin = nullptr;
        if (done) done(SocialLoginResult{loggedIn, error});
    }
    QString accessToken() const override { return token; }
    void logOut() override {
        loggedIn = false;
        token.clear();
        ++logOuts;
    }
    void logAppEvent(const QString& name) override {
        // Throws before recording, so a failed event does not show up in `events`.
        if (throwOnEvent) throw std::runtime_error("analytics down");
        events << name;
    }
    bool initialized = true;
    bool loggedIn = false;
    QString token;
    QStringList askedPermissions;
    std::function<void(const SocialLoginResult&)> pendingLogin;
    QStringList events;
    int initCalls = 0, activations = 0, logOuts = 0;
    bool throwOnEvent = false;
};

// A text of the built translations in one language, whatever the app's language is.
inline QString textIn(Language language, const char* id) {
    // Loads a fresh translator on each call and never installs it, so the app's own texts are
    // untouched. A file that does not load gives an empty text.
    QTranslator translator;
    if (!translator.load(QtTranslations::file(language))) return {};
    return translator.translate(nullptr, id);
}

// The real interface and controllers on fakes; time starts at 2024-03-01 12:00 UTC.
struct TestApp {
    FakeHttp http;
    FakeLog log;
    FakePrefs prefs;
    FakeSecure secure;
    QtTranslations texts;  // the built translations (translations/*.ts)
    FakeTimers time{QDateTime(QDate(2024, 3, 1), QTime(12, 0), QTimeZone::utc())};
    FakeDevice device;
    FakeSocial social;
    FakeSocketFactory sockets;
    FakeFileStore files;
    FakeNotifications notifications;
    Platform platform;
    Interface ui;

    TestApp() : TestApp(nullptr, nullptr, {}) {}
    // With a real HTTP client (answering from `base`) or file store in place of the fakes; the
    // benchmarks use them to measure the network and disk work the app does.
    TestApp(IHttpClient* httpClient, IFileStore* fileStore, const QString& base)
        : platform{
              httpClient ? *httpClient : http, log,           prefs, secure, texts, time, time, device, social, &sockets, nullptr,
              fileStore ? fileStore : &files,  &notifications} {
        if (!base.isEmpty()) http.base = base;
        ui = buildInterface(platform, http.base, QStringLiteral("https://chat.test:3400/socket.io/"));
    }
    PanelManager& app() const { return *ui.app; }
    void start() { ui.app->Start(); }
    Widget* find(const QString& path) const {
        Widget* w = ui.find(path);
        if (!w) throw std::logic_error("no widget " + path.toStdString());
        return w;
    }
    QString popupText() const { return find(QStringLiteral("PanelPopup/lblThongBao"))->text(); }
    bool popupShown() const { return find(QStringLiteral("PanelPopup"))->visible(); }
    bool loginNoticeShown() const { return find(QStringLiteral("PanelThongBaoLogin"))->visible(); }
    QString loginNoticeText() const { return find(QStringLiteral("PanelThongBaoLogin/lblThongBao"))->text(); }
    bool loading() const { return find(QStringLiteral("PanelLoading"))->visible(); }
    // A wait of the user's that no request of the test stands for: the overlay is up until the
    // wait ends or something drops it (a log-out, the overlay's Cancel).
    Request holdOverlay() { return app().requests().begin(QStringLiteral("a wait"), {Purpose::None, true}); }
    QString T(const char* id) const { return texts.text(id); }
    // Logs a user in as the log-in answer would, without a request.
    void logIn(int32_t id = 42, const std::string& token = "tok-42", int customerType = 0, int64_t coin = 1000) {
        md::UserInfo u;
        u.Id = id;
        u.Token = token;
        u.Username = "demo";
        u.CustomerType = customerType;
        u.Coin = coin;
        app().UserInfo = u;
        app().IsLogin = true;
        app().AccountLoggedIn();
    }
};

// A home tip object as JSON text.
inline std::string tipJson(int64_t id, int isFee, int64_t price, const std::string& customerMatche = "null",
                           const std::string& endTime = "2024-03-01 19:45:00") {
    return R"({"id":)" + std::to_string(id) + R"(,"home_team":"Home )" + std::to_string(id) +
           R"(","guest_team":"Guest","price":)" + std::to_string(price) + R"(,"end_time":")" + endTime +
           R"(","currency":1,"match_type":1,"name":"League","customer_matche_id":)" + customerMatche + R"(,"is_fee":)" +
           std::to_string(isFee) + "}";
}

}  // namespace md
