// Feeds arbitrary text to a villager as a conversation's end action and as a mission's progress
// expression, as a hand-edited conversation or scene would: the words are split, checked and
// applied on a small scene with storage and a balance; nothing may crash, and a compound that
// failed must have taken no money.
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/Data/InventoryData.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/NPC/Abah.h"
#include "Scripts/NPC/Bewok.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/data/GameData.h"
#include "framework/instance/Instance.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {
struct Scene {
    engine::HeadlessDriver driver;
    std::unique_ptr<Velkor::Data::GameData> records;
    BigFishItem lele;
    Inventory* inv = nullptr;
    Abah* abah = nullptr;
    Bewok* bewok = nullptr;
    Scene() {
        lele.Key = "IkanLele";
        lele.Name = "Ikan Lele";
        lele.MaxStack = 20;
        lele.Tags = "bigfish, lele";
        using namespace Velkor::Data;
        // Records over nothing: every save is dropped, every load finds no text.
        GameData::Encoder = Encoder::Json();
        GameData::SaveMethod = {};
        GameData::SaveMethod.Save = [](const std::string&, const std::string&) {};
        GameData::SaveMethod.Load = [](const std::string&) { return std::string(); };
        GameData::SaveMethod.HasData = [](const std::string&) { return false; };
        records = std::make_unique<GameData>(true, std::make_unique<CurrencyData>(),
                                             std::make_unique<InventoryData>());
        records->LoadAllData();
        Money::Init();
        driver.Build([&] {
            inv = engine::GameObject::Create("Storage")->AddComponent<Inventory>();
            inv->References = {&lele};
            abah = engine::GameObject::Create("Abah")->AddComponent<Abah>();
            bewok = engine::GameObject::Create("Bewok")->AddComponent<Bewok>();
        });
        driver.Frame();
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Scene* scene = [] {
        engine::Log::SetPrintToStderr(false);
        return new Scene();
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& word : MissionVillager::SplitAction(text)) {
        (void)scene->abah->RuleOf(word);
        (void)scene->bewok->RuleOf(word);
    }
    const int64_t before = Money::Main ? Money::Main->value() : 0;
    if (!scene->abah->OnAction(text) && Money::Main && Money::Main->value() != before) __builtin_trap();
    scene->bewok->OnAction(text);
    NPCSimpleMission mission;
    mission.ProgressEvent = text;
    (void)mission.EventPresented({"Cashier_Recruited", text});
    long long amount = 0;
    (void)NPCSimpleMission::MoneyTerm(text, amount);
    // The scene lives for the whole run: its transcript would grow without end.
    scene->driver.world().transcript().Clear();
    return 0;
}
