#pragma once
// The exploration view on the medal list's exploration tab: the medal count,
// the medal experience, the last exploration, a button for one exploration
// (type 1) and the buttons that open the quick and the senior exploration
// screens. The exploration controller initialises and refreshes it from the
// medal-list reply and hands it every exploration result; it opens the
// result screen for its own type only (the quick and senior screens open
// theirs). A refresh that skips the update leaves the view as it is.

#include <string>

#include "app/kit/LayoutLoader.h"
#include "app/fleet/DecorationGenerateSystem.h"

namespace kh {

class DecorationExploreView : public DecorationGenerateView {
public:
    static constexpr int kOwnType = 1;

    // `group` is the host's node that holds the view (it outlives the view's use).
    explicit DecorationExploreView(LayoutNode* group);

    void initPanel(const msg::DseSoulList& pkg) override;
    void setVisible(bool visible) override;
    void refresh(const msg::DseSoulList& pkg, bool skipUpdate) override;
    void onGenerateResult(const msg::DseSoul& pkg) override;

    bool inited() const { return inited_; }
    const std::string& lastText() const { return last_; }

private:
    void draw(const msg::DseSoulList& pkg);
    // The last result's medal experience, else the player's.
    int shownExp() const;
    LayoutNode* group_;
    bool inited_ = false;
    int exp_ = -1;  // the medal experience of the last result, -1 before any
    std::string last_;
};

}  // namespace kh
