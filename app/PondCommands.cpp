/*
 * Drives ponds, their seats and their booths from a replay script and describes them for the state
 * hash. The site commands first go through pondOf, which checks the index, the manager and the
 * unlock, so later steps can use the site directly. Stocking, seat swaps, expansion and check-in
 * then call the game's own objects and turn a refusal into an error text. The description written
 * by `pond-show` is the same one that is hashed.
 */
#include "PondCommands.h"

#include "Scripts/InGameCurrency/Economy.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/Lumbo/LocketCashier.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/ChairSkinItem.h"
#include "Scripts/ScriptableObjects/LumboSkinItem.h"
#include "Scripts/ScriptableObjects/RoofSkinItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Transcript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"

#include <cmath>

namespace app {

namespace {

// Refuses negatives as well as text that does not parse, which keeps the later casts to size_t
// from wrapping to huge indexes.
bool number(const std::string& text, int& out, std::string& error) {
    if (ParseArg(text, out) && out >= 0) return true;
    error = "'" + text + "' is not a number";
    return false;
}

// The pond of an unlocked site, as the pond screen would be opened for it.
Lumbo* pondOf(const std::string& site, std::string& error) {
    int idx = 0;
    if (!number(site, idx, error)) return nullptr;
    auto* manager = Instance::Find<LumboManager>();
    if (!manager) {
        error = "no ponds in this scene";
        return nullptr;
    }
    // The unlock test comes before the list is indexed, so a locked site is refused without
    // touching its entry.
    if (!manager->IsUnlocked(idx)) {
        error = "pond " + site + " is not unlocked";
        return nullptr;
    }
    Lumbo* pond = manager->Lumbos[static_cast<size_t>(idx)].Lumbo.Get();
    if (!pond) error = "site " + site + " has no pond";
    return pond;
}

// A pond with three cells, no skin, no fish and one bare seat reads "pond 0: 3 cells, skin -, fish
// none, seats (0,1)-/-". Each seat shows its chair, then its roof. HashPonds uses this text too,
// so a change of wording here also changes the state hash.
std::string describe(const Lumbo& p) {
    std::string s = "pond " + std::to_string(p.LumboIdx) + ": " + std::to_string(p.UnlockedCount) +
                    " cells, skin " + (p.Skin ? p.Skin->Key : std::string("-")) + ", fish";
    if (p.Fishs.empty()) s += " none";
    for (const auto& f : p.Fishs)
        s += " " + (f->Fish ? f->Fish->Key : std::string("?")) + "x" + std::to_string(f->Count);
    s += ", seats";
    for (const auto& [pos, cr] : p.Chair_Roofs)
        s += " (" + std::to_string(pos.x) + "," + std::to_string(pos.y) + ")" +
             (cr.Chair_Item ? cr.Chair_Item->Key : std::string("-")) + "/" +
             (cr.Roof_Item ? cr.Roof_Item->Key : std::string("-"));
    return s;
}

// Shared by chairs and roofs; Item decides which kind of key is accepted and the type of pointer
// handed to the pond. Site, seat numbers, item kind and stock are checked in that order, and the
// first failure sets the message.
template <class Item> bool swapSeat(const std::vector<std::string>& a, std::string& error) {
    Lumbo* pond = pondOf(a[0], error);
    if (!pond) return false;
    int side = 0, row = 0;
    if (!number(a[1], side, error) || !number(a[2], row, error)) return false;
    const auto* item = Inventory::Ref<Item>(a[3]);
    if (!item) {
        error = "'" + a[3] + "' is not an item of that kind";
        return false;
    }
    auto* inv = Instance::Find<Inventory>();
    if (!inv || inv->GetItemCountID(a[3]) <= 0) {
        error = "the storage holds no " + a[3];
        return false;
    }
    // Finds the first storage slot that holds this very item with a positive count. It compares
    // item pointers, not keys, and stays -1 when no slot matches.
    int slot = -1;
    for (size_t i = 0; i < inv->Items().size() && slot < 0; ++i)
        if (inv->Items()[i].Item == item && inv->Items()[i].Count > 0) slot = static_cast<int>(i);
    // A refusal by the storage gets its own message, since the seat's old item has to go back
    // there. Any other failure is reported as a missing seat.
    switch (pond->SwapFromStorage(engine::Vector2Int{side, row}, item, slot)) {
    case StorageMove::Result::Done:
        return true;
    case StorageMove::Result::StorageRefused:
        error = "Penyimpanan penuh!";
        return false;
    default:
        error = "pond " + a[0] + " has no seat (" + a[1] + "," + a[2] + ")";
        return false;
    }
}

} // namespace

void RegisterPondCommands(SimScript& script) {
    script.Register("pond-stock", "SITE FISHKEY COUNT",
                    [](const std::vector<std::string>& a, std::string& error) {
                        Lumbo* pond = pondOf(a[0], error);
                        if (!pond) return false;
                        int n = 0;
                        if (!number(a[2], n, error)) return false;
                        const auto* fish = Inventory::Ref<BigFishItem>(a[1]);
                        if (!fish) {
                            error = "'" + a[1] + "' is not a grown fish";
                            return false;
                        }
                        auto* inv = Instance::Find<Inventory>();
                        // A count of 0 is refused here together with one above the stock: with 5
                        // held, 1 to 5 go on to the pond.
                        if (!inv || inv->GetItemCountID(a[1]) < n || n == 0) {
                            error = "the storage holds fewer than " + a[2] + " " + a[1];
                            return false;
                        }
                        // No particular storage slot is chosen, hence the -1. OtherRefused is the
                        // pond's side of the move and is reported as a full pond.
                        switch (pond->StockFromStorage(-1, fish, n)) {
                        case StorageMove::Result::Done:
                            return true;
                        case StorageMove::Result::OtherRefused:
                            error = "Kapasitas Lumbo Sudah Penuh!!";
                            return false;
                        default:
                            error = "the storage holds fewer than " + a[2] + " " + a[1];
                            return false;
                        }
                    });
    script.Register("pond-expand", "SITE", [](const std::vector<std::string>& a, std::string& error) {
        Lumbo* pond = pondOf(a[0], error);
        if (!pond) return false;
        if (!pond->CanExpand()) {
            error = "pond " + a[0] + " is fully dug";
            return false;
        }
        // The price grows with the cells already open: with 3 unlocked it is the base price plus 3
        // increments. It is worked out before Expand, so the count is the one from before this
        // dig.
        const int price =
            Economy::LUMBO_UNLOCK_PRICE + Economy::LUMBO_UNLOCK_PRICE_INCREMENT * pond->UnlockedCount;
        // Funds are tested before digging, so a short balance leaves the pond as it was. Having
        // exactly the price is enough.
        if (!Money::Main || *Money::Main < price) {
            error = "Tidak bisa melakukan penggalian lumbo, uangmu tidak cukup!!";
            return false;
        }
        // The money is taken only after Expand succeeds, so a refused dig costs nothing.
        if (!pond->Expand()) {
            error = "Tidak bisa melakukan penggalian lumbo, geser dulu ya!!";
            return false;
        }
        *Money::Main - price;
        return true;
    });
    script.Register("pond-chair", "SITE SIDE ROW KEY",
                    [](const std::vector<std::string>& a, std::string& error) {
                        return swapSeat<ChairSkinItem>(a, error);
                    });
    script.Register("pond-roof", "SITE SIDE ROW KEY",
                    [](const std::vector<std::string>& a, std::string& error) {
                        return swapSeat<RoofSkinItem>(a, error);
                    });
    script.Register("loket-checkin", "SITE HOURS", [](const std::vector<std::string>& a, std::string& error) {
        // The pond itself is not needed; the call proves that the manager exists and the site is
        // unlocked. The lookup and index below rely on that and do not test again.
        if (!pondOf(a[0], error)) return false;
        int hours = 0;
        if (!number(a[1], hours, error)) return false;
        if (hours < 1 || hours > 4) {
            error = "hours must be 1 to 4";
            return false;
        }
        Loket* booth =
            Instance::Find<LumboManager>()->Lumbos[static_cast<size_t>(std::stoi(a[0]))].Loket.Get();
        // An active cashier blocks the check-in before CheckIn is tried. A site without a booth
        // skips this test and ends in the next error.
        if (booth && booth->Cashier && booth->Cashier->gameObject()->activeSelf()) {
            error = "Lagi Dilayanin Kasir :)";
            return false;
        }
        if (!booth || !booth->CheckIn(hours)) {
            error = "no fisher stands at booth " + a[0];
            return false;
        }
        return true;
    });
    script.Register("pond-show", "SITE", [](const std::vector<std::string>& a, std::string& error) {
        Lumbo* pond = pondOf(a[0], error);
        if (!pond) return false;
        engine::Transcript::Write(describe(*pond));
        return true;
    });
}

// Adds all ponds with their seats first, then all booth queues, then the fishers. Without a
// LumboManager nothing is added, not even fishers. The queue line keeps the order of waiting, so
// the same fishers in another order give a different text.
void HashPonds(StateHash& hash) {
    auto* manager = Instance::Find<LumboManager>();
    if (!manager) return;
    for (const auto& site : manager->Lumbos)
        if (const Lumbo* p = site.Lumbo.Get()) {
            hash.Add(describe(*p));
            for (const auto& seat : p->SitPoints)
                hash.Add("seat " + std::to_string(seat->SitPos.x) + "," + std::to_string(seat->SitPos.y) +
                         (seat->Occupied() ? " taken" : " free"));
        }
    for (const auto& site : manager->Lumbos)
        if (const Loket* booth = site.Loket.Get()) {
            std::string q = "queue " + std::to_string(booth->LocketIdx);
            // Empty queue entries are skipped and leave no gap in the text.
            for (const auto& f : booth->FisherQueue)
                if (f) q += " " + f->Tag();
            hash.Add(q + (booth->FirstFisherArrived ? " arrived" : ""));
        }
    if (const auto* fm = Instance::Find<FisherManager>())
        if (const engine::Transform* parent = fm->FisherParent.Get())
            for (const engine::Transform* c : parent->children())
                if (const Fisher* f = c->gameObject()->GetComponent<Fisher>(false)) {
                    // Positions are rounded to tenths, so an x of 12.31 and one of 12.34 both give
                    // 123 and hash alike. Height is left out.
                    const engine::Vector3 p = c->position();
                    hash.Add("fisher " + f->Tag() + " " + f->StateName() + " " +
                             std::to_string(std::lround(p.x * 10)) + "," +
                             std::to_string(std::lround(p.z * 10)));
                }
}

} // namespace app
