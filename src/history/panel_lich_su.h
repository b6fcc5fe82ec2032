#pragma once
// Coin and payment history, with the account header above the lists.
#include "core/api.h"
#include "core/list_status.h"
#include "core/screen.h"
#include "history/lich_su_items.h"
#include "history/lich_su_records.h"

#include <QColor>
#include <optional>
#include <vector>

namespace md {

class PanelLichSu : public Screen {
public:
    PanelLichSu(PanelManager& app, Widget* panel);

    static const ScreenTable<PanelLichSu> table;

    // Header
    Widget* lblTen = nullptr;
    Widget* lblUID = nullptr;
    Widget* lblGold = nullptr;
    Widget* textureAvatar = nullptr;
    Widget* goVip = nullptr;
    Widget* gach1 = nullptr;
    Widget* spriteVip = nullptr;
    // Tabs, contents and lists
    Widget* XuToggle = nullptr;
    Widget* IAPToggle = nullptr;
    Widget* ContentXu = nullptr;
    Widget* ContentAIP = nullptr;
    Widget* GridXu = nullptr;
    Widget* GridIAP = nullptr;
    Widget* LblSoTrang = nullptr;
    RowTemplate PreXuItem;
    RowTemplate PreIAPItem;
    QColor ColorAm;
    QColor ColorDuong;

    // Kept between answers, one set for both tabs.
    std::optional<Pagination> page;
    int32_t current = 0;
    bool IsXu = true;
    ListStatus Status;

    // Pull to refresh: the page shown asked again under the screen's own indicator.
    void Refresh();

    void ClickXemXu();
    void ClickXemIAP();
    void ClickFirst();
    void ClickBack();
    void ClickNext();
    void Clicklast();
    void Close() { Hide(); }
    void CapNhapThongTinLs();

    // Sends a history request whose answer is read as coin history (`xu`) or as payments.
    void Fetch(const Endpoint& endpoint, bool xu, bool quiet = false);
    void OnRequesLichSuFinished(const Answer& answer, bool xu, bool quiet = false);
    void InitXu(const std::vector<LichSuXu>& list);
    void InitIAP(const std::vector<LichsuIAPItem>& list);

    // The address a page link is fetched from: the link itself when it names the app's server
    // (`base`), else the history list it names on `base`; nothing for a link that is no such list.
    static std::optional<QString> pageAddress(const QString& link, const QString& base);

    LichSuItemXu* xuRow(int i) const;
    LichSuItemIAP* iapRow(int i) const;

private:
    void followLink(const std::optional<std::string> Pagination::*link);
    ToggleGroup tabs_;
    QString avatarUrl_;
    std::optional<Endpoint> last_;  // the request of the page shown
    QDateTime lastGood_;
};

}  // namespace md
