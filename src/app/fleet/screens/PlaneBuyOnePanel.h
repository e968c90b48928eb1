#pragma once
// The result of one build: the aircraft built, and building once more of the
// same type. The build reply opens it or, while it is open, shows the next
// result in it.

#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh {

class PlaneBuyOnePanel : public ReplyScreen<PlaneBuyOnePanel> {
public:
    static constexpr const char* kLayout = "plane_buy_one_panel";

    static std::shared_ptr<PlaneBuyOnePanel> open(int buildType, const std::vector<int>& built);
    static void refreshGet(const std::vector<int>& built);

    int buildType() const { return type_; }
    void closePanel() override;
    std::string panelName() const override { return "PlaneBuyOnePanel"; }

private:
    int type_ = 1;
};

}  // namespace kh
