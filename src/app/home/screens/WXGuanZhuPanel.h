#pragma once
// The follow-reward screen: the follow reward and its claim button; a
// successful claim of type 2 closes it.

#include "app/base/ReplyScreen.h"

namespace kh {

class WXGuanZhuPanel : public ReplyScreen<WXGuanZhuPanel> {
public:
    static constexpr const char* kLayout = "wx_guanzhu_panel";
    static std::shared_ptr<WXGuanZhuPanel> open();
    std::string panelName() const override { return "WXGuanZhuPanel"; }
};

}  // namespace kh
