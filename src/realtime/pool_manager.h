#pragma once
// The pool of chat rows: rows the chat room stops showing wait here, hidden, until it needs a row
// again; the row returned longest ago is reused first.
#include <deque>

namespace md {

class PanelManager;
class Widget;

class PoolManager {
public:
    static constexpr int kCapacity = 100;

    // `object` is the pool's own widget, which holds the pooled rows as its children.
    explicit PoolManager(Widget* object);
    ~PoolManager();
    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;

    // The pool of the running interface: the one recorded, else the interface's pool object's.
    static PoolManager* Instance();

    // Returns a row: kept hidden under the pool object, or, when the pool is full, detached and
    // destroyed at the next turn of the event loop (once the views that showed it let it go).
    void CapNhapObj(Widget* row);
    // The row returned longest ago, still hidden and under the pool object; nullptr when empty.
    Widget* GetItem();

    std::deque<Widget*> ChatItemOb;
    Widget* object() const { return object_; }
    int size() const { return int(ChatItemOb.size()); }

    // How often rows were discarded for want of room (for the benchmarks).
    long long discarded() const { return discarded_; }

private:
    Widget* object_;
    long long discarded_ = 0;
    static PoolManager* instance_;
};

}  // namespace md
