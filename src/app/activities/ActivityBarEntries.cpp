// The activity framework's own entries on the home port's activity bar: the
// pages of the activity hub and of the welfare part, and the newcomer windows.

#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityHub.h"
#include "app/activities/ActivityModules.h"
#include "app/activities/LoginBigGiftSystem.h"
#include "app/activities/WelfareSystem.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/ModelManager.h"
#include "app/tables/ProgressRewardTables.h"
#include "app/ports/ActivityEntries.h"

namespace kh {

namespace {

void barSend(const std::function<void(SocketSender&)>& fn) {
    // Without a sender the request is dropped silently and the tap has no further effect.
    // Otherwise fn runs before this returns, so callers may rely on the order of their calls.
    if (auto* s = SocketSender::find()) fn(*s);
}

void requestActivityData() {
    barSend([](SocketSender& s) { s.ActivityData(); });
}

// Runs fn on the hub.
std::function<void()> onHub(std::function<void(ActivityHub&)> fn) {
    // The hub is looked up when the entry is tapped and not when it is registered, so registering
    // these entries does not need the hub to exist.
    return [fn = std::move(fn)] { fn(ActivityHub::instance()); };
}

// The general activity window in a view: the hub arms it, the data reply opens it.
std::function<void()> generalWindow(ActivityPanelView view) {
    return [view] { ActivityHub::instance().openWindow(view); };
}

using ports::offeredByFlag;
using ports::offeredFromLevel;

}  // namespace

// Only registers records: the rules and openers given here run later, when the bar computes its
// list or a button is tapped. The designated initialisers must keep the order in which the entry's
// fields are declared, and a field left out takes its default.
void addActivityHubEntries() {
    const auto addEntry = ports::addActivityEntry;
    addEntry({.key = 12, .nameKey = "btn_xffl", .normal = "Consumer-rebates_03.png",
              .press = "Consumer-rebates-prees_03.png", .open = [] {
                  // Entries 12, 21 and 103 send the same data request, which carries nothing about
                  // the page wanted. Each therefore leaves its mark on the hub first, so that the
                  // mark already stands when the reply comes in.
                  auto& hub = ActivityHub::instance();
                  hub.setActivityPanelFlag(false);
                  hub.setXFFLPanelOpen(true);
                  requestActivityData();
              }});
    addEntry({.key = 21, .nameKey = "panel_yy_activite_title_12", .normal = "Pay_Ship_Model.png",
              .press = "Pay_Ship_Model_press.png", .open = [] {
                  ActivityHub::instance().setCJZJData(true, false);
                  requestActivityData();
              }});
    // Uses a request of its own, but keeps the same order: the flag is set on the hub before the
    // data is asked for.
    addEntry({.key = 25, .nameKey = "btn_hong_bao", .normal = "icon_hong_ac.png", .press = "icon_hong.png", .open = [] {
                  ActivityHub::instance().SetRedBagPanelFlag(true);
                  barSend([](SocketSender& s) { s.GetBonusFlyData(); });
              }});
    addEntry({.key = 30, .nameKey = "btn_qing_ren_jie", .normal = "qingrenjieicon.png", .press = "qingrenjieicondown.png",
              .open = onHub([](ActivityHub& h) { h.openValentinesDayPanel(); })});
    addEntry({.key = 38, .nameKey = "btn_zhounianlipao", .normal = "main_lipao_activity_icon.png",
              .press = "main_lipao_activity_icon_press.png", .open = onHub([](ActivityHub& h) { h.openActivitLipaoPanel(); })});
    addEntry({.key = 41, .nameKey = "panel_reward_txt_comment_title_1", .normal = "schl_icon.png",
              .press = "schl_icon_light.png", .offered = offeredByFlag, .open = generalWindow(ActivityPanelView::Normal)});
    // The level needed comes from the first value of the switch's parameter and is not fixed here.
    // With a first value of 40, a player of level 40 is offered the entry and one of level 39 is
    // not.
    addEntry({.key = 68, .nameKey = "panel_activity_qtdl_txt_1", .normal = "w_activity_icon_qiangtan.png",
              .press = "w_activity_icon_qiangtan_active.png",
              .offered = [](const ports::ActivityEntryState& s) { return s.level >= s.value(1); },
              .open = onHub([](ActivityHub& h) { h.openQTDLPanel(); })});
    addEntry({.key = 71, .nameKey = "panel_activity_yxzg_txt_8", .normal = "w_activity_icon_hero_flower.png",
              .press = "w_activity_icon_hero_flower_active.png", .open = onHub([](ActivityHub& h) { h.openYXZGPanel(); })});
    addEntry({.key = 76, .nameKey = "panel_shipyard_shipbuild_txt_new_name_12",
              .normal = "w_activity_icon_change_capatain.png", .press = "w_activity_icon_change_capatain_active.png",
              .offered = offeredFromLevel(50), .open = [] {
                  // The level is tested again at the tap, apart from the rule that lists the
                  // button. Keep the 50 here equal to the one in the offered rule, or the button
                  // could be listed for players whose tap leads nowhere.
                  if (ports::belowLevel(50, "panel_limit_captain_txt_6")) return;
                  ActivityHub::instance().openJZDHPanel();
              }});
    addEntry({.key = 79, .nameKey = "panel_activity_xhfl_txt_8", .normal = "main_activity_cion_xunhuan.png",
              .press = "main_activity_cion_xunhuan_active.png", .offered = offeredFromLevel(40),
              .open = onHub([](ActivityHub& h) { h.openXHFLPanel(); })});
    addEntry({.key = 103, .nameKey = "ActivityXSPQPanel_name", .normal = "limit_girl.png", .press = "limit_girl_active.png",
              .offered = offeredByFlag, .open = [] {
                  ActivityHub::instance().setXSPQOpen(true);
                  requestActivityData();
              }});
    // The precision-equipment box exchange: from the level of its switch's
    // fourth value, it asks for the exchange score, whose reply opens the exchange.
    addEntry({.key = 45, .nameKey = "panel_jonggong_baoxiang_dh_title", .normal = "main_jingong_dh_icon.png",
              .press = "main_jinggong_dh_icon_p.png", .offered = offeredFromLevel(70), .open = [] {
                  // The record is read at the tap, so a changed switch counts at once. The two
                  // levels are separate: with a fourth value of 80, a player of level 75 sees the
                  // button, but the tap ends here without a request. With no record the level
                  // asked for is 0.
                  const auto rec = ModelManager::instance().getModelDataByID(45);
                  if (ports::belowLevel(rec ? ports::switchPara(rec->para, 4) : 0, "panel_limit_captain_txt_6")) return;
                  barSend([](SocketSender& s) { s.DceSeiKoScore(); });
              }});
    // Opens its screen directly and sends no request from here, as does entry 63.
    addEntry({.key = 57, .nameKey = "panel_activity_red_ship_title", .normal = "Super-conversion_03.png",
              .press = "Super-conversion-prees_03.png", .open = [] { ActivityRedShipPanel::show(); }});
    addEntry({.key = 63, .nameKey = "panel_ac_ttcg_title", .normal = "ac_ttcg_n.png", .press = "ac_ttcg_l.png",
              .open = [] { ActivityTTCGPanel::show(); }});
    // The newcomer windows are listed by their own flags, without a switch.
    addEntry({.key = 995, .lead = 3, .nameKey = "panel_activity_trainee_title", .normal = "new_welfare_xbtg_n.png",
              .press = "new_welfare_xbtg_h.png", .needsSwitch = false, .offered = offeredByFlag,
              .open = generalWindow(ActivityPanelView::Trainee)});
    addEntry({.key = 997, .lead = 2, .nameKey = "panel_reward_txt_comment_title_7", .normal = "feedBack_btn.png",
              .press = "feedBack_btn_a.png", .needsSwitch = false, .offered = offeredByFlag,
              .open = generalWindow(ActivityPanelView::Rebate)});
    addEntry({.key = 999, .nameKey = "btn_limitwar", .normal = "Time-limit_03.png", .press = "Time-limit-press_03.png",
              .needsSwitch = false, .offered = offeredByFlag, .open = [] {
                  // The mark that the data was asked for is set before the request goes out, so it
                  // stands whenever the reply is handled.
                  LimitDataLib::setIsAsk(true);
                  barSend([](SocketSender& s) { s.GetLimitWarData(); });
              }});
}

// Several openers keep a reference to w, and the bar's catalogue holds copies of those openers.
// The welfare system passed in must therefore outlive both the registered entries and the
// catalogue.
void addActivityRewardEntries(WelfareSystem& w) {
    const auto addEntry = ports::addActivityEntry;
    // The gem gift shows what the last top-up notice kept; it asks for nothing.
    addEntry({.key = 7, .nameKey = "btn_gemactivity", .normal = "Gem-gift_03.png", .press = "Gem-gift-prees_03.png",
              .open = [] { ActivtyGemPanel::show(); }});
    // The spending ranking: the rank list of kind 4, whose reply opens the ranking once asked for.
    addEntry({.key = 8, .nameKey = "panel_yy_activite_title_1", .normal = "Consumer rankings.png",
              .press = "Consumer rankings-prees.png", .open = [] {
                  barSend([](SocketSender& s) { s.GetRankList(4); });
                  // Set in the same tap as the request, so it is in place for a reply that is
                  // handled after this function returns. The request for kind 4 alone does not
                  // carry this mark.
                  ActivityFlags::instance().setYYActivityMoneyRankFlag(true);
              }});
    // Entries 9 and 34 go through the same call and differ in the argument, 0 here and 1 there. A
    // change to openSuperDH touches both buttons.
    addEntry({.key = 9, .nameKey = "panel_yy_activite_title_2", .normal = "Super-conversion_03.png",
              .press = "Super-conversion-prees_03.png", .open = [&w] { w.openSuperDH(0); }});
    addEntry({.key = 34, .nameKey = "btn_capExchange", .normal = "captain-change-icon.png",
              .press = "captain-change-icon_push.png", .offered = offeredFromLevel(50), .open = [&w] { w.openSuperDH(1); }});
    // The tap only sends the request; nothing is opened here, so without a sender the button does
    // nothing.
    addEntry({.key = 37, .nameKey = "btn_limit_shop", .normal = "limit_shop_icon.png", .press = "limit_shop_icon_press.png",
              .open = [] { barSend([](SocketSender& s) { s.LimitTimeShopInfo(); }); }});
    // The login gift calendar, for players registered before the time its switch's
    // parameter names (the whole text as one number; a text that is none offers it to nobody).
    addEntry({.key = 47, .nameKey = "panel_loginbiggift_title", .normal = "Login-to-turn-over-card_03.png",
              .press = "Login-to-turn-over-card-prees_03.png",
              .offered = [](const ports::ActivityEntryState& s) {
                  // With a parameter of 5000, a registration time of 4999 is offered the calendar
                  // and 5000 is not. A text such as 5000|1 makes the limit 0, and no registration
                  // time from 0 up lies below that.
                  return s.regTime < (s.para.find('|') == std::string::npos ? s.value(1) : 0);
              },
              .open = [] {
                  LoginBigGiftSystem::instance().openLoginBigGift();
              }});
    // The first value is the number of whole days the server must have been open, the second the
    // player's level. With 3|30 the entry appears from daysOpen 3 and level 30 on. Until the
    // opening time has arrived daysOpen is 0, so a first value of 1 or more keeps it hidden.
    addEntry({.key = 53, .nameKey = "panel_activity_czddh_title", .normal = "main_activity_czddh.png",
              .press = "main_activity_czddh_p.png",
              .offered = [](const ports::ActivityEntryState& s) { return s.value(1) <= s.daysOpen && s.level >= s.value(2); },
              .open = [&w] { w.openCzddhPanel(); }});
    // The continuous recharge, for players registered 13 days and more before it started; its
    // standing's reply opens the screen.
    addEntry({.key = 62, .nameKey = "panel_activity_lianxuchong_label_8", .normal = "recharge_gogogo_icon.png",
              .press = "recharge_gogogo_icon_active.png",
              .offered = [](const ports::ActivityEntryState& s) { return s.hasSwitch && s.regTime < s.startTime - 1123200; },
              .open = [] { barSend([](SocketSender& s) { s.RequestRechargeGoGoGo(); }); }});
    // The update reward: its name is fixed (the title of its screen), and it is
    // offered with its red dot.
    addEntry({.key = 72, .nameKey = "panel_activity_download_title", .normal = "duihuan.png", .press = "duihuan_active.png",
              .offered = [](const ports::ActivityEntryState& s) { return s.tip; },
              .open = [] { ActivityDownload::show(); }});
    addEntry({.key = 73, .nameKey = "panel_activity_qffl_show_txt_6", .normal = "main_icon_quanmin.png",
              .press = "main_icon_quanmin_active.png", .open = [&w] { w.openQMFLPanel(); }});
    // In the standard source the flag for 996 is on exactly when its countdown has a value, so a
    // listed button has a countdown of its own.
    addEntry({.key = 996, .nameKey = "btn_next_day", .normal = "next_day_normal_icon.png", .press = "next_day_down_icon.png",
              .needsSwitch = false, .offered = offeredByFlag,
              .open = [] { barSend([](SocketSender& s) { s.getNextDay(1); }); }});
    addEntry({.key = 998, .nameKey = "btn_recharge_every", .normal = "recharge_icon.png", .press = "recharge_press_icon.png",
              .needsSwitch = false, .offered = offeredByFlag, .open = [&w] { w.openRechargeEvery(); }});
}

}  // namespace kh
