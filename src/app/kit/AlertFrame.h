#pragma once
// The small modal dialogs: AlertFrame (a question or notice with up to two
// buttons and an optional text entry), AlertFrameImg (the same with a
// picture), AlertComment (the store-rating prompt) and AlertShare (the
// share prompt). All are level-3 panels on "alert_frame", "alert_comment"
// and "alert_share" that an outside tap does not close.
//
// AlertFrame shows the dialogs of the shared queue of Alerts: one dialog is
// on screen at a time, and a dialog asked for meanwhile (by a screen, by
// GlobalSystem's shortcuts or by the lower layers) waits and is shown when
// the open one closes, in order, with its actions.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/core/Alerts.h"
#include "app/kit/BasePanel.h"
#include "platform/ModuleSet.h"

namespace kh::engine {
class EditBox;
class Label;
}

namespace kh {

// What AlertFrame and AlertFrameImg share: the saved request, the title,
// message and button groups of "alert_frame", and the press and close rules
// of a dialog shown for the Alerts queue.
class AlertDialog : public BasePanel {
public:
    void closePanel() override;
    // Presses a button as a tap would (tests and the tutorial).
    void pressOk() { press(true); }
    void pressCancel() { press(false); }

protected:
    // Title, message and the button groups by the captions given.
    void fillFrame();
    void press(bool ok);
    // Empties the class's `panel` slot when it holds this dialog.
    virtual void leaveSlot() = 0;
    // Builds the dialog of `request` for `Self`; nothing while one is open.
    template <class Self>
    static std::shared_ptr<Self> build(const AlertRequest& request, const std::vector<std::string>* atlases);

    AlertRequest data_;
    bool queued_ = false;  // shown for the Alerts queue
    friend class AlertFrame;
};

class AlertFrame : public AlertDialog {
public:
    // `new` of AlertFrame: message, OK text, cancel text, OK action, cancel
    // action, title (default: the text of "alert_title"), level (not used),
    // entry placeholder, largest entry length, keep-open flag.
    static void open(const std::string& message, const std::string& okText = "", const std::string& cancelText = "",
                     std::function<void()> onOk = nullptr, std::function<void()> onCancel = nullptr,
                     const std::string& title = "", int level = 0, const std::string& placeholder = "",
                     int maxLength = 0, bool keepOpen = false);
    static void close();
    static std::optional<std::string> getEditContent();
    static std::shared_ptr<AlertFrame> current();

    void initPanel();
    void initEditBox();
    std::string panelName() const override { return "AlertFrame"; }
    engine::EditBox* editBox() const { return edit_.get(); }

private:
    friend class AlertFrameView;
    static bool show(const AlertRequest& request);
    // The queue's dialog, with or without a picture; and its closing by the
    // queue, which is not reported back to it.
    static bool showQueued(const AlertRequest& request);
    static void closeQueued();
    void leaveSlot() override;
    std::shared_ptr<engine::EditBox> edit_;
};

// The same dialog with a picture. Its requests wait in the same queue as
// AlertFrame's: one dialog is on screen at a time.
class AlertFrameImg : public AlertDialog {
public:
    static void open(const std::string& message, const std::string& okText, const std::string& cancelText,
                     std::function<void()> onOk, std::function<void()> onCancel, const std::string& title,
                     engine::Node::Ptr image);
    static void close();
    static std::shared_ptr<AlertFrameImg> current();
    void initPanel();
    std::string panelName() const override { return "AlertFrameImg"; }

private:
    friend class AlertFrame;
    static bool show(const AlertRequest& request);
    void leaveSlot() override;
};

class AlertComment : public BasePanel {
public:
    // The blueprint card's background frame of a quality, 1 to 5 (empty for
    // another), and the ship-type icon of a ship type (none below 1).
    static std::string cardFrame(int quality);
    static engine::Node::Ptr shipTypeIcon(int shipType);
    static void open();
    static std::shared_ptr<AlertComment> current();
    void closePanel() override;
    void initPanel();
    std::string panelName() const override { return "AlertComment"; }

private:
    void fillCard();
};

class AlertShare : public BasePanel {
public:
    static void open();
    static std::shared_ptr<AlertShare> current();
    void closePanel() override;
    void initPanel();
    std::string panelName() const override { return "AlertShare"; }
};

// Draws the Alerts queue: its dialogs with AlertFrame and AlertFrameImg, its
// toasts with GlobalSystem's rising text. Added and bound with the kit's
// alert modules (`set.addContract<AlertView, AlertFrameView>()`).
class AlertFrameView : public Module<AlertFrameView>, public AlertView {
public:
    void toast(const std::string& text) override;
    bool openDialog(const AlertRequest& request) override { return AlertFrame::showQueued(request); }
    void closeDialog() override { AlertFrame::closeQueued(); }
};

// The saved data of the alert frames.
class AlertFrameData : public Module<AlertFrameData> {
public:
    std::optional<std::string> entered;  // getEditContent
};

}  // namespace kh
