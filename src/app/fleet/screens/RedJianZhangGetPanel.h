#pragma once
// The red captain gained by a promotion to the seventh rank. The promotion
// reply opens it and shows its result text.

#include "app/fleet/screens/CaptainScreen.h"

namespace kh {

class RedJianZhangGetPanel : public CaptainGotScreen<RedJianZhangGetPanel> {
public:
    static void Wind_Words(int res) { screen::toastCode("panel_jianzhang_red_wind_", res); }
    std::string panelName() const override { return "RedJianZhangGetPanel"; }
};

}  // namespace kh
