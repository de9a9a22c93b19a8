/*
 * Records the hiring of the booth's cashier in the first pond's record, and uses that same flag to
 * decide whether this villager stays hidden at start.
 */
#include "Scripts/NPC/PakDayat.h"

#include "Scripts/Data/LumboData.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "engine/core/Log.h"
#include "framework/instance/Instance.h"

using Velkor::Data::LumboData;

bool PakDayat::HiddenAtStart() const {
    auto* data = Instance::Find<LumboData>();
    return data && !data->LumboInfos.empty() && data->LumboInfos.front().CashierRecruited;
}

bool PakDayat::ExtraAction(const std::string& word) {
    if (word != "Enable_Cashier") return false;
    auto* data = Instance::Find<LumboData>();
    if (!data || !data->Loaded() || data->LumboInfos.empty()) {
        engine::Log::Warning("PakDayat: no loaded pond record; the cashier is not hired");
        // True means the word was recognised, even though nothing could be recorded.
        return true;
    }
    data->LumboInfos.front().CashierRecruited = true;
    // Saved before the booth is looked up, so the hiring is kept on maps that have no pond
    // manager.
    data->Save();
    // The booth shows its cashier when the pond map applies the record.
    if (auto* manager = Instance::Find<LumboManager>())
        if (!manager->Lumbos.empty())
            if (Loket* booth = manager->Lumbos.front().Loket.Get()) LumboManager::ShowCashier(*booth, true);
    return true;
}
