/*
 * Lets a script work the fry tanks, food stalls and aquariums, and adds their state to the hash.
 * The handlers share a pattern: write the command to the transcript, resolve the text arguments to
 * live objects through the helpers, test the known reasons for refusal one at a time, then make
 * the move. That order matters, because the game calls often return just success or failure, and
 * the last message is picked by what the earlier tests have ruled out. Helpers fill error
 * themselves, so a handler returns right after one fails.
 */
#include "TankCommands.h"

#include "FisherCommands.h"

#include "Scripts/Gameplay/Aquarium.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/Lumbo/FishTankUnlock.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/Lumbo/Warung.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/ScriptableObjects/PeletItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "framework/data/SaveBatch.h"
#include "framework/instance/Instance.h"

#include <cmath>

namespace app {

namespace {

// min is inclusive: "0" passes for a site index with min 0 but is refused for a count with min 1.
// The whole text must be a number, so "2x" fails.
bool number(const std::string& text, int& out, std::string& error, int min) {
    if (ParseArg(text, out) && out >= min) return true;
    error = "'" + text + "' is not a number of at least " + std::to_string(min);
    return false;
}

// Returns null with error set for a bad number, a missing manager, a tank that is not owned or one
// that has not started, so callers need no tests of their own for these.
FishTank* tankAt(const std::string& text, std::string& error) {
    int i = 0;
    if (!number(text, i, error, 0)) return nullptr;
    auto* m = Instance::Find<FishTankManager>();
    if (!m) {
        error = "no fry tanks in this scene";
        return nullptr;
    }
    // number has already refused negatives, so the upper bound is the one left to check. An index
    // past the end and an empty entry both become null.
    FishTank* t = i < static_cast<int>(m->FishTanks.size()) ? m->FishTanks[i].Get() : nullptr;
    if (!t || !t->gameObject()->activeInHierarchy()) {
        error = "tank " + text + " is not owned";
        return nullptr;
    }
    if (!t->Initialized()) {
        error = "tank " + text + " has not started yet";
        return nullptr;
    }
    return t;
}

Warung* stallAt(const std::string& text, std::string& error) {
    int i = 0;
    if (!number(text, i, error, 0)) return nullptr;
    // Matches the stall's own WarungIdx, not its position in the search result, whose order need
    // not follow the sites.
    for (Warung* w : engine::World::Current().FindObjectsOfType<Warung>())
        if (w->WarungIdx == i) return w;
    error = "no food stall " + text + " in this scene";
    return nullptr;
}

int foodIndex(Warung* w, const std::string& key, std::string& error) {
    // A negative index means the stall does not make this dish; error is written in that case
    // alone.
    const int idx = w->GetFoodIdx(key);
    if (idx < 0) error = "stall " + std::to_string(w->WarungIdx) + " does not make '" + key + "'";
    return idx;
}

} // namespace

void RegisterTankCommands(SimScript& script) {
    script.Register("tank-add", "TANK FRYKEY", [](const std::vector<std::string>& args, std::string& error) {
        engine::Transcript::Write("tank-add-cmd " + args[0] + " " + args[1]);
        FishTank* tank = tankAt(args[0], error);
        if (!tank) return false;
        const auto* fry = Inventory::Ref<SmallFishItem>(args[1]);
        auto* inv = Instance::Find<Inventory>();
        if (!fry || !inv) {
            error = "no fry '" + args[1] + "'";
            return false;
        }
        // Counted before the move so that an empty storage gets its own message, and a result
        // other than Done below can be reported as a full tank.
        if (inv->GetItemCountID(fry->Key) < 1) {
            error = "no " + args[1] + " in storage";
            return false;
        }
        if (tank->FryFromStorage(-1, fry) == StorageMove::Result::Done) return true;
        error = "tank " + args[0] + " is full";
        return false;
    });
    script.Register("tank-feed", "TANK COUNT", [](const std::vector<std::string>& args, std::string& error) {
        engine::Transcript::Write("tank-feed-cmd " + args[0] + " " + args[1]);
        FishTank* tank = tankAt(args[0], error);
        int want = 0;
        // When the tank is missing, the count is not parsed, so the error from tankAt is kept.
        if (!tank || !number(args[1], want, error, 1)) return false;
        auto* inv = Instance::Find<Inventory>();
        // Takes the first storage slot that holds pellets, so one call feeds a single kind even
        // when several are stored. It stays null without a storage, which makes the later use of
        // inv depend on the null test below.
        const PeletItem* pelet = nullptr;
        if (inv)
            for (const auto& slot : inv->Items())
                if (const auto* p = Inventory::Ref<PeletItem>(slot.Key); p && slot.Count > 0) {
                    pelet = p;
                    break;
                }
        if (!pelet) {
            error = "no pellets in storage";
            return false;
        }
        // Limits the request to the total held over all slots: asking for 50 with 12 in storage
        // moves 12. The minimum is taken in 64 bits before narrowing, so a large total cannot
        // overflow the int.
        const int held = static_cast<int>(std::min<int64_t>(want, inv->GetItemCountID(pelet->Key)));
        if (tank->PeletFromStorage(-1, pelet, held) == StorageMove::Result::Done) return true;
        error = "tank " + args[0] + " has no pellet room";
        return false;
    });
    script.Register("tank-take-grown", "TANK", [](const std::vector<std::string>& args, std::string& error) {
        engine::Transcript::Write("tank-take-grown-cmd " + args[0]);
        FishTank* tank = tankAt(args[0], error);
        if (!tank) return false;
        // Ruling out an empty tank first means that a move of zero fish can be put down to the
        // storage.
        if (tank->BigFishs.empty()) {
            error = "tank " + args[0] + " has no grown fish";
            return false;
        }
        // Moving at least one fish counts as success, even if others stay in the tank.
        if (tank->MoveBigFishToStorage() > 0) return true;
        error = "the storage has no room";
        return false;
    });
    script.Register("tank-to-pond", "TANK SITE [N]",
                    [](const std::vector<std::string>& args, std::string& error) {
                        engine::Transcript::Write("tank-to-pond-cmd " + args[0] + " " + args[1]);
                        FishTank* tank = tankAt(args[0], error);
                        int site = 0;
                        if (!tank || !number(args[1], site, error, 0)) return false;
                        auto* registry = Instance::Find<LumboManager>();
                        ::Lumbo* pond = registry && site < static_cast<int>(registry->Lumbos.size())
                                            ? registry->Lumbos[static_cast<size_t>(site)].Lumbo.Get()
                                            : nullptr;
                        // A pond that is not null implies a registry, so the second test can use
                        // it.
                        if (!pond || !registry->IsUnlocked(site)) {
                            error = "pond " + args[1] + " is not open";
                            return false;
                        }
                        if (tank->BigFishs.empty()) {
                            error = "tank " + args[0] + " has no grown fish";
                            return false;
                        }
                        // One by one, so a pond that fills up keeps the rest in the tank.
                        int limit = 1 << 30;
                        // Without N the limit is 1073741824, so in practice the tank or the pond
                        // ends the loop. A bad N is refused here, before a fish has moved.
                        if (args.size() > 2 && !number(args[2], limit, error, 1)) return false;
                        int moved = 0;
                        Velkor::Data::SaveBatch commit; // the tank and the pond land together
                        // With 5 grown fish, N of 3 and room for 2 in the pond, two fish move, the
                        // third is not added and the loop stops; 3 remain in the tank and the step
                        // succeeds.
                        while (!tank->BigFishs.empty() && moved < limit) {
                            const BigFishItem* fish = tank->BigFishs.front();
                            // Set by the callback, which must run before AddFish returns. It
                            // starts false for each fish, so an earlier success cannot hide a
                            // refusal.
                            bool added = false;
                            pond->AddFish(fish, 1, [&](int) { added = true; }, {});
                            if (!added) break;
                            // Removed only after the pond has accepted it, so a refused fish is
                            // not lost. The removal also brings the next fish to the front for the
                            // following pass.
                            tank->TakeBigFish(0);
                            ++moved;
                        }
                        if (moved > 0) return true;
                        error = "pond " + args[1] + " is full";
                        return false;
                    });
    script.Register("tank-unlock", "SITE", [](const std::vector<std::string>& args, std::string& error) {
        engine::Transcript::Write("tank-unlock-cmd " + args[0]);
        int i = 0;
        if (!number(args[0], i, error, 0)) return false;
        auto* m = Instance::Find<FishTankManager>();
        FishTankUnlock* u = m && i < static_cast<int>(m->Unlocks.size()) ? m->Unlocks[i].Get() : nullptr;
        // An index past the end, an empty entry and an inactive object all give the same refusal.
        if (!u || !u->gameObject()->activeInHierarchy()) {
            error = "tank site " + args[0] + " is not for sale";
            return false;
        }
        // The site is known to be for sale by now, so a failed purchase is reported as a lack of
        // money.
        if (u->Buy()) return true;
        error = "not enough money for tank site " + args[0];
        return false;
    });
    // "wished" cooks what a hungry fisher asks for and the storage lacks, as a player reading
    // the bubbles would.
    script.Register("warung-cook", "SITE FOODKEY|wished",
                    [](const std::vector<std::string>& args, std::string& error) {
                        engine::Transcript::Write("warung-cook-cmd " + args[0] + " " + args[1]);
                        Warung* w = stallAt(args[0], error);
                        if (!w) return false;
                        const std::string key = args[1] == "wished" ? WishedFoodNotInStorage() : args[1];
                        // Catches a "wished" lookup that found nothing, before an empty key
                        // reaches the stall and gives a misleading message.
                        if (key.empty()) {
                            error = "no fisher wishes for a dish the storage lacks";
                            return false;
                        }
                        const int idx = foodIndex(w, key, error);
                        if (idx < 0) return false;
                        // Tested before TryCook so that its failure can be reported as a lack of
                        // money.
                        if (w->IsCooking(idx)) {
                            error = key + " is already cooking";
                            return false;
                        }
                        if (w->TryCook(idx)) return true;
                        error = "not enough money to cook " + key;
                        return false;
                    });
    script.Register(
        "aquarium-set", "KEY SLOT FISHKEY", [](const std::vector<std::string>& args, std::string& error) {
            engine::Transcript::Write("aquarium-set-cmd " + args[0] + " " + args[1] + " " + args[2]);
            Aquarium* aquarium = nullptr;
            // The search does not stop at a match, so if two aquariums share a key the last one
            // found is used.
            for (Aquarium* a : engine::World::Current().FindObjectsOfType<Aquarium>())
                if (a->Key == args[0]) aquarium = a;
            int slot = 0;
            if (!aquarium || !aquarium->Loaded()) {
                error = "no aquarium '" + args[0] + "' in this scene";
                return false;
            }
            // Only the lower bound is checked here; the slot then goes to PutFromStorage as given.
            if (!number(args[1], slot, error, 0)) return false;
            auto* inv = Instance::Find<Inventory>();
            // PutFromStorage takes a storage index, not a key, so the key is turned into the first
            // slot that holds some of it. With slots A x0, B x2, A x4, asking for A gives 2,
            // because the empty slot is passed over.
            int storageSlot = -1;
            if (inv)
                for (size_t i = 0; i < inv->Items().size(); ++i)
                    if (inv->Items()[i].Key == args[2] && inv->Items()[i].Count > 0) {
                        storageSlot = static_cast<int>(i);
                        break;
                    }
            if (storageSlot < 0) {
                error = "no " + args[2] + " in storage";
                return false;
            }
            if (aquarium->PutFromStorage(slot, storageSlot)) return true;
            error = "cannot show " + args[2] + " in slot " + args[1];
            return false;
        });
    // "ready" collects every finished dish.
    script.Register("warung-collect", "SITE FOODKEY|ready",
                    [](const std::vector<std::string>& args, std::string& error) {
                        engine::Transcript::Write("warung-collect-cmd " + args[0] + " " + args[1]);
                        Warung* w = stallAt(args[0], error);
                        if (!w) return false;
                        if (args[1] == "ready") {
                            // Counts dishes that were both ready and collected, and one is enough
                            // for success. If dishes 0 and 2 are ready and the second cannot be
                            // collected, the count is 1; a failure does not stop the loop.
                            int collected = 0;
                            for (int i = 0; i < static_cast<int>(w->Foods.size()); ++i)
                                if (w->IsReady(i) && w->Collect(i)) ++collected;
                            if (collected > 0) return true;
                            error = "no dish is ready";
                            return false;
                        }
                        const int idx = foodIndex(w, args[1], error);
                        if (idx < 0) return false;
                        // Tested first so that a failed Collect can be put down to the storage.
                        if (!w->IsReady(idx)) {
                            error = args[1] + " is not ready";
                            return false;
                        }
                        if (w->Collect(idx)) return true;
                        error = "the storage has no room for " + args[1];
                        return false;
                    });
}

// Builds one line per tank, aquarium and stall, and adds it whole. Lines go in as the objects are
// found, so the order of the lists affects the hash as much as their contents.
void HashTanksAndStalls(StateHash& hash) {
    if (auto* m = Instance::Find<FishTankManager>())
        for (size_t i = 0; i < m->FishTanks.size(); ++i) {
            const FishTank* t = m->FishTanks[i].Get();
            // Tanks that are not active are left out, but the line carries the index, so tank 2 is
            // still written as tank 2 when tank 1 is missing.
            if (!t || !t->gameObject()->activeInHierarchy()) continue;
            std::string line = "tank " + std::to_string(i) + " cap " + std::to_string(t->Capacity) +
                               " pelet " + std::to_string(t->FoodCount);
            // Grow time is rounded down, 12.9 to 12, so small timing differences within a whole
            // unit do not change the hash.
            for (const auto& f : t->SmallFishs)
                line += " fry " + (f.Fish ? f.Fish->Key : std::string("?")) + "@" +
                        std::to_string(static_cast<long>(std::floor(f.GrowTime)));
            for (const auto* b : t->BigFishs)
                line += " grown " + (b ? b->Key : std::string("?"));
            hash.Add(line);
        }
    for (const Aquarium* a : engine::World::Current().FindObjectsOfType<Aquarium>()) {
        std::string line = "aquarium " + a->Key + " cap " + std::to_string(a->Capacity);
        // An empty place is written as "-", so the same fish in another slot gives a different
        // line.
        for (const auto* f : a->Fishs)
            line += " " + (f ? f->Key : std::string("-"));
        hash.Add(line);
    }
    for (const Warung* w : engine::World::Current().FindObjectsOfType<Warung>()) {
        std::string line = "warung " + std::to_string(w->WarungIdx);
        // Rounded up, unlike the grow time: 0.2 becomes 1, so a cook with time above zero is not
        // written as 0.
        for (const auto& c : w->Cooks)
            line += " " + c.FoodKey + "@" + std::to_string(static_cast<long>(std::ceil(c.CookTime)));
        hash.Add(line);
    }
}

} // namespace app
