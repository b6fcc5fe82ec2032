#pragma once
// Scripted answers that are not a success, shared by the support screens' outcome tables.
#include "fakes/fake_platform.h"

#include <gtest/gtest.h>

#include <string>

namespace md::support_test {

enum class Outcome {
    Refused99,
    Refused05,
    NoCode,
    Http500,
    Http418,
    Http204,
    Http401,
    NotJson,
    Error,
    Aborted,
    ConnectTimeout,
    Timeout
};

inline void script(FakeHttp& http, const QString& path, Outcome o) {
    switch (o) {
    case Outcome::Refused99: http.answer(path, 200, R"({"status_code":"99","data":null})"); return;
    case Outcome::Refused05: http.answer(path, 200, R"({"status_code":"05","data":null})"); return;
    case Outcome::NoCode: http.answer(path, 200, R"({"data":"anything"})"); return;
    case Outcome::Http500: http.answer(path, 500, "oops"); return;
    case Outcome::Http418: http.answer(path, 418, ""); return;
    case Outcome::Http204: http.answer(path, 204, ""); return;
    case Outcome::Http401: http.answer(path, 401, R"({"message":"Unauthenticated."})"); return;
    case Outcome::NotJson: http.answer(path, 200, "<html>bad gateway</html>"); return;
    case Outcome::Error: http.fail(path, RequestState::Error, QStringLiteral("Connection refused")); return;
    case Outcome::Aborted: http.fail(path, RequestState::Aborted); return;
    case Outcome::ConnectTimeout: http.fail(path, RequestState::ConnectionTimedOut); return;
    case Outcome::Timeout: http.fail(path, RequestState::TimedOut); return;
    }
}

// What the user sees after an answer that is not a success.
struct OutcomeCase {
    const char* name;
    Outcome outcome;
    const char* noticeKey;  // nullptr: no notice
    bool loggedOut;         // the log-in screen replaced everything
    const char* logLine;    // a debug line that must be written; nullptr: none asked for
};

inline std::string caseName(const ::testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; }

}  // namespace md::support_test
