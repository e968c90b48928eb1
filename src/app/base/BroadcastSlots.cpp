/*
 * Turns a broadcast's raw parameters into the coloured runs of one drawn line. slotTexts chooses
 * by template id what each numbered slot shows, looking ids up in the game tables and fetching
 * localised wording, and may recolour slots in the caller's map. pieceRuns then walks the
 * template's pieces and puts those texts and colours where a piece reads as a slot number. So
 * slotTexts has to run first, and the colour map it changed is the one pieceRuns should get.
 * Nothing is kept between calls.
 */
#include "app/base/BroadcastSlots.h"

#include <algorithm>
#include <cstdlib>

#include "app/base/SceneKit.h"
#include "app/tables/CampBattleTables.h"
#include "app/tables/CampaignTables.h"
#include "app/tables/CaptainTables.h"
#include "app/tables/GiftTables.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/tables/GoldislandTables.h"
#include "app/tables/GuildBattleTables.h"
#include "app/tables/ItemDataLib.h"
#include "app/tables/ItemTables.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/tables/OceanBattleTables.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/RankRobTables.h"
#include "app/tables/ShipTables.h"
#include "app/tables/StageTables.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"

namespace kh::broadcast {

namespace {

// The `name` of the row a parameter names in a table; empty when it names none.
template <class Row>
std::string radioName(const Row& row) {
    return row ? row->name : std::string();
}
std::string radioItem(const std::string& p) { return radioName(ItemDataLib::getItemById(std::atoi(p.c_str()))); }
std::string radioShip(const std::string& p) { return radioName(ShipDataLib::getShipDataById(std::atoi(p.c_str()))); }
std::string radioPaper(const std::string& p) { return radioName(PaperDataLib::getDataByPaperId(std::atoi(p.c_str()))); }
std::string radioPart(const std::string& p) { return radioName(PartDataLib::getPartById(std::atoi(p.c_str()))); }
std::string radioCaptain(const std::string& p) { return radioName(CaptainDataLib::getDataBtId(std::atoi(p.c_str()))); }
std::string radioSeiko(const std::string& p) { return radioName(SeikoDataLib::getItemById(std::atoi(p.c_str()))); }
std::string radioMedal(const std::string& p) {
    const auto row = MedalDecDataLib::getDataById(std::atoi(p.c_str()));
    return row ? row->name : std::string();
}
std::string radioRank(const std::string& p) { return radioName(rankStarDataLib::getItemById(std::atoi(p.c_str()))); }
std::string radioOceanPort(const std::string& p) {
    return radioName(oceanBattleMapDataLib::getDataById(std::atoi(p.c_str())));
}
std::string radioCampPort(const std::string& p) { return radioName(CampBattleMapDataLib::getDataById(std::atoll(p.c_str()))); }
std::string radioIsland(const std::string& p) { return radioName(GuildBattleMapDataLib::getDataById(std::atoi(p.c_str()))); }
// The name of a reward, by its drop type and id, as the reward lists name it.
std::string radioReward(const std::string& type, const std::string& item) {
    return dropName(std::atoi(type.c_str()), std::atoi(item.c_str()));
}
// The name of the gold island of a layout cell.
std::string radioGoldIsland(const std::string& p) {
    // Two lookups in a row: the cell's row gives island_id, and the row of that id gives the name.
    // A miss at either step leaves the text empty.
    const auto cell = GoldislandLayoutDataLib::getDataByid(std::atoi(p.c_str()));
    if (!cell) return {};
    const auto island = GoldislandDataLib::getDataByIslandId(static_cast<int>(cell->island_id));
    return island ? island->island_name : std::string();
}
// The level band of a cross-server centre: "start-end" and its unit, or for
// the top band of its server type its start alone; empty when no band holds it.
std::string radioCentreLevel(const std::string& p) {
    const auto found = GlobalCampBattleLevelDataLib::getCurrentLevelByCenterId(std::atoll(p.c_str()));
    // A result can come back without a band, so both are tested before the dereference. A band of
    // 10 to 19 then reads "10-19" followed by the unit text.
    if (!found || !found->band) return {};
    const auto& band = *found->band;
    if (band.isMax()) return scenekit::text("ui_globalCampBattle_RewardPanel_max", {static_cast<long long>(band.startLevel)});
    return std::to_string(band.startLevel) + "-" + std::to_string(band.endLevel) +
           scenekit::text("ui_globalCampBattle_RewardPanel_ji");
}
// The tournament's level band of a 0-based band number: "start~end", or its
// start alone for a band open to the top levels; empty for no band.
std::string radioTournamentBand(const std::string& p) {
    const auto& bands = KingfightDataLib::getItemData();
    const auto n = number(p);
    // Unreadable text, a negative number and one past the last band all give empty text; the sign
    // is tested first because the cast would turn a negative into a huge index.
    if (!n || *n < 0 || static_cast<std::size_t>(*n) >= bands.size()) return {};
    const auto [start, end] = bands[static_cast<std::size_t>(*n)];
    // An end of 200 or more counts as open at the top: 150 to 200 puts only 150 in the localised
    // text, while 100 to 149 reads "100~149".
    if (end >= 200) return scenekit::text("panel_guard_biwu_comment_66", {static_cast<long long>(start)});
    return std::to_string(start) + "~" + std::to_string(end);
}
// The war boss of the parameter when the flag parameter reads "1", else the
// parameter itself (a player's name).
std::string radioNpcOrName(const std::string& p, const std::string& flag) {
    return flag == "1" ? radioName(CampBattleNPCDataLib::getDataById(std::atoll(p.c_str()))) : p;
}
// A camp's name and its colour (grey for none).
std::string radioCamp(const std::string& p) { return scenekit::text("panel_personinf_txt_camp_" + p); }
std::string radioCampColor(const std::string& p) {
    static const char* colors[] = {"c1c1c1", "00c6ff", "ff2729", "00f445"};
    const int camp = std::atoi(p.c_str());
    // The range test keeps a camp outside 0 to 3 from indexing past the array; it falls back to
    // the grey of 0, as does unreadable text.
    return colors[camp >= 0 && camp <= 3 ? camp : 0];
}
// A text that stands in a slot of its own: the name its wording leaves room
// for is the template's own slot, so that room stays empty instead of
// showing its marker.
std::string radioWords(const char* key) { return scenekit::text(key, {std::string()}); }
// A name and a level joined without blanks: "Bismarck+3".
std::string radioPlus(const std::string& name, const std::string& level) { return name + "+" + level; }

}  // namespace

// Succeeds only when the whole text is consumed: "12" gives 12, while "12a", "12 " and empty text
// give none. strtol skips leading blanks and takes a sign, so " -3" gives -3. pieceRuns relies on
// this to tell slot markers from words.
std::optional<long> number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (end == nullptr || *end != '\0') return std::nullopt;
    return v;
}

// slotTexts uses this to withhold its default for slot 1. Id 16 lies between two of the ranges and
// is not among them: its branch fills only slot 2 and counts on that default.
bool isWarId(int id) {
    return (id >= 11 && id <= 15) || (id >= 17 && id <= 20) || (id >= 48 && id <= 52);
}

// The lower bound matters as much as the upper: n is unsigned, so 0 would wrap to a huge index.
// Empty text past the end lets slotTexts read a short parameter list without checks.
std::string param(const std::vector<std::string>& p, std::size_t n) {
    return n >= 1 && n <= p.size() ? p[n - 1] : std::string();
}

std::optional<std::string> boxColor(int quality) {
    static const char* colors[] = {"ffffff", "00f82f", "00c6ff", "ff2cfd", "ffc12c"};
    if (quality < 1 || quality > 5) return std::nullopt;
    return colors[quality - 1];
}

// Slot 1 starts as parameter 1 for all but the map wars and 85; then the first branch that matches
// the id fills the rest and may overwrite slot 1. An id without a branch keeps just that default.
// Template 4 with "A" and "B" gives "A" in slot 1 and "B" in slot 2.
std::map<int, std::string> slotTexts(const std::vector<std::string>& p, int id, std::map<int, std::string>& color) {
    std::map<int, std::string> s;
    if (!isWarId(id) && id != 85) s[1] = param(p, 1);
    auto in = [id](std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    if (in({4, 21, 23, 24, 29, 34, 40, 57, 66, 75})) {
        s[2] = param(p, 2);
    } else if (in({7, 79, 88})) {
        s[2] = param(p, 2), s[3] = param(p, 3);
    } else if (in({74, 78})) {
        for (int k = 2; k <= 4; ++k) s[k] = param(p, static_cast<std::size_t>(k));
    } else if (id == 71) {
        for (int k = 2; k <= 5; ++k) s[k] = param(p, static_cast<std::size_t>(k));
    } else if (in({94, 95, 97, 98, 99, 100, 101})) {
        s[2] = param(p, 3);
    } else if (id == 114) {
        s[2] = param(p, 1);
    } else if (id == 85) {
        const auto camp = number(param(p, 1));
        // Any value but 1 or 2, a missing one included, takes the third text; pieceRuns falls to
        // its third colour by the same rule, so the two must stay in step.
        s[1] = scenekit::text(camp == 1   ? "panel_newchat_radio_comp_1"
                              : camp == 2 ? "panel_newchat_radio_comp_2"
                                          : "panel_newchat_radio_comp_3");
        s[2] = param(p, 2), s[3] = param(p, 3);
    } else if (id == 56) {
        s[2] = param(p, 2) + radioWords("panel_luckgirl_txt_comment_29");
    } else if (id == 36) {
        s[2] = radioWords("panel_laohuji_comment_17");
    } else if (in({48, 49})) {
        s[1] = param(p, 1), s[2] = radioIsland(param(p, 2)), s[3] = param(p, 3);
    } else if (id == 25) {
        s[2] = radioCentreLevel(param(p, 2)), s[3] = param(p, 3);
    } else if (id == 65) {
        s[2] = radioCentreLevel(param(p, 2));
        const long long centre = std::atoll(param(p, 2).c_str());
        const auto found = GlobalCampBattleLevelDataLib::getCurrentLevelByCenterId(centre);
        s[3] = std::to_string(found && found->band ? GlobalCampBattleLevelDataLib::getIndexCenterByid(found->band->id, centre).first : 0);
        s[4] = param(p, 3);
    } else if (id == 47) {
        s[2] = radioTournamentBand(param(p, 2));
        // Shifts a 0-based number to the 1-based one shown: "0" reads 1 and "2" reads 3. Missing
        // or unreadable text counts as 0 and so reads 1.
        s[3] = std::to_string(number(param(p, 3)).value_or(0) + 1);
    } else if (id == 53) {
        s[2] = radioGoldIsland(param(p, 2));
    } else if (id == 89) {
        // Sea 1 and sea 2 are named by the choice buttons' texts, the other way round.
        const long long sea = number(param(p, 2)).value_or(0) / 10000;
        // The ten-thousands of the cell id give the sea: 20015 / 10000 = 2, named by btn_1, while
        // the full id names the island in slot 3. Another sea leaves slot 2 empty.
        s[2] = sea == 1 ? scenekit::text("panel_guard_goldisland_choose_btn_2")
               : sea == 2 ? scenekit::text("panel_guard_goldisland_choose_btn_1")
                          : std::string();
        s[3] = radioGoldIsland(param(p, 2));
    } else if (in({10, 38})) {
        // These templates send the id before the type, the next group the type before the id;
        // radioReward takes the type first, hence the swapped arguments.
        s[2] = radioReward(param(p, 3), param(p, 2));
    } else if (in({39, 54, 69, 70})) {
        s[2] = radioReward(param(p, 2), param(p, 3));
    } else if (id == 16) {
        // Gems read as their count; anything else by its reward name.
        s[2] = number(param(p, 2)) == 4 ? param(p, 4) + scenekit::text("panel_reward_txt_comment_2")
                                       : radioReward(param(p, 2), param(p, 3));
    } else if (id == 96) {
        // The gift package's first row names the gift.
        const auto rows = GiftDataLib::getListByGiftId(std::atoi(param(p, 2).c_str()));
        s[2] = rows.empty() ? std::string() : dropName(rows.front()->type, rows.front()->item);
    } else if (in({2, 22, 27, 30})) {
        s[2] = radioPaper(param(p, 2));
    } else if (id == 102) {
        s[2] = radioPaper(param(p, 3));
    } else if (in({28, 33, 41})) {
        s[2] = radioPart(param(p, 2));
    } else if (in({37, 105})) {
        s[2] = radioItem(param(p, 2));
    } else if (id == 26) {
        const auto item = ItemDataLib::getItemById(std::atoi(param(p, 2).c_str()));
        s[2] = item ? item->name : radioPart(param(p, 2));
    } else if (in({42, 44, 45, 46})) {
        s[2] = radioCaptain(param(p, 2));
    } else if (in({35, 55, 67})) {
        s[2] = radioMedal(param(p, 2));
    } else if (in({59, 61, 62, 63, 93})) {
        s[2] = radioSeiko(param(p, 2));
    } else if (in({3, 8, 58})) {
        // The item in its quality's colour, then the part, blueprint or seiko.
        const auto item = ItemDataLib::getItemById(std::atoi(param(p, 2).c_str()));
        s[2] = item ? item->name : std::string();
        // With no item the quality is 0, boxColor gives none and the entry is erased, so pieceRuns
        // draws the slot white instead of in a colour the caller had set.
        if (auto c = boxColor(item ? item->quality : 0)) {
            color[2] = *c;
        } else {
            color.erase(2);
        }
        // The third parameter says which table the fourth belongs to: "2" is a part, anything else
        // a blueprint.
        if (id == 3) s[3] = param(p, 3) == "2" ? radioPart(param(p, 4)) : radioPaper(param(p, 4));
        if (id == 8) s[3] = param(p, 3);
        if (id == 58) s[3] = radioSeiko(param(p, 3));
    } else if (in({5, 31})) {
        s[2] = radioShip(param(p, 2)), s[3] = radioShip(param(p, 3));
        const auto ship = ShipDataLib::getShipDataById(std::atoi(param(p, 2).c_str()));
        if (id == 31 && ship && ship->quality == 6) color[2] = "f42b0a";
    } else if (id == 103) {
        s[2] = radioRank(param(p, 2));
    } else if (id == 104) {
        s[2] = radioRank(param(p, 2)), s[3] = radioRank(param(p, 3));
    } else if (in({112, 113})) {
        s[2] = radioOceanPort(param(p, 2));
    } else if (id == 110) {
        s[2] = radioOceanPort(param(p, 2)), s[3] = param(p, 3);
    } else if (id == 111) {
        s[1] = radioOceanPort(param(p, 1));
    } else if (id == 1) {
        static const char* kinds[] = {"panel_shop_txt_spy_dj_name", "panel_shop_txt_spy_zj_name",
                                      "panel_shop_txt_spy_gj_name", "panel_shop_txt_spy_wp_name"};
        const auto kind = number(param(p, 2)).value_or(0);
        s[2] = kind >= 1 && kind <= 4 ? scenekit::text(kinds[kind - 1]) : std::string();
        s[3] = radioPaper(param(p, 3));
    } else if (in({43, 68})) {
        const auto rank = number(param(p, 3)).value_or(0);
        s[2] = radioCaptain(param(p, 2));
        // Ranks above 7 share the text of 7, so 9 reads the key ending in 7; a rank that is below
        // 1 or unreadable leaves the slot empty.
        s[3] = rank >= 1 ? scenekit::text("panel_jianzhang_junxian_" + std::to_string(rank > 7 ? 7 : rank)) : std::string();
    } else if (in({6, 73})) {
        const std::string part = radioPart(param(p, 2));
        // Template 6 has a second level in parameter 4, so "3" and "4" give name+3 and name+4; 73
        // has one level and shows it in both slots.
        s[2] = radioPlus(part, param(p, 3)), s[3] = radioPlus(part, param(p, id == 6 ? 4 : 3));
    } else if (in({64, 91})) {
        const std::string medal = radioMedal(param(p, 2));
        s[2] = radioPlus(medal, param(p, 3)), s[3] = radioPlus(medal, param(p, id == 64 ? 4 : 3));
    } else if (id == 60) {
        const std::string seiko = radioSeiko(param(p, 2));
        // A level of 0 or none shows the bare name: "0" and "1" give the name and then name+1.
        s[2] = number(param(p, 3)).value_or(0) <= 0 ? seiko : radioPlus(seiko, param(p, 3));
        s[3] = radioPlus(seiko, param(p, 4));
    } else if (id == 76) {
        const std::string seiko = radioSeiko(param(p, 2));
        s[2] = radioPlus(seiko, "5"), s[3] = seiko;
    } else if (id == 106) {
        const std::string captain = radioCaptain(param(p, 2));
        const auto step = number(param(p, 3)).value_or(0);
        // The step counts from 8 as the bare captain: 8 gives the name and name+1, and 10 gives
        // name+2 and name+3.
        s[2] = step == 8 ? captain : radioPlus(captain, std::to_string(step - 8));
        s[3] = radioPlus(captain, std::to_string(step - 7));
    } else if (in({86, 87})) {
        // The stage, and for 86 its area (the stage id's first two digits); nothing without the stage.
        if (const auto stage = StageDataLib::getDataById(std::atoi(param(p, 2).c_str()))) {
            s[2] = stage->name;
            // Stage id "1203" gives "12", the id of its area; the parameter's text is cut, so a
            // leading zero would count as a digit.
            if (id == 86) s[3] = radioName(AreaDataLib::getDataById(std::atoi(param(p, 2).substr(0, 2).c_str())));
        }
    } else if (id == 32) {
        s[1] = std::to_string(number(param(p, 2)).value_or(0));
        s[2] = param(p, 1);
        s[3] = scenekit::text(param(p, 3) == "0" ? "panel_laohuji_comment_12" : "panel_laohuji_comment_11");
        s[4] = std::to_string(number(param(p, 4)).value_or(0));
        const auto drop = number(param(p, 5)).value_or(0);
        s[5] = scenekit::text(drop == DROP_TYPE_GOLD      ? "panel_laohuji_comment_13"
                              : drop == DROP_TYPE_CASH    ? "panel_laohuji_comment_14"
                              : drop == DROP_TYPE_SCIENCE ? "panel_laohuji_comment_15"
                                                          : "panel_laohuji_comment_16");
    } else if (id == 115) {
        s[1] = scenekit::text("radiosystemRefit_region", {param(p, 1)}) + param(p, 2);
        s[2] = radioShip(param(p, 3));
    } else if (id == 11) {
        // From here the map wars set slot 1 themselves, having had no default. In templates 11 to
        // 15 the camp slots also take their camp's colour. Signs are added here, not sent: "5" and
        // "3" read "-5" and "+3".
        s[1] = radioCampPort(param(p, 1)), s[2] = radioNpcOrName(param(p, 2), param(p, 6));
        s[3] = radioCamp(param(p, 3)), s[4] = "-" + param(p, 4), s[5] = "+" + param(p, 5);
        color[3] = radioCampColor(param(p, 3));
    } else if (id == 12) {
        s[1] = radioNpcOrName(param(p, 1), param(p, 5)), s[2] = radioCamp(param(p, 2));
        s[3] = radioCampPort(param(p, 3)), s[4] = "-" + param(p, 4);
        color[2] = radioCampColor(param(p, 2));
    } else if (id == 13) {
        s[1] = param(p, 1), s[2] = radioCamp(param(p, 2));
        s[3] = radioCampPort(param(p, 3)), s[4] = param(p, 4);
        color[2] = radioCampColor(param(p, 2));
    } else if (id == 14) {
        s[1] = radioNpcOrName(param(p, 1), param(p, 7)), s[2] = radioCamp(param(p, 2));
        s[3] = radioCampPort(param(p, 3)), s[4] = param(p, 4);
        s[5] = radioCamp(param(p, 5)), s[6] = param(p, 6);
        color[2] = radioCampColor(param(p, 2)), color[5] = radioCampColor(param(p, 5));
    } else if (id == 15) {
        s[1] = radioNpcOrName(param(p, 1), param(p, 4)), s[2] = radioCamp(param(p, 2));
        s[3] = radioCampPort(param(p, 3)), s[4] = radioCamp(param(p, 2));
        color[2] = color[4] = radioCampColor(param(p, 2));
    } else if (id == 20) {
        s[1] = radioNpcOrName(param(p, 1), param(p, 4));
        s[2] = radioName(CampBattleNPCDataLib::getDataById(std::atoll(param(p, 2).c_str())));
        s[3] = param(p, 3);
    } else if (id == 50) {
        s[1] = param(p, 1), s[2] = radioIsland(param(p, 2)), s[3] = param(p, 3), s[4] = param(p, 4);
    } else if (id == 51) {
        s[1] = radioIsland(param(p, 1)), s[2] = param(p, 2), s[3] = param(p, 3);
        s[4] = "-" + param(p, 4), s[5] = "+" + param(p, 5);
    } else if (id == 52) {
        s[1] = param(p, 1), s[2] = param(p, 2), s[3] = radioIsland(param(p, 3)), s[4] = "-" + param(p, 4);
    }
    return s;
}


// Each piece gives exactly one run, in order. With slot 1 as "Hood" coloured ff2729, the pieces
// "1" and " won" become a coloured "Hood" and a white " won".
std::vector<Run> pieceRuns(int id, const std::vector<std::string>& pieces, const std::map<int, std::string>& color,
                           const std::map<int, std::string>& slots, const std::vector<std::string>& param,
                           bool banner) {
    std::vector<Run> out;
    out.reserve(pieces.size());
    // Qualified because the vector parameter named param hides the function of that name.
    const auto camp = number(broadcast::param(param, 1));
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        Run run{pieces[j], 0xFFFFFF};
        if (const auto n = number(pieces[j])) {
            const int slot = static_cast<int>(*n);
            if (auto c = color.find(slot); c != color.end()) {
                run.rgb = GlobalSystem::getRGBBy16(c->second);
                // j counts pieces, not slots: only the second piece takes the camp's colour, and
                // only when its slot already had one, since this sits inside the colour lookup. An
                // absent camp gives green, the third colour.
                if (!banner && id == 85 && j == 1) run.rgb = camp == 1 ? 0x058DDB : camp == 2 ? 0xFF0000 : 0x00FF00;
            }
            // Colour and text are looked up apart, so a slot may have one without the other; a
            // number with no slot text stays as its digits.
            if (auto t = slots.find(slot); t != slots.end()) run.text = t->second;
        }
        out.push_back(std::move(run));
    }
    return out;
}

}  // namespace kh::broadcast
