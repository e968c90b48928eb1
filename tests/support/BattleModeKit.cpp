// takeWayBack of BattleModeKit.h, which is not included here: it brings every
// feature's adders, and this needs only the modes' records.
#include <gtest/gtest.h>

#include "app/ports/BattleHost.h"
#include "app/ports/BattleModes.h"

namespace kh::test {

void takeWayBack(int type, ports::BattleHost& host) {
    const auto* mode = ports::battleMode(type);
    ASSERT_TRUE(mode && mode->wayBack) << "no way back for battle type " << type;
    mode->wayBack(host);
}

}  // namespace kh::test
