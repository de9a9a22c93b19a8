// The clock and the weather on the real maps: the looks of each period on the pond grounds,
// the rain switched on in the settings and carried to the village with the hour, the bed,
// and the nightly show with a rocket lit by hand.
#include "PondMapFixture.h"
#include "Scripts/Controller/FirstPersonMotor.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/PlayerDoll.h"
#include "Scripts/Controller/ThirdPersonMotor.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Gameplay/Bed.h"
#include "Scripts/Gameplay/Clock.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Gameplay/DailyFireworks.h"
#include "Scripts/Gameplay/DayNightSystem.h"
#include "Scripts/Gameplay/Fireworks.h"
#include "Scripts/Gameplay/Rain.h"
#include "engine/data/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "framework/instance/Instance.h"

using namespace engine;

namespace {

struct DayNightMap : testing_support::PondMap {
    void SetUp() override { BootToPondMap(); }
    DayNightSystem* clock() { return Instance::Find<DayNightSystem>(); }
    template <class T> T* find() {
        for (GameObject* root : d->world().AllRoots())
            if (T* t = root->GetComponentInChildren<T>(true)) return t;
        return nullptr;
    }
    const Material& ground() {
        return *d->world().Find("Ground")->GetComponent<MeshRenderer>()->sharedMaterial();
    }
    // Lets the clock cross into the period of `hour` and its blend finish.
    void goTo(float hour) {
        clock()->SetHour(hour);
        d->Seconds(clock()->TimeChangeDuration + 0.2);
    }
};

} // namespace

TEST_F(DayNightMap, FourLooksAPlayerTellsApart) {
    DayNightSystem* c = clock();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->OneDayDuration, 24 * 60.f);
    EXPECT_TRUE(RenderSettings::fog);
    const Material& lamps =
        *d->world().Find("Lamps/LampPost/Lamp")->GetComponent<MeshRenderer>()->sharedMaterial();
    struct Seen {
        Color ground, horizon, sun, lamp;
    };
    std::vector<Seen> seen;
    const float hours[] = {7.f, 12.f, 16.5f, 21.f};
    const TimeOfDay periods[] = {TimeOfDay::Morning, TimeOfDay::Noon, TimeOfDay::AfterNoon, TimeOfDay::Night};
    for (int i = 0; i < 4; ++i) {
        goTo(hours[i] - 0.5f);
        goTo(hours[i]);
        EXPECT_EQ(c->CurrentTime, periods[i]) << hours[i];
        seen.push_back(
            {ground().drawnColor(), CurrentSky().horizon, Light::first()->color, lamps.drawnColor()});
    }
    auto brightness = [](Color x) { return x.r + x.g + x.b; };
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            EXPECT_NE(seen[i].horizon, seen[j].horizon) << i << " " << j;
            EXPECT_NE(seen[i].ground, seen[j].ground) << i << " " << j;
            EXPECT_NE(seen[i].sun, seen[j].sun) << i << " " << j;
        }
    EXPECT_LT(brightness(seen[3].ground), brightness(seen[1].ground)); // night is darker
    EXPECT_GT(seen[3].lamp.r, 1.f);                                    // the lamps glow at night
    EXPECT_LT(seen[1].lamp.r, 1.f);
    // The wall clock by the entrance shows the hour.
    auto* wall = find<::Clock>();
    ASSERT_NE(wall, nullptr);
    EXPECT_NEAR(wall->HourArrow->localEulerAngles().z, ::Clock::HourAngle(c->CurrentHour), 0.5f);
}

TEST_F(DayNightMap, RainFromTheSettingsCarriesToTheVillageWithTheHour) {
    Rain* rain = find<Rain>();
    ASSERT_NE(rain, nullptr);
    EXPECT_FALSE(rain->gameObject()->activeSelf()); // hidden until switched on
    ASSERT_TRUE(ui->Click("UI/Menus/SceneButtons/SettingsButton"));
    d->Frame();
    ASSERT_TRUE(ui->Click("UI/Menus/Settings/SettingsMenu/Window/Toolbar/Tab2"));
    d->Frame();
    ASSERT_TRUE(ui->Click("UI/Menus/Settings/SettingsMenu/Window/OtherPanel/Rain/Toggle"));
    d->Frame();
    ASSERT_TRUE(rain->gameObject()->activeInHierarchy());
    EXPECT_GT(rain->RainDelay, 100.f);
    // Switched on in this scene, the rain has not taken up a carried state: the village starts
    // its own dry spell, with rain shown from its settings' start.
    d->world().LoadSceneNow(content::KampungSceneIndex);
    d->Frames(3);
    Rain* village = find<Rain>();
    ASSERT_NE(village, nullptr);
    ASSERT_TRUE(village->gameObject()->activeInHierarchy());
    EXPECT_FALSE(village->Showering());
    village->RainDelay = 0.01f;
    d->Seconds(1.5);
    ASSERT_TRUE(village->Showering());
    EXPECT_TRUE(village->RainFX->isPlaying());
    EXPECT_GT(village->RainFX->particleCount(), 500);
    // It falls around the player.
    const Vector3 player = Instance::Find<PlayerController>()->transform()->position();
    EXPECT_NEAR(village->transform()->position().x, player.x, 0.5f);
    EXPECT_NEAR(village->transform()->position().z, player.z, 0.5f);
    const float left = village->RainTime;
    clock()->SetHour(13.25f);
    d->world().LoadSceneNow(content::LumboSceneIndex);
    d->Frames(3);
    Rain* back = find<Rain>();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->Showering()); // the shower goes on at once
    EXPECT_NEAR(back->RainTime, left, 0.5f);
    EXPECT_TRUE(back->RainFX->isPlaying());
    EXPECT_NEAR(clock()->CurrentHour, 13.25f, 0.05f);

    // Switched off during the shower: hidden at once, saved, and nothing carried on.
    ASSERT_TRUE(ui->Click("UI/Menus/SceneButtons/SettingsButton"));
    d->Frame();
    ASSERT_TRUE(ui->Click("UI/Menus/Settings/SettingsMenu/Window/Toolbar/Tab2"));
    d->Frame();
    ASSERT_TRUE(ui->Click("UI/Menus/Settings/SettingsMenu/Window/OtherPanel/Rain/Toggle"));
    d->Frame();
    EXPECT_FALSE(back->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Instance::Get<Velkor::Data::OtherData>()->Rain);
    EXPECT_NE(PrefStore::Main().GetString("OtherData").find("\"Rain\":false"), std::string::npos);
    EXPECT_FALSE(Instance::Get<Rivadan::Gameplay::CrossSceneMessage>()->HasMessage("Rain"));
}

TEST_F(DayNightMap, SleepingInTheHutWakesInTheNextPeriod) {
    Bed* bed = find<Bed>();
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->InteractLabel(), "Tidur");
    goTo(11.5f);
    ASSERT_EQ(clock()->CurrentTime, TimeOfDay::Noon);
    auto* player = Instance::Find<PlayerController>();
    bed->Interact();
    d->Frame();
    EXPECT_FALSE(player->transform()->parent()->gameObject()->activeSelf()); // the player lies down
    EXPECT_TRUE(bed->Doll->gameObject()->activeInHierarchy());
    EXPECT_EQ(Camera::main()->gameObject(), bed->Camera.Get());
    d->Seconds(12.2);
    EXPECT_EQ(clock()->CurrentTime, TimeOfDay::Night);
    EXPECT_NEAR(clock()->CurrentHour, clock()->NightTime, 0.05f);
    d->Seconds(6.2);
    EXPECT_TRUE(player->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(bed->Doll->gameObject()->activeInHierarchy());
    EXPECT_FALSE(player->Disabled);
    EXPECT_TRUE(d->world().transcript().Contains("wake Night 18.18"));
    EXPECT_TRUE(player->TPController->CanMove || player->FPController->CanMove);
}

TEST_F(DayNightMap, AScreenOpenedWhileAsleepKeepsTheControlsOnWaking) {
    Bed* bed = find<Bed>();
    ASSERT_NE(bed, nullptr);
    auto* player = Instance::Find<PlayerController>();
    bed->Interact();
    d->Seconds(13);
    ASSERT_TRUE(ui->Click("UI/Menus/SceneButtons/SettingsButton"));
    d->Seconds(6);
    EXPECT_TRUE(player->transform()->parent()->gameObject()->activeSelf()); // awake and standing
    EXPECT_FALSE(player->FPController->CanMove);
    EXPECT_FALSE(player->TPController->CanMove);
}

TEST_F(DayNightMap, TheNightlyShowAndARocketByHand) {
    auto* show = find<DailyFireworks>();
    ASSERT_NE(show, nullptr);
    ASSERT_EQ(show->Fireworks.size(), 3u);
    show->Fireworks[0]->Interact();
    EXPECT_EQ(show->Fireworks[0]->Launched(), 1);
    d->Seconds(2);
    EXPECT_EQ(show->Fireworks[0]->Burst(), 1); // the rocket bursts into sparks up there
    EXPECT_GT(show->Fireworks[0]->BurstFX->particleCount(), 50);
    goTo(21.f);
    d->Seconds(10.5);
    EXPECT_TRUE(show->Firing);
    d->Seconds(9);
    for (auto& f : show->Fireworks)
        EXPECT_GE(f->Launched(), 2);
}
