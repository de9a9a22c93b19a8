// The three wardrobes on the pond map: the owned skins listed, the pick previewed, applying it
// worn and saved in its own field of UserData, the list rebuilt after.
#include "MissionEventCount.h"
#include "PondMapFixture.h"
#include "Scripts/Controller/PlayerSkinController.h"
#include "Scripts/Controller/Rideable/Boat.h"
#include "Scripts/Controller/Rideable/MotorBike.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/BikeSkinChangeMenu.h"
#include "Scripts/UI/BoatSkinChangeMenu.h"
#include "Scripts/UI/PlayerSkinChangeMenu.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The helpers are templates so that the three menus can share them; a screen only needs a
// SkinSlotContainer and a SkinPreviewPanel. They reach into the preview by child position: child 0
// carries the name text and child 2 is the apply part that shows or hides. Reordering those
// children breaks the helpers without breaking the compile.
struct Wardrobes : testing_support::PondMap {
    void SetUp() override { BootToPondMap(); }
    Velkor::Data::UserData* user() { return Instance::Find<Velkor::Data::UserData>(); }
    template <class Screen> Screen* screen() { return d->world().FindObjectOfType<Screen>(true); }
    // Counts whatever hangs under the container, so a slot replaced by a rebuild still counts
    // until it has left the tree. Let frames pass between a rebuild and a count.
    template <class Screen> int slots(Screen* s) { return s->SkinSlotContainer->childCount(); }
    template <class Screen> bool applyShown(Screen* s) {
        return s->SkinPreviewPanel->GetChild(2)->gameObject()->activeSelf();
    }
    template <class Screen> std::string previewName(Screen* s) {
        return s->SkinPreviewPanel->GetChild(0)->gameObject()->template GetComponent<ui::Text>()->text;
    }
    // Clicks the slot at that place in the list, as a player would.
    template <class Screen> void click(Screen* s, int i) {
        // A fatal assertion leaves only this helper, not the test that called it, so after a
        // failed press the test still runs its own checks.
        ASSERT_TRUE(
            s->SkinSlotContainer->GetChild(i)->gameObject()->template GetComponent<ui::Button>()->Press());
    }
};

} // namespace

TEST_F(Wardrobes, TheOutfitWardrobeListsPreviewsAppliesAndSavesTheOutfit) {
    ASSERT_FALSE(HasFatalFailure());
    auto* outfits = screen<PlayerSkinChangeMenu>();
    ASSERT_NE(outfits, nullptr);
    outfits->Show();
    d->Frame();
    ASSERT_EQ(slots(outfits), 1) << "a new player owns the everyday outfit";
    click(outfits, 0);
    EXPECT_FALSE(applyShown(outfits)) << "the outfit worn needs no applying";
    outfits->UseCurrentSkin();
    EXPECT_EQ(user()->CurrentSkin, "Default");
    // Bought in the market: listed at the next showing.
    outfits->Close();
    auto* skins = Instance::Find<PlayerSkinController>();
    ASSERT_GE(skins->SkinRefs.size(), 2u);
    // The second outfit stands for the purchase: its key goes straight into OwnedSkins, and the
    // next Show must list it from there. The size check above keeps index 1 in range.
    const std::string other = skins->SkinRefs[1]->Key;
    user()->OwnedSkins.push_back(other);
    outfits->Show();
    d->Frame();
    ASSERT_EQ(slots(outfits), 2);
    outfits->UseCurrentSkin();
    EXPECT_EQ(user()->CurrentSkin, "Default") << "nothing picked: nothing applied";
    click(outfits, 1);
    EXPECT_TRUE(applyShown(outfits));
    EXPECT_EQ(previewName(outfits), skins->SkinRefs[1]->Name);
    outfits->UseCurrentSkin();
    d->Frame();
    EXPECT_EQ(user()->CurrentSkin, other);
    EXPECT_EQ(skins->CurrentSkin->Key, other);
    EXPECT_EQ(outfits->CurrentSelectedSkin, nullptr) << "rebuilt: nothing picked";
    EXPECT_FALSE(applyShown(outfits));
    EXPECT_EQ(previewName(outfits), skins->SkinRefs[1]->Name) << "the preview shows the applied outfit";
    d->Frames(2);
    EXPECT_EQ(slots(outfits), 2) << "the old slots went";
}

TEST_F(Wardrobes, TheBikeAndBoatWardrobesEachSaveOnlyTheirOwnField) {
    ASSERT_FALSE(HasFatalFailure());
    int raised = 0;
    // Counts into raised for as long as it lives, so it is made before the first change and lasts
    // to the end of the test, where applying the boat must leave the count at 1.
    const MissionEventCount listen("Motor_ChangeSkin", raised);
    user()->OwnedBikes = {"Default", "MotorBebek"};
    // With two skins owned on each side, slot 1 is the one not worn, so clicking it and applying
    // makes a real change.
    user()->OwnedBoats = {"Default", "PerahuNelayan"};
    auto* bikes = screen<BikeSkinChangeMenu>();
    ASSERT_NE(bikes, nullptr);
    bikes->Show();
    d->Frame();
    ASSERT_EQ(slots(bikes), 2);
    click(bikes, 1);
    bikes->UseCurrentSkin();
    d->Frame();
    EXPECT_EQ(user()->CurrentBike, "MotorBebek");
    EXPECT_EQ(bikes->Bike->CurrentSkin->Key, "MotorBebek");
    // Checked before the boat wardrobe is opened, so a bike pick written into the boat's field
    // would show here.
    EXPECT_EQ(user()->CurrentBoat, "Default");
    EXPECT_EQ(raised, 1) << "a real change completes the bike-skin mission's step";
    bikes->Close();

    auto* boats = screen<BoatSkinChangeMenu>();
    ASSERT_NE(boats, nullptr);
    boats->Show();
    d->Frame();
    ASSERT_EQ(slots(boats), 2);
    click(boats, 1);
    EXPECT_TRUE(applyShown(boats));
    boats->UseCurrentSkin();
    d->Frame();
    EXPECT_EQ(user()->CurrentBoat, "PerahuNelayan");
    EXPECT_EQ(boats->Boat->CurrentSkin->Key, "PerahuNelayan");
    EXPECT_EQ(user()->CurrentBike, "MotorBebek") << "the bike's choice is left alone";
    EXPECT_EQ(raised, 1);
}
