/*
 * Drives one label through hidden, updating and offline, and remembers the state so that a
 * language change can rebuild the text. attach must come first, because the other calls use the
 * label without a check.
 */
#include "core/list_status.h"

#include "core/panel_manager.h"
#include "platform/clock.h"

namespace md {

ListStatus::~ListStatus() {
    // The listener captures this object, so it has to go first. Without attach none was
    // registered.
    if (label_) app_.dropLanguageListener(this);
}

void ListStatus::attach(Widget* label) {
    label_ = label;
    Clear();
    app_.onLanguageChanged(this, [this] {
        if (state_ == State::Updating) Updating();
        else if (state_ == State::Offline) Offline(updated_);
    });
}

void ListStatus::Updating() {
    state_ = State::Updating;
    label_->setSprite(QStringLiteral("updating"));
    label_->setText(app_.T(QT_TRID_NOOP("ListUpdating")));
    label_->show();
}

void ListStatus::Offline(const QDateTime& updated) {
    state_ = State::Offline;
    updated_ = updated;
    QString text = app_.T(QT_TRID_NOOP("ListOffline"));
    // Shown in the clock's zone: 01:05 UTC reads 08:05 at UTC+7.
    const QString time = updated.isValid() ? updated.toTimeZone(app_.platform().clock.zone()).toString(QStringLiteral("HH:mm"))
                                           : QStringLiteral("--:--");
    text.replace(QStringLiteral("{0}"), time);
    label_->setSprite(QStringLiteral("offline"));
    label_->setText(text);
    label_->show();
}

void ListStatus::Clear() {
    state_ = State::None;
    label_->setSprite(QString());
    label_->setText(QString());
    label_->hide();
}

}  // namespace md
