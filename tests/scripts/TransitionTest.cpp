/*
 * Runs map changes between two registered scenes and checks the fade, the load and what survives
 * them. Both scenes build the same set of objects; the message holder and the transition of the
 * first scene live on, while a clock goes with its map and passes its hour on through a message.
 * LoadMap starts a change, after which the tests advance frames and watch LoadingMap, the cover's
 * alpha and the active scene.
 */
#include "../support/LogCapture.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/UI/TransitionUI.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

using namespace engine;
using Rivadan::Gameplay::CrossSceneMessage;

namespace {

// Leaves the hour in a message when its scene goes, and reads it back when one comes.
class Clock : public Component {
    ENGINE_TYPE(Clock)
public:
    // Set by the scene builder after AddComponent. Awake and Start use it without a null test as
    // soon as a message is waiting.
    std::vector<std::string>* seen = nullptr;
    float hour = 0;
    // Reads the message but leaves it in place, so that Start can still find it.
    void Awake() override {
        auto* m = Instance::Get<CrossSceneMessage>();
        if (auto* h = m->GetMessageAs<float>("TimeOfDay"))
            seen->push_back("awake " + std::to_string(int(*h)));
    }
    void Start() override {
        auto* m = Instance::Get<CrossSceneMessage>();
        if (auto* h = m->GetMessageAs<float>("TimeOfDay"))
            seen->push_back("start " + std::to_string(int(*h)));
        // Removed only after the read, because h points at the stored message. Start is the last
        // reader.
        m->TryRemove("TimeOfDay");
    }
    void OnDisable() override { Instance::Get<CrossSceneMessage>()->Send("TimeOfDay", hour); }
};

struct Maps : ::testing::Test {
    // Declared before the driver so that it is destroyed after it: the clocks in the driver's
    // world hold its address.
    std::vector<std::string> seen;
    HeadlessDriver d{1.f / 30.f};
    void SetUp() override {
        // Captures nothing but this, so the copies kept by the registered scenes stay usable after
        // SetUp returns.
        auto persistent = [this] {
            GameObject::Create("Messages")->AddComponent<CrossSceneMessage>();
            auto* root = GameObject::Create("Transition");
            auto* t = root->AddComponent<TransitionUI>();
            auto* cover = GameObject::Create("Cover", root->transform());
            cover->AddComponent<ui::CanvasGroup>()->SetAlpha(0);
            cover->SetActive(false);
            t->TransitionMenu = cover->GetComponent<ui::CanvasGroup>();
            auto* c = GameObject::Create("Clock")->AddComponent<Clock>();
            c->seen = &seen;
            c->hour = 17;
        };
        d.world().RegisterScene(1, "Lumbo", persistent);
        d.world().RegisterScene(2, "Kampung", [this, persistent] {
            persistent(); // a map that carries its own copies keeps the first ones
            auto* c = d.world().Find("Clock")->GetComponent<Clock>();
            // Differs from the 17 of the first map, so a 17 in seen must have come through the
            // message.
            c->hour = 8;
        });
        d.Load(1);
        d.Frame();
    }
    TransitionUI* transition() { return Instance::Get<TransitionUI>(); }
    float cover() { return transition()->TransitionMenu->alpha(); }
};

} // namespace

TEST_F(Maps, AChangeFadesLoadsHoldsAndFadesInCarryingMessages) {
    TransitionUI* first = transition();
    double start = d.world().time().time;
    TransitionUI::LoadMap("Kampung");
    TransitionUI::LoadMap("Kampung"); // a double tap loads once
    // 15 frames of 1/30 s are half a second: the cover is well on its way, but the old map must
    // still be the active one.
    d.Frames(15);
    EXPECT_GT(cover(), 0.4f);
    EXPECT_EQ(d.world().activeScene()->name(), "Lumbo");
    // LoadingMap drops at the end of the whole change, including the fade back in. The bound keeps
    // a change that never ends from hanging the test.
    ASSERT_TRUE(d.Until([&] { return !transition()->LoadingMap; }, 400));
    EXPECT_GE(d.world().time().time - start, 3.0);
    EXPECT_EQ(d.world().activeScene()->name(), "Kampung");
    EXPECT_EQ(transition(), first);
    EXPECT_FALSE(first->TransitionMenu->gameObject()->activeSelf());
    // The old clock's disable call wrote the hour; the new clock read it at creation and start.
    EXPECT_EQ(seen, (std::vector<std::string>{"awake 17", "start 17"}));
    // Counts the loads in the driver's transcript, since the final state alone would not show a
    // second load.
    int loads = 0;
    for (auto& l : d.transcript())
        loads += l.find("scene-load Kampung") != std::string::npos;
    EXPECT_EQ(loads, 1);
}

TEST_F(Maps, AnUnknownMapIsLoggedAndTheScreenUncovers) {
    testing_support::LogCapture logs;
    TransitionUI::LoadMap("Atlantis");
    // The flag has to drop on the failing path too, or this wait would run out with the screen
    // still covered.
    ASSERT_TRUE(d.Until([&] { return !transition()->LoadingMap; }, 400));
    EXPECT_EQ(d.world().activeScene()->name(), "Lumbo");
    EXPECT_FLOAT_EQ(cover(), 0.f);
    EXPECT_TRUE(logs.HasError({"Atlantis"}));
}
