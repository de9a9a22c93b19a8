#pragma once
// The season pass of a map: the gift points collected and the checkpoints claimed on each
// track, kept in EndYearPassData. At start a damaged record is mended in memory (claims of no
// checkpoint or claimed twice dropped, negative points or box counts raised to 0, counts above a
// map's maximum lowered to it), each mend logged, the valid claims kept. Transcript:
// "gift-open POINTS total N", "pass-claim premium|free INDEX".
#include "engine/scene/Component.h"

#include <vector>

namespace Velkor::Data {
class EndYearPassData;
}
class GiftBox;
class GiftBoxSpawner;

class EndYearPassManager : public engine::Component {
    ENGINE_TYPE(EndYearPassManager)

public:
    static constexpr int POINTS_PER_CHECKPOINT = 100;

    int TotalGiftRequired = 1000; // not read
    int GiftCount = 0;
    std::vector<int> ClaimedPremiumGifts;
    std::vector<int> ClaimedFreeGifts;
    engine::Handle<GiftBoxSpawner> Spawner;
    // How many checkpoints the pass has (the screen's list), for mending damaged claims.
    int CheckpointCount = 0;
    Velkor::Data::EndYearPassData* data = nullptr; // the record set's, alive for the whole run

    void Awake() override;
    void Start() override;

    void PickupGift(GiftBox* box);
    // Marks the checkpoint claimed on the track and saves: false (and nothing saved) when it was
    // claimed already, or there is no record.
    bool Claim(bool premium, int index);
    bool IsClaimed(bool premium, int index) const;

    // Mends a loaded record as described above; true when anything was changed.
    static bool Mend(Velkor::Data::EndYearPassData& record, int checkpointCount);

private:
    void bind();
};
