// The chest display's stamp: given with the drops it is pressed over them
// (its mark, its text in its grade's colour); a later opening without one
// shows none.

#include <gtest/gtest.h>

#include <filesystem>

#include "PveWorld.h"
#include "TestPaths.h"
#include "app/base/QualitySystem.h"
#include "app/ports/rewards/ChestStamp.h"
#include "app/base/BagChestOpenPanel.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Sprite.h"

namespace kh::test {
namespace {

// Opens the chest display with a stamp and then again without one, and reads the result from the
// panel's own layout tree. stampPart looks the panel up afresh on each call and searches only the
// direct children of its "stamp" node, so null means no panel, no stamp node or no such child. The
// pointer it returns is borrowed from that tree, so the test uses what it got from the first
// opening only before the second.
engine::Node* stampPart(const std::string& name) {
    auto p = BagChestOpenPanel::panel();
    auto stamp = p ? p->layout->findPath("stamp") : nullptr;
    if (!stamp) return nullptr;
    for (const auto& c : stamp->getChildren())
        if (c->getName() == name) return c.get();
    return nullptr;
}

TEST(BagChestOpenStamp, AStampGivenWithTheDropsIsPressedOverThemAndGoesWithTheNextOpening) {
    PveWorld w;
    // The stamp's mark in an atlas of the test's own.
    w.tmp.write("res/stamp.plist",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n"
                "<key>mark_orange.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string><key>offset</key>"
                "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>\n"
                "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer></dict>\n</dict>\n</plist>\n");
    // copy_file makes no folders, so res/ has to exist by now.
    std::filesystem::copy_file(std::string(sourceDir()) + "/tests/app/kit/data/atlas_texture.png", w.tmp.path() / "res/stamp.png");
    ASSERT_TRUE(w.engine->frames().addSpriteFramesWithFile((w.tmp.path() / "res/stamp.plist").string(),
                                                           (w.tmp.path() / "res/stamp.png").string()));
    std::vector<msg::DropData> drops(1);
    drops[0].set_type(32);
    drops[0].set_id(105);
    drops[0].set_count(1);
    // The picture is asked for as "panel_x/mark_orange", while the atlas above registers its frame
    // as "mark_orange.png".
    ASSERT_TRUE(BagChestOpenPanel::open(drops, 0, 23, ports::ChestStamp{"panel_x/mark_orange", "Top", 5}));
    // A cast of null gives null, so the one assert below covers both a missing part and one of
    // another type.
    auto* txt = dynamic_cast<engine::Label*>(stampPart("txt"));
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->getString(), "Top");
    EXPECT_EQ(txt->getColor(), *QualitySystem::getCCC3ByQuality(5));
    auto* mark = dynamic_cast<engine::Sprite*>(stampPart("mark"));
    ASSERT_TRUE(mark && mark->getSpriteFrame());
    // Looks for the bare name within the frame's name, so a folder or an extension around it does
    // not matter.
    EXPECT_NE(mark->getSpriteFrame()->name.find("mark_orange"), std::string::npos) << mark->getSpriteFrame()->name;

    ASSERT_TRUE(BagChestOpenPanel::open(drops, 0, 6));
    EXPECT_EQ(stampPart("txt"), nullptr) << "drops without a stamp show none";
    EXPECT_EQ(stampPart("mark"), nullptr);
}

}  // namespace
}  // namespace kh::test
