/*
 * Builds the stage list by joining the stage table, the comic flags stored on the device and the
 * server's progress, then keeps it current from single replies. Requests and replies share
 * operation numbers: 1 info, 2 comic, 3 battle or sweep, 4 stage reward, 5 buff. Battle, sweep and
 * buff requests remember their stage or choice, because the reply handlers apply those remembered
 * values. The queries at the end read only the list, so they find nothing before the first info
 * reply.
 */
#include "app/events/ActivityRiraruSystem.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/BoardKit.h"
#include "app/events/screens/BoardScreens.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CampaignTables.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/campaign/OilAttemptsOffer.h"
#include "app/ports/campaign/OilSupply.h"
#include "platform/Places.h"
#include "app/ports/Services.h"
#include "platform/KeyValueStore.h"

namespace kh {

namespace {

// Reads entry k, counted from 1, as a number; a list that is too short or text that does not parse
// gives 0 instead of an exception.
double riraruNumber(const std::vector<std::string>& list, std::size_t k) {
    if (list.size() < k) return 0;
    try {
        return std::stod(list[k - 1]);
    } catch (...) {
        return 0;
    }
}

void riraruSend(int opt, int stage = 0, int buff = 0, int sweep = 0) {
    scenekit::send([=](SocketSender& s) { s.DceRiraruOpt(opt, stage, buff, sweep); });
}

}  // namespace

// The user id is part of the key, so accounts on the same device keep separate comic flags.
std::string ActivityRiraruSystem::comicKey(int stage) {
    const std::string uid = IODefines::instance().uid;
    return "RIRARU_" + uid + "_" + std::to_string(stage);
}

const ActivityRiraruSystem::Stage* ActivityRiraruSystem::stage(int id) const {
    auto it = stageList.find(id);
    return it == stageList.end() ? nullptr : &it->second;
}

void ActivityRiraruSystem::OpenPanel() {
    ifOpenPanel = true;
    riraruSend(1);
}

void ActivityRiraruSystem::RequestRefresh() { riraruSend(1); }

void ActivityRiraruSystem::RequestChallenge(int stage) {
    fightStageId = stage;
    riraruSend(3, stage);
}

bool ActivityRiraruSystem::RequestChallengeTwice() {
    // Repeats the stage of the last RequestChallenge, and returns true only if the battle request
    // was made. Oil is checked before the win limit, so a player short of oil gets an oil screen
    // even when the stage has no wins left.
    const Stage* s = stage(fightStageId);
    if (!s) return false;
    const int oil = PlayerOptData::instance().getOil();
    if (oil < s->costOil) {
        // Holding the oil item decides which of the two screens is offered.
        if (ports::Services::get().getItemCount(kOilItem) > 0)
            places::open(ports::OilAttemptsOffer{.kind = 3});
        else
            places::open(ports::OilSupply{.from = 1});
        return false;
    }
    if (s->serverData.winnum >= kMostWins) {
        reply::toast("panel_activity_riraru_res_13");
        return false;
    }
    RequestChallenge(fightStageId);
    return true;
}

void ActivityRiraruSystem::RequestSweep(int stage) {
    sweepStageId = stage;
    riraruSend(3, stage, 0, 1);
}

void ActivityRiraruSystem::RequestGetReward(int stage) { riraruSend(4, stage); }

void ActivityRiraruSystem::RequestChooseBuff(int stage, int buff) {
    chosenBuff = buff;
    riraruSend(5, stage, buff);
}

void ActivityRiraruSystem::RequestRiraruComic(int stage) { riraruSend(2, stage); }

void ActivityRiraruSystem::RequestRiraruRankList() {
    scenekit::send([](SocketSender& s) { s.GetRankList(kRankType); });
}

void ActivityRiraruSystem::rebuild(const msg::SecondWolrdActivity& info) {
    stageList.clear();
    auto* store = platform::KeyValueStore::find();
    for (const auto& [id, row] : CartoonstageDataLib::getData()) {
        // A row id of 0 marks no stage and is skipped.
        if (!row || row->roundid == 0) continue;
        Stage s;
        s.id = row->roundid;
        s.chapter = row->chapter;
        s.costOil = row->CostOil;
        s.buff1.assign(row->buff1.begin(), row->buff1.end());
        s.buff2.assign(row->buff2.begin(), row->buff2.end());
        if (store) {
            const std::string v = store->getStringForKey(comicKey(s.id));
            try {
                std::size_t used = 0;
                // The whole text must read as the number 1: "1" and "1.0" count, while "1x" parses
                // as 1 but uses only one of its two characters and is refused. An empty value is
                // ruled out first.
                s.ifShowComic = !v.empty() && std::stod(v, &used) == 1.0 && used == v.size();
            } catch (...) {
                s.ifShowComic = false;
            }
        }
        stageList[s.id] = std::move(s);
    }
    MaxChapter = 1;
    // Stage ids are chapter * 100 + number, so 100 lies just before the first stage, 101, and
    // means nothing has been won yet.
    MaxStageIndex = 100;
    for (const auto& e : info.stagelist()) {
        auto it = stageList.find(e.stageindex());
        // Progress for a stage the table does not have is dropped.
        if (it == stageList.end()) continue;
        if (e.stageindex() > MaxStageIndex && e.winnum() > 0) MaxStageIndex = e.stageindex();
        it->second.serverData.state = e.boxaccepted();
        it->second.serverData.buff = e.buffchose();
        it->second.serverData.winnum = e.winnum();
        // Follows the last matched entry in the list, won or not, unlike MaxStageIndex, which
        // needs a win.
        MaxChapter = it->second.chapter;
    }
    // Stage 10 ends a chapter, so winning it moves on to the next: with chapter 1 listed up to a
    // won 110, MaxChapter goes from 1 to 2 and MaxStageIndex becomes 200, just before 201. From
    // kLastChapterStart on there is no such step.
    if (MaxStageIndex % 100 == 10 && MaxStageIndex < kLastChapterStart) {
        MaxChapter += 1;
        MaxStageIndex = MaxChapter * 100;
    }
    for (int id : info.cartoonplayed()) {
        auto it = stageList.find(id);
        if (it != stageList.end()) it->second.serverData.cartoon = 1;
    }
    myRank = info.rank();
    myScore = info.score();
}

void ActivityRiraruSystem::DealData(const msg::DseSndWorldOpt& pkg) {
    if (pkg.result() != 0) return ShowError(pkg.result());
    switch (pkg.opt()) {
        case 1:
            rebuild(pkg.sndworldinfo());
            // Only a request made through OpenPanel opens the screen; a plain refresh just renews
            // the data.
            if (ifOpenPanel) {
                ifOpenPanel = false;
                ActivityRiraruPanel::open();
            }
            return;
        case 2: {
            auto it = stageList.find(pkg.stage());
            if (it != stageList.end()) it->second.canShowComic = true;
            ActivityRiraruComicPanel::open(pkg.stage(), false);
            ActivityRiraruPanel::refreshPanel();
            return;
        }
        case 3:
            // Sweep wins are left out here because showSweepResult counts them; counting both
            // would add two wins for one sweep.
            if (pkg.win() == 1 && pkg.sweep() != 1) {
                auto it = stageList.find(fightStageId);
                if (it != stageList.end()) it->second.serverData.winnum += 1;
            }
            return;
        case 4:
            reply::toast("panel_mail_txt_wind_1");
            // The state is changed before the three screens are refreshed, so they can draw the
            // reward as taken.
            SetStageRewardGet(pkg.stage());
            ActivityRiraruRewardPanel::refreshPanel(pkg.stage());
            ActivityRiraruStagePanel::StageFresh();
            ActivityRiraruPanel::refreshPanel();
            return;
        case 5: {
            reply::toast("panel_activity_riraru_buff_2");
            auto it = stageList.find(pkg.stage());
            // The buff comes from the request, not the reply, so it is applied only once the
            // server has accepted it.
            if (it != stageList.end()) it->second.serverData.buff = chosenBuff;
            ActivityRiraruChooseBuffPanel::closePanelByOther();
            ActivityRiraruStagePanel::StageFresh();
            ActivityRiraruPanel::refreshPanel();
            return;
        }
        default: return;
    }
}

void ActivityRiraruSystem::showSweepResult(const msg::DseBattleStartBySweep& sweep) {
    // A sweep without battles adds no win and opens no result.
    if (sweep.battlelist_size() == 0) return;
    auto it = stageList.find(sweepStageId);
    if (it != stageList.end()) it->second.serverData.winnum += 1;
    ActivityRiraruStagePanel::StageFresh();
    RiraruSweepResultPanel::open(sweep);
}

void ActivityRiraruSystem::ShowError(int code) {
    if (code >= 1 && code <= kHighestCode) reply::toastCode("panel_activity_riraru_res_", code);
}

int ActivityRiraruSystem::GetIfChosenBuff() const {
    // Finds a stage that has been won but has no buff chosen; 0 means there is none.
    for (const auto& [id, s] : stageList)
        if (s.serverData.winnum > 0 && s.serverData.buff == 0) return id;
    return 0;
}

ActivityRiraruSystem::BuffTotal ActivityRiraruSystem::GetBuffTotal() const {
    BuffTotal t;
    for (const auto& [id, s] : stageList) {
        // A stage whose first buff list is not exactly an id and an amount is skipped, even if the
        // second buff was chosen.
        if (s.buff1.size() != 2) continue;
        if (s.serverData.buff == 1) {
            // Amounts add up while the id is simply overwritten: chosen lists of 3, 10 and 3, 15
            // give a total of 25 with id 3.
            t.first += riraruNumber(s.buff1, 2);
            t.firstId = static_cast<int>(riraruNumber(s.buff1, 1));
        } else if (s.serverData.buff == 2) {
            t.second += riraruNumber(s.buff2, 2);
            t.secondId = static_cast<int>(riraruNumber(s.buff2, 1));
        }
    }
    return t;
}

bool ActivityRiraruSystem::GetIfShowRedPotByChapter(int chapter) const {
    // Dividing the id by 100 gives the chapter, so 205 belongs to chapter 2. State 1 is a reward
    // waiting to be claimed; SetStageRewardGet moves it to 2.
    for (const auto& [id, s] : stageList)
        if (id / 100 == chapter && s.serverData.state == 1) return true;
    return false;
}

bool ActivityRiraruSystem::GetCanShowComicByStageId(int id) const {
    const Stage* s = stage(id);
    if (!s) return false;
    // The first stage, a comic already played and a stage already won need no look at the stage
    // before.
    if (id == 101 || s->serverData.cartoon == 1 || s->serverData.winnum > 0) return true;
    // The first stage of a chapter follows stage 10 of the one before: 201 gives (2 - 1) * 100 +
    // 10 = 110, while 205 gives 204. If that stage is not in the list, the answer is false.
    const int previous = id % 100 == 1 ? (id / 100 - 1) * 100 + 10 : id - 1;
    const Stage* p = stage(previous);
    return p && p->serverData.winnum > 0;
}

void ActivityRiraruSystem::SetStageRewardGet(int id) {
    auto it = stageList.find(id);
    if (it != stageList.end()) it->second.serverData.state = 2;
}

}  // namespace kh
