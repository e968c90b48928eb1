#pragma once
// The ocean battle's panels: the season screen (the room entry), the room-over
// screen, and the panels of one port and of the room, each a list of lines
// with their buttons on one layout: the port's fleets (attack, transport,
// fill), the sortie (a fleet to send), the transport (soldiers to move), the
// port's buildings, the battle reports (replay), and the room lists the
// answers fill (all fleets, stratagems, diplomacy, scouting, journal, ranking,
// the player's record, the running actions, the room chat, the rewards, the
// naval base), and the port information (holder, garrison, buildings, the
// running upgrade's countdown and the automatic-upgrade switch). Each is
// opened by the answer or the control the controller names, refreshes itself
// while open and does nothing while closed.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <mapwar.pb.h>

#include "app/base/ReplyScreen.h"
#include "app/kit/List.h"

namespace kh {

// One line of a panel and its buttons (caption key, action).
struct OceanLine {
    std::string text;
    std::vector<std::pair<std::string, std::function<void()>>> buttons;
};

enum class OceanPanel {
    Season, Over, JianDui, JianDuiAll, ChuZheng, YunShu, Port, ZhanBao, JiCe, WaiJiao, ZhenCha, RiZhi, Rank,
    PersonInfo, Action, Chat, Award, JunGang, PortInFo
};

// The lines, title and caption of each panel (the port or target it was opened for in `arg`).
std::vector<OceanLine> oceanLines(OceanPanel kind, int arg);
std::string oceanPanelName(OceanPanel kind);
std::string oceanPanelTitle(OceanPanel kind, int arg);

template <OceanPanel Kind>
class AtlanticeListPanel : public ReplyScreen<AtlanticeListPanel<Kind>> {
    using Base = ReplyScreen<AtlanticeListPanel<Kind>>;

public:
    static constexpr const char* kLayout = "panel_AtlanticeListPanel";
    static constexpr const char* kRow = "atlantice_line_item";
    static std::shared_ptr<AtlanticeListPanel> open(int arg = 0);
    // Redraws the open panel from the controller; nothing while it is closed.
    static void update() { Base::redrawOpen(); }
    static void UpdatePanelByType() { update(); }
    static bool isopen() { return Base::isOpen(); }
    // The one-second step: redraws the open panel's countdowns in place (a
    // press under way keeps its button); nothing while it is closed.
    static void tick();
    // The port information's answer to a changed automatic upgrade: a toast and a redraw.
    static void wind();
    // The stratagem boxes' answer: one toast naming what they gave.
    static void WindWords(const google::protobuf::RepeatedPtrField<msg::NOceanBattlePlan>& got);
    void redraw();
    std::string panelName() const override { return oceanPanelName(Kind); }
    int arg = 0;
    std::vector<OceanLine> lines;
    // Presses button `button` (1-based) of line `line` (1-based).
    bool press(std::size_t line, std::size_t button);

private:
    std::shared_ptr<List> list_;
};

using AtlanticePanel = AtlanticeListPanel<OceanPanel::Season>;
using AtlanticeOverPanel = AtlanticeListPanel<OceanPanel::Over>;
using AtlanticeJianDuiPanel = AtlanticeListPanel<OceanPanel::JianDui>;
using AtlanticeJianDuiAllPanel = AtlanticeListPanel<OceanPanel::JianDuiAll>;
using AtlanticeChuZhengPanel = AtlanticeListPanel<OceanPanel::ChuZheng>;
using AtlanticeYunShuPanel = AtlanticeListPanel<OceanPanel::YunShu>;
using AtlanticePortPanel = AtlanticeListPanel<OceanPanel::Port>;
using AtlanticeZhanBaoPanel = AtlanticeListPanel<OceanPanel::ZhanBao>;
using AtlanticeJiCePanel = AtlanticeListPanel<OceanPanel::JiCe>;
using AtlanticeWaiJiaoPanel = AtlanticeListPanel<OceanPanel::WaiJiao>;
using AtlanticeZhenChaPanel = AtlanticeListPanel<OceanPanel::ZhenCha>;
using AtlanticeRiZhiPanel = AtlanticeListPanel<OceanPanel::RiZhi>;
using AtlanticeRankPanel = AtlanticeListPanel<OceanPanel::Rank>;
using AtlanticePersonInfoPanel = AtlanticeListPanel<OceanPanel::PersonInfo>;
using AtlanticeActionPanel = AtlanticeListPanel<OceanPanel::Action>;
using AtlanticeChatPanel = AtlanticeListPanel<OceanPanel::Chat>;
using AtlanticeAwardPanel = AtlanticeListPanel<OceanPanel::Award>;
using AtlanticeJunGangPanel = AtlanticeListPanel<OceanPanel::JunGang>;

// While the port information is open the map takes no port taps.
using AtlanticePortInFoPanel = AtlanticeListPanel<OceanPanel::PortInFo>;
template <>
void AtlanticePortInFoPanel::wind();
template <>
void AtlanticeJiCePanel::WindWords(const google::protobuf::RepeatedPtrField<msg::NOceanBattlePlan>& got);

namespace oceanscreens {
// The one-second step of the panels with countdowns: those over the map
// (running actions, port, port information, stratagems) while it is shown,
// the season and reward screens always.
void tickMapPanels();
void tickSeasonPanels();
// Closes every ocean-battle panel but the season screen.
void closeAll();
// The list of a panel's lines (rows atlantice_line_item in the layout's "list");
// a button's press calls press(line, button), both 1-based.
std::shared_ptr<List> lineList(LayoutNode* layout, std::function<const std::vector<OceanLine>*()> lines,
                               std::function<void(std::size_t, std::size_t)> press);
// The list of panel `p`'s `lines`; presses go to its press(line, button) while it lives.
template <class P>
std::shared_ptr<List> lineListOf(const std::shared_ptr<P>& p) {
    std::weak_ptr<P> weak = p;
    return lineList(
        p->layout.get(),
        [weak]() -> const std::vector<OceanLine>* {
            auto self = weak.lock();
            return self ? &self->lines : nullptr;
        },
        [weak](std::size_t line, std::size_t button) {
            if (auto self = weak.lock()) self->press(line, button);
        });
}
// Whether two sets of lines have the same lines with the same buttons (their texts may differ).
bool sameShape(const std::vector<OceanLine>& a, const std::vector<OceanLine>& b);
// Sets the shown line texts of `from` that changed in `to` (same shape) under `layout`.
void relabel(LayoutNode* layout, const std::vector<OceanLine>& from, const std::vector<OceanLine>& to);
// Runs button `button` of line `line` (1-based); false when there is none.
bool pressLine(const std::vector<OceanLine>& lines, std::size_t line, std::size_t button);
}  // namespace oceanscreens

}  // namespace kh
