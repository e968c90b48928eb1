/*
 * Draws the cross-server contest's main panel and the list screens around it, all from the state
 * held in WorldBattleSystem. Taps either send a request through that system or open another panel,
 * and the result handlers show a toast and record a success. The list screens share one path:
 * wbOpenList() makes the panel and its list, redraw() turns the current data into rows, and
 * wbShowRows() hands these to the list and sets the text for an empty one.
 */
#include "app/contests/screens/CrossServerScreens.h"

#include <cstdlib>
#include <vector>

#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/base/ScreenRows.h"
#include "app/contests/WorldBattleSystem.h"
#include "app/contests/screens/GlobalArenaScreens.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/core/Alerts.h"
#include "app/tables/GlobalArenaTables.h"

namespace kh {

namespace {

// A row of the list item's layout, one above the next.
constexpr float kWbRowWidth = 900.0f;
constexpr float kWbRowHeight = 90.0f;

WorldBattleSystem& wbArena() { return WorldBattleSystem::instance(); }

// Builds a list screen on the shared layout with its title and its scroll
// list of the rows it draws, or returns the open one.
template <class Screen, class Build>
std::shared_ptr<Screen> wbOpenList(Build build, const std::string& titleKey) {
    // The caller passes its build step as a function so that it can set fields on the panel before
    // the first redraw, as the bracket does with its mode.
    auto p = build();
    if (!p) return nullptr;
    screen::label(p->layout.get(), "txt_title", screen::text(titleKey));
    // An open panel already has its list, so a second call only sets the title and draws the rows
    // again.
    if (!p->list_) {
        p->list_ = screen::rowListOf<Screen, arenaui::Row>(
            p->layout.get(), "list", Screen::kRow, kWbRowWidth, kWbRowHeight, p, &Screen::rows_,
            [](LayoutNode& row, const arenaui::Row& r, int) { arenaui::bindRow(row, r); });
    }
    // Comes after the list is made, since redraw() fills the rows and has to have a list to show
    // them in.
    p->redraw();
    return p;
}

template <class Screen>
void wbShowRows(Screen& s, std::vector<arenaui::Row> rows) {
    // The emptiness test below reads s.rows_ and not the parameter, which has been moved from by
    // then.
    arenaui::showRows(s, std::move(rows));
    screen::label(s.layout.get(), "txt_empty", s.rows_.empty() ? screen::text("panel_worldbattle_txt_empty") : "");
}

}  // namespace

// ---- WorldBattlePanel

std::shared_ptr<WorldBattlePanel> WorldBattlePanel::new_() {
    // Has to be read before build(), after which the panel is open in either case.
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    // The buttons are bound only when the panel is first built; opening it again just redraws it.
    if (!wasOpen) {
        auto* l = p->layout.get();
        arenaui::caption(l, "btn_signup", "", [] {
            wbArena().SignUpAudition();
        });
        // The lineup update asks first.
        arenaui::caption(l, "btn_update", "", [] {
            Alerts::instance().alertNormal(screen::text("panel_worldbattle_update_confirm"), [] {
                wbArena().confirmUpdateTactic();
            });
        });
        // The tap only asks for the list and opens no panel here, unlike the bracket, worship and
        // cheer buttons, which open theirs at once.
        arenaui::caption(l, "btn_32", "", [] {
            wbArena().get32List();
        });
        arenaui::caption(l, "btn_myfight", "", [] {
            wbArena().getMyFightList();
        });
        // Mode 1 makes the bracket show the current contest even when review data is loaded.
        arenaui::caption(l, "btn_bracket", "", [] { WorldBattleDuiZhenPanel::new_(1); });
        arenaui::caption(l, "btn_champions", "", [] {
            wbArena().requestChampions();
        });
        arenaui::caption(l, "btn_worship", "", [] { WorldBattleMobaiPanel::new_(); });
        arenaui::caption(l, "btn_cheer", "", [] { WorldBattleZhuWeiPanel::new_(); });
        arenaui::caption(l, "btn_review", "", [] {
            wbArena().GetRepData();
        });
    }
    p->redraw();
    return p;
}

void WorldBattlePanel::HuaMianFresh() {
    ifOpen([](WorldBattlePanel& p) { p.redraw(); });
}

void WorldBattlePanel::SecondFresh() {
    ifOpen([](WorldBattlePanel& p) {
        // This refresh depends on tickOpen, while HuaMianFresh() redraws an open panel whatever
        // the flag says.
        if (p.tickOpen) p.redraw();
    });
}

// The flag belongs to the panel, so setting it while the panel is closed has no effect and is not
// remembered.
void WorldBattlePanel::setTickIsOpen(bool open) {
    ifOpen([open](WorldBattlePanel& p) { p.tickOpen = open; });
}

void WorldBattlePanel::onDuoFuJinRuClicked() {
    ifOpen([](WorldBattlePanel& p) {
        auto& w = wbArena();
        std::string servers;
        // The separator goes before each server but the first: 3 and 8 become "S3, S8", and an
        // empty list leaves only the caption.
        for (int r : w.serverData) servers += (servers.empty() ? "S" : ", S") + arenaui::num(r);
        screen::label(p.layout.get(), "txt_servers", screen::text("panel_worldbattle_txt_servers") + " " + servers);
    });
}

void WorldBattlePanel::windword_forDseSignUpAudition(int res) {
    screen::toastCode("panel_worldbattle_signup_", res);
    // Outside ifOpen(), so a successful sign-up is recorded even if the panel was closed before
    // the answer came.
    if (res == 0)
        wbArena().BaoMingFlag = true;
    ifOpen([res](WorldBattlePanel& p) {
        screen::label(p.layout.get(), "txt_result", reply::codeText("panel_worldbattle_signup_", res));
    });
}

void WorldBattlePanel::windword_forUpdateTactic(int res) {
    screen::toastCode("panel_worldbattle_update_", res);
    ifOpen([res](WorldBattlePanel& p) {
        screen::label(p.layout.get(), "txt_result", reply::codeText("panel_worldbattle_update_", res));
    });
}

void WorldBattlePanel::redraw() {
    auto& w = wbArena();
    auto* l = layout.get();
    // Null while there is no contest state; phase, start and round then show "-".
    const auto* d = w.data();
    // The phase by its name in the step table; a step the table lacks by its number.
    std::string phase = "-";
    if (d) {
        const auto row = GlobalArenaStepDataLib::getDataById(d->step());
        // A table row with an empty description is treated like a missing one and shows the step's
        // number.
        phase = row && !row->desc.empty() ? row->desc : arenaui::num(d->step());
    }
    screen::label(l, "txt_step", screen::text("panel_worldbattle_txt_step") + " " + phase);
    // The start comes as seconds of the server clock; a player reads a date.
    const long long start = d ? std::atoll(d->starttime().c_str()) : 0;
    // atoll gives 0 for text that is not a number, so an unreadable start shows "-" just as
    // missing data does.
    screen::label(l, "txt_start", screen::text("panel_worldbattle_txt_start") + " " + (start > 0 ? arenaui::dateTime(start) : "-"));
    // Until the cheer check has gone out (the home port's list sends it) its answer
    // is not known and the dot stays off; the screen does not send it itself.
    if (auto* dot = l->findPath("btn_cheer/flag").get()) dot->setVisible(w.ZhuWeiIsSend && w.RedFlagCanUser());
    screen::label(l, "txt_round",
                  screen::text("panel_worldbattle_txt_round") + " " + (d ? arenaui::num(d->audition().finishedround()) : "-"));
    onDuoFuJinRuClicked();
}

// ---- list screens

std::shared_ptr<WorldBattle32Panel> WorldBattle32Panel::new_() {
    return wbOpenList<WorldBattle32Panel>([] { return build(kLayout); }, "panel_worldbattle_title_32");
}

void WorldBattle32Panel::redraw() {
    std::vector<arenaui::Row> rows;
    auto& w = wbArena();
    for (const auto& m : w.playoff32list()) {
        // A player of region 12 and level 80 with 3 wins and 1 loss reads "S12  Lv.80" and "3 -
        // 1". The last field is the tap action, empty here because these rows only show.
        rows.push_back({m.name(), "S" + arenaui::num(m.region()) + "  Lv." + arenaui::num(m.level()),
                        arenaui::num(m.win()) + " - " + arenaui::num(m.lose()), w.GetTitle(m.uid()), {}});
    }
    wbShowRows(*this, std::move(rows));
}

std::shared_ptr<WorldBattleMyFightPanel> WorldBattleMyFightPanel::new_() {
    return wbOpenList<WorldBattleMyFightPanel>([] { return build(kLayout); }, "panel_worldbattle_title_myfight");
}

void WorldBattleMyFightPanel::redraw() {
    std::vector<arenaui::Row> rows;
    auto& w = wbArena();
    for (const auto& f : w.myFightlist) {
        const std::string kind = screen::text(f.fighttype == 1 ? "panel_worldbattle_txt_audition" : "panel_worldbattle_txt_playoff");
        // Copied, because the tap comes long after this loop and the fight list may have changed
        // by then.
        const std::string uid = f.uid;
        const int round = f.round;
        rows.push_back({f.name, kind + " " + arenaui::num(f.round) + "  S" + arenaui::num(f.region),
                        screen::text(f.iswin ? "panel_worldbattle_txt_win" : "panel_worldbattle_txt_lose"),
                        screen::text("panel_worldbattle_txt_replay"), [uid, round] {
                            auto& s = wbArena();
                            // Set before the request goes out, so the value is in place when the
                            // answer is handled. The bracket's rows set 3 in the same way.
                            s.OpenPath = 1;
                            s.requestBattle(uid, "", round);
                        }});
    }
    wbShowRows(*this, std::move(rows));
}

std::shared_ptr<WorldBattleDuiZhenPanel> WorldBattleDuiZhenPanel::new_(int m) {
    return wbOpenList<WorldBattleDuiZhenPanel>(
        [m] {
            auto p = build(kLayout);
            // Set on each call, also for a bracket that is already open, and before wbOpenList()
            // redraws. Switching from mode 0 to 1 therefore shows in the same call.
            if (p) p->mode = m;
            return p;
        },
        "panel_worldbattle_title_bracket");
}

void WorldBattleDuiZhenPanel::RefreshDuiZhanPanel() {
    ifOpen([](WorldBattleDuiZhenPanel& p) { p.redraw(); });
}

void WorldBattleDuiZhenPanel::redraw() {
    std::vector<arenaui::Row> rows;
    auto& w = wbArena();
    const msg::PromoteData* promote = nullptr;
    // The review's bracket is used only in mode 0 with IsRep set and review data present. In all
    // other cases the current contest's bracket is taken if it has one; with neither, the pointer
    // stays null and the list is empty.
    if (mode == 0 && w.IsRep && w.rep()) promote = &w.rep()->promote();
    else if (w.data() && w.data()->has_promote()) promote = &w.data()->promote();
    // Neighbours in the list are opponents: entries 0 and 1 make the first row, 2 and 3 the
    // second. The bound leaves out a last entry without a partner, so 5 entries give 2 rows.
    if (promote)
        for (int i = 0; i + 1 < promote->top32list_size(); i += 2) {
            const auto& a = promote->top32list(i);
            const auto& b = promote->top32list(i + 1);
            // The tap handler keeps its own copies of the ids, as a and b refer into contest data
            // that may be replaced before the tap.
            const std::string ua = a.uid(), ub = b.uid();
            rows.push_back({a.name() + "  -  " + b.name(), "S" + arenaui::num(a.region()) + "  -  S" + arenaui::num(b.region()), "",
                            screen::text("panel_worldbattle_txt_bouts"), [ua, ub] {
                                auto& s = wbArena();
                                s.OpenPath = 3;
                                s.requestBattleProgress(ua, ub);
                            }});
        }
    wbShowRows(*this, std::move(rows));
}

std::shared_ptr<WorldBattleZhanKuangPanel> WorldBattleZhanKuangPanel::new_() {
    return wbOpenList<WorldBattleZhanKuangPanel>([] { return build(kLayout); }, "panel_worldbattle_title_bouts");
}

void WorldBattleZhanKuangPanel::redraw() {
    std::vector<arenaui::Row> rows;
    auto& w = wbArena();
    // Without a loaded pairing there are no bouts, and the screen shows its empty text.
    if (const auto* p = w.otherPlayerData())
        for (int i = 0; i < p->iswin_size(); ++i) {
            const std::string left = p->memberleft().uid(), right = p->memberright().uid();
            // Bouts count from 1 while iswin() counts from 0: iswin(0) is bout 1. The same number
            // is shown in the row and sent with the replay request.
            const int round = i + 1;
            rows.push_back({p->memberleft().name() + "  -  " + p->memberright().name(),
                            screen::text("panel_worldbattle_txt_bout") + " " + arenaui::num(round),
                            screen::text(p->iswin(i) ? "panel_worldbattle_txt_win" : "panel_worldbattle_txt_lose"),
                            screen::text("panel_worldbattle_txt_replay"), [left, right, round] {
                                // Names both players, where the player's own fight list passes an
                                // empty second id. OpenPath is left as it was last set.
                                wbArena().requestBattle(left, right, round);
                            }});
        }
    wbShowRows(*this, std::move(rows));
}

std::shared_ptr<WorldBattleRongYao> WorldBattleRongYao::new_() {
    return wbOpenList<WorldBattleRongYao>([] { return build(kLayout); }, "panel_worldbattle_title_champions");
}

void WorldBattleRongYao::redraw() {
    std::vector<arenaui::Row> rows;
    auto& w = wbArena();
    for (const auto& c : w.champtionlist()) {
        // Shows only name and region; the empty caption and action leave nothing to tap.
        rows.push_back({c.name(), "S" + arenaui::num(c.region()), "", "", {}});
    }
    wbShowRows(*this, std::move(rows));
}

// ---- cheering and worship

std::shared_ptr<WorldBattleZhuWeiPanel> WorldBattleZhuWeiPanel::new_() {
    return wbOpenList<WorldBattleZhuWeiPanel>([] { return build(kLayout); }, "panel_worldbattle_title_cheer");
}

// The players to cheer for are the bracket's, which come with the contest's
// state: the playoff list is fetched only by its own screen.
void WorldBattleZhuWeiPanel::redraw() {
    std::vector<arenaui::Row> rows;
    auto& w = wbArena();
    const auto* d = w.data();
    // Until the contest state arrives with a bracket, there is nobody to list and the empty text
    // shows.
    if (d && d->has_promote())
        for (const auto& m : d->promote().top32list()) {
            const std::string uid = m.uid();
            rows.push_back({m.name(), "S" + arenaui::num(m.region()) + "  Lv." + arenaui::num(m.level()), w.GetTitle(uid),
                            screen::text("panel_worldbattle_txt_cheer"), [uid] {
                                wbArena().encourage(1, uid);
                            }});
        }
    wbShowRows(*this, std::move(rows));
}

void WorldBattleZhuWeiPanel::Wind_word(int res) {
    screen::toastCode("panel_worldbattle_encourage_", res);
    if (res == 0)
        wbArena().ZhuWeiFlag = true;
    // Both redraws come after the flag is set, so they see its new value. They run after a failure
    // too, and each does nothing if its panel is closed.
    WorldBattlePanel::HuaMianFresh();
    ifOpen([](WorldBattleZhuWeiPanel& p) { p.redraw(); });
}

std::shared_ptr<WorldBattleMobaiPanel> WorldBattleMobaiPanel::new_() {
    return wbOpenList<WorldBattleMobaiPanel>([] { return build(kLayout); }, "panel_worldbattle_title_worship");
}

void WorldBattleMobaiPanel::redraw() {
    // These rows need no contest data, so the list is never empty. The kind serves twice: 1 picks
    // the text ending in 1 and is also what the tap passes to prostrate().
    std::vector<arenaui::Row> rows;
    // The two kinds of worship, the second the dearer.
    for (int kind : {1, 2})
        rows.push_back({screen::text("panel_worldbattle_worship_kind_" + arenaui::num(kind)), "", "",
                        screen::text("panel_worldbattle_txt_worship"), [kind] {
                            wbArena().prostrate(kind);
                        }});
    wbShowRows(*this, std::move(rows));
}

void WorldBattleMobaiPanel::wind_word(const msg::DseGlobalArenaProstrate& pkg) {
    screen::toastCode("panel_worldbattle_mobai_", pkg.res());
    // Worshipped: the worship dot goes until the next login says otherwise.
    if (pkg.res() == 0) PlayerOptData::instance().setisprostrate(true);
    // The main panel is redrawn whatever the result. This panel is not, since its two rows do not
    // depend on it.
    WorldBattlePanel::HuaMianFresh();
}

}  // namespace kh
