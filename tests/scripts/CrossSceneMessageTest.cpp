/*
 * Tests a keyed message store that outlives scene loads and carries values between maps. A message
 * is a key with an optional value, and a typed read gives a pointer that is null when the value is
 * absent or of another type. The tests follow messages through sending, replacing and removal,
 * then through a scene change that brings a second store, and last through a selective clearing.
 */
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Lumbo/PondMapMessages.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

using namespace engine;
using Rivadan::Gameplay::CrossSceneMessage;

TEST(CrossSceneMessage, SendReadReplaceAndRemove) {
    HeadlessDriver d;
    auto* m = GameObject::Create("Messages")->AddComponent<CrossSceneMessage>();
    EXPECT_TRUE(m->Messages().empty());
    m->Send("RideMotor");
    EXPECT_TRUE(m->HasMessage("RideMotor"));
    EXPECT_FALSE(m->GetMessage("RideMotor").has_value());
    m->Send("TimeOfDay", 7.5f);
    m->Send("TimeOfDay", 9.f);
    EXPECT_EQ(*m->GetMessageAs<float>("TimeOfDay"), 9.f);
    EXPECT_EQ(m->GetMessageAs<int>("TimeOfDay"), nullptr); // another type reads as nothing
    // Sending the key again without a value drops the old 9, so no stale number can be read, while
    // the key itself stays.
    m->Send("TimeOfDay");
    EXPECT_TRUE(m->HasMessage("TimeOfDay"));
    EXPECT_EQ(m->GetMessageAs<float>("TimeOfDay"), nullptr);
    m->TryRemove("Absent");
    m->TryRemove("RideMotor");
    // Three sends of this key have left one entry, because a repeated send replaces the message.
    EXPECT_EQ(m->Messages(), std::vector<std::string>{"TimeOfDay"});
    EXPECT_FALSE(m->GetMessage("Absent").has_value());
}

TEST(CrossSceneMessage, SurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    HeadlessDriver d;
    d.world().RegisterScene(0, "Boot",
                            [] { GameObject::Create("Messages")->AddComponent<CrossSceneMessage>(); });
    d.world().RegisterScene(1, "Map",
                            [] { GameObject::Create("Messages2")->AddComponent<CrossSceneMessage>(); });
    d.Load(0);
    auto* first = Instance::Get<CrossSceneMessage>();
    ASSERT_NE(first, nullptr);
    // The fisher belongs to the scene that is left, so the next load destroys it while the store
    // and the message about it stay.
    auto* fisher = GameObject::Create("Fisher");
    first->Send("Fishers", Handle<GameObject>(fisher));
    first->Send("LumboPos", true);
    d.world().LoadSceneNow(1);
    d.Frame();
    EXPECT_EQ(Instance::Get<CrossSceneMessage>(), first);
    EXPECT_EQ(d.world().Find("Messages2"), nullptr);
    EXPECT_TRUE(*first->GetMessageAs<bool>("LumboPos"));
    // A live object carried in a message reads as gone once its scene has destroyed it.
    EXPECT_FALSE(*first->GetMessageAs<Handle<GameObject>>("Fishers"));
}

TEST(CrossSceneMessage, TakingTheCloudDataDropsTheBikesCarriedPoseRidingFlagAndTheGiftBoxes) {
    HeadlessDriver d;
    auto* m = GameObject::Create("Messages")->AddComponent<CrossSceneMessage>();
    m->Send("RideMotor");
    m->Send("MotorPosition", 1);
    m->Send("MotorWayArrival", std::string("Points/ArriveFromLumbo"));
    m->Send("GiftSpawn1", std::vector<int>{2, 5});
    m->Send("TerpalTime", 3.f);
    // Five messages went in and four are counted as removed; TerpalTime belongs to none of the
    // cleared groups.
    EXPECT_EQ(PondMapMessages::Clear(*m), 4);
    EXPECT_EQ(m->Messages(), std::vector<std::string>{"TerpalTime"});
}
