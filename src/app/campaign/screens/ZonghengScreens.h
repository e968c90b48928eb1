#pragma once
// The stage tower's screens: the tower itself, the enemy choice, the treasure
// boxes and the buffs of the tower's stages, a sweep's result with its boxes
// and buffs, and the tower shop. The lists share one layout of a title, a
// list of rows and a confirm button.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kit/List.h"
#include "app/base/ReplyScreen.h"
#include "common.pb.h"
#include "equipment.pb.h"
#include "world.pb.h"

namespace kh {

class GuardZonghengPanel : public ReplyScreen<GuardZonghengPanel> {
    friend class ReplyScreen<GuardZonghengPanel>;  // its redrawOpen calls redraw
public:
    static constexpr const char* kLayout = "guard_zongheng_panel";
    static std::shared_ptr<GuardZonghengPanel> open();
    // Redraws from the tower data.
    static void refresh();
    std::string panelName() const override { return "GuardZonghengPanel"; }

private:
    void redraw();
};

// A tower screen that lists rows: `count` rows, each drawn by `bind` with its
// name, text and button caption; a tap on a row runs `tap`.
template <class Self>
class ZonghengListScreen : public ReplyScreen<Self> {
public:
    static constexpr const char* kLayout = "guard_zongheng_list_panel";
    static constexpr const char* kRow = "guard_zongheng_item";
    struct Row {
        std::string name, text, button;  // an empty button caption hides the button
    };
    std::string panelName() const override { return Self::kName; }
    void redrawRows() {
        if (list_) list_->reset();
    }

protected:
    static std::shared_ptr<Self> buildList(const std::string& title, std::function<int()> count,
                                           std::function<Row(int)> row, std::function<void(int)> tap);

private:
    std::shared_ptr<List> list_;
};

class GuardZonghengFight : public ZonghengListScreen<GuardZonghengFight> {
public:
    static constexpr const char* kName = "GuardZonghengFight";
    static std::shared_ptr<GuardZonghengFight> open(const google::protobuf::RepeatedPtrField<msg::EnemyInfo>& enemies);
    std::vector<msg::EnemyInfo> enemies;
};

class GuardZonghengBaoZangPanel : public ZonghengListScreen<GuardZonghengBaoZangPanel> {
public:
    static constexpr const char* kName = "GuardZonghengBaoZangPanel";
    static std::shared_ptr<GuardZonghengBaoZangPanel> open();
    static void refresh();
    // The goods a box purchase gave.
    static void showGetGoods(const msg::DropList& drops);
};

class GuardZonghengBuffPanel : public ZonghengListScreen<GuardZonghengBuffPanel> {
public:
    static constexpr const char* kName = "GuardZonghengBuffPanel";
    static std::shared_ptr<GuardZonghengBuffPanel> open();
};

class GuardZonghengSDResultPanel : public ZonghengListScreen<GuardZonghengSDResultPanel> {
public:
    static constexpr const char* kName = "GuardZonghengSDResultPanel";
    // The last sweep's drops, one row per stage, its free boxes, and the
    // boxes its box stages have left, each bought from its row.
    static std::shared_ptr<GuardZonghengSDResultPanel> open();
    // Redraws the open screen with the tower's boxes as they now stand.
    static void refresh();
};

class GuardZonghengSDBZOpenPanel : public ZonghengListScreen<GuardZonghengSDBZOpenPanel> {
public:
    static constexpr const char* kName = "GuardZonghengSDBZOpenPanel";
    static std::shared_ptr<GuardZonghengSDBZOpenPanel> open(const msg::DropList& drops, int mode);
    std::vector<msg::DropData> drops;
    int mode = 0;
};

class GuardZonghengSDBuffPanel : public ZonghengListScreen<GuardZonghengSDBuffPanel> {
public:
    static constexpr const char* kName = "GuardZonghengSDBuffPanel";
    static std::shared_ptr<GuardZonghengSDBuffPanel> open();
    // The page shown (kept with the tower controller).
    static int& CurIndex();
    static void closeCurWin();
    static void refresh();
};

class GuardZonghengShopPanel : public ZonghengListScreen<GuardZonghengShopPanel> {
public:
    static constexpr const char* kName = "GuardZonghengShopPanel";
    static std::shared_ptr<GuardZonghengShopPanel> open(const msg::DseSeikoShopData& pkg);
    static void refresh(const msg::DseSeikoShopData& pkg);
    static void update();
};

}  // namespace kh
