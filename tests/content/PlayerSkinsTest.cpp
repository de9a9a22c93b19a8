// The player's outfits on the real pond map: worn on both bodies, saved, restored after a
// restart; unknown saved keys kept; the doll copies the outfit and carries the rain.
#include "content/player/PlayerSkins.h"
#include "PondMapFixture.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/PlayerDoll.h"
#include "Scripts/Controller/PlayerSkinController.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Lumbo/LumboModels.h"
#include "Scripts/ScriptableObjects/PlayerSkin.h"
#include "content/data/ItemModels.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/instance/Instance.h"

#include <set>

using namespace engine;

namespace {

// Both lookups run anew on each call, so a test asks again after Restart() instead of going on
// with a pointer taken before it.
struct Outfits : testing_support::PondMap {
    void SetUp() override {
        // Set before the boot, so that the saved data lies in the test's own directory from the
        // first read on.
        PrefsFile = (dir.Path() / "prefs.db").string();
        BootToPondMap();
    }
    PlayerSkinController* skins() { return Instance::Find<PlayerSkinController>(); }
    Velkor::Data::UserData* user() { return Instance::Find<Velkor::Data::UserData>(); }
    // Lists the direct children that carry a skinned mesh, in child order, which is why the tests
    // can take index 0 as the clothing. Pieces marked for destruction are skipped: a destroyed
    // object can still hang under the body for a while, and counting it would make a changed
    // outfit look doubled.
    std::vector<SkinnedMeshRenderer*> worn(Transform* body) {
        std::vector<SkinnedMeshRenderer*> out;
        for (Transform* c : body->children())
            if (!c->gameObject()->markedForDestroy())
                if (auto* r = c->gameObject()->GetComponent<SkinnedMeshRenderer>()) out.push_back(r);
        return out;
    }
    // Counts the filled bone slots; an empty one means that the skeleton had no match for that
    // bone.
    static int bound(SkinnedMeshRenderer* r) {
        int n = 0;
        for (const auto& b : r->bones())
            if (b) ++n;
        return n;
    }
};

TEST_F(Outfits, BothBodiesWearTheSavedOutfitAndAChoiceSurvivesARestart) {
    PlayerSkinController* s = skins();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->CurrentSkin, nullptr);
    EXPECT_EQ(s->CurrentSkin->Key, "Default");
    EXPECT_EQ(s->SkinRefs.size(), 6u);
    // The third-person body starts hidden (first person) and is dressed all the same.
    auto tp = worn(s->TPBody.Get());
    // Fatal, because the next lines index both pieces.
    ASSERT_EQ(tp.size(), 2u);
    EXPECT_EQ(tp[0]->sharedMesh()->name, "Model_Baju_Default_Clothing");
    EXPECT_EQ(tp[1]->sharedMesh()->name, "Model_Baju_Default_Kulit");
    for (auto* r : tp)
        EXPECT_EQ(bound(r), 19) << "slots on the third-person skeleton";
    EXPECT_EQ(tp[0]->rootBone(), s->TPAnimRoot.Get());
    auto fp = worn(s->FPBody.Get());
    // The first-person body wears the clothing alone, without the Kulit mesh that comes second on
    // the other body.
    ASSERT_EQ(fp.size(), 1u);
    EXPECT_EQ(fp[0]->sharedMesh()->name, "Model_Baju_Default_Clothing");
    EXPECT_EQ(fp[0]->rootBone(), s->FPAnimRoot.Get());

    const PlayerSkin* fat = s->Ref("PakGendut");
    ASSERT_NE(fat, nullptr);
    s->SetSkin(fat);
    d->Frames(2);
    EXPECT_EQ(s->ThirdPersonAnimator->GetFloat("IsFat"), 1.f);
    EXPECT_EQ(worn(s->TPBody.Get())[0]->sharedMesh()->name, "Model_Baju_Gendut_Clothing");
    // Still two pieces: the new outfit has replaced the old one and not been added to it.
    EXPECT_EQ(worn(s->TPBody.Get()).size(), 2u);
    EXPECT_EQ(user()->CurrentSkin, "PakGendut");
    s->SetSkin(s->Ref("Kebaya"));
    d->Frames(2);
    // The animator value must fall back to 0 with the next outfit, or the fat pose would stick to
    // whatever is worn later.
    EXPECT_EQ(s->ThirdPersonAnimator->GetFloat("IsFat"), 0.f);

    Restart();
    // A failed ASSERT inside a helper only leaves the helper, so the test has to stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    d->Frames(2);
    ASSERT_NE(skins(), nullptr);
    EXPECT_EQ(skins()->CurrentSkin->Key, "Kebaya");
    EXPECT_EQ(worn(skins()->TPBody.Get())[0]->sharedMesh()->name, "Model_Baju_Kebaya_Clothing");
}

TEST_F(Outfits, OwnedOutfitsFollowTheSaveAtOnceAndSkipUnknownKeys) {
    PlayerSkinController* s = skins();
    ASSERT_EQ(s->OwnedSkins.size(), 1u);
    // A purchase adds the key to the save; the wardrobe's next listing has it, ready to wear.
    user()->OwnedSkins = {"Default", "BajuHilang", "Kebaya"};
    s->SyncOwnedSkins();
    // Three keys are saved but only two have an outfit. The unknown one leaves no gap, so
    // "Kebaya", third in the save, lands at index 1.
    ASSERT_EQ(s->OwnedSkins.size(), 2u);
    EXPECT_EQ(s->OwnedSkins[0]->Key, "Default");
    EXPECT_EQ(s->OwnedSkins[1]->Key, "Kebaya");
    s->SetSkin(s->OwnedSkins[1]);
    EXPECT_EQ(user()->CurrentSkin, "Kebaya");
}

TEST_F(Outfits, EveryOutfitDiffersInShapeAndColour) {
    PlayerSkinController* s = skins();
    ASSERT_NE(s, nullptr);
    // The key is the whole vertex list, so two outfits count as one shape only if all coordinates
    // agree in the same order.
    std::set<std::vector<float>> shapes;
    std::set<std::tuple<int, int, int>> shirts;
    for (const PlayerSkin* skin : s->SkinRefs) {
        GameObject* g = Instantiate(content::ItemModel(skin->SkinObject.name), nullptr);
        ASSERT_NE(g, nullptr) << skin->Key;
        auto* clothing =
            g->transform()->Find("Outfit/Clothing")->gameObject()->GetComponent<SkinnedMeshRenderer>();
        std::vector<float> v;
        for (const Vector3& p : clothing->sharedMesh()->vertices())
            v.insert(v.end(), {p.x, p.y, p.z});
        shapes.insert(v);
        // The shirt swatch (column 3 of the first row) of the outfit's own palette picture.
        const Image* pic = TextureLibrary::Find(clothing->sharedMaterial()->mainTexture());
        ASSERT_NE(pic, nullptr);
        Rgba8 px = pic->At(3 * 16 + 8, 8);
        // The middle of a 16-pixel cell: x = 16 + 8 = 24 and y = 16 + 8 = 24, which is column 1 of
        // the second row.
        Rgba8 pants = pic->At(1 * 16 + 8, 16 + 8);
        // Packs two channels into the last number. A channel stays below 256, so no two pairs
        // collide: blue 2 with trouser red 10 gives 522. Outfits with the same shirt still differ
        // if the red of their trousers does.
        shirts.insert({px.r, px.g, px.b * 256 + pants.r});
        Destroy(g);
    }
    EXPECT_EQ(shapes.size(), s->SkinRefs.size()) << "two outfits share a shape";
    EXPECT_EQ(shirts.size(), s->SkinRefs.size()) << "two outfits share their colours";
}

TEST_F(Outfits, AnUnknownSavedKeyIsKeptWhileTheDefaultIsWorn) {
    user()->CurrentSkin = "BajuHilang";
    // Written to the store by hand, since no SetSkin() runs here to do it.
    user()->Save();
    Restart();
    ASSERT_FALSE(HasFatalFailure());
    d->Frames(3);
    EXPECT_EQ(skins()->CurrentSkin->Key, "Default");
    EXPECT_EQ(worn(skins()->TPBody.Get()).size(), 2u);
    EXPECT_EQ(user()->CurrentSkin, "BajuHilang");
    // The stored text is checked as well as the field, because falling back to the default must
    // not rewrite the save.
    EXPECT_NE(PrefStore::Main().GetString("UserData").find("BajuHilang"), std::string::npos);
}

TEST_F(Outfits, ATemplateWithTooFewChildrenLeavesTheBodyAsItWas) {
    PlayerSkinController* s = skins();
    // A copy of the old function: the replacement forwards other names to it, and calling Lookup
    // there instead would recurse without end.
    auto saved = Rivadan::Ponds::LumboModels::Lookup;
    Rivadan::Ponds::LumboModels::Lookup = [saved](const std::string& name) {
        if (name == "Model_Rusak")
            return Template{"Model_Rusak", [](Transform* parent) {
                                auto* root = GameObject::Create("Model_Rusak", parent);
                                GameObject::Create("mixamorig:Hips", root->transform());
                                return root;
                            }};
        return saved(name);
    };
    PlayerSkin broken;
    broken.Key = "Rusak";
    broken.SkinObject.name = "Model_Rusak";
    s->SetSkin(&broken);
    d->Frames(2);
    // Lookup outlives this test, so it must be put back. Keep early exits such as ASSERT out of
    // the lines between the swap and this one.
    Rivadan::Ponds::LumboModels::Lookup = saved;
    EXPECT_EQ(s->CurrentSkin->Key, "Default");
    EXPECT_EQ(worn(s->TPBody.Get())[0]->sharedMesh()->name, "Model_Baju_Default_Clothing");
    EXPECT_EQ(user()->CurrentSkin, "Default");
}

TEST_F(Outfits, TheDollCopiesTheOutfitOnceAndCarriesTheRainWhileInUse) {
    PlayerController* player = Instance::Find<PlayerController>();
    ASSERT_NE(player, nullptr);
    GameObject* rain = GameObject::Create("RainFX", player->transform());
    // An offset other than zero, so that SyncOut() is seen to restore the place and not just the
    // parent.
    rain->transform()->SetLocalPosition({0, 8, 1});
    player->RainFX = rain;
    skins()->SetSkin(skins()->Ref("Nelayan"));
    PlayerDoll* doll = content::BuildPlayerDoll("Doll", nullptr);
    ASSERT_NE(doll, nullptr);
    doll->Sync();
    doll->Sync(); // ignored while the first runs
    EXPECT_TRUE(doll->Synching);
    // The rain moves within the Sync() call itself, while the outfit may take until the frames
    // below.
    EXPECT_EQ(rain->transform()->parent(), doll->transform());
    d->Frames(2);
    EXPECT_FALSE(doll->Synching);
    ASSERT_NE(doll->currentSkin, nullptr);
    EXPECT_EQ(doll->currentSkin->Key, "Nelayan");
    EXPECT_EQ(worn(doll->TPBody.Get()).size(), 2u);
    doll->SyncOut();
    EXPECT_EQ(rain->transform()->parent(), player->transform());
    EXPECT_EQ(rain->transform()->localPosition(), (Vector3{0, 8, 1}));

    // A hidden doll cannot run its routine: it copies at once and is never left syncing.
    skins()->SetSkin(skins()->Ref("Petani"));
    doll->gameObject()->SetActive(false);
    doll->Sync();
    EXPECT_FALSE(doll->Synching);
    EXPECT_EQ(doll->currentSkin->Key, "Petani");
    doll->gameObject()->SetActive(true);
    doll->Sync();
    d->Frames(2);
    EXPECT_FALSE(doll->Synching);
    doll->SyncOut();
    // Two Sync() calls came before this SyncOut(), one hidden and one shown, and the rain must
    // still find its way back to the player.
    EXPECT_EQ(rain->transform()->parent(), player->transform());
}

} // namespace
