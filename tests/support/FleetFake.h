#pragma once
// A small fake of the fleet (ports::Fleet) for the test worlds of features
// that open the fleet's and the gear's screens without building the fleet:
// it stands in for the fleet's places, and its contract's calls are noted
// among them ("unlock"), answering what the test set (`answer("unlock", true)`).

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ChannelLog.h"
#include "ContractFake.h"
#include "app/ports/Fleet.h"
#include "app/ports/Places.h"
#include "app/ports/RewardWindows.h"
#include "common.pb.h"

namespace kh::test {

class FleetFake : public StandInFake<FleetFake, ports::Fleet> {
public:
    // Binds the fake and stands in for the fleet's and the gear's places (`places`).
    static FleetFake& bindIn(ModuleSet& set) {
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
    // The fleet's places opened (the dock, the fleet screen, the science
    // centre, the precision equipment, ...: ports/Fleet.h).
    ChannelLog places;
    // The fleet's other places, whose opens are noted among the calls as they
    // read: "DropsWindow(2, 7)" (the number of drops and the source; a bag
    // item's use with its item and mode too: "DropsWindow(2, 0, 5, 1)"),
    // "FormationLearnt(3)", "MedalList(2)", "Atlas(1)", "BlueprintDraw(10, 1, 2)"
    // (blueprints, ten, kind), "KeptAtlasNotices", "PlayerProfile", "Captains",
    // "CloseFormation".
    void standInAmongCalls() {
        ports::addPlace<ports::DropsWindow>([this](const ports::DropsWindow& p) {
            const long long n = p.drops ? p.drops->droplist_size() : 0;
            if (p.itemId == 0) return note("DropsWindow", {n, p.source});
            note("DropsWindow", {n, p.source, p.itemId, p.mode});
        });
        ports::addPlace<ports::FormationLearnt>([this](const auto& p) { note("FormationLearnt", {p.formation}); });
        ports::addPlace<ports::MedalList>([this](const auto& p) { note("MedalList", {p.tab}); });
        ports::addPlace<ports::Atlas>([this](const auto& p) { note("Atlas", {p.kind}); });
        ports::addPlace<ports::BlueprintDraw>([this](const auto& p) {
            note("BlueprintDraw", {static_cast<long long>(p.papers.size()), p.ten ? 1LL : 0LL, p.kind});
        });
        ports::addPlace<ports::KeptAtlasNotices>([this](const auto&) { note("KeptAtlasNotices"); });
        ports::addPlace<ports::PlayerProfile>([this](const auto&) { note("PlayerProfile"); });
        ports::addPlace<ports::Captains>([this](const auto&) { note("Captains"); });
        ports::addPlace<ports::CloseFormation>([this](const auto&) { note("CloseFormation"); });
    }

private:
    void note(const char* op, std::initializer_list<long long> args = {}) {
        std::string call = op;
        if (args.size() > 0) {
            call += '(';
            bool first = true;
            for (long long a : args) {
                call += (first ? "" : ", ") + std::to_string(a);
                first = false;
            }
            call += ')';
        }
        StandInFake::note(std::move(call));
    }
};

}  // namespace kh::test
