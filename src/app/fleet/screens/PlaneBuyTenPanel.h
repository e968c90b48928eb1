#pragma once
// The result of ten builds: the ten aircraft built, and building ten more of
// the same type. A single build made while it is open shows its one
// aircraft here (showGetOne).

#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh {

class PlaneBuyTenPanel : public ReplyScreen<PlaneBuyTenPanel> {
public:
    static constexpr const char* kLayout = "plane_buy_ten_panel";
    static constexpr int kCards = 10;

    static std::shared_ptr<PlaneBuyTenPanel> open(int buildType, const std::vector<int>& built);
    static void refreshGet(const std::vector<int>& built);
    static void showGetOne(const std::vector<int>& built);

    int buildType() const { return type_; }
    void closePanel() override;
    std::string panelName() const override { return "PlaneBuyTenPanel"; }

private:
    void showCards(const std::vector<int>& built, std::size_t count);
    int type_ = 1;
};

}  // namespace kh
