#include "Scripts/UI/FishTankMenu.h"

#include "Scripts/InGameCurrency/Economy.h"
#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/UI/ScreenShell.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "framework/ads/AdmobManager.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

#include <algorithm>
#include <cmath>

namespace Rivadan::UI {

void FishTankMenu::Awake() {
    Instance::Set(this);
}

void FishTankMenu::Show(FishTank* tank) {
    currentTank = tank;
    SelectedSmallFish = -1;
    TargetUpgradeCount = 0;
}

void FishTankMenu::Close() {
    currentTank.Reset();
    SelectedSmallFish = -1;
}

std::string FishTankMenu::Counter(int second) {
    const int s = std::max(second, 0);
    if (s < 60) return std::to_string(s) + "d";
    return std::to_string(s / 60) + "m " + std::to_string(s % 60) + "d";
}

float FishTankMenu::GrowthFill(const FishTank::FishInfo& fry) {
    if (!(fry.TargetGrowTime > 0) || !std::isfinite(fry.GrowTime)) return fry.GrowTime > 0 ? 1.f : 0.f;
    return std::clamp(fry.GrowTime / fry.TargetGrowTime, 0.f, 1.f);
}

void FishTankMenu::BoostSelectedSmallFish() {
    if (!currentTank || SelectedSmallFish < 0) return;
    auto* ads = Instance::Find<Velkor::Sauce::AdmobManager>();
    std::shared_ptr<Velkor::Sauce::AdShowInfo> request =
        ads ? ads->ShowRewardedAd() : Velkor::Sauce::AdShowInfo::Inert();
    // The record is never null; an inert one keeps nothing, so the chain below is always safe.
    request->TiedTo(this).OnRewarded([self = engine::Handle<FishTankMenu>(this)](engine::AdReward) {
        FishTankMenu* menu = self.Get();
        FishTank* tank = menu ? menu->currentTank.Get() : nullptr;
        if (!tank || menu->SelectedSmallFish < 0 ||
            menu->SelectedSmallFish >= static_cast<int>(tank->SmallFishs.size()))
            return;
        auto& fry = tank->SmallFishs[static_cast<size_t>(menu->SelectedSmallFish)];
        fry.GrowTime = std::min(fry.GrowTime + BOOST_SECONDS, fry.TargetGrowTime);
        engine::Transcript::Write("tank-boost " + std::to_string(tank->Index()) + " fry " +
                                  std::to_string(menu->SelectedSmallFish));
    });
    if (request->inert()) engine::Transcript::Write("tank-boost-no-ad");
}

void FishTankMenu::AddUpgradeCapacity() {
    if (FishTank* t = currentTank.Get())
        TargetUpgradeCount =
            std::clamp(TargetUpgradeCount + 1, 0, std::max(FishTank::MAX_CAPACITY - t->Capacity, 0));
}

void FishTankMenu::MinUpgradeCapacity() {
    if (FishTank* t = currentTank.Get())
        TargetUpgradeCount =
            std::clamp(TargetUpgradeCount - 1, 0, std::max(FishTank::MAX_CAPACITY - t->Capacity, 0));
}

bool FishTankMenu::ConfirmUpdate() {
    FishTank* tank = currentTank.Get();
    if (!tank || TargetUpgradeCount <= 0) return false;
    const int price = TargetUpgradeCount * Economy::TERPAL_SLOT_UNLOCK_PRICE;
    if (!ScreenShell::TryPay(price)) {
        ScreenShell::ShortagePopup("Gagal",
                                   "Gagal Menambah Kapasitas Kolam Pembesaran Ikan, Uangmu Tidak Cukup",
                                   [self = engine::Handle<FishTankMenu>(this)] {
                                       if (FishTankMenu* m = self.Get()) m->Close();
                                   });
        return false;
    }
    tank->Capacity += TargetUpgradeCount;
    TargetUpgradeCount = 0;
    if (auto* m = Instance::Find<FishTankManager>()) m->SaveTank(tank, true);
    if (auto* mission = Instance::Find<Velkor::Gameplay::Missions::MissionManager>())
        mission->RegisterEvent("FishTank_Upgrade_" + std::to_string(tank->Capacity));
    engine::Transcript::Write("tank-upgrade " + std::to_string(tank->Index()) + " capacity " +
                              std::to_string(tank->Capacity));
    return true;
}

} // namespace Rivadan::UI
