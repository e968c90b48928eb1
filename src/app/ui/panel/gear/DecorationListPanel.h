#pragma once
// The medal list: the player's medals eight a page with their names, levels
// and the ship each is fitted to. The list controller opens it with the
// medal list and the initial tab and refreshes it with every later list; the
// lock reply hands it its outcome.

#include "app/ui/panel/gear/GearListPanel.h"
#include "equipment.pb.h"

namespace kh {

class DecorationListPanel : public ReplyScreen<DecorationListPanel> {
public:
    static constexpr const char* kLayout = "decoration_list_panel";

    static std::shared_ptr<DecorationListPanel> open(const msg::SoulList& list, int tab);
    static void refresh(const msg::SoulList& list);
    // "panel_dec_lock_wind_" + code.
    static void lock_wind_word(int sucess);

    void closePanel() override;
    int tab() const { return tab_; }
    std::string panelName() const override { return "DecorationListPanel"; }

private:
    void draw();
    msg::SoulList list_;  // a copy: the reply object is reused
    GearRows rows_;
    int tab_ = 1;
};

}  // namespace kh
