#pragma once
// The daily bonus popup, shown once over the home screen after a log-in that brought a gift.
#include "core/screen.h"

#include <QVector3D>

namespace md {

class PanelQuaTang : public Screen {
public:
    PanelQuaTang(PanelManager& app, Widget* panel);

    static const ScreenTable<PanelQuaTang> table;

    Widget* lblTien = nullptr;
    Widget* lblVip = nullptr;
    bool IsActive = false;
    QVector3D ViTriTien;
    QVector3D ViTriVip;
    QVector3D ViTri;
    Widget* TienBlock = nullptr;
    Widget* VipBlock = nullptr;
    Widget* LblNoiDung = nullptr;

    void Init(int tien, int ngayvip, const QString& content);
    void Close() { Hide(); }
};

}  // namespace md
