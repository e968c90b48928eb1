#pragma once
// The arena screen: the player's own rank, score and fights left, the fight
// tab's rows (level, name, rank, score, the honour of that rank, the first
// three ships) with fight, scout and sweep, the top-ten tab (scout only) and
// the exchange button. It keeps no arena state of its own: it draws what the
// arena controller holds and turns taps into requests. A second open while it
// is open rebuilds the fight tab's rows and scrolls them instead.

#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/contests/ArenaSystem.h"
#include "app/kit/List.h"

namespace kh {

class ArenaPanel : public ReplyScreen<ArenaPanel> {
public:
    static constexpr const char* kLayout = "panel_arena";
    static constexpr const char* kRow = "panel_arena_lite";
    static constexpr float kRowWidth = 1051, kRowHeight = 150;

    static std::shared_ptr<ArenaPanel> open();
    std::string panelName() const override { return "ArenaPanel"; }
    static void closePanelOnClick() { close(); }
    static void setIndex(int index) { scrollRow_ = index; }
    static int getIndex() { return scrollRow_; }
    static void setDHPanelFlag(bool flag) { openExchange_ = flag; }
    // The player's standing redrawn, and the built rows with it.
    static void refres(const msg::DseArenaData& pkg);
    // The toast of an exchange result; none for the codes without one.
    static void Wind_Words(int res);
    // The fight button the tutorial points at, or nullptr.
    static engine::Node* getGuidestep();
    // The goods frame of a quality 1 to 5, or none.
    static std::shared_ptr<engine::Sprite> getImgByQuality(int quality);

    // What a row offers.
    struct RowActions {
        bool fight = false, scout = false, sweep = false, own = false;
        std::string fightCaption;  // text key
    };
    static RowActions actionsOf(const ArenaSystem::Entry& e, int ownRank, const std::string& ownUid);
    // The honour of a rank with the VIP bonus percentage, rounded up.
    static int honourOf(int tableHonour, int vipPercent);

    bool showingTopTen() const { return topTen_; }
    List* rowList() const { return list_.get(); }
    void fight(const ArenaSystem::Entry& e);
    void scout(const ArenaSystem::Entry& e);
    void sweep(const ArenaSystem::Entry& e);
    void showTab(bool topTen);
    void closePanel() override;

private:
    void drawStanding(const msg::DseArenaData* data);
    void drawRow(LayoutNode& row, int index);
    void scrollToRow();
    const std::vector<ArenaSystem::Entry>& rows() const;

    std::shared_ptr<List> list_;
    bool topTen_ = false;
    int ownRank_ = 0;
    static inline int scrollRow_ = 1;
    static inline bool openExchange_ = false;
    static inline int ownScore_ = 0;
};

}  // namespace kh
