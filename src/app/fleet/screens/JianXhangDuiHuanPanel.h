#pragma once
// The confirmation of a captain exchange, over the captain shop: what the
// exchange gives, what it costs in captain souls, what the player holds and
// how many of it are left; a captain already owned is marked, since the
// server then gives its pieces. The confirmation sends the exchange when the
// exchange allows it (see captainshop::exchangeRefusal); the reply's code
// comes back through Wind_Words, and a success closes the dialog.

#include "app/base/ReplyScreen.h"

namespace kh {

class JianXhangDuiHuanPanel : public ReplyScreen<JianXhangDuiHuanPanel> {
public:
    static constexpr const char* kLayout = "alert_jianzhang_duihuan";

    // Opens on an exchange id of the exchange table; nothing without its row.
    static std::shared_ptr<JianXhangDuiHuanPanel> open(int exchangeId);
    // "panel_jianzhang_duihuan_wind_" + code; success closes the dialog.
    static void Wind_Words(int res);

    int exchange() const { return id_; }
    void confirm();
    std::string panelName() const override { return "JianXhangDuiHuanPanel"; }

private:
    void draw();
    int id_ = 0;
};

}  // namespace kh
