#pragma once
// Toasts and modal dialogs as the lower layers (connection, handlers, requests,
// models) ask for them. The presentation kit draws them as the bound AlertView;
// every toast and dialog is recorded either way, and without a view that is
// all that happens, so that tests of the lower layers see what the player
// would have been shown. Only one dialog is open at a time: a dialog asked for while
// another is open waits, and the waiting ones are shown in order as each
// closes, so that no request (a restart dialog after a failed reconnection)
// is lost with its actions.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Contract.h"
#include "platform/ModuleSet.h"

namespace kh {

struct AlertRequest {
    std::string text;
    std::string okLabel;      // "" when the dialog has no OK button
    std::string cancelLabel;  // "" when the dialog has no cancel button
    std::function<void()> onOk;
    std::function<void()> onCancel;
    std::string title;        // "" shows "alert_title"
    int panelType = 0;
    std::string placeholder;  // "" for no text entry
    int maxLength = 0;        // largest entry length
    bool keepOpen = false;    // the buttons run their action without closing
    // A picture for the image variant of the dialog (a display node of the
    // view's own type); the view keeps it alive until it shows the dialog.
    std::shared_ptr<void> picture;

    // A dialog with a text and its buttons ("" for a button it does not have).
    static AlertRequest buttons(std::string text, std::string okLabel, std::string cancelLabel,
                                std::function<void()> onOk = {}, std::function<void()> onCancel = {}) {
        AlertRequest r;
        r.text = std::move(text);
        r.okLabel = std::move(okLabel);
        r.cancelLabel = std::move(cancelLabel);
        r.onOk = std::move(onOk);
        r.onCancel = std::move(onCancel);
        return r;
    }
};

// What the queue needs of the view that draws it (the kit's alert frame binds
// it). The lower layers run without any view, so the least behaviour is the
// queue's own: nothing is drawn, a dialog counts as shown and stays open until
// it is pressed or closed. The wiring test checks that the client binds it.
struct AlertView : Contract<AlertView> {
    static constexpr const char* kContractName = "AlertView";

    virtual void toast(const std::string& /*text*/) {}
    // False when the dialog could not be built: the queue drops it (with a
    // log line) and shows the next one, so no later dialog is held up.
    virtual bool openDialog(const AlertRequest& /*request*/) { return true; }
    // The queue closed the open dialog.
    virtual void closeDialog() {}
};

class Alerts : public Module<Alerts> {
public:
    // A short text that rises and fades (`GlobalSystem.Wind_Words`).
    void Wind_Words(const std::string& text);
    // Records a toast that the kit draws itself (its coloured and direct
    // toasts), so that every toast shown is in one history; draws nothing.
    void noteToast(const std::string& text);
    // The dialog itself (`AlertFrame.new`); true when it is shown at once,
    // false when it waits behind the open one.
    bool openDialog(AlertRequest request);
    // Closes the open dialog and forgets its callbacks; nothing when none is open.
    void closeDialog();
    bool dialogOpen() const { return open_.has_value(); }
    std::size_t waiting() const { return waiting_.size(); }
    const std::optional<AlertRequest>& openRequest() const { return open_; }
    // Presses a button of the open dialog: it closes first, then its action runs.
    void pressOk();
    void pressCancel();

    void alertNormal(const std::string& text, std::function<void()> onOk);
    void alertOK(const std::string& text, std::function<void()> onOk);
    void alertCancel(const std::string& text);
    // The connection's restart dialog: "alert_restart" runs onRestart,
    // "alert_content" runs onContinue.
    void alertRestart(const std::string& text, std::function<void()> onRestart, std::function<void()> onContinue);

    // The latest toasts and dialogs shown (at most kHistory of each, oldest
    // first). A dialog's record keeps its texts and labels only: its actions
    // and picture are freed when it closes.
    static constexpr std::size_t kHistory = 32;
    const std::vector<std::string>& toasts() const { return toasts_; }
    // How many toasts were shown since the queue was made (the history above
    // keeps only the latest of them).
    std::size_t toastsShown() const { return toastsShown_; }
    const std::vector<AlertRequest>& dialogs() const { return dialogs_; }
    // How many dialogs were asked for since the queue was made (shown or waiting).
    std::size_t dialogsAsked() const { return dialogsAsked_; }

private:
    void showNext();

    std::optional<AlertRequest> open_;
    std::vector<AlertRequest> waiting_;
    std::vector<std::string> toasts_;
    std::size_t toastsShown_ = 0;
    std::size_t dialogsAsked_ = 0;
    std::vector<AlertRequest> dialogs_;
};

}  // namespace kh
