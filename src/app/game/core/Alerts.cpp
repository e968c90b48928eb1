/*
 * Records toasts and dialogs and passes them to the view's callbacks where these are set. open_
 * holds the single open dialog; the alert helpers go through openDialog, so a request made
 * meanwhile is neither shown nor recorded.
 */
#include "app/game/core/Alerts.h"

namespace kh {

void Alerts::Wind_Words(const std::string& text) {
    toasts_.push_back(text);
    if (view_.toast) view_.toast(text);
}

bool Alerts::openDialog(AlertRequest request) {
    if (open_) return false;
    if (request.title.empty()) request.title = "alert_title";
    // Copied before the move below empties request, and after the default title is filled in.
    dialogs_.push_back(request);
    open_ = std::move(request);
    if (view_.openDialog) view_.openDialog(*open_);
    return true;
}

void Alerts::closeDialog() {
    if (!open_) return;
    open_.reset();
    if (view_.closeDialog) view_.closeDialog();
}

void Alerts::pressOk() {
    if (!open_) return;
    // Copied out first, because closeDialog destroys the stored request. Running it after closing
    // lets the action open a dialog of its own.
    auto action = open_->onOk;
    closeDialog();
    if (action) action();
}

void Alerts::pressCancel() {
    if (!open_) return;
    auto action = open_->onCancel;
    closeDialog();
    if (action) action();
}

void Alerts::alertNormal(const std::string& text, std::function<void()> onOk) {
    openDialog({text, "alert_ok", "alert_cancel", std::move(onOk), nullptr, "", 0});
}

void Alerts::alertOK(const std::string& text, std::function<void()> onOk) {
    openDialog({text, "alert_ok", "", std::move(onOk), nullptr, "", 0});
}

void Alerts::alertRestart(const std::string& text, std::function<void()> onRestart,
                          std::function<void()> onContinue) {
    openDialog({text, "alert_restart", "alert_content", std::move(onRestart), std::move(onContinue), "", 0});
}

void Alerts::alertCancel(const std::string& text) { openDialog({text, "", "alert_cancel", nullptr, nullptr, "", 0}); }

}  // namespace kh
