// A fisher's whole visit on the pond map, walking on its navigation mesh: spawned at the
// entrance, queued at the first booth, checked in, seated, three attempts, gone.
#include "../support/LogCapture.h"
#include "tests/scripts/RecordFixture.h"

#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "content/scenes/Scenes.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(FisherVisit, AFisherWalksToTheBoothIsCheckedInSitsFishesAndLeaves) {
    testing_support::LogCapture quiet;
    scriptstest::MemoryStore store;
    store.Install();
    auto records = scriptstest::MakeRecordSet();
    records->LoadAllData();
    Money::Init();
    HeadlessDriver d;
    content::RegisterScenes(d.world());
    ASSERT_TRUE(d.Load(content::LumboSceneIndex));
    d.Frames(3);
    auto* fm = Instance::Find<FisherManager>();
    auto* manager = Instance::Find<LumboManager>();
    ASSERT_NE(fm, nullptr);
    Loket* booth = manager->Lumbos[0].Loket.Get();
    ASSERT_TRUE(d.Until([&] { return fm->FisherParent->childCount() > 0; }, 60 * 10));
    Fisher* f = fm->FisherParent->children()[0]->gameObject()->GetComponent<Fisher>();
    ASSERT_NE(f, nullptr);
    d.Frames(2); // its first frame: the look and the queue
    ASSERT_NE(f->Anim.Get(), nullptr) << "the fisher wears a villager look";
    ASSERT_TRUE(d.Until([&] { return booth->FirstFisherArrived; }, 60 * 90)) << "walked to the booth";
    EXPECT_EQ(booth->FisherQueue.front().Get(), f);
    const int64_t before = Money::Main->value();
    ASSERT_TRUE(booth->CheckIn(2));
    EXPECT_EQ(Money::Main->value() - before, 30);
    ASSERT_TRUE(d.Until([&] { return f->StateName() == "fishing"; }, 60 * 90)) << "walked to its seat";
    auto seat = f->FishingState.SitPoint;
    ASSERT_NE(seat, nullptr);
    EXPECT_LT(Vector3::Distance(f->transform()->position(), seat->Position), 3.f);
    Handle<Fisher> h = f;
    ASSERT_TRUE(d.Until([&] { return !h || h->StateName() == "leaving"; }, 60 * 200));
    EXPECT_FALSE(seat->Occupied());
    ASSERT_TRUE(d.Until([&] { return !h; }, 60 * 120)) << "gone at the leave point";
}
