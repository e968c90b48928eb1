#pragma once
// One fleet tactic in detail: its level, whether it is unlocked and applied,
// its position trainings and what was spent on it (material 1, material 2,
// gold); applying it, and resetting it. A locked tactic cannot be applied,
// the applied one is not applied again, and a tactic with nothing trained
// has nothing to reset. Every tactic reply redraws it.

#include "app/base/ReplyScreen.h"

namespace kh {

class ZhanshuOtherPanel : public ReplyScreen<ZhanshuOtherPanel> {
public:
    static constexpr const char* kLayout = "zhanshu_other_panel";
    static constexpr int kPositions = 6;

    static std::shared_ptr<ZhanshuOtherPanel> open(int index);
    static void refresh();
    void use();
    void reuse();

    int index() const { return index_; }
    std::string panelName() const override { return "ZhanshuOtherPanel"; }

private:
    void draw();
    int index_ = 0;
};

}  // namespace kh
