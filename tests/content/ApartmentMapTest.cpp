// The flats of the village and the town on the real maps: bought at the sign with exactly enough
// money and refused one short, entered and left through the doorway, the front door swinging
// open as the player comes near, and ownership kept across a restart.
#include "PondMapFixture.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Gameplay/Apartment/Apartment.h"
#include "Scripts/Gameplay/Apartment/ApartmentUnlock.h"
#include "Scripts/Gameplay/Door.h"
#include "Scripts/Gameplay/InteractOpenMenu.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/UI/TransitionUI.h"
#include "engine/physics/Collider.h"
#include "framework/instance/Instance.h"
#include "framework/ui/PopupInspector.h"

#include <algorithm>

using namespace engine;
using Velkor::UI::PopupInspector;

namespace {

// Fixture that boots the pond map, travels on to the map "Kampung" and gives the tests helpers to
// find scene objects by type, set the balance and read the saved ownership list. Tests call the
// game's own components directly, then run frames before reading what appears later, such as
// popups.
struct ApartmentMap : testing_support::PondMap {
    void SetUp() override {
        PrefsFile = (dir.Path() / "prefs.db").string();
        BootToPondMap();
        // An ASSERT inside BootToPondMap leaves only that helper, so without this check go() would
        // run on a world that failed to boot.
        if (HasFatalFailure()) return;
        go("Kampung");
    }
    // Polls until the active scene carries the map's name, then runs 80 more frames. A failed wait
    // returns from go() alone: the calling test carries on in whatever scene is active.
    void go(const std::string& map) {
        TransitionUI::LoadMap(map);
        ASSERT_TRUE(d->Until([&] { return d->world().activeScene()->name() == map; }, 2000));
        d->Frames(80);
    }
    // Passes true to take in inactive objects, which the purchase test needs: after the restart
    // the sign is inactive and still has to be found. With several T in the world the first in
    // root order wins; null when there is none.
    template <class T> T* find() {
        for (GameObject* root : d->world().AllRoots())
            if (T* t = root->GetComponentInChildren<T>(true)) return t;
        return nullptr;
    }
    // Money's + and - change the balance in place, so their results are dropped. `now` is read
    // once, so only one branch can run: from 49999 to 50000 the first adds 1, and the second still
    // compares with 49999. The difference must fit an int.
    void setMoney(int64_t amount) {
        const int64_t now = Money::Main->value();
        if (amount > now) *Money::Main + static_cast<int>(amount - now);
        if (amount < now) *Money::Main - static_cast<int>(now - amount);
    }
    // Counts instead of testing for presence, so a key saved twice shows up as 2.
    static int owned(const std::string& key) {
        const auto& list = Instance::Find<Velkor::Data::UserData>()->OwnedApartments;
        return static_cast<int>(std::count(list.begin(), list.end(), key));
    }
    // False for an object without colliders whichever state is asked for, so a doorway that lost
    // its colliders cannot pass as open or as closed.
    static bool allColliders(GameObject* g, bool on) {
        for (Collider* c : g->GetComponents<Collider>())
            if (c->enabled() != on) return false;
        return !g->GetComponents<Collider>().empty();
    }
};

} // namespace

TEST_F(ApartmentMap, BoughtWithExactlyEnoughAndRefusedOneShortThenSavedOnce) {
    auto* unlock = find<ApartmentUnlock>();
    ASSERT_NE(unlock, nullptr);
    GameObject* doorway = unlock->Apartment.Get();
    ASSERT_NE(doorway, nullptr);
    EXPECT_EQ(unlock->Price, 50000);
    EXPECT_TRUE(allColliders(doorway, false)) << "an unowned flat cannot be entered";
    EXPECT_TRUE(unlock->gameObject()->activeSelf());

    setMoney(49999);
    unlock->Interact();
    d->Frames(3);
    EXPECT_EQ(PopupInspector::Top().title, "Apartemen Kampung");
    EXPECT_EQ(PopupInspector::Top().text, "Beli Apartemen Disini Seharga 50.000 VK?");
    EXPECT_TRUE(PopupInspector::Top().HasButton("Batal"));
    // The refusal comes only after confirming: the offer is shown even when the balance is one
    // short, and the failure popup then takes its place.
    ASSERT_TRUE(PopupInspector::Press("Beli"));
    d->Frames(3);
    EXPECT_EQ(PopupInspector::Top().title, "Gagal");
    EXPECT_EQ(PopupInspector::Top().text, "Gagal MembeliApartemen Disini, Uangmu Tidak Cukup!");
    EXPECT_TRUE(PopupInspector::Top().HasButton("Topup Yuk"));
    EXPECT_EQ(Money::Main->value(), 49999);
    EXPECT_EQ(owned("Apartemen_Kampung"), 0);
    EXPECT_TRUE(allColliders(doorway, false));
    d->Frames(3);

    setMoney(50000);
    // Calls Buy() directly, without the popup. The balance equals the price, so 50000 - 50000
    // leaves 0, which also proves that the limit itself is enough.
    EXPECT_TRUE(unlock->Buy());
    EXPECT_EQ(Money::Main->value(), 0);
    EXPECT_EQ(owned("Apartemen_Kampung"), 1);
    EXPECT_TRUE(allColliders(doorway, true));
    EXPECT_FALSE(unlock->gameObject()->activeSelf());
    // Owned: a second purchase asks for no money (there is none) and saves the key no second time.
    EXPECT_TRUE(unlock->Buy());
    EXPECT_EQ(Money::Main->value(), 0);
    EXPECT_EQ(owned("Apartemen_Kampung"), 1);

    // Pointers from before the restart are not used again: the sign is looked up anew and the
    // doorway is reached through it.
    Restart();
    go("Kampung");
    unlock = find<ApartmentUnlock>();
    EXPECT_EQ(owned("Apartemen_Kampung"), 1);
    EXPECT_FALSE(unlock->gameObject()->activeSelf());
    EXPECT_TRUE(allColliders(unlock->Apartment.Get(), true));
}

TEST_F(ApartmentMap, EnteringShowsTheRoomInFirstPersonAndLeavingKeepsTheView) {
    auto* flat = find<Apartment>();
    auto* player = Instance::Find<PlayerController>();
    ASSERT_NE(flat, nullptr);
    ASSERT_NE(player, nullptr);
    // Starts outside first person, so the check after Interact() proves that entering switched the
    // view, and the one after leaving that it is not switched back.
    player->SwitchPOV(false);
    d->Frames(2);
    flat->Interact();
    EXPECT_TRUE(flat->IsInside);
    EXPECT_TRUE(flat->Room->activeSelf());
    EXPECT_TRUE(player->IsFirstPerson);
    EXPECT_EQ(flat->InteractLabel(), "Keluar");
    d->Frames(3);
    EXPECT_FALSE(flat->Building->activeSelf());
    const Transform* in = flat->InsideSpawnPoint.Get();
    EXPECT_LT((player->transform()->position() - in->position()).Magnitude(), 0.05f);
    // Both forwards are unit vectors, so a dot product above 0.99 allows about 8 degrees between
    // them.
    EXPECT_GT(Vector3::Dot(player->transform()->forward(), in->forward()), 0.99f);
    // The room has what a player looks for.
    for (const char* thing : {"Bed", "Meja", "SideWindow", "BackWindow", "Lemari"})
        EXPECT_NE(flat->Room->transform()->Find(thing), nullptr) << thing;

    flat->Interact(); // within the second: ignored
    EXPECT_TRUE(flat->IsInside);
    d->Seconds(1.1);
    flat->Interact();
    EXPECT_FALSE(flat->IsInside);
    EXPECT_TRUE(flat->Building->activeSelf());
    EXPECT_FALSE(flat->Room->activeSelf());
    EXPECT_TRUE(player->IsFirstPerson);
    EXPECT_LT((player->transform()->position() - flat->OutsideSpawnPoint->position()).Magnitude(), 0.05f);
    EXPECT_EQ(flat->InteractLabel(), "Masuk");
}

TEST_F(ApartmentMap, TheFrontDoorOpensAsThePlayerComesAndClosesOnceGone) {
    auto* door = find<Door>();
    auto* player = Instance::Find<PlayerController>();
    ASSERT_NE(door, nullptr);
    // A point in the door's own space, 1.5 along its -z, so the test holds wherever the door
    // stands or turns.
    const Vector3 front = door->transform()->TransformPoint({0, 0.05f, -1.5f});
    player->Snap(front, Quaternion::identity());
    d->Frames(6);
    EXPECT_TRUE(door->PlayerNearby);
    EXPECT_TRUE(door->Anim->GetBool("Open"));
    // Within 2 m of the trigger it stays open.
    player->Snap(door->transform()->TransformPoint({0, 0.05f, -4.5f}), Quaternion::identity());
    // Longer than the 0.6 seconds in which the door is seen to close below, so a close that was
    // merely pending would show up here.
    d->Seconds(1.2);
    EXPECT_TRUE(door->PlayerNearby);
    player->Snap(door->transform()->TransformPoint({0, 0.05f, -9.f}), Quaternion::identity());
    d->Seconds(0.6);
    EXPECT_FALSE(door->PlayerNearby);
    EXPECT_FALSE(door->Anim->GetBool("Open"));
}

TEST_F(ApartmentMap, AnOpenMenuWithoutAnIconShowsATextPopup) {
    auto* sign = GameObject::Create("Papan")->AddComponent<InteractOpenMenu>();
    sign->Title = "Papan";
    sign->Message = "Selamat Datang";
    sign->Interact();
    d->Frames(3);
    EXPECT_EQ(PopupInspector::Top().title, "Papan");
    EXPECT_TRUE(PopupInspector::Top().icon.empty());
}
