/*
 * Holds fixed tables of enemy fleets and stage gold, each in a function-local static that is built
 * on the first call and handed out by const reference, so callers can keep the reference without
 * copying the rows. A caller picks a table and passes it to fleetOfRow with a row id to get one
 * fleet, while oilFieldStageGold searches its own table. Both lookups scan from the top, so the
 * first row with a given id wins and a missing id is not an error.
 */
#include "ModeFleetRows.h"

namespace kh::devserver::world {

const std::vector<FleetRow>& plunderCrewRows() {
    // An id may repeat within a fleet, one entry per ship: crew 3 has four ships, with 9003 both
    // first and last, so duplicates must stay.
    static const std::vector<FleetRow> rows = {{1, {9001, 9002}}, {2, {9002, 9003, 9001}}, {3, {9003, 9001, 9002, 9003}}};
    return rows;
}

const std::vector<FleetRow>& planeMissionRows() {
    static const std::vector<FleetRow> rows = {{1, {9003, 9001}}, {2, {9001, 9002, 9003}}, {3, {9002, 9003, 9001}}};
    return rows;
}

const std::vector<FleetRow>& offshoreStageRows() {
    static const std::vector<FleetRow> rows = {{1, {9001, 9002}}, {2, {9002, 9003, 9001}}, {3, {9003, 9001, 9002}}};
    return rows;
}

const std::vector<FleetRow>& guildGuardRows() {
    static const std::vector<FleetRow> rows = {
        {10, {9001, 9002, 9003}},
        {11, {9002, 9003, 9001}},
        {12, {9001, 9002, 9003, 9001}},
        {13, {9002, 9003, 9001, 9002, 9003}},
        {14, {9003, 9001, 9002, 9003, 9001, 9002}},
        {15, {9001, 9002, 9003, 9001, 9002, 9003, 9001, 9002}},
    };
    return rows;
}

const std::vector<FleetRow>& sndWorldStageRows() {
    // The ids jump from 110 to 201 and from 210 to 301, so an id is no index: row 201 stands at
    // index 10.
    static const std::vector<FleetRow> rows = {
        {101, {9001}},
        {102, {9003}},
        {103, {9002}},
        {104, {9001, 9003}},
        {105, {9003, 9002}},
        {106, {9002, 9001}},
        {107, {9001, 9003, 9002}},
        {108, {9003, 9002, 9001}},
        {109, {9002, 9001, 9003}},
        {110, {9001, 9003, 9002, 9001}},
        {201, {9003, 9002}},
        {202, {9002, 9001}},
        {203, {9001, 9003}},
        {204, {9003, 9002, 9001}},
        {205, {9002, 9001, 9003}},
        {206, {9001, 9003, 9002}},
        {207, {9003, 9002, 9001, 9003}},
        {208, {9002, 9001, 9003, 9002}},
        {209, {9001, 9003, 9002, 9001}},
        {210, {9003, 9002, 9001, 9003, 9002}},
        {301, {9002, 9001, 9003}},
        {302, {9001, 9003, 9002}},
        {303, {9003, 9002, 9001}},
        {304, {9002, 9001, 9003, 9002}},
        {305, {9001, 9003, 9002, 9001}},
        {306, {9003, 9002, 9001, 9003}},
        {307, {9002, 9001, 9003, 9002, 9001}},
        {308, {9001, 9003, 9002, 9001, 9003}},
        {309, {9003, 9002, 9001, 9003, 9002}},
        {310, {9002, 9001, 9003, 9002, 9001, 9003}},
    };
    return rows;
}

const std::vector<FleetRow>& plotNpcRows() {
    static const std::vector<FleetRow> rows = {{1, {9001, 9002}}, {2, {9002, 9003}}, {3, {9003, 9001, 9002}}};
    return rows;
}

const std::vector<FleetRow>& oilFieldStageRows() {
    static const std::vector<FleetRow> rows = {{1, {9001}}, {2, {9002}}, {3, {9003}}, {4, {9003}}, {5, {9002}}, {6, {9002}}};
    return rows;
}

const std::vector<std::pair<int, int>>& oilFieldStageGolds() {
    static const std::vector<std::pair<int, int>> rows = {{1, 2000}, {2, 2500}, {3, 3000}, {4, 3500}, {5, 4000}};
    return rows;
}

long long oilFieldStageGold(int stage) {
    for (const auto& [id, gold] : oilFieldStageGolds())
        if (id == stage) return gold;
    // Stage 6 has a fleet but no gold row, so it ends here like an unknown stage.
    return 0;
}

const std::vector<ReviewBattleRow>& reviewBattleRows() {
    // Order within an edition matters because tiers are counted by it: tier 3 of edition 2 is id
    // 6, with the fleet {9003}.
    static const std::vector<ReviewBattleRow> rows = {
        {1, 1, {9001, 9002}}, {2, 1, {9001, 9002}}, {3, 1, {9003}},  {4, 2, {9001, 9002}},
        {5, 2, {9001, 9002}}, {6, 2, {9003}},       {7, 3, {9001, 9002}}, {8, 3, {9001, 9002}},
        {9, 3, {9003}},       {10, 4, {9001, 9002}}, {11, 4, {9001, 9002}}, {12, 4, {9003}},
    };
    return rows;
}

std::vector<int> fleetOfRow(const std::vector<FleetRow>& rows, int id) {
    for (const auto& r : rows)
        if (r.id == id) return r.fleet;
    // Each FleetRow above has at least one ship, so for these tables an empty result means the id
    // was not found.
    return {};
}

}  // namespace kh::devserver::world
