/*
 * Plays bursts of flying images and fading images on a test canvas and checks their timing, paths,
 * sounds and cleanup. The fixture fixes the clock, which seeds the offsets of a burst, and records
 * the sounds, so that expected positions can be computed in advance. A burst takes hidden images
 * from a pool, launches the first in the call and one more per frame, and hides each after one
 * second. The tests step frame by frame and read the running flights and the pool between steps.
 * One frame lasts 0.02 s, so 50 frames make up a flight.
 */
#include "framework/ui/ParticleBurst.h"
#include "LogCapture.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "framework/instance/Instance.h"
#include "tests/engine/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using Velkor::UI::ParticleBurst;

namespace {

constexpr int64_t NowMillis = 1'700'000'000'123; // millisecond part 123
constexpr Vector3 Point{300.f, 200.f, 0.f};
constexpr Vector3 MoneyCounter{1100.f, 680.f, 0.f};
constexpr Vector3 GoldCounter{1100.f, 620.f, 0.f};

struct Played {
    std::string clip;
    float volume;
    float delay;
};

// The default tolerance absorbs rounding in the float arithmetic of the path; it is far smaller
// than the distances flown.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 0.05f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The offsets a burst draws: its own generator seeded with the clock's millisecond part.
std::vector<Vector3> Offsets(int count, float radius) {
    // Element k belongs to launch k, as each launch uses one draw. Equal seeds make a short list
    // the beginning of a longer one, so a test may ask for just the offsets it checks.
    Rng rng(NowMillis % 1000);
    std::vector<Vector3> out;
    for (int i = 0; i < count; ++i) {
        Vector2 d = rng.InsideUnitCircle() * radius;
        out.push_back({d.x, d.y, 0.f});
    }
    return out;
}

class ParticleBurstTest : public enginetest::UiTest {
protected:
    ParticleBurstTest() {
        // A constant clock keeps the seed at 123 for bursts in any frame of the test.
        Clock::SetSource([] { return NowMillis; });
        // The hook is static and captures this fixture, so the destructor has to clear it before
        // the recording list is gone.
        ParticleBurst::PlaySound = [this](const std::string& clip, float volume, float delay) {
            sounds.push_back({clip, volume, delay});
        };
        auto* layer = ui::CreateNode("Bursts", canvas);
        layer->Stretch();
        burst = layer->gameObject()->AddComponent<ParticleBurst>();
        burst->ParticleParent = Pool("Particles", 40);
        burst->FadeParticleParent = Pool("Fades", 4);
        burst->MoneyIcon = "Icon_Money";
        burst->GoldIcon = "Icon_Diamond";
        burst->MoneyBar =
            ImageAt("MoneyBar", canvas, {MoneyCounter.x, MoneyCounter.y}, {200, 40})->rectTransform();
        burst->GoldBar =
            ImageAt("GoldBar", canvas, {GoldCounter.x, GoldCounter.y}, {200, 40})->rectTransform();
        Layout();
    }
    ~ParticleBurstTest() override {
        // Clock source and sound hook outlive the fixture and would otherwise carry over into
        // later tests.
        Clock::SetSource({});
        ParticleBurst::PlaySound = {};
    }

    // A centred node holding `size` hidden images.
    Transform* Pool(const std::string& name, int size) {
        auto* pool = ui::CreateNode(name, canvas, {0, 0});
        for (int i = 0; i < size; ++i)
            ui::CreateImage(name + std::to_string(i), pool, {40, 40})->gameObject()->SetActive(false);
        return pool->transform();
    }
    // Returned by value: the order of the children at this moment stays available after launches
    // have reordered the pool.
    std::vector<Transform*> ChildrenOf(Transform* pool) { return pool->children(); }
    int ActiveIn(Transform* pool) {
        int n = 0;
        for (auto* c : pool->children())
            n += c->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    // The images of the flights in launch order (read while none has ended).
    std::vector<Transform*> Launched() {
        // Tests keep these pointers while they step on. Once a flight ends its entry leaves the
        // list, and positions in the list no longer match launch numbers.
        std::vector<Transform*> out;
        for (auto& s : burst->shows())
            out.push_back(s.Beam.Get());
        return out;
    }
    static float ScaleOf(Transform* t) { return t->localScale().x; }

    ParticleBurst* burst = nullptr;
    std::vector<Played> sounds;
};

TEST_F(ParticleBurstTest, RegistersItselfAndGivesThePoolPositionAsCentre) {
    EXPECT_EQ(Instance::Get<ParticleBurst>(), burst);
    ExpectNear(ParticleBurst::CenterPosition(), {640, 360, 0});
    // Moving the pool shows that the centre is read at each call and not stored when the component
    // starts.
    burst->ParticleParent->SetPosition({100, 50, 0});
    ExpectNear(ParticleBurst::CenterPosition(), {100, 50, 0});
}

TEST_F(ParticleBurstTest, LaunchesOneImageEveryTwoHundredthsOfASecond) {
    burst->ShowMoneyBurst(Point, 50, 10);
    for (int frame = 0; frame < 10; ++frame) {
        // The check stands before the frame step: the call itself has launched image 0, so the
        // tenth image is out after nine frames.
        EXPECT_EQ(burst->shows().size(), static_cast<size_t>(frame + 1)) << "after frame " << frame;
        EXPECT_EQ(ActiveIn(burst->ParticleParent.Get()), frame + 1);
        d.Frame();
    }
    // This brings the total to 30 frames. More frames must add no launches, and no flight has
    // ended yet, as the first lasts until frame 50.
    d.Frames(20);
    EXPECT_EQ(burst->shows().size(), 10u);
    EXPECT_EQ(ActiveIn(burst->ParticleParent.Get()), 10);
}

TEST_F(ParticleBurstTest, TakesEveryOtherImageAndPutsItLast) {
    auto before = ChildrenOf(burst->ParticleParent.Get());
    burst->ShowMoneyBurst(Point, 50, 10);
    d.Frames(9);
    auto launched = Launched();
    ASSERT_EQ(launched.size(), 10u);
    // Taking child k and then moving it to the end gives this pattern. After image 0 has moved,
    // index 1 holds the old image 2; after that one has moved, index 2 holds the old image 4.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(launched[k], before[2 * k]) << "image " << k;
    auto after = ChildrenOf(burst->ParticleParent.Get());
    // The pool has 40 children, so the ten launched ones fill places 30 to 39 in launch order.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(after[30 + k], launched[k]);
}

TEST_F(ParticleBurstTest, AnImageLeavesFromThePointWithItsIcon) {
    burst->ShowGoldBurst(Point, 50, 3);
    Transform* first = Launched()[0];
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // At launch the image stands on the point itself, without its offset; the offset enters when
    // the flight first advances.
    ExpectNear(first->position(), Point);
    EXPECT_EQ(first->GetComponent<ui::Image>()->sprite, "Icon_Diamond");
}

TEST_F(ParticleBurstTest, AFlightEasesFromItsOffsetAndShrinks) {
    auto offsets = Offsets(1, 50);
    burst->ShowMoneyBurst(Point, 50, 1);
    Transform* image = Launched()[0];
    const Vector3 start = Point + offsets[0];
    d.Frames(25); // 0.5 s: easeInOutExpo is one half
    ExpectNear(image->position(), start + (MoneyCounter - start) * 0.5f);
    // The scale is one minus the fifth power of the elapsed share: 0.96875 at half time and
    // 0.67232 at 0.8 s, so most of the shrinking comes late.
    EXPECT_NEAR(ScaleOf(image), 1.f - std::pow(0.5f, 5.f), 1e-4f);
    d.Frames(15); // 0.8 s
    EXPECT_NEAR(ScaleOf(image), 1.f - std::pow(0.8f, 5.f), 1e-4f);
    // This is the second half of the easing curve at 0.8: 2 to the power -6 is 0.015625, which
    // gives 0.9921875 of the way.
    const float eased = (2.f - std::pow(2.f, 10.f - 16.f)) / 2.f;
    ExpectNear(image->position(), start + (MoneyCounter - start) * eased);
}

struct ArrivalCase {
    int image;
    int lastVisibleFrame; // frames after the call
};
void PrintTo(const ArrivalCase& c, std::ostream* os) {
    *os << "image " << c.image << " visible until frame " << c.lastVisibleFrame;
}

class ParticleBurstArrival : public ParticleBurstTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ParticleBurstArrival, EachImageLandsOnTheCounterOneSecondAfterItsLaunchAndHides) {
    burst->ShowMoneyBurst(Point, 50, 10);
    // Nine frames bring all ten images out while none has ended, so the list can be indexed by
    // launch number.
    d.Frames(9);
    Transform* image = Launched()[GetParam().image];
    // The nine frames already run are taken off: for image 9, 58 - 9 leaves 49 more, and the next
    // frame, number 59, ends its flight.
    d.Frames(GetParam().lastVisibleFrame - 9);
    EXPECT_TRUE(image->gameObject()->activeSelf());
    d.Frame();
    EXPECT_FALSE(image->gameObject()->activeSelf());
    ExpectNear(image->position(), MoneyCounter);
    EXPECT_FLOAT_EQ(ScaleOf(image), 0.f);
}

// Launch k happens in frame k and lasts 50 frames of 0.02 s; the entry of image 1 advances in
// frame 50 although image 0's entry before it is dropped there.
INSTANTIATE_TEST_SUITE_P(Frames, ParticleBurstArrival,
                         ::testing::Values(ArrivalCase{0, 49}, ArrivalCase{1, 50}, ArrivalCase{9, 58}));

TEST_F(ParticleBurstTest, AllImagesEndHiddenAndTheListEmpties) {
    burst->ShowMoneyBurst(Point, 50, 10);
    // The last image starts in frame 9 and needs 50 frames, so 59 is the first count at which all
    // are done.
    d.Frames(59);
    EXPECT_EQ(burst->shows().size(), 0u);
    EXPECT_EQ(ActiveIn(burst->ParticleParent.Get()), 0);
}

enum class Op { Money, StaticMoney, MoneyReversed, Gold, StaticGold };
// Names a place in the table without giving coordinates, because the offset is known only once the
// test has drawn it. Where turns the name into a position.
enum class End { MoneyCounter, GoldCounter, PointPlusOffset, Point };

struct OpCase {
    const char* name;
    Op op;
    const char* clip;
    float delay;
    const char* sprite;
    End from; // where the first image is put at its launch
    End to;
};
void PrintTo(const OpCase& c, std::ostream* os) {
    *os << c.name;
}

class ParticleBurstOps : public ParticleBurstTest, public ::testing::WithParamInterface<OpCase> {
protected:
    // All forms run with radius 50, the same that the test passes to Offsets; a different radius
    // here would break the expected end points.
    void Run(Op op) {
        switch (op) {
        case Op::Money:
            return burst->ShowMoneyBurst(Point, 50, 3);
        case Op::StaticMoney:
            return burst->ShowStaticMoneyBurst(Point, 50, 3);
        case Op::MoneyReversed:
            return burst->ShowMoneyBurstReversed(Point, 50, 3);
        case Op::Gold:
            return burst->ShowGoldBurst(Point, 50, 3);
        case Op::StaticGold:
            return burst->ShowStaticGoldBurst(Point, 50, 3);
        }
    }
    Vector3 Where(End end, Vector3 offset) {
        switch (end) {
        case End::MoneyCounter:
            return MoneyCounter;
        case End::GoldCounter:
            return GoldCounter;
        case End::PointPlusOffset:
            return Point + offset;
        case End::Point:
            break;
        }
        return Point;
    }
};

TEST_P(ParticleBurstOps, PlaysItsSoundOnceAndFliesItsRoad) {
    const OpCase& c = GetParam();
    const Vector3 offset = Offsets(1, 50)[0];
    Run(c.op);
    // One sound for a burst of three images, requested in the call itself. The count is checked
    // again at the end to show that neither later launches nor landings add another.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].clip, c.clip);
    EXPECT_FLOAT_EQ(sounds[0].volume, 1.f);
    EXPECT_FLOAT_EQ(sounds[0].delay, c.delay);
    Transform* first = Launched()[0];
    EXPECT_EQ(first->GetComponent<ui::Image>()->sprite, c.sprite);
    ExpectNear(first->position(), Where(c.from, offset));
    // Image 0 starts with the call, so frame 49 is its last visible one and the next frame ends
    // it.
    d.Frames(49);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    d.Frame();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    ExpectNear(first->position(), Where(c.to, offset));
    EXPECT_EQ(sounds.size(), 1u);
}

// The staying bursts end on the point plus the offset, the others exactly on their target. The
// reversed burst starts at the counter and is the only one with a sound delay. The function at the
// end names each case by its row, and GoogleTest needs those names to be unique.
INSTANTIATE_TEST_SUITE_P(Table, ParticleBurstOps,
                         ::testing::Values(OpCase{"Money", Op::Money, "MoneyCollect_Multiple", 0.f,
                                                  "Icon_Money", End::Point, End::MoneyCounter},
                                           OpCase{"StaticMoney", Op::StaticMoney, "MoneyCollect_Multiple",
                                                  0.f, "Icon_Money", End::Point, End::PointPlusOffset},
                                           OpCase{"MoneyReversed", Op::MoneyReversed, "MoneyCollect_Multiple",
                                                  0.8f, "Icon_Money", End::MoneyCounter, End::Point},
                                           OpCase{"Gold", Op::Gold, "GoldCollect_Multiple", 0.f,
                                                  "Icon_Diamond", End::Point, End::GoldCounter},
                                           OpCase{"StaticGold", Op::StaticGold, "GoldCollect_Multiple", 0.f,
                                                  "Icon_Diamond", End::Point, End::PointPlusOffset}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleBurstTest, AStayingBurstSpreadsFromHalfToTheWholeOffset) {
    auto offsets = Offsets(5, 50);
    burst->ShowStaticMoneyBurst(Point, 50, 5);
    // Four frames are enough to launch all five, since the first went out in the call.
    d.Frames(4);
    auto launched = Launched();
    ASSERT_EQ(launched.size(), 5u);
    d.Frames(21); // image 0 at 0.5 s: three quarters of its offset
    // The spread runs evenly from 0.5 to 1 times the offset, so half time gives 0.5 + 0.5 * 0.5 =
    // 0.75.
    ExpectNear(launched[0]->position(), Point + offsets[0] * 0.75f);
    // The total is now 4 + 21 + 29 = 54 frames, exactly the launch frame of the last image plus
    // its 50.
    d.Frames(29); // every image has had its second
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(launched[k]->gameObject()->activeSelf()) << k;
        ExpectNear(launched[k]->position(), Point + offsets[k]);
        // An offset is a point in the unit circle times 50, so no image may end farther out than
        // the radius; the small addition allows for rounding.
        EXPECT_LE(Vector3::Distance(launched[k]->position(), Point), 50.f + 1e-3f);
    }
}

TEST_F(ParticleBurstTest, TheReversedBurstLeavesTheCounterWithAnOffsetAndLandsOnThePoint) {
    const Vector3 offset = Offsets(1, 50)[0];
    burst->ShowMoneyBurstReversed(Point, 50, 1);
    Transform* image = Launched()[0];
    d.Frames(25);
    // Here the offset belongs to the start at the counter, and the landing on the point is exact.
    const Vector3 start = MoneyCounter + offset;
    ExpectNear(image->position(), start + (Point - start) * 0.5f);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_FLOAT_EQ(sounds[0].delay, 0.8f);
}

TEST_F(ParticleBurstTest, ShowFormsAreSilentAndReadTheCounterWhenAsked) {
    burst->Show(Point, ParticleBurst::ParticleType::Gold, 1, 50, false);
    Transform* image = Launched()[0];
    // The bar moves after the call, yet the image must land on its old place: the target is fixed
    // when the burst starts.
    burst->GoldBar->SetScreenPosition({10, 10});
    d.Frames(50);
    ExpectNear(image->position(), GoldCounter);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ParticleBurstTest, ShowWithAnIconFliesItBetweenTwoPoints) {
    const Vector3 target{900, 100, 0};
    // The two ones are the image count and the radius. The radius spreads only the start, so the
    // landing must hit the target exactly.
    burst->Show(Point, target, std::string("Icon_Gift"), 1, 1, false);
    Transform* image = Launched()[0];
    EXPECT_EQ(image->GetComponent<ui::Image>()->sprite, "Icon_Gift");
    d.Frames(50);
    EXPECT_FALSE(image->gameObject()->activeSelf());
    ExpectNear(image->position(), target);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ParticleBurstTest, AStayingShowIgnoresItsTarget) {
    const Vector3 offset = Offsets(1, 50)[0];
    // With the last argument true the target has no effect, and the image ends at the point plus
    // its offset.
    burst->Show(Point, Vector3{900, 100, 0}, ParticleBurst::ParticleType::Money, 1, 50, true);
    Transform* image = Launched()[0];
    d.Frames(50);
    ExpectNear(image->position(), Point + offset);
}

TEST_F(ParticleBurstTest, TwoBurstsStartedInOneFrameBothComplete) {
    burst->ShowMoneyBurst(Point, 50, 10);
    burst->ShowGoldBurst({700, 300, 0}, 50, 10);
    d.Frames(9);
    // Both bursts draw from one pool in the same frames. Twenty active images prove that none was
    // handed out twice.
    EXPECT_EQ(burst->shows().size(), 20u);
    EXPECT_EQ(ActiveIn(burst->ParticleParent.Get()), 20);
    d.Frames(50);
    EXPECT_EQ(burst->shows().size(), 0u);
    EXPECT_EQ(ActiveIn(burst->ParticleParent.Get()), 0);
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(ParticleBurstTest, ACountAboveThePoolIsClampedToIt) {
    frameworktest::LogCapture log;
    burst->ParticleParent = Pool("Small", 4);
    burst->ShowMoneyBurst(Point, 50, 10);
    // Four images need the call and three frames.
    d.Frames(3);
    EXPECT_EQ(burst->shows().size(), 4u);
    // At 23 frames a burst of ten would long have launched all its images, while the first flight
    // still has time left.
    d.Frames(20);
    EXPECT_EQ(burst->shows().size(), 4u) << "no launch past the pool";
    d.Frames(40);
    EXPECT_EQ(burst->shows().size(), 0u);
    EXPECT_EQ(ActiveIn(burst->ParticleParent.Get()), 0);
    // The message after the check is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(ParticleBurstTest, ABurstLeavesTheSharedRandomSequenceAlone) {
    Random::InitState(77);
    std::vector<float> expected;
    for (int i = 0; i < 5; ++i)
        expected.push_back(Random::value());

    // Going back to the same state makes the next five values known. If a launch drew from the
    // shared generator, the sequence would be shifted.
    Random::InitState(77);
    burst->ShowMoneyBurst(Point, 50, 10);
    burst->ShowStaticGoldBurst(Point, 50, 5);
    // Covers the later launches as well: the longer burst sends its last image in frame 9.
    d.Frames(12);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(Random::value(), expected[i]) << i;
}

TEST_F(ParticleBurstTest, OffsetsFollowTheClocksMillisecondPart) {
    auto offsets = Offsets(2, 50);
    burst->ShowStaticMoneyBurst(Point, 50, 2);
    // The second image starts in frame 1 and ends in frame 51, so the list is empty before the
    // next burst begins.
    d.Frames(51);
    // Reseeded per burst: a second burst in the same millisecond repeats the offsets.
    burst->ShowStaticMoneyBurst(Point, 50, 2);
    d.Frames(1);
    auto launched = Launched();
    ASSERT_EQ(launched.size(), 2u);
    d.Frames(50);
    for (int k = 0; k < 2; ++k)
        ExpectNear(launched[k]->position(), Point + offsets[k]);
}

TEST_F(ParticleBurstTest, ImagesThatGoMidFlightAreDropped) {
    frameworktest::LogCapture log;
    burst->ShowMoneyBurst(Point, 50, 10);
    burst->ShowFade(Point, ParticleBurst::FadeDirection::Up, "Icon_Money", 50, 1, 1.5f);
    // Six of the ten images are out by now. Removing the pool therefore hits both flights under
    // way and launches still to come.
    d.Frames(5);
    engine::Destroy(burst->ParticleParent->gameObject());
    engine::Destroy(burst->FadeParticleParent->gameObject());
    d.Frames(2);
    EXPECT_EQ(burst->shows().size(), 0u);
    EXPECT_EQ(burst->fadeShows().size(), 0u);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(ParticleBurstTest, ACountOfZeroDoesNothing) {
    // With a positive count the first image would go out during this call, so the checks need no
    // frame step.
    burst->Show(Point, Vector3{900, 100, 0}, std::string("Icon_Money"), 0, 50, false);
    EXPECT_EQ(burst->shows().size(), 0u);
    EXPECT_EQ(ActiveIn(burst->ParticleParent.Get()), 0);
}

struct FadeCase {
    ParticleBurst::FadeDirection direction;
    // A direction of length one, or zero for Static, which the test multiplies by the distance of
    // 50.
    Vector3 way;
};
void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << "direction " << static_cast<int>(c.direction);
}

class ParticleBurstFade : public ParticleBurstTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(ParticleBurstFade, DriftsByTheDistanceGrowsAndFadesOut) {
    const Vector3 end = Point + GetParam().way * 50.f;
    Transform* first = burst->FadeParticleParent->GetChild(0);
    // The last three arguments are the distance, the duration in seconds and the scale reached at
    // the end.
    burst->ShowFade(Point, GetParam().direction, "Icon_Food", 50, 1, 1.5f);
    auto* image = first->GetComponent<ui::Image>();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(image->sprite, "Icon_Food");
    // The image taken from the front now stands last in the pool of four, so the next fade finds
    // another one in front.
    EXPECT_EQ(burst->FadeParticleParent->GetChild(3), first);

    // At half time the eased share is 0.875. It drives all three values: 43.75 of the 50 units
    // travelled, scale 1.4375 and alpha 0.125.
    d.Frames(25); // c = 1 - 0.5^3
    ExpectNear(first->position(), Point + (end - Point) * 0.875f);
    EXPECT_NEAR(ScaleOf(first), 1.f + 0.5f * 0.875f, 1e-4f);
    EXPECT_NEAR(image->color.a, 0.125f, 1e-4f);
    // This makes 49 frames, the last in which the image shows; the fiftieth sets the end values
    // and hides it.
    d.Frames(24);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    d.Frame();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    ExpectNear(first->position(), end);
    EXPECT_FLOAT_EQ(ScaleOf(first), 1.5f);
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    EXPECT_EQ(burst->fadeShows().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Directions, ParticleBurstFade,
                         ::testing::Values(FadeCase{ParticleBurst::FadeDirection::Static, {0, 0, 0}},
                                           FadeCase{ParticleBurst::FadeDirection::Up, {0, 1, 0}},
                                           FadeCase{ParticleBurst::FadeDirection::Down, {0, -1, 0}},
                                           FadeCase{ParticleBurst::FadeDirection::Left, {-1, 0, 0}},
                                           FadeCase{ParticleBurst::FadeDirection::Right, {1, 0, 0}}));

TEST_F(ParticleBurstTest, EachFadeTakesTheFirstImageOfItsPool) {
    auto before = ChildrenOf(burst->FadeParticleParent.Get());
    burst->ShowFade(Point, ParticleBurst::FadeDirection::Up, "A", 50, 1, 1.5f);
    // A frame passes between the calls so that the two fades end one frame apart.
    d.Frame();
    burst->ShowFade(Point, ParticleBurst::FadeDirection::Up, "B", 50, 1, 1.5f);
    EXPECT_EQ(before[0]->GetComponent<ui::Image>()->sprite, "A");
    EXPECT_EQ(before[1]->GetComponent<ui::Image>()->sprite, "B");
    EXPECT_EQ(burst->fadeShows().size(), 2u);
    // Fifty frames after its call the first fade is over, while the second has had 49 and is still
    // visible.
    d.Frames(49);
    EXPECT_FALSE(before[0]->gameObject()->activeSelf());
    EXPECT_TRUE(before[1]->gameObject()->activeSelf());
}

} // namespace
