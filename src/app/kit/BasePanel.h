#pragma once
// Panels: windows that open over the current scene on the "win" layer.
//
// BasePanel loads the panel's atlases, builds its layout, lays a full-screen
// touch blocker under it and keeps every open panel on one stack
// (`Panel_Stack`). Only the top panel is shown (a level-3 dialog keeps the
// one below visible) and only it can be touched. Closing a panel removes its
// own entry (a second close does nothing), releases its atlases and shows
// the new top panel again.
//
// How a panel is written: a class deriving BasePanel, opened through a
// static open() that returns at once while its slot (PanelStack::slot<T>())
// holds an instance, otherwise makes the object with std::make_shared, calls
// construct() with its layout name, type and further atlases, sets its slot
// and fills the layout. Its closePanel override clears its slot and state
// and calls BasePanel::closePanel().

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "app/kit/LayoutLoader.h"
#include "engine/Node.h"
#include "platform/ModuleSet.h"

namespace kh {

// The panel type of a level-3 dialog: the panel below stays visible.
inline constexpr int PANELTYPE_LVL_3 = 3;

class BasePanel;

// One entry of the panel stack.
struct PanelEntry {
    engine::Node::Ptr swallow;          // the touch blocker
    std::shared_ptr<LayoutNode> panel;  // the layout root
    std::shared_ptr<BasePanel> instance;
    std::uint64_t listener = 0;         // the blocker's touch handler
    bool dialog = false;                // a level-3 dialog over the panel below
};

// The module state of the panels: the stack, the scene picture and the open
// instance of each panel class. What the stack asks of the home port (the
// scene picture's condition, the activity bars) goes through KitNeeds.
class PanelStack : public Module<PanelStack> {
public:
    PanelStack();
    ~PanelStack();

    std::vector<PanelEntry> Panel_Stack;
    engine::Node::Ptr scenePicture;
    // How many times a panel was pushed or removed since the stack was made.
    std::uint64_t changes = 0;


    // The open instance of a panel class (its module-level `panel`).
    template <class T>
    std::shared_ptr<T> slot() const {
        auto it = slots_.find(std::type_index(typeid(T)));
        return it == slots_.end() ? nullptr : std::static_pointer_cast<T>(it->second.lock());
    }
    template <class T>
    void setSlot(const std::shared_ptr<T>& p) {
        if (p) slots_[std::type_index(typeid(T))] = p;
        else slots_.erase(std::type_index(typeid(T)));
    }

    // Keeps a closed panel alive until the next frame, so that the button
    // handler that closed it can finish.
    void retire(std::shared_ptr<BasePanel> p);

private:
    std::map<std::type_index, std::weak_ptr<BasePanel>> slots_;
    std::vector<std::shared_ptr<BasePanel>> retired_;
    bool flushScheduled_ = false;
};

class BasePanel : public std::enable_shared_from_this<BasePanel> {
public:
    virtual ~BasePanel();

    // Closes the panel: removes its own stack entry, releases its atlases and
    // shows the new top panel. Does nothing when the panel is not open.
    virtual void closePanel();
    virtual void onInited() {}
    // Runs once when the panel becomes the top again with needRefresh set.
    virtual void newRefresh() {}
    // The class name in the trace banner.
    virtual std::string panelName() const { return "BasePanel"; }

    void initPanelAnimation(engine::Vec2 pos = {});
    void closePanelAniamtion(engine::Vec2 pos, std::function<void()> callBack);

    static void OpenPanelByStack();
    static void setTopPanelVisible(bool isShow);
    static void CloseAllPanel();
    static int getPanelCount();
    // The top entry's layout, or nullptr.
    static engine::Node* topPanelLayout();

    // The desktop's keys on the stack. Each presses a control of the top
    // panel as a finger does, through the touch dispatcher, so that what
    // covers it (a touch lock, the tutorial's mask) takes the tap instead.
    // Escape: the panel's close control (a shown close button, else its
    // cancel button), else a tap beside the panel when an outside tap
    // closes it; false when no panel is open (true when one is, closed or
    // not). Enter: a top dialog's default button ("btn_ok"); false when the
    // top panel is no dialog or shows none.
    static bool backKey();
    static bool confirmKey();

    std::shared_ptr<LayoutNode> layout;
    std::vector<std::string> resList;
    bool isAsync = false;
    bool isShadowClose = true;
    bool noBg = false;
    bool needRefresh = false;
    int panelIndex = 0;
    bool isOnStack() const;

protected:
    BasePanel() = default;
    // The base constructor: own load list, atlases, layout, stack. false when
    // the layout could not be built (nothing is pushed).
    bool construct(const std::string& layoutName, std::optional<int> panelType = std::nullopt,
                   const std::vector<std::string>* further = nullptr, bool isLoadTmp = false, bool async = false);
    bool doLayout(const std::string& layoutName, std::optional<int> panelType);

private:
    void releaseAtlases();
    std::vector<std::string> retained_;  // atlases used but loaded by another screen
    bool released_ = false;
};

// A lighter window, not on the stack, added to a given node (the "ui" layer
// by default).
class BasePanelLite : public std::enable_shared_from_this<BasePanelLite> {
public:
    virtual ~BasePanelLite();
    virtual void closePanel();
    void initPanelAnimation(engine::Vec2 pos = {});
    void closePanelAniamtion(engine::Vec2 pos, std::function<void()> callBack);

    std::shared_ptr<LayoutNode> layout;
    std::vector<std::string> resList;
    engine::Node::Ptr SwallowTouch;
    bool isShadowClose = true;

    static std::shared_ptr<BasePanelLite> open(const std::string& layoutName, std::optional<int> panelType = std::nullopt,
                                               const std::vector<std::string>* further = nullptr,
                                               engine::Node* container = nullptr);

protected:
    BasePanelLite() = default;
    bool construct(const std::string& layoutName, const std::vector<std::string>* further, engine::Node* container);

private:
    std::uint64_t listener_ = 0;
    bool closed_ = false;
};

}  // namespace kh
