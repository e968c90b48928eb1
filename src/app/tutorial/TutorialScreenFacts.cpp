// What the guided tutorial hears of the campaign's and the shop's screens,
// and the plunder lesson's targets it gives the contests. The campaign and
// the shop tell these facts whether or not the tutorial runs; each moves a
// running tutorial on to the step that names the next control.

#include <initializer_list>
#include <vector>

#include "app/ports/campaign/LimitWarListShown.h"
#include "app/ports/campaign/StageRewardBoxClosed.h"
#include "app/ports/campaign/StageRewardBoxShown.h"
#include "app/ports/campaign/StageRewardClaimSent.h"
#include "app/ports/contests/ScriptedRobberyTargets.h"
#include "app/ports/services/ScoutingCardChosen.h"
#include "app/ports/services/ScoutingDrawMade.h"
#include "app/ports/services/ShopShown.h"
#include "app/shell/managers/EventManager.h"
#include "app/tutorial/TutorialContract.h"
#include "app/tutorial/TutorialSystem.h"
#include "common.pb.h"

namespace kh {

namespace {

// A fact that moves the tutorial on by one step while it runs.
const auto whileRun = [](const auto&) { TutorialSystem::instance().stepWhileRun(); };

msg::RankPlayer practiceTarget(const char* uid, std::initializer_list<const char*> models) {
    msg::RankPlayer r;
    r.set_uid(uid);
    r.set_level(19);
    r.set_power(10000);
    r.set_camp(2);
    for (const char* m : models) r.add_modelid(m);
    return r;
}

}  // namespace

void addCampaignAndShopFacts() {
    // The chapter's reward steps: the claim once the box is up, then its
    // close button, then the chapter's return home once it is shut.
    listen<ports::StageRewardBoxShown>(whileRun);
    listen<ports::StageRewardClaimSent>(whileRun);
    listen<ports::StageRewardBoxClosed>(whileRun);
    // The limited-war step points at the first claim once the list is up.
    listen<ports::LimitWarListShown>(whileRun);
    // The shop's steps point into the shop once it is up, at a scouting
    // card, then at the draw; the single middle draw made, the next step
    // closes the shop.
    listen<ports::ShopShown>(whileRun);
    listen<ports::ScoutingCardChosen>(whileRun);
    listen<ports::ScoutingDrawMade>([](const ports::ScoutingDrawMade& d) {
        constexpr int kMiddleDraw = 2;
        if (d.kind == kMiddleDraw && !d.ten && !d.hundred) whileRun(d);
    });
}

void addPlunderLessonTargets() {
    // The plunder lesson of the level branches fights one of three fixed NPC
    // targets, whatever the server offers, while the tutorial runs.
    ports::addScriptedRobberyTargets("TutorialSystem", []() -> std::vector<msg::RankPlayer> {
        const auto* s = TutorialSystem::find();
        if (!s || !s->isRun()) return {};
        return {
            practiceTarget("100", {"500001", "500002", "500003", "500004", "500005", "500006"}),
            practiceTarget("99", {"500253", "500313", "500284", "500090", "500373", "500209"}),
            practiceTarget("98", {"500255", "500313", "500285", "500088", "500373", "500209"}),
        };
    });
}

}  // namespace kh
