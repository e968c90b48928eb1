#pragma once
// The medal exploration's controller. The exploration view belongs to its
// host screen (the medal list's exploration tab), which hands it in with
// openPanel. The first time the view is shown the controller asks for the
// lists and initialises the view on the medal-list reply; once initialised
// (a mark that outlives the view) the view is refreshed at once from the
// cached list. Every exploration result goes to the view while one is held.

#include <memory>
#include <optional>

#include "equipment.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

// What the controller calls on the exploration view.
class DecorationGenerateView {
public:
    virtual ~DecorationGenerateView() = default;
    virtual void initPanel(const msg::DseSoulList& pkg) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void refresh(const msg::DseSoulList& pkg, bool skipUpdate) = 0;
    virtual void onGenerateResult(const msg::DseSoul& pkg) = 0;
};

class DecorationGenerateSystem : public Module<DecorationGenerateSystem> {
public:
    // `initialised`, when given, replaces the mark; `skipUpdate` goes with
    // the next refresh of the view.
    void openPanel(const std::shared_ptr<DecorationGenerateView>& view, std::optional<bool> initialised = std::nullopt,
                   bool skipUpdate = false);
    static void generate(int type);
    static void onEnterRequest();
    void onEnterResponse(const msg::DseSoulList& pkg);
    void onGenerateResult(const msg::DseSoul& pkg);
    // Forgets the view; the mark stays.
    void onClosePanel();
    // Opens the medal list on its exploration tab.
    static void openTansuoDecorationPanel();

    bool initialised() const { return inited_; }
    bool holdsView() const { return !view_.expired(); }
    bool skipUpdate() const { return skip_; }

    static constexpr int kExploreTab = 2;

private:
    std::weak_ptr<DecorationGenerateView> view_;
    bool inited_ = false;
    bool skip_ = false;
};

}  // namespace kh
