/*
 * Looks up a switch's parameters, end time and state, raises the waiting frame, and turns prizes
 * into a chest window or a line of text. It keeps no state of its own: each lookup goes to the
 * shared managers again.
 */
#include "app/events/CardEventKit.h"

#include <algorithm>

#include "app/ports/rewards/ChestWindow.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/tables/TableEngine.h"
#include "app/shell/managers/ModelManager.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "platform/Places.h"

namespace kh::cardevent {

long long para(int switchId, int n) {
    if (n < 1) return 0;
    const auto rec = ModelManager::instance().getModelDataByID(switchId);
    if (!rec) return 0;
    std::string text = rec->para;
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    int pos = 1;
    std::size_t from = 0;
    // Each round skips one bar. With "10|20|30" and n 3, from moves 0, 3, 6, and the last part,
    // having no closing bar, runs to the end of the text. A list with fewer than n parts gives 0.
    while (pos < n) {
        const auto bar = text.find('|', from);
        if (bar == std::string::npos) return 0;
        from = bar + 1;
        ++pos;
    }
    const auto end = text.find('|', from);
    return library::toint(std::string_view(text).substr(from, end == std::string::npos ? std::string::npos : end - from));
}

long long endTime(int switchId) {
    const auto rec = ModelManager::instance().getModelDataByID(switchId);
    return rec ? rec->endTime : 0;
}

bool online(int switchId) {
    // A missing switch counts as off.
    const auto model = ModelManager::instance().getModelByID(switchId);
    return model && model->isOnline();
}

void noImageWait() {
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
}

long long gems() { return PlayerOptData::instance().getCash(); }
int level() { return PlayerOptData::instance().getLevel(); }

void chestRewards(const msg::DropList& drops, int source) {
    places::open(ports::ChestWindow{.drops = {drops.droplist().begin(), drops.droplist().end()}, .style = source});
}

std::string prizeText(const msg::DropData& drop) { return dropLine(drop.type(), drop.id(), drop.count()); }

}  // namespace kh::cardevent
