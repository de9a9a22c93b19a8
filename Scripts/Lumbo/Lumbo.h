#pragma once
// The player's fish pond: a rectangular grid of 4 m cells in the object's local frame (x along
// a row, z across rows), dug cell by cell, stocked with grown fish, with a chair and a roof on
// every seat spot along its edge. The registry (LumboManager) fills it from the pond record and
// saves it after every change; SyncMesh rebuilds its look from the dug cells and the edge skin.
//
// Choices worth knowing:
// - Seats are shared records kept by their spot: a rebuild updates the pose of a spot that is
//   still there and keeps its occupier, so a seated fisher keeps its seat and two fishers never
//   share one. Only spots that vanish lose their record.
// - Stock entries are shared records too, so a caller holding an entry (the take popup) takes
//   exactly that entry wherever it stands in the list by then.
// - Expand refuses on a full grid (CanExpand is false): nothing is dug, nothing is saved.
#include "Scripts/Manager/IInteractable.h"
#include "Scripts/Storage/StorageMove.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class NavMeshBlockVolume;
class Transform;
} // namespace engine

class BigFishItem;
class InventoryItem;
class ChairSkinItem;
class LumboSkinItem;
class RoofSkinItem;
class SwimmingFishArea;

class Lumbo : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(Lumbo)

public:
    struct FishInfo {
        const BigFishItem* Fish = nullptr;
        int Count = 0;
    };

    struct LumboSitPoints {
        // The fisher seated here (any component standing for it); empty = free.
        engine::Handle<engine::Component> Occupier;
        engine::Vector3 Position;
        engine::Quaternion Rotation;
        engine::Vector2Int SitPos;
        int LumboIdx = 0;

        bool Occupied() const { return static_cast<bool>(Occupier); }
        void Occupy(const engine::Component* fisher, std::function<void()> OnOccupySuccess,
                    std::function<void()> OnOccupyFailed);
        bool Leave(const engine::Component* fisher);
    };

    struct LumboCRInfo {
        const RoofSkinItem* Roof_Item = nullptr;
        engine::Handle<engine::Transform> Roof_Object;
        const ChairSkinItem* Chair_Item = nullptr;
        engine::Handle<engine::Transform> Chair_Object;
    };

    struct SpotOrder {
        bool operator()(engine::Vector2Int a, engine::Vector2Int b) const {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        }
    };
    using ChairRoofMap = std::map<engine::Vector2Int, LumboCRInfo, SpotOrder>;

    static constexpr float GRID_SIZE = 4.f;
    static constexpr float WATER_DEPTH = -0.52f;
    static constexpr float COLLIDER_HEIGHT = 5.f;
    static constexpr int FISH_PER_CELL = 5;
    static constexpr float CHAIR_SCALE = 0.7f;
    static constexpr float SWIMMER_SCALE = 1.3f;

    // Scene data.
    const LumboSkinItem* Skin = nullptr;
    std::vector<const ChairSkinItem*> Chairs;
    std::vector<const RoofSkinItem*> Roofs;
    engine::Handle<engine::Transform> WaterMesh;
    engine::Handle<engine::Transform> GroundCarver;
    // Builders of a water surface and a carver like the two above (for the partly dug row).
    engine::Template WaterTemplate;
    engine::Template CarverTemplate;
    const RoofSkinItem* DefaultRoof = nullptr;
    const ChairSkinItem* DefaultChair = nullptr;
    engine::Handle<engine::Transform> LumboVisualParent;
    engine::Handle<engine::Transform> RoofVisualParent;
    engine::Handle<engine::Transform> ChairVisualParent;
    std::vector<std::shared_ptr<FishInfo>> Fishs;
    engine::Vector2Int GridSize{4, 3};
    int UnlockedCount = 3;
    engine::Handle<SwimmingFishArea> SwimmerFish;
    std::vector<std::shared_ptr<LumboSitPoints>> SitPoints;
    int LumboIdx = 0;
    engine::Handle<engine::BoxCollider> Col1;
    engine::Handle<engine::BoxCollider> Col2;
    // The walkers' mesh leaves out what the two colliders cover; rebaked after each rebuild.
    engine::Handle<engine::NavMeshBlockVolume> Block1;
    engine::Handle<engine::NavMeshBlockVolume> Block2;
    // Tiles rebaked by the last rebuild (0 when the world has no navigation mesh).
    int LastNavTiles = 0;
    engine::Event<> OnFishUpdated;
    engine::Event<int> OnFishCatched;
    ChairRoofMap Chair_Roofs;
    // Raised after every rebuild, with the world box the pond and its seats cover (the map
    // rebakes its navigation mesh there).
    engine::Event<const engine::Bounds&> OnRebuilt;

    void Awake() override;
    void Start() override;

    int Capacity() const { return UnlockedCount * FISH_PER_CELL; }
    int TotalFish() const;
    int CellCount() const { return GridSize.x * GridSize.y; }

    void AddFish(const BigFishItem* Fish, int Count, std::function<void(int)> OnSuccess,
                 std::function<void()> OnFailed);
    bool TakeFish(const std::shared_ptr<FishInfo>& fish);
    const BigFishItem* CatchRandomFish();
    // Whether a next cell exists to dig (the grid is not full).
    bool CanExpand() const { return UnlockedCount < CellCount(); }
    bool Expand();
    void SetSkin(const LumboSkinItem* skin);
    // False (nothing changes, no callback) when the spot has no entry or the item is missing.
    bool ChangeChair(engine::Vector2Int pos, const ChairSkinItem* newChair,
                     std::function<void(const ChairSkinItem*)> OnSuccess);
    bool ChangeRoof(engine::Vector2Int pos, const RoofSkinItem* newRoof,
                    std::function<void(const RoofSkinItem*)> OnSuccess);
    void Init();

    // Moves with the storage, each all or nothing and saved with the storage in one commit
    // (StorageMove). From a storage slot (-1: by key) into the stock, as much as has room.
    StorageMove::Result StockFromStorage(int storageSlot, const BigFishItem* fish, int count);
    // A whole stock entry back into storage.
    StorageMove::Result ReturnToStorage(const std::shared_ptr<FishInfo>& entry);
    // A chair or roof from storage onto a laid-out spot; the replaced one goes into storage
    // (a stand-in for an unknown saved key goes nowhere).
    StorageMove::Result SwapFromStorage(engine::Vector2Int spot, const InventoryItem* item, int storageSlot);
    bool HasEntry(const std::shared_ptr<FishInfo>& entry) const;

    void SyncMesh();
    void GenerateLumboChunk(engine::Vector3 Position, bool CarveFront, bool CarveBack, bool CarveRight,
                            bool CarveLeft);
    void SyncChairs(int EdgeCount, int RemainingSubEdge);

    // The seat of a spot, or null.
    std::shared_ptr<LumboSitPoints> SeatAt(engine::Vector2Int pos) const;
    // The world box of the grid grown by the seat ring.
    engine::Bounds WorldArea() const;

    // IInteractable
    // Offered only once its site is unlocked (has an entry in the pond record).
    bool Interactable() const override;
    std::string InteractLabel() const override { return "Lumbo"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::InteractObject;
    }
    void Interact() override;

    // Chooses the stock entry a swimmer shows, weighted by count (entry 0 when none fits).
    int PickSwimmerEntry() const;

private:
    void insertOne(const BigFishItem* fish);
    void resampleSwimmers();
    void dressSwimmer(engine::Transform* holder, int index);
    void save();
    void registerEvent(const std::string& key);
};
