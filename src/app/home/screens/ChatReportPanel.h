#pragma once
// The complaint about a chat line, from the chat's player menu: the line and
// its sender, and one button per reason. A reason's button files the
// complaint about that line (the server's answer is a toast) and closes this
// screen and the menu beneath it.

#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class ChatReportPanel : public ReplyScreen<ChatReportPanel> {
public:
    static constexpr const char* kLayout = "chat_report_panel";
    // The reasons a complaint names: 1 abusive language, 2 advertising, 3 cheating.
    static constexpr int kReasons = 3;
    static std::shared_ptr<ChatReportPanel> open(const std::string& uid, const std::string& name,
                                                 const std::string& line);
    std::string panelName() const override { return "ChatReportPanel"; }
    // Files the complaint about the shown line for `reason` and closes.
    void file(int reason);

private:
    std::string uid_, name_, line_;
};

}  // namespace kh
