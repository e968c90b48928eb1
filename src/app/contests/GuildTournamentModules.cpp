#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/contests/ContestModules.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/screens/GuildBattlePVPUI.h"
#include "app/contests/screens/GuildBattlePvpScene.h"
#include "app/contests/screens/GuildTournamentBracket.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/game/core/Alerts.h"
#include "app/game/core/io/IODefines.h"
#include "app/game/library/NewGuildBattleTables.h"
#include "app/game/models/GuildOptData.h"
#include "app/game/models/PlayerOptData.h"
#include "app/game/models/ServerClock.h"
#include "app/ports/Battle.h"
#include "app/ports/Contests.h"

namespace kh {

namespace {

// The seasons in id order, from 1 up to the first missing id.
std::vector<gbpvp::Season> gtSeasons() {
    std::vector<gbpvp::Season> out;
    for (int id = 1;; ++id) {
        auto row = NewGuildBattleDataLib::getItemById(id);
        if (!row) break;
        out.push_back(gbpvp::season(*row));
    }
    return out;
}

void gtBindHooks(GuildBattlePVPSystem& s) {
    auto& h = s.hooks;
    h.now = [] { return serverNow(); };
    h.seasons = gtSeasons;
    h.level = [] { return scenekit::playerLevel(); };
    h.guildId = [] { return GuildOptData::exists() ? GuildOptData::instance().getGuildId() : std::optional<std::string>{}; };
    h.guildPos = [] { return GuildOptData::exists() ? GuildOptData::instance().getGuildPos() : 2; };
    h.guildMembers = [] {
        return GuildOptData::exists() ? GuildOptData::instance().getMemberList() : std::vector<msg::GuildMemberData>{};
    };
    h.memberLevelLimit = [] {
        auto row = NewGuildBattleBaseDataLib::getItemById(1);
        return row ? row->memberLevelLimit : 0;
    };
    h.uid = [] { return IODefines::exists() ? IODefines::instance().uid : std::string{}; };
    h.gold = [] { return PlayerOptData::exists() ? PlayerOptData::instance().getGold() : 0.0; };
    h.touches = [](bool on) {
        if (SceneSystem::exists()) SceneSystem::instance().setAllTouchEnable(on);
    };
    h.confirm = [](const std::string& text, std::function<void()> ok) {
        if (Alerts::exists()) Alerts::instance().alertNormal(text, std::move(ok));
    };
    h.openMain = [] { GuildBattlePVPPanel::open(); };
    h.mainOpen = [] { return GuildBattlePVPPanel::IsPanel(); };
    h.initMain = [] { GuildBattlePVPPanel::Init(); };
    // The recommendation's reply enters the attack map, centred on the recommended slots;
    // the windows over the home port go with it.
    h.getInFight = [] {
        GuildBattlePvpScene::isFirst = true;
        BasePanel::CloseAllPanel();
        if (SceneSystem::exists()) SceneSystem::instance().initGuildBattlePvpScene();
    };
    h.refreshCounters = [] { GuildBattlePVPUI::ReFreshPanel(); };
    h.redrawSlots = [] { GuildBattlePvpScene::updatePortList(); };
    h.bracketTab = [] { return GuildBattlePVP32QiangPanel::GetPanelType(); };
    h.setChooseCount = [](int n) { GuildBattlePVPMemberPanel::setChooseCount(n); };
    h.closeMember = [] { GuildBattlePVPMemberPanel::close(); };
    h.openMember = [] { GuildBattlePVPMemberPanel::open(); };
    h.redrawTargets = [] { GuildBattlePVPFightDescPanel::RefreshPanel(); };
    h.openReport = [] { GuildBattlePVPZhanKuangPanel::open(); };
    h.openRank = [] { GuildBattlePVPRankPanel::open(); };
    h.openHonours = [] { GuildBattlePVPRongyaoPanel::open(); };
    h.openChampionMembers = [] { GuildBattlePVPMoBaiMemberPanel::open(); };
    h.replay = [](const msg::NewGuildBattleGuildBattleInfo& b) {
        ports::battle().BattleSystem.NewGuildBattleRepalyInit(b.attacker(), b.defender(), b.star());
    };
    h.play = [](const msg::NewGuildBattleGuildBattleInfo& b) { ports::battle().BattleSystem.battlePlay(b.info()); };
}

// The hub card, the main tick and the battle flow reach the tournament
// through these; looked up when called, so a call during a teardown does nothing.
void gtBindPorts() {
    auto& c = ports::contests();
    auto& g = c.GuildBattlePVPSystem;
    g.setShowActiviPanel.bind([](long long flag) {
        if (auto* s = GuildBattlePVPSystem::find()) s->setShowActiviPanel(flag != 0);
    });
    g.getGlobalGuildBattleMoBaiCanUse.bind([] { return GuildBattlePVPSystem::find() && GuildBattlePVPSystem::find()->getGlobalGuildBattleMoBaiCanUse(); });
    c.GuildBattlePVPFightDescPanel.isOpen.bind([] { return GuildBattlePVPFightDescPanel::isOpen(); });
}

}  // namespace

// The guild tournament: its controller, its screens and the ports it owns.
void addGuildTournamentModules(ModuleSet& set) {
    auto& s = set.add<GuildBattlePVPSystem>();
    gtBindHooks(s);
    gtBindPorts();
    addGuildTournamentBattleModes();
    addGuildTournamentHubRecords();
    // The attack map and its heads-up screen, built by the scene switch.
    if (SceneSystem::exists()) {
        SceneSystem::instance().registerObject("GuildBattlePvpScene", [] { return std::make_shared<GuildBattlePvpScene>(); });
        SceneSystem::instance().registerObject("GuildBattlePVPUI", [] { return std::make_shared<GuildBattlePVPUI>(); });
    }
}

}  // namespace kh
