// The medal list's exploration tab drawn by the SDL2 backend (offscreen
// driver) with the placeholder art, filled with the medal store of the
// devserver's standard world and its first exploration, compared with the
// committed reference. KH_UPDATE_REFERENCE=1 rewrites it.

#include <google/protobuf/text_format.h>

#include "ContractFakes.h"
#include "GameServer.h"
#include "ScreenshotCompare.h"
#include "ScreenshotWorld.h"
#include "SenderNeedsFake.h"
#include "TempDir.h"
#include "app/ports/PortModules.h"
#include "app/connection/HeartBeat.h"
#include "app/shell/core/GameTimer.h"
#include "app/connection/IODefines.h"
#include "app/connection/Transport.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/requests/SocketSender.h"
#include "app/fleet/DecorationChangeSystem.h"
#include "app/fleet/DecorationDataSystem.h"
#include "app/fleet/DecorationGenerateSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/fleet/MedalModules.h"
#include "app/models/PlayerOptData.h"
#include "app/fleet/screens/DecorationListPanel.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Sdl2Backend.h"

namespace kh::test {
namespace {

// The first reply of the standard world's answer to `request` whose message is `type`.
template <class M>
M worldReply(const std::string& request) {
    M m;
    for (const auto& r : devserver::standardReplies(request)) {
        if (r["message"] != M::descriptor()->name()) continue;
        const bool parsed = google::protobuf::TextFormat::ParseFromString(r["text"].get<std::string>(), &m);
        EXPECT_TRUE(parsed) << request;
    }
    return m;
}

TEST(MedalScreenshot, TheExplorationTabWithTheStandardWorldsMedals) {
    ScreenshotStage stage;
    if (!stage.eng) GTEST_SKIP() << "no SDL2 window: " << stage.error;
    {
        ScreenshotWorld world(stage.tmp.path() / "w", *stage.scene, {"medalData.txt", "medalexpData.txt"});
        world.set.add<DecorationDataSystem>();
        world.set.add<DecorationListSystem>();
        world.set.add<DecorationChangeSystem>();
        // The connection the medal store's requests go out on, with its heartbeat's timer.
        world.set.add<GameTimer>(IntervalScheduler{}, [] { return 0LL; });
        auto map = std::make_shared<PkgMap>();
        ProtocolMgr::InitPkgMap(*map);
        world.set.add<IODefines>();
        world.set.add<HeartBeat>();
        world.set.add<SocketSender>(world.set.add<Transport>(map, "game.test", 8601));
        SenderNeedsFake::bindIn(world.set);
        ports::addPortModules(world.set);
        bindContractFakes(world.set);
        addMedalModules(world.set);
        PlayerOptData::instance().setLevel(55);

        const auto store = worldReply<msg::DseSoulList>("DceSoulList");
        ASSERT_EQ(store.soul().list_size(), 5);
        DecorationDataSystem::instance().onListResponse(store);
        DecorationListPanel::open(store.soul(), DecorationListPanel::kExploreTab);
        ASSERT_TRUE(DecorationListPanel::isOpen());
        auto& generate = DecorationGenerateSystem::instance();
        generate.onEnterResponse(store);
        generate.onGenerateResult(worldReply<msg::DseSoul>("DceSoul type=2"));  // the quick ten's line

        stage.shoot("decoration_explore");
    }
}

}  // namespace
}  // namespace kh::test
