#pragma once
// The one recording stand-in of the channels between features: a test world
// that leaves a feature out stands in for the places it owns (the record
// of every place opened) and hears the events it would hear (the record of
// every event dispatched), by name in order and as the values themselves.
//
//     ChannelLog log;
//     log.standIn<ports::RewardDisplay>().hear<ports::RechargePointsGaveWay>();
//     ...
//     EXPECT_EQ(log.names(), (std::vector<std::string>{"RewardDisplay", "RechargePointsGaveWay"}));
//     EXPECT_EQ(log.of<ports::RewardDisplay>().size(), 1u);
//
// A place nobody stands in for still fails loudly (platform/Places.h). A value
// is a copy made when it was opened or heard: a pointer it carries (a reply)
// is valid only while that reply is, so read it before the next message.

#include <any>
#include <functional>
#include <type_traits>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "app/shell/managers/EventManager.h"

namespace kh::test {

class ChannelLog {
public:
    // Opens of P are recorded (the world holds no owner of P). A place with
    // an answer answers what `answer` gives for it (its value-initialised
    // answer without one). Defined in ChannelStandIns.h, which a source that
    // stands in for a place includes: a source that only reads the log does
    // not compile the places' registry.
    template <class P>
    ChannelLog& standIn();
    template <class P, class Answer>
    ChannelLog& standIn(Answer answer);
    // Dispatches of E are recorded.
    template <GameEvent E>
    ChannelLog& hear() {
        listen<E>(heard_, [this](const E& e) { note(E::kName, e); });
        return *this;
    }

    const std::vector<std::string>& names() const { return names_; }
    // The places of type T opened, or the events of type T heard, in order.
    template <class T>
    std::vector<T> of() const {
        std::vector<T> out;
        for (const auto& [type, value] : values_)
            if (type == typeid(T)) out.push_back(std::any_cast<T>(value));
        return out;
    }
    void clear() {
        names_.clear();
        values_.clear();
    }

private:
    template <class T>
    void note(const char* name, const T& value) {
        names_.emplace_back(name);
        values_.emplace_back(typeid(T), std::any(value));
    }

    std::vector<std::string> names_;
    std::vector<std::pair<std::type_index, std::any>> values_;
    std::vector<Subscription> heard_;
};

}  // namespace kh::test
