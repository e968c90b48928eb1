#pragma once
// An exchange by count over an event screen (the "alert_shop_buy_csyx" and
// "alert_shop_buy_jzzb" layouts): what is exchanged, a quantity stepper from
// 1 up to the most the costs and the row's limit allow (at least 1: the
// server has the last word), the one or two costs for the quantity, cancel
// and exchange. Self gives kLayout, what(), unitCost(1 or 2), costName(1 or 2)
// (the cost's name, empty when no table names it), maxCount() and
// send(quantity).

#include <algorithm>
#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"
#include "app/base/replies/ReplyConventions.h"

namespace kh {

template <class Self>
class ExchangeCountAlert : public ReplyScreen<Self> {
public:
    // A step past either end says why the count stays (with a most of 1,
    // every step does).
    void step(int delta) {
        const int most = self().maxCount();
        const int next = std::clamp(quantity + delta, 1, most);
        if (next == quantity) {
            if (delta > 0) reply::toast("panel_goods_exchange_most", {static_cast<long long>(most)});
            else reply::toast("panel_goods_exchange_least");
            return;
        }
        quantity = next;
        redraw();
    }
    void exchange() {
        self().send(quantity);
        ReplyScreen<Self>::close();
    }
    int quantity = 1;

protected:
    // Builds the dialog (or takes the open one) with its buttons wired.
    static std::shared_ptr<Self> buildAlert() {
        if (auto open = ReplyScreen<Self>::panel()) return open;
        auto p = ReplyScreen<Self>::build(Self::kLayout, PANELTYPE_LVL_3);
        if (!p) return nullptr;
        auto* root = p->layout.get();
        std::weak_ptr<Self> weak = p;
        for (const auto& [path, delta] : {std::pair{"middle/middle/btn_sub_10/btn_buy_blue", -10},
                                          std::pair{"middle/middle/btn_sub_1/btn_buy_blue", -1},
                                          std::pair{"middle/middle/btn_add_1/btn_buy_red", 1},
                                          std::pair{"middle/middle/btn_add_10/btn_buy_red", 10}})
            screen::onTap(root, path, [weak, delta = delta] {
                if (auto s = weak.lock()) s->step(delta);
            });
        screen::onTap(root, "btn_cancel/btn_blue", [] { ReplyScreen<Self>::close(); });
        screen::onTap(root, "btn_buy/btn_red", [weak] {
            if (auto s = weak.lock()) s->exchange();
        });
        screen::label(root, "middle/txt_title", reply::text("panel_goods_exchange"));
        screen::label(root, "middle/txt_price_comment", reply::text("panel_goods_exchange_cost"));
        screen::label(root, "btn_cancel/txt_name", reply::text("panel_goods_cancel"));
        screen::label(root, "btn_buy/txt_name", reply::text("panel_goods_exchange"));
        return p;
    }
    void redraw() {
        auto* root = this->layout.get();
        screen::label(root, "middle/txt_introduce", reply::text("panel_goods_exchange_what", {self().what()}));
        screen::label(root, "middle/middle/txt_quantity", std::to_string(quantity));
        for (int k = 1; k <= 2; ++k) {
            const long long cost = static_cast<long long>(self().unitCost(k)) * quantity;
            const std::string name = self().costName(k);
            screen::label(root, "middle/count_" + std::to_string(k),
                          (name.empty() ? std::string() : name + " ") + "X" + std::to_string(cost));
        }
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace kh
