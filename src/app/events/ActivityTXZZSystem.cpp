/*
 * Exchanges the festival's four operations with the server and keeps what each reply carries.
 * SetPkgData stores only the fields belonging to the reply's operation, so the totals, the team,
 * the task scores and the awards are refreshed independently. The open and close calls first check
 * whether the screen is already up.
 */
#include "app/events/ActivityTXZZSystem.h"
#include "app/base/SceneKit.h"

#include <algorithm>

#include "app/events/GuildEventKit.h"
#include "app/events/screens/GuildEventScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/FestivalTables.h"

namespace kh {

void ActivityTXZZSystem::requestInfo() {
    scenekit::send([](SocketSender& s) { s.DceLanternFestivalOp(0); });
}

void ActivityTXZZSystem::select(int t) {
    scenekit::send([t](SocketSender& s) { s.DceLanternFestivalOp(1, t); });
}

void ActivityTXZZSystem::getTaskInfo() {
    scenekit::send([](SocketSender& s) { s.DceLanternFestivalOp(2); });
}

void ActivityTXZZSystem::getAward(int id) {
    scenekit::send([id](SocketSender& s) { s.DceLanternFestivalOp(3, std::nullopt, id); });
}

bool ActivityTXZZSystem::OpenPanel() const { return ActivityTXZZPanel::isOpen(); }
bool ActivityTXZZSystem::OpenTaskPanel() const { return ActivityTXZZTaskPanel::isOpen(); }

void ActivityTXZZSystem::OpenPanelFunc() {
    if (!OpenPanel()) ActivityTXZZPanel::new_();
}
void ActivityTXZZSystem::closePanel() {
    if (OpenPanel()) ActivityTXZZPanel::onCloseBtnClicked();
}
void ActivityTXZZSystem::OpenTaskPanelFunc() {
    if (!OpenTaskPanel()) ActivityTXZZTaskPanel::new_();
}

long long ActivityTXZZSystem::enterLevel() const { return guildevent::para(kId, 1); }

// Both tables are walked from id 1 up to the first missing id.
void ActivityTXZZSystem::rebuildAwards(const msg::LanternFestivalSelf& self) {
    // Emptied first so that no old entry survives; an award counts as received exactly when its id
    // is in the reply's gift list.
    awardList.clear();
    for (int id = 1; lanternfestivalawardDataLib::getItemById(id); ++id)
        awardList[id] = {id, std::ranges::find(self.gift_list(), id) != self.gift_list().end()};
}

void ActivityTXZZSystem::SetPkgData(const msg::DseLanternFestivalOp& pkg) {
    // A failed reply leaves all stored values as they were.
    if (pkg.res() != 0) return;
    switch (pkg.opt()) {
        case 0:
            scoreSweet = pkg.sweet();
            scoreSalty = pkg.salty();
            team = pkg.self_info().team();
            break;
        // A team choice updates the team alone; both totals keep their values until the next
        // operation 0 reply.
        case 1: team = pkg.self_info().team(); break;
        case 2: {
            scoreList.clear();
            for (int id = 1; lanternfestivalDataLib::getItemById(id); ++id) {
                // The table decides which tasks exist: one missing from the reply is listed with
                // 0, and a reply entry without a table row is ignored.
                int mine = 0;
                for (const auto& t : pkg.self_info().task_list())
                    if (t.id() == id) mine = t.score();
                scoreList[id] = {id, id, mine};
            }
            rebuildAwards(pkg.self_info());
            score = pkg.self_info().score();
            break;
        }
        case 3:
            // A claim replaces the drops and the received marks, but leaves the player's score and
            // task scores untouched.
            dropList = pkg.drop_list();
            rebuildAwards(pkg.self_info());
            break;
        default: break;
    }
}

}  // namespace kh
