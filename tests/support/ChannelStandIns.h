#pragma once
// What a ChannelLog's stand-ins for places do (ChannelLog.h): the opener each
// registers in the world's places, which records the open.

#include <functional>
#include <type_traits>
#include <utility>

#include "ChannelLog.h"
#include "platform/PlaceOpeners.h"

namespace kh::test {

template <class P>
ChannelLog& ChannelLog::standIn() {
    static_assert(places::PlaceType<P>);
    if constexpr (std::is_void_v<places::PlaceAnswerOf<P>>) {
        places::add<P>([this](const P& p) { note(P::kPlace, p); });
    } else {
        places::add<P>([this](const P& p) {
            note(P::kPlace, p);
            return places::PlaceAnswerOf<P>{};
        });
    }
    return *this;
}

template <class P, class Answer>
ChannelLog& ChannelLog::standIn(Answer answer) {
    static_assert(places::PlaceType<P> && !std::is_void_v<places::PlaceAnswerOf<P>>);
    std::function<places::PlaceAnswerOf<P>(const P&)> answers = std::move(answer);
    places::add<P>([this, answers = std::move(answers)](const P& p) {
        note(P::kPlace, p);
        return answers ? answers(p) : places::PlaceAnswerOf<P>{};
    });
    return *this;
}

}  // namespace kh::test
