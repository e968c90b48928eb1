/*
 * Runs a four-page event (recharge, challenge, discounted goods, exchange) for two worlds.
 * MilitaryGoodsSystem holds the shared logic, and each twin supplies its entry id, requests,
 * tables, texts and screen through a Twin. A data reply replaces the stored copy, recomputes the
 * red-dot flags and may open the screen. An action reply patches that copy, refreshes the screen
 * and shows the reward, so it relies on a data reply having come first. Action types run from 0
 * and pages from 1.
 */
#include "app/events/JZZBSystem.h"

#include <algorithm>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GoodsEventKit.h"
#include "app/events/screens/GoodsScreens.h"
#include "app/ports/activities/RewardDisplay.h"
#include "app/ports/activities/RewardDisplayList.h"
#include "platform/Places.h"
#include "app/tables/EventGoodsTables.h"
#include "app/tables/ShopPackTables.h"

namespace kh {

namespace {

// The rows of a table walked from id 1 up to the first gap.
template <class T, class F>
std::vector<MilitaryGoodsRow> jzzbWalk(F&& make) {
    // Ids must be contiguous from 1: a table with ids 1, 2 and 4 yields two rows, and row 4 is
    // never reached.
    std::vector<MilitaryGoodsRow> out;
    const auto& all = T::getDataList();
    for (int id = 1;; ++id) {
        auto row = all.get(id);
        if (!row) break;
        out.push_back(make(*row));
    }
    return out;
}

template <class T>
MilitaryGoodsRow jzzbRechargeRow(const T& r) {
    // The values fill MilitaryGoodsRow by position, here and in the three makers below, so a field
    // added to or moved in that type means changing all four. Zeros hold the places this page has
    // no value for.
    return MilitaryGoodsRow{r.id, r.rechargegift, r.recharge, 0, 0, 0, 0, {}};
}
template <class T>
MilitaryGoodsRow jzzbChallengeRow(const T& r) {
    return MilitaryGoodsRow{r.id, r.reawardid, r.times, 0, 0, 0, 0, r.remarks};
}
template <class T>
MilitaryGoodsRow jzzbSaleRow(const T& r) {
    return MilitaryGoodsRow{r.id, r.salegoods, r.costdiamonds, 0, 0, 0, r.totaltimes, r.remarks};
}
template <class T>
MilitaryGoodsRow jzzbExchangeRow(const T& r) {
    return MilitaryGoodsRow{r.id,    r.itemid,     r.activityitemcounts1, r.activityitemcounts2, r.exchangeitem,
                            r.scale, r.countlimit, r.name,                 r.activityitem1,       r.activityitem2};
}

// Page 4 is the default case, so any number outside 1 to 3 also reads the exchange table.
std::vector<MilitaryGoodsRow> jzzbNormalRows(int page) {
    switch (page) {
        case 1: return jzzbWalk<MilitarygoodsRechargeDataLib>(jzzbRechargeRow<MilitarygoodsRechargeDataLib>);
        case 2: return jzzbWalk<MilitarygoodsChallengeDataLib>(jzzbChallengeRow<MilitarygoodsChallengeDataLib>);
        case 3: return jzzbWalk<MilitarygoodsSaleDataLib>(jzzbSaleRow<MilitarygoodsSaleDataLib>);
        default: return jzzbWalk<MilitarygoodsExchangeDataLib>(jzzbExchangeRow<MilitarygoodsExchangeDataLib>);
    }
}

// The Riraru world reads its own tables, but the discounted goods of the normal world.
std::vector<MilitaryGoodsRow> jzzbRiraruRows(int page) {
    switch (page) {
        case 1: return jzzbWalk<JPMilitarygoodsCostDataLib>(jzzbRechargeRow<JPMilitarygoodsCostDataLib>);
        case 2: return jzzbWalk<JPMilitarygoodsChallengeDataLib>(jzzbChallengeRow<JPMilitarygoodsChallengeDataLib>);
        case 3: return jzzbWalk<MilitarygoodsSaleDataLib>(jzzbSaleRow<MilitarygoodsSaleDataLib>);
        default: return jzzbWalk<JPMilitarygoodsExchangeDataLib>(jzzbExchangeRow<JPMilitarygoodsExchangeDataLib>);
    }
}

// Finds the row for the edition set in the switch's first parameter. It compares the row's own id,
// not the map key, and gives null when no row matches.
MilitarygoodsSwitchDataLib::Ptr jzzbSwitchRow() {
    const int edition = JZZBSystem::edition();
    for (const auto& [id, row] : MilitarygoodsSwitchDataLib::getDataList())
        if (row && row->id == edition) return row;
    return nullptr;
}

// Takes a pointer to a member so that one lookup serves every text column; without a matching row
// the text is empty.
std::string jzzbSwitchText(std::string MilitarygoodsSwitchDataLib::*field) {
    const auto row = jzzbSwitchRow();
    return row ? (*row).*field : std::string();
}

// A text whose key may be missing: the key itself then.
std::string jzzbKeyText(const std::string& key) { return reply::text(key); }

// Returns a pointer into the message itself, so the caller's change lands in the stored copy; null
// when the id is not there.
template <class Row, class F>
Row* jzzbFind(google::protobuf::RepeatedPtrField<Row>& rows, int id, F&&) {
    for (auto& r : rows)
        if (r.id() == id) return &r;
    return nullptr;
}

void jzzbShowGift(int giftId) {
    places::open(ports::RewardDisplay{MilitaryGoodsSystem::kGiftShowId, giftId, 1});
}

}  // namespace

void MilitaryGoodsSystem::openFromCatalogue() {
    // Must be set before the request: onData opens the screen only while this is true, and
    // otherwise just stores the reply.
    isOpen = true;
    OpenPanelSocket();
}

void MilitaryGoodsSystem::OpenPanelSocket() {
    goodsevent::showNoImageFrame(3);
    if (twin_.sendData) twin_.sendData();
}

void MilitaryGoodsSystem::GetGift(int type, int id, std::optional<int> count) {
    goodsevent::showNoImageFrame(3);
    // A missing count is sent as 0.
    if (twin_.sendAction) twin_.sendAction(type, id, count.value_or(0));
}

void MilitaryGoodsSystem::setPkg(const msg::DseMilitaryGoodsData& pkg) {
    if (!pkg_) pkg_.emplace();
    // Copies the whole message, so nothing from an earlier reply survives and the caller's message
    // need not outlive the call.
    pkg_->CopyFrom(pkg);
    recomputeFlags(true);
}

// Applies a successful action to the stored data without asking for it all again. Before the first
// data reply there is nothing to patch and it returns at once.
void MilitaryGoodsSystem::ResetData(const msg::DseMilitaryGoodsAction& pkg) {
    if (!pkg_) return;
    auto& d = *pkg_;
    const int id = pkg.id();
    const auto takeTokens = [&] {
        d.set_itmenum1(pkg.itmenum1());
        d.set_itmenum2(pkg.itmenum2());
    };
    switch (pkg.actiontype()) {
        case 0:
            // State 1 is what recomputeFlags counts as claimable, so moving the row to 2 takes it
            // out of the dot. If row 3 was the only one at 1, flag_1 turns false below.
            if (auto* r = jzzbFind(*d.mutable_rechargedata(), id, 0)) r->set_state(2);
            takeTokens();
            break;
        case 1:
            if (auto* r = jzzbFind(*d.mutable_challengedata(), id, 0)) r->set_state(2);
            takeTokens();
            break;
        case 2:
            // The reply's count replaces the stored one and is not subtracted from it. This type
            // leaves the two token amounts alone, unlike the other three.
            if (auto* r = jzzbFind(*d.mutable_discountdata(), id, 0)) r->set_count(pkg.count());
            break;
        case 3:
            takeTokens();
            if (auto* r = jzzbFind(*d.mutable_exchangedata(), id, 0)) r->set_count(pkg.count());
            break;
        default: break;
    }
    recomputeFlags(false);
}

// The discounted-goods flag follows the goods left in each data reply, so a
// sell-out no longer hides the dot after the stock comes back; an action
// reply only turns it off when the last good is gone.
void MilitaryGoodsSystem::recomputeFlags(bool fromData) {
    if (!pkg_) return;
    const auto& d = *pkg_;
    const auto claimable = [](const auto& rows) {
        return std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r.state() == 1; });
    };
    flag_1 = claimable(d.rechargedata());
    flag_2 = claimable(d.challengedata());
    const bool left = std::any_of(d.discountdata().begin(), d.discountdata().end(),
                                  [](const auto& r) { return r.count() > 0; });
    // With counts 1 and 0 a data reply sets flag_3. Buying the last one leaves 0 and 0, and the
    // action reply clears it. If goods are left, an action reply keeps the flag as it was, even
    // when it was already false.
    if (fromData)
        flag_3 = left;
    else if (!left)
        flag_3 = false;
}

// Shows what an action gave. The reply names only a type and a row id, so the reward is looked up
// in the twin's own tables; a row that is not found shows nothing.
void MilitaryGoodsSystem::OpenBagChestData(const msg::DseMilitaryGoodsAction& pkg) {
    const int id = pkg.id();
    const auto rowsOf = [&](int page) { return twin_.rows ? twin_.rows(page) : std::vector<MilitaryGoodsRow>{}; };
    // Returns a copy, because rowsOf builds a temporary list that is gone once the search ends.
    const auto find = [&](int page) -> std::optional<MilitaryGoodsRow> {
        for (const auto& r : rowsOf(page))
            if (r.id == id) return r;
        return std::nullopt;
    };
    const int type = pkg.actiontype();
    if (type >= 0 && type <= 2) {
        // Types 0, 1 and 2 belong to pages 1, 2 and 3, hence the + 1.
        if (const auto row = find(type + 1)) jzzbShowGift(row->gift);
        return;
    }
    if (type != 3) return;
    // The exchange shows the row's item times the count the server exchanged
    // in the reward display's exchange mode.
    const auto row = find(4);
    if (!row) return;
    // A scale below 1 counts as 1, so the amount is not wiped out: scale 0 exchanged 5 times shows
    // 5, and scale 10 exchanged 3 times shows 30.
    places::open(ports::RewardDisplayList{kExchangeShowId, {{row->itemType, row->gift, std::max(1, row->scale) * pkg.times()}}});
}

void MilitaryGoodsSystem::UpdateRedFlag() {
    // An event that is switched off shows no dot, whatever flags remain from earlier data.
    const bool open = goodsevent::isOnline(twin_.entry);
    goodsevent::setCatalogueDot(twin_.entry, open && (flag_1 || flag_2 || flag_3 || flag_4));
}

void MilitaryGoodsSystem::onData(const msg::DseMilitaryGoodsData& pkg) {
    reply::WaitCloser wait(reply::Wait::NoImage);
    const int res = pkg.result();
    // A refusal returns before setPkg, so the data and flags of the last good reply stay in place.
    if (res != 0) {
        reply::toast(res == 1 ? "JZZB_ac_wind_4" : "JZZB_ac_wind_1");
        return;
    }
    setPkg(pkg);
    // The catalogue's dot follows the new data on the next second.
    isfirst = true;
    if (isOpen && twin_.openScreen) twin_.openScreen();
}

void MilitaryGoodsSystem::onAction(const msg::DseMilitaryGoodsAction& pkg) {
    reply::WaitCloser wait(reply::Wait::NoImage);
    const int res = pkg.result();
    if (res != 0) {
        // Codes 1 to 4 have their own text and any other falls back to the first: 3 shows text 3,
        // while 7 shows text 1.
        reply::toastCode("JZZB_ac_wind_", res >= 1 && res <= 4 ? res : 1);
        return;
    }
    // The stored data is patched first, because the refresh that follows would otherwise draw the
    // old states and counts.
    ResetData(pkg);
    if (twin_.refreshScreen) twin_.refreshScreen();
    OpenBagChestData(pkg);
}

void MilitaryGoodsSystem::onTips(bool rewardtips) {
    // Only ever lights the dot. A false value changes nothing, and turning it off is left to
    // UpdateRedFlag.
    if (rewardtips) goodsevent::setCatalogueDot(twin_.entry, true);
}

// ---- the twins ----

int JZZBSystem::edition() { return static_cast<int>(goodsevent::paraInt(77, 1)); }

// The texts are lambdas, not stored strings, so the edition is looked up at each call and a
// changed switch takes effect without rebuilding the system. The arguments fill Twin by position.
JZZBSystem::JZZBSystem()
    : MilitaryGoodsSystem(Twin{
          77,
          "JZZBSystem",
          [] {
              // The sender is looked up for each request and may be absent, in which case nothing
              // is sent.
              if (auto* s = goodsevent::sender()) s->DceMilitaryGoodsData();
          },
          [](int type, int id, int times) {
              if (auto* s = goodsevent::sender()) s->DceMilitaryGoodsAction(type, id, times);
          },
          jzzbNormalRows,
          [] { return jzzbSwitchText(&MilitarygoodsSwitchDataLib::Title); },
          [] { return jzzbSwitchText(&MilitarygoodsSwitchDataLib::activityEntrance); },
          [] { return jzzbSwitchText(&MilitarygoodsSwitchDataLib::activityEntranceLight); },
          [] { return jzzbSwitchText(&MilitarygoodsSwitchDataLib::Tabs); },
          [] { return jzzbSwitchText(&MilitarygoodsSwitchDataLib::Tabslight); },
          [](int page) {
              switch (page) {
                  case 1: return jzzbSwitchText(&MilitarygoodsSwitchDataLib::Tabs1);
                  case 2: return jzzbSwitchText(&MilitarygoodsSwitchDataLib::Tabs2);
                  case 3: return jzzbSwitchText(&MilitarygoodsSwitchDataLib::Tabs3);
                  default: return jzzbSwitchText(&MilitarygoodsSwitchDataLib::Tabs4);
              }
          },
          [] { ActivityJZZBPanel::open(); },
          [] { ActivityJZZBPanel::UpdatePanel(); },
      }) {}

// Has the same shape as the normal twin but takes its title and tab texts from fixed keys and its
// entrance images from fixed names, so the edition does not affect them. Its requests are separate
// calls, while pages 2 to 4 of its tab texts use keys without the world's name.
RiraruJZZBSystem::RiraruJZZBSystem()
    : MilitaryGoodsSystem(Twin{
          98,
          "RiraruJZZBSystem",
          [] {
              if (auto* s = goodsevent::sender()) s->DceSndWorldMilitaryGoodsData();
          },
          [](int type, int id, int times) {
              if (auto* s = goodsevent::sender()) s->DceSndWorldMilitaryGoodsAction(type, id, times);
          },
          jzzbRiraruRows,
          [] { return jzzbKeyText("panel_activity_riraru_jzzb_title"); },
          [] { return std::string("legion_packs.png"); },
          [] { return std::string("legion_packs_active.png"); },
          [] { return jzzbKeyText("panel_activity_jzzb_left_bg.png"); },
          [] { return jzzbKeyText("panel_activity_jzzb_left_bg_light.png"); },
          [](int page) {
              switch (page) {
                  case 1: return jzzbKeyText("panel_activity_riraru_jzzb_btn_1");
                  case 2: return jzzbKeyText("JZZB_ac_btn_2");
                  case 3: return jzzbKeyText("JZZB_ac_btn_3");
                  default: return jzzbKeyText("JZZB_ac_btn_4");
              }
          },
          [] { ActivityRiraruJZZBPanel::open(); },
          [] { ActivityRiraruJZZBPanel::UpdatePanel(); },
      }) {}

}  // namespace kh
