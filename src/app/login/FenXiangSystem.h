#pragma once
// Share rewards: which share types are open, the claim at the game server
// (DceWechatShare) with the click report to the attribution server, the
// native share once the server has granted the claim, the share texts, and
// the home screen's activity red dot while a first or daily share waits.
// Whether sharing is open and which types are, comes from the feature switch
// 50 of the server's switch lists; which shares were made already, from the
// activity data (its share list, by type number).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/managers/ModelManager.h"
#include "platform/ModuleSet.h"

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


    bool IsInChannel() const;
    bool IsOpen(int sharetype) const;
    bool IsFirstShare(int sharetype) const;
    bool FirstShareIsTrue() const { return IsOpen(SHARE_TYPE_FIRST) && IsFirstShare(SHARE_TYPE_FIRST); }
    bool EveryDayShareIsTrue() const { return IsOpen(SHARE_TYPE_EVERYDAY) && IsFirstShare(SHARE_TYPE_EVERYDAY); }
    // The short text (types 1 to 3), the share card text and the description
    // of a type; "" for a type outside the table.
    std::string GetText(int texttype) const;
    std::string GetStrText(int texttype) const;
    std::string GetDesc(int sharetype) const;
    // uid followed by the server date (YYYYMMDD, device zone).
    std::string dayKey() const;
    bool IsTodayOpenPanel() const;
    void Share(int sharetype);
    // The reply to the claim: the native share, whatever the server's verdict.
    void RealShare();
    // Once a second: the red dot, cleared when the server date changes.
    void tick();

    // Lives as long as this module (a restart makes a new one).
    std::weak_ptr<int> aliveMark() const { return alive_; }

private:
    std::string lastDay_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The store-rating prompt: open while the feature switch 44 of the server's
// switch lists is on, in its hour windows (one a day, from its start).
class IosCommentSystem : public Module<IosCommentSystem> {
public:
    static constexpr int kRatingModel = 44;
    bool needShow = false;
    bool IsActiveOpen() const;
    void requestCommentReward();
    // The per-account comment state key: open id + "IOSComment".
    static std::string stateKey();

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace kh
