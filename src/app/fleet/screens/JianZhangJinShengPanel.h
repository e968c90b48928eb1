#pragma once
// The promotion of one captain: its military rank now and after the
// promotion. A promotion to the seventh rank, whose colour is red, marks the
// red-captain display for the promotion reply; a captain at the top rank
// (10) is refused here. The promotion reply shows its text here.

#include "app/fleet/screens/CaptainScreen.h"

namespace kh {

class JianZhangJinShengPanel : public CaptainScreen<JianZhangJinShengPanel> {
public:
    static constexpr const char* kLayout = "jianzhang_jinsheng_panel";
    static constexpr int kTopRank = 10;
    static constexpr int kRedRank = 7;

    static std::shared_ptr<JianZhangJinShengPanel> open(int captainId);
    static void Wind_Words(int res);
    void promote();

    void draw(const JianZhangOptData::Entry& e);
    std::string panelName() const override { return "JianZhangJinShengPanel"; }
};

}  // namespace kh
