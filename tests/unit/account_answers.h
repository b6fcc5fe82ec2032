#pragma once
// The answers every account-area handler must survive, and what the user sees after each of them.
#include "fakes/fake_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace md::account_test {

struct FailureCase {
    const char* name;
    std::function<void(FakeHttp&, const QString& path)> script;
    const char* notice;  // text key of the notice shown; nullptr: no notice
    bool loggedOut;      // the answer ends the log-in on the device
    bool debugLine;      // a line goes to the debug log
};

inline std::vector<FailureCase> failureCases(const char* refusalCode, const char* refusalKey) {
    return {
        {"StatusCode", [refusalCode](FakeHttp& h, const QString& p) { h.ok(p, "null", refusalCode); }, refusalKey, false, false},
        {"NoStatusCode", [](FakeHttp& h, const QString& p) { h.answer(p, 200, R"({"data":null})"); }, "ServerFull", false, false},
        {"Unauthorized", [](FakeHttp& h, const QString& p) { h.answer(p, 401, R"({"message":"Unauthenticated."})"); },
         "SessionExpired", true, false},
        {"NoContent", [](FakeHttp& h, const QString& p) { h.answer(p, 204, ""); }, nullptr, false, false},
        {"ServerError", [](FakeHttp& h, const QString& p) { h.answer(p, 500, "boom"); }, "ServerFull", false, false},
        {"NotJson", [](FakeHttp& h, const QString& p) { h.answer(p, 200, "<html>maintenance</html>"); }, "Unreadable", false,
         true},
        {"NetworkError", [](FakeHttp& h, const QString& p) { h.fail(p, RequestState::Error, "no route"); }, "Disconnect", false,
         false},
        {"Aborted", [](FakeHttp& h, const QString& p) { h.fail(p, RequestState::Aborted); }, "Disconnect", false, false},
        {"ConnectionTimedOut", [](FakeHttp& h, const QString& p) { h.fail(p, RequestState::ConnectionTimedOut); }, "Disconnect",
         false, false},
        {"TimedOut", [](FakeHttp& h, const QString& p) { h.fail(p, RequestState::TimedOut); }, "Disconnect", false, false},
    };
}

inline std::string caseName(const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; }

// What every failure leaves: overlay down, the notice of its case or none, the log-in as the case says.
inline void expectFailureSeen(TestApp& t, const FailureCase& c, int debugLinesBefore) {
    EXPECT_FALSE(t.loading());
    if (c.notice) {
        EXPECT_TRUE(t.popupShown());
        EXPECT_EQ(t.popupText(), t.T(c.notice));
    } else {
        EXPECT_FALSE(t.popupShown());
    }
    EXPECT_EQ(t.app().IsLogin, !c.loggedOut);
    EXPECT_EQ(t.app().UserInfo.has_value(), !c.loggedOut);
    if (c.loggedOut) {
        EXPECT_TRUE(t.find("PanelLogin")->visible());
        EXPECT_EQ(t.prefs.getInt("IsLogin"), 0);
    }
    if (c.debugLine) EXPECT_GT(t.log.debugLines.size(), debugLinesBefore);
}

}  // namespace md::account_test
