/*
 * Sends the driver one-line JSON commands and checks the JSON answers together with what happened
 * in the app. The commands tap, type, call, dump, press the back key, run and quit; widgets are
 * addressed by slash-separated paths and operations as "Panel.Method". Each test has its own app
 * on a fake platform, with HTTP answers scripted ahead or held back until flushed. A command that
 * can't be carried out must come back with ok false and an error text.
 */
#include "app/driver.h"
#include "fakes/fake_platform.h"

#include <gtest/gtest.h>

using namespace md;

namespace {
struct DriverFixture : ::testing::Test {
    TestApp t;
    int quits = 0;
    // The second argument calls its continuation at once whatever time it is given, so a "run"
    // command is answered without waiting. The last one only counts quits, so the test process
    // goes on. The driver refers to t and quits, which must stay declared above it.
    Driver driver{t.ui, [](int, const std::function<void()>& then) { then(); }, [this] { ++quits; }};
    // Relies on the answer arriving before handle returns; otherwise out is still null and the
    // checks on "ok" fail.
    Json send(const std::string& line) {
        Json out;
        driver.handle(line, [&](const Json& a) { out = a; });
        return out;
    }
};
}  // namespace

// The 0 in the path is the row's index in the grid. Nobody is logged in, so the tap on the row's
// button has to end in the log-in notice, which proves that the action was reached.
TEST_F(DriverFixture, TapsARowsButtonThroughItsBackground) {
    t.http.ok("api/match/tiplimit", "[" + tipJson(1, 1, 5000) + "]");
    t.http.ok("api/app/getversion", R"({"version":""})");
    t.start();
    EXPECT_EQ(send(R"({"tap":"PanelHome/GridTip/0/BgBtnNap"})")["ok"], true);
    EXPECT_TRUE(t.loginNoticeShown()) << "the row's action ran";
}

TEST_F(DriverFixture, TypesCallsAndDumps) {
    t.app().ClickLoginTogg();
    EXPECT_EQ(send(R"({"type":"PanelLogin/LoginTenDangNhap","text":"Thảo"})")["ok"], true);
    EXPECT_EQ(t.find("PanelLogin/LoginTenDangNhap")->text(), QStringLiteral("Thảo"));
    // Answers are held back, so the log-in request stays pending and only its sending is checked.
    t.http.immediate = false;
    EXPECT_EQ(send(R"({"call":"PanelLogin.ClickDangNhap"})")["ok"], true);
    EXPECT_EQ(t.http.count("api/user/postlogin"), 1);

    const Json dump = send(R"({"dump":"PanelHome/GridTip"})");
    ASSERT_EQ(dump["ok"], true);
    EXPECT_EQ(dump["tree"]["name"], "GridTip");
    // Puts one default tip in the grid, so that a row 0 exists to be dumped.
    t.app().PanelHome->Init(std::vector<TipHome>{TipHome{}});
    const Json row = send(R"({"dump":"PanelHome/GridTip/0"})")["tree"];
    // These indexes fix the button background's place in the row's tree; a widget added before it
    // would shift them.
    const Json bg = row["children"][4]["children"][0];
    EXPECT_EQ(bg["name"], "BgBtnNap");
    EXPECT_EQ(bg["color"], "#009700FF");
    EXPECT_EQ(bg["pos"].size(), 3u);
}

TEST_F(DriverFixture, AnswersErrorsInsteadOfFailing) {
    // One bad input per kind of mistake: no JSON, no object, an unknown widget, operation, key or
    // command, a widget that takes no text, and a value of the wrong type.
    for (const char* bad : {"not json", "[1]", R"({"tap":"Nowhere/Here"})", R"({"call":"Panel.Nope"})", R"({"key":"menu"})",
                            R"({"type":"PanelHome","text":"x"})", R"({"frobnicate":1})", R"({"run":"soon"})"}) {
        const Json a = send(bad);
        EXPECT_EQ(a["ok"], false) << bad;
        EXPECT_TRUE(a["error"].is_string()) << bad;
    }
}

// A user could not reach this button, so the driver may not press it either.
TEST_F(DriverFixture, TapOnAHiddenButtonIsRefused) {
    t.app().HideAllPanel();
    EXPECT_EQ(send(R"({"tap":"PanelMain/BtnHome"})")["ok"], false);
}

TEST_F(DriverFixture, BackKeyRunAndQuit) {
    t.http.immediate = false;
    t.app().ClickLoginTogg();
    EXPECT_EQ(send(R"({"key":"back"})")["ok"], true);
    // The back key on the log-in screen leads home, and opening home asks for the tips.
    EXPECT_EQ(t.http.count("api/match/tiplimit"), 1);
    EXPECT_EQ(send(R"({"run":10})")["ok"], true);
    EXPECT_EQ(send(R"({"quit":true})")["ok"], true);
    EXPECT_EQ(quits, 1);
}

TEST_F(DriverFixture, DumpsNeverShowWhatIsTypedIntoAPassword) {
    t.app().ClickLoginTogg();
    for (const char* path : {"PanelLogin/LoginMatKhau", "PanelLogin/RegisMatKhau", "PanelLogin/RegisReMatKhau"}) {
        SCOPED_TRACE(path);
        // The typed text is eight characters but nine bytes in UTF-8; the mask expected below has
        // eight stars.
        ASSERT_EQ(send(Json{{"type", path}, {"text", "s3cr3t-ü"}}.dump())["ok"], true);
        EXPECT_EQ(send(Json{{"dump", path}}.dump())["tree"]["text"], "********");
    }
    ASSERT_EQ(send(R"({"type":"PanelLogin/LoginTenDangNhap","text":"thao"})")["ok"], true);
    // Searching the dump as one string also finds the password if it turns up under another widget
    // or key.
    const std::string everything = send(R"({"dump":""})").dump();
    EXPECT_EQ(everything.find("s3cr3t"), std::string::npos);
    EXPECT_NE(everything.find("thao"), std::string::npos) << "other inputs still show their text";
}

// The app controller's screen changes are operations like every screen's.
TEST_F(DriverFixture, CallsTheAppControllersOwnOperations) {
    EXPECT_EQ(send(R"({"call":"PanelManager.ClickLoginTogg"})")["ok"], true);
    EXPECT_TRUE(t.find("PanelLogin")->visible());
    EXPECT_TRUE(t.find("PanelLogin/DangNhapObject")->visible());
    EXPECT_EQ(send(R"({"call":"PanelManager.ClickRegisterTogg"})")["ok"], true);
    EXPECT_TRUE(t.find("PanelLogin/DangKyObject")->visible());

    // With answers held back the overlay must stay up while the request is pending. They are
    // scripted afterwards, and flush then delivers them and lets the home panel replace the
    // log-in.
    t.http.immediate = false;
    EXPECT_EQ(send(R"({"call":"PanelManager.HomePanelClick"})")["ok"], true);
    EXPECT_TRUE(t.app().PanelLoading->visible());
    EXPECT_EQ(t.http.count("api/match/tiplimit"), 1);
    t.http.ok("api/match/tiplimit", "[]");
    t.http.ok("api/app/getversion", R"({"version":""})");
    t.http.flush();
    EXPECT_FALSE(t.find("PanelLogin")->visible());
    EXPECT_TRUE(t.find("PanelHome")->visible());
}
