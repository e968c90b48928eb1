#pragma once
// The march gacha (entry and switch 78): the march state of the last open
// reply (position, the two draw discounts, the doubles left) and the last
// successful march reply, which its screen reads. The draws themselves go
// through the shop's blueprint draw, which asks this controller for the
// discounts to choose the price.

#include "app/base/replies/ReplyConventions.h"
#include "platform/ModuleSet.h"
#include "lottery.pb.h"

namespace kh {

class MarchGachaSystem : public Module<MarchGachaSystem> {
public:
    static constexpr int kSwitch = 78;
    static constexpr int kHighestCode = 3;

    // The catalogue opener: the next open reply opens the screen.
    void OpenPanel();
    void RequestMarchData(bool ten);
    // The day change: asks again only while the screen is open and the event runs.
    void RequestNewDayRefresh();

    void DealOpenData(const msg::DseMarchOpen& pkg);
    void DealData(const msg::DseMarch& pkg);
    static void ShowError(int code);

    bool IfOpenPanel = false;
    int position = 0, onediscount = 0, tendiscount = 0, doubleleft = 0;
    const msg::DseMarch* cachePkg() const { return cache_.get(); }

private:
    reply::Kept<msg::DseMarch> cache_;
};

}  // namespace kh
