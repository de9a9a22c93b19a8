/*
 * Lets a storage test begin with one call to Start(), which loads the records from a pre-filled
 * memory store, builds the scene on top of them and runs one frame. Tests then act on the
 * inventory or missions and compare slots, money, recorded events and the number of writes per
 * record.
 */
#pragma once
// A headless scene with the eight records over a memory store, the balances, a storage with a
// few items defined in code and a mission manager; mission events are recorded.
#include "RecordFixture.h"
#include "Scripts/Gameplay/GameMissionManager.h"
#include "Scripts/InGameCurrency/Diamond.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/ScriptableObjects/GameMissionInfo.h"
#include "Scripts/ScriptableObjects/PeletItem.h"
#include "Scripts/ScriptableObjects/QuestItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace scriptstest {

// The key doubles as the name and forms the icon name, so "Pelet" gets "Icon_Pelet". The diamond
// price is 2 for each item; set a field afterwards where a test needs another value.
template <class T> T MakeItem(std::string key, int price, int maxStack, std::string tags) {
    T item;
    item.Key = key;
    item.Name = key;
    item.Icon = "Icon_" + key;
    item.MoneyPrice = price;
    item.DiamondPrice = 2;
    item.MaxStack = maxStack;
    item.Tags = std::move(tags);
    return item;
}

struct StorageScene : ::testing::Test {
    engine::HeadlessDriver driver;
    MemoryStore store;
    std::unique_ptr<Velkor::Data::GameData> set;
    BigFishItem lele = MakeItem<BigFishItem>("IkanLele", 3000, 20, "bigfish, Ikan, lele");
    BigFishItem mas = MakeItem<BigFishItem>("IkanMas", 6000, 20, "bigfish,ikan");
    PeletItem pelet = MakeItem<PeletItem>("Pelet", 500, 50, "pelet");
    QuestItem kunci = MakeItem<QuestItem>("KunciGudang", 0, 1, "quest");
    SmallFishItem bibit = MakeItem<SmallFishItem>("BibitLele", 1000, 20, "babyfish,lele");
    Inventory* inv = nullptr;
    GameMissionManager* missions = nullptr;
    std::vector<std::string> events;
    engine::Subscription eventSub;
    // More item definitions for a fixture that derives from this one.
    std::vector<const InventoryItem*> extraRefs;

    // Records come before the scene, as after the splash; `saved` pre-fills the store.
    void Start(const std::map<std::string, std::string>& saved = {},
               std::vector<const Velkor::Gameplay::Missions::MissionInfo*> refs = {},
               std::vector<const Velkor::Gameplay::Missions::MissionInfo*> defaults = {}) {
        // The store must be filled and installed before the records load, or they would load
        // without the saved texts.
        store.values = saved;
        store.Install();
        set = MakeRecordSet();
        set->LoadAllData();
        // Forgets writes made while loading, so that Saves() counts from this point on.
        store.writes.clear();
        Money::Init();
        Diamond::Init();
        kunci.Sellable = false;
        driver.Build([&] {
            inv = engine::GameObject::Create("Storage")->AddComponent<Inventory>();
            // The inventory gets pointers to the fixture's own items, so a test can compare an
            // item by address.
            inv->References = {&lele, &mas, &pelet, &kunci, &bibit};
            inv->References.insert(inv->References.end(), extraRefs.begin(), extraRefs.end());
            missions = engine::GameObject::Create("Missions")->AddComponent<GameMissionManager>();
            for (auto* m : refs)
                missions->MissionRefereces.emplace_back(m);
            for (auto* m : defaults)
                missions->DefaultMissions.emplace_back(m);
        });
        // Has to follow Build, which creates the inventory passed here. Events raised during Build
        // are not recorded; those of the first frame are.
        eventSub = Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Add(
            inv, [this](const std::string& e) { events.push_back(e); });
        driver.Frame();
    }
    void TearDown() override {
        // The event is static and the callback captures this fixture, so it must not stay
        // registered after the test.
        Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Remove(eventSub);
    }

    std::vector<std::pair<std::string, int>> Slots() {
        std::vector<std::pair<std::string, int>> out;
        for (auto& s : inv->Items())
            out.emplace_back(s.Key, s.Count);
        return out;
    }
    // Counts one record's writes; a save that touches two records adds one to each key.
    int Saves(const std::string& key) const {
        return static_cast<int>(std::count(store.writes.begin(), store.writes.end(), key));
    }
    int64_t MoneyNow() const { return set->GetData<Velkor::Data::CurrencyData>().Money; }
};

} // namespace scriptstest
