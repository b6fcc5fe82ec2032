// What the chat room and the live feed read from socket events: list texts (sometimes escaped once
// more), single records, message ids. Refusals are fine; crashes and wrong ids are not.
#include "fuzz_check.h"
#include "realtime/chat_item.h"
#include "realtime/item_chat.h"
#include "realtime/item_live.h"
#include "realtime/live_item.h"
#include "realtime/socket_screen.h"

#include <limits>

namespace {

using namespace md;

template <class F>
void attempt(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}

void checkMessageId(const Json& v) {
    const std::optional<int32_t> id = readMessageId(v);
    if (v.is_number_integer()) {
        const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                                                 : v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                                       v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        FUZZ_CHECK(id.has_value() == fits, "integer id read wrongly: " + v.dump());
        if (id)
            FUZZ_CHECK(int64_t(*id) == (v.is_number_unsigned() ? int64_t(v.get<uint64_t>()) : v.get<int64_t>()),
                       "integer id changed: " + v.dump());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::text(data, size));
    attempt([&] {
        // The list events of both screens: the same text reader, then the screen's records.
        const SocketScreen::ListText list = SocketScreen::readListText(text);
        if (list.json.is_null()) return;
        attempt([&] { (void)decodeList<ItemChat>(list.json); });
        attempt([&] { (void)decodeList<ItemLive>(list.json); });
    });
    (void)LiveItem::readTime(text);
    (void)LiveItem::predictionText(text);
    Json j;
    if (parseJsonText(text, j)) {
        attempt([&] {
            const ItemChat m = decodeRecord<ItemChat>(j);
            (void)m.authorName();
            (void)ChatItem::formatTime(m.created_at, QTimeZone::utc());
            (void)ChatItem::chooseLayout(m, 7);
        });
        attempt([&] {
            const ItemLive e = decodeRecord<ItemLive>(j);
            (void)LiveItem::readTime(e.action_time);
            (void)LiveItem::predictionText(e.content);
        });
        checkMessageId(j);
        if (j.is_array())
            for (const auto& e : j) checkMessageId(e);
    }
    return 0;
}
