// One chat row: like counts, layouts, administrators, initials, badge colours, times, the like
// state, and what a reused row shows.
#include "realtime/chat_item.h"
#include "fakes/fake_platform.h"
#include "fakes/param_names.h"
#include "realtime/item_chat.h"
#include "unit/chat_rows.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <limits>

namespace md {
namespace {

// ---- Format_TienChu -------------------------------------------------------------

struct MoneyCase {
    int64_t money;
    const char* shown;
};

// A plain parameterised fixture: Format_TienChu is called as a static function, so these cases
// need no app and no row.
class ChatItemFormat : public ::testing::TestWithParam<MoneyCase> {};

// The raw count is streamed after the comparison because the shortened text alone can't tell which
// of several counts, such as 1000000 and 1000499, has failed.
TEST_P(ChatItemFormat, ShortensLikeCounts) {
    EXPECT_EQ(ChatItem::Format_TienChu(GetParam().money), QString::fromUtf8(GetParam().shown)) << GetParam().money;
}

// Zero and negative counts read "0"; the smallest int64_t is there because it has no positive
// counterpart to negate into. Below a million the count is written in full. From there it is
// divided by a thousand, a million or a milliard, rounded half up and given K, M or B: 1000500 /
// 1000 = 1000.5 becomes 1,001K. The unit is chosen before the rounding, so 999999999 reads
// 1,000,000K and not 1,000M.
INSTANTIATE_TEST_SUITE_P(
    ChatItemTable, ChatItemFormat,
    ::testing::Values(MoneyCase{0, "0"}, MoneyCase{-5, "0"}, MoneyCase{std::numeric_limits<int64_t>::min(), "0"},
                      MoneyCase{1, "1"}, MoneyCase{999, "999"}, MoneyCase{1000, "1,000"}, MoneyCase{999999, "999,999"},
                      MoneyCase{1000000, "1,000K"}, MoneyCase{1000499, "1,000K"}, MoneyCase{1000500, "1,001K"},
                      MoneyCase{1500500, "1,501K"}, MoneyCase{999999999, "1,000,000K"}, MoneyCase{1000000000, "1,000M"},
                      MoneyCase{2147483647, "2,147M"}, MoneyCase{999999999999, "1,000,000M"}, MoneyCase{1000000000000, "1,000B"},
                      // Beyond a double's 53 bits the rounding stays exact.
                      MoneyCase{6877956651499999789, "6,877,956,651B"},
                      MoneyCase{std::numeric_limits<int64_t>::max(), "9,223,372,037B"}),
    md::test::namedBy([](const MoneyCase& c) { return std::to_string(c.money); }));

// ---- A row on the real interface --------------------------------------------------

class ChatItemRow : public ::testing::Test {
protected:
    // User 42 is logged in, so a message with customer_id 42 is the user's own, while
    // chatMessage's default of 47 is someone else's. The zone is fixed at UTC+7 to make the shown
    // times independent of the machine: the default 04:20:00Z reads 11:20:00.
    ChatItemRow() {
        t.logIn(42);
        t.time.setZone(QTimeZone(7 * 3600));
        row = ChatItem::BuildRow(&list);
        item = std::make_unique<ChatItem>(t.app(), row);
    }
    // The message goes through decodeRecord as JSON, so null fields, missing fields and ids sent
    // as text are tested along with the drawing. With check false the message is drawn as a list
    // row; with true it is an event, which may change the like state only if the liker is the
    // user.
    void draw(const Json& message, bool check = false) { item->Init(decodeRecord<ItemChat>(message), &scroll, check); }

    // Members are destroyed in reverse order, so item goes before the row's list, the scroll view
    // and the app it was built on. Keep item last and t first.
    TestApp t;
    Widget list{Widget::Kind::Grid, QStringLiteral("Table")};
    Widget scroll{Widget::Kind::ScrollView, QStringLiteral("Scroll")};
    Widget* row = nullptr;
    std::unique_ptr<ChatItem> item;
};

// One message and the block of the row it must appear in.
struct LayoutCase {
    // Also becomes the test's name once its punctuation is replaced, so two cases must still
    // differ after that.
    const char* what;
    // Merged over chatMessage's defaults: a field left out here is not absent but has its default,
    // such as customer_id 47 or username "thanhbinh".
    Json fields;
    ChatItem::Layout layout;
    const char* name;     // text of the layout's name label
    const char* initial;  // text of the layout's initial label (hidden under the administrator badge)
    bool admin;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one ChatItemRow already has.
class ChatItemLayout : public ChatItemRow, public ::testing::WithParamInterface<LayoutCase> {};

// The row has one block for the user's own messages and one for everybody else's. The own flag
// picks which block's labels are read, and exactly one of the two blocks may be visible.
TEST_P(ChatItemLayout, DrawsTheMessageInItsLayout) {
    const LayoutCase& c = GetParam();
    draw(chatMessage(5, c.fields));
    EXPECT_EQ(item->layout(), c.layout);
    const bool own = c.layout == ChatItem::Layout::Own;
    EXPECT_EQ(item->MainUser->visible(), own);
    EXPECT_EQ(item->NguoiKhac->visible(), !own);
    EXPECT_EQ((own ? item->lblFullTenMain : item->lblTenNguoiKhac)->text(), QString::fromUtf8(c.name));
    EXPECT_EQ((own ? item->lbltenMain : item->lblten)->text(), QString::fromUtf8(c.initial));
    EXPECT_EQ((own ? item->lblContentMain : item->lblContentKhac)->text(), QStringLiteral("message 5"));
    // From here on the other people's block is checked for own messages too. Those cases have
    // admin false, so they prove that drawing an own message leaves no administrator style there.
    EXPECT_EQ(colorToRgba(item->lblTenNguoiKhac->color()), c.admin ? QStringLiteral("#FFC400FF") : QStringLiteral("#999999FF"));
    EXPECT_EQ(item->BgAdmin->color(), c.admin ? item->ColorAdmin : item->ColoNormal);
    EXPECT_EQ(item->AdSprite->visible(), c.admin);
    EXPECT_EQ(item->TxtCircle->visible(), !c.admin);
    // Under the administrator badge the initial is hidden but still set: the text check above
    // expects "A" for "Admin Team".
    EXPECT_EQ(item->lblten->visible(), !c.admin);
}

// Clears the customer fields that chatMessage fills in, so a staff name in these cases can't come
// from the customer's username.
const Json kNoCustomer = {{"customer_id", nullptr}, {"username", nullptr}};

// Fields of a staff message. The shared object is copied first, so one case's name and id don't
// leak into the next.
Json staff(int userId, const char* name) {
    Json j = kNoCustomer;
    j["user_id"] = userId;
    j["name"] = name;
    return j;
}

// The cases pin an order of decisions. A user_id above 0 makes the message staff, even when
// customer_id is the user's own; otherwise customer_id 42 makes it own, and what remains is
// someone else's. Customers are named by display_name, then by username. Staff count as
// administrators when the name contains "admin" in either case, even inside "Sysadmin". The
// initial skips leading blanks, is put in capitals and takes a whole visible character, so the
// thumb keeps its skin tone.
INSTANTIATE_TEST_SUITE_P(
    ChatItemTable, ChatItemLayout,
    ::testing::Values(
        LayoutCase{"admin team", staff(3, "Admin Team"), ChatItem::Layout::Staff, "Admin Team", "A", true},
        LayoutCase{"admin in capitals", staff(3, "ADMIN"), ChatItem::Layout::Staff, "ADMIN", "A", true},
        LayoutCase{"admin inside a word", staff(3, "Sysadmin Lan"), ChatItem::Layout::Staff, "Sysadmin Lan", "S", true},
        LayoutCase{"ordinary staff", staff(3, "chuyên gia Minh"), ChatItem::Layout::Staff, "chuyên gia Minh", "C", false},
        LayoutCase{"staff before own",
                   {{"user_id", 3}, {"customer_id", 42}, {"name", "Minh"}},
                   ChatItem::Layout::Staff,
                   "Minh",
                   "M",
                   false},
        LayoutCase{"user id 0 is no staff",
                   {{"user_id", 0}, {"customer_id", 42}, {"username", "demo"}},
                   ChatItem::Layout::Own,
                   "demo",
                   "D",
                   false},
        LayoutCase{"negative user id is no staff",
                   {{"user_id", -1}, {"name", "Admin"}},
                   ChatItem::Layout::Other,
                   "thanhbinh",
                   "T",
                   false},
        LayoutCase{"own, display name",
                   {{"customer_id", 42}, {"display_name", "Lan Anh"}},
                   ChatItem::Layout::Own,
                   "Lan Anh",
                   "L",
                   false},
        LayoutCase{
            "own, no display name", {{"customer_id", 42}, {"username", "demo"}}, ChatItem::Layout::Own, "demo", "D", false},
        LayoutCase{"other, username with blanks", {{"username", "  thanh "}}, ChatItem::Layout::Other, "  thanh ", "T", false},
        LayoutCase{"other, Vietnamese name", {{"display_name", "đức Phạm"}}, ChatItem::Layout::Other, "đức Phạm", "Đ", false},
        LayoutCase{"other, name starting with an emoji and a skin tone",
                   {{"display_name", "👍🏽 Minh"}},
                   ChatItem::Layout::Other,
                   "👍🏽 Minh",
                   "👍🏽",
                   false},
        LayoutCase{"other, display name null",
                   {{"display_name", nullptr}, {"username", "minh"}},
                   ChatItem::Layout::Other,
                   "minh",
                   "M",
                   false},
        LayoutCase{
            "customer id as text", {{"customer_id", "42"}, {"username", "demo"}}, ChatItem::Layout::Own, "demo", "D", false}),
    [](const auto& info) {
        // Test names may hold only ASCII letters, digits and underscores, so "own, display name"
        // becomes "own__display_name". The cast below is needed because isalnum is undefined for
        // negative char values.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// With no user there is nobody to compare customer_id with. The log-in from the fixture is dropped
// before the draw, and the id that would otherwise be the user's own must now give the other
// layout.
TEST_F(ChatItemRow, LoggedOutEveryCustomerMessageIsSomeoneElses) {
    t.app().UserInfo.reset();
    draw(chatMessage(1, {{"customer_id", 42}}));
    EXPECT_EQ(item->layout(), ChatItem::Layout::Other);
}

// A customer is drawn first so that there is an initial to keep. The staff message without a name
// then leaves that "L" alone but clears the name label, and the default username "thanhbinh" does
// not step in for the missing name.
TEST_F(ChatItemRow, StaffWithoutNameKeepsTheInitialAndGetsNoAdminStyle) {
    draw(chatMessage(1, {{"display_name", "Lan"}}));
    ASSERT_EQ(item->lblten->text(), QStringLiteral("L"));
    draw(chatMessage(2, {{"user_id", 4}, {"name", nullptr}}));
    EXPECT_EQ(item->layout(), ChatItem::Layout::Staff);
    EXPECT_EQ(item->lblten->text(), QStringLiteral("L"));
    EXPECT_FALSE(item->AdSprite->visible());
    EXPECT_EQ(item->lblTenNguoiKhac->text(), QString());
}

// The draws build on each other: the row keeps the last colour that could be read, so their order
// matters.
TEST_F(ChatItemRow, BadgeTakesTheColourAndKeepsItForTextsThatDoNotParse) {
    draw(chatMessage(1, {{"customer_color", "#112233"}}));
    EXPECT_EQ(colorToRgba(item->TxtCircle->color()), QStringLiteral("#112233FF"));
    // Each of these must leave #112233 in place. A wrong length, letters beyond F and the rgb()
    // form all count as unreadable.
    for (const char* bad : {"", "#12", "not a colour", "#GGHHII", "rgb(1,2,3)"}) {
        draw(chatMessage(2, {{"customer_color", bad}}));
        EXPECT_EQ(colorToRgba(item->TxtCircle->color()), QStringLiteral("#112233FF")) << bad;
    }
    // Colour names are accepted as well as hex digits.
    draw(chatMessage(3, {{"customer_color", "purple"}}));
    EXPECT_EQ(item->TxtCircle->color(), QColor(QStringLiteral("purple")));
    // Eight digits are read with the alpha last, so 80 is the opacity here. QColor's own parser
    // takes the first pair as alpha and would give another colour. The own layout has its own
    // badge, so the purple one must stay as it was.
    draw(chatMessage(4, {{"customer_id", 42}, {"customer_color", "#AABBCC80"}}));
    EXPECT_EQ(colorToRgba(item->TxtCircleMain->color()), QStringLiteral("#AABBCC80"));
    EXPECT_EQ(item->TxtCircle->color(), QColor(QStringLiteral("purple"))) << "only the shown layout's badge";
}

// The count is hidden through its visibility and not by clearing its text, so a check of the text
// alone would miss a wrongly shown label.
TEST_F(ChatItemRow, LikeCountShownOnlyAboveZero) {
    draw(chatMessage(1, {{"like_count", 1000000}}));
    EXPECT_TRUE(item->lblSoLike->visible());
    EXPECT_EQ(item->lblSoLike->text(), QStringLiteral("1,000K"));
    // Zero, null and a negative number are treated alike. The first draw made the label visible,
    // so the first pass proves that it is really switched off.
    for (const Json& none : {Json(0), Json(nullptr), Json(-3)}) {
        draw(chatMessage(2, {{"like_count", none}}));
        EXPECT_FALSE(item->lblSoLike->visible()) << none.dump();
        EXPECT_EQ(item->lblSoLike->text(), QStringLiteral("1,000K")) << "a hidden count keeps its text";
    }
    // chatMessage fills in like_count by default, so the key has to be erased to test a message
    // that lacks it, which is a different input from null.
    Json absent = chatMessage(3);
    absent.erase("like_count");
    draw(absent);
    EXPECT_FALSE(item->lblSoLike->visible());
}

// A row object is drawn again for another message, so what the administrator style changed must be
// set back by the next draw. Each check here is one such change: name colour, bubble colour,
// circle, initial and badge.
TEST_F(ChatItemRow, AReusedAdministratorRowShowsACustomerPlainly) {
    draw(chatMessage(1, staff(1, "Admin Matchday")));
    ASSERT_TRUE(item->AdSprite->visible());
    draw(chatMessage(2, {{"display_name", "Lan Anh"}}));
    EXPECT_EQ(colorToRgba(item->lblTenNguoiKhac->color()), QStringLiteral("#999999FF"));
    EXPECT_EQ(item->BgAdmin->color(), item->ColoNormal);
    EXPECT_TRUE(item->TxtCircle->visible());
    EXPECT_TRUE(item->lblten->visible());
    EXPECT_FALSE(item->AdSprite->visible());
    EXPECT_EQ(item->lblten->text(), QStringLiteral("L"));
    // The row's record must follow the draw as well, or the row would show message 2 while holding
    // message 1.
    EXPECT_EQ(item->data.id, 2);
}

// The own block has to be hidden explicitly when the row is used for another person's message, or
// both blocks would show at once.
TEST_F(ChatItemRow, AReusedOwnRowShowsSomeoneElsesBlockOnly) {
    draw(chatMessage(1, {{"customer_id", 42}, {"username", "demo"}}));
    ASSERT_TRUE(item->MainUser->visible());
    draw(chatMessage(2));
    EXPECT_FALSE(item->MainUser->visible());
    EXPECT_TRUE(item->NguoiKhac->visible());
}

// The scroll view passed to Init becomes the drag target of three widgets, the row and both
// blocks, although only one block is visible after this draw.
TEST_F(ChatItemRow, DragsOnTheRowAndBothBlocksScrollTheList) {
    draw(chatMessage(1));
    EXPECT_EQ(row->dragTarget(), &scroll);
    EXPECT_EQ(item->BtnMain->dragTarget(), &scroll);
    EXPECT_EQ(item->BtnNguoiKhac->dragTarget(), &scroll);
}

// Tags, entities and line breaks must reach the label unchanged; stripping or interpreting them
// would alter what the sender wrote.
TEST_F(ChatItemRow, TextIsShownAsReceived) {
    const std::string content = "<b>bold</b> & <a href=\"x\">link</a>\nline two";
    draw(chatMessage(1, {{"content", content}}));
    EXPECT_EQ(item->lblContentKhac->text(), QString::fromStdString(content));
}

// ---- The like state ------------------------------------------------------------------

struct LikeCase {
    // Becomes the test's name after the same clean-up as in the layout table.
    const char* what;
    bool likedBefore;  // the list said the user liked it
    Json liker;        // customer_like_id of the event
    Json likeId;       // customer_chat_like_id of the event
    bool likedAfter;
};

class ChatItemLikeState : public ChatItemRow, public ::testing::WithParamInterface<LikeCase> {};

// The first draw is a list row and sets the like state from customer_chat_like_id. The second is
// an event for the same message, where that id counts only if customer_like_id is the user. With
// liked before, liker 47 and a null id, the heart therefore stays on.
TEST_P(ChatItemLikeState, FollowsOnlyTheUsersOwnLikes) {
    const LikeCase& c = GetParam();
    draw(chatMessage(7, {{"customer_chat_like_id", c.likedBefore ? Json(3) : Json(nullptr)}, {"like_count", 4}}));
    ASSERT_EQ(item->isLike, c.likedBefore);
    draw(chatMessage(7, {{"customer_like_id", c.liker}, {"customer_chat_like_id", c.likeId}, {"like_count", 9}}), true);
    EXPECT_EQ(item->isLike, c.likedAfter);
    EXPECT_EQ(item->lblLike->color(), c.likedAfter ? item->like : item->unLike);
    EXPECT_EQ(item->lblSoLike->text(), QStringLiteral("9")) << "the count always follows the event";
}

// An unknown liker changes nothing in either direction, and a liker sent as the text "42" still
// counts as the user.
INSTANTIATE_TEST_SUITE_P(
    ChatItemTable, ChatItemLikeState,
    ::testing::Values(LikeCase{"own like", false, 42, 12, true}, LikeCase{"own unlike", true, 42, nullptr, false},
                      LikeCase{"own like as text", false, "42", 12, true}, LikeCase{"other likes", false, 47, 12, false},
                      LikeCase{"other unlikes", true, 47, nullptr, true}, LikeCase{"liker unknown", true, nullptr, nullptr, true},
                      LikeCase{"liker unknown, liked", false, nullptr, 12, false}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Without the check flag the liker is ignored: message 1 was last liked by 47, yet its like id 5
// marks it as liked by the user. An id of 0 means not liked, just as null does. The second message
// is the user's own, so the colour is read from the own block's label.
TEST_F(ChatItemRow, AListRowTakesItsLikeStateWhoeverLiked) {
    draw(chatMessage(1, {{"customer_chat_like_id", 5}, {"customer_like_id", 47}}));
    EXPECT_TRUE(item->isLike);
    draw(chatMessage(2, {{"customer_id", 42}, {"customer_chat_like_id", 0}}));
    EXPECT_FALSE(item->isLike);
    EXPECT_EQ(item->lblLikeMain->color(), item->unLike);
}

// ---- Times ---------------------------------------------------------------------------

struct TimeCase {
    const char* createdAt;
    // Whole hours east of UTC, negative to the west; the test multiplies by 3600 because QTimeZone
    // takes seconds.
    int zoneHours;
    const char* shown;
};

class ChatItemTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ChatItemTime, ShowsSocketTimesInTheDevicesZone) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(ChatItem::formatTime(c.createdAt, QTimeZone(c.zoneHours * 3600)), QString::fromUtf8(c.shown)) << c.createdAt;
}

// Times are shown as day/month, three blanks, then the time, with fractions of a second dropped.
// An offset in the text is applied first: 06:20:05+02:00 is 04:20:05 UTC and so 11:20:05 at UTC+7.
// The zone can change the date too: 20:00 UTC on 31/12 is 03:00 on 01/01, and 01:00 on 01/03 at
// UTC-5 falls on 28/02. Text that is no valid time, such as month 13, gives an empty string.
INSTANTIATE_TEST_SUITE_P(ChatItemTable, ChatItemTime,
                         ::testing::Values(TimeCase{"2025-03-01T04:20:00Z", 7, "01/03   11:20:00"},
                                           TimeCase{"2025-03-01T04:20:00.250Z", 7, "01/03   11:20:00"},
                                           TimeCase{"2025-03-01T04:20:00", 7, "01/03   11:20:00"},  // no zone: UTC
                                           TimeCase{"2025-03-01 04:20:00", 7, "01/03   11:20:00"},
                                           TimeCase{"2025-03-01T06:20:05+02:00", 7, "01/03   11:20:05"},
                                           TimeCase{"2025-12-31T20:00:00Z", 7, "01/01   03:00:00"},
                                           TimeCase{"2025-03-01T01:00:00Z", -5, "28/02   20:00:00"},
                                           TimeCase{"2024-02-29T23:59:59Z", 0, "29/02   23:59:59"}, TimeCase{"yesterday", 7, ""},
                                           TimeCase{"", 7, ""}, TimeCase{"2025-13-01T00:00:00Z", 7, ""}),
                         md::test::namedBy([](const TimeCase& c) {
                             // The zone is part of the name so that one time tested in two zones
                             // would still give two names.
                             return std::string(c.createdAt) + " zone " + std::to_string(c.zoneHours);
                         }));

// The first draw puts a good time on the label; an unreadable one must clear it, or message 2
// would carry message 1's time.
TEST_F(ChatItemRow, AnUnreadableTimeLeavesNoOldTimeBehind) {
    draw(chatMessage(1));
    ASSERT_EQ(item->lblThoiGianKhac->text(), QStringLiteral("01/03   11:20:00"));
    draw(chatMessage(2, {{"created_at", "soon"}}));
    EXPECT_EQ(item->lblThoiGianKhac->text(), QString());
}

// ---- What the room's view reads -------------------------------------------------------

// The view reads each message through the list's roles, whatever the layout the message took, and
// hears of a redraw (a like) as a change of that row.
TEST_F(ChatItemRow, TheViewReadsTheMessageOfEitherLayoutThroughItsRoles) {
    // The unique_ptr still owns the item, so this shared_ptr gets a deleter that does nothing; the
    // default one would delete the item twice.
    row->setController(std::shared_ptr<ChatItem>(item.get(), [](ChatItem*) {}));
    RowModel* model = list.rowModel();
    declareWidgetRowRoles<ChatItem>(model);
    // Roles are looked up by name on each call, as their numbers are not fixed here. An unknown
    // name gives role -1.
    auto role = [&](const char* name) {
        const QHash<int, QByteArray> roles = model->roleNames();
        return model->data(model->index(0), roles.key(name, -1));
    };
    // The spy starts after the roles are declared, so it counts only what the draws send.
    QSignalSpy changed(model, &RowModel::dataChanged);
    draw(chatMessage(1, {{"customer_id", 42}, {"display_name", "Demo User"}, {"like_count", 3}, {"customer_chat_like_id", 9}}));
    // One draw changes many widgets but must reach the view as one change of the row.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(role("own").toBool());
    EXPECT_EQ(role("author").toString(), QStringLiteral("Demo User"));
    EXPECT_EQ(role("initial").toString(), QStringLiteral("D"));
    EXPECT_EQ(role("text").toString(), QStringLiteral("message 1"));
    EXPECT_EQ(role("time").toString(), QStringLiteral("01/03   11:20:00"));
    EXPECT_EQ(role("likes").toString(), QStringLiteral("3"));
    EXPECT_TRUE(role("likesShown").toBool());
    EXPECT_EQ(role("likeColor").value<QColor>(), ChatItem::kLike);
    // The button's name depends on the layout, because each block has its own like button.
    EXPECT_EQ(role("likeButton").toString(), QStringLiteral("BtnLikeMain"));

    draw(chatMessage(2, {{"customer_id", nullptr}, {"user_id", 5}, {"name", "Admin Lan"}}));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(role("own").toBool());
    EXPECT_TRUE(role("admin").toBool());
    EXPECT_EQ(role("author").toString(), QStringLiteral("Admin Lan"));
    EXPECT_EQ(role("authorColor").value<QColor>(), ChatItem::kNameAdmin);
    EXPECT_EQ(role("bubbleColor").value<QColor>(), ChatItem::kColorAdmin);
    EXPECT_EQ(role("text").toString(), QStringLiteral("message 2"));
    // The default like_count of 0 applies here, so this also shows the count of the previous
    // message being withdrawn.
    EXPECT_FALSE(role("likesShown").toBool());
    EXPECT_EQ(role("likeButton").toString(), QStringLiteral("BtnLike"));
    EXPECT_FALSE(model->roleNames().values().contains("row")) << "the view gets no widget";
}

// ---- Outgoing texts ------------------------------------------------------------------

TEST(ChatItemOutgoing, MessageAndLikeTextsAreCompactJson) {
    // The texts are compared byte for byte, which fixes the order of the keys and the absence of
    // blanks.
    EXPECT_EQ(EventChat({42, "hello"}).toJson(), R"({"customer_id":42,"chat_content":"hello"})");
    // A like request carries its numbers as quoted text, unlike the chat message above, whose
    // customer_id is a plain number.
    EXPECT_EQ(likeRequestJson(42, 7, 1), R"({"customer_id":"42","id":"7","is_like":"1"})");
    EXPECT_EQ(likeRequestJson(-3, 2147483647, 0), R"({"customer_id":"-3","id":"2147483647","is_like":"0"})");
    // The text contains quotes, a backslash, control characters and something that looks like
    // another customer_id. Parsed back, the object must still have two members and the sender 42,
    // so the text has not broken out of its string.
    const std::string tricky = "say \"hi\" \\ {\"customer_id\":1}\n\ttab ✓ Việt";
    const Json back = Json::parse(EventChat({42, tricky}).toJson());
    EXPECT_EQ(back.at("chat_content"), tricky) << "the text survives escaping";
    EXPECT_EQ(back.at("customer_id"), 42);
    EXPECT_EQ(back.size(), 2u);
    // The byte 0xFF never occurs in UTF-8, and a strict JSON writer throws on it.
    EXPECT_NO_THROW(EventChat({1, std::string("bad \xff byte")}).toJson()) << "invalid UTF-8 is repaired, not thrown";
}

}  // namespace
}  // namespace md
