/*
 * Maps each place's type to one type-erased opener. Registration fills the map, and opening looks
 * the type up and passes the place and answer through as untyped pointers.
 */
#include "app/ports/PlaceRegistry.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "app/ports/Places.h"
#include "platform/Contract.h"
#include "platform/Log.h"

namespace kh::ports {

struct Places::Openers {
    std::unordered_map<std::type_index, detail::PlaceOpener> byType;
};

Places::Places() : openers_(std::make_unique<Openers>()) {}

// Defaulted here, where Openers is complete, because unique_ptr must be able to delete it.
Places::~Places() = default;

void Places::addOpener(std::type_index type, std::string_view name, detail::PlaceOpener open) {
    // Indexing creates an empty slot for a new type, so a filled slot means an earlier opener is
    // being replaced.
    auto& slot = openers_->byType[type];
    if (slot) platform::logWarning("Places: a second opener of " + std::string(name) + " replaces the first");
    slot = std::move(open);
}

bool Places::hasOpener(std::type_index type) const { return openers_->byType.contains(type); }

void Places::openWith(std::type_index type, std::string_view name, const void* place, void* answer) const {
    auto it = openers_->byType.find(type);
    if (it == openers_->byType.end()) {
        // The answer is not written on this path, so a bool answer that Places::open initialised
        // stays false.
        kh::detail::unboundCall("Places", name);
        return;
    }
    it->second(place, answer);
}

namespace detail {

void addPlaceOpener(const std::type_info& type, std::string_view name, PlaceOpener open) {
    Places::instance().addOpener(type, name, std::move(open));
}

void openPlace(const std::type_info& type, std::string_view name, const void* place, void* answer) {
    Places::instance().openWith(type, name, place, answer);
}

}  // namespace detail

}  // namespace kh::ports
