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
    return formatCoins(int64_t((uint64_t(money) + uint64_t(unit) / 2) / uint64_t(unit)));
}

}  // namespace

Widget* ChatItem::BuildRow(Widget* parent) {
    using K = Widget::Kind;
    auto* row = new Widget(K::Panel, QStringLiteral("ChatItem"));

    // The user's own message: text on the right, badge beside it.
    auto* own = new Widget(K::Panel, QStringLiteral("MainUser"), row);
    new Widget(K::Panel, QStringLiteral("BtnMain"), own);
    auto* circleMain = new Widget(K::Sprite, QStringLiteral("TxtCircleMain"), own);
    circleMain->setSprite(QStringLiteral("circle"));
    new Widget(K::Label, QStringLiteral("lbltenMain"), circleMain);
    new Widget(K::Label, QStringLiteral("lblFullTenMain"), own);
    new Widget(K::Label, QStringLiteral("lblThoigianMain"), own);
    new Widget(K::Label, QStringLiteral("lblContentMain"), own);
    auto* likeMain = new Widget(K::Button, QStringLiteral("BtnLikeMain"), own);
    new Widget(K::Label, QStringLiteral("lblLikeMain"), likeMain);
    new Widget(K::Label, QStringLiteral("lblSoLikeMain"), own);

    // Someone else's message, staff and administrators included.
    auto* other = new Widget(K::Panel, QStringLiteral("NguoiKhac"), row);
    auto* bg = new Widget(K::Sprite, QStringLiteral("BgAdmin"), other);
    bg->setSprite(QStringLiteral("bubble"));
    new Widget(K::Panel, QStringLiteral("BtnNguoiKhac"), other);
    auto* circle = new Widget(K::Sprite, QStringLiteral("TxtCircle"), other);
    circle->setSprite(QStringLiteral("circle"));
    new Widget(K::Label, QStringLiteral("lblten"), circle);
    auto* ad = new Widget(K::Sprite, QStringLiteral("AdSprite"), other);
    ad->setSprite(QStringLiteral("admin"));
    ad->hide();
    new Widget(K::Label, QStringLiteral("lblTenNguoiKhac"), other);
    new Widget(K::Label, QStringLiteral("lblThoiGianKhac"), other);
    new Widget(K::Label, QStringLiteral("lblContentKhac"), other);
    auto* likeOther = new Widget(K::Button, QStringLiteral("BtnLike"), other);
    new Widget(K::Label, QStringLiteral("lblLike"), likeOther);
    new Widget(K::Label, QStringLiteral("lblSoLike"), other);

    own->hide();
    other->hide();
    parent->append(row);
    return row;
}

ChatItem::ChatItem(PanelManager& app, Widget* row)
    : MainUser(row->require(QStringLiteral("MainUser"))),
      NguoiKhac(row->require(QStringLiteral("NguoiKhac"))),
      lblContentMain(row->require(QStringLiteral("lblContentMain"))),
      lblContentKhac(row->require(QStringLiteral("lblContentKhac"))),
      lblThoigianMain(row->require(QStringLiteral("lblThoigianMain"))),
      lblThoiGianKhac(row->require(QStringLiteral("lblThoiGianKhac"))),
      lblTenNguoiKhac(row->require(QStringLiteral("lblTenNguoiKhac"))),
      lblFullTenMain(row->require(QStringLiteral("lblFullTenMain"))),
      lblSoLikeMain(row->require(QStringLiteral("lblSoLikeMain"))),
      lblSoLike(row->require(QStringLiteral("lblSoLike"))),
      lblLikeMain(row->require(QStringLiteral("lblLikeMain"))),
      lblLike(row->require(QStringLiteral("lblLike"))),
      lblten(row->require(QStringLiteral("lblten"))),
      TxtCircle(row->require(QStringLiteral("TxtCircle"))),
      lbltenMain(row->require(QStringLiteral("lbltenMain"))),
      TxtCircleMain(row->require(QStringLiteral("TxtCircleMain"))),
      BtnMain(row->require(QStringLiteral("BtnMain"))),
      BtnNguoiKhac(row->require(QStringLiteral("BtnNguoiKhac"))),
      AdSprite(row->require(QStringLiteral("AdSprite"))),
      BgAdmin(row->require(QStringLiteral("BgAdmin"))),
      app_(app),
      row_(row) {
    lblLike->setColor(unLike);
    lblLikeMain->setColor(unLike);
    BgAdmin->setColor(ColoNormal);
    for (const char* button : {"BtnLike", "BtnLikeMain"}) row->require(QString::fromLatin1(button))->setAction([this] { OnLikeMessage(); });
}

ChatItem::Layout ChatItem::chooseLayout(const ItemChat& item, std::optional<int32_t> ownId) {
    if (item.user_id && *item.user_id > 0) return Layout::Staff;
    if (item.customer_id && ownId && *item.customer_id == *ownId) return Layout::Own;
    return Layout::Other;
}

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
    if (!t) return {};
    return formatDateTime(t->toTimeZone(zone), u"dd/MM   HH:mm:ss");
}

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
    NguoiKhac->hide();
    BtnMain->setDragTarget(scroll);
    BtnNguoiKhac->setDragTarget(scroll);
    lblTenNguoiKhac->setColor(kNameNormal);
    data = item;
    BgAdmin->setColor(ColoNormal);
    TxtCircle->show();
    lblten->show();
    AdSprite->hide();

    // 2. The layout and its widgets.
    const std::optional<int32_t> ownId = app_.UserInfo ? std::optional<int32_t>(app_.UserInfo->Id) : std::nullopt;
    layout_ = chooseLayout(item, ownId);
    const bool own = layout_ == Layout::Own;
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
    if (!(check && someoneElse)) {
        isLike = item.customer_chat_like_id && *item.customer_chat_like_id > 0;
        caption->setColor(isLike ? like : unLike);
    }

    // 11. Drags on the row scroll the list.
    row_->setDragTarget(scroll);
}

void ChatItem::OnLikeMessage() {
    if (app_.PanelChat) app_.PanelChat->OnLikeMessage(data.id, isLike ? 0 : 1);
}

}  // namespace md
