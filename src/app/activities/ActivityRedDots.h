#pragma once
// The red dots of the activities: one boolean per activity id (the newcomer
// ids 996-999 included), off until a rule sets it. The tips message
// (DseActiveTips) rewrites most of them; the controllers and a few local
// rules set the others. Only the gem activity's dot survives a restart
// ("ZSDFS_OPEN_TIME" and "ZSDFS_FLAG" in the key-value store). They live for
// the process: a reconnect or a relogin keeps them until the next tips.

#include <map>
#include <optional>
#include <string>

#include "platform/ModuleSet.h"

namespace kh::msg {
class FuncActiveTips;
}

namespace kh {

class ActivityRedDots : public Module<ActivityRedDots> {
public:
    // Applies a tips message.
    void setTipList(const msg::FuncActiveTips& tips);
    bool getTipList(int id) const;
    // True when any dot is on, whether its activity is on the bar or not.
    bool getActiveFlag() const;
    // Turns a dot that is on to `value`; a dot that is off stays off.
    void setTipListById(int id, bool value);
    void setTip(int id, bool value) { dots_[id] = value; }

    // The gem activity's dot: lit once per edition of activity 7, kept until setZSFSFlag.
    bool ZSFSFlag();
    void setZSFSFlag();
    // The annual-double dots (90, 94), from the open flags and today's chapter marks.
    void setAnuualDoubleFlag();
    // The limit challenge's dot (119): with `flag` and `isXG` both false, on
    // until today's key of the player has been written.
    void JXTZlag(bool flag, std::optional<bool> isXG);
    // The key of that per-day mark: user id, server date YYYYMMDD, "JXTZ".
    static std::string limitChallengeDayKey(const std::string& userId, long long raw, int zone);

    // Dots set by controllers.
    void JZZBFlag(bool v) { dots_[77] = v; }
    void RiraruJZZBFlag(bool v) { dots_[98] = v; }
    void TTXFFlag(bool v) { dots_[61] = v; }
    void OldApkFlag(bool v) { dots_[72] = v; }
    void LimitDiscountShopFlag(bool v) { dots_[102] = v; }
    void XSPQlag(bool v) { dots_[103] = v; }

    // The start state: every dot off but 77 and 98.
    void startDots();

private:
    std::map<int, bool> dots_;
    std::optional<long long> gemStart_;
    std::optional<bool> gemDot_;
};

}  // namespace kh
