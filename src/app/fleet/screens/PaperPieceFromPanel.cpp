/*
 * Turns the stage lists in a blueprint's or captain's table row into drawable sources and sends
 * the player to the one picked. sourcesOf() parses the normal and elite lists and asks the
 * campaign about each stage; drawSources() then lays out one page of the result, and a tap goes
 * through goTo(). These steps are static and take what they need as arguments, so another screen
 * can show the same list with its own root, pages and closing action. The screen itself keeps just
 * the id, the captain flag and the page state, and works the sources out afresh on each fill().
 */
#include "app/fleet/screens/PaperPieceFromPanel.h"

#include <charconv>

#include "app/base/StageIds.h"
#include "app/fleet/PaperSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CaptainTables.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/StageTables.h"
#include "app/models/PaperOptData.h"
#include "app/ports/campaign/PieceStage.h"
#include "app/ports/fleet/PieceSourcesClosed.h"
#include "app/ports/Campaign.h"
#include "platform/Places.h"
#include "app/shell/managers/EventManager.h"
#include "app/fleet/screens/FleetScreen.h"

namespace kh {

namespace {

// Joins the campaign's progress with the stage's table row. Without a record of attempts, or
// without a table row, the matching count keeps its default of 0.
PieceSource sourceOf(int stageId, bool elite) {
    PieceSource s;
    s.stageId = stageId;
    s.elite = elite;
    auto& world = ports::Campaign::get();
    const auto cleared = world.clearedAttempts(stageId);
    if (cleared) s.attempts = *cleared;
    // A stage is reached once cleared, or when it is the next one to fight.
    const int next = world.lastClearedId(elite);
    // Either test is enough. If the campaign gives 105, stage 103 counts as reached even without
    // an attempts record, while 106 needs one. A value of 0 or less leaves the record as the sole
    // test.
    s.reached = cleared.has_value() || (next > 0 && stageId <= next);
    if (elite) {
        if (auto row = StageSpecialDataLib::getDataById(stageId)) s.dayAttempts = row->dayAtkCount;
    } else if (auto row = StageDataLib::getDataById(stageId)) {
        s.dayAttempts = row->dayAtkCount;
    }
    return s;
}

// Elite and normal stages live in separate tables, so the flag picks the lookup. A missing row or
// an empty name falls back to the id as text.
std::string stageName(const PieceSource& s) {
    if (s.elite) {
        auto row = StageSpecialDataLib::getDataById(s.stageId);
        return row && !row->name.empty() ? row->name : std::to_string(s.stageId);
    }
    auto row = StageDataLib::getDataById(s.stageId);
    return row && !row->name.empty() ? row->name : std::to_string(s.stageId);
}

}  // namespace

// Cuts the text at each bar and keeps the words that are wholly a positive int, in order, repeats
// included. "101|x|205" gives 101 and 205, and an empty text gives an empty list.
std::vector<int> PaperPieceFromPanel::stageIds(const std::string& list) {
    std::vector<int> out;
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto bar = list.find('|', start);
        const std::string_view word(list.data() + start, (bar == std::string::npos ? list.size() : bar) - start);
        int v = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
        // All three tests matter: the error code drops empty, non-numeric and overflowing words,
        // the end check drops "12a", which would otherwise pass as 12, and the last drops zero and
        // negative numbers.
        if (ec == std::errc() && end == word.data() + word.size() && v > 0) out.push_back(v);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

// An id without a table row leaves both texts empty and so yields no sources, which the screens
// show as their empty notice.
std::vector<PieceSource> PaperPieceFromPanel::sourcesOf(int id, bool captain) {
    std::string normal, elite;
    if (captain) {
        if (auto row = CaptainPieceDataDataLib::getDataByCaptainId(id)) {
            normal = row->stageDataId;
            elite = row->stageSpecialDataId;
        }
    } else if (auto row = PaperDataLib::getDataByPaperId(id)) {
        normal = row->stageDataId;
        elite = row->stageSpecialDataId;
    }
    std::vector<PieceSource> out;
    for (int s : stageIds(normal)) out.push_back(sourceOf(s, false));
    for (int s : stageIds(elite)) out.push_back(sourceOf(s, true));
    return out;
}

// Checks the reached flag stored in the source, which dates from the last draw, and doesn't ask
// the campaign again. The result tells the caller whether to close its screen.
bool PaperPieceFromPanel::goTo(const PieceSource& s) {
    if (!s.reached) {
        reply::toast("panel_piece_from_not_reached");
        return false;
    }
    // An elite stage's area is that of the normal stage it needs.
    int area = splitStageId(s.stageId).area;
    // The elite id itself isn't split for its area; the required normal stage's id is. Without a
    // table row the area goes out as 0.
    if (s.elite) {
        area = 0;
        if (auto row = StageSpecialDataLib::getDataById(s.stageId)) area = splitStageId(row->reqStage).area;
    }
    places::open(ports::PieceStage{.stageId = s.stageId, .elite = s.elite, .area = area});
    return true;
}

// A root that is null or has no "list" node is left untouched. The old rows are removed first, so
// turning a page replaces them.
void PaperPieceFromPanel::drawSources(LayoutNode* root, alloyui::Pages& pages, const std::vector<PieceSource>& sources,
                                      std::function<void()> leave) {
    LayoutNode* list = root ? root->getNode("list") : nullptr;
    if (list == nullptr) return;
    list->removeAllChildren();
    const auto [first, last] = pages.range(sources.size());
    pages.show(root, sources.size());
    for (std::size_t i = first; i < last; ++i) {
        const auto s = sources[i];
        auto r = fleetui::row(kRow);
        if (!r) return;
        screen::label(r.get(), "txt_kind", fleetui::text(s.elite ? "panel_piece_from_elite" : "panel_piece_from_normal"));
        screen::label(r.get(), "txt_name", stageName(s));
        std::string state = fleetui::text("panel_piece_from_not_reached");
        // A daily limit of 0 means there is none, so the row says just that the stage is reached.
        // With a limit of 5 and 2 fights today, the text is given 2 and 5.
        if (s.reached)
            state = s.dayAttempts > 0 ? fleetui::text("panel_piece_from_attempts",
                                                      {static_cast<long long>(s.attempts), static_cast<long long>(s.dayAttempts)})
                                      : fleetui::text("panel_piece_from_reached");
        screen::label(r.get(), "txt_state", state);
        for (const char* name : {"btn_go", "btn_go_txt"}) fleetui::show(r.get(), name, s.reached);
        screen::label(r.get(), "btn_go_txt", fleetui::text("panel_piece_from_go"));
        // The source is copied into the tap because the caller's list is a local that is gone by
        // then. `leave` runs only after a successful goTo(), so a refusal keeps the screen open;
        // an empty `leave` is allowed.
        screen::onTap(r.get(), "btn_go", [s, leave] {
            if (goTo(s) && leave) leave();
        });
        r->setName("stage_" + std::to_string(i - first + 1));
        // Names and positions count from the start of the page, not of the list: on a page
        // starting at index 6, source 7 is "stage_2" at -66.
        r->setPosition(0, -static_cast<float>(i - first) * 66.0f);
        list->addChild(r);
    }
}

std::shared_ptr<PaperPieceFromPanel> PaperPieceFromPanel::open(int id, bool captain) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->id = id;
    p->captain = captain;
    std::weak_ptr<PaperPieceFromPanel> weak = p;
    // Turning a page runs the whole fill() again, so the reached states and attempts are renewed
    // along with the rows. The weak pointer makes a late call on a destroyed screen do nothing.
    p->pages_.wire(p->layout.get(), [weak] {
        if (auto s = weak.lock()) s->fill();
    });
    p->fill();
    return p;
}

void PaperPieceFromPanel::refreshList() {
    if (auto p = panel()) p->fill();
}

// The closing event goes out before the base class closes the screen; keep the base call last.
void PaperPieceFromPanel::closePanel() {
    dispatchGameEvent(ports::PieceSourcesClosed{});
    ReplyScreen<PaperPieceFromPanel>::closePanel();
}

// The id serves as the name until a table row gives a better one. Held and needed counts are
// worked out for blueprints alone; for a captain the pieces line is blank.
void PaperPieceFromPanel::fill() {
    auto* root = layout.get();
    std::string name = std::to_string(id);
    long long held = 0, needed = 0;
    if (captain) {
        if (auto row = CaptainPieceDataDataLib::getDataByCaptainId(id)) name = row->name;
    } else if (auto row = PaperDataLib::getDataByPaperId(id)) {
        name = row->name.empty() ? name : row->name;
        needed = row->pieceCount;
        held = PaperOptData::instance().getPiecePaperListById(row->pieceId).value_or(0);
    }
    screen::label(root, "txt_title", fleetui::text("panel_piece_from_title"));
    screen::label(root, "txt_name", name);
    screen::label(root, "txt_pieces", captain ? "" : fleetui::text("panel_shipyard_pieces", {held, needed}));
    const auto sources = sourcesOf(id, captain);
    fleetui::show(root, "txt_empty", sources.empty());
    screen::label(root, "txt_empty", fleetui::text("panel_piece_from_none"));
    drawSources(root, pages_, sources, [] { close(); });
}

}  // namespace kh
