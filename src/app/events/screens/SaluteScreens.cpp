/*
 * Stores what the salute and envelope replies carry in the shared SaluteState and builds both
 * screens' views from it. Each reply is kept first and the screen opened or refreshed after,
 * because view() reads the state and not the message. The buttons send requests and change no
 * figures themselves; new figures appear once a reply comes in through updateLastCount or
 * initData.
 */
#include "app/events/screens/SaluteScreens.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GiftEventKit.h"
#include "app/kit/DropNames.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {


// Replaces the three salute figures as a whole, so an empty winner list clears the old winners and
// repeated replies do not pile up. The envelopes in the same state are left alone.
void keepSaluteCounts(const msg::DseSaluteData& pkg) {
    auto& s = SaluteState::instance();
    s.freeNum = pkg.freenum();
    s.vipNum = pkg.vipnum();
    s.winners.assign(pkg.winnerlist().begin(), pkg.winnerlist().end());
}

// Fires a salute of the kind, then asks for the counts without a frame.
void fireSalute(int type) {
    // Without a sender neither the salute nor the query goes out. The query comes second so that
    // its answer can include the salute just fired.
    auto* snd = giftkit::sender();
    if (!snd) return;
    snd->GetSalute(type);
    snd->GetSaluteData();
}

void openEnvelope(int day) {
    if (auto* snd = giftkit::sender()) snd->GetBonusFlyRequestGift(day);
}

}  // namespace

std::shared_ptr<ActivityLiPaoPanel> ActivityLiPaoPanel::open(const msg::DseSaluteData& pkg) {
    keepSaluteCounts(pkg);
    return new_();
}

void ActivityLiPaoPanel::updateLastCount(const msg::DseSaluteData& pkg) {
    keepSaluteCounts(pkg);
    refresh();
}

GuildEventView ActivityLiPaoPanel::view() const {
    GuildEventView v;
    v.title = reply::text("btn_zhounianlipao");
    const auto& s = SaluteState::instance();
    const int freeNum = s.freeNum;
    v.lines = {reply::text("panel_activity_lipao_counts",
                           {static_cast<long long>(freeNum), static_cast<long long>(s.vipNum)})};
    // With 12 winners kept, the first 8 are drawn in the order the reply gave them.
    for (std::size_t i = 0; i < s.winners.size() && i < kWinnersShown; ++i) {
        const auto& w = s.winners[i];
        msg::DropData prize;
        prize.set_type(w.proptype());
        prize.set_id(w.propitem());
        // A winner's record is read for type and id alone, so the line shows one piece.
        prize.set_count(1);
        v.rows.push_back({w.name(), dropLine(prize.type(), prize.id(), prize.count()), "", {}});
    }
    v.actions = {{"", "", reply::text("panel_activity_lipao_fire_free"), [] { fireSalute(kFree); }},
                 {"", "", reply::text("panel_activity_lipao_fire_vip"), [] { fireSalute(kVip); }},
                 {"", "", reply::text("panel_activity_lipao_fire_ten"), [] { fireSalute(kTen); }}};
    return v;
}

std::shared_ptr<ActivityRedBagPanel> ActivityRedBagPanel::open(const msg::BonusFlyList& list) {
    SaluteState::instance().envelopes = list;
    return new_();
}

void ActivityRedBagPanel::initData(const msg::BonusFlyList& list) {
    SaluteState::instance().envelopes = list;
    refresh();
}

GuildEventView ActivityRedBagPanel::view() const {
    GuildEventView v;
    v.title = reply::text("btn_hong_bao");
    const auto& s = SaluteState::instance();
    v.lines = {reply::text("panel_activity_red_bag_today", {static_cast<long long>(s.envelopes.day())})};
    for (int i = 0; i < s.envelopes.bounsdatalist_size(); ++i) {
        const auto& e = s.envelopes.bounsdatalist(i);
        // The day is the position counted from 1: index 0 is day 1, and that number is what the
        // request sends.
        const int day = i + 1;
        GuildEventRow row{reply::text("panel_activity_red_bag_day", {static_cast<long long>(day)}),
                          reply::text("panel_activity_red_bag_pays", {static_cast<long long>(e.cash()), e.gold()}), "", {}};
        // An envelope in neither of these two states shows its amounts with no button and no mark.
        if (e.state() == kReady) {
            row.action = reply::text("panel_activity_red_bag_open");
            row.tap = [day] { openEnvelope(day); };
        } else if (e.state() == kOpened) {
            row.state += " - " + reply::text("panel_activity_red_bag_opened");
        }
        v.rows.push_back(std::move(row));
    }
    return v;
}

// The amounts come as arguments and SaluteState is not touched, so the envelope list behind this
// window changes through initData.
std::shared_ptr<ActivityRedBagShowPanel> ActivityRedBagShowPanel::open(int cash, int gold) {
    return show("panel_activity_red_bag_show_title",
                {reply::text("panel_activity_red_bag_show_cash", {static_cast<long long>(cash)}),
                 reply::text("panel_activity_red_bag_show_gold", {static_cast<long long>(gold)})});
}

void addSaluteScreens(ModuleSet& set) {
    set.add<SaluteState>();
}

}  // namespace kh
