#pragma once
// What the quick and the senior exploration screens share: one button per
// exploration type of the screen's controller, each with its count and cost,
// and the routing of the results of those types to the result screen of
// their count (one, ten or fifty), whose "again" button explores once more.

#include <memory>
#include <string>

#include "app/fleet/DecorationFiftyResultSystem.h"
#include "app/fleet/DecorationResultSystem.h"
#include "app/fleet/DecorationTenResultSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/DecorationFiftyResultPanel.h"
#include "app/fleet/screens/DecorationScreenKit.h"
#include "app/base/ReplyScreen.h"

namespace kh {

namespace medalui {

// Opens the result screen of the exploration's count with the reply; its
// "again" button sends the same type again.
void openResult(const msg::DseSoul& pkg);

}  // namespace medalui

template <class Self, class System>
class DecorationModeScreen : public ReplyScreen<Self> {
public:
    static std::shared_ptr<Self> open() {
        auto p = ReplyScreen<Self>::build(Self::kLayout);
        if (!p) return nullptr;
        LayoutNode* root = p->layout.get();
        int i = 0;
        for (int type : System::kTypes) {
            const std::string n = std::to_string(++i);
            auto kind = medalui::exploreKind(type);
            screen::label(root, "txt_type_" + n,
                          reply::text("panel_dec_explore_count", {static_cast<long long>(kind ? kind->count : 0)}));
            screen::label(root, "txt_cost_" + n,
                          reply::text(Self::kCostKey, {static_cast<long long>(kind ? kind->cost : 0)}));
            screen::onTap(root, "btn_type_" + n, [type] { Self::tryGenerate(type); });
        }
        return p;
    }
    // The result of one of this screen's types.
    static void onResult(const msg::DseSoul& pkg) {
        if (!ReplyScreen<Self>::isOpen() || !System::ownsType(pkg.type())) return;
        if (medalui::generateSucceeded(pkg)) return medalui::openResult(pkg);
        DecorationFiftyResultPanel::redrawRepeat();  // a failure ended a repeat
    }

    void closePanel() override {
        System::instance().onClosePanel();
        ReplyScreen<Self>::closePanel();
    }

protected:
    // Explores unless the medal store is full.
    static bool generateUnlessFull(int type) {
        if (DecorationDataSystem::instance().isFull()) {
            reply::toast("panel_dec_full");
            return false;
        }
        medalui::generate(type);
        return true;
    }
};

}  // namespace kh
