#pragma once
// The campaign stages: the stage list of one normal campaign (won stages, the
// next to fight, a locked preview), the index of every normal stage record,
// and the elite map (one elite stage per campaign). The normal list and the
// elite map are kept apart, so reading one mode never hides the other.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/models/tables/ModelTables.h"
#include "platform/ModuleSet.h"
#include "world.pb.h"

namespace kh {

class MainStageOptData : public Module<MainStageOptData> {
public:
    struct Entry {
        StageRow baseData;
        std::optional<msg::StageData> serverData;  // none: not won
        bool isLock = false;
    };
    enum class SpeWin { Won, NotWon, CampaignNotCompleted };
    using EliteMap = std::map<int, Entry>;

    const std::vector<Entry>& processData(int campaign, const google::protobuf::RepeatedPtrField<msg::StageData>& list);
    void processALLData(const google::protobuf::RepeatedPtrField<msg::StageData>& list);
    // The elite map and the number of the next elite campaign.
    std::pair<const EliteMap&, int> processSpecialData(int latestCampaign,
                                                       const google::protobuf::RepeatedPtrField<msg::StageData>& list);
    int getSpecialCount(int campaign) const;
    Entry* getNormalstageOptBy(int stageId);
    // The entry of that stage in the open campaign's list, or nullptr.
    Entry* getCampaignEntry(int stageId);
    void setNormalIfTakenAwardById(int stageId);
    // Marks the elite entry of that elite stage id claimed (iftakenaward 2).
    void setSpecialTakenAward(int eliteStageId);
    SpeWin IsWinSpeStage(int eliteId) const;
    bool SpeNextIsOpen(int eliteId) const;
    const EliteMap& getSpecialList() const { return elite_; }
    const std::vector<Entry>& getCampaignList() const { return campaign_; }
    const std::vector<Entry>& getAllStageList() const { return all_; }

    static int campaignOfStage(int stageId);

private:
    std::vector<Entry> campaign_;
    EliteMap elite_;
    std::vector<Entry> all_;
};

}  // namespace kh
