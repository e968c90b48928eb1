#pragma once
// The login gift calendar: the day states the server sends, the open-on-reply
// flag of its opener (taken by the day data's reply, success or not), the
// claim of a day and its answer: the reward display of the claimed day, or
// the refusal's text.

#include <optional>
#include <string>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class LoginBigGiftSystem : public Module<LoginBigGiftSystem> {
public:
    struct LoginDay {
        int day = 0;
        int giftId = 0;
        int state = 0;
        std::string title;
    };
    void openLoginBigGift();  // arms the screen, shows the loading frame, asks for the days
    void setDayData(const msg::DseLoginBigGiftData& pkg);
    void claimLoginDay(int day);  // sends the claim of day `day` (from 1)
    // The reply of a claim: 0 the reward display of the claimed day, else its
    // toast; a reply without a result code is refused with the general text.
    void loginWindWords(std::optional<int> res);
    std::vector<LoginDay> loginDays() const;
    // The index in loginDays() of the first scroll position.
    int loginScrollIndex() const;
    bool takeLoginOpen() { return loginOpen_.take(); }

private:
    reply::OneShot loginOpen_;
    std::vector<int> receiveList_;
    std::optional<int> claimedDay_;
};

}  // namespace kh
