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
#include "common.pb.h"

namespace kh::ports {
struct Fleet;
}  // namespace kh::ports

namespace kh::test {

class FleetFake : public StandInFake<FleetFake, ports::Fleet> {
public:
    static const char* const kContractName;  // the contract's, defined with the fake
    // Binds the fake and stands in for the fleet's and the gear's places (`places`).
    static FleetFake& bindIn(ModuleSet& set);
    // The fleet's places opened (the dock, the fleet screen, the science
    // centre, the precision equipment, ...: ports/Fleet.h).
    ChannelLog places;
    // The fleet's other places, whose opens are noted among the calls as they
    // read: "DropsWindow(2, 7)" (the number of drops and the source; a bag
    // item's use with its item and mode too: "DropsWindow(2, 0, 5, 1)"),
    // "FormationLearnt(3)", "MedalList(2)", "Atlas(1)", "BlueprintDraw(10, 1, 2)"
    // (blueprints, ten, kind), "KeptAtlasNotices", "PlayerProfile", "Captains",
    // "CloseFormation".
    void standInAmongCalls();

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
