// The replies of the cross-server arena and of the global arena: each hands
// its message to the contest's controller, which keeps what it brings and
// opens or refreshes its screens, and ends the wait its request began.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/screens/GlobalGuildBattleRosterScreens.h"
#include "app/contests/screens/GlobalGuildBattleScreens.h"
#include "app/tables/GuildContestTables.h"
#include "app/contests/WorldBattleSystem.h"
#include "app/contests/screens/CrossServerScreens.h"
#include "app/contests/screens/GlobalArenaScreens.h"
#include "app/kit/GlobalSystem.h"
#include "arena.pb.h"
#include "crossserver.pb.h"
#include "login.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

// ---- the global arena

void csOnRobGoldOp(msg::DseRobGoldOp& pkg) {
    WaitCloser wait(Wait::Framed);
    auto& a = GlobalAreanSystem::instance();
    // The data is taken over whatever the result code, before the outcome is shown, so the text
    // can rely on the new state.
    a.initCurData(pkg);
    a.showResultTxt(pkg);
}

void csOnRobGoldChatOp(msg::DseRobGoldChatOp& pkg) {
    WaitCloser wait(Wait::Framed);
    auto& a = GlobalAreanSystem::instance();
    a.setCurzbData(pkg);
    // The reply is stored for every code, but the panel is redrawn only on success.
    if (pkg.res() == 0) GuardGlobalAreanZBPanel::refresh();
}

void csOnResourceEnter(msg::DseResourceEnter& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() == 2) return reply::toast("panel_guard_global_arean_txt_43");
    // Codes 0 and 1 both open the panel, which is told which of the two it was. Code 2 has its own
    // text, and any other code ends without a message.
    if (pkg.res() != 0 && pkg.res() != 1) return;
    GlobalAreanSystem::instance().showGlobalAreanPanel(pkg.res());
}

void csOnResourceScience(msg::DseResourceScience& pkg) {
    WaitCloser wait(Wait::Framed);
    auto& a = GlobalAreanSystem::instance();
    // Stored first, because the two redraws and the opening below are not handed the message and
    // depend on what the controller holds.
    a.setCurKjsData(pkg);
    GuardGloablAreanKJPanel::updateCurKjList();
    GuardGlobalAreanKjBuyPanel::refresh();
    a.showGlobalAreanKjsPanel();
}

void csOnResourceUpscience(msg::DseResourceUpscience& pkg) {
    WaitCloser wait(Wait::Framed);
    // The success text has a place for the gained experience, so its key is built here and filled
    // in by hand. The other codes need no value and go through toastCode with the same prefix.
    const std::string key = reply::codeKey("panel_guard_global_arean_show_txt_science_", pkg.res());
    if (pkg.res() == 0) {
        // The one green toast of the contest: the experience the donation gave.
        GlobalSystem::Wind_Words(nullptr, reply::text(key, {static_cast<long long>(pkg.addexp())}), 0, 255, 0, 0, 0, true);
        GuardGlobalAreanKjBuyPanel::updateCurPanel();
        // The effect is played only when this donation raised the level, after the panel has been
        // brought up to date.
        if (pkg.isuplevel()) GuardGlobalAreanKjBuyPanel::showParticial();
    } else {
        reply::toastCode("panel_guard_global_arean_show_txt_science_", pkg.res());
    }
}

void csOnResourceExchange(msg::DseResourceExchange& pkg) {
    WaitCloser wait(Wait::Framed);
    auto& a = GlobalAreanSystem::instance();
    // The amount left is taken from refusals too, so both panels show the server's number even
    // when the exchange failed.
    a.setCurData_count(pkg.resourcenum());
    GuardGlobalAreanFightPanel::refresh();
    GuardGlobalAreanDHPanel::refreshNumber();
    GuardGlobalAreanDHPanel::Wind_Words(pkg.res());
    reply::toastCode("panel_guard_global_arean_show_txt_exchage_", pkg.res());
}

void csOnResourceExchangeenter(msg::DseResourceExchangeenter& pkg) {
    WaitCloser wait(Wait::Framed);
    auto& a = GlobalAreanSystem::instance();
    // The repeated field is copied into a container of the controller's own type, then the amount
    // is redrawn and the exchange screen shown.
    a.setCurdhData({pkg.info().begin(), pkg.info().end()});
    GuardGlobalAreanDHPanel::refreshNumber();
    a.showGlobalAreandhPanel();
}

void csOnResourceData(msg::DseResourceData& pkg) {
    // The page comes without a wait of its own.
    WaitCloser wait(Wait::Framed);
    auto& a = GlobalAreanSystem::instance();
    a.initCurData(pkg);
    GuardGlobalAreanFightPanel::refresh();
    GuardGlobalAreanDHPanel::refreshNumber();
    GlobalGuardAreanInfoPanel::initLabel();
    // The flag is asked for after initCurData, so it reflects this page. The end panel opens on
    // top of the refreshed screens once the contest is over.
    if (a.getOverflag()) GuardGlobalAreanEndPanel::new_();
}

void csOnResourceAttack(msg::DseResourceAttack& pkg) {
    WaitCloser wait(Wait::Framed);
    // The controller does all the work of an attack's answer; this handler adds only the end of
    // the wait.
    GlobalAreanSystem::instance().onResourceAttack(pkg);
}

void csOnResourceRanklist(msg::DseResourceRanklist& pkg) {
    WaitCloser wait(Wait::Framed);
    auto& a = GlobalAreanSystem::instance();
    // The ranking is kept even when no rank request is waiting, as the fight and info panels are
    // redrawn from it as well.
    a.setCurRankData(pkg);
    // Opens the ranking only when the arena's rank request waits for it.
    a.showGlobalAreanRankPanel();
    GuardGlobalAreanFightPanel::refresh();
    GlobalGuardAreanInfoPanel::refresh();
}

void csOnResourceReport(msg::DseResourceReport& pkg) {
    WaitCloser wait(Wait::Framed);
    // Reports are stored before the info panel is redrawn, otherwise it would show the previous
    // ones.
    GlobalAreanSystem::instance().setResourceReports(pkg);
    GlobalGuardAreanInfoPanel::refresh();
}

void csOnResourceBuy(msg::DseResourceBuy& pkg) {
    WaitCloser wait(Wait::Framed);
    // A purchase's reply is not used to patch the held data; on success the whole page is
    // requested anew. The toast comes for every code and does not wait for that page.
    if (pkg.res() == 0) GlobalGuardAreanInfoPanel::askForPage();
    reply::toastCode("panel_guard_global_arean_show_txt_buy_", pkg.res());
}

void csOnResourceRefresh(msg::DseResourceRefresh& pkg) {
    WaitCloser wait(Wait::Framed);
    // The new opponents are the server's: its page is asked for again.
    if (pkg.res() == 0) GlobalGuardAreanInfoPanel::askForPage();
    reply::toastCode("panel_guard_global_arean_show_txt_refresh_", pkg.res());
}

// ---- the cross-server arena (the server list and the cheer check come without a wait)

WorldBattleSystem& csArenaOf() { return WorldBattleSystem::instance(); }

void csOnGlobalArenaData(msg::DseGlobalArenaData& pkg) {
    WaitCloser wait(Wait::NoImage);
    // The controller goes first, so the bracket screen is redrawn from the new data. The redraw
    // follows every reply, including a refusal and the silent first one.
    csArenaOf().onGlobalArenaData(pkg);
    WorldBattleDuiZhenPanel::RefreshDuiZhanPanel();
}

void csOnGlobalArenaServer(msg::DseGlobalArenaServer& pkg) {
    // This reply ends no wait, because OpenPanel's frame is shared with the contest data and must
    // stay until that arrives.
    csArenaOf().onServerList(pkg);
}

void csOnGlobalArenaBack(msg::DseGlobalArenaBack& pkg) {
    WaitCloser wait(Wait::NoImage);
    // The controller stores the history and opens the bracket screen on it. No result code is
    // checked on this path.
    csArenaOf().onBack(pkg);
}

void csOnSignUpAudition(msg::DseSignUpAudition& pkg) {
    WaitCloser wait(Wait::NoImage);
    // Only the result code matters here, so it goes straight to the panel and the controller's
    // kept data is not touched.
    WorldBattlePanel::windword_forDseSignUpAudition(pkg.res());
}

void csOnPlayOffList(msg::DseGlobalArenaPlayOffList& pkg) {
    WaitCloser wait(Wait::NoImage);
    csArenaOf().onPlayOffList(pkg);
}

void csOnSelfInfo(msg::DseGlobalArenaSelfInfo& pkg) {
    WaitCloser wait(Wait::NoImage);
    csArenaOf().onSelfInfo(pkg);
}

void csOnGlobalArenaBattle(msg::DseGlobalArenaBattle& pkg) {
    WaitCloser wait(Wait::NoImage);
    // A replay may open a fight from inside this call: on success the controller stores the battle
    // and starts it at once, and on a refusal it only shows a text.
    csArenaOf().onBattle(pkg);
}

void csOnEncourage(msg::DseGlobalArenaEncourage& pkg) {
    WaitCloser wait(Wait::NoImage);
    // The cheering screen turns the code into its message. The controller's ZhuWeiFlag is not set
    // here; it comes from the cheer check's reply.
    WorldBattleZhuWeiPanel::Wind_word(pkg.res());
}

void csOnUpdateTactic(msg::DseGlobalArenaUpdateTactic& pkg) {
    WaitCloser wait(Wait::NoImage);
    WorldBattlePanel::windword_forUpdateTactic(pkg.res());
}

void csOnBattleProgress(msg::DseGlobalArenaBattleProgress& pkg) {
    WaitCloser wait(Wait::NoImage);
    // The wait ends in both outcomes, whether the controller opens the progress panel or finds no
    // bouts and shows a text.
    csArenaOf().onBattleProgress(pkg);
}

void csOnProstrate(msg::DseGlobalArenaProstrate& pkg) {
    WaitCloser wait(Wait::NoImage);
    // The worship screen gets the whole message, where sign-up, cheering and the tactic update
    // pass on just their code.
    WorldBattleMobaiPanel::wind_word(pkg);
}

void csOnChampions(msg::DseGlobalArenaChamption& pkg) {
    WaitCloser wait(Wait::NoImage);
    csArenaOf().onChampions(pkg);
}

void csOnCheckEncourage(msg::DseGlobalArenaCheckEncourage& pkg) {
    // No wait to end: RedFlagCanUser sends the check in the background without showing a frame.
    csArenaOf().onCheckEncourage(pkg);
}

// ---- the cross-server guild battle (switched off: its replies keep its data and open its screens)

void csOnGgbData(msg::DseGlobalGuildBattleData& pkg) {
    WaitCloser wait(Wait::Framed);
    // The message is passed on unchecked, so DealData has to deal with refusals as well as data.
    GlobalGuildBattleSystem::instance().DealData(pkg);
}

void csOnGgbSeeMember(msg::DseGlobalGuildBattleSeeMember& pkg) {
    WaitCloser wait(Wait::Framed);
    GlobalGuildBattleSystem::instance().setGuildMemberData(pkg);
}

void csOnGgbSign(msg::DseGlobalGuildBattleSign& pkg) {
    WaitCloser wait(Wait::Framed);
    // The time comes from row 1 of the guild battle's base table; without that row DealSign is
    // given 0.
    auto row = globalGuildBattleBaseDataLib::getItemById(1);
    GlobalGuildBattleSystem::instance().DealSign(pkg, row ? row->adjustTime : 0);
}

void csOnGgbAdjust(msg::DseGlobalGuildBattleAdjust& pkg) {
    WaitCloser wait(Wait::Framed);
    GlobalGuildBattleSystem::instance().DealAdjust(pkg);
}

void csOnGgbUpdate(msg::DseGlobalGuildBattleUpdate& pkg) {
    WaitCloser wait(Wait::Framed);
    // An update changes nothing held on this side. Its result is only reported, success included.
    reply::toastCode("panel_globalGuildBattle_show_update_err_", pkg.res());
}

void csOnGgbGuildVs(msg::DseGlobalGuildBattleGuildVs& pkg) {
    WaitCloser wait(Wait::Framed);
    // Stored before the panel is created, since new_() takes no data. The group handler below
    // keeps the same order.
    GlobalGuildBattleSystem::instance().setGuildVS(pkg);
    GlobalGuildBattleZKPanel::new_();
}

void csOnGgbGroupVs(msg::DseGlobalGuildBattleGuildGroupVs& pkg) {
    WaitCloser wait(Wait::Framed);
    GlobalGuildBattleSystem::instance().setGroupVS(pkg);
    GlobalGuildBattleZKXQPanel::new_();
}

void csOnGgbChampions(msg::DseGlobalGuildBattleChamptionList& pkg) {
    WaitCloser wait(Wait::Framed);
    // The champions skip the controller: they are copied into a container and given directly to
    // the panel, so nothing here keeps them for a later opening.
    GlobalGuildBattlePanel::initRongYaoPanel({pkg.list().begin(), pkg.list().end()});
}

void csOnGgbVsBattle(msg::DseGlobalGuildBattleVsBattle& pkg) {
    WaitCloser wait(Wait::Framed);
    GlobalGuildBattleSystem::instance().DealVsBattle(pkg);
}

// The cheer's and the worship's outcomes go whole to their screens, which
// report them; a refusal changes nothing held.
void csOnGgbEncourage(msg::DseGlobalGuildBattleEncourage& pkg) {
    WaitCloser wait(Wait::Framed);
    GlobalGuildBattleZhuweiPanel::Wind_word(pkg);
}

void csOnGgbProstrate(msg::DseGlobalGuildBattleProstrate& pkg) {
    WaitCloser wait(Wait::Framed);
    GlobalGuildBattleMBPanel::wind_word(pkg);
}

void csOnGgbChampionMembers(msg::DseGlobalGuildBattleChamptionMember& pkg) {
    WaitCloser wait(Wait::Framed);
    // Kept as the data being looked at; this handler opens no screen for it.
    GlobalGuildBattleSystem::instance().setLookCurData(pkg);
}

void csOnScoutGuild(msg::DseScoutGuild& pkg) {
    WaitCloser wait(Wait::Framed);
    GlobalGuildBattleSystem::instance().DealScout(pkg);
}

}  // namespace

// Plunder's replies (BasicWatcherPlunder.cpp).
void registerPlunder(BasicWatcher& t);

// Ties every message type of this family to its handler, and plunder's through registerPlunder. It
// must run before the first of these replies can arrive, or that reply finds no handler and a
// frame waiting for it is not closed from here.
void registerCrossServer(BasicWatcher& t) {
    registerPlunder(t);
    // The active tips' rob-gold mark is the global arena's red dot.
    t.on<msg::DseActiveTips>([](msg::DseActiveTips& pkg) {
        // Only the rob-gold mark is read from the tips, and it is set on every such message, so
        // the dot can go out as well as light up.
        GlobalAreanSystem::instance().setGlobalAreanFlag(pkg.functips().rob_gold());
    });
    // Registered without any condition, so guild battle replies are handled in full if they come,
    // switched off or not.
    t.on<msg::DseGlobalGuildBattleData>(csOnGgbData);
    t.on<msg::DseGlobalGuildBattleSeeMember>(csOnGgbSeeMember);
    t.on<msg::DseGlobalGuildBattleSign>(csOnGgbSign);
    t.on<msg::DseGlobalGuildBattleAdjust>(csOnGgbAdjust);
    t.on<msg::DseGlobalGuildBattleUpdate>(csOnGgbUpdate);
    t.on<msg::DseGlobalGuildBattleGuildVs>(csOnGgbGuildVs);
    t.on<msg::DseGlobalGuildBattleGuildGroupVs>(csOnGgbGroupVs);
    t.on<msg::DseGlobalGuildBattleVsBattle>(csOnGgbVsBattle);
    t.on<msg::DseGlobalGuildBattleChamptionList>(csOnGgbChampions);
    t.on<msg::DseScoutGuild>(csOnScoutGuild);
    t.on<msg::DseGlobalGuildBattleEncourage>(csOnGgbEncourage);
    t.on<msg::DseGlobalGuildBattleProstrate>(csOnGgbProstrate);
    t.on<msg::DseGlobalGuildBattleChamptionMember>(csOnGgbChampionMembers);
    // The global arena's handlers close the framed wait, so its requests need to open that kind.
    t.on<msg::DseRobGoldOp>(csOnRobGoldOp);
    t.on<msg::DseRobGoldChatOp>(csOnRobGoldChatOp);
    t.on<msg::DseResourceEnter>(csOnResourceEnter);
    t.on<msg::DseResourceScience>(csOnResourceScience);
    t.on<msg::DseResourceUpscience>(csOnResourceUpscience);
    t.on<msg::DseResourceExchange>(csOnResourceExchange);
    t.on<msg::DseResourceExchangeenter>(csOnResourceExchangeenter);
    t.on<msg::DseResourceData>(csOnResourceData);
    t.on<msg::DseResourceAttack>(csOnResourceAttack);
    t.on<msg::DseResourceRanklist>(csOnResourceRanklist);
    t.on<msg::DseResourceReport>(csOnResourceReport);
    t.on<msg::DseResourceBuy>(csOnResourceBuy);
    t.on<msg::DseResourceRefresh>(csOnResourceRefresh);

    // From here on the no-image wait applies, matching WorldBattleSystem's waitFrame(). A new
    // request that shows that frame needs its reply listed here with a handler that closes it.
    t.on<msg::DseGlobalArenaData>(csOnGlobalArenaData);
    t.on<msg::DseGlobalArenaServer>(csOnGlobalArenaServer);
    t.on<msg::DseGlobalArenaBack>(csOnGlobalArenaBack);
    t.on<msg::DseSignUpAudition>(csOnSignUpAudition);
    t.on<msg::DseGlobalArenaPlayOffList>(csOnPlayOffList);
    t.on<msg::DseGlobalArenaSelfInfo>(csOnSelfInfo);
    t.on<msg::DseGlobalArenaBattle>(csOnGlobalArenaBattle);
    t.on<msg::DseGlobalArenaEncourage>(csOnEncourage);
    t.on<msg::DseGlobalArenaUpdateTactic>(csOnUpdateTactic);
    t.on<msg::DseGlobalArenaBattleProgress>(csOnBattleProgress);
    t.on<msg::DseGlobalArenaProstrate>(csOnProstrate);
    t.on<msg::DseGlobalArenaChamption>(csOnChampions);
    t.on<msg::DseGlobalArenaCheckEncourage>(csOnCheckEncourage);
}

}  // namespace kh::replies
