#pragma once
// The screens of the gift and minigame events: the slot machine and its
// ten-spin results, the lucky cat, the lucky wheel, the login card flip, the
// Christmas special gift, and the notices of the descriptor events (reward
// double, anniversary gift, annual and arena double). Each reads its
// controller; its static operations do nothing while it is closed.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"
#include "lottery.pb.h"

namespace kh {

class List;

class LaohujiPanel : public ReplyScreen<LaohujiPanel> {
public:
    static constexpr const char* kLayout = "panel_laohuji";
    static std::shared_ptr<LaohujiPanel> open();
    // The last single spin's outcome.
    static void Refresh();
    // The machine's figures again (`after` false: only the data, no result).
    static void TenFresh(bool after = true);
    static void onCloseBtnClicked() { close(); }
    std::string panelName() const override { return "LaohujiPanel"; }
};

class LaohujiTenOpenPanel : public ReplyScreen<LaohujiTenOpenPanel> {
public:
    static constexpr const char* kLayout = "panel_laohuji_ten";
    static std::shared_ptr<LaohujiTenOpenPanel> open(const msg::DseOnearmedBanditTen& pkg);
    std::string panelName() const override { return "LaohujiTenOpenPanel"; }
};

class ZhaocaimaoPanel : public ReplyScreen<ZhaocaimaoPanel> {
public:
    static constexpr const char* kLayout = "panel_zhaocaimao";
    static std::shared_ptr<ZhaocaimaoPanel> open();
    // The toast of a spin's code ("panel_zhaocaimao_txt_wind_" + code); 0 shows the return.
    static void Wind_Words(int code);
    static void setFreshNum(bool on) { ifOpen([on](ZhaocaimaoPanel& p) { p.FreshNum = on; }); }
    // The figures (every second from the main tick).
    static void updatelabel();
    bool FreshNum = true;
    std::string panelName() const override { return "ZhaocaimaoPanel"; }
};

class ZhuanpanPanel : public ReplyScreen<ZhuanpanPanel> {
public:
    static constexpr const char* kLayout = "panel_zhuanpan";
    static constexpr int kRewards = 8;
    static std::shared_ptr<ZhuanpanPanel> open();
    // A draw's reply: the prize, or the toast of its code.
    static void wind_word(const msg::DseLuckyWheelActivity& pkg);
    static void secondFresh();
    std::string panelName() const override { return "ZhuanpanPanel"; }
};

class DenglufanpaiPanel : public ReplyScreen<DenglufanpaiPanel> {
public:
    static constexpr const char* kLayout = "panel_denglufanpai";
    static constexpr int kCards = 7;
    static std::shared_ptr<DenglufanpaiPanel> open();
    // Today's flip: the card's number and the gems it gave.
    static void LoginPokerAction();
    // The final claim's code ("panel_denglufanpai_wind_" + code).
    static void Wind_Words(int code);
    static void freshlabel();
    std::string panelName() const override { return "DenglufanpaiPanel"; }
};

class ChristmasSpecialGiftPanel : public ReplyScreen<ChristmasSpecialGiftPanel> {
public:
    static constexpr const char* kLayout = "panel_christmas_gift";
    static constexpr const char* kRow = "item_christmas_gift";
    static std::shared_ptr<ChristmasSpecialGiftPanel> open();
    static void refreshItems();
    std::string panelName() const override { return "ChristmasSpecialGiftPanel"; }

private:
    std::shared_ptr<List> list_;
};

// The invitation code: a code entry and its confirm button.
class InvitationCodePanel : public ReplyScreen<InvitationCodePanel> {
public:
    static constexpr const char* kLayout = "panel_invitation_code";
    static std::shared_ptr<InvitationCodePanel> open();
    // The code in the entry.
    std::string code() const;
    void closePanel() override;
    std::string panelName() const override { return "InvitationCodePanel"; }
};

// The notice screens of the descriptor events share one layout.
class RewardDoublePanel : public ReplyScreen<RewardDoublePanel> {
public:
    static constexpr const char* kLayout = "panel_activity_event_notice";
    static std::shared_ptr<RewardDoublePanel> open();
    std::string panelName() const override { return "RewardDoublePanel"; }
};

class ThreeYearsPanel : public ReplyScreen<ThreeYearsPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_event_notice";
    static std::shared_ptr<ThreeYearsPanel> open();
    static void refresh();
    static void RunOverParticleToWin() {}
    std::string panelName() const override { return "ThreeYearsPanel"; }
};

class ActivityJJCDoublePanel : public ReplyScreen<ActivityJJCDoublePanel> {
public:
    static constexpr const char* kLayout = "panel_activity_event_notice";
    static std::shared_ptr<ActivityJJCDoublePanel> open();
    std::string panelName() const override { return "ActivityJJCDoublePanel"; }
};

}  // namespace kh
