#include "app/tutorial/TutorialContract.h"

#include "app/tables/TableEngine.h"
#include "app/ports/Battle.h"
#include "app/tutorial/CampChoice.h"
#include "app/tutorial/DemoSystem.h"
#include "app/tutorial/TutorialCheckpoints.h"
#include "app/tutorial/TutorialMarks.h"
#include "app/tutorial/TutorialSystem.h"

namespace kh {

namespace {

template <class M, class Fn>
void onLive(Fn fn) {
    if (auto* m = M::find()) fn(*m);
}

}  // namespace

void startTutorialStage(const std::string& stage, int type, int rank) {
    if (auto* c = TutorialCheckpoints::find()) c->SetGuideStep15(type, stage, rank);
    else ports::Battle::get().sendMainBattleStart(static_cast<int>(library::toint(stage)));
}

bool TutorialContract::isRun() {
    const auto* s = TutorialSystem::find();
    return s && s->isRun();
}
void TutorialContract::RunStep() { onLive<TutorialSystem>([](auto& s) { s.RunStep(); }); }
void TutorialContract::battleStarted() { onLive<TutorialSystem>([](auto& s) { s.battleStarted(); }); }
void TutorialContract::battleOver() { onLive<TutorialSystem>([](auto& s) { s.battleOver(); }); }
void TutorialContract::init() { onLive<TutorialSystem>([](auto& s) { s.init(); }); }
void TutorialContract::CleanPanel() { onLive<TutorialSystem>([](auto& s) { s.CleanPanel(); }); }
void TutorialContract::arenaShown() { onLive<TutorialSystem>([](auto& s) { s.arenaShown(); }); }
void TutorialContract::campaignAreaShown() { onLive<TutorialSystem>([](auto& s) { s.campaignAreaShown(); }); }
void TutorialContract::stagesShown() { onLive<TutorialSystem>([](auto& s) { s.stagesShown(); }); }
void TutorialContract::limitWarClaimed() { onLive<TutorialSystem>([](auto& s) { s.limitWarClaimed(); }); }
void TutorialContract::addTutorialResources() {
    // Bound with the demo, before the tutorial system joins the set.
    if (TutorialSystem::find() != nullptr) tutorial_system::addTutorialResources();
}

void TutorialContract::SetGuideStep15(const std::string& stage, int type, int rank) {
    startTutorialStage(stage, type, rank);
}
void TutorialContract::SetGuideStep19(int id, int mode, bool tencount, int step) {
    onLive<TutorialCheckpoints>([&](auto& c) { c.SetGuideStep19(id, mode, tencount, step); });
}
void TutorialContract::SetGuideStep23(int id, const std::string& name, int step) {
    onLive<TutorialCheckpoints>([&](auto& c) { c.SetGuideStep23(id, name, step); });
}
void TutorialContract::SetGuideStep27(const std::string& id, int pos, int step) {
    onLive<TutorialCheckpoints>([&](auto& c) { c.SetGuideStep27(id, pos, step); });
}
void TutorialContract::SetGuideStep34_48_64_78(int type, int target, int rank, int step) {
    onLive<TutorialCheckpoints>([&](auto& c) { c.SetGuideStep34_48_64_78(type, std::to_string(target), rank, step); });
}
void TutorialContract::SetGuideStep41(const std::string& id, bool all, int step) {
    onLive<TutorialCheckpoints>([&](auto& c) { c.SetGuideStep41(id, all, step); });
}
void TutorialContract::SetGuideStep58(const std::string& id, int pos, int step) {
    onLive<TutorialCheckpoints>([&](auto& c) { c.SetGuideStep58(id, pos, step); });
}
void TutorialContract::SetGuideStep65_66_71(const std::string& ship, int skill, bool restore, int step) {
    onLive<TutorialCheckpoints>([&](auto& c) { c.SetGuideStep65_66_71(ship, skill, restore, step); });
}
void TutorialContract::SetGuideStep82(const std::string& id, bool all, int step) {
    onLive<TutorialCheckpoints>([&](auto& c) { c.SetGuideStep82(id, all, step); });
}
void TutorialContract::SetGuideStep93(int type, const std::string& target, int rank, int selfRank, int step) {
    onLive<TutorialCheckpoints>([&](auto& c) { c.SetGuideStep93(type, target, rank, selfRank, step); });
}
void TutorialContract::SetGuideStep150(const std::string& id, int type, int step) {
    onLive<TutorialCheckpoints>([&](auto& c) { c.SetGuideStep150(id, type, step); });
}
void TutorialContract::WebMark(const std::string& key, const std::string&) {
    onLive<TutorialMarks>([&](auto& m) { m.WebMark(key); });
}

bool TutorialContract::RUNNING() {
    const auto* d = DemoSystem::find();
    return d && d->RUNNING;
}
void TutorialContract::showGirlWords1() { onLive<DemoSystem>([](auto& d) { d.showGirlWords1(); }); }
void TutorialContract::showGirlWords2() { onLive<DemoSystem>([](auto& d) { d.showGirlWords2(); }); }
void TutorialContract::showGirlWords3() { onLive<DemoSystem>([](auto& d) { d.showGirlWords3(); }); }
void TutorialContract::showVirtualChat(int index, std::function<void()> done) {
    onLive<DemoSystem>([&](auto& d) { d.showVirtualChat(index, std::move(done)); });
}
void TutorialContract::resetVideoFlags() {
    onLive<DemoSystem>([](auto& d) {
        d.ISREPEAT = false;
        d.isPlayCG = false;
    });
}
void TutorialContract::ChoosePanelOpen() { onLive<ChooseSystem>([](auto& c) { c.ChoosePanelOpen(); }); }

}  // namespace kh
