#pragma once
// One row of the chat room: the user's own message, another customer's, or a staff message (styled
// as an administrator's when the staff name says so).
#include "core/screen.h"
#include "realtime/item_chat.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace md {

class PanelManager;
class Widget;

class ChatItem {
public:
    ChatItem(PanelManager& app, Widget* row);

    Widget* MainUser = nullptr;
    Widget* NguoiKhac = nullptr;
    Widget* lblContentMain = nullptr;
    Widget* lblContentKhac = nullptr;
    Widget* lblThoigianMain = nullptr;
    Widget* lblThoiGianKhac = nullptr;
    Widget* lblTenNguoiKhac = nullptr;
    Widget* lblFullTenMain = nullptr;
    ItemChat data;
    Widget* lblSoLikeMain = nullptr;
    Widget* lblSoLike = nullptr;
    Widget* lblLikeMain = nullptr;
    Widget* lblLike = nullptr;
    QColor like = kLike;
    QColor unLike = kUnLike;
    Widget* lblten = nullptr;
    Widget* TxtCircle = nullptr;
    Widget* lbltenMain = nullptr;
    Widget* TxtCircleMain = nullptr;
    bool isLike = false;
    Widget* BtnMain = nullptr;
    Widget* BtnNguoiKhac = nullptr;
    QColor ColorAdmin = kColorAdmin;
    QColor ColoNormal = kColoNormal;
    Widget* AdSprite = nullptr;
    Widget* BgAdmin = nullptr;

    enum class Layout { Staff, Own, Other };

    // Draws `item`; `check` is true only when redrawing for a like event.
    void Init(const ItemChat& item, Widget* scroll, bool check);
    // The like button: like, or unlike when the message counts as liked.
    void OnLikeMessage();
    Layout layout() const { return layout_; }
    Widget* row() const { return row_; }

    // What the room's view shows of the message (its roles), from the layout the message took.
    bool own() const { return MainUser->visible(); }
    bool admin() const { return AdSprite->visible(); }
    QString author() const { return (own() ? lblFullTenMain : lblTenNguoiKhac)->text(); }
    QColor authorColor() const { return lblTenNguoiKhac->color(); }
    QString initial() const { return (own() ? lbltenMain : lblten)->text(); }
    QColor badgeColor() const { return (own() ? TxtCircleMain : TxtCircle)->color(); }
    QString time() const { return (own() ? lblThoigianMain : lblThoiGianKhac)->text(); }
    QString text() const { return (own() ? lblContentMain : lblContentKhac)->text(); }
    QColor bubbleColor() const { return BgAdmin->color(); }
    QString likes() const { return (own() ? lblSoLikeMain : lblSoLike)->text(); }
    bool likesShown() const { return (own() ? lblSoLikeMain : lblSoLike)->visible(); }
    QColor likeColor() const { return (own() ? lblLikeMain : lblLike)->color(); }
    // The like button of the message's layout (what a tap on the row's like control presses).
    QString likeButton() const { return own() ? QStringLiteral("BtnLikeMain") : QStringLiteral("BtnLike"); }

    // Like counts: up to 999,999 written out, then K from a million, M from a billion, B from a
    // trillion; 0 or less gives "0".
    static QString Format_TienChu(int64_t money);
    // The layout a message takes for the account `ownId` (none when logged out).
    static Layout chooseLayout(const ItemChat& item, std::optional<int32_t> ownId);
    // A socket time in the device's zone, "dd/MM   HH:mm:ss"; empty when the text is not a time.
    static QString formatTime(const std::string& createdAt, const QTimeZone& zone);
    static std::optional<QDateTime> readTime(const std::string& createdAt);

    // The row's widgets, built whole and then placed as the last child of `parent`.
    static Widget* BuildRow(Widget* parent);
    static const ScreenTable<ChatItem> table;

    // Colours of the screen definition.
    static inline const QColor kLike{0x22, 0xC5, 0x5E, 0xFF};
    static inline const QColor kUnLike{0x9D, 0xB0, 0xCC, 0xFF};
    static inline const QColor kColorAdmin{0x4A, 0x36, 0x0C, 0xFF};
    static inline const QColor kColoNormal{0x16, 0x26, 0x3F, 0xFF};
    static inline const QColor kNameNormal{0x99, 0x99, 0x99, 0xFF};  // "#999999FF"
    static inline const QColor kNameAdmin{0xFF, 0xC4, 0x00, 0xFF};   // "#FFC400FF"

private:
    PanelManager& app_;
    Widget* row_ = nullptr;
    Layout layout_ = Layout::Other;
};

}  // namespace md
