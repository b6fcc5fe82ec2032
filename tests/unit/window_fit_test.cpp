// The desktop window opens within the screen's free area, whatever its size and scale factor.
#include "platform/window_fit.h"

#include <gtest/gtest.h>

using namespace md;

namespace {

// One screen for fitWindow. The frame margins run left, top, right, bottom, and expected is the
// window without its frame, so the frame has to fit around it inside available.
struct FitCase {
    const char* name;
    QRect available;
    QMargins frame;
    QRect expected;
};

class WindowFit : public ::testing::TestWithParam<FitCase> {};

// The size asked for in every fit case. A result smaller than this means the free area was the
// limit.
const QSize kPhone(400, 760);

}  // namespace

TEST_P(WindowFit, ShrinksToTheFreeAreaAndCentresInIt) {
    const auto& c = GetParam();
    const QRect r = fitWindow(kPhone, c.available, c.frame);
    EXPECT_EQ(r, c.expected);
    // With its frame, the window lies wholly inside the free area: the bar at its foot is on screen.
    EXPECT_TRUE(c.available.contains(r.marginsAdded(c.frame))) << c.name;
}

// Each axis shrinks on its own, then centres, with the area's own origin added: below a 32 pixel
// panel, y is 32 + (868 - 760) / 2 = 86. A frame takes its share first: with the title bar, 450 -
// 24 - 1 leaves a height of 425, and the framed width of 402 centres at 119, so the window itself
// starts at 120.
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

// ---------------------------------------------------------------------------------------------
// A window's place from an earlier run, against the screens present now.

namespace {

// A saved window rectangle, without its frame, and the screens to try it against. An expected
// nullopt means that no place is kept, which differs from a place that was moved or shrunk.
struct KeptCase {
    const char* name;
    QRect saved;
    QList<QRect> screens;
    QMargins frame;
    std::optional<QRect> expected;
};

class KeptPlace : public ::testing::TestWithParam<KeptCase> {};

const QRect kLaptop(0, 0, 1280, 800);
// Starts at the x where the laptop screen ends, so one saved rectangle can lie across both.
const QRect kMonitorRight(1280, 0, 1920, 1080);

}  // namespace

TEST_P(KeptPlace, OpensWhereItWasWhileAScreenHoldsIt) {
    const auto& c = GetParam();
    const auto r = keptPlace(c.saved, c.screens, c.frame);
    EXPECT_EQ(r, c.expected);
    // Without a place there is no rectangle to test, and the comparison above has already covered
    // that case.
    if (r) {
        bool onOne = false;
        // Each screen is tried alone: a window spanning two neighbours is held by neither and
        // fails.
        for (const QRect& s : c.screens) onOne = onOne || s.contains(r->marginsAdded(c.frame));
        EXPECT_TRUE(onOne) << "wholly on one screen";
    }
}

// The share still on screen decides. At x 1100, only 180 of 400 columns are on the laptop, under
// half, so the place is dropped; at x 1000, 280 are, so it moves left to 1280 - 400 = 880. Across
// two screens, 100 columns lie on the left and 300 on the right, so the right one wins and x
// becomes 1280.
INSTANTIATE_TEST_SUITE_P(
    Screens, KeptPlace,
    ::testing::Values(
        KeptCase{"AsItWas", QRect(100, 50, 420, 700), {kLaptop}, {}, QRect(100, 50, 420, 700)},
        KeptCase{"OnTheSecondScreen", QRect(2000, 100, 500, 900), {kLaptop, kMonitorRight}, {}, QRect(2000, 100, 500, 900)},
        KeptCase{"SecondScreenUnplugged", QRect(2000, 100, 500, 900), {kLaptop}, {}, std::nullopt},
        KeptCase{"MostlyOffTheScreen", QRect(1100, 100, 400, 700), {kLaptop}, {}, std::nullopt},
        // Half or more on screen: pulled back wholly onto it.
        KeptCase{"PartlyOffTheRightEdge", QRect(1000, 50, 400, 700), {kLaptop}, {}, QRect(880, 50, 400, 700)},
        KeptCase{"TallerThanTheScreenNow", QRect(100, 0, 400, 1000), {kLaptop}, {}, QRect(100, 0, 400, 800)},
        KeptCase{"TitleBarKeptOnScreen", QRect(100, 0, 400, 700), {kLaptop}, QMargins(1, 24, 1, 1), QRect(100, 24, 400, 700)},
        KeptCase{"AcrossTwoScreensGoesToTheOneWithMore",
                 QRect(1180, 100, 400, 700),
                 {kLaptop, kMonitorRight},
                 {},
                 QRect(1280, 100, 400, 700)},
        KeptCase{"EmptySize", QRect(100, 50, 0, 700), {kLaptop}, {}, std::nullopt},
        KeptCase{"NoScreen", QRect(100, 50, 400, 700), {}, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
