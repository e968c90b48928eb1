#pragma once
// The lucky-bag shop (activity 56): the offers of the shop table's lucky-bag
// kind, each bought with gems through the ordinary shop purchase; the
// price beside the list price, struck through, and what a day's limit
// leaves. The shop data that follows a purchase redraws it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/tables/ShopTables.h"
#include "app/kit/List.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityFDPanel : public ReplyScreen<ActivityFDPanel> {
public:
    static constexpr int kId = 56;
    static constexpr int kShopType = 6;
    static constexpr const char* kLayout = "panel_activity_fd";
    static constexpr const char* kRow = "activity_fd_item";

    struct Offer {
        ShopDataLib::Ptr row;
        int bought = 0;  // today
        bool soldOut() const { return row->countLimit > 0 && bought >= row->countLimit; }
        // The list price the discount (a percentage) was taken from.
        int listPrice() const { return row->discount > 0 && row->discount < 100 ? row->saleValue * 100 / row->discount : row->saleValue; }
    };
    // The enabled lucky-bag offers by order, with today's purchases.
    static std::vector<Offer> offers();
    // An offer's name: its row's own, or its goods' where the row has none.
    static std::string offerName(const ShopDataLib& row);

    static std::shared_ptr<ActivityFDPanel> open();
    static void RefreshPanel();
    // A purchase's result: 0 names the offer bought.
    static void Wind_Words(int res);

    void buy(int index);
    const std::vector<Offer>& shown() const { return offers_; }
    List* rowList() const { return list_.get(); }
    std::string panelName() const override { return "ActivityFDPanel"; }
    void redraw();

private:
    std::vector<Offer> offers_;
    std::shared_ptr<List> list_;
};

// Binds the shop's ports and puts its entry in the event catalogue.
void addLuckyBagScreen(ModuleSet& set);

}  // namespace kh
