// The oil supply screen's results, heard by the campaign's own family: an
// oil purchase and a claim of the centre's supply each tell the player in
// the shipped English.

#include "EnglishText.h"
#include "PveWorld.h"
#include "login.pb.h"

namespace kh::test {
namespace {

TEST(OilSupplyReplies, APurchaseAndAClaimTellTheirResult) {
    struct Case {
        const char* type;
        const char* text;
        const char* toast;
    };
    const std::vector<Case> cases = {
        {"DseBuyOil", "res: 0", "Oil bought."},
        {"DseBuyOil", "res: 3", "The oil could not be bought."},
        {"DseGetCenterGold", "type: 3 result: 1", "There are no supplies to collect yet."},
        {"DseGetCenterGold", "type: 3 result: 0", "Supplies collected."},
    };
    for (const auto& c : cases) {
        PveWorld w;
        loadShippedTexts({"panel_oil_supply_"});
        const std::string type = c.type;
        if (type == "DseBuyOil") w.deliverText<msg::DseBuyOil>(c.text);
        else w.deliverText<msg::DseGetCenterGold>(c.text);
        EXPECT_EQ(w.toasts(), std::vector<std::string>{c.toast}) << c.type << " " << c.text;
    }
}

}  // namespace
}  // namespace kh::test
