#pragma once
// The limit challenge (catalogue entry 119): the newcomer event of the first
// 30 days after registration, claimed day by day (login reward, day tasks,
// special offers, daily recharge rewards). The server tips' flag and a mark
// of the day seen give the entry's red dot.

#include <string>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityJXTZSystem : public Module<ActivityJXTZSystem> {
public:
    static constexpr int kId = 119;
    static constexpr int kKnownCodes = 5;

    void open();
    void OpenPanel();
    // A claim: opcode 2 to 5 with its day and task.
    void getAward(int opcode, int daynum, int reward_task_id);
    void ErrorMsgShow(int error_code) const;
    void SetPkgData(const msg::DseLimitChallenge& pkg);
    // The active tips' limit-challenge flag.
    bool socketRedTip() const { return socketRedTip_; }
    void setSocketRedTip(bool on) { socketRedTip_ = on; }
    // The key of the day's seen mark: user id, raw server date YYYYMMDD, "JXTZ".
    static std::string dayKey();
    // Marks today as seen and redraws the entry's dot.
    void markSeenToday() const;

    std::vector<msg::LimitChallengeData> pkgData;
    reply::OneShot isOpenPanel;

private:
    bool socketRedTip_ = false;
};

}  // namespace kh
