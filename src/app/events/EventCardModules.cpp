#include "app/base/replies/ReplyPorts.h"
#include "app/events/ActivitySZNHGSystem.h"
#include "app/events/CardFlipSystems.h"
#include "app/events/EventCatalogue.h"
#include "app/events/EventModules.h"
#include "app/events/StormSystems.h"
#include "app/events/screens/AnniversaryReviewScreens.h"
#include "app/events/screens/StormScreens.h"

namespace kh {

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

    auto& events = ports::events();
    events.ActivityHAFBPanel.isOpen.bind([] { return ActivityHAFBPanel::isOpen(); });
    events.ActivityLTHZPanel.isOpen.bind([] { return ActivityLTHZPanel::isOpen(); });
    events.ActivityLTHZSystem.requestInfo.bind([&thunder] { thunder.requestInfo(); });
    events.ActivitySZNHGPanel.isOpen.bind([] { return ActivitySZNHGPanel::isOpen(); });
    events.ActivitySZNHGPanel.close.bind([] { ActivitySZNHGPanel::close(); });
    events.ActivitySZNHGSystem.IsOpenFlag.bind([&review] { return review.IsOpenFlag(); });
    events.ActivitySZNHGSystem.OpenPanelFunc.bind([&review] { review.OpenPanelFunc(); });
    events.ActivitySZNHGSystem.enemyName.bind([&review] { return review.enemyName(); });
    replyPorts().SweepScreens.anniversarySweepResult.bind(
        [&review](const msg::DseBattleStartBySweep& pkg) { review.openSweepResultPanel(pkg); });
}

}  // namespace kh
