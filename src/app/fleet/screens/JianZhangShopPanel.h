#pragma once
// The captain shop: the junior and senior recruitment (the recruitment items
// held, when the free recruitment is due, and one, ten or a hundred
// recruitments with what each costs), the captain souls, and the captain
// exchange, four exchanges a page, each opening its confirmation. A
// recruitment reply closes the shop so that its result shows alone; the
// results lead back here. Every item refresh redraws it.

#include "app/fleet/screens/ItemRefreshWatch.h"
#include "app/base/ReplyScreen.h"

namespace kh {

class JianZhangShopPanel : public ReplyScreen<JianZhangShopPanel> {
public:
    static constexpr const char* kLayout = "jianzhang_shop_panel";
    static constexpr int kExchangeRows = 4;

    static std::shared_ptr<JianZhangShopPanel> open();
    // Redraws the open shop from the captain data, the bag and the exchange counts.
    static void refresh();

    // The exchange ids of the shown page, in the table's order.
    std::vector<int> exchangePage() const;
    void showExchangePage(int page);
    int exchangePageCount() const;
    void redraw();
    std::string panelName() const override { return "JianZhangShopPanel"; }
    void closePanel() override;

private:
    int exPage_ = 0;
    ItemRefreshWatch itemsChanged_;
};

}  // namespace kh
