#pragma once
// The medal store screens that tick medals and send them away: the
// decomposition (DecorationResolvePanel, with the grade shortcut
// DecorationShortcutPanel and the confirmation DecorationiRetiredPanel) and
// the conversion (DecorationZhuanhuaPanel, with its confirmation
// DecorationZhuanHuaDescPanel). Both list the free, unlocked medals six a
// page (decoration_resolve_item rows); ticks of medals that leave the list
// go with them. Every medal list redraws them.

#include <set>
#include <string>
#include <vector>

#include "app/fleet/screens/AlloyScreenKit.h"
#include "app/fleet/screens/DecorationChoices.h"
#include "app/fleet/screens/FleetScreen.h"
#include "app/ports/fleet/EVENT_DECORATION_REFRESH.h"

namespace kh {

namespace medalui {

// Ticks over the medals an operation offers, drawn six a page.
class TickList {
public:
    static constexpr const char* kRow = "decoration_resolve_item";
    static constexpr int kRows = 6;

    explicit TickList(Use use) : use_(use) {}
    void wire(LayoutNode* root, std::function<void()> redraw) { pages_.wire(root, std::move(redraw)); }
    // Re-reads the offered medals from the cache; ticks of medals no longer offered are dropped.
    void take();
    void toggle(const std::string& id);
    void tick(const std::vector<std::string>& ids);
    void clear() { ticked_.clear(); }
    // The ticked ids in list order.
    std::vector<std::string> ticked() const;
    const std::vector<std::string>& offered() const { return offered_; }
    // The count of ticked medals ("txt_ticked").
    static void drawCount(LayoutNode* root, std::size_t ticked);
    static void toastNone();
    // Draws the page under the root's "list"; a tap on a row's box calls onToggle.
    void draw(LayoutNode* root, const std::function<void(const std::string&)>& onToggle);

private:
    Use use_;
    std::vector<std::string> offered_;
    std::set<std::string> ticked_;
    alloyui::Pages pages_{kRows};
};

}  // namespace medalui

template <class Self>
class DecorationTickScreen : public FleetScreen<Self> {
public:
    medalui::TickList& ticks() { return ticks_; }
    void toggle(const std::string& id) {
        ticks_.toggle(id);
        fill();
    }
    void fill() override {
        ticks_.take();
        std::weak_ptr<Self> weak = std::static_pointer_cast<Self>(this->shared_from_this());
        ticks_.draw(this->layout.get(), [weak](const std::string& id) {
            if (auto s = weak.lock()) s->toggle(id);
        });
        medalui::TickList::drawCount(this->layout.get(), ticks_.ticked().size());
    }

protected:
    explicit DecorationTickScreen(medalui::Use use) : ticks_(use) {}
    // Opens the screen (or returns the open one) with its action button
    // `button` (caption `<button>_txt`, text `captionKey`) wired to `action`.
    static std::shared_ptr<Self> openTicks(const std::string& button, const std::string& captionKey,
                                           void (Self::*action)()) {
        if (auto open = FleetScreen<Self>::panel()) return open;
        auto p = FleetScreen<Self>::build(Self::kLayout);
        if (!p) return nullptr;
        std::weak_ptr<Self> weak = p;
        LayoutNode* root = p->layout.get();
        p->ticks_.wire(root, [weak] {
            if (auto s = weak.lock()) s->fill();
        });
        screen::onTap(root, button, [weak, action] {
            if (auto s = weak.lock()) ((*s).*action)();
        });
        screen::label(root, button + "_txt", screen::text(captionKey));
        screen::label(root, "txt_title", screen::text(Self::kTitle));
        p->followStore();
        return p;
    }
    // The ticked medals, or a toast and nothing when none is ticked.
    std::vector<std::string> tickedOrToast() {
        auto ids = ticks_.ticked();
        if (ids.empty()) medalui::TickList::toastNone();
        return ids;
    }
    // Redraws now and on every medal change.
    void followStore() {
        listen<EventDefines::EVENT_DECORATION_REFRESH>(*this, this->redraw());
        fill();
    }
    medalui::TickList ticks_;
};

class DecorationResolvePanel : public DecorationTickScreen<DecorationResolvePanel> {
public:
    static constexpr const char* kLayout = "decoration_resolve_panel";
    static constexpr const char* kTitle = "panel_dec_resolve_title";
    DecorationResolvePanel() : DecorationTickScreen(medalui::Use::Resolve) {}

    static std::shared_ptr<DecorationResolvePanel> open();
    // The decomposition's result: "panel_dec_resolve_wind_" + result; a success clears the ticks.
    static void Wind_Words(const msg::DseSoulDecompose& pkg);
    // Asks to decompose the ticked medals (the confirmation first).
    void resolve();
    std::string panelName() const override { return "DecorationResolvePanel"; }
};

class DecorationZhuanhuaPanel : public DecorationTickScreen<DecorationZhuanhuaPanel> {
public:
    static constexpr const char* kLayout = "decoration_zhuanhua_panel";
    static constexpr const char* kTitle = "panel_dec_convert_title";
    DecorationZhuanhuaPanel() : DecorationTickScreen(medalui::Use::Convert) {}

    static std::shared_ptr<DecorationZhuanhuaPanel> open();
    // After a conversion: the ticks are cleared; the list redrawn from the cache.
    static void CleanTab();
    static void refreshList() { refresh(); }
    // Asks to convert the ticked medals (the confirmation first).
    void convert();
    std::string panelName() const override { return "DecorationZhuanhuaPanel"; }
};

// Ticks the decomposition's medals of the chosen grades (1, 2, 3 or all of
// them) and asks for the confirmation; the decomposition's reply closes it.
class DecorationShortcutPanel : public ReplyScreen<DecorationShortcutPanel> {
public:
    static constexpr const char* kLayout = "alert_quality_resolve_decoration";
    static constexpr int kAll = 0;

    static std::shared_ptr<DecorationShortcutPanel> open();
    void toggleGrade(int grade);
    std::vector<int> grades() const;
    void confirm();
    std::string panelName() const override { return "DecorationShortcutPanel"; }

private:
    void draw();
    std::set<int> grades_;
};

// The confirmation of a decomposition: the kinds going and how many of each;
// its confirm sends them all in one request.
class DecorationiRetiredPanel : public ReplyScreen<DecorationiRetiredPanel> {
public:
    static constexpr const char* kLayout = "decoration_retired_panel";
    static constexpr const char* kRow = "decoration_xinxi_item";
    static constexpr int kKinds = 4;

    static std::shared_ptr<DecorationiRetiredPanel> open(std::vector<std::string> ids);
    static void Close() { close(); }
    void confirm();
    const std::vector<std::string>& ids() const { return ids_; }
    std::string panelName() const override { return "DecorationiRetiredPanel"; }

private:
    std::vector<std::string> ids_;
};

// The confirmation of a conversion: how many medals and their experience.
class DecorationZhuanHuaDescPanel : public ReplyScreen<DecorationZhuanHuaDescPanel> {
public:
    static constexpr const char* kLayout = "decoration_zhuanhua_desc_panel";
    // The most medals one conversion carries; the request sends no more.
    static constexpr std::size_t kMaxSent = 400;

    static std::shared_ptr<DecorationZhuanHuaDescPanel> open(std::vector<std::string> ids);
    static void Close() { close(); }
    void confirm();
    const std::vector<std::string>& ids() const { return ids_; }
    std::string panelName() const override { return "DecorationZhuanHuaDescPanel"; }

private:
    std::vector<std::string> ids_;
};

}  // namespace kh
