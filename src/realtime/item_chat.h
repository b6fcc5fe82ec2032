#pragma once
// The chat room's records: a message as the socket server sends it, and a message the user writes.
#include "platform/json.h"
#include "platform/record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace md {

// One chat message; the JSON keys are the field names.
struct ItemChat {
    int32_t id = 0;
    std::optional<int32_t> customer_id;  // the customer who wrote it
    std::optional<int32_t> user_id;      // > 0: written by staff
    std::string content;
    std::optional<int32_t> like_count;
    std::string created_at;  // ISO 8601; without a zone it is UTC
    std::string name;        // staff member's name
    std::string username;
    std::string first_name;
    std::string last_name;
    std::optional<int32_t> customer_chat_like_id;  // > 0: liked (by the user in a list, by the liker in a like event)
    std::string customer_color;                    // badge colour, an HTML colour text
    std::optional<int32_t> customer_like_id;       // like events: who liked or unliked
    std::string display_name;                      // preferred over username

    // The author of a customer message: display_name, or username when that is empty.
    const std::string& authorName() const { return display_name.empty() ? username : display_name; }
};

template <>
struct RecordFields<ItemChat> {
    static const std::vector<Field<ItemChat>>& fields();
};

// The message the user sends: {"customer_id":42,"chat_content":"hello"}, compact, the text escaped
// as JSON requires.
struct EventChat {
    int32_t customer_id = 0;
    std::string chat_content;
    std::string toJson() const;
};

// The like request: {"customer_id":"42","id":"7","is_like":"1"}; every value a text of digits.
std::string likeRequestJson(int32_t customerId, int32_t messageId, int isLike);

// A message id as the server sends it: a JSON number or a text of decimal digits, 32-bit signed.
std::optional<int32_t> readMessageId(const Json& value);

}  // namespace md
