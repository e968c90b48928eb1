#pragma once
// The result of a hundred recruitments: how many captains are new and how
// many the player already owned, then one line a kind of captain with its
// count (the best quality first, then the most recruited), twelve lines and
// a line for the kinds beyond them. Its confirmation leads back to the shop.

#include <vector>

#include "app/base/ReplyScreen.h"
#include "fleet.pb.h"

namespace kh {

class JianZhangHundredResultPanel : public ReplyScreen<JianZhangHundredResultPanel> {
public:
    static constexpr const char* kLayout = "jianzhang_hundred_result_panel";
    static constexpr int kLines = 12;

    struct Kind {
        int captain = 0;
        int count = 0;
        int newCount = 0;  // of them, recruited while not owned
        bool operator==(const Kind&) const = default;
    };

    static std::shared_ptr<JianZhangHundredResultPanel> open(const msg::DseRecruitCaptain& pkg);
    // The recruited captains by kind, in the order the lines show them.
    static std::vector<Kind> kinds(const msg::DseRecruitCaptain& pkg);

    const std::vector<Kind>& shown() const { return kinds_; }
    std::string panelName() const override { return "JianZhangHundredResultPanel"; }

private:
    void draw();
    std::vector<Kind> kinds_;
    int newTotal_ = 0, ownedTotal_ = 0;
};

}  // namespace kh
