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

// The account number in a kept file's name: list-<kind>-<account>-<lang>.json or tips-<account>.json,
// also when set aside (".bad").
std::optional<int64_t> accountOfName(const QString& name) {
    QString rest = name;
    if (rest.endsWith(QStringLiteral(".bad"))) rest.chop(4);
    if (!rest.endsWith(QStringLiteral(".json"))) return std::nullopt;
    rest.chop(5);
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

void OfflineStore::keep(KeptList kind, const Json& data, std::optional<std::string_view> text) {
    if (!files_) return;
    // {"saved_at":..,"data":..} written around the list's own text: a list of a thousand tips is not
    // copied into a file object first.
    std::string made;
    if (!text) made = data.dump();
    const std::string_view list = text ? *text : std::string_view(made);
    QByteArray file;
    file.reserve(qsizetype(list.size()) + 40);
    file += "{\"saved_at\":";
    file += QByteArray::number(qlonglong(clock_.now().toMSecsSinceEpoch()));
    file += ",\"data\":";
    file.append(list.data(), qsizetype(list.size()));
    file += '}';
    // The store may write it after the frame that shows the list, on its own thread; it reads back
    // as kept meanwhile. What the write came to is heard here later then, while this store lasts.
    files_->writeLater(listName(kind, account_, vietnamese_()), std::move(file),
                       [this, alive = std::weak_ptr<void>(alive_), kind](const FileWrite& w) {
                           if (!w.ok() && !alive.expired())
                               failed(QStringLiteral("the list ") + QString::fromLatin1(kindWord(kind)), w);
                       });
}

void OfflineStore::failed(const QString& what, const FileWrite& write) {
    // One line per failure; the file before stays as it was.
    log_.warning(lcStore(), QStringLiteral("could not keep %1 (%2)").arg(what, write.detail));
    if (write.outcome != FileWrite::Outcome::NoRoom) return;
    auto listeners = noRoom_;
    for (auto& f : listeners) f();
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

// A bought-tips file as read: the tips that could be read, and whether that was the whole file.
struct OfflineStore::TipsFile {
    std::vector<KeptTip> tips;
    bool whole = true;
    QString problem;                  // why it was not
    std::optional<QByteArray> bytes;  // the file's bytes, when they could be read
};

OfflineStore::TipsFile OfflineStore::readTipsFile(int64_t account) const {
    TipsFile out;
    if (!files_) return out;
    const FileRead r = files_->readFile(tipsName(account));
    if (r.outcome == FileRead::Outcome::Absent) return out;
    out.whole = false;
    if (r.outcome == FileRead::Outcome::Unreadable) {
        out.problem = r.detail;
        return out;
    }
    out.bytes = r.bytes;
    auto file = parse(r.bytes);
    auto tips = file ? file->find("tips") : Json::iterator{};
    if (!file || tips == file->end() || !tips->is_array()) {
        out.problem = QStringLiteral("not a list of tips");
        return out;
    }
    for (const Json& t : *tips) {
        if (!t.is_object() || !t.contains("detail") || !t["id"].is_number_integer()) continue;
        KeptTip k;
        k.id = t["id"].get<int64_t>();
        k.title =
            t.contains("title") && t["title"].is_string() ? QString::fromStdString(t["title"].get<std::string>()) : QString();
        k.keptAt = QDateTime::fromMSecsSinceEpoch(msOf(t, "kept_at"), QTimeZone::utc());
        k.reminded = t.value("reminded", false) == true;
        k.detail = t["detail"];
        out.tips.push_back(std::move(k));
    }
    out.whole = out.tips.size() == tips->size();
    if (!out.whole)
        out.problem = QStringLiteral("%1 of %2 tips unreadable").arg(tips->size() - out.tips.size()).arg(tips->size());
    return out;
}

std::vector<KeptTip> OfflineStore::readTips(int64_t account) const { return readTipsFile(account).tips; }

// The account's tips before a change is written. A file that could not be read whole is set aside
// first (one ".bad" copy), so the write that follows never loses a tip it held: the new file starts
// from the tips that could be read. Bytes that could be read are copied aside, and the file itself
// stays until the new one replaces it; a file that could not be read at all is moved aside. None
// when neither worked; then nothing is written.
std::optional<std::vector<KeptTip>> OfflineStore::tipsToChange() {
    TipsFile file = readTipsFile(account_);
    if (file.whole) return std::move(file.tips);
    const QString name = tipsName(account_);
    const FileWrite aside = file.bytes ? files_->write(IFileStore::asideName(name), *file.bytes) : files_->setAside(name);
    if (!aside.ok()) {
        log_.warning(lcStore(),
                     QStringLiteral("the bought tips could not be read (%1) nor set aside (%2); they are left as they are")
                         .arg(file.problem, aside.detail));
        return std::nullopt;
    }
    log_.warning(lcStore(), QStringLiteral("the bought tips could not be read (%1); set aside as %2, a new file begins")
                                .arg(file.problem, IFileStore::asideName(name)));
    return std::move(file.tips);
}

void OfflineStore::writeTips(const std::vector<KeptTip>& tips) {
    if (!files_) return;
    keptIds_.reset();
    Json arr = Json::array();
    for (const KeptTip& k : tips)
        arr.push_back(Json{{"id", k.id},
                           {"title", k.title.toStdString()},
                           {"kept_at", k.keptAt.toMSecsSinceEpoch()},
                           {"reminded", k.reminded},
                           {"detail", k.detail}});
    const FileWrite w = files_->write(tipsName(account_), dump(Json{{"tips", arr}}));
    if (!w.ok()) failed(QStringLiteral("the bought tips"), w);
}

void OfflineStore::keepTip(int64_t id, const Json& detail, const QString& title) {
    if (!files_ || account_ <= 0) return;
    std::optional<std::vector<KeptTip>> before = tipsToChange();
    if (!before) return;
    std::vector<KeptTip>& tips = *before;
    KeptTip kept{id, title, clock_.now(), false, detail};
    for (auto it = tips.begin(); it != tips.end(); ++it) {
        if (it->id == id) {
            kept.reminded = it->reminded;
            tips.erase(it);
            break;
        }
    }
    tips.push_back(kept);
    while (tips.size() > kMaxTips) tips.erase(tips.begin());
    writeTips(tips);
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
    if (!files_ || account_ <= 0) return;
    std::optional<std::vector<KeptTip>> before = tipsToChange();
    if (!before) return;
    std::vector<KeptTip>& tips = *before;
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
