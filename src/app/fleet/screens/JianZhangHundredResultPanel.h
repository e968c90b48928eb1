#pragma once
// The result of a hundred recruitments: how many captains are new and how
// many the player already owned, then one line a kind of captain with its
// count and what the draws gave (the captain, the pieces the held ones
// turned into; the best quality first, then the most recruited), twelve
// lines and a line for the kinds beyond them. Its confirmation leads back
// to the shop.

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

    // The line of one kind: "Admiral Hale (14 drawn): New; 13 owned: Admiral Hale Piece x390 instead".
    static std::string lineOf(const Kind& k);

private:
    void draw();
    std::vector<Kind> kinds_;
    int newTotal_ = 0, ownedTotal_ = 0;
};

}  // namespace kh
