#pragma once
// The warehouse screen: one row per stack of the bag model, in the order the
// server listed them, with the item's name, count and description and two
// actions: use one, and either sell (items with a sale value) or use ten at
// once (batch items held ten times or more, from the VIP level the VIP
// table opens the batch use at). It redraws on every bag list.
// Its toasts tell the result of a use or a sale by the server's code.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/services/screens/BagShopKit.h"

namespace kh {

class BagPanel : public BagShopScreen<BagPanel> {
public:
    static constexpr const char* kLayout = "bag_panel";
    static constexpr const char* kRow = "bag_item";
    static constexpr int kUse = 1, kSale = 2;

    static std::shared_ptr<BagPanel> open();
    std::string panelName() const override { return "BagPanel"; }

    // The result toast of a use (kind 1) or a sale (kind 2) with the server's code.
    static void Wind_Words(int res, std::optional<int> itemId, int kind);
    // The success toast with a ready text.
    static void Wind_Words_Good(const std::string& text);
    static void Wind_Words_AlloyNumLimit();
    static void Wind_Words_AlloyAutoResolve();

    // What the second button of a row does.
    enum class Second { None, Sell, UseTen };
    struct Row {
        int id = 0;
        long long count = 0;
        std::string name, desc, icon;
        Second second = Second::None;
    };
    std::vector<Row> rows;
    void fill() override;
    void use(std::size_t index);
    void second(std::size_t index);

private:
    std::shared_ptr<List> list_;
};

}  // namespace kh
