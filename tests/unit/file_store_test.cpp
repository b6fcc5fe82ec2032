// The kept files on a real file system that works against them: links in their place, folders,
// files that cannot be read, a read-only folder, no room. Whatever the disk does, nothing is written
// through a link, nothing but the store's own files changes mode, and a failed write leaves the good
// file as it was.
#include "core/offline_store.h"
#include "fakes/fake_platform.h"
#include "platform/qt_file_store.h"
#include "small_disk.h"

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <functional>
#include <memory>

namespace md {
namespace {

// For its lifetime the calling thread is held to the file modes as an ordinary user is: root's
// capabilities to pass them are set aside (no-op for an ordinary user), so a file of mode 000 and a
// folder of mode 0500 refuse what they would refuse the app on a phone.
class AsAnOrdinaryUser {
public:
    // The raw system calls act on the calling thread alone. Only the effective bits are cleared;
    // the permitted ones stay, and that is what allows the destructor to raise them again. Each
    // capability is a bit in an array of 32-bit words: CAP_FOWNER is 3, so word 0, bit 3. If
    // reading the capabilities fails, nothing is changed.
    AsAnOrdinaryUser() {
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) lowered[cap / 32].effective &= ~(1u << (cap % 32));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    // Restores only what was really lowered; after a failed constructor saved_ may hold nothing
    // useful.
    ~AsAnOrdinaryUser() {
        if (lowered_) syscall(SYS_capset, &header_, saved_);
    }
    // A copy would give the capabilities back when it ends, while the first object still counts on
    // them being set aside.
    AsAnOrdinaryUser(const AsAnOrdinaryUser&) = delete;
    AsAnOrdinaryUser& operator=(const AsAnOrdinaryUser&) = delete;

private:
    // The 0 means the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface uses two 32-bit words per set, so the kernel fills two of these.
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// Follows links and gives an empty string for a file that is missing or can't be opened, so an
// expected text must not be empty to prove anything.
std::string bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}
// Opens through a link if there is one at the path. The ASSERT only leaves this function; the
// calling case goes on.
void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}
// Looks at the link itself and not at what it points to. A missing path gets mode 0, which makes
// both isLink and isFile false.
struct stat lstatOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) st.st_mode = 0;
    return st;
}
// Keeps the permission bits and drops the file type, so the result can be compared with 0600 and
// the like.
mode_t modeOf(const QString& path) { return lstatOf(path).st_mode & 07777; }
bool isLink(const QString& path) { return S_ISLNK(lstatOf(path).st_mode); }
bool isFile(const QString& path) { return S_ISREG(lstatOf(path).st_mode); }
// symlink refuses a path that exists, so the file there is removed first. The target comes first
// in the arguments, as in the system call.
void link(const QString& target, const QString& at) {
    QFile::remove(at);
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
}

// An account's home list and one bought tip kept by the app, then the disk turned against it.
struct Device {
    QTemporaryDir home;  // the user's own files beside the app's folder
    FakeLog log;
    // A fixed time, so the kept files don't depend on when the test is run.
    FakeTimers clock{QDateTime(QDate(2024, 3, 1), QTime(12, 0), QTimeZone::utc())};
    std::unique_ptr<QtFileStore> store;
    // Holds a plain pointer to the store, so it is declared after the store and therefore
    // destroyed before it.
    std::unique_ptr<OfflineStore> offline;
    int noRoom = 0;

    // The writes here are finished when the calls return, since background writing is switched on
    // only later by the tests that want it. That is why the good bytes can be read straight away.
    // The account is set before anything is kept, because the file names contain its id. The log
    // is emptied last, so the line counts in the cases cover only what the disk caused.
    explicit Device(const QString& under = {}) {
        store = std::make_unique<QtFileStore>((under.isEmpty() ? home.path() : under) + QStringLiteral("/offline"), log);
        offline = std::make_unique<OfflineStore>(store.get(), clock, log, [] { return false; });
        offline->onNoRoom([this] { ++noRoom; });
        offline->setAccount(42);
        offline->keep(KeptList::Home, Json::array({Json{{"id", 1}}, Json{{"id", 2}}}));
        offline->keepTip(1, Json{{"content", "first"}}, QStringLiteral("one"));
        goodList = bytesOf(listFile());
        goodTips = bytesOf(tipsFile());
        log.debugLines.clear();
    }
    QString folder() const { return store->folder(); }
    QString file(const QString& name) const { return folder() + QLatin1Char('/') + name; }
    QString listFile() const { return file(OfflineStore::listName(KeptList::Home, 42, false)); }
    QString tipsFile() const { return file(OfflineStore::tipsName(42)); }
    // Where the store puts a tips file it can't use, instead of overwriting it.
    QString asideFile() const { return tipsFile() + QStringLiteral(".bad"); }
    QString userFile() const { return home.filePath(QStringLiteral("notes.json")); }
    void keepNewList() { offline->keep(KeptList::Home, Json::array({Json{{"id", 9}}})); }
    void keepNewTip() { offline->keepTip(2, Json{{"content", "second"}}, QStringLiteral("two")); }
    // Asks the app's side and not the file, so it shows what a user would still find.
    std::vector<int64_t> tipIds() const {
        std::vector<int64_t> out;
        for (const KeptTip& k : offline->keptTips()) out.push_back(k.id);
        return out;
    }
    // What a write left behind in the folder besides the kept files.
    QStringList leftovers() const {
        // Hidden and System are needed to list dot files and links whose target is gone.
        QStringList out = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        return out.filter(QStringLiteral(".tmp"));
    }
    // The files' bytes before the disk was changed, for the checks that a failed write left them
    // alone.
    std::string goodList, goodTips;
};

// The steps run in the order turn, use, check. The table is used by two tests, so a case may keep
// its state only in the Device it is given.
struct FailureCase {
    const char* name;
    std::function<void(Device&)> turn;   // what happens to the disk
    std::function<void(Device&)> use;    // what the app does next
    std::function<void(Device&)> check;  // what must hold then
};

const FailureCase kFailures[] = {
    {"a link to a user's file in the bought tips' place",
     [](Device& d) {
         // The mode 0644 differs from the 0600 of the store's own files, so a change of mode
         // through the link would show.
         put(d.userFile(), "my own notes");
         ::chmod(QFile::encodeName(d.userFile()).constData(), 0644);
         link(d.userFile(), d.tipsFile());
     },
     [](Device& d) { d.keepNewTip(); },
     [](Device& d) {
         EXPECT_EQ(bytesOf(d.userFile()), "my own notes");
         EXPECT_EQ(modeOf(d.userFile()), 0644u);
         EXPECT_TRUE(isFile(d.tipsFile())) << "a file of the app's own in the link's place";
         EXPECT_EQ(modeOf(d.tipsFile()), 0600u);
         // The kept tips were removed to make way for the link, and the user's notes are not read
         // as tips, so only the new one is there.
         EXPECT_EQ(d.tipIds(), std::vector<int64_t>{2});
     }},
    {"a link to another kept file in a list's place", [](Device& d) { link(d.tipsFile(), d.listFile()); },
     [](Device& d) { d.keepNewList(); },
     [](Device& d) {
         // A write through the link would have put the home list into the bought tips' file.
         EXPECT_EQ(bytesOf(d.tipsFile()), d.goodTips) << "the file the link pointed to";
         EXPECT_TRUE(isFile(d.listFile()));
         EXPECT_EQ(d.offline->kept(KeptList::Home)->data, Json::array({Json{{"id", 9}}}));
     }},
    {"a folder in the bought tips' place",
     [](Device& d) {
         // A file can't be renamed over a folder, so the folder has to be moved out of the way
         // first; the file inside shows whether it was moved or emptied.
         QFile::remove(d.tipsFile());
         QDir().mkpath(d.tipsFile());
         put(d.tipsFile() + QStringLiteral("/inside"), "kept");
     },
     [](Device& d) { d.keepNewTip(); },
     [](Device& d) {
         EXPECT_EQ(bytesOf(d.asideFile() + QStringLiteral("/inside")), "kept") << "set aside whole";
         EXPECT_EQ(d.tipIds(), std::vector<int64_t>{2});
     }},
    {"bought tips the user cannot read (mode 000)", [](Device& d) { ::chmod(QFile::encodeName(d.tipsFile()).constData(), 0); },
     [](Device& d) {
         // Held only while the app reads and writes; the checks run with the capabilities back.
         AsAnOrdinaryUser user;
         d.keepNewTip();
     },
     [](Device& d) {
         EXPECT_EQ(bytesOf(d.asideFile()), d.goodTips) << "the unreadable file is set aside, not replaced";
         EXPECT_EQ(d.tipIds(), std::vector<int64_t>{2});
         EXPECT_TRUE(d.log.anyContains(QStringLiteral("set aside")));
     }},
    {"bought tips cut short, with an earlier copy set aside",
     [](Device& d) {
         // There is already a file set aside, so setting aside the next one has to replace it.
         // Half of the good text is no longer valid JSON.
         put(d.asideFile(), "an earlier copy");
         put(d.tipsFile(), QByteArray::fromStdString(d.goodTips.substr(0, d.goodTips.size() / 2)));
     },
     [](Device& d) { d.keepNewTip(); },
     [](Device& d) {
         EXPECT_EQ(bytesOf(d.asideFile()), d.goodTips.substr(0, d.goodTips.size() / 2)) << "one copy set aside at most";
         EXPECT_EQ(d.tipIds(), std::vector<int64_t>{2});
         const QStringList aside = QDir(d.folder()).entryList(QDir::Files).filter(QStringLiteral(".bad"));
         EXPECT_EQ(aside.size(), 1) << aside.join(QLatin1Char(' ')).toStdString();
     }},
    {"bought tips with one entry that cannot be read",
     [](Device& d) {
         // The new entry goes right after the first '[', so it stands before the good one, and its
         // id is a word where a number is needed. goodTips is updated because the check compares
         // with this file and not with the first one.
         std::string tips = d.goodTips;
         tips.insert(tips.find('[') + 1, R"({"id":"seven"},)");
         put(d.tipsFile(), QByteArray::fromStdString(tips));
         d.goodTips = tips;
     },
     [](Device& d) { d.keepNewTip(); },
     [](Device& d) {
         // The copy is made although the file can be parsed, since the write that follows drops
         // the entry that could not be read.
         EXPECT_EQ(bytesOf(d.asideFile()), d.goodTips) << "the whole file, its unreadable entry too";
         EXPECT_EQ(d.tipIds(), (std::vector<int64_t>{1, 2})) << "the readable tips stay";
     }},
    {"a read-only folder", [](Device& d) { ::chmod(QFile::encodeName(d.folder()).constData(), 0500); },
     [](Device& d) {
         // A folder of mode 0500 can be listed and entered, but no file can be created or renamed
         // in it.
         AsAnOrdinaryUser user;
         d.keepNewList();
         d.keepNewTip();
     },
     [](Device& d) {
         ::chmod(QFile::encodeName(d.folder()).constData(), 0700);
         // The folder was opened again above so that the temporary folder can be removed at the
         // end.
         EXPECT_EQ(bytesOf(d.listFile()), d.goodList);
         EXPECT_EQ(bytesOf(d.tipsFile()), d.goodTips);
         EXPECT_EQ(d.log.debugLines.size(), 2)
             << "one line per failure: " << d.log.debugLines.join(QLatin1Char('\n')).toStdString();
     }},
    {"no room while writing, at two refreshes", [](Device& d) { d.store->failStep(QtFileStore::Step::Write, ENOSPC); },
     [](Device& d) {
         // The injected failure stays in force, so the second refresh fails like the first, and
         // each is reported and logged by itself.
         d.keepNewList();
         d.keepNewList();
     },
     [](Device& d) {
         EXPECT_EQ(bytesOf(d.listFile()), d.goodList);
         EXPECT_EQ(d.noRoom, 2);
         EXPECT_EQ(d.log.debugLines.size(), 2);
         EXPECT_TRUE(d.log.anyContains(QString::fromLocal8Bit(std::strerror(ENOSPC))));
     }},
    {"no room found by the sync to the disk", [](Device& d) { d.store->failStep(QtFileStore::Step::Sync, ENOSPC); },
     [](Device& d) { d.keepNewTip(); },
     [](Device& d) {
         // The data was accepted by the write and refused only by the sync, so the good file may
         // not be replaced before the sync has succeeded.
         EXPECT_EQ(bytesOf(d.tipsFile()), d.goodTips);
         EXPECT_EQ(d.noRoom, 1);
     }},
    {"an I/O error at the close", [](Device& d) { d.store->failStep(QtFileStore::Step::Close, EIO); },
     [](Device& d) { d.keepNewList(); },
     [](Device& d) {
         EXPECT_EQ(bytesOf(d.listFile()), d.goodList);
         // Only ENOSPC is reported as a lack of room. This failure is still logged and still
         // leaves the old list.
         EXPECT_EQ(d.noRoom, 0) << "not a full disk";
         EXPECT_EQ(d.log.debugLines.size(), 1);
     }},
};

// Each case gets a new Device, so one broken disk doesn't affect the next. The assertions come
// first because two empty strings would also compare equal in the checks for an unchanged file.
TEST(KeptFiles, AHostileDiskNeitherLosesAGoodFileNorWritesThroughALink) {
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.name);
        Device d;
        ASSERT_TRUE(d.store->usable());
        ASSERT_FALSE(d.goodList.empty());
        ASSERT_FALSE(d.goodTips.empty());
        c.turn(d);
        c.use(d);
        c.check(d);
        EXPECT_TRUE(d.leftovers().isEmpty()) << d.leftovers().join(QLatin1Char(' ')).toStdString();
    }
}

// The same disk with the lists written on the store's own thread, as the app writes them: once
// the writes handed over are done, every case ends as it does when the caller waits for the disk.
TEST(KeptFiles, WrittenOnTheStoresThreadAHostileDiskLosesNothingEither) {
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.name);
        Device d;
        // Switched on after the Device has kept its good files and before the disk is changed, so
        // only the writes under test go through the thread.
        d.store->writeInBackground();
        c.turn(d);
        c.use(d);
        // The checks read the files directly and count the reports, so the writes must be finished
        // and reported first.
        d.store->finishWrites();
        c.check(d);
        EXPECT_TRUE(d.leftovers().isEmpty()) << d.leftovers().join(QLatin1Char(' ')).toStdString();
    }
}

TEST(KeptFiles, AListHandedToTheStoresThread) {
    const Json newer = Json::array({Json{{"id", 9}}});
    {
        SCOPED_TRACE("reads see it at once; the app quits before the write is done");
        // On the heap and taken apart by hand below, while its temporary folder lives on for the
        // last checks.
        auto d = std::make_unique<Device>();
        // Copied now, because both names are asked of the store, which is gone by the time they
        // are needed.
        const QString listFile = d->listFile(), folder = d->folder();
        d->store->writeInBackground();
        d->keepNewList();
        // A read is answered from the list handed over, even if the file still holds the old one.
        EXPECT_EQ(d->offline->kept(KeptList::Home)->data, newer);
        // The offline store goes first, as it still points to the file store.
        d->offline.reset();
        d->store.reset();  // no event loop ran: the store waits for its writes as it goes
        EXPECT_NE(bytesOf(listFile).find(R"("data":[{"id":9}])"), std::string::npos) << bytesOf(listFile);
        EXPECT_TRUE(QDir(folder).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".tmp")).isEmpty());
    }
    {
        SCOPED_TRACE("the last of several writes of a list stays, and a removal after them removes it");
        Device d;
        d.store->writeInBackground();
        for (int id : {3, 4, 5}) d.offline->keep(KeptList::Home, Json::array({Json{{"id", id}}}));
        d.store->finishWrites();
        EXPECT_EQ(d.offline->kept(KeptList::Home)->data, Json::array({Json{{"id", 5}}}));
        EXPECT_NE(bytesOf(d.listFile()).find(R"({"id":5})"), std::string::npos);
        d.keepNewList();
        // The removal follows a write that may still be waiting. It must take effect after that
        // write, or the file of a forgotten account would come back.
        d.offline->forgetAccount();
        d.store->finishWrites();
        EXPECT_FALSE(QFile::exists(d.listFile()));
    }
    {
        SCOPED_TRACE("a full disk is heard later, on the store's thread, and the good file stays");
        Device d;
        d.store->writeInBackground();
        QThread* heardOn = nullptr;
        // Adds a second listener: the Device's own is still called, as the count of 1 below shows.
        d.offline->onNoRoom([&heardOn] { heardOn = QThread::currentThread(); });
        d.store->failStep(QtFileStore::Step::Sync, ENOSPC);
        d.keepNewList();
        EXPECT_EQ(d.noRoom, 0) << "not before the write is done";
        d.store->finishWrites();
        EXPECT_EQ(d.noRoom, 1);
        // The report arrives on the thread that called finishWrites, so a listener needs no
        // locking against the writer.
        EXPECT_EQ(heardOn, QThread::currentThread());
        EXPECT_EQ(bytesOf(d.listFile()), d.goodList);
        // Once the write has failed, reads give the last list that was really kept and not the one
        // that was handed over.
        EXPECT_EQ(d.offline->kept(KeptList::Home)->data, Json::array({Json{{"id", 1}}, Json{{"id", 2}}}));
        EXPECT_EQ(d.log.debugLines.size(), 1);
        EXPECT_TRUE(d.leftovers().isEmpty());
    }
}

// The folder is checked before anything is kept: a link in its place (to a folder of the user's)
// or a folder of another user's is not used; one that was opened to others is closed again.
TEST(KeptFiles, TheFolderIsTheUsersAlone) {
    {
        // The store must neither write into the linked folder nor tighten its mode, since that
        // folder belongs to the user and not to the app.
        QTemporaryDir home;
        const QString mine = home.filePath(QStringLiteral("mine"));
        QDir().mkpath(mine);
        ::chmod(QFile::encodeName(mine).constData(), 0755);
        link(mine, home.filePath(QStringLiteral("offline")));
        FakeLog log;
        QtFileStore store(home.filePath(QStringLiteral("offline")), log);
        EXPECT_FALSE(store.usable());
        // The write is refused with a result the caller can test, and the check below shows that
        // nothing reached the folder behind the link.
        EXPECT_FALSE(store.write(QStringLiteral("list-home-1-en.json"), "{}").ok());
        EXPECT_TRUE(QDir(mine).isEmpty());
        EXPECT_EQ(modeOf(mine), 0755u) << "the user's folder keeps its mode";
        EXPECT_TRUE(log.anyContains(QStringLiteral("offline folder")));
    }
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("offline"));
        QDir().mkpath(folder);
        ::chmod(QFile::encodeName(folder).constData(), 0777);
        FakeLog log;
        QtFileStore store(folder, log);
        EXPECT_TRUE(store.usable());
        // Creating the store was enough to close the folder to others; nothing has been written
        // yet.
        EXPECT_EQ(modeOf(folder), 0700u);
    }
    // Only root can give a folder to another user, so this part runs only then. Root could also
    // write there, which means that a refusal comes from the check of the owner and not from the
    // file modes.
    if (::geteuid() == 0) {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("offline"));
        QDir().mkpath(folder);
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        FakeLog log;
        QtFileStore store(folder, log);
        EXPECT_FALSE(store.usable());
        EXPECT_FALSE(store.write(QStringLiteral("list-home-1-en.json"), "{}").ok());
    }
}

TEST(KeptFiles, AFullDiskKeepsTheLastGoodList) {
    QTemporaryDir parent;
    // Declared before the Device, so the store is gone before the small disk is taken down.
    test::SmallDisk disk(parent.path());
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
    // The kept files go on the small disk, while the Device's home stays on the ordinary one.
    Device d(parent.path());
    // Filled only now, since the good list and tips had to fit first.
    disk.fill(4096);
    // A list of about 6 KB in a page's room: less than the 16 KB a buffered write holds back until
    // its file is closed.
    Json big = Json::array();
    // An entry takes about 45 bytes, so 150 of them come to some 6,800 bytes and can't fit in
    // 4,096.
    for (int i = 0; i < 150; ++i) big.push_back(Json{{"id", i}, {"name", "a league with a long name"}});
    d.offline->keep(KeptList::Home, big);
    // The failure has to be noticed before the new file replaces the old one, and the half-written
    // file must be cleared away.
    EXPECT_EQ(bytesOf(d.listFile()), d.goodList);
    EXPECT_EQ(d.noRoom, 1);
    EXPECT_TRUE(d.leftovers().isEmpty());
}

}  // namespace
}  // namespace md
