// The contests' exchanges: the rows of their shop type with the points they
// cost, a buy that the points cannot pay sends nothing, the purchase reply's
// result routed by the row's type to its exchange with the text of its code,
// and the devserver's purchase that spends the points and gives the item.

#include "EnglishText.h"
#include "../ChampionshipTestWorld.h"
#include "../../client/ProductionReplies.h"
#include "GameServer.h"
#include "Rules.h"
#include "StateKit.h"
#include "app/base/ScreenRows.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/screens/ContestExchangeScreens.h"
#include "app/contests/screens/GuardBiwuScreens.h"
#include "app/models/PlayerOptData.h"
#include "bag.pb.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

// Drives the two contest exchange screens on the client and the DceBuy rule on the devserver, each
// with one row of the sample shop table. On the client a tap checks the points held before
// anything is sent, and the DseBuy reply is turned into a toast chosen by the row's id and the
// result code. On the devserver the same request runs straight against a JSON state, which shows
// which points are spent and which messages come back in what order. The two row ids tie the
// halves together, so renumbering the sample rows breaks both.
constexpr int kBiwuRow = 103, kPeakRow = 105;  // the sample shop table's exchange rows

// Adds the English text of a key with one number filled in, which the price, points and reply
// checks compare against.
struct ExchangeWorld : ChampionshipTestWorld {
    std::string textOf(const std::string& key, long long arg) const { return kh::test::english(key, {arg}); }
};

TEST(ContestExchange, EachExchangeListsTheRowsOfItsShopTypeAndTheirPrices) {
    ExchangeWorld w;
    const auto peak = DianFengTiaozhanDHPanel::open();
    ASSERT_TRUE(peak);
    ASSERT_EQ(peak->rows().size(), 1u);
    EXPECT_EQ(peak->rows()[0]->id, kPeakRow);
    const auto biwu = GuardBiwuDHPanel::open();
    ASSERT_TRUE(biwu);
    ASSERT_EQ(biwu->rows().size(), 1u);
    EXPECT_EQ(biwu->rows()[0]->id, kBiwuRow);
    w.frame();
    // rowNode counts rows from one, and the row nodes are looked up after a frame has run.
    auto* price = dynamic_cast<engine::Label*>(screen::rowNode(biwu->rowList(), 1, "txt_price"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), w.textOf("panel_guard_biwu_dh_points", 100));
    EXPECT_EQ(ExchangeWorld::labelOf(*biwu, "title"), w.text("panel_guard_biwu_dh_title"));
}

TEST(ContestExchange, TheTournamentScreensButtonOpensItsExchange) {
    ExchangeWorld w;
    auto biwu = GuardBiwuPanel::open();
    ASSERT_TRUE(biwu);
    ASSERT_TRUE(w.tap(biwu->layout->findPath("btn_exchange/btn").get()));
    EXPECT_TRUE(GuardBiwuDHPanel::isOpen());
    ASSERT_TRUE(w.tap(GuardBiwuDHPanel::panel()->layout->findPath("close").get()));
    EXPECT_FALSE(GuardBiwuDHPanel::isOpen());
}

TEST(ContestExchange, ABuyThePointsCannotPaySendsNothingAndNewPointsRedrawTheOpenExchange) {
    ExchangeWorld w;
    const auto peak = DianFengTiaozhanDHPanel::open();
    w.frame();
    // Clears what opening the screen sent, so the count of DceBuy below belongs to the tap.
    w.clearSent();
    ASSERT_TRUE(w.tap(screen::rowNode(peak->rowList(), 1, "btn_buy/btn_red")));
    EXPECT_EQ(w.sentCount("DceBuy"), 0);
    EXPECT_EQ(w.toasts().back(), w.text("panel_contest_dh_short"));
    // The peak challenge's points come with their own message.
    w.deliver<msg::DseUserTeamData>("battleachive: 250");
    EXPECT_EQ(ExchangeWorld::labelOf(*peak, "txt_points"), w.textOf("panel_dftz_dh_points", 250));
    // The same button that was refused above now sends, because 250 points cover the row's price.
    ASSERT_TRUE(w.tap(screen::rowNode(peak->rowList(), 1, "btn_buy/btn_red")));
    ASSERT_EQ(w.sentCount("DceBuy"), 1);
    EXPECT_EQ(w.last<msg::DceBuy>().id(), kPeakRow);
    EXPECT_EQ(w.last<msg::DceBuy>().count(), 1);
    // The row is remembered when the request goes out; no reply has been delivered here.
    EXPECT_EQ(peak->lastBought(), kPeakRow);
}

// Codes with a text of their own use it, and the rest, such as 9, 12 or the negative -1, fall back
// to the "other" key of that row's exchange. The code itself is passed as the text's argument.
TEST(ContestExchange, ThePurchaseReplyShowsTheTextOfItsCodeInTheExchangeOfTheRow) {
    struct Case {
        int row, res;
        const char* key;
    } cases[] = {
        {kPeakRow, 0, "panel_dftz_dh_wind_0"},        {kPeakRow, 3, "panel_dftz_dh_wind_3"},
        {kPeakRow, 9, "panel_dftz_dh_wind_other"},    {kPeakRow, -1, "panel_dftz_dh_wind_other"},
        {kBiwuRow, 2, "panel_guard_biwu_dh_wind_2"},  {kBiwuRow, 12, "panel_guard_biwu_dh_wind_other"},
    };
    for (const auto& c : cases) {
        // A new world for each case, so the last toast can come from no earlier reply.
        ExchangeWorld w;
        w.deliver<msg::DseBuy>("id: " + std::to_string(c.row) + " res: " + std::to_string(c.res));
        ASSERT_FALSE(w.toasts().empty()) << c.row << " " << c.res;
        EXPECT_EQ(w.toasts().back(), w.textOf(c.key, c.res)) << c.row << " " << c.res;
    }
    // A bought tournament row names what it gave.
    ExchangeWorld w;
    // Success on this row is checked apart from the table because its text takes the row's name
    // where the others take the code.
    GuardBiwuDHPanel::Wind_Words(0, kBiwuRow);
    const auto row = ShopDataLib::getShopDataById(kBiwuRow);
    ASSERT_TRUE(row);
    EXPECT_EQ(w.toasts().back(), kh::test::english("panel_guard_biwu_dh_wind_0", {exchange::rowName(*row)}));
}

TEST(ContestExchange, TheDevserverSpendsThePointsOfTheRowsExchangeAndLeavesOtherRowsToTheShop) {
    auto state = devserver::standardWorld()["state"];
    // Runs one purchase through the standard rules and returns its result code with the names of
    // the messages sent, in order. The state is captured by reference, so purchases add up over
    // the calls; a result of -1 means no DseBuy came back.
    auto buy = [&state](int id) {
        msg::DceBuy q;
        q.set_id(id);
        q.set_count(1);
        devserver::world::Exchange ex(q, state, "30001", 1800000000);
        (*devserver::world::standardRules()->find("DceBuy"))(ex);
        std::vector<std::string> names;
        int res = -1;
        for (const auto& o : ex.out()) {
            names.push_back(o.message->GetDescriptor()->name());
            if (auto* b = dynamic_cast<const msg::DseBuy*>(o.message.get())) res = b->res();
        }
        return std::make_pair(res, names);
    };
    // Read into plain numbers before the purchase, since the rule changes the state in place.
    const long long achive = state["peak"]["achive"];
    const long long held = devserver::world::bagHeld(state, 1005);
    auto [res, names] = buy(kPeakRow);
    EXPECT_EQ(res, 0);
    EXPECT_EQ(names, (std::vector<std::string>{"DseUserTeamData", "DseBuy", "DsePropList"})) << "the points come first";
    EXPECT_EQ(state["peak"]["achive"].get<long long>(), achive - 100);
    EXPECT_EQ(devserver::world::bagHeld(state, 1005), held + 1);
    EXPECT_EQ(buy(kBiwuRow).first, 0);
    EXPECT_EQ(devserver::world::playerFigure(state, "prestige"), 200);
    // 50 points are less than the 100 the row took above, so the buy ends with code 3 and the
    // count of item 1005 stays at held + 1.
    state["peak"]["achive"] = 50;
    EXPECT_EQ(buy(kPeakRow).first, 3) << "not enough points";
    EXPECT_EQ(devserver::world::bagHeld(state, 1005), held + 1);
    EXPECT_EQ(buy(1).first, 0) << "a row of the main shop is still the bag's";
}

}  // namespace
}  // namespace kh::test
