// The queries of the stage tables.
#include <algorithm>
#include <functional>

#include "app/tables/StageTables.h"
#include "app/tables/TableRegistry.h"
#include "app/models/PlayerOptData.h"
#include "app/models/needs/CampaignNeeds.h"
#include "app/shell/core/Alerts.h"
#include "app/models/needs/RequestsNeeds.h"
#include "app/shell/core/GameTimer.h"
#include "platform/Log.h"

namespace kh {

namespace {

// The largest id read with a two-digit campaign: area 34, campaign 99, stage 13.
constexpr long long LAST_TWO_DIGIT_CAMPAIGN_ID = 349913;

// Whether the area table has a row of that area; it is looked up by name, as
// the area table is a class of the other half of the tables.
bool areaExists(int area) {
    const auto* info = library::allTables().find("AreaDataLib");
    // Without a registered area table the answer is no, which keeps getCurrentActiveArea() on the
    // current area.
    if (info == nullptr) return false;
    // The lookup by name yields a registry entry whose rows may not be loaded yet, so they are
    // loaded before the key is tested.
    if (!info->isLoaded()) info->processData(library::configDir(), info->file, nullptr);
    return info->hasKey(area);
}

// Copies the shared row pointers, not the rows, and sorts them by fileLine. Row types must have
// that field filled by their schema; rows with equal lines keep the order of the map.
template <class Row>
std::vector<std::shared_ptr<const Row>> inFileOrder(const library::RowMap<int, Row>& rows) {
    std::vector<std::shared_ptr<const Row>> out;
    out.reserve(rows.size());
    for (const auto& [key, row] : rows) out.push_back(row);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->fileLine < b->fileLine; });
    return out;
}

}  // namespace

// ---------------------------------------------------------------- StageDataLib

StageDataLib::StageInfo StageDataLib::getAreaIdById(long long id) {
    // 110713 splits into area 11, campaign 7, stage 13.
    if (id <= LAST_TWO_DIGIT_CAMPAIGN_ID)
        return {static_cast<int>(id / 10000), static_cast<int>(id / 100 % 100), static_cast<int>(id % 100)};
    // Here the campaign takes three digits: 3510001 splits into area 35, campaign 100, stage 1.
    return {static_cast<int>(id / 100000), static_cast<int>(id / 100 % 1000), static_cast<int>(id % 100)};
}

// The campaign number picks the layout, as no id exists yet to compare with the limit. Area 11,
// campaign 7, stage 13 gives 110713; area 35, campaign 100, stage 1 gives 3510001. The LL factors
// keep the arithmetic in 64 bits.
long long StageDataLib::getIdByInfo(int area, int campaign, int stage) {
    if (campaign >= 100) return area * 100000LL + campaign * 100LL + stage;
    return area * 10000LL + campaign * 100LL + stage;
}

// File order is what gives the results their meaning: it sets the first stage, and the campaign
// that ends up at the back of an area's list is the one checkCampainIsLast() treats as last.
void StageDataLib::afterLoad(const Map& rows, Derived& d) {
    for (const auto& row : inFileOrder(rows)) {
        if (!d.first) d.first = row;
        const auto info = getAreaIdById(row->id);
        auto& campaigns = d.areaCampaigns[info.area];
        // A campaign has many stage rows, but it may enter its area's list only once.
        if (std::find(campaigns.begin(), campaigns.end(), info.campaign) == campaigns.end())
            campaigns.push_back(info.campaign);
        // The campaign number alone is enough as a key because campaigns are counted across all
        // areas.
        d.campaignStages[info.campaign].push_back(row);
    }
}

// Returns a pointer into the derived data, not a copy; null means the area has no stages.
const std::vector<int>* StageDataLib::getCampaignListByArea(int area) {
    const auto& lists = derived().areaCampaigns;
    auto it = lists.find(area);
    return it == lists.end() ? nullptr : &it->second;
}

const std::vector<StageDataLib::Ptr>* StageDataLib::getStageListByCampaign(int campaign) {
    const auto& lists = derived().campaignStages;
    auto it = lists.find(campaign);
    return it == lists.end() ? nullptr : &it->second;
}

std::optional<int> StageDataLib::getAreaByCampaign(int campaign) {
    // Areas are tried in ascending order, so the lowest area that lists the campaign is returned.
    for (const auto& [area, campaigns] : derived().areaCampaigns)
        if (std::find(campaigns.begin(), campaigns.end(), campaign) != campaigns.end()) return area;
    return std::nullopt;
}

bool StageDataLib::checkCampainIsLast(int area, int campaign) {
    const auto* list = getCampaignListByArea(area);
    if (list == nullptr) {
        platform::logLine(platform::LogLevel::Info, "##########Error:AreaID is not Exist, id:" + std::to_string(area));
        return false;
    }
    // Last means last to appear in the file, which need not be the highest number.
    return !list->empty() && list->back() == campaign;
}

int StageDataLib::getCurrentActiveArea(int area, int campaign) {
    // The area table is consulted only once the campaign has proved to be the last one.
    if (checkCampainIsLast(area, campaign) && areaExists(area + 1)) return area + 1;
    return area;
}

// A campaign counts as existing when its stage 1 has a row. From area 11, campaign 7, it tries
// 110801 and then 120801: the campaign number goes up by one even when the area changes.
std::optional<std::pair<int, int>> StageDataLib::getNextInfoByCurrent(int area, int campaign) {
    if (get(getIdByInfo(area, campaign + 1, 1))) return std::pair{area, campaign + 1};
    if (get(getIdByInfo(area + 1, campaign + 1, 1))) return std::pair{area + 1, campaign + 1};
    return std::nullopt;
}

std::pair<int, int> StageDataLib::getAreaAllStarByCampaign(int campaign) {
    const auto* stages = getStageListByCampaign(campaign);
    if (stages == nullptr) return {0, 0};
    auto& won = modelneeds::Campaign::get();
    const auto stars = won.getStarList();
    const int last = won.getLastStagaID();
    int earned = 0;
    for (const auto& row : *stages) {
        // Stages beyond the last cleared one earn nothing but still count towards the possible
        // total. The comparison relies on ids growing with progress.
        if (row->id > last) continue;
        auto it = std::find_if(stars.begin(), stars.end(), [&](const auto& s) { return s.first == row->id; });
        // A cleared stage without a star record counts as a full 3. With three stages, two of them
        // cleared and one of those recorded with 2 stars, the result is 5 of 9.
        earned += it == stars.end() ? 3 : it->second;
    }
    return {earned, 3 * static_cast<int>(stages->size())};
}

std::pair<int, int> StageDataLib::getAreaAllStarByArea(int area) {
    std::pair<int, int> sum{0, 0};
    // An area without stages leaves the sum at 0 of 0.
    if (const auto* campaigns = getCampaignListByArea(area)) {
        for (int c : *campaigns) {
            auto [earned, possible] = getAreaAllStarByCampaign(c);
            sum.first += earned;
            sum.second += possible;
        }
    }
    return sum;
}

namespace {
// Finds the row by its starRewardFlag, which may sit under a different campaign than the one asked
// for.
StageDataLib::Ptr starRewardRow(int campaign) {
    StageDataLib::Ptr match;
    for (const auto& [c, stages] : StageDataLib::derived().campaignStages) {
        for (const auto& row : stages) {
            if (row->starRewardFlag == campaign && row->starReward > 0) {
                match = row;
                // Leaves only the inner loop. If several campaigns hold a matching row, the one
                // with the highest campaign number wins; within a campaign it is the first in file
                // order.
                break;
            }
        }
    }
    return match;
}
}  // namespace

int StageDataLib::getGiftIdByCampaignId(int campaign) {
    // Uses the same search as getStageIdByCampaignId(), so the gift and the stage id belong to one
    // row.
    auto row = starRewardRow(campaign);
    return row ? row->starReward : 0;
}

int StageDataLib::getStageIdByCampaignId(int campaign) {
    auto row = starRewardRow(campaign);
    return row ? row->id : 0;
}

// ---------------------------------------------------------------- StageSpecialDataLib

void StageSpecialDataLib::afterLoad(const Map& rows, Derived& d) {
    auto ordered = inFileOrder(rows);
    // An empty table leaves first null, and getFirstData() then returns null.
    if (!ordered.empty()) d.first = ordered.front();
}

int StageSpecialDataLib::getCampaignIdBySpecialId(long long id) {
    std::string text = std::to_string(id);
    // Ids of up to three digits are used whole. 100012 is cut to 012, which reads as 12.
    if (text.size() > 3) text = text.substr(text.size() - 3);
    return static_cast<int>(library::toint(text));
}

StageSpecialDataLib::Ptr StageSpecialDataLib::getDataByCampaignId(int campaign) {
    Ptr found;
    forEachRow([&](const Ptr& row) {
        // The division accepts ids from 100000 to 109999 and so keeps out the other modes' stages
        // in this table. The first match is kept, as the walk goes on through the remaining rows.
        if (!found && row->id / 10000 == 10 && row->id % 1000 == campaign) found = row;
    });
    return found;
}

namespace {
StageSpecialDataLib::Ptr specialStarRewardRow(int campaign, bool log) {
    StageSpecialDataLib::Ptr found;
    StageSpecialDataLib::forEachRow([&](const StageSpecialDataLib::Ptr& row) {
        // Once a row is found, the remaining rows are passed over without being logged.
        if (found || row->starRewardFlag != campaign) return;
        // Logging comes before the reward test, so rows that carry the flag but no reward show up
        // too.
        if (log)
            platform::logLine(platform::LogLevel::Info, "starRewardFlag:" + std::to_string(row->starRewardFlag) +
                                                            ", id:" + std::to_string(row->id) +
                                                            ", starReward:" + std::to_string(row->starReward));
        if (row->starReward > 0) found = row;
    });
    return found;
}
}  // namespace

int StageSpecialDataLib::getGiftIdByCampaignId(int campaign) {
    auto row = specialStarRewardRow(campaign, false);
    return row ? row->starReward : 0;
}

int StageSpecialDataLib::getStageIdByCampaignId(int campaign) {
    auto row = specialStarRewardRow(campaign, true);
    return row ? row->id : 0;
}

// ---------------------------------------------------------------- developer's auto-sweep

namespace {
// Each timer runs one step and arms the next only if that step returns true, so the chain ends by
// itself.
void scheduleSweep() {
    GameTimer::after(StageDataLib::kSweepInterval, [] {
        if (StageDataLib::goSweep()) scheduleSweep();
    });
}
}  // namespace

StageDataLib::SweepState& StageDataLib::sweepState() {
    static SweepState state;
    return state;
}

void StageDataLib::sweepFromTo(int from, int /*to*/) {
    auto& s = sweepState();
    platform::logInfo("sweepFromTo start:" + std::to_string(from));
    s.queue.clear();
    for (const auto& [id, row] : getDataList()) {
        platform::logInfo("sweepFromTo stage:" + std::to_string(id));
        // Both ends of the id range are included, and only rows of type 1 qualify.
        if (row->type != 1 || id < kSweepFirstStage || id > from) continue;
        s.queue.insert(s.queue.end(), kSweepRepeats, id);
    }
    // Descending order keeps the repeats of a stage together. With type 1 stages 110713 to 110715
    // and from = 110715, the queue holds 60 entries, starting with 110715 twenty times.
    std::stable_sort(s.queue.begin(), s.queue.end(), std::greater<>());
    std::string list;
    for (int id : s.queue) list += (list.empty() ? "" : ",") + std::to_string(id);
    platform::logInfo("sweepFromTo queue:" + list);
    if (s.running) return;  // the running timer takes the new queue
    // Must be set before the first step runs, because goSweep() stops at once when it is false. It
    // also prevents a second timer chain.
    s.running = true;
    scheduleSweep();
}

bool StageDataLib::goSweep() {
    auto& s = sweepState();
    if (!s.running) return false;
    const int oil = PlayerOptData::instance().getOil();
    // position is 1-based, so it has passed the end once it exceeds the queue size. Oil must be at
    // least 26 to go on.
    if (oil <= 25 || s.position > s.queue.size()) {
        // The message appears only when oil ran short, not at the end of the queue, and only if an
        // Alerts object exists.
        if (auto* alerts = Alerts::find(); alerts && oil <= 25)
            alerts->Wind_Words("\xE5\x8E\x9F\xE6\xB2\xB9\xE5\xB7\xB2\xE8\x80\x97\xE5\xB0\xBD");
        s.running = false;
        return false;
    }
    modelneeds::Requests::get().enterSweepBattle(1, std::to_string(s.queue[s.position - 1]), 0, 2);
    // The position moves on as soon as the request is made, whatever its outcome.
    ++s.position;
    return true;
}

// ---------------------------------------------------------------- other stage tables

std::optional<std::string> PlayGameStageDataLib::getStageDataById(int id) {
    auto row = get(id);
    // An empty stage list is treated like an unknown mode, since front() needs at least one
    // element.
    if (!row || row->stage.empty()) return std::nullopt;
    return row->stage.front();
}

void StageWorldDataLib::afterLoad(const Map& rows, Derived& d) {
    // lastId starts at 0, which is also the result for an empty table.
    for (const auto& [id, row] : rows) d.lastId = std::max(d.lastId, id);
}

int StageWorldDataLib::getLastId() {
    const int last = derived().lastId;
    platform::logLine(platform::LogLevel::Info, "StageWorldDataLib lastId:" + std::to_string(last));
    return last;
}

int StageWorldCostDataLib::getCostByTime(int time) {
    auto row = get(time);
    return row ? row->cost : 0;
}

}  // namespace kh
