#pragma once
// The plunder screens: the piece list (part pieces and medal pieces, each
// piece with its plunder button and each complete set with its compose
// button, and the one-key compose of every complete set), the targets offered for the chosen piece with one and ten fights,
// the result of ten fights, and the token dialog that refills electricity
// (use the packs the bag holds, or buy them).

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"
#include "app/kit/List.h"
#include "equipment.pb.h"

namespace kh {

namespace engine {
class Node;
}

class PlunderPanel : public ReplyScreen<PlunderPanel> {
public:
    static constexpr const char* kLayout = "plunder_panel";
    static constexpr int kParts = 1, kMedals = 5;

    static std::shared_ptr<PlunderPanel> open();
    std::string panelName() const override { return "PlunderPanel"; }
    // The kind of the pieces shown (5 medal pieces, else part pieces); parts while closed.
    static int getPartType();
    static void update();
    static void closePanelOnClick() { close(); }
    // A compose reply: its result as a toast, and the lists asked for again.
    static void ComposeFinish(int res, int count);
    static void OpenTenValueSet();
    // A one-key compose made what the reply lists: a toast of the parts and
    // medals made, and the lists asked for again.
    static void OneKeyComposeFinish(const msg::DseCaptureOneKeyCompose& pkg);
    // Whether the pieces held make a whole part or medal, which the one-key
    // compose would make (the hub's plunder card says so).
    static bool OneKeyHeChengRedFlag();

    void showKind(int kind);
    // The rows shown: one per piece set.
    struct Row {
        int setId = 0;           // the part or medal the pieces compose
        int firstMissing = 0;    // the first piece not held, 0 when all are
        int anyPiece = 0;        // a piece of the set (what compose sends)
        int held = 0, total = 0;
    };
    const std::vector<Row>& rows() const { return rows_; }
    void plunderRow(std::size_t index);
    void composeRow(std::size_t index);
    List* rowList() const { return list_.get(); }

private:
    void rebuild();
    void drawRow(LayoutNode& row, int index);
    std::shared_ptr<List> list_;
    std::vector<Row> rows_;
    int kind_ = kParts;
};

class PlunderFightPanel : public ReplyScreen<PlunderFightPanel> {
public:
    static constexpr const char* kLayout = "plunder_fight_panel";
    static std::shared_ptr<PlunderFightPanel> open();
    std::string panelName() const override { return "PlunderFightPanel"; }
    static void RefreshRobbertyList();
    static void refreshchangeBtn();
    static void closePanelOnClick() { close(); }
    // The first target's fight button (the tutorial's anchor), or nullptr.
    static engine::Node* getGuidestep();
    void fightRow(std::size_t index, bool ten);
    List* rowList() const { return list_.get(); }

private:
    void redraw();
    void drawRow(LayoutNode& row, int index);
    std::shared_ptr<List> list_;
};

// The outcome of each of ten fights.
class PlunderOpenTen : public ReplyScreen<PlunderOpenTen> {
public:
    static constexpr const char* kLayout = "plunder_ten_panel";
    static std::shared_ptr<PlunderOpenTen> open(const msg::DseBattleStartBySweep& pkg);
    std::string panelName() const override { return "PlunderOpenTen"; }
    int wins() const { return wins_; }
    int fights() const { return fights_; }

private:
    int wins_ = 0, fights_ = 0;
};

// The electricity refill: use the token packs held, or buy them.
class PlunderTokenAlert : public ReplyScreen<PlunderTokenAlert> {
public:
    static constexpr const char* kLayout = "alert_lueduoling_buy";
    enum Mode { Use, Buy };
    static std::shared_ptr<PlunderTokenAlert> open(Mode mode);
    std::string panelName() const override { return "PlunderTokenAlert"; }
    Mode mode() const { return mode_; }

private:
    void redraw();
    Mode mode_ = Use;
};

}  // namespace kh
