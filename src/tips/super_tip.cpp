/*
 * Fills one row of the super-tip list and passes its button taps to the unlock flow. Init stores
 * the record, sets the icon and picks the priced or unlocked look; what a tap sends is taken from
 * that stored record, so a tap before Init does nothing. A remote icon arrives later in
 * onAnhLoaded, reached through a guarded pointer to the row. Both the normal and the pinned style
 * receive the title, and Init shows one of the two.
 */
#include "tips/super_tip.h"

#include "core/panel_manager.h"
#include "platform/format.h"
#include "tips/tip_looks.h"

#include <QPointer>
#include <stdexcept>

namespace md {

using K = Widget::Kind;
using W = ScreenWidget<SuperTip>;

const ScreenTable<SuperTip> SuperTip::table{"SuperTip", {
    W{"icon", K::Sprite, &SuperTip::icon}.withSprite(QStringLiteral("icon_supertip")),
    {"obThuong", K::Panel, &SuperTip::obThuong},
    W{"obThuong/IconTexture", K::Texture, &SuperTip::IconTexture}.withSize(100, 100),
    {"obThuong/lblLoaiTip", K::Label, &SuperTip::lblLoaiTip},
    {"obSuperTip", K::Panel, &SuperTip::obSuperTip},
    W{"obSuperTip/PinIconTexture", K::Texture, &SuperTip::PinIconTexture}.withSize(100, 100),
    {"obSuperTip/lblPin", K::Label, &SuperTip::lblPin},
    {"BtnBuy", K::Button, &SuperTip::BtnBuy, MD_OP(SuperTip, ClickBuy)},
    {"BtnBuy/BgBtnNap", K::Sprite, &SuperTip::BgBtnNap},
    {"BtnBuy/lblTien", K::Label, &SuperTip::lblTien},
    {"BtnBuy/SeeLabel", K::Label, &SuperTip::SeeLabel},
}};

Widget* SuperTip::BuildRow(Widget* parent) { return buildRow(table, parent); }

SuperTip::SuperTip(PanelManager& app, Widget* row)
    : app_(app),
      row_(row),
      unlock_(app, UnlockKind{QStringLiteral("VIEW_SUPER_TIP"), QStringLiteral("BUY_SUPER_TIP")}, row,
              // A super-tip row has no free caption.
              [this] { applyLook(TipLook::Unlocked, lblTien, SeeLabel, nullptr, BgBtnNap); }) {
    // The restyle lambda above reads the widget pointers when it runs, not when it is made, so it
    // can be created before they are bound here.
    bindRow(table, *this, row);
}

void SuperTip::Init(const DataSuperTip& record, Widget* scroll) {
    data = record;
    SetIcon(QString::fromStdString(record.Icon));
    lblTien->setText(formatCoins(record.Price));
    const QString title = QString::fromStdString(record.Title);
    lblLoaiTip->setText(title);
    lblPin->setText(title);
    icon->setSize(QSizeF());  // its own pixel size
    const int customerType = app_.UserInfo ? app_.UserInfo->CustomerType : 0;
    applyLook(choosePaidLook(record, app_.IsLogin, customerType, !app_.IsLogin && app_.offline().keeps(record.Id)), lblTien, SeeLabel, nullptr, BgBtnNap);
    const bool pinned = record.Is_pin == 1;
    obThuong->setVisible(!pinned);
    obSuperTip->setVisible(pinned);
    row_->setDragTarget(scroll);
}

void SuperTip::ShowBuiltInIcon() {
    IconTexture->hide();
    icon->show();
}

// Falls back to the built-in icon for an empty path, for a joined address that has no "http" in
// it, and when the platform has no image loader.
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
    // Kept before the load starts, because onAnhLoaded asks the loader for the picture's source by
    // this address.
    iconAddress_ = address;
    // The row may be gone when the image comes; then the completion finds no row and does nothing.
    QPointer<Widget> row(row_);
    iconLoad = images->load(address, kImageCacheLife, [row](QImage image) {
        if (!row) return;
        if (auto* self = row->controller<SuperTip>()) self->onAnhLoaded(image);
    });
}

void SuperTip::onAnhLoaded(const QImage& image) {
    try {
        if (isFailureImage(image) || image.isNull()) {
            ShowBuiltInIcon();
            return;
        }
        IImageLoader* images = app_.platform().images;
        const QString source = images ? images->source(iconAddress_) : QString();
        IconTexture->setSprite(source);
        // Both sides must be below 100: a 64x64 picture is shown at 64x64, while a 100x40 one
        // leaves the widget's size as it is. The pinned icon is not resized.
        if (image.width() < kNativeSizeBelow && image.height() < kNativeSizeBelow) IconTexture->setSize(image.size());
        PinIconTexture->setSprite(source);
        icon->hide();
    } catch (const std::exception&) {
        // The row keeps what it showed.
    }
}

// Reads data without testing it, so callers must check that Init has run.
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
