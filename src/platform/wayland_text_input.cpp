#include "platform/wayland_text_input.h"

#include <wayland-client.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace md {

namespace {

struct Protocol {
    const char* name;     // as QT_WAYLAND_TEXT_INPUT_PROTOCOL names it
    const char* manager;  // the global the compositor announces
};

// The protocols Qt 6.4's Wayland client speaks, in the order it prefers them.
constexpr std::array<Protocol, 3> kQtProtocols{{
    {"qt_text_input_method_v1", "qt_text_input_method_manager_v1"},
    {"zwp_text_input_v2", "zwp_text_input_manager_v2"},
    {"zwp_text_input_v1", "zwp_text_input_manager_v1"},
}};

bool isSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

TextInputChoice chooseTextInput(const QStringList& globals) {
    const auto offered = [&globals](const Protocol& p) { return globals.contains(QLatin1String(p.manager)); };
    const bool any = std::any_of(kQtProtocols.begin(), kQtProtocols.end(), offered);
    if (!any) return {};  // nothing Qt would bind
    const bool seat = globals.contains(QStringLiteral("wl_seat"));
    // With a seat the first one offered; without, one that is not offered, so that Qt binds none.
    for (const Protocol& p : kQtProtocols) {
        if (offered(p) == seat) return {p.name, {}};
    }
    return {{}, "compose"};
}

bool waylandTextInputUnset(int argc, char** argv) {
    if (isSet("QT_WAYLAND_TEXT_INPUT_PROTOCOL") || isSet("QT_IM_MODULE")) return false;
    std::string_view platform;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) platform = argv[i + 1];
    }
    if (platform.empty() && isSet("QT_QPA_PLATFORM")) platform = std::getenv("QT_QPA_PLATFORM");
    // "wayland", "wayland-egl", "wayland;xcb": the first entry is the one tried first.
    if (!platform.empty()) return platform.substr(0, 7) == "wayland";
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return isSet("WAYLAND_DISPLAY") || (session && std::string_view(session) == "wayland");
}

void setWaylandTextInput(int argc, char** argv) {
    if (!waylandTextInputUnset(argc, argv) || isSet("WAYLAND_SOCKET")) return;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return;
    QStringList globals;
    static const wl_registry_listener listener{
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            static_cast<QStringList*>(data)->append(QString::fromLatin1(interface));
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &globals);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered) return;
    const TextInputChoice choice = chooseTextInput(globals);
    if (!choice.protocol.isEmpty()) qputenv("QT_WAYLAND_TEXT_INPUT_PROTOCOL", choice.protocol);
    if (!choice.clientInputModule.isEmpty()) qputenv("QT_IM_MODULE", choice.clientInputModule);
}

}  // namespace md
