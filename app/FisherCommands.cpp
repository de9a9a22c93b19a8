/*
 * Lets a script set, show and serve the fishers' food wishes, and feeds the fishers into the state
 * hash. The commands and the public functions all start from fishers(), which gathers the current
 * list anew on each call. Serving goes through serve(), which works the same offer and storage
 * cell as a player and then checks that the wish is gone. The text of describe() is both what
 * fisher-show prints and what the hash takes in.
 */
#include "FisherCommands.h"

#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/Lumbo/FisherRequestFoodController.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Transcript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/instance/Instance.h"

#include <cstdio>
#include <string>
#include <vector>

namespace app {

namespace {

// The order is that of the parent's children, which decides who counts as first elsewhere here.
// Fishers already marked for destruction are left out. The pointers are borrowed and serve for one
// command only. Without a manager or parent the list is empty.
std::vector<Fisher*> fishers() {
    std::vector<Fisher*> out;
    if (const auto* fm = Instance::Find<FisherManager>())
        if (const engine::Transform* parent = fm->FisherParent.Get())
            for (const engine::Transform* c : parent->children())
                if (Fisher* f = c->gameObject()->GetComponent<Fisher>(false);
                    f && !c->gameObject()->markedForDestroy())
                    out.push_back(f);
    return out;
}

// The first cell of the open storage screen that offers an item.
engine::ui::Button* firstOfferedCell() {
    const auto* inv = Instance::Find<Inventory>();
    const engine::Transform* list = inv ? inv->ItemSlotList.Get() : nullptr;
    if (!list) return nullptr;
    for (const engine::Transform* cell : list->children()) {
        // The child count is tested here because the next line reads child 0 without a check.
        if (!cell->gameObject()->activeInHierarchy() || cell->childCount() == 0) continue;
        if (!cell->GetChild(0)->gameObject()->activeSelf()) continue;
        if (auto* b = cell->gameObject()->GetComponent<engine::ui::Button>()) return b;
    }
    return nullptr;
}

// The fisher's offer, then the first offered storage cell, as the player clicks them.
bool serve(Fisher& target, std::string& error) {
    // Both callers test RequestingFood and requestController beforehand, since neither is tested
    // here. Interact has to come first: the cells are searched for only after the offer has been
    // used.
    target.FishingState.requestController->Interact();
    engine::ui::Button* cell = firstOfferedCell();
    if (!cell) {
        Inventory::CloseStorage();
        error = "the storage holds no " + target.FishingState.RequestItem->Key;
        return false;
    }
    if (!cell->Press()) {
        error = "the storage cell cannot be pressed";
        return false;
    }
    // A press that went through is not proof of serving; the fisher's own flag decides.
    if (target.FishingState.RequestingFood) {
        error = "fisher " + target.Tag() + " was not served";
        return false;
    }
    return true;
}

// A fisher tagged #3 without a wish gives "fisher-life #3 STATE phase 2 attempts 4 wish -".
// HashFishers hashes this text, so a change of wording also changes the hash input for the same
// state.
std::string describe(const Fisher& f) {
    const FisherState_Fishing& s = f.FishingState;
    return "fisher-life " + f.Tag() + " " + f.StateName() + " phase " +
           std::to_string(static_cast<int>(s.CurrentState)) + (s.Completed ? " done" : "") + " attempts " +
           std::to_string(s.FishingCount) + " wish " +
           (s.RequestingFood && s.RequestItem ? s.RequestItem->Key : std::string("-"));
}

} // namespace

std::string WishedFoodNotInStorage() {
    const auto* inv = Instance::Find<Inventory>();
    // A fisher whose wish is in stock is passed over: if the first wants food A and 2 are stored,
    // and the second wants B and 0 are stored, the result is B. Without an inventory every wish
    // counts as lacking.
    for (const Fisher* f : fishers())
        if (const auto* wish = f->FishingState.RequestingFood ? f->FishingState.RequestItem : nullptr;
            wish && (!inv || inv->GetItemCountID(wish->Key) == 0))
            return wish->Key;
    return "";
}

void RegisterFisherCommands(SimScript& script) {
    script.Register("fisher-food-rate", "CHANCE", [](const std::vector<std::string>& a, std::string& error) {
        float rate = -1.f;
        if (!ParseArg(a[0], rate) || rate < 0.f || rate > 1.f) {
            error = "'" + a[0] + "' is not a chance from 0 to 1";
            return false;
        }
        auto* fm = Instance::Find<FisherManager>();
        if (!fm) {
            error = "no fishers in this scene";
            return false;
        }
        // The rate is kept in two places, so setting the manager's value alone would not reach the
        // fishers already on the map.
        fm->FisherFoodRequestPercentage = rate;
        for (Fisher* f : fishers())
            f->RequestFoodRate = rate;
        engine::Transcript::Write("fisher-food-rate " + a[0]);
        return true;
    });
    script.Register("fisher-foods", "FOODKEY...", [](const std::vector<std::string>& a, std::string& error) {
        auto* fm = Instance::Find<FisherManager>();
        if (!fm) {
            error = "no fishers in this scene";
            return false;
        }
        // Keys are looked up in Foods as BuildFoods leaves it. The chosen list replaces it only
        // once every key is found, so one unknown key means none of the choice is applied. A key
        // given twice goes in twice.
        fm->BuildFoods();
        std::vector<const FoodItem*> chosen;
        for (const std::string& key : a) {
            const FoodItem* found = nullptr;
            for (const FoodItem* f : fm->Foods)
                if (f->Key == key) found = f;
            if (!found) {
                error = "'" + key + "' is not a food fishers ask for";
                return false;
            }
            chosen.push_back(found);
        }
        fm->Foods = chosen;
        std::string line = "fisher-foods";
        for (const auto& key : a)
            line += " " + key;
        engine::Transcript::Write(line);
        return true;
    });
    script.Register("fisher-show", "", [](const std::vector<std::string>&, std::string&) {
        for (const Fisher* f : fishers()) {
            const engine::Vector3 p = f->transform()->position();
            char at[64];
            // The place is x and z; the height is left out. snprintf cuts the text short rather
            // than run past the buffer.
            std::snprintf(at, sizeof at, " at %.1f,%.1f", p.x, p.z);
            engine::Transcript::Write(describe(*f) + at);
        }
        return true;
    });
    // "any" serves the first fisher who wishes for food, as a player walking the pond would.
    script.Register("fisher-serve", "FISHER|any", [](const std::vector<std::string>& a, std::string& error) {
        engine::Transcript::Write("fisher-serve-cmd " + a[0]);
        Fisher* target = nullptr;
        for (Fisher* f : fishers())
            if (a[0] == "any" ? !target && f->FishingState.RequestingFood : f->Tag() == "#" + a[0])
                target = f;
        if (!target) {
            error = a[0] == "any" ? "no fisher wishes for food" : "no fisher #" + a[0] + " here";
            return false;
        }
        if (!target->FishingState.RequestingFood || !target->FishingState.requestController) {
            error = "fisher #" + a[0] + " wishes for no food";
            return false;
        }
        return serve(*target, error);
    });
}

int ServeFoodWishes() {
    int served = 0;
    std::string error;
    // A fisher who cannot be served does not stop the loop; the error text is dropped and the next
    // one gets a turn.
    for (Fisher* f : fishers())
        if (f->FishingState.RequestingFood && f->FishingState.requestController && serve(*f, error)) ++served;
    return served;
}

void HashFishers(StateHash& hash) {
    for (const Fisher* f : fishers())
        hash.Add(describe(*f));
}

} // namespace app
