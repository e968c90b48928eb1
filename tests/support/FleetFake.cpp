/*
 * Stands in for the fleet's places, so that a test can open a screen and then check what was
 * opened. bindIn binds the fake and splits the places in two. Those chained onto `places` go to
 * that log; the others get handlers that write a line of text through note(), which puts them in
 * one order with the contract's calls.
 */
#include "FleetFake.h"

#include "app/ports/Fleet.h"

#include "app/ports/fleet/Atlas.h"
#include "app/ports/fleet/BlueprintDraw.h"
#include "app/ports/fleet/CaptainShop.h"
#include "app/ports/fleet/Captains.h"
#include "app/ports/fleet/CloseFormation.h"
#include "app/ports/fleet/Dock.h"
#include "app/ports/fleet/DockTab.h"
#include "app/ports/rewards/DropsWindow.h"
#include "app/ports/fleet/FleetFormation.h"
#include "app/ports/fleet/FleetScreen.h"
#include "app/ports/fleet/FormationLearnt.h"
#include "app/ports/fleet/KeptAtlasNotices.h"
#include "app/ports/fleet/LineUp.h"
#include "app/ports/fleet/MedalList.h"
#include "app/ports/fleet/PartsScreen.h"
#include "app/ports/fleet/PieceSources.h"
#include "app/ports/fleet/PlayerProfile.h"
#include "app/ports/fleet/Refit.h"
#include "app/ports/fleet/ScienceTab.h"
#include "app/ports/fleet/Seiko.h"
#include "app/ports/fleet/Shipyard.h"
#include "ChannelStandIns.h"

namespace kh::test {

const char* const FleetFake::kContractName = ports::Fleet::kContractName;

FleetFake& FleetFake::bindIn(ModuleSet& set) {
    auto& fake = StandInFake::bindIn(set);
    fake.places.standIn<ports::DockTab>()
        .standIn<ports::FleetScreen>()
        .standIn<ports::FleetFormation>()
        .standIn<ports::Refit>()
        .standIn<ports::ScienceTab>()
        .standIn<ports::Seiko>()
        .standIn<ports::CaptainShop>()
        .standIn<ports::PieceSources>()
        .standIn<ports::LineUp>()
        .standIn<ports::Dock>()
        .standIn<ports::Shipyard>()
        .standIn<ports::PartsScreen>();
    fake.standInAmongCalls();
    return fake;
}

// The handlers capture this fake by pointer, so they may run only while it lives.
void FleetFake::standInAmongCalls() {
    places::add<ports::DropsWindow>([this](const ports::DropsWindow& p) {
        // Null drops count as 0, so such an open still leaves a line: source 7 gives
        // "DropsWindow(0, 7)".
        const long long n = p.drops ? p.drops->droplist_size() : 0;
        // Item id 0 drops the mode from the text too, whatever its value.
        if (p.itemId == 0) return note("DropsWindow", {n, p.source});
        note("DropsWindow", {n, p.source, p.itemId, p.mode});
    });
    places::add<ports::FormationLearnt>([this](const auto& p) { note("FormationLearnt", {p.formation}); });
    places::add<ports::MedalList>([this](const auto& p) { note("MedalList", {p.tab}); });
    places::add<ports::Atlas>([this](const auto& p) { note("Atlas", {p.kind}); });
    places::add<ports::BlueprintDraw>([this](const auto& p) {
        // The braced list refuses a narrowing size_t, hence the cast; three papers, ten unset and
        // kind 1 read "BlueprintDraw(3, 0, 1)".
        note("BlueprintDraw", {static_cast<long long>(p.papers.size()), p.ten ? 1LL : 0LL, p.kind});
    });
    // Without arguments note() writes the bare name, with no parentheses.
    places::add<ports::KeptAtlasNotices>([this](const auto&) { note("KeptAtlasNotices"); });
    places::add<ports::PlayerProfile>([this](const auto&) { note("PlayerProfile"); });
    places::add<ports::Captains>([this](const auto&) { note("Captains"); });
    places::add<ports::CloseFormation>([this](const auto&) { note("CloseFormation"); });
}

}  // namespace kh::test
