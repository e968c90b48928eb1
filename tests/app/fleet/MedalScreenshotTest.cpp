// The medal list's exploration tab drawn by the SDL2 backend (offscreen
// driver) with the placeholder art, filled with the medal store of the
// devserver's standard world and its first exploration, compared with the
// committed reference. KH_UPDATE_REFERENCE=1 rewrites it.

#include <google/protobuf/text_format.h>

#include "GameServer.h"
#include "ScreenshotCompare.h"
#include "ScreenshotWorld.h"
#include "TempDir.h"
#include "app/ports/PortModules.h"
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
        ports::addPortModules(world.set);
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
