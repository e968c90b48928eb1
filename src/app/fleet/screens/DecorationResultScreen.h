#pragma once
// What the three exploration result screens share: the medals an exploration
// drew (first ten named, the rest counted), its figures and its cost, an
// "again" button that runs the controller's callback and a close button. A
// screen is opened and refreshed by its controller (DecorationResultKind).

#include <memory>
#include <string>

#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/DecorationScreenKit.h"
#include "app/base/ReplyScreen.h"
#include "equipment.pb.h"

namespace kh {

template <class Self, class System>
class DecorationResultScreen : public ReplyScreen<Self> {
public:
    static constexpr int kNamed = 10;

    static std::shared_ptr<Self> open(const msg::DseSoul& pkg, int cost) {
        auto p = ReplyScreen<Self>::build(Self::kLayout);
        if (!p) return nullptr;
        std::weak_ptr<Self> weak = p;
        screen::onTap(p->layout.get(), "btn_again", [weak] {
            if (weak.lock()) System::instance().again();
        });
        screen::onTap(p->layout.get(), "btn_ok", [] { ReplyScreen<Self>::close(); });
        p->show(pkg, cost);
        return p;
    }
    static void refresh(const msg::DseSoul& pkg, int cost) {
        ReplyScreen<Self>::ifOpen([&](Self& s) { s.show(pkg, cost); });
    }

    const msg::DseSoul& shown() const { return pkg_; }
    int cost() const { return cost_; }

    void closePanel() override {
        System::instance().onClosePanel();
        ReplyScreen<Self>::closePanel();
    }

    // Draws a reply (kept as a copy: the reply object is reused) and its cost.
    virtual void show(const msg::DseSoul& pkg, int cost) {
        pkg_ = pkg;
        cost_ = cost;
        LayoutNode* root = this->layout.get();
        const int drawn = pkg.soullist_size();
        for (int i = 1; i <= kNamed; ++i) {
            LayoutNode* item = root->getNode("item_" + std::to_string(i));
            if (item == nullptr) continue;
            item->setVisible(i <= drawn);
            if (i <= drawn) screen::label(item, "txt_name", medalui::kindName(pkg.soullist(i - 1)));
        }
        screen::label(root, "txt_more",
                      drawn > kNamed ? reply::text("panel_dec_result_more", {static_cast<long long>(drawn - kNamed)})
                                     : std::string());
        screen::label(root, "txt_count", reply::text("panel_dec_result_count", {static_cast<long long>(drawn)}));
        screen::label(root, "txt_cost", reply::text("panel_dec_result_cost", {static_cast<long long>(cost)}));
        screen::label(root, "txt_exp", reply::text("panel_dec_result_exp", {static_cast<long long>(pkg.soul_exp())}));
        screen::label(root, "txt_point", reply::text("panel_dec_result_point", {static_cast<long long>(pkg.point())}));
    }

private:
    msg::DseSoul pkg_;
    int cost_ = 0;
};

}  // namespace kh
