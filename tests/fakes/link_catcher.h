#pragma once
// Takes the links of one scheme in place of the desktop's browser (QDesktopServices::openUrl).
#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace md {

class LinkCatcher : public QObject {
    Q_OBJECT
public:
    explicit LinkCatcher(QString scheme) : scheme_(std::move(scheme)) { QDesktopServices::setUrlHandler(scheme_, this, "take"); }
    ~LinkCatcher() override { QDesktopServices::unsetUrlHandler(scheme_); }
    QStringList taken;

public Q_SLOTS:
    void take(const QUrl& url) { taken << url.toString(); }

private:
    QString scheme_;
};

}  // namespace md
