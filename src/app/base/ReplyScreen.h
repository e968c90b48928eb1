#pragma once
// What the screens driven by replies share. A screen is a BasePanel with
// static operations that handlers call whether or not it is open: open()
// builds it (a second open while it is open returns the open one), refresh
// operations do nothing while it is closed, isOpen() reads false until it is
// open, and toast operations take the server's code and pick the text.
// The open instance lives in the panel stack's slot of its class.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/kit/LayoutLoader.h"
#include "engine/Button.h"
#include "app/kit/BasePanel.h"
#include "platform/Log.h"

namespace kh {

namespace screen {

// The label `name` below `parent` shows `text`; nothing when there is no such
// label. `name` may be a path of names ("btn_ok/txt_name"), here and in onTap.
void label(LayoutNode* parent, const std::string& name, const std::string& text);
// A tap on the button `name` below `parent` runs fn.
void onTap(LayoutNode* parent, const std::string& name, std::function<void()> fn);
// The localised text of a key (the key when missing).
std::string text(const std::string& key);
// The toast of prefix + code.
void toastCode(const std::string& prefix, int code);
// The folder of the layout tables.
std::string layoutPath();

}  // namespace screen

template <class Self>
class ReplyScreen : public BasePanel {
public:
    // The open screen, or nullptr.
    static std::shared_ptr<Self> panel() {
        auto p = PanelStack::instance().slot<Self>();
        return p && p->isOnStack() ? p : nullptr;
    }
    static bool isOpen() { return panel() != nullptr; }
    // The open screen after a redraw from the models (a second open of a
    // screen refreshes it), or nullptr when it is closed.
    static std::shared_ptr<Self> redrawOpen() {
        auto p = panel();
        if (p) p->redraw();
        return p;
    }
    static void close() {
        if (auto p = panel()) p->closePanel();
    }
    // Runs fn on the open screen; nothing when it is closed.
    static void ifOpen(const std::function<void(Self&)>& fn) {
        if (auto p = panel()) fn(*p);
    }

    void closePanel() override {
        BasePanel::closePanel();
        if (PanelStack::instance().slot<Self>().get() == this)
            PanelStack::instance().setSlot<Self>(nullptr);
    }

protected:
    // build() with the confirm button ("btn_ok") wired to Self::confirm.
    static std::shared_ptr<Self> buildWithConfirm(const std::string& layoutName,
                                                  std::optional<int> panelType = std::nullopt) {
        auto p = build(layoutName, panelType);
        if (!p) return nullptr;
        std::weak_ptr<Self> weak = p;
        screen::onTap(p->layout.get(), "btn_ok", [weak] {
            if (auto s = weak.lock()) s->confirm();
        });
        return p;
    }
    // The toast of a result code (prefix + code); success (0) closes the screen.
    static void resultToast(const std::string& prefix, int res) {
        screen::toastCode(prefix, res);
        if (res == 0) close();
    }

    // Builds the screen on its layout, or returns the open one; nullptr (and a
    // log line) when the layout cannot be built. A dialog passes
    // PANELTYPE_LVL_3, so the screen below stays visible.
    static std::shared_ptr<Self> build(const std::string& layoutName, std::optional<int> panelType = std::nullopt) {
        if (auto open = panel()) return open;
        auto p = std::shared_ptr<Self>(new Self());
        if (!p->construct(layoutName, panelType)) {
            platform::logError(layoutName + ": the screen cannot be built");
            return nullptr;
        }
        PanelStack::instance().setSlot(p);
        // The close cross: the button itself, or the one a group of that name holds.
        auto* root = p->layout.get();
        const bool grouped = !std::dynamic_pointer_cast<engine::Button>(root->findPath("btn_close"));
        screen::onTap(root, grouped ? "btn_close/btn_close" : "btn_close", [] { close(); });
        return p;
    }
};

}  // namespace kh
