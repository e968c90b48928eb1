// The set-up: an accepted start reply by the mode its type names, and the
// modes that bring their own line-ups. Every set-up keeps one order: the
// mode's own values, type, weather list, field, replay marks, teams, damage
// statistics, result record, scene switch. The replay marks come after the
// field, so a replay keeps the field of the first showing.

#include "app/battle/BattleFieldSystem.h"
#include "app/battle/BattleSystem.h"

#include "app/tables/VirtualBattleTables.h"
#include "app/battle/DamageCalcSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/SceneSystem.h"
#include "app/battle/WeatherSystem.h"
#include "app/connection/IODefines.h"
#include "app/battle/BattleSceneApi.h"
#include "app/base/SceneKit.h"
#include "app/shell/core/Config.h"
#include "app/ports/BattleModes.h"
#include "app/ports/BattleEntries.h"
#include "platform/Log.h"

namespace kh {

namespace {

// Turns line-ups and an outcome into a battle ready to be played. The public methods differ mainly
// in the type and result record they build; they all end in setUp, which combines them with the
// mode's layout, fills the shared battle state and brings up the scene. A start reply first passes
// its entry, which names the type to use. Scripted battles read their fleets and rounds from
// tables instead, and startVirtualBattle also starts the rounds.
int randomField() {
    return BattleFieldSystem::instance().getMapRandom();
}

// Fields not named here keep the defaults of BattleResultRecord; battleInit adds the others that a
// reply carries.
BattleResultRecord base(const BattleSystem::Drops& drop, double exp, int gold, int star) {
    BattleResultRecord r;
    r.dropList = DropOptData::processData(drop);
    r.exp = exp;
    r.gold = gold;
    r.star = star;
    return r;
}

// For battles without rewards of their own. Callers put the outcome in star, which setUp also
// shows to the mode's prepare hook.
BattleResultRecord zeros(int star = 0) {
    BattleResultRecord r;
    r.star = star;
    return r;
}

}  // namespace

const ports::BattleMode* BattleSystem::modeOf(int type) {
    return ports::battleMode(type);
}

// The entry is found by the reply's type, the mode by the type that the entry's enter returns, so
// the two numbers may differ.
const ports::BattleEntry* BattleSystem::entryOf(int type) {
    return ports::battleEntry(type);
}

void BattleSystem::buildTeams(const msg::TacticInfo& atk, const msg::TacticInfo& def, ports::BattleSides sides) {
    mine.reset();
    enemy.reset();
    const std::string uid = IODefines::instance().uid;
    switch (sides) {
        case ports::BattleSides::ById:
            // The empty check keeps an attacker without an id from matching a player id that is
            // empty too. If the attacker is not the player, the defender becomes mine, even when
            // the player is neither of them.
            if (!atk.uid().empty() && atk.uid() == uid) {
                mine = BattleTeamOptData::processDataByTacticInfo(atk);
                enemy = BattleTeamOptData::processDataByTacticInfo(def);
            } else {
                mine = BattleTeamOptData::processDataByTacticInfo(def);
                enemy = BattleTeamOptData::processDataByTacticInfo(atk);
            }
            break;
        case ports::BattleSides::Attacker:
            mine = BattleTeamOptData::processDataByTacticInfo(atk);
            enemy = BattleTeamOptData::processDataByTacticInfo(def);
            break;
        // Same sides as Attacker; only the extra flag given to the conversion differs.
        case ports::BattleSides::AttackerLeft:
            mine = BattleTeamOptData::processDataByTacticInfo(atk, true);
            enemy = BattleTeamOptData::processDataByTacticInfo(def, false);
            break;
    }
}

void BattleSystem::setUp(int type, const msg::TacticInfo& atk, const msg::TacticInfo& def,
                         std::optional<BattleResultRecord> result, const std::string& targetId, bool sceneSwitch) {
    using Mark = ports::BattleReplayMark;
    const auto* m = modeOf(type);
    // Filled while result still holds its value, since it is moved away further down. Without a
    // result the mode sees star 0 and no drops.
    ports::BattleSetUp s{.atk = atk, .def = def, .star = result ? result->star : 0,
                         .hasDrops = result && !result->dropList.empty(),
                         .targetId = targetId, .layout = m ? m->layout : ports::BattleLayout{}};
    // prepare may change s, and look refers to s.layout, so its changes count in every step below.
    // That is why it runs before anything is read from the layout.
    if (m && m->prepare) m->prepare(s);
    const auto& look = s.layout;
    ended_ = false;
    battleType = type;
    WeatherSystem::instance().RandomList = look.weather ? *look.weather : WeatherSystem::getRandomWeather();
    BattleFieldSystem::instance().setBattleField(look.field ? *look.field : randomField());
    // Report sets both replay flags, Fresh clears both. With neither mark they stay as they are,
    // which lets the replay_flag set by replay() last through the set-up.
    if (look.replay == Mark::Report) replay_flag = true;
    if (look.replay == Mark::Fresh) replay_flag = replay_calcdamage_flag = false;
    buildTeams(atk, def, look.sides);
    if (look.replay == Mark::Report) replay_calcdamage_flag = true;
    // Needs the teams just built, so it cannot move above buildTeams.
    if (look.tally) DamageCalcSystem::instance().initByVirtualData(mine, enemy);
    if (s.changeSide) DamageCalcSystem::instance().ifChangeSide = true;
    if (look.keepsTeams) tmpMine = mine, tmpEnemy = enemy;
    // The mode's exp has to go in before the move below. Without a result it is dropped.
    if (s.exp && result) result->exp = *s.exp;
    // A set-up without a result, as in the demo's scripted battle, leaves battleResult unchanged.
    if (result) battleResult = std::move(result);
    // Teams, flags and result are ready at this point, but no screen is closed and no scene is
    // told of the battle.
    if (!sceneSwitch) return;
    // The callback may run after setUp has returned, so it captures type by value and looks the
    // mode up again instead of using the local m. The teams are read from the members when it
    // runs.
    auto callback = [this, type] {
        if (const auto* m = modeOf(type); m && m->closeScreens) m->closeScreens();
        if (auto* scenes = SceneSystem::find())
            if (auto scene = std::dynamic_pointer_cast<BattleSceneApi>(scenes->currentScene)) scene->initBattle(mine, enemy);
    };
    // Without a scene system the callback runs at once, so the mode's screens are still closed.
    if (auto* scenes = SceneSystem::find()) scenes->initMainBattleScene(callback);
    else callback();
}

void BattleSystem::battleInit(const msg::DseBattleStart& pkg) {
    const auto* entry = entryOf(pkg.type());
    // 0 stands for nothing to set up: no entry, an entry without enter, or an enter that returned
    // 0. The current battle state is then left alone by this method.
    const int type = entry && entry->enter ? entry->enter(pkg) : 0;
    if (type == 0) return;
    // The reply goes along so that its tactics can stand in for missing scripted fleets.
    if (type == BATTLE_TYPE_VIRTUAL) return initVirtualBattle(&pkg);
    const auto* m = modeOf(type);
    // Drops are taken only with All, while exp and gold become 0 only with None. A further value
    // would therefore keep exp and gold but lose the drops.
    const auto rewards = m ? m->rewards : ports::BattleRewards::All;
    const Drops drops = rewards == ports::BattleRewards::All
                            ? Drops(pkg.droplist().droplist().begin(), pkg.droplist().droplist().end())
                            : Drops{};
    const bool none = rewards == ports::BattleRewards::None;
    auto result = base(drops, none ? 0 : pkg.exp(), none ? 0 : pkg.gold(), pkg.star());
    // These values are copied whatever the rewards setting says.
    result.scence = pkg.scence();
    result.guildextraplusPer = pkg.guildextraplusper();
    result.honour = pkg.militaryhonour();
    result.condition = pkg.condition();
    result.dmg = pkg.dmg();
    result.score = pkg.score();
    setUp(type, pkg.atktac(), pkg.deftac(), std::move(result), pkg.targetid());
}

void BattleSystem::initGlobalGuildBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def) {
    setUp(BATTLE_TYPE_GLOBAL_GUILD, atk, def, zeros());
}

void BattleSystem::initDaXiYangBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, int res, int getCount) {
    auto r = zeros(res);
    // getCount travels in the exp field and res in star; the record has no separate use of them
    // here.
    r.exp = getCount;
    setUp(BATTLE_TYPE_DAXIYANG, atk, def, std::move(r));
}

void BattleSystem::EmailRepalybattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def) {
    setUp(BATTLE_TYPE_EMAIL_REPLAY, atk, def, zeros());
}

void BattleSystem::WorldBattleRepalybattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def) {
    setUp(BATTLE_TYPE_WORLDBATTLE_REPLAY, atk, def, zeros());
}

void BattleSystem::initPoltBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin, const Drops& drop) {
    // Kept before the set-up so that replay() can run this same method again with equal arguments.
    poltCopyData = PoltCopy{atk, def, isWin, drop};
    setUp(BATTLE_TYPE_POLT, atk, def, base(drop, 0, 0, isWin));
}

void BattleSystem::initGoldIslandBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin) {
    setUp(BATTLE_TYPE_GOLDISLAND, atk, def, zeros(isWin));
}

void BattleSystem::initGuildTransportBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin, int gold) {
    auto r = zeros(isWin);
    // The win goes in star through zeros, the gold in its own field.
    r.gold = gold;
    setUp(BATTLE_TYPE_JTYS, atk, def, std::move(r));
}

void BattleSystem::initDFTZBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin) {
    setUp(BATTLE_TYPE_DFTZ, atk, def, zeros(isWin));
}

void BattleSystem::initDFTZBattleSkipInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin) {
    // Same battle as initDFTZBattleInit, but the last argument stops setUp before the scene
    // switch.
    setUp(BATTLE_TYPE_DFTZ, atk, def, zeros(isWin), {}, false);
}

void BattleSystem::initCannonBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin) {
    setUp(BATTLE_TYPE_CANNON, atk, def, zeros(isWin));
}

void BattleSystem::NewGuildBattleRepalyInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int star) {
    setUp(BATTLE_TYPE_NEWGUILDBATTLE_YXS_REPLAY, atk, def, zeros(star));
}

void BattleSystem::RushHourbattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, bool isWin) {
    setUp(BATTLE_TYPE_RUSHHOUR, atk, def, zeros(isWin ? 1 : 0));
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
        // The level is fixed at 1 for each scripted ship, not taken from the table.
        b.set_level(1);
    };
    for (const auto& s : fleet.shiplist) fill(*t.add_shiplist(), s);
    // Only the order of the bench carries over; its position key is not written to the message.
    for (const auto& [position, s] : fleet.bench) fill(*t.add_reserveshiplist(), s);
    return t;
}

}  // namespace

// pkg is null for the demo. Fleets from the table replace virtualTactics; when the table gives
// none, fleets set earlier stay in force.
void BattleSystem::initVirtualBattle(const msg::DseBattleStart* pkg) {
    // Each scripted battle reads its two tables again from the config folder.
    const std::string dir = Config::instance().CONFIG_PATH;
    VirtualBattleShipDataLib::processData(dir, "virtualBattleShipData.txt");
    VirtualBattleRoundDataLib::processData(dir, "virtualBattleRoundData.txt");
    // The scripted fleets of the current scripted battle; without the
    // scripted table the reply's own tactics stand in.
    if (const auto fleets = VirtualBattleShipDataLib::getTacticInfo(); !fleets.first.shiplist.empty())
        virtualTactics.emplace(tacticOf(fleets.first), tacticOf(fleets.second));
    const msg::TacticInfo empty;
    // Scripted fleets come first, then the reply's, then an empty record. These are references, so
    // empty and virtualTactics must last until setUp returns.
    const msg::TacticInfo& atk = virtualTactics ? virtualTactics->first : pkg ? pkg->atktac() : empty;
    const msg::TacticInfo& def = virtualTactics ? virtualTactics->second : pkg ? pkg->deftac() : empty;
    std::optional<BattleResultRecord> result;
    // Without a reply there is no outcome, and result stays unset.
    if (pkg)
        result = base({pkg->droplist().droplist().begin(), pkg->droplist().droplist().end()}, pkg->exp(), pkg->gold(),
                      pkg->star());
    setUp(BATTLE_TYPE_VIRTUAL, atk, def, std::move(result));
}

void BattleSystem::startVirtualBattle() {
    // Must come first: it loads the round table that getRoundData reads on the next line.
    initVirtualBattle();
    battlePlay(VirtualBattleRoundDataLib::getRoundData());
}

// Neither reads the tables nor builds teams, so both must be in place from an earlier set-up.
void BattleSystem::startSecondVirtualBattle() { battlePlay(VirtualBattleRoundDataLib::getRoundData()); }

}  // namespace kh
