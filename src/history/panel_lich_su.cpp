/*
 * Shows one page of coin movements or payments at a time, under a header built from the logged-in
 * user. A tab tap, a page button or a refresh ends in Fetch, which sends the request and passes
 * the answer on together with the tab it was asked for. OnRequesLichSuFinished reads the whole
 * answer first, then replaces the page number, the links and the rows, and opens the panel if it
 * is not on screen yet. Both tabs share one set of links, one page number and one remembered
 * request, so the page buttons follow whichever answer came last.
 */
#include "history/panel_lich_su.h"

#include "core/panel_manager.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/image_loader.h"

#include <QPointer>

namespace md {

using K = Widget::Kind;
using W = ScreenWidget<PanelLichSu>;

// Taps on a tab fetch its first page; selecting a tab from code sends nothing.
const ScreenTable<PanelLichSu> PanelLichSu::table{
    "PanelLichSu",
    {
        {"lblTen", K::Label, &PanelLichSu::lblTen},
        {"lblUID", K::Label, &PanelLichSu::lblUID},
        {"lblGold", K::Label, &PanelLichSu::lblGold},
        {"textureAvatar", K::Texture, &PanelLichSu::textureAvatar},
        {"goVip", K::Panel, &PanelLichSu::goVip},
        {"goVip/lblVip", K::Label},
        {"gach1", K::Sprite, &PanelLichSu::gach1},
        {"spriteVip", K::Sprite, &PanelLichSu::spriteVip},
        {"XuToggle", K::Toggle, &PanelLichSu::XuToggle, MD_OP(PanelLichSu, ClickXemXu)},
        {"IAPToggle", K::Toggle, &PanelLichSu::IAPToggle, MD_OP(PanelLichSu, ClickXemIAP)},
        {"ContentXu", K::Panel, &PanelLichSu::ContentXu},
        {"ContentXu/ScrollXu", K::ScrollView},
        {"ContentXu/ScrollXu/GridXu", K::Grid, &PanelLichSu::GridXu},
        W{"ContentAIP", K::Panel, &PanelLichSu::ContentAIP}.startHidden(),
        {"ContentAIP/ScrollIAP", K::ScrollView},
        {"ContentAIP/ScrollIAP/GridIAP", K::Grid, &PanelLichSu::GridIAP},
        {"LblSoTrang", K::Label, &PanelLichSu::LblSoTrang},
        {"lblListStatus", K::Label},
        {"BtnRefresh", K::Button, nullptr, MD_OP(PanelLichSu, Refresh)},
        {"BtnFirst", K::Button, nullptr, MD_OP(PanelLichSu, ClickFirst)},
        {"BtnBack", K::Button, nullptr, MD_OP(PanelLichSu, ClickBack)},
        {"BtnNext", K::Button, nullptr, MD_OP(PanelLichSu, ClickNext)},
        {"BtnLast", K::Button, nullptr, MD_OP(PanelLichSu, Clicklast)},
        {"BtnClose", K::Button, nullptr, MD_OP(PanelLichSu, Close)},
    },
    {
        MD_OP(PanelLichSu, CapNhapThongTinLs),
        {"ShowDetail",
         [](PanelLichSu& s, const Json& args) {
             // Arguments that are not an array starting with an integer become -1: [2] asks for
             // row 2, while [] and ["2"] both give -1, which then appears in the error text.
             const int i = args.is_array() && !args.empty() && args[0].is_number_integer() ? args[0].get<int>() : -1;
             LichSuItemXu* row = s.xuRow(i);
             if (!row) throw std::invalid_argument("no coin row " + std::to_string(i));
             row->ShowDetail();
             return Json();
         }},
    }};

PanelLichSu::PanelLichSu(PanelManager& app, Widget* panel)
    : Screen(app, panel),
      PreXuItem(&LichSuItemXu::BuildRow),
      PreIAPItem(&LichSuItemIAP::BuildRow),
      ColorAm(0xF2, 0x6B, 0x70, 255),
      ColorDuong(0x2F, 0xB3, 0x6B, 255),
      Status(app) {
    // Has to come first: the widget members start as null, and the lines below already go through
    // GridXu and GridIAP.
    bind(table);
    declareWidgetRowRoles<LichSuItemXu>(GridXu->rowModel());
    declareWidgetRowRoles<LichSuItemIAP>(GridIAP->rowModel());
    Status.attach(child(QStringLiteral("lblListStatus")));
    // A tap does not move the selection by itself. InitXu and InitIAP set it once the answer has
    // been read, so after a failed request the selected tab still matches the rows on screen.
    for (Widget* tab : {XuToggle, IAPToggle}) {
        tab->setGroup(&tabs_);
        tab->setSwitchOnTap(false);
    }
}

void PanelLichSu::Fetch(const Endpoint& endpoint, bool xu, bool quiet) {
    IsXu = xu;
    // Opening the history waits in the foreground; a page or tab of the open panel belongs to it
    // (closing the panel abandons it), and a refresh runs under its own line.
    RequestOptions options{quiet ? Purpose::HistoryList : Purpose::Panel, !quiet, shown() ? panel_ : nullptr};
    // A dropped request brings no answer, so its handler has to clear the updating line; otherwise
    // Refresh, which returns while that line is up, would stay blocked.
    if (quiet) {
        Status.Updating();
        options.onDropped = [this](Drop) { Status.Clear(); };
    }
    // The answer is read as the tab it was asked for, even if another tab was tapped meanwhile.
    app_.api().send(endpoint, std::move(options), [this, xu, quiet, endpoint](const Answer& a) {
        // A failed request leaves last_ alone, so Refresh goes on resending the endpoint that last
        // succeeded.
        if (a.ok()) last_ = endpoint;
        OnRequesLichSuFinished(a, xu, quiet);
    });
}

void PanelLichSu::Refresh() {
    // There is nothing to repeat before the first successful answer, and a second pull during a
    // running refresh is ignored.
    if (!last_ || Status.updating()) return;
    Fetch(*last_, IsXu, true);
}

void PanelLichSu::ClickXemXu() {
    Fetch(Endpoint::get(QStringLiteral("api/user/gethistory?perpage=7")), true);
    app_.LogEvent(QStringLiteral("XEM_LICH_SU_XU"));
}

void PanelLichSu::ClickXemIAP() {
    Fetch(Endpoint::get(QStringLiteral("api/user/gethistoryiap")), false);
    app_.LogEvent(QStringLiteral("XEM_LICH_SU_NAP_IAP"));
}

void PanelLichSu::ClickFirst() { followLink(&Pagination::First); }
void PanelLichSu::ClickBack() { followLink(&Pagination::Prev); }
void PanelLichSu::ClickNext() { followLink(&Pagination::Next); }
void PanelLichSu::Clicklast() { followLink(&Pagination::Last); }

// Example: a foreign link with the path "/v2/api/user/gethistory/" and the query "page=3" becomes
// base followed by "api/user/gethistory?page=3". The foreign host and the leading "/v2" are
// dropped.
std::optional<QString> PanelLichSu::pageAddress(const QString& link, const QString& base) {
    if (sameServer(link, base)) return link;
    // A server behind a proxy or with several names often writes its links with another scheme,
    // host or port. A link to one of the history lists keeps its list and query and goes to the
    // configured address, so the token never goes anywhere else.
    const QUrl url = QUrl(base).resolved(QUrl(link, QUrl::StrictMode));
    const QString scheme = url.scheme().toLower();
    // A relative link has taken its scheme from base by now, so this turns away invalid links and
    // those that name another scheme, such as ftp.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return std::nullopt;
    for (const char* list : {"api/user/gethistory", "api/user/gethistoryiap"}) {
        const QString path = QString::fromLatin1(list);
        // One trailing slash is ignored. The list name must end the path and follow a slash, so
        // "/api/user/gethistoryiap" does not match the shorter name and is found on the second
        // turn.
        const QString tail = url.path().endsWith(QLatin1Char('/')) ? url.path().chopped(1) : url.path();
        if (tail != QLatin1Char('/') + path && !tail.endsWith(QLatin1Char('/') + path)) continue;
        // Nothing is put between base and the list name, so base must end in a slash. The query
        // stays percent-encoded, as it goes straight into an address again.
        return base + path + (url.hasQuery() ? QLatin1Char('?') + url.query(QUrl::FullyEncoded) : QString());
    }
    return std::nullopt;
}

// The member pointer picks one of the four links, so the page buttons share this path. Before the
// first answer, or when the chosen link is missing or empty, a tap does nothing and gives no
// notice.
void PanelLichSu::followLink(const std::optional<std::string> Pagination::*link) {
    if (!page) return;
    const auto& address = (*page).*link;
    if (!address || address->empty()) return;
    const QString given = QString::fromStdString(*address);
    const std::optional<QString> url = pageAddress(given, app_.url);
    if (!url) {
        app_.platform().log.debug(lcHistory(), QStringLiteral("History page link not usable: ") + given);
        app_.Notice(QT_TRID_NOOP("PageLinkUnusable"));
        return;
    }
    if (*url != given)
        app_.platform().log.debug(lcHistory(), QStringLiteral("History page link taken to the app's server: ") + given);
    Fetch(Endpoint::getUrl(*url), IsXu);
}

namespace {
int32_t currentPage(const Json& envelope) {
    auto meta = envelope.find("meta");
    if (meta == envelope.end() || !meta->is_object()) throw DecodeError("history answer without meta");
    auto cp = meta->find("current_page");
    // The page number is required, and null counts as missing. The exception leaves the caller's
    // guarded block before the panel has changed.
    if (cp == meta->end() || cp->is_null()) throw DecodeError("history answer without current_page");
    int32_t v = 0;
    assignValue("current_page", v, *cp);
    return v;
}

// Unlike the page number, the links may be absent or null. The result is then an empty Pagination,
// with which the page buttons do nothing.
Pagination linksOf(const Json& envelope) {
    auto links = envelope.find("links");
    if (links == envelope.end() || links->is_null()) return {};
    return decodeRecord<Pagination>(*links);
}
}  // namespace

void PanelLichSu::OnRequesLichSuFinished(const Answer& a, bool xu, bool quiet) {
    if (!a.ok()) {
        // A refresh without a network keeps the page on screen, marked offline.
        if (quiet && a.unreachable() && shown()) {
            Status.Offline(lastGood_);
            return;
        }
        Status.Clear();
        app_.ApplyFailure(a);
        return;
    }
    Status.Clear();
    // Kept for a later refresh that finds no network: Status.Offline is given this time.
    lastGood_ = app_.platform().clock.now();
    app_.Guard([&] {
        // Everything is read before anything changes, so an unreadable answer leaves the panel as it was.
        const int32_t pageNumber = currentPage(a.envelope);
        Pagination links = linksOf(a.envelope);
        const Json& data = a.data();
        std::vector<LichSuXu> coins;
        std::vector<LichsuIAPItem> payments;
        // Null data counts as an empty list: both vectors stay empty and the tab still switches.
        if (!data.is_null()) {
            if (xu) coins = decodeList<LichSuXu>(data);
            else payments = decodeList<LichsuIAPItem>(data);
        }
        current = pageNumber;
        page = std::move(links);
        if (xu) InitXu(coins);
        else InitIAP(payments);
        // The first answer opens the panel, with the header filled before Show so that it does not
        // appear with old values. Answers for a panel already on screen replace the list and leave
        // the header alone.
        if (!shown()) {
            CapNhapThongTinLs();
            app_.CapNhapTien();
            Show();
        }
    });
}

void PanelLichSu::InitXu(const std::vector<LichSuXu>& list) {
    if (!PreXuItem) throw std::logic_error("the coin history has no row template");
    GridXu->destroyChildren();
    XuToggle->setOn(true, false);
    IAPToggle->setOn(false, false);
    // An empty list leaves the grid cleared. The layout pass and the page label are skipped, but
    // the tab's content still comes to the front.
    if (!list.empty()) {
        // The batch lasts to the end of this block, so it spans the relayout as well as the new
        // rows.
        const AppendBatch batch(GridXu);  // the view hears of the rows once, drawn
        for (const LichSuXu& record : list) {
            Widget* row = PreXuItem(GridXu);
            auto item = std::make_shared<LichSuItemXu>(app_, row, ColorAm, ColorDuong);
            // The local pointer ends with this turn of the loop, so the row has to hold the
            // controller; xuRow gets it back from there.
            row->setController(item);
            item->Init(record);
            // The grid's parent is ScrollXu, so a drag that starts on a row is directed to the
            // scroll view.
            row->setDragTarget(GridXu->parentWidget());
        }
        GridXu->relayout();
        LblSoTrang->setText(QString::number(current));
    }
    ContentXu->show();
    ContentAIP->hide();
}

// Takes the same steps as InitXu on the other grid, so a change to one usually belongs in both.
// Payment rows are given no colours, as they have no credit or debit to tell apart.
void PanelLichSu::InitIAP(const std::vector<LichsuIAPItem>& list) {
    if (!PreIAPItem) throw std::logic_error("the payment history has no row template");
    GridIAP->destroyChildren();
    IAPToggle->setOn(true, false);
    XuToggle->setOn(false, false);
    if (!list.empty()) {
        const AppendBatch batch(GridIAP);  // the view hears of the rows once, drawn
        for (const LichsuIAPItem& record : list) {
            Widget* row = PreIAPItem(GridIAP);
            auto item = std::make_shared<LichSuItemIAP>(app_, row);
            row->setController(item);
            item->Init(record);
            row->setDragTarget(GridIAP->parentWidget());
        }
        GridIAP->relayout();
        LblSoTrang->setText(QString::number(current));
    }
    ContentAIP->show();
    ContentXu->hide();
}

// Do not keep the pointer across an InitXu call, which destroys the rows and builds new ones.
LichSuItemXu* PanelLichSu::xuRow(int i) const {
    Widget* r = GridXu->childAt(i);
    return r ? r->controller<LichSuItemXu>() : nullptr;
}

LichSuItemIAP* PanelLichSu::iapRow(int i) const {
    Widget* r = GridIAP->childAt(i);
    return r ? r->controller<LichSuItemIAP>() : nullptr;
}

void PanelLichSu::CapNhapThongTinLs() {
    if (!app_.UserInfo) return;
    const auto& u = *app_.UserInfo;
    lblTen->setText(u.displayName());
    lblUID->setText(QString::number(u.Id));
    lblGold->setText(formatCoins(u.Coin));

    const QString avatar = QString::fromStdString(u.Avatar);
    IImageLoader* images = app_.platform().images;
    // Without an address containing "http", or without an image loader, the picture already on the
    // texture stays.
    if (!avatar.isEmpty() && avatar.contains(QLatin1String("http")) && images) {
        // Set before load, because a callback that ran at once would otherwise be compared with
        // the previous address and rejected.
        avatarUrl_ = avatar;
        // The picture may arrive after the widget is gone. The callback tests this pointer first,
        // before it reads avatarUrl_ through the panel.
        QPointer<Widget> texture(textureAvatar);
        images->load(avatar, kImageCacheLife, [this, texture, avatar, images](QImage image) {
            // A later refresh may have asked for another picture; only the newest one is shown.
            if (!texture || avatar != avatarUrl_ || isFailureImage(image) || image.isNull()) return;
            texture->setSprite(images->source(avatar));
        });
    }

    auto& clock = app_.platform().clock;
    const auto expiry = u.TimeExpireVip.empty() ? std::nullopt : readServerTime(u.TimeExpireVip);
    // An empty or unreadable expiry means no VIP, and so does one equal to the current time: the
    // expiry must still lie ahead.
    const bool vip = expiry && *expiry > clock.now();
    if (vip) {
        // Shown in the device's zone, not the server's: an expiry at 20:30 UTC reads 03:30 of the
        // next day at UTC+7.
        if (Widget* label = goVip->find(QStringLiteral("lblVip")))
            label->setText(expiry->toTimeZone(clock.zone()).toString(QStringLiteral("HH:mm dd/MM/yyyy")));
    }
    for (Widget* w : {gach1, goVip, spriteVip}) w->setVisible(vip);
}

}  // namespace md
