#include "app/events/EventCatalogue.h"

#include "app/events/EventModules.h"
#include <string>

#include "platform/Log.h"

namespace kh {

bool EventCatalogue::open(int id) const {
    auto it = entries_.find(id);
    if (it == entries_.end() || !it->second.open) return false;
    it->second.open();
    return true;
}

std::optional<ports::ActivityEventFace> EventCatalogue::face(int id) const {
    auto it = entries_.find(id);
    if (it == entries_.end() || !it->second.face) return std::nullopt;
    return it->second.face();
}

void addEventCatalogueModules(ModuleSet& set) {
    auto& catalogue = set.add<EventCatalogue>();
    auto& opener = ports::events().ActivityEventOpener;
    opener.open.bind([&catalogue](int id) {
        if (!catalogue.open(id)) platform::logInfo("no event behind activity entry " + std::to_string(id));
    });
    opener.face.bind([&catalogue](int id) { return catalogue.face(id); });
    addEventTickRows();
}

}  // namespace kh
