#include "app/services/RadioSystem.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "app/base/ModeScreen.h"
#include "app/base/SceneKit.h"
#include "app/base/SceneObject.h"
#include "app/base/SceneSystem.h"
#include "app/tables/CampBattleTables.h"
#include "app/tables/CampaignTables.h"
#include "app/tables/CaptainTables.h"
#include "app/tables/GiftTables.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/tables/GoldislandTables.h"
#include "app/tables/GuildBattleTables.h"
#include "app/tables/OceanBattleTables.h"
#include "app/tables/RankRobTables.h"
#include "app/tables/StageTables.h"
#include "app/tables/ItemDataLib.h"
#include "app/tables/ItemTables.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/ShipTables.h"
#include "app/tables/TextTables.h"
#include "app/models/ChatOptData.h"
#include "app/models/ServerClock.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/UiLayers.h"
#include "app/ports/Home.h"
#include "app/ports/MapWars.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"

namespace kh {

void RadioSystem::addRadio(const msg::DseBroadcast& pkg) {
    RadioRecord r;
    r.content = pkg.content();
    r.type = pkg.type();
    r.id = pkg.id();
    r.param.assign(pkg.param().begin(), pkg.param().end());
    r.time = serverNow();
    addRadio(r);
}

namespace {

// A parameter or piece read as a whole integer.
std::optional<long> radioNumber(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (end == nullptr || *end != '\0') return std::nullopt;
    return v;
}

bool radioIsWarId(int id) {
    return (id >= 11 && id <= 15) || (id >= 17 && id <= 20) || (id >= 48 && id <= 52);
}

std::string radioParam(const std::vector<std::string>& p, std::size_t n) {
    return n >= 1 && n <= p.size() ? p[n - 1] : std::string();
}

// The war screen shown, if any: each takes only its own war's broadcasts.
enum class RadioWar { None, Camp, GlobalCamp, Guild };

RadioWar radioOpenWar() {
    const auto* scenes = SceneSystem::find();
    if (!scenes) return RadioWar::None;
    if (scenes->shows(SceneClass::CampBattleUI)) return RadioWar::Camp;
    if (scenes->shows(SceneClass::GlobalCampBattleUI)) return RadioWar::GlobalCamp;
    if (scenes->shows(SceneClass::GuildBattleUI)) return RadioWar::Guild;
    return RadioWar::None;
}

bool radioIn(std::initializer_list<int> ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The broadcasts a war screen accepts (the camp wars share theirs).
bool radioWarAccepts(RadioWar war, int id) {
    if (war == RadioWar::Guild) return id >= 48 && id <= 52;
    return radioIn({11, 12, 13, 14, 15, 17, 18, 19, 20}, id);
}

// Those of them that cross the war screen's marquee and enter its chat; a port's fall (15)
// only when the port is the thirty-first.
bool radioWarEchoes(RadioWar war, const RadioRecord& r) {
    if (war == RadioWar::Guild) return radioIn({48, 49, 50}, r.id);
    if (r.id == 15) return radioNumber(radioParam(r.param, 3)) == 31;
    return radioIn({13, 14, 18, 19, 20}, r.id);
}

// Those it keeps in its report list.
bool radioWarReports(RadioWar war, int id) {
    if (war == RadioWar::Guild) return id >= 48 && id <= 52;
    return radioIn({11, 12, 13, 14, 15, 20}, id);
}

// Hands a war's broadcast to that war's report list, as the line it reads.
void radioReport(RadioWar war, const RadioRecord& record, const RadioEntry& entry) {
    if (!ports::MapWars::bound()) return;
    std::string line;
    for (const auto& run : RadioSystem::runs(entry)) line += run.text;
    using War = ports::MapWars::ReportWar;
    const War to = war == RadioWar::Camp ? War::Camp : war == RadioWar::GlobalCamp ? War::GlobalCamp : War::Guild;
    ports::MapWars::get().addReportList(to, record.id, record.param, line);
}

int radioBannerOf(int id) {
    switch (id) {
        case 47: return 0;
        case 57: return 1;
        case 75: return 2;
        default: return -1;
    }
}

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
    const auto cell = GoldislandLayoutDataLib::getDataByid(std::atoi(p.c_str()));
    if (!cell) return {};
    const auto island = GoldislandDataLib::getDataByIslandId(static_cast<int>(cell->island_id));
    return island ? island->island_name : std::string();
}
// The level band of a cross-server centre: "start-end" and its unit, or for
// the top band of its server type its start alone; empty when no band holds it.
std::string radioCentreLevel(const std::string& p) {
    const auto found = GlobalCampBattleLevelDataLib::getCurrentLevelByCenterId(std::atoll(p.c_str()));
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
    const auto n = radioNumber(p);
    if (!n || *n < 0 || static_cast<std::size_t>(*n) >= bands.size()) return {};
    const auto [start, end] = bands[static_cast<std::size_t>(*n)];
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
    return colors[camp >= 0 && camp <= 3 ? camp : 0];
}
// A name and a level joined without blanks: "Bismarck+3".
std::string radioPlus(const std::string& name, const std::string& level) { return name + "+" + level; }

}  // namespace

std::optional<std::string> RadioSystem::boxColor(int quality) {
    static const char* colors[] = {"ffffff", "00f82f", "00c6ff", "ff2cfd", "ffc12c"};
    if (quality < 1 || quality > 5) return std::nullopt;
    return colors[quality - 1];
}

std::map<int, std::string> RadioSystem::getParam(const std::vector<std::string>& p, int id,
                                                 std::map<int, std::string>& color) {
    std::map<int, std::string> s;
    if (!radioIsWarId(id) && id != 85) s[1] = radioParam(p, 1);
    auto in = [id](std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    if (in({4, 21, 23, 24, 29, 34, 40, 57, 66, 75})) {
        s[2] = radioParam(p, 2);
    } else if (in({7, 79, 88})) {
        s[2] = radioParam(p, 2), s[3] = radioParam(p, 3);
    } else if (in({74, 78})) {
        for (int k = 2; k <= 4; ++k) s[k] = radioParam(p, static_cast<std::size_t>(k));
    } else if (id == 71) {
        for (int k = 2; k <= 5; ++k) s[k] = radioParam(p, static_cast<std::size_t>(k));
    } else if (in({94, 95, 97, 98, 99, 100, 101})) {
        s[2] = radioParam(p, 3);
    } else if (id == 114) {
        s[2] = radioParam(p, 1);
    } else if (id == 85) {
        const auto camp = radioNumber(radioParam(p, 1));
        s[1] = scenekit::text(camp == 1   ? "panel_newchat_radio_comp_1"
                              : camp == 2 ? "panel_newchat_radio_comp_2"
                                          : "panel_newchat_radio_comp_3");
        s[2] = radioParam(p, 2), s[3] = radioParam(p, 3);
    } else if (id == 56) {
        s[2] = radioParam(p, 2) + scenekit::text("panel_luckgirl_txt_comment_29");
    } else if (id == 36) {
        s[2] = scenekit::text("panel_laohuji_comment_17");
    } else if (in({48, 49})) {
        s[1] = radioParam(p, 1), s[2] = radioIsland(radioParam(p, 2)), s[3] = radioParam(p, 3);
    } else if (id == 25) {
        s[2] = radioCentreLevel(radioParam(p, 2)), s[3] = radioParam(p, 3);
    } else if (id == 65) {
        s[2] = radioCentreLevel(radioParam(p, 2));
        const long long centre = std::atoll(radioParam(p, 2).c_str());
        const auto found = GlobalCampBattleLevelDataLib::getCurrentLevelByCenterId(centre);
        s[3] = std::to_string(found && found->band ? GlobalCampBattleLevelDataLib::getIndexCenterByid(found->band->id, centre).first : 0);
        s[4] = radioParam(p, 3);
    } else if (id == 47) {
        s[2] = radioTournamentBand(radioParam(p, 2));
        s[3] = std::to_string(radioNumber(radioParam(p, 3)).value_or(0) + 1);
    } else if (id == 53) {
        s[2] = radioGoldIsland(radioParam(p, 2));
    } else if (id == 89) {
        // Sea 1 and sea 2 are named by the choice buttons' texts, the other way round.
        const long long sea = radioNumber(radioParam(p, 2)).value_or(0) / 10000;
        s[2] = sea == 1 ? scenekit::text("panel_guard_goldisland_choose_btn_2")
               : sea == 2 ? scenekit::text("panel_guard_goldisland_choose_btn_1")
                          : std::string();
        s[3] = radioGoldIsland(radioParam(p, 2));
    } else if (in({10, 38})) {
        s[2] = radioReward(radioParam(p, 3), radioParam(p, 2));
    } else if (in({39, 54, 69, 70})) {
        s[2] = radioReward(radioParam(p, 2), radioParam(p, 3));
    } else if (id == 16) {
        // Gems read as their count; anything else by its reward name.
        s[2] = radioParam(p, 2) == "4" ? radioParam(p, 4) + scenekit::text("panel_reward_txt_comment_2")
                                       : radioReward(radioParam(p, 2), radioParam(p, 3));
    } else if (id == 96) {
        // The gift package's first row names the gift.
        const auto rows = GiftDataLib::getListByGiftId(std::atoi(radioParam(p, 2).c_str()));
        s[2] = rows.empty() ? std::string() : dropName(rows.front()->type, rows.front()->item);
    } else if (in({2, 22, 27, 30})) {
        s[2] = radioPaper(radioParam(p, 2));
    } else if (id == 102) {
        s[2] = radioPaper(radioParam(p, 3));
    } else if (in({28, 33, 41})) {
        s[2] = radioPart(radioParam(p, 2));
    } else if (in({37, 105})) {
        s[2] = radioItem(radioParam(p, 2));
    } else if (id == 26) {
        const auto item = ItemDataLib::getItemById(std::atoi(radioParam(p, 2).c_str()));
        s[2] = item ? item->name : radioPart(radioParam(p, 2));
    } else if (in({42, 44, 45, 46})) {
        s[2] = radioCaptain(radioParam(p, 2));
    } else if (in({35, 55, 67})) {
        s[2] = radioMedal(radioParam(p, 2));
    } else if (in({59, 61, 62, 63, 93})) {
        s[2] = radioSeiko(radioParam(p, 2));
    } else if (in({3, 8, 58})) {
        // The item in its quality's colour, then the part, blueprint or seiko.
        const auto item = ItemDataLib::getItemById(std::atoi(radioParam(p, 2).c_str()));
        s[2] = item ? item->name : std::string();
        if (auto c = boxColor(item ? item->quality : 0)) {
            color[2] = *c;
        } else {
            color.erase(2);
        }
        if (id == 3) s[3] = radioParam(p, 3) == "2" ? radioPart(radioParam(p, 4)) : radioPaper(radioParam(p, 4));
        if (id == 8) s[3] = radioParam(p, 3);
        if (id == 58) s[3] = radioSeiko(radioParam(p, 3));
    } else if (in({5, 31})) {
        s[2] = radioShip(radioParam(p, 2)), s[3] = radioShip(radioParam(p, 3));
        const auto ship = ShipDataLib::getShipDataById(std::atoi(radioParam(p, 2).c_str()));
        if (id == 31 && ship && ship->quality == 6) color[2] = "f42b0a";
    } else if (id == 103) {
        s[2] = radioRank(radioParam(p, 2));
    } else if (id == 104) {
        s[2] = radioRank(radioParam(p, 2)), s[3] = radioRank(radioParam(p, 3));
    } else if (in({112, 113})) {
        s[2] = radioOceanPort(radioParam(p, 2));
    } else if (id == 110) {
        s[2] = radioOceanPort(radioParam(p, 2)), s[3] = radioParam(p, 3);
    } else if (id == 111) {
        s[1] = radioOceanPort(radioParam(p, 1));
    } else if (id == 1) {
        static const char* kinds[] = {"panel_shop_txt_spy_dj_name", "panel_shop_txt_spy_zj_name",
                                      "panel_shop_txt_spy_gj_name", "panel_shop_txt_spy_wp_name"};
        const auto kind = radioNumber(radioParam(p, 2)).value_or(0);
        s[2] = kind >= 1 && kind <= 4 ? scenekit::text(kinds[kind - 1]) : std::string();
        s[3] = radioPaper(radioParam(p, 3));
    } else if (in({43, 68})) {
        const auto rank = radioNumber(radioParam(p, 3)).value_or(0);
        s[2] = radioCaptain(radioParam(p, 2));
        s[3] = rank >= 1 ? scenekit::text("panel_jianzhang_junxian_" + std::to_string(rank > 7 ? 7 : rank)) : std::string();
    } else if (in({6, 73})) {
        const std::string part = radioPart(radioParam(p, 2));
        s[2] = radioPlus(part, radioParam(p, 3)), s[3] = radioPlus(part, radioParam(p, id == 6 ? 4 : 3));
    } else if (in({64, 91})) {
        const std::string medal = radioMedal(radioParam(p, 2));
        s[2] = radioPlus(medal, radioParam(p, 3)), s[3] = radioPlus(medal, radioParam(p, id == 64 ? 4 : 3));
    } else if (id == 60) {
        const std::string seiko = radioSeiko(radioParam(p, 2));
        s[2] = radioNumber(radioParam(p, 3)).value_or(0) <= 0 ? seiko : radioPlus(seiko, radioParam(p, 3));
        s[3] = radioPlus(seiko, radioParam(p, 4));
    } else if (id == 76) {
        const std::string seiko = radioSeiko(radioParam(p, 2));
        s[2] = radioPlus(seiko, "5"), s[3] = seiko;
    } else if (id == 106) {
        const std::string captain = radioCaptain(radioParam(p, 2));
        const auto step = radioNumber(radioParam(p, 3)).value_or(0);
        s[2] = step == 8 ? captain : radioPlus(captain, std::to_string(step - 8));
        s[3] = radioPlus(captain, std::to_string(step - 7));
    } else if (in({86, 87})) {
        // The stage, and for 86 its area (the stage id's first two digits); nothing without the stage.
        if (const auto stage = StageDataLib::getDataById(std::atoi(radioParam(p, 2).c_str()))) {
            s[2] = stage->name;
            if (id == 86) s[3] = radioName(AreaDataLib::getDataById(std::atoi(radioParam(p, 2).substr(0, 2).c_str())));
        }
    } else if (id == 32) {
        s[1] = std::to_string(radioNumber(radioParam(p, 2)).value_or(0));
        s[2] = radioParam(p, 1);
        s[3] = scenekit::text(radioParam(p, 3) == "0" ? "panel_laohuji_comment_12" : "panel_laohuji_comment_11");
        s[4] = std::to_string(radioNumber(radioParam(p, 4)).value_or(0));
        const auto drop = radioNumber(radioParam(p, 5)).value_or(0);
        s[5] = scenekit::text(drop == DROP_TYPE_GOLD      ? "panel_laohuji_comment_13"
                              : drop == DROP_TYPE_CASH    ? "panel_laohuji_comment_14"
                              : drop == DROP_TYPE_SCIENCE ? "panel_laohuji_comment_15"
                                                          : "panel_laohuji_comment_16");
    } else if (id == 115) {
        s[1] = scenekit::text("radiosystemRefit_region", {radioParam(p, 1)}) + radioParam(p, 2);
        s[2] = radioShip(radioParam(p, 3));
    } else if (id == 11) {
        s[1] = radioCampPort(radioParam(p, 1)), s[2] = radioNpcOrName(radioParam(p, 2), radioParam(p, 6));
        s[3] = radioCamp(radioParam(p, 3)), s[4] = "-" + radioParam(p, 4), s[5] = "+" + radioParam(p, 5);
        color[3] = radioCampColor(radioParam(p, 3));
    } else if (id == 12) {
        s[1] = radioNpcOrName(radioParam(p, 1), radioParam(p, 5)), s[2] = radioCamp(radioParam(p, 2));
        s[3] = radioCampPort(radioParam(p, 3)), s[4] = "-" + radioParam(p, 4);
        color[2] = radioCampColor(radioParam(p, 2));
    } else if (id == 13) {
        s[1] = radioParam(p, 1), s[2] = radioCamp(radioParam(p, 2));
        s[3] = radioCampPort(radioParam(p, 3)), s[4] = radioParam(p, 4);
        color[2] = radioCampColor(radioParam(p, 2));
    } else if (id == 14) {
        s[1] = radioNpcOrName(radioParam(p, 1), radioParam(p, 7)), s[2] = radioCamp(radioParam(p, 2));
        s[3] = radioCampPort(radioParam(p, 3)), s[4] = radioParam(p, 4);
        s[5] = radioCamp(radioParam(p, 5)), s[6] = radioParam(p, 6);
        color[2] = radioCampColor(radioParam(p, 2)), color[5] = radioCampColor(radioParam(p, 5));
    } else if (id == 15) {
        s[1] = radioNpcOrName(radioParam(p, 1), radioParam(p, 4)), s[2] = radioCamp(radioParam(p, 2));
        s[3] = radioCampPort(radioParam(p, 3)), s[4] = radioCamp(radioParam(p, 2));
        color[2] = color[4] = radioCampColor(radioParam(p, 2));
    } else if (id == 20) {
        s[1] = radioNpcOrName(radioParam(p, 1), radioParam(p, 4));
        s[2] = radioName(CampBattleNPCDataLib::getDataById(std::atoll(radioParam(p, 2).c_str())));
        s[3] = radioParam(p, 3);
    } else if (id == 50) {
        s[1] = radioParam(p, 1), s[2] = radioIsland(radioParam(p, 2)), s[3] = radioParam(p, 3), s[4] = radioParam(p, 4);
    } else if (id == 51) {
        s[1] = radioIsland(radioParam(p, 1)), s[2] = radioParam(p, 2), s[3] = radioParam(p, 3);
        s[4] = "-" + radioParam(p, 4), s[5] = "+" + radioParam(p, 5);
    } else if (id == 52) {
        s[1] = radioParam(p, 1), s[2] = radioParam(p, 2), s[3] = radioIsland(radioParam(p, 3)), s[4] = "-" + radioParam(p, 4);
    }
    return s;
}

std::optional<RadioEntry> RadioSystem::makeEntry(const RadioRecord& r) {
    RadioEntry e;
    e.id = r.id;
    e.serverType = r.type;
    e.time = r.time != 0 ? r.time : serverNow();
    e.param = r.param;
    if (r.type == 1) {
        e.type = 1;
        e.color[0] = "ff0000";
        e.priority = 100;
        e.content = {r.content};
        return e;
    }
    if (r.type == 2) {
        const auto row = BroadCastDataLib::getDataContentById(r.id);
        const auto* pieces = BroadCastDataLib::getContent(r.id);
        if (!row || !pieces) return std::nullopt;
        e.type = 2;
        e.priority = row->priority;
        e.content = *pieces;
        for (std::size_t k = 0; k < row->color.size(); ++k) e.color[static_cast<int>(k) + 1] = row->color[k];
        if (r.id == 6 && radioNumber(radioParam(r.param, 5)) == 1) e.color[2] = e.color[3] = "f42b0a";
        e.pkgParam = getParam(r.param, r.id, e.color);
        return e;
    }
    if (r.type == 3) {
        const auto& rows = SystemCastDataLib::getDataContent();
        const int n = static_cast<int>(rows.size());
        if (n == 0) return std::nullopt;
        auto pick = draw ? draw : [](int rows) {
            static std::mt19937 gen{std::random_device{}()};
            return std::uniform_int_distribution<int>(1, rows)(gen);
        };
        const auto start = serverOpenedAt();
        const long long days = start ? (serverNow() - *start) / 86400 : 0;
        SystemCastDataLib::Ptr row;
        // A young server draws from every tip; an older one only from the
        // tips for every server (a table without any gives no tip).
        for (int tries = 0; tries < 10 * n && !row; ++tries) {
            auto candidate = SystemCastDataLib::getDataContentById(pick(n));
            if (candidate && (days <= 3 || candidate->isSys == 0)) row = candidate;
        }
        const auto* pieces = row ? SystemCastDataLib::getContent(row->id) : nullptr;
        if (!row || !pieces) return std::nullopt;
        e.id = r.id != 0 ? std::optional<int>(r.id) : std::nullopt;
        e.type = 2;
        e.priority = 1;
        e.content = *pieces;
        for (std::size_t k = 0; k < row->color.size(); ++k) e.color[static_cast<int>(k) + 1] = row->color[k];
        e.pkgParam[1] = row->param;
        return e;
    }
    return std::nullopt;
}

void RadioSystem::addRadio(const RadioRecord& record, bool IsChatLog) {
    // A war screen drops every broadcast that is not of its war, whatever its type.
    const RadioWar war = radioOpenWar();
    if (war != RadioWar::None && !radioWarAccepts(war, record.id)) return;
    auto entry = makeEntry(record);
    if (!entry) return;
    RadioRecord echo = record;
    if (echo.time == 0) echo.time = entry->time;
    auto* chat = ChatOptData::find();
    if (record.type == 1) {
        if (!IsChatLog) queue(*entry);
        if (chat) chat->addWorldChat(echo);
        return;
    }
    if (record.type == 3) {
        if (!IsChatLog) queue(*entry);
        return;
    }
    if (const int b = radioBannerOf(record.id); b >= 0 && !IsChatLog) {
        banners[static_cast<std::size_t>(b)].push_back(*entry);
        showBanner(b);
    }
    if (war != RadioWar::None) {
        // On a war screen the war's reports go to its report list, which the war
        // keeps; its own news crosses its marquee and enters its chat.
        if (radioWarReports(war, record.id)) radioReport(war, record, *entry);
        if (!radioWarEchoes(war, record)) return;
        if (!IsChatLog) queue(*entry);
        if (!chat) return;
        if (war == RadioWar::GlobalCamp) chat->addGlobalCampChat(echo);
        else if (war == RadioWar::Camp) chat->addCampChat(echo);
        else chat->addGuildChat(echo);
        return;
    }
    // No war screen is open: war broadcasts cross the marquee without an
    // echo; the guild announcements go to the guild chat, the rest to the world chat.
    if (!IsChatLog) queue(*entry);
    if (radioIsWarId(record.id) || !chat) return;
    if (record.id == 88 || record.id == 89 || record.id == 90 || record.id == 105) {
        chat->addGuildChat(echo);
    } else {
        chat->addWorldChat(echo);
    }
}

void RadioSystem::queue(RadioEntry entry) {
    entry.rank = ++nextRank_;
    RadioList.push_back(std::move(entry));
    std::stable_sort(RadioList.begin(), RadioList.end(), [](const RadioEntry& a, const RadioEntry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.rank < b.rank;
    });
    showRadio();
}

void RadioSystem::showRadio() {
    if (isRunRadio) return;
    auto* scenes = SceneSystem::find();
    if (!scenes || !scenes->currentUI) {
        clearList();
        return;
    }
    const bool home = scenes->shows(SceneClass::BaseUI);
    if (!RadioList.empty()) {
        isRunRadio = true;
        const RadioEntry& e = RadioList.front();
        shownRank_ = e.rank;
        // A screen without a marquee holds the queue until the next scene switch.
        if (!home && !modescreen::currentMarquee()) return;
        ports::RadioMessage m;
        m.type = e.type;
        m.content = e.content;
        m.color = e.color;
        m.pkgParam = e.pkgParam;
        if (e.id == 85 && e.type == 2) {
            // The camp's colour on the second piece.
            const auto camp = radioNumber(radioParam(e.param, 1));
            if (e.content.size() >= 2) {
                if (const auto n = radioNumber(e.content[1]); n && m.color.count(static_cast<int>(*n)))
                    m.color[static_cast<int>(*n)] = camp == 1 ? "058ddb" : camp == 2 ? "ff0000" : "00ff00";
            }
        }
        ports::Home::get().showRadio(m);
        return;
    }
    if (home) {
        RadioRecord tip;
        tip.type = 3;
        if (makeEntry(tip)) addRadio(tip);
    }
}

void RadioSystem::deleteRadio() {
    if (!shownRank_) return;
    const long long rank = *shownRank_;
    std::erase_if(RadioList, [rank](const RadioEntry& e) { return e.rank == rank; });
    shownRank_.reset();
}

void RadioSystem::clearList() {
    RadioList.clear();
    isRunRadio = false;
    shownRank_.reset();
}

std::vector<RadioRun> RadioSystem::runs(const RadioEntry& e, bool banner) {
    std::vector<RadioRun> out;
    if (e.type != 2) {
        const auto c = e.color.find(0);
        out.push_back({e.content.empty() ? std::string() : e.content.front(),
                       c == e.color.end() ? 0xFF0000 : GlobalSystem::getRGBBy16(c->second)});
        return out;
    }
    const auto camp = radioNumber(radioParam(e.param, 1));
    for (std::size_t j = 0; j < e.content.size(); ++j) {
        const std::string& piece = e.content[j];
        RadioRun run{piece, 0xFFFFFF};
        if (const auto n = radioNumber(piece)) {
            const int slot = static_cast<int>(*n);
            if (auto c = e.color.find(slot); c != e.color.end()) {
                run.rgb = GlobalSystem::getRGBBy16(c->second);
                if (!banner && e.id == 85 && j == 1) run.rgb = camp == 1 ? 0x058DDB : camp == 2 ? 0xFF0000 : 0x00FF00;
            }
            if (auto t = e.pkgParam.find(slot); t != e.pkgParam.end()) run.text = t->second;
        }
        out.push_back(std::move(run));
    }
    return out;
}

void RadioSystem::showBanner(int which) {
    const auto i = static_cast<std::size_t>(which);
    if (bannerRunning[i] || banners[i].empty()) return;
    bannerRunning[i] = true;
    auto* layers = UiLayers::find();
    engine::Node* alert = layers ? layers->layer(UiLayers::Alert) : nullptr;
    if (!alert) return;
    using namespace engine;
    auto banner = Node::create();
    banner->setName("radio_banner");
    banner->setPosition(0, 80);
    auto line = Node::create();
    float x = 0;
    for (const auto& run : runs(banners[i].front(), true)) {
        auto l = scenekit::label(run.text, 48,
                                 {static_cast<std::uint8_t>(run.rgb >> 16 & 0xFF),
                                  static_cast<std::uint8_t>(run.rgb >> 8 & 0xFF), static_cast<std::uint8_t>(run.rgb & 0xFF)});
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(x, 0);
        x += l->getContentSize().width;
        line->addChild(l);
    }
    const float w = 765;
    line->setPosition(w / 2, 30);
    banner->addChild(line);
    alert->addChild(banner);
    std::weak_ptr<Node> weak = banner;
    line->runAction(Sequence::create({MoveTo::create(static_cast<float>(kPassSeconds), Vec2{-(w + x), 30}),
                                      CallFunc::create([weak, which] {
                                          if (auto b = weak.lock()) b->removeFromParent();
                                          if (auto* r = RadioSystem::find()) {
                                              r->deleteBanner(which);
                                              r->bannerRunning[static_cast<std::size_t>(which)] = false;
                                              r->showBanner(which);
                                          }
                                      })}));
}

void RadioSystem::deleteBanner(int which) {
    auto& q = banners[static_cast<std::size_t>(which)];
    if (!q.empty()) q.erase(q.begin());
}

}  // namespace kh
