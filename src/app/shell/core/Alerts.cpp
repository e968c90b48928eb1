/*
 * Queues modal dialogs so that one is open at a time, and records toasts and dialogs in bounded
 * histories. A request always enters the waiting list first; showNext() moves the front one to the
 * open slot, records it and hands it to the view. Closing empties the slot and calls showNext()
 * again.
 */
#include "app/shell/core/Alerts.h"

#include "platform/Log.h"

namespace kh {

namespace {

template <class T>
void remember(std::vector<T>& history, T item) {
    // Drops the oldest entry before adding, so with 32 kept the 33rd pushes out the first.
    if (history.size() >= Alerts::kHistory) history.erase(history.begin());
    history.push_back(std::move(item));
}

}  // namespace

void Alerts::Wind_Words(const std::string& text) {
    noteToast(text);
    AlertView::get().toast(text);
}

void Alerts::noteToast(const std::string& text) {
    remember(toasts_, text);
    ++toastsShown_;
}

bool Alerts::openDialog(AlertRequest request) {
    if (request.title.empty()) request.title = "alert_title";
    ++dialogsAsked_;
    waiting_.push_back(std::move(request));
    if (open_) return false;
    showNext();
    return true;
}

void Alerts::showNext() {
    // Loops because a dialog the view fails to build leaves the slot empty, and the next one must
    // get its turn.
    while (!open_ && !waiting_.empty()) {
        open_ = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        // Copied field by field to leave out the callbacks and the picture, which the history
        // would otherwise keep alive.
        AlertRequest record;
        record.text = open_->text;
        record.okLabel = open_->okLabel;
        record.cancelLabel = open_->cancelLabel;
        record.title = open_->title;
        record.panelType = open_->panelType;
        record.placeholder = open_->placeholder;
        record.maxLength = open_->maxLength;
        record.keepOpen = open_->keepOpen;
        remember(dialogs_, std::move(record));
        if (!AlertView::get().openDialog(*open_)) {
            platform::logError("alert dialog could not be built, dropped: " + open_->text);
            open_.reset();
        }
    }
}

void Alerts::closeDialog() {
    if (!open_) return;
    // Emptied before the view is told, so a nested closeDialog() returns at once.
    open_.reset();
    AlertView::get().closeDialog();
    showNext();
}

void Alerts::pressOk() {
    if (!open_) return;
    // Copied out because closing destroys the request. With A open and B waiting, pressing OK on A
    // shows B, then runs A's action; a dialog that action asks for waits behind B.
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
    openDialog(AlertRequest::buttons(text, "alert_ok", "alert_cancel", std::move(onOk)));
}

void Alerts::alertOK(const std::string& text, std::function<void()> onOk) {
    openDialog(AlertRequest::buttons(text, "alert_ok", "", std::move(onOk)));
}

void Alerts::alertCancel(const std::string& text) { openDialog(AlertRequest::buttons(text, "", "alert_cancel")); }

void Alerts::alertRestart(const std::string& text, std::function<void()> onRestart,
                          std::function<void()> onContinue) {
    openDialog(AlertRequest::buttons(text, "alert_restart", "alert_content", std::move(onRestart),
                                     std::move(onContinue)));
}

}  // namespace kh
