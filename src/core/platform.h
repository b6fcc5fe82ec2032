#pragma once
// The platform facilities a controller may use; the composition root fills it with the Qt
// implementations, tests with fakes.
namespace md {

class IHttpClient;
class ILog;
class IPreferences;
class ISecureStore;
class ITranslations;
class IClock;
class ITimers;
class IDevice;
class ISocialLogin;
class ISocketFactory;
class IImageLoader;
class IFileStore;
class INotifications;

struct Platform {
    IHttpClient& http;
    ILog& log;
    IPreferences& prefs;
    ISecureStore& secure;
    ITranslations& texts;
    IClock& clock;
    ITimers& timers;
    IDevice& device;
    ISocialLogin& social;
    ISocketFactory* sockets = nullptr;
    IImageLoader* images = nullptr;
    IFileStore* files = nullptr;              // kept lists and bought tips; none keeps nothing
    INotifications* notifications = nullptr;  // kick-off reminders; none shows none
};

}  // namespace md
