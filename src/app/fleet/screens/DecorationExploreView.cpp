/*
 * Shows the medal count, medal experience and last exploration inside a node lent by the host, and
 * starts explorations from its buttons. Lists arrive through initPanel() and refresh(), results
 * through onGenerateResult(); both paths write the labels from the same remembered text and
 * experience.
 */
#include "app/fleet/screens/DecorationExploreView.h"

#include "app/fleet/DecorationQuickSystem.h"
#include "app/fleet/DecorationSeniorSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/PlayerOptData.h"
#include "app/fleet/screens/DecorationModeScreen.h"
#include "app/base/ReplyScreen.h"

namespace kh {

DecorationExploreView::DecorationExploreView(LayoutNode* group) : group_(group) {
    // A view without a node still takes results; the methods that touch group_ test it again.
    if (group_ == nullptr) return;
    auto kind = medalui::exploreKind(kOwnType);
    screen::label(group_, "txt_explore", reply::text("panel_dec_explore_one"));
    screen::label(group_, "txt_explore_cost",
                  reply::text("panel_dec_cost_gold", {static_cast<long long>(kind ? kind->cost : 0)}));
    screen::label(group_, "txt_quick", reply::text("panel_dec_explore_quick"));
    screen::label(group_, "txt_senior", reply::text("panel_dec_explore_senior"));
    screen::onTap(group_, "btn_explore", [] {
        // A full store is caught here, so no exploration is requested for it.
        if (DecorationDataSystem::instance().isFull())
            return reply::toast("panel_dec_full");
        DecorationGenerateSystem::generate(kOwnType);
    });
    screen::onTap(group_, "btn_quick", [] {
        DecorationQuickSystem::instance().openPanel();
    });
    screen::onTap(group_, "btn_senior", [] {
        DecorationSeniorSystem::instance().openPanel();
    });
}

void DecorationExploreView::initPanel(const msg::DseSoulList& pkg) {
    inited_ = true;
    last_.clear();
    draw(pkg);
}

void DecorationExploreView::setVisible(bool visible) {
    if (group_ != nullptr) group_->setVisible(visible);
}

void DecorationExploreView::refresh(const msg::DseSoulList& pkg, bool skipUpdate) {
    // The store pushed after an exploration keeps the exploration's line; a
    // refresh that skips the update leaves the figures as they are drawn.
    if (!skipUpdate) draw(pkg);
}

void DecorationExploreView::onGenerateResult(const msg::DseSoul& pkg) {
    // A failed result leaves the experience and text of the last success, and the labels below are
    // simply written again from them.
    if (pkg.res() == 0) {
        exp_ = pkg.soul_exp();
        last_ = reply::text("panel_dec_explore_last", {static_cast<long long>(pkg.soullist_size())});
    }
    if (group_ != nullptr) {
        screen::label(group_, "txt_last", last_);
        screen::label(group_, "txt_exp", reply::text("panel_dec_explore_exp", {static_cast<long long>(shownExp())}));
    }
    // Results of other types have updated the figures by now, but open no result screen from here.
    if (pkg.type() != kOwnType) return;
    if (medalui::generateSucceeded(pkg)) medalui::openResult(pkg);
}

void DecorationExploreView::draw(const msg::DseSoulList& pkg) {
    if (group_ == nullptr) return;
    screen::label(group_, "txt_medals",
                  reply::text("panel_dec_count", {static_cast<long long>(pkg.soul().list_size()),
                                                  static_cast<long long>(DecorationDataSystem::getMaxCount())}));
    screen::label(group_, "txt_exp", reply::text("panel_dec_explore_exp", {static_cast<long long>(shownExp())}));
    screen::label(group_, "txt_last", last_);
}

int DecorationExploreView::shownExp() const {
    // Zero is a real experience value, so only the initial -1 falls through to the player's own
    // figure.
    if (exp_ >= 0) return exp_;
    return PlayerOptData::instance().getSoulexp();
}

}  // namespace kh
