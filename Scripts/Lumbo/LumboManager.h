#pragma once
// The pond map's registry of business sites: each site is a pond with its ticket booth and its
// food stall, and site i is entry i of the pond record (LumboData.LumboInfos). At start it
// applies the record; afterwards each site object saves its part through it.
//
// The saved record is the player's: what cannot be applied to the scene is logged and left as
// it was saved.
// - Entries beyond the sites the map holds are kept in the record, never applied.
// - An unknown skin, fish, chair or roof key is logged; the site keeps its default for that
//   field, and the record keeps the saved key until the player changes that very field.
// - Duplicate seat positions: the first is used, the others logged.
// - A site with no entry is not unlocked: its booth and stall stay hidden, its pond is not
//   offered, and a Save for it writes nothing (the record never grows by a save).
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

class Lumbo;
class Loket;
class Warung;

namespace Velkor::Data {
class LumboData;
}

class LumboManager : public engine::Component {
    ENGINE_TYPE(LumboManager)

public:
    struct LumboInfo {
        engine::Handle<::Lumbo> Lumbo;
        engine::Handle<::Loket> Loket;
        engine::Handle<engine::GameObject> Warung; // the stall object; its behaviour comes later
    };
    struct LumboUnlockInfo {
        engine::Handle<engine::GameObject> LockedGateObject;
        engine::Handle<engine::GameObject> UnlockedGateObject;
    };

    std::vector<LumboInfo> Lumbos;

    void Awake() override;
    void Start() override;

    void SyncLumbo(int idx, Velkor::Data::LumboData& data);
    void Save(const Lumbo* pond);
    // The booth's and the gate's skin keys; saved only when one changed.
    void Save(const Loket* booth);
    void SaveAll();

    // The site of a pond, or -1.
    int SiteOf(const Lumbo* pond) const;
    // Shows or hides the booth's cashier (as a sync does for CashierRecruited); a booth
    // without one is left alone.
    static void ShowCashier(Loket& booth, bool hired);
    // Whether site idx has an entry in the record (it is unlocked and may be opened and saved).
    bool IsUnlocked(int idx) const;
    // Whether the chair (or roof) shown at a spot only stands in for a saved key that names no
    // item: it was never the player's, so a swap gives nothing back for it.
    bool IsStandIn(const Lumbo* pond, engine::Vector2Int spot, bool chair) const;
    // The player replaced the chair (or roof) at a spot: its unknown saved key is done with.
    void ForgetStandIn(const Lumbo* pond, engine::Vector2Int spot, bool chair);

private:
    // What a site's record entry held that the scene could not take, kept to be written back.
    struct Unapplied {
        bool synced = false;
        std::string skinKey;                           // unknown pond skin key ("" = none)
        const void* skinAtSync = nullptr;              // the skin the pond kept instead
        std::vector<int> fishEntries;                  // indexes of unknown fish entries in the saved list
        std::vector<std::pair<std::string, int>> fish; // those entries, as saved
        struct Spot {
            int x = 0, y = 0;
            std::string chairKey, roofKey; // unknown keys ("" = known)
            const void* chairAtSync = nullptr;
            const void* roofAtSync = nullptr;
        };
        std::vector<Spot> spots;
        std::vector<int> duplicateSpots; // indexes into the saved ChairRoofs list
        std::vector<std::tuple<int, int, std::string, std::string>> duplicates;
    };
    std::vector<Unapplied> unapplied_;

    Velkor::Data::LumboData* data() const;
    bool synced(int site) const;
    void writePond(int site);
    bool writeBooth(int site);
};
