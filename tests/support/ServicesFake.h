#pragma once
// A small fake of the player services (ports::Services) for the test worlds
// of features that open the chat, the recharge screen, the friends or the
// radio without building the services: it records each operation called on
// it in order ("name", or "name(a, b)" with its number and flag arguments, a
// message by its type) and answers from the values the test sets.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/Campaign.h"
#include "ChannelLog.h"
#include "ContractFake.h"
#include "app/ports/Activities.h"
#include "app/ports/Fleet.h"
#include "app/ports/Home.h"
#include "app/ports/Services.h"
#include "battle.pb.h"
#include "common.pb.h"
#include "login.pb.h"

namespace kh::test {

class ServicesFake : public ContractFake<ServicesFake, ports::Services> {
public:
    // The changes the services hear, among the calls.
    ServicesFake() {
        hear<ports::MarqueePassEnded>();
        hear<ports::MarqueeMissing>();
        hear<ports::HomeScreenCleared>();
        hear<ports::AlarmSettingsClosed>();
        hear<ports::ShopDiscountSwitched>();
        hear<ports::AlloysAutoResolved>();
        hear<ports::OceanCruiseUnderWay>([](const auto& e) { return std::tuple{e.seconds}; });
        hear<ports::RaceShipGuessPlaced>();
        hear<ports::OilFieldSweepRunning>([](const auto& e) { return std::tuple{e.seconds}; });
        hear<ports::NextFreeAircraftBuild>([](const auto& e) { return std::tuple{e.seconds}; });
    }
    // Binds the fake and stands in for the services' places (`places`).
    static ServicesFake& bindIn(ModuleSet& set) {
        auto& fake = ContractFake::bindIn(set);
        if (ports::Places::find() == nullptr) return fake;  // a world without the channels
        fake.places.standIn<ports::Recharge>()
            .standIn<ports::RechargeHint>()
            .standIn<ports::RechargeGivenWay>()
            .standIn<ports::FirstChargeNotice>()
            .standIn<ports::Chat>()
            .standIn<ports::ActiveGame>()
            .standIn<ports::MailGivenWay>()
            .standIn<ports::Friends>()
            .standIn<ports::GuildGivenWay>()
            .standIn<ports::Shop>()
            .standIn<ports::DailyDiscountRanking>()
            .standIn<ports::MarchDraw>()
            .standIn<ports::LevelUp>()
            .standIn<ports::GiftDrops>()
            .standIn<ports::ShipDetail>()
            .standIn<ports::GameShare>()
            .standIn<ports::ItemSource>();
        return fake;
    }
    // The services' places opened (the recharge screens, the chat, the
    // combat-mode hub, mail, friends, guild and shop screens, the level-up notice, an item's sources...).
    ChannelLog places;
    // What the reads answer.
    std::map<long long, long long> items;  // getItemCount, by item id
    int friendsGifts = 0, friendsDraws = 0;  // getGetFriendsNum, drawnum
    ports::DailyDiscountView dailyDiscount;  // getTttjData
    ports::AlarmSettings alarmSettings;      // getAlarmSettings
    std::string menuText;                    // getMenuText
    std::vector<msg::DseBroadcast> radios;   // the broadcasts handed to addRadio, in order
    // Runs at each call, after it is recorded (what a screen shows at that moment).
    std::function<void(const std::string& call)> whenCalled;

    std::string proposedName;  // proposeRoleName
    std::string proposeRoleName(int portrait) override {
        record("proposeRoleName", {portrait});
        return proposedName;
    }
    ports::AlarmSettings getAlarmSettings() override {
        record("getAlarmSettings");
        return alarmSettings;
    }
    long long getItemCount(long long id) override {
        record("getItemCount", {id});
        auto it = items.find(id);
        return it == items.end() ? 0 : it->second;
    }
    int getGetFriendsNum() override {
        record("getGetFriendsNum");
        return friendsGifts;
    }
    int drawnum() override {
        record("drawnum");
        return friendsDraws;
    }
    std::string getMenuText() override {
        record("getMenuText");
        return menuText;
    }
    void fill(msg::DseGuildTransformation&) override { record("fill"); }
    ports::DailyDiscountView getTttjData() override {
        record("getTttjData");
        return dailyDiscount;
    }

private:
    void record(const char* name, std::initializer_list<long long> args = {}) {
        note(name, args);
        if (whenCalled) whenCalled(calls.back());
    }
    // With each argument as a port call shows it (a message by its type, flags "true"/"false").
    template <class... A>
    void recordWith(const char* name, const A&... args) {
        note(name, args...);
        if (whenCalled) whenCalled(calls.back());
    }
};

}  // namespace kh::test
