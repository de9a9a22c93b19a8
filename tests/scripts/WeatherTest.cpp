/*
 * Drives rain, fireworks and sleeping through a simulated world and checks timers, effects, sounds
 * and saved state after chosen stretches of game time. Each case builds its own MapWorld, fills in
 * the records and components it needs, then steps the driver 0.05 s a frame. Long random waits are
 * cut short by writing the components' public timers, after which just enough frames run to pass
 * the deadline. Settings in the shared OtherData record, such as the rain switch, are set before
 * the part that depends on them runs. Stretches of time mostly end just before or just after an
 * expected event, so changing a duration in the game code means recomputing them.
 */
#include "RecordFixture.h"
#include "Scripts/Controller/PlayerDoll.h"
#include "Scripts/Gameplay/Bed.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Gameplay/DailyFireworks.h"
#include "Scripts/Gameplay/DayNightSystem.h"
#include "Scripts/Gameplay/Fireworks.h"
#include "Scripts/Gameplay/Rain.h"
#include "Scripts/Gameplay/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/audio/AudioManager.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

using namespace engine;
using Rivadan::Gameplay::CrossSceneMessage;
using Velkor::Data::OtherData;

namespace {

// Members are destroyed in reverse order, so the driver goes first, then the records, then the
// store. Reordering the fields would break that.
struct MapWorld {
    // The records outlive the world, as the record set outlives every scene in the game.
    scriptstest::MemoryStore store;
    std::unique_ptr<Velkor::Data::GameData> records;
    HeadlessDriver d{0.05f};
    MapWorld() {
        // The store goes in before the record set is made and loaded, so that loading already
        // finds it in place.
        store.Install();
        records = scriptstest::MakeRecordSet();
        records->LoadAllData();
        GameObject::Create("Messages")->AddComponent<CrossSceneMessage>();
        GameObject::Create("Delay")->AddComponent<Delay>();
    }
    OtherData& other() { return records->GetData<OtherData>(); }
    // Dereferences the lookup directly, so it relies on the component the constructor created.
    CrossSceneMessage& messages() { return *Instance::Get<CrossSceneMessage>(); }
};

// A rain object as the maps have it: hidden, with its effect and a looping sound.
Rain* makeRain() {
    GameObject* g = GameObject::Create("Rain");
    // Hidden before the component is added, so that RainFX and RainSound are both set by the time
    // startRain activates the object.
    g->SetActive(false);
    auto* rain = g->AddComponent<Rain>();
    auto* fx = GameObject::Create("RainFX", g->transform())->AddComponent<ParticleSystem>();
    fx->playOnAwake = false;
    fx->emissionRate = 200;
    rain->RainFX = fx;
    auto* sound = GameObject::Create("RainSound", g->transform())->AddComponent<AudioSource>();
    sound->SetClip(AudioClip::Register("TestRain", 2.f));
    sound->SetLoop(true);
    sound->SetPlayOnAwake(false);
    rain->RainSound = sound;
    return rain;
}

// Switched on at a map's start, as the settings do.
Rain* startRain(MapWorld& w) {
    Rain* rain = makeRain();
    rain->gameObject()->SetActive(true);
    rain->CheckTurnOn();
    // This frame already counts against the timers, so callers see values up to one step below
    // what was drawn or carried over.
    w.d.Frame();
    return rain;
}

} // namespace

TEST(Rain, DrySpellsAndShowersFollowEachOtherWithTheirEffects) {
    MapWorld w;
    w.other().Rain = true;
    // A fixed seed makes the drawn lengths repeatable; the checks still accept a whole range
    // rather than one value.
    Random::InitState(3);
    Rain* rain = startRain(w);
    EXPECT_GE(rain->RainDelay, 119.f);
    EXPECT_LE(rain->RainDelay, 300.f);
    EXPECT_FALSE(rain->RainFX->isPlaying());
    rain->RainDelay = 0.1f;
    // Three frames make 0.15 s, enough to run out the 0.1 s left.
    w.d.Frames(3);
    ASSERT_TRUE(rain->Showering());
    EXPECT_GE(rain->RainTime, 59.f);
    EXPECT_LE(rain->RainTime, 300.f);
    EXPECT_TRUE(rain->RainFX->isPlaying());
    EXPECT_TRUE(rain->RainSound->isPlaying());
    EXPECT_LT(rain->RainSound->volume(), 0.5f); // fading in
    w.d.Seconds(1.1);
    EXPECT_FLOAT_EQ(rain->RainSound->volume(), 1.f);
    EXPECT_TRUE(w.d.world().transcript().Contains("rain-start"));
    rain->RainTime = 0.1f;
    w.d.Frames(3);
    EXPECT_FALSE(rain->Showering());
    // Asks about emission, not playing, since particles already in the air may outlive the end of
    // the shower.
    EXPECT_FALSE(rain->RainFX->isEmitting());
    EXPECT_TRUE(rain->RainSound->isPlaying()); // fading out
    w.d.Seconds(1.1);
    EXPECT_FALSE(rain->RainSound->isPlaying());
    // About 1.1 s of the new dry spell has passed during the fade, hence a lower bound one below
    // that of the first spell.
    EXPECT_GE(rain->RainDelay, 118.f);
    EXPECT_TRUE(w.d.world().transcript().Contains("rain-stop"));
}

TEST(Rain, StateCarriesToTheNextMapOnlyWithRainOn) {
    // A delay of -1 stands for a shower in progress, with time as its remainder. showerNext is not
    // read when rainOn is false, because the loop moves on before a second rain is made.
    struct Case {
        float delay, time;
        bool rainOn;
        bool showerNext;
    };
    const Case cases[] = {
        {-1.f, 40.f, true, true},   // a shower with 40 s left resumes at once
        {50.f, 80.f, true, false},  // a dry spell with 50 s left stays dry
        {70.f, 100.f, true, false}, // the first dry spell of a run: no rain
        {-1.f, 40.f, false, false}, // rain switched off: nothing is carried
    };
    for (const Case& k : cases) {
        // A fresh world for each case keeps a message left by one from reaching the next.
        MapWorld w;
        w.other().Rain = k.rainOn;
        Rain* rain = startRain(w);
        rain->RainDelay = k.delay;
        rain->RainTime = k.time;
        Destroy(rain->gameObject()); // the map unloads
        // The frame lets the destruction go through before the message is looked for.
        w.d.Frame();
        EXPECT_EQ(w.messages().HasMessage("Rain"), k.rainOn) << k.delay;
        if (!k.rainOn) continue;
        Rain* next = startRain(w);
        // The new rain takes the message as it starts, so a later map can't receive the same state
        // twice.
        EXPECT_FALSE(w.messages().HasMessage("Rain"));
        EXPECT_EQ(next->Showering(), k.showerNext) << k.delay;
        EXPECT_EQ(next->RainFX->isPlaying(), k.showerNext) << k.delay;
        if (k.showerNext) {
            // Of the 40 s carried over, 39 pass with the shower still on; 1.2 more make 40.2 and
            // end it.
            w.d.Seconds(39);
            EXPECT_TRUE(next->Showering());
            w.d.Seconds(1.2);
            EXPECT_FALSE(next->Showering());
        } else {
            // One frame has run in startRain, so 50 becomes about 49.95; the tolerance allows one
            // frame more or less.
            EXPECT_NEAR(next->RainDelay, k.delay - 0.05f, 0.06f);
        }
    }
}

TEST(Rain, HiddenAndShownAgainInAShowerShowsAtOnceAndFollowsTheVolume) {
    MapWorld w;
    w.other().Rain = true;
    Rivadan::Gameplay::SoundManager* audio = nullptr;
    w.d.Build(
        [&] { audio = GameObject::Create("SoundManager")->AddComponent<Rivadan::Gameplay::SoundManager>(); });
    audio->SetSoundVolume(0.5f);
    Rain* rain = startRain(w);
    rain->RainDelay = 0.01f;
    // The delay ends within the first frame, and the rest of the 1.5 s lets the fade reach the set
    // volume.
    w.d.Seconds(1.5);
    ASSERT_TRUE(rain->Showering());
    EXPECT_FLOAT_EQ(rain->RainSound->volume(), 0.5f);
    audio->SetSoundVolume(0.2f);
    // No frame runs between setting and reading, so the new volume has to reach a playing sound at
    // once.
    EXPECT_FLOAT_EQ(rain->RainSound->volume(), 0.2f);
    rain->gameObject()->SetActive(false); // the figure it hangs from is hidden
    w.d.Frame();
    EXPECT_FALSE(rain->RainFX->isPlaying());
    rain->gameObject()->SetActive(true);
    w.d.Frame();
    EXPECT_TRUE(rain->RainFX->isPlaying());
    EXPECT_TRUE(rain->RainSound->isPlaying());
    // In a dry spell, showing it again starts nothing.
    rain->RainTime = 0.01f;
    // Long enough for the shower to end and its sound to fade out, so that whatever plays
    // afterwards could only come from showing the object again.
    w.d.Seconds(1.5);
    rain->gameObject()->SetActive(false);
    rain->gameObject()->SetActive(true);
    w.d.Frame();
    EXPECT_FALSE(rain->RainFX->isPlaying());
    EXPECT_FALSE(rain->RainSound->isPlaying());
}

TEST(Fireworks, ShowWindowWrapsOnlyPastMidnight) {
    MapWorld w;
    auto* show = GameObject::Create("Show")->AddComponent<DailyFireworks>();
    struct Case {
        Vector2 window;
        float hour;
        bool inside;
    };
    // Both ends count as inside: 20 and 2 belong to 20-2. That window runs over midnight because
    // its start is the larger number, so 23.5 is in and 12 is out. For 18-22 an hour must satisfy
    // both ends, so 23 is out although it is past the start.
    const Case cases[] = {
        {{20, 2}, 20.f, true},  {{20, 2}, 2.f, true},    {{20, 2}, 23.5f, true}, {{20, 2}, 2.5f, false},
        {{20, 2}, 12.f, false}, {{18, 22}, 12.f, false}, {{18, 22}, 19.f, true}, {{18, 22}, 23.f, false},
    };
    for (const Case& k : cases) {
        show->ShowTime = k.window;
        EXPECT_EQ(show->InWindow(k.hour), k.inside) << k.window.x << "-" << k.window.y << " at " << k.hour;
    }
}

TEST(Fireworks, NightlyShowStartsAtACheckAndRunsToTheWindowsEnd) {
    MapWorld w;
    w.other().DailyFireworks = false;
    auto* clock = GameObject::Create("Clock")->AddComponent<DayNightSystem>();
    // With a day this long the clock practically stands still, and the hour changes only through
    // SetHour.
    clock->OneDayDuration = 1e9f;
    auto* show = GameObject::Create("Show")->AddComponent<DailyFireworks>();
    show->WorldTime = clock;
    std::vector<Fireworks*> launchers;
    for (int i = 0; i < 2; ++i) {
        auto* f = GameObject::Create("Launcher" + std::to_string(i))->AddComponent<Fireworks>();
        f->FireworkFX = GameObject::Create("FX", f->transform())->AddComponent<ParticleSystem>();
        f->FireworkFX->playOnAwake = false;
        f->FireworkFX->emissionRate = 0;
        f->FireworkFX->startLifetime = 1.f;
        launchers.push_back(f);
        show->Fireworks.emplace_back(f);
    }
    w.d.Frame();
    clock->SetHour(23.f);
    w.d.Seconds(10.5);
    EXPECT_FALSE(show->Firing); // the switch is off
    w.other().DailyFireworks = true;
    // Together with the 10.5 s before, this makes just over 20 s, which takes in the second check
    // but not a third.
    w.d.Seconds(9.6);
    EXPECT_TRUE(show->Firing); // the next 10-second check
    EXPECT_TRUE(launchers[0]->BurstActive);
    EXPECT_TRUE(w.d.world().transcript().Contains("fireworks-start 23"));
    w.other().DailyFireworks = false; // switching off during a show lets it run
    const int before = launchers[0]->Launched();
    w.d.Seconds(30);
    EXPECT_TRUE(show->Firing);
    // 30 s at one per 3 s gives 10; the margin of one covers where in the rhythm the count begins.
    EXPECT_NEAR(launchers[0]->Launched() - before, 10, 1); // one rocket every 3 s
    EXPECT_GT(launchers[0]->Burst(), 0);
    // ShowTime is left at its default here, so the test needs a default window that holds 23 but
    // not 2.5. The 10 s that follow are sure to include a check.
    clock->SetHour(2.5f);
    w.d.Seconds(10);
    EXPECT_FALSE(show->Firing);
    EXPECT_FALSE(launchers[1]->BurstActive);
    EXPECT_TRUE(w.d.world().transcript().Contains("fireworks-end 2"));
}

TEST(Fireworks, ARocketByHandKeepsTheRhythm) {
    MapWorld w;
    auto* f = GameObject::Create("Launcher")->AddComponent<Fireworks>();
    f->FireworkFX = GameObject::Create("FX", f->transform())->AddComponent<ParticleSystem>();
    f->FireworkFX->playOnAwake = false;
    // With no emission of its own, the effect holds only the particles that launches add, so
    // particleCount can be compared with Launched.
    f->FireworkFX->emissionRate = 0;
    EXPECT_EQ(f->InteractLabel(), "Nyalakan");
    Random::InitState(11);
    f->StartBurst();
    EXPECT_GE(f->BurstTime, 0.f);
    EXPECT_LE(f->BurstTime, 3.f);
    // Replaces the random starting point with zero, so the first rocket of the rhythm is due
    // exactly 3 s from here.
    f->BurstTime = 0;
    w.d.Seconds(1.0);
    f->Interact(); // one more at once
    EXPECT_EQ(f->Launched(), 1);
    EXPECT_EQ(f->FireworkFX->particleCount(), 1);
    // 1.0 and 2.05 make 3.05 s. Had the rocket by hand restarted the timer, the next would come
    // only at 4 s and the count would still be 1.
    w.d.Seconds(2.05); // the rhythm's own rocket comes 3 s after the start all the same
    EXPECT_EQ(f->Launched(), 2);
}

TEST(Bed, SleepingInEachPeriod) {
    struct Case {
        float hour;
        TimeOfDay wakes;
        float hourAfter;
        int days; // day steps
    };
    // A day is added only when the sleep crosses midnight: from 16 or 20.5 to 5.3 does, from 2 to
    // 5.3 does not.
    const Case cases[] = {
        {7.f, TimeOfDay::AfterNoon, 15.f, 0}, {12.f, TimeOfDay::Night, 18.3f, 0},
        {16.f, TimeOfDay::Morning, 5.3f, 1},  {20.5f, TimeOfDay::Morning, 5.3f, 1}, // before midnight
        {2.f, TimeOfDay::Morning, 5.3f, 0},                                         // after midnight
    };
    for (const Case& k : cases) {
        MapWorld w;
        w.other().CurrentDay = 4;
        auto* clock = GameObject::Create("Clock")->AddComponent<DayNightSystem>();
        clock->OneDayDuration = 60; // the default: 12 s awake would be nearly five hours
        std::vector<TimeOfDay> periods;
        clock->OnTimeChanged.Add([&](TimeOfDay t) { periods.push_back(t); });
        auto* bed = GameObject::Create("Bed")->AddComponent<Bed>();
        bed->Doll = GameObject::Create("Doll", bed->transform())->AddComponent<PlayerDoll>();
        w.d.Frame();
        clock->SetHour(k.hour);
        clock->SetMorning(); // any look; the clock's next step finds the hour's period
        w.d.Frame();
        // Drops the changes caused by setting the hour, so that the list holds only what the sleep
        // brings about.
        periods.clear();
        const int saves =
            static_cast<int>(std::count(w.store.writes.begin(), w.store.writes.end(), "OtherData"));
        bed->Interact();
        EXPECT_TRUE(bed->Sleeping);
        EXPECT_TRUE(bed->Doll->gameObject()->activeSelf());
        // Sleep lasts 12 s: 11.9 stops just short of waking, and the 0.3 further on goes just past
        // it.
        w.d.Seconds(11.9);
        // At 60 s a day one frame is 0.02 h, so the tolerance lets through a single step of the
        // clock but not two.
        EXPECT_NEAR(clock->CurrentHour, k.hour, 0.03f) << k.hour; // the clock stands still
        EXPECT_TRUE(periods.empty()) << k.hour;
        w.d.Seconds(0.3);
        EXPECT_FALSE(bed->Sleeping);
        EXPECT_EQ(clock->CurrentTime, k.wakes) << k.hour;
        EXPECT_NEAR(clock->CurrentHour, k.hourAfter, 0.15f) << k.hour; // a few frames on
        EXPECT_EQ(periods, std::vector<TimeOfDay>{k.wakes}) << k.hour; // one change, by the jump
        EXPECT_EQ(clock->CurrentDay, 4 + k.days) << k.hour;
        EXPECT_EQ(w.other().CurrentDay, 4 + k.days) << k.hour;
        const int savesNow =
            static_cast<int>(std::count(w.store.writes.begin(), w.store.writes.end(), "OtherData"));
        // The record is written once for a day step and not at all for a sleep within the same
        // day.
        EXPECT_EQ(savesNow - saves, k.days) << k.hour;
        // The doll stays visible for a while after waking; by now 18.3 s have passed since lying
        // down and it must be hidden.
        w.d.Seconds(6.1);
        EXPECT_FALSE(bed->Doll->gameObject()->activeSelf());
    }
}
