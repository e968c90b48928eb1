#pragma once
// The contests' exchanges: the rows of one shop type of the shop table,
// bought with the contest's own points through the general purchase message
// (the purchase reply routes its result here by the row's type). The peak
// challenge's exchange spends the achievement points, the weekly
// tournament's the prestige.

#include <memory>
#include <string>
#include <vector>

#include "app/contests/screens/ContestScreen.h"
#include "app/tables/ShopTables.h"
#include "app/kit/List.h"

namespace kh {

namespace exchange {
// The rows of a shop that are on sale, in their order (then by id).
std::vector<ShopDataLib::Ptr> enabledInOrder(const std::vector<ShopDataLib::Ptr>& shop);
// The name shown for a row: its own, else the item's, else a numbered name.
std::string rowName(const ShopDataLib& row);
// The text key of a purchase result: "<prefix>0" for success, the code's own
// key for the codes the exchange knows, else "<prefix>other".
std::string resultKey(const std::string& prefix, int res, int knownCodes);
}  // namespace exchange

template <class Self>
class ContestExchange : public ContestScreen<Self> {
public:
    // The row a buy button last asked for (0 before any).
    int lastBought() const { return bought_; }
    const std::shared_ptr<List>& rowList() const { return list_; }
    const std::vector<ShopDataLib::Ptr>& rows() const { return rows_; }

    void wire() override;
    void draw() override;

protected:
    std::shared_ptr<List> list_;
    std::vector<ShopDataLib::Ptr> rows_;
    int bought_ = 0;
};

// The peak challenge's exchange (shop type 7), from the main screen's button.
class DianFengTiaozhanDHPanel : public ContestExchange<DianFengTiaozhanDHPanel> {
public:
    static constexpr const char* kLayout = "dianfengtiaozhan_dh_panel";
    static constexpr const char* kName = "DianFengTiaozhanDHPanel";
    static std::vector<ShopDataLib::Ptr> shopRows() { return ShopDataLib::getShopDataByDFTZType(); }
    static constexpr const char* kTitle = "panel_dftz_dh_title";
    static constexpr const char* kPoints = "panel_dftz_dh_points";
    static int points();
    // The purchase result: a toast; success redraws the points.
    static void Wind_Words(int res);
};

// The weekly tournament's exchange (shop type 5), from the tournament screen.
class GuardBiwuDHPanel : public ContestExchange<GuardBiwuDHPanel> {
public:
    static constexpr const char* kLayout = "guard_biwu_duihuan";
    static constexpr const char* kName = "GuardBiwuDHPanel";
    static std::vector<ShopDataLib::Ptr> shopRows() { return ShopDataLib::getShopDataByBiwuType(); }
    static constexpr const char* kTitle = "panel_guard_biwu_dh_title";
    static constexpr const char* kPoints = "panel_guard_biwu_dh_points";
    static int points();
    // The purchase result of row `id`: a toast naming what was bought on success.
    static void Wind_Words(int res, int id);
};

}  // namespace kh
