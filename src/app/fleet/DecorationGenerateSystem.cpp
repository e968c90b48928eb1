/*
 * Feeds the exploration view from the medal list. openPanel refreshes an initialised view from the
 * cache, or else shows the loading frame and sends three requests, and onEnterResponse then
 * initialises the view. Later list replies refresh it while it lives.
 */
#include "app/fleet/DecorationGenerateSystem.h"

#include "app/fleet/DecorationDataSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {

void loading(bool show) {
    if (show) LoadingFrame::instance().LoadingFrame_Show();
    else LoadingFrame::instance().LoadingFrame_Hide();
}

}  // namespace

void DecorationGenerateSystem::openPanel(const std::shared_ptr<DecorationGenerateView>& view,
                                         std::optional<bool> initialised, bool skipUpdate) {
    view_ = view;
    skip_ = skipUpdate;
    if (initialised) inited_ = *initialised;
    const msg::DseSoulList* cached =
        DecorationDataSystem::instance().getPkgData();
    // A refresh needs the mark, a cached list and a view; if one is lacking, the request path
    // below starts over.
    if (inited_ && cached != nullptr && view) {
        view->refresh(*cached, skip_);
        skip_ = false;
        return;
    }
    // Not initialised yet (or nothing cached to refresh from): ask for the lists.
    inited_ = false;
    loading(true);
    onEnterRequest();
}

void DecorationGenerateSystem::generate(int type) {
    SocketSender::instance().DecGenerate(type);
}

void DecorationGenerateSystem::onEnterRequest() {
    auto& s = SocketSender::instance();
    s.DecList();
    s.getShipList();
    s.getSoliderList();
}

void DecorationGenerateSystem::onEnterResponse(const msg::DseSoulList& pkg) {
    auto view = view_.lock();
    if (!view) return;
    if (!inited_) {
        // This first fill doesn't use skip_, which stays set for the first refresh after it.
        view->initPanel(pkg);
        view->setVisible(true);
        inited_ = true;
        loading(false);
        return;
    }
    view->refresh(pkg, skip_);
    skip_ = false;
}

void DecorationGenerateSystem::onGenerateResult(const msg::DseSoul& pkg) {
    if (auto view = view_.lock()) view->onGenerateResult(pkg);
}

// The pointer is weak, so this ends the forwarding without destroying the host's view.
void DecorationGenerateSystem::onClosePanel() { view_.reset(); }

void DecorationGenerateSystem::openTansuoDecorationPanel() {
    DecorationListSystem::instance().openPanel(true, kExploreTab);
}

}  // namespace kh
