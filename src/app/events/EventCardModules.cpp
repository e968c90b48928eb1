#include "app/events/ActivitySZNHGSystem.h"
#include "app/events/CardFlipSystems.h"
#include "app/events/EventCatalogue.h"
#include "app/events/EventModules.h"
#include "app/events/EventsContract.h"
#include "app/events/StormSystems.h"
#include "app/events/screens/AnniversaryReviewScreens.h"
#include "app/events/screens/StormScreens.h"
#include "app/ports/BattleModes.h"
#include "app/ports/BattleSides.h"
#include "app/ports/ActivityEntryFace.h"
#include "app/ports/BattleEntries.h"
#include "app/ports/BattleHost.h"
#include "app/protocol/BattleTypes.h"

namespace kh {

// The anniversary review's battles over the open sea, against the fleet the
// event screen chose; back on the event's screen while it is open.
void addEventCardBattleModes() {
    constexpr int type = BattleTypes::BATTLE_TYPE_ANNIVERSARY_REVIEW;
    ports::addBattleEntry(ports::BattleEntry{.key = type, .enter = [](const msg::DseBattleStart&) { return type; }});
    ports::BattleMode review{.key = type};
    review.layout = {.field = 1, .sides = ports::BattleSides::Attacker};
    review.closeScreens = [] { ActivitySZNHGPanel::close(); };
    review.fightAgainShown = false;
    review.wayBack = [](ports::BattleHost& host) {
        host.home();
        auto& r = ActivitySZNHGSystem::instance();
        if (r.IsOpenFlag()) r.OpenPanelFunc();
        else host.sceneSwitch();
    };
    // The edition's enemy fleet that the event screen chose; the report's
    // name for an edition without enemy names.
    review.side = [](const msg::TacticInfo& t, bool) {
        return ports::battlesides::ownLeft(t, BattleShipKinds::TYPE_NPC, [&] {
            auto& r = ActivitySZNHGSystem::instance();
            const auto name = r.enemyName();
            return name.empty() ? t.name() : name;
        });
    };
    review.sweep = [](const msg::DseBattleStartBySweep& pkg) {
        ActivitySZNHGSystem::instance().openSweepResultPanel(pkg);
    };
    ports::addBattleMode(std::move(review));
}

// The events of this area: card flips, coastal storm and thunder bombing, the anniversary review.
void addEventCardModules(ModuleSet& set) {
    auto& refit = set.add<ActivityJDGZSystem>();
    auto& lucky = set.add<ActivityXYFPSystem>();
    auto& storm = set.add<ActivityHAFBSystem>();
    auto& thunder = set.add<ActivityLTHZSystem>();
    auto& review = set.add<ActivitySZNHGSystem>();

    eventcatalogue::add(ActivityJDGZSystem::kId, {[&refit] { refit.requestInfo(); }, {}});
    eventcatalogue::add(ActivityXYFPSystem::kId, {[&lucky] { lucky.requestInfo(); }, {}});
    eventcatalogue::add(ActivityHAFBSystem::kId, {[&storm] { storm.OpenPanelFunc(); }, {}});
    eventcatalogue::add(ActivityLTHZSystem::kId, {[&thunder] { thunder.OpenPanelFunc(); }, {}});
    eventcatalogue::add(ActivitySZNHGSystem::kId,
                  {[&review] { review.OpenPanelFunc(); },
                   [&review]() -> std::optional<ports::ActivityEntryFace> {
                       return ports::ActivityEntryFace{review.GetActivityName(), review.GetActivityNormalPic(),
                                                       review.GetActivityPressPic()};
                   }});

    addEventsContract(set);
    addEventCardBattleModes();
}

}  // namespace kh
