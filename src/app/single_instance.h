#pragma once
// One Matchday per desktop session: the app owns its name (org.matchday.Matchday) on the session
// bus and serves org.freedesktop.Application there (Activate, Open, ActivateAction), as a D-Bus
// activatable launcher entry asks. A second launch hands its links to the first (Open), or asks it
// to show itself (Activate), and ends. Without a session bus the app runs alone.
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace md {

class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    static const QString kBusName;
    static const QString kObjectPath;

    enum class Claim {
        Owner,       // this launch owns the name: it is the session's Matchday
        HandedOver,  // another owns it and took this launch's links: this launch ends
        Unanswered,  // another owns it but did not answer: this launch ends with an error
        Alone,       // no session bus (or it refused the name): this launch runs on its own
    };
    struct Result {
        Claim claim;
        QString error;  // what the bus said, for Unanswered and Alone
    };

    // `onOpen` gets the links of a later launch, `onActivate` its plain start (both on the main
    // thread, only after an Owner claim).
    SingleInstance(std::function<void(const QStringList&)> onOpen, std::function<void()> onActivate);
    ~SingleInstance() override;

    // Claims the name on the session bus; when another launch owns it, hands it `links`.
    Result claim(const QStringList& links, int answerTimeoutMs = 5000);

public Q_SLOTS:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData);

private:
    std::function<void(const QStringList&)> onOpen_;
    std::function<void()> onActivate_;
    bool owner_ = false;
};

}  // namespace md
