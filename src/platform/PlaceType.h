#pragma once
// What a place is (Places.h): a struct that names itself in `kPlace`, and
// what opening it answers (its `Answer`, or nothing). Both sides of a place,
// the opener's registration (PlaceOpeners.h) and the open (Places.h), are
// written in these terms.

#include <concepts>
#include <string_view>

namespace kh::places {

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

}  // namespace kh::places
