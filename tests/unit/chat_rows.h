#pragma once
// Chat messages as the socket server writes them, for the chat room's tests and benchmarks.
#include "platform/json.h"

#include <string>

namespace md {

// One message object; `extra` fields are merged over the defaults (a customer's message).
inline Json chatMessage(int id, const Json& extra = Json::object()) {
    Json m = Json::object();
    m["id"] = id;
    m["customer_id"] = 47;
    m["user_id"] = nullptr;
    m["content"] = "message " + std::to_string(id);
    m["like_count"] = 0;
    m["created_at"] = "2025-03-01T04:20:00Z";
    m["name"] = nullptr;
    m["username"] = "thanhbinh";
    m["first_name"] = nullptr;
    m["last_name"] = nullptr;
    m["customer_chat_like_id"] = nullptr;
    m["customer_color"] = "#00897B";
    m["customer_like_id"] = nullptr;
    m["display_name"] = "";
    for (auto it = extra.begin(); it != extra.end(); ++it) m[it.key()] = it.value();
    return m;
}

// The list event's text of messages first..last.
inline std::string chatListText(int first, int last) {
    Json list = Json::array();
    for (int i = first; i <= last; ++i) list.push_back(chatMessage(i));
    return list.dump();
}

}  // namespace md
