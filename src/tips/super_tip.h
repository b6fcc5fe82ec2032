#pragma once
// One row of the super-tip list: icon, title and the unlock button, in a normal or pinned style.
#include "core/screen.h"
#include "platform/image_loader.h"
#include "tips/data_super_tip.h"
#include "tips/tip_unlock.h"

#include <QImage>
#include <optional>

namespace md {

class PanelManager;
class Widget;

class SuperTip {
public:
    SuperTip(PanelManager& app, Widget* row);

    std::optional<DataSuperTip> data;
    Widget* icon = nullptr;  // the built-in icon
    Widget* IconTexture = nullptr;  // the remote icon, normal style
    Widget* PinIconTexture = nullptr;  // the remote icon, pinned style
    Widget* lblLoaiTip = nullptr;  // title, normal style
    Widget* lblPin = nullptr;  // title, pinned style
    Widget* lblTien = nullptr;
    Widget* SeeLabel = nullptr;
    Widget* BgBtnNap = nullptr;
    Widget* BtnBuy = nullptr;
    Widget* obThuong = nullptr;  // the normal style's widgets
    Widget* obSuperTip = nullptr;  // the pinned style's widgets
    IImageLoader::Handle iconLoad = 0;  // the icon download in progress, 0 when none was started

    void Init(const DataSuperTip& record, Widget* scroll);
    void SetIcon(const QString& path);
    void onAnhLoaded(const QImage& image);
    void ClickBuy();
    void ClickBuyTip();

    // Icons up to this size are shown at their own size; larger ones take IconTexture's size.
    static constexpr int kNativeSizeBelow = 100;
    static Widget* BuildRow(Widget* parent);
    static const ScreenTable<SuperTip> table;

private:
    void ShowBuiltInIcon();
    UnlockTip unlockTip() const;
    PanelManager& app_;
    Widget* row_ = nullptr;
    QString iconAddress_;
    TipUnlock unlock_;
};

}  // namespace md
