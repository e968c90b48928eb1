#pragma once
// The tutorial's side of ports::Tutorial: what other features and the reply
// table ask of the guided tutorial (TutorialSystem, TutorialCheckpoints,
// TutorialMarks) and of the first-start demo (DemoSystem, ChooseSystem).
// Added and bound by addDemoModules, the first of the tutorial's adders in
// the module order; each operation reaches the module it needs when it runs,
// and does nothing while that module is absent.

#include <functional>
#include <string>

#include "app/ports/Tutorial.h"
#include "platform/ModuleSet.h"

namespace kh {

class TutorialContract final : public Module<TutorialContract>, public ports::Tutorial {
public:
    bool isRun() override;
    void RunStep() override;
    void battleStarted() override;
    void battleOver() override;
    void init() override;
    void CleanPanel() override;
    void arenaShown() override;
    void campaignAreaShown() override;
    void stagesShown() override;
    void limitWarClaimed() override;
    void addTutorialResources() override;

    void SetGuideStep15(const std::string& stage, int type, int rank) override;
    void SetGuideStep19(int id, int mode, bool tencount, int step) override;
    void SetGuideStep23(int id, const std::string& name, int step) override;
    void SetGuideStep27(const std::string& id, int pos, int step) override;
    void SetGuideStep34_48_64_78(int type, int target, int rank, int step) override;
    void SetGuideStep41(const std::string& id, bool all, int step) override;
    void SetGuideStep58(const std::string& id, int pos, int step) override;
    void SetGuideStep65_66_71(const std::string& ship, int skill, bool restore, int step) override;
    void SetGuideStep82(const std::string& id, bool all, int step) override;
    void SetGuideStep93(int type, const std::string& target, int rank, int selfRank, int step) override;
    void SetGuideStep150(const std::string& id, int type, int step) override;
    void WebMark(const std::string& key, const std::string& event) override;

    bool RUNNING() override;
    void showGirlWords1() override;
    void showGirlWords2() override;
    void showGirlWords3() override;
    void showVirtualChat(int index, std::function<void()> done) override;
    void resetVideoFlags() override;
    void ChoosePanelOpen() override;
};

// The first campaign stage as the first tutorial checkpoint (guide step 15);
// without the checkpoints it starts as a plain campaign battle.
void startTutorialStage(const std::string& stage, int type, int rank);

}  // namespace kh
