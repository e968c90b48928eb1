#pragma once
// One owned captain in detail: its card, country, level, military rank,
// speciality and buff texts, its lock, the ways to its training, promotion, dismissal
// and restore, and stepping through the captain list. The captain replies
// refresh it (Fresh); a dismissed captain closes it.

#include "app/fleet/screens/CaptainScreen.h"

namespace kh {

class JianZhangDetailPanel : public CaptainScreen<JianZhangDetailPanel> {
public:
    static constexpr const char* kLayout = "jianzhang_detail_panel";

    static std::shared_ptr<JianZhangDetailPanel> open(int captainId);
    static void Fresh() { redraw(); }
    // Shows the previous (-1) or next (+1) captain of the list.
    void step(int by);

    void draw(const JianZhangOptData::Entry& e);
    std::string panelName() const override { return "JianZhangDetailPanel"; }
};

}  // namespace kh
