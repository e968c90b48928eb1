#pragma once
// The campaign's unlock show and story talks: whether the map must play the
// unlock of the next campaign when a campaign battle ends, the show itself,
// and the one-time talks of campaigns and stages. What was shown is kept per
// player and device in the key-value store, so each plays once.
//
// Storage keys join the user id and the numbers with "_" and end with the
// flag's name ("<uid>_<area>_<campaign>_<index>_CampaignLock"). Keys written
// by earlier builds joined the parts with nothing between them, so area 1 /
// campaign 12 and area 11 / campaign 2 (and user ids the same way) shared a
// key; such an old key is still read once, and the flag is then written
// under its new key.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/models/MainStageOptData.h"
#include "engine/Node.h"
#include "platform/ModuleSet.h"
#include "world.pb.h"

namespace kh {

class UnlockSystem : public Module<UnlockSystem> {
public:
    // ---- storage flags ----
    enum class Flag { CampaignLock, SpecialCampaignLock, CampaignTalk, StageTalk };
    // The key of a flag for the logged-in player: parts are the numbers of the
    // flag (area, campaign, index / elite id / campaign / stage id).
    static std::string key(Flag f, const std::vector<long long>& parts);
    // The same parts written one after another, as earlier builds stored them.
    static std::string oldKey(Flag f, const std::vector<long long>& parts);
    static bool isWritten(Flag f, const std::vector<long long>& parts);
    // Writes "true" unless the flag is written already.
    static void write(Flag f, const std::vector<long long>& parts);
    static std::vector<long long> stageParts(long long stageId);

    void LocalAddCampaignLock(const std::vector<int>& stageIds);
    void LocalAddSpecialCampaignLock(const google::protobuf::RepeatedPtrField<msg::StageData>& records);
    void LocalAddCampaignTalk(const std::vector<int>& stageIds);
    void LocalAddCampaignTalk_Current(int campaign);
    void LocalAddStageTalk(const std::vector<MainStageOptData::Entry>& entries);
    void LocalAddStageTalk_Current(int stageId);
    bool Campaign_Talk_Check(int campaign) const;
    bool Stage_Talk_Check(int stageId) const;
    static bool campaignHasTalk(int campaign);
    static bool stageHasTalk(int stageId);

    // ---- talks ----
    struct Talk {
        std::vector<std::string> pictures;  // "1" the adviser, else the player
        std::vector<std::string> lines;
    };
    static Talk campaignTalk(int campaign);
    static Talk stageTalk(int stageId);
    void Campaign_talk(int campaign, std::function<void()> done);
    void Stage_talk(int stageId, std::function<void()> done);
    // The open talk overlay (tests walk it); nullptr when none plays.
    engine::Node* talkOverlay() const { return overlay_.get(); }
    int talkLine() const { return line_; }

    // ---- unlock decisions ----
    bool SectionUnlockShow();
    bool SpecialSectionUnlockShow();
    // The map's locked look of the campaign that unlocks, and the show.
    void addGrayPic();
    void CampaignUnlockAnimation();
    // The campaign whose icon the unlock show flies, with its name and place.
    void setCampaignIcon(int campaign);
    // The flag that an unlock show waits on the map (kept with the map's data).
    static bool campaignOpen();
    static void setCampaignOpen(bool v);

    // An elite stage's battle asked for: the stage is kept (the unlock show
    // opens the next one), then the battle asked for.
    static void startEliteBattle(int stage);

    std::optional<int> StageId, NextStageID, specialStageId;
    bool nextStageFight = false;  // the battle was started by the result's next-stage button
    int StageCount = 0;
    bool BattleWin = false;
    std::string campaign_name;
    int campaignIcon = 0;
    float iconX = 0, iconY = 0;

private:
    bool tutorialKeepsPanel() const;
    void playTalk(Talk talk, std::function<void()> done, engine::Node* parent);
    void showLine();

    engine::Node::Ptr overlay_;
    Talk talk_;
    int line_ = 0;
    std::function<void()> done_;
};

}  // namespace kh
