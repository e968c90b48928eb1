#pragma once
// The gift items that let the player take one of several rewards: the bag
// opens the dialog of the gift's kind with the gift's item id and its
// choices; the choice goes out with the gift (DceUseSoulGift) after the
// dialog has recorded its kind as the one waiting (the medal screens'
// `spyOpenType`, which the reply reads), so the reply reaches it (selectResult;
// a success closes it). The medal gift offers medal kinds, the other three
// bag items.

#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh {

class MedalGiftDialog {
public:
    static constexpr const char* kLayout = "decoration_gift_panel";
    static constexpr const char* kCell = "decoration_select_item";
    virtual ~MedalGiftDialog() = default;

    int giftId = 0;
    std::vector<int> choices;
    int chosen = 0;  // 0 until the player taps one

    void choose(int choice);
    // Records the dialog's kind as the one waiting and sends the choice; a
    // toast when nothing is chosen.
    void confirm();

protected:
    virtual int kind() const = 0;
    virtual bool medals() const = 0;
    void draw(LayoutNode* root, int cells);
};

template <int Choices, int Kind, bool Medals, const char* Name>
class MedalGiftPanel : public ReplyScreen<MedalGiftPanel<Choices, Kind, Medals, Name>>, public MedalGiftDialog {
    using Base = ReplyScreen<MedalGiftPanel<Choices, Kind, Medals, Name>>;

public:
    static constexpr int kChoices = Choices;
    static constexpr int kKind = Kind;

    // Opens on a gift and its choices (at most `Choices` are shown).
    static std::shared_ptr<MedalGiftPanel> open(int gift, std::vector<int> offered) {
        auto p = Base::build(kLayout);
        if (!p) return nullptr;
        p->giftId = gift;
        p->chosen = 0;
        p->choices = std::move(offered);
        if (p->choices.size() > static_cast<std::size_t>(Choices)) p->choices.resize(static_cast<std::size_t>(Choices));
        std::weak_ptr<MedalGiftPanel> weak = p;
        screen::onTap(p->layout.get(), "btn_ok", [weak] {
            if (auto s = weak.lock()) s->confirm();
        });
        p->redraw();
        return p;
    }
    // The gift's outcome: "panel_dec_gift_res_0" (and the dialog closes) or "_1".
    static void selectResult(bool res) {
        if (!Base::isOpen()) return;
        screen::toastCode("panel_dec_gift_res_", res ? 0 : 1);
        if (res) Base::close();
    }
    void redraw() { draw(this->layout.get(), Choices); }
    std::string panelName() const override { return Name; }

protected:
    int kind() const override { return Kind; }
    bool medals() const override { return Medals; }
};

inline constexpr char kDecoration14select1[] = "Decoration14select1";
inline constexpr char kSpyTwoSelectOne[] = "SpyTwoSelectOnePanel";
inline constexpr char kPromoteFiveSelectOne[] = "PromoteFiveSelectOnePanel";
inline constexpr char kPromoteSixSelectOne[] = "PromoteSixSelectOnePanel";

// The kinds the reply is routed by: 1 the medal gift, 2, 3 and 4 the others.
using Decoration14select1 = MedalGiftPanel<14, 1, true, kDecoration14select1>;
using SpyTwoSelectOnePanel = MedalGiftPanel<2, 2, false, kSpyTwoSelectOne>;
using PromoteFiveSelectOnePanel = MedalGiftPanel<5, 3, false, kPromoteFiveSelectOne>;
using PromoteSixSelectOnePanel = MedalGiftPanel<6, 4, false, kPromoteSixSelectOne>;

}  // namespace kh
