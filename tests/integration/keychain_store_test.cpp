// The remembered password against the real keystore and the real preference file: it survives a
// restart, and it is nowhere in the preference file.
#include "platform/keychain_store.h"
#include "fakes/event_loop.h"
#include "fakes/fake_platform.h"
#include "platform/qt_platform.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using namespace md;

namespace {

// One run of the app on the real stores; the fakes stand in for the network and the rest.
struct RealStoresRun {
    explicit RealStoresRun(const QString& prefsFile, const QString& service) : prefs(prefsFile), secure(service, log) {
        // As the app asks for it: read later, once started (after the first frame there).
        secure.loadLater({QStringLiteral("Password")});
        ui = buildInterface(platform, http.base, QStringLiteral("https://chat.test:3400/socket.io/"));
    }
    FakeHttp http;
    FakeLog log;
    QtPreferences prefs;
    KeychainStore secure;
    QtTranslations texts;
    FakeTimers time;
    FakeDevice device;
    FakeSocial social;
    Platform platform{http, log, prefs, secure, texts, time, time, device, social, nullptr, nullptr};
    Interface ui;
};

}  // namespace

TEST(KeychainStore, RememberedPasswordSurvivesARestartAndStaysOutOfThePreferences) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "needs a session bus with a secret service (scripts/test.sh provides one)";
    QTemporaryDir dir;
    const QString prefsFile = dir.filePath("settings.ini");
    const QString service = QStringLiteral("matchday-test-%1").arg(QCoreApplication::applicationPid());
    const QString password = QStringLiteral("pw-%1-secret").arg(QDateTime::currentMSecsSinceEpoch());
    {
        RealStoresRun first(prefsFile, service);
        first.secure.startLoading();
        ASSERT_TRUE(waitFor([&] { return !first.secure.loading(); }, 10000));
        ASSERT_TRUE(first.secure.available()) << first.log.debugLines.join('\n').toStdString();
        first.http.answer("api/user/postlogin", 200, R"({"status_code":"00","data":{"id":42,"username":"demo","token":"tok"}})");
        first.http.ok("api/match/tiplimit", "[]");
        first.http.ok("api/app/getversion", R"({"version":""})");
        first.ui.app->Start();
        first.ui.app->ClickLoginTogg();
        first.ui.app->PanelLogin->LoginTenDangNhap->setText("demo");
        first.ui.app->PanelLogin->LoginMatKhau->setText(password);
        first.ui.app->PanelLogin->ClickDangNhap();
        ASSERT_TRUE(first.ui.app->IsLogin);
        ASSERT_TRUE(waitFor([&] { return first.secure.pendingWrites() == 0; }, 5000));
    }
    QFile f(prefsFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray stored = f.readAll();
    EXPECT_TRUE(stored.contains("Username=demo"));
    EXPECT_FALSE(stored.contains(password.toUtf8())) << "the password must not be in the preference file";

    RealStoresRun second(prefsFile, service);
    second.http.immediate = false;
    second.ui.app->Start();
    // The log-in waits for the keystore, which is read only once asked to.
    EXPECT_EQ(second.http.last("api/user/postlogin"), nullptr);
    second.secure.startLoading();
    ASSERT_TRUE(waitFor([&] { return second.http.last("api/user/postlogin") != nullptr; }, 10000))
        << "the start-up logs in with the remembered credentials once the keystore answered";
    EXPECT_EQ(second.http.last("api/user/postlogin")->field("password"), password);
    EXPECT_EQ(second.ui.app->PanelLogin->LoginMatKhau->text(), password) << "the form holds the remembered password";
    second.secure.write(QStringLiteral("Password"), QString());
    waitFor([&] { return second.secure.pendingWrites() == 0; }, 5000);
}
