#pragma once
// Named controller operations ("PanelLogin.ClickDangNhap"), so the test driver can run them as the
// widget bound to them would.
#include "platform/json.h"

#include <QString>
#include <functional>
#include <map>
#include <optional>

namespace md {

class Operations {
public:
    using Op = std::function<Json(const Json& args)>;
    void add(const QString& name, Op op) { ops_[name] = std::move(op); }
    void add(const QString& name, std::function<void()> op) {
        ops_[name] = [op = std::move(op)](const Json&) {
            op();
            return Json();
        };
    }
    bool has(const QString& name) const { return ops_.count(name) != 0; }
    // nullopt when no operation has that name.
    std::optional<Json> call(const QString& name, const Json& args) const {
        auto it = ops_.find(name);
        if (it == ops_.end()) return std::nullopt;
        return it->second(args);
    }

private:
    std::map<QString, Op> ops_;
};

}  // namespace md
