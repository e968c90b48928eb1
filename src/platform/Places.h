#pragma once
// "Open that": the places a feature sends the player to in another feature.
// The asker names a place and what it needs (a screen and its tab, a stage,
// an item) as a value; the feature that owns the place registers what opens
// it in its adder; neither names the other.
//
//     // in ports/<Owner>.h, beside the owner's contract:
//     struct DockTab {
//         static constexpr const char* kPlace = "DockTab";
//         int tab = 0;
//     };
//     // the owner's adder:
//     places::add<DockTab>([](const DockTab& p) { DockPanel::open(p.tab); });
//     // any feature:
//     places::open(DockTab{.tab = 4});
//
// A place is a type (a struct that names itself in `kPlace`), so the compiler
// checks every name and every field; its struct lives in its owner's ports
// header, where both sides may include it.
// A place whose asker needs to know whether it was opened (a pack's choice
// screen that takes the item, or leaves it to be used as it is) names the
// answer's type in `Answer`; its opener returns it, and `open` answers it:
//
//     struct PackChoice {
//         static constexpr const char* kPlace = "PackChoice";
//         using Answer = bool;
//         int itemId = 0;
//     };
//     places::add<PackChoice>([](const PackChoice& p) { return PackPanel::open(p.itemId); });
//     if (places::open(PackChoice{.itemId = id})) return;
//
// A place has one opener: a later registration replaces the earlier one
// (logged). Opening a place nobody registered is a wiring fault, reported as
// an unbound contract call is (platform/Contract.h: a test or development
// build stops, or the test world's UnboundCalls notes "Places.DockTab"; a
// release build logs it once and goes on).
//
// Where each place is registered and opened is written in the channels'
// book (platform/Channels.h), which a development start checks.
//
// The mechanism names no feature, so it is the platform's, beside the
// contracts' (Contract.h); the places themselves are declared by their
// owners in app/ports. This header is what opening needs, and every screen that opens a place
// includes it; an owner's adder registers with PlaceOpeners.h. The registry
// itself is a module added with the ports (`addPortModules`), before every
// feature, so it outlives every opener (PlaceRegistry.h); what it keeps and
// how it reports a replaced or a missing opener is in Places.cpp, so an edit
// of the registry rebuilds only the registry.

#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/PlaceType.h"
#include "platform/ChannelMarks.h"

namespace kh::places {

namespace detail {
// Runs the opener registered for `type`, which writes its answer (if the place
// has one) at `answer`; a place nobody registered is reported as an unbound
// call and leaves the answer as it was (Places.cpp).
void openPlace(const std::type_info& type, std::string_view name, const void* place, void* answer);
}  // namespace detail

// Opens a place (any feature); a place with an answer answers it (its
// value-initialised answer where nobody registered the place).
template <PlaceType P>
PlaceAnswerOf<P> open(const P& place, const channels::Where& at = channels::Where()) {
    channels::taken<P, channels::Kind::Place, channels::Role::Open>(at);
    if constexpr (std::is_void_v<PlaceAnswerOf<P>>) {
        detail::openPlace(typeid(P), P::kPlace, &place, nullptr);
    } else {
        PlaceAnswerOf<P> answer{};
        detail::openPlace(typeid(P), P::kPlace, &place, &answer);
        return answer;
    }
}

}  // namespace kh::places
