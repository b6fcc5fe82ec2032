// The text-input protocol the app leaves Qt's Wayland client: never one that needs the seat a
// compositor lacks, and on a compositor with a seat the first one it offers in Qt's order.
#include "platform/wayland_text_input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace md;

namespace {

const QStringList kCore{"wl_compositor", "wl_shm", "xdg_wm_base", "wl_output"};

QStringList with(QStringList extra) { return kCore + extra; }

struct ChoiceCase {
    const char* name;
    QStringList globals;
    TextInputChoice expected;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class TextInputChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

}  // namespace

TEST_P(TextInputChoiceTest, NeverBindsATextInputWithoutASeat) {
    const auto& c = GetParam();
    EXPECT_EQ(chooseTextInput(c.globals), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Compositors, TextInputChoiceTest,
    ::testing::Values(
        // Debian 12's headless weston: text-input v1 and no seat. Naming Qt's own protocol, which it
        // lacks, binds none.
        ChoiceCase{"HeadlessWeston", with({"zwp_text_input_manager_v1", "zwp_input_panel_v1"}), {"qt_text_input_method_v1", {}}},
        ChoiceCase{"NoSeatQtProtocolOffered", with({"qt_text_input_method_manager_v1"}), {"zwp_text_input_v2", {}}},
        // weston on X11 (a seat): v1, the one it offers.
        ChoiceCase{"WestonWithSeat", with({"wl_seat", "zwp_text_input_manager_v1"}), {"zwp_text_input_v1", {}}},
        // phoc and KWin offer v2 (and v3, which Qt 6.4 does not speak): v2 before v1.
        ChoiceCase{"PhoneShell",
                   with({"wl_seat", "zwp_text_input_manager_v3", "zwp_text_input_manager_v2", "zwp_text_input_manager_v1"}),
                   {"zwp_text_input_v2", {}}},
        ChoiceCase{"QtCompositor",
                   with({"wl_seat", "qt_text_input_method_manager_v1", "zwp_text_input_manager_v2"}),
                   {"qt_text_input_method_v1", {}}},
        // Nothing Qt speaks, with or without a seat: nothing to bind, Qt's own choice stands.
        ChoiceCase{"SeatWithoutTextInput", with({"wl_seat", "zwp_text_input_manager_v3"}), {}},
        ChoiceCase{"NoSeatNoTextInput", kCore, {}},
        // No seat and every protocol Qt speaks offered: none can be left unbound, so the input
        // method runs in the client.
        ChoiceCase{"NoSeatEveryProtocol",
                   with({"qt_text_input_method_manager_v1", "zwp_text_input_manager_v2", "zwp_text_input_manager_v1"}),
                   {{}, "compose"}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Sets the listed variables (nullopt: unset) for one test and puts the old values back after it.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::optional<std::string>>& vars) {
        for (const auto& [name, value] : vars) {
            const char* old = std::getenv(name.c_str());
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct PlatformCase {
    const char* name;
    std::vector<const char*> args;
    std::optional<std::string> qpa, waylandDisplay, sessionType, protocol, imModule;
    bool expected;
};

void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.name; }

class WaylandStartTest : public ::testing::TestWithParam<PlatformCase> {};

}  // namespace

TEST_P(WaylandStartTest, ChoosesOnlyForAWaylandWindowWhoseTextInputIsUnset) {
    const auto& c = GetParam();
    Environment env({{"QT_QPA_PLATFORM", c.qpa},
                     {"WAYLAND_DISPLAY", c.waylandDisplay},
                     {"XDG_SESSION_TYPE", c.sessionType},
                     {"QT_WAYLAND_TEXT_INPUT_PROTOCOL", c.protocol},
                     {"QT_IM_MODULE", c.imModule}});
    std::vector<char*> argv{const_cast<char*>("matchday")};
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    EXPECT_EQ(waylandTextInputUnset(int(argv.size()), argv.data()), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Starts, WaylandStartTest,
    ::testing::Values(PlatformCase{"WaylandSession", {}, {}, "wayland-0", "wayland", {}, {}, true},
                      PlatformCase{"DisplayOnly", {}, {}, "wayland-1", {}, {}, {}, true},
                      PlatformCase{"AskedByVariable", {}, "wayland", {}, {}, {}, {}, true},
                      PlatformCase{"WaylandBeforeX11", {}, "wayland;xcb", "wayland-0", {}, {}, {}, true},
                      PlatformCase{"AskedOnTheCommandLine", {"-platform", "wayland"}, "offscreen", {}, {}, {}, {}, true},
                      PlatformCase{"OffscreenInAWaylandSession", {}, "offscreen", "wayland-0", "wayland", {}, {}, false},
                      PlatformCase{"X11ByCommandLine", {"--platform", "xcb"}, {}, "wayland-0", "wayland", {}, {}, false},
                      PlatformCase{"X11Session", {}, {}, {}, "x11", {}, {}, false},
                      PlatformCase{"ProtocolChosenByTheUser", {}, "wayland", "wayland-0", {}, "zwp_text_input_v1", {}, false},
                      PlatformCase{"InputMethodChosenByTheUser", {}, "wayland", "wayland-0", {}, {}, "ibus", false},
                      // The platform name as the last argument, with no value after it, names nothing.
                      PlatformCase{"DanglingPlatformOption", {"-platform"}, "offscreen", {}, {}, {}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });
