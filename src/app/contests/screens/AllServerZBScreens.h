#pragma once
// The championship's screens. Each exposes static operations that the
// controller and the main tick call whether or not the screen is open:
// open() builds it (or returns the open one, redrawn), RefreshPanel() redraws
// an open screen, refreshCountDown() updates its countdown once a second;
// both do nothing while it is closed.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"
#include "app/kit/List.h"

namespace kh {

template <class Self>
class ZBScreen : public ReplyScreen<Self> {
public:
    static std::shared_ptr<Self> open() {
        auto p = Self::panel();
        if (!p) {
            p = Self::build(Self::kLayout);
            if (!p) return nullptr;
            p->wire();
        }
        p->draw();
        return p;
    }
    static bool checkIfOpen() { return Self::isOpen(); }
    static void RefreshPanel() {
        if (auto p = Self::panel()) p->draw();
    }
    static void refreshCountDown() {
        if (auto p = Self::panel()) p->countdown();
    }
    std::string panelName() const override { return Self::kName; }

protected:
    virtual void wire() {}
    virtual void draw() = 0;
    virtual void countdown() {}
};

// Sign-up, the phase and the ways into the group stage, the bracket, the records and the hall of fame.
class AllServerZBIntroPanel : public ZBScreen<AllServerZBIntroPanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_intro_panel";
    static constexpr const char* kName = "AllServerZBIntroPanel";
    void wire() override;
    void draw() override;
    void countdown() override;
    void closePanel() override;
};

// The group stage: the player's server against this round's opponent.
class AllServerZBPanel : public ZBScreen<AllServerZBPanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_panel";
    static constexpr const char* kName = "AllServerZBPanel";
    void wire() override;
    void draw() override;
    void countdown() override;
};

// The duel chain of the current match, or of a replayed one.
class AllServerZBBattlePanel : public ZBScreen<AllServerZBBattlePanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_battle_panel";
    static constexpr const char* kName = "AllServerZBBattlePanel";
    void draw() override;
    void closePanel() override;
};

// The knockout bracket of 32 servers and the cheer.
class AllServerZBPlayoffPanel : public ZBScreen<AllServerZBPlayoffPanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_playoff_panel";
    static constexpr const char* kName = "AllServerZBPlayoffPanel";
    static void RefreshDuiZhanPanel() { RefreshPanel(); }
    void wire() override;
    void draw() override;
    void countdown() override;
};

// The last contest's champion and the other three of the semi-finals.
class AllServerZBTopFourPanel : public ZBScreen<AllServerZBTopFourPanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_top_four_panel";
    static constexpr const char* kName = "AllServerZBTopFourPanel";
    void wire() override;
    void draw() override;
    void countdown() override;
};

// The matches of the player's server, each with its replay.
class AllServerZBRecordPanel : public ZBScreen<AllServerZBRecordPanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_record_panel";
    static constexpr const char* kName = "AllServerZBRecordPanel";
    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
};

// The champion servers.
class AllServerZBRongyaoPanel : public ZBScreen<AllServerZBRongyaoPanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_rongyao_panel";
    static constexpr const char* kName = "AllServerZBRongyaoPanel";
    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
};

// The players of one champion server.
class AllServerZBRongyaoMemberPanel : public ZBScreen<AllServerZBRongyaoMemberPanel> {
public:
    static constexpr const char* kLayout = "allserver_zb_rongyao_member_panel";
    static constexpr const char* kName = "AllServerZBRongyaoMemberPanel";
    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
};

}  // namespace kh
