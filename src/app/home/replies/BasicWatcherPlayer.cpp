// The replies about the player's own record outside the login: role
// creation, rename, portrait and camp change, identity, notification
// settings, player look-ups, the come-back gift, the follow reward,
// and the base's supply and oil.
//
// Every handler that ends a wait ends it on every path (WaitCloser), also on
// the result codes for which it shows nothing.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/GiftPackages.h"
#include "app/models/PlayerDataEvents.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/home/BaseUI.h"
#include "app/home/screens/ChatPlayerMenu.h"
#include "app/home/screens/ChooseCampPanel.h"
#include "app/home/screens/ChoosePersonPanel.h"
#include "app/home/screens/OldPlayerBackPanel.h"
#include "app/home/screens/SmrzPanel.h"
#include "app/home/screens/WXGuanZhuPanel.h"
#include "app/ports/HeldInterruptions.h"
#include "app/home/BaseUI.h"
#include "app/home/screens/OldPlayerBackPanel.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/ports/home/PLAYER_CHOOSE_NAME.h"
#include "app/protocol/ServerValues.h"
#include "app/shell/managers/EventManager.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "platform/Log.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

void onSetRole(msg::DseSetRole& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() == 2) {
        reply::toast("panel_chooseperson_txt_windword");
        return;
    }
    if (pkg.res() != 0) {
        platform::logInfo("DseSetRole: refused with " + std::to_string(pkg.res()));
        return;
    }
    // No camp yet (0) or one of the three: the portraits are numbered from camp * 100.
    if (!servervalue::inRange(pkg, "camp", pkg.camp(), 0, 3)) return;
    auto& player = PlayerOptData::instance();
    player.setName(pkg.name());
    player.setHead(pkg.head());
    player.setCamp(pkg.camp());
    ChoosePersonPanel::Close();
    ChooseCampPanel::Close();
    dispatchGameEvent(RoleCreated{});
}

void onGetWeakCamp(msg::DseGetWeakCamp& pkg) {
    WaitCloser wait(Wait::Framed);
    // One of the three camps: its portraits are numbered from camp * 100.
    if (!servervalue::inRange(pkg, "camp", pkg.camp(), 1, 3)) return;
    ChoosePersonPanel::open(pkg.camp());
}

void onCheckPlayerName(msg::DseCheckPlayerName& pkg) {
    dispatchGameEvent(EventDefines::PLAYER_CHOOSE_NAME{static_cast<const msg::DseCheckPlayerName*>(&pkg)});
}

// The rename screen (the fleet's) shows the result.
void onRenameRole(msg::DseRenameRole&) { WaitCloser wait(Wait::Framed); }

// A role change ends its wait; the portrait screen (the fleet's) shows a
// portrait change's result, and the camp change is the map wars' (each their
// own listener). A granted portrait (type 1) or new camp's portrait (type 3)
// is the player's at once: the answer names what it granted, and the record
// that follows it may come only later, while the screens redraw now. A new
// camp's portrait is the port's to show: the top bar's portrait and camp
// emblem are drawn again from the player.
void onChangeRole(msg::DseChangeRole& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (pkg.res() != 0 || (pkg.type() != 1 && pkg.type() != 3)) return;
    auto& player = PlayerOptData::instance();
    if (pkg.headid() > 0) player.setHead(pkg.headid());
    if (pkg.type() == 3 && pkg.camp() > 0) player.setCamp(pkg.camp());
    if (pkg.type() == 3) {
        BaseUI::UpdateHead();
        BaseUI::UpdateCamp();
    }
}

void onIdentity(msg::DseIdentity& pkg) { SmrzPanel::processData(pkg); }

void onLoadPlayerInfo(msg::DseLoadPlayerInfo& pkg) {
    WaitCloser wait(Wait::NoImage);
    ChatPlayerMenu::SetPkg(pkg);
}

void onSearchPlayer(msg::DseSearchPlayer& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.uid() == "-1") reply::toast("panel_friends_panel_2_comment_6");
}

// The come-back gift: its contents in index order; nothing while the tutorial runs.
void onUserComeBack(msg::DseUserComeBack& pkg) {
    WaitCloser wait(Wait::Framed);
    if (ports::interruptionsHeld()) return;
    OldPlayerBackPanel::open(pkg.giftid(), giftPackageRows(pkg.giftid()));
}

void onUserComeBackReward(msg::DseUserComeBackReward&) {
    WaitCloser wait(Wait::Framed);
    OldPlayerBackPanel::close();
    reply::toast("panel_reward_txt_window_0");
}

void onPromoteAward(msg::DsePromoteAward& pkg) {
    WaitCloser wait(Wait::NoImage);
    switch (pkg.res()) {
        case 0:
            if (pkg.type() == 2) {
                reply::toast("panel_wxguanzhu_wind_1");
                WXGuanZhuPanel::close();
            }
            break;
        case 1: reply::toast("panel_wxguanzhu_wind_2"); break;
        case 2: reply::toast("panel_wxguanzhu_wind_3"); break;
        default: reply::toast("panel_wxguanzhu_wind_4"); break;
    }
}

void onUpgradeBuild(msg::DseUpgradeBuild& pkg) {
    platform::logInfo("DseUpgradeBuild: ret " + std::to_string(pkg.ret()));
}

}  // namespace

void registerPlayer(BasicWatcher& t) {
    t.on<msg::DseSetRole>(onSetRole);
    t.on<msg::DseGetWeakCamp>(onGetWeakCamp);
    t.on<msg::DseCheckPlayerName>(onCheckPlayerName);
    t.on<msg::DseRenameRole>(onRenameRole);
    t.on<msg::DseChangeRole>(onChangeRole);
    t.on<msg::DseIdentity>(onIdentity);
    t.on<msg::DseLoadPlayerInfo>(onLoadPlayerInfo);
    t.on<msg::DseSearchPlayer>(onSearchPlayer);
    t.on<msg::DseUserComeBack>(onUserComeBack);
    t.on<msg::DseUserComeBackReward>(onUserComeBackReward);
    t.on<msg::DsePromoteAward>(onPromoteAward);
    t.on<msg::DseUpgradeBuild>(onUpgradeBuild);
    // The first-visit marks of the home port's buttons, cleared when the
    // server says the player has seen the screen behind them.
    t.on<msg::DseOwnedPaperFirstFlag>([](msg::DseOwnedPaperFirstFlag&) { BaseUI::setOwnedPaperFirstFlag(false); });
    t.on<msg::DseCaptainPaperFirstFlag>([](msg::DseCaptainPaperFirstFlag&) { BaseUI::setOwnedCapFirstFlag(false); });
    t.on<msg::DseOwnedSoulPaperFirstFlag>([](msg::DseOwnedSoulPaperFirstFlag&) { BaseUI::setOwnedMedalFirstFlag(false); });
    t.on<msg::DseSeikoSysFirstFlag>([](msg::DseSeikoSysFirstFlag&) { BaseUI::setOwnedJGFirstFlag(false); });
    t.on<msg::DseShipFormationFistFlag>([](msg::DseShipFormationFistFlag&) { BaseUI::setOwnedFormationFirstFlag(false); });
    t.on<msg::DseCaptainFirstFlag>([](msg::DseCaptainFirstFlag&) { BaseUI::setJianZhangFirstFlag(false); });
    t.on<msg::DseTalentSysFirstFlag>([](msg::DseTalentSysFirstFlag&) { BaseUI::setTelentFirstFlag(false); });
}

}  // namespace kh::replies
