/*
 * Draws the atlas grid from the lists held in the AtlasSystem singleton and toasts newly collected
 * entries. Reply handlers and the screen meet in that shared state: an owned-lists message
 * replaces it, blueprint, aircraft and medal notices append to it, and fill() rebuilds the grid
 * from it. The panel itself adds just the page number, so a handler must change the shared state
 * first and ask for a redraw second.
 */
#include "app/fleet/screens/AtlasMainPanel.h"

#include <set>

#include "app/fleet/AtlasSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CaptainPlaneTables.h"
#include "app/tables/CaptainTables.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/tables/PaperPartTables.h"
#include "app/fleet/screens/AtlasScreens.h"

namespace kh {

namespace {

// Points into the stored message instead of copying it, so the result is for immediate use and
// must not be held across a change of the stored lists. It is nullptr until the first lists
// arrive.
const msg::DseOwnedPaper* owned() {
    return AtlasSystem::instance().owned ? &*AtlasSystem::instance().owned : nullptr;
}

// Page 4 and any number outside 1 to 3 fall to the aircraft list, so the result is never null and
// fill() can use it unchecked.
const google::protobuf::RepeatedField<int>* ownedOf(const msg::DseOwnedPaper& o, int page) {
    switch (page) {
        case 1: return &o.ownedpaper();
        case 2: return &o.ownedsoulpaper();
        case 3: return &o.ownedcaptainpaper();
        default: return &o.ownedairplanepaper();
    }
}

std::string paperName(int id) {
    auto row = PaperDataLib::getDataByPaperId(id);
    return row ? row->name : std::to_string(id);
}

// A table name, or the id when the row has none.
std::string nameOr(const std::string& name, int id) { return name.empty() ? std::to_string(id) : name; }

// A null message leaves the lists from an earlier reply in place, which lets open() be called
// without fresh data.
void keep(const msg::DseOwnedPaper* pkg) {
    if (pkg != nullptr) AtlasSystem::instance().owned = *pkg;
}

}  // namespace

std::shared_ptr<AtlasMainPanel> AtlasMainPanel::open(const msg::DseOwnedPaper* pkg, int page) {
    // Stored before the layout is built, so the lists are kept even when build() fails, and fill()
    // below already sees them.
    keep(pkg);
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->page = page;
    // The tap handlers sit in the panel's own layout; a shared pointer in them would make the
    // panel keep itself alive.
    std::weak_ptr<AtlasMainPanel> weak = p;
    screen::label(p->layout.get(), "txt_title", fleetui::text("panel_atlas_title"));
    for (int t = 1; t <= 4; ++t) {
        screen::label(p->layout.get(), "tab_" + std::to_string(t) + "_txt", fleetui::text("panel_atlas_tab_" + std::to_string(t)));
        screen::onTap(p->layout.get(), "tab_" + std::to_string(t), [weak, t] {
            if (auto s = weak.lock()) s->choosePage(t);
        });
    }
    screen::label(p->layout.get(), "btn_collect_txt", fleetui::text("panel_atlas_set_title"));
    screen::onTap(p->layout.get(), "btn_collect", [] { AtlasCollectUpgrade::open(); });
    p->fill();
    showPending();
    return p;
}

void AtlasMainPanel::Fresh(const msg::DseOwnedPaper& pkg) {
    keep(&pkg);
    refresh();
}

void AtlasMainPanel::choosePage(int p) {
    page = p;
    fill();
}

void AtlasMainPanel::fill() {
    LayoutNode* grid = layout->getNode("grid");
    if (grid == nullptr) return;
    grid->removeAllChildren();
    // The set drops repeated ids, which the notices can append, and sorts them, so pages 2 to 4
    // list ids in ascending order.
    std::set<int> have;
    if (const auto* o = owned()) {
        const auto* list = ownedOf(*o, page);
        have.insert(list->begin(), list->end());
    }
    // The ship page walks the blueprint table; the others list what is collected.
    std::vector<int> entries;
    if (page == 1) {
        for (const auto& [id, row] : PaperDataLib::all()) entries.push_back(id);
    } else {
        entries.assign(have.begin(), have.end());
    }
    // Entries past the first 24 get no cell, though the counter further down still includes them.
    for (std::size_t i = 0; i < entries.size() && i < kCells; ++i) {
        auto cell = fleetui::row(kCell);
        if (!cell) return;
        const int id = entries[i];
        // The id stands as the name on the medal and aircraft pages, and for a captain without a
        // table row.
        std::string name = std::to_string(id);
        if (page == 1) name = paperName(id);
        if (page == 3)
            if (auto c = CaptainDataLib::getDataBtId(id)) name = c->name;
        screen::label(cell.get(), "txt_name", name);
        screen::label(cell.get(), "txt_owned", fleetui::text(have.count(id) ? "panel_atlas_owned" : "panel_atlas_not_owned"));
        cell->setName("entry_" + std::to_string(i + 1));
        // Eight cells to a row, growing downwards: i = 9 gives column 1 of row 1, so x = 140 and y
        // = -120.
        cell->setPosition(static_cast<float>(i % 8) * 140.0f, -static_cast<float>(i / 8) * 120.0f);
        grid->addChild(cell);
    }
    // Collected against listed: on page 1 the second number is the size of the blueprint table, on
    // the other pages both numbers are the same.
    screen::label(layout.get(), "txt_count",
                  fleetui::text("panel_atlas_count", {static_cast<long long>(have.size()), static_cast<long long>(entries.size())}));
    // Stays 0 until a set list has been received.
    long long active = 0;
    if (AtlasSystem::instance().atlasCollectData)
        active = static_cast<long long>(AtlasSystem::instance().atlasCollectData->size());
    screen::label(layout.get(), "txt_collect", fleetui::text("panel_atlas_collect_active", {active}));
}

void AtlasMainPanel::addPkg(const msg::DseAddOwnedPaper& pkg) {
    AtlasSystem::instance().pendingNotices.push_back(pkg);
}

void AtlasMainPanel::showMsg(const msg::DseAddOwnedPaper& pkg) {
    // Notices kept earlier come out first, so the toasts follow the order in which the blueprints
    // were gained.
    showPending();
    reply::toast("panel_atlas_new_paper", {paperName(pkg.paperid()), static_cast<long long>(pkg.newpower())});
    auto& a = AtlasSystem::instance();
    // Without stored lists there is nothing to extend. An id already present is appended again,
    // which does no harm as readers only test for membership.
    if (a.owned) a.owned->add_ownedpaper(pkg.paperid());
    refresh();
}

void AtlasMainPanel::showCapMsg(const msg::DseCaptainPaperAdd& pkg) {
    auto c = CaptainDataLib::getDataBtId(pkg.id());
    reply::toast("panel_atlas_new_captain", {c ? c->name : std::to_string(pkg.id()), static_cast<long long>(pkg.fight())});
}

void AtlasMainPanel::showPlaneMsg(const msg::DseAirPlanePaperAdd& pkg) {
    auto row = PlaneDataLib::getDataById(pkg.id());
    reply::toast("panel_atlas_new_plane", {nameOr(row ? row->name : "", pkg.id()), static_cast<long long>(pkg.fight())});
    if (AtlasSystem::instance().owned) AtlasSystem::instance().owned->add_ownedairplanepaper(pkg.id());
    refresh();
}

void AtlasMainPanel::showMedalMsg(const msg::DseAddSoulOwnedPaper& pkg) {
    auto row = MedalDecDataLib::getDataById(pkg.paperid());
    reply::toast("panel_atlas_new_medal", {nameOr(row ? row->name : "", pkg.paperid()), static_cast<long long>(pkg.newpower())});
    if (AtlasSystem::instance().owned) AtlasSystem::instance().owned->add_ownedsoulpaper(pkg.paperid());
    refresh();
}

bool AtlasMainPanel::hasPkg() { return !AtlasSystem::instance().pendingNotices.empty(); }

void AtlasMainPanel::clearPkg() {
    AtlasSystem::instance().pendingNotices.clear();
}

void AtlasMainPanel::showPending() {
    // The queue is taken out and emptied before the first toast, so each notice is shown once. The
    // explicit clear() is needed because a moved-from container has no guaranteed content.
    auto pending = std::move(AtlasSystem::instance().pendingNotices);
    AtlasSystem::instance().pendingNotices.clear();
    for (const auto& p : pending)
        reply::toast("panel_atlas_new_paper", {paperName(p.paperid()), static_cast<long long>(p.newpower())});
}

void AtlasMainPanel::refreshCollect() {
    // The main panel shows the number of active sets, so it has to be redrawn along with the set
    // view.
    refresh();
    AtlasCollectUpgrade::refresh();
}

}  // namespace kh
