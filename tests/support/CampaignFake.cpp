/*
 * Stands in for the campaign by binding its contract with the least behaviour and registering an
 * opener for each of its places used here. An opener either adds to a field of its own or writes a
 * line into the shared call record, where it keeps its order among the noted contract calls.
 * addCampaignFake does the whole setup; bindIn alone binds the contract but registers no places.
 */
#include "CampaignFake.h"

#include "ModelNeedsFakes.h"
#include "app/ports/Campaign.h"
#include "platform/PlaceOpeners.h"
#include "app/ports/rewards/ChestWindow.h"
#include "app/ports/campaign/CampaignOnMap.h"
#include "app/ports/campaign/CloseCombatHub.h"
#include "app/ports/campaign/CloseStageScreen.h"
#include "app/ports/campaign/CombatHub.h"
#include "app/ports/campaign/CombatHubList.h"
#include "app/ports/campaign/CombatHubOverArena.h"
#include "app/ports/campaign/CountAsk.h"
#include "app/ports/campaign/EliteOnNextMapEntry.h"
#include "app/ports/campaign/OilAttemptsOffer.h"
#include "app/ports/campaign/OilSupply.h"
#include "app/ports/campaign/PieceStage.h"
#include "app/ports/campaign/PieceStageLists.h"
#include "app/ports/campaign/ScoutedFleet.h"

namespace kh::test {

const char* const CampaignFake::kContractName = ports::Campaign::kContractName;

// Constructor and destructor are defined here because the header only declares ChestStamp, and a
// vector of it needs the full type to be built and destroyed.
CampaignFake::CampaignFake() = default;
CampaignFake::~CampaignFake() = default;

CampaignFake& CampaignFake::bindIn(ModuleSet& set) { return StandInFake::bindIn(set); }

CampaignFake& addCampaignFake(ModuleSet& set) {
    // A second call stops here, so the places are not registered twice.
    if (auto* existing = set.find<CampaignFake>()) return *existing;
    auto& fake = CampaignFake::bindIn(set);
    fake.standInForPlaces();
    // What the models ask of the campaign, recorded likewise.
    if (!modelneeds::Campaign::bound()) CampaignNeedsFake::bindIn(set);
    return fake;
}

// The openers capture this fake, so it has to outlive every open that reaches them.
void CampaignFake::standInForPlaces() {
    places::add<ports::OilAttemptsOffer>([this](const ports::OilAttemptsOffer& o) { lueduolingBuys.push_back(o.kind); });
    places::add<ports::OilSupply>([this](const ports::OilSupply& o) { oilSupplyOpens.push_back(o.from); });
    places::add<ports::CombatHub>([this](const ports::CombatHub&) { ++hubOpens; });
    places::add<ports::CombatHubList>([this](const ports::CombatHubList& l) { hubLists.push_back(l.pve); });
    // "CombatHubOverArena(list, link)": list 1 the side modes, 0 the versus
    // modes, -1 the list left as it was.
    places::add<ports::CombatHubOverArena>([this](const ports::CombatHubOverArena& h) {
        // The first number keeps "not given" apart from false: pve false with link 3 reads
        // "CombatHubOverArena(0, 3)", and an unset pve gives -1.
        note("CombatHubOverArena", {h.pve ? (*h.pve ? 1 : 0) : -1, h.link});
    });
    places::add<ports::CloseCombatHub>([this](const ports::CloseCombatHub&) { ++hubCloses; });
    places::add<ports::CloseStageScreen>([this](const ports::CloseStageScreen&) { ++stageScreenCloses; });
    places::add<ports::PieceStageLists>([this](const ports::PieceStageLists&) { note("PieceStageLists"); });
    // The braces choose the numeric form of note, so elite is written as 0 or 1 rather than false
    // or true.
    places::add<ports::PieceStage>([this](const ports::PieceStage& p) { note("PieceStage", {p.stageId, p.elite, p.area}); });
    places::add<ports::ScoutedFleet>([this](const ports::ScoutedFleet& f) { note("ScoutedFleet", f.uid, f.level); });
    places::add<ports::CountAsk>([this](const ports::CountAsk& ask) { note("openCountAsk", {ask.max}); });
    places::add<ports::CampaignOnMap>([this](const ports::CampaignOnMap& c) { note("CampaignOnMap", {c.campaign}); });
    places::add<ports::EliteOnNextMapEntry>([this](const ports::EliteOnNextMapEntry&) { note("EliteOnNextMapEntry"); });
    places::add<ports::ChestWindow>([this](const ports::ChestWindow& c) {
        // A chest without a stamp ends here and leaves stampedChests alone; a stamped one is
        // recorded both as a call and as a copy of its stamp.
        if (!c.stamp) return note(callText("openChest", c.drops, c.style));
        note(callText("openStampedChest", c.drops, c.style, c.stamp->text, c.stamp->quality));
        stampedChests.push_back(*c.stamp);
    });
}

}  // namespace kh::test
