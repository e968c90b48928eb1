#pragma once
// The guild pack (catalogue entry 91): packs that are bought and whose rewards
// are then claimed one by one. The guild activity replies store each
// successful reply here and open or refresh the pack screen.

#include "app/base/replies/ReplyConventions.h"
#include "platform/ModuleSet.h"
#include "social.pb.h"

namespace kh {

class ActivityJTLBSystem : public Module<ActivityJTLBSystem> {
public:
    static constexpr int kId = 91;

    // The catalogue's tap: asks for the screen and sends the info request.
    void open();
    void OpenPanel();
    void GetGift(int id);
    bool isLingQu(int id) const;  // claimed
    bool isBuy(int id) const;     // bought
    void SetPkgData(const msg::DseGuildPackOp& pkg) { pkgData.keep(pkg); }

    reply::Kept<msg::DseGuildPackOp> pkgData;
    reply::OneShot isOpen;
};

}  // namespace kh
