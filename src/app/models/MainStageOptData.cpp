/*
 * Joins server stage records with table rows for three views: one campaign's list, the index of
 * all reported normal stages, and the elite map keyed by the last three digits of the stage id.
 * Each process call rebuilds its own view from nothing, and lookups and reward marks then work on
 * that view. An entry without a server record stands for a stage not yet won. The views hold
 * entries by value, so a change in one does not reach another.
 */
#include "app/models/MainStageOptData.h"

#include <string>

#include "app/models/needs/CampaignNeeds.h"
#include "platform/Log.h"

namespace kh {

// The id carries the campaign between its leading two and last two digits: 340512 gives 3405 and
// then 5. Ids above 349913 have a three-digit campaign, so 3410001 gives 34100 and then 100.
int MainStageOptData::campaignOfStage(int id) { return id <= 349913 ? (id / 100) % 100 : (id / 100) % 1000; }

// Follows the table order and stops after the first stage without a record. With five rows and the
// first two won, the list holds rows 1 and 2, row 3 open to fight and row 4 locked. The returned
// reference shows the member itself, so the next call changes what it refers to.
const std::vector<MainStageOptData::Entry>& MainStageOptData::processData(
    int campaign, const google::protobuf::RepeatedPtrField<msg::StageData>& list) {
    campaign_.clear();
    const auto rows = tables().StageDataLib_getStageListByCampaign(campaign);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::optional<msg::StageData> record;
        for (const auto& r : list) {
            if (r.stageid() == rows[i].id) record = r;  // the last one wins
        }
        const bool won = record.has_value();
        campaign_.push_back(Entry{rows[i], std::move(record), false});
        if (!won) {
            if (i + 1 < rows.size()) campaign_.push_back(Entry{rows[i + 1], std::nullopt, true});
            break;
        }
    }
    return campaign_;
}

void MainStageOptData::processALLData(const google::protobuf::RepeatedPtrField<msg::StageData>& list) {
    all_.clear();
    for (const auto& r : list) {
        const auto row = tables().StageDataLib_getDataById(r.stageid());
        if (!row) {
            platform::logError("##########Error:Stage is not found, id:" + std::to_string(r.stageid()));
            continue;
        }
        all_.push_back(Entry{*row, r, false});
    }
}

// The next campaign is taken from the last record, so the list must arrive in ascending order. If
// it ends with 100004 and c is 6, campaign 5 is added without a record and returned; if c is 4,
// nothing is added and 4 is returned. With an empty list and c at 0, the map stays empty and the
// number is 0.
std::pair<const MainStageOptData::EliteMap&, int> MainStageOptData::processSpecialData(
    int c, const google::protobuf::RepeatedPtrField<msg::StageData>& list) {
    elite_.clear();
    int next = 0;
    const auto& t = tables();
    for (const auto& r : list) {
        const auto row = t.StageSpecialDataLib_getDataById(r.stageid());
        if (!row) {
            platform::logError("StageSepcialData is nil, id:" + std::to_string(r.stageid()));
            continue;
        }
        next = r.stageid() % 1000;
        elite_[next] = Entry{*row, r, false};
    }
    if (!list.empty()) {
        const int tNext = list[list.size() - 1].stageid() % 1000 + 1;
        if (tNext <= c) {
            next = tNext;
            if (const auto row = t.StageSpecialDataLib_getDataById(tNext + 100000)) {
                elite_[tNext] = Entry{*row, std::nullopt, false};
            } else {
                platform::logError("StageSepcialData is nil, id:" + std::to_string(tNext + 100000));
            }
        }
    } else if (c > 0) {
        next = 1;
        if (const auto first = t.StageSpecialDataLib_getFirstData()) {
            elite_[first->id % 1000] = Entry{*first, std::nullopt, false};
        }
    }
    return {elite_, next};
}

int MainStageOptData::getSpecialCount(int campaign) const {
    auto it = elite_.find(campaign);
    if (it == elite_.end() || !it->second.serverData) return 0;
    return it->second.serverData->todaycount();
}

// The pointer leads into the vector and is valid only until the next processALLData.
MainStageOptData::Entry* MainStageOptData::getNormalstageOptBy(int stageId) {
    for (auto& e : all_) {
        if (e.baseData.id == stageId) return &e;
    }
    return nullptr;
}

MainStageOptData::Entry* MainStageOptData::getCampaignEntry(int stageId) {
    for (auto& e : campaign_) {
        if (e.baseData.id == stageId) return &e;
    }
    return nullptr;
}

void MainStageOptData::setNormalIfTakenAwardById(int stageId) {
    if (auto* e = getNormalstageOptBy(stageId); e != nullptr && e->serverData) e->serverData->set_iftakenaward(2);
}

void MainStageOptData::setSpecialTakenAward(int eliteStageId) {
    for (auto& [campaign, e] : elite_)
        if (e.baseData.id == eliteStageId && e.serverData) e.serverData->set_iftakenaward(2);
}

// Campaign progress is checked before the win. If the last stage is 340512, the middle digits give
// 5; if stage 340513 exists in the table, campaign 5 is unfinished and k becomes 4, so elite
// 100005 yields CampaignNotCompleted even when it has a record.
MainStageOptData::SpeWin MainStageOptData::IsWinSpeStage(int eliteId) const {
    bool won = false;
    for (const auto& [campaign, e] : elite_) {
        if (e.serverData && e.baseData.id == eliteId) won = true;
    }
    const int L = modelneeds::Campaign::get().getLastStagaID();
    const std::string text = std::to_string(L);
    const int digits = text.size() > 4 ? std::stoi(text.substr(2, text.size() - 4)) : 0;
    const bool unfinished = tables().StageDataLib_getDataById(L + 1).has_value();
    const int k = unfinished ? digits - 1 : digits;
    if (eliteId - 100000 > k) return SpeWin::CampaignNotCompleted;
    return won ? SpeWin::Won : SpeWin::NotWon;
}

// The next elite stage sits in the map without a record, so it counts as open here although it is
// not won.
bool MainStageOptData::SpeNextIsOpen(int eliteId) const {
    for (const auto& [campaign, e] : elite_) {
        if (e.baseData.id == eliteId) return true;
    }
    return false;
}

}  // namespace kh
