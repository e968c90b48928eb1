#pragma once
// The battle-report list of one report kind: each report's title, text and
// age with a replay button. A replay from here comes back to the list at the
// report it was started from.

#include <memory>

#include "app/base/ReplyScreen.h"
#include "app/kit/List.h"

namespace kh {

class ZhanBaoInfoPanel : public ReplyScreen<ZhanBaoInfoPanel> {
public:
    static constexpr const char* kLayout = "zhanbao_info_panel";
    static constexpr const char* kRow = "email_item";
    static std::shared_ptr<ZhanBaoInfoPanel> open(int kind, int index);
    // Replays report `index` (1-based) of the list.
    void replay(int index);
    int kind = 1;
    std::string panelName() const override { return "ZhanBaoInfoPanel"; }
    List* rowList() const { return list_.get(); }

private:
    int count() const;
    std::shared_ptr<List> list_;
};

}  // namespace kh
