/*
 * Runs the ticket booths from a script and describes them for the transcript and the state hash.
 * Commands that name a site turn it into a booth through one shared lookup, which also words the
 * error; those for the open screen share a second lookup. Hiring changes the saved record and then
 * the scene, while opening, checking in and closing go through the booth and its screen as play
 * does. The same description serves the show command and the hash, so rewording it changes hashes
 * too.
 */
#include "BoothCommands.h"

#include "Scripts/Data/LumboData.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/LocketCashier.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/ScriptableObjects/GateSkinItem.h"
#include "Scripts/ScriptableObjects/LoketSkinItem.h"
#include "Scripts/UI/LoketMenu.h"
#include "engine/core/Transcript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

#include <cmath>

namespace app {

using Rivadan::UI::LoketMenu;
using Velkor::Data::LumboData;

namespace {

// Negative numbers are refused because the value later becomes an unsigned index, where -1 would
// turn into a huge one. Only the lower end is checked here.
bool siteNumber(const std::string& text, int& out, std::string& error) {
    if (ParseArg(text, out) && out >= 0) return true;
    error = "'" + text + "' is not a site number";
    return false;
}

// The booth of an owned site.
Loket* boothOf(const std::string& site, std::string& error) {
    // Each way to a null result sets the error first, so callers can return false at once without
    // adding a reason.
    int idx = 0;
    if (!siteNumber(site, idx, error)) return nullptr;
    auto* manager = Instance::Find<LumboManager>();
    if (!manager) {
        error = "no booths in this scene";
        return nullptr;
    }
    // This has to come before the list is indexed below, since the number itself has had no upper
    // check.
    if (!manager->IsUnlocked(idx)) {
        error = "site " + site + " has no pond record";
        return nullptr;
    }
    Loket* booth = manager->Lumbos[static_cast<size_t>(idx)].Loket.Get();
    if (!booth) error = "site " + site + " has no booth";
    return booth;
}

LoketMenu* openScreen(std::string& error) {
    LoketMenu* screen = Instance::Find<LoketMenu>();
    // The screen object can exist while closed, so finding it is not enough.
    if (!screen || !screen->Active()) {
        error = "the booth screen is not open";
        return nullptr;
    }
    return screen;
}

// A bare booth gives "loket 0: skin -, gate -, queue empty, no cashier". Missing parts are written
// out rather than dropped, so their absence shows in the text and in the hash.
std::string describe(const Loket& b) {
    std::string s = "loket " + std::to_string(b.LocketIdx) + ": skin " + (b.Skin ? b.Skin->Key : "-") +
                    ", gate " + (b.GateSkin ? b.GateSkin->Key : "-") + ", queue";
    if (b.FisherQueue.empty()) s += " empty";
    // Lost entries are skipped, so the tags listed can be fewer than the queue's length; the order
    // is that of the queue, front first.
    for (const auto& f : b.FisherQueue)
        if (f) s += " " + f->Tag();
    if (b.FirstFisherArrived) s += " (front arrived)";
    const LocketCashier* c = b.Cashier.Get();
    // A cashier whose object is switched off counts as none, even though the booth still refers to
    // it.
    if (c && c->gameObject()->activeSelf())
        s += ", cashier " + std::string(c->OnBreak() ? "on a break" : "serving") + " served " +
             std::to_string(c->Served) + " earned " + std::to_string(c->Earned);
    else
        s += ", no cashier";
    return s;
}

} // namespace

void RegisterBoothCommands(SimScript& script) {
    script.Register("cashier-hire", "SITE", [](const std::vector<std::string>& a, std::string& error) {
        Loket* booth = boothOf(a[0], error);
        if (!booth) return false;
        auto* data = Instance::Find<LumboData>();
        auto& entry = data->LumboInfos[static_cast<size_t>(booth->LocketIdx)];
        // A second hire is refused before anything is written, so the record and the transcript
        // stay as they were.
        if (entry.CashierRecruited) {
            error = "the cashier of site " + a[0] + " is already hired";
            return false;
        }
        // The record is set and saved before the cashier appears, so a cashier at work is already
        // backed by the saved data.
        entry.CashierRecruited = true;
        data->Save();
        engine::Transcript::Write("cashier-hired " + a[0]);
        LumboManager::ShowCashier(*booth, true);
        return true;
    });
    script.Register("loket-open", "SITE", [](const std::vector<std::string>& a, std::string& error) {
        Loket* booth = boothOf(a[0], error);
        if (!booth) return false;
        // This is tested before the check for other screens, so a locked booth is reported as
        // locked even while another screen is open.
        if (!booth->Interactable()) {
            error = "booth " + a[0] + " cannot be used now (its screen is locked)";
            return false;
        }
        // As for the player, whose controls are off while a screen is open.
        if (auto* menus = Instance::Find<Velkor::UI::MenuManager>(); menus && menus->HasMenuShowed()) {
            error = "another screen is open";
            return false;
        }
        booth->Interact();
        return true;
    });
    script.Register("loket-confirm", "", [](const std::vector<std::string>&, std::string& error) {
        LoketMenu* screen = openScreen(error);
        if (!screen) return false;
        const engine::Transform* offer = screen->QueueInfoMenu.Get();
        // An offer needs both a visible queue panel and more than zero hours; with 0 hours the
        // command reports that no one is waiting, even if the panel shows.
        if (!offer || !offer->gameObject()->activeInHierarchy() || screen->OfferHours <= 0) {
            error = "no one to check in";
            return false;
        }
        // Going through the button keeps its own conditions in force: a press it refuses falls
        // through to the error below.
        if (auto* button = screen->CheckInBtn.Get(); button && button->Press()) return true;
        error = "the check-in button cannot be pressed";
        return false;
    });
    script.Register("loket-close", "", [](const std::vector<std::string>&, std::string& error) {
        LoketMenu* screen = openScreen(error);
        if (!screen) return false;
        screen->Close();
        return true;
    });
    script.Register("loket-show", "SITE", [](const std::vector<std::string>& a, std::string& error) {
        Loket* booth = boothOf(a[0], error);
        if (!booth) return false;
        engine::Transcript::Write(describe(*booth));
        return true;
    });
}

// Scenes without a booth manager add nothing, not even the screen part. Booths are added in site
// order, so the same state gives the same sequence.
void HashBooths(StateHash& hash) {
    auto* manager = Instance::Find<LumboManager>();
    if (!manager) return;
    for (const auto& site : manager->Lumbos) {
        const Loket* booth = site.Loket.Get();
        if (!booth) continue;
        hash.Add(describe(*booth));
        // The timers are kept out of the shared description and hashed in hundredths, so 1.25
        // becomes 125. This tells apart two cashiers with equal counts who are at different points
        // of their work.
        if (const LocketCashier* c = booth->Cashier.Get(); c && c->gameObject()->activeSelf())
            hash.Add("cashier " + std::to_string(std::lround(c->ServiceTime * 100)) + " " +
                     std::to_string(std::lround(c->ServiceDisruptTime * 100)));
    }
    // The offer counts only while the screen is open, so values left from an earlier visit do not
    // affect the hash.
    if (const LoketMenu* screen = Instance::Find<LoketMenu>(); screen && screen->Active())
        hash.Add("loket screen " + std::to_string(screen->QueuePrice) + " " + screen->OfferName + " " +
                 screen->OfferJob + " " + std::to_string(screen->OfferHours));
}

} // namespace app
