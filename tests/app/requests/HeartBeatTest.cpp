// Heartbeat timing on the manual clock.
#include "app/connection/HeartBeat.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ConnectionFixture.h"
#include "app/connection/FLUSH_WORLD_TIME.h"

using namespace kh;
using namespace kh::test;

namespace {

class HeartBeatTest : public ConnectionTest {
protected:
    long beats() {
        auto ids = transport().queuedIds();
        return std::count(ids.begin(), ids.end(), ID_DceHeartbeat);
    }
};

}  // namespace

TEST_F(HeartBeatTest, OneAtOnceThenEveryThirtySeconds) {
    auto& hb = HeartBeat::instance();
    transport();
    hb.stopHeartBeat();  // stopping a stopped timer does nothing
    EXPECT_EQ(beats(), 0);
    hb.startHeartBeat();
    hb.startHeartBeat();  // still running: no second immediate heartbeat
    EXPECT_EQ(beats(), 1);
    tick(29);
    EXPECT_EQ(beats(), 1);
    tick(1);
    EXPECT_EQ(beats(), 2);
    tick(30);
    EXPECT_EQ(beats(), 3);
    // Each heartbeat frame is 8 bytes: an empty payload.
    EXPECT_EQ(transport().queuedPayload(0), "");

    transport().Close(true);  // Close stops it
    EXPECT_FALSE(hb.running());
    tick(90);
    EXPECT_EQ(beats(), 3);

    dispatchGameEvent(EventDefines::FLUSH_WORLD_TIME{});
    EXPECT_EQ(beats(), 4);  // queued while down, whatever the timer does
}
