/*
 * Builds the pond scene that the tests share and gives them the means to read it back. Start is
 * called once per test: it loads the records from the store, creates the storage, the manager and
 * the sites, and runs two frames so the manager carries the record into the ponds. A test then
 * changes a pond or the record through the pointers kept here and compares the outcome with
 * Record, the number of writes and the live children. The record and the scene pointers are usable
 * only after Start.
 */
#pragma once
// A headless pond scene: the records over a memory store, a storage with fish, skins, chairs
// and roofs defined in code, a delay service, and `sites` pond sites in a LumboManager. Models
// are empty objects named after their template, so tests can count and place them.
#include "RecordFixture.h"
#include "Scripts/Data/LumboData.h"
#include "Scripts/Gameplay/DelayInit.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/Lumbo/LumboModels.h"
#include "Scripts/Lumbo/SwimmingFishArea.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/ChairSkinItem.h"
#include "Scripts/ScriptableObjects/GateSkinItem.h"
#include "Scripts/ScriptableObjects/LoketSkinItem.h"
#include "Scripts/ScriptableObjects/LumboSkinItem.h"
#include "Scripts/ScriptableObjects/RoofSkinItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace scriptstest {

// One string serves as key and name and gives the icon: IkanLele gets Icon_IkanLele. It is copied,
// as it is used three times, while the tags are used once and moved.
template <class T> T PondItem(std::string key, int maxStack, std::string tags) {
    T item;
    item.Key = key;
    item.Name = key;
    item.Icon = "Icon_" + key;
    item.MaxStack = maxStack;
    item.Tags = std::move(tags);
    return item;
}

// The inventory, the ponds and the tests refer to the item members by address, so these must stay
// in place for as long as the scene uses them.
struct PondScene : ::testing::Test {
    engine::HeadlessDriver driver;
    MemoryStore store;
    std::unique_ptr<Velkor::Data::GameData> set;
    BigFishItem lele = PondItem<BigFishItem>("IkanLele", 20, "bigfish");
    // A stack of four is small enough for a pond to need a second entry: six fish split into 4 and
    // 2.
    BigFishItem mas = PondItem<BigFishItem>("IkanMas", 4, "bigfish");
    LumboSkinItem biasa = PondItem<LumboSkinItem>("Lumbo_Skin_Biasa", 99, "lumbo, skin");
    LumboSkinItem batu = PondItem<LumboSkinItem>("Lumbo_Skin_Batu", 99, "lumbo, skin");
    ChairSkinItem kursi = PondItem<ChairSkinItem>("KursiDefault", 99, "chair");
    ChairSkinItem kayu = PondItem<ChairSkinItem>("KursiKayu", 99, "chair");
    RoofSkinItem atap = PondItem<RoofSkinItem>("AtapDefault", 99, "roof");
    RoofSkinItem jerami = PondItem<RoofSkinItem>("AtapJerami", 99, "roof");
    LoketSkinItem loketBiasa = PondItem<LoketSkinItem>("LoketDefault", 99, "loket, skin");
    LoketSkinItem loketKayu = PondItem<LoketSkinItem>("LoketKayu", 99, "loket, skin");
    GateSkinItem gerbang = PondItem<GateSkinItem>("GerbangDefault", 99, "gate, skin");
    GateSkinItem bambu = PondItem<GateSkinItem>("GerbangBambu", 99, "gate, skin");
    // Further items the storage knows, set before Start.
    std::vector<const InventoryItem*> moreReferences;
    // Null or empty until Start. The ponds, booths and stalls share one index, the site's.
    Inventory* inv = nullptr;
    LumboManager* manager = nullptr;
    std::vector<Lumbo*> ponds;
    std::vector<Loket*> booths;
    std::vector<engine::GameObject*> stalls;

    PondScene() {
        lele.Visual = {"Model_IkanLele"};
        mas.Visual = {"Model_IkanMas"};
        biasa.CornerMesh = {"Corner"};
        biasa.SideMesh = {"Side"};
        batu.CornerMesh = {"StoneCorner"};
        batu.SideMesh = {"StoneSide"};
        kursi.ChairObject = {"Chair"};
        kayu.ChairObject = {"WoodChair"};
        atap.RoofObject = {"Roof"};
        jerami.RoofObject = {"StrawRoof"};
        loketBiasa.LoketObject = {"Booth"};
        loketKayu.LoketObject = {"WoodBooth"};
        gerbang.GateObject = {"Gate"};
        bambu.GateObject = {"BambooGate"};
        // The templates above carry only a name, and this hook turns it into an empty object of
        // that name. A derived scene can set its own before Start.
        Rivadan::Ponds::LumboModels::Lookup = [](const std::string& name) {
            return engine::Template{
                name, [name](engine::Transform* parent) { return engine::GameObject::Create(name, parent); }};
        };
    }
    // Lookup is static, so the hook would otherwise stay behind for whatever test runs next.
    ~PondScene() override { Rivadan::Ponds::LumboModels::Lookup = nullptr; }

    // Records come before the scene; `record` (JSON of LumboData) pre-fills the pond record.
    void Start(const std::string& record = "", int sites = 3, engine::Vector2Int grid = {4, 3}) {
        // Without text the store gets no pond record and the defaults apply, which open site 0
        // with seven cells.
        if (!record.empty()) store.values["LumboData"] = record;
        store.Install();
        set = MakeRecordSet();
        set->LoadAllData();
        // Writes made while loading are dropped, so Saves counts from the building of the scene
        // onwards.
        store.writes.clear();
        Money::Init();
        driver.Build([&] {
            engine::GameObject::Create("Delay")->AddComponent<Rivadan::Gameplay::DelayInit>();
            inv = engine::GameObject::Create("Storage")->AddComponent<Inventory>();
            inv->References = {&lele, &mas,    &biasa,      &batu,      &kursi,   &kayu,
                               &atap, &jerami, &loketBiasa, &loketKayu, &gerbang, &bambu};
            inv->References.insert(inv->References.end(), moreReferences.begin(), moreReferences.end());
            manager = engine::GameObject::Create("LumboManager")->AddComponent<LumboManager>();
            for (int i = 0; i < sites; ++i) {
                auto* site = engine::GameObject::Create("Site" + std::to_string(i));
                // Cells are 4 metres wide, so a pond of four columns covers 16 and the next site
                // at 30 stays clear of it.
                site->transform()->SetPosition({30.f * i, 0, 0});
                auto* g = engine::GameObject::Create("Lumbo", site->transform());
                auto* p = g->AddComponent<Lumbo>();
                p->GridSize = grid;
                p->LumboIdx = i;
                p->Skin = &biasa;
                p->DefaultChair = &kursi;
                p->DefaultRoof = &atap;
                for (const char* part :
                     {"LumboVisual", "RoofVisual", "ChairVisual", "WaterMesh", "GroundCarver"})
                    engine::GameObject::Create(part, g->transform());
                // Found by name, so the names must match the parts created just above.
                p->LumboVisualParent = g->transform()->Find("LumboVisual");
                p->RoofVisualParent = g->transform()->Find("RoofVisual");
                p->ChairVisualParent = g->transform()->Find("ChairVisual");
                p->WaterMesh = g->transform()->Find("WaterMesh");
                p->GroundCarver = g->transform()->Find("GroundCarver");
                p->WaterTemplate = {"Water", [](engine::Transform* parent) {
                                        return engine::GameObject::Create("WaterMesh", parent);
                                    }};
                p->CarverTemplate = {"Carver", [](engine::Transform* parent) {
                                         return engine::GameObject::Create("GroundCarver", parent);
                                     }};
                auto* fish = engine::GameObject::Create("SwimmerFish", g->transform());
                p->SwimmerFish = fish->AddComponent<SwimmingFishArea>();
                auto* booth = engine::GameObject::Create("Loket", site->transform())->AddComponent<Loket>();
                auto* stall = engine::GameObject::Create("Warung", site->transform());
                manager->Lumbos.push_back({p, booth, stall});
                ponds.push_back(p);
                booths.push_back(booth);
                stalls.push_back(stall);
            }
        });
        driver.Frame(); // start: the record is applied
        driver.Frame(); // the next frame: the ponds are rebuilt
    }

    // The record itself and not a copy: tests edit it in place and call SyncLumbo to bring the
    // change into the scene.
    Velkor::Data::LumboData& Record() { return set->GetData<Velkor::Data::LumboData>(); }
    // The count runs on through a test, so take it before a step and compare after.
    int Saves() const {
        return static_cast<int>(std::count(store.writes.begin(), store.writes.end(), "LumboData"));
    }
    // Live (not doomed) children of a transform, by name.
    static std::vector<engine::Transform*> Live(engine::Transform* t) {
        std::vector<engine::Transform*> out;
        for (auto* c : t->children())
            if (!c->gameObject()->markedForDestroy()) out.push_back(c);
        return out;
    }
};

} // namespace scriptstest
