#pragma once
// The world of the combat-mode hub's tests: the side modes as PveWorld adds
// them, with the features whose modes the hub lists (the contests, the map
// wars, the guild boss) and the adviser, each added by its production adder,
// so that every card and jump target is the one its feature registers.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/campaign/MainWorldSystem.h"
#include "app/base/CanUseSystem.h"
#include "app/home/MainSystem.h"
#include "ActivitiesFake.h"
#include "BattleFake.h"
#include "FeatureWorld.h"
#include "FleetFake.h"
#include "SceneNeedsFake.h"
#include "ShownPieces.h"
#include "../PveWorld.h"
#include "app/campaign/PveModules.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "engine/Sprite.h"
#include "app/base/SenderHooks.h"
#include "app/contests/ContestModules.h"
#include "app/events/EventModules.h"
#include "app/shell/managers/ModelManager.h"
#include "app/mapwars/MapWarModules.h"
#include "app/services/ServicesModules.h"
#include "app/kit/LayoutLoader.h"
#include "engine/Label.h"
#include "platform/ModuleSet.h"

namespace kh::test {

class HubWorld : public FeatureWorld {
public:
    // With `events`, also the limited-time events' catalogue and gifts (the
    // anniversary notice among them).
    explicit HubWorld(bool events = false) : FeatureWorld(std::make_unique<engine::HeadlessBackend>(), options(events)) {}
    ~HubWorld() { ActiveGamePanel::closePanelOnClick(); }

    // The cards of the open hub as a player sees them: left to right, a "*"
    // after a card drawn locked.
    std::string shownCards() const {
        auto p = ActiveGamePanel::panel();
        engine::Node* row = p ? p->layout->getChildByName("cards") : nullptr;
        if (!row) return "<no hub>";
        std::vector<engine::Node*> cards;
        for (const auto& c : row->getChildren()) cards.push_back(c.get());
        std::stable_sort(cards.begin(), cards.end(),
                         [](engine::Node* a, engine::Node* b) { return a->getPosition().x < b->getPosition().x; });
        std::string s;
        for (auto* c : cards) {
            s += (s.empty() ? "" : " ") + c->getName() + (greyPicture(c->getName()) ? "*" : "");
        }
        return s;
    }
    // Whether the part of that name of a mode's card on the open hub is shown.
    bool shown(const std::string& mode, const std::string& part) const {
        auto p = ActiveGamePanel::panel();
        auto* row = p ? p->layout->getChildByName("cards") : nullptr;
        auto* card = dynamic_cast<LayoutNode*>(row ? row->getChildByName(mode) : nullptr);
        auto node = card ? card->getChild(part) : nullptr;
        return node && node->isVisible();
    }
    // The frame of the picture the card of that mode shows ("" without one).
    std::string picture(const std::string& mode) const {
        auto p = ActiveGamePanel::panel();
        auto* row = p ? p->layout->getChildByName("cards") : nullptr;
        auto* card = dynamic_cast<LayoutNode*>(row ? row->getChildByName(mode) : nullptr);
        auto box = card ? card->getChild("imageContainer") : nullptr;
        for (const char* name : {"img_open", "img_locked"}) {
            auto* sprite = dynamic_cast<engine::Sprite*>(box ? box->getChildByName(name) : nullptr);
            if (sprite && sprite->getSpriteFrame()) return sprite->getSpriteFrame()->name;
        }
        return "";
    }
    // The card of that mode shows its picture grey (a locked card's look).
    bool greyPicture(const std::string& mode) const { return picture(mode).ends_with("|grey"); }
    // The counter line of the card of that mode on the open hub.
    std::string counter(const std::string& mode) const {
        auto p = ActiveGamePanel::panel();
        engine::Node* n = p ? p->layout.get() : nullptr;
        for (const char* name : {"cards", mode.c_str(), "comment"}) n = n ? n->getChildByName(name) : nullptr;
        return n ? test::shownText(n) : "<none>";
    }
    // The coloured pieces of a card's line ("comment": the counter line,
    // "txt_desc": the description) on the open hub.
    std::vector<ShownPiece> pieces(const std::string& mode, const std::string& line) const {
        auto p = ActiveGamePanel::panel();
        engine::Node* n = p ? p->layout.get() : nullptr;
        for (const char* name : {"cards", mode.c_str(), line.c_str()}) n = n ? n->getChildByName(name) : nullptr;
        return shownPieces(n);
    }
    // Opens the hub on a list, closing an open one first.
    bool openHub(bool pveList) {
        ActiveGamePanel::closePanelOnClick();
        frame();
        ActiveGamePanel::isPVE = pveList;
        return ActiveGamePanel::open() != nullptr;
    }

private:
    static FeatureWorldOptions options(bool events) {
        FeatureWorldOptions o;
        o.storeAndBridge = events;
        if (events) o.afterModels = [](ModuleSet& set) { set.add<ModelManager>(); };
        // The scene system comes before every feature, as the client adds it.
        o.afterIODefines = [](ModuleSet& set) { kh::test::addFeatureScenes(set); };
        o.features = [events](ModuleSet& set) {
            FleetFake::bindIn(set);
            BattleFake::bindIn(set);
            // The activities stay the world's fake: the guild war's switch is off
            // unless a test answers `getGuildBattleIsOpenFlag`; the anniversary
            // offer's dates hold no row.
            addMailModules(set);
            addArenaModules(set);
            addCrossServerModules(set);
            addChampionshipModules(set);
            addPveModules(set);
            bindPvePorts();
            bindPveHooks();
            addCampWarModules(set);
            addOceanWarModules(set);
            addGuildModules(set);
            addSenderHooks(set);
            set.add<MainSystem>();  // the player data's reply notes the game's start on the main tick
            set.add<CanUseSystem>();
            set.add<MainWorldSystem>();  // the world sweep's campaign, from the campaign's adder
            if (events) {
                addEventModules(set);  // every area, as the client adds them
            }
        };
        return o;
    }
};

// The wars' tables: the camp battle from level 30 and server day 3, the
// cross-server camp battle from 50 and day 10, the guild war from day 5, the
// world battle from 45 and day 7; a whole hour's minute is "0", as the
// shipped tables write it.
inline void hubWarTables(HubWorld& w) {
    w.table("campBattleBaseData.txt", tableRow(33, {{1, "1"}, {2, "30"}, {3, "3"}, {4, "|20|0"}}));
    w.table("globalCampBattleBaseData.txt", tableRow(18, {{1, "1"}, {2, "50"}, {3, "10"}, {4, "|21|30"}}));
    w.table("GuildBattleBaseData.txt", tableRow(12, {{1, "1"}, {2, "20"}, {3, "5"}, {4, "|20|0"}}));
    w.table("GlobalArenaBaseData.txt", tableRow(7, {{1, "1"}, {2, "45"}, {7, "7"}}));
}

}  // namespace kh::test
