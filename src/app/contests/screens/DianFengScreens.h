#pragma once
// The peak challenge's screens (operations in ContestScreen.h): the main
// screen, whose page follows the player's place in the contest (signed up
// alone, no team, in a team, results out), the team list, the records and
// the ranking with its worship.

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

private:
    std::shared_ptr<List> list_;
};

}  // namespace kh
