/*
 * Saves list answers and unlocked tips as JSON files and reads them back for the current account.
 * The account and language select the file name, and the same name later tells removal whose file
 * it is. A tip change reads the whole tips file, edits it in memory and writes it back, while
 * keptIds_ caches only the ids and is dropped whenever the account or files may have changed. A
 * null file store turns reads into empty results and writes into nothing.
 */
#include "core/offline_store.h"

#include "platform/clock.h"
#include "platform/file_store.h"
#include "platform/log.h"

namespace md {

namespace {
const char* kindWord(KeptList kind) {
    switch (kind) {
    case KeptList::Home: return "home";
    case KeptList::TodayByLeague: return "today1";
    case KeptList::TodayByTime: return "today2";
    case KeptList::SuperTips: return "super";
    }
    return "home";
}

QByteArray dump(const Json& j) {
    const std::string s = j.dump();
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Read in linear time (readJson): Json::parse looks every key up among the ones before it, and a
// file holding a server object of 200,000 keys took it minutes, with the app frozen.
std::optional<Json> parse(const std::optional<QByteArray>& bytes) {
    if (!bytes) return std::nullopt;
    std::optional<Json> j = readJson(std::string_view(bytes->constData(), size_t(bytes->size())));
    // A damaged file, or one whose top level is not an object, counts as no file at all, so
    // callers can search for keys without a type check.
    if (!j || !j->is_object()) return std::nullopt;
    return j;
}

// A missing or non-integer time becomes 0, the start of 1970. The age checks then see the entry as
// far too old, so a list without a usable time is never shown.
int64_t msOf(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// The account number in a kept file's name: list-<kind>-<account>-<lang>.json or tips-<account>.json.
std::optional<int64_t> accountOfName(const QString& name) {
    QString rest = name;
    if (!rest.endsWith(QStringLiteral(".json"))) return std::nullopt;
    rest.chop(5);
    // "list-home-42-en.json" splits into four parts and gives 42; "tips-42.json" splits into two
    // and gives 42. Names of another shape give nullopt, so the account clean-ups leave those
    // files alone. A change to listName or tipsName must be matched here.
    const QStringList p = rest.split(QLatin1Char('-'));
    bool ok = false;
    int64_t id = 0;
    if (p.size() == 2 && p[0] == QStringLiteral("tips")) id = p[1].toLongLong(&ok);
    else if (p.size() == 4 && p[0] == QStringLiteral("list")) id = p[2].toLongLong(&ok);
    if (!ok) return std::nullopt;
    return id;
}
}  // namespace

OfflineStore::OfflineStore(IFileStore* files, IClock& clock, ILog& log, std::function<bool()> vietnamese)
    : files_(files), clock_(clock), log_(log), vietnamese_(std::move(vietnamese)) {}

// Negative ids are written as 0. A minus sign would add another "-" to the name, and accountOfName
// would then count five parts and no longer recognise the file.
QString OfflineStore::listName(KeptList kind, int64_t account, bool vietnamese) {
    return QStringLiteral("list-%1-%2-%3.json")
        .arg(QString::fromLatin1(kindWord(kind)))
        .arg(account < 0 ? 0 : account)
        .arg(vietnamese ? QStringLiteral("vi") : QStringLiteral("en"));
}

QString OfflineStore::tipsName(int64_t account) { return QStringLiteral("tips-%1.json").arg(account < 0 ? 0 : account); }

void OfflineStore::keep(KeptList kind, const Json& data) {
    if (!files_) return;
    // {"saved_at":..,"data":..} written around the list's own text: a list of a thousand tips is not
    // copied into a file object first.
    const std::string list = data.dump();
    QByteArray file;
    // The text around the list takes 34 bytes with a 13-digit time, so 40 spare bytes avoid a
    // second allocation.
    file.reserve(qsizetype(list.size()) + 40);
    file += "{\"saved_at\":";
    file += QByteArray::number(qlonglong(clock_.now().toMSecsSinceEpoch()));
    file += ",\"data\":";
    file.append(list.data(), qsizetype(list.size()));
    file += '}';
    // The language is asked for at the moment of the call, so each language has its own copy. A
    // failed write is only logged; the list on screen does not depend on it.
    if (!files_->write(listName(kind, account_, vietnamese_()), file))
        log_.debug(QStringLiteral("could not keep the list %1").arg(QString::fromLatin1(kindWord(kind))));
}

std::optional<KeptAnswer> OfflineStore::kept(KeptList kind) const {
    if (!files_) return std::nullopt;
    auto file = parse(files_->read(listName(kind, account_, vietnamese_())));
    if (!file || !file->contains("data")) return std::nullopt;
    const QDateTime saved = QDateTime::fromMSecsSinceEpoch(msOf(*file, "saved_at"), QTimeZone::utc());
    const QDateTime now = clock_.now();
    // A list from the future (a clock set back) is as unsure as an old one.
    if (saved > now.addSecs(300) || saved.addDays(kMaxAgeDays) < now) return std::nullopt;
    return KeptAnswer{(*file)["data"], saved};
}

QDateTime OfflineStore::savedAt(KeptList kind) const {
    auto k = kept(kind);
    return k ? k->savedAt : QDateTime();
}

std::vector<KeptTip> OfflineStore::readTips(int64_t account) const {
    std::vector<KeptTip> out;
    if (!files_) return out;
    auto file = parse(files_->read(tipsName(account)));
    if (!file) return out;
    auto tips = file->find("tips");
    if (tips == file->end() || !tips->is_array()) return out;
    for (const Json& t : *tips) {
        if (!t.is_object() || !t.contains("detail") || !t["id"].is_number_integer()) continue;
        KeptTip k;
        k.id = t["id"].get<int64_t>();
        k.title = t.contains("title") && t["title"].is_string() ? QString::fromStdString(t["title"].get<std::string>()) : QString();
        k.keptAt = QDateTime::fromMSecsSinceEpoch(msOf(t, "kept_at"), QTimeZone::utc());
        k.reminded = t.value("reminded", false) == true;
        k.detail = t["detail"];
        out.push_back(std::move(k));
    }
    return out;
}

void OfflineStore::writeTips(const std::vector<KeptTip>& tips) {
    if (!files_) return;
    // Reset before the write, so the next keeps() reads the ids from the file again instead of
    // answering from the old set.
    keptIds_.reset();
    Json arr = Json::array();
    for (const KeptTip& k : tips)
        arr.push_back(Json{{"id", k.id}, {"title", k.title.toStdString()}, {"kept_at", k.keptAt.toMSecsSinceEpoch()},
                           {"reminded", k.reminded}, {"detail", k.detail}});
    if (!files_->write(tipsName(account_), dump(Json{{"tips", arr}}))) log_.debug(QStringLiteral("could not keep the bought tips"));
}

// Bought tips belong to an account, so nothing is kept for account 0. Keeping a tip again replaces
// its content and time but carries over the reminded mark, so an earlier reminder is not
// forgotten.
void OfflineStore::keepTip(int64_t id, const Json& detail, const QString& title) {
    if (!files_ || account_ <= 0) return;
    std::vector<KeptTip> tips = readTips(account_);
    KeptTip kept{id, title, clock_.now(), false, detail};
    for (auto it = tips.begin(); it != tips.end(); ++it) {
        if (it->id == id) {
            kept.reminded = it->reminded;
            tips.erase(it);
            break;
        }
    }
    // Appending moves a tip kept again to the newest end. The front is therefore the oldest, and
    // with 200 tips stored a new one pushes out the first.
    tips.push_back(kept);
    while (tips.size() > kMaxTips) tips.erase(tips.begin());
    writeTips(tips);
    // Looping over a copy lets a listener register another one without invalidating the iteration.
    auto listeners = tipKept_;
    for (auto& f : listeners) f(kept);
}

std::optional<KeptTip> OfflineStore::keptTip(int64_t id) const {
    if (account_ <= 0) return std::nullopt;
    for (KeptTip& k : readTips(account_))
        if (k.id == id) return std::move(k);
    return std::nullopt;
}

bool OfflineStore::keeps(int64_t id) const {
    if (account_ <= 0) return false;
    // The file is read on the first question only; later rows of a list are answered from the set.
    // An account without tips caches an empty set, so it is not read again either.
    if (!keptIds_) {
        keptIds_.emplace();
        for (const KeptTip& k : readTips(account_)) keptIds_->insert(k.id);
    }
    return keptIds_->count(id) > 0;
}

std::vector<KeptTip> OfflineStore::keptTips() const { return account_ > 0 ? readTips(account_) : std::vector<KeptTip>{}; }

void OfflineStore::markReminded(int64_t id) {
    std::vector<KeptTip> tips = keptTips();
    for (KeptTip& k : tips) {
        if (k.id != id) continue;
        k.reminded = true;
        writeTips(tips);
        return;
    }
}

void OfflineStore::removeWhere(const std::function<bool(const QString&)>& drop) {
    keptIds_.reset();
    if (!files_) return;
    for (const QString& name : files_->names())
        if (drop(name)) files_->remove(name);
}

void OfflineStore::forgetAccount() {
    const int64_t gone = account_;
    if (gone > 0) {
        // Only names that carry this account number match. Lists of account 0 and files with other
        // names stay.
        removeWhere([gone](const QString& name) { return accountOfName(name) == gone; });
    }
    account_ = 0;
    keptIds_.reset();
    for (bool& f : fromDevice_) f = false;
    auto listeners = forgotten_;
    for (auto& f : listeners) f();
}

void OfflineStore::accountLoggedIn(int64_t id) {
    // Taken before account_ changes: listeners are told only when one real account replaces
    // another, not on a first log-in or when the same account returns.
    const bool other = account_ > 0 && account_ != id;
    // Every other account's data, including what an earlier run left behind.
    removeWhere([id](const QString& name) {
        auto owner = accountOfName(name);
        // Owner 0 is spared, so lists kept without an account survive a log-in.
        return owner && *owner > 0 && *owner != id;
    });
    account_ = id;
    keptIds_.reset();
    if (other) {
        auto listeners = forgotten_;
        for (auto& f : listeners) f();
    }
}

void OfflineStore::prune() {
    if (!files_) return;
    const QDateTime now = clock_.now();
    removeWhere([&](const QString& name) {
        // Tips files have no age limit and are skipped here. A list that cannot be parsed is
        // removed, as is one without a valid time, because its age counts from 1970.
        if (!name.startsWith(QStringLiteral("list-"))) return false;
        auto file = parse(files_->read(name));
        if (!file) return true;
        return QDateTime::fromMSecsSinceEpoch(msOf(*file, "saved_at"), QTimeZone::utc()).addDays(kMaxAgeDays) < now;
    });
}

}  // namespace md
