#pragma once
// The battle-report notifier: per report kind (1 arena, 2, 3 ocean battle,
// 4, 5 guild transport) whether the home screen shows its icon (new reports
// announced, or the list received last), the request of a kind's reports
// when its icon is tapped, and the report list screen with them.

#include <array>
#include <optional>
#include <variant>

#include "battle.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ZhanBaoSystem : public Module<ZhanBaoSystem> {
public:
    static constexpr int ZB_JJC = 1, ZB_DB = 2, ZB_DXY = 3, ZB_JYD = 4, ZB_JTYS = 5;
    // Nothing, announced (true), or the list received last.
    using Flag = std::variant<std::monostate, bool, msg::DseBattleRecordNotifyList>;

    void setOpenFlagByindex(int kind, bool value);
    void setOpenFlagByindex(int kind, const msg::DseBattleRecordNotifyList& list);
    const Flag* getOpenFlagByindex(int kind) const;
    // Whether the kind's icon shows.
    bool hasIcon(int kind) const;
    // The icon's tap: the kind's reports (with the loading frame).
    void openReports(int kind);
    void showXQPanel(const msg::DseBattleRecordNotifyList& pkg);
    void openXQ();
    void setCurIndex(int index) { curIndex = index; }

    std::optional<int> curKind;
    int curIndex = 1;
    bool battleFlag = false;  // a replay was started from the report list

private:
    std::array<Flag, 6> flags_{};
};


}  // namespace kh
