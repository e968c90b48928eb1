#include "app/ports/Places.h"

#include <string>
#include <unordered_map>

#include "platform/Contract.h"
#include "platform/Log.h"

namespace kh::ports {

struct Places::Openers {
    std::unordered_map<std::type_index, Opener> byType;
};

Places::Places() : openers_(std::make_unique<Openers>()) {}

Places::~Places() = default;

void Places::addOpener(std::type_index type, std::string_view name, Opener open) {
    auto& slot = openers_->byType[type];
    if (slot) platform::logWarning("Places: a second opener of " + std::string(name) + " replaces the first");
    slot = std::move(open);
}

bool Places::hasOpener(std::type_index type) const { return openers_->byType.contains(type); }

void Places::openWith(std::type_index type, std::string_view name, const void* place, void* answer) const {
    auto it = openers_->byType.find(type);
    if (it == openers_->byType.end()) {
        kh::detail::unboundCall("Places", name);
        return;
    }
    it->second(place, answer);
}

}  // namespace kh::ports
