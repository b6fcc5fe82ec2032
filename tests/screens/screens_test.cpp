// Every main screen drawn from fixture data: the real interface and controllers on the fake platform,
// the real QML (qml/Main.qml from the source tree over the screen modules built from qml/) in an
// offscreen window. Each case brings a screen up as the app would (a tab, a menu entry, a row's
// button) with answers from tests/data, then walks the Qt Quick item tree and fails unless the data's
// own texts (teams, leagues, titles, messages) are in Text items a user can see. A screen whose widgets hold the data but whose picture does not
// show it fails here, whatever the controllers' unit tests say.
//
// The same screens, and the dialogs and detail panels, also fail when a control a user can reach on
// them has no name for screen readers (unnamedControls, item_walker.h).
//
// Adding another check of every screen: write one more TEST_P(MainScreen, ...) in the shape of
// ShowsTheDataItWasGiven: `open()` brings the case's screen up, then forEachShownItem
// (item_walker.h) visits each item on screen with the part of it that is visible.
#include "account/panel_about.h"
#include "account/panel_login.h"
#include "account/panel_option.h"
#include "account/panel_qua_tang.h"
#include "account/panel_setting.h"
#include "app/ui_bridge.h"
#include "fakes/fake_platform.h"
#include "item_walker.h"
#include "platform/format.h"
#include "realtime/live_item.h"
#include "realtime/panel_chat.h"
#include "realtime/panel_live.h"
#include "screen_window.h"
#include "support/panel_feedback.h"
#include "support/panel_ho_tro.h"
#include "tips/bang_dau_item.h"
#include "tips/item_tip.h"
#include "tips/panel_home.h"
#include "tips/panel_main.h"
#include "tips/panel_today.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>
#include <set>

namespace md::test {
namespace {

// One main screen: how the app brings it up, with what data, and the data's texts it must show.
struct ScreenCase {
    const char* name;
    const char* panel;  // the screen's panel, shown once it is up
    std::function<QStringList(Screens&)> open;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

QStringList homeTexts(const Json& tips, size_t n) {
    QStringList out;
    for (size_t i = 0; i < n; ++i) out << q(tips[i]["name"]) << q(tips[i]["home_team"]) << q(tips[i]["guest_team"]);
    return out;
}

// The chat room opened by a logged-in member, its warning answered; the room's client, not yet
// connected.
FakeSocketClient* openChatRoom(Screens& s) {
    s.answer("api/app/gettextwarning", "warning_text.json");
    s.t.logIn();
    s.t.app().PanelChat->ClickChattIO();
    return s.t.sockets.last();
}

const ScreenCase kScreens[] = {
    {"Home", "PanelHome",
     [](Screens& s) {
         s.answer("api/match/tiplimit", "home_tips.json");
         s.t.start();
         return homeTexts(fixture("home_tips.json")["data"], 3);
     }},
    {"Today", "PanelToday",
     [](Screens& s) {
         s.answer("api/match/gettiptoday", "today_by_league.json");
         s.t.app().PanelMain->OnTodayClick();
         s.t.time.advance(0);
         const Json groups = fixture("today_by_league.json")["data"];
         QStringList out;
         auto group = groups.begin();
         out << q((*group)[0]["name"]) << q((*std::next(group))[0]["name"]);
         for (const Json& tip : *group)
             out << q(tip["home_team"]) << q(tip["guest_team"]) << q(tip["prize_home"]) << q(tip["handicap"])
                 << q(tip["prize_away"]);
         return out;
     }},
    {"SuperTips", "PanelSuperTip",
     [](Screens& s) {
         s.answer("api/match/gettiphot", "super_tips.json");
         s.t.logIn();
         s.t.app().PanelMain->OnSuperTipClick();
         const Json tips = fixture("super_tips.json")["data"];
         return QStringList{q(tips[0]["title"]), q(tips[1]["title"]), q(tips[2]["title"])};
     }},
    {"SuperTipsNone", "PanelSuperTip",
     [](Screens& s) {
         s.answer("api/match/gettiphot", "super_tips_none.json");
         s.t.logIn();
         s.t.app().PanelMain->OnSuperTipClick();
         return QStringList{q(fixture("super_tips_none.json")["message"])};
     }},
    {"Live", "PanelLive",
     [](Screens& s) {
         s.t.logIn();
         s.t.app().PanelMain->ClickLive();
         FakeSocketClient* socket = s.t.sockets.last();
         socket->serverConnects();
         socket->serverSends("server-sent-livescore-permission", Json::array({true}));
         const Json list = fixture("live_list.json");
         socket->serverSends("server-sent-livescore-list", Json::array({list.dump()}));
         PanelLive& live = *s.t.app().PanelLive;
         s.t.time.advance(live.DelayMs);
         // The feed orders its entries itself and opens at the end of its table: the last two it shows.
         QStringList out;
         for (int i = live.rowCount() - 1, n = 0; i >= 0 && n < 2; --i) {
             LiveItem* row = live.row(i);
             if (!row->row()->visible()) continue;
             out << QString::fromStdString(row->Item.home_team) << QString::fromStdString(row->Item.guest_team)
                 << QString::fromStdString(row->Item.team_prediction);
             ++n;
         }
         return out;
     }},
    {"Chat", "PanelChat",
     [](Screens& s) {
         FakeSocketClient* socket = openChatRoom(s);
         socket->serverConnects();
         socket->serverSends("server-sent-authenticate", Json::array({true}));
         const Json list = fixture("chat_list.json");
         socket->serverSends("server-sent-chat-list", Json::array({list.dump()}));
         s.t.time.advance(PanelChat::kWaitMs);
         // The room opens on its newest messages.
         const Json& last = list[list.size() - 1];
         return QStringList{q(last["content"]), q(list[list.size() - 2]["content"])};
     }},
    // No connection (still none after the grace): once the notice is closed, the screen's empty
    // state and its way to try again.
    {"LiveNoConnection", "PanelLive",
     [](Screens& s) {
         s.t.logIn();
         s.t.app().PanelMain->ClickLive();
         s.t.sockets.last()->serverFails(QStringLiteral("transport error: Connection refused"));
         s.t.time.advance(SocketScreen::kOutageGraceMs);
         s.t.app().PanelPopup->Close();
         return QStringList{s.t.T("LiveUnavailable"), s.t.T("TryAgain")};
     }},
    {"ChatNoConnection", "PanelChat",
     [](Screens& s) {
         openChatRoom(s)->serverFails(QStringLiteral("transport error: Connection refused"));
         s.t.time.advance(SocketScreen::kOutageGraceMs);
         s.t.app().PanelPopup->Close();
         return QStringList{s.t.T("ChatUnavailable"), s.t.T("TryAgain")};
     }},
    // Refused by the server: once the notice is closed, its reason on the screen and the way home.
    {"LiveRefused", "PanelLive",
     [](Screens& s) {
         s.t.logIn();
         s.t.app().PanelMain->ClickLive();
         s.t.sockets.last()->serverConnects();
         s.t.sockets.last()->serverSends("server-sent-livescore-permission", Json::array({false}));
         s.t.app().PanelPopup->Close();
         return QStringList{s.t.T("MuaVip"), s.t.T("BackToHome"), s.t.T("TryAgain")};
     }},
    {"ChatRefused", "PanelChat",
     [](Screens& s) {
         FakeSocketClient* socket = openChatRoom(s);
         socket->serverConnects();
         socket->serverSends("server-sent-authenticate", Json::array({false}));
         s.t.app().PanelPopup->Close();
         return QStringList{s.t.T("MuaVip"), s.t.T("BackToHome"), s.t.T("TryAgain")};
     }},
    // A list that came without a tip: the screen says so instead of an empty area.
    {"SuperTipsEmptyList", "PanelSuperTip",
     [](Screens& s) {
         s.t.http.ok(QStringLiteral("api/match/gettiphot"), "[]");
         s.t.logIn();
         s.t.app().PanelMain->OnSuperTipClick();
         return QStringList{s.t.T("SuperTipsEmpty")};
     }},
    {"History", "PanelLichSu",
     [](Screens& s) {
         s.answer("api/user/profile", "profile.json");
         s.answer("api/user/gethistory", "coin_history.json");
         s.t.logIn();
         s.t.app().PanelOption->ClickLichSu();
         // Each movement shows its date, amount and the balance after it; the description opens on a tap.
         const Json moves = fixture("coin_history.json")["data"];
         const QString user = q(fixture("profile.json")["data"]["username"]);
         return QStringList{user, formatCoins(moves[1]["last_coin"].get<int64_t>()),
                            formatCoins(moves[3]["last_coin"].get<int64_t>())};
     }},
    {"FAQ", "PanelFAQ",
     [](Screens& s) {
         s.answer("api/qa/getlistquestionanswer", "faq.json");
         s.t.app().PanelOption->ClickFAQ();
         const Json faq = fixture("faq.json")["data"];
         return QStringList{q(faq[0]["question"]), q(faq[1]["question"])};
     }},
    {"Profile", "PanelProfile",
     [](Screens& s) {
         s.answer("api/user/profile", "profile.json");
         s.t.logIn();
         s.t.app().PanelOption->ClickProfile();
         const Json user = fixture("profile.json")["data"];
         return QStringList{q(user["username"]), q(user["email"]), q(user["phone_number"])};
     }},
    {"TipDetail", "PanelTip",
     [](Screens& s) {
         s.answer("api/match/tiplimit", "home_tips.json");
         s.answer("api/match/gettip/", "tip_detail.json");
         s.answer("api/user/profile", "profile.json");
         s.t.logIn();
         s.t.start();
         s.t.app().PanelHome->row(0)->ClickXemTip();
         const Json tip = fixture("tip_detail.json")["data"];
         const QString content = q(tip["content"]);
         return QStringList{q(tip["team_prediction"]), q(tip["correct_score"]), content.section(QLatin1Char('\n'), 0, 0)};
     }},
};

class MainScreen : public ::testing::TestWithParam<ScreenCase> {
protected:
    // Brings the case's screen up; the data's texts it must show.
    QStringList open() {
        EXPECT_NE(s.window, nullptr) << "the screens failed to load";
        if (!s.window) return {};
        QStringList wanted = GetParam().open(s);
        EXPECT_TRUE(s.t.find(QString::fromLatin1(GetParam().panel))->activeInHierarchy()) << "the screen is not up";
        EXPECT_FALSE(s.t.popupShown()) << "a notice came up: " << s.t.popupText().toStdString();
        return wanted;
    }
    Screens s;
};

TEST_P(MainScreen, ShowsTheDataItWasGiven) {
    const QStringList wanted = open();
    ASSERT_FALSE(wanted.isEmpty());
    const QStringList absent = s.missing(wanted);
    EXPECT_TRUE(absent.isEmpty()) << "not on screen: " << absent.join(QStringLiteral(" | ")).toStdString()
                                  << "\nshown: " << shownTexts(s.window).join(QStringLiteral(" | ")).toStdString();
}

// Every control a user can reach on the screen, data rows included, tells a screen reader its name.
TEST_P(MainScreen, EveryControlHasANameForScreenReaders) {
    const QStringList wanted = open();
    ASSERT_TRUE(s.missing(wanted).isEmpty()) << "the screen's data is not drawn yet";
    const QStringList unnamed = unnamedControls(s.window);
    EXPECT_TRUE(unnamed.isEmpty()) << "controls without Accessible.name:\n  "
                                   << unnamed.join(QStringLiteral("\n  ")).toStdString();
}

// Tab, pressed again and again, brings the keyboard focus to every control on the screen; in a list,
// Up and then Down go from row to row to either end (the rows have the keys there, Tab leaves it).
QQuickItem* keyListOf(QQuickItem* item) {
    for (QQuickItem* a = item; a; a = a->parentItem())
        if (a->property("rowsTakeKeys").toBool()) return a;
    return nullptr;
}

// Which row of which list an item that has the keys stands for: a list reuses its row items for
// other rows as it scrolls, so a row is told by its list and its index (and the indexes around it,
// for the parts of a group); any other item by itself.
QString keyOf(QQuickItem* item) {
    QString key = QString::number(reinterpret_cast<quintptr>(item));
    QQuickItem* list = keyListOf(item);
    if (!list) return key;
    key = QString::number(reinterpret_cast<quintptr>(list)) + QLatin1Char(':') +
          QString::fromLatin1(item->metaObject()->className());
    for (QQuickItem* a = item; a && a != list; a = a->parentItem())
        if (a->property("index").isValid()) key += QLatin1Char('/') + QString::number(a->property("index").toInt());
    return key;
}

QStringList unreachedByTab(Screens& s) {
    const std::vector<ShownControl> controls = shownControls(s.window);
    std::map<QQuickItem*, QString> keyAtStart;
    for (const ShownControl& c : controls)
        if (c.focusable) keyAtStart[c.focusable] = keyOf(c.focusable);
    std::set<QString> focused;
    std::set<QQuickItem*> walkedLists;
    for (size_t i = 0; i < 3 * controls.size() + 10; ++i) {
        QTest::keyClick(s.window, Qt::Key_Tab);
        QQuickItem* item = s.window->activeFocusItem();
        if (!item) continue;
        focused.insert(keyOf(item));
        QQuickItem* list = keyListOf(item);
        if (!list || !walkedLists.insert(list).second) continue;
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down})
            for (int row = 0; row < 200; ++row) {
                QTest::keyClick(s.window, key);
                QQuickItem* next = s.window->activeFocusItem();
                if (!next || next == item) break;
                focused.insert(keyOf(item = next));
            }
    }
    QStringList out;
    for (const ShownControl& c : controls) {
        if (c.focusable && focused.count(keyAtStart[c.focusable])) continue;
        out << QStringLiteral("%1 at %2,%3%4")
                   .arg(QString::fromLatin1(c.item->metaObject()->className()))
                   .arg(c.area.x())
                   .arg(c.area.y())
                   .arg(c.focusable ? QString() : QStringLiteral(" (takes no focus)"));
    }
    return out;
}

TEST_P(MainScreen, TabReachesEveryControl) {
    const QStringList wanted = open();
    ASSERT_TRUE(s.missing(wanted).isEmpty()) << "the screen's data is not drawn yet";
    const QStringList unreached = unreachedByTab(s);
    EXPECT_TRUE(unreached.isEmpty()) << "controls Tab does not reach:\n  "
                                     << unreached.join(QStringLiteral("\n  ")).toStdString();
}

// A finger needs a target of at least 44 x 44 logical pixels: every control on the screen takes taps
// (or the focus) over at least that much of its own, wherever it is scrolled to.
constexpr double kTouchTarget = 44;

QStringList smallTargets(QQuickWindow* window) {
    QStringList out;
    for (const ShownControl& c : shownControls(window)) {
        // What a finger hits is what takes the taps: an item that only takes the keyboard focus has
        // its tap area inside it, checked on its own; a field's placeholder lies inside the field.
        if (c.item->acceptedMouseButtons() == Qt::NoButton || c.item->inherits("QQuickPlaceholderText")) continue;
        const QRectF own = c.item->mapRectToScene(QRectF(0, 0, c.item->width(), c.item->height()));
        if (own.width() >= kTouchTarget - 0.01 && own.height() >= kTouchTarget - 0.01) continue;
        const QObject* named = c.focusable ? static_cast<const QObject*>(c.focusable) : c.item;
        QString name;
        for (const QObject* o : {static_cast<const QObject*>(c.item), named})
            for (QObject* child : o->children())
                if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0 && name.isEmpty())
                    name = child->property("name").toString();
        out << QStringLiteral("%1 \"%2\" at %3,%4: %5 x %6")
                   .arg(QString::fromLatin1(c.item->metaObject()->className()), name)
                   .arg(own.x())
                   .arg(own.y())
                   .arg(own.width())
                   .arg(own.height());
    }
    return out;
}

TEST_P(MainScreen, EveryControlIsAFingersTarget) {
    const QStringList wanted = open();
    ASSERT_TRUE(s.missing(wanted).isEmpty()) << "the screen's data is not drawn yet";
    const QStringList small = smallTargets(s.window);
    EXPECT_TRUE(small.isEmpty()) << "controls under 44 x 44:\n  " << small.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, MainScreen, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// The dialogs and detail panels over the screens, and the log-in screen: what each shows first.
const ScreenCase kLayers[] = {
    {"LogIn", "PanelLogin",
     [](Screens& s) {
         s.t.app().ClickLoginTogg();
         return QStringList{s.t.T("Login")};
     }},
    {"Register", "PanelLogin",
     [](Screens& s) {
         s.t.app().ClickRegisterTogg();
         return QStringList{s.t.T("Register")};
     }},
    {"MenuGuest", "PanelOption",
     [](Screens& s) {
         s.answer("api/app/getmmailcontact", "support_email.json");
         s.t.app().PanelMain->ClickOption();
         return QStringList{s.t.T("Profile")};
     }},
    {"Menu", "PanelOption",
     [](Screens& s) {
         s.answer("api/app/getmmailcontact", "support_email.json");
         s.t.logIn();
         s.t.app().ShowAccount();
         s.t.app().PanelMain->ClickOption();
         // The logged-in header (the log-out button may lie below the entries, scrolled to).
         return QStringList{s.t.T("Balance")};
     }},
    {"Settings", "PanelSetting",
     [](Screens& s) {
         s.t.app().PanelSetting->Show();
         return QStringList{s.t.T("Language")};
     }},
    // The version of the build, the licence and every library with its licence.
    {"About", "PanelAbout",
     [](Screens& s) {
         s.t.app().PanelAbout->Show();
         return QStringList{s.t.T("AboutVersion").replace(QStringLiteral("{0}"), QStringLiteral(MATCHDAY_VERSION)),
                            s.t.T("AboutLicence"),
                            QStringLiteral("LGPL-3.0"),
                            QStringLiteral("QtKeychain"),
                            QStringLiteral("BSD-3-Clause"),
                            QStringLiteral("nlohmann/json"),
                            QStringLiteral("OFL-1.1"),
                            QStringLiteral("Qt ") + QString::fromLatin1(qVersion())};
     }},
    {"Feedback", "PanelFeedback",
     [](Screens& s) {
         s.t.logIn();
         s.t.app().PanelFeedback->Show();
         return QStringList{s.t.T("Send")};
     }},
    {"Support", "PanelHoTro",
     [](Screens& s) {
         s.answer("api/contact/getcontact", "contacts.json");
         s.t.logIn();
         s.t.app().PanelHoTro->OpenPanelHoTro();
         return QStringList{s.t.T("Close")};
     }},
    {"DailyBonus", "PanelQuaTang",
     [](Screens& s) {
         s.t.app().PanelQuaTang->Init(500, 0, QStringLiteral("A gift"));
         s.t.app().PanelQuaTang->Show();
         return QStringList{QStringLiteral("A gift")};
     }},
    {"Policy", "PrivacyPolicy",
     [](Screens& s) {
         s.t.app().ClickRegisterTogg();
         s.t.app().PanelLogin->ShowPolicy();
         return QStringList{s.t.T("PolicyTitle")};
     }},
    {"Question", "PanelThongBaoLogin",
     [](Screens& s) {
         s.t.app().ShowLoginPrompt();
         return QStringList{s.t.T("NeedLogin")};
     }},
};

class LayerScreen : public MainScreen {};

TEST_P(LayerScreen, EveryControlHasANameForScreenReaders) {
    const QStringList wanted = open();
    ASSERT_TRUE(s.missing(wanted).isEmpty()) << "not drawn: " << wanted.join(QStringLiteral(" | ")).toStdString();
    const QStringList unnamed = unnamedControls(s.window);
    EXPECT_TRUE(unnamed.isEmpty()) << "controls without Accessible.name:\n  "
                                   << unnamed.join(QStringLiteral("\n  ")).toStdString();
}

TEST_P(LayerScreen, TabReachesEveryControl) {
    const QStringList wanted = open();
    ASSERT_TRUE(s.missing(wanted).isEmpty()) << "not drawn: " << wanted.join(QStringLiteral(" | ")).toStdString();
    const QStringList unreached = unreachedByTab(s);
    EXPECT_TRUE(unreached.isEmpty()) << "controls Tab does not reach:\n  "
                                     << unreached.join(QStringLiteral("\n  ")).toStdString();
}

TEST_P(LayerScreen, EveryControlIsAFingersTarget) {
    const QStringList wanted = open();
    ASSERT_TRUE(s.missing(wanted).isEmpty()) << "not drawn: " << wanted.join(QStringLiteral(" | ")).toStdString();
    const QStringList small = smallTargets(s.window);
    EXPECT_TRUE(small.isEmpty()) << "controls under 44 x 44:\n  " << small.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Layers, LayerScreen, ::testing::ValuesIn(kLayers),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// Touch: the lists follow a finger. A flick scrolls on after the finger lifts; pulling a list down
// past its start and letting go asks for the list again, a short pull does not.
QQuickItem* shownList(QQuickWindow* window) {
    QQuickItem* list = nullptr;
    double largest = 0;
    forEachShownItem(window, [&](const ShownItem& shown) {
        const double size = shown.area.width() * shown.area.height();
        if (shown.item->inherits("QQuickFlickable") && size > largest) {
            list = shown.item;
            largest = size;
        }
    });
    return list;
}

// One finger from `from` to `to` in `steps` moves a frame apart, lifted right after the last one
// (a finger that rests before lifting stops the list where it is).
void drag(QQuickWindow* window, QPointF from, QPointF to, int steps) {
    static QPointingDevice* finger = QTest::createTouchDevice();
    QTest::touchEvent(window, finger).press(0, from.toPoint(), window);
    for (int i = 1; i <= steps; ++i) {
        Screens::pump(16);
        QTest::touchEvent(window, finger).move(0, (from + (to - from) * i / steps).toPoint(), window);
    }
    QTest::touchEvent(window, finger).release(0, to.toPoint(), window);
}

struct PullCase {
    const char* name;
    const char* path;  // the list's request
    const char* fixture;
    std::function<void(Screens&)> open;
};

void PrintTo(const PullCase& c, std::ostream* os) { *os << c.name; }

class Touch : public ::testing::TestWithParam<PullCase> {};

TEST_P(Touch, PullingTheListDownPastItsStartAsksForItAgain) {
    const PullCase& c = GetParam();
    Screens s;
    ASSERT_NE(s.window, nullptr);
    s.answer(c.path, c.fixture);
    c.open(s);
    Screens::pump(300);
    QQuickItem* list = shownList(s.window);
    ASSERT_NE(list, nullptr) << "no list on screen";
    const QRectF area = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    const int before = s.t.http.count(QString::fromLatin1(c.path));
    ASSERT_GT(before, 0);

    // A short pull shows the hint and lets go of it.
    drag(s.window, area.center() - QPointF(0, 120), area.center() - QPointF(0, 80), 6);
    Screens::pump(600);
    EXPECT_EQ(s.t.http.count(QString::fromLatin1(c.path)), before) << "a short pull asked for the list";

    drag(s.window, area.center() - QPointF(0, 120), area.center() + QPointF(0, 160), 14);
    Screens::pump(600);
    EXPECT_EQ(s.t.http.count(QString::fromLatin1(c.path)), before + 1) << "the pull did not ask for the list";
    EXPECT_FALSE(s.t.popupShown()) << s.t.popupText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lists, Touch,
                         ::testing::Values(PullCase{"Home", "api/match/tiplimit", "home_tips.json",
                                                    [](Screens& s) { s.t.start(); }},
                                           PullCase{"Today", "api/match/gettiptoday", "today_by_league.json",
                                                    [](Screens& s) {
                                                        s.t.app().PanelMain->OnTodayClick();
                                                        s.t.time.advance(0);
                                                    }},
                                           PullCase{"SuperTips", "api/match/gettiphot", "super_tips.json",
                                                    [](Screens& s) {
                                                        s.t.logIn();
                                                        s.t.app().PanelMain->OnSuperTipClick();
                                                    }}),
                         [](const ::testing::TestParamInfo<PullCase>& info) { return std::string(info.param.name); });

TEST(TouchFlick, AFlickScrollsTheHomeListOnAfterTheFingerLifts) {
    Screens s;
    ASSERT_NE(s.window, nullptr);
    s.answer("api/match/tiplimit", "home_tips.json");
    s.t.start();
    const Json tips = fixture("home_tips.json")["data"];
    ASSERT_TRUE(s.missing({q(tips[0]["home_team"])}).isEmpty());
    QQuickItem* list = shownList(s.window);
    ASSERT_NE(list, nullptr);
    const QRectF area = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    ASSERT_EQ(list->property("contentY").toDouble(),
              list->property("originY").toDouble() - list->property("topMargin").toDouble());

    // 300 pixels up in 100 ms: a flick.
    drag(s.window, area.center() + QPointF(0, 150), area.center() - QPointF(0, 150), 6);
    const double lifted = list->property("contentY").toDouble();
    EXPECT_GT(lifted, 150) << "the list did not follow the finger";
    EXPECT_TRUE(list->property("flicking").toBool()) << "the list stopped with the finger";
    QElapsedTimer settling;
    settling.start();
    while (list->property("flicking").toBool() && settling.elapsed() < 5000) Screens::pump(50);
    EXPECT_GT(list->property("contentY").toDouble(), lifted + 50) << "the list did not scroll on after the finger lifted";
    // Further down the list: the first tip is off screen, a later one on it.
    EXPECT_TRUE(s.gone(q(tips[0]["home_team"]))) << "the first tip is still on screen";
    EXPECT_FALSE(s.t.popupShown());
}

// A folded group takes its rows off the screen and the groups below move up into the room; unfolded,
// the rows come back.
TEST(TodayScreen, FoldingAGroupMovesTheGroupsBelowUp) {
    Screens s;
    ASSERT_NE(s.window, nullptr);
    s.answer("api/match/gettiptoday", "today_by_league.json");
    s.t.app().PanelMain->OnTodayClick();
    s.t.time.advance(0);
    const Json groups = fixture("today_by_league.json")["data"];
    const QString firstTeam = q(groups.begin()->at(0)["home_team"]);
    const QString thirdLeague = q(std::next(groups.begin(), 2)->at(0)["name"]);
    ASSERT_TRUE(s.missing({firstTeam}).isEmpty());
    ASSERT_FALSE(s.shows(thirdLeague)) << "the third group is expected below the screen's bottom at first";

    Widget* header = s.t.find(QStringLiteral("PanelToday/tableToday/0/BtnGroup"));
    const int relayout = s.t.app().PanelToday->HeaderTweenMs + BangDauItem::kRelayoutDelayMs;
    header->tap();
    s.t.time.advance(relayout);
    EXPECT_TRUE(s.missing({thirdLeague}).isEmpty()) << "the groups below did not move up";
    EXPECT_TRUE(s.gone(firstTeam)) << "the folded group's rows are still on screen";

    header->tap();
    s.t.time.advance(relayout);
    EXPECT_TRUE(s.missing({firstTeam}).isEmpty()) << "the unfolded group's rows did not come back";
}

// The holder of a panel's screen (its LazyScreen), shown or not.
QQuickItem* holderOf(QQuickWindow* window, const char* panel) {
    std::vector<QQuickItem*> todo{window->contentItem()};
    while (!todo.empty()) {
        QQuickItem* item = todo.back();
        todo.pop_back();
        if (item->inherits("QQuickLoader") && item->property("panelName").toString() == QLatin1String(panel)) return item;
        const auto kids = item->childItems();
        todo.insert(todo.end(), kids.begin(), kids.end());
    }
    return nullptr;
}

// The other tip lists' screens are made a second after the start, between frames, with home on
// view; the chat room's waits for its tap. A tab tapped while its screen is being made gets it at once.
TEST(TodayScreen, TheTipListsScreensAreMadeAheadAndATapWhileOneIsMadeFinishesIt) {
    {
        Screens s;
        ASSERT_NE(s.window, nullptr);
        QQuickItem* today = holderOf(s.window, "PanelToday");
        QQuickItem* super = holderOf(s.window, "PanelSuperTip");
        QQuickItem* chat = holderOf(s.window, "PanelChat");
        ASSERT_TRUE(today && super && chat);
        EXPECT_EQ(today->property("item").value<QObject*>(), nullptr) << "not before the first second";
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000 &&
               (!today->property("item").value<QObject*>() || !super->property("item").value<QObject*>()))
            Screens::pump(50);
        EXPECT_NE(today->property("item").value<QObject*>(), nullptr);
        EXPECT_NE(super->property("item").value<QObject*>(), nullptr);
        EXPECT_EQ(chat->property("item").value<QObject*>(), nullptr);
        EXPECT_FALSE(s.t.find(QStringLiteral("PanelToday"))->visible()) << "made, not shown";
        EXPECT_FALSE(qobject_cast<QQuickItem*>(today->property("item").value<QObject*>())->isVisible());

        s.answer("api/match/gettiptoday", "today_by_league.json");
        s.t.app().PanelMain->OnTodayClick();
        s.t.time.advance(0);
        const Json groups = fixture("today_by_league.json")["data"];
        EXPECT_TRUE(s.missing({q(groups.begin()->at(0)["home_team"])}).isEmpty());
    }
    {
        // The tap comes while the screen is being made: it is finished at the tap.
        Screens s;
        ASSERT_NE(s.window, nullptr);
        QQuickItem* today = holderOf(s.window, "PanelToday");
        ASSERT_NE(today, nullptr);
        constexpr int kLoading = 2;  // Loader.Loading
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000 && today->property("status").toInt() != kLoading)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        ASSERT_EQ(today->property("status").toInt(), kLoading) << "the screen is made in steps";
        s.answer("api/match/gettiptoday", "today_by_league.json");
        s.t.app().PanelMain->OnTodayClick();
        EXPECT_NE(today->property("item").value<QObject*>(), nullptr) << "made at the tap";
        s.t.time.advance(0);
        const Json groups = fixture("today_by_league.json")["data"];
        EXPECT_TRUE(s.missing({q(groups.begin()->at(0)["home_team"])}).isEmpty());
    }
}

// The ordering toggles ask for the other ordering, and the screen shows its groups.
TEST(TodayScreen, TheTimeOrderingShowsTheServersGroupsForIt) {
    Screens s;
    ASSERT_NE(s.window, nullptr);
    s.answer("api/match/gettiptoday?ordering=1", "today_by_league.json");
    s.answer("api/match/gettiptoday?ordering=2", "today_by_time.json");
    s.t.app().PanelMain->OnTodayClick();
    s.t.time.advance(0);
    const Json first = fixture("today_by_time.json")["data"].begin()->at(0);
    ASSERT_TRUE(s.missing({q(fixture("today_by_league.json")["data"].begin()->at(0)["home_team"])}).isEmpty());
    ASSERT_FALSE(s.shows(q(first["home_team"]))) << "the time ordering's first match is expected off screen at first";
    s.t.find(QStringLiteral("PanelToday/ThoiGianToggle"))->tap();
    s.t.time.advance(0);
    ASSERT_TRUE(s.t.find(QStringLiteral("PanelToday/ThoiGianToggle"))->isOn());
    const QStringList absent = s.missing({q(first["name"]), q(first["home_team"]), q(first["guest_team"])});
    EXPECT_TRUE(absent.isEmpty()) << "not on screen: " << absent.join(QStringLiteral(" | ")).toStdString();
}

// Switching the language redraws the texts already on screen (the bar's captions, the screen's
// title, a text chosen from a list) in the other language, and back.
TEST(Language, TheShownTextsFollowTheLanguage) {
    Screens s;
    ASSERT_NE(s.window, nullptr);
    s.answer("api/match/tiplimit", "home_tips.json");
    s.t.start();
    const QStringList ids{QStringLiteral("TabToday"), QStringLiteral("TabChat"), QStringLiteral("HomeTitle")};
    auto texts = [&](Language language) {
        QStringList out;
        for (const QString& id : ids) out << textIn(language, id.toUtf8().constData());
        return out;
    };
    ASSERT_TRUE(s.missing(texts(Language::English)).isEmpty());
    s.t.app().PanelSetting->TiengViet();
    EXPECT_TRUE(s.missing(texts(Language::Vietnamese)).isEmpty());
    EXPECT_TRUE(s.gone(texts(Language::English).constLast())) << "the English title is still on screen";
    s.t.app().PanelSetting->TiengAnh();
    EXPECT_TRUE(s.missing(texts(Language::English)).isEmpty());
}

// The bar's six captions on the phone widths the app is made for, in both languages: each whole
// (not cut short), at a size that can be read, and with room between it and the next. The full
// captions are kept wherever they fit.
struct BarWidth {
    const char* name;
    int width;
    Language language;
    bool fullCaptions;  // every tab has room for its full caption
};

void PrintTo(const BarWidth& c, std::ostream* os) { *os << c.name; }

struct BarCaption {
    QString text;
    QRectF drawn;  // the part of the caption's box its glyphs take, in window coordinates
    int pixelSize;
    bool truncated;
};

// The captions of the bar's tabs, left to right.
std::vector<BarCaption> barCaptions(QQuickWindow* window) {
    std::vector<BarCaption> out;
    forEachShownItem(window, [&](const ShownItem& shown) {
        QQuickItem* tab = shown.item->parentItem();
        if (!tab || !shown.item->inherits("QQuickText") ||
            !QString::fromLatin1(tab->metaObject()->className()).startsWith(QLatin1String("TabButton")))
            return;
        const QRectF box = shown.item->mapRectToScene(QRectF(0, 0, shown.item->width(), shown.item->height()));
        const double painted = shown.item->property("contentWidth").toDouble();
        const QRectF drawn(box.center().x() - painted / 2, box.y(), painted, box.height());
        const QJSValue font = shown.item->property("fontInfo").value<QJSValue>();
        out.push_back({shown.item->property("text").toString(), drawn, font.property(QStringLiteral("pixelSize")).toInt(),
                       shown.item->property("truncated").toBool()});
    });
    std::sort(out.begin(), out.end(), [](const BarCaption& a, const BarCaption& b) { return a.drawn.x() < b.drawn.x(); });
    return out;
}

class BarCaptions : public ::testing::TestWithParam<BarWidth> {};

TEST_P(BarCaptions, FitTheirTabsAndKeepApart) {
    const BarWidth& c = GetParam();
    constexpr double kGap = 8;  // over twice a word space: closer, and two captions read as one
    constexpr int kReadable = 10;
    Screens s;
    ASSERT_NE(s.window, nullptr);
    s.answer("api/match/tiplimit", "home_tips.json");
    s.window->setWidth(c.width);
    s.t.start();
    if (c.language == Language::Vietnamese) s.t.app().PanelSetting->TiengViet();
    ASSERT_TRUE(s.missing({textIn(c.language, "HomeTitle")}).isEmpty());
    const std::vector<BarCaption> captions = barCaptions(s.window);
    ASSERT_EQ(captions.size(), 6u);
    QStringList drawn;
    for (const BarCaption& caption : captions)
        drawn << QStringLiteral("\"%1\" %2 px, x %3..%4")
                     .arg(caption.text)
                     .arg(caption.pixelSize)
                     .arg(caption.drawn.left(), 0, 'f', 1)
                     .arg(caption.drawn.right(), 0, 'f', 1);
    const std::string all = drawn.join(QStringLiteral("; ")).toStdString();
    for (size_t i = 0; i < captions.size(); ++i) {
        EXPECT_FALSE(captions[i].truncated) << "cut short: " << all;
        EXPECT_GE(captions[i].pixelSize, kReadable) << all;
        if (i > 0) EXPECT_GE(captions[i].drawn.left() - captions[i - 1].drawn.right(), kGap) << "too close: " << all;
    }
    // Each tab shows its own caption, the full one or its shorter form; the full ones where all fit.
    const char* ids[] = {"TabHome", "TabToday", "TabTips", "TabLive", "TabChat", "TabMenu"};
    for (size_t i = 0; i < captions.size(); ++i) {
        const QString full = textIn(c.language, ids[i]);
        const QString shorter = textIn(c.language, (std::string(ids[i]) + "Short").c_str());
        if (c.fullCaptions) EXPECT_EQ(captions[i].text, full) << all;
        else EXPECT_TRUE(captions[i].text == full || captions[i].text == shorter) << "tab " << i << ": " << all;
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, BarCaptions,
                         ::testing::Values(BarWidth{"English320", 320, Language::English, false},
                                           BarWidth{"Vietnamese320", 320, Language::Vietnamese, false},
                                           BarWidth{"English360", 360, Language::English, true},
                                           BarWidth{"Vietnamese360", 360, Language::Vietnamese, false},
                                           BarWidth{"English400", 400, Language::English, true},
                                           BarWidth{"Vietnamese400", 400, Language::Vietnamese, true}),
                         [](const ::testing::TestParamInfo<BarWidth>& info) { return std::string(info.param.name); });

// The short message after a payment never lies over what the screen under it shows: no text or
// control of the screen in front (and of the bar, under the bar's screens) meets the message's
// pill, wherever the screen's content is scrolled to; on the narrowest phone, where the message
// takes two lines.
struct ToastCase {
    const char* name;
    std::vector<const char*> panels;  // the screens a user sees around the message
    std::function<void(Screens&)> open;
};

void PrintTo(const ToastCase& c, std::ostream* os) { *os << c.name; }

QQuickItem* screenOf(QQuickWindow* window, const char* panel) {
    QQuickItem* found = nullptr;
    forEachShownItem(window, [&](const ShownItem& shown) {
        if (!found && shown.item->property("panelName").toString() == QLatin1String(panel)) found = shown.item;
    });
    return found;
}

bool inside(const QQuickItem* item, const QQuickItem* root) {
    for (; item; item = item->parentItem())
        if (item == root) return true;
    return false;
}

// The texts and controls of `roots` that meet `area`, described for a failure message.
QStringList meeting(QQuickWindow* window, const std::vector<QQuickItem*>& roots, const QRectF& area) {
    QStringList out;
    const auto ofRoots = [&](const QQuickItem* item) {
        return std::any_of(roots.begin(), roots.end(), [&](QQuickItem* r) { return inside(item, r); });
    };
    const auto tell = [&](const QQuickItem* item, const QRectF& where) {
        out << QStringLiteral("%1 \"%2\" at %3,%4")
                   .arg(QString::fromLatin1(item->metaObject()->className()), item->property("text").toString().left(40))
                   .arg(where.x())
                   .arg(where.y());
    };
    forEachShownItem(window, [&](const ShownItem& shown) {
        if (shown.item->inherits("QQuickText") && shown.area.intersects(area) && ofRoots(shown.item))
            tell(shown.item, shown.area);
    });
    for (const ShownControl& c : shownControls(window))
        if (c.area.intersects(area) && ofRoots(c.item)) tell(c.item, c.area);
    return out;
}

class ToastRoom : public ::testing::TestWithParam<ToastCase> {};

TEST_P(ToastRoom, TheMessageLiesOverNothingTheScreenShows) {
    const ToastCase& c = GetParam();
    Screens s;
    ASSERT_NE(s.window, nullptr);
    s.answer("api/match/tiplimit", "home_tips.json");
    s.answer("api/match/gettip/", "tip_detail.json");
    s.answer("api/user/profile", "profile.json");
    s.answer("api/app/getmmailcontact", "support_email.json");
    s.window->setWidth(320);
    s.t.logIn();
    s.t.start();
    c.open(s);
    // The message after a payment, as long as it gets.
    s.t.app().ShowToast(s.t.T("BalanceNow").replace(QStringLiteral("{0}"), formatCoins(1234567890)));
    Screens::pump(500);
    QQuickItem* pill = nullptr;
    forEachShownItem(s.window, [&](const ShownItem& shown) {
        if (shown.item->objectName() == QLatin1String("toastPill")) pill = shown.item;
    });
    ASSERT_NE(pill, nullptr) << "the message is not on screen";
    const QRectF area = pill->mapRectToScene(QRectF(0, 0, pill->width(), pill->height()));
    ASSERT_TRUE(QRectF(0, 0, s.window->width(), s.window->height()).contains(area));

    std::vector<QQuickItem*> roots;
    for (const char* panel : c.panels) {
        roots.push_back(screenOf(s.window, panel));
        ASSERT_NE(roots.back(), nullptr) << panel << " is not on screen";
    }
    QQuickItem* list = nullptr;
    forEachShownItem(s.window, [&](const ShownItem& shown) {
        if (!list && shown.item->inherits("QQuickFlickable") && inside(shown.item, roots.front())) list = shown.item;
    });
    ASSERT_NE(list, nullptr) << "no scrolled content on " << c.panels.front();
    const double top = list->property("originY").toDouble() - list->property("topMargin").toDouble();
    const double end = list->property("originY").toDouble() + list->property("contentHeight").toDouble() +
                       list->property("bottomMargin").toDouble() - list->height();
    for (const double y : {top, std::max(top, (top + end) / 2), std::max(top, end)}) {
        list->setProperty("contentY", y);
        Screens::pump(50);
        const QStringList under = meeting(s.window, roots, area);
        EXPECT_TRUE(under.isEmpty()) << "scrolled to " << y << ", under the message:\n  "
                                     << under.join(QStringLiteral("\n  ")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ToastRoom,
    ::testing::Values(ToastCase{"TipDetail", {"PanelTip"}, [](Screens& s) { s.t.app().PanelHome->row(0)->ClickXemTip(); }},
                      ToastCase{"Home", {"PanelHome", "PanelMain"}, [](Screens&) {}},
                      ToastCase{"AccountMenu", {"PanelOption"}, [](Screens& s) { s.t.app().PanelMain->ClickOption(); }}),
    [](const ::testing::TestParamInfo<ToastCase>& info) { return std::string(info.param.name); });

// The account menu, logged in, on phones' windows (360 x 687 is a 360 x 720 phone's window under a
// Wayland compositor's title bar): every entry and the log-out button are on view when the menu
// opens or once it is scrolled to its end, the contact entries right away where the window is tall
// enough for them, and an entry cut at the bottom shows that more lies below.
struct MenuWindow {
    const char* name;
    int width, height;
    bool contactsAtOpen;  // the window has room for the entries down to "Chat on Zalo"
};

void PrintTo(const MenuWindow& c, std::ostream* os) { *os << c.name; }

class AccountMenuWindow : public ::testing::TestWithParam<MenuWindow> {};

// The texts of `screen` drawn whole: on screen and not cut by the window or a scrolling view.
QStringList wholeTexts(QQuickWindow* window, QQuickItem* screen) {
    QStringList out;
    forEachShownItem(window, [&](const ShownItem& shown) {
        if (!shown.item->inherits("QQuickText") || !inside(shown.item, screen)) return;
        const QRectF own = shown.item->mapRectToScene(QRectF(0, 0, shown.item->width(), shown.item->height()));
        if (shown.area.height() >= own.height() - 0.5) out << shown.item->property("text").toString();
    });
    return out;
}

bool shownByName(QQuickWindow* window, const char* objectName) {
    bool found = false;
    forEachShownItem(window,
                     [&](const ShownItem& shown) { found = found || shown.item->objectName() == QLatin1String(objectName); });
    return found;
}

TEST_P(AccountMenuWindow, ShowsEveryEntryAndTheContactsFirst) {
    const MenuWindow& c = GetParam();
    Screens s;
    ASSERT_NE(s.window, nullptr);
    s.window->resize(c.width, c.height);
    s.answer("api/app/getmmailcontact", "support_email.json");
    s.t.logIn();
    s.t.app().ShowAccount();
    s.t.app().PanelMain->ClickOption();
    ASSERT_TRUE(s.missing({s.t.T("Balance")}).isEmpty());
    Screens::pump(400);  // the drawer's slide
    QQuickItem* menu = screenOf(s.window, "PanelOption");
    ASSERT_NE(menu, nullptr);
    const QStringList entries{s.t.T("Profile"),  s.t.T("History"),       s.t.T("Settings"),  s.t.T("FAQ"),
                              s.t.T("Feedback"), s.t.T("MenuAbout"),     s.t.T("FanPage"),   s.t.T("Hotline"),
                              s.t.T("ChatZalo"), s.t.T("ChatMessenger"), s.t.T("SendEmail"), s.t.T("LogOut")};
    const QStringList atOpen = wholeTexts(s.window, menu);
    if (c.contactsAtOpen)
        for (const char* id : {"FanPage", "Hotline", "ChatZalo"})
            EXPECT_TRUE(atOpen.contains(s.t.T(id)))
                << id << " is not on view: " << atOpen.join(QStringLiteral(" | ")).toStdString();
    const bool allAtOpen = std::all_of(entries.begin(), entries.end(), [&](const QString& e) { return atOpen.contains(e); });
    EXPECT_EQ(shownByName(s.window, "moreBelow"), !allAtOpen) << "the cue for more below";

    QQuickItem* view = nullptr;
    forEachShownItem(s.window, [&](const ShownItem& shown) {
        if (!view && shown.item->inherits("QQuickFlickable") && inside(shown.item, menu)) view = shown.item;
    });
    ASSERT_NE(view, nullptr);
    view->setProperty("contentY", std::max(0.0, view->property("contentHeight").toDouble() - view->height()));
    Screens::pump(50);
    const QStringList atEnd = wholeTexts(s.window, menu);
    for (const QString& e : entries)
        EXPECT_TRUE(atOpen.contains(e) || atEnd.contains(e)) << e.toStdString() << " never wholly on view";
    EXPECT_FALSE(shownByName(s.window, "moreBelow")) << "at the end nothing lies below";
}

INSTANTIATE_TEST_SUITE_P(Phones, AccountMenuWindow,
                         ::testing::Values(MenuWindow{"Wayland360x687", 360, 687, true},
                                           MenuWindow{"Phone360x720", 360, 720, true}, MenuWindow{"Phone400x760", 400, 760, true},
                                           MenuWindow{"Small320x568", 320, 568, false}),
                         [](const ::testing::TestParamInfo<MenuWindow>& info) { return std::string(info.param.name); });

// A name that starts with an emoji, drawn large as the initial of the account menu's and the
// profile's avatar, and small as a chat badge, in a real X window with the threaded render loop
// (tests/screens/in_x_window.sh runs these under Xvfb). The initial is the colour glyph itself.
class EmojiFirstName : public ::testing::TestWithParam<ScreenCase> {};

// Whether the window's picture of `item` holds the colour emoji of a football: white patches and
// black ones. On the account's orange the initial's own colour is the dark text, so a one-colour
// glyph (a font without the emoji, or a glyph drawn as a mask) gives no white pixel at all.
bool drawsABall(QQuickWindow* window, QQuickItem* item) {
    const QImage shot = window->grabWindow();
    const QRect r = item->mapRectToScene(item->boundingRect()).toAlignedRect().intersected(shot.rect());
    int dark = 0, white = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) < 120) ++dark;
            if (std::min({c.red(), c.green(), c.blue()}) > 215) ++white;
        }
    return dark >= 12 && white >= 12;
}

TEST_P(EmojiFirstName, TheInitialIsTheEmojiDrawnInARealWindow) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "needs a real window (in_x_window.sh)";
    Screens s;
    ASSERT_NE(s.window, nullptr);
    const QString name = QStringLiteral("\u26BD V\u0103n Nguy\u1EC5n");
    Json profile = fixture("profile.json");
    profile["data"]["username"] = name.toStdString();
    s.t.http.answer(QStringLiteral("api/user/profile"), 200, profile.dump());
    GetParam().open(s);
    QQuickItem* initial = nullptr;
    const QString ball = QStringLiteral("\u26BD");
    QElapsedTimer clock;
    clock.start();
    while (!initial && clock.elapsed() < 3000) {
        forEachShownItem(s.window, [&](const ShownItem& shown) {
            if (shown.item->property("text").toString() == ball) initial = shown.item;
        });
        if (!initial) Screens::pump(20);
    }
    ASSERT_NE(initial, nullptr) << "no initial " << ball.toStdString() << " on screen";
    // Several frames: the render thread draws the glyph in the first one that shows it.
    for (int i = 0; i < 5; ++i) {
        s.window->update();
        Screens::pump(50);
    }
    EXPECT_TRUE(drawsABall(s.window, initial)) << "the initial's picture shows no football";
}

const ScreenCase kEmojiScreens[] = {
    {"AccountMenu", "PanelOption",
     [](Screens& s) {
         s.answer("api/app/getmmailcontact", "support_email.json");
         s.t.logIn();
         s.t.app().UserInfo->Username = "\u26BD V\u0103n Nguy\u1EC5n";
         s.t.app().UserInfo->Customer_Color = "#FF8800";
         s.t.app().ShowAccount();
         s.t.app().PanelMain->ClickOption();
         return QStringList{};
     }},
    {"Profile", "PanelProfile",
     [](Screens& s) {
         s.t.logIn();
         s.t.app().UserInfo->Username = "\u26BD V\u0103n Nguy\u1EC5n";
         s.t.app().PanelOption->ClickProfile();
         return QStringList{};
     }},
    // The badge of another member's newest message.
    {"ChatRoom", "PanelChat",
     [](Screens& s) {
         FakeSocketClient* socket = openChatRoom(s);
         socket->serverConnects();
         socket->serverSends("server-sent-authenticate", Json::array({true}));
         Json list = fixture("chat_list.json");
         Json& last = list[list.size() - 1];
         last["display_name"] = "\u26BD V\u0103n Nguy\u1EC5n";
         last["customer_color"] = "#FF8800";
         socket->serverSends("server-sent-chat-list", Json::array({list.dump()}));
         s.t.time.advance(PanelChat::kWaitMs);
         return QStringList{};
     }},
};

INSTANTIATE_TEST_SUITE_P(RealWindow, EmojiFirstName, ::testing::ValuesIn(kEmojiScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace md::test

int main(int argc, char** argv) {
    // Off-screen unless told otherwise (in_x_window.sh runs some of these in a real X window).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
