/*
 * Gives the goods-type events common helpers over the switch models, the catalogue's red dots, the
 * loading frame and the request sender. The numeric parameters build on paraList, and nothing is
 * cached, so a changed switch record shows at the next call.
 */
#include "app/events/GoodsEventKit.h"

#include <algorithm>
#include <stdexcept>

#include "app/shell/core/LoadingFrame.h"
#include "app/shell/managers/ModelManager.h"
#include "app/ports/events/EventDotChanged.h"
#include "app/ports/activities/ActivityButtons.h"
#include "app/shell/managers/EventManager.h"

namespace kh::goodsevent {

std::vector<std::string> paraList(int modelId) {
    std::vector<std::string> out;
    const auto rec = ModelManager::instance().getModelDataByID(modelId);
    if (!rec) return out;
    std::string text = rec->para;
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }), text.end());
    if (text.empty()) return out;
    std::size_t start = 0;
    for (;;) {
        const auto bar = text.find('|', start);
        // Empty pieces are kept so that later positions do not shift: "5||7" gives "5", "" and
        // "7", and position 3 is still 7.
        out.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

long long paraInt(int modelId, int n) {
    const auto list = paraList(modelId);
    if (n < 1 || n > static_cast<int>(list.size())) return 0;
    const std::string& v = list[static_cast<std::size_t>(n - 1)];
    if (v.empty()) return 0;
    try {
        std::size_t used = 0;
        const long long out = std::stoll(v, &used);
        // The whole piece must be a number. For "12a" stoll reads 12 but uses 2 of 3 characters,
        // so the answer is 0; a value too large for long long throws and gives 0 as well.
        return used == v.size() ? out : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

bool isOnline(int modelId) {
    const auto model = ModelManager::instance().getModelByID(modelId);
    return model != nullptr && model->isOnline();
}

void setCatalogueDot(int entryId, bool on) { dispatchGameEvent(ports::EventDotChanged{entryId, on}); }

bool catalogueDot(int entryId) {
    return ports::ActivityButtons::get().getTipList(entryId);
}

void showNoImageFrame(int flag) {
    // Set before the frame is shown, so that it already carries this request's flag when it
    // appears.
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(flag);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
}

SocketSender* sender() { return SocketSender::find(); }

}  // namespace kh::goodsevent
