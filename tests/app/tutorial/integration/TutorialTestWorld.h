#pragma once
// The scene tests' world (headless engine, kit, models, the real home port)
// with the tutorial manager and the tutorial's own modules added by their
// production adder, its contract bound, and a sink that keeps the bytes of every message the
// checkpoints send.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../home/integration/SceneWorld.h"
#include "app/base/TutorialManager.h"
#include "app/protocol/PkgMap.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ShipOptData.h"
#include "app/tutorial/TutorialCheckpoints.h"
#include "app/battle/BattleResultSystem.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/DamageCalcSystem.h"
#include "app/tutorial/DemoModules.h"
#include "app/tutorial/TutorialContract.h"
#include "app/tutorial/TutorialModules.h"
#include "app/tutorial/TutorialOverlay.h"
#include "app/tutorial/TutorialSystem.h"
#include "app/fleet/FleetModules.h"
#include "app/kit/BasePanel.h"
#include "app/ports/TutorialAnchors.h"
#include "app/base/SceneSystem.h"
#include "app/base/SenderHooks.h"
#include "engine/Button.h"
#include "fleet.pb.h"

namespace kh::test {

// Serialises at the send, as the connection does, and keeps id and bytes.
class BytesSink : public MessageSink {
public:
    explicit BytesSink(std::shared_ptr<PkgMap> map) : map(std::move(map)) {}
    Pkg* GetPkg(int type) override { return map->GetPkg(type); }
    void Send(Pkg& pkg) override {
        std::string wire;
        pkg.SerializePartialToString(&wire);
        sent.push_back({map->GetPkgType(pkg).value_or(-1), pkg.GetDescriptor()->name(), wire});
    }
    struct Sent {
        int id;
        std::string name;
        std::string wire;
    };
    std::vector<Sent> sent;
    std::shared_ptr<PkgMap> map;
};

// A panel of any layout on the panel stack: the top panel of a step.
class TopPanel : public BasePanel {
public:
    static std::shared_ptr<TopPanel> open(const std::string& layoutName) {
        auto p = std::shared_ptr<TopPanel>(new TopPanel());
        return p->construct(layoutName) ? p : nullptr;
    }
    std::string panelName() const override { return "TopPanel"; }
};

struct TutorialTestWorld : SceneWorld {
    explicit TutorialTestWorld(std::unique_ptr<engine::Backend> backend = nullptr)
        : SceneWorld(std::move(backend), false) {
        set.add<TutorialManager>();
        bytes = std::make_unique<BytesSink>(TutorialManager::instance().registry());
        // The demo (which binds the tutorial's contract), the battle's
        // figures that its result screen, which the steps point at, reads
        // (the home port's sea stays the fake's), the fleet, whose screens
        // the steps open, and the tutorial, as in the module order.
        addDemoModules(set);
        set.add<DamageCalcSystem>();
        set.add<BattleResultSystem>();
        set.add<BattleSystem>();
        addFleetModules(set);
        addTutorialModules(set);
        // The requests' needs as the connection binds them: the tutorial takes
        // the actions of its steps as they go out.
        addSenderHooks(set);
        TutorialCheckpoints::instance().sinkOverride = bytes.get();
        TutorialCheckpoints::instance().registryOverride = TutorialManager::instance().registry();
    }
    ~TutorialTestWorld() {
        TutorialCheckpoints::instance().sinkOverride = nullptr;
    }
    TutorialSystem& tutorial() { return TutorialSystem::instance(); }
    TutorialManager& state() { return TutorialManager::instance(); }
    // The home port of a player at a level with a stored guide step; its
    // entry resumes the tutorial.
    void home(int level, int guidestep) {
        setBuildings();
        setPlayer(level);
        PlayerOptData::instance().setGuidestep(guidestep);
        scenes().initBaseScene();
        frame();
    }
    // A control that a step finds, standing on the home port's screen: named
    // `child` for a step that looks it up by name below its screen, and
    // registered as `anchor` as another feature registers its control.
    engine::Node* standIn(const std::string& child, const std::string& anchor = {}) {
        auto node = engine::Node::create();
        node->setName(child);
        node->setContentSize({100, 50});
        node->setPosition({200, 200});
        std::weak_ptr<engine::Node> weak = node;
        SceneSystem::instance().currentUI->container->addChild(node);
        if (!anchor.empty()) ports::addTutorialAnchor(anchor, [weak] { return weak.lock().get(); });
        return node.get();
    }
    // Stand-ins for the controls of the campaign's, the limited war's and the
    // arena's screens that the steps point at, for tests of what moves the
    // tutorial from one of them to the next.
    void standInScreens() {
        standIn("icon", "MainWorldCampaignScene.getGuidestep");
        standIn("btn_25_fight", "MainWorldStageSelectNormalPanel.getGuidestep");
        standIn("normal_reward", "MainWorldCampaignUI.getGuidestep");
        standIn("btn", "LimitWarPanel.getGuidestep");
        standIn("btn_limit", "BaseUI.Getlimit_active_btn_list");
        standIn("btn_fight", "ArenaPanel.getGuidestep");
    }
    // A top panel holding a control of that name.
    std::shared_ptr<TopPanel> topPanelWith(const std::string& child) {
        auto panel = TopPanel::open("panel_tutorial");
        if (!panel) return nullptr;
        auto control = engine::Node::create();
        control->setName(child);
        control->setContentSize({100, 50});
        BasePanel::topPanelLayout()->addChild(control);
        frame();
        return panel;
    }
    std::string lastShown() { return tutorial().shown.empty() ? "" : tutorial().shown.back(); }
    TutorialOverlay* overlay() { return tutorial().current(); }
    // A touch that begins and ends at a point; whether a button there took it.
    bool touchAt(engine::Vec2 p, engine::Button* button = nullptr) {
        touch().touchBegan(p);
        const bool got = button && button->isHighlighted();
        touch().touchCancelled(p);
        return got;
    }
    std::unique_ptr<BytesSink> bytes;
};

// A ship of the player's list (the flagship of the standard world).
inline constexpr const char* kTutorialShip = "s-1001";
inline void addTutorialShip(int normalSkill = 0) {
    msg::ShipData ship;
    ship.set_skillid(normalSkill);
    ship.set_id(kTutorialShip);
    ship.set_shipid(110100);
    ship.set_name("Nagato");
    ship.set_level(12);
    ShipOptData::instance().addShip(ship);
}

}  // namespace kh::test
