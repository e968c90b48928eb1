#pragma once
// What the heads-up screens of the modes outside the home port share (the
// battle, the war maps, the plot board, the campaign maps, login): the live
// screen of each kind, reached by the module-level operations while it is
// current and by none after the scene switch cleared it; the common steps of
// construction (atlases, layout, placement, the live reference) and of
// `clear`; the broadcast marquee node, the column of quick messages, the chat
// red flag and the way back to the home port.
//
// Scene switching clears the old screen before it builds the new one, so at
// most one screen of a kind is live. Every module-level operation does
// nothing (or gives no value) while no screen of its kind is live: delayed
// work of other modules may call it after the screen has gone.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/base/SceneObject.h"
#include "app/kit/LayoutLoader.h"

namespace kh {

// A screen that shows the broadcast marquee (a mode screen, or the home
// port's) was cleared: its run of broadcasts stops (an event of the bus,
// EventManager).
struct MarqueeScreenCleared {
    static constexpr const char* kName = "MarqueeScreenCleared";
};

// The column of quick messages of the war screens and the plot board: a line
// per message under its holder, the newest on top, at most four; line i
// (1 the newest) stands at y -(35 i + 25 (i - 1)) with opacity 255 - 50 (i - 1).
class QuickMsgColumn {
public:
    static constexpr std::size_t kLines = 4;
    struct Place {
        float y;
        int opacity;
    };
    static Place placeOf(std::size_t i);

    explicit QuickMsgColumn(float width = 150) : width_(width) {}
    // Adds one line under holder (nothing without a holder) and places them all.
    void add(engine::Node* holder, const std::string& text);
    // Forgets the lines (they go with the screen's container).
    void clear() { lines_.clear(); }
    // Oldest first.
    const std::deque<engine::Node::Ptr>& lines() const { return lines_; }

private:
    float width_;
    std::deque<engine::Node::Ptr> lines_;
};

namespace modescreen {

// How a screen's groups are placed on the free-size window.
enum Placement : unsigned {
    kNoPlacement = 0,
    kCorners = 1,      // topLeft, topRight, bottomLeft, bottomRight touch their corners
    kCloseButton = 2,  // "close" at the top-right corner
};

// The layout of a screen (a logged empty root when it is missing; a plain
// root for a screen without a layout), with its atlases loaded and its
// groups placed.
std::shared_ptr<LayoutNode> build(const std::string& className, const std::string& layout,
                                  const std::vector<std::string>& atlases, unsigned placement);
// Releases the atlases of a screen.
void release(const std::vector<std::string>& atlases);
// The chat red flag (bottomLeft/chat_flag) after the chat's can-use flag.
void showChatFlag(LayoutNode* root);
// The player block of a mode screen's top-left corner: the circular head
// picture in topLeft/headImg (once, at construction), and the military rank's
// picture in topLeft/military, at `scale`, none at the lowest rank or a rank
// without a row.
void showHead(LayoutNode* root);
void showMilitaryRank(LayoutNode* root, float scale = 0.4f);
// Stops the broadcast run of a marquee screen that is cleared, a mode screen
// or the home port's (tells MarqueeScreenCleared).
void stopMarquee();
// Enters the home port's scene.
void enterHomePort();

}  // namespace modescreen

// What every mode screen holds and does, whatever its kind: the layout root,
// the atlases, the marquee and the quick messages, the common construction
// and `clear`. The live screen of a kind is kept in a slot of that kind
// (ModeScreen<Self> gives each class its own; two classes may share one code
// and have a slot each, as the two camp wars do).
class ModeScreenCore : public SceneObject {
public:
    struct Setup {
        const char* layout;
        std::vector<std::string> atlases;
        unsigned placement = modescreen::kCorners;
        bool marquee = false;        // the screen carries the broadcast marquee
        float quickMsgWidth = 150;  // the width of a quick message's box
    };

    LayoutNode* root() const { return root_.get(); }
    const QuickMsgColumn& quickMsgs() const { return quickMsgs_; }

    ~ModeScreenCore() override;
    void clear() override;

    // The operations of a kind on its live screen (nullptr: none is live).
    static engine::Node* huadongOf(const ModeScreenCore* live);
    static void quickMsgOn(ModeScreenCore* live, const std::string& text);
    static void chatFlagOn(const ModeScreenCore* live);

protected:
    ModeScreenCore(ModeScreenCore** slot, const std::string& className, Setup setup);

    std::shared_ptr<LayoutNode> root_;

private:
    ModeScreenCore** slot_;
    std::vector<std::string> atlases_;
    bool marquee_;
    bool released_ = false;
    QuickMsgColumn quickMsgs_;
};

namespace modescreen {
// The marquee node of the current mode screen when it carries one (the
// broadcast router's choice outside the home port), or nullptr.
engine::Node* currentMarquee();
}  // namespace modescreen

// A mode screen of class Self: `getInstance()` is the live screen of this kind.
// Self's constructor calls `ModeScreen(...)` first; Self's clear(), when it
// has one, resets its own state and then calls ModeScreen::clear().
template <class Self>
class ModeScreen : public ModeScreenCore {
public:
    // The live screen, or nullptr.
    static Self* getInstance() { return static_cast<Self*>(live_); }
    static bool isOpen() { return live_ != nullptr; }
    // The marquee node (topLeft/huadong) of the live screen, or nullptr.
    static engine::Node* getHuadong() { return huadongOf(live_); }
    // One more line in the column of quick messages (topLeft/quickMsg).
    static void setQuickMsg(const std::string& text) { quickMsgOn(live_, text); }
    static void ShowChatCanUse() { chatFlagOn(live_); }
    // Leaves the mode for the home port.
    static void returnHome() { modescreen::enterHomePort(); }

protected:
    ModeScreen(const std::string& className, Setup setup) : ModeScreenCore(&live_, className, std::move(setup)) {}

private:
    inline static ModeScreenCore* live_ = nullptr;
};

}  // namespace kh
