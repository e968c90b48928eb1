#pragma once
// What a ChannelLog's stand-ins for places do (ChannelLog.h): the opener each
// registers in the world's places, which records the open.

#include <functional>
#include <type_traits>
#include <utility>

#include "ChannelLog.h"
#include "app/ports/PlaceOpeners.h"

namespace kh::test {

template <class P>
ChannelLog& ChannelLog::standIn() {
    static_assert(ports::PlaceType<P>);
    if constexpr (std::is_void_v<ports::PlaceAnswerOf<P>>) {
        ports::addPlace<P>([this](const P& p) { note(P::kPlace, p); });
    } else {
        ports::addPlace<P>([this](const P& p) {
            note(P::kPlace, p);
            return ports::PlaceAnswerOf<P>{};
        });
    }
    return *this;
}

template <class P, class Answer>
ChannelLog& ChannelLog::standIn(Answer answer) {
    static_assert(ports::PlaceType<P> && !std::is_void_v<ports::PlaceAnswerOf<P>>);
    std::function<ports::PlaceAnswerOf<P>(const P&)> answers = std::move(answer);
    ports::addPlace<P>([this, answers = std::move(answers)](const P& p) {
        note(P::kPlace, p);
        return answers ? answers(p) : ports::PlaceAnswerOf<P>{};
    });
    return *this;
}

}  // namespace kh::test
