// The set-up operations, one per battle type. Each keeps one order: type,
// weather list, field, replay flags, teams, damage statistics, the mode's own
// values, drops and result record, scene switch. The replay flags come after
// the field, so a replay keeps the field of the first showing.

#include <cmath>

// The set-up records name only the fields a type sets; the rest keep their
// defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "app/battle/BattleFieldSystem.h"
#include "app/battle/BattleSystem.h"

#include "app/shell/core/Config.h"
#include "app/tables/VirtualBattleTables.h"
#include "app/battle/DamageCalcSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/SceneSystem.h"
#include "app/battle/WeatherSystem.h"
#include "app/connection/IODefines.h"
#include "app/tables/StageTables.h"
#include "app/battle/BattleSceneApi.h"
#include "app/base/SceneKit.h"
#include "platform/Log.h"
#include "app/ports/Battle.h"
#include "app/ports/Campaign.h"
#include "app/ports/Contests.h"
#include "app/ports/Home.h"
#include "app/ports/Pve.h"
#include "app/ports/Services.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/ports/Events.h"
#include "app/ports/Fleet.h"
#include "app/ports/MapWars.h"

namespace kh {


struct BattleSystem::SetUp {
    enum class Replay { Keep, On, Off };
    int type = 0;
    std::optional<std::vector<int>> weather;  // none: untouched
    bool setField = true;
    std::optional<int> field;
    Replay replay = Replay::Keep;
    const msg::TacticInfo* atk = nullptr;
    const msg::TacticInfo* def = nullptr;
    Sides sides = Sides::ById;
    bool tally = false;
    std::function<void()> own;  // the mode's own values, after the teams
    std::optional<BattleResultRecord> result;
    std::vector<const Port<void()>*> closes;  // run by the scene callback before the teams go in
    bool sceneSwitch = true;
};

namespace {

using Replay = BattleSystem::SetUp::Replay;

std::vector<int> allFive() { return WeatherSystem::getRandomWeather(); }
std::vector<int> sunset() { return {WeatherSystem::SUNDOWN}; }

int randomField() {
    return BattleFieldSystem::exists() ? BattleFieldSystem::instance().getMapRandom() : BattleFieldSystem::MAP_NORMAL;
}

std::vector<int> weatherOf(const std::vector<std::string>& list) {
    std::vector<int> out;
    for (const auto& w : list) {
        try {
            out.push_back(std::stoi(w));
        } catch (...) {
            platform::logWarning("BattleSystem: weather entry \"" + w + "\" is not a number");
        }
    }
    return out;
}

long long number(const std::string& s) { return toint(s); }

BattleResultRecord base(const BattleSystem::Drops& drop, double exp, int gold, int star) {
    BattleResultRecord r;
    r.dropList = DropOptData::processData(drop);
    r.exp = exp;
    r.gold = gold;
    r.star = star;
    return r;
}

BattleResultRecord zeros(int star = 0) {
    BattleResultRecord r;
    r.star = star;
    return r;
}

}  // namespace

void BattleSystem::buildTeams(const msg::TacticInfo& atk, const msg::TacticInfo& def, Sides sides) {
    mine.reset();
    enemy.reset();
    const std::string uid = IODefines::exists() ? IODefines::instance().uid : std::string();
    switch (sides) {
        case Sides::ById:
            if (!atk.uid().empty() && atk.uid() == uid) {
                mine = BattleTeamOptData::processDataByTacticInfo(atk);
                enemy = BattleTeamOptData::processDataByTacticInfo(def);
            } else {
                mine = BattleTeamOptData::processDataByTacticInfo(def);
                enemy = BattleTeamOptData::processDataByTacticInfo(atk);
            }
            break;
        case Sides::Attacker:
            mine = BattleTeamOptData::processDataByTacticInfo(atk);
            enemy = BattleTeamOptData::processDataByTacticInfo(def);
            break;
        case Sides::AttackerLeft:
            mine = BattleTeamOptData::processDataByTacticInfo(atk, true);
            enemy = BattleTeamOptData::processDataByTacticInfo(def, false);
            break;
    }
}

void BattleSystem::setUp(const SetUp& s) {
    ended_ = false;
    battleType = s.type;
    if (s.weather && WeatherSystem::exists()) WeatherSystem::instance().RandomList = *s.weather;
    if (s.setField && BattleFieldSystem::exists()) BattleFieldSystem::instance().setBattleField(s.field);
    if (s.replay == Replay::On) replay_flag = true;
    if (s.replay == Replay::Off) replay_flag = replay_calcdamage_flag = false;
    if (s.atk && s.def) buildTeams(*s.atk, *s.def, s.sides);
    if (s.replay == Replay::On) replay_calcdamage_flag = true;
    if (s.tally && DamageCalcSystem::exists()) DamageCalcSystem::instance().initByVirtualData(mine, enemy);
    if (s.own) s.own();
    if (s.result) battleResult = *s.result;
    if (!s.sceneSwitch) return;
    auto callback = [this, closes = s.closes] {
        for (const auto* close : closes) (*close)();
        if (SceneSystem::exists())
            if (auto scene = std::dynamic_pointer_cast<BattleSceneApi>(SceneSystem::instance().currentScene))
                scene->initBattle(mine, enemy);
    };
    if (SceneSystem::exists()) SceneSystem::instance().initMainBattleScene(callback);
    else callback();
}

namespace {

// Weather and field of a stage row (the campaign's fallback without one).
template <class Row>
void stageLook(BattleSystem::SetUp& s, const std::shared_ptr<const Row>& row) {
    if (row) {
        s.weather = weatherOf(row->weather);
        s.field = row->background;
    } else {
        s.weather = std::vector<int>{1, 2, 3};
        s.field = BattleFieldSystem::MAP_NORMAL;
    }
}

}  // namespace

#define KH_SIX const msg::TacticInfo &atk, const msg::TacticInfo &def, const Drops &drop, double exp, int gold, int star

void BattleSystem::initMainBattle(KH_SIX) {
    SetUp s{.type = BATTLE_TYPE_MAIN_PVE, .atk = &atk, .def = &def};
    const long long stage = ports::campaign().MainWorldSystem.getNormalStageData();
    stageLook(s, stage > 0 ? StageDataLib::getDataById(static_cast<int>(stage)) : nullptr);
    s.result = base(drop, exp, gold, star);
    s.closes = {&ports::campaign().MainWorldStageSelectNormalPanel.closePanel};
    setUp(s);
}

void BattleSystem::initMainSpecialBattle(KH_SIX) {
    SetUp s{.type = BATTLE_TYPE_MAIN_SPECIAL, .atk = &atk, .def = &def};
    const long long stage = ports::campaign().MainWorldSystem.bakeSpecialData();
    stageLook(s, stage > 0 ? StageSpecialDataLib::getDataById(static_cast<int>(stage)) : nullptr);
    s.result = base(drop, exp, gold, star);
    s.closes = {&ports::campaign().MainWorldStageSelectSpecialPanel.closePanel};
    setUp(s);
}

void BattleSystem::initWorldCampaign(KH_SIX) {
    SetUp s{.type = BATTLE_TYPE_WORLD_CAMPAIGN, .atk = &atk, .def = &def};
    const long long stage = ports::campaign().MainWorldSystem.getEnterWorldCampaignDataID();
    stageLook(s, stage > 0 ? StageWorldDataLib::getDataById(static_cast<int>(stage)) : nullptr);
    s.result = base(drop, exp, gold, star);
    s.closes = {&ports::campaign().WorldCampaignPanel.closePanelByBattleSystem};
    setUp(s);
}

void BattleSystem::initPressureBattle(KH_SIX, int scence, int plusPer) {
    SetUp s{.type = BATTLE_TYPE_PRESSURE, .atk = &atk, .def = &def};
    stageLook(s, StageSpecialDataLib::getDataById(static_cast<int>(number(def.uid()))));
    s.result = base(drop, exp, gold, star);
    s.result->scence = scence;
    s.result->guildextraplusPer = plusPer;
    s.closes = {&ports::pve().GuardPiratePanel.onCloseBtnClicked, &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::initTransportBattle(KH_SIX, int scence, int plusPer) {
    initPressureBattle(atk, def, drop, exp, gold, star, scence, plusPer);
    battleType = BATTLE_TYPE_TRANSPORT;
}

void BattleSystem::initQieCuoBattle(KH_SIX) {
    SetUp s{.type = BATTLE_TYPE_QIECUO, .weather = allFive(), .field = randomField(), .atk = &atk, .def = &def};
    s.result = base({}, exp, gold, star);
    if (ports::services().GuildNewPanel.IsOpen())
        s.closes = {&ports::services().ChatNewPanel.Closefunc, &ports::services().GuildNewPanel.onCloseBtnClicked,
                    &ports::services().NewChatSystem.setIsGuildEmailReplay};
    s.closes.push_back(&ports::home().BasePanel.CloseAllPanel);
    (void)drop;
    setUp(s);
}

void BattleSystem::initArenaBattle(KH_SIX, int honour) {
    SetUp s{.type = BATTLE_TYPE_ARENA, .weather = allFive(), .field = randomField(), .atk = &atk, .def = &def};
    s.result = base({}, exp, gold, star);
    s.result->honour = honour;
    s.closes = {&ports::contests().ArenaPanel.closePanelOnClick, &replyPorts().ActiveGameHub.closePanelOnClick};
    (void)drop;
    setUp(s);
}

void BattleSystem::initRobbertyBattle(KH_SIX) {
    SetUp s{.type = BATTLE_TYPE_ROBBERY, .weather = allFive(), .field = randomField(), .atk = &atk, .def = &def};
    s.result = base(drop, exp, gold, star);
    s.closes = {&ports::contests().PlunderFightPanel.closePanelOnClick,
                &ports::contests().PlunderPanel.closePanelOnClick, &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::initGlobalGuildBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def) {
    SetUp s{.type = BATTLE_TYPE_GLOBAL_GUILD, .weather = allFive(), .field = randomField(), .atk = &atk, .def = &def,
            .sides = Sides::AttackerLeft};
    s.result = zeros();
    s.closes = {&ports::contests().GlobalGuildBattleZKXQPanel.closeCurWindow,
                &ports::contests().GlobalGuildBattleZKPanel.closeCurWindow,
                &ports::contests().GlobalGuildBattlePanel.closeCurWindow,
                &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::initDaXiYangBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, int res, int getCount) {
    SetUp s{.type = BATTLE_TYPE_DAXIYANG, .weather = allFive(), .field = randomField(), .atk = &atk, .def = &def,
            .sides = Sides::AttackerLeft, .tally = true};
    s.result = zeros(res);
    s.result->exp = getCount;
    s.closes = {&ports::home().BasePanel.CloseAllPanel, &ports::contests().GlobalAreanSystem.closeScreens,
                &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::initZonghengBattle(KH_SIX) {
    SetUp s{.type = BATTLE_TYPE_ZONGHENG, .weather = allFive(), .field = randomField(), .atk = &atk, .def = &def};
    s.own = [this, &atk, star] {
        ZH_power = atk.power();
        ports::pve().ZonghengSystem.setShowWin(star > 0 ? 1 : 0);
    };
    s.result = base(drop, exp, gold, star);
    s.closes = {&ports::fleet().FormationPanel.closeCurWindow, &ports::pve().GuardZonghengFight.closeCurWindow,
                &ports::pve().GuardZonghengPanel.closeCurWindow, &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::initGuardOilBattle(KH_SIX, int condition) {
    SetUp s{.type = BATTLE_TYPE_GUARD_OIL, .weather = allFive(), .field = BattleFieldSystem::MAP_NORMAL, .atk = &atk,
            .def = &def, .sides = Sides::Attacker};
    s.result = base(drop, exp, gold, star);
    s.result->condition = condition;
    s.closes = {&ports::pve().GuardOilFieldPanel.onCloseBtnClicked, &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::initOffshoreExercise(KH_SIX, int condition) {
    SetUp s{.type = BATTLE_TYPE_OFFSHORE_EXERCISE, .weather = allFive(), .field = BattleFieldSystem::MAP_NORMAL,
            .atk = &atk, .def = &def, .sides = Sides::Attacker};
    s.result = base(drop, exp, gold, star);
    s.result->condition = condition;
    s.closes = {&ports::pve().OffshoreExercisePanel.close, &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::EmailRepalybattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def) {
    const bool left = ports::home().ChatOptData.chatbattle() || ports::contests().RushHourSystem.battleFlag() ||
                      ports::services().EmailSystem.GetReviewType() == 7;
    SetUp s{.type = BATTLE_TYPE_EMAIL_REPLAY, .weather = allFive(), .field = randomField(), .replay = Replay::On,
            .atk = &atk, .def = &def, .sides = left ? Sides::AttackerLeft : Sides::Attacker, .tally = true};
    s.own = [] {
        if (DamageCalcSystem::exists() && !ports::contests().GlobalAreanSystem.ifBattleReview())
            DamageCalcSystem::instance().ifChangeSide = true;
    };
    s.result = zeros();
    if (ports::services().GuildNewPanel.IsOpen())
        s.closes = {&ports::services().ChatNewPanel.Closefunc, &ports::services().GuildNewPanel.onCloseBtnClicked,
                    &ports::services().NewChatSystem.setIsGuildEmailReplay};
    s.closes.insert(s.closes.begin(), {&ports::services().EmailPanel.close, &ports::services().ChatNewPanel.close});
    for (const auto* c : {&ports::contests().RushHourZhanBaoPanel.onCloseBtnClicked,
                          &ports::contests().RushHourPanel.onCloseBtnClicked, &ports::home().BasePanel.CloseAllPanel})
        s.closes.push_back(c);
    setUp(s);
}

void BattleSystem::WorldBattleRepalybattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def) {
    SetUp s{.type = BATTLE_TYPE_WORLDBATTLE_REPLAY, .weather = allFive(), .field = randomField(), .replay = Replay::On,
            .atk = &atk, .def = &def, .sides = Sides::AttackerLeft, .tally = true};
    s.result = zeros();
    s.closes = {&ports::mapWars().WorldBattleZhanKuangPanel.close, &ports::mapWars().WorldBattleDuiZhenPanel.close,
                &ports::mapWars().WorldBattleMyFightPanel.close, &ports::mapWars().WorldBattlePanel.close,
                &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::initWangzheForDamageCalc(const msg::TacticInfo& atk, const msg::TacticInfo& def) {
    battleType = BATTLE_TYPE_GLOBALARENA;
    auto a = BattleTeamOptData::processDataByTacticInfo(atk);
    auto d = BattleTeamOptData::processDataByTacticInfo(def);
    if (DamageCalcSystem::exists()) DamageCalcSystem::instance().initByVirtualData(a, d);
}

void BattleSystem::initBiwuBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def) {
    SetUp s{.type = BATTLE_TYPE_GLOBALARENA, .weather = allFive(), .field = randomField(), .replay = Replay::Off,
            .atk = &atk, .def = &def, .sides = Sides::Attacker, .tally = true};
    s.result = zeros();
    s.closes = {&ports::home().BasePanel.CloseAllPanel};
    setUp(s);
}

void BattleSystem::initPoltBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin, const Drops& drop) {
    poltCopyData = PoltCopy{atk, def, isWin, drop};
    SetUp s{.type = BATTLE_TYPE_POLT, .weather = allFive(), .field = randomField(), .replay = Replay::Off, .atk = &atk,
            .def = &def, .sides = Sides::Attacker, .tally = true};
    s.result = base(drop, 0, 0, isWin);
    const double all = static_cast<double>(ports::pve().DramaEncounterSystem.expAll());
    s.result->exp = all * (ports::pve().DramaEncounterSystem.hasbattle() == 3 ? 0.4 : 0.3);
    setUp(s);
}

void BattleSystem::initGoldIslandBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin) {
    SetUp s{.type = BATTLE_TYPE_GOLDISLAND, .weather = allFive(), .field = randomField(), .replay = Replay::Off,
            .atk = &atk, .def = &def, .sides = Sides::Attacker, .tally = true};
    s.result = zeros(isWin);
    s.closes = {&ports::pve().GuardGoldIslandFightPanel.closeCurPanel, &ports::pve().GuardGoldIslandPanel.closeCurPanel,
                &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::initGuildTransportBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin, int gold) {
    SetUp s{.type = BATTLE_TYPE_JTYS, .weather = allFive(), .field = randomField(), .replay = Replay::Off, .atk = &atk,
            .def = &def, .sides = Sides::AttackerLeft, .tally = true};
    s.result = zeros(isWin);
    s.result->gold = gold;
    s.closes = {&ports::mapWars().GuildNewPortIntroductionPanel.Close, &ports::mapWars().GuildNewPortZhanBaoPanel.Close,
                &ports::services().ZhanBaoInfoPanel.Close, &ports::mapWars().GuildNewPortPanel.close,
                &ports::services().GuildNewPanel.onCloseBtnClicked};
    setUp(s);
}

void BattleSystem::initDFTZBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin) {
    SetUp s{.type = BATTLE_TYPE_DFTZ, .weather = allFive(), .field = randomField(), .replay = Replay::Off, .atk = &atk,
            .def = &def, .sides = Sides::Attacker, .tally = true};
    s.own = [this] { tmpMine = mine, tmpEnemy = enemy; };
    s.result = zeros(isWin);
    s.closes = {&ports::home().LoadingFrame.LoadingFrame_Cloud_Hide_NoDelay,
                &ports::contests().DianFengTiaozhanBattleInfoDescPanel.close,
                &ports::contests().DianFengTiaozhanBattleInfoPanel.close,
                &ports::contests().DianFengTiaozhanZuDuiPiPeiPanel.close,
                &ports::contests().DianFengTiaozhanPanel.close, &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::initDFTZBattleSkipInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin) {
    SetUp s{.type = BATTLE_TYPE_DFTZ, .weather = allFive(), .field = randomField(), .replay = Replay::Off, .atk = &atk,
            .def = &def, .sides = Sides::Attacker, .tally = true, .sceneSwitch = false};
    s.result = zeros(isWin);
    setUp(s);
}

void BattleSystem::initCannonBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin) {
    SetUp s{.type = BATTLE_TYPE_CANNON, .weather = allFive(),
            .field = static_cast<int>(ports::contests().AtlanticeBattleSystem.scene()),
            .replay = Replay::Off, .atk = &atk, .def = &def, .sides = Sides::AttackerLeft, .tally = true};
    s.own = [this] { tmpMine = mine, tmpEnemy = enemy; };
    s.result = zeros(isWin);
    s.closes = {&ports::contests().AtlanticeZhanBaoPanel.close, &ports::contests().AtlanticePanel.close,
                &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

namespace {

// A scripted fleet in the form of a battle's tactic record.
msg::TacticInfo tacticOf(const VirtualBattleShipDataLib::Fleet& fleet) {
    msg::TacticInfo t;
    t.set_uid(fleet.uid);
    t.set_name(fleet.name);
    t.set_captionid(fleet.captionid);
    auto fill = [](msg::BattleShip& b, const VirtualBattleShipDataLib::Ship& s) {
        b.set_id(s.id);
        b.set_shipid(s.shipid);
        b.set_hp(s.hp);
        b.set_maxhp(s.maxhp);
        b.set_speed(s.speed);
        b.set_name(s.name);
        b.set_level(1);
    };
    for (const auto& s : fleet.shiplist) fill(*t.add_shiplist(), s);
    for (const auto& [position, s] : fleet.bench) fill(*t.add_reserveshiplist(), s);
    return t;
}

}  // namespace

void BattleSystem::initVirtualBattle(const msg::DseBattleStart* pkg) {
    // Each scripted battle reads its two tables again from the config folder.
    const std::string dir = Config::exists() ? Config::instance().CONFIG_PATH : std::string("config/");
    VirtualBattleShipDataLib::processData(dir, "virtualBattleShipData.txt");
    VirtualBattleRoundDataLib::processData(dir, "virtualBattleRoundData.txt");
    // The scripted fleets of the current scripted battle; without the
    // scripted table the reply's own tactics stand in.
    if (const auto fleets = VirtualBattleShipDataLib::getTacticInfo(); !fleets.first.shiplist.empty())
        virtualTactics.emplace(tacticOf(fleets.first), tacticOf(fleets.second));
    const msg::TacticInfo empty;
    const msg::TacticInfo& atk = virtualTactics ? virtualTactics->first : pkg ? pkg->atktac() : empty;
    const msg::TacticInfo& def = virtualTactics ? virtualTactics->second : pkg ? pkg->deftac() : empty;
    SetUp s{.type = BATTLE_TYPE_VIRTUAL, .weather = sunset(), .field = BattleFieldSystem::MAP_NORMAL, .atk = &atk,
            .def = &def, .sides = Sides::Attacker, .tally = true};
    if (pkg) {
        s.result = base({pkg->droplist().droplist().begin(), pkg->droplist().droplist().end()}, pkg->exp(), pkg->gold(),
                        pkg->star());
    }
    s.own = [] { ports::home().GuiManager.addTutorialResources(); };
    s.closes = {&ports::campaign().MainWorldStageSelectNormalPanel.closePanel};
    setUp(s);
}

void BattleSystem::startVirtualBattle() {
    initVirtualBattle();
    battlePlay(VirtualBattleRoundDataLib::getRoundData());
}

void BattleSystem::startSecondVirtualBattle() { battlePlay(VirtualBattleRoundDataLib::getRoundData()); }

void BattleSystem::initGuildBossBattle(KH_SIX, const std::string& dmg) {
    SetUp s{.type = BATTLE_TYPE_GUILD_BOSS, .weather = allFive(), .field = randomField(), .replay = Replay::Off,
            .atk = &atk, .def = &def, .sides = Sides::Attacker};
    s.result = base(drop, exp, gold, star);
    s.result->dmg = dmg;
    s.closes = {&ports::contests().GuardGuildBossFightPanel.closeCurPanel,
                &ports::contests().GuardGuildBossSystem.closeFromWindow};
    setUp(s);
}

void BattleSystem::initRiraruBattle(KH_SIX, int condition) {
    SetUp s{.type = BATTLE_TYPE_RIRARU, .weather = allFive(), .field = BattleFieldSystem::MAP_NORMAL, .atk = &atk,
            .def = &def, .sides = Sides::Attacker};
    s.result = base(drop, exp, gold, star);
    s.result->condition = condition;
    s.closes = {&ports::events().ActivityRiraruStagePanel.closePanel, &ports::events().ActivityRiraruPanel.close};
    setUp(s);
}

void BattleSystem::initOceanCruiseBattle(KH_SIX, int condition) {
    SetUp s{.type = BATTLE_TYPE_OCEAN_CRUISE, .weather = allFive(), .field = BattleFieldSystem::MAP_NORMAL, .atk = &atk,
            .def = &def, .sides = Sides::Attacker};
    s.result = base(drop, exp, gold, star);
    s.result->condition = condition;
    s.closes = {&ports::pve().OceanIslandPanel.onCloseBtnClicked, &ports::pve().OceanCruisePanel.onCloseBtnClicked,
                &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::initSZNHGBattle(KH_SIX) {
    SetUp s{.type = BATTLE_TYPE_ANNIVERSARY_REVIEW, .weather = allFive(), .field = BattleFieldSystem::MAP_NORMAL,
            .atk = &atk, .def = &def, .sides = Sides::Attacker};
    s.result = base(drop, exp, gold, star);
    s.closes = {&ports::events().ActivitySZNHGPanel.close};
    setUp(s);
}

void BattleSystem::initFleetRaidBattle(KH_SIX, int condition) {
    SetUp s{.type = BATTLE_TYPE_FLEET_RAID, .weather = allFive(), .field = BattleFieldSystem::MAP_NORMAL, .atk = &atk,
            .def = &def, .sides = Sides::Attacker};
    s.result = base(drop, exp, gold, star);
    s.result->condition = condition;
    s.closes = {&ports::pve().FleetRaidPanel.close, &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::initChallengsBattle(KH_SIX, const std::string& dmg) {
    SetUp s{.type = BATTLE_TYPE_CHALLENGEARMADA, .weather = allFive(), .field = randomField(), .replay = Replay::Off,
            .atk = &atk, .def = &def, .sides = Sides::Attacker};
    s.result = base(drop, exp, gold, star);
    s.result->dmg = dmg;
    s.closes = {&ports::pve().ChallengeShipPanel.close, &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::initNewGuildBattle(KH_SIX, const std::string& dmg, int score) {
    SetUp s{.type = BATTLE_TYPE_NEWGUILDBATTLE_YXS, .weather = allFive(), .field = randomField(), .replay = Replay::Off,
            .atk = &atk, .def = &def, .sides = Sides::Attacker};
    s.result = base(drop, exp, gold, star);
    s.result->dmg = dmg;
    s.result->score = score;
    s.closes = {&ports::contests().GuildBattlePVPFightDescPanel.close};
    setUp(s);
}

void BattleSystem::NewGuildBattleRepalyInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int star) {
    SetUp s{.type = BATTLE_TYPE_NEWGUILDBATTLE_YXS_REPLAY, .weather = allFive(), .field = randomField(),
            .replay = Replay::On, .atk = &atk, .def = &def, .sides = Sides::AttackerLeft, .tally = true};
    s.result = zeros(star);
    s.closes = {&ports::contests().GuildBattlePVPZhanKuangPanel.close, &ports::contests().GuildBattlePVPPanel.close,
                &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::RushHourbattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, bool isWin) {
    SetUp s{.type = BATTLE_TYPE_RUSHHOUR, .weather = allFive(), .field = randomField(), .replay = Replay::Off,
            .atk = &atk, .def = &def, .sides = Sides::AttackerLeft, .tally = true};
    s.own = [this] { tmpMine = mine, tmpEnemy = enemy; };
    s.result = zeros(isWin ? 1 : 0);
    s.closes = {&ports::contests().RushHourOverPanel.onCloseBtnClicked,
                &ports::contests().RushHourJFSOverPanel.onCloseBtnClicked,
                &ports::contests().RushHourZhanBaoPanel.onCloseBtnClicked,
                &ports::contests().RushHourPanel.onCloseBtnClicked, &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

void BattleSystem::initLeyteBayBattle(KH_SIX, int condition, const std::string& targetId) {
    SetUp s{.type = BATTLE_TYPE_PLANE_STAGE, .weather = allFive(), .field = BattleFieldSystem::MAP_NORMAL, .atk = &atk,
            .def = &def, .sides = Sides::Attacker};
    ports::pve().LeytebaySystem.setLastBattleId(number(targetId));
    s.result = base(drop, exp, gold, star);
    s.result->condition = condition;
    // The chapter-stage whose last mission was just won with a drop.
    const long long id = number(targetId);
    const long long chapterStage = id / 100, mission = id % 100;
    long long mark = 0;
    if (star > 0 && mission == 10 && !s.result->dropList.empty()) mark = chapterStage == 46 ? 0 : chapterStage;
    leyteStageMark = static_cast<int>(mark);
    ports::pve().LeytebaySystem.setShowAnimLastChapterStageId(mark);
    s.closes = {&ports::pve().LeytebaySystem.closeStagePanel, &ports::pve().LeytebaySystem.closeMainPanel,
                &replyPorts().ActiveGameHub.closePanelOnClick};
    setUp(s);
}

#undef KH_SIX

}  // namespace kh
