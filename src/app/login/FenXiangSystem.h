#pragma once
// Share rewards: which share types are open, the claim at the game server
// (DceWechatShare) with the click report to the attribution server, the
// native share once the server has granted the claim, the share texts, and
// the home screen's activity red dot while a first or daily share waits.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/managers/ModelManager.h"
#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh {

class FenXiangSystem : public Module<FenXiangSystem> {
public:
    static constexpr int SHARE_TYPE_LEVEL_UP = 1;
    static constexpr int SHARE_TYPE_SHIP_CREATE = 2;
    static constexpr int SHARE_TYPE_JUNXIAN_UP = 3;
    static constexpr int SHARE_TYPE_FIRST = 4;
    static constexpr int SHARE_TYPE_EVERYDAY = 5;
    static constexpr int IsANDROID = 101;
    static constexpr int IsIOS = 102;
    static constexpr int kShareModel = 50;

    int ShareType = 0;
    bool IsAvtivityRedFlag = false;

    // What the share needs of modules built elsewhere; unbound hooks give
    // "switched off", "no data" and do nothing.
    struct Hooks {
        // Unbound: sharing is closed, there is no model and no share list.
        Port<bool()> shareIsOpen{"YYActivitySystem.getShareIsOpenFlag", false};
        Port<std::optional<SwitchRecord>()> shareModel{"ModelManager.getShareModel"};  // feature model 50
        Port<std::optional<std::vector<bool>>()> shareList{"CanUseSystem.getShareList"};  // getActivityData().share
        Port<void(int type)> sendShare{"SocketSender.DceWechatShare"};
        // CanUseSystem.setActivityUseFlag(true), the activities' dot redrawn.
        Port<void()> raiseActivityDot{"CanUseSystem.raiseActivityDot"};
    } hooks;

    bool IsInChannel() const;
    bool IsOpen(int sharetype) const;
    bool IsFirstShare(int sharetype) const;
    bool FirstShareIsTrue() const { return IsOpen(SHARE_TYPE_FIRST) && IsFirstShare(SHARE_TYPE_FIRST); }
    bool EveryDayShareIsTrue() const { return IsOpen(SHARE_TYPE_EVERYDAY) && IsFirstShare(SHARE_TYPE_EVERYDAY); }
    std::string GetStrText(int texttype) const;
    // uid followed by the server date (YYYYMMDD, device zone).
    std::string dayKey() const;
    bool IsTodayOpenPanel() const;
    void Share(int sharetype);
    // The reply to the claim: the native share only when the server granted
    // it (res true); a refused claim shares nothing.
    void RealShare(bool granted);
    // Once a second: the red dot, cleared when the server date changes.
    void tick();

private:
    std::string lastDay_;
};

class IosCommentSystem : public Module<IosCommentSystem> {
public:
    static constexpr int kRatingModel = 44;
    bool needShow = false;
    // The rating switch is on, and its feature model (44).
    Port<bool()> ratingIsOpen{"YYActivitySystem.getIOSPJIsOpenFlag", false};
    Port<std::optional<SwitchRecord>()> ratingModel{"YYActivitySystem.getIOSPJModel", std::nullopt};

    bool IsActiveOpen() const;
    void requestCommentReward();
    // The per-account comment state key: open id + "IOSComment".
    static std::string stateKey();

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace kh
