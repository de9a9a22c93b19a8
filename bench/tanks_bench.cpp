// Per-frame cost of the pond map's rearing and cooking: ten tanks of growing fry (five each,
// with pellets) and three stalls with two running cooks each, stepped at 50 frames a second.
// Growth is long, so no fry grows up and no record save falls in the measured frames.
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/Warung.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessDriver.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TanksAndStallsFrame(benchmark::State& state) {
    engine::Log::SetPrintToStderr(false);
    engine::HeadlessDriver d(0.02f);
    BigFishItem lele;
    lele.Key = "IkanLele";
    SmallFishItem bibit;
    bibit.Key = "BibitLele";
    bibit.GrowTime = 1e6f;
    bibit.BiggerFish = engine::AssetRef<BigFishItem>(&lele);
    FoodItem mie, teh;
    mie.Key = "MieAyam";
    mie.CookDuration = 3600;
    teh.Key = "EsTeh";
    teh.CookDuration = 3600;
    std::vector<FishTank*> tanks;
    std::vector<Warung*> stalls;
    d.Build([&] {
        for (int i = 0; i < 10; ++i) {
            auto* t = engine::GameObject::Create("Tank")->AddComponent<FishTank>();
            t->FoodCount = 1000000;
            tanks.push_back(t);
        }
        for (int i = 0; i < 3; ++i) {
            auto* w = engine::GameObject::Create("Warung")->AddComponent<Warung>();
            w->WarungIdx = i;
            w->Foods = {&mie, &teh};
            stalls.push_back(w);
        }
    });
    d.Frame();
    for (auto* t : tanks) {
        t->Capacity = 20;
        for (int f = 0; f < 5; ++f)
            t->AddFish(&bibit);
        t->Init();
    }
    for (auto* w : stalls) {
        w->Cook(&mie, 0);
        w->Cook(&teh, 1);
    }
    d.Frame();
    for (auto _ : state)
        d.Frame();
    engine::Log::SetPrintToStderr(true);
}
BENCHMARK(BM_TanksAndStallsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
