#include "app/fleet/MilitarySystem.h"

#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/models/ports/ModelPorts.h"
#include "app/fleet/screens/MilitaryPanel.h"

namespace kh {

namespace {

MilitarySystem* live() { return MilitarySystem::find(); }

}  // namespace

void MilitarySystem::OpenPanel() {
    if (!Open) return;
    Open = false;
    MilitaryPanel::open();
}

void MilitarySystem::setpkgdata(const msg::DseMilitaryRankInfo& pkg) {
    pkgdata_ = pkg;
    MilitaryPanel::refresh();
}

void MilitarySystem::GetDailyReward() {
    if (!SocketSender::exists()) return;
    if (LoadingFrame::exists()) {
        LoadingFrame::instance().LoadingFrame_SetCallback_falg(1);
        LoadingFrame::instance().LoadingFrame_Show();
    }
    SocketSender::instance().DceMilitaryRankGetDailyReward();
}

void MilitarySystem::DceMilitaryRankUpgrad() {
    if (!SocketSender::exists()) return;
    if (LoadingFrame::exists()) {
        LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
        LoadingFrame::instance().LoadingFrame_NoImg_Show();
    }
    SocketSender::instance().DceMilitaryRankUpgrad();
}

void MilitarySystem::requestInfo() {
    if (SocketSender::exists()) SocketSender::instance().DceMilitaryRankInfo();
}

void addMilitaryModules(ModuleSet& set) {
    set.add<MilitarySystem>();
    addMilitaryHomeEntries();
    // The rank red dot counts a reward that waits only once a record came.
    if (ModelPorts::exists())
        ModelPorts::instance().MilitarySystem.getpkgdataHasReward.bind([]() -> std::optional<bool> {
            auto* m = live();
            if (!m || !m->getpkgdata()) return std::nullopt;
            return m->getpkgdata()->hasreward();
        });
}

}  // namespace kh
