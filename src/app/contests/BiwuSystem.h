#pragma once
// The weekly tournament as the server last told it: the main data (state,
// sign-up, fights and purchases left, score, rank, the champions and the
// offered players), the foes for revenge, the ranking and the hall of honour.
// The open flag makes the next data reply open the tournament screen; the
// silent-refresh flag makes it only store the data. The tournament opens to
// players of level 40 a week after the server opened. Nothing is stored on disk.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "arena.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class BiwuSystem : public Module<BiwuSystem> {
public:
    static constexpr int kLevel = 40;
    static constexpr int kClosedState = 4;  // the tournament is closed; its data is not stored

    // Sends the data request with the open flag set, then the ranking on
    // Sunday from 23:00 (server time) or the data once more at other times.
    void StarBiwuSystem();
    // The data reply (see the reply table): stores, opens or refreshes.
    void onData(const msg::DseChallengeDataRequest& pkg);
    // Stores the main data, then opens, refreshes or stays silent.
    void openBiwuPanel(const msg::DseChallengeDataRequest& pkg);
    // Once a second: the silent refreshes of Saturday 09:00:00, every
    // midnight and Sunday 23:00:00, server time.
    void tick();

    // The gate of the hub's card: (open, the refusal's text).
    std::pair<bool, std::string> getBiwuCanUse(bool withState = false) const;
    // The gate of the cross-server activity list.
    bool getCanUse() const;
    // Red dots: sign-up, fights left, worship.
    bool BaoMingCanUse() const;
    bool LastFightCountCanUse() const;
    bool MoBaiCanUse() const;

    const msg::DseChallengeDataRequest* getBiwuMainData() const { return main_ ? &*main_ : nullptr; }
    bool getBiwuPanelFlag() const { return openFlag.isSet(); }

    // Single fields of the main data; nothing while there is none.
    void setBiwuMainDataCoolingTime(int time, bool refresh);
    void setBiwuMainDatachallengetime(int n);
    void setBiwuMainDatachallengetimeOne();
    void setBiwuMainDataRefreshTime(int time);
    void setWorship(bool v);
    void setSignUp(bool v);
    void setScore(int n);
    void setRank(int n);
    void setBuyTimes();
    bool ifCoolRefresh() const { return coolRefresh_; }

    void setEnemyData(const google::protobuf::RepeatedPtrField<msg::ChallengeEnemyData>& list);
    const std::vector<msg::ChallengeEnemyData>& getEnemyData() const { return enemies_; }
    void setRankData(const google::protobuf::RepeatedPtrField<msg::ChallengeChampionData>& list);
    const std::vector<msg::ChallengeChampionData>& getRankData() const { return rank_; }
    void setBWPlayerData(const google::protobuf::RepeatedPtrField<msg::ChallengeChampionData>& list);
    const std::vector<msg::ChallengeChampionData>& getBWPlayerData() const { return players_; }
    void setRYDTData(const google::protobuf::RepeatedPtrField<msg::ChallengeChampionData>& list);
    const std::vector<msg::ChallengeChampionData>& getRYDTData() const { return honour_; }
    void setRYDTPanleType(int grade) { honourGrade_ = grade; }
    struct CurPlayer {
        std::string name;
        int reg = 0;
    };

    reply::OneShot openFlag;
    bool IsForFreshData = false;

private:
    msg::DseChallengeDataRequest* mainData() { return main_ ? &*main_ : nullptr; }
    std::optional<msg::DseChallengeDataRequest> main_;  // a copy, never the registry's object
    bool coolRefresh_ = false;
    std::vector<msg::ChallengeEnemyData> enemies_;
    std::vector<msg::ChallengeChampionData> rank_, players_, honour_;
    int honourGrade_ = 0;
    std::optional<CurPlayer> cur_;
    long long lastTick_ = -1;
};

}  // namespace kh
