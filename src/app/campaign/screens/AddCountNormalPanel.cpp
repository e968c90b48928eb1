/*
 * Runs a count dialog whose rules come from the caller's callbacks. A stepper tap works out a
 * wanted count and passes it to change(), which clamps it, checks its price against the cash and
 * either stores or refuses it. Both outcomes end in draw(), so the labels follow count_.
 * Confirming hands the stored count to the caller.
 */
#include "app/campaign/screens/AddCountNormalPanel.h"

#include <algorithm>

#include "app/base/replies/ReplyConventions.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "engine/Label.h"

namespace kh {

std::shared_ptr<AddCountNormalPanel> AddCountNormalPanel::open(Options options) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->o_ = std::move(options);
    p->count_ = 1;
    auto* root = p->layout.get();
    // The tap handlers hold the panel weakly, so its own buttons do not keep it alive.
    std::weak_ptr<AddCountNormalPanel> weak = p;
    auto with = [weak](void (AddCountNormalPanel::*fn)()) {
        return [weak, fn] {
            if (auto s = weak.lock()) ((*s).*fn)();
        };
    };
    pvescreen::onTap(root, "middle/btn_add_1/btn", with(&AddCountNormalPanel::addOne));
    pvescreen::onTap(root, "middle/btn_add_10/btn", with(&AddCountNormalPanel::addTen));
    pvescreen::onTap(root, "middle/btn_sub_1/btn", with(&AddCountNormalPanel::subOne));
    pvescreen::onTap(root, "middle/btn_sub_10/btn", with(&AddCountNormalPanel::subTen));
    pvescreen::onTap(root, "btn_ok/btn_red", with(&AddCountNormalPanel::confirm));
    pvescreen::label(root, "txt_title", p->o_.title);
    pvescreen::label(root, "txt_comment", p->o_.comment);
    pvescreen::label(root, "btn_ok/txt_name", pvescreen::text("panel_common_btn_ok"));
    // Fills the quantity and price labels even when the price of one is refused.
    p->change(1);
    return p;
}

// The limit flag only adds a toast; the returned count still goes through change(). Without a
// callback the clamp stops the count silently.
void AddCountNormalPanel::addOne() {
    auto [next, limit] = o_.plusOne ? o_.plusOne(count_) : std::pair<int, bool>{count_ + 1, false};
    if (limit) limitReached();
    change(next);
}

void AddCountNormalPanel::addTen() {
    auto [next, limit] = o_.plusTen ? o_.plusTen(count_) : std::pair<int, bool>{count_ + 10, false};
    if (limit) limitReached();
    change(next);
}

// The limit's text names the most that can be asked for.
void AddCountNormalPanel::limitReached() const { reply::toast(o_.limitToast, {static_cast<long long>(o_.max)}); }

void AddCountNormalPanel::subOne() { change(std::max(1, count_ - 1)); }

void AddCountNormalPanel::subTen() { change(std::max(1, count_ - 10)); }

void AddCountNormalPanel::change(int next) {
    // The inner max keeps the clamp's bounds valid when the caller's max is 0 or less.
    next = std::clamp(next, 1, std::max(1, o_.max));
    const long long price = o_.price ? o_.price(next) : 0;
    const long long cash = o_.cash ? o_.cash() : 0;
    // With 120 cash and a price of 50 each, going from 2 to 12 costs 600, so 2 stays.
    if (price > cash) {
        // The count stays where the dialog showed it.
        scenekit::toast(pvescreen::text(o_.cashToast) + std::to_string(price));
        draw();
        return;
    }
    count_ = next;
    draw();
}

void AddCountNormalPanel::draw() {
    auto* root = layout.get();
    const long long price = o_.price ? o_.price(count_) : 0;
    pvescreen::label(root, "middle/txt_quantity", std::to_string(count_));
    pvescreen::label(root, "txt_price", std::to_string(price));
    if (auto l = std::dynamic_pointer_cast<engine::Label>(root->findPath("txt_price")))
        l->setTextColor(price == 0 ? engine::Color3B{0, 255, 0} : engine::Color3B{255, 255, 255});
    // Shown from 11 up, where a full ten can be taken off and 1 remains.
    pvescreen::show(root, "middle/btn_sub_10", count_ > 10);
}

void AddCountNormalPanel::confirm() {
    // Count and callback are copied first, so nothing reads the panel after it closes.
    const int n = count_;
    auto done = o_.confirm;
    closePanel();
    if (done) done(n);
}

}  // namespace kh
