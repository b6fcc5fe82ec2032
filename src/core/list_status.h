#pragma once
// The small line over a list: "Updating…" while a refresh runs over the shown list, "Offline ·
// updated HH:mm" while the list shown is the last good one after a failed refresh; empty otherwise
// (the line is hidden then).
#include <QDateTime>
#include <QString>

namespace md {

class PanelManager;
class Widget;

class ListStatus {
public:
    // The label comes with the screen's widgets, built by its table after this is made: `attach`
    // gives it (and hides it) before any other use.
    explicit ListStatus(PanelManager& app) : app_(app) {}
    ~ListStatus();
    ListStatus(const ListStatus&) = delete;
    ListStatus& operator=(const ListStatus&) = delete;
    // Also follows the language: a line on screen is drawn again in the new one.
    void attach(Widget* label);
    void Updating();
    void Offline(const QDateTime& updated);
    void Clear();
    bool updating() const { return state_ == State::Updating; }
    bool offline() const { return state_ == State::Offline; }
    Widget* label() const { return label_; }

private:
    enum class State { None, Updating, Offline };
    PanelManager& app_;
    Widget* label_ = nullptr;
    State state_ = State::None;
    QDateTime updated_;  // of the offline line
};

}  // namespace md
