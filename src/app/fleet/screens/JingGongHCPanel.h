#pragma once
// The result of a precision-piece composition: the pieces composed and how
// many of each, eight a page. The composition reply opens it; the screen
// keeps its own copy (the reply object is reused).

#include "app/fleet/screens/GearListPanel.h"
#include "equipment.pb.h"

namespace kh {

class JingGongHCPanel : public ReplyScreen<JingGongHCPanel> {
public:
    static constexpr const char* kLayout = "jinggong_hc_panel";

    static std::shared_ptr<JingGongHCPanel> open(const msg::DseComposeSeiko& pkg);
    std::string panelName() const override { return "JingGongHCPanel"; }

private:
    void draw();
    std::vector<GearRow> rows_;
    GearRows pages_;
};

}  // namespace kh
