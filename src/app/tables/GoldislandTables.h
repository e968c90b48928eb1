#pragma once
// The gold island (islands and the layout of its maps) and the king fight's
// area table with the contest's level bands.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh::msg {
class DseGoldIslandOpen;
class OccupyIslandUserInfo;
}  // namespace kh::msg

namespace kh {

class GoldislandDataLib : public library::TableClass<GoldislandDataLib> {
public:
    int id = 0;
    int island = 0;
    int reward = 0;
    int oil = 0;
    double price = 0;
    double time = 0;
    int limit = 0;
    int ass_reward = 0;
    std::array<int, 8> npc{};  // npc[0] is npc1
    std::string island_name;
    int k = 0, a = 0, b = 0;

    static const library::Schema<GoldislandDataLib>& schema();
    // The first row among keys 1, 2 ... (to the first gap) of that island.
    static Ptr getDataByIslandId(int islandId);
};

// Map cells ("goldislandLayout.txt"): id = sea area * 10000 + page * 100 +
// position in the last digit (the tens digit is not read).
class GoldislandLayoutDataLib : public library::TableClass<GoldislandLayoutDataLib> {
public:
    int id = 0;
    double island_id = 0;
    double type = 0;
    int size = 0;

    using Page = std::map<int, Ptr>;  // position -> cell
    // The grid (sea area -> page -> position -> cell) and the server's
    // occupation records by island, kept beside the rows; the records belong
    // to this module set, so a relogin (a fresh set) starts without them.
    struct Derived {
        bool built = false;
        std::map<int, std::map<int, Page>> grid;
        std::map<int, std::shared_ptr<const msg::OccupyIslandUserInfo>> severData;
    };

    static const library::Schema<GoldislandLayoutDataLib>& schema();
    static Ptr getDataByid(int id) { return get(id); }
    static void processAllData();
    // The cells of a page, or nothing for a page without cells.
    static const Page* getDataByHyData(int hyIndex, int pageIndex);
    // Keeps the occupation records of an opened page, by island.
    static void initSeverData(const msg::DseGoldIslandOpen& pkg);
    // The occupation record of the island in this cell, if the server sent one.
    std::shared_ptr<const msg::OccupyIslandUserInfo> severData() const;
};

class KingfightDataLib : public library::TableClass<KingfightDataLib> {
public:
    int id = 0;
    std::string area1, area2, area3, area4, area5, area6, area7;

    // The level bands (lower, upper), built once from the king-fight level
    // band table.
    struct Derived {
        std::optional<std::vector<std::pair<int, int>>> bands;
    };

    static const library::Schema<KingfightDataLib>& schema();
    static const std::vector<std::pair<int, int>>& getItemData();
};

}  // namespace kh
