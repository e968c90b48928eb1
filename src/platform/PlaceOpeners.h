#pragma once
// Registering the opener of a place (Places.h): the place's owner does it in
// its adder, and a test world stands in for an absent owner the same way. A
// place has one opener; a later registration replaces the earlier one (a log
// line).

#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/PlaceType.h"
#include "platform/ChannelMarks.h"

namespace kh::places {

namespace detail {
// Opens the place at the first pointer, writing its answer (if it has one) at
// the second.
using PlaceOpener = std::function<void(const void*, void*)>;
// Keeps `open` as the opener of `type` (Places.cpp).
void addPlaceOpener(const std::type_info& type, std::string_view name, PlaceOpener open);
}  // namespace detail

// Registers the opener of P.
template <PlaceType P>
void add(std::function<PlaceAnswerOf<P>(const P&)> open, const channels::Where& at = channels::Where()) {
    channels::taken<P, channels::Kind::Place, channels::Role::Register>(at);
    detail::addPlaceOpener(typeid(P), P::kPlace, [open = std::move(open)](const void* place, void* answer) {
        if constexpr (std::is_void_v<PlaceAnswerOf<P>>) {
            (void)answer;
            open(*static_cast<const P*>(place));
        } else {
            *static_cast<PlaceAnswerOf<P>*>(answer) = open(*static_cast<const P*>(place));
        }
    });
}

}  // namespace kh::places
