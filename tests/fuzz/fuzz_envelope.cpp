// A REST answer body through the envelope reader, then its data (and its page links) through every
// record decoder the screens use. Decoders may refuse (any std::exception is what the screens' guard
// catches); they must not crash, and the envelope must agree with the full JSON parser.
#include "core/api.h"
#include "core/user_info.h"
#include "fuzz_check.h"
#include "history/lich_su_records.h"
#include "platform/log.h"
#include "support/faq.h"
#include "support/panel_ho_tro.h"
#include "tips/data_super_tip.h"
#include "tips/tip_detail.h"
#include "tips/tip_home.h"
#include "tips/today_tip.h"

namespace {

using namespace md;

struct QuietLog : ILog {
    void write(const QLoggingCategory&, QtMsgType, const QString&) override {}
    void writeHttp(const QString&, const QString&) override {}
};

struct NoHttp : IHttpClient {
    void send(const HttpRequest&, HttpCallback) override {}
};

template <class F>
void attempt(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
        // Refused: the screens log it and keep what they show.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietLog log;
    static NoHttp http;
    static Api api(http, log, [] { return RequestContext{QStringLiteral("http://127.0.0.1:8400/"), {}, false}; });
    static const Endpoint endpoint = Endpoint::get(QStringLiteral("api/any"));

    HttpResult result;
    result.state = RequestState::Finished;
    result.response = HttpResponse{200, std::string(fuzz::text(data, size))};
    const Answer a = api.classify(endpoint, result);
    const std::string& body = result.response->body;

    const Json oracle = Json::parse(body, nullptr, false);
    const bool object = !oracle.is_discarded() && oracle.is_object();
    if (a.kind == AnswerKind::Unreadable) {
        FUZZ_CHECK(!object || fuzz::refusedOnPurpose(body, oracle), "an object answer called unreadable: " + body);
        FUZZ_CHECK(!a.error.isEmpty(), "an unreadable answer without a reason: " + body);
        return 0;
    }
    FUZZ_CHECK(a.kind == AnswerKind::Ok || a.kind == AnswerKind::StatusCode, "a 200 answer of another kind: " + body);
    FUZZ_CHECK(object && a.envelope == oracle, "the envelope differs from the full parser's reading: " + body);
    FUZZ_CHECK((a.kind == AnswerKind::Ok) == (a.hasCode && a.code == "00"), "success not decided by status_code: " + body);

    const Json& d = a.data();
    attempt([&] { (void)decodeRecord<UserInfo>(d).displayName(); });
    attempt([&] { (void)decodeList<TipHome>(d); });
    attempt([&] { (void)decodeTodayGroups(d); });
    attempt([&] { (void)decodeList<DataSuperTip>(d); });
    attempt([&] { (void)decodeRecord<TipDetail>(d); });
    attempt([&] { (void)decodeList<FAQ>(d); });
    attempt([&] { (void)decodeList<LichSuXu>(d); });
    attempt([&] { (void)decodeList<LichsuIAPItem>(d); });
    attempt([&] { (void)decodeContacts(d); });
    auto links = a.envelope.find("links");
    if (links != a.envelope.end()) attempt([&] { (void)decodeRecord<Pagination>(*links); });
    // A list answer's rows one by one, as the record decoders see nested values.
    if (d.is_array())
        for (const auto& row : d) {
            attempt([&] { (void)decodeRecord<TipHome>(row); });
            attempt([&] { (void)decodeRecord<LichSuXu>(row); });
        }
    return 0;
}
