/*
 * Registers the gift-type events in one pass: it adds the screens, then the controllers, then
 * binds the places other features open, and then fills the event catalogue. No panel opens during
 * this pass; the lambdas handed over run later, when a place is opened or an entry is tapped. Some
 * entries open a panel at once, while others first send a request, as the group buy does.
 * Controllers are added before the catalogue is filled because many entries keep references to
 * them.
 */
#include "app/events/ActivityXMasSpGiftSystem.h"
#include "app/events/CJBJSystem.h"
#include "app/events/DenglufanpaiSystem.h"
#include "app/events/EventCatalogue.h"
#include "app/events/EventDescriptorSystems.h"
#include "app/events/EventModules.h"
#include "app/events/EventsContract.h"
#include "app/events/GiftEventKit.h"
#include "app/events/InvitationCodeSystem.h"
#include "app/events/LaohujiSystem.h"
#include "app/events/OldPlayerBackSystem.h"
#include "app/events/ZhaocaimaoSystem.h"
#include "app/events/ZhuanPanSystem.h"
#include "app/events/screens/Activity1111Panel.h"
#include "app/events/screens/ActivityAnnualDoublePanel.h"
#include "app/events/screens/CursorGiftScreens.h"
#include "app/events/screens/DragonBoatScreens.h"
#include "app/events/screens/GiftScreens.h"
#include "app/events/screens/LimitCaptainScreens.h"
#include "app/events/screens/LuckyBagScreens.h"
#include "app/events/screens/RewardGiftScreens.h"
#include "app/events/screens/OceanExplorationScreens.h"
#include "app/events/screens/OlympicScreens.h"
#include "app/events/screens/SaluteScreens.h"
#include "app/events/screens/ScoredEventScreens.h"
#include "app/events/screens/SuperSupplyScreens.h"
#include "app/events/screens/SelectPackScreens.h"
#include "app/events/screens/ValentineScreens.h"
#include "app/events/HubScreenAnswers.h"
#include "app/ports/events/EventRules.h"
#include "app/ports/ProfileEntries.h"
#include "app/ports/events/LikeRecharge.h"
#include "app/ports/events/MaterialExchange.h"
#include "app/ports/events/PickOnePack.h"
#include "app/ports/events/PickOnePackChosen.h"
#include "app/ports/ActivityEntries.h"
#include "platform/PlaceOpeners.h"
#include "app/ports/ActivityEntryFace.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

// The events of this area: login and returning-player gifts, slot machine, lucky cat and lucky wheel, super supply and the Christmas gift, the anniversary gift, double reward and reward double.
void addEventGiftModules(ModuleSet& set) {
    // Takes no set, because it registers controls with the home port instead of adding a module.
    addEventHomeEntries();
    addValentineScreen(set);
    // Runs again on the same set through addEventSeasonalModules below, and also from the guild
    // area, so it has to stand repeated calls.
    addHubScreenAnswers(set);
    addLuckyBagScreen(set);
    addCursorGiftScreen(set);
    addDragonBoatScreens(set);
    addLimitCaptainScreen(set);
    addSaluteScreens(set);
    addScoredEventScreens(set);
    addOceanExplorationScreen(set);
    addOlympicScreens(set);
    // The named references are captured by the catalogue lambdas below, which run after this
    // function has returned. Capturing a reference by reference binds to the module itself, so the
    // lambdas stay valid as long as the set keeps that module alive at the same address. The
    // invitation code system needs no name here, since its lambdas go through static calls and
    // instance().
    auto& slot = set.add<LaohujiSystem>();
    auto& cat = set.add<ZhaocaimaoSystem>();
    auto& wheel = set.add<ZhuanPanSystem>();
    auto& poker = set.add<DenglufanpaiSystem>();
    auto& supply = set.add<CJBJSystem>();
    auto& xmas = set.add<ActivityXMasSpGiftSystem>();
    set.add<ActivityThreeYearsSystem>();
    set.add<AnnualDoubleSystem>();
    auto& rewardDouble = set.add<RewardDoubleSystem>();
    set.add<OldPlayerBackSystem>();
    set.add<InvitationCodeSystem>();
    set.add<RewardGiftScreenData>();
    places::add<ports::PickOnePack>([](const ports::PickOnePack& p) { return JTLBselect1Panel::open(p.itemId); });
    places::add<ports::LikeRecharge>([](const ports::LikeRecharge&) { ActivityLikeRecharge::new_(); });
    places::add<ports::MaterialExchange>([](const ports::MaterialExchange& p) { NewDuiHuanPanel::open(p.from); });
    places::add<ports::EventRules>([](const ports::EventRules& p) { ActivityYaoQingDescPanel::open(p.page); });
    // The profile's way to a friend's invitation code, once the player may enter one.
    ports::addProfileEntry({.key = "invitationCode",
                            .open = [] { InvitationCodeSystem::instance().openPanel(); },
                            .offered = [] { return InvitationCodeSystem::unlock(); }});
    // This place is used as a signal: opening it closes the panel that PickOnePack opened.
    places::add<ports::PickOnePackChosen>([](const ports::PickOnePackChosen&) { JTLBselect1Panel::close(); });
    addEventsContract(set);

    // Each entry pairs a number with two callables: the first runs on a tap, the second supplies
    // the title and icons. An empty {} means the entry brings no face of its own. For example, 31
    // runs slot.OpenPanel() and has no face, while kArena below has both.
    eventcatalogue::add(31, {[&slot] { slot.OpenPanel(); }, {}});
    eventcatalogue::add(20, {[&cat] { cat.OpenPanel(); }, {}});
    eventcatalogue::add(14, {[&wheel] { wheel.SendOpenSocket(); }, {}});
    eventcatalogue::add(26, {[&poker] { poker.OpenPanel(); }, {}});
    eventcatalogue::add(CJBJSystem::kEntry, {[&supply] { supply.open(); }, {}});
    eventcatalogue::add(ActivityXMasSpGiftSystem::kEntry, {[&xmas] { xmas.requestInfo(); }, {}});
    eventcatalogue::add(ActivityThreeYearsSystem::kEntry, {[] { ThreeYearsPanel::open(); }, [] { return ActivityThreeYearsSystem::face(); }});
    eventcatalogue::add(AnnualDoubleSystem::kArena, {[] { ActivityJJCDoublePanel::open(); }, [] { return AnnualDoubleSystem::arenaFace(); }});
    eventcatalogue::add(AnnualDoubleSystem::kAnnual, {[] { ActivityAnnualDoublePanel::open(); }, {}});
    eventcatalogue::add(Activity1111Panel::kEntry, {[] { Activity1111Panel::open(); }, {}});
    // The title is read each time the face is asked for, while the two image names are fixed.
    eventcatalogue::add(RewardDoubleSystem::kEntry,
                  {[&rewardDouble] { rewardDouble.openPanel(); },
                   [] {
                       // The optional is spelled out because the lambda declares no return type; a
                       // bare face would change the type it returns.
                       return std::optional<ports::ActivityEntryFace>(ports::ActivityEntryFace{
                           reply::text(RewardDoubleSystem::getLobbyTitleStr()), "reward_double.png", "reward_double_active.png"});
                   }});

    // The group buy's bar entry fetches it; the reply opens its screen.
    eventcatalogue::add(ActivityTuanGouPanel::kEntry, {[] {
                                       // Without a sender the tap does nothing: no request goes
                                       // out, so no reply comes to open the screen.
                                       if (auto* s = giftkit::sender()) s->GetTuanGouOpt(1);
                                   },
                                                                   {}});
    // addEventModules does not call this one itself, so the Christmas and tower entries depend on
    // this call.
    addEventSeasonalModules(set);
}

}  // namespace kh
