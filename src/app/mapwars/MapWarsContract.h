#pragma once
// The map wars' contract (ports::MapWars): what other features and the reply
// table ask of the camp battles, the island guild battle, the ocean battle
// and the guild port screens, answered by this feature's own classes.

#include "app/ports/MapWars.h"
#include "platform/ModuleSet.h"

namespace kh {

class MapWarsContract final : public Module<MapWarsContract>, public ports::MapWars {
public:
    void needOpenCampBattle(long long on) override;
    void resetSync() override;
    bool isCampRankListOpen() override;
    void open() override;
    void ShowPart() override;

    void addReportList(ReportWar war, int id, const std::vector<std::string>& param, const std::string& line) override;

    void clientAskData(long long on) override;
    void needOpenGuildBattle(long long on) override;
    bool isContributeRankOpen() override;

    void OpenPanel() override;
    std::pair<bool, std::string> getBattleCanUse() override;
    void mobai_day() override;
    void setShowActiviPanel(long long f) override;

    bool isPortIntroductionOpen() override;
    bool isPortReportsOpen() override;
};

}  // namespace kh
