#include "app/home/HomeControls.h"

#include <algorithm>
#include <string>

#include "app/ports/HomeEntries.h"
#include "app/ports/HomeEntryLookup.h"

namespace kh {

namespace {

struct Place {
    std::string_view offer;
    std::string_view path;
};

// The home port's controls and the offers they present. An offer may stand
// at several controls (the recharge screen from the gem count and from the
// pay button); each control presents one offer.
constexpr Place kPlaces[] = {
    // The top bar: the player, the resources, the rank, the daily tasks.
    {"profile", "topLeft/headImg"},
    {"oil", "topLeft/oil_btn"},
    {"gold", "topLeft/gold_btn"},
    {"recharge", "topLeft/gem_btn"},
    {"recharge", "topRight/btn_pay"},
    {"vip", "topLeft/btn_vip/btn_vip"},
    {"militaryRank", "topLeft/trans"},
    {"militaryRankDot", "topLeft/btn_junxian/vip_img"},
    {"dailyTasks", "topLeft/richang_btn/btn"},
    {"dailyTasksShown", "topLeft/richang_btn"},
    {"dailyTasksDot", "topLeft/richang_btn/flag"},
    {"dailyTasksNew", "topLeft/richang_btn/xin"},
    // The icons beside the top bar.
    {"activities", "bottomRight/btn_huodong/btn"},
    {"activities", "topLeft/btn_sc/btn"},
    {"limitedBar", "topLeft/btn_limt_active"},
    {"onlineGift", "topLeft/btn_zaixian/btn"},
    {"campBattleShown", "topLeft/btn_pacific"},
    {"campBattle", "topLeft/btn_pacific/btn"},
    {"globalCampBattleShown", "topLeft/btn_global_pacific"},
    {"globalCampBattle", "topLeft/btn_global_pacific/btn"},
    {"guildBattleShown", "topLeft/btn_guildBattle"},
    {"guildBattle", "topLeft/btn_guildBattle/btn"},
    {"monthCard", "topRight/btn_month/btn"},
    {"awardCentre", "topRight/btn_award_center/btn"},
    {"rushHour", "topRight/btn_rushhour/btn"},
    {"rushHourShown", "topRight/btn_rushhour"},
    // The bottom bar and its dots.
    {"activitiesDot", "bottomRight/hav_flag_1"},
    {"versusHub", "bottomRight/btn_ship/btn"},
    {"pveHub", "bottomRight/btn_challenge/btn"},
    {"pveDot", "bottomRight/hav_flag_5"},
    {"parts", "bottomRight/btn_science/btn_science"},
    {"partsDot", "bottomRight/hav_flag_3"},
    {"formation", "bottomRight/btn_marine/btn_marine"},
    {"formationDot", "bottomRight/hav_flag_4"},
    {"warehouse", "bottomRight/btn_paper/btn_warehouse"},
    {"warehouseDot", "bottomRight/hav_flag_2"},
    {"campaign", "bottomRight/btn_campaign/btn_campaign"},
    {"exchange", "bottomRight/bag_btn/btn_paper"},
    {"settings", "bottomRight/config_btn/btn"},
    // The drawer.
    {"mail", "bottomRight/gongneng_btn/mail_btn/btn"},
    {"mailDot", "bottomRight/gongneng_btn/hav_flag_2"},
    {"allGameRanking", "bottomRight/gongneng_btn/paihang_btn/btn"},
    {"notices", "bottomRight/gongneng_btn/paihang_btn/btn@review"},
    {"friends", "bottomRight/sys_btn/friends_btn/btn"},
    {"friendsDot", "bottomRight/sys_btn/hav_flag_8"},
    {"atlas", "bottomRight/sys_btn/tj_btn/atlen"},
    {"atlasDot", "bottomRight/sys_btn/hav_flag_11"},
    {"medals", "bottomRight/sys_btn/btn_dec/btn"},
    {"medalsDot", "bottomRight/sys_btn/hav_flag_9"},
    {"precisionGearDot", "bottomRight/sys_btn/hav_flag_3"},
    // The left corner: the shop, the adviser, the full assault, the chat.
    {"shop", "bottomLeft/btn_shop/btn_shop"},
    {"shopDot", "bottomLeft/shop_flag"},
    {"adviser", "bottomLeft/btn_adviser/btn_adviser"},
    {"adviserDot", "bottomLeft/adviser_flag"},
    {"fullAssault", "bottomLeft/btn_assault/btn_adviser"},
    {"fullAssaultShown", "bottomLeft/btn_assault"},
    {"fullAssaultDot", "bottomLeft/assault_flag"},
    {"chatFeed", "bottomLeft/chatNode"},
    {"chatDot", "bottomLeft/chat_flag"},
    // The battle-report icons, by kind.
    {"battleReports1", "zb_node/1"},
    {"battleReports2", "zb_node/2"},
    {"battleReports3", "zb_node/3"},
    {"battleReports4", "zb_node/4"},
    {"battleReports5", "zb_node/5"},
    // The floating cursor and its menu.
    {"floatingCursor", "cursor"},
    {"cursorGift", "menu/btn_1"},
    {"eventsPage", "menu/btn_2"},
    {"communityPage", "menu/btn_3"},
    // The port picture's buildings, by the building table's ids.
    {"captains", "building/1"},
    {"guild", "building/2"},
    {"science", "building/3"},
    {"shipyard", "building/4"},
    {"dock", "building/5"},
    {"refinery", "building/6"},
    {"aircraftCentre", "building/7"},
    // The first-open notices and the old package's download offer.
    {"paperAtlasNotice", "notice/OwnedPaper"},
    {"captainAtlasNotice", "notice/OwnedCap"},
    {"medalAtlasNotice", "notice/OwnedMedal"},
    {"precisionGearNotice", "notice/OwnedJG"},
    {"formationNotice", "notice/OwnedFormation"},
    {"captainsNotice", "notice/JianZhang"},
    {"talentNotice", "notice/Telent"},
    {"downloadGift", "notice/download"},
    // What runs at each build of the screen and stands nowhere.
    {"firstGameTime", ""},
    {"recentRoles", ""},
};

}  // namespace

std::string_view homeOfferAt(std::string_view path) {
    if (path.empty()) return {};
    for (const Place& p : kPlaces)
        if (p.path == path) return p.offer;
    return {};
}

std::vector<std::string_view> homePlacesOf(std::string_view offer) {
    std::vector<std::string_view> out;
    for (const Place& p : kPlaces)
        if (p.offer == offer && !p.path.empty()) out.push_back(p.path);
    return out;
}

std::vector<std::string_view> homeOffers() {
    std::vector<std::string_view> out;
    for (const Place& p : kPlaces)
        if (std::find(out.begin(), out.end(), p.offer) == out.end()) out.push_back(p.offer);
    return out;
}

std::vector<std::string_view> homePlaces() {
    std::vector<std::string_view> out;
    for (const Place& p : kPlaces)
        if (!p.path.empty() && std::find(out.begin(), out.end(), p.path) == out.end()) out.push_back(p.path);
    return out;
}

const ports::HomeEntry* homeEntryAt(std::string_view path) {
    const std::string_view offer = homeOfferAt(path);
    return offer.empty() ? nullptr : ports::homeEntry(std::string(offer));
}

void openHomeEntryAt(std::string_view path) {
    if (const std::string_view offer = homeOfferAt(path); !offer.empty()) ports::openHomeEntry(std::string(offer));
}

bool homeEntryDotAt(std::string_view path) {
    const std::string_view offer = homeOfferAt(path);
    return !offer.empty() && ports::homeEntryDot(std::string(offer));
}

}  // namespace kh
