#pragma once
// The world a model test runs in: its own module set with the event bus,
// localised text, the server clock (device pinned at UTC), the ports, the
// table lookups, the fakes of what the models need of the features, and
// every model. Fixture rows are put into the maps below;
// the table lookups read them.

#include <map>
#include <optional>
#include <vector>

#include "ModelNeedsFakes.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/AllModels.h"
#include "app/models/ServerClock.h"
#include "app/models/ports/ModelPorts.h"
#include "app/models/tables/ModelTables.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/ModuleSet.h"

namespace kh::test {

template <class Row>
std::optional<Row> findRow(const std::map<int, Row>& rows, int id) {
    auto it = rows.find(id);
    if (it == rows.end()) return std::nullopt;
    return it->second;
}

struct FixtureRows {
    std::map<int, VipRow> vip;
    std::vector<LevelRewardRow> levelReward;
    std::map<int, BuildingRow> building;
    std::map<int, ShipRow> ship;
    std::map<int, ShipModelRow> shipModel;
    std::map<int, PowerRow> power;
    std::map<int, SkillRow> skill;
    std::map<int, PlaneRow> plane;
    std::map<int, PlanePieceRow> planePiece;
    std::map<int, PlaneTeamTitleRow> planeTitle;
    std::map<int, ScienceRow> science;
    std::map<std::pair<int, int>, ScienceCost> scienceCost;
    std::map<int, PartRow> part;
    std::map<int, PartsPieceRow> partsPiece;
    std::map<int, AlloyRow> alloy;
    std::map<int, SeikoRow> seiko;
    std::map<int, SeikoPieceRow> seikoPiece;
    std::map<int, MedalPieceRow> medalPiece;
    std::map<int, MedalDecRow> medal;
    std::map<int, PaperRow> paper;
    std::map<int, PaperChargeRow> paperCharge;
    std::map<int, int> paperChargeCount;  // count -> price percent
    std::map<int, CaptainRow> captain;
    std::map<int, ItemRow> item;
    std::map<int, MilitaryRankRow> militaryRank;  // by index
    std::map<int, MailRow> mail;
    std::map<int, SevendaysRow> sevendays;
    std::map<int, StageRow> stage;
    std::map<int, StageRow> stageSpecial;
    std::optional<GlobalCampBattleBaseRow> globalCampBase;
    std::map<int, SpyRow> spy;
    std::map<int, MedalStepRow> medalStep;
};

class ModelWorld {
public:
    ModelWorld();
    ModuleSet set;
    FixtureRows rows;
    ServerClock& clock;
    ModelPorts& ports;
    ModelTables& tables;
    EventManager& events;
    Config_LocaleText& text;
    // The campaign, the events, the home port, the login and the services, as
    // the models' needs see them.
    CampaignNeedsFake& campaign;
    EventsNeedsFake& seasonal;
    HomeNeedsFake& home;
    LoginNeedsFake& login;
    ServicesNeedsFake& services;
};

}  // namespace kh::test
