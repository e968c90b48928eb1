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

#include "app/game/core/Alerts.h"
#include "app/ui/BasePanel.h"
#include "platform/ModuleSet.h"

namespace kh::engine {
class EditBox;
class Label;
}

namespace kh {

class AlertFrame : public BasePanel {
public:
    // `new` of AlertFrame: message, OK text, cancel text, OK action, cancel
    // action, title (default: the text of "alert_title"), level (not used),
    // entry placeholder, largest entry length, keep-open flag.
    static void open(const std::string& message, const std::string& okText = "", const std::string& cancelText = "",
                     std::function<void()> onOk = nullptr, std::function<void()> onCancel = nullptr,
                     const std::string& title = "", int level = 0, const std::string& placeholder = "",
                     int maxLength = 0, bool keepOpen = false);
    static void close();
    static void clearDate();
    static std::optional<std::string> getEditContent();
    static std::shared_ptr<AlertFrame> current();

    // Makes Alerts draw its dialogs with AlertFrame (and its toasts with
    // GlobalSystem.Wind_Words); the application calls it once the kit's
    // modules are in the set.
    static void installView();

    void closePanel() override;
    void initPanel();
    void initEditBox();
    std::string panelName() const override { return "AlertFrame"; }

    // Presses a button as a tap would (tests and the tutorial).
    void pressOk();
    void pressCancel();
    engine::EditBox* editBox() const { return edit_.get(); }

private:
    static void show(const AlertRequest& request);
    void press(bool ok);
    AlertRequest data_;
    std::shared_ptr<engine::EditBox> edit_;
    bool queued_ = false;  // shown for the Alerts queue
};

class AlertFrameImg : public BasePanel {
public:
    static void open(const std::string& message, const std::string& okText, const std::string& cancelText,
                     std::function<void()> onOk, std::function<void()> onCancel, const std::string& title,
                     engine::Node::Ptr image);
    static void close();
    static void clearDate();
    static std::shared_ptr<AlertFrameImg> current();
    void closePanel() override;
    void initPanel();
    std::string panelName() const override { return "AlertFrameImg"; }
    void press(bool ok);

private:
    AlertRequest data_;
    engine::Node::Ptr image_;
};

class AlertComment : public BasePanel {
public:
    struct Hooks {
        // The blueprint 32 card: name, quality, ship id and type (from the
        // blueprint table), the ship picture and the detail panel.
        std::function<void(engine::Node& card, engine::Node& shipBox, engine::Node& shipType, engine::Label* name)>
            fillCard;
        std::function<void()> requestCommentReward;
        std::function<void(bool)> setLevelUpSwallow;
    };
    static void open();
    static std::shared_ptr<AlertComment> current();
    void closePanel() override;
    void initPanel();
    std::string panelName() const override { return "AlertComment"; }
};

class AlertShare : public BasePanel {
public:
    static void open();
    static std::shared_ptr<AlertShare> current();
    void closePanel() override;
    void initPanel();
    std::string panelName() const override { return "AlertShare"; }
};

// The saved data of the alert frames and the hooks of the two prompts.
class AlertFrameData : public Module<AlertFrameData> {
public:
    std::optional<std::string> entered;  // getEditContent
    AlertComment::Hooks comment;
    std::function<void()> toShare;  // ToShare of the share service
};

}  // namespace kh
