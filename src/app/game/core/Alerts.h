#pragma once
// Toasts and modal dialogs as the lower layers (connection, handlers, requests,
// models) ask for them. The presentation kit shows them by installing a view;
// without one they are recorded, so that tests can see what the player would
// have been shown. Only one dialog is open at a time: while one is open, a
// second one is not shown.

#include <functional>
#include <optional>
#include <string>
#include <vector>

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
};

class Alerts : public Module<Alerts> {
public:
    struct View {
        std::function<void(const std::string& text)> toast;
        std::function<void(const AlertRequest&)> openDialog;
        std::function<void()> closeDialog;
    };
    void setView(View view) { view_ = std::move(view); }

    // A short text that rises and fades (`GlobalSystem.Wind_Words`).
    void Wind_Words(const std::string& text);
    // The dialog itself (`AlertFrame.new`); ignored while another dialog is open.
    bool openDialog(AlertRequest request);
    // Closes the open dialog and forgets its callbacks; nothing when none is open.
    void closeDialog();
    bool dialogOpen() const { return open_.has_value(); }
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

    const std::vector<std::string>& toasts() const { return toasts_; }
    const std::vector<AlertRequest>& dialogs() const { return dialogs_; }

private:
    View view_;
    std::optional<AlertRequest> open_;
    std::vector<std::string> toasts_;
    std::vector<AlertRequest> dialogs_;
};

}  // namespace kh
