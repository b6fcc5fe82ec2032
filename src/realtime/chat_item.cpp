/*
 * Shows one chat message as a list row. The table declares two alternative blocks of widgets, one
 * for the user's own messages and one for everybody else's, together with the roles a view reads.
 * Init picks the block, fills it from the message and announces the change. It also keeps the
 * message and its like state, which OnLikeMessage needs when a like button is tapped.
 */
#include "realtime/chat_item.h"

#include "core/panel_manager.h"
#include "platform/clock.h"
#include "platform/color.h"
#include "platform/format.h"
#include "realtime/panel_chat.h"

#include <cmath>

namespace md {

namespace {

// money / unit to the nearest whole number, halves up; in integers, so that counts beyond a double's
// 53 bits round exactly. money is positive.
QString grouped(int64_t money, int64_t unit) {
    // Adding half the unit before dividing rounds halves up: 1,500 by 1,000 gives (1,500 + 500) /
    // 1,000 = 2. The sum is unsigned because a value near the int64 limit plus half a unit would
    // overflow a signed one.
    return formatCoins(int64_t((uint64_t(money) + uint64_t(unit) / 2) / uint64_t(unit)));
}

}  // namespace

using K = Widget::Kind;
using W = ScreenWidget<ChatItem>;

// Both layouts start hidden; Init shows the message's own.
const ScreenTable<ChatItem> ChatItem::table = [] {
    // The like buttons are bound to no field. Both run the same operation, so a tap does not
    // depend on which block is shown.
    ScreenTable<ChatItem> t{
        "ChatItem",
        {
            // The user's own message: text on the right, badge beside it.
            W{"MainUser", K::Panel, &ChatItem::MainUser}.startHidden(),
            {"MainUser/BtnMain", K::Panel, &ChatItem::BtnMain},
            W{"MainUser/TxtCircleMain", K::Sprite, &ChatItem::TxtCircleMain}.withSprite(QStringLiteral("circle")),
            {"MainUser/TxtCircleMain/lbltenMain", K::Label, &ChatItem::lbltenMain},
            {"MainUser/lblFullTenMain", K::Label, &ChatItem::lblFullTenMain},
            {"MainUser/lblThoigianMain", K::Label, &ChatItem::lblThoigianMain},
            {"MainUser/lblContentMain", K::Label, &ChatItem::lblContentMain},
            {"MainUser/BtnLikeMain", K::Button, nullptr, MD_OP(ChatItem, OnLikeMessage)},
            {"MainUser/BtnLikeMain/lblLikeMain", K::Label, &ChatItem::lblLikeMain},
            {"MainUser/lblSoLikeMain", K::Label, &ChatItem::lblSoLikeMain},
            // Someone else's message, staff and administrators included.
            W{"NguoiKhac", K::Panel, &ChatItem::NguoiKhac}.startHidden(),
            W{"NguoiKhac/BgAdmin", K::Sprite, &ChatItem::BgAdmin}.withSprite(QStringLiteral("bubble")),
            {"NguoiKhac/BtnNguoiKhac", K::Panel, &ChatItem::BtnNguoiKhac},
            W{"NguoiKhac/TxtCircle", K::Sprite, &ChatItem::TxtCircle}.withSprite(QStringLiteral("circle")),
            {"NguoiKhac/TxtCircle/lblten", K::Label, &ChatItem::lblten},
            W{"NguoiKhac/AdSprite", K::Sprite, &ChatItem::AdSprite}.withSprite(QStringLiteral("admin")).startHidden(),
            {"NguoiKhac/lblTenNguoiKhac", K::Label, &ChatItem::lblTenNguoiKhac},
            {"NguoiKhac/lblThoiGianKhac", K::Label, &ChatItem::lblThoiGianKhac},
            {"NguoiKhac/lblContentKhac", K::Label, &ChatItem::lblContentKhac},
            {"NguoiKhac/BtnLike", K::Button, nullptr, MD_OP(ChatItem, OnLikeMessage)},
            {"NguoiKhac/BtnLike/lblLike", K::Label, &ChatItem::lblLike},
            {"NguoiKhac/lblSoLike", K::Label, &ChatItem::lblSoLike},
        }};
    // What the view reads: the message as its layout shows it.
    t.roles = {
        rowRole<ChatItem>("own", &ChatItem::own),
        rowRole<ChatItem>("admin", &ChatItem::admin),
        rowRole<ChatItem>("author", &ChatItem::author),
        rowRole<ChatItem>("authorColor", &ChatItem::authorColor),
        rowRole<ChatItem>("initial", &ChatItem::initial),
        rowRole<ChatItem>("badgeColor", &ChatItem::badgeColor),
        rowRole<ChatItem>("time", &ChatItem::time),
        rowRole<ChatItem>("text", &ChatItem::text),
        rowRole<ChatItem>("bubbleColor", &ChatItem::bubbleColor),
        rowRole<ChatItem>("likes", &ChatItem::likes),
        rowRole<ChatItem>("likesShown", &ChatItem::likesShown),
        rowRole<ChatItem>("likeColor", &ChatItem::likeColor),
        rowRole<ChatItem>("likeButton", &ChatItem::likeButton),
    };
    return t;
}();

Widget* ChatItem::BuildRow(Widget* parent) { return buildRow(table, parent); }

ChatItem::ChatItem(PanelManager& app, Widget* row) : app_(app), row_(row) {
    // Binding comes first: the colours below are set through the widget fields it fills.
    bindRow(table, *this, row);
    lblLike->setColor(unLike);
    lblLikeMain->setColor(unLike);
    BgAdmin->setColor(ColoNormal);
}

// The staff test comes first, so a positive user_id wins even when customer_id is the user's own.
// While the own id is unknown no message counts as Own.
ChatItem::Layout ChatItem::chooseLayout(const ItemChat& item, std::optional<int32_t> ownId) {
    if (item.user_id && *item.user_id > 0) return Layout::Staff;
    if (item.customer_id && ownId && *item.customer_id == *ownId) return Layout::Own;
    return Layout::Other;
}

// Accepts a date alone or a date with a time, parted by a blank or a T. "2024-03-05 07:08:09"
// becomes "2024-03-05T07:08:09" and is taken as UTC, while a text with its own offset keeps it.
// Anything shorter than ten characters or unparsable gives none.
std::optional<QDateTime> ChatItem::readTime(const std::string& createdAt) {
    QString s = QString::fromStdString(createdAt).trimmed();
    if (s.size() < 10) return std::nullopt;
    if (s.size() > 10 && s[10] == QLatin1Char(' ')) s[10] = QLatin1Char('T');
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid()) return std::nullopt;
    // Without a zone designator the time is UTC.
    if (t.timeSpec() == Qt::LocalTime) t = QDateTime(t.date(), t.time(), QTimeZone::utc());
    return t;
}

QString ChatItem::formatTime(const std::string& createdAt, const QTimeZone& zone) {
    const auto t = readTime(createdAt);
    // An unreadable time leaves the label blank.
    if (!t) return {};
    return formatDateTime(t->toTimeZone(zone), u"dd/MM   HH:mm:ss");
}

// Amounts below a million are written in full. Above that each suffix starts at a thousand of its
// unit, so at least four digits remain: 1,000,000 gives 1000 and K, 1,234,567 rounds to 1235 and
// K.
QString ChatItem::Format_TienChu(int64_t money) {
    if (money <= 0) return QStringLiteral("0");
    if (money < 1'000'000) return formatCoins(money);
    if (money < 1'000'000'000) return grouped(money, 1'000) + QLatin1Char('K');
    if (money < 1'000'000'000'000) return grouped(money, 1'000'000) + QLatin1Char('M');
    return grouped(money, 1'000'000'000) + QLatin1Char('B');
}

void ChatItem::Init(const ItemChat& item, Widget* scroll, bool check) {
    // 1. What every message starts from.
    MainUser->hide();
    // Both blocks are hidden and the administrator look undone first, because the later steps only
    // switch things on. Without this, a row filled a second time could show both blocks or keep
    // the administrator's colours and sprite.
    NguoiKhac->hide();
    BtnMain->setDragTarget(scroll);
    BtnNguoiKhac->setDragTarget(scroll);
    lblTenNguoiKhac->setColor(kNameNormal);
    // Kept because a later tap needs the message id.
    data = item;
    BgAdmin->setColor(ColoNormal);
    TxtCircle->show();
    lblten->show();
    AdSprite->hide();

    // 2. The layout and its widgets.
    const std::optional<int32_t> ownId = app_.UserInfo ? std::optional<int32_t>(app_.UserInfo->Id) : std::nullopt;
    layout_ = chooseLayout(item, ownId);
    const bool own = layout_ == Layout::Own;
    // Staff and Other share one block; the pointers below let the remaining steps ignore which
    // block is in use.
    Widget* block = own ? MainUser : NguoiKhac;
    Widget* content = own ? lblContentMain : lblContentKhac;
    Widget* time = own ? lblThoigianMain : lblThoiGianKhac;
    Widget* name = own ? lblFullTenMain : lblTenNguoiKhac;
    Widget* initial = own ? lbltenMain : lblten;
    Widget* badge = own ? TxtCircleMain : TxtCircle;
    Widget* count = own ? lblSoLikeMain : lblSoLike;
    Widget* caption = own ? lblLikeMain : lblLike;
    block->show();

    // 3.-5. Text, time and name.
    content->setText(QString::fromStdString(item.content));
    time->setText(formatTime(item.created_at, app_.platform().clock.zone()));
    QString initialFrom;
    if (layout_ == Layout::Staff) {
        initialFrom = QString::fromStdString(item.name);
        name->setText(initialFrom);
    } else {
        const QString author = QString::fromStdString(item.authorName());
        name->setText(author);
        // Trimmed so that a leading blank does not become the initial. A name of blanks alone
        // turns empty here, and step 7 then leaves the badge letter as it was.
        initialFrom = (layout_ == Layout::Other && item.display_name.empty()) ? author.trimmed() : author;
    }

    // 6. Administrators.
    if (layout_ == Layout::Staff && QString::fromStdString(item.name).toLower().contains(QLatin1String("admin"))) {
        lblTenNguoiKhac->setColor(kNameAdmin);
        BgAdmin->setColor(ColorAdmin);
        TxtCircle->hide();
        lblten->hide();
        AdSprite->show();
    }

    // 7. Initial; an empty name keeps the one shown.
    if (!initialFrom.isEmpty()) initial->setText(initialOf(initialFrom));

    // 8. Badge colour; a text that does not parse keeps the colour shown.
    if (const auto c = parseHtmlColor(QString::fromStdString(item.customer_color))) badge->setColor(*c);

    // 9. Like count.
    if (item.like_count && *item.like_count > 0) {
        count->setText(Format_TienChu(*item.like_count));
        count->show();
    } else {
        count->hide();
    }

    // 10. Like state; a like event by someone else leaves the user's own state alone.
    const bool someoneElse = !item.customer_like_id || !ownId || *item.customer_like_id != *ownId;
    // With check set, the state is read only when the like came from this user. For own id 5 and
    // customer_like_id 8, only the count above changes and the heart colour stays. A missing id on
    // either side also counts as someone else. With check unset the state is always read.
    if (!(check && someoneElse)) {
        isLike = item.customer_chat_like_id && *item.customer_chat_like_id > 0;
        caption->setColor(isLike ? like : unLike);
    }

    // 11. Drags on the row scroll the list.
    row_->setDragTarget(scroll);
    // Comes last, so that a view rereading the roles finds every field already updated.
    row_->rowChanged();
}

void ChatItem::OnLikeMessage() {
    // Asks for the opposite of the present state: 0 when liked, 1 when not. isLike is not touched
    // here; Init sets it from a message. Without a chat panel the tap does nothing.
    if (app_.PanelChat) app_.PanelChat->OnLikeMessage(data.id, isLike ? 0 : 1);
}

}  // namespace md
