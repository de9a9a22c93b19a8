/*
 * Checks the table of sound clips, its registration as audio clips, and the sound player object
 * built from a template. The clip registry is static and outlives a test, so the fixture empties
 * it before and after each one; otherwise clips left by one test could change the next. The last
 * test goes the whole way, from the template to a sound started in the audio system of a headless
 * world.
 */
#include "content/audio/SoundClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/audio/AudioManager.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace engine;

namespace {

class SoundClipsTest : public ::testing::Test {
protected:
    SoundClipsTest() { AudioClip::ClearRegistry(); }
    ~SoundClipsTest() override { AudioClip::ClearRegistry(); }
};

TEST_F(SoundClipsTest, TableHoldsEveryPlayedNameOnceWithALength) {
    std::set<std::string> names;
    for (const auto& e : content::SoundClipTable()) {
        // insert() reports false for a name already in the set, which is how a duplicate is
        // caught.
        EXPECT_TRUE(names.insert(std::string(e.name)).second) << e.name;
        EXPECT_GT(e.seconds, 0.f) << e.name;
    }
    // Adding or removing a clip in the table means changing this count as well.
    EXPECT_EQ(names.size(), 19u);
    // The framework's own plays must find their clips.
    for (const char* played : {"Notif_Normal", "Notif_Warning", "Notif_Error", "Mission_New",
                               "Mission_Completed", "MoneyCollect_Multiple", "GoldCollect_Multiple"})
        EXPECT_TRUE(names.count(played)) << played;
}

TEST_F(SoundClipsTest, RegisteringKeepsClipsAlreadyThere) {
    // Registered first, with a length of its own. The pointer comparison proves that the same clip
    // object survives, and the loop leaves it out of the length check because it keeps its 9
    // seconds.
    auto real = AudioClip::Register("GiftOpen", 9.f);
    content::RegisterSoundClips();
    EXPECT_EQ(AudioClip::Get("GiftOpen"), real);
    for (const auto& e : content::SoundClipTable()) {
        auto clip = AudioClip::Get(e.name);
        ASSERT_NE(clip, nullptr) << e.name;
        if (e.name != "GiftOpen") {
            EXPECT_FLOAT_EQ(clip->length(), e.seconds);
        }
    }
}

TEST_F(SoundClipsTest, TemplateMakesTheRegisteredSoundPlayerWithEveryClip) {
    HeadlessDriver driver;
    GameObject* root = Instantiate(content::SoundPlayerTemplate());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "SoundManager");
    auto* player = Instance::Get<AudioManager>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject(), root);
    for (const auto& e : content::SoundClipTable())
        EXPECT_TRUE(player->HasClip(std::string(e.name))) << e.name;
    player->SetSoundVolume(1.f);
    AudioManager::Play("Fishing_Good");
    const auto& started = driver.world().GetSystem<AudioSystem>().Started();
    // Exactly one start also shows that building the player made no sound by itself.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].clip, "Fishing_Good");
}

} // namespace
