#pragma once
// The military Olympics (entry 93, from level 70): the main screen with the
// score, the coupons, the free attempts and the shop of the Olympics table
// (a row bought with coupons up to its daily limit: `DceOlympicOp` 4 with the
// row in `value` and the count in `buyno`); the ranking screen; the shooting
// screen of kind 0, 1 or 2 and the football screen, each firing one attempt
// (1 with the kind, 2 with 0). The reply of each operation opens its screen.

#include <vector>

#include "app/events/screens/GuildEventScreens.h"
#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class OlympicState : public Module<OlympicState> {
public:
    int score = 0, coupon = 0, freeShots = 0, freeFootball = 0;
    std::vector<msg::OlympicItem> items;
    std::vector<msg::OlympicPlayer> ranking;
    int rank = 0;
    int shootType = 0;
};

class OlympicPanel : public GuildEventScreen<OlympicPanel> {
public:
    static constexpr const char* kName = "OlympicPanel";
    static constexpr int kShoot = 1, kFootball = 2, kInfo = 3, kExchange = 4;
    static std::shared_ptr<OlympicPanel> open(const msg::DseOlympicOp& pkg);  // `new`
    // The shop rows and the coupons after an exchange.
    static void resetItemList(const google::protobuf::RepeatedPtrField<msg::OlympicItem>& items, int coupon);
    GuildEventView view() const;
};

class OlympickRankPanel : public GuildEventScreen<OlympickRankPanel> {
public:
    static constexpr const char* kName = "OlympickRankPanel";
    static std::shared_ptr<OlympickRankPanel> open(const google::protobuf::RepeatedPtrField<msg::OlympicPlayer>& list,
                                                   int rank);  // `new`
    GuildEventView view() const;
};

class OlympicShootPanel : public GuildEventScreen<OlympicShootPanel> {
public:
    static constexpr const char* kName = "OlympicShootPanel";
    static constexpr int kKinds = 3;
    static std::shared_ptr<OlympicShootPanel> open(int type);  // `new`
    GuildEventView view() const;
};

class OlympicFootballPanel : public GuildEventScreen<OlympicFootballPanel> {
public:
    static constexpr const char* kName = "OlympicFootballPanel";
    static std::shared_ptr<OlympicFootballPanel> open();  // `new`
    GuildEventView view() const;
};

void addOlympicScreens(ModuleSet& set);

}  // namespace kh
