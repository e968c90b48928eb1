#pragma once
// The campaign as a world that leaves it out sees it: its places are stood in
// for here (the older ones by their arguments, the others among the calls),
// and its contract's calls are noted among them, answering what the test set
// (ContractFake.h: `answer("lastClearedId", 7)`). `addCampaignFake(set)`
// adds it for the life of the set, with the fake of what the models ask of
// the campaign (ModelNeedsFakes.h).

#include <optional>
#include <string>
#include <vector>

#include "ContractFake.h"
#include "platform/ModuleSet.h"

namespace kh::ports {
struct Campaign;
struct ChestStamp;
}  // namespace kh::ports

namespace kh::test {

struct CampaignFake : StandInFake<CampaignFake, ports::Campaign> {
    static const char* const kContractName;  // the contract's, defined with the fake
    CampaignFake();
    ~CampaignFake();
    static CampaignFake& bindIn(ModuleSet& set);
    // The record keeps the stages asked for; the other questions are answered, not noted.
    static bool noted(std::string_view op) { return op == "lastClearedId" || op == "clearedAttempts"; }
    // Calls, by their arguments.
    std::vector<int> lueduolingBuys, oilSupplyOpens;
    int stageScreenCloses = 0, hubOpens = 0, hubCloses = 0;  // CloseStageScreen, CombatHub, CloseCombatHub
    std::vector<bool> hubLists;                              // CombatHubList

    // The calls as a case table lists them beside the port calls ("Campaign.requestInfo").
    std::vector<std::string> named() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(std::string(kPrefix) + c);
        return out;
    }
    static constexpr const char* kPrefix = "Campaign.";

    // The campaign's places stood in for: the oil offers, the hub's opens,
    // its list and its closes and the stage screen's closes in their fields
    // above; the chest window, the count dialog and the scouted fleet among
    // the calls, as they read: "openChest([2], 26)" (the number of drops and
    // the style), with a stamp "openStampedChest([1], 23, "Top", 5)" (its
    // text and grade), "openCountAsk(5)" (the most), "ScoutedFleet("12345678", 30)", the
    // blueprint sources' "PieceStageLists" and "PieceStage(110101, 0, 11)"
    // (the stage, elite, the area), and "EliteOnNextMapEntry".
    void standInForPlaces();
    // The stamps of the stamped chests opened (a test that reads them
    // includes ports/rewards/ChestStamp.h).
    std::vector<ports::ChestStamp> stampedChests;
};

// Adds and binds the fake once; a world that has it already gets that one.
CampaignFake& addCampaignFake(ModuleSet& set);

}  // namespace kh::test
