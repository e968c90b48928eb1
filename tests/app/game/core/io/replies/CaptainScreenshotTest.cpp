// The captain screen drawn by the SDL2 backend (offscreen driver) with the
// placeholder art, filled with the captains of the devserver's standard
// world and the shipped captain table, compared with the committed reference.
// KH_UPDATE_REFERENCE=1 rewrites it.

#include <google/protobuf/text_format.h>

#include "GameServer.h"
#include "GearTables.h"
#include "ScreenshotCompare.h"
#include "ScreenshotWorld.h"
#include "TempDir.h"
#include "app/game/controllers/GlobalSystem.h"
#include "app/game/controllers/JianZhangSystem.h"
#include "app/game/core/Alerts.h"
#include "app/game/core/Config.h"
#include "app/game/managers/EventManager.h"
#include "app/game/managers/ui/AudioManager.h"
#include "app/game/managers/ui/FileManager.h"
#include "app/game/managers/ui/GuiManager.h"
#include "app/game/models/AllModels.h"
#include "app/game/models/ServerClock.h"
#include "app/game/models/ports/ModelPorts.h"
#include "app/ui/UiLayers.h"
#include "app/ui/panel/alert/AlertFrame.h"
#include "app/ui/panel/gear/JianzhangPanel.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Sdl2Backend.h"
#include "fleet.pb.h"
#include "platform/Files.h"

namespace kh::test {
namespace {

TEST(CaptainScreenshot, TheCaptainScreenWithTheStandardWorldsCaptains) {
    ScreenshotStage stage;
    if (!stage.eng) GTEST_SKIP() << "no SDL2 window: " << stage.error;
    {
        ScreenshotWorld kit(stage.tmp.path() / "w", *stage.scene, {"captainData.txt"});
        // The captain list the devserver's standard world answers.
        const auto world = devserver::standardWorld();
        const auto& answer = world["replies"]["DceCaptainList"][0];
        ASSERT_EQ(answer["message"], "DseCaptainList");
        msg::DseCaptainList list;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(answer["text"].get<std::string>(), &list));
        JianZhangOptData::instance().processData(list.captainlist());
        ASSERT_EQ(JianZhangOptData::instance().getDataList().size(), 6u);

        auto panel = JianzhangPanel::open();
        ASSERT_TRUE(panel);
        stage.shoot("jianzhang_panel");
    }
}

}  // namespace
}  // namespace kh::test
