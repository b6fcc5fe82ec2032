// How every REST answer ends: the outcome table of a request, the standard headers, the form encoding.
#include "fakes/fake_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

using namespace md;

namespace {

// One row of the outcome table. The status and body count only when the state is Finished; the
// other rows carry 0 and an empty body.
struct OutcomeCase {
    const char* name;
    RequestState state;
    int status;
    const char* body;
    // Must not be null, since the test reads its first character.
    const char* popupKey;  // "" when no notice is expected
    bool logsDebug;
    bool showsLogin;
};

// Empty on purpose: it only ties the parameter type to the test, which builds a new TestApp for
// each row.
class HomeAnswerOutcome : public ::testing::TestWithParam<OutcomeCase> {};

}  // namespace

TEST_P(HomeAnswerOutcome, EndsAsTheConventionsSay) {
    const auto& c = GetParam();
    TestApp t;
    // States other than Finished have no response, so they go in through fail() with an error
    // text.
    if (c.state == RequestState::Finished) t.http.answer("api/match/tiplimit", c.status, c.body);
    else t.http.fail("api/match/tiplimit", c.state, QStringLiteral("Connection refused"));
    // The version request is answered plainly, so that the home request is the one that decides
    // the outcome.
    t.http.ok("api/app/getversion", R"({"version":"","link_download":""})");
    t.start();

    EXPECT_FALSE(t.loading()) << "the overlay always ends hidden";
    // An empty key starts with the terminating zero, which counts as false and selects the branch
    // without a notice.
    if (*c.popupKey) {
        EXPECT_TRUE(t.popupShown());
        EXPECT_EQ(t.popupText(), t.T(c.popupKey));
    } else {
        EXPECT_FALSE(t.popupShown());
    }
    EXPECT_EQ(t.find("PanelLogin")->visible(), c.showsLogin);
    // A debug line is expected only where a 200 answer has a body that cannot be used, as in
    // NotJson and DataNotAList. 204 and 304 show the same Unreadable notice but log nothing.
    EXPECT_EQ(!t.log.debugLines.isEmpty(), c.logsDebug);
    // No dead end: the home screen with the bar and its empty state, unless the log-in screen took over.
    EXPECT_EQ(t.app().VisibleScreen(), c.showsLogin ? QStringLiteral("PanelLogin") : QStringLiteral("PanelHome"));
    EXPECT_EQ(t.find("PanelMain")->visible(), !c.showsLogin);
    EXPECT_EQ(t.find("PanelHome/RefreshFailed")->visible(), !c.showsLogin);
    EXPECT_FALSE(t.app().DeadEnd());
}

// The HTTP status is judged before the body: 500, 204, 304 and 401 end by status alone. A 200
// answer then depends on its status_code, so a missing one gives ServerFull and "21" gives
// BanUser. The four states without a response share the Disconnect notice.
INSTANTIATE_TEST_SUITE_P(
    Table, HomeAnswerOutcome,
    ::testing::Values(OutcomeCase{"ServerError", RequestState::Finished, 500, "", "ServerFull", false, false},
                      OutcomeCase{"NoContent", RequestState::Finished, 204, "", "Unreadable", false, false},
                      OutcomeCase{"NotModified", RequestState::Finished, 304, "", "Unreadable", false, false},
                      // Nobody was logged in: there was no session to end, so none is said to have expired.
                      OutcomeCase{"UnauthorizedWithoutASession", RequestState::Finished, 401, "", "", false, true},
                      OutcomeCase{"NotJson", RequestState::Finished, 200, "<html>oops</html>", "Unreadable", true, false},
                      OutcomeCase{"DataNotAList", RequestState::Finished, 200, R"({"status_code":"00","data":{"id":1}})",
                                  "Unreadable", true, false},
                      OutcomeCase{"NoStatusCode", RequestState::Finished, 200, R"({"data":[]})", "ServerFull", false, false},
                      OutcomeCase{"Refused", RequestState::Finished, 200, R"({"status_code":"21"})", "BanUser", false, false},
                      OutcomeCase{"TransportError", RequestState::Error, 0, "", "Disconnect", false, false},
                      OutcomeCase{"Aborted", RequestState::Aborted, 0, "", "Disconnect", false, false},
                      OutcomeCase{"ConnectTimeout", RequestState::ConnectionTimedOut, 0, "", "Disconnect", false, false},
                      OutcomeCase{"ProcessingTimeout", RequestState::TimedOut, 0, "", "Disconnect", false, false}),
    [](const auto& info) { return info.param.name; });

// A certificate that is not trusted is told as such, not as a lost network, and the debug log names
// Qt's errors; the kept list shows all the same, with the same notice.
TEST(RequestConventions, AnUntrustedCertificateIsToldAndLoggedWithQtsErrorNames) {
    // Without a kept list, the first app is never started and hands over empty storage. With one,
    // it runs once and stores a single tip for the second app to find.
    for (bool kept : {false, true}) {
        TestApp first;
        if (kept) {
            first.http.ok("api/match/tiplimit", "[" + tipJson(1, 0, 0) + "]");
            first.http.ok("api/app/getversion", R"({"version":""})");
            first.start();
        }
        TestApp t;
        // Copying files and preferences imitates a restart on the same device; it must happen
        // before start(), which reads them.
        t.files.files = first.files.files;
        t.prefs.values = first.prefs.values;
        t.http.untrusted("api/match/tiplimit", {QStringLiteral("SelfSignedCertificate"), QStringLiteral("HostNameMismatch")});
        t.http.ok("api/app/getversion", R"({"version":""})");
        t.start();
        EXPECT_EQ(t.popupText(), t.T("CertificateUntrusted")) << "kept: " << kept;
        // If both keys had the same text, the check above could not tell the two notices apart.
        EXPECT_NE(t.T("CertificateUntrusted"), t.T("Disconnect"));
        // The error names are joined with a comma in the order given, followed by the method and
        // path of the request.
        EXPECT_TRUE(t.log.anyContains(
            QStringLiteral("Server certificate refused (SelfSignedCertificate, HostNameMismatch): GET api/match/tiplimit")))
            << "kept: " << kept;
        // The one row comes from the stored list, since the request itself failed in both runs.
        EXPECT_EQ(t.app().PanelHome->rowCount(), kept ? 1 : 0);
    }
}

TEST(RequestConventions, EarlierStatesNeverReachTheHandler) {
    TestApp t;
    // Processing is not an end state, so no handler runs and nothing takes down the overlay that
    // the start put up.
    t.http.fail("api/match/tiplimit", RequestState::Processing);
    t.start();
    EXPECT_TRUE(t.loading()) << "nothing happened, the overlay is still up";
    EXPECT_FALSE(t.popupShown());
}

TEST(RequestConventions, AuthorizationOnlyWhileAnAccountIsHeldAndLocalizationOnlyInEnglish) {
    TestApp t;
    t.http.ok("api/match/tiplimit", "[]");
    t.http.ok("api/app/getversion", R"({"version":""})");
    // Nobody is logged in yet and the language has not been touched, so this request shows the
    // defaults: no Authorization, and English asked for.
    t.start();
    const auto* first = t.http.last("api/match/tiplimit");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->hasHeader("Authorization"));
    EXPECT_EQ(first->header("X-localization"), QStringLiteral("en"));

    t.logIn(42, "secret-token");
    // Account and language are changed before the click because the headers belong to the request
    // that the click sends.
    t.app().PanelSetting->TiengViet();
    t.app().HomePanelClick();
    const auto* second = t.http.last("api/match/tiplimit");
    EXPECT_EQ(second->header("Authorization"), QStringLiteral("Bearer secret-token"));
    EXPECT_FALSE(second->hasHeader("X-localization"));
    // The count proves that Authorization is the only header, not just that the localization one
    // is gone.
    ASSERT_EQ(second->request.headers.size(), 1u);

    t.app().PanelSetting->TiengAnh();
    t.app().HomePanelClick();
    // Back in English with the account still held, both headers are due, and their order is
    // checked by index.
    const auto* third = t.http.last("api/match/tiplimit");
    ASSERT_EQ(third->request.headers.size(), 2u);
    EXPECT_EQ(third->request.headers[0].first, QStringLiteral("Authorization")) << "Authorization comes first";
    EXPECT_EQ(third->request.headers[1].first, QStringLiteral("X-localization"));
}

TEST(RequestConventions, SuccessfulAnswersAreLoggedUnlessTheyCarryAnAccount) {
    TestApp t;
    t.http.ok("api/match/tiplimit", "[]");
    t.http.ok("api/app/getversion", R"({"version":""})");
    t.start();
    ASSERT_FALSE(t.log.httpLines.isEmpty());
    EXPECT_TRUE(t.log.httpLines.first().startsWith(
        QStringLiteral("HubConnection: Negotiation Request Finished Successfully! Response: ")));

    // Starting afresh leaves only what the log-in writes. The password travels in the request and
    // the token in the answer, and neither may turn up in the log.
    t.log.httpLines.clear();
    t.http.ok("api/user/postlogin", R"({"id":1,"token":"tok-secret","username":"u"})");
    t.app().PanelLogin->LoginTenDangNhap->setText(QStringLiteral("u"));
    t.app().PanelLogin->LoginMatKhau->setText(QStringLiteral("pw-secret"));
    t.app().PanelLogin->ClickDangNhap();
    EXPECT_FALSE(t.log.anyContains(QStringLiteral("tok-secret")));
    EXPECT_FALSE(t.log.anyContains(QStringLiteral("pw-secret")));
}

TEST(RequestConventions, AnAnswerOverTheSizeLimitIsUnreadableAndALongOneIsLoggedOnlyInPart) {
    FakeHttp http;
    FakeLog log;
    // The Api is built without an app around it, so classify can be handed results directly; the
    // callback supplies the request context.
    Api api(http, log, [&http] { return RequestContext{http.base, QString(), false}; });
    const Endpoint home = Endpoint::get(QStringLiteral("api/match/tiplimit"));

    HttpResult over;
    // The body is empty and the status is 200, so the verdict can come only from the last member,
    // which marks a body over the limit.
    over.response = HttpResponse{200, {}, true};
    const Answer refused = api.classify(home, over);
    EXPECT_EQ(refused.kind, AnswerKind::Unreadable);
    EXPECT_FALSE(refused.error.isEmpty());
    EXPECT_TRUE(log.httpLines.isEmpty());

    // A readable answer of 60,000 three-byte characters: the logged part ends on a whole character.
    std::string text;
    // That makes 180,000 bytes of text, 180,030 with the JSON around it. As each character takes
    // three bytes, a cut at a fixed byte count can fall inside one.
    for (int i = 0; i < 60000; ++i) text += "\xe1\xbb\x85";
    HttpResult big;
    big.response = HttpResponse{200, R"({"status_code":"00","data":")" + text + R"("})"};
    // The data is a string here and the answer is still Ok, so classify does not insist on a list.
    EXPECT_EQ(api.classify(home, big).kind, AnswerKind::Ok);
    ASSERT_EQ(log.httpLines.size(), 1);
    const QString line = log.httpLines.first();
    // The extra 200 bytes leave room for the fixed words in front and the note of the full size at
    // the end.
    EXPECT_LT(line.toUtf8().size(), kLoggedBodyBytes + 200);
    // A character cut in half would decode to the replacement character.
    EXPECT_FALSE(line.contains(QChar::ReplacementCharacter));
    // The note gives the size of the whole body, 180,030 bytes, not of the part that was logged.
    EXPECT_TRUE(line.endsWith(QStringLiteral("... (%1 bytes in all)").arg(big.response->body.size())))
        << line.right(60).toStdString();

    // A short answer is logged whole.
    log.httpLines.clear();
    HttpResult small;
    small.response = HttpResponse{200, R"({"status_code":"00","data":[]})"};
    api.classify(home, small);
    // The whole line is compared, so a short answer must carry no size note either.
    EXPECT_EQ(log.httpLines, QStringList{QStringLiteral("HubConnection: Negotiation Request Finished Successfully! Response: "
                                                        R"({"status_code":"00","data":[]})")});
}

TEST(RequestConventions, FormsAndChargesAreSentOnceAndFetchesMayBeRepeated) {
    FakeHttp http;
    FakeLog log;
    Api api(http, log, [&http] { return RequestContext{http.base, QString(), false}; });
    Endpoint form{HttpMethod::Post, QStringLiteral("api/user/postlogin"), {}};
    Endpoint profile{HttpMethod::Put, QStringLiteral("api/user/7"), {}};
    EXPECT_TRUE(api.build(form).sendOnce);
    // PUT may be repeated because sending the same profile twice leaves the same result, unlike a
    // POST.
    EXPECT_FALSE(api.build(profile).sendOnce);
    EXPECT_FALSE(api.build(Endpoint::get(QStringLiteral("api/match/gettip/7"))).sendOnce);
    // A GET may normally be repeated, but this one charges the account, so the endpoint has to be
    // marked with once(); the method alone would not protect it.
    EXPECT_TRUE(api.build(Endpoint::get(QStringLiteral("api/user/payformatch/7")).once()).sendOnce);
}

TEST(RequestConventions, MultipartOnlyAboveTwoHundredFiftySixCharacters) {
    // 256 characters is the last length sent as a plain form. In the second check one field of 257
    // is enough to switch the whole form, although the other is short.
    EXPECT_FALSE(needsMultipart({{QStringLiteral("content"), QString(256, QLatin1Char('a'))}}));
    EXPECT_TRUE(needsMultipart(
        {{QStringLiteral("email"), QStringLiteral("a@b.c")}, {QStringLiteral("content"), QString(257, QLatin1Char('a'))}}));
}

TEST(RequestConventions, TransportFailureLinesNameTheState) {
    Answer a;
    a.kind = AnswerKind::Failed;
    // With an empty error the line says "No Exception" instead of ending in nothing.
    EXPECT_EQ(failureLogLine(a), QStringLiteral("Negotiation Request Finished with Error! No Exception"));
    a.error = QStringLiteral("refused");
    a.trace = QStringLiteral("at connect");
    EXPECT_EQ(failureLogLine(a), QStringLiteral("Negotiation Request Finished with Error! refused\nat connect"));
    // The error and trace are still set from above, yet the next three lines leave them out: only
    // Failed prints them.
    a.kind = AnswerKind::Aborted;
    EXPECT_EQ(failureLogLine(a), QStringLiteral("Negotiation Request Aborted!"));
    a.kind = AnswerKind::ConnectionTimedOut;
    EXPECT_EQ(failureLogLine(a), QStringLiteral("Negotiation Request - Connection Timed Out!"));
    a.kind = AnswerKind::TimedOut;
    EXPECT_EQ(failureLogLine(a), QStringLiteral("Negotiation Request - Processing the request Timed Out!"));
}

// An answer that carries an account record and breaks off (or goes wrong) inside the token: the
// decoding failure is logged with where and why, but without the parser's quote of the token.
TEST(RequestConventions, UnreadableAccountAnswersLogNoPartOfTheToken) {
    // The text stops inside the token's string, with no closing quote, so each body built from it
    // goes wrong while the parser is reading the token.
    const std::string record = R"({"status_code":"00","data":{"id":7,"username":"u","token":"tok-Zq8XvB3nL0pW)";
    // JSON allows neither a raw control character in a string nor the escape \x, so the last two
    // fail even though their brackets are closed.
    const std::pair<const char*, std::string> bodies[] = {
        {"cut inside the token", record},
        {"control character in the token", record + "\x01" + R"("}})"},
        {"bad escape in the token", record + R"(\x"}})"},
    };
    const std::pair<const char*, std::function<void(TestApp&)>> requests[] = {
        {"log-in",
         [](TestApp& t) {
             t.app().PanelLogin->LoginTenDangNhap->setText(QStringLiteral("u"));
             t.app().PanelLogin->LoginMatKhau->setText(QStringLiteral("pw"));
             t.app().PanelLogin->ClickDangNhap();
         }},
        {"balance refresh",
         [](TestApp& t) {
             // The account must be held before its balance can be refreshed.
             t.logIn(7, "tok-Zq8XvB3nL0pW");
             t.app().CapNhapTien();
         }},
    };
    for (const auto& [bodyName, body] : bodies) {
        for (const auto& [requestName, send] : requests) {
            SCOPED_TRACE(std::string(requestName) + ", " + bodyName);
            TestApp t;
            t.http.ok("api/match/tiplimit", "[]");
            t.http.ok("api/app/getversion", R"({"version":""})");
            t.start();
            // Lines from the start are dropped so that the count below covers only the request
            // under test.
            t.log.debugLines.clear();
            // Both endpoints get the broken body, so either request meets it without the loop
            // having to know which one it asks.
            t.http.answer("api/user/postlogin", 200, body);
            t.http.answer("api/user/profile", 200, body);
            send(t);
            ASSERT_EQ(t.log.debugLines.size(), 1) << t.log.debugLines.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(t.log.debugLines.first().startsWith(QStringLiteral("unreadable JSON: ")))
                << t.log.debugLines.first().toStdString();
            // The parser's reason has to survive in the line; dropping the whole message would
            // hide the token but also the cause.
            EXPECT_TRUE(t.log.debugLines.first().contains(QStringLiteral("invalid string")))
                << t.log.debugLines.first().toStdString();
            // The search leaves out the token's first characters, so a quote that begins partway
            // through it is found too.
            EXPECT_FALSE(t.log.anyContains(QStringLiteral("Zq8XvB3nL0pW"))) << t.log.debugLines.first().toStdString();
        }
    }
}
