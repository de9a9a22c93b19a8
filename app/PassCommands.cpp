/*
 * Lets a replay script change the balance, open a gift box, set pass points and claim a
 * checkpoint, and feeds the resulting state into a hash. Each handler looks up its live object
 * when it runs and fails with a message in `error` when that object is absent. The handlers read
 * their arguments without a size test, so they count on arguments that match the usage string.
 */
#include "PassCommands.h"

#include "Scripts/Data/EndYearPassData.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/EndYearPass/EndYearPassManager.h"
#include "Scripts/EndYearPass/EndYearPassMenu.h"
#include "Scripts/EndYearPass/GiftBox.h"
#include "Scripts/EndYearPass/GiftBoxSpawner.h"
#include "Scripts/Gameplay/Apartment/Apartment.h"
#include "Scripts/InGameCurrency/Money.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "framework/instance/Instance.h"

#include <cstdlib>

namespace app {

namespace {

bool whole(const std::string& text, int& out, std::string& error, const char* what) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The text must be used up to its end, so "12x" is refused. The limit fits a 32-bit int, and
    // strtol returns the largest long on overflow, which is above the limit too. `out` is written
    // only on success.
    if (text.empty() || !end || *end != '\0' || v < 0 || v > 2000000000) {
        error = std::string(what) + " needs a whole number from 0";
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

} // namespace

void RegisterPassCommands(SimScript& script) {
    script.Register("money", "N", [](const std::vector<std::string>& a, std::string& error) {
        int n = 0;
        if (!whole(a[0], n, error, "money")) return false;
        if (!Money::Main) {
            error = "no money balance";
            return false;
        }
        // The balance moves by the difference: with 500 held, `money 300` takes 200 away, and an
        // equal amount changes nothing. Reading `now` once keeps the second test from seeing the
        // first change.
        const int64_t now = Money::Main->value();
        if (n > now) *Money::Main + static_cast<int>(n - now);
        if (n < now) *Money::Main - static_cast<int>(now - n);
        engine::Transcript::Write("money-set " + a[0]);
        return true;
    });
    script.Register("gift-open", "", [](const std::vector<std::string>&, std::string& error) {
        auto* pass = Instance::Find<EndYearPassManager>();
        GiftBoxSpawner* spawner = pass ? pass->Spawner.Get() : nullptr;
        // Without a manager or spawner the loop runs over an empty list and falls through to the
        // error. Only the first box that can be interacted with is opened.
        for (const auto& box : spawner ? spawner->Gifts : std::vector<engine::Handle<GiftBox>>{})
            if (box && box->Interactable()) {
                // Written before Interact, so the index describes the box as it lay.
                engine::Transcript::Write("gift-press " +
                                          std::to_string(box->transform()->parent()->GetSiblingIndex()));
                box->Interact();
                return true;
            }
        error = "no gift box lying on this map";
        return false;
    });
    script.Register("pass-points", "N", [](const std::vector<std::string>& a, std::string& error) {
        int n = 0;
        if (!whole(a[0], n, error, "pass-points")) return false;
        auto* pass = Instance::Find<EndYearPassManager>();
        if (!pass || !pass->data) {
            error = "no season pass in this scene";
            return false;
        }
        // The manager's count and the stored one are set together before the save; setting just
        // one would let them disagree.
        pass->GiftCount = n;
        pass->data->CollectedGiftCount = n;
        pass->data->Save();
        engine::Transcript::Write("pass-points " + a[0]);
        return true;
    });
    script.Register("pass-claim", "premium|free I",
                    [](const std::vector<std::string>& a, std::string& error) {
                        int i = 0;
                        // The message from whole is overwritten below, so a wrong track and a
                        // wrong number give the same text.
                        if ((a[0] != "premium" && a[0] != "free") || !whole(a[1], i, error, "pass-claim")) {
                            error = "pass-claim needs premium or free and a checkpoint";
                            return false;
                        }
                        auto* menu = Instance::Find<EndYearPassMenu>();
                        if (!menu) {
                            error = "no season pass screen in this scene";
                            return false;
                        }
                        menu->Claim(a[0] == "premium", i, nullptr);
                        return true;
                    });
}

// An object missing from the scene adds no line, which differs from a line with zero. Labels keep
// equal numbers apart: checkpoint 3 gives "premium 3" on one track and "free 3" on the other.
void HashPass(StateHash& hash) {
    if (auto* user = Instance::Find<Velkor::Data::UserData>())
        for (const std::string& key : user->OwnedApartments)
            hash.Add("apartment " + key);
    for (Apartment* a : engine::World::Current().FindObjectsOfType<Apartment>(true))
        hash.Add(a->gameObject()->name() + (a->IsInside ? " inside" : " outside"));
    if (auto* pass = Instance::Find<EndYearPassManager>()) {
        hash.Add("pass " + std::to_string(pass->GiftCount));
        for (int i : pass->ClaimedPremiumGifts)
            hash.Add("premium " + std::to_string(i));
        for (int i : pass->ClaimedFreeGifts)
            hash.Add("free " + std::to_string(i));
    }
    if (auto* data = Instance::Find<Velkor::Data::EndYearPassData>())
        hash.Add("boxes " + std::to_string(data->LumboGiftCount) + " " +
                 std::to_string(data->KampungGiftCount) + " " + std::to_string(data->KotaGiftCount) +
                 " day " + std::to_string(data->LastGiftGenerateDay));
    for (GiftBoxSpawner* s : engine::World::Current().FindObjectsOfType<GiftBoxSpawner>(true))
        hash.Add("lying " + std::to_string(s->Count()));
}

} // namespace app
