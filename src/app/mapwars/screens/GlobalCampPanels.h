#pragma once
// The cross-server camp war's panels: the camp the server assigned (shown
// once per entry), the defeat notice, the result of a fought battle, the
// end-of-war summary, the war reports, the rewards and the ranking (the camps
// of the centre and the merit list of the rank-list reply). The notice, the
// result and the summary are the camp war's, on its layouts.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <arena.pb.h>
#include <battle.pb.h>
#include <mapwar.pb.h>

#include "app/base/ReplyScreen.h"

namespace kh {

class GlobalCampBattleRandomCampPanel : public ReplyScreen<GlobalCampBattleRandomCampPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleDeadMsg";
    std::string panelName() const override { return "GlobalCampBattleRandomCampPanel"; }
    static std::shared_ptr<GlobalCampBattleRandomCampPanel> open(int camp);
};

class GlobalCampBattleDeadMsgPanel : public ReplyScreen<GlobalCampBattleDeadMsgPanel> {
public:
    std::string panelName() const override { return "GlobalCampBattleDeadMsgPanel"; }
    static std::shared_ptr<GlobalCampBattleDeadMsgPanel> open(int lost, const std::string& opponent);
};

class GlobalCampBattleOverPanel : public ReplyScreen<GlobalCampBattleOverPanel> {
public:
    std::string panelName() const override { return "GlobalCampBattleOverPanel"; }
    static std::shared_ptr<GlobalCampBattleOverPanel> open(const msg::DseBattleStart& pkg);
};

class GlobalCampBattleEndPanel : public ReplyScreen<GlobalCampBattleEndPanel> {
public:
    std::string panelName() const override { return "GlobalCampBattleEndPanel"; }
    static std::shared_ptr<GlobalCampBattleEndPanel> open(const msg::DseCenterCampBattleResult& pkg);
    void onCloseBtnClicked() { close(); }
};

class GlobalCampBattleReportListPanel : public ReplyScreen<GlobalCampBattleReportListPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleDesc";
    std::string panelName() const override { return "GlobalCampBattleReportListPanel"; }
    static std::shared_ptr<GlobalCampBattleReportListPanel> open();
};

class GlobalCampBattleRewardListPanel : public ReplyScreen<GlobalCampBattleRewardListPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleDesc";
    std::string panelName() const override { return "GlobalCampBattleRewardListPanel"; }
    static std::shared_ptr<GlobalCampBattleRewardListPanel> open();
};

class GlobalCampBattleRankListPanel : public ReplyScreen<GlobalCampBattleRankListPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleDesc";
    std::string panelName() const override { return "GlobalCampBattleRankListPanel"; }
    // Opens on the camps of the war and asks the server for the merit list.
    static std::shared_ptr<GlobalCampBattleRankListPanel> open(int tab);
    // The merit list (rank list of type 8) for an open panel.
    static void updateRankList(const msg::DseRankList& pkg);
    // The trustee switch shows the war's trustee mode; a press asks the server to turn it over.
    static void refreshTG();
    // The camps of the centre the panel asked for, in ranking order.
    static void refreshCampRankPanel(std::vector<msg::CampData> camps);
    // The countdown to the war outside it: -1 no war today or already over, 0 running.
    static void updateTime(const std::string& text, long long left);

    void redraw();

    int tab = 1;
    std::vector<msg::RankPlayer> players;
    std::optional<std::vector<msg::CampData>> centreCamps;  // none yet: the player's own war
};

}  // namespace kh
