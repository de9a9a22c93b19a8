/*
 * Checks that the game's sound and ads components are found through Instance under their framework
 * base types, the sound manager right at creation and the ads manager after a frame.
 */
#include "Scripts/Gameplay/AdsManager.h"
#include "Scripts/Gameplay/SoundManager.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ServiceShells, SoundManagerSetsItselfUpAtCreationUnderTheFrameworkName) {
    HeadlessDriver driver;
    auto* first = GameObject::Create("Sound")->AddComponent<Rivadan::Gameplay::SoundManager>();
    EXPECT_STREQ(first->TypeName(), "SoundManager");
    EXPECT_EQ(Instance::Get<AudioManager>(), first);
    ASSERT_NE(first->pool(), nullptr);
    Handle<AudioManager> second(
        GameObject::Create("Sound2")->AddComponent<Rivadan::Gameplay::SoundManager>());
    // The duplicate is gone once a frame has run. A Handle can still be tested then, where a raw
    // pointer would dangle.
    driver.Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(Instance::Get<AudioManager>(), first);
}

TEST(ServiceShells, AdsManagerIsFoundUnderTheFrameworkNameOnceStarted) {
    HeadlessDriver driver;
    driver.world().AddSystem<AdsClient>();
    auto* ads = GameObject::Create("Ads")->AddComponent<Rivadan::Gameplay::AdsManager>();
    EXPECT_STREQ(ads->TypeName(), "AdsManager");
    driver.Frame();
    EXPECT_EQ(Instance::Get<Velkor::Sauce::AdmobManager>(), ads);
}
