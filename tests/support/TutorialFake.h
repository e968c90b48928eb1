#pragma once
// A stand-in for the tutorial (ports::Tutorial) in test worlds that leave
// the tutorial out: it answers whether the tutorial runs as the test says
// and keeps every other call as text ("RunStep", "SetGuideStep23(110100,
// \"Nagato\", 23)"), in order.

#include <functional>
#include <string>
#include <vector>

#include "app/ports/Tutorial.h"
#include "ContractFake.h"

namespace kh::test {

class TutorialFake final : public ContractFake<TutorialFake, ports::Tutorial> {
public:
    bool running = false;       // what isRun answers
    bool demoRunning = false;   // what RUNNING answers

    bool isRun() override { return running; }
    void RunStep() override { note("RunStep"); }
    void battleStarted() override { note("battleStarted"); }
    void battleOver() override { note("battleOver"); }
    void init() override { note("init"); }
    void CleanPanel() override { note("CleanPanel"); }
    void arenaShown() override { note("arenaShown"); }
    void campaignAreaShown() override { note("campaignAreaShown"); }
    void stagesShown() override { note("stagesShown"); }
    void limitWarClaimed() override { note("limitWarClaimed"); }
    void addTutorialResources() override { note("addTutorialResources"); }
    void SetGuideStep15(const std::string& stage, int type, int rank) override { note("SetGuideStep15", stage, type, rank); }
    void SetGuideStep19(int id, int mode, bool ten, int step) override { note("SetGuideStep19", id, mode, ten, step); }
    void SetGuideStep23(int id, const std::string& name, int step) override { note("SetGuideStep23", id, name, step); }
    void SetGuideStep27(const std::string& id, int pos, int step) override { note("SetGuideStep27", id, pos, step); }
    void SetGuideStep34_48_64_78(int type, int target, int rank, int step) override {
        note("SetGuideStep34_48_64_78", type, target, rank, step);
    }
    void SetGuideStep41(const std::string& id, bool all, int step) override { note("SetGuideStep41", id, all, step); }
    void SetGuideStep58(const std::string& id, int pos, int step) override { note("SetGuideStep58", id, pos, step); }
    void SetGuideStep65_66_71(const std::string& ship, int skill, bool restore, int step) override {
        note("SetGuideStep65_66_71", ship, skill, restore, step);
    }
    void SetGuideStep82(const std::string& id, bool all, int step) override { note("SetGuideStep82", id, all, step); }
    void SetGuideStep93(int type, const std::string& target, int rank, int selfRank, int step) override {
        note("SetGuideStep93", type, target, rank, selfRank, step);
    }
    void SetGuideStep150(const std::string& id, int type, int step) override { note("SetGuideStep150", id, type, step); }
    void WebMark(const std::string& key, const std::string& event) override { note("WebMark", key, event); }
    bool RUNNING() override { return demoRunning; }
    void showGirlWords1() override { note("showGirlWords1"); }
    void showGirlWords2() override { note("showGirlWords2"); }
    void showGirlWords3() override { note("showGirlWords3"); }
    void showVirtualChat(int index, std::function<void()> done) override {
        note("showVirtualChat", index);
        (void)done;
    }
    void resetVideoFlags() override { note("resetVideoFlags"); }
    void ChoosePanelOpen() override { note("ChoosePanelOpen"); }
};

}  // namespace kh::test
