#pragma once
// The peak challenge's screens (operations in ContestScreen.h): the main
// screen, whose page follows the player's place in the contest (signed up
// alone, no team, in a team, results out), the team list, the records, the
// ranking and the worship it opens, and the purchase of reward times.

#include <memory>
#include <string>

#include "app/contests/screens/ContestScreen.h"
#include "app/kit/List.h"

namespace kh {

class DianFengTiaozhanPanel : public ContestScreen<DianFengTiaozhanPanel> {
public:
    static constexpr const char* kLayout = "dianfengtiaozhan_panel";
    static constexpr const char* kName = "DianFengTiaozhanPanel";
    static void Init() { RefreshPanel(); }
    static void Update() { RefreshPanel(); }
    static bool IsOpen() { return isOpen(); }
    void wire() override;
    void draw() override;
};

class DianFengTiaozhanJoinListPanel : public ContestScreen<DianFengTiaozhanJoinListPanel> {
public:
    static constexpr const char* kLayout = "dianfengtiaozhan_join_list_panel";
    static constexpr const char* kName = "DianFengTiaozhanJoinListPanel";
    void wire() override;
    void draw() override;
    const std::shared_ptr<List>& rowList() const { return list_; }

private:
    std::shared_ptr<List> list_;
};

class DianFengTiaozhanBattleInfoPanel : public ContestScreen<DianFengTiaozhanBattleInfoPanel> {
public:
    static constexpr const char* kLayout = "dianfengtiaozhan_battle_info_panel";
    static constexpr const char* kName = "DianFengTiaozhanBattleInfoPanel";
    const std::shared_ptr<List>& rowList() const { return list_; }
    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
};

class DianFengTiaozhanRankPanel : public ContestScreen<DianFengTiaozhanRankPanel> {
public:
    static constexpr const char* kLayout = "dianfengtiaozhan_rank_panel";
    static constexpr const char* kName = "DianFengTiaozhanRankPanel";
    void wire() override;
    void draw() override;

    const std::shared_ptr<List>& rowList() const { return list_; }

private:
    std::shared_ptr<List> list_;
};

// Signing up alone for automatic matching: what it means, the fight hours,
// the reward times left and the sign-up button; a sign-up the server takes
// closes it (the main screen then shows the player signed up).
class DianFengTiaozhanWeiBaoMingPanel : public ContestScreen<DianFengTiaozhanWeiBaoMingPanel> {
public:
    static constexpr const char* kLayout = "dianfengtiaozhan_weibaoming_panel";
    static constexpr const char* kName = "DianFengTiaozhanWeiBaoMingPanel";
    static void Update() { RefreshPanel(); }
    void wire() override;
    void draw() override;
};

// The worship of the first-ranked captain: two kinds, each with its cost from
// the contest's settings; the worship reply redraws it.
class DianFengTiaozhanMoBaiPanel : public ContestScreen<DianFengTiaozhanMoBaiPanel> {
public:
    static constexpr const char* kLayout = "dianfengtiaozhan_mobai_panel";
    static constexpr const char* kName = "DianFengTiaozhanMoBaiPanel";
    static void update() { RefreshPanel(); }
    void wire() override;
    void draw() override;
};

// The purchase of reward times: the times left and bought, the next
// purchase's price and the VIP level it needs (the row of the purchase's
// number), the buy button; the purchase reply redraws it.
class DianFengTiaozhanBuyCountPanel : public ContestScreen<DianFengTiaozhanBuyCountPanel> {
public:
    static constexpr const char* kLayout = "alert_dianfengtiaozhan_buy_count";
    static constexpr const char* kName = "DianFengTiaozhanBuyCountPanel";
    static void update() { RefreshPanel(); }
    void wire() override;
    void draw() override;
};

}  // namespace kh
