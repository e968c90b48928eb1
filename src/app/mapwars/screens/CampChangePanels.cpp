/*
 * Runs the camp change in two steps, each ending in a request to the server. A tap on a camp
 * stores it in the panel and sends kind 2; ShowPart later reads that stored camp to open the
 * portrait choice, whose taps send kind 3 with a portrait id.
 */
#include "app/mapwars/screens/CampChangePanels.h"

#include "app/requests/SocketSender.h"

namespace kh {

namespace {
constexpr int kChangeCamp = 2, kChangeCampHead = 3;

void askCampChange(int kind, int id) {
    SocketSender::instance().DceChangeCamp(kind, id);
}
}  // namespace

std::shared_ptr<ChangeCampPanel> ChangeCampPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->camp = 0;
    // The tap handlers hold the panel weakly, since a shared pointer inside its own layout would
    // keep it alive.
    std::weak_ptr<ChangeCampPanel> weak = p;
    for (int c = 1; c <= 3; ++c)
        screen::onTap(p->layout.get(), "btn_camp_" + std::to_string(c), [weak, c] {
            auto s = weak.lock();
            if (!s) return;
            s->camp = c;
            askCampChange(kChangeCamp, c);
        });
    return p;
}

void ChangeCampPanel::ShowPart() {
    auto p = panel();
    if (!p || p->camp == 0) return;
    ChangeCampHeadPanel::open(p->camp);
}

std::shared_ptr<ChangeCampHeadPanel> ChangeCampHeadPanel::open(int camp) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->camp = camp;
    p->portraits.clear();
    // Camp 2, for example, gives 201, 202, 203 and 204.
    for (int i = 1; i <= kPortraits; ++i) p->portraits.push_back(camp * 100 + i);
    screen::label(p->layout.get(), "txt_camp", screen::text("panel_personinf_txt_camp_" + std::to_string(camp)));
    for (int i = 1; i <= kPortraits; ++i) {
        const int portrait = p->portraits[static_cast<std::size_t>(i - 1)];
        screen::onTap(p->layout.get(), "btn_head_" + std::to_string(i), [portrait] { askCampChange(kChangeCampHead, portrait); });
    }
    return p;
}

}  // namespace kh
