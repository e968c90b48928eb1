#pragma once
// The super supply (activity 75): two packs bought with a recharge, the 98
// pack (type 0) and the 328 pack (type 1). A bought pack gives one reward a
// day for 20 days; a missed day can be claimed later (a make-up claim) and
// day 20 lets the player choose one of up to three rewards. The controller
// keeps the last successful reply; its screens read it.

#include <optional>

#include "app/base/replies/ReplyConventions.h"
#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class CJBJSystem : public Module<CJBJSystem> {
public:
    static constexpr int kEntry = 75;
    static constexpr int kFinalDay = 20;

    // The catalogue entry: arms the screen and asks for the packs.
    void open();
    // The information request (the loading frame without image, flag 3).
    void OpenPanelSocket();
    // Keeps op_type, res and the packs of a reply.
    void setPkg(const msg::DseSuperSupplyOp& pkg) { pkgData_.keep(pkg); }
    // The reply of any operation: stores, refreshes or opens, and the toast.
    void onReply(const msg::DseSuperSupplyOp& pkg);

    const msg::DseSuperSupplyOp* pkgData() const { return pkgData_.get(); }
    // The pack of a type among the first two of the stored reply, or none.
    const msg::SuperSupplyItemData* pack(int type) const;
    const msg::SuperSupplyItemData* Get98data() const { return pack(0); }
    // Whether `day` is claimed in the pack of `type` (0: the 98 pack, any other: the 328 pack).
    bool IsHaveReceive(int type, int day) const;
    // Whether the stored reply lists a pack (the entry's countdown then runs to the event's end).
    bool holdsPack() const { return pkgData_.has() && pkgData_->items_size() > 0; }

    // Claims `day` of the pack `type` (`choice` 1 to 3 for day 20).
    void claim(int type, int day, bool isMend, std::optional<int> choice = std::nullopt);

    reply::OneShot isOpen;

private:
    reply::Kept<msg::DseSuperSupplyOp> pkgData_;
};

}  // namespace kh
