#pragma once
// The operations of the map wars (camp battle, cross-server camp battle,
// island guild battle, ocean battle and the guild port) that other features
// and the reply table call: one contract (platform/Contract.h), implemented
// by MapWarsContract and bound where the map wars' adders run. Each body is
// the least behaviour of a call while no owner is bound.

#include <string>
#include <utility>
#include <vector>

#include "platform/Contract.h"

namespace kh::msg {
class DseChangeRole;
class DseRankList;
}

namespace kh::ports {

// The player changed camp and chose a portrait of the new camp (DseChangeRole type 3).
struct CampAndPortraitChanged {
    static constexpr const char* kName = "CampAndPortraitChanged";
};

struct MapWars : Contract<MapWars> {
    static constexpr const char* kContractName = "MapWars";

    // ---- the camp battle ----
    virtual void needOpenCampBattle(long long on) { (void)on; unbound("needOpenCampBattle"); }
    // Leaving the war for another mode: the next entry starts from fresh port models.
    virtual void resetSync() { unbound("resetSync"); }
    // The war's ranking screen is open: the shop data reply then opens no shop.
    virtual bool isCampRankListOpen() {
        unbound("isCampRankListOpen");
        return false;
    }
    // The camp change: opened from the player's profile; its reply (the
    // change, the portrait choice).
    virtual void open() { unbound("open"); }
    virtual void ShowPart() { unbound("ShowPart"); }

    // ---- the war reports of the broadcast radio ----
    // The war screens whose report list a broadcast may enter.
    enum class ReportWar { Camp, GlobalCamp, Guild };
    // A broadcast of the war whose screen is shown, for that war's report
    // list: its template id, parameters and the line it reads as.
    virtual void addReportList(ReportWar war, int id, const std::vector<std::string>& param, const std::string& line) {
        (void)war, (void)id, (void)param, (void)line;
        unbound("addReportList");
    }

    // ---- the island guild battle ----
    virtual void clientAskData(long long on) { (void)on; unbound("clientAskData"); }
    virtual void needOpenGuildBattle(long long on) { (void)on; unbound("needOpenGuildBattle"); }
    // The guild-battle contribution ranking is open: a donation asks for the sign-up list again.
    virtual bool isContributeRankOpen() {
        unbound("isContributeRankOpen");
        return false;
    }

    // ---- the ocean battle ----
    virtual void OpenPanel() { unbound("OpenPanel"); }
    virtual std::pair<bool, std::string> getBattleCanUse() {
        unbound("getBattleCanUse");
        return {false, ""};
    }
    virtual void mobai_day() { unbound("mobai_day"); }
    virtual void setShowActiviPanel(long long f) { (void)f; unbound("setShowActiviPanel"); }

    // ---- the guild transport screens, drawn from GuildTransportSystem (services) ----
    // They open, close and redraw on the services' events (GuildTransportKept,
    // GuildRobberyRefused, GuildRobberyFought); whether the transport's detail
    // or its records are open (a robbery is fought from either):
    virtual bool isPortIntroductionOpen() {
        unbound("isPortIntroductionOpen");
        return false;
    }
    virtual bool isPortReportsOpen() {
        unbound("isPortReportsOpen");
        return false;
    }
};

}  // namespace kh::ports
