#pragma once
// The bag and shop test world: the fleet's test world (headless engine, kit,
// tables, models, reply table on a Transport without a socket, recording
// stand-ins) with the bag and shop modules added as the module order adds
// them; answer() runs the devserver's rule for a request on this world's
// account state and delivers its replies, as the server sends them.

#include "ChannelLog.h"
#include <memory>
#include <set>
#include <string>

#include "../../fleet/FleetWorld.h"
#include "GameServer.h"
#include "Rules.h"
#include "app/client/ReplyFamilies.h"
#include "app/home/MainSystem.h"
#include "app/models/AlloyOptData.h"
#include "app/models/ShopOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/models/AlloyOptData.h"
#include "app/models/ShopOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/ports/activities/ChoicePack.h"
#include "app/ports/activities/ChoicePackChosen.h"
#include "app/ports/activities/RewardDisplay.h"
#include "app/ports/events/PickOnePack.h"
#include "app/services/ServicesModules.h"
#include "app/services/ShopSystem.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/BagPanel.h"
#include "app/services/screens/BagSellPanel.h"
#include "app/services/screens/ShopPanel.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "StateKit.h"
#include "WorldRuleAnswer.h"
#include "bag.pb.h"
#include "ChannelStandIns.h"

namespace kh::test {

class BagTestWorld : public FleetWorld {
public:
    explicit BagTestWorld(std::unique_ptr<engine::Backend> backend = nullptr)
        : FleetWorld(std::move(backend), replyFamilies()) {
        addBagModules(set);
        // The activities stay the fleet world's fake (the shop discount off);
        // their places, the choice packs' screens and finished choices, a
        // ChannelLog stands in for.
        places.standIn<ports::RewardDisplay>().standIn<ports::ChoicePackChosen>();
        auto takes = [this](const auto& p) { return takenByChoiceScreen.contains(p.itemId); };
        places.standIn<ports::ChoicePack>(takes).standIn<ports::PickOnePack>(takes);
        state = devserver::standardWorld()["state"];
        // The standard commander, already in the game (its main tick has
        // taken the first arrival): the pushed records only update it.
        set.add<MainSystem>().inited = true;
        PlayerOptData::instance().processData(devserver::world::playerRecord(state));
        clearSent();
    }

    // Runs the devserver's rule for `request` (its text form) and delivers its replies.
    void answer(const std::string& request, const std::string& text = "") {
        answerWithWorldRule(*transport, *map, state, "30001", request, text);
    }

    // The bag button of the home port: arms the bag and asks for it.
    void openBag() {
        WarehouseSystem::instance().SetWarehouseSystem_Open(true);
        answer("DcePropList");
    }
    void openShop() {
        ShopSystem::instance().openShop();
        answer("DcePropList");
        answer("DceShopData");
    }
    long long held(int id) const { return WarehouseSystem::getItemCount(id); }

    nlohmann::json state;
    // The items a choice screen takes (the events' pick-one pack, the activities' choice packs); none unless a test says so.
    std::set<int> takenByChoiceScreen;
    ChannelLog places;  // the activities' reward display, choice screens and finished choices; the events' pick-one pack
    LoginFake& login = LoginFake::bindIn(set);  // the purchase roads, left out
};

// The node at `path` of the list row whose name label shows `name`, or nullptr.
inline engine::Node* rowNode(engine::Node& root, const std::string& name, const std::string& path) {
    if (auto* row = dynamic_cast<LayoutNode*>(&root)) {
        auto label = row->getChildAs<engine::Label>("txt_name");
        if (label && label->getString() == name) return row->findPath(path).get();
    }
    for (const auto& c : root.getChildren())
        if (auto* n = c ? rowNode(*c, name, path) : nullptr) return n;
    return nullptr;
}

// Presses the button at `path` of that row the way a player does.
inline void pressRow(const BasePanel& p, const std::string& name, const std::string& path) {
    auto* b = dynamic_cast<engine::Pressable*>(rowNode(*p.layout, name, path));
    ASSERT_NE(b, nullptr) << name << " " << path;
    const auto size = b->getContentSize();
    const auto at = b->convertToWorldSpace({size.width / 2, size.height / 2});
    ASSERT_TRUE(b->onTouchBegan(at));
    b->onTouchEnded(at);
}

}  // namespace kh::test
