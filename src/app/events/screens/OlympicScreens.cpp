/*
 * Draws the Olympics' main, ranking, shooting and football screens. Except for football, which
 * needs no data, each open() first stores what it was given in the shared OlympicState and then
 * makes the screen, because the views read their figures from there. The buttons only send
 * operations through the socket sender; nothing is counted locally, so scores, coupons and
 * purchases change when a reply is stored.
 */
#include "app/events/screens/OlympicScreens.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventCatalogue.h"
#include "app/events/GiftEventKit.h"
#include "app/kit/DropNames.h"
#include "app/requests/SocketSender.h"
#include "app/tables/EventGoodsTables.h"

namespace kh {

namespace {


long long olympicNum(int v) { return static_cast<long long>(v); }

void olympicAsk(int opt, int type) {
    if (auto* snd = giftkit::sender()) snd->ID_DceOlympicOp(opt, type);
}

// Buys one piece of a shop row: the type is left out, the row goes in the value and the count is
// 1.
void olympicExchange(int row) {
    if (auto* snd = giftkit::sender()) snd->ID_DceOlympicOp(OlympicPanel::kExchange, std::nullopt, row, 1);
}

// The reply's items are searched by row id; a row that is not among them counts as not bought
// today, so it gives 0.
int olympicBought(const OlympicState& s, int row) {
    for (const auto& i : s.items)
        if (i.id() == row) return i.buyno();
    return 0;
}

}  // namespace

// The state is filled before new_(), since the view reads it rather than the message. The ranking
// and the shooting kind are left as they were.
std::shared_ptr<OlympicPanel> OlympicPanel::open(const msg::DseOlympicOp& pkg) {
    auto& s = OlympicState::instance();
    s.score = pkg.score();
    s.coupon = pkg.coupon();
    s.freeShots = pkg.free_shot_count();
    s.freeFootball = pkg.free_football_count();
    s.items.assign(pkg.item_list().begin(), pkg.item_list().end());
    return new_();
}

// Replaces the whole purchase list rather than merging it, so the items passed must be the full
// set: a row left out would show as 0 bought.
void OlympicPanel::resetItemList(const google::protobuf::RepeatedPtrField<msg::OlympicItem>& items, int coupon) {
    auto& s = OlympicState::instance();
    s.items.assign(items.begin(), items.end());
    s.coupon = coupon;
    refresh();
}

GuildEventView OlympicPanel::view() const {
    GuildEventView v;
    v.title = reply::text("olympic_title1");
    const auto& s = OlympicState::instance();
    v.lines = {reply::text("panel_olympic_score", {olympicNum(s.score), olympicNum(s.coupon)}),
               reply::text("panel_olympic_free", {olympicNum(s.freeShots), olympicNum(s.freeFootball)})};
    for (const auto& [id, row] : OlympicsShopLib::getDataList()) {
        if (!row) continue;
        const int bought = olympicBought(s, row->ID);
        msg::DropData goods;
        goods.set_type(row->ItemType);
        goods.set_id(row->ItemId);
        goods.set_count(row->ItemCount);
        GuildEventRow r{dropLine(goods.type(), goods.id(), goods.count()),
                        reply::text("panel_olympic_price", {olympicNum(row->CostCoupon), olympicNum(bought), olympicNum(row->DayLimit)}),
                        "", {}};
        // A row gets its button only below the daily limit and with enough coupons. With a limit
        // of 3 and a cost of 40, 2 bought and 40 coupons still allow a purchase; 3 bought or 39
        // coupons leave the row without one.
        if (bought < row->DayLimit && s.coupon >= row->CostCoupon) {
            r.action = reply::text("panel_olympic_buy");
            // The row's id is copied into the handler, so the tap does not depend on the table row
            // or the loop variable.
            r.tap = [rowId = row->ID] { olympicExchange(rowId); };
        }
        v.rows.push_back(std::move(r));
    }
    v.actions = {{"", "", reply::text("panel_olympic_shoot"), [] { olympicAsk(kShoot, 0); }},
                 {"", "", reply::text("panel_olympic_football"), [] { olympicAsk(kFootball, 0); }},
                 {"", "", reply::text("panel_scored_event_ranking"), [] { olympicAsk(kInfo, 1); }}};
    return v;
}

std::shared_ptr<OlympickRankPanel> OlympickRankPanel::open(const google::protobuf::RepeatedPtrField<msg::OlympicPlayer>& list,
                                                           int rank) {
    auto& s = OlympicState::instance();
    s.ranking.assign(list.begin(), list.end());
    s.rank = rank;
    return new_();
}

GuildEventView OlympickRankPanel::view() const {
    GuildEventView v;
    v.title = reply::text("panel_olympic_ranking");
    const auto& s = OlympicState::instance();
    v.lines = {reply::text("panel_oceanic_treasure_rank", {olympicNum(s.rank)})};
    // The place is the position in the list, so the order received is the ranking shown; the
    // player's own place comes separately in rank.
    for (std::size_t i = 0; i < s.ranking.size(); ++i)
        v.rows.push_back({std::to_string(i + 1) + ". " + s.ranking[i].name(),
                          reply::text("panel_ActivityLZDS_points", {olympicNum(s.ranking[i].score())}), "", {}});
    return v;
}

std::shared_ptr<OlympicShootPanel> OlympicShootPanel::open(int type) {
    OlympicState::instance().shootType = type;
    return new_();
}

GuildEventView OlympicShootPanel::view() const {
    GuildEventView v;
    const int type = OlympicState::instance().shootType;
    v.title = reply::text("panel_olympic_shoot_" + std::to_string(type));
    v.lines = {reply::text("panel_olympic_shoot_info")};
    v.actions = {{"", "", reply::text("panel_olympic_shoot"), [type] { olympicAsk(OlympicPanel::kShoot, type); }}};
    // Offers the kinds other than the current one. With kind 1 open, the extra buttons are 0 and
    // 2, and each sends a shooting operation with its own kind.
    for (int k = 0; k < kKinds; ++k)
        if (k != type)
            v.actions.push_back(
                {"", "", reply::text("panel_olympic_shoot_" + std::to_string(k)), [k] { olympicAsk(OlympicPanel::kShoot, k); }});
    return v;
}

std::shared_ptr<OlympicFootballPanel> OlympicFootballPanel::open() { return new_(); }

GuildEventView OlympicFootballPanel::view() const {
    GuildEventView v;
    v.title = reply::text("panel_olympic_football");
    v.lines = {reply::text("panel_olympic_football_info")};
    v.actions = {{"", "", reply::text("panel_olympic_kick"), [] { olympicAsk(OlympicPanel::kFootball, 0); }}};
    return v;
}

void addOlympicScreens(ModuleSet& set) {
    set.add<OlympicState>();
    // The bar's entry asks for the games' state; the reply opens the screen.
    eventcatalogue::add(93, {[] {
                            if (auto* s = SocketSender::find()) s->ID_DceOlympicOp(3, 0);
                        }, {}});
}

}  // namespace kh
