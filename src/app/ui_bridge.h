#pragma once
// What QML sees of the app: the widget tree, the policy text of the current language and the device keys.
// QML names it `Bridge` (module Matchday.Ui, with the widget model's types, qml_types.h): one object
// per engine, handed to it by serve() before the engine loads anything.
#include "app/interface.h"
#include "platform/qt_translations.h"

#include <QtQml/qqmlregistration.h>
#include <QAccessible>
#include <QObject>
#include <QStringList>
#include <functional>

class QJSEngine;
class QQmlEngine;

namespace md {

class UiBridge : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT
    QML_NAMED_ELEMENT(Bridge)
    QML_SINGLETON
    Q_PROPERTY(md::Widget* root READ root CONSTANT)
    Q_PROPERTY(bool socialPromptOpen READ socialPromptOpen NOTIFY socialPromptChanged)
    // The panel that takes input now: the topmost dialog or detail panel shown ("SocialPrompt" while
    // that prompt is open); empty while only a base screen shows. Everything below it is inert.
    Q_PROPERTY(QString topLayer READ topLayer NOTIFY topLayerChanged)
    // The dialog drawn now (PanelManager::dialogOnView); the other dialogs shown wait undrawn.
    Q_PROPERTY(QString dialog READ dialog NOTIFY topLayerChanged)
    // Every layer shown, bottom first, the prompt last: where the keys go back to when the top closes.
    Q_PROPERTY(QStringList openLayers READ openLayers NOTIFY topLayerChanged)
    Q_PROPERTY(QString policyText READ policyText NOTIFY languageChanged)
    Q_PROPERTY(QString versionText READ versionText NOTIFY languageChanged)
    // Whether an assistive technology (a screen reader) reads the interface now: what only it uses
    // (whether a control shows in its list, InView.qml) is worked out only then.
    Q_PROPERTY(bool screenReader READ screenReader NOTIFY screenReaderChanged)
public:
    UiBridge(Interface& ui, QtTranslations& texts);
    ~UiBridge() override;
    UiBridge(const UiBridge&) = delete;
    UiBridge& operator=(const UiBridge&) = delete;
    // Makes this the Bridge of what `engine` loads; it stays this object's (the engine never deletes
    // it) and must outlive the engine's QML.
    void serve(QQmlEngine& engine);
    // The Bridge singleton of `engine` (QML's factory): the bridge serve() gave it, else none.
    static UiBridge* create(QQmlEngine* engine, QJSEngine*);

    Widget* root() const { return exposeToQml(ui_.root.get()); }
    // The widget at `path` ("PanelFAQ/Table"); a path the tree lacks is a misspelling in QML and
    // counts as a missed lookup (Widget::missedLookups).
    Q_INVOKABLE md::Widget* find(const QString& path) const;
    Q_INVOKABLE void backKey() { ui_.app->OnBackKey(); }
    // Return with the social log-in prompt open is the prompt's own (socialPromptReturn: it sends
    // what was typed in it), whatever has the keys.
    Q_INVOKABLE void returnKey();
    Q_INVOKABLE void escapeKey();
    QString topLayer() const;
    QStringList openLayers() const;
    QString dialog() const;
    Q_INVOKABLE void refreshKey();
    // Makes what assistive technologies read of a password field (a TextField) its bullets, never
    // its text (app/password_accessible.h).
    Q_INVOKABLE void guardPassword(QObject* field);
    QString policyText() const;
    QString versionText() const { return ui_.app->VersionText(); }
    bool screenReader() const { return QAccessible::isActive(); }

    // The desktop social log-in asks for an access token through this prompt; an empty answer cancels.
    void openSocialPrompt(std::function<void(const QString&)> answer);
    bool socialPromptOpen() const { return bool(socialAnswer_); }
    Q_INVOKABLE void answerSocialPrompt(const QString& token);

Q_SIGNALS:
    void socialPromptChanged();
    void socialPromptReturn();
    void topLayerChanged();
    void languageChanged();
    void screenReaderChanged();

private:
    void accessibilityActiveChanged(bool active) override;

    Interface& ui_;
    QtTranslations& texts_;
    std::function<void(const QString&)> socialAnswer_;
};

}  // namespace md
