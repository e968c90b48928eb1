/*
 * Turns server replies into two event screens, one for the tower event and one for the alloy
 * activity. Each screen stores the figures of the last accepted reply and rebuilds its title,
 * lines and buttons from them in view(). The buttons only send requests; what is shown changes
 * when a reply arrives.
 */
#include "app/events/screens/TowerAlloyScreens.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GiftEventKit.h"
#include "app/kit/DropNames.h"

namespace kh {

namespace {

using reply::text;

// Any state other than taken or ready, including unknown values, reads as locked.
const char* alloyStateKey(int state) {
    return state == ActivityXHFLPanel::kTaken   ? "panel_activity_xhfl_taken"
           : state == ActivityXHFLPanel::kReady ? "panel_activity_xhfl_ready"
                                                : "panel_activity_xhfl_locked";
}

}  // namespace

// ============================================================ tower event

void ActivityZonghengPanel::openFromBar() {
    const long long need = giftkit::paramInt(giftkit::params(kEntry), 1);
    // A level equal to the required one is enough. No screen opens here: the request goes out, and
    // its reply is what open() takes.
    if (giftkit::level() < need) return reply::toast("panel_limit_captain_txt_6", {need});
    if (auto* s = giftkit::sender()) s->getStageTowerAcityData();
}

void ActivityZonghengPanel::open(const msg::DseStageTowerAcityData& pkg) {
    // A screen that is already open is reused, so a repeated reply updates it.
    auto p = panel();
    if (!p) p = new_();
    if (!p) return;
    p->remaintimes = pkg.remaintimes();
    p->finishednum = pkg.finishednum();
    p->redraw();
}

void ActivityZonghengPanel::setPanelData(const msg::DseStageTowerAcityHandle& pkg) {
    // A reply that arrives after the screen was closed is dropped and does not reopen it.
    ifOpen([&pkg](ActivityZonghengPanel& p) {
        p.remaintimes = pkg.remaintimes();
        p.finishednum = pkg.finishednum();
        p.redraw();
    });
}

GuildEventView ActivityZonghengPanel::view() const {
    GuildEventView v;
    v.title = text("panel_guard_zongheng_comment_1");
    v.lines = {text("panel_activity_zongheng_times", {static_cast<long long>(remaintimes)}),
               text("panel_activity_zongheng_finished", {static_cast<long long>(finishednum)})};
    // The button exists only while attempts remain, so at 0 the view has no action.
    if (remaintimes > 0)
        v.actions.push_back({"", "", text("panel_activity_zongheng_handle"), [] {
                                 if (auto* s = giftkit::sender()) s->getStageTowerAcityHandle();
                             }});
    return v;
}

// ============================================================ alloy activity

void ActivityXHFLPanel::open(const msg::DseAlloyActivityOpt& pkg) {
    // A refused state opens no screen of empty figures: the refusal is told.
    if (pkg.res() != 0) return refresh(pkg);
    auto p = panel();
    if (!p) p = new_();
    if (!p) return;
    // Clears the reward line of an earlier claim, which would otherwise stay on a reused screen.
    p->received.clear();
    p->kept.CopyFrom(pkg);
    p->redraw();
}

void ActivityXHFLPanel::refresh(const msg::DseAlloyActivityOpt& pkg) {
    if (pkg.res() != 0) {
        // A refused state (operation 0) is the event's, any other a claim's.
        reply::toast(pkg.cmd() == 0 ? "panel_activity_xhfl_state_fail" : "panel_activity_xhfl_fail",
                     {static_cast<long long>(pkg.res())});
        return;
    }
    ifOpen([&pkg](ActivityXHFLPanel& p) {
        p.kept.CopyFrom(pkg);
        // Replaced on each accepted reply, so one without drops removes the previous reward line.
        p.received = pkg.drop().droplist_size() > 0 ? kh::dropsLine(pkg.drop().droplist()) : std::string();
        p.redraw();
    });
}

GuildEventView ActivityXHFLPanel::view() const {
    GuildEventView v;
    v.title = text("panel_activity_xhfl_txt_8");
    v.lines.push_back(text("panel_activity_xhfl_recharge", {static_cast<long long>(kept.recharge())}));
    if (!received.empty()) v.lines.push_back(text("panel_activity_xhfl_received", {received}));
    const auto row = [](std::string name, int state, std::function<void()> claim) {
        GuildEventRow r;
        r.name = std::move(name);
        r.state = text(alloyStateKey(state));
        // Only a ready row gets a button and its handler; for other states the claim callback is
        // discarded.
        if (state == kReady) {
            r.action = text("panel_activity_xhfl_claim");
            r.tap = std::move(claim);
        }
        return r;
    };
    v.rows.push_back(row(text("panel_activity_xhfl_normal"), kept.normalreward(), [] {
        if (auto* s = giftkit::sender()) s->AlloyActivityOpt(kClaimNormal);
    }));
    for (int i = 0; i < kept.externreward_size(); ++i) {
        // Extra rewards are numbered from 1 in both the label and the request, so array index 0 is
        // claimed as 1.
        const int at = i + 1;
        v.rows.push_back(row(text("panel_activity_xhfl_extra", {static_cast<long long>(at)}), kept.externreward(i), [at] {
            if (auto* s = giftkit::sender()) s->AlloyActivityOpt(kClaimExtra, at);
        }));
    }
    return v;
}

}  // namespace kh
