// The desktop's device: links are kept for the test driver only while it drives the app.
#include "platform/qt_platform.h"

#include "fakes/link_catcher.h"

#include <gtest/gtest.h>

namespace md {
namespace {

// Three links are sent, and the whole lists are compared, so a lost, doubled or reordered link
// fails the test. Record-only is left off, which is why opened() must stay empty.
TEST(QtDevice, OpensLinksAndKeepsNoneOutsideTheDriver) {
    LinkCatcher catcher(QStringLiteral("matchday-test"));
    QtDevice device;
    for (int i = 0; i < 3; ++i) device.openUrl(QStringLiteral("matchday-test://tip/%1").arg(i));
    EXPECT_EQ(catcher.taken, (QStringList{QStringLiteral("matchday-test://tip/0"), QStringLiteral("matchday-test://tip/1"),
                                          QStringLiteral("matchday-test://tip/2")}));
    EXPECT_TRUE(device.opened().isEmpty()) << "nothing reads the list outside the driver";
}

TEST(QtDevice, RecordsLinksInsteadOfOpeningThemWhileDriven) {
    LinkCatcher catcher(QStringLiteral("matchday-test"));
    QtDevice device;
    // This has to come before openUrl: from here on a link goes into opened() and the catcher,
    // which would otherwise receive it, gets nothing.
    device.setRecordOnly(true);
    device.openUrl(QStringLiteral("matchday-test://tip/7"));
    EXPECT_TRUE(catcher.taken.isEmpty());
    EXPECT_EQ(device.opened(), QStringList{QStringLiteral("matchday-test://tip/7")});
}

}  // namespace
}  // namespace md
