/*
 * Runs the gold island screen and the list of guild members to invite, turning taps into socket
 * requests and replies into redraws. The last open reply is kept in GoldIslandSystem, and islands,
 * owners and times are read from there. Paging does not move the screen itself: openPage() sends a
 * request, and open() sets the sea and page when the reply comes. Actions on an island ask for
 * confirmation first and send its id. Between replies update() counts the seconds, which are taken
 * off the times received.
 */
#include "app/campaign/screens/GoldIslandScreens.h"

#include "app/kit/GlobalSystem.h"
#include "app/campaign/GoldIslandSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "engine/Pressable.h"

namespace kh {

using pvescreen::ll;

namespace {

// Stands for no island. isIsland() accepts positive ids alone, so an id of 0 from the server also
// reads as none.
constexpr int kNoIsland = -1;

GoldIslandSystem& gold() { return GoldIslandSystem::instance(); }

// The player's own island and the one it helps (-1 without), from the kept data.
int ownIsland() {
    // A field left out of the reply is told apart from one that is set, so a missing id gives
    // kNoIsland rather than the protobuf default.
    const auto* d = GuardGoldIslandPanel::getCurSeverData();
    return d && d->has_occupyislandid() ? d->occupyislandid() : kNoIsland;
}
int helpedIsland() {
    const auto* d = GuardGoldIslandPanel::getCurSeverData();
    return d && d->has_helpislandid() ? d->helpislandid() : kNoIsland;
}
bool isIsland(int id) { return id > 0; }

std::string islandName(int id) {
    // Takes apart what islandId() puts together: 20304 gives sea 2, then 304 / 100 = page 3, then
    // place 4.
    return pvescreen::text("panel_guard_goldisland_island_name", {ll(id / 10000), ll(id % 10000 / 100), ll(id % 100)});
}

void setEnabled(const LayoutNode* root, const std::string& path, bool on) {
    // A path that leads to no node, or to a node that is not a Pressable, is passed over without
    // effect.
    if (auto* b = dynamic_cast<engine::Pressable*>(root->findPath(path).get())) b->setEnabled(on);
}

// Asks for a page; the reply opens (or redraws) the screen on it.
void openPage(int sea, int page) {
    // The controller takes the wanted page at once, while the panel keeps showing its old one
    // until the reply. open() later writes back the page really shown.
    gold().setCurSeaIndex(sea);
    gold().setCurIslandIndex(page);
    scenekit::send([sea, page](SocketSender& s) { s.GoldIslandOpen(sea, page, false); });
}

}  // namespace

// ---- island screen ----

bool GuardGoldIslandPanel::isOpenActiveGame() {
    auto& g = GoldIslandSystem::instance();
    return g.isOpenActiveGame;
}

void GuardGoldIslandPanel::setIsOpenActiveGame(bool on) {
    GoldIslandSystem::instance().isOpenActiveGame = on;
}

void GuardGoldIslandPanel::setCurSeverData(const msg::DseGoldIslandOpen& pkg) {
    // The whole reply is replaced, not merged. Pointers got earlier from getCurSeverData() or
    // islandInfo() lead into the kept reply, so use them at once and do not hold them across a new
    // one.
    GoldIslandSystem::instance().curSeverData = pkg;
}

const msg::DseGoldIslandOpen* GuardGoldIslandPanel::getCurSeverData() {
    auto& g = GoldIslandSystem::instance();
    return g.curSeverData ? &*g.curSeverData : nullptr;
}

const msg::OccupyIslandUserInfo* GuardGoldIslandPanel::islandInfo(int id) {
    const auto* d = getCurSeverData();
    // Null means either no reply yet or no record for this island. The callers treat both as an
    // island nobody holds.
    if (!d) return nullptr;
    for (const auto& info : d->occupyinfo())
        if (info.islandid() == id) return &info;
    return nullptr;
}

std::shared_ptr<GuardGoldIslandPanel> GuardGoldIslandPanel::open(const msg::DseGoldIslandOpen& pkg) {
    // Kept before anything is drawn, because redraw() reads the kept data and not pkg. It stays
    // kept even if the layout cannot be built.
    setCurSeverData(pkg);
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        p->wire();
    }
    // A reply without a sea keeps the page shown (a refresh after an action),
    // and so does one naming a sea or page the screen does not have.
    if (pkg.has_seatype() && pkg.seatype() >= 1 && pkg.seatype() <= kSeas) p->sea = pkg.seatype();
    // Sea and page are judged apart: a reply with sea 3 and page 9 moves to sea 3 and leaves the
    // page as it was. Keeping both in range also keeps the ids from islandId() well formed.
    if (pkg.has_subtype() && pkg.subtype() >= 1 && pkg.subtype() <= kPagesOfSea) p->page = pkg.subtype();
    // openPage() may have stored a page that the reply did not confirm, so the controller is
    // brought back in step with the screen.
    gold().setCurSeaIndex(p->sea);
    gold().setCurIslandIndex(p->page);
    // The times in the reply count from its arrival, so the seconds taken off them start again at
    // zero.
    p->elapsed = 0;
    p->redraw();
    return p;
}

void GuardGoldIslandPanel::wire() {
    auto* root = layout.get();
    // The handlers hang on the panel's own layout. A shared pointer in them would make the panel
    // keep itself alive, so they hold a weak one and do nothing once it is gone.
    std::weak_ptr<GuardGoldIslandPanel> weak = std::static_pointer_cast<GuardGoldIslandPanel>(shared_from_this());
    auto page = [weak](int dSea, int dPage) {
        auto self = weak.lock();
        if (!self) return;
        const int sea = self->sea + dSea, pg = self->page + dPage;
        // Paging stops at the ends and does not wrap: from sea 3 the next would be 4, above kSeas,
        // and nothing is sent. A change of sea keeps the page number, so sea 2 page 4 leads to sea
        // 3 page 4.
        if (sea < 1 || sea > kSeas || pg < 1 || pg > kPagesOfSea) return;
        openPage(sea, pg);
    };
    pvescreen::onTap(root, "btn_prev_sea/btn", [page] { page(-1, 0); });
    pvescreen::onTap(root, "btn_next_sea/btn", [page] { page(1, 0); });
    pvescreen::onTap(root, "btn_prev_page/btn", [page] { page(0, -1); });
    pvescreen::onTap(root, "btn_next_page/btn", [page] { page(0, 1); });
    // A handler keeps just its place from 1 to 6. The island's id is worked out from the sea and
    // page at the tap, so one wiring serves all pages.
    for (int place = 1; place <= kIslandsOnPage; ++place) {
        pvescreen::onTap(root, "island_" + std::to_string(place) + "/btn", [weak, place] {
            if (auto self = weak.lock()) self->tapIsland(place);
        });
        pvescreen::onTap(root, "island_" + std::to_string(place) + "/btn_help/btn_blue", [weak, place] {
            if (auto self = weak.lock()) self->applyHelp(place);
        });
    }
    pvescreen::onTap(root, "btn_search/btn_red", [] { scenekit::send([](SocketSender& s) { s.GoldIslandSearch(); }); });
    pvescreen::onTap(root, "btn_invite/btn_blue", [] {
        // Inviting and extending both concern the player's own island, so without one the player
        // gets a toast and no request goes out.
        if (!isIsland(ownIsland())) return reply::toast("panel_guard_goldisland_comment_no_island");
        scenekit::send([](SocketSender& s) { s.GoldIslandInviteMemberlist(); });
    });
    pvescreen::onTap(root, "btn_delay/btn_blue", [] {
        if (!isIsland(ownIsland())) return reply::toast("panel_guard_goldisland_comment_no_island");
        scenekit::send([](SocketSender& s) { s.GoldIslandDelayTime(); });
    });
    pvescreen::onTap(root, "btn_cancel/btn_blue", [] {
        // Gives up the own island, or else stops helping the helped one.
        if (const int own = ownIsland(); isIsland(own)) {
            // The id is captured with the question, so a confirmation gives up the island that was
            // named even if a new reply arrives while the dialog is open.
            GlobalSystem::alertNormal(pvescreen::text("panel_guard_goldisland_cancel_ask", {ll(own)}), [own] {
                scenekit::send([own](SocketSender& s) { s.GoldIslandCancel(own); });
            });
        } else if (const int helped = helpedIsland(); isIsland(helped)) {
            // Reached when the player has no island of their own, which comes first if both are
            // set.
            GlobalSystem::alertNormal(pvescreen::text("panel_guard_goldisland_cancel_help_ask", {ll(helped)}), [helped] {
                scenekit::send([helped](SocketSender& s) { s.GoldIslandCancelHelped(helped); });
            });
        } else {
            reply::toast("panel_guard_goldisland_comment_no_island");
        }
    });
}

// The player's own island needs nothing; another island is attacked after a
// confirmation (the server fights its defenders and answers with the chain).
void GuardGoldIslandPanel::tapIsland(int place) {
    const int id = islandId(sea, page, place);
    if (id == ownIsland()) return reply::toast("panel_guard_goldisland_comment_own");
    const auto* info = islandInfo(id);
    // An island without a record, or with one not marked as occupied, gets the occupy question.
    // The choice changes the wording alone; the same request follows either way.
    const std::string key = info && info->isoccupy() ? "panel_guard_goldisland_attack_ask" : "panel_guard_goldisland_occupy_ask";
    GlobalSystem::alertNormal(pvescreen::text(key, {ll(place)}), [id] {
        scenekit::send([id](SocketSender& s) { s.GoldIslandOccupy(id); });
    });
}

bool GuardGoldIslandPanel::canApplyHelp(int id) {
    const auto* info = islandInfo(id);
    // Used twice: redraw() shows the help button by it, and applyHelp() asks again at the tap
    // because the data may have changed since. An island without a record gives false.
    return info && info->isoccupy() && !info->ishelp() && id != ownIsland() && !isIsland(helpedIsland());
}

// Offers to help defend another player's island; its owner answers by mail.
void GuardGoldIslandPanel::applyHelp(int place) {
    const int id = islandId(sea, page, place);
    if (!canApplyHelp(id)) return;
    GlobalSystem::alertNormal(pvescreen::text("panel_guard_goldisland_apply_ask", {islandName(id)}), [id] {
        scenekit::send([id](SocketSender& s) { s.GoldIslandApplyHelp(id); });
    });
}

void GuardGoldIslandPanel::redraw() {
    auto* root = layout.get();
    pvescreen::label(root, "txt_title", pvescreen::text("panel_guard_goldisland_title"));
    pvescreen::label(root, "txt_sea", pvescreen::text("panel_guard_goldisland_sea", {ll(sea)}));
    pvescreen::label(root, "txt_page", pvescreen::text("panel_guard_goldisland_page", {ll(page), ll(kPagesOfSea)}));
    // The limits match those of the paging handler in wire(), so a button is disabled just where
    // its tap would do nothing. Change both together.
    setEnabled(root, "btn_prev_sea/btn", sea > 1);
    setEnabled(root, "btn_next_sea/btn", sea < kSeas);
    setEnabled(root, "btn_prev_page/btn", page > 1);
    setEnabled(root, "btn_next_page/btn", page < kPagesOfSea);
    const int own = ownIsland(), helped = helpedIsland();
    for (int place = 1; place <= kIslandsOnPage; ++place) {
        const std::string g = "island_" + std::to_string(place);
        const int id = islandId(sea, page, place);
        const auto* info = islandInfo(id);
        // This also vouches for info: the owner, helper and time below are read behind it, so a
        // missing record is not dereferenced.
        const bool occupied = info && info->isoccupy();
        pvescreen::label(root, g + "/txt_name", islandName(id));
        pvescreen::label(root, g + "/txt_owner",
                         occupied ? pvescreen::text("panel_guard_goldisland_owner", {info->username(), ll(info->ownerlevel())})
                                  : pvescreen::text("panel_guard_goldisland_free"));
        pvescreen::show(root, g + "/txt_helper", occupied && info->ishelp());
        if (occupied && info->ishelp())
            pvescreen::label(root, g + "/txt_helper",
                             pvescreen::text("panel_guard_goldisland_helper", {info->helpername(), ll(info->helperlevel())}));
        pvescreen::show(root, g + "/txt_time", occupied);
        // With 600 seconds in the reply and 45 elapsed, 555 are passed on to be formatted. The
        // received value itself is left unchanged.
        if (occupied) pvescreen::label(root, g + "/txt_time", GoldIslandSystem::getDifTime(info->lasttime() - elapsed));
        // Marks both the own and the helped island. No test for none is needed, since ids on the
        // screen start at 10101 and cannot equal -1 or 0.
        pvescreen::show(root, g + "/flag_mine", id == own || id == helped);
        pvescreen::show(root, g + "/btn_help", canApplyHelp(id));
        pvescreen::label(root, g + "/btn_help/txt_name", pvescreen::text("panel_guard_goldisland_btn_help"));
    }
    const auto* d = getCurSeverData();
    // The time comes from the reply's own field and not from an island record, so this line works
    // while another page is shown. The helped island below does the same with helptime.
    pvescreen::label(root, "txt_mine",
                     isIsland(own) ? pvescreen::text("panel_guard_goldisland_mine",
                                                     {islandName(own), GoldIslandSystem::getDifTime((d ? d->lasttime() : 0) - elapsed)})
                                   : pvescreen::text("panel_guard_goldisland_mine_none"));
    pvescreen::label(root, "txt_help",
                     isIsland(helped) ? pvescreen::text("panel_guard_goldisland_help",
                                                        {islandName(helped), GoldIslandSystem::getDifTime((d ? d->helptime() : 0) - elapsed)})
                                      : pvescreen::text("panel_guard_goldisland_help_none"));
    for (const char* b : {"btn_search", "btn_invite", "btn_delay", "btn_cancel"})
        pvescreen::label(root, std::string(b) + "/txt_name", pvescreen::text(std::string("panel_guard_goldisland_") + b));
}

void GuardGoldIslandPanel::update() {
    ifOpen([](GuardGoldIslandPanel& p) {
        // Counts calls, not clock time, so the countdown is right just as long as this runs once a
        // second.
        ++p.elapsed;
        p.redraw();
    });
}

void GuardGoldIslandPanel::Wind_Words(int code) { reply::toastCode("panel_guard_goldisland_occupy_", code); }

// ---- member list ----

std::shared_ptr<GoldIslandPlayerListPanel> GoldIslandPlayerListPanel::open(const std::vector<msg::GuildMemberData>& members) {
    auto p = panel();
    // The handlers are set up once. They look up the panel's members when they run, so a second
    // open needs just new data and a reset.
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        std::weak_ptr<GoldIslandPlayerListPanel> weak = p;
        auto count = [weak] {
            auto self = weak.lock();
            return self ? static_cast<int>(self->members.size()) : 0;
        };
        p->list_ = pvescreen::rowList(p->layout.get(), "list", kRow, 882, 91, count, [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            if (!self || i < 1 || i > static_cast<int>(self->members.size())) return;
            const auto& m = self->members[static_cast<std::size_t>(i - 1)];
            // Odd rows take one background and even rows the other. Both are set on each bind, so
            // the result does not depend on what the row showed before.
            pvescreen::show(&row, "bg1", i % 2 == 1);
            pvescreen::show(&row, "bg2", i % 2 == 0);
            pvescreen::show(&row, "bgSmall2", false);
            pvescreen::label(&row, "name", m.name());
            pvescreen::label(&row, "levelV", std::to_string(m.level()));
            pvescreen::label(&row, "contributeV", std::to_string(m.totalcontribute()));
            pvescreen::label(&row, "post", pvescreen::text("panel_guild_post_" + std::to_string(m.pos())));
            // A member who already helps an island cannot be invited.
            const bool free = m.goldislandstate() == 0;
            pvescreen::show(&row, "agreeBt", free);
            pvescreen::show(&row, "refuseBt", !free);
            pvescreen::label(&row, "agreeBt/txt_name", pvescreen::text("panel_guard_goldisland_btn_invite_one"));
            pvescreen::label(&row, "refuseBt/txt_name", pvescreen::text("panel_guard_goldisland_helping"));
            // Copied because m refers into the members vector, which the next open() replaces
            // while this handler may still exist.
            const std::string uid = m.uid();
            pvescreen::onTap(&row, "agreeBt/btn_red", [uid] { scenekit::send([uid](SocketSender& s) { s.GoldIslandInviteHelp(uid); }); });
        });
        pvescreen::onTap(p->layout.get(), "btn_ok/btn_red", [] { scenekit::send([](SocketSender& s) { s.GoldIslandInviteHelpOneKey(); }); });
    }
    // The new members go in before the reset below, which would otherwise fill the rows from the
    // old ones.
    p->members = members;
    pvescreen::label(p->layout.get(), "txt_title", pvescreen::text("panel_guard_goldisland_btn_invite"));
    pvescreen::label(p->layout.get(), "btn_ok/txt_name", pvescreen::text("panel_guard_goldisland_btn_invite_all"));
    if (p->list_) p->list_->reset();
    return p;
}

}  // namespace kh
