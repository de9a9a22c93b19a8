/*
 * Keeps units taken from storage until their deal is settled, and returns them if it is not.
 * TakeFromSlot fills the list, Price and ItemsText read it, and Check compares the dialogue panel
 * with the confirmation given to Watch to decide when GiveBack is due. GiveBack and Clear both
 * leave no units and no confirmation, after which Check does nothing.
 */
#include "Scripts/NPC/TradeUnits.h"

#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/instance/Instance.h"

#include <algorithm>

bool TradeUnits::TakeFromSlot(int slotIndex, int n) {
    if (n < 1) return false;
    bool taken = false;
    Inventory::Take(slotIndex, n,
                    [&](const InventoryItem* item, int count) {
                        if (!item) return;
                        taken = true;
                        // One pointer per unit, so a count of 3 adds three equal entries.
                        Units.insert(Units.end(), static_cast<std::size_t>(count), item);
                    },
                    {});
    // The callback sets taken through a reference, so the result relies on Take calling it before
    // returning.
    return taken;
}

long long TradeUnits::Price() const {
    long long sum = 0;
    for (const InventoryItem* u : Units)
        sum += u->MoneyPrice;
    return sum;
}

std::string TradeUnits::ItemsText() const {
    std::vector<std::pair<std::string, int>> counts;
    for (const InventoryItem* u : Units) {
        // The linear search keeps first-seen order: units A, B, A give "2 A,1 B".
        auto it =
            std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == u->Name; });
        if (it == counts.end())
            counts.emplace_back(u->Name, 1);
        else
            ++it->second;
    }
    std::string out;
    for (const auto& [name, n] : counts)
        out += (out.empty() ? "" : ",") + std::to_string(n) + " " + name;
    return out;
}

void TradeUnits::GiveBack(const std::string& who) {
    if (Units.empty()) return;
    int back = 0;
    for (const InventoryItem* u : Units) {
        if (Inventory::Add(u, 1))
            ++back;
        else
            engine::Log::Error(who + ": storage refused '" + u->Key + "' handed back; one unit lost");
    }
    engine::Transcript::Write("trade-return " + who + " " + std::to_string(back));
    Units.clear();
    confirm_.reset();
}

void TradeUnits::Check(const std::string& who) {
    if (Units.empty() || !confirm_) return;
    auto* dm = Instance::Find<Velkor::Gameplay::Dialogue::DialogueManager>();
    // The units wait while this show is current and has a conversation; without one, or once
    // another show has replaced it, they go back.
    if (dm && dm->CurrentShow() == confirm_) {
        seen_ = true;
        if (dm->HasConversation()) return;
    } else if (dm && !seen_) {
        return; // its first node shows next frame
    }
    GiveBack(who);
}
