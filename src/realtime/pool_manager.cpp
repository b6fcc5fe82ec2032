#include "realtime/pool_manager.h"

#include "core/panel_manager.h"
#include "platform/widgets.h"

namespace md {

PoolManager* PoolManager::instance_ = nullptr;

PoolManager::PoolManager(Widget* object) : object_(object) {
    // Rows the interface placed in the pool object to begin with.
    for (Widget* row : object_->children()) {
        row->hide();
        ChatItemOb.push_back(row);
    }
}

PoolManager::~PoolManager() {
    if (instance_ == this) instance_ = nullptr;
}

PoolManager* PoolManager::Instance() {
    if (instance_) return instance_;
    PanelManager* app = PanelManager::Instance();
    if (!app || !app->root()) return nullptr;
    Widget* object = app->root()->find(QStringLiteral("PoolManager"));
    instance_ = object ? object->controller<PoolManager>() : nullptr;
    return instance_;
}

void PoolManager::CapNhapObj(Widget* row) {
    if (!row) return;
    if (int(ChatItemOb.size()) >= kCapacity) {
        if (Widget* parent = row->parentWidget()) parent->detach(row);
        // Destroyed at the next turn of the event loop: the views that showed the row (a list
        // whose rows a reset just took away) still hold it until then.
        row->deleteLater();
        ++discarded_;
        return;
    }
    ChatItemOb.push_back(row);
    object_->append(row);
    row->hide();
}

Widget* PoolManager::GetItem() {
    if (ChatItemOb.empty()) return nullptr;
    Widget* row = ChatItemOb.front();
    ChatItemOb.pop_front();
    return row;
}

}  // namespace md
