// The replies of the arena and the weekly tournament. The arena's go to its
// controller through the three arena events; the tournament's keep the
// tournament controller's data and open or redraw its screens.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/ArenaSystem.h"
#include "app/contests/BiwuSystem.h"
#include "app/contests/PlunderSystem.h"
#include "app/contests/screens/AllGameRankPanel.h"
#include "app/contests/screens/ContestExchangeScreens.h"
#include "app/contests/screens/GuardBiwuScreens.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/battle/FightReported.h"
#include "app/ports/contests/ARENA_DUIHUAN.h"
#include "app/ports/contests/ARENA_ENTER.h"
#include "app/ports/contests/ARENA_LIST.h"
#include "app/tables/ShopTables.h"
#include "app/tables/VipTables.h"
#include "arena.pb.h"
#include "bag.pb.h"
#include "platform/Log.h"

namespace kh::replies {

namespace {

using reply::toast;
using reply::toastCode;
using reply::Wait;
using reply::WaitCloser;

BiwuSystem& biwuOf() { return BiwuSystem::instance(); }
int biwuVip() { return PlayerOptData::instance().getViplevel(); }
bool biwuTopVip() { return biwuVip() == ViplDataLib::getMaxLevel(); }

// The refusals a fight and a revenge share; true when the reply was one.
bool biwuFightRefused(int result) {
    // Only codes 2 to 6 are refusals. Any other result, 0 and 1 included, returns false, and the
    // caller goes on to store the reply and show the fight.
    switch (result) {
        case 2:
            PlunderSystem::instance().ShowBuyCount();
            return true;
        case 3: {
            // Out of fights, the player gets one of four answers, and the order matters. Below VIP
            // 8 he gets a text even if buytime is positive; from 8 on a positive buytime opens the
            // purchase panel. With none left, the text depends on whether his VIP level is the
            // highest. Missing main data counts as no purchases left.
            const auto* m = biwuOf().getBiwuMainData();
            if (biwuVip() < 8) toast("panel_guard_biwu_buytimes_show_text_panel_1");
            else if (m && m->buytime() > 0) GuardBiwuBuyTimesPanel::open();
            else if (biwuTopVip()) toast("panel_guard_biwu_buytimes_show_text_2");
            else toast("panel_guard_biwu_comment_54");
            return true;
        }
        case 4: toast("panel_guard_biwu_buytimes_show_text_4"); return true;
        case 5: toast("panel_guard_biwu_buytimes_show_text_panel_2"); return true;
        case 6: toast("panel_guard_biwu_refresh_show_text_6"); return true;
        default: return false;
    }
}

// The result grade of a fought battle, then its result screen.
template <class M>
void biwuFought(const M& pkg) {
    // The event carries pointers into the reply, so a listener has to copy whatever it wants to
    // keep beyond the dispatch.
    dispatchGameEvent(ports::FightReported{.attacker = &pkg.selftac(), .battles = {&pkg.info()}});
    const auto* m = biwuOf().getBiwuMainData();
    // The score is taken from the controller, so callers must call setScore first. The reply's own
    // score is used only when no main data is held.
    GuradBiwuOverPanel::open(pkg.result(), m ? m->score() : pkg.score(), pkg.addscore(), {&pkg.selftac(), &pkg.enemytac()});
}

void registerBiwu(BasicWatcher& t) {
    // An exchange of the tournament's shop (its rows are of shop type 5): its text.
    t.on<msg::DseBuy>([](msg::DseBuy& pkg) {
        constexpr int kBiwuExchange = 5;
        // The reply names just the bought row, so its shop type has to be looked up. An unknown
        // row or one of another shop is left alone.
        const auto row = ShopDataLib::getShopDataById(pkg.id());
        if (!row || row->type != kBiwuExchange) return;
        // Created after the type check, unlike in the other handlers, so that a purchase in
        // another shop does not have its wait ended here.
        WaitCloser wait(Wait::Framed);
        GuardBiwuDHPanel::Wind_Words(pkg.res(), pkg.id());
    });
    t.on<msg::DseChallengeDataRequest>([](msg::DseChallengeDataRequest& pkg) {
        WaitCloser wait(Wait::Framed);
        biwuOf().onData(pkg);
    });
    t.on<msg::DseChallengeEnemyData>([](msg::DseChallengeEnemyData& pkg) {
        WaitCloser wait(Wait::Framed);
        biwuOf().setEnemyData(pkg.list());
    });
    t.on<msg::DseChallengeAction>([](msg::DseChallengeAction& pkg) {
        WaitCloser wait(Wait::Framed);
        auto& b = biwuOf();
        // A refusal leaves before the setters: opponents, fight count, cooldown, score and rank
        // all stay as they were.
        if (biwuFightRefused(pkg.result())) return;
        b.setBWPlayerData(pkg.data().list());
        b.setBiwuMainDatachallengetime(pkg.challengetime());
        b.setBiwuMainDataCoolingTime(pkg.cooldowntime(), false);
        b.setScore(pkg.score());
        b.setRank(pkg.rank());
        // Drawn after the setters so that the panel finds the new opponents and times, and before
        // the result screen opens.
        GuardBiwuPanel::initTZPanel();
        biwuFought(pkg);
    });
    t.on<msg::DseChallengeRevenge>([](msg::DseChallengeRevenge& pkg) {
        WaitCloser wait(Wait::Framed);
        auto& b = biwuOf();
        if (biwuFightRefused(pkg.result())) return;
        b.setScore(pkg.score());
        b.setRank(pkg.rank());
        // The revenge reply carries no count: one fight fewer.
        b.setBiwuMainDatachallengetimeOne();
        b.setBiwuMainDataCoolingTime(pkg.cooldowntime(), true);
        // Result 0 brings a new enemy list. Another result that was not refused, such as 1, keeps
        // the old list and redraws the cooldown, which the line above has just stored.
        if (pkg.result() == 0) b.setEnemyData(pkg.list().list());
        else GuardBiwuPanel::initCDPanel();
        biwuFought(pkg);
    });
    t.on<msg::DseChallengeSignUp>([](msg::DseChallengeSignUp& pkg) {
        WaitCloser wait(Wait::Framed);
        // Only a success marks the player as signed up, disables the button and shows the new
        // fight count. The text below is shown for every result.
        if (pkg.result() == 0) {
            biwuOf().setSignUp(true);
            GuardBiwuPanel::setSignBtnEnable(false);
            GuardBiwuPanel::refreshChallengeTiems(pkg.challengetime());
        }
        GuardBiwuPanel::showWords(pkg.result());
    });
    t.on<msg::DseChallengeRank>([](msg::DseChallengeRank& pkg) {
        WaitCloser wait(Wait::Framed);
        biwuOf().setRankData(pkg.list().list());
    });
    t.on<msg::DseChallengeRefresh>([](msg::DseChallengeRefresh& pkg) {
        WaitCloser wait(Wait::Framed);
        // Result 2 has its text under number 5, so it cannot go through toastCode, which works
        // from the result's own number.
        if (pkg.result() == 2) toast("panel_guard_biwu_refresh_show_text_5");
        else toastCode("panel_guard_biwu_refresh_show_text_", pkg.result());
        auto& b = biwuOf();
        if (pkg.result() != 0) return;
        // A time of 0 means the reply brings none, and the stored refresh time stays.
        if (pkg.time() != 0) b.setBiwuMainDataRefreshTime(pkg.time());
        b.setBWPlayerData(pkg.list().list());
        GuardBiwuPanel::initTZPanel(true);
    });
    t.on<msg::DseChallengeRefreshCharge>([](msg::DseChallengeRefreshCharge& pkg) {
        WaitCloser wait(Wait::Framed);
        // The paid refresh shares its texts with the free one, but results 1 and 2 are found under
        // 3 and 5. Unlike the free refresh it stores no refresh time.
        if (pkg.result() == 1) toast("panel_guard_biwu_refresh_show_text_3");
        else if (pkg.result() == 2) toast("panel_guard_biwu_refresh_show_text_5");
        else toastCode("panel_guard_biwu_refresh_show_text_", pkg.result());
        auto& b = biwuOf();
        if (pkg.result() != 0) return;
        b.setBWPlayerData(pkg.list().list());
        GuardBiwuPanel::initTZPanel(true);
    });
    t.on<msg::DseChallengeChampion>([](msg::DseChallengeChampion& pkg) {
        WaitCloser wait(Wait::Framed);
        auto& b = biwuOf();
        b.setRYDTData(pkg.list().list());
        // Both the list and the grade have to be stored before the hall is shown, since the call
        // that shows it is given neither.
        b.setRYDTPanleType(pkg.grade());
        GuardBiwuPanel::ShowRongYaoDT();
    });
    t.on<msg::DseChallengeWorship>([](msg::DseChallengeWorship& pkg) {
        WaitCloser wait(Wait::Framed);
        // The server says with every answer, refusals too, whether worship is still open.
        biwuOf().setWorship(pkg.worship());
        GuardBiwuMobaiPanel::refreshBtn();
        GuardBiwuPanel::havMobaiRefresh();
        toastCode("panel_guard_biwu_mobai_show_text_", pkg.result());
    });
    t.on<msg::DseChallengeBuy>([](msg::DseChallengeBuy& pkg) {
        WaitCloser wait(Wait::Framed);
        if (pkg.result() == 0) {
            auto& b = biwuOf();
            // The count of fights comes from the server, while setBuyTimes takes no value from the
            // reply. Both are updated before the two panels are redrawn.
            b.setBiwuMainDatachallengetime(pkg.challengetime());
            b.setBuyTimes();
            GuardBiwuPanel::refreshChallengeTiems(pkg.challengetime());
            GuardBiwuBuyTimesPanel::refresh();
        }
        // The same two texts as for a refused fight without purchases left: one for the highest
        // VIP level, one for those below it.
        if (pkg.result() == 2) toast(biwuTopVip() ? "panel_guard_biwu_buytimes_show_text_2" : "panel_guard_biwu_comment_54");
        else toastCode("panel_guard_biwu_buytimes_show_text_", pkg.result());
    });
}

}  // namespace

// The arena's data, list and exchange replies are passed on as events that hold only a pointer to
// the message, so a listener must copy what it keeps. The data, list and enter handlers end no
// wait; the exchange ends the no-image one.
void registerArena(BasicWatcher& t) {
    t.on<msg::DseArenaData>([](msg::DseArenaData& pkg) {
        dispatchGameEvent(EventDefines::ARENA_ENTER{static_cast<const msg::DseArenaData*>(&pkg)});
    });
    t.on<msg::DseArenaList>([](msg::DseArenaList& pkg) {
        dispatchGameEvent(EventDefines::ARENA_LIST{static_cast<const msg::DseArenaList*>(&pkg)});
    });
    // In this reply 1 means entered, not 0.
    t.on<msg::DseEnterArena>([](msg::DseEnterArena& pkg) {
        // A refused entry is only logged; the player sees no message from here.
        if (pkg.res() != 1) return platform::logInfo("arena not entered: " + std::to_string(pkg.res()));
        ArenaSystem::instance().OpenArenaPanel();
    });
    t.on<msg::DseArenaExchange>([](msg::DseArenaExchange& pkg) {
        reply::WaitCloser wait(reply::Wait::NoImage);
        dispatchGameEvent(EventDefines::ARENA_DUIHUAN{static_cast<const msg::DseArenaExchange*>(&pkg)});
    });
    // The all-game ranking, while it is open, shows the rank lists of its types.
    t.on<msg::DseRankList>([](msg::DseRankList& pkg) {
        // Both conditions are needed: rank lists also arrive while the panel is closed or for
        // types it does not show, and those are ignored here.
        if (AllGameRankPanel::getPanelIsOpen() && AllGameRankPanel::showsType(pkg.type())) AllGameRankPanel::setRankData1(pkg);
    });
    // The tournament's handlers are local to this file, so this call is the only way they get
    // registered.
    registerBiwu(t);
}

}  // namespace kh::replies
