// The mail and award-centre replies: the two mail lists, single mails that
// arrive or change, the result of a mail to a friend and of an attachment
// claim; the pending awards and the claims of the award centre.

#include "app/base/CanUseSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/ChatOptData.h"
#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/models/EmailOptData.h"
#include "app/services/AwardCenterSystem.h"
#include "app/services/EmailSystem.h"
#include "app/services/FriendsSystem.h"
#include "app/services/ZhanBaoSystem.h"
#include "app/services/replies/ServiceReplies.h"
#include "app/services/screens/EmailPanel.h"
#include "bag.pb.h"
#include "battle.pb.h"

namespace kh::replies {

namespace {

EmailOptData* mailModel() { return EmailOptData::find(); }

void onMailList(msg::DseMailList& pkg) {
    if (auto* m = mailModel()) {
        if (pkg.type() == 2) m->AddporpData(pkg.maillist());
        else if (pkg.type() == 1) m->AddsysData(pkg.maillist());
    }
    EmailPanel::refresh();
    auto& e = EmailSystem::instance();
    e.openPanel();
    e.RenameTips();
}

void onUpdateMail(msg::DseUpdateMail& pkg) {
    if (auto* m = mailModel()) {
        if (pkg.type() == 2) m->AlterpropData(pkg.mail());
        else if (pkg.type() == 1) m->AltersysData(pkg.mail());
    }
    EmailPanel::refresh();
}

void onAddMail(msg::DseAddMail& pkg) {
    if (auto* m = mailModel()) {
        if (pkg.type() == 2) m->AddpropItemData(pkg.mail());
        else if (pkg.type() == 1) m->AddsysItemData(pkg.mail());
    }
    EmailPanel::refresh();
    if (auto* flags = CanUseSystem::find()) flags->setMailUseFlag(true);
    dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG{});
}

void onSendMail(msg::DseSendMail& pkg) {
    if (auto* m = mailModel()) m->sentEmailResult(pkg.result());
    EmailPanel::refresh();
}

void onGetMailProp(msg::DseGetMailProp& pkg) {
    EmailPanel::Wind_Words(pkg.res());
    EmailPanel::refresh();
}

void onAwardCenter(msg::DseAwardCenter& pkg) {
    reply::endWait(reply::Wait::Framed);
    AwardCenterSystem::instance().awardCenterResponse(pkg);
}

void onGetAward(msg::DseGetAward& pkg) {
    reply::endWait(reply::Wait::Framed);
    AwardCenterSystem::instance().acceptResponse(pkg);
}

// A mail's battle review: a fight with rounds plays back in the battle scene.
void onReview(msg::DseBattleReview& pkg) {
    reply::endWait(reply::Wait::NoImage);
    if (pkg.res() == 0 && pkg.has_info() && pkg.info().roundlist_size() > 0) {
        auto& mail = EmailSystem::instance();
        mail.setPkg(pkg);
        mail.StartEmailFight();
        mail.StartEmailFight_step2();
        return;
    }
    ChatOptData::instance().chatbattle = false;
    reply::toast("panel_mail_txt_wind_4");
}

// The battle reports: a notice of a new one, and the list of a kind.
void onRecordNotify(msg::DseBattleRecordNotify& pkg) {
    reply::endWait(reply::Wait::NoImage);
    ZhanBaoSystem::instance().setOpenFlagByindex(pkg.type(), true);
}

void onRecordList(msg::DseBattleRecordNotifyList& pkg) {
    reply::endWait(reply::Wait::NoImage);
    auto& z = ZhanBaoSystem::instance();
    z.setOpenFlagByindex(pkg.type(), pkg);
    z.showXQPanel(pkg);
}

// A friend's sparring fight.
void onFightPlayer(msg::DseFightPlayer& pkg) {
    reply::endWait(reply::Wait::Framed);
    FriendsSystem::instance().FightPlayerResult(pkg.result());
}

}  // namespace

void registerMail(BasicWatcher& t) {
    t.on<msg::DseBattleReview>(onReview);
    t.on<msg::DseBattleRecordNotify>(onRecordNotify);
    t.on<msg::DseBattleRecordNotifyList>(onRecordList);
    t.on<msg::DseFightPlayer>(onFightPlayer);
    t.on<msg::DseMailList>(onMailList);
    t.on<msg::DseUpdateMail>(onUpdateMail);
    t.on<msg::DseAddMail>(onAddMail);
    t.on<msg::DseSendMail>(onSendMail);
    t.on<msg::DseGetMailProp>(onGetMailProp);
    t.on<msg::DseAwardCenter>(onAwardCenter);
    t.on<msg::DseGetAward>(onGetAward);
}

}  // namespace kh::replies
