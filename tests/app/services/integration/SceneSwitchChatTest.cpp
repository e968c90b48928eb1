// The chat strip of the home port across scene switches, with the client's
// answer to what a switch asks of the chat: the strip goes with the home
// port's screen, so the screen of the next visit draws a strip of its own.

#include <gtest/gtest.h>

#include "../SocialWorld.h"
#include "app/base/SceneSystem.h"
#include "app/client/ClientSceneNeeds.h"
#include "app/services/NewChatSystem.h"

namespace kh::test {
namespace {

TEST(SceneSwitchChat, TheHomePortsScreenOfTheNextVisitShowsTheChatStrip) {
    SocialWorld w;
    w.modules->addContract<SceneNeeds, ClientSceneNeeds>();
    auto firstVisit = engine::Node::create();
    w.scene->addChild(firstVisit);
    NewChatSystem::instance().Init(firstVisit.get(), 1);
    ASSERT_EQ(firstVisit->getChildren().size(), 1u);

    SceneSystem::instance().initCampBattleScene();
    firstVisit->removeFromParent();  // the home port's screen went with the switch
    auto nextVisit = engine::Node::create();
    w.scene->addChild(nextVisit);
    NewChatSystem::instance().Init(nextVisit.get(), 1);
    ASSERT_EQ(nextVisit->getChildren().size(), 1u);
    EXPECT_TRUE(nextVisit->getChildren().front()->isVisible());
}

}  // namespace
}  // namespace kh::test
