// A fisher's whole visit on the pond map, walking on its navigation mesh: spawned at the
// entrance, queued at the first booth, checked in, seated, three attempts, gone.
#include "../support/LogCapture.h"
#include "tests/scripts/RecordFixture.h"

#include "Scripts/Controller/PlayerController.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/Storage/Inventory.h"
#include "content/scenes/Scenes.h"
#include "engine/animation/Animator.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Selectable.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {
// A new player's records in memory and the pond map loaded, three frames in.
struct PondMapBoot {
    // Members are destroyed in reverse order, so the driver and its world go first, while the
    // records and the store they were loaded from still exist.
    testing_support::LogCapture quiet;
    scriptstest::MemoryStore store;
    std::unique_ptr<Velkor::Data::GameData> records;
    std::unique_ptr<HeadlessDriver> driver;
    bool loaded = false;
    // The store is installed before the records load from it, and the records are filled before
    // the scene starts. gtest's ASSERT macros cannot be used in a constructor, so the outcome goes
    // into loaded, which each test asserts first.
    PondMapBoot() {
        store.Install();
        records = scriptstest::MakeRecordSet();
        records->LoadAllData();
        Money::Init();
        driver = std::make_unique<HeadlessDriver>();
        content::RegisterScenes(driver->world());
        loaded = driver->Load(content::LumboSceneIndex);
        driver->Frames(3);
    }
};
} // namespace

TEST(FisherVisit, AFisherWalksToTheBoothIsCheckedInSitsFishesAndLeaves) {
    PondMapBoot boot;
    ASSERT_TRUE(boot.loaded);
    HeadlessDriver& d = *boot.driver;
    auto* fm = Instance::Find<FisherManager>();
    auto* manager = Instance::Find<LumboManager>();
    ASSERT_NE(fm, nullptr);
    Loket* booth = manager->Lumbos[0].Loket.Get();
    fm->FisherFoodRequestPercentage = 0.f; // nobody here to serve a meal
    ASSERT_TRUE(d.Until([&] { return fm->FisherParent->childCount() > 0; }, 60 * 10));
    Fisher* f = fm->FisherParent->children()[0]->gameObject()->GetComponent<Fisher>();
    ASSERT_NE(f, nullptr);
    d.Frames(2); // its first frame: the look and the queue
    ASSERT_NE(f->Anim.Get(), nullptr) << "the fisher wears a villager look";
    GameObject* rod = f->FishingState.FishRod.Get();
    ASSERT_NE(rod, nullptr);
    EXPECT_FALSE(rod->activeSelf()) << "no rod before fishing";
    // Two levels up from the rod: its parent is the holder, and the holder's parent is the hand
    // bone.
    const std::string hand = rod->transform()->parent()->parent()->gameObject()->name();
    EXPECT_EQ(hand, "mixamorig:LeftHand") << "the rod's holder sits in the look's left hand";
    EXPECT_NE(f->FishingState.Head.Get(), nullptr);
    EXPECT_EQ(f->StateLabelText(), "ANTRI");
    EXPECT_TRUE(f->StateLabel->activeInHierarchy());
    ASSERT_TRUE(d.Until([&] { return booth->FirstFisherArrived; }, 60 * 90)) << "walked to the booth";
    EXPECT_EQ(booth->FisherQueue.front().Get(), f);
    // Money is compared as a difference, so the new player's starting sum does not matter;
    // checking in with 2 brings in 30.
    const int64_t before = Money::Main->value();
    ASSERT_TRUE(booth->CheckIn(2));
    EXPECT_EQ(Money::Main->value() - before, 30);
    ASSERT_TRUE(d.Until([&] { return f->StateName() == "fishing"; }, 60 * 90)) << "walked to its seat";
    auto seat = f->FishingState.SitPoint;
    EXPECT_TRUE(rod->activeInHierarchy());
    EXPECT_EQ(f->FishingState.FishingRope->positions.size(), 3u) << "root, tip and float";
    EXPECT_EQ(f->StateLabel->GetComponent<MeshRenderer>()->material().mainTexture(), "Label_MANCING");
    ASSERT_NE(seat, nullptr);
    EXPECT_LT(Vector3::Distance(f->transform()->position(), seat->Position), 3.f);
    // The fisher is destroyed at the end of its visit, so it is watched through a handle. The wait
    // for leaving also ends when the handle is already empty, as its state could not be read then.
    Handle<Fisher> h = f;
    ASSERT_TRUE(d.Until([&] { return !h || h->StateName() == "leaving"; }, 60 * 200));
    // The seat is given up when the fisher starts to leave, not when it is finally gone.
    EXPECT_FALSE(seat->Occupied());
    ASSERT_TRUE(d.Until([&] { return !h; }, 60 * 120)) << "gone at the leave point";
}

TEST(FisherVisit, APlayerBehindAHungryFisherIsOfferedLayaniAndServesTheDishPickedInStorage) {
    PondMapBoot boot;
    ASSERT_TRUE(boot.loaded);
    HeadlessDriver& d = *boot.driver;
    auto* fm = Instance::Find<FisherManager>();
    // A share of 1 makes this fisher ask for food, and a menu of one dish settles what it asks
    // for. The fish added to storage is there as something that must not be offered.
    fm->FisherFoodRequestPercentage = 1.f;
    fm->Foods = {Inventory::Ref<FoodItem>("NasiGoreng")};
    ASSERT_NE(fm->Foods[0], nullptr);
    ASSERT_TRUE(Inventory::Add(fm->Foods[0], 1));
    ASSERT_TRUE(Inventory::Add(Inventory::Ref<InventoryItem>("IkanLele"), 2));
    Loket* booth = Instance::Find<LumboManager>()->Lumbos[0].Loket.Get();
    ASSERT_TRUE(d.Until([&] { return booth->FirstFisherArrived; }, 60 * 90));
    Handle<Fisher> f = booth->FisherQueue.front().Get();
    ASSERT_TRUE(booth->CheckIn(1));
    ASSERT_TRUE(d.Until([&] { return f && f->FishingState.RequestingFood; }, 60 * 120))
        << "hungry after a round";
    EXPECT_TRUE(f->FishingState.RequestFoodBubble->activeInHierarchy());

    // A first start's welcome and update notes are closed as a player would.
    for (const char* close :
         {"UI/Menus/Welcome/WelcomeMenu/Window/Start", "UI/Menus/Other/OtherMenu/Window/Close"}) {
        GameObject* g = d.world().Find(close);
        // A window that is missing or not open leaves b null and is passed over, so the test does
        // not depend on which of them the start brought up.
        if (auto* b = g && g->activeInHierarchy() ? g->GetComponent<ui::Button>() : nullptr) b->Press();
        d.Frame();
    }
    auto* player = Instance::Find<PlayerController>();
    ASSERT_NE(player, nullptr);
    const Transform* t = f->transform();
    // Puts the player 1.5 behind the fisher, facing the same way and so towards its back: a fisher
    // at z 10 looking along +z gives a player at z 8.5.
    player->Snap(t->position() - t->forward() * 1.5f, t->rotation());
    d.Seconds(0.6);
    auto* offers = Instance::Find<Rivadan::Interaction::InteractionManager>();
    ASSERT_NE(offers->lastInteractObject(), nullptr);
    EXPECT_EQ(offers->lastInteractObject()->InteractLabel(), "Layani");
    ASSERT_TRUE(offers->InteractButton->Press());
    d.Frames(3); // the press acts two frames later

    // The storage screen offers the dish alone; the fish beside it is not shown.
    auto* inv = Instance::Find<Inventory>();
    std::vector<ui::Button*> offered;
    // A cell counts as offered when it is active and its first child is switched on. Being active
    // is not enough, as a filtered item can keep its cell with the icon hidden.
    for (Transform* cell : inv->ItemSlotList->children())
        if (cell->gameObject()->activeInHierarchy() && cell->GetChild(0)->gameObject()->activeSelf())
            offered.push_back(cell->gameObject()->GetComponent<ui::Button>());
    ASSERT_EQ(offered.size(), 1u);
    // Read after the check-in, so what the fisher paid at the booth is not part of the difference.
    const int64_t before = Money::Main->value();
    ASSERT_TRUE(offered[0]->Press());
    EXPECT_FALSE(f->FishingState.RequestingFood);
    EXPECT_EQ(Money::Main->value() - before, fm->Foods[0]->SellPrice);
    EXPECT_EQ(inv->GetItemCountID("NasiGoreng"), 0);
    EXPECT_EQ(inv->GetItemCountID("IkanLele"), 2);
    EXPECT_FALSE(inv->StorageMenu->activeSelf()) << "the storage closes after serving";
}

TEST(FisherVisit, ANewLookTakesOverTheRodFromTheOldOne) {
    PondMapBoot boot;
    ASSERT_TRUE(boot.loaded);
    HeadlessDriver& d = *boot.driver;
    auto* fm = Instance::Find<FisherManager>();
    Handle<Fisher> f = fm->Spawn();
    ASSERT_TRUE(f);
    d.Frames(2);
    ASSERT_TRUE(f->SkinInitialized);
    // 1 - ProfileIdx swaps 0 and 1, so the new look is sure to differ from the old one as long as
    // the index is one of these two.
    f->InitSkin(1 - f->ProfileIdx);
    d.Frames(2);
    ASSERT_TRUE(f);
    GameObject* rod = f->FishingState.FishRod.Get();
    ASSERT_NE(rod, nullptr) << "the rod outlives the look it hung in";
    // The bone's name would fit the old look's hand just as well, so the test also checks that
    // this hand belongs to the fisher.
    Transform* hand = rod->transform()->parent()->parent();
    EXPECT_EQ(hand->gameObject()->name(), "mixamorig:LeftHand");
    EXPECT_TRUE(hand->IsChildOf(f->transform()));
    int looks = 0;
    // A count of 1 shows that the old look was removed and not left standing beside the new one.
    for (Transform* c : f->transform()->children())
        looks += c->gameObject()->name() == "Look";
    EXPECT_EQ(looks, 1);
}

// No view is collected in the first part, so the line, the bones and the label should stay as they
// are. One collected view then makes the fisher visible, and a single frame has to bring the three
// up to date.
TEST(FisherVisit, AFisherNoViewTakesInLeavesItsLineItsBonesAndItsLabelAloneUntilSeen) {
    PondMapBoot boot;
    ASSERT_TRUE(boot.loaded);
    HeadlessDriver& d = *boot.driver;
    auto* fm = Instance::Find<FisherManager>();
    Loket* booth = Instance::Find<LumboManager>()->Lumbos[0].Loket.Get();
    fm->FisherFoodRequestPercentage = 0.f;
    ASSERT_TRUE(d.Until([&] { return fm->FisherParent->childCount() > 0; }, 60 * 10));
    Fisher* f = fm->FisherParent->children()[0]->gameObject()->GetComponent<Fisher>();
    ASSERT_TRUE(d.Until([&] { return booth->FirstFisherArrived; }, 60 * 90));
    ASSERT_TRUE(booth->CheckIn(2));
    ASSERT_TRUE(d.Until([&] { return f->StateName() == "fishing"; }, 60 * 90));
    using Phase = FisherState_Fishing::FishingState;
    const FisherState_Fishing& s = f->FishingState;
    // Waiting for a bite, the float off the tip: nothing to keep up for anyone.
    ASSERT_TRUE(d.Until([&] { return s.CurrentState == Phase::Wait && s.ThrowTime <= 0.f; }, 60 * 30));
    d.Frames(2);
    // A copy, not a reference, as the line is compared with its own state ten frames later.
    const std::vector<Vector3> line = s.FishingRope->positions;
    // The turning is done on the parent of the label object, so its rotation is the one to watch.
    Transform* label = f->StateLabel->transform()->parent();
    const Quaternion labelTurn = label->rotation();
    d.Frames(10);
    EXPECT_EQ(s.FishingRope->positions, line) << "the line is left as it was";
    EXPECT_TRUE(f->Anim->poseDue()) << "the bones are left unposed";
    EXPECT_EQ(label->rotation(), labelTurn) << "the label is not turned";

    // A view of the fisher from the map's camera: on the next frame the line follows the tip,
    // and the label faces the camera.
    Camera* cam = fm->Cam ? fm->Cam.Get() : Camera::main();
    ASSERT_NE(cam, nullptr);
    const Vector3 at = f->transform()->position();
    // The camera stands 6 to the side, 4 up and 6 back, about 9.4 away (the root of 36 + 16 + 36),
    // and is then turned towards the fisher.
    cam->transform()->SetPosition(at + Vector3{6, 4, -6});
    cam->transform()->SetRotation(Quaternion::LookRotation(at - cam->transform()->position()));
    RenderView view;
    // Collecting the view is what marks the fisher's renderers as visible; moving the camera alone
    // would leave it unseen on the next frame.
    CollectView(*cam, view);
    ASSERT_TRUE(f->StateLabel->GetComponent<MeshRenderer>()->isVisible());
    d.Frame();
    const auto& now = s.FishingRope->positions;
    ASSERT_EQ(now.size(), 11u);
    EXPECT_NE(now, line);
    // Drawn from the pose before this frame's step.
    EXPECT_LT(Vector3::Distance(now[1], s.FishingRodTip->position()), 0.01f) << "the line hangs from the tip";
    EXPECT_FALSE(f->Anim->poseDue());
    const Vector3 toCam = (cam->transform()->position() - label->position()).Normalized();
    // Both vectors have length 1, so the dot product is the cosine of the angle between them, and
    // 0.999 allows about 2.6 degrees.
    EXPECT_GT(Vector3::Dot(label->forward(), toCam), 0.999f) << "the label faces the camera";
}
