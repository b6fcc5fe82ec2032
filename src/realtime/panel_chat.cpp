#include "realtime/panel_chat.h"

#include "core/api.h"
#include "core/panel_manager.h"
#include "platform/log.h"
#include "platform/ui_font.h"
#include "realtime/chat_item.h"
#include "realtime/pool_manager.h"
#include "realtime/socket_screen.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace md {

namespace {

QString argumentText(const Json& args) {
    if (!args.is_array() || args.empty()) return QStringLiteral("(none)");
    return QString::fromStdString(args[0].is_string() ? args[0].get<std::string>()
                                                      : args[0].dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

using K = Widget::Kind;
using W = ScreenWidget<PanelChat>;

const ScreenTable<PanelChat> PanelChat::table{
    "PanelChat",
    {
        // The warning ticker: it runs from (w, 71, 0) to (-w, 71, 0), w the text's width.
        W{"lblNoiDung", K::Label, &PanelChat::lblNoiDung}.startHidden(),
        {"lblNoiDungTo", K::Panel, &PanelChat::lblNoiDungTo},
        {"Scroll", K::ScrollView, &PanelChat::Scroll},
        {"Scroll/Table", K::Grid, &PanelChat::Table},
        // Position in the list: 0 the oldest message, 1 the newest.
        {"verticalScrollBar", K::ScrollView, &PanelChat::verticalScrollBar},
        {"bottom", K::Panel, &PanelChat::bottom},
        {"bottom/input", K::Input, &PanelChat::input},
        {"bottom/btnSend", K::Button, &PanelChat::btnSend, MD_OP(PanelChat, ClickSendChat)},
        W{"ConnectionFailed", K::Panel, &PanelChat::ConnectionFailed}.startHidden(),
        {"ConnectionFailed/BtnTryAgain", K::Button, nullptr, {"TryAgain", &PanelChat::ClickChattIO}},
        W{"VipRefused", K::Panel, &PanelChat::VipRefused}.startHidden(),
        {"VipRefused/BtnReopen", K::Button, nullptr, {"TryAgain", &PanelChat::ClickChattIO}},
        {"VipRefused/BtnHome", K::Button, nullptr, MD_APP(HomePanelClick)},
    },
    {
        MD_OP(PanelChat, ClickChattIO),
        {"OnLikeMessage",
         [](PanelChat& s, const Json& args) {
             const auto id = args.is_array() && !args.empty() ? readMessageId(args[0]) : std::nullopt;
             const auto like = args.is_array() && args.size() > 1 ? readMessageId(args[1]) : std::nullopt;
             if (!id || !like) throw std::invalid_argument("PanelChat.OnLikeMessage takes a message id and 0 or 1");
             s.OnLikeMessage(*id, *like);
             return Json();
         }},
    }};

QFont PanelChat::tickerFont() {
    QFont f(uiFontFamily());
    f.setPixelSize(14);
    return f;
}

double PanelChat::textWidth(const QString& text) {
    // Measured with the ticker's font; without a GUI application (tools) an estimate per character.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::ceil(QFontMetricsF(tickerFont()).horizontalAdvance(text));
    return 7.0 * text.size();
}

PanelChat::PanelChat(PanelManager& app, Widget* panel) : Screen(app, panel), PreChatItem(&ChatItem::BuildRow) {
    bind(table);
    declareWidgetRowRoles<ChatItem>(Table->rowModel());
    lblNoiDung->setPos(0, kTickerY, 0);
    lblNoiDungTo->setPos(0, kTickerY, 0);
    verticalScrollBar->setScroll(1);

    // The pool of chat rows; it holds rows hidden while the room does not show them.
    auto* poolObject = new Widget(K::Panel, QStringLiteral("PoolManager"), app.root());
    auto pool = std::make_shared<PoolManager>(poolObject);
    pool_ = pool.get();
    poolObject->setController(pool);

    // Rows go back to the pool before the connection closes.
    panel->onVisibility([this](bool visible) {
        if (visible) OnBecameVisible();
        else OnHidden();
    });
    socket_ = std::make_unique<SocketScreen>(
        app, panel, SocketScreen::Events{QStringLiteral("OpenChat"), "server-sent-authenticate", "client-sent-chat-list"});
    socket_->setPermissionInOwnOrder(true);
    socket_->setOnRefused([this] {
        ReturnRows();
        bottom->hide();
        input->setText(QString());
        // Once the notice is closed the empty room would invite a message it cannot take.
        VipRefused->show();
    });
    // The room without a connection: no messages, the send button ready for when it comes back,
    // and Try again.
    socket_->setOnFailure([this] {
        CancelWait();
        ReturnRows();
        VipRefused->hide();
        ConnectionFailed->show();
        btnSend->setEnabled(true);
        RestoreUnconfirmed(std::nullopt);  // what the user was writing stays for the next try
    });

    // Words the user changes are no longer the unsent message: they are the user's now.
    input->onEdit([this] {
        unconfirmed_.clear();
        unconfirmedInInput_ = false;
    });
    app.watchReturnKey([this] {
        if (shown()) ClickSendChat();
    });
}

PanelChat::~PanelChat() {
    *alive_ = false;
    CancelWait();
}

ISocketClient* PanelChat::manager() const { return socket_->manager(); }

int PanelChat::rowCount() const { return Table->childCount(); }

ChatItem* PanelChat::row(int i) const {
    Widget* r = Table->childAt(i);
    return r ? r->controller<ChatItem>() : nullptr;
}

// ---- opening and closing -----------------------------------------------

void PanelChat::ClickChattIO() {
    // Words in the input belong to the account that had the room; another account starts empty.
    const int32_t account = app_.UserInfo ? app_.UserInfo->Id : 0;
    if (account != inputBy_) input->setText(QString());
    inputBy_ = account;
    socket_->Open([this] { app_.ShowChatTab(); },
                  [this] {
                      ConnectionFailed->hide();
                      VipRefused->hide();
                  },
                  [this](ISocketClient& s) { Subscribe(s); });
}

void PanelChat::Subscribe(ISocketClient& s) {
    s.on("server-sent-chat-list", [this](const Json& args) { OnOpenMessage(args); });
    s.on("server-sent-chat", [this](const Json& args) { OnReviceMessage(args); });
    s.on("server-sent-authenticate", [this](const Json& args) { Onauthenticate(args); });
    s.onConnect([] {});
    s.onError([this](const QString& error) { OnError(error); });
    s.on("server-sent-delete-chat", [this](const Json& args) { OnDeleteMessage(args); });
    s.on("server-sent-block-customer", [this](const Json& args) { OnBlockUser(args); });
    s.on("server-sent-like-chat", [this](const Json& args) { OnLikeMessage(args); });
    s.onDisconnect([](const QString&) {});
}

void PanelChat::OnBecameVisible() {
    ReturnRows();
    RequestWarning();
}

void PanelChat::OnHidden() {
    ReturnRows();
    // The list's delayed step belongs to this screen; the overlay it would hide is the next screen's.
    CancelWait();
}

void PanelChat::ReturnRows() {
    for (Widget* r : Table->detachAll()) pool_->CapNhapObj(r);
}

// ---- socket events ---------------------------------------------------------

void PanelChat::Onauthenticate(const Json& args) {
    auto& log = app_.platform().log;
    log.debug(lcChat(), QStringLiteral("Onauthenticate"));
    log.debug(lcChat(), argumentText(args));
    socket_->OnPermission(args);
}

void PanelChat::OnOpenMessage(const Json& args) {
    const auto text = SocketScreen::textArgument(args);
    if (!text) {
        app_.platform().log.debug(lcChat(),
                                  QStringLiteral("Chat list dropped: the argument is not a text: ") + argumentText(args));
        socket_->TellFailure(QT_TRID_NOOP("Unreadable"));
        return;
    }
    std::optional<std::vector<ItemChat>> list;
    try {
        const Json j = SocketScreen::readListText(*text).json;
        if (!j.is_null()) list = decodeList<ItemChat>(j);
    } catch (const std::exception& e) {
        app_.platform().log.debug(lcChat(), QStringLiteral("Chat list dropped: ") + QString::fromUtf8(e.what()));
        socket_->TellFailure(QT_TRID_NOOP("Unreadable"));
        return;
    }
    socket_->ListArrived();
    Init(list);
}

void PanelChat::Init(const std::optional<std::vector<ItemChat>>& list) {
    // Shown first: becoming visible returns every row to the pool, which must not take the new list.
    if (!panel_->visible()) panel_->show();
    ReturnRows();
    ConnectionFailed->hide();
    VipRefused->hide();
    bottom->show();
    if (list) {
        const AppendBatch batch(Table);  // the view hears of the list's rows once
        // Only the newest messages are drawn.
        const size_t skip = list->size() > size_t(kMaxRows) ? list->size() - size_t(kMaxRows) : 0;
        for (size_t i = skip; i < list->size(); ++i) AddRow((*list)[i]);
    }
    btnSend->setEnabled(true);
    // What the user is writing stays: a list comes after every reconnection, and may come while the
    // user types.
    RestoreUnconfirmed(list);
    WaitAndPrint();
}

// A message sent but not confirmed comes back into the input, unless the list shows it arrived.
// Only a put-back copy of it is replaced: while unconfirmed_ is kept the input holds nothing else
// (an edit forgets it), and anything else in the input is the user's own writing and stays.
void PanelChat::RestoreUnconfirmed(const std::optional<std::vector<ItemChat>>& list) {
    if (unconfirmed_.isEmpty()) return;
    input->setText(QString());
    if (!app_.UserInfo || app_.UserInfo->Id != unconfirmedBy_) {
        unconfirmed_.clear();
        return;
    }
    if (list)
        for (const ItemChat& m : *list) {
            ForgetIfConfirmed(m);  // it got there; only its acknowledgement was lost
            if (unconfirmed_.isEmpty()) return;
        }
    input->setText(unconfirmed_);
    unconfirmedInInput_ = true;
}

// The server has the message: it is no longer kept, and a copy the app put back into the input
// (a list that came before the confirmation did not show it) goes, unless the user changed it.
void PanelChat::Confirmed() {
    if (unconfirmedInInput_ && input->text() == unconfirmed_) input->setText(QString());
    unconfirmedInInput_ = false;
    unconfirmed_.clear();
}

void PanelChat::ForgetIfConfirmed(const ItemChat& message) {
    if (unconfirmed_.isEmpty()) return;
    if (message.customer_id == unconfirmedBy_ && message.user_id.value_or(0) <= 0 &&
        message.content == unconfirmed_.toStdString())
        Confirmed();
}

ChatItem* PanelChat::AddRow(const ItemChat& message) {
    Widget* r = pool_->GetItem();
    if (r) {
        Table->append(r);
        r->show();
    } else {
        r = PreChatItem(Table);
    }
    ChatItem* item = r->controller<ChatItem>();
    if (!item) {
        auto made = std::make_shared<ChatItem>(app_, r);
        item = made.get();
        r->setController(made);
    }
    item->Init(message, Scroll, false);
    return item;
}

void PanelChat::DropOldestRows() {
    while (Table->childCount() > kMaxRows) pool_->CapNhapObj(Table->detachFirst());
}

void PanelChat::WaitAndPrint() {
    auto& timers = app_.platform().timers;
    auto id = std::make_shared<TimerId>(0);
    *id = timers.start(kWaitMs, [this, id, alive = alive_] {
        if (!*alive) return;
        waits_.erase(std::remove(waits_.begin(), waits_.end(), *id), waits_.end());
        Table->relayout();
        verticalScrollBar->setScroll(1);
        socket_->EndWait();
    });
    waits_.push_back(*id);
}

void PanelChat::CancelWait() {
    for (TimerId id : waits_) app_.platform().timers.cancel(id);
    waits_.clear();
}

void PanelChat::OnReviceMessage(const Json& args) {
    const double p = verticalScrollBar->scroll();
    if (args.is_array() && !args.empty()) {
        const auto text = SocketScreen::textArgument(args);
        if (!text) {
            app_.platform().log.debug(lcChat(),
                                      QStringLiteral("Chat message dropped: the argument is not a text: ") + argumentText(args));
            return;
        }
        try {
            const Json j = SocketScreen::readRecordText(*text);
            if (!j.is_null()) {
                const ItemChat message = decodeRecord<ItemChat>(j);
                ForgetIfConfirmed(message);
                AddRow(message);
                DropOldestRows();
                Table->relayout();
            }
        } catch (const std::exception& e) {
            app_.platform().log.debug(lcChat(), QStringLiteral("Chat message dropped: ") + QString::fromUtf8(e.what()));
            return;
        }
    }
    if (p > kFollow) verticalScrollBar->setScroll(1);
    btnSend->setEnabled(true);
}

void PanelChat::OnLikeMessage(const Json& args) {
    app_.LogEvent(QStringLiteral("LikeComment"));
    const auto text = SocketScreen::textArgument(args);
    if (!text) {
        app_.platform().log.debug(lcChat(),
                                  QStringLiteral("Like event dropped: the argument is not a text: ") + argumentText(args));
        return;
    }
    if (text->empty()) return;
    ItemChat message;
    try {
        const Json j = SocketScreen::readRecordText(*text);
        if (j.is_null()) return;
        message = decodeRecord<ItemChat>(j);
    } catch (const std::exception& e) {
        app_.platform().log.debug(lcChat(), QStringLiteral("Like event dropped: ") + QString::fromUtf8(e.what()));
        return;
    }
    for (int i = 0; i < Table->childCount(); ++i) {
        ChatItem* item = row(i);
        if (item && item->data.id == message.id) {
            item->Init(message, Scroll, true);
            return;
        }
    }
}

void PanelChat::OnDeleteMessage(const Json& args) {
    const auto id = args.is_array() && !args.empty() ? readMessageId(args[0]) : std::nullopt;
    if (!id) {
        app_.platform().log.debug(lcChat(), QStringLiteral("Delete event dropped: not a message id: ") + argumentText(args));
        return;
    }
    for (int i = 0; i < Table->childCount(); ++i) {
        ChatItem* item = row(i);
        if (item && item->data.id == *id) {
            // A deleted message's row is discarded, never pooled.
            delete Table->detach(Table->childAt(i));
            Table->relayout();
            return;
        }
    }
}

void PanelChat::OnBlockUser(const Json&) {
    socket_->Close();
    app_.ForcedLogout(Logout::StoreZero);
}

void PanelChat::OnError(const QString& error) {
    // A failed attempt is the client's to mend; the room keeps what it shows. A link still down after
    // the grace empties the room and says so (SocketScreen), and the next list brings it back.
    app_.platform().log.debug(lcChat(), error);
}

// ---- user actions ------------------------------------------------------------

void PanelChat::ClickSendChat() {
    const QString text = input->text();
    if (text.isEmpty()) return;
    if (!app_.UserInfo) return;
    const std::string json = EventChat{app_.UserInfo->Id, text.toStdString()}.toJson();
    unconfirmed_ = text;
    unconfirmedBy_ = app_.UserInfo->Id;
    unconfirmedInInput_ = false;
    // Without a list the room is not connected: the words wait for the next list (RestoreUnconfirmed).
    if (ISocketClient* m = socket_->failed() ? nullptr : manager()) {
        m->emit("client-sent-chat", Json::array({json}), [this, alive = alive_, text](const Json&) {
            if (!*alive) return;
            app_.platform().log.debug(lcChat(), QStringLiteral("OnAckCallback!"));
            if (unconfirmed_ == text) Confirmed();
            btnSend->setEnabled(true);
        });
    }
    btnSend->setEnabled(false);
    input->setText(QString());
}

void PanelChat::OnLikeMessage(int32_t id, int islike) {
    if (!app_.UserInfo) return;
    ISocketClient* m = manager();
    if (!m) return;
    m->emit("client-sent-like-chat", Json::array({likeRequestJson(app_.UserInfo->Id, id, islike)}));
}

// ---- warning text --------------------------------------------------------------

void PanelChat::RequestWarning() {
    app_.api().send(Endpoint::get(QStringLiteral("api/app/gettextwarning")), {Purpose::ChatWarning, false, panel_},
                    [this, alive = alive_](const Answer& a) {
                        if (*alive) OnWarningFinished(a);
                    });
}

void PanelChat::OnWarningFinished(const Answer& a) {
    switch (a.kind) {
    case AnswerKind::Pending: return;
    case AnswerKind::Ok: {
        const Json& data = a.data();
        const bool hasData = a.envelope.is_object() && a.envelope.contains("data");
        const QString text = data.is_null() ? QString()
                             : data.is_string()
                                 ? QString::fromStdString(data.get<std::string>())
                                 : QString::fromStdString(data.dump(-1, ' ', false, Json::error_handler_t::replace));
        if (!hasData || text.isEmpty()) lblNoiDung->hide();
        else StartTicker(text);
        return;
    }
    case AnswerKind::Unreadable:
        // The ticker stays as it was.
        app_.platform().log.debug(lcChat(), a.error);
        return;
    case AnswerKind::StatusCode:
    case AnswerKind::Unauthorized:
    case AnswerKind::SuccessNot200:
    case AnswerKind::HttpFailure: lblNoiDung->hide(); return;
    case AnswerKind::Failed:
    case AnswerKind::Aborted:
    case AnswerKind::ConnectionTimedOut:
    case AnswerKind::TimedOut:
        app_.Notice(QT_TRID_NOOP("Disconnect"));
        app_.platform().log.debug(lcChat(), failureLogLine(a));
        return;
    }
}

void PanelChat::StartTicker(const QString& text) {
    lblNoiDung->setText(text);
    const float w = float(textWidth(text));
    lblNoiDung->setSize(QSizeF(w, 20));
    lblNoiDung->setPos(w, kTickerY, 0);
    lblNoiDungTo->setPos(-w, kTickerY, 0);
    lblNoiDung->show();
}

}  // namespace md
