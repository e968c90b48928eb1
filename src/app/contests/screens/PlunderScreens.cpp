/*
 * Builds the plunder screens: the sets of pieces the player holds, the targets to fight for a
 * missing piece, the outcome of a ten-fight run and the token dialog. The piece list joins the
 * pieces held with the table rows into its own rows_, and a tap there either composes a full set
 * or hands the first missing piece to PlunderSystem, whose target list the second screen draws.
 * Fights start from that screen through the same system. After composing or a ten-fight run, the
 * piece lists are requested again instead of being changed here. Screens are wired on a fresh
 * opening and redrawn on later ones.
 */
#include "app/contests/screens/PlunderScreens.h"

#include <algorithm>
#include <map>

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/contests/PlunderSystem.h"
#include "app/contests/screens/AutoPlunderScreens.h"
#include "app/contests/screens/ContestScreen.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ItemDataLib.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/RankRobTables.h"
#include "app/tables/TalentTables.h"
#include "app/models/MedalpiecesOptData.h"
#include "app/models/PartspiecesOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/kit/LayoutRowList.h"
#include "app/protocol/ServerValues.h"

namespace kh {

namespace {

using screenpath::label;
using screenpath::onTap;
using screenpath::show;
using screenpath::text;

constexpr float kPlunderRowWidth = 860, kPlunderRowHeight = 110;

PlunderSystem& plunder() { return PlunderSystem::instance(); }

int plunderElectric() { return PlayerOptData::instance().getElectric(); }

int plunderTokens() {
    // The bag has no entry for an item it does not hold, so null means 0 tokens.
    const auto* e = WarehouseOptData::instance().getBagitemById(PlunderSystem::kTokenItem);
    return e ? e->serverData.count() : 0;
}

// The pieces of a set by the tables: part pieces by their part, medal pieces by their medal.
std::vector<int> piecesOfSet(int kind, int setId) {
    std::vector<int> out;
    if (kind == PlunderPanel::kMedals) {
        // Walks the whole table, as the pieces are keyed by their own id and not by the set. Null
        // rows are passed over.
        for (const auto& [id, row] : medalpieceDataLib::getDataList())
            if (row && row->medal_id == setId) out.push_back(id);
    } else {
        for (const auto& [id, row] : PartspiecesDataLib::getDataList())
            if (row && row->part_id == setId) out.push_back(id);
    }
    // Ascending ids make the result independent of the table's own order.
    std::sort(out.begin(), out.end());
    return out;
}

std::string setName(int kind, int setId) {
    if (kind == PlunderPanel::kMedals) {
        // The medal's name is taken from the first of its piece rows that has one. If none does,
        // the loop falls through to the generic text with the set's number, as it also does for a
        // part without a name.
        for (const auto& [id, row] : medalpieceDataLib::getDataList())
            if (row && row->medal_id == setId && !row->name.empty()) return row->name;
    } else if (auto row = PartDataLib::getPartById(setId); row && !row->name.empty()) {
        return row->name;
    }
    return text("panel_plunder_set", {static_cast<long long>(setId)});
}

// A template because medal and part groups are different types; all it needs is a pieces range
// with id() and count(). Example: the tables list pieces 11, 12 and 13, and the player holds two
// of 11 and one of 13. The row then has total 3, held 2, anyPiece 11 and firstMissing 12.
template <class Group>
PlunderPanel::Row rowOf(int kind, int setId, const Group& g) {
    PlunderPanel::Row r;
    r.setId = setId;
    std::map<int, int> held;
    // Entries that repeat an id are added into one count, so a piece is never counted twice in the
    // row.
    for (const auto& p : g.pieces) held[p.id()] = servervalue::addUpTo(held[p.id()], p.count());
    std::vector<int> pieces = piecesOfSet(kind, setId);
    // A piece the player has but the tables do not list still belongs to the row; without this it
    // would be missing from both held and total.
    for (const auto& [id, n] : held)
        if (std::find(pieces.begin(), pieces.end(), id) == pieces.end()) pieces.push_back(id);
    // Sorted again because the step above appends at the end. The loop below depends on the order
    // to pick the lowest id for anyPiece and firstMissing.
    std::sort(pieces.begin(), pieces.end());
    r.total = static_cast<int>(pieces.size());
    for (int id : pieces) {
        // In anyPiece and firstMissing 0 means "none", so piece ids have to be different from 0.
        if (r.anyPiece == 0) r.anyPiece = id;
        // Looking up an absent id adds it with count 0. That is harmless here, because the loop
        // runs over pieces and not over the map.
        if (held[id] > 0) {
            // Counts different pieces, not copies: five of one piece still add 1.
            ++r.held;
        } else if (r.firstMissing == 0) {
            r.firstMissing = id;
        }
    }
    return r;
}

}  // namespace

// ---- the piece list ----

bool PlunderPanel::OneKeyHeChengRedFlag() {
    // A set without any piece has no missing piece either, so total must be above 0 for it to
    // count as complete. This is the test that enables the compose button in drawRow.
    const auto whole = [](const Row& r) { return r.total > 0 && r.firstMissing == 0; };
    for (const auto& g : MedalpiecesOptData::instance().GetPartspiecesData())
        if (whole(rowOf(kMedals, g.medal_id, g))) return true;
    for (const auto& g : PartspiecesOptData::instance().GetPartspiecesData())
        if (whole(rowOf(kParts, g.part_id, g))) return true;
    return false;
}

std::shared_ptr<PlunderPanel> PlunderPanel::open() {
    // Asked before build, as afterwards it could no longer tell a new screen from one already
    // open. Taps, fixed captions and the list are set up for a new one only.
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (fresh) {
        auto* root = p->layout.get();
        label(root, "txt_title", text("panel_plunder_title"));
        // The taps and list callbacks hold the panel weakly. The panel owns the layout and the
        // list they are stored in, so a strong pointer would keep it from being freed.
        std::weak_ptr<PlunderPanel> weak = p;
        label(root, "tab_1/txt_name", text("panel_plunder_tab_parts"));
        onTap(root, "tab_1/btn", [weak] {
            if (auto s = weak.lock()) s->showKind(kParts);
        });
        label(root, "tab_2/txt_name", text("panel_plunder_tab_medals"));
        onTap(root, "tab_2/btn", [weak] {
            if (auto s = weak.lock()) s->showKind(kMedals);
        });
        // Every part and medal whose pieces are complete, composed at once.
        label(root, "btn_compose_all/txt_name", text("panel_plunder_compose_all"));
        // No set is named and nothing is checked here: the request covers all sets, and
        // OneKeyComposeFinish reports what came of it.
        onTap(root, "btn_compose_all/btn", [] { scenekit::send([](SocketSender& s) { s.DceCaptureOneKeyCompose(); }); });
        label(root, "btn_token/txt_name", text("panel_plunder_tokens"));
        onTap(root, "btn_token/btn", [] {
            plunder().ShowBuyCount();
        });
        auto count = [weak] {
            auto s = weak.lock();
            return s ? static_cast<int>(s->rows_.size()) : 0;
        };
        p->list_ = screen::rowList(root, "huadong", "plunder_piece_item", kPlunderRowWidth, kPlunderRowHeight, count,
                                   [weak](LayoutNode& row, int i) {
                                       if (auto s = weak.lock()) s->drawRow(row, i);
                                   });
    }
    // Runs for an open screen too, so opening again rebuilds the rows on the tab last shown.
    p->showKind(p->kind_);
    return p;
}

int PlunderPanel::getPartType() {
    auto p = panel();
    // With the screen closed the answer is parts, not an error value.
    return p ? p->kind_ : kParts;
}

void PlunderPanel::update() {
    // Rewrites one label without touching the rows, and does nothing while the screen is closed.
    ifOpen([](PlunderPanel& p) {
        label(p.layout.get(), "txt_electric", text("panel_plunder_electric", {static_cast<long long>(plunderElectric())}));
    });
}

void PlunderPanel::showKind(int kind) {
    kind_ = kind;
    rebuild();
}

void PlunderPanel::rebuild() {
    // The rows are replaced before the list is reset, because the list's count and drawRow read
    // rows_. Row positions held by earlier taps may no longer fit, which is why plunderRow and
    // composeRow check them again.
    rows_.clear();
    if (kind_ == kMedals) {
        for (const auto& g : MedalpiecesOptData::instance().GetPartspiecesData()) rows_.push_back(rowOf(kind_, g.medal_id, g));
    } else {
        for (const auto& g : PartspiecesOptData::instance().GetPartspiecesData()) rows_.push_back(rowOf(kind_, g.part_id, g));
    }
    auto* root = layout.get();
    label(root, "txt_none", rows_.empty() ? text("panel_plunder_none") : std::string());
    update();
    if (list_) list_->reset();
}

void PlunderPanel::drawRow(LayoutNode& row, int i) {
    if (i < 1 || i > static_cast<int>(rows_.size())) return;
    const auto at = static_cast<std::size_t>(i - 1);
    const Row& r = rows_[at];
    label(&row, "txt_name", setName(kind_, r.setId));
    label(&row, "txt_count", text("panel_plunder_held", {static_cast<long long>(r.held), static_cast<long long>(r.total)}));
    label(&row, "btn_plunder/txt_name", text("panel_plunder_go"));
    label(&row, "btn_compose/txt_name", text("panel_plunder_compose"));
    // The taps keep the panel weakly and the row by position. A reference to r would dangle after
    // the next rebuild clears rows_.
    std::weak_ptr<PlunderPanel> weak = std::static_pointer_cast<PlunderPanel>(shared_from_this());
    contestRowTap(row, "btn_plunder/btn", [weak, at] {
        if (auto s = weak.lock()) s->plunderRow(at);
    });
    contestRowTap(row, "btn_compose/btn", [weak, at] {
        if (auto s = weak.lock()) s->composeRow(at);
    });
    // At most one of the two buttons works: a missing piece enables plundering, a full set enables
    // composing, and a set with no pieces at all enables neither.
    screenpath::enable(&row, "btn_plunder/btn", r.firstMissing != 0);
    screenpath::enable(&row, "btn_compose/btn", r.firstMissing == 0 && r.total > 0);
}

void PlunderPanel::plunderRow(std::size_t index) {
    // Checked again at tap time, since a rebuild may have shortened the list or completed the set
    // after the row was drawn.
    if (index >= rows_.size() || rows_[index].firstMissing == 0) return;
    auto& s = plunder();
    // The kind is handed over before the target list is requested, so the system knows whether the
    // piece id belongs to a part or a medal.
    s.setPlunderType(kind_);
    // One piece is sought at a time, the lowest id missing: with 12 and 14 missing, the targets
    // are asked for 12.
    s.GetRobberyList(rows_[index].firstMissing);
}

void PlunderPanel::composeRow(std::size_t index) {
    if (index >= rows_.size()) return;
    const Row& r = rows_[index];
    auto& s = plunder();
    // A set with a gap, or with no piece to name, ends in a toast and sends nothing.
    if (r.firstMissing != 0 || r.anyPiece == 0) return scenekit::toast(text("panel_plunder_compose_missing"));
    // The set is named by one of its pieces, not by its own id; anyPiece is the lowest of them.
    if (kind_ == kMedals)
        s.ComposeSouls(r.anyPiece, 0);
    else
        s.ComposeParts(r.anyPiece, 0);
}

void PlunderPanel::ComposeFinish(int res, int count) {
    // 0 is success. Any other code picks its message by number and leaves the lists alone, with no
    // new request.
    if (res != 0) return screen::toastCode("panel_plunder_compose_res_", res);
    scenekit::toast(text("panel_plunder_compose_done", {static_cast<long long>(count)}));
    // The pieces were used up: the lists come again and redraw the open screen.
    scenekit::send([](SocketSender& s) { s.GetSoulPieceDataList(); });
    scenekit::send([](SocketSender& s) { s.GetPlunderList(); });
}

void PlunderPanel::OneKeyComposeFinish(const msg::DseCaptureOneKeyCompose& pkg) {
    long long parts = 0, medals = 0;
    // Adds up the amounts, not the entries: two drops of 2 and 1 report 3 parts.
    for (const auto& d : pkg.parts_list().droplist()) parts += d.count();
    for (const auto& d : pkg.soul_list().droplist()) medals += d.count();
    scenekit::toast(text("panel_plunder_compose_all_done", {parts, medals}));
    // The pieces were used up: the lists come again and redraw the open screen.
    OpenTenValueSet();
}

void PlunderPanel::OpenTenValueSet() {
    // Ten fights may have won pieces: the part-piece list redraws the screen.
    scenekit::send([](SocketSender& s) { s.GetSoulPieceDataList(); });
    scenekit::send([](SocketSender& s) { s.GetPlunderList(); });
}

// ---- the targets ----

std::shared_ptr<PlunderFightPanel> PlunderFightPanel::open() {
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (fresh) {
        auto* root = p->layout.get();
        label(root, "txt_title", text("panel_plunder_fight_title"));
        label(root, "btn_refresh/txt_name", text("panel_plunder_refresh"));
        onTap(root, "btn_refresh/btn", [] {
            plunder().RefreshRobbertyList();
        });
        label(root, "btn_auto/txt_name", text("panel_auto_plunder_title"));
        onTap(root, "btn_auto/btn", [] { AlertAutoPlunderPanel::open(); });
        std::weak_ptr<PlunderFightPanel> weak = p;
        // Reads the system's current list and needs no panel, so unlike the row filler it captures
        // nothing.
        auto count = [] { return static_cast<int>(plunder().getRobberyItemList().size()); };
        p->list_ = screen::rowList(root, "huadong", "plunder_target_item", kPlunderRowWidth, kPlunderRowHeight, count,
                                   [weak](LayoutNode& row, int i) {
                                       if (auto s = weak.lock()) s->drawRow(row, i);
                                   });
    }
    // Done on each opening, so a screen already open picks up the present target list as well.
    p->redraw();
    return p;
}

void PlunderFightPanel::RefreshRobbertyList() {
    ifOpen([](PlunderFightPanel& p) { p.redraw(); });
}

void PlunderFightPanel::refreshchangeBtn() {
    ifOpen([](PlunderFightPanel& p) {
        label(p.layout.get(), "txt_electric", text("panel_plunder_electric", {static_cast<long long>(plunderElectric())}));
    });
}

engine::Node* PlunderFightPanel::getGuidestep() {
    auto p = panel();
    if (!p || !p->list_) return nullptr;
    // The list's own items count from 0, while drawRow's numbers start at 1, so this is the first
    // target. With no targets the cast yields null. The node returned still belongs to its row, so
    // callers must not keep it beyond a redraw.
    auto row = std::dynamic_pointer_cast<LayoutRow>(p->list_->getItemAt(0));
    return row ? row->node().findPath("btn_fight/btn").get() : nullptr;
}

void PlunderFightPanel::redraw() {
    auto* root = layout.get();
    const auto& s = plunder();
    const bool none = s.getRobberyItemList().empty();
    label(root, "txt_none", none ? text("panel_plunder_no_target") : std::string());
    refreshchangeBtn();
    // The rows are filled straight from the system's list, so a reset is enough to show new
    // targets.
    if (list_) list_->reset();
}

void PlunderFightPanel::drawRow(LayoutNode& row, int i) {
    const auto& s = plunder();
    if (i < 1 || i > static_cast<int>(s.getRobberyItemList().size())) return;
    const auto at = static_cast<std::size_t>(i - 1);
    const auto& t = s.getRobberyItemList()[at];
    // A copy, because it may be replaced below. A computer target without a name from the server
    // is looked up in the table by its uid, and gets the generic text if the table has no name
    // either.
    std::string name = t.serverData.name();
    if (t.type == PlunderSystem::kNpcTarget && name.empty()) {
        auto npc = robNPCDataLib::getDataByid(std::string_view(t.serverData.uid()));
        name = npc && !npc->name.empty() ? npc->name : text("panel_plunder_npc");
    }
    label(&row, "txt_name", name);
    label(&row, "txt_level", text("panel_plunder_level", {static_cast<long long>(t.serverData.level())}));
    label(&row, "txt_power", text("panel_plunder_power", {static_cast<long long>(t.serverData.power())}));
    label(&row, "txt_kind", text(t.type == PlunderSystem::kPlayerTarget ? "panel_plunder_player" : "panel_plunder_npc"));
    label(&row, "btn_fight/txt_name", text("panel_plunder_fight_one"));
    label(&row, "btn_ten/txt_name", text("panel_plunder_fight_ten"));
    std::weak_ptr<PlunderFightPanel> weak = std::static_pointer_cast<PlunderFightPanel>(shared_from_this());
    // Both buttons pass the position in the target list, and fightRow looks the target up at the
    // tap. If the list was refreshed in between, the target now at that position is the one
    // fought.
    contestRowTap(row, "btn_fight/btn", [weak, at] {
        if (auto p = weak.lock()) p->fightRow(at, false);
    });
    contestRowTap(row, "btn_ten/btn", [weak, at] {
        if (auto p = weak.lock()) p->fightRow(at, true);
    });
}

void PlunderFightPanel::fightRow(std::size_t index, bool ten) {
    auto& s = plunder();
    // The list may have become shorter since the row was drawn; a position past its end is
    // dropped.
    if (index >= s.getRobberyItemList().size()) return;
    const auto& t = s.getRobberyItemList()[index].serverData;
    // The opponent's name, power and camp are stored before the fight is requested, so they are
    // there once it starts.
    s.set_value(t.name(), t.power(), t.camp());
    // Copied because t refers into the system's target list, which may change during the calls
    // below.
    const std::string uid = t.uid();
    if (ten)
        s.RobbertyTenBattleStar(uid);
    else
        s.RobbertyBattleStar(uid);
}

// ---- ten fights ----

std::shared_ptr<PlunderOpenTen> PlunderOpenTen::open(const msg::DseBattleStartBySweep& pkg) {
    // The ten fights ran on the server: the scene takes touches again.
    SceneSystem::instance().setAllTouchEnable(true);
    auto p = build(kLayout);
    // Touches were enabled before this point, so a layout that cannot be built does not leave the
    // scene blocked.
    if (!p) return nullptr;
    // The number of fights comes from the reply and is not assumed to be ten.
    p->fights_ = pkg.battlelist_size();
    p->wins_ = 0;
    std::string lines;
    for (int i = 0; i < pkg.battlelist_size(); ++i) {
        const bool won = pkg.battlelist(i).result() == 0;
        if (won) ++p->wins_;
        // The break goes before each line but the first, so the text has no empty line at its end.
        if (!lines.empty()) lines += "\n";
        lines += text(won ? "panel_plunder_ten_win" : "panel_plunder_ten_lose", {static_cast<long long>(i + 1)});
    }
    auto* root = p->layout.get();
    label(root, "txt_title", text("panel_plunder_ten_title"));
    label(root, "txt_list", lines);
    label(root, "txt_sum", text("panel_plunder_ten_sum", {static_cast<long long>(p->wins_), static_cast<long long>(p->fights_)}));
    label(root, "btn_ok/txt_name", text("alert_ok"));
    onTap(root, "btn_ok/btn", [] { close(); });
    return p;
}

// ---- the token dialog ----

std::shared_ptr<PlunderTokenAlert> PlunderTokenAlert::open(Mode mode) {
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    // Set on each opening, before redraw. The taps are wired once, so they have to read the mode
    // from the panel.
    p->mode_ = mode;
    if (fresh) {
        auto* root = p->layout.get();
        std::weak_ptr<PlunderTokenAlert> weak = p;
        onTap(root, "close", [] { close(); });
        onTap(root, "btn_blue/btn_blue", [] { close(); });
        onTap(root, "btn_red/btn_red", [weak] {
            auto s = weak.lock();
            if (!s) return;
            // The mode is read at the moment of the tap: a dialog first opened to use tokens buys
            // them after being opened again for buying.
            if (s->mode_ == Use) {
                // Without a token in the bag the tap ends in a toast, and no use request is sent.
                if (plunderTokens() <= 0) return scenekit::toast(text("panel_plunder_tokens_none"));
                scenekit::send([](SocketSender& q) { q.BagItemUse(PlunderSystem::kTokenItem); });
            } else {
                scenekit::send([](SocketSender& q) { q.ShopItemBuyById(PlunderSystem::kTokenItem, 1); });
            }
        });
        onTap(root, "btn_blue_ten/btn_blue", [] {
            // Needs no mode check, because redraw shows this button in Buy mode only.
            scenekit::send([](SocketSender& q) { q.ShopItemBuyById(PlunderSystem::kTokenItem, 10); });
        });
    }
    p->redraw();
    return p;
}

void PlunderTokenAlert::redraw() {
    auto* root = layout.get();
    // May be null when the tables lack the item; the description is then empty and the name falls
    // back to a fixed text.
    const auto row = ItemDataLib::getItemById(PlunderSystem::kTokenItem);
    label(root, "txt_name", text(mode_ == Use ? "panel_plunder_tokens_use_title" : "panel_plunder_tokens_buy_title"));
    label(root, "item_panel/txt_desc", row ? row->desc : std::string());
    // The token's card: its name (the tables' row, else the word the dialog's
    // title uses for the tokens) and the tokens the bag holds.
    label(root, "item_panel/txt_name", row && !row->name.empty() ? row->name : text("panel_plunder_tokens_use_title"));
    label(root, "item_panel/txt_count", std::to_string(plunderTokens()));
    label(root, "bottom/txt_own", text("panel_plunder_tokens_held", {static_cast<long long>(plunderTokens())}));
    label(root, "btn_blue/txt_name", text("alert_cancel"));
    label(root, "btn_red/txt_name", text(mode_ == Use ? "panel_lueduoling_use" : "panel_plunder_buy_one"));
    label(root, "btn_blue_ten/txt_name", text("panel_plunder_buy_ten"));
    // Set in both directions, since the same dialog can be opened again in the other mode.
    show(root, "btn_blue_ten", mode_ == Buy);
    show(root, "bottom/gem", false);
    show(root, "bottom/txt_gem", false);
}

}  // namespace kh
