#pragma once
// What the app keeps on the device for use without a network: the last good answer of each tip
// list (per account and language), and the content of every tip the account unlocked.
//
// Files (IFileStore, the cache location on the desktop), named from numbers and fixed words only:
//   list-<kind>-<account>-<en|vi>.json   {"saved_at": ms since the epoch, "data": the answer's data}
//   tips-<account>.json                  {"tips": [{"id", "title", "kept_at", "reminded", "detail"}]}
//   tips-<account>.json.bad              a bought-tips file that could not be read, set aside whole
// <account> is the account id, 0 without an account. Nothing of the account record, no token and no
// password is written. A list older than a week is neither shown nor kept.
#include "platform/file_store.h"
#include "platform/json.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace md {

class IClock;
class ILog;

enum class KeptList { Home, TodayByLeague, TodayByTime, SuperTips };

struct KeptAnswer {
    Json data;
    QDateTime savedAt;
};

struct KeptTip {
    int64_t id = 0;
    QString title;
    QDateTime keptAt;
    bool reminded = false;
    Json detail;  // the unlock answer's data
};

class OfflineStore {
public:
    static constexpr int kMaxAgeDays = 7;
    static constexpr size_t kMaxTips = 200;  // the oldest kept tip leaves first

    OfflineStore(IFileStore* files, IClock& clock, ILog& log, std::function<bool()> vietnamese);

    // Whose data is read and written: an account id, 0 without an account.
    void setAccount(int64_t id) {
        account_ = id;
        keptIds_.reset();
    }
    int64_t account() const { return account_; }

    // A good answer of a list. `text`, when at hand, is `data`'s text as the server sent it, which
    // is written as it stands instead of being made again from `data` (a thousand rows: 8 M
    // instructions).
    void keep(KeptList kind, const Json& data, std::optional<std::string_view> text = std::nullopt);
    // The kept answer of a list for the account and language, when younger than a week.
    std::optional<KeptAnswer> kept(KeptList kind) const;
    // When the last good answer of a list was kept (in this run or before); invalid when none.
    QDateTime savedAt(KeptList kind) const;

    // Whether the screen of a list shows the device's copy rather than an answer of this run.
    void setShownFromDevice(KeptList kind, bool fromDevice) { fromDevice_[int(kind)] = fromDevice; }
    bool shownFromDevice(KeptList kind) const { return fromDevice_[int(kind)]; }

    void keepTip(int64_t id, const Json& detail, const QString& title);
    std::optional<KeptTip> keptTip(int64_t id) const;
    // Whether the account's bought content of a tip is on the device; read once, for a list's rows.
    bool keeps(int64_t id) const;
    std::vector<KeptTip> keptTips() const;
    void markReminded(int64_t id);

    // The account leaves the device (log-out, forced log-out): its bought tips and lists are removed.
    void forgetAccount();
    // An account logged in: the kept data of every other account is removed.
    void accountLoggedIn(int64_t id);
    // Lists older than a week are removed (start-up).
    void prune();

    // Told after a tip was kept, and after the bought tips were removed.
    void onTipKept(std::function<void(const KeptTip&)> f) { tipKept_.push_back(std::move(f)); }
    void onForgotten(std::function<void()> f) { forgotten_.push_back(std::move(f)); }
    // Told at every write that failed because the device has no room left.
    void onNoRoom(std::function<void()> f) { noRoom_.push_back(std::move(f)); }

    static QString listName(KeptList kind, int64_t account, bool vietnamese);
    static QString tipsName(int64_t account);

private:
    struct TipsFile;
    TipsFile readTipsFile(int64_t account) const;
    std::vector<KeptTip> readTips(int64_t account) const;
    std::optional<std::vector<KeptTip>> tipsToChange();
    void writeTips(const std::vector<KeptTip>& tips);
    void failed(const QString& what, const FileWrite& write);
    void removeWhere(const std::function<bool(const QString&)>& drop);

    IFileStore* files_;
    IClock& clock_;
    ILog& log_;
    std::function<bool()> vietnamese_;
    int64_t account_ = 0;
    bool fromDevice_[4] = {false, false, false, false};
    mutable std::optional<std::unordered_set<int64_t>> keptIds_;  // of account_; reset by every change
    std::vector<std::function<void(const KeptTip&)>> tipKept_;
    std::vector<std::function<void()>> forgotten_;
    std::vector<std::function<void()>> noRoom_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // gone with the store: a later write's outcome is not heard
};

}  // namespace md
