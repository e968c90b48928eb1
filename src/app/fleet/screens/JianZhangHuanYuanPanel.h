#pragma once
// The restore of a trained captain to its first level and rank, confirmed
// or cancelled; a captain never trained nor promoted is refused here. The
// dismissal reply, which answers a restore too, closes it.

#include "app/fleet/screens/CaptainScreen.h"

namespace kh {

class JianZhangHuanYuanPanel : public CaptainScreen<JianZhangHuanYuanPanel> {
public:
    static constexpr const char* kLayout = "jianzhang_huanyuan_panel";
    // The dismissal type the server takes for a restore.
    static constexpr int kRestoreType = 2;

    static std::shared_ptr<JianZhangHuanYuanPanel> open(int captainId);
    static void Close() { close(); }
    void confirm();

    void draw(const JianZhangOptData::Entry& e);
    std::string panelName() const override { return "JianZhangHuanYuanPanel"; }
};

}  // namespace kh
