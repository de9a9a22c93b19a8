/*
 * Filters the update notes of an asset database and turns a list of them into version slots.
 * Usable and DashList are static and touch no menu state. Show reads UpdateLogs, so that list must
 * be filled before the first call, as later calls return at once. A slot's feature and fix blocks
 * are hidden when their list is empty.
 */
#include "Scripts/UI/UpdateLogMenu.h"

#include "Scripts/ScriptableObjects/UpdateLog.h"
#include "Scripts/UI/SlotAccess.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/data/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "framework/core/VelkorTransformExtension.h"
#include "framework/delay/Delay.h"

#include <set>

using Rivadan::UI::Slots::child;
using Rivadan::UI::Slots::setText;

// The newline is put in front of a line once there is text, so the result has no trailing break
// and an empty list gives an empty string.
std::string UpdateLogMenu::DashList(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        if (!out.empty()) out += '\n';
        out += "- " + line;
    }
    return out;
}

std::vector<const UpdateLog*> UpdateLogMenu::Usable(const engine::AssetDatabase& db) {
    // Holds the keys of all reported problems, whatever asset they concern; a problem without a
    // key can't be matched to a note and is passed over.
    std::set<std::string, std::less<>> faulty;
    for (const engine::AssetProblem& p : db.Problems())
        if (!p.key.empty()) faulty.insert(p.key);
    std::vector<const UpdateLog*> out;
    for (const UpdateLog* log : db.All<UpdateLog>()) {
        if (faulty.count(log->AssetKey())) {
            engine::Log::Error("UpdateLogMenu: the update note '" + log->AssetKey() +
                               "' has faults and is not shown");
            continue;
        }
        out.push_back(log);
    }
    return out;
}

void UpdateLogMenu::Show() {
    if (Initialized) return;
    // Set before the checks, so a missing list or template is logged once and not tried again at
    // the next opening.
    Initialized = true;
    engine::Transform* list = VersionList.Get();
    if (!list || !VersionSlot) {
        engine::Log::Error("UpdateLogMenu: no version list or version slot template");
        return;
    }
    VelkorTransformExtension::ClearChild(list);
    int built = 0;
    for (const UpdateLog* log : UpdateLogs) {
        if (!log) continue;
        engine::GameObject* slot = engine::Instantiate(VersionSlot, list);
        if (!slot) continue;
        slot->SetActive(true);
        setText(child(slot, {0}), log->Version);
        const bool features = !log->NewFeatures.empty();
        for (int i : {1, 2})
            if (auto* c = child(slot, {i})) c->SetActive(features);
        if (features) {
            setText(child(slot, {1}), "Fitur Baru");
            setText(child(slot, {2}), DashList(log->NewFeatures));
        }
        const bool fixes = !log->BugFixes.empty();
        for (int i : {3, 4, 5})
            if (auto* c = child(slot, {i})) c->SetActive(fixes);
        if (fixes) {
            setText(child(slot, {4}), "Bug Fix");
            setText(child(slot, {5}), DashList(log->BugFixes));
        }
        // The delayed call keeps a handle, not the raw pointer, because the slot may be destroyed
        // within the 0.1 s.
        engine::Handle<engine::GameObject> s(slot);
        Delay::Wait(
            this,
            [s] {
                if (auto* fitter = s ? s->GetComponent<engine::ui::ContentSizeFitter>() : nullptr)
                    fitter->SetEnabled(true);
            },
            0.1f);
        ++built;
    }
    engine::Transcript::Write("UpdateLog: " + std::to_string(built) + " version notes shown");
}
