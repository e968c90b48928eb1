// The loading screen's clock against a screen that moves its bar and
// switches phase as the loading screen does: six ticks, three per phase.

#include <gtest/gtest.h>

#include "TutorialTestWorld.h"
#include "app/tutorial/LoadingSystem.h"

using namespace kh;

TEST(LoadingSystem, AFreshScreenLastsSixTicksAndAnIdleFlagOnlyRedraws) {
    test::TutorialTestWorld w;
    auto& clock = LoadingSystem::instance();
    int phase = 2, updates = 0;
    double shown = 0;
    bool login = false;
    std::vector<double> values;
    clock.init({[&] { return phase; },
                [&] {
                    ++updates;
                    values.push_back(clock.getExpValue());
                    if (shown < 100) {
                        shown = clock.getExpValue();
                    } else if (phase == 2) {
                        phase = 1;
                        shown = 0;
                        clock.setExpValue(0);
                    } else {
                        clock.unscheduler();
                        login = true;
                    }
                }});
    w.run(6.5);
    EXPECT_EQ(values, (std::vector<double>{60, 120, 180, 60, 120, 180}));
    EXPECT_TRUE(login);
    EXPECT_FALSE(clock.running());
    w.run(3);
    EXPECT_EQ(updates, 6) << "stopped";
    EXPECT_EQ(clock.getExpValue(), 180) << "the value stays after the stop";

    // Another flag: the value stands, the screen is still asked every second;
    // init does not reset the value.
    clock.init({[] { return 0; }, [&] { ++updates; }});
    w.run(2.5);
    EXPECT_EQ(updates, 8);
    EXPECT_EQ(clock.getExpValue(), 180);
    clock.unscheduler();
}
