#pragma once
// The UI test driver: one JSON command in, one JSON answer out, acting on the widget model as a user
// would. The caller feeds it lines; "run" answers once the given time has passed.
#include "app/interface.h"
#include "platform/json.h"

#include <functional>

namespace md {

class Driver {
public:
    using Reply = std::function<void(const Json& answer)>;
    // `wait(ms, then)` lets the event loop run; `quit()` ends the app; `urls()` lists opened URLs;
    // `screenshot(path)` saves a picture of the window (false when there is none or saving failed).
    Driver(Interface& ui, std::function<void(int ms, std::function<void()> then)> wait, std::function<void()> quit,
           std::function<QStringList()> urls = {}, std::function<bool(const QString& path)> screenshot = {});

    // Handles one command line; `reply` is called exactly once, perhaps later (for "run").
    void handle(const std::string& line, const Reply& reply);

    static Json dump(const Widget* w);

private:
    Json execute(const Json& cmd);
    Interface& ui_;
    std::function<void(int, std::function<void()>)> wait_;
    std::function<void()> quit_;
    std::function<QStringList()> urls_;
    std::function<bool(const QString&)> screenshot_;
};

}  // namespace md
