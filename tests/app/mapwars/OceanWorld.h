#pragma once
// The world of the ocean battle's tests: the shared feature world with the
// shipped tables and English texts, the player's uid of a room player,
// scene switching on the kit's root, and the map wars' ocean adder as the
// client adds it. A room reply puts the player at ports 1 and 2 of the
// shipped sea map, two rivals at 5, 6 and 8, garrisons elsewhere.

#include <fstream>
#include <memory>
#include <string>

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "CampaignFake.h"
#include "FeatureWorld.h"
#include "MessageTable.h"
#include "Rules.h"
#include "SceneNeedsFake.h"
#include "app/base/SceneSystem.h"
#include "app/shell/utils/LocaleTextFiles.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/MapWarModules.h"
#include "app/mapwars/screens/AtlanticeBattleScene.h"
#include "app/mapwars/screens/AtlanticeBattleUI.h"
#include "app/mapwars/screens/OceanPanels.h"
#include "mapwar.pb.h"

namespace kh::test {

inline const std::string kOceanUid = "1000000001";

inline msg::DseOceanBattle oceanReply(const std::string& text) {
    msg::DseOceanBattle m;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
    return m;
}

// The room of the tests: who holds which port, with what.
inline std::string oceanRoomText(long long roomStart) {
    return "opcode: 4 ret: 0 roomid: 7001 bornport: 1 roomstarttime: " + std::to_string(roomStart) +
           " players { uid: '" + kOceanUid + "' name: 'Commander' coin: 1000 fuel: 600 attackbufftimes: 2 }"
           " players { uid: '2000000001' name: 'Admiral Reyes' }"
           " players { uid: '2000000002' name: 'Captain Vale' }"
           " ports { portid: 1 owner: '" + kOceanUid + "' soldiernum: 600 fleetssoldiernum: 300 fleetsnum: 2 }"
           " ports { portid: 2 owner: '" + kOceanUid + "' soldiernum: 300 }"
           " ports { portid: 3 owner: 'npc3' soldiernum: 200 }"
           " ports { portid: 4 owner: 'npc4' soldiernum: 400 }"
           " ports { portid: 5 owner: '2000000001' soldiernum: 350 }"
           " ports { portid: 6 owner: '2000000001' soldiernum: 500 }"
           " ports { portid: 7 owner: 'npc7' soldiernum: 150 }"
           " ports { portid: 8 owner: '2000000002' soldiernum: 450 }"
           " plans { plantype: 1 num: 2 } plans { plantype: 2 num: 0 }";
}

class OceanWorld : public FeatureWorld {
public:
    explicit OceanWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : FeatureWorld(std::move(backend), options()) {}

    AtlanticeBattleSystem& ocean() { return AtlanticeBattleSystem::instance(); }
    void deliverText(const std::string& text) { deliver(oceanReply(text)); }
    // The room at raw server time `now`, started `age` seconds before.
    void room(long long now, long long age = 3 * 3600) {
        clockAt(now);
        deliverText(oceanRoomText(now - age));
    }
    // The room entered as the season screen enters it: the map scene and its screen.
    void enterMap(long long now) {
        ocean().setShowMapPanel(true);
        room(now);
        mapFrame();
        mapFrame();
    }
    // One frame with the map's per-frame step and the screen's refresh, as the main tick drives them.
    void mapFrame() {
        SceneSystem::instance().rendScene();
        AtlanticeBattleUI::refresh();
        frame();
    }
    // The toasts since the last mark.
    std::vector<std::string> newToasts() {
        auto out = toastsSince(mark_);
        mark_ = toastMark();
        return out;
    }
    const msg::DceOceanBattle& lastRequest() { return last<msg::DceOceanBattle>(); }

    // The devserver's room answers a request (text form) at server time `now`;
    // its replies reach the client now, its pushes are kept in `later` with their delays.
    void answer(const std::string& text, long long now) {
        msg::DceOceanBattle q;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &q)) << text;
        const auto* rule = devserver::world::standardRules()->find("DceOceanBattle");
        ASSERT_NE(rule, nullptr);
        devserver::world::Exchange ex(q, state, kOceanUid, now);
        (*rule)(ex);
        for (const auto& out : ex.out()) {
            auto* m = dynamic_cast<msg::DseOceanBattle*>(out.message.get());
            ASSERT_NE(m, nullptr);
            if (out.delay > 0) later.emplace_back(out.delay, *m);
            else deliver(*m);
        }
    }
    nlohmann::json state = nlohmann::json::object();
    std::vector<std::pair<double, msg::DseOceanBattle>> later;

private:
    static FeatureWorldOptions options() {
        FeatureWorldOptions o;
        o.families = families::mapwars();
        o.tmpResFirst = false;
        o.shippedTables = true;
        o.uid = kOceanUid;
        o.features = [](ModuleSet& set) {
            kh::test::addFeatureScenes(set).initViewFrame(UiLayers::instance().root()->shared_from_this());
            // Both of the wars' adders, as the client adds them together.
            addCampWarModules(set);
            addOceanWarModules(set);
            addCampaignFake(set);  // the combat-mode hub the ocean battle closes
            for (const char* file : kLocaleTextFiles) {
                std::ifstream texts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/" + file);
                for (std::string line; std::getline(texts, line);)
                    if (const auto tab = line.find('\t'); tab != std::string::npos)
                        Config_LocaleText::instance().data.set(line.substr(0, tab), line.substr(tab + 1));
            }
        };
        return o;
    }
    std::size_t mark_ = 0;
};

}  // namespace kh::test
