/*
 * Keeps the working copy of the pass's points and claims and writes it back to the record on each
 * pickup or claim. The first bind() finds the record, mends it and copies it into the members;
 * from then on the members lead and the record follows. Opening a box comes in through PickupGift,
 * a press on the pass screen through Claim.
 */
#include "Scripts/EndYearPass/EndYearPassManager.h"

#include "Scripts/Data/EndYearPassData.h"
#include "Scripts/EndYearPass/GiftBoxSpawner.h"
#include "Scripts/Gameplay/OwnStream.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "framework/instance/Instance.h"

#include <algorithm>
#include <set>

void EndYearPassManager::Awake() {
    Instance::Set<EndYearPassManager>(this);
}

void EndYearPassManager::Start() {
    bind();
}

// Runs its body until a record is found, then returns at once, so later calls cannot overwrite
// newer members with saved values. CheckpointCount must be set before the first successful call:
// at 0, Mend would drop every claim. The mended record is not saved here; it goes out with the
// next pickup or claim.
void EndYearPassManager::bind() {
    if (data) return;
    data = Instance::Find<Velkor::Data::EndYearPassData>();
    if (!data) {
        engine::Log::Error("EndYearPassManager: no EndYearPassData");
        return;
    }
    Mend(*data, CheckpointCount);
    GiftCount = data->CollectedGiftCount;
    ClaimedPremiumGifts = data->ClaimedPremiumGifts;
    ClaimedFreeGifts = data->ClaimedFreeGifts;
}

bool EndYearPassManager::Mend(Velkor::Data::EndYearPassData& record, int checkpointCount) {
    bool changed = false;
    auto mendClaims = [&](std::vector<int>& claims, const char* track) {
        std::vector<int> kept;
        std::set<int> seen;
        for (int index : claims) {
            // The range is tested first, so only valid indexes enter seen. With 11 checkpoints,
            // {3, 3, 12, -1, 0} becomes {3, 0}, in the order claimed.
            if (index < 0 || index >= checkpointCount || !seen.insert(index).second) {
                engine::Log::Warning(std::string("EndYearPassData: dropped the ") + track + " claim " +
                                     std::to_string(index) + " (no such checkpoint, or claimed twice)");
                changed = true;
                continue;
            }
            kept.push_back(index);
        }
        claims = kept;
    };
    mendClaims(record.ClaimedPremiumGifts, "premium");
    mendClaims(record.ClaimedFreeGifts, "free");
    auto clamp = [&](int& value, int most, const char* field) {
        const int mended = std::clamp(value, 0, most);
        if (mended == value) return;
        engine::Log::Warning(std::string("EndYearPassData: ") + field + " " + std::to_string(value) +
                             " is out of range; " + std::to_string(mended) + " kept");
        value = mended;
        changed = true;
    };
    clamp(record.CollectedGiftCount, 1000000000, "CollectedGiftCount");
    clamp(record.LumboGiftCount, GiftBoxSpawner::MaxGiftCount(0), "LumboGiftCount");
    clamp(record.KampungGiftCount, GiftBoxSpawner::MaxGiftCount(1), "KampungGiftCount");
    clamp(record.KotaGiftCount, GiftBoxSpawner::MaxGiftCount(2), "KotaGiftCount");
    return changed;
}

void EndYearPassManager::PickupGift(GiftBox* box) {
    bind();
    static constexpr uint64_t salt = 0x61F0;
    // The total so far selects the random stream, and since a box adds at least 2, the next one
    // draws from a different stream.
    const int points = OwnStream(salt + static_cast<uint64_t>(GiftCount)).Range(2, 5);
    GiftCount += points;
    // Must come before Save: the spawner lowers the map's box count in the record, and one save
    // then stores both points and count.
    if (GiftBoxSpawner* spawner = Spawner.Get()) spawner->PickupGift(box);
    engine::Transcript::Write("gift-open " + std::to_string(points) + " total " + std::to_string(GiftCount));
    if (!data) return;
    data->CollectedGiftCount = GiftCount;
    data->Save();
}

bool EndYearPassManager::IsClaimed(bool premium, int index) const {
    const std::vector<int>& list = premium ? ClaimedPremiumGifts : ClaimedFreeGifts;
    return std::find(list.begin(), list.end(), index) != list.end();
}

// Checks neither the index range nor the points; EndYearPassMenu::Claim does both before it calls
// this.
bool EndYearPassManager::Claim(bool premium, int index) {
    bind();
    if (!data || IsClaimed(premium, index)) return false;
    (premium ? ClaimedPremiumGifts : ClaimedFreeGifts).push_back(index);
    data->ClaimedPremiumGifts = ClaimedPremiumGifts;
    data->ClaimedFreeGifts = ClaimedFreeGifts;
    data->Save();
    engine::Transcript::Write(std::string("pass-claim ") + (premium ? "premium " : "free ") +
                              std::to_string(index));
    return true;
}
