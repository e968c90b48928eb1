/*
 * Sends the board's requests as op codes 0 to 3 and sorts the replies by the same codes, keeping
 * one board that the home button, the red mark and the task jump read. Opening takes two steps:
 * OpenPanel raises a flag and asks for the board, and a successful op 0 reply opens the screen if
 * the flag is up. The jump looks up the kept board's task row and turns its type into a screen,
 * along with the requests that go with it.
 */
#include "app/campaign/FullAssaultSystem.h"

#include <algorithm>

#include "app/campaign/PveCommon.h"
#include "app/requests/SocketSender.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/ports/events/MaterialExchange.h"
#include "app/ports/fleet/Captains.h"
#include "app/ports/fleet/DockTab.h"
#include "app/ports/rewards/DropsWindow.h"
#include "app/ports/fleet/LineUp.h"
#include "app/ports/fleet/MedalList.h"
#include "app/ports/fleet/PartsScreen.h"
#include "app/ports/fleet/ScienceTab.h"
#include "app/ports/fleet/Seiko.h"
#include "app/ports/fleet/Shipyard.h"
#include "app/ports/services/Chat.h"
#include "app/ports/services/ItemSource.h"
#include "app/ports/services/Shop.h"
#include "app/ports/Fleet.h"
#include "platform/Places.h"
#include "app/tables/FullAssaultTables.h"
#include "app/base/SceneKit.h"
#include "app/kit/BasePanel.h"
#include "app/campaign/screens/FullAssaultPanel.h"

namespace kh {

namespace {

// Op 0 reads the board, 1 asks for another task, 2 claims the reward of taskId and 3 claims the
// ultimate reward. Only op 2 passes a task, so the others send 0.
void request(int op, int taskId = 0) {
    scenekit::loadingFrame(1);
    scenekit::send([op, taskId](SocketSender& s) { s.RequestFullAssaultOpt(op, taskId); });
}

void closeAll() { BasePanel::CloseAllPanel(); }

}  // namespace

void FullAssaultSystem::OpenPanel() {
    // Raised before the request, because requestRefresh sends the same op 0 and only this flag
    // tells DealData to open the screen rather than just keep the board.
    IfOpenPanel = true;
    request(0);
}

void FullAssaultSystem::requestRefresh() { request(0); }
void FullAssaultSystem::refreshAssault() { request(1); }
void FullAssaultSystem::getReward(int taskId) { request(2, taskId); }
void FullAssaultSystem::getMaxReward() { request(3); }

// With the screen closed nothing is sent, and the kept board stays as it was until the next reply.
void FullAssaultSystem::RequestNewDayRefresh() {
    if (FullAssaultPanel::isOpen()) request(0);
}

void FullAssaultSystem::DealData(const msg::DseFullAssaultOp& pkg) {
    // An error reply leaves the open flag for the next successful board reply.
    if (pkg.res() != 0) {
        // Codes 1 to 9 have a text each; another non-zero code ends here silently. Either way the
        // kept board is untouched.
        if (pkg.res() >= 1 && pkg.res() <= 9) reply::toastCode("panel_assault_result_", pkg.res());
        return;
    }
    // Read before the next line clears it. Replies to ops 1 to 3 leave the flag alone, so one that
    // arrives between OpenPanel and its board does not cancel the opening.
    const bool open = pkg.op_type() == 0 && IfOpenPanel;
    if (pkg.op_type() == 0) IfOpenPanel = false;
    switch (pkg.op_type()) {
        case 0:
            cachePkg.keep(pkg);
            if (open) FullAssaultPanel::open();
            break;
        case 1:
            cachePkg.keep(pkg);
            FullAssaultPanel::refresh();
            break;
        case 2:
            cachePkg.keep(pkg);
            reply::toast("panel_stage_reward_get_success");
            FullAssaultPanel::refresh();
            break;
        case 3: {
            // Only the ultimate-reward mark is taken from this reply. The rest of the kept board,
            // such as its task and red point, is copied over and survives; with no board kept, the
            // mark goes into an empty one.
            msg::DseFullAssaultOp kept = cachePkg.has() ? *cachePkg : msg::DseFullAssaultOp();
            kept.set_got_ultimate_reward(pkg.got_ultimate_reward());
            cachePkg.keep(kept);
            reply::toast("panel_stage_reward_get_success");
            auto level = FullLevelDataLib::getData();
            auto items = pve::giftItems(level ? level->giftID : 0);
            // The window shows at most four items: a gift of six lists its first four.
            if (items.size() > 4) items.resize(4);
            msg::DropList list;
            for (const auto& i : items) {
                auto* d = list.add_droplist();
                d->set_type(i.type);
                d->set_id(i.item);
                d->set_count(i.count);
            }
            // The window receives a pointer to the local list, which lives only to the end of this
            // case. An empty gift opens no window.
            if (!items.empty()) places::open(ports::DropsWindow{.drops = &list});
            FullAssaultPanel::refresh();
            break;
        }
        default: break;
    }
}

bool FullAssaultSystem::ifShowFullAssault() const {
    auto row = FullLevelDataLib::getData();
    if (!row || row->enable == 0) return false;
    const int level = pve::playerLevel();
    // The opening level is included and the closing level is not: with 10 and 30, levels 10 to 29
    // show the button. From 30 on it shows only while a kept board says the ultimate reward is not
    // taken, so before the first board arrives it stays hidden.
    if (level >= row->openLevel && level < row->closeLevel) return true;
    if (level >= row->closeLevel) return cachePkg.has() && !cachePkg->got_ultimate_reward();
    return false;
}

bool FullAssaultSystem::ifShowRedPot() const { return ifShowFullAssault() && cachePkg.has() && cachePkg->red_point(); }

int FullAssaultSystem::GotoPanel() {
    // Without a board there is no task to look up, and the caller gets the same 0 as for a missing
    // row.
    if (!cachePkg.has()) return 0;
    auto task = FullAssaultDataLib::get(cachePkg->task_id());
    if (!task) return 0;
    const int type = task->type;
    auto& gear = ports::Fleet::get();
    auto loading = [] { scenekit::loadingFrame(1); };
    // The campaign map's entry, as the home port's campaign button sends it.
    auto enterMap = [&] {
        closeAll();
        loading();
        scenekit::send([](SocketSender& s) { s.enterMainWorld(); });
    };
    // The parts screen: its flag, then the lists it is built from.
    auto partsScreen = [&] {
        closeAll();
        places::open(ports::PartsScreen{});
        scenekit::send([](SocketSender& s) {
            s.getShipList();
            s.getSoliderList();
            s.getPartsList();
        });
    };
    // The shipyard on a combine view, with the blueprint lists it shows.
    auto shipyard = [&](int combine) {
        closeAll();
        places::open(ports::Shipyard{.combine = combine});
        scenekit::send([](SocketSender& s) { s.getPaperChargeCount(); });
        scenekit::send([](SocketSender& s) {
            s.getPaperList();
            s.getShipList();
        });
    };
    switch (type) {
        case 1:
            // Marked before the map request goes out, so that the entry it causes finds the mark
            // set.
            if (auto* w = MainWorldSystem::find()) w->eliteOnNextEntry = true;  // a world of the side modes alone has no map
            enterMap();
            break;
        case 2: enterMap(); break;
        case 3: places::open(ports::ItemSource{.kind = 1}); break;
        // The dismantle view of type 5 is the parts screen's own tab; it opens on its first.
        case 4: case 5: case 6: case 7: partsScreen(); break;
        case 8: closeAll(); places::open(ports::Chat{.tab = 0}); break;
        case 9: shipyard(3); break;
        case 37: shipyard(2); break;
        case 10: case 11: case 12: case 13: case 15: case 16:
            closeAll();
            loading();
            places::open(ports::LineUp{});
            break;
        case 14: case 35: closeAll(); places::open(ports::DockTab{.tab = type == 14 ? 4 : 3}); break;
        case 17: closeAll(); places::open(ports::Shop{0}); break;
        case 18: closeAll(); places::open(ports::ScienceTab{.tab = 1}); break;
        case 19: case 20: closeAll(); places::open(ports::ScienceTab{.tab = type == 19 ? 2 : 3}); break;
        case 21: closeAll(); loading(); places::open(ports::LineUp{.formation = true}); break;
        case 22: case 23: case 24: case 25:
            closeAll();
            // The panels are already closed at this point, so a locked feature leaves only the
            // toast.
            if (gear.unlock()) places::open(ports::MedalList{.tab = type == 22 ? 1 : 3});
            else scenekit::toast(reply::text("btn_dec_tips"));
            break;
        case 26: case 27: closeAll(); places::open(ports::Shop{4}); break;
        case 28: case 29:
            // The captain screen's exchanges need their counts, asked first as the command centre does.
            closeAll();
            scenekit::send([](SocketSender& s) { s.DceExchangeCaptainCount(); });
            places::open(ports::Captains{});
            break;
        // The compose and dismantle views (31, 33) are the adviser's marks; the
        // seiko screen opens on its first view until the adviser is built.
        case 30: case 31: case 32: case 33: closeAll(); places::open(ports::Seiko{}); break;
        case 34: closeAll(); places::open(ports::Seiko{.training = true}); break;
        case 36: closeAll(); places::open(ports::ScienceTab{.tab = 4}); break;
        case 38: closeAll(); places::open(ports::MaterialExchange{1}); break;
        default: break;
    }
    // A type with no case above opens nothing but is still returned.
    return type;
}

}  // namespace kh
