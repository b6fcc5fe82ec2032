/*
 * Reads the policy text from the app's resources, Vietnamese for that one language value and
 * English otherwise, decoded as UTF-8.
 */
#include "platform/ui_bridge.h"

#include <QFile>

namespace md {

QString UiBridge::policyText() const {
    QFile f(texts_.language() == QStringLiteral("VietNamese") ? QStringLiteral(":/data/policy_vi.txt")
                                                              : QStringLiteral(":/data/policy_en.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace md
