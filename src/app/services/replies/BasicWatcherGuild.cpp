// The replies of the guild membership and management: the directory and the
// search, founding, applying and withdrawing, the member and applicant lists,
// the guild record, the officers' actions, the settings, levelling, guild
// mail and guild science. They keep GuildOptData and the in-guild flag, open
// the guild screens that wait for a reply and turn codes into toasts.

#include "app/base/CanUseSystem.h"
#include "app/base/SceneKit.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/requests/SocketSender.h"
#include "app/models/GuildOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/flags/ModelFlags.h"
#include "app/ports/MapWars.h"
#include "app/services/screens/GuildActivityScreens.h"
#include "app/services/screens/GuildScreens.h"
#include "app/services/screens/GuildSettingsScreens.h"
#include "social.pb.h"

namespace kh::replies {

namespace {

using reply::toast;
using reply::Wait;
using reply::WaitCloser;

// May be null, so each handler tests it before touching the model. Some, such as onList, stop
// there; others skip only the model step and still show their toast or update their screen.
GuildOptData* guild() { return GuildOptData::find(); }

// Raised by a successful founding and by an immediate admission, and cleared by a successful quit.
// An application still awaiting approval and a dismissal leave it alone.
void setHaveGuild(bool v) {
    PlayerOptData::instance().setHaveGuild(v);
}

// The key of a code from a table of (code, key) pairs, or the fallback.
std::string guildCodeKey(int code, std::initializer_list<std::pair<int, const char*>> keys, const char* fallback) {
    // The first matching pair wins, so a repeated code further down a table would never be
    // reached.
    for (const auto& [c, k] : keys)
        if (c == code) return k;
    // A null fallback becomes an empty key, which guildToast takes as "say nothing". The test is
    // needed because building a std::string from a null pointer is undefined.
    return fallback ? fallback : "";
}

void guildToast(const std::string& key, std::initializer_list<LangArg> args = {}) {
    if (!key.empty()) toast(key, args);
}

// The name comes from the member panel at the moment of the call, as the replies that use it
// supply only their code here.
std::string target() { return GuildMemberPanel::getTargetName(); }

// After an admission: the guild war's next data only refreshes; then the guild record.
void askOwnGuild() {
    // Set before the request goes out, so that it already holds when the battle data arrives.
    modelFlags().guildWar.justGetData = true;
    scenekit::send([](SocketSender& s) { s.getGuildBattleData(); });
    scenekit::send([](SocketSender& s) { s.getGuildData(); });
}

// A successful founding or admission while the directory is open: the guild screen of a member.
void reopenAsMember() {
    // Does nothing when the directory is closed or there is no model. The directory is closed
    // before the management screen opens, so the two do not overlap.
    if (auto* g = guild(); g && g->getJoinIsOpen()) {
        GuildJoinPanel::onCloseBtnClicked();
        g->openManagePanel();
    }
}

void onCreate(msg::DseCreateGuild& pkg) {
    WaitCloser wait(Wait::Framed);
    const int res = pkg.res();
    // Codes outside the table fall back to the general failure text: 2, for instance, gives
    // panel_guild_createFail.
    guildToast(guildCodeKey(res,
                            {{0, "panel_guild_createSuccess"},
                             {1, "panel_guild_createFail1"},
                             {3, "panel_guild_createFail5"},
                             {4, "panel_guild_createFail2"}},
                            "panel_guild_createFail"));
    if (res != 0) return;
    CanUseSystem::instance().setGuildFlag(true);
    // Comes before reopenAsMember so that the screen opened there already finds the player in a
    // guild.
    setHaveGuild(true);
    reopenAsMember();
}

void onList(msg::DseGuildList& pkg) {
    WaitCloser wait(Wait::Framed);
    auto* g = guild();
    if (!g) return;
    g->setQuitTime(pkg.quittime());
    g->processApplyData(pkg.applylist().guildlist());
    g->processListData(pkg.guildlist().guildlist());
    // A one-time request: it is cleared before the directory opens, so later list replies refresh
    // the stored data without opening the screen again. The lists are processed first because the
    // new screen is filled from getGuildList().
    if (g->getIsToOpenJoin()) {
        g->setIsToOpenJoin(false);
        GuildJoinPanel::new_();
        GuildJoinPanel::addItemToGuildList(g->getGuildList());
    }
}

void onApply(msg::DseGuildApply& pkg) {
    WaitCloser wait(Wait::Framed);
    const int res = pkg.res();
    guildToast(guildCodeKey(res,
                            {{0, "panel_guild_joinRes"},
                             {3, "panel_guild_joinFail3"},
                             {4, "panel_guild_joinFail1"},
                             {5, "panel_guild_joinFail2"},
                             {6, "panel_guild_joinFail5"},
                             {7, "panel_guild_joinFail4"}},
                            "panel_guild_joinFail"));
    if (res != 0) return;
    auto* g = guild();
    // Code 0 covers two outcomes with the same toast. Unverified means the application is only
    // lodged: the guild is added to the applied ones and the player is still without a guild.
    // Verified means admitted at once, and the steps below follow.
    if (!pkg.isverified()) {
        if (g) g->insertDataById(pkg.uid());
        return;
    }
    setHaveGuild(true);
    // The open directory is tested here as well as inside reopenAsMember, because the else branch
    // depends on it: with the directory closed, or no model, nothing would be reopened, so the
    // guild's data is requested instead.
    if (g && g->getJoinIsOpen()) reopenAsMember();
    else askOwnGuild();
}

void onCancelApply(msg::DseGuildCancelApply& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() == 0) {
        // Undoes the insertDataById of onApply, by the same uid. On failure the application stays
        // in the model.
        if (auto* g = guild()) g->removeDataById(pkg.uid());
        toast("panel_guild_joinCancelSuccess");
    } else {
        toast("panel_guild_joinCancelFail");
    }
}

void onApproval(msg::DseGuildApproval& pkg) {
    WaitCloser wait(Wait::Framed);
    const int res = pkg.res();
    // Type 0 is an acceptance, 1 a single refusal and 2 a refusal of all. Only an acceptance
    // reports its failures; a failed refusal shows nothing.
    switch (pkg.type()) {
        case 0:
            guildToast(guildCodeKey(res,
                                    {{0, "panel_guild_approvalSuccess"},
                                     {3, "panel_guild_approvalFail2"},
                                     {6, "panel_guild_approvalFail1"},
                                     {8, "panel_guild_approvalFail3"}},
                                    "panel_guild_approvalFail"));
            break;
        case 1:
            if (res == 0) toast("panel_guild_refuseSuccess");
            break;
        case 2:
            if (res == 0) toast("panel_guild_refuseAllSuccess");
            break;
        default:
            break;
    }
}

// There is no WaitCloser here because the record is also requested quietly, after an admission, a
// dismissal or a handover. The framed wait is ended by hand, only when the management screen had
// asked for the record; ending it on every reply could close a wait that belongs to another
// request.
void onGuildData(msg::DseGuildData& pkg) {
    auto* g = guild();
    if (!g) return;
    g->processData(pkg);
    GuildNewPanel::update();
    if (g->getIsToOpenManage()) {
        // Cleared first so that the next record, requested for some other reason, does not end a
        // wait or ask for the members again.
        g->setIsToOpenManage(false);
        reply::endWait(Wait::Framed);
        // The guild screen that waited for the record lists the members next.
        if (guildui::inGuild() && GuildNewPanel::isOpen())
            scenekit::send([](SocketSender& s) { s.getMemberList(); });
    }
}

void onMemberList(msg::DseGuildMemberList& pkg) {
    WaitCloser wait(Wait::Framed);
    if (auto* g = guild()) g->processMemberList(pkg.memberlist());
    // Runs after the members are stored, so the screen redraws from the new list.
    GuildNewPanel::update();
}

void onApplyList(msg::DseGuildApplyList& pkg) {
    WaitCloser wait(Wait::Framed);
    if (auto* g = guild()) g->processApprovalList(pkg.applylist());
}

void onDonate(msg::DseGuildDonate& pkg) {
    const int res = pkg.res();
    if (res == 0) {
        GuildContributePanel::success();
        // The sign-up list is requested again only while the contribution ranking is on screen,
        // where the donation would otherwise not show.
        if (ports::MapWars::get().isContributeRankOpen())
            scenekit::send([](SocketSender& s) { s.guildBattleSignUpList(); });
        // Turns off the flag that founding a guild turned on in onCreate. A refused donation
        // leaves it as it was.
        CanUseSystem::instance().setGuildFlag(false);
        return;
    }
    // Codes 1 and 2 share one text; a code not listed, such as 3, gets the general failure.
    guildToast(guildCodeKey(res,
                            {{1, "panel_guild_noInGuild"},
                             {2, "panel_guild_noInGuild"},
                             {5, "panel_guild_contributeFail1"},
                             {6, "panel_guild_contributeFail2"}},
                            "panel_guild_contributeFail"));
}

// After an officer's change the open management screen lists the members as they are now.
void askMembersAgain() {
    // The answer arrives in onMemberList, which stores it and updates the screen. With the
    // management screen closed nothing is sent.
    if (GuildManagePanel::isOpen()) scenekit::send([](SocketSender& s) { s.getMemberList(); });
}

void onExpel(msg::DseGuildExpel& pkg) {
    switch (pkg.res()) {
        case 0:
            // Only the success and the general failure name the member; the texts for codes 3, 6
            // and 7 are shown without an argument.
            toast("panel_guild_expelSuccess", {target()});
            askMembersAgain();
            break;
        case 3: toast("panel_guild_approvalFail2"); break;
        case 6: toast("panel_guild_approvalFail6"); break;
        case 7: toast("panel_guild_approvalFail7"); break;
        default: toast("panel_guild_expelFail", {target()}); break;
    }
}

void onQuit(msg::DseGuildQuit& pkg) {
    // A refused quit stops here, so the screen stays open and the in-guild flag stays set.
    if (pkg.res() != 0) return toast("panel_guild_exitFail");
    toast("panel_guild_exitSuccess");
    if (auto* g = guild(); g && g->getManageIsOpen()) GuildManagePanel::onCloseBtnClicked();
    // Must precede the update below, which would otherwise redraw while the player still counts as
    // a member.
    setHaveGuild(false);
    GuildNewPanel::update();
}

void onDismiss(msg::DseGuildDismiss& pkg) {
    if (pkg.res() != 0) return toast("panel_guild_dismissFail");
    toast("panel_guild_dismissSuccess");
    if (auto* g = guild(); g && g->getManageIsOpen()) GuildManagePanel::onCloseBtnClicked();
    // The dissolution is pending, not done: the player stays in the guild, whose record
    // brings the time it takes effect (or, where it took effect at once, no guild).
    scenekit::send([](SocketSender& s) { s.getGuildData(); });
}

void onGuildMail(msg::DseGuildMail& pkg) {
    WaitCloser wait(Wait::Framed);
    // Only results 0 to 4 produce a toast; others are passed over silently.
    if (pkg.result() >= 0 && pkg.result() <= 4) reply::toastCode("panel_guild_mail_result_", pkg.result());
}

void onScienceList(msg::DseGuildScienceList& pkg) {
    WaitCloser wait(Wait::Framed);
    if (auto* g = guild()) g->processGuildScienceList(pkg.levels());
    // take() uses up the request to open the science screen, so one request opens it once and
    // later lists only update it. The levels are stored beforehand, so either path finds the new
    // ones.
    if (GuildManagePanel::GuiScienceOpen.take()) GuildScienceCenterPanel::new_();
    else GuildScienceCenterPanel::update();
}

void onUpgradeScience(msg::DseUpgradeGuildScience& pkg) {
    WaitCloser wait(Wait::NoImage);
    // Only the code is reported; the levels in the model change when a science list arrives, not
    // here.
    GuildScienceCenterPanel::Wind_Words(pkg.res());
}

}  // namespace

void registerGuild(BasicWatcher& t) {
    t.on<msg::DseCreateGuild>(onCreate);
    t.on<msg::DseSearchGuild>([](msg::DseSearchGuild& pkg) {
        // Search results only go into the model: no wait is ended and no screen is opened here.
        if (auto* g = guild()) g->processSearchData(pkg);
    });
    t.on<msg::DseGuildList>(onList);
    t.on<msg::DseGuildMemberList>(onMemberList);
    t.on<msg::DseGuildApplyList>(onApplyList);
    t.on<msg::DseGuildApply>(onApply);
    t.on<msg::DseGuildCancelApply>(onCancelApply);
    t.on<msg::DseGuildData>(onGuildData);
    t.on<msg::DseModifyNotify>([](msg::DseModifyNotify&) {});
    t.on<msg::DseModifyDeclaration>([](msg::DseModifyDeclaration&) {});
    t.on<msg::DseGuildDonate>(onDonate);
    t.on<msg::DseGuildSetDeputy>([](msg::DseGuildSetDeputy& pkg) {
        if (pkg.res() == 0) {
            toast("panel_guild_setDeputySuccess", {target()});
            // Sends the member list request only on success, and returns so that the failure texts
            // below are not shown as well.
            return askMembersAgain();
        }
        // Code 4 is the one refusal with a text of its own; every other non-zero code gets the
        // general one.
        toast(pkg.res() == 4 ? "panel_guild_setDeputyFail1" : "panel_guild_setDeputyFail");
    });
    t.on<msg::DseGuildFireDeputy>([](msg::DseGuildFireDeputy& pkg) {
        // Both outcomes name the member, so the argument is shared and only the key depends on the
        // code.
        toast(pkg.res() == 0 ? "panel_guild_fireDeputySuccess" : "panel_guild_fireDeputyFail", {target()});
        if (pkg.res() == 0) askMembersAgain();
    });
    t.on<msg::DseGuildDemise>([](msg::DseGuildDemise& pkg) {
        toast(pkg.res() == 0 ? "panel_guild_demiseSuccess" : "panel_guild_demiseFail");
        if (pkg.res() != 0) return;
        // The positions changed: the record and the open member list show them.
        scenekit::send([](SocketSender& s) { s.getGuildData(); });
        // Sent only while the management screen is open, whereas the record above is requested in
        // any case.
        askMembersAgain();
    });
    t.on<msg::DseGuildExpel>(onExpel);
    t.on<msg::DseGuildQuit>(onQuit);
    t.on<msg::DseGuildDismiss>(onDismiss);
    t.on<msg::DseSetVerifyOptions>([](msg::DseSetVerifyOptions& pkg) {
        if (pkg.res() != 0) return toast("panel_guild_checkSettingFail");
        toast("panel_guild_checkSettingSuccess");
        // Reached only with code 0, so the settings panel is told of success only once the server
        // has accepted the change; the medal handler below follows the same order.
        GuildCheckSettingPanel::setSuccess();
    });
    t.on<msg::DseGuildSetMedal>([](msg::DseGuildSetMedal& pkg) {
        if (pkg.res() != 0) return toast("panel_guild_changeIconFail");
        toast("panel_guild_changeIconSuccess");
        GuildIconPanel::changeSuccess();
    });
    t.on<msg::DseGuildApproval>(onApproval);
    t.on<msg::DseGuildUpgrade>([](msg::DseGuildUpgrade& pkg) {
        // An upgrade ends in a toast alone, and the record is not requested again here. Code 5,
        // for example, is not in the table and gives panel_guild_upgradeFail.
        guildToast(guildCodeKey(pkg.res(),
                                {{0, "panel_guild_upgradeSuccess"},
                                 {4, "panel_guild_upgradeFail4"},
                                 {6, "panel_guild_upgradeFail6"}},
                                "panel_guild_upgradeFail"));
    });
    t.on<msg::DseGuildMail>(onGuildMail);
    t.on<msg::DseRenameGuild>([](msg::DseRenameGuild& pkg) {
        WaitCloser wait(Wait::NoImage);
        GuildRenamePanel::result(pkg.res());
    });
    t.on<msg::DseGuildScienceList>(onScienceList);
    t.on<msg::DseUpgradeGuildScience>(onUpgradeScience);
}

}  // namespace kh::replies
