#pragma once
// The championship's screens (operations in ContestScreen.h).

#include <memory>
#include <string>
#include <vector>

#include "app/contests/screens/ContestScreen.h"
#include "app/kit/List.h"

namespace kh {

// Sign-up, the phase and the ways into the group stage, the bracket, the records and the hall of fame.
class AllServerZBIntroPanel : public ContestScreen<AllServerZBIntroPanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_intro_panel";
    static constexpr const char* kName = "AllServerZBIntroPanel";
    void wire() override;
    void draw() override;
    void countdown() override;
    void closePanel() override;
};

// The group stage: the player's server against this round's opponent.
class AllServerZBPanel : public ContestScreen<AllServerZBPanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_panel";
    static constexpr const char* kName = "AllServerZBPanel";
    void wire() override;
    void draw() override;
    void countdown() override;
};

// The duel chain of the current match, or of a replayed one.
class AllServerZBBattlePanel : public ContestScreen<AllServerZBBattlePanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_battle_panel";
    static constexpr const char* kName = "AllServerZBBattlePanel";
    void draw() override;
    void closePanel() override;
};

// The knockout bracket of 32 servers and the cheer. The player picks the
// server to cheer for among the bracket's (the arrows step through them,
// starting from the one he cheers for, else his own, else the first) and
// cheers for it.
class AllServerZBPlayoffPanel : public ContestScreen<AllServerZBPlayoffPanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_playoff_panel";
    static constexpr const char* kName = "AllServerZBPlayoffPanel";
    static void RefreshDuiZhanPanel() { RefreshPanel(); }
    // The servers of the bracket in its order, and the one picked (0: none).
    static std::vector<int> cheerChoices();
    static int cheerChoice();
    void wire() override;
    void draw() override;
    void countdown() override;

private:
    static void stepChoice(int by);
    static inline int choice_ = 0;
};

// The last contest's champion and the other three of the semi-finals.
class AllServerZBTopFourPanel : public ContestScreen<AllServerZBTopFourPanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_top_four_panel";
    static constexpr const char* kName = "AllServerZBTopFourPanel";
    void wire() override;
    void draw() override;
    void countdown() override;
};

// The matches of the player's server, each with its replay.
class AllServerZBRecordPanel : public ContestScreen<AllServerZBRecordPanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_record_panel";
    static constexpr const char* kName = "AllServerZBRecordPanel";
    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
};

// The champion servers.
class AllServerZBRongyaoPanel : public ContestScreen<AllServerZBRongyaoPanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_rongyao_panel";
    static constexpr const char* kName = "AllServerZBRongyaoPanel";
    void wire() override;
    void draw() override;
    const std::shared_ptr<List>& rowList() const { return list_; }

private:
    std::shared_ptr<List> list_;
};

// The players of one champion server.
class AllServerZBRongyaoMemberPanel : public ContestScreen<AllServerZBRongyaoMemberPanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_rongyao_member_panel";
    static constexpr const char* kName = "AllServerZBRongyaoMemberPanel";
    void wire() override;
    void draw() override;
    const std::shared_ptr<List>& rowList() const { return list_; }

private:
    std::shared_ptr<List> list_;
};

}  // namespace kh
