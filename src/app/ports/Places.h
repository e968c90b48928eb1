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
//     ports::addPlace<DockTab>([](const DockTab& p) { DockPanel::open(p.tab); });
//     // any feature:
//     ports::open(DockTab{.tab = 4});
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
//     ports::addPlace<PackChoice>([](const PackChoice& p) { return PackPanel::open(p.itemId); });
//     if (ports::open(PackChoice{.itemId = id})) return;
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
// The registry is a module added with the ports (`addPortModules`), before
// every feature, so it outlives every opener. What it keeps and how it reports
// a replaced or a missing opener is in Places.cpp: this header is included by
// every screen that opens a place, and an edit of the registry then rebuilds
// only the registry.

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/Channels.h"
#include "platform/ModuleSet.h"

namespace kh::ports {

template <class P>
concept PlaceType = requires {
    { P::kPlace } -> std::convertible_to<std::string_view>;
};

// What opening P answers: P::Answer, or nothing.
template <class P>
struct PlaceAnswer {
    using type = void;
};
template <class P>
    requires requires { typename P::Answer; }
struct PlaceAnswer<P> {
    using type = typename P::Answer;
};
template <class P>
using PlaceAnswerOf = typename PlaceAnswer<P>::type;

class Places : public Module<Places> {
public:
    Places();
    ~Places();
    Places(const Places&) = delete;
    Places& operator=(const Places&) = delete;

    template <PlaceType P>
    void add(std::function<PlaceAnswerOf<P>(const P&)> open,
             const channels::Where& at = channels::Where()) {
        channels::taken<P, channels::Kind::Place, channels::Role::Register>(at);
        addOpener(typeid(P), P::kPlace, [open = std::move(open)](const void* place, void* answer) {
            if constexpr (std::is_void_v<PlaceAnswerOf<P>>) {
                (void)answer;
                open(*static_cast<const P*>(place));
            } else {
                *static_cast<PlaceAnswerOf<P>*>(answer) = open(*static_cast<const P*>(place));
            }
        });
    }
    template <PlaceType P>
    bool has() const {
        return hasOpener(typeid(P));
    }
    // Opens the place; a place with an answer answers it (its value-initialised
    // answer where nobody registered the place).
    template <PlaceType P>
    PlaceAnswerOf<P> open(const P& place, const channels::Where& at = channels::Where()) const {
        channels::taken<P, channels::Kind::Place, channels::Role::Open>(at);
        if constexpr (std::is_void_v<PlaceAnswerOf<P>>) {
            openWith(typeid(P), P::kPlace, &place, nullptr);
        } else {
            PlaceAnswerOf<P> answer{};
            openWith(typeid(P), P::kPlace, &place, &answer);
            return answer;
        }
    }

private:
    // Opens the place at the first pointer, writing its answer (if it has one)
    // at the second.
    using Opener = std::function<void(const void*, void*)>;
    void addOpener(std::type_index type, std::string_view name, Opener open);
    bool hasOpener(std::type_index type) const;
    // Runs the place's opener; a place nobody registered is reported as an
    // unbound call and leaves the answer as it was.
    void openWith(std::type_index type, std::string_view name, const void* place, void* answer) const;

    struct Openers;
    std::unique_ptr<Openers> openers_;
};

// Registers the opener of P (the owner, in its adder).
template <PlaceType P>
void addPlace(std::function<PlaceAnswerOf<P>(const P&)> open,
              const channels::Where& at = channels::Where()) {
    Places::instance().add<P>(std::move(open), at);
}

// Opens a place (any feature).
template <PlaceType P>
PlaceAnswerOf<P> open(const P& place, const channels::Where& at = channels::Where()) {
    return Places::instance().open(place, at);
}

}  // namespace kh::ports
