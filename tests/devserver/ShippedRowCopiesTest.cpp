// The local server keeps copies of shipped table rows as constants (it does
// not read the client's tables): each copy is read here beside its shipped
// file, so a row changed, added or dropped on one side only fails.

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShippedTable.h"
#include "TestPaths.h"
#include "world/ArenaExchangeRows.h"
#include "world/BattleReport.h"
#include "world/CampaignRows.h"
#include "world/DiscountShopRows.h"
#include "world/EventPrizeRows.h"
#include "world/EventGoodsRows.h"
#include "world/FleetRows.h"
#include "world/GearRows.h"
#include "world/GiftRows.h"
#include "world/GuildRows.h"
#include "world/LevelRows.h"
#include "world/ModeFleetRows.h"
#include "world/PlaneGoodsRows.h"
#include "world/PowerRows.h"
#include "world/RobberyShopRows.h"
#include "world/ShopRows.h"
#include "world/TaskRows.h"
#include "world/WorldParts.h"
#include "world/VipRows.h"

namespace {

namespace world = kh::devserver::world;

using ShippedRow = std::map<std::string, std::string>;
using kh::test::shippedTextRows;

// An item drop cell as the stage tables write it ("|1|1004|1": kind 1, the item, its count; "" for none).
std::string itemDropCell(int item, int count) {
    // Item 0 stands for no drop and gives the blank cell whatever the count says. A real item is
    // written with kind 1, so a shipped cell of another kind, or one naming several drops, would
    // not match the kept text. Item 1004 with count 3 becomes |1|1004|3.
    return item == 0 ? std::string() : "|1|" + std::to_string(item) + "|" + std::to_string(count);
}

// A list cell ("|20|40") as its numbers.
std::string listOf(const std::vector<int>& values) {
    // Each number gets a bar in front and none behind, and an empty list gives an empty string.
    // Zeros are written out, so {20, 0} becomes |20|0. numbersOf and fleetOf drop zeros on the
    // shipped side, so a list compared with their text must hold none.
    std::string out;
    for (int v : values) out += "|" + std::to_string(v);
    return out;
}
// Both sides of the three cruise haul copies build their text here, so the wording cannot differ
// between shipped and kept rows and a mismatch can come only from the figures. All arguments are
// text already: the shipped side hands in raw cells, the kept side converted numbers.
std::string cruiseHaul(const std::string& id, const std::string& normal, const std::string& senior, const std::string& piece) {
    return id + " yields " + normal + " or " + senior + " of " + piece;
}
// Turns one kept haul table into text, in table order. The two yield lists go through listOf, so
// the shipped cells they are compared with must carry a leading bar and keep any zero. The item
// hauls have no piece column on the shipped side, where a literal 0 is passed, so their kept rows
// must hold piece 0.
std::vector<std::string> cruiseHauls(const std::vector<world::CruiseHaulRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(cruiseHaul(std::to_string(r.id), listOf(r.normal), listOf(r.senior), std::to_string(r.piece)));
    return out;
}
// Brings a shipped list cell into the form listOf writes, so that cells with or without a leading
// or trailing bar compare alike. 20|40, |20|40 and 0|20|40| all become |20|40, and a blank cell or
// a lone 0 becomes an empty string.
std::string numbersOf(const std::string& cell) {
    std::string out;
    std::stringstream cut(cell);
    // A leading bar makes getline yield an empty first part, which the next line skips together
    // with zeros. The parts stay text and are not parsed, so a number shipped with a leading zero
    // would keep it and differ from the kept one.
    for (std::string part; std::getline(cut, part, '|');)
        if (!part.empty() && part != "0") out += "|" + part;
    return out;
}
// A row's enemy fleet (its NPC at <column>1..<column>N) as "|a|b", empty positions left out.
std::string fleetOf(const ShippedRow& r, int positions, const std::string& column = "pos") {
    // Reads one cell per position from a fixed run of columns. With column "pos" and 8 positions
    // these are pos1 to pos8; the offshore exercise passes "position" instead, and the raid stages
    // ask for 10.
    std::string out;
    for (int i = 1; i <= positions; ++i) {
        // map::at throws when the column is missing, so a renamed column, or a count of positions
        // larger than the table has, fails the test instead of passing for an empty position.
        const auto& cell = r.at(column + std::to_string(i));
        // Blank and 0 both mean nobody stands there. The gap is closed up and the position number
        // is not written: NPC 7 at pos2 and NPC 9 at pos5 give |7|9, the same text as at pos1 and
        // pos2. The order of the NPCs does count.
        if (!cell.empty() && cell != "0") out += "|" + cell;
    }
    return out;
}

// A copy of a mode's fleet table: each row's id and fleet.
std::vector<std::string> fleetsKept(const std::vector<world::FleetRow>& rows) {
    // Serves the mode tables whose rows carry just an id and a fleet. The word between the two has
    // to stay the same as in the shipped lambdas of those entries, each of which spells it out
    // itself. The rows' own fleets must hold no zeros, because fleetOf leaves those out.
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(std::to_string(r.id) + " fleet " + listOf(r.fleet));
    return out;
}

// A goods exchange row: the item and its count, the two tokens' costs, the limit.
std::string goodsShipped(const ShippedRow& r) {
    // Handed directly to the two exchange entries, whose tables share these column names. Its
    // wording pairs with goodsKept: if a word is altered in one alone, both exchange copies fail
    // although no number differs. The cells are used as shipped, so an empty limit cell does not
    // equal a limit of 0.
    return r.at("id") + " item " + r.at("itemid") + " x" + r.at("scale") + " costs " + r.at("activityitemcounts1") +
           "+" + r.at("activityitemcounts2") + " limit " + r.at("countlimit");
}
// Taking the array by reference keeps its length N in the type, so the range loop runs over the
// whole table and a row added to it is compared with no count to update here.
template <std::size_t N>
std::vector<std::string> goodsKept(const world::GoodsExchangeRow (&rows)[N]) {
    // The costs are written as first+second, for example 30+0, so a zero second cost still shows
    // and two swapped costs do not compare equal.
    std::vector<std::string> out;
    for (const auto& g : rows)
        out.push_back(std::to_string(g.id) + " item " + std::to_string(g.item) + " x" + std::to_string(g.scale) +
                      " costs " + std::to_string(g.cost1) + "+" + std::to_string(g.cost2) + " limit " +
                      std::to_string(g.limit));
    return out;
}

// A piece row: the piece, what it makes and how many it takes.
template <std::size_t N>
std::vector<std::string> piecesKept(const world::PieceRow (&rows)[N]) {
    // The captain, aircraft and precision piece entries share this form. A row for piece 501 that
    // makes 12 out of 30 pieces reads 501 makes 12 x30, and each of the three shipped lambdas has
    // to build that same sentence from its own column names.
    std::vector<std::string> out;
    for (const auto& p : rows)
        out.push_back(std::to_string(p.piece) + " makes " + std::to_string(p.makes) + " x" + std::to_string(p.needed));
    return out;
}

// A type row: the template and its type.
template <class Row, std::size_t N>
std::vector<std::string> typesKept(const Row (&rows)[N]) {
    // Works for any row type with id and type members, here the parts and the ships. The other
    // columns of such a row, like a part's quality, are not looked at and need an entry of their
    // own in the list of copies.
    std::vector<std::string> out;
    for (const auto& t : rows) out.push_back(std::to_string(t.id) + " type " + std::to_string(t.type));
    return out;
}

// One copy: its shipped file, the shipped rows it copies, and each copied
// row's text in the same form as the shipped row's.
struct Copy {
    // Shown with the file name in the trace when a comparison fails. Several entries read the same
    // file for different columns, so the file name alone would not tell which copy is off.
    const char* what;
    // The name is passed to shippedTextRows when the test runs, not when the list is built. The
    // file is read again for each entry that names it.
    const char* file;
    // Rows refused here take no part in the comparison. Once the filter lets a row through, the
    // kept side must have its counterpart at the same place, so widening a filter means adding
    // rows to the server's table too.
    std::function<bool(const ShippedRow&)> copies;  // the shipped rows the copy holds
    // Called only for rows the filter let through. It may read any column through at, which throws
    // if the table has no such column.
    std::function<std::string(const ShippedRow&)> shipped;
    // Gives the whole kept table at once, in the order of the accepted shipped rows. The test
    // compares the two lists element by element, so a table that is right but sorted otherwise
    // fails.
    std::function<std::vector<std::string>()> kept;
};

// A copy of some columns of every row of a table: each row's cells of
// `columns`, and each kept row's numbers in the same order.
std::string cellsOf(const std::vector<std::string>& cells) {
    // Joins the cells with single spaces. A blank shipped cell is not taken for 0: {5, blank, 7}
    // gives two spaces between 5 and 7, where a kept 0 would show as 5 0 7, so such a row is
    // reported as a difference.
    std::string out;
    for (const auto& c : cells) out += (out.empty() ? "" : " ") + c;
    return out;
}
// Builds the entry for a table whose cells are plain whole numbers, where no text is needed to
// tell them apart. The function numbers has to list a row's members in the order of columns and in
// the same amount: with columns id, recharge, giftid it returns id, recharge, gift. The names of
// the members are free, as only the position links a number to its column.
template <class Row, std::size_t N, class F>
Copy columnsCopy(const char* what, const char* file, std::vector<std::string> columns, const Row (&rows)[N], F numbers) {
    // Every shipped row is taken. A table of which the server keeps just a part cannot use this
    // helper and has to be written out as an entry with its own filter.
    return {what, file, [](const ShippedRow&) { return true; },
            [columns](const ShippedRow& r) {
                // The list of columns was captured by value, because the parameter it came from is
                // gone by the time the test calls this lambda.
                std::vector<std::string> cells;
                for (const auto& c : columns) cells.push_back(r.at(c));
                return cellsOf(cells);
            },
            [&rows, numbers] {
                // The table is captured by reference and read when the test runs, so it must
                // outlive the entry. The callers pass namespace-level tables of the server, which
                // live as long as the program; a local array would leave a dangling reference
                // here.
                std::vector<std::string> out;
                for (const auto& row : rows) {
                    std::vector<std::string> cells;
                    // long long is the common type for all columns, so each lambda can put int and
                    // wider members in one list. Braces reject narrowing, so an unsigned 64-bit
                    // member would not compile without a cast. The result is plain decimal text:
                    // 50000 matches a cell 50000 but not 50,000 or 50000.0.
                    for (long long n : numbers(row)) cells.push_back(std::to_string(n));
                    out.push_back(cellsOf(cells));
                }
                return out;
            }};
}

// The list of all comparisons, which the test at the end walks from top to bottom. To guard a
// further table, add an entry: a filter for the shipped rows, the text of a shipped row and the
// texts of the kept rows. Entries do not depend on each other or on their order.
const std::vector<Copy>& copies() {
    // A function-local static is built on the first call and then shared, so the lambdas are set
    // up once and the returned reference stays valid. Building it reads no shipped file and calls
    // no kept function; both happen in the test.
    static const std::vector<Copy> all = {
        {"the campaign's normal stages", "stageData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // The reset prices and the fleet are normalised, all other cells are taken as they
             // stand. A stage with two resets at 20 and 40 gems and NPCs 7 and 9 ends in resets 2
             // at |20|40 fleet |7|9, followed by the award. Words between the figures keep
             // neighbouring numbers apart and make a failure readable.
             return r.at("id") + " oil " + r.at("costOil") + " fights " + r.at("dayAtkCount") + " exp " + r.at("exp") +
                    " gold " + r.at("gold") + " item " + r.at("mainItem") + " resets " + r.at("resetCount") + " at " +
                    numbersOf(r.at("resetCost")) + " fleet " + fleetOf(r, 8) + " award " + r.at("starReward");
         },
         [] {
             // The list starts empty on each call, so calling the function twice gives the same
             // answer and no state is left for the next entry.
             std::vector<std::string> out;
             // The fields must follow the order of the shipped lambda above word for word.
             // resetCost and fleet go through listOf, which keeps zeros, so the server's rows must
             // store just the real prices and NPCs without padding.
             for (const auto& s : world::normalStageRows())
                 out.push_back(std::to_string(s.id) + " oil " + std::to_string(s.costOil) + " fights " +
                               std::to_string(s.dayAtkCount) + " exp " + std::to_string(s.exp) + " gold " +
                               std::to_string(s.gold) + " item " + std::to_string(s.mainItem) + " resets " +
                               std::to_string(s.resetCount) + " at " + listOf(s.resetCost) + " fleet " + listOf(s.fleet) +
                               " award " + std::to_string(s.starReward));
             return out;
         }},
        {"the campaign's elite stages", "stageModeData.txt",
         [](const ShippedRow& r) {
             // stageModeData.txt also holds rows the server keeps elsewhere, such as those of the
             // pirate and transport lines, so the id decides. std::stoi throws on an id that is
             // not a number, which would fail the test.
             const int id = std::stoi(r.at("id"));
             // Both ends belong to the range: 100000 and 109999 are compared, 99999 and 110000 are
             // skipped. A shipped row new to this range has to be added to eliteStageRows as well.
             return id >= 100000 && id <= 109999;
         },
         [](const ShippedRow& r) {
             // dropItem is compared raw, unlike the fleet, so the shipped cell has to be exactly
             // what itemDropCell builds: blank for no drop, otherwise bar, kind, bar, item, bar,
             // count with no bar at the end.
             return r.at("id") + " after " + r.at("reqStage") + " oil " + r.at("costOil") + " fights " +
                    r.at("dayAtkCount") + " exp " + r.at("exp") + " gold " + r.at("gold") + " fleet " + fleetOf(r, 8) +
                    " award " + r.at("starReward") + " drop " + r.at("dropItem");
         },
         [] {
             // Each elite row stores its drop as two numbers, item and count, and the cell is put
             // together again here. A row with item 0 ends in the word drop and a space, just as a
             // shipped row with a blank cell does.
             std::vector<std::string> out;
             for (const auto& s : world::eliteStageRows())
                 out.push_back(std::to_string(s.id) + " after " + std::to_string(s.reqStage) + " oil " +
                               std::to_string(s.costOil) + " fights " + std::to_string(s.dayAtkCount) + " exp " +
                               std::to_string(s.exp) + " gold " + std::to_string(s.gold) + " fleet " + listOf(s.fleet) +
                               " award " + std::to_string(s.starReward) + " drop " + itemDropCell(s.dropItem, s.dropCount));
             return out;
         }},
        {"the world campaign's stages", "stageWorldData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // The star gift is written even when it is 0, so a gift that disappears on one side
             // shows up as a changed number and not as a shorter text.
             return r.at("id") + " oil " + r.at("costOil") + " exp " + r.at("exp") + " gold " + r.at("gold") +
                    " star gift " + r.at("specialStarGift") + " fleet " + fleetOf(r, 8);
         },
         [] {
             // Unlike the two campaign tables before, these rows are compared without fight counts
             // and resets. The daily fights of this mode are checked with its base row and its
             // attack prices in entries of their own.
             std::vector<std::string> out;
             for (const auto& s : world::worldStageRows())
                 out.push_back(std::to_string(s.id) + " oil " + std::to_string(s.costOil) + " exp " +
                               std::to_string(s.exp) + " gold " + std::to_string(s.gold) + " star gift " +
                               std::to_string(s.starGift) + " fleet " + listOf(s.fleet));
             return out;
         }},
        {"the level table's experience", "exp.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("level") + " exp " + r.at("exp"); },
         [] {
             // The constant holds no level numbers, so the level is made from the index here. That
             // works because the shipped table has to run from 1 upwards without a gap, in
             // ascending order; any other order fails the comparison.
             std::vector<std::string> out;
             // The array is zero-based while levels start at 1, so level 1 is read at index 0 and
             // the last level at size minus 1. Starting at 0 would wrap the unsigned index and
             // read outside the array.
             for (std::size_t level = 1; level <= std::size(world::kLevelExp); ++level)
                 out.push_back(std::to_string(level) + " exp " + std::to_string(world::kLevelExp[level - 1]));
             return out;
         }},
        {"the fleet positions each level opens", "exp.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("level") + " positions " + r.at("poslevel"); },
         [] {
             // The opened positions come from a function of the level and not from a table, so
             // each level is asked in turn and the answers are set against the poslevel column of
             // the same shipped file.
             std::vector<std::string> out;
             // The function has no length of its own, so the experience table sets how many levels
             // are asked. If the level cap moves, the change to kLevelExp carries this check along
             // with it.
             for (std::size_t level = 1; level <= std::size(world::kLevelExp); ++level)
                 out.push_back(std::to_string(level) + " positions " +
                               std::to_string(world::openPositionsAt(static_cast<long long>(level))));
             return out;
         }},
        {"the VIP levels' sweeps a day", "vip.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("level") + " sweeps " + r.at("saodangcishu"); },
         [] {
             // VIP levels count from 0, so here the index is the level itself, with no offset as
             // in the experience table. The first entry is the commander without VIP.
             std::vector<std::string> out;
             const auto& sweeps = world::vipDailySweeps();
             for (std::size_t level = 0; level < sweeps.size(); ++level)
                 out.push_back(std::to_string(level) + " sweeps " + std::to_string(sweeps[level]));
             return out;
         }},
        {"the world campaign's base row", "stageWorldBaseData.txt", [](const ShippedRow& r) { return r.at("id") == "1"; },
         [](const ShippedRow& r) {
             // Only the row with id 1 is compared, as the filter says, so its id is not part of
             // the text. The buff prices lose their zeros through numbersOf.
             return "fights " + r.at("freeChangeTimes") + " free buffs " + r.at("freebuffTimes") + " at " +
                    numbersOf(r.at("buffCost"));
         },
         [] {
             const auto& b = world::worldBaseRow();
             // Drops the free steps from the kept prices, since numbersOf drops them from the
             // shipped cell. Kept prices 0, 0, 20 and 40 become |20|40, the same as a shipped
             // 0|0|20|40. How many steps are free is compared separately, through freeBuffs, so
             // only the paid prices and their order are matched here.
             std::vector<int> paid;
             for (int c : b.buffCost)
                 if (c != 0) paid.push_back(c);
             // A table reduced to one row still answers as a list, with a single element, because
             // the test compares lists throughout.
             return std::vector<std::string>{"fights " + std::to_string(b.freeFights) + " free buffs " +
                                             std::to_string(b.freeBuffs) + " at " + listOf(paid)};
         }},
        {"the world campaign's attack prices", "stageWorldCost.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("time") + " gems " + r.at("cost"); },
         [] {
             // The prices are kept without their attack number. Index 0 is the price of the first
             // bought attack, so i + 1 has to equal the shipped time column, which must start at 1
             // and leave no number out.
             std::vector<std::string> out;
             const auto& costs = world::worldAttackCosts();
             for (std::size_t i = 0; i < costs.size(); ++i)
                 out.push_back(std::to_string(i + 1) + " gems " + std::to_string(costs[i]));
             return out;
         }},
        {"the full assault's task gifts", "fullAssault.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // The parameter is the figure the task asks for; together with the type it says when
             // a task is done, so both are compared beside the gift it gives.
             return r.at("id") + " gift " + r.at("giftID") + " type " + r.at("type") + " wants " + r.at("parameter");
         },
         [] {
             // Rows are taken in table order. The same gift may stand in several tasks without
             // trouble, because the task id in front keeps the texts apart.
             std::vector<std::string> out;
             for (const auto& t : world::fullAssaultTaskRows())
                 out.push_back(std::to_string(t.id) + " gift " + std::to_string(t.gift) + " type " + std::to_string(t.type) +
                               " wants " + std::to_string(t.parameter));
             return out;
         }},
        {"the fleet raid's attacks a day", "FleetRaidBaseData.txt", [](const ShippedRow& r) { return r.at("id") == "1"; },
         [](const ShippedRow& r) { return "attacks " + r.at("attacktimes"); },
         [] { return std::vector<std::string>{"attacks " + std::to_string(world::fleetRaidDailyAttacks())}; }},
        {"the fleet raid's stages", "FleetRaidStage.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " first gift " + r.at("firstgift") + " fleet " + fleetOf(r, 10); },
         [] {
             // These stages have up to 10 positions on the shipped side, two more than the other
             // fleets in this list. An NPC added at pos9 or pos10 is therefore noticed, whereas
             // with 8 it would be left out of the text.
             std::vector<std::string> out;
             for (const auto& st : world::fleetRaidStageRows())
                 out.push_back(std::to_string(st.id) + " first gift " + std::to_string(st.firstGift) + " fleet " +
                               listOf(st.fleet));
             return out;
         }},
        {"the pirate and transport lines' stages", "playGameStageData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // The stage cell can list several numbers, of which the server keeps the first.
             // numbersOf makes the cell start with a bar, which the next line relies on when it
             // looks for the second bar.
             const std::string stages = numbersOf(r.at("stage"));
             // The search starts at index 1 to pass over the leading bar. For |301|302 the next
             // bar is at 4, so |301 is taken. With a single number find returns npos and substr
             // yields the whole text; with none it yields an empty string.
             return r.at("id") + " stage " + stages.substr(0, stages.find('|', 1));
         },
         [] {
             // The bar is written by hand before the single stage number so that the text equals
             // what the shipped side cuts out of its list.
             std::vector<std::string> out;
             for (const auto& l : world::lineRows())
                 out.push_back(std::to_string(l.line) + " stage |" + std::to_string(l.stage));
             return out;
         }},
        {"the lines' stage rows", "stageModeData.txt",
         [](const ShippedRow& r) {
             // The lines name the stages they use, so the lines themselves serve as the filter: a
             // shipped row is compared when any line points at its id. A line pointing at a stage
             // that is not shipped leaves its kept row without a partner, and the comparison
             // fails.
             for (const auto& l : world::lineRows())
                 if (std::to_string(l.stage) == r.at("id")) return true;
             // Rows of no line belong to other modes, such as the elite stages, and are skipped.
             return false;
         },
         [](const ShippedRow& r) {
             // The column reqStage is compared with the lines' reqLevel here, while the elite
             // entry reads the same column as the stage to be won before. Keep the two entries
             // apart when changing either.
             return r.at("id") + " level " + r.at("reqStage") + " oil " + r.at("costOil") + " exp " + r.at("exp") +
                    " gold " + r.at("gold") + " fleet " + fleetOf(r, 8) + " drop " + r.at("dropItem");
         },
         [] {
             // There is one kept row per line but one shipped row per stage, and two lines may
             // fight on the same stage. The loop therefore folds repeated stages into one text
             // before the lists are compared.
             std::vector<std::string> out;
             for (const auto& l : world::lineRows()) {
                 // The text holds the stage's figures but not the line's number. Were the line
                 // number part of it, two lines on one stage would never read alike and could not
                 // be folded.
                 const std::string row = std::to_string(l.stage) + " level " + std::to_string(l.reqLevel) + " oil " +
                                         std::to_string(l.costOil) + " exp " + std::to_string(l.exp) + " gold " +
                                         std::to_string(l.gold) + " fleet " + listOf(l.fleet) + " drop " +
                                         itemDropCell(l.dropItem, l.dropCount);
                 // Only a repeat of the row just before is dropped. Lines on stages 301, 301 and
                 // 302 give two rows, but the order 301, 302, 301 gives three and fails. Two lines
                 // on one stage with a differing figure both stay in the list, so a disagreement
                 // between them is also caught. The empty check comes first because back on an
                 // empty vector is undefined.
                 if (out.empty() || out.back() != row) out.push_back(row);
             }
             // The folded list is expected in the order in which the stage table ships these ids,
             // so lineRows has to be ordered by that as well.
             return out;
         }},
        {"the NPC ships", "npcData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // Attack and defence are written as pairs, gun figure first and then the explosive
             // one, for example attack 120+80. A swap of the two columns in the server's copy is
             // found even if their sum stays the same.
             return r.at("id") + " level " + r.at("level") + " attack " + r.at("fireAtk") + "+" + r.at("explAtk") +
                    " defence " + r.at("fireDef") + "+" + r.at("explDef") + " hp " + r.at("hp") + " speed " + r.at("spd") +
                    " hit " + r.at("hit") + " evasion " + r.at("eva") + " skill " + r.at("normalSkill");
         },
         [] {
             // All shipped NPCs must be kept, including those no fleet in the other tables uses,
             // since this entry takes every row.
             std::vector<std::string> out;
             for (const auto& n : world::npcRows())
                 out.push_back(std::to_string(n.id) + " level " + std::to_string(n.level) + " attack " +
                               std::to_string(n.fireAtk) + "+" + std::to_string(n.explAtk) + " defence " +
                               std::to_string(n.fireDef) + "+" + std::to_string(n.explDef) + " hp " + std::to_string(n.hp) +
                               " speed " + std::to_string(n.spd) + " hit " + std::to_string(n.hit) + " evasion " +
                               std::to_string(n.eva) + " skill " + std::to_string(n.normalSkill));
             return out;
         }},
        {"the power table's weights", "powerData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " weighs " + r.at("power"); },
         [] {
             // The weights are kept without ids. Index 0 belongs to id 1, so the shipped ids have
             // to run from 1 without a gap and in order.
             std::vector<std::string> out;
             const auto& w = world::powerWeights();
             // A weight inserted in the middle moves all later ones to another id, so a single
             // omission shows as a whole run of differing rows from that place on.
             for (std::size_t i = 0; i < w.size(); ++i) {
                 // A stream prints a fraction without trailing zeros, where std::to_string would
                 // pad a double to six decimals: 0.5 stays 0.5 and does not become 0.500000. By
                 // default it keeps six significant digits. A new stream for each weight keeps the
                 // earlier ones out of the text.
                 std::ostringstream weight;
                 weight << w[i];
                 out.push_back(std::to_string(i + 1) + " weighs " + weight.str());
             }
             return out;
         }},
        {"the ship rows' attack types", "shipData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " attack type " + r.at("atkType"); },
         [] {
             // The ids come in the container's own order of iteration, which has to be the order
             // of the shipped rows.
             std::vector<std::string> out;
             for (const auto& [id, type] : world::shipAttackTypes())
                 out.push_back(std::to_string(id) + " attack type " + std::to_string(type));
             return out;
         }},
        {"the skill rows' levels", "skillData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " level " + r.at("level"); },
         [] {
             // Covers the same file as the check that no skill names a cost item. There the kept
             // list is empty, so any shipped row that passes its filter makes that entry fail.
             std::vector<std::string> out;
             for (const auto& [id, level] : world::skillLevels()) out.push_back(std::to_string(id) + " level " + std::to_string(level));
             return out;
         }},
        // The automatic skill upgrade takes no item: no skill row names one.
        {"the skill rows that cost items", "skillData.txt",
         [](const ShippedRow& r) { return r.at("upgradeCostItem") != "0" || r.at("upgradeCostCount") != "0"; },
         [](const ShippedRow& r) { return r.at("id") + " costs " + r.at("upgradeCostCount") + " of " + r.at("upgradeCostItem"); },
         [] { return std::vector<std::string>{}; }},
        {"the plunder's pirate crews", "robNPCData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " fleet " + fleetOf(r, 8); },
         [] { return fleetsKept(world::plunderCrewRows()); }},
        {"the plane stages' missions", "leyteBayStageData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " fleet " + fleetOf(r, 8); },
         [] { return fleetsKept(world::planeMissionRows()); }},
        {"the offshore exercise's stage fleets", "OffshoredrillData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " fleet " + fleetOf(r, 8, "position"); },
         [] { return fleetsKept(world::offshoreStageRows()); }},
        {"the guild tournament's guards", "NewGuildBattleNPCData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " fleet " + fleetOf(r, 8); },
         [] { return fleetsKept(world::guildGuardRows()); }},
        {"the second world's stages", "CartoonstageData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("roundid") + " fleet " + fleetOf(r, 8); },
         [] { return fleetsKept(world::sndWorldStageRows()); }},
        {"the plot board's NPC fleets", "plotInstanceNpcData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " fleet " + fleetOf(r, 8); },
         [] { return fleetsKept(world::plotNpcRows()); }},
        {"the oil field's stage bosses", "defenceStageData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " fleet |" + r.at("boss"); },
         [] { return fleetsKept(world::oilFieldStageRows()); }},
        {"the oil field's stage gold", "defenceStageRewardData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " gold " + r.at("gold"); },
         [] {
             // Gold and first-win gift are columns of one shipped table but come from two
             // functions of the server, so each is compared in an entry of its own and a failure
             // tells which of the two is off.
             std::vector<std::string> out;
             for (const auto& [id, gold] : world::oilFieldStageGolds()) out.push_back(std::to_string(id) + " gold " + std::to_string(gold));
             return out;
         }},
        {"the oil field's first-win rewards", "defenceStageRewardData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " gift " + r.at("firstReward"); },
         [] {
             // A stage without a gift has to be kept with whatever number the shipped cell shows,
             // as rows are not filtered by the gift; leaving such a stage out would make the kept
             // list one row short.
             std::vector<std::string> out;
             for (const auto& [id, gift] : world::oilFieldFirstRewards()) out.push_back(std::to_string(id) + " gift " + std::to_string(gift));
             return out;
         }},
        {"the anniversary review's battles", "threeYearsBattle.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " edition " + r.at("groupid") + " fleet " + numbersOf(r.at("npc")); },
         [] {
             // The fleet stands in a single list cell here and not in one column per position, so
             // the shipped side uses numbersOf in place of fleetOf. Both end in the same form,
             // which listOf matches.
             std::vector<std::string> out;
             for (const auto& b : world::reviewBattleRows())
                 out.push_back(std::to_string(b.id) + " edition " + std::to_string(b.edition) + " fleet " + listOf(b.fleet));
             return out;
         }},
        {"the rush-hour ladder's fights a phase", "rankBaseData.txt", [](const ShippedRow& r) { return r.at("id") == "1"; },
         [](const ShippedRow& r) { return "fights " + r.at("rankChallengeTimes"); },
         [] { return std::vector<std::string>{"fights " + std::to_string(world::rushFightsAPhase())}; }},
        {"the rush-hour ladder's fight-count rewards", "rankChallengeReward.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " at " + r.at("times") + " gift " + r.at("giftId"); },
         [] {
             // Three numbers make up a step: its id, the number of fights that reaches it and the
             // gift. Id and number are kept apart because the steps need not lie one fight apart.
             std::vector<std::string> out;
             for (const auto& r : world::rushFightRewards())
                 out.push_back(std::to_string(r.id) + " at " + std::to_string(r.times) + " gift " + std::to_string(r.gift));
             return out;
         }},
        {"the rush-hour ladder's grade rewards", "rankDanReward.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " gift " + r.at("giftId"); },
         [] {
             // The grade gifts and the period gifts below have the same shape but come from
             // different files and functions. Their entries use the same words, so the description
             // in the trace is what tells them apart.
             std::vector<std::string> out;
             for (const auto& r : world::rushGradeGifts()) out.push_back(std::to_string(r.id) + " gift " + std::to_string(r.gift));
             return out;
         }},
        {"the rush-hour ladder's period rewards", "rankStageReward.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " gift " + r.at("giftId"); },
         [] {
             // Reads rushPeriodGifts, not the grade gifts; swapping the two calls would still
             // compile, as both rows offer id and gift.
             std::vector<std::string> out;
             for (const auto& r : world::rushPeriodGifts()) out.push_back(std::to_string(r.id) + " gift " + std::to_string(r.gift));
             return out;
         }},
        {"the weekly tournament's worship tiers", "biwuWorship.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " for " + r.at("cost") + " gift " + r.at("giftId"); },
         [] {
             // The price column is called cost in the shipped table and gems in the server's row.
             // The member names need not follow the columns, but the figures must land in the same
             // place in the text.
             std::vector<std::string> out;
             for (const auto& t : world::kBiwuWorshipTiers)
                 out.push_back(std::to_string(t.id) + " for " + std::to_string(t.gems) + " gift " + std::to_string(t.gift));
             return out;
         }},
        {"the daily tasks", "everydayTaskReward.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // The four figures are the id, the lowest level that gets the task, how often it has
             // to be done and the score it adds. A task from level 20 to be done 3 times for 10
             // points ends in from level 20 x3 score 10.
             return r.at("id") + " from level " + r.at("levellimit") + " x" + r.at("count") + " score " + r.at("score");
         },
         [] {
             // The tasks' gifts are not part of these rows. They are kept in a table of their own,
             // compared further down with the same shipped file, so a new daily task needs a row
             // in both.
             std::vector<std::string> out;
             for (const auto& t : world::dailyTaskRows())
                 out.push_back(std::to_string(t.id) + " from level " + std::to_string(t.levelLimit) + " x" +
                               std::to_string(t.count) + " score " + std::to_string(t.score));
             return out;
         }},
        {"the daily score tiers", "everydayTaskScoreGift.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " at " + r.at("taskpoint"); },
         [] {
             // The tiers are held as bare scores. The place in the list gives the id, counted from
             // 1, and the gift of a tier is compared separately against the reward column.
             std::vector<std::string> out;
             const auto& tiers = world::dailyScoreTiers();
             for (std::size_t i = 0; i < tiers.size(); ++i) out.push_back(std::to_string(i + 1) + " at " + std::to_string(tiers[i]));
             return out;
         }},
        {"the challenge tasks", "ChallengeTaskMaster.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " x" + r.at("Number"); },
         [] {
             // Just the number to reach is compared here; the gifts of these tasks follow in
             // another entry that reads the same file.
             std::vector<std::string> out;
             for (const auto& t : world::challengeTaskRows()) out.push_back(std::to_string(t.id) + " x" + std::to_string(t.number));
             return out;
         }},
        {"the achievements", "achievement.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // isread is compared as the bare number the table ships, next to the parameter and
             // the gift, so a change in any one of the three is noticed.
             return r.at("id") + " wants " + r.at("parameter") + " read " + r.at("isread") + " gift " + r.at("giftid");
         },
         [] {
             // Each achievement gives one line of text, so when the comparison fails the printed
             // lists show the id together with the figure that differs.
             std::vector<std::string> out;
             for (const auto& t : world::achievementRows())
                 out.push_back(std::to_string(t.id) + " wants " + std::to_string(t.parameter) + " read " +
                               std::to_string(t.isread) + " gift " + std::to_string(t.gift));
             return out;
         }},
        {"the full assault's final gift", "fulllevel.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return "gift " + r.at("giftID"); },
         [] { return std::vector<std::string>{"gift " + std::to_string(world::fullAssaultFinalGift())}; }},
        {"the VIP levels' one-key world fight", "vip.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("level") + " one-key " + r.at("worldQuickSweep"); },
         [] {
             // The server answers with a yes or no for each VIP level, while the table ships 1 or
             // 0. The flag is turned back into the digit below, so a shipped cell with any other
             // value, a 2 for example, fails.
             std::vector<std::string> out;
             const auto& quick = world::vipWorldQuickSweep();
             // Level and index are the same number here, starting at 0. The shipped file must list
             // the VIP levels from 0 upwards to match.
             for (std::size_t level = 0; level < quick.size(); ++level)
                 out.push_back(std::to_string(level) + " one-key " + (quick[level] ? "1" : "0"));
             return out;
         }},
        {"the plane goods' gift packs", "PlaneMilitaryGoodsSale.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // The file's salegoods column holds the gift that is sold. It is matched with the
             // kept gift member, then come the price in gems and the VIP level needed.
             return r.at("id") + " gift " + r.at("salegoods") + " gems " + r.at("costdiamonds") + " vip " + r.at("viplevel");
         },
         [] {
             // The rows cover the sale alone; the card exchange and the login gifts of the same
             // event have other files and follow as two further entries.
             std::vector<std::string> out;
             for (const auto& s : world::kPlaneSales)
                 out.push_back(std::to_string(s.id) + " gift " + std::to_string(s.gift) + " gems " +
                               std::to_string(s.gems) + " vip " + std::to_string(s.vip));
             return out;
         }},
        {"the plane goods' card exchanges", "PlaneMilitaryGoodsExchange.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // The cost here is counted in cards and the limit in exchanges. An item taken twice
             // per exchange, for 5 cards and up to 3 times, ends in x2 cards 5 limit 3.
             return r.at("id") + " item " + r.at("itemid") + " x" + r.at("scale") + " cards " + r.at("cost") +
                    " limit " + r.at("countlimit");
         },
         [] {
             // Price and limit stand next to each other as numbers of similar size, which is why
             // each has its own word in the text: swapped members then cannot pass unnoticed.
             std::vector<std::string> out;
             for (const auto& c : world::kPlaneCards)
                 out.push_back(std::to_string(c.id) + " item " + std::to_string(c.item) + " x" + std::to_string(c.scale) +
                               " cards " + std::to_string(c.cards) + " limit " + std::to_string(c.limit));
             return out;
         }},
        {"the plane goods' login gifts", "PlaneMilitaryGoodsLogin.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " gift " + r.at("giftId"); },
         [] {
             // Index 0 of the gift array is no day and is not compared, so that the day can be
             // used as the index directly. The loop starts at 1, and an array of 8 entries stands
             // for 7 shipped days.
             std::vector<std::string> out;
             for (std::size_t day = 1; day < std::size(world::kPlaneLoginGift); ++day)
                 out.push_back(std::to_string(day) + " gift " + std::to_string(world::kPlaneLoginGift[day]));
             return out;
         }},
        columnsCopy("the military goods' recharge rewards", "MilitarygoodsRecharge.txt", {"id", "recharge", "rechargegift"},
                    world::kGoodsRecharge, [](const auto& r) { return std::vector<long long>{r.id, r.need, r.gift}; }),
        columnsCopy("the Riraru military goods' recharge rewards", "JPMilitarygoodsCost.txt", {"id", "recharge", "rechargegift"},
                    world::kSndWorldGoodsRecharge, [](const auto& r) { return std::vector<long long>{r.id, r.need, r.gift}; }),
        columnsCopy("the military goods' challenge rewards", "MilitarygoodsChallenge.txt", {"id", "times", "reawardid"},
                    world::kGoodsChallenge, [](const auto& r) { return std::vector<long long>{r.id, r.need, r.gift}; }),
        columnsCopy("the Riraru military goods' challenge rewards", "JPMilitarygoodsChallenge.txt", {"id", "times", "reawardid"},
                    world::kSndWorldGoodsChallenge, [](const auto& r) { return std::vector<long long>{r.id, r.need, r.gift}; }),
        columnsCopy("the military goods' discounted goods", "MilitarygoodsSale.txt", {"id", "salegoods", "costdiamonds", "viplevel"},
                    world::kGoodsSale, [](const auto& r) { return std::vector<long long>{r.id, r.gift, r.gems, r.vip}; }),
        columnsCopy("the power contest's grades", "PowerRacePowerReward.txt", {"power", "gift_id"}, world::kPowerGrades,
                    [](const auto& r) { return std::vector<long long>{r.power, r.gift}; }),
        columnsCopy("the urgent recruitment's challenges", "urgentRecruitChallenge.txt", {"id", "reawardid"},
                    world::kUrgentRecruitChallenges, [](const auto& r) { return std::vector<long long>{r.id, r.gift}; }),
        columnsCopy("the urgent dispatch's challenges", "urgentDispatchChallenge.txt", {"id", "reawardid"},
                    world::kUrgentDispatchChallenges, [](const auto& r) { return std::vector<long long>{r.id, r.gift}; }),
        columnsCopy("the navy supply's recharge packs", "seaShop.txt", {"id", "giftID"}, world::kNavyPacks,
                    [](const auto& r) { return std::vector<long long>{r.id, r.gift}; }),
        columnsCopy("the centennial navy's days", "NavyMemorial.txt", {"id", "giftid"}, world::kNavyMemorialDays,
                    [](const auto& r) { return std::vector<long long>{r.id, r.gift}; }),
        columnsCopy("the guild packs", "legionPack.txt", {"id", "giftID"}, world::kGuildPacks,
                    [](const auto& r) { return std::vector<long long>{r.id, r.gift}; }),
        columnsCopy("the recharge gift's rows", "RechargeGift.txt", {"rechargecount", "rechargetime", "giftid"},
                    world::kRechargeGifts, [](const auto& r) { return std::vector<long long>{r.cashId, r.times, r.gift}; }),
        columnsCopy("the coastal storm's score rewards", "coastalStormSocre.txt", {"id", "score", "giftid"},
                    world::kCoastalStormScoreGifts, [](const auto& r) { return std::vector<long long>{r.id, r.score, r.gift}; }),
        columnsCopy("the thunder bombing's score rewards", "thunderBombingSocre.txt", {"id", "score", "giftid"},
                    world::kThunderBombingScoreGifts, [](const auto& r) { return std::vector<long long>{r.id, r.score, r.gift}; }),
        columnsCopy("the lucky goddess's point rewards", "Ladyluck.txt", {"id", "lotterycount", "type", "item", "count"},
                    world::kGoddessRewards,
                    [](const auto& r) { return std::vector<long long>{r.id, r.need, r.type, r.item, r.count}; }),
        columnsCopy("the wishing tree's score rewards", "ChristmasTreeReward.txt", {"id", "score", "type", "item", "count"},
                    world::kTreeRewards,
                    [](const auto& r) { return std::vector<long long>{r.id, r.need, r.type, r.item, r.count}; }),
        columnsCopy("the military Olympics' shop", "MilitaryOlympicsShop.txt",
                    {"ID", "ItemType", "ItemId", "ItemCount", "CostCoupon", "DayLimit"}, world::kOlympicShop,
                    [](const auto& r) { return std::vector<long long>{r.id, r.type, r.item, r.count, r.coupons, r.dayLimit}; }),
        columnsCopy("the retrieval's entries", "Recovery.txt", {"id", "level", "vipLevel", "costCoin", "costCash"},
                    world::kRecoveries, [](const auto& r) { return std::vector<long long>{r.id, r.level, r.vipLevel, r.gold, r.gems}; }),
        columnsCopy("the captains' pieces when held already", "captainData.txt", {"id", "pieceId", "turnPiece"},
                    world::kCaptainTurns, [](const auto& r) { return std::vector<long long>{r.id, r.piece, r.pieces}; }),
        columnsCopy("the limited captains' captains", "captainActivityData.txt", {"captainid"}, world::kLimitCaptains,
                    [](int id) { return std::vector<long long>{id}; }),
        columnsCopy("the recharge rebate's tiers", "rechargeBackGift.txt", {"id", "rechargenum", "giftid"}, world::kRechargeBackGifts,
                    [](const auto& r) { return std::vector<long long>{r.id, r.recharge, r.gift}; }),
        columnsCopy("the seven-day recharge's days", "rechargeEveryday.txt", {"id", "recharge", "giftid"}, world::kRechargeEveryDays,
                    [](const auto& r) { return std::vector<long long>{r.id, r.recharge, r.gift}; }),
        columnsCopy("the Christmas special gifts", "XmasSpecialGift.txt", {"id", "task", "charge", "times", "giftid"},
                    world::kXmasSpecialGifts,
                    [](const auto& r) { return std::vector<long long>{r.id, r.score, r.charge, r.times, r.gift}; }),
        columnsCopy("the trade fleet's goods", "tradeFleets.txt", {"id", "goodsType", "itemId", "num", "price"},
                    world::kTradeFleetGoods,
                    [](const auto& r) { return std::vector<long long>{r.id, r.type, r.item, r.count, r.price}; }),
        columnsCopy("the group buy's goods", "groupBuyGoods.txt", {"id", "giftid", "price", "times", "level"}, world::kGroupBuyGoods,
                    [](const auto& r) { return std::vector<long long>{r.id, r.gift, r.price, r.times, r.level}; }),
        columnsCopy("the second world's stage rewards", "CartoonstageData.txt", {"roundid", "WinReward"}, world::kSndWorldStageRewards,
                    [](const auto& r) { return std::vector<long long>{r.id, r.gift}; }),
        columnsCopy("the limit challenge's login rewards", "JiXianTiaoZhanDL.txt", {"id", "day", "giftid"},
                    world::kChallengeLogins, [](const auto& r) { return std::vector<long long>{r.id, r.day, r.gift}; }),
        columnsCopy("the limit challenge's tasks", "JiXianTiaoZhanTZ.txt", {"id", "day", "value", "giftid"}, world::kChallengeTasks,
                    [](const auto& r) { return std::vector<long long>{r.id, r.day, r.target, r.gift}; }),
        columnsCopy("the limit challenge's recharge rewards", "JiXianTiaoZhanCZ.txt", {"id", "day", "value", "giftid"},
                    world::kChallengeRecharges, [](const auto& r) { return std::vector<long long>{r.id, r.day, r.target, r.gift}; }),
        columnsCopy("the welfare pages' gift packs", "ActivityGiftPack.txt", {"id", "giftid", "cost"}, world::kActivityGiftPacks,
                    [](const auto& r) { return std::vector<long long>{r.activity, r.gift, r.gems}; }),
        columnsCopy("the newcomers' dispatch milestones", "LimitSpyTimesGift.txt", {"id", "times", "giftID"}, world::kSpyMilestones,
                    [](const auto& r) { return std::vector<long long>{r.id, r.times, r.gift}; }),
        columnsCopy("the limit challenge's offers", "JiXianTiaoZhanXG.txt", {"id", "day", "giftid", "times", "newPrice"},
                    world::kChallengeOffers,
                    [](const auto& r) { return std::vector<long long>{r.id, r.day, r.gift, r.times, r.gems}; }),
        {"the gift packages", "giftData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " " + r.at("type") + ":" + r.at("item") + " x" + r.at("count"); },
         [] {
             // A gift package spans as many lines as it holds different things, so the same id may
             // come several times in a row. Lines are compared one to one and in order: package
             // 5002 with an item and gold needs both of its lines, in the shipped order.
             std::vector<std::string> out;
             for (const auto& l : world::kGiftLines)
                 out.push_back(std::to_string(l.gift) + " " + std::to_string(l.type) + ":" + std::to_string(l.item) +
                               " x" + std::to_string(l.count));
             return out;
         }},
        {"the super supply's days", "SuperSupply.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " pack 0 " + r.at("type1") + " pack 1 " + r.at("type2"); },
         [] {
             // The packs are numbered 0 and 1 on the server while the columns are type1 and type2,
             // so type1 is set against gift0 and type2 against gift1.
             std::vector<std::string> out;
             for (const auto& d : world::kSuperSupplyRows)
                 out.push_back(std::to_string(d.day) + " pack 0 " + std::to_string(d.gift0) + " pack 1 " +
                               std::to_string(d.gift1));
             return out;
         }},
        {"the five-day recharge's gifts", "RechargeLoginData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // The row's text starts with day and login gift and is then extended by one number
             // for each of the five slots, so a row always has the same amount of figures.
             std::string out = r.at("Date") + " login " + r.at("LoginGift") + " slots";
             for (const char* slot : {"RechargeGift1", "RechargeGift2", "RechargeGift3", "RechargeGift4", "RechargeGift5"}) {
                 // The cells of one slot are collected anew in each pass. Without a fresh vector
                 // the second slot would still read the numbers of the first.
                 std::vector<std::string> cells;
                 std::stringstream cut(r.at(slot));
                 // Cuts the slot's cell at the bars and drops blank parts, so a leading bar does
                 // not shift the numbers. Zeros are kept here, unlike in numbersOf, because the
                 // place of a number counts and dropping one would move the others.
                 for (std::string part; std::getline(cut, part, '|');)
                     if (!part.empty()) cells.push_back(part);
                 // Takes the second number of the cell, which the server keeps as the slot's gift.
                 // From |6|5201|1 the parts are 6, 5201 and 1, and 5201 is written. A slot with
                 // fewer than two numbers is written as 0, so an empty slot still takes its place
                 // in the row.
                 out += " " + (cells.size() > 1 ? cells[1] : std::string("0"));
             }
             return out;
         },
         [] {
             std::vector<std::string> out;
             for (const auto& d : world::kRechargeLoginRows) {
                 // Every kept day must have five slot gifts, with 0 for a slot without one, to
                 // match the five columns read on the shipped side. Leaving an empty slot out
                 // would shorten the text and fail the row.
                 std::string row = std::to_string(d.day) + " login " + std::to_string(d.loginGift) + " slots";
                 for (int g : d.slotGifts) row += " " + std::to_string(g);
                 out.push_back(row);
             }
             return out;
         }},
        {"the power of a ship's figures", "powerData.txt",
         [](const ShippedRow& r) { return std::stoi(r.at("id")) <= 5; },
         [](const ShippedRow& r) { return r.at("id") + " " + r.at("power"); },
         [] {
             // The rates are kept as whole tenths, so the decimal text is rebuilt from an integer
             // and no rounding of a floating number can get into it. 20 tenths are written as 2,
             // and 5 tenths as 0.5. The filter limits this copy to ids up to 5; the full table is
             // compared with powerWeights further up.
             std::vector<std::string> out;
             for (const auto& p : world::kPowerRates)
                 out.push_back(std::to_string(p.id) + " " +
                               (p.tenths % 10 == 0 ? std::to_string(p.tenths / 10) : "0." + std::to_string(p.tenths)));
             return out;
         }},
        {"the guild dinners' guests and pay", "guildBanquet.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " for " + r.at("count") + " pays " + r.at("gold"); },
         [] {
             // The count is the number of guests a dinner is for and the gold is what it pays;
             // both are needed to tell two kinds of dinner apart from a mere change of id.
             std::vector<std::string> out;
             for (const auto& k : world::kDinnerKinds)
                 out.push_back(std::to_string(k.id) + " for " + std::to_string(k.count) + " pays " + std::to_string(k.gold));
             return out;
         }},
        {"the VIP levels' oil purchases a day", "vip.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("level") + " oil buys " + r.at("dayBuyOilCnt"); },
         [] {
             // The length of the array decides how many VIP levels are written. A VIP level
             // shipped anew therefore fails here, and also in the sweeps and one-key entries,
             // until each of the three server tables has been extended.
             std::vector<std::string> out;
             for (std::size_t level = 0; level < std::size(world::kVipDailyOilBuys); ++level)
                 out.push_back(std::to_string(level) + " oil buys " + std::to_string(world::kVipDailyOilBuys[level]));
             return out;
         }},
        {"the limited discount shop's goods", "LimitDiscountShop.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // Type and id of the item are joined by a colon, as in 1:1004, because the same id
             // can mean different things under different types. The current price comes first and
             // the original one after it.
             return r.at("id") + " " + r.at("itemtype") + ":" + r.at("itemid") + " x" + r.at("count") + " for " +
                    r.at("currentprice") + " of " + r.at("originprice");
         },
         [] {
             // On the server the lowered price is called discounted and the full price just price.
             // They have to be written in this order to match currentprice and originprice.
             std::vector<std::string> out;
             for (const auto& g : world::kDiscountGoods)
                 out.push_back(std::to_string(g.id) + " " + std::to_string(g.type) + ":" + std::to_string(g.item) + " x" +
                               std::to_string(g.count) + " for " + std::to_string(g.discounted) + " of " +
                               std::to_string(g.price));
             return out;
         }},
        {"the shop table's rows", "shopData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // The enable cell is reduced to whether it is 1, so any other value reads as off.
             // Rows off sale are compared too and must be kept with all their figures.
             return r.at("id") + (r.at("enable") == "1" ? " on sale" : " off") + " item " + r.at("itemType") + ":" + r.at("itemId") +
                    " x" + r.at("itemCount") + " of shop " + r.at("type") + " for " + r.at("saleValue") + " in " + r.at("costType") +
                    " from level " + r.at("reqLevel") + " VIP " + r.at("reqVIPLevel") + " limits " + r.at("countLimit") + "/" +
                    r.at("countLimitWeek");
         },
         [] {
             // The longest text of the list: item, amount, shop, price, currency, level, VIP and
             // the two limits. An item offered in two shops is two rows, told apart by the row id
             // in front.
             std::vector<std::string> out;
             // The kept row has no member for the item type; the text states type 1 for all of
             // them. A shipped row of another type therefore fails, which tells that the server's
             // row needs a type before it can hold such goods. The limits are written day first,
             // then week, so 5/0 is five a day and a weekly cell of 0.
             for (const auto& r : world::kShopRows)
                 out.push_back(std::to_string(r.id) + (r.enable == 1 ? " on sale" : " off") + " item 1:" + std::to_string(r.item) +
                               " x" + std::to_string(r.itemCount) + " of shop " + std::to_string(r.shop) + " for " +
                               std::to_string(r.price) + " in " + std::to_string(r.costType) + " from level " +
                               std::to_string(r.reqLevel) + " VIP " + std::to_string(r.reqVip) + " limits " +
                               std::to_string(r.dayLimit) + "/" + std::to_string(r.weekLimit));
             return out;
         }},
        {"the armada's rules", "bigSeven.txt", [](const ShippedRow& r) { return r.at("id") == "1"; },
         [](const ShippedRow& r) {
             // All the rules stand in the one row with id 1. Days and opening time are compared as
             // raw list cells, so their bars count, while the others are single numbers. The two
             // ratios are written with a slash between them, the one beyond the damage limit last.
             return "days " + r.at("openDay") + " from " + r.at("openTime") + " attempts " + r.at("challengeLimits") + " free " +
                    r.at("freeTimes") + " gold " + r.at("basicgold") + " + damage to " + r.at("damagelimit") + " x" +
                    r.at("goldRatio") + "/" + r.at("goldRatio_1");
         },
         [] {
             // The opening time is held as hour and minute and made into a list for the
             // comparison, so 12 and 30 become |12|30. A full hour gives |12|0 with a single zero,
             // and the shipped cell must be written the same way.
             const auto& a = world::armadaRules();
             return std::vector<std::string>{"days " + listOf(a.openDays) + " from " + listOf({a.openHour, a.openMinute}) +
                                             " attempts " + std::to_string(a.attempts) + " free " + std::to_string(a.freeAttempts) +
                                             " gold " + std::to_string(a.basicGold) + " + damage to " + std::to_string(a.damageLimit) +
                                             " x" + std::to_string(a.goldRatio) + "/" + std::to_string(a.goldRatioOver)};
         }},
        {"the armada's attempt prices", "bigSevenPrice.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " for " + r.at("price"); },
         [] {
             // The price of the first attempt is at index 0, so the written id is i + 1. The
             // prices are a separate file from the rules, whose attempts figure says how many may
             // be made.
             std::vector<std::string> out;
             const auto& prices = world::armadaAttemptPrices();
             for (std::size_t i = 0; i < prices.size(); ++i) out.push_back(std::to_string(i + 1) + " for " + std::to_string(prices[i]));
             return out;
         }},
        {"the daily discount's goods", "discountShop.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // These goods have one price each, unlike those of the limited discount shop, which
             // come with a lowered and a full price from another file.
             return r.at("id") + " " + r.at("itemType") + ":" + r.at("itemId") + " x" + r.at("count") + " for " + r.at("moneyAmount");
         },
         [] {
             // Goods are matched by their place in the table as well as by id, so a new article
             // belongs where the shipped file puts it and not simply at the end.
             std::vector<std::string> out;
             for (const auto& g : world::kDailyDiscountGoods)
                 out.push_back(std::to_string(g.id) + " " + std::to_string(g.type) + ":" + std::to_string(g.item) + " x" +
                               std::to_string(g.count) + " for " + std::to_string(g.price));
             return out;
         }},
        {"the daily tasks' gifts", "everydayTaskReward.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " gift " + r.at("giftid"); },
         [] {
             // The member task holds the id of the daily task, so these rows can be matched with
             // dailyTaskRows by that number. The order must again be the shipped one.
             std::vector<std::string> out;
             for (const auto& t : world::kDailyTaskGifts)
                 out.push_back(std::to_string(t.task) + " gift " + std::to_string(t.gift));
             return out;
         }},
        columnsCopy("the resource contest's attempts", "robResourceCost.txt", {"time", "cost"}, world::kResourceBuyCosts,
                    [](const auto& r) { return std::vector<long long>{r.time, r.gems}; }),
        columnsCopy("the resource contest's exchange", "robResourceShopData.txt",
                    {"id", "itemType", "itemId", "count", "saleValue", "reqLevel", "countLimit"}, world::kResourceGoods,
                    [](const auto& r) { return std::vector<long long>{r.id, r.type, r.item, r.count, r.price, r.level, r.limit}; }),
        columnsCopy("the captains drawn again", "captainData.txt", {"id", "pieceId", "turnPiece"}, world::kCaptainTurnPieces,
                    [](const auto& r) { return std::vector<long long>{r.captain, r.piece, r.count}; }),
        columnsCopy("the stage tower's shop goods", "stageTowerShopData.txt",
                    {"id", "type", "item", "count", "costType", "costValue", "isSpecial"}, world::kTowerShopRows,
                    [](const auto& r) { return std::vector<long long>{r.id, r.type, r.item, r.count, r.costType, r.cost, r.special}; }),
        columnsCopy("the daily score tiers' gifts", "everydayTaskScoreGift.txt", {"id", "reward"}, world::kDailyScoreGifts,
                    [](const auto& r) { return std::vector<long long>{r.tier, r.gift}; }),
        columnsCopy("the challenge tasks' gifts", "ChallengeTaskMaster.txt", {"id", "reward"}, world::kChallengeTaskGifts,
                    [](const auto& r) { return std::vector<long long>{r.task, r.gift}; }),
        columnsCopy("the challenge tasks' star rewards", "ChallengeTaskStarReward.txt", {"id", "Module", "ReqStar", "Reward"},
                    world::kChallengeStarRewards, [](const auto& r) { return std::vector<long long>{r.id, r.group, r.stars, r.gift}; }),
        {"the login gift's days", "LoginBigGiftId.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("index") + " gift " + r.at("giftId"); },
         [] {
             // The day is named index in the shipped file and id on the server. It is written out
             // and compared, so a kept day with a wrong number fails even when its gift is right.
             std::vector<std::string> out;
             for (const auto& d : world::kLoginDayGifts) out.push_back(std::to_string(d.id) + " gift " + std::to_string(d.gift));
             return out;
         }},
        {"the holiday packs' gifts", "HolidayPack.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " gift " + r.at("giftId"); },
         [] {
             // Each pack has one gift id; what that package holds is compared with the gift
             // packages entry and not here.
             std::vector<std::string> out;
             for (const auto& d : world::kHolidayPackGifts) out.push_back(std::to_string(d.id) + " gift " + std::to_string(d.gift));
             return out;
         }},
        {"the general welfare's tiers", "GeneralWelfare.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " free " + r.at("giftid1") + " recharge " + r.at("giftid2"); },
         [] {
             // A tier has a gift for free and one for a recharge, in the columns giftid1 and
             // giftid2. The words free and recharge keep them from being exchanged unnoticed.
             std::vector<std::string> out;
             for (const auto& t : world::kWelfareTiers)
                 out.push_back(std::to_string(t.id) + " free " + std::to_string(t.freeGift) + " recharge " +
                               std::to_string(t.rechargeGift));
             return out;
         }},
        {"the seven-day exchange's days", "Sevendaysexchange.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // One row holds two offers: an item for all and one for VIPs, each with its own
             // count. After them come the VIP level and the player level that are asked for.
             return r.at("id") + " item " + r.at("itemid") + " x" + r.at("itemcount") + " vip item " + r.at("vipitemid") +
                    " x" + r.at("vipitemcount") + " vip " + r.at("viplevel") + " level " + r.at("playerlevel");
         },
         [] {
             // The members vipLevel and level are close in name, and both follow the items at the
             // end of the text, VIP first. Exchanging them would compile and show up only as
             // failing rows.
             std::vector<std::string> out;
             for (const auto& d : world::kSevenDays)
                 out.push_back(std::to_string(d.id) + " item " + std::to_string(d.item) + " x" + std::to_string(d.count) +
                               " vip item " + std::to_string(d.vipItem) + " x" + std::to_string(d.vipCount) + " vip " +
                               std::to_string(d.vipLevel) + " level " + std::to_string(d.level));
             return out;
         }},
        {"the arena's honour exchange", "arenaExchangeData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // Besides the price in honour an offer has three conditions: the rank, the number of
             // purchases and the level. They are compared even when they are 0, which a kept row
             // must then state as 0 too.
             return r.at("id") + " item " + r.at("itemId") + " x" + r.at("itemCount") + " honour " + r.at("itemCost") +
                    " rank " + r.at("buyRank") + " times " + r.at("buyTimeLimited") + " level " + r.at("buyLevelLimited");
         },
         [] {
             // The member limit is the number of purchases and is written after the word times,
             // while rank and level are conditions on the buyer.
             std::vector<std::string> out;
             for (const auto& e : world::kArenaExchangeRows)
                 out.push_back(std::to_string(e.id) + " item " + std::to_string(e.item) + " x" + std::to_string(e.count) +
                               " honour " + std::to_string(e.cost) + " rank " + std::to_string(e.rank) + " times " +
                               std::to_string(e.limit) + " level " + std::to_string(e.level));
             return out;
         }},
        {"the military goods' exchange", "MilitarygoodsExchange.txt", [](const ShippedRow&) { return true; },
         goodsShipped, [] { return goodsKept(world::kGoodsExchange); }},
        {"the second world's military goods' exchange", "JPMilitarygoodsExchange.txt",
         [](const ShippedRow&) { return true; }, goodsShipped,
         [] { return goodsKept(world::kSndWorldGoodsExchange); }},
        {"the navy score shop", "seashopscore.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // The time column is matched with the kept limit, despite its name, and the price is
             // counted in score. What is sold is a gift package, so no item and count are given.
             return r.at("id") + " gift " + r.at("giftID") + " score " + r.at("score") + " limit " + r.at("time");
         },
         [] {
             // The score is the price of one purchase and the limit how many there may be, so a
             // row for 200 points, to be had once, ends in score 200 limit 1.
             std::vector<std::string> out;
             for (const auto& n : world::kNavyShop)
                 out.push_back(std::to_string(n.id) + " gift " + std::to_string(n.gift) + " score " +
                               std::to_string(n.score) + " limit " + std::to_string(n.limit));
             return out;
         }},
        {"the monthly sign-in's days", "monthSignIn.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // Month and day together identify a row, since day numbers start over each month: 2/1
             // is the first day of month 2. The text has no other id.
             return r.at("month") + "/" + r.at("index") + " " + r.at("type") + ":" + r.at("item") + " x" + r.at("count");
         },
         [] {
             // The whole table is one flat list over all months. A month must be complete and in
             // its shipped place, as one missing day moves all the rows after it.
             std::vector<std::string> out;
             for (const auto& d : world::kMonthSignDays)
                 out.push_back(std::to_string(d.month) + "/" + std::to_string(d.day) + " " + std::to_string(d.type) + ":" +
                               std::to_string(d.item) + " x" + std::to_string(d.count));
             return out;
         }},
        {"the armament daily recharge's tasks", "ArmamentDailyRecharge.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " recharge " + r.at("rechargenum") + " gift " + r.at("giftid"); },
         [] {
             // The second figure is the recharge that earns the gift. It is compared with the gift
             // because either could change while the task's id stays.
             std::vector<std::string> out;
             for (const auto& t : world::kArmamentTasks)
                 out.push_back(std::to_string(t.id) + " recharge " + std::to_string(t.recharge) + " gift " +
                               std::to_string(t.gift));
             return out;
         }},
        {"the armament exchange's goods", "ArmamentExchange.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " gift " + r.at("giftid") + " costs " + r.at("saleValue"); },
         [] {
             // The price member stands for the shipped saleValue column. These goods have no limit
             // in the compared text, just gift and price.
             std::vector<std::string> out;
             for (const auto& g : world::kArmamentGoods)
                 out.push_back(std::to_string(g.id) + " gift " + std::to_string(g.gift) + " costs " + std::to_string(g.price));
             return out;
         }},
        columnsCopy("the recharge exchange's goods", "rechargeExchange.txt",
                    {"id", "enable", "itemType", "itemId", "count", "saleValue", "reqLevel", "countLimit"}, world::kRechargeExchange,
                    [](const auto& g) { return std::vector<long long>{g.id, g.enable, g.type, g.item, g.count, g.price, g.level, g.limit}; }),
        columnsCopy("the recharge points' goods", "RechargeGiftExchange.txt",
                    {"id", "enable", "itemType", "itemId", "count", "saleValue", "reqLevel", "countLimit"}, world::kRechargePointGoods,
                    [](const auto& g) { return std::vector<long long>{g.id, g.enable, g.type, g.item, g.count, g.price, g.level, g.limit}; }),
        columnsCopy("the super exchange's goods", "ConsumeExchange.txt", {"id", "type", "propid", "propcount", "money", "timeslimit"},
                    world::kSuperExchange,
                    [](const auto& g) { return std::vector<long long>{g.id, g.type, g.item, g.count, g.price, g.limit}; }),
        columnsCopy("the captain super exchange's offers", "captainSuperExchange.txt",
                    {"id", "type", "propid", "propcount", "money", "timeslimit"}, world::kCaptainSuperExchange,
                    [](const auto& g) { return std::vector<long long>{g.id, g.type, g.item, g.count, g.price, g.limit}; }),
        {"the lucky robbery's reward boxes", "LuckyRobberyType.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("index") + " boxes at " + r.at("score") + " give " + r.at("scoreGiftID"); },
         [] {
             // The server keeps one row per box, the shipped file one row per type with all its
             // boxes in two lists. The map gathers the boxes by type: the first vector takes the
             // numbers of robberies, the second the gifts.
             std::map<int, std::pair<std::vector<int>, std::vector<int>>> types;
             for (const auto& b : world::kRobberyBoxes) {
                 // The first box of a type creates its entry through operator[], with both lists
                 // empty. Both vectors grow in the same step, so the n-th number and the n-th gift
                 // belong to the same box.
                 types[b.type].first.push_back(b.robberies);
                 types[b.type].second.push_back(b.gift);
             }
             std::vector<std::string> out;
             // A std::map goes through its keys in ascending order, so the shipped rows must be
             // sorted by index. Within a type the boxes keep the order of kRobberyBoxes. Boxes of
             // type 1 at 10 and 20 with gifts 71 and 72 read 1 boxes at |10|20 give |71|72.
             for (const auto& [type, boxes] : types)
                 out.push_back(std::to_string(type) + " boxes at " + listOf(boxes.first) + " give " + listOf(boxes.second));
             return out;
         }},
        {"the lucky robbery's exchange shop", "LuckyRobberyExchange.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // The cost type is the key an offer is paid with and the cost value how many of them
             // are needed, so key 2 x5 means five of key 2.
             return r.at("index") + " gift " + r.at("itemGiftID") + " key " + r.at("costType") + " x" +
                    r.at("costValue") + " limit " + r.at("countLimit");
         },
         [] {
             // The member called index is the offer's number as shipped, not its place in the
             // array. It is compared like any other figure.
             std::vector<std::string> out;
             for (const auto& o : world::kRobberyOffers)
                 out.push_back(std::to_string(o.index) + " gift " + std::to_string(o.gift) + " key " +
                               std::to_string(o.key) + " x" + std::to_string(o.price) + " limit " +
                               std::to_string(o.limit));
             return out;
         }},
        {"the captains' pieces", "captainData.txt", [](const ShippedRow& r) { return r.at("pieceId") != "0"; },
         [](const ShippedRow& r) { return r.at("pieceId") + " makes " + r.at("id") + " x" + r.at("pieceNum"); },
         [] { return piecesKept(world::kCaptainPieces); }},
        {"the aircraft pieces", "planePieceData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " makes " + r.at("planeId") + " x" + r.at("pieceNum"); },
         [] { return piecesKept(world::kPlanePieces); }},
        {"the precision pieces", "seikopiece.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " makes " + r.at("seikoId") + " x" + r.at("pieceNum"); },
         [] { return piecesKept(world::kSeikoPieces); }},
        {"the precision pieces' slots and ship types", "seiko.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " slot " + r.at("type") + " fits " + r.at("equipfor"); },
         [] {
             // The slot comes from the column type and the ship type from equipfor. Both are small
             // numbers, hence the separate words slot and fits.
             std::vector<std::string> out;
             for (const auto& f : world::kSeikoFits)
                 out.push_back(std::to_string(f.id) + " slot " + std::to_string(f.type) + " fits " + std::to_string(f.equipfor));
             return out;
         }},
        {"the parts' slot types", "parts.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " type " + r.at("type"); },
         [] { return typesKept(world::kPartTypes); }},
        {"the parts' qualities", "parts.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " quality " + r.at("quality"); },
         [] {
             // Reads the same kept table as the entry before, this time for the quality. A part
             // missing from kPartTypes therefore makes both entries fail.
             std::vector<std::string> out;
             for (const auto& p : world::kPartTypes) out.push_back(std::to_string(p.id) + " quality " + std::to_string(p.quality));
             return out;
         }},
        // Every level a part reaches, of every quality, a price for each slot type.
        {"the parts' upgrade gold", "partsUpgradeData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // One shipped row holds six cells, upCost1 to upCost6, one for each quality, and each
             // cell is itself a list of prices. The cells go into the text raw, so their form with
             // a leading bar and none at the end must be what listOf writes.
             std::string out = r.at("level");
             for (int quality = 1; quality <= 6; ++quality) out += " " + r.at("upCost" + std::to_string(quality));
             return out;
         },
         [] {
             std::vector<std::string> out;
             // The top level sets the number of rows, and both ends are included. A shipped file
             // with one more level fails here, so the server's cap cannot lag behind the table
             // unnoticed.
             for (int level = 1; level <= world::kPartTopLevel; ++level) {
                 std::string row = std::to_string(level);
                 for (int quality = 1; quality <= 6; ++quality) {
                     // Collects the prices of the four slot types for one level and quality. The
                     // order of the loop is the order inside the shipped cell: type 1 first, type
                     // 4 last.
                     std::vector<int> prices;
                     // The server is asked through the function the upgrade's price comes from, so
                     // the lookup is checked along with the numbers. Its arguments are level,
                     // type, quality, all plain numbers, so a swap would compile. The cast is for
                     // listOf, which takes int; a price must fit in one.
                     for (int type = 1; type <= 4; ++type) prices.push_back(static_cast<int>(world::partUpgradeGold(level, type, quality)));
                     // Adds one space and then the four prices with a bar before each. With prices
                     // 10, 20, 30 and 40 the row gains a space and |10|20|30|40, which is one
                     // shipped cell.
                     row += " " + listOf(prices);
                 }
                 out.push_back(row);
             }
             return out;
         }},
        // Every level a ship reaches, a price for each quality.
        {"the ships' upgrade gold", "shipUpgrade.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // For ships a level has one plain price per quality, in the columns quality1 to
             // quality6, so the text is seven numbers with spaces between them and no bars.
             std::string out = r.at("level");
             for (int quality = 1; quality <= 6; ++quality) out += " " + r.at("quality" + std::to_string(quality));
             return out;
         },
         [] {
             std::vector<std::string> out;
             // Starts at level 1 and goes up to and including the ships' top level, which is a
             // constant of its own and separate from that of the parts.
             for (int level = 1; level <= world::kShipTopLevel; ++level) {
                 std::string row = std::to_string(level);
                 // shipUpgradeGold must return a number for each of these levels and the qualities
                 // 1 to 6, the last level included, where the shipped table has a row as well.
                 for (int quality = 1; quality <= 6; ++quality) row += " " + std::to_string(world::shipUpgradeGold(level, quality));
                 out.push_back(row);
             }
             return out;
         }},
        {"the ships' qualities", "shipData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " quality " + r.at("quality"); },
         [] {
             // The file shipData.txt feeds several entries, each for other columns and another
             // table of the server. A newly shipped ship has to be added to all of these tables
             // before the test passes again.
             std::vector<std::string> out;
             for (const auto& q : world::kShipQualities) out.push_back(std::to_string(q.id) + " quality " + std::to_string(q.quality));
             return out;
         }},
        {"the ships' skills", "shipData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // The three skills are written in the order normal, active, leader with only spaces
             // between them. The order has to match below, since no word marks which is which.
             return r.at("id") + " skills " + r.at("normalSkill") + " " + r.at("activeSkill") + " " + r.at("leaderSkill");
         },
         [] {
             // A ship without one of the skills must keep the number the shipped cell shows for
             // that, so that the row still has three figures.
             std::vector<std::string> out;
             for (const auto& k : world::kShipSkills)
                 out.push_back(std::to_string(k.id) + " skills " + std::to_string(k.normal) + " " + std::to_string(k.active) + " " +
                               std::to_string(k.leader));
             return out;
         }},
        {"the ships' types", "shipData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " type " + r.at("shipType"); },
         [] { return typesKept(world::kShipTypes); }},
        {"the medal's levels", "decoration.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // A level asks for an amount of stars of one type and for gold. The text gives the
             // type first and then the amount, so stars 2 x15 is fifteen stars of type 2.
             return r.at("id") + " stars " + r.at("costType") + " x" + r.at("costStars") + " gold " + r.at("costGold");
         },
         [] {
             // The shipped id is the medal's level, and the kept member has that name. The member
             // stars is the amount and costType the kind; mixing them up shows as exchanged
             // numbers.
             std::vector<std::string> out;
             for (const auto& m : world::kMedalLevels)
                 out.push_back(std::to_string(m.level) + " stars " + std::to_string(m.costType) + " x" +
                               std::to_string(m.stars) + " gold " + std::to_string(m.gold));
             return out;
         }},
        {"the military ranks", "MilitaryRank.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // A row has a running index and a separate rank id, and both are compared, since code
             // that looks up one where the other is meant would find a different row wherever the
             // two differ.
             return r.at("index") + " rank " + r.at("id") + " honour " + r.at("honour") + " gold " + r.at("gold") +
                    " gems " + r.at("diamond");
         },
         [] {
             // After the two numbers come the honour and what the rank gives in gold and gems; the
             // shipped column diamond is the kept member gems.
             std::vector<std::string> out;
             for (const auto& k : world::kRanks)
                 out.push_back(std::to_string(k.index) + " rank " + std::to_string(k.id) + " honour " +
                               std::to_string(k.honour) + " gold " + std::to_string(k.gold) + " gems " +
                               std::to_string(k.gems));
             return out;
         }},
        {"the ocean cruise's kinds", "oceanCruiseType.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // Costs and hours are list cells and are taken raw here, so a zero in them counts and
             // must be in the kept list too. With numbersOf a free step would vanish from one side
             // only.
             return r.at("id") + " pays " + r.at("costType") + " vip " + r.at("vipLimit") + " costs " + r.at("costValue") +
                    " hours " + r.at("time");
         },
         [] {
             // The lists costs and hours are written by listOf with a bar before each number, so
             // costs {0, 50} read |0|50 and must stand like that in the shipped cell.
             std::vector<std::string> out;
             for (const auto& t : world::kCruiseTypes)
                 out.push_back(std::to_string(t.id) + " pays " + std::to_string(t.costType) + " vip " +
                               std::to_string(t.vipLimit) + " costs " + listOf(t.costs) + " hours " + listOf(t.hours));
             return out;
         }},
        {"the ships' remoulds", "shipData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // Five different costs make up a remould: gold, a number of drawings of one id,
             // senior drawings and an item count. The id of the drawing follows its amount, as in
             // 20 of 3001.
             return r.at("id") + " costs " + r.at("remouldCost") + " gold, " + r.at("remouldCount") + " of " + r.at("drawingId") +
                    ", " + r.at("remouldSeniorPaper") + " senior, " + r.at("remouldMaterial") + " items";
         },
         [] {
             // Ships that cannot be remoulded are shipped rows too and pass the filter, so they
             // have to be kept, with the figures of their cells.
             std::vector<std::string> out;
             for (const auto& t : world::kShipRemoulds)
                 out.push_back(std::to_string(t.id) + " costs " + std::to_string(t.gold) + " gold, " + std::to_string(t.papers) +
                               " of " + std::to_string(t.paper) + ", " + std::to_string(t.seniorPapers) + " senior, " +
                               std::to_string(t.material) + " items");
             return out;
         }},
        {"the ocean cruise's ship hauls", "oceanCruiseShip.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return cruiseHaul(r.at("id"), r.at("nomalNum"), r.at("seniorNum"), r.at("pieceID")); },
         [] { return cruiseHauls(world::kCruiseShips); }},
        {"the ocean cruise's captain hauls", "oceanCruiseCaptain.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return cruiseHaul(r.at("id"), r.at("nomalNum"), r.at("seniorNum"), r.at("pieceID")); },
         [] { return cruiseHauls(world::kCruiseCaptains); }},
        {"the ocean cruise's item hauls", "oceanCruiseItem.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return cruiseHaul(r.at("id"), r.at("nomalNum"), r.at("seniorNum"), "0"); },
         [] { return cruiseHauls(world::kCruiseItems); }},
        {"the ocean cruise's islands", "oceanCruisePortData.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " brings " + r.at("dropNormal") + " or " + r.at("dropSenior"); },
         [] {
             // An island has two drop numbers, one for the normal and one for the senior cruise.
             // The numbers are compared as ids; the hauls behind them are not followed.
             std::vector<std::string> out;
             for (const auto& i : world::kCruiseIslands)
                 out.push_back(std::to_string(i.id) + " brings " + std::to_string(i.dropNormal) + " or " +
                               std::to_string(i.dropSenior));
             return out;
         }},
        {"the ocean cruise's achievements", "oceanCruiseAchievement.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " after " + r.at("parameter") + " hours gives " + r.at("giftid"); },
         [] {
             // The threshold is in hours on the server and is called parameter in the file. The
             // unit appears in the text only to make a failure easier to read.
             std::vector<std::string> out;
             for (const auto& a : world::kCruiseAchievements)
                 out.push_back(std::to_string(a.id) + " after " + std::to_string(a.hours) + " hours gives " +
                               std::to_string(a.gift));
             return out;
         }},
        {"the stage tower's box prices", "stageTowerBox.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("time") + " at " + numbersOf(r.at("priceStage")); },
         [] {
             // Each row is one opening of the box, counted by time, with a list of prices by
             // stage. The shipped list goes through numbersOf and loses its zeros, so byStage must
             // hold none, and the place in the list counts only among the prices that are left.
             std::vector<std::string> out;
             for (const auto& b : world::kTowerBoxPrices) out.push_back(std::to_string(b.time) + " at " + listOf(b.byStage));
             return out;
         }},
        {"the limit war's goals", "sevengoals.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " gift " + r.at("reward"); },
         [] {
             // Only the reward of each goal is kept on the server and compared. What a goal asks
             // for is not part of this copy, so a change to it on the shipped side does not fail
             // here.
             std::vector<std::string> out;
             for (const auto& g : world::kLimitWarGoals) out.push_back(std::to_string(g.id) + " gift " + std::to_string(g.gift));
             return out;
         }},
        {"the stage tower's buff prices", "stageTowerBuff.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) { return r.at("id") + " costs " + r.at("cost"); },
         [] {
             // A buff is matched by its id and price alone; its effect is outside this comparison.
             std::vector<std::string> out;
             for (const auto& b : world::kTowerBuffs) out.push_back(std::to_string(b.id) + " costs " + std::to_string(b.cost));
             return out;
         }},
        {"the captain souls' exchange", "CaptainRecruitExchange.txt", [](const ShippedRow&) { return true; },
         [](const ShippedRow& r) {
             // Two kinds of amount stand in one row: what is paid, as a kind of soul and a number,
             // and what is given, as an item and a count. Souls 1 x50 gives 1003 x2 reads as fifty
             // souls of kind 1 for two of item 1003.
             return r.at("id") + " souls " + r.at("type") + " x" + r.at("money") + " gives " + r.at("propid") + " x" +
                    r.at("propcount") + " limit " + r.at("timeslimit");
         },
         [] {
             // The kept names differ from the columns: kind is type, souls is money, gives is
             // propid and limit is timeslimit. The order of the text is what links them.
             std::vector<std::string> out;
             for (const auto& e : world::kSoulExchanges)
                 out.push_back(std::to_string(e.id) + " souls " + std::to_string(e.kind) + " x" + std::to_string(e.souls) +
                               " gives " + std::to_string(e.gives) + " x" + std::to_string(e.count) + " limit " +
                               std::to_string(e.limit));
             return out;
         }},
    };
    // Returned by reference to the static, so the test walks the entries without copying them, and
    // further calls hand out the same list.
    return all;
}

// Runs through the list of copies, builds both texts and compares them as whole lists, so that an
// added, dropped, changed or moved row fails on either side. A failure means the two sides differ;
// it does not tell which of them is right.
TEST(ShippedRowCopies, EachCopyOfTheServerHoldsTheShippedRowsAsTheyStand) {
    for (const auto& c : copies()) {
        // The trace lasts until the end of this pass, so each message below it names the copy and
        // the file. Without it the output would show two lists of numbers and no hint of their
        // table.
        SCOPED_TRACE(std::string(c.what) + " (" + c.file + ")");
        const auto rows = shippedTextRows(c.file);
        // Guards against a comparison of nothing with nothing: the entry for skills that cost
        // items expects an empty list and would pass if its file gave no rows at all. The
        // assertion leaves the whole test, so the copies after this one are not compared in that
        // run.
        ASSERT_FALSE(rows.empty()) << "no shipped rows read";
        // Starts empty for each copy, so rows of the table before cannot slip into this
        // comparison.
        std::vector<std::string> shipped;
        // The filter runs before the text is built, so a skipped row need not have cells the text
        // could use. Rows keep the order of the file, which the kept list has to follow.
        for (const auto& r : rows)
            if (c.copies(r)) shipped.push_back(c.shipped(r));
        // Vectors are equal only with the same length and the same text at each place. Since this
        // is an expectation and not an assertion, the loop goes on after a difference, and one run
        // reports all the copies that no longer match.
        EXPECT_EQ(c.kept(), shipped);
    }
}

}  // namespace
