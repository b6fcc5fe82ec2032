// The app with the keyboard alone: real key events (QTest key clicks on the window) through the real
// QML over the real controllers on fakes. A user logs in by Tab, typing and Return; the keys reach
// every row of a list and the list follows them; Return and Esc act on the layer in front only, and
// the keys go back to what opened a layer when it closes.
#include "account/panel_login.h"
#include "account/panel_option.h"
#include "screen_window.h"
#include "tips/panel_main.h"

#include <gtest/gtest.h>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>

namespace md::test {
namespace {

// What a screen reader calls the item (its Accessible.name), empty when it has none.
QString accessibleName(const QQuickItem* item) {
    if (!item) return {};
    for (QObject* child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) return child->property("name").toString();
    return {};
}

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(s.window, nullptr) << "the screens failed to load"; }

    QQuickItem* focused() const { return s.window->activeFocusItem(); }
    QString focusedName() const { return accessibleName(focused()); }
    void press(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(s.window, key);
        Screens::pump(30);
    }
    void type(const QString& text) {
        for (const QChar c : text) QTest::keyClick(s.window, c.toLatin1());
        Screens::pump(30);
    }
    // Presses Tab until the control named `name` has the keys; how many presses it took, -1 when
    // it never came.
    int tabTo(const QString& name, int most = 40) {
        for (int i = 1; i <= most; ++i) {
            QTest::keyClick(s.window, Qt::Key_Tab);
            if (focusedName() == name) return i;
        }
        return -1;
    }
    // The window lays out and draws what the last key did.
    void settle(int ms = 300) { Screens::pump(ms); }

    Screens s;
};

// From the home screen: Tab to the log-in button, Return, the user name, Tab, the password, Return.
TEST_F(Keyboard, LogsInWithTabTypingAndReturn) {
    s.answer("api/match/tiplimit", "home_tips.json");
    s.answer("api/user/postlogin", "account_record.json");
    s.t.start();
    ASSERT_TRUE(s.missing({q(fixture("home_tips.json")["data"][0]["home_team"])}).isEmpty());

    ASSERT_GT(tabTo(s.t.T("LoginHome")), 0) << "Tab never reached the log-in button";
    press(Qt::Key_Return);
    settle();
    ASSERT_TRUE(s.t.find(QStringLiteral("PanelLogin"))->visible()) << "Return on the log-in button opened no form";
    EXPECT_EQ(focusedName(), s.t.T("UserName")) << "the form did not open with the keys in its first field";
    type(QStringLiteral("demo"));
    press(Qt::Key_Tab);
    type(QStringLiteral("demo1234"));
    press(Qt::Key_Return);
    settle();

    const FakeHttp::Sent* sent = s.t.http.last(QStringLiteral("api/user/postlogin"));
    ASSERT_NE(sent, nullptr) << "Return sent no log-in";
    EXPECT_EQ(sent->field(QStringLiteral("username")), QStringLiteral("demo"));
    EXPECT_EQ(sent->field(QStringLiteral("password")), QStringLiteral("demo1234"));
    EXPECT_TRUE(s.t.app().IsLogin);
    EXPECT_TRUE(s.t.find(QStringLiteral("PanelHome"))->visible()) << "the home screen did not follow the log-in";
    EXPECT_EQ(s.t.http.count(QStringLiteral("api/user/postlogin")), 1);
}

// A prompt over the log-in form takes Return and Esc itself; the form behind it sends nothing.
TEST_F(Keyboard, ReturnAndEscOnAPromptOverTheFormActOnThePromptOnly) {
    s.t.app().ClickLoginTogg();
    settle();
    type(QStringLiteral("demo"));
    press(Qt::Key_Tab);
    type(QStringLiteral("demo1234"));
    QQuickItem* password = focused();

    // The social log-in's token prompt: Return answers it with what was typed in it.
    QStringList answers;
    s.bridge->openSocialPrompt([&](const QString& token) { answers << token; });
    settle();
    type(QStringLiteral("tok-123"));
    press(Qt::Key_Return);
    settle();
    EXPECT_EQ(answers, QStringList{QStringLiteral("tok-123")});
    EXPECT_FALSE(s.bridge->socialPromptOpen());
    // Esc on a second prompt cancels it (an empty answer), and only it.
    s.bridge->openSocialPrompt([&](const QString& token) { answers << token; });
    settle();
    press(Qt::Key_Escape);
    EXPECT_EQ(answers, (QStringList{QStringLiteral("tok-123"), QString()}));
    EXPECT_TRUE(s.t.find(QStringLiteral("PanelLogin"))->visible()) << "Esc went past the prompt to the screen";

    // The log-in notice, a question: its default button is Cancel, which Return presses.
    s.t.app().ShowLoginPrompt();
    settle();
    EXPECT_EQ(focusedName(), s.t.T("Cancel")) << "the question did not open with the keys on its default button";
    press(Qt::Key_Return);
    settle();
    EXPECT_FALSE(s.t.loginNoticeShown());
    EXPECT_TRUE(s.t.find(QStringLiteral("PanelLogin"))->visible());

    EXPECT_EQ(s.t.http.count(QStringLiteral("api/user/postlogin")), 0) << "the form behind a prompt was sent";
    // The keys are back in the form, where they were, and Return there sends it.
    EXPECT_EQ(focused(), password) << focusedName().toStdString();
    press(Qt::Key_Return);
    EXPECT_EQ(s.t.http.count(QStringLiteral("api/user/postlogin")), 1);
}

// The account menu opened from the bar by the keys gives them back to the Account tab once closed,
// and so does a screen opened from the menu once that is closed.
TEST_F(Keyboard, TheKeysGoBackToTheAccountTabWhenTheMenuCloses) {
    s.answer("api/match/tiplimit", "home_tips.json");
    s.answer("api/app/getmmailcontact", "support_email.json");
    s.t.start();
    settle();
    ASSERT_GT(tabTo(s.t.T("TabMenu")), 0) << "Tab never reached the Account tab";
    QQuickItem* tab = focused();
    const struct {
        const char* entry;  // the menu entry Return opens first, if any
        const char* panel;  // what Esc then closes
    } cases[] = {{nullptr, "PanelOption"}, {"Settings", "PanelSetting"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        press(Qt::Key_Space);
        settle();
        ASSERT_TRUE(s.t.find(QStringLiteral("PanelOption"))->visible()) << "Space on the Account tab opened no menu";
        EXPECT_NE(focused(), tab) << "the covered tab kept the keys";
        if (c.entry) {
            ASSERT_GT(tabTo(s.t.T(c.entry)), 0) << "Tab never reached the menu's " << c.entry;
            press(Qt::Key_Return);
            settle();
        }
        ASSERT_TRUE(s.t.find(QString::fromLatin1(c.panel))->visible());
        press(Qt::Key_Escape);
        settle();
        EXPECT_FALSE(s.t.find(QString::fromLatin1(c.panel))->visible());
        EXPECT_EQ(focused(), tab) << "the keys did not go back to the Account tab (" << focusedName().toStdString() << ")";
    }
}

// The quit prompt opens with the keys on Cancel: Return keeps the app; Tab then Return on Exit quits.
TEST_F(Keyboard, TheQuitPromptsDefaultButtonKeepsTheApp) {
    s.answer("api/match/tiplimit", "home_tips.json");
    s.t.start();
    settle();
    press(Qt::Key_Escape);  // the back key on the home screen
    settle();
    ASSERT_TRUE(s.t.loginNoticeShown());
    ASSERT_EQ(s.t.loginNoticeText(), s.t.T("Quit"));
    EXPECT_EQ(focusedName(), s.t.T("Cancel"));
    press(Qt::Key_Return);
    settle();
    EXPECT_FALSE(s.t.loginNoticeShown());
    EXPECT_EQ(s.t.device.quits, 0);

    press(Qt::Key_Escape);
    settle();
    ASSERT_TRUE(s.t.loginNoticeShown());
    ASSERT_GT(tabTo(s.t.T("Exit"), 4), 0) << "Tab never reached Exit";
    press(Qt::Key_Return);
    EXPECT_EQ(s.t.device.quits, 1);
}

// The list that has the keys' item, and whether all of `item` shows in it.
QQuickItem* listAround(QQuickItem* item) {
    for (QQuickItem* a = item; a; a = a->parentItem())
        if (a->property("rowsTakeKeys").toBool()) return a;
    return nullptr;
}
bool showsWhole(QQuickItem* item, QQuickItem* list) {
    const QRectF r = item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
    return r.top() >= -0.5 && r.bottom() <= list->height() + 0.5;
}

// Every row of the home list is reached with the keys, and the list scrolls to the row that has them.
TEST_F(Keyboard, ReachesEveryRowOfTheHomeListAndShowsIt) {
    s.answer("api/match/tiplimit", "home_tips.json");
    s.answer("api/match/gettip/", "tip_detail.json");
    s.answer("api/user/profile", "profile.json");
    s.t.logIn();
    s.t.start();
    const Json tips = fixture("home_tips.json")["data"];
    ASSERT_EQ(tips.size(), 20U);
    ASSERT_TRUE(s.missing({q(tips[0]["home_team"])}).isEmpty());

    int tabs = 0;
    while (!listAround(focused()) && tabs++ < 20) press(Qt::Key_Tab);
    QQuickItem* list = listAround(focused());
    ASSERT_NE(list, nullptr) << "Tab never reached the list";
    auto row = [&] { return focused()->property("keyRow").toBool() ? focused()->property("index").toInt() : -1; };
    ASSERT_EQ(row(), 0) << "Tab into the list did not land on its first row";

    std::set<int> reached{row()};
    for (int i = 1; i < 20; ++i) {
        press(Qt::Key_Down);
        reached.insert(row());
        ASSERT_TRUE(showsWhole(focused(), list)) << "row " << row() << " has the keys out of view";
    }
    EXPECT_EQ(reached.size(), 20U);
    EXPECT_EQ(row(), 19);
    EXPECT_TRUE(s.missing({q(tips[19]["home_team"])}).isEmpty()) << "the 20th row is not on screen";
    EXPECT_FALSE(s.showing(q(tips[0]["home_team"]))) << "the list did not scroll";

    const struct {
        Qt::Key key;
        std::function<bool(int)> lands;
        const char* where;
    } moves[] = {
        {Qt::Key_Home, [](int r) { return r == 0; }, "the first row"},
        {Qt::Key_PageDown, [](int r) { return r > 1 && r < 19; }, "a screenful on"},
        {Qt::Key_PageUp, [](int r) { return r == 0; }, "a screenful back, the first row"},
        {Qt::Key_End, [](int r) { return r == 19; }, "the last row"},
        {Qt::Key_Up, [](int r) { return r == 18; }, "the row above"},
        {Qt::Key_Down, [](int r) { return r == 19; }, "the row below"},
    };
    for (const auto& m : moves) {
        press(m.key);
        settle(100);
        EXPECT_TRUE(m.lands(row())) << "the key did not go to " << m.where << " but to row " << row();
        EXPECT_TRUE(showsWhole(focused(), list)) << m.where << " (row " << row() << ") has the keys out of view";
    }

    // Return on the 20th row opens that tip.
    press(Qt::Key_Return);
    const FakeHttp::Sent* view = s.t.http.last(QStringLiteral("api/match/gettip/"));
    ASSERT_NE(view, nullptr) << "Return on the row opened nothing";
    EXPECT_TRUE(view->request.url.endsWith(QString::number(tips[19]["id"].get<int>())));
}

// Today's tips come in groups: Down goes from a group's header through its rows to the next group's
// header, Up back into the group above at its last row, and the list shows each part whole.
TEST_F(Keyboard, WalksTodaysGroupsHeaderThenRows) {
    s.answer("api/match/gettiptoday", "today_by_league.json");
    s.t.app().PanelMain->OnTodayClick();
    s.t.time.advance(0);
    const Json groups = fixture("today_by_league.json")["data"];
    const Json first = *groups.begin(), second = *std::next(groups.begin());
    ASSERT_TRUE(s.missing({q(first[0]["home_team"])}).isEmpty());

    int tabs = 0;
    while (!listAround(focused()) && tabs++ < 20) press(Qt::Key_Tab);
    QQuickItem* list = listAround(focused());
    ASSERT_NE(list, nullptr) << "Tab never reached the list";
    auto at = [&](const Json& tip) { return focusedName().startsWith(q(tip["home_team"]) + QStringLiteral(" – ")); };
    auto onHeader = [&](const Json& group) { return focusedName().startsWith(q(group[0]["name"])); };
    EXPECT_TRUE(onHeader(first)) << "the list did not open on the first group's header: " << focusedName().toStdString();
    for (const Json& tip : first) {
        press(Qt::Key_Down);
        EXPECT_TRUE(at(tip)) << "Down did not go to " << q(tip["home_team"]).toStdString() << " but to "
                             << focusedName().toStdString();
        EXPECT_TRUE(showsWhole(focused(), list)) << focusedName().toStdString() << " has the keys out of view";
    }
    press(Qt::Key_Down);
    EXPECT_TRUE(onHeader(second)) << "Down after a group's last row did not go to the next header: "
                                  << focusedName().toStdString();
    EXPECT_TRUE(showsWhole(focused(), list));
    press(Qt::Key_Up);
    EXPECT_TRUE(at(first[first.size() - 1])) << "Up did not go back to the last row above: " << focusedName().toStdString();
    EXPECT_TRUE(showsWhole(focused(), list));

    // Home and End go to the first and the last row of the list, also from inside the group at that
    // end: the first header, the last group's last row (not its header).
    const Json last = *std::prev(groups.end());
    ASSERT_FALSE(last.empty());
    const struct {
        Qt::Key key;
        std::function<bool()> lands;
        const char* where;
    } moves[] = {
        {Qt::Key_Home, [&] { return onHeader(first); }, "the first group's header"},
        {Qt::Key_End, [&] { return at(last[last.size() - 1]); }, "the last group's last row"},
        {Qt::Key_Up, [&] { return last.size() > 1 ? at(last[last.size() - 2]) : onHeader(last); }, "the row above"},
        {Qt::Key_End, [&] { return at(last[last.size() - 1]); }, "the last row again"},
        {Qt::Key_Down, [&] { return at(last[last.size() - 1]); }, "nowhere past the last row"},
        {Qt::Key_Home, [&] { return onHeader(first); }, "the first group's header again"},
        {Qt::Key_Down, [&] { return at(first[0]); }, "the first row"},
        {Qt::Key_Home, [&] { return onHeader(first); }, "the header from its own group"},
    };
    for (const auto& m : moves) {
        press(m.key);
        settle(100);
        EXPECT_TRUE(m.lands()) << "the key did not go to " << m.where << " but to " << focusedName().toStdString();
        EXPECT_TRUE(showsWhole(focused(), list)) << m.where << " has the keys out of view";
    }
}

// The largest scrolling view of the layer in front (what lies under it is disabled).
QQuickItem* shownFlickable(QQuickWindow* window) {
    QQuickItem* found = nullptr;
    double largest = 0;
    forEachShownItem(window, [&](const ShownItem& shown) {
        const double size = shown.area.width() * shown.area.height();
        if (shown.item->inherits("QQuickFlickable") && shown.item->isEnabled() && size > largest) {
            found = shown.item;
            largest = size;
        }
    });
    return found;
}

// A screen of text that is no list scrolls with the keys while its button has them.
TEST_F(Keyboard, ScrollsThePrivacyPolicyFromItsButton) {
    s.t.app().ClickRegisterTogg();
    s.t.app().PanelLogin->ShowPolicy();
    settle();
    ASSERT_EQ(focusedName(), s.t.T("Agree")) << "the policy did not come with the keys on its button";
    QQuickItem* text = shownFlickable(s.window);
    ASSERT_NE(text, nullptr);
    const double bottom = text->property("contentHeight").toDouble() - text->height();
    ASSERT_GT(bottom, 100) << "the policy is expected to be longer than its view";
    auto y = [&] { return text->property("contentY").toDouble(); };

    press(Qt::Key_PageDown);
    EXPECT_DOUBLE_EQ(y(), std::min(bottom, text->height() * 0.9)) << "PageDown did not scroll by a screenful";
    const double paged = y();
    press(Qt::Key_Up);
    EXPECT_LT(y(), paged) << "Up did not scroll back";
    press(Qt::Key_End);
    EXPECT_DOUBLE_EQ(y(), bottom) << "End did not scroll to the end";
    press(Qt::Key_Home);
    EXPECT_DOUBLE_EQ(y(), 0) << "Home did not scroll to the start";
    EXPECT_EQ(focusedName(), s.t.T("Agree")) << "scrolling took the keys from the button";
    press(Qt::Key_Return);
    EXPECT_FALSE(s.t.find(QStringLiteral("PrivacyPolicy"))->visible());
}

// In a form that scrolls, each control that gets the keys with Tab is scrolled into the form's view.
TEST_F(Keyboard, TabScrollsTheProfileToTheControlWithTheKeys) {
    s.answer("api/user/profile", "profile.json");
    s.t.logIn();
    s.window->resize(400, 520);  // a short window: the profile does not fit
    s.t.app().PanelOption->ClickProfile();
    settle();
    QQuickItem* form = shownFlickable(s.window);
    ASSERT_NE(form, nullptr);
    ASSERT_GT(form->property("contentHeight").toDouble(), form->height() + 100) << "the profile fits: nothing to scroll";
    int inForm = 0;
    double lowest = 0;
    for (int i = 0; i < 30; ++i) {
        press(Qt::Key_Tab);
        QQuickItem* item = focused();
        if (!item || !form->isAncestorOf(item)) continue;
        ++inForm;
        EXPECT_TRUE(showsWhole(item, form)) << focusedName().toStdString() << " has the keys out of the form's view";
        lowest = std::max(lowest, form->property("contentY").toDouble());
    }
    EXPECT_GT(inForm, 3);
    EXPECT_GT(lowest, 0) << "the form never scrolled";
}

// On a window too short for the account menu, Tab goes through its entries in the order they are
// drawn, and the menu scrolls to each entry that gets the keys, clear of the fade that tells more
// lies below (at 360 x 720 only the last entries lie under it).
TEST_F(Keyboard, TabScrollsTheAccountMenuToTheEntryWithTheKeys) {
    s.answer("api/match/tiplimit", "home_tips.json");
    s.answer("api/app/getmmailcontact", "support_email.json");
    s.t.logIn();
    s.t.start();
    settle();
    ASSERT_GT(tabTo(s.t.T("TabMenu")), 0) << "Tab never reached the Account tab";
    QStringList drawn;
    for (const char* id : {"Profile", "History", "Settings", "FAQ", "Feedback", "MenuAbout", "FanPage", "Hotline", "ChatZalo",
                           "ChatMessenger", "SendEmail", "LogOut"})
        drawn << s.t.T(id);
    for (const QSize size : {QSize(360, 720), QSize(320, 568)}) {
        SCOPED_TRACE(size.height());
        s.window->resize(size);
        settle();
        press(Qt::Key_Space);
        settle(400);  // the drawer's slide
        ASSERT_TRUE(s.t.find(QStringLiteral("PanelOption"))->visible()) << "Space on the Account tab opened no menu";
        QQuickItem* menu = shownFlickable(s.window);
        ASSERT_NE(menu, nullptr);
        ASSERT_GT(menu->property("contentHeight").toDouble(), menu->height()) << "the menu fits: nothing to scroll";
        QQuickItem* fade = nullptr;
        for (QQuickItem* a = menu->parentItem(); a && !fade; a = a->parentItem())
            fade = a->findChild<QQuickItem*>(QStringLiteral("moreBelow"));
        ASSERT_NE(fade, nullptr);

        QStringList reached;
        for (int i = 0; i < 20 && !reached.contains(s.t.T("LogOut")); ++i) {
            press(Qt::Key_Tab);
            QQuickItem* item = focused();
            if (!item || !menu->isAncestorOf(item)) continue;
            reached << focusedName();
            EXPECT_TRUE(showsWhole(item, menu)) << reached.last().toStdString() << " has the keys out of the menu's view";
            if (fade->isVisible())
                EXPECT_LE(item->mapRectToItem(menu, QRectF(0, 0, item->width(), item->height())).bottom(),
                          fade->mapToItem(menu, QPointF(0, 0)).y() + 0.5)
                    << reached.last().toStdString() << " has the keys under the fade";
        }
        EXPECT_EQ(reached, drawn) << "Tab did not follow the menu as drawn";
        EXPECT_GT(menu->property("contentY").toDouble(), 0) << "the menu never scrolled";
        press(Qt::Key_Escape);
        settle(400);
        ASSERT_FALSE(s.t.find(QStringLiteral("PanelOption"))->visible());
    }
}

// A first registration without a keystore: its three dialogs are drawn one at a time, and Esc closes
// the one on view and brings the next.
TEST_F(Keyboard, DialogsComeOnViewOneAfterAnother) {
    s.t.secure.isAvailable = false;
    s.answer("api/user/postregister", "account_record.json");
    s.answer("api/match/tiplimit", "home_tips.json");
    s.t.app().ClickRegisterTogg();
    settle();
    const QString user = QStringLiteral("newbie"), password = QStringLiteral("secret12");
    for (const QString& text : {user, password, password, QStringLiteral("new@example.test")}) {
        type(text);
        press(Qt::Key_Tab);
    }
    press(Qt::Key_Space);  // the policy accepted
    press(Qt::Key_Return);
    settle();
    ASSERT_TRUE(s.t.app().IsLogin) << "the registration did not go through: " << s.t.popupText().toStdString();

    const QStringList dialogs{s.t.T("KeystoreUnavailable"), s.t.T("PolicyTitle"), QStringLiteral("Daily Bonus")};
    const QStringList buttons{s.t.T("OK"), s.t.T("Agree"), s.t.T("Close")};  // each one's default button
    for (int i = 0; i < dialogs.size(); ++i) {
        SCOPED_TRACE(dialogs[i].toStdString());
        EXPECT_TRUE(s.missing({dialogs[i]}).isEmpty()) << "the dialog is not on view";
        EXPECT_EQ(focusedName(), buttons[i]) << "the dialog did not come with the keys on its button";
        for (int j = 0; j < dialogs.size(); ++j)
            if (j != i) EXPECT_FALSE(s.showing(dialogs[j])) << "drawn at the same time: " << dialogs[j].toStdString();
        press(Qt::Key_Escape);
        settle();
    }
    for (const QString& d : dialogs) EXPECT_FALSE(s.showing(d)) << d.toStdString();
    EXPECT_TRUE(s.t.find(QStringLiteral("PanelHome"))->visible());
}

}  // namespace
}  // namespace md::test
