#pragma once
// The screens of one owned captain (see EntryScreen), keyed by its id.

#include "app/fleet/screens/CaptainTexts.h"
#include "app/fleet/screens/EntryScreen.h"

namespace kh {

template <class Self>
class CaptainScreen : public EntryScreen<Self, int> {
public:
    int captain() const { return this->id_; }
    static const JianZhangOptData::Entry* lookup(int id) { return captaintext::owned(id); }
};

// A captain gained by a promotion, shown on its big card with its name and
// rank; its confirmation closes it.
template <class Self>
class CaptainGotScreen : public CaptainScreen<Self> {
public:
    static constexpr const char* kLayout = "jianzhang_get_panel";

    static std::shared_ptr<Self> open(int captainId) {
        auto p = CaptainScreen<Self>::openOn(kLayout, captainId, PANELTYPE_LVL_3);
        if (p) screen::onTap(p->layout.get(), "btn_ok", [] { ReplyScreen<Self>::close(); });
        return p;
    }
    void draw(const JianZhangOptData::Entry& e) { captaintext::namedCard(this->layout.get(), e); }
};

}  // namespace kh
