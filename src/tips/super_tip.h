#pragma once
// One row of the super-tip list: icon, title and the unlock button, in a normal or pinned style.
#include "core/screen.h"
#include "platform/image_loader.h"
#include "tips/data_super_tip.h"
#include "tips/tip_looks.h"
#include "tips/tip_unlock.h"

#include <QImage>
#include <QSizeF>
#include <optional>

namespace md {

class PanelManager;

class SuperTip : public TableRow<SuperTip> {
public:
    explicit SuperTip(PanelManager& app);

    std::optional<DataSuperTip> data;
    IImageLoader::Handle iconLoad = 0;  // the icon download in progress, 0 when none was started

    void Init(const DataSuperTip& record);
    void SetIcon(const QString& path);
    void onAnhLoaded(const QImage& image);
    void ClickBuy();
    void ClickBuyTip();

    // What the row shows (its roles).
    QString title() const { return data ? QString::fromStdString(data->Title) : QString(); }
    bool pinned() const { return data && data->Is_pin == 1; }
    bool builtInIcon() const { return builtInIcon_; }    // the built-in icon instead of the server's
    bool textureShown() const { return textureShown_; }  // the normal style's picture
    QString picture() const { return picture_; }         // the server's icon, once it came
    QSizeF pictureSize() const { return pictureSize_; }  // the normal style's picture's size
    QString price() const { return data ? formatPrice() : QString(); }
    TipLook look() const { return look_; }
    // Rows stand under the list by position.
    void showOn(Widget& row) const;

    // Icons up to this size are shown at their own size; larger ones take IconTexture's size.
    static constexpr int kNativeSizeBelow = 100;
    static const ScreenTable<SuperTip> table;

private:
    QString formatPrice() const;
    void ShowBuiltInIcon();
    UnlockTip unlockTip() const;
    PanelManager& app_;
    QString iconAddress_;
    TipLook look_ = TipLook::Priced;
    bool builtInIcon_ = true;
    bool textureShown_ = true;
    QString picture_;
    QSizeF pictureSize_{kNativeSizeBelow, kNativeSizeBelow};
    TipUnlock unlock_;
};

}  // namespace md
