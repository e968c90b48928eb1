// The captain screen and the captain shop drawn by the SDL2 backend
// (offscreen driver) with the placeholder art, filled from the devserver's
// standard world and the shipped tables, compared with the committed
// references. KH_UPDATE_REFERENCE=1 rewrites them.

#include <google/protobuf/text_format.h>

#include "GameServer.h"
#include "GearTables.h"
#include "ScreenshotCompare.h"
#include "ScreenshotWorld.h"
#include "TempDir.h"
#include "app/kit/GlobalSystem.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Config.h"
#include "app/shell/managers/EventManager.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/kit/GuiManager.h"
#include "app/models/AllModels.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/kit/UiLayers.h"
#include "app/kit/AlertFrame.h"
#include "app/fleet/screens/JianZhangShopPanel.h"
#include "app/fleet/screens/JianzhangPanel.h"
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
        const auto answer = devserver::standardReplies("DceCaptainList")[0];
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

// The reply of the standard world's first answer to `request`.
template <class M>
M standardReply(const char* request) {
    const auto answer = devserver::standardReplies(request)[0];
    M m;
    EXPECT_EQ(answer["message"], M::descriptor()->name());
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(answer["text"].get<std::string>(), &m));
    return m;
}

TEST(CaptainScreenshot, TheCaptainShopWithTheStandardWorldsSoulsAndExchanges) {
    ScreenshotStage stage;
    if (!stage.eng) GTEST_SKIP() << "no SDL2 window: " << stage.error;
    {
        ScreenshotWorld kit(stage.tmp.path() / "w", *stage.scene,
                            {"captainData.txt", "CaptainRecruitData.txt", "CaptainRecruitExchange.txt", "item.txt"});
        auto& captains = kit.set.add<JianZhangSystem>();
        captains.setData(standardReply<msg::DseCaptainData>("DceCaptainData"));
        captains.setExchangeData(standardReply<msg::DseExchangeCaptainCount>("DceExchangeCaptainCount").exchangecaptaincountdata());
        // The standard player's gems; both free recruitments are due.
        PlayerOptData::instance().setCash(880);
        PlayerOptData::instance().setServerTime(1'700'000'000);

        auto panel = JianZhangShopPanel::open();
        ASSERT_TRUE(panel);
        stage.shoot("jianzhang_shop_panel");
    }
}

}  // namespace
}  // namespace kh::test
