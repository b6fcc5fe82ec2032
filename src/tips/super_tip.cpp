/*
 * Holds the state of one super-tip row and turns it into what the table's widgets show. Init
 * copies the record, starts the icon and chooses the look; the accessors named in the table read
 * that state, and changed() announces a new one. The icon's completion and the unlock callback
 * come in later and update the same row.
 */
#include "tips/super_tip.h"

#include "core/panel_manager.h"
#include "platform/format.h"
#include "tips/panel_super_tip.h"

#include <stdexcept>

namespace md {

using K = Widget::Kind;
using W = ScreenWidget<SuperTip>;

// The two panels exclude each other: only an Is_pin of 1 shows obSuperTip, and a row without data
// counts as unpinned. Both draw the same picture, at a fixed 100 by 100 when pinned and at
// pictureSize otherwise.
const ScreenTable<SuperTip> SuperTip::table{
    "SuperTip",
    withTipButton<SuperTip>(
        {
            W{"icon", K::Sprite}.withSprite(QStringLiteral("icon_supertip")).shown("builtInIcon", &SuperTip::builtInIcon),
            W{"obThuong", K::Panel}.shown("unpinned", [](const SuperTip& r) { return !r.pinned(); }),
            W{"obThuong/IconTexture", K::Texture}
                .shown("textureShown", &SuperTip::textureShown)
                .sprite("picture", &SuperTip::picture)
                .size("pictureSize", &SuperTip::pictureSize),
            W{"obThuong/lblLoaiTip", K::Label}.text("title", &SuperTip::title),
            W{"obSuperTip", K::Panel}.shown("pinned", &SuperTip::pinned),
            W{"obSuperTip/PinIconTexture", K::Texture}.withSize(100, 100).sprite("picture", &SuperTip::picture),
            W{"obSuperTip/lblPin", K::Label}.text("title", &SuperTip::title),
        },
        MD_OP(SuperTip, ClickBuy), "BtnBuy", false)};

SuperTip::SuperTip(PanelManager& app)
    : app_(app), unlock_(app, UnlockKind{QStringLiteral("VIEW_SUPER_TIP"), QStringLiteral("BUY_SUPER_TIP")}, *this, [this] {
          look_ = TipLook::Unlocked;
          changed();
      }) {}

QString SuperTip::formatPrice() const { return formatCoins(data->Price); }

// Row 2, for example, stands at x 366 and y -50 - 120 * 2 = -290.
void SuperTip::showOn(Widget& row) const { row.setPos(PanelSuperTip::rowPosition(index())); }

void SuperTip::Init(const DataSuperTip& record) {
    data = record;
    SetIcon(QString::fromStdString(record.Icon));
    const int customerType = app_.UserInfo ? app_.UserInfo->CustomerType : 0;
    // The kept copies are asked about only while logged out; a login short-circuits that test to
    // false.
    look_ = choosePaidLook(record, app_.IsLogin, customerType, !app_.IsLogin && app_.offline().keeps(record.Id));
    changed();
}

void SuperTip::ShowBuiltInIcon() {
    textureShown_ = false;
    builtInIcon_ = true;
    changed();
}

void SuperTip::SetIcon(const QString& path) {
    if (path.isEmpty()) {
        ShowBuiltInIcon();
        return;
    }
    const QString address = app_.url + path;
    IImageLoader* images = app_.platform().images;
    if (!address.contains(QLatin1String("http")) || !images) {
        ShowBuiltInIcon();
        return;
    }
    // Stored before the load starts, because the completion looks the picture up by this address.
    iconAddress_ = address;
    // The row may be gone when the image comes; then the completion does nothing.
    iconLoad = images->load(address, kImageCacheLife, [alive = liveness(), this](QImage image) {
        if (!alive.expired()) onAnhLoaded(image);
    });
}

void SuperTip::onAnhLoaded(const QImage& image) {
    try {
        if (isFailureImage(image) || image.isNull()) {
            ShowBuiltInIcon();
            return;
        }
        IImageLoader* images = app_.platform().images;
        picture_ = images ? images->source(iconAddress_) : QString();
        // Both sides must be under 100: a 64 by 64 icon takes its own size, while 100 by 40 leaves
        // pictureSize_ as it was.
        if (image.width() < kNativeSizeBelow && image.height() < kNativeSizeBelow) pictureSize_ = image.size();
        builtInIcon_ = false;
        changed();
    } catch (const std::exception&) {
        // The row keeps what it showed.
    }
}

// Reads data unchecked, so a caller must first make sure a record is there.
UnlockTip SuperTip::unlockTip() const {
    // A super tip is always paid for (it has no free look).
    return UnlockTip{data->Id, data->Price, data->IsFee, QString::fromStdString(data->Title), true};
}

void SuperTip::ClickBuy() {
    if (!data) return;
    unlock_.View(unlockTip());
}

void SuperTip::ClickBuyTip() {
    if (!data) return;
    unlock_.Pay(unlockTip());
}

}  // namespace md
