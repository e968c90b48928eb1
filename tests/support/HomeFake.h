#pragma once
// A stand-in for the home feature (ports::Home) in test worlds that leave
// the home port out: it keeps every call as text ("refreshEntry(\"topLeft/
// richang_btn\")", "onAward(true)"), in order, and has no chat node.

#include <string>
#include <vector>

#include "app/ports/Home.h"
#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::test {

class HomeFake final : public Module<HomeFake>, public ports::Home {
public:
    std::vector<std::string> calls;

    // Adds the fake to `set` and binds it as the home feature.
    static HomeFake& bindIn(ModuleSet& set) {
        auto& fake = set.add<HomeFake>();
        set.bind<ports::Home>(fake);
        return fake;
    }
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += (c == call || c.rfind(call + "(", 0) == 0) ? 1 : 0;
        return n;
    }
    bool has(const std::string& call) const { return count(call) > 0; }
    // The calls as a case table lists them beside the port calls ("Home.init").
    std::vector<std::string> named() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(std::string(kPrefix) + c);
        return out;
    }
    static constexpr const char* kPrefix = "Home.";

    void setOwnedPaperFirstFlag(bool on) override { note("setOwnedPaperFirstFlag", on); }
    void setOwnedCapFirstFlag(bool on) override { note("setOwnedCapFirstFlag", on); }
    void setOwnedMedalFirstFlag(bool on) override { note("setOwnedMedalFirstFlag", on); }
    void setOwnedJGFirstFlag(bool on) override { note("setOwnedJGFirstFlag", on); }
    void setOwnedFormationFirstFlag(bool on) override { note("setOwnedFormationFirstFlag", on); }
    void setJianZhangFirstFlag(bool on) override { note("setJianZhangFirstFlag", on); }
    void setTelentFirstFlag(bool on) override { note("setTelentFirstFlag", on); }
    void refreshEntry(const std::string& key) override { note("refreshEntry", key); }
    void showRadio(const ports::RadioMessage& m) override {
        note("showRadio", m.type);
        radios.push_back(m);
    }
    engine::Node* chatNode() override { return nullptr; }
    void initChat() override { note("initChat"); }
    void onAward(bool shown) override { note("onAward", shown); }
    void initZBIcon() override { note("initZBIcon"); }
    void refreshHeadAndCamp() override { note("refreshHeadAndCamp"); }
    void showBuildFlag() override { note("showBuildFlag"); }
    void init() override { note("init"); }
    void openPanel() override { note("openPanel"); }
    void UCExitGame(const std::string& text) override { note("UCExitGame", text); }
    void openChoosePerson(int camp) override { note("openChoosePerson", camp); }
    void openOldPlayerBack(int giftId, const std::vector<ports::GiftRow>& rows) override {
        note("openOldPlayerBack", giftId, rows);
        lastGifts = rows;
    }
    void closeOldPlayerBack() override { note("closeOldPlayerBack"); }

    std::vector<ports::GiftRow> lastGifts;  // the rows of the last come-back offer
    std::vector<ports::RadioMessage> radios;  // the broadcasts shown, in order

private:
    template <class... A>
    void note(const char* name, const A&... args) {
        calls.push_back(porttext::callText(name, args...));
    }
};

}  // namespace kh::test
