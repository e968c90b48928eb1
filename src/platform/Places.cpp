/*
 * Keeps one type-erased opener per place type and runs it on request. The free functions in detail
 * carry the calls of the header templates to the one Registry instance. Place and answer travel as
 * untyped pointers, so the type key is what makes sure an opener casts them back to the types they
 * came from.
 */
#include "platform/PlaceRegistry.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "platform/Places.h"
#include "platform/Contract.h"
#include "platform/Log.h"

namespace kh::places {

struct Registry::Openers {
    std::unordered_map<std::type_index, detail::PlaceOpener> byType;
};

Registry::Registry() : openers_(std::make_unique<Openers>()) {}

Registry::~Registry() = default;

void Registry::addOpener(std::type_index type, std::string_view name, detail::PlaceOpener open) {
    // operator[] makes an empty function for a new type, so a non-empty slot means an earlier
    // registration.
    auto& slot = openers_->byType[type];
    if (slot) platform::logWarning("Places: a second opener of " + std::string(name) + " replaces the first");
    slot = std::move(open);
}

bool Registry::hasOpener(std::type_index type) const { return openers_->byType.contains(type); }

void Registry::openWith(std::type_index type, std::string_view name, const void* place, void* answer) const {
    auto it = openers_->byType.find(type);
    if (it == openers_->byType.end()) {
        kh::detail::unboundCall("Places", name);
        return;
    }
    it->second(place, answer);
}

namespace detail {

void addPlaceOpener(const std::type_info& type, std::string_view name, PlaceOpener open) {
    Registry::instance().addOpener(type, name, std::move(open));
}

void openPlace(const std::type_info& type, std::string_view name, const void* place, void* answer) {
    Registry::instance().openWith(type, name, place, answer);
}

}  // namespace detail

}  // namespace kh::places
