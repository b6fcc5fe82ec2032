#include "app/single_instance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace md {

const QString SingleInstance::kBusName = QStringLiteral("org.matchday.Matchday");
// The object path that D-Bus activation of a desktop entry derives from the name.
const QString SingleInstance::kObjectPath = QStringLiteral("/org/matchday/Matchday");

namespace {
const QString kApplicationInterface = QStringLiteral("org.freedesktop.Application");
}  // namespace

SingleInstance::SingleInstance(std::function<void(const QStringList&)> onOpen, std::function<void()> onActivate)
    : onOpen_(std::move(onOpen)), onActivate_(std::move(onActivate)) {}

SingleInstance::~SingleInstance() {
    if (!owner_) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(kObjectPath);
    bus.unregisterService(kBusName);
}

SingleInstance::Result SingleInstance::claim(const QStringList& links, int answerTimeoutMs) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return {Claim::Alone, bus.lastError().message()};
    // The object is in place before the name is ours: a call queued for the name (D-Bus
    // activation) finds it the moment the name is granted.
    if (!bus.registerObject(kObjectPath, this, QDBusConnection::ExportAllSlots))
        return {Claim::Alone, QStringLiteral("the object path is taken")};
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        kBusName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        bus.unregisterObject(kObjectPath);
        return {Claim::Alone, reply.error().message()};
    }
    if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        owner_ = true;
        return {Claim::Owner, {}};
    }
    bus.unregisterObject(kObjectPath);

    QDBusMessage call = QDBusMessage::createMethodCall(kBusName, kObjectPath, kApplicationInterface,
                                                       links.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    if (links.isEmpty()) call << QVariantMap{};
    else call << links << QVariantMap{};
    const QDBusMessage answer = bus.call(call, QDBus::Block, answerTimeoutMs);
    if (answer.type() == QDBusMessage::ErrorMessage) return {Claim::Unanswered, answer.errorMessage()};
    return {Claim::HandedOver, {}};
}

void SingleInstance::Activate(const QVariantMap&) {
    if (onActivate_) onActivate_();
}

void SingleInstance::Open(const QStringList& uris, const QVariantMap&) {
    if (onOpen_) onOpen_(uris);
    if (onActivate_) onActivate_();
}

// The entry declares no actions: a call for one only brings the window up.
void SingleInstance::ActivateAction(const QString&, const QVariantList&, const QVariantMap&) {
    if (onActivate_) onActivate_();
}

}  // namespace md
