/*
 * Tests a game clock that advances the hour, changes the look of the scene by period of day,
 * counts days and carries its hour from map to map. The driver steps 0.1 s a frame; with a day of
 * 60 s that moves the hour by 0.04, which explains most tolerances here. Tests set an hour,
 * optionally force a period with an instant setter, and let a frame apply the clock's own rule.
 * Results are read from the shared render settings, the record and the two event lists of the
 * fixture. Instant setters and blended changes are kept apart, since they differ in events and
 * timing.
 */
#include "../support/LogCapture.h"
#include "RecordFixture.h"
#include "Scripts/Gameplay/Clock.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Gameplay/DayNightSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using Rivadan::Gameplay::CrossSceneMessage;
using Velkor::Data::OtherData;

namespace {

// A record set over memory, the message keeper and a clock whose looks are told apart by their
// fog colour (red = morning, green = noon, blue = afternoon, grey = night).
struct DayNightFixture {
    // The records outlive the world, as the record set outlives every scene in the game.
    scriptstest::MemoryStore store;
    std::unique_ptr<Velkor::Data::GameData> records;
    HeadlessDriver d{0.1f};
    std::vector<TimeOfDay> periods;
    std::vector<int> days;

    DayNightFixture() {
        // Render settings are global, so the look left by an earlier test has to be cleared first.
        RenderSettings::Reset();
        store.Install();
        records = scriptstest::MakeRecordSet();
        records->LoadAllData();
        // The message store has to exist before any clock starts, because the hour travels between
        // maps as a message.
        GameObject::Create("Messages")->AddComponent<CrossSceneMessage>();
    }
    OtherData& other() { return records->GetData<OtherData>(); }
    // Counts how often this one record was written, so a test can compare the number before and
    // after a step.
    int otherSaves() const {
        return static_cast<int>(std::count(store.writes.begin(), store.writes.end(), "OtherData"));
    }
    // One colour goes into the fog, the material and the background, so checking any of them tells
    // which look is applied.
    static DayNightSystem::Theme theme(Color fog) {
        DayNightSystem::Theme t;
        t.FogColor = fog;
        t.MatColor = fog;
        t.BackgroundColor = fog;
        t.FogAttenuatuion = {10, 100};
        return t;
    }
    // Builds a clock with one look per period. Pass false when a scene is being loaded: the caller
    // then runs the frame itself after the load.
    DayNightSystem* clock(bool start = true) {
        auto* c = GameObject::Create("DayNight")->AddComponent<DayNightSystem>();
        c->MorningProfile.Themes = {theme(Color::red())};
        c->NoonProfile.Themes = {theme(Color::green())};
        c->AfterNoonProfile.Themes = {theme(Color::blue())};
        c->NightProfile.Themes = {theme(Color::gray())};
        c->Mats = {std::make_shared<Material>()};
        c->BackgroundMaterial = std::make_shared<Material>();
        c->LerpSkyMat = std::make_shared<Material>();
        // The listeners are attached before the first frame, because the day event of a run is
        // raised when the clock starts.
        c->OnTimeChanged.Add([this](TimeOfDay t) { periods.push_back(t); });
        c->OnDayChanged.Add([this](int day) { days.push_back(day); });
        if (start) d.Frame();
        return c;
    }
};

} // namespace

TEST(DayNight, MidnightGivesHourZeroOneDayEventAndOneSave) {
    DayNightFixture f;
    // The saved day has to be set before the clock starts and reads it. Day 0 is a Monday, so day
    // 6 is a Sunday and day 7 a Monday again.
    f.other().CurrentDay = 6;
    DayNightSystem* c = f.clock();
    EXPECT_EQ(f.days, std::vector<int>{6}); // the first map of a run tells the saved day once
    EXPECT_EQ(c->CurrentWeekDay, DayOfWeek::Sunday);
    EXPECT_NEAR(c->CurrentHour, std::round(c->CurrentHour), 0.05f); // a whole hour, one frame on
    c->CurrentHour = 23.99f;
    // Forcing the period to match the late hour keeps a change of look out of the midnight frame.
    c->SetNight();
    const int saves = f.otherSaves();
    f.d.Frame(); // 0.1 s of a 60 s day: 0.04 h, past midnight
    // 23.99 + 0.04 would be 24.03; the hour restarts at exactly 0, and the 0.03 beyond midnight is
    // dropped.
    EXPECT_EQ(c->CurrentHour, 0.f);
    EXPECT_EQ(c->CurrentDay, 7);
    EXPECT_EQ(f.other().CurrentDay, 7);
    EXPECT_EQ(c->CurrentWeekDay, DayOfWeek::Monday);
    EXPECT_EQ(f.days, (std::vector<int>{6, 7}));
    EXPECT_EQ(f.otherSaves(), saves + 1);
    EXPECT_TRUE(f.d.world().transcript().Contains("day 7 Monday"));
    // 60 real seconds make a game day.
    c->CurrentHour = 1.f;
    // 30 s is half of the 60 s day, so 12 hours are added to 1.
    f.d.Seconds(30);
    EXPECT_NEAR(c->CurrentHour, 13.f, 0.05f);
}

TEST(DayNight, PeriodBoundariesAndOneEventPerChange) {
    DayNightFixture f;
    DayNightSystem* c = f.clock();
    // At this length a frame adds about 2.4e-9 h, less than a float near 5.3 can represent, so the
    // boundary hours are tested exactly as set.
    c->OneDayDuration = 1e9f; // the hour stands nearly still
    // The two rules disagree at exactly 5.3, so a case carries an expected period for each.
    struct Case {
        float hour;
        TimeOfDay frame;  // the per-frame rule
        TimeOfDay lookup; // GetTimeOfDay
    };
    const Case cases[] = {
        {5.3f, TimeOfDay::Night, TimeOfDay::Morning}, // the frame needs an hour above 5.3
        {5.31f, TimeOfDay::Morning, TimeOfDay::Morning},
        {8.99f, TimeOfDay::Morning, TimeOfDay::Morning},
        {9.f, TimeOfDay::Noon, TimeOfDay::Noon},
        {15.f, TimeOfDay::AfterNoon, TimeOfDay::AfterNoon},
        {18.29f, TimeOfDay::AfterNoon, TimeOfDay::AfterNoon},
        {18.3f, TimeOfDay::Night, TimeOfDay::Night},
        {0.f, TimeOfDay::Night, TimeOfDay::Night},
    };
    for (const Case& k : cases) {
        // Starting from night makes the event count predictable: a case that ends in another
        // period raises one event, and a case that stays in night raises none.
        c->SetNight();
        c->SetHour(k.hour);
        // Cleared after the setters, so the count covers the frame alone.
        f.periods.clear();
        f.d.Frame();
        EXPECT_EQ(c->CurrentTime, k.frame) << k.hour;
        EXPECT_EQ(c->GetTimeOfDay(k.hour), k.lookup) << k.hour;
        EXPECT_EQ(f.periods.size(), k.frame == TimeOfDay::Night ? 0u : 1u) << k.hour;
    }
    // The instant setters raise nothing.
    f.periods.clear();
    // Each setter applies its look at once, so the colours checked below are those of the last
    // one, the afternoon.
    c->SetMorning();
    c->SetNoon();
    c->SetAfternoon();
    EXPECT_TRUE(f.periods.empty());
    EXPECT_EQ(RenderSettings::fogColor, Color::blue());
    EXPECT_EQ(c->Mats[0]->color(), Color::blue()); // UpdateMaterial: the main colour
}

TEST(DayNight, BlendReachesTheNewLookAndTheSkyIsOptional) {
    DayNightFixture f;
    DayNightSystem* c = f.clock();
    // A look with a sky picture for noon; the morning has none.
    auto noonSky = std::make_shared<Material>();
    // The picture is a registered image of one blue column, so the sky that is finally drawn can
    // be recognised by its colour.
    noonSky->SetTexture("_Tex", "test-noon-sky");
    TextureLibrary::Register("test-noon-sky", Image(1, 2, {0, 0, 255, 255}));
    c->NoonProfile.Themes[0].Skybox = noonSky;
    c->SetHour(8.f);
    // The instant setter puts the clock in the morning. Moving the hour to 9 afterwards lets the
    // next frame find the change to noon itself and blend; calling SetNoon would skip the blend.
    c->SetMorning();
    c->TimeChangeDuration = 1.f;
    c->SetHour(9.f);
    f.d.Frame();
    EXPECT_EQ(c->CurrentTime, TimeOfDay::Noon);
    EXPECT_TRUE(c->Blending());
    // During a blend the sky is drawn with a shared mixing material that holds the old picture and
    // the new one. Once the blend ends, the new look's own material takes over.
    EXPECT_EQ(RenderSettings::skybox, c->LerpSkyMat);
    EXPECT_EQ(c->LerpSkyMat->GetTexture("_Sky1"), ""); // the morning has no picture: drawn without
    EXPECT_EQ(c->LerpSkyMat->GetTexture("_Sky2"), "test-noon-sky");
    // 1.2 s is past the 1 s blend, so the final colours can be compared exactly.
    f.d.Seconds(1.2);
    EXPECT_FALSE(c->Blending());
    EXPECT_EQ(RenderSettings::skybox, noonSky);
    EXPECT_EQ(RenderSettings::fogColor, Color::green());
    EXPECT_EQ(c->Mats[0]->drawnColor(), Color::green());
    EXPECT_EQ(c->BackgroundMaterial->drawnColor(), Color::green());
    EXPECT_EQ(CurrentSky().top, (Color{0, 0, 1, 1}));
}

TEST(DayNight, BlendBelongsToTheClockAndANewChangeStopsIt) {
    DayNightFixture f;
    DayNightSystem* c = f.clock();
    c->TimeChangeDuration = 5.f;
    c->SetHour(8.f);
    c->SetMorning();
    c->SetHour(9.f);
    f.d.Frame(); // blending towards noon's green
    ASSERT_TRUE(c->Blending());
    c->SetHour(15.5f);
    c->SetAfternoon(); // an instant look stops the blend: it must not write green over blue
    // 6 s outlasts the 5 s blend that was stopped. It also moves the hour by 2.4, from 15.5 to
    // 17.9, which is still before night at 18.3, so no new change disturbs the colour.
    f.d.Seconds(6);
    EXPECT_EQ(RenderSettings::fogColor, Color::blue());

    // Noon is set up just before its end, so that moving the hour to 15 starts another blend in
    // the next frame.
    c->SetHour(14.99f);
    c->SetNoon();
    c->SetHour(15.f);
    f.d.Frame(); // blending towards the afternoon
    ASSERT_TRUE(c->Blending());
    Destroy(c->gameObject());
    f.d.Frame();
    // White belongs to no look of this clock, so any later write by the blend would show. It is
    // set after the frame that removes the clock.
    RenderSettings::fogColor = Color::white();
    f.d.Seconds(6); // the freed clock's blend is gone with it
    EXPECT_EQ(RenderSettings::fogColor, Color::white());
}

TEST(DayNight, HourCarriesAcrossMapsWithoutADayEvent) {
    DayNightFixture f;
    f.other().CurrentDay = 3;
    // No frame may be run from inside the load, hence false. Both clocks report to the same lists,
    // so a second day event would be seen.
    f.d.world().RegisterScene(1, "MapA", [&f] { f.clock(false); });
    f.d.world().RegisterScene(2, "MapB", [&f] { f.clock(false); });
    f.d.world().LoadSceneNow(1);
    f.d.Frame();
    auto* first = Instance::Get<DayNightSystem>();
    ASSERT_TRUE(first && first->Initialized);
    // The id is copied now because loading the next map destroys this clock, and its pointer must
    // not be used afterwards.
    const ObjectId firstId = first->Id();
    EXPECT_EQ(f.days, std::vector<int>{3});
    first->SetHour(20.5f);
    f.d.world().LoadSceneNow(2);
    f.d.Frame();
    auto* second = Instance::Get<DayNightSystem>();
    ASSERT_TRUE(second && second->Id() != firstId);
    EXPECT_NEAR(second->CurrentHour, 20.5f, 0.05f); // a frame of the new map on
    EXPECT_EQ(second->CurrentTime, TimeOfDay::Night);
    EXPECT_EQ(second->CurrentDay, 3);
    EXPECT_EQ(second->CurrentWeekDay, DayOfWeek::Thursday); // recomputed on every map
    EXPECT_EQ(f.days, std::vector<int>{3});
    // The new clock removes the message once it has taken the hour, so a later map cannot read an
    // old one.
    EXPECT_FALSE(Instance::Get<CrossSceneMessage>()->HasMessage("TimeOfDay"));
}

TEST(DayNight, DamagedDayCounterIsClampedAndLogged) {
    struct Case {
        const char* saved;
        int day;
    };
    for (const Case& k :
         {Case{R"({"CurrentDay":-5})", 0}, Case{R"({"CurrentDay":2000000000})", 1000000000}}) {
        testing_support::LogCapture log;
        DayNightFixture f;
        // The fixture has already loaded its records, so the damaged text needs a second load to
        // be read.
        f.store.values["OtherData"] = k.saved;
        f.records->LoadAllData();
        EXPECT_EQ(f.other().CurrentDay, k.day) << k.saved;
        EXPECT_TRUE(log.HasError({"CurrentDay", "clamped"})) << k.saved;
    }
    // A counter damaged in memory is caught by the clock itself.
    DayNightFixture f;
    std::vector<std::string> warnings;
    const int id =
        Log::AddListener([&](const std::string& m, const std::string&, LogType) { warnings.push_back(m); });
    Log::SetPrintToStderr(false);
    // Written after loading, so the clamp of the load cannot catch it; the clock has to check the
    // day again when it starts.
    f.other().CurrentDay = -12;
    DayNightSystem* c = f.clock();
    // The listener writes into a local list, so it is removed before that list ends. Printing is
    // switched back on because the setting is global.
    Log::RemoveListener(id);
    Log::SetPrintToStderr(true);
    EXPECT_EQ(c->CurrentDay, 0);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& m) {
        return m.find("saved day -12") != std::string::npos;
    }));
}

TEST(DayNight, TheLastOfTwoThemesComesTwiceAsOften) {
    DayNightFixture f;
    DayNightSystem* c = f.clock();
    c->MorningProfile.Themes = {DayNightFixture::theme(Color::red()),
                                DayNightFixture::theme(Color::yellow())};
    // A fixed seed makes the draws repeatable.
    Random::InitState(7);
    int second = 0;
    constexpr int Draws = 3000;
    for (int i = 0; i < Draws; ++i) {
        c->SetMorning();
        if (RenderSettings::fogColor == Color::yellow()) ++second;
    }
    // Two thirds of 3000 draws is 2000. An even choice would give about 1500, far outside the
    // tolerance of 90.
    EXPECT_NEAR(second, Draws * 2 / 3, 90);
}

TEST(DayNight, ClockHandsFollowTheHour) {
    DayNightFixture f;
    DayNightSystem* c = f.clock();
    // The hour has to stand still here: one frame's 0.04 h would turn the minute hand by 14.4
    // degrees.
    c->Held = true;
    auto* g = GameObject::Create("WallClock");
    auto* clock = g->AddComponent<::Clock>();
    clock->GameTimer = c;
    clock->HourArrow = GameObject::Create("Hour", g->transform())->transform();
    clock->MinuteArrow = GameObject::Create("Minute", g->transform())->transform();
    c->CurrentHour = 15.5f;
    f.d.Frame();
    // 15.5 on a twelve-hour dial is 3.5, times 30 degrees gives 105. The half hour puts the minute
    // hand at 180, and 0.75 of an hour gives 270.
    EXPECT_NEAR(clock->HourArrow->localEulerAngles().z, 105.f, 0.01f);
    EXPECT_NEAR(clock->MinuteArrow->localEulerAngles().z, 180.f, 0.01f);
    EXPECT_FLOAT_EQ(::Clock::HourAngle(0.f), 0.f);
    EXPECT_FLOAT_EQ(::Clock::MinuteAngle(23.75f), 270.f);
}
