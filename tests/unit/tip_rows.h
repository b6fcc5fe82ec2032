/*
 * Builds tip data as JSON text, passes it through the app's own decoders and places the resulting
 * row on the screen of its kind. What comes back is one common set of handles, so a single test
 * body can run on all three kinds of row. A tap goes through the row's list as a user's would,
 * while the view and pay callbacks call the row's handlers directly. These callbacks and the list
 * pointer are borrowed from the app, so they must not be used once the list has been rebuilt or
 * the app is gone.
 */
#pragma once
// Builds one tip row of each kind on a TestApp, for the tests of the rows and their unlock flow.
#include "fakes/fake_platform.h"
#include "tips/bang_dau_item.h"
#include "tips/item_tip.h"
#include "tips/panel_home.h"
#include "tips/panel_super_tip.h"
#include "tips/panel_today.h"
#include "tips/super_tip.h"
#include "tips/today_tip_item.h"

#include <functional>
#include <string>

namespace md::test {

enum class RowKind { Home, Today, Super };

// The switch has no default, so compilers that check enum switches can point out a kind added
// later. The final return is reached only by a value outside the enum.
inline const char* kindName(RowKind k) {
    switch (k) {
    case RowKind::Home: return "Home";
    case RowKind::Today: return "Today";
    case RowKind::Super: return "Super";
    }
    return "?";
}

// `isFee` and `customerMatche` are inserted as raw JSON, so a caller can pass null or a number too
// wide for 32 bits, such as 4294967296; a string value would need its own quotes. `name` and
// `endTime` are quoted here but not escaped, so they must not contain a quote or a backslash.
inline std::string todayTipJson(int64_t id, const std::string& name, const std::string& isFee = "1", int64_t price = 15000,
                                const std::string& customerMatche = "null", const std::string& endTime = "2024-03-01 19:45:00") {
    return R"({"id":)" + std::to_string(id) + R"(,"football_league_id":39,"name":")" + name + R"(","home_team":"Home )" +
           std::to_string(id) + R"(","guest_team":"Guest )" + std::to_string(id) +
           R"(","prize_home":"0.92","handicap":"1/4 : 0","prize_away":"0.98","is_fee":)" + isFee + R"(,"price":)" +
           std::to_string(price) + R"(,"end_time":")" + endTime + R"(","match_type":1,"customer_matche_id":)" + customerMatche +
           "}";
}

// `customerMatche` is raw JSON here too, while `title` and `icon` are put between quotes
// unescaped. Unlike the today version, the id, price and fee flag are 32-bit.
inline std::string superTipJson(int32_t id, int isFee = 1, int32_t price = 15000, const std::string& title = "Pick",
                                int isPin = 0, const std::string& icon = "", const std::string& customerMatche = "null") {
    return R"({"id":)" + std::to_string(id) + R"(,"home_team":"H","guest_team":"G","price":)" + std::to_string(price) +
           R"(,"end_time":"2024-03-01 19:45:00","match_type":1,"is_fee":)" + std::to_string(isFee) +
           R"(,"name":"League","customer_matche_id":)" + customerMatche + R"(,"icon":")" + icon + R"(","title":")" + title +
           R"(","is_pin":)" + std::to_string(isPin) + "}";
}

// What a test needs of one row, whatever its kind.
struct RowUnderTest {
    RowKind kind;
    RecordModel* list = nullptr;  // the row's list: its taps go through it, as the view's do
    int index = 0;
    // Home and Today rows share this button name; makeRow replaces it for Super rows.
    const char* button = "BtnMuaTip";
    std::function<void()> view;
    std::function<void()> pay;
    QString viewEvent;
    QString payEvent;

    // Looked up in the list at each call instead of being stored, so it gives whatever row stands
    // at `index` now.
    ListRow* row() const { return list->at(index); }
    // The row's widgets as they stand now, made anew at each call.
    std::unique_ptr<Widget> widgets() const { return row()->widgets(); }
    // A tap on the row's action button.
    void tap() const { list->tap(index, QString::fromLatin1(button)); }
};

// Puts one row holding a tip of `id`, `price` and fee flag on its screen and returns it.
inline RowUnderTest makeRow(TestApp& t, RowKind kind, int64_t id, int64_t price, int isFee = 1,
                            const std::string& title = "Pick") {
    RowUnderTest r{kind};
    switch (kind) {
    case RowKind::Home: {
        // The array holds one tip, so the row under test is always the one at index 0.
        const Json list = Json::parse("[" + tipJson(id, isFee, price) + "]");
        t.app().PanelHome->Init(decodeList<TipHome>(list));
        ItemTip* row = t.app().PanelHome->row(0);
        r.list = t.app().PanelHome->GridTip->records();
        r.view = [row] { row->ClickXemTip(); };
        r.pay = [row] { row->ClickBuyTip(); };
        r.viewEvent = QStringLiteral("View_TIP_Detail"), r.payEvent = QStringLiteral("BUY_TIP");
        break;
    }
    case RowKind::Today: {
        // Today's tips come in groups under a key, hence one group with one tip, reached through
        // header 0 and then row 0.
        const Json data = Json::parse(R"({"g":[)" + todayTipJson(id, "League", std::to_string(isFee), price) + "]}");
        t.app().PanelToday->Init(decodeTodayGroups(data));
        TodayTipItem* row = t.app().PanelToday->header(0)->row(0);
        r.list = t.app().PanelToday->header(0)->gridToday->records();
        r.view = [row] { row->ClickXemTip(); };
        r.pay = [row] { row->ClickBuyTip(); };
        r.viewEvent = QStringLiteral("VIEW_TIP_TODAY"), r.payEvent = QStringLiteral("BUY_TIP_TODAY");
        break;
    }
    case RowKind::Super: {
        // The id and price are narrowed to 32 bits, so a test of this kind has to stay within that
        // range. This is also the only kind that uses `title`.
        const Json list = Json::parse("[" + superTipJson(int32_t(id), isFee, int32_t(price), title) + "]");
        t.app().PanelSuperTip->InitTip(decodeList<DataSuperTip>(list));
        SuperTip* row = t.app().PanelSuperTip->row(0);
        r.list = t.app().PanelSuperTip->GridTip->records();
        r.button = "BtnBuy";
        // On this kind ClickBuy is the handler that starts with the view request, and ClickBuyTip
        // is the one that pays.
        r.view = [row] { row->ClickBuy(); };
        r.pay = [row] { row->ClickBuyTip(); };
        r.viewEvent = QStringLiteral("VIEW_SUPER_TIP"), r.payEvent = QStringLiteral("BUY_SUPER_TIP");
        break;
    }
    }
    return r;
}

// The content a successful view or pay request returns. The price is fixed at 15000 whatever price
// the row was given, and "Home win" is the prediction the tests look for on the detail panel.
inline std::string detailJson(int32_t id) {
    return R"({"id":)" + std::to_string(id) +
           R"(,"home_team":"Home","guest_team":"Guest","price":15000,"end_time":"2024-03-01 19:45:00","match_type":1,)"
           R"("is_fee":1,"content":"Take the home side","team_prediction":"Home win","correct_score":"2-1","name":"League"})";
}

}  // namespace md::test
