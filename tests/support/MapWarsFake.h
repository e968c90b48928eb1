#pragma once
// A fake of the map wars' contract for worlds that leave the map wars out:
// the calls are kept (ContractFake.h; a rank list or a role change by its
// type), the questions answer what the test set.

#include <string>
#include <utility>
#include <vector>

#include "ContractFake.h"
#include "app/ports/MapWars.h"
#include "arena.pb.h"
#include "login.pb.h"

namespace kh::test {

class MapWarsFake final : public ContractFake<MapWarsFake, ports::MapWars> {
public:
    bool campRankListOpen = false, contributeRankOpen = false;
    bool portIntroductionOpen = false, portReportsOpen = false;
    std::pair<bool, std::string> battleCanUse{false, ""};

    void needOpenCampBattle(long long on) override { note("needOpenCampBattle", {on}); }
    void resetSync() override { note("resetSync"); }
    bool isCampRankListOpen() override { return campRankListOpen; }
    void open() override { note("open"); }
    void ShowPart() override { note("ShowPart"); }
    // A war report by its war (0 camp, 1 cross-server camp, 2 guild) and id, with its line kept.
    void addReportList(ReportWar war, int id, const std::vector<std::string>& param, const std::string& line) override {
        (void)param;
        note("addReportList", {static_cast<int>(war), id});
        reportLines.push_back(line);
    }
    std::vector<std::string> reportLines;
    void clientAskData(long long on) override { note("clientAskData", {on}); }
    void needOpenGuildBattle(long long on) override { note("needOpenGuildBattle", {on}); }
    bool isContributeRankOpen() override { return contributeRankOpen; }
    void OpenPanel() override { note("OpenPanel"); }
    std::pair<bool, std::string> getBattleCanUse() override { return battleCanUse; }
    void mobai_day() override { note("mobai_day"); }
    void setShowActiviPanel(long long f) override { note("setShowActiviPanel", {f}); }
    bool isPortIntroductionOpen() override { return portIntroductionOpen; }
    bool isPortReportsOpen() override { return portReportsOpen; }
};

}  // namespace kh::test
