#pragma once
// The public chat room: the recent messages, writing, liking and unliking, messages the server
// deletes, and the warning text running across the top as a ticker. Messages travel over the
// screen's own socket connection; rows are recycled through the pool.
#include "core/screen.h"
#include "platform/clock.h"
#include "realtime/item_chat.h"

#include <QFont>
#include <memory>
#include <optional>
#include <vector>

namespace md {

struct Answer;
class ChatItem;
class ISocketClient;
class PoolManager;
class SocketScreen;

class PanelChat : public Screen {
public:
    PanelChat(PanelManager& app, Widget* panel);
    ~PanelChat() override;

    Widget* Scroll = nullptr;
    Widget* Table = nullptr;
    RowTemplate PreChatItem;
    Widget* verticalScrollBar = nullptr;  // 0 at the oldest message, 1 at the newest
    Widget* input = nullptr;
    Widget* btnSend = nullptr;
    Widget* bottom = nullptr;
    Widget* lblNoiDung = nullptr;
    Widget* lblNoiDungTo = nullptr;  // where the ticker's position animation ends
    // The empty state after a link down longer than the grace (SocketScreen) or a first list (or
    // permission) that could not be read: the room shows no messages, and BtnTryAgain opens it again. Gone once a list arrives.
    Widget* ConnectionFailed = nullptr;
    // After the server refused the room to this account: the reason, with BtnReopen (opens the room
    // again) and BtnHome (the home screen). Gone with the next open or list.
    Widget* VipRefused = nullptr;

    // Operations
    void ClickChattIO();
    void ClickSendChat();
    void OnLikeMessage(int32_t id, int islike);
    void Init(const std::optional<std::vector<ItemChat>>& list);

    // Socket handlers
    void OnOpenMessage(const Json& args);
    void OnReviceMessage(const Json& args);
    void Onauthenticate(const Json& args);
    void OnError(const QString& error);
    void OnDeleteMessage(const Json& args);
    void OnBlockUser(const Json& args);
    void OnLikeMessage(const Json& args);  // the like event

    void OnWarningFinished(const Answer& answer);

    ISocketClient* manager() const;
    const SocketScreen& connection() const { return *socket_; }
    PoolManager& pool() const { return *pool_; }
    // The row controller of the i-th row of Table; nullptr past the end.
    ChatItem* row(int i) const;
    int rowCount() const;

    // Followed by the list when the scroll position was above this when a message arrived.
    static constexpr double kFollow = 0.95;
    static constexpr int kWaitMs = 200;
    // The room shows at most this many messages, the newest; older rows go back to the pool (which
    // frees what it cannot keep), so a flood of messages costs a bounded number of rows.
    static constexpr int kMaxRows = 300;
    static constexpr float kTickerY = 71;
    // The ticker's font in the screen definition; its width decides the ticker's run.
    static QFont tickerFont();
    static double textWidth(const QString& text);

    static const ScreenTable<PanelChat> table;

private:
    void OnBecameVisible();
    void OnHidden();
    void ReturnRows();
    void Subscribe(ISocketClient& socket);
    void RequestWarning();
    void StartTicker(const QString& text);
    ChatItem* AddRow(const ItemChat& message);
    // Returns the oldest rows beyond kMaxRows to the pool.
    void DropOldestRows();
    void WaitAndPrint();
    void CancelWait();

    // The text of the last message sent that the server has not acknowledged, and its author. A
    // link down past the grace resets the room, and a list rebuilds it: either would otherwise leave the
    // user's words nowhere, so such a text goes back into the input (unless the list shows it).
    // It is forgotten once sent for sure (acknowledged, or come back as the user's own message)
    // and as soon as the user edits the input.
    void RestoreUnconfirmed(const std::optional<std::vector<ItemChat>>& list);
    // The user's own message came back from the server: it is sent, nothing is to be put back.
    void ForgetIfConfirmed(const ItemChat& message);
    void Confirmed();

    PoolManager* pool_ = nullptr;
    QString unconfirmed_;
    int32_t unconfirmedBy_ = 0;
    bool unconfirmedInInput_ = false;  // the input shows unconfirmed_, put back by the app
    int32_t inputBy_ = 0;              // whose words the input holds: the account that last opened the room
    std::unique_ptr<SocketScreen> socket_;
    std::vector<TimerId> waits_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace md
