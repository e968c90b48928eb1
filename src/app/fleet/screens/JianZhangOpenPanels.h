#pragma once
// The results of one and of ten recruitments: the recruited captains on
// their cards, each marked when the player already owned it (the server then
// gives its pieces), the recruitment items of the kind still held, and a
// button that recruits as many again. Both lead back to the captain shop.
// A second open builds the screen afresh on the new reply.

#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "fleet.pb.h"

namespace kh {

class RecruitResult {
public:
    virtual ~RecruitResult() = default;
    std::vector<int> captains;  // template ids, in the reply's order
    std::vector<bool> owned;    // parallel: already owned before
    int kind = 0;               // the recruitment kind the reply answers

    // Recruits as many again of the same kind (see captainshop::tryRecruit).
    bool again(int times) const;
    // The pieces a captain held already turns into when drawn `times` more
    // ("Admiral Hale Piece x30"), or nothing where its row names none.
    static std::string turnedInto(int captainId, int times = 1);

protected:
    void take(const msg::DseRecruitCaptain& pkg);
    void draw(LayoutNode* root, int cards) const;
    static void drawItems(LayoutNode* root, int kind);
    // The card's line for a captain held already: the pieces it turned into.
    static std::string ownedText(int captainId);
};

template <int Cards, const char* Name, const char* Layout>
class RecruitResultPanel : public ReplyScreen<RecruitResultPanel<Cards, Name, Layout>>, public RecruitResult {
    using Base = ReplyScreen<RecruitResultPanel<Cards, Name, Layout>>;

public:
    static constexpr int kCards = Cards;

    static std::shared_ptr<RecruitResultPanel> open(const msg::DseRecruitCaptain& pkg);
    // Redraws the count of recruitment items; nothing while closed.
    static void RefreshDJItem() {
        Base::ifOpen([](RecruitResultPanel& p) { drawItems(p.layout.get(), p.kind); });
    }
    std::string panelName() const override { return Name; }
};

inline constexpr char kOpenOneName[] = "JianZhangOpenOnePanel";
inline constexpr char kOpenOneLayout[] = "jianzhang_open_one_panel";
inline constexpr char kOpenTenName[] = "JianZhangOpenTenPanel";
inline constexpr char kOpenTenLayout[] = "jianzhang_open_ten_panel";

using JianZhangOpenOnePanel = RecruitResultPanel<1, kOpenOneName, kOpenOneLayout>;
using JianZhangOpenTenPanel = RecruitResultPanel<10, kOpenTenName, kOpenTenLayout>;

// Back to the captain shop from a result.
void returnToCaptainShop();

template <int Cards, const char* Name, const char* Layout>
std::shared_ptr<RecruitResultPanel<Cards, Name, Layout>> RecruitResultPanel<Cards, Name, Layout>::open(
    const msg::DseRecruitCaptain& pkg) {
    Base::close();
    auto p = Base::build(Layout);
    if (!p) return nullptr;
    p->take(pkg);
    std::weak_ptr<RecruitResultPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_again", [weak] {
        if (auto s = weak.lock()) s->again(Cards);
    });
    screen::onTap(p->layout.get(), "btn_ok", [] {
        Base::close();
        returnToCaptainShop();
    });
    p->draw(p->layout.get(), Cards);
    return p;
}

}  // namespace kh
