/*
 * Builds small character models in a headless scene and checks which meshes, materials and visible
 * body parts a skin controller gives them. Model fills the controller's lists with named pieces,
 * lets a test alter them, and then reads results back from the renderers by name. The tests apply
 * either random looks, with the random state seeded where the outcome depends on it, or looks
 * given by index. The last test calls the mesh assignment directly and fills the lists from the
 * part names of a source model.
 */
#include "framework/skin/NPCSkinController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace engine;

namespace {

// The name is all the mesh needs, since the tests tell pieces apart by comparing mesh names.
std::shared_ptr<Mesh> mesh(const std::string& name) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    return m;
}

SkinObject object(const std::string& name) {
    return {name, {mesh(name)}};
}

ShirtSkin shirt(const char* name, ShirtHandType hand, ShirtBodyType body) {
    ShirtSkin s;
    s.Name = name;
    s.HandType = hand;
    s.BodyType = body;
    s.Object = object(name);
    return s;
}

PantsSkin pants(const char* name, PantsType type) {
    PantsSkin p;
    p.Name = name;
    p.Type = type;
    p.Object = object(name);
    return p;
}

// A model with one skinned renderer per holder and per bare part, and four materials.
struct Model {
    // Declared first and therefore destroyed last: the raw pointers below refer to objects created
    // through this driver.
    HeadlessDriver driver;
    NPCSkinController* skin = nullptr;
    std::map<std::string, SkinnedMeshRenderer*> parts;

    explicit Model(const std::function<void(NPCSkinController&)>& lists) {
        driver.Build([&] {
            auto* root = GameObject::Create("Villager_Male");
            skin = root->AddComponent<NPCSkinController>();
            skin->InitializeOnAwake = false;
            // The renderer sits on the holder itself here, while the SetSkin test hangs renderers
            // on child objects; both layouts have to work.
            auto part = [&](const char* name) {
                auto* g = GameObject::Create(name, root->transform());
                parts[name] = g->AddComponent<SkinnedMeshRenderer>();
                return g;
            };
            skin->HeadObject = part("Head")->transform();
            skin->ExpressionObject = part("Expression")->transform();
            skin->HairObject = part("Hair")->transform();
            skin->ShirtObject = part("Shirt")->transform();
            skin->PantsObject = part("Pants")->transform();
            skin->ShoesObject = part("Shoes")->transform();
            skin->Arm = part("Arm");
            skin->Hand = part("Hand");
            skin->Body = part("Body");
            skin->LowerLeg = part("LowerLeg");
            skin->Foot = part("Foot");
            for (int i = 0; i < 4; ++i) {
                // The name carries the index, so a check for Mat2 is a check for material index 2.
                skin->Mats.push_back(std::make_shared<Material>(Color{0.2f * i, 0, 0, 1}));
                skin->Mats.back()->name = "Mat" + std::to_string(i);
            }
            skin->Expressions = {object("Smile"), object("Calm")};
            HairSkin h;
            h.Object = object("Short");
            skin->Hairs = {h};
            // Only Batik is long in both hand and body. The covering-hair test relies on that to
            // know which shirt must be chosen, and the stored-look test addresses the shirts by
            // their order here.
            skin->Shirts = {shirt("Tee", ShirtHandType::Short, ShirtBodyType::Long),
                            shirt("Crop", ShirtHandType::Short, ShirtBodyType::Short),
                            shirt("Batik", ShirtHandType::Long, ShirtBodyType::Long)};
            skin->Pants = {pants("Shorts", PantsType::Short), pants("Trousers", PantsType::Long)};
            ShoeSkin full, open;
            full.Object = object("Shoes");
            open.Type = ShoeType::Open;
            open.Object = object("Sandals");
            skin->Shoes = {full, open};
            // Runs after the defaults are in place, so a test can replace or clear a list and keep
            // the rest.
            lists(*skin);
        });
    }
    // Gives an empty text for a renderer without a mesh. The part must be one of the names
    // registered in the constructor, as the map lookup would otherwise insert a null renderer.
    std::string MeshOf(const char* part) {
        return parts[part]->sharedMesh() ? parts[part]->sharedMesh()->name : "";
    }
    // Needs a material to be present, so it is read only after a look has been applied.
    std::string MatOf(const char* part) { return parts[part]->sharedMaterial()->name; }
    bool Shown(const char* part) { return parts[part]->gameObject()->activeSelf(); }
};

TEST(NPCSkinController, TheLastEntryOfAListIsDrawnTwiceAsOften) {
    Model m([](NPCSkinController&) {});
    // The fixed seed makes the counts the same on each run.
    Random::InitState(7);
    std::map<std::string, int> counts;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) {
        m.skin->Activate();
        ++counts[m.MeshOf("Shirt")];
    }
    // The shares fit four equal chances with two of them falling to the last of the three shirts:
    // about 2000, 2000 and 4000 of the 8000 draws. The tolerance of 0.02 allows 160 draws either
    // way.
    EXPECT_NEAR(counts["Tee"] / double(draws), 0.25, 0.02);
    EXPECT_NEAR(counts["Crop"] / double(draws), 0.25, 0.02);
    EXPECT_NEAR(counts["Batik"] / double(draws), 0.5, 0.02);
}

TEST(NPCSkinController, ACoveringHairPiecePicksLongClothesSoNoSkinShows) {
    // With the scarf as the only hair, each draw picks it, so the covering rule applies in all 200
    // rounds. Without the rule Batik would come up only about half of the time.
    Model m([](NPCSkinController& s) {
        HairSkin scarf;
        scarf.Type = HairType::FullyClosed;
        scarf.Object = object("Scarf");
        s.Hairs = {scarf};
    });
    Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        m.skin->Activate();
        ASSERT_EQ(m.MeshOf("Shirt"), "Batik");
        ASSERT_EQ(m.MeshOf("Pants"), "Trousers");
        ASSERT_FALSE(m.Shown("Arm"));
        ASSERT_FALSE(m.Shown("Body"));
        ASSERT_FALSE(m.Shown("LowerLeg"));
    }
    // With no long piece in a list the last draw stays.
    Model none([](NPCSkinController& s) {
        HairSkin scarf;
        scarf.Type = HairType::FullyClosed;
        scarf.Object = object("Scarf");
        s.Hairs = {scarf};
        // Shorts is the only entry, so there is no long piece to switch to and the lower leg has
        // to stay visible.
        s.Pants = {pants("Shorts", PantsType::Short)};
    });
    none.skin->Activate();
    EXPECT_EQ(none.MeshOf("Pants"), "Shorts");
    EXPECT_TRUE(none.Shown("LowerLeg"));
}

TEST(NPCSkinController, AStoredLookGivesTheSamePartsAndColoursAgain) {
    Model m([](NPCSkinController&) {});
    // expression, hair, shirt, pants, shoe, skin, hair, shirt, pants, shoe colours
    m.skin->Activate(1, 0, 1, 0, 1, 2, 3, 1, 0, 3);
    // The two orders differ: Activate takes the hair colour before the shirt colour, the profile
    // holds them the other way round. The arguments 3, 1 therefore appear here as 1, 3.
    const NPCSkinController::NPCProfile expected{1, 0, 1, 0, 1, 2, 1, 3, 0, 3};
    EXPECT_EQ(m.skin->Profile, expected);
    // Writes mesh and material for the worn pieces, and material plus a visibility sign for the
    // bare parts, so that one comparison of lists covers the whole look. Scale is left out because
    // it changes between applications.
    auto snapshot = [&] {
        std::vector<std::string> out;
        for (const char* p : {"Expression", "Hair", "Shirt", "Pants", "Shoes"})
            out.push_back(m.MeshOf(p) + "/" + m.MatOf(p));
        for (const char* p : {"Head", "Arm", "Hand", "Body", "LowerLeg", "Foot"})
            out.push_back(m.MatOf(p) + (m.Shown(p) ? "+" : "-"));
        return out;
    };
    const std::vector<std::string> first = snapshot();
    // The expression has Mat2 like the bare parts: it follows the skin colour, index 2, and has no
    // colour argument of its own.
    const std::vector<std::string> look = {"Calm/Mat2",    "Short/Mat3", "Crop/Mat1", "Shorts/Mat0",
                                           "Sandals/Mat3", "Mat2+",      "Mat2+",     "Mat2+",
                                           "Mat2+",        "Mat2+",      "Mat2+"};
    EXPECT_EQ(first, look); // short sleeves, short body, shorts and sandals: all skin shows, in skin colour
    // A set keeps distinct values only, so more than one entry after 20 rounds shows that the
    // scale varies. Each scale must be uniform and lie between 1 and 1.1.
    std::set<float> sizes;
    for (int i = 0; i < 20; ++i) {
        m.skin->Activate(1, 0, 1, 0, 1, 2, 3, 1, 0, 3);
        EXPECT_EQ(snapshot(), first);
        Vector3 s = m.skin->transform()->localScale();
        EXPECT_GE(s.x, 1.f);
        EXPECT_LE(s.x, 1.1f);
        EXPECT_EQ(s.x, s.y);
        EXPECT_EQ(s.x, s.z);
        sizes.insert(s.x);
    }
    EXPECT_GT(sizes.size(), 1u); // drawn anew on every application

    // Shirt 2 is Batik, pants 1 is Trousers and shoe 0 is the closed pair, so each hides the skin
    // below it.
    m.skin->Activate(0, 0, 2, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(m.Shown("Arm"));
    EXPECT_FALSE(m.Shown("Body"));
    EXPECT_FALSE(m.Shown("LowerLeg"));
    EXPECT_FALSE(m.Shown("Foot"));
}

TEST(NPCSkinController, AnIndexTheModelLacksLeavesThatPartAndWarns) {
    Log::SetPrintToStderr(false);
    std::vector<std::string> warnings;
    // The listener writes to a local list by reference, so it must be removed before the test
    // returns.
    int id = Log::AddListener([&](const std::string& msg, const std::string&, LogType t) {
        if (t == LogType::Warning) warnings.push_back(msg);
    });
    Model m([](NPCSkinController& s) { s.Pants.clear(); });
    m.skin->Activate(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // The pants list is empty and the model starts with no meshes, so this records the untouched
    // state of the part.
    std::string pantsBefore = m.MeshOf("Pants");
    m.skin->Activate(); // an empty list draws nothing
    // Hair 9 lies outside a list of one and skin material 7 outside a list of four. The valid
    // shirt index 0 in the same call must still take effect, which the Tee check confirms.
    m.skin->Activate(0, 9, 0, 0, 0, 7, 0, 0, 0, 0);
    EXPECT_EQ(m.MeshOf("Pants"), pantsBefore);
    EXPECT_EQ(m.MeshOf("Shirt"), "Tee");
    Log::RemoveListener(id);
    Log::SetPrintToStderr(true);
    auto has = [&](const std::string& piece) {
        return std::any_of(warnings.begin(), warnings.end(),
                           [&](const std::string& w) { return w.find(piece) != std::string::npos; });
    };
    EXPECT_TRUE(has("no pants 0"));
    // The index -1 is what the random Activate ends up with when the list is empty.
    EXPECT_TRUE(has("no pants -1"));
    EXPECT_TRUE(has("no hair 9"));
    EXPECT_TRUE(has("no material 7 for the skin"));
}

TEST(NPCSkinController, SetSkinFillsRenderersInOrderAndAutoDetectsReadsPartNames) {
    HeadlessDriver driver;
    GameObject* holder = nullptr;
    std::vector<SkinnedMeshRenderer*> rs;
    driver.Build([&] {
        holder = GameObject::Create("Shirt");
        for (int i = 0; i < 3; ++i) {
            auto* g = GameObject::Create("R" + std::to_string(i), holder->transform());
            // Were the inactive renderer passed over, R1 would stay without a mesh.
            if (i == 1) g->SetActive(false);
            rs.push_back(g->AddComponent<SkinnedMeshRenderer>());
        }
    });
    NPCSkinController::SetSkin(holder->transform(), "Shirt", {mesh("a"), mesh("b")});
    EXPECT_EQ(rs[0]->sharedMesh()->name, "a");
    EXPECT_EQ(rs[1]->sharedMesh()->name, "b"); // inactive ones too
    EXPECT_EQ(rs[2]->sharedMesh()->name, "b"); // fewer meshes: the last one

    NPCSkinController* skin = nullptr;
    driver.Build([&] {
        skin = GameObject::Create("Model")->AddComponent<NPCSkinController>();
        skin->InitializeOnAwake = false;
        // The source is given as a function that builds the part tree under a parent. The names
        // mix known endings, plain names, a bone name and the ending xxx.
        skin->SourceModel = {"Source", [](Transform* parent) {
                                 auto* root = GameObject::Create("Source", parent);
                                 for (const char* n :
                                      {"mixamorig:Hips", "Shirt_lll", "Shirt_bbb", "Pants_lll", "Pants",
                                       "Shoes_ooo", "Hair_hhh", "Hair", "Expression_Smile", "Shirt_xxx"}) {
                                     auto* g = GameObject::Create(n, root->transform());
                                     g->AddComponent<SkinnedMeshRenderer>()->SetSharedMesh(mesh(n));
                                 }
                                 return root;
                             }};
    });
    skin->AutoDetects();
    // Three names begin with Shirt but two entries result: Shirt_xxx is left out. The order of the
    // entries follows the order of the parts.
    ASSERT_EQ(skin->Shirts.size(), 2u);
    EXPECT_EQ(skin->Shirts[0].HandType, ShirtHandType::Long);
    EXPECT_EQ(skin->Shirts[0].BodyType, ShirtBodyType::Long);
    EXPECT_EQ(skin->Shirts[1].HandType, ShirtHandType::Short);
    EXPECT_EQ(skin->Shirts[1].BodyType, ShirtBodyType::Short);
    ASSERT_EQ(skin->Pants.size(), 2u);
    EXPECT_EQ(skin->Pants[0].Type, PantsType::Long);
    // A plain name without an ending counts as the short type.
    EXPECT_EQ(skin->Pants[1].Type, PantsType::Short);
    ASSERT_EQ(skin->Shoes.size(), 1u);
    EXPECT_EQ(skin->Shoes[0].Type, ShoeType::Open);
    ASSERT_EQ(skin->Hairs.size(), 2u);
    EXPECT_EQ(skin->Hairs[0].Type, HairType::FullyClosed);
    EXPECT_EQ(skin->Hairs[0].Object.meshes.front()->name, "Hair_hhh");
    ASSERT_EQ(skin->Expressions.size(), 1u);
    EXPECT_EQ(skin->Expressions[0].Name, "Expression_Smile");
}

} // namespace
