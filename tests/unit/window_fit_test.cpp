// The desktop window opens within the screen's free area, whatever its size and scale factor.
#include "platform/window_fit.h"

#include <gtest/gtest.h>

using namespace md;

namespace {

struct FitCase {
    const char* name;
    QRect available;
    QMargins frame;
    QRect expected;
};

class WindowFit : public ::testing::TestWithParam<FitCase> {};

const QSize kPhone(400, 760);

}  // namespace

TEST_P(WindowFit, ShrinksToTheFreeAreaAndCentresInIt) {
    const auto& c = GetParam();
    const QRect r = fitWindow(kPhone, c.available, c.frame);
    EXPECT_EQ(r, c.expected);
    // With its frame, the window lies wholly inside the free area: the bar at its foot is on screen.
    EXPECT_TRUE(c.available.contains(r.marginsAdded(c.frame))) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowFit,
    ::testing::Values(FitCase{"RoomEnough", QRect(0, 0, 1280, 900), {}, QRect(440, 70, 400, 760)},
                      // 1280 x 900 pixels at scale factor 2: 640 x 450 logical pixels.
                      FitCase{"ScaleFactorTwo", QRect(0, 0, 640, 450), {}, QRect(120, 0, 400, 450)},
                      FitCase{"ScaleFactorTwoWithTitleBar", QRect(0, 0, 640, 450), QMargins(1, 24, 1, 1),
                              QRect(120, 24, 400, 425)},
                      FitCase{"PanelAtTheTop", QRect(0, 32, 1280, 868), {}, QRect(440, 86, 400, 760)},
                      FitCase{"SecondScreenToTheRight", QRect(1920, 0, 1280, 1024), {}, QRect(2360, 132, 400, 760)},
                      FitCase{"NarrowerThanAPhone", QRect(0, 0, 360, 640), {}, QRect(0, 0, 360, 640)}),
    [](const auto& info) { return std::string(info.param.name); });
