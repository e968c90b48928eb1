#pragma once
// The screens a player meets first around the home port: the recharge
// screen and its first-recharge notices, the VIP privileges, the level-up
// notice, the notice board, the item-source dialog and the web pages of the
// floating menu.

#include <memory>
#include <string>
#include <vector>

#include "app/services/screens/BagShopKit.h"

namespace kh {

// The recharge screen: one row per product on offer (name, price, gems and
// the bonus of a first purchase); a tap buys it through the pay controller.
class VipPayPanel : public BagShopScreen<VipPayPanel> {
public:
    static constexpr const char* kLayout = "vip_pay_panel";
    static constexpr const char* kRow = "vip_pay_item";
    static std::shared_ptr<VipPayPanel> new_();
    // Another screen takes over (a recharge reward screen closes with it).
    static void closeByOtherPanel() { close(); }
    std::string panelName() const override { return "VipPayPanel"; }

    struct Row {
        int id = 0;
        std::string name, price, gems, bonus;
    };
    // The rows of the products on offer, from the catalogue and the player's
    // first-recharge list (a product bought once has no first bonus).
    static std::vector<Row> rows();
    std::vector<Row> shown;
    void fill() override;

private:
    std::shared_ptr<List> list_;
};

// The VIP privileges: the player's level, the recharge still needed for the
// next one, and the privileges of a level paged with two arrows.
class VipIntroducePanel : public BagShopScreen<VipIntroducePanel> {
public:
    static constexpr const char* kLayout = "vip_introduce_panel";
    static std::shared_ptr<VipIntroducePanel> new_();
    std::string panelName() const override { return "VipIntroducePanel"; }
    // Pages by `step` levels, kept between 1 and the highest VIP level.
    void page(int step);
    int viewed = 1;
    void fill() override;
};

// The first-recharge notice for a product id (7: the month card).
class FirstChargeAlert : public ReplyScreen<FirstChargeAlert> {
public:
    static constexpr const char* kLayout = "alert_first_charge";
    static std::shared_ptr<FirstChargeAlert> open(int id);
    // The notice's text for a product: its name and the first-time bonus.
    static std::string message(int id);
    std::string panelName() const override { return "FirstChargeAlert"; }
    std::string text;
};

// The recharge hint shown over the recharge screen while no first recharge
// was made.
class AlertSCtishiPanel : public ReplyScreen<AlertSCtishiPanel> {
public:
    static constexpr const char* kLayout = "alert_sc_tishi";
    static std::shared_ptr<AlertSCtishiPanel> new_();
    std::string panelName() const override { return "AlertSCtishiPanel"; }
};

// A board of text: the notice board (from the settings' rank button in
// review mode) and the floating menu's two web pages, which open in the
// device's browser where there is one and show their address here.
class NoticePanel : public ReplyScreen<NoticePanel> {
public:
    static constexpr const char* kLayout = "notice_panel";
    static std::shared_ptr<NoticePanel> new_(int kind);
    std::string panelName() const override { return "NoticePanel"; }
    int kind = 0;
};

class ShowWebPanel : public ReplyScreen<ShowWebPanel> {
public:
    static constexpr const char* kLayout = "notice_panel";
    // 1: the events page, 2: the community page.
    static std::shared_ptr<ShowWebPanel> new_(int kind);
    std::string panelName() const override { return "ShowWebPanel"; }
    int kind = 0;
};

// Where goods of a kind come from (1: the full assault's tickets): one
// button per source, each closing the dialog and opening the source.
class GetGoodFromPanel : public ReplyScreen<GetGoodFromPanel> {
public:
    static constexpr const char* kLayout = "get_good_from_panel";
    // 1 when the dialog is shown, 0 for a kind without sources.
    static int new_(int kind);
    std::string panelName() const override { return "GetGoodFromPanel"; }
    int kind = 0;
};

}  // namespace kh
