#include "realtime/panel_live.h"

#include "core/panel_manager.h"
#include "realtime/live_item.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace md {

namespace {

const std::string kList = "server-sent-livescore-list";
const std::string kPermission = "server-sent-livescore-permission";
const std::string kInsert = "server-sent-insert-livescore";
const std::string kDelete = "server-sent-delete-livescore";
const std::string kUpdate = "server-sent-update-livescore";
const std::string kListRequest = "client-sent-livescore-list";

// The event's one text argument; a missing argument or a structured value cannot be read.
std::string textOf(const Json& args) {
    if (!args.is_array() || args.empty()) throw DecodeError("no argument");
    if (!args[0].is_string()) throw DecodeError(std::string("the argument is not a text but ") + args[0].type_name());
    return args[0].get<std::string>();
}

// One entry from an insert or update text; nullopt for a JSON null.
std::optional<ItemLive> readEntry(const Json& args) {
    const Json j = SocketScreen::readRecordText(textOf(args));
    if (j.is_null()) return std::nullopt;
    return decodeRecord<ItemLive>(j);
}

// An entry id: a JSON number or a text of decimal digits, within 32 bits.
int32_t readId(const Json& args) {
    if (!args.is_array() || args.empty()) throw DecodeError("no argument");
    const Json& v = args[0];
    if (!v.is_number_integer() && !v.is_string() && !(v.is_number_float() && std::trunc(v.get<double>()) == v.get<double>()))
        throw DecodeError(std::string("an id that is not a number: ") + v.dump());
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        const bool digitsOnly = !s.empty() && std::all_of(s.begin() + (s[0] == '-' ? 1 : 0), s.end(), [](char c) {
            return c >= '0' && c <= '9';
        }) && s != "-";
        if (!digitsOnly) throw DecodeError("an id that is not a number: " + v.dump());
    }
    int32_t id = 0;
    assignValue("id", id, v);
    return id;
}

}  // namespace

using K = Widget::Kind;
using W = ScreenWidget<PanelLive>;

const ScreenTable<PanelLive> PanelLive::table{
    "PanelLive",
    {
        {"Scroll", K::ScrollView, &PanelLive::Scroll},
        {"Scroll/Table", K::Grid, &PanelLive::Table},
        {"verticalScrollBar", K::Panel, &PanelLive::verticalScrollBar},
        W{"ConnectionFailed", K::Panel, &PanelLive::ConnectionFailed}.startHidden(),
        {"ConnectionFailed/BtnTryAgain", K::Button, nullptr, {"TryAgain", &PanelLive::ClickLive}},
        W{"VipRefused", K::Panel, &PanelLive::VipRefused}.startHidden(),
        {"VipRefused/BtnReopen", K::Button, nullptr, {"TryAgain", &PanelLive::ClickLive}},
        {"VipRefused/BtnHome", K::Button, nullptr, MD_APP(HomePanelClick)},
        {"lblRecord", K::Label, &PanelLive::lblRecord},
    },
    {
        MD_OP(PanelLive, ClickLive),
        MD_OP(PanelLive, CapNhatMoiNhat),
        // The list as JSON, or as the text the list event carries.
        {"Init",
         [](PanelLive& s, const Json& args) {
             Json list = args.is_array() && !args.empty() ? args[0] : Json();
             if (list.is_string()) list = SocketScreen::readListText(list.get_ref<const std::string&>()).json;
             s.Init(list.is_null() ? std::nullopt : std::optional(decodeList<ItemLive>(list)));
             return Json();
         }},
        {"SetScrollPosition",
         [](PanelLive& s, const Json& args) {
             if (!args.is_array() || args.empty() || !args[0].is_number())
                 throw std::invalid_argument("PanelLive.SetScrollPosition takes a number from 0 to 1");
             s.SetScrollPosition(args[0].get<double>());
             return Json();
         }},
        {"State",
         [](PanelLive& s, const Json&) {
             const LiveItem* newest = s.newestShown();
             return Json{{"rows", s.rowCount()},
                         {"shown", s.shownCount_},
                         {"record", s.lblRecord->text().toStdString()},
                         {"scroll", s.ScrollPosition()},
                         {"tableShown", s.Table->visible()},
                         {"connectionFailed", s.ConnectionFailed->visible()},
                         {"refused", s.VipRefused->visible()},
                         {"newest", newest ? Json(newest->Item.id) : Json()},
                         {"connection", s.manager() != nullptr},
                         {"connected", s.manager() != nullptr && s.manager()->connected()}};
         }},
    }};

PanelLive::PanelLive(PanelManager& app, Widget* panel) : Screen(app, panel), LiveRowTemplate(&LiveItem::BuildRow) {
    bind(table);
    declareWidgetRowRoles<LiveItem>(Table->rowModel());
    showRecord();
    // Registered before the connection's own listener, so the connection still exists here.
    panel->onVisibility([this](bool visible) {
        if (visible) return;
        if (manager()) app_.platform().log.debug(lcLive(), QStringLiteral("Close connection"));
        // A list shown after the user has left would bring the screen back over the next one.
        cancelDelayedStep();
    });
    socket_ =
        std::make_unique<SocketScreen>(app, panel, SocketScreen::Events{QStringLiteral("OpenLive"), kPermission, kListRequest});
    socket_->setPermissionInOwnOrder(true);
    socket_->setOnRefused([this] {
        // A list still waiting for its delayed step would show the table the refusal keeps hidden.
        cancelDelayedStep();
        clearRows();
        // A refusal after a reconnection finds the list on screen: it goes with its rows, and the
        // notice's reason stays on the screen behind it, not an empty list's.
        Table->hide();
        VipRefused->show();
    });
    // A failure before the first list leaves no list to show, and one that closes the connection
    // leaves a list that no longer follows the server: the screen offers to try again.
    socket_->setOnFailure([this] {
        cancelDelayedStep();
        Table->hide();
        ConnectionFailed->show();
    });
    SetScrollPosition(0);
}

PanelLive::~PanelLive() {
    cancelDelayedStep();
    cancelMarking();
}

void PanelLive::markNewestSoon() {
    if (markTimer_) return;
    markTimer_ = app_.platform().timers.start(0, [this] {
        markTimer_ = 0;
        markNewest();
    });
}

void PanelLive::cancelMarking() { app_.platform().timers.stop(markTimer_); }

void PanelLive::cancelDelayedStep() { app_.platform().timers.stop(delayTimer_); }

void PanelLive::ClickLive() {
    socket_->Open([this] { app_.ShowPanelLive(); },
                  [this] {
                      Table->hide();
                      ConnectionFailed->hide();
                      VipRefused->hide();
                  },
                  [this](ISocketClient& c) {
                      c.on(kList, [this](const Json& args) { OnOpenMessage(args); });
                      socket_->subscribePermission(c);
                      c.onConnect([this] { app_.platform().log.debug(lcLive(), QStringLiteral("Connect")); });
                      // The client keeps reconnecting by itself; a link still down after the
                      // grace is told (SocketScreen).
                      c.onError([this](const QString& error) {
                          app_.platform().log.debug(lcLive(), QStringLiteral("Live connection failed: ") + error);
                      });
                      c.on(kInsert, [this](const Json& args) { AddLiveScore(args); });
                      c.on(kDelete, [this](const Json& args) { OnDeleteMessage(args); });
                      c.on(kUpdate, [this](const Json& args) { OnUpdateLiveScore(args); });
                  });
}

void PanelLive::OnOpenMessage(const Json& args) {
    std::optional<std::vector<ItemLive>> list;
    try {
        const SocketScreen::ListText text = SocketScreen::readListText(textOf(args));
        if (!text.json.is_null()) list = decodeList<ItemLive>(text.json);
        // Read without its backslashes, an escaped line break of the server arrives as the letters "rn".
        if (list && text.backslashesDropped)
            for (ItemLive& entry : *list) {
                size_t at = 0;
                while ((at = entry.content.find("rn", at)) != std::string::npos) entry.content.replace(at, 2, "\n");
            }
    } catch (const std::exception& e) {
        dropEvent(kList.c_str(), QString::fromUtf8(e.what()));
        socket_->TellFailure(QT_TRID_NOOP("Unreadable"));
        return;
    }
    socket_->ListArrived();
    Init(list);
}

LiveItem* PanelLive::addRow(const ItemLive& entry, Widget* parent) {
    Widget* r = LiveRowTemplate(parent);
    auto item = std::make_shared<LiveItem>(r, app_.platform().clock);
    item->colChan = ColorChan;
    item->colLe = ColorLe;
    item->colDangDa = ColorDangDa;
    r->setController(item);
    item->Init(entry, Scroll);
    index(item.get());
    if (item->shown()) ++shownCount_;
    tally(item.get(), +1);
    return item.get();
}

void PanelLive::index(LiveItem* item) { byId_[item->Item.id].push_back(item); }

void PanelLive::unindex(LiveItem* item) {
    auto it = byId_.find(item->Item.id);
    if (it == byId_.end()) return;
    auto& rows = it->second;
    rows.erase(std::remove(rows.begin(), rows.end(), item), rows.end());
    if (rows.empty()) byId_.erase(it);
}

void PanelLive::clearRows() {
    cancelMarking();
    marked_ = nullptr;
    byId_.clear();
    shownCount_ = 0;
    for (int& n : record_) n = 0;
    showRecord();
    Table->destroyChildren();
}

bool PanelLive::dropOldestRows() {
    bool shownLeft = false;
    while (Table->childCount() > rowLimit_) {
        Widget* r = Table->detachFirst();
        LiveItem* item = r->controller<LiveItem>();
        if (item->shown()) {
            --shownCount_;
            shownLeft = true;
        }
        if (item == marked_) marked_ = nullptr;
        unindex(item);
        delete r;
    }
    return shownLeft;
}

void PanelLive::Init(const std::optional<std::vector<ItemLive>>& list) {
    clearRows();
    rowLimit_ = std::max(kMaxRows, list ? int(list->size()) : 0);
    if (list && !list->empty()) {
        // Built below a detached holder and handed over in one change, so a view of the table
        // hears of the whole list at once rather than row by row.
        Widget holder(Widget::Kind::Grid, QString());
        byId_.reserve(list->size());
        for (const ItemLive& entry : *list) addRow(entry, &holder);
        Table->appendAll(holder.detachAll());
    }
    markNewest();
    cancelDelayedStep();
    delayTimer_ = app_.platform().timers.start(DelayMs, [this] {
        delayTimer_ = 0;
        WaitAndPrint();
    });
}

bool PanelLive::blank() const { return shown() && !Table->visible() && !ConnectionFailed->visible() && !VipRefused->visible(); }

void PanelLive::WaitAndPrint() {
    ConnectionFailed->hide();
    VipRefused->hide();
    Table->show();
    Table->relayout();
    SetScrollPosition(shownCount_ > 4 ? 1.0 : 0.0);
    Show();
    socket_->EndWait();
}

void PanelLive::markNewest() {
    // One walk from the newest row back: the newest shown row gets the marker and colDangDa, the
    // shown rows before it alternate colChan, colLe, ... Hidden rows keep their colour. Only one
    // row ever carries the marker, so only that one needs hiding.
    using Shade = LiveItem::Shade;
    if (marked_) marked_->setNewest(false);
    marked_ = nullptr;
    int back = 0;
    const auto& rows = Table->children();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        LiveItem* item = (*it)->controller<LiveItem>();
        if (!item->shown()) continue;
        if (back == 0) {
            item->setShade(Shade::DangDa);
            item->setNewest(true);
            marked_ = item;
        } else {
            item->setShade(back % 2 == 1 ? Shade::Chan : Shade::Le);
        }
        ++back;
    }
}

LiveItem* PanelLive::newestShown() const {
    const auto& rows = Table->children();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        LiveItem* item = (*it)->controller<LiveItem>();
        if (item->shown()) return item;
    }
    return nullptr;
}

void PanelLive::scrollByShownRows() {
    if (shownCount_ > 0) SetScrollPosition(shownCount_ < 5 ? 0.0 : 1.0);
}

void PanelLive::CapNhatMoiNhat() {
    markNewestSoon();
    scrollByShownRows();
}

void PanelLive::afterChange(bool shownRowsChanged) {
    if (shownRowsChanged) {
        CapNhatMoiNhat();
    } else if (markTimer_) {
        scrollByShownRows();  // the pending marking puts the marker back too
    } else {
        // The same rows are shown in the same order, so every colour still holds; only the marker
        // that a row's own display step took away has to come back on the newest row.
        if (LiveItem* newest = newestShown()) {
            newest->setNewest(true);
            marked_ = newest;
        }
        scrollByShownRows();
    }
    Table->relayout();
}

void PanelLive::AddLiveScore(const Json& args) {
    if (args.is_array() && !args.empty()) {
        std::optional<ItemLive> entry;
        try {
            entry = readEntry(args);
        } catch (const std::exception& e) {
            dropEvent(kInsert.c_str(), QString::fromUtf8(e.what()));
            return;
        }
        if (entry) {
            const LiveItem* item = addRow(*entry, Table);
            const bool shownLeft = dropOldestRows();
            afterChange(item->shown() || shownLeft);
        }
    }
    SetScrollPosition(1.0);
}

void PanelLive::OnUpdateLiveScore(const Json& args) {
    std::optional<ItemLive> entry;
    try {
        entry = readEntry(args);
    } catch (const std::exception& e) {
        dropEvent(kUpdate.c_str(), QString::fromUtf8(e.what()));
        return;
    }
    if (!entry) return;
    auto it = byId_.find(entry->id);
    if (it == byId_.end()) return;
    for (LiveItem* item : it->second) {
        const bool wasShown = item->shown();
        tally(item, -1);
        item->Init(*entry, Scroll);
        tally(item, +1);
        shownCount_ += int(item->shown()) - int(wasShown);
        afterChange(item->shown() != wasShown);
    }
}

void PanelLive::OnDeleteMessage(const Json& args) {
    int32_t id = 0;
    try {
        id = readId(args);
    } catch (const std::exception& e) {
        dropEvent(kDelete.c_str(), QString::fromUtf8(e.what()));
        return;
    }
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    LiveItem* first = it->second.front();
    const bool wasShown = first->shown();
    Widget* r = first->row();
    if (wasShown) --shownCount_;
    tally(first, -1);
    if (first == marked_) marked_ = nullptr;
    unindex(first);
    delete Table->detach(r);
    afterChange(wasShown);
}

void PanelLive::tally(const LiveItem* item, int sign) {
    if (!item->shown()) return;
    const int r = item->result();
    if (r == 0) return;
    record_[r] += sign;
    showRecord();
}

void PanelLive::showRecord() {
    const int total = record_[1] + record_[2] + record_[3];
    if (total == 0) {
        lblRecord->setText(QString());
        lblRecord->hide();
        return;
    }
    QString text = app_.T(QT_TRID_NOOP("LiveRecord"));
    text.replace(QStringLiteral("{0}"), QString::number(total))
        .replace(QStringLiteral("{1}"), QString::number(record_[1]))
        .replace(QStringLiteral("{2}"), QString::number(record_[2]))
        .replace(QStringLiteral("{3}"), QString::number(record_[3]));
    lblRecord->setText(text);
    lblRecord->show();
}

void PanelLive::SetScrollPosition(double position) {
    position = std::clamp(position, 0.0, 1.0);
    verticalScrollBar->setScroll(position);
    Scroll->setScroll(1.0 - position);
}

double PanelLive::ScrollPosition() const { return verticalScrollBar->scroll(); }

int PanelLive::rowCount() const { return Table->childCount(); }

LiveItem* PanelLive::row(int i) const {
    Widget* r = Table->childAt(i);
    return r ? r->controller<LiveItem>() : nullptr;
}

void PanelLive::dropEvent(const char* event, const QString& why) {
    app_.platform().log.debug(lcLive(), QStringLiteral("Dropped ") + QString::fromLatin1(event) + QStringLiteral(": ") + why);
}

}  // namespace md
