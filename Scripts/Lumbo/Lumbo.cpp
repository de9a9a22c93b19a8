/*
 * Runs one fishing pond: its fish stock, the cells dug out of its grid, and the seats with chairs
 * and roofs around the edge. SyncMesh is the hub for the layout: it turns UnlockedCount into
 * walls, water, colliders and navigation blocks, then has SyncChairs lay out the seats, so Expand
 * and SetSkin change their state first and then call it. Stock changes go through Fishs and end in
 * OnFishUpdated, which redraws the swimmers and saves. Moves to and from storage are built as a
 * StorageMove whose action calls the pond's own AddFish, TakeFish, ChangeChair or ChangeRoof.
 */
#include "Scripts/Lumbo/Lumbo.h"

#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Gameplay/GameSound.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/Lumbo/LumboModels.h"
#include "Scripts/Lumbo/SwimmingFishArea.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/ChairSkinItem.h"
#include "Scripts/ScriptableObjects/LumboSkinItem.h"
#include "Scripts/ScriptableObjects/RoofSkinItem.h"
#include "Scripts/UI/LumboMenu.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshBlockVolume.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "framework/audio/AudioManager.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

#include <algorithm>

using namespace engine;
using Rivadan::Ponds::LumboModels;

namespace {

// Children already marked for destruction are passed over, because a destroyed object can still be
// listed under its parent for a while. A null parent counts as nothing to clear, so a pond with an
// unset holder can still rebuild.
void clearChildren(Transform* t) {
    if (!t) return;
    for (Transform* c : t->children())
        if (!c->gameObject()->markedForDestroy()) Destroy(c->gameObject());
}

std::string spotText(Vector2Int p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

} // namespace

// --- seats -------------------------------------------------------------------------------

void Lumbo::LumboSitPoints::Occupy(const Component* fisher, std::function<void()> OnOccupySuccess,
                                   std::function<void()> OnOccupyFailed) {
    // Exactly one of the two callbacks is considered per call, and either may be empty. A taken
    // seat fails even for the fisher already sitting on it, so this call can't be repeated to
    // confirm a place.
    if (Occupied() || !fisher) {
        if (OnOccupyFailed) OnOccupyFailed();
        return;
    }
    // The occupier is set before the callback runs, so code in the callback already sees the seat
    // as taken.
    Occupier = fisher;
    if (OnOccupySuccess) OnOccupySuccess();
}

bool Lumbo::LumboSitPoints::Leave(const Component* fisher) {
    // Only the current occupier can free the seat. A late call from a fisher who has already been
    // replaced returns false and leaves the new one seated.
    if (!fisher || Occupier.Get() != fisher) return false;
    Occupier.Reset();
    return true;
}

// --- lifecycle ---------------------------------------------------------------------------

void Lumbo::Awake() {
    // Both solid only once a dug pond is laid out: a locked site has nothing to bump into.
    Col1 = gameObject()->AddComponent<BoxCollider>();
    Col2 = gameObject()->AddComponent<BoxCollider>();
    Col1->SetEnabled(false);
    Col2->SetEnabled(false);
    Block1 = gameObject()->AddComponent<NavMeshBlockVolume>();
    Block2 = gameObject()->AddComponent<NavMeshBlockVolume>();
    Block1->SetEnabled(false);
    Block2->SetEnabled(false);
    OnFishUpdated.Add(this, [this] { resampleSwimmers(); });
    if (auto* area = SwimmerFish.Get()) {
        // The callback holds a handle instead of a raw pointer, so a swimmer area that outlives
        // the pond finds null and does nothing. It is set before the UpdateFish call below, so it
        // is in place for whatever that call brings in.
        area->SpawnFish = [h = Handle<Lumbo>(this)](Transform* holder, int i) {
            if (Lumbo* self = h.Get()) self->dressSwimmer(holder, i);
        };
        area->UpdateFish(static_cast<int>(Fishs.size()));
    }
}

void Lumbo::Start() {
    // CatchRandomFish has no save call of its own and relies on this listener to store the catch.
    // Before Start has run, a stock change redraws the swimmers but does not save through this
    // event.
    OnFishUpdated.Add(this, [this] { save(); });
}

// --- stock -------------------------------------------------------------------------------

int Lumbo::TotalFish() const {
    int total = 0;
    for (const auto& f : Fishs)
        total += f ? f->Count : 0;
    return total;
}

// Fills the first entry of the same Key that still has room, and opens a new entry otherwise. With
// a MaxStack of 5 and an entry holding 4, three calls make that entry 5 and then start a second
// one that ends at 2.
void Lumbo::insertOne(const BigFishItem* fish) {
    for (auto& f : Fishs)
        if (f && f->Fish && f->Fish->Key == fish->Key && f->Count < fish->MaxStack) {
            ++f->Count;
            return;
        }
    Fishs.push_back(std::make_shared<FishInfo>(FishInfo{fish, 1}));
}

void Lumbo::AddFish(const BigFishItem* Fish, int Count, std::function<void(int)> OnSuccess,
                    std::function<void()> OnFailed) {
    if (!Fish || Count <= 0) {
        Log::Warning("Lumbo: nothing to add (no fish or no count)");
        if (OnFailed) OnFailed();
        return;
    }
    // Too large a count is cut down, not refused: with a capacity of 20 and 18 fish in the pond,
    // adding 5 puts in 2 and OnSuccess receives 2. Only a pond with no room at all ends in
    // OnFailed, so callers must use the number passed to OnSuccess and not the one they asked for.
    const int free = Capacity() - TotalFish();
    int added = Count;
    if (Count >= free) {
        if (free <= 0) {
            if (OnFailed) OnFailed();
            return;
        }
        added = free;
    }
    // Fish go in one at a time because each one may fill a stack and force the next into another
    // entry.
    for (int i = 0; i < added; ++i)
        insertOne(Fish);
    Transcript::Write("pond " + std::to_string(LumboIdx) + " stocked " + std::to_string(added) + " " +
                      Fish->Key + " (" + std::to_string(TotalFish()) + "/" + std::to_string(Capacity()) +
                      ")");
    // Listeners run before OnSuccess, so the swimmers have been resampled by the time the caller
    // reacts. The mission event is registered only here, after a real addition.
    OnFishUpdated.Invoke();
    if (OnSuccess) OnSuccess(added);
    registerEvent("Lumbo_AddFish");
    save();
}

bool Lumbo::TakeFish(const std::shared_ptr<FishInfo>& fish) {
    if (!fish) return false;
    // The entry is matched by pointer, not by species, since two entries can hold the same fish
    // once a stack is full. The whole stack leaves the pond; putting it into storage is the job of
    // ReturnToStorage.
    auto it = std::find(Fishs.begin(), Fishs.end(), fish);
    if (it == Fishs.end()) return false;
    Fishs.erase(it);
    Transcript::Write("pond " + std::to_string(LumboIdx) + " gave back " + std::to_string(fish->Count) + " " +
                      (fish->Fish ? fish->Fish->Key : std::string("?")));
    OnFishUpdated.Invoke();
    save();
    return true;
}

// Tells whether the pond still holds this very entry. A screen may keep a pointer to an entry that
// has since been caught empty or taken out.
bool Lumbo::HasEntry(const std::shared_ptr<FishInfo>& entry) const {
    return entry && std::find(Fishs.begin(), Fishs.end(), entry) != Fishs.end();
}

StorageMove::Result Lumbo::StockFromStorage(int storageSlot, const BigFishItem* fish, int count) {
    const int room = Capacity() - TotalFish();
    // The count is cut to the free room before the move is built, so storage is asked for the same
    // number that AddFish will accept. With room for 3 and a count of 5, 3 are taken and 3 are
    // added. A full pond gives 0 or less, which the check below refuses.
    const int moved = std::min(count, room);
    StorageMove move;
    // A negative slot means no particular slot was picked, so the fish are taken by kind instead.
    if (storageSlot >= 0)
        move.TakeFromSlot(storageSlot, fish, moved);
    else
        move.Take(fish, moved);
    return move
        .Other([fish, moved] { return fish && moved > 0; },
               [this, fish, moved] { AddFish(fish, moved, {}, {}); })
        .Run("pond-stock");
}

StorageMove::Result Lumbo::ReturnToStorage(const std::shared_ptr<FishInfo>& entry) {
    // A stale or fishless entry still goes through a StorageMove, one whose check is always false,
    // so the caller gets a Result of the same type either way.
    if (!HasEntry(entry) || !entry->Fish)
        return StorageMove().Other([] { return false; }, {}).Run("pond-take");
    // The entry is captured as a shared pointer, which keeps it alive after TakeFish drops it from
    // Fishs. Its presence is checked again inside the move, not just above.
    return StorageMove()
        .Give(entry->Fish, entry->Count)
        .Other([this, entry] { return HasEntry(entry); }, [this, entry] { TakeFish(entry); })
        .Run("pond-take");
}

StorageMove::Result Lumbo::SwapFromStorage(Vector2Int spot, const InventoryItem* item, int storageSlot) {
    // The item's own type decides what is being swapped. An item that is neither a chair nor a
    // roof, or a null one, leaves both pointers null and the check below refuses the move.
    const auto* chair = dynamic_cast<const ChairSkinItem*>(item);
    const auto* roof = dynamic_cast<const RoofSkinItem*>(item);
    // Chair_Roofs alone is not enough to tell whether a spot is in use: it keeps its choices by
    // spot, while SitPoints lists what the current layout has. Both must agree.
    auto it = Chair_Roofs.find(spot);
    // Only a spot the pond has laid out takes a chair or a roof.
    const bool laidOut = it != Chair_Roofs.end() && SeatAt(spot) != nullptr;
    const InventoryItem* old = nullptr;
    if (laidOut) {
        auto* manager = Instance::Find<LumboManager>();
        const bool standIn = manager && manager->IsStandIn(this, spot, chair != nullptr);
        old = chair ? static_cast<const InventoryItem*>(it->second.Chair_Item)
                    : static_cast<const InventoryItem*>(it->second.Roof_Item);
        if (standIn) {
            Log::Warning("Lumbo: the " + std::string(chair ? "chair" : "roof") + " at " + spotText(spot) +
                         " stood in for an unknown saved key; nothing goes back to storage for it");
            old = nullptr;
        }
    }
    StorageMove move;
    move.TakeFromSlot(storageSlot, item, 1);
    if (old) move.Give(old, 1);
    return move
        .Other([laidOut, chair, roof] { return laidOut && (chair || roof); },
               [this, spot, chair, roof] {
                   if (chair)
                       ChangeChair(spot, chair, {});
                   else
                       ChangeRoof(spot, roof, {});
               })
        .Run(chair ? "pond-chair" : "pond-roof");
}

const BigFishItem* Lumbo::CatchRandomFish() {
    if (Fishs.empty()) return nullptr;
    // The draw is over entries, not single fish, so a stack of 9 and a stack of 1 are equally
    // likely. PickSwimmerEntry, in contrast, weighs by count.
    const int index = Random::Range(0, static_cast<int>(Fishs.size()));
    // Copying the shared pointer keeps the entry valid when the erase below removes it from the
    // list. An entry goes as soon as its last fish is caught, so no empty stacks stay behind.
    auto entry = Fishs[static_cast<size_t>(index)];
    const BigFishItem* fish = entry->Fish;
    if (--entry->Count <= 0) Fishs.erase(Fishs.begin() + index);
    OnFishUpdated.Invoke();
    OnFishCatched.Invoke(index);
    return fish;
}

// --- expansion, skin, chairs -------------------------------------------------------------

bool Lumbo::Expand() {
    if (!CanExpand()) {
        Log::Info("Lumbo: the pond is fully dug");
        return false;
    }
    // Cells are dug row by row, so the current count is also the index of the next cell. On a grid
    // 3 wide with 4 cells dug, n is 4, which gives column 1, row 1.
    const int n = UnlockedCount;
    const int column = n % GridSize.x, row = n / GridSize.x;
    const Vector3 centre =
        transform()->TransformPoint({(column + 0.5f) * GRID_SIZE, 2.5f, (row + 0.5f) * GRID_SIZE});
    // The second value is the half size, so the box reaches 2.25 to either side of the cell's
    // centre. It is aligned to the world axes. A player inside it would end up in the hole, so the
    // dig is refused before anything changes, with a message telling them to step aside first.
    Bounds test{centre, {2.25f, 2.75f, 2.25f}};
    if (auto* player = Instance::Find<PlayerController>()) {
        if (test.Contains(player->transform()->position())) {
            Log::Info("GESER DULU, TANAHNYA MAU DI KERUK!");
            return false;
        }
    }
    ++UnlockedCount;
    AudioManager::Play("Lumbo_Upgrade");
    // The rebuild comes after the count is raised, as SyncMesh reads only UnlockedCount to decide
    // which cells exist.
    SyncMesh();
    Transcript::Write("pond " + std::to_string(LumboIdx) + " expanded to " + std::to_string(UnlockedCount) +
                      " cells");
    save();
    registerEvent("Lumbo_Expand");
    return true;
}

void Lumbo::SetSkin(const LumboSkinItem* skin) {
    if (!skin) return;
    Skin = skin;
    // A new skin needs the full rebuild, since the wall pieces are separate models taken from
    // Skin. Seats and their occupiers survive it.
    SyncMesh();
    Transcript::Write("pond " + std::to_string(LumboIdx) + " skin " + skin->Key);
    save();
}

namespace {

// Replaces one chair or roof model where it stands. The old pose and sibling index are read before
// the destroy, and the handle is reset first, so a model that fails to load leaves an empty handle
// and not one to the old object. With no old model, the new one keeps the pose it was made with.
template <class Item>
bool swapModel(Transform* parent, Handle<Transform>& object, const TemplateName& model, bool chair) {
    Vector3 pos;
    Quaternion rot;
    int sibling = -1;
    if (Transform* old = object.Get()) {
        pos = old->position();
        rot = old->rotation();
        sibling = old->GetSiblingIndex();
        Destroy(old->gameObject());
    }
    object.Reset();
    GameObject* made = LumboModels::Instantiate(model, parent);
    if (!made) return false;
    Transform* t = made->transform();
    if (sibling >= 0) {
        t->SetPositionAndRotation(pos, rot);
        t->SetSiblingIndex(sibling);
    }
    if (chair) t->SetLocalScale(Vector3::one() * Lumbo::CHAIR_SCALE);
    object = t;
    return true;
}

} // namespace

bool Lumbo::ChangeChair(Vector2Int pos, const ChairSkinItem* newChair,
                        std::function<void(const ChairSkinItem*)> OnSuccess) {
    auto it = Chair_Roofs.find(pos);
    // Only a spot in the current layout can be changed; a remembered choice for a spot without a
    // seat stays as it was.
    if (it == Chair_Roofs.end() || !newChair || !SeatAt(pos)) return false;
    const ChairSkinItem* old = it->second.Chair_Item;
    // The record changes before the model is made and the swap's result is not looked at, so the
    // choice is kept and saved even if no model appears. The old item goes to OnSuccess, so the
    // caller can decide what becomes of it.
    it->second.Chair_Item = newChair;
    if (auto* manager = Instance::Find<LumboManager>()) manager->ForgetStandIn(this, pos, true);
    swapModel<ChairSkinItem>(ChairVisualParent.Get(), it->second.Chair_Object, newChair->ChairObject, true);
    if (OnSuccess) OnSuccess(old);
    Transcript::Write("pond " + std::to_string(LumboIdx) + " chair " + spotText(pos) + " " + newChair->Key);
    save();
    return true;
}

bool Lumbo::ChangeRoof(Vector2Int pos, const RoofSkinItem* newRoof,
                       std::function<void(const RoofSkinItem*)> OnSuccess) {
    auto it = Chair_Roofs.find(pos);
    if (it == Chair_Roofs.end() || !newRoof || !SeatAt(pos)) return false;
    const RoofSkinItem* old = it->second.Roof_Item;
    it->second.Roof_Item = newRoof;
    // The last argument tells the two kinds apart: false is the roof, true the chair. A real
    // choice now replaces whatever stood in here.
    if (auto* manager = Instance::Find<LumboManager>()) manager->ForgetStandIn(this, pos, false);
    swapModel<RoofSkinItem>(RoofVisualParent.Get(), it->second.Roof_Object, newRoof->RoofObject, false);
    if (OnSuccess) OnSuccess(old);
    Transcript::Write("pond " + std::to_string(LumboIdx) + " roof " + spotText(pos) + " " + newRoof->Key);
    save();
    return true;
}

// --- swimmers ----------------------------------------------------------------------------

void Lumbo::Init() {
    // Draws the swimmers without raising OnFishUpdated, so setting up a pond does not trigger a
    // save.
    resampleSwimmers();
}

void Lumbo::resampleSwimmers() {
    auto* area = SwimmerFish.Get();
    if (!area) return;
    // Shows a small random number of swimmers, but never more than the pond holds: with 2 fish at
    // most 2 swim, and an empty pond shows none.
    area->UpdateFish(std::min(Random::Range(3, 7), TotalFish()));
}

int Lumbo::PickSwimmerEntry() const {
    const int total = TotalFish();
    if (total <= 0) return 0;
    // Picks an entry with a chance in proportion to its count. With counts 2, 5 and 1 and a draw
    // of 3, the first entry leaves 1 and the second leaves -4, so index 1 is chosen.
    int r = Random::Range(0, total);
    for (size_t i = 0; i < Fishs.size(); ++i) {
        r -= Fishs[i]->Count;
        if (r < 0) return static_cast<int>(i);
    }
    return 0;
}

// Puts a fish model on one swimmer. The index is ignored, since each swimmer is drawn afresh from
// the stock, so several may show the same species.
void Lumbo::dressSwimmer(Transform* holder, int) {
    if (!holder || Fishs.empty()) return;
    const auto& entry = Fishs[static_cast<size_t>(PickSwimmerEntry())];
    if (!entry || !entry->Fish) return;
    if (GameObject* model = LumboModels::Instantiate(entry->Fish->Visual, holder)) {
        model->transform()->SetLocalPosition({});
        model->transform()->SetLocalRotation({});
        model->transform()->SetLocalScale(Vector3::one() * SWIMMER_SCALE);
    }
}

// --- rebuild -----------------------------------------------------------------------------

void Lumbo::SyncMesh() {
    // Brings the count into the grid before anything is built from it, so a count above CellCount
    // is cut down and a negative one becomes 0.
    UnlockedCount = std::clamp(UnlockedCount, 0, std::max(0, CellCount()));
    clearChildren(LumboVisualParent.Get());
    clearChildren(RoofVisualParent.Get());
    clearChildren(ChairVisualParent.Get());
    // Seat records survive the rebuild by spot; SyncChairs takes them back.
    std::vector<std::shared_ptr<LumboSitPoints>> previous;
    // SitPoints is emptied here, so a pond with nothing dug leaves through the early return with
    // no seats. The records are handed back only just before SyncChairs.
    previous.swap(SitPoints);
    // Both ways out of SyncMesh call this last, because the navigation rebuild must see the blocks
    // in their final state and OnRebuilt listeners should find the new layout finished.
    const auto finish = [&] {
        // The walkers' mesh follows the new outline: only the tiles under the pond are rebaked.
        // The blocks never leave the grid grown by their margin, so that box holds the old and
        // the new outline.
        const float w = GridSize.x * GRID_SIZE, d = GridSize.y * GRID_SIZE;
        const Bounds grid = Bounds{
            {w / 2, COLLIDER_HEIGHT / 2, d / 2},
            {w / 2 + 0.5f, COLLIDER_HEIGHT / 2,
             d / 2 + 0.5f}}.Transformed(transform()->localToWorldMatrix());
        if (auto* nav = world().FindSystem<NavigationSystem>(); nav && nav->hasNavMesh())
            LastNavTiles = nav->RebuildArea(grid);
        OnRebuilt.Invoke(WorldArea());
    };
    // Both blocks start switched off, and each is enabled again only where its rectangle exists.
    // Block2 therefore needs no branch to turn it off, unlike Col2 at the end.
    if (Block1) Block1->SetEnabled(false);
    if (Block2) Block2->SetEnabled(false);
    if (UnlockedCount == 0 || GridSize.x <= 0) {
        if (Col1) Col1->SetEnabled(false);
        if (Col2) Col2->SetEnabled(false);
        finish();
        return;
    }
    const int cols = GridSize.x;
    const auto dug = [&](int column, int row) {
        // The column test matters as much as the count. On a grid 3 wide, column 3 of row 0 would
        // give index 3, which is really the first cell of row 1, and the wall on the right edge
        // would be left out.
        if (column < 0 || column >= cols || row < 0 || row >= GridSize.y) return false;
        return row * cols + column < UnlockedCount;
    };
    for (int n = 0; n < UnlockedCount; ++n) {
        const int c = n % cols, r = n / cols;
        // The flags are passed in the order front (next row), back (previous row), right, left,
        // and each is true where the neighbour is dug and no wall is wanted.
        GenerateLumboChunk({(c + 0.5f) * GRID_SIZE, 0, (r + 0.5f) * GRID_SIZE}, dug(c, r + 1), dug(c, r - 1),
                           dug(c + 1, r), dug(c - 1, r));
    }
    // The dug area is split into at most two rectangles: the full rows and the started row after
    // them. With 3 columns and 7 cells there are 2 full rows and 1 cell left over. Before the
    // first row is full, the started row is itself the main rectangle and the second one is not
    // used.
    const int edgeCount = UnlockedCount / cols;
    const int remaining = UnlockedCount % cols;
    float W, D, cz;
    if (edgeCount >= 1) {
        W = cols * GRID_SIZE;
        D = edgeCount * GRID_SIZE;
        cz = D / 2;
    } else {
        W = remaining * GRID_SIZE;
        D = GRID_SIZE;
        cz = 2;
    }
    const float cx = W / 2;
    if (Transform* w = WaterMesh.Get()) {
        w->SetLocalPosition({cx, WATER_DEPTH, cz});
        w->SetLocalRotation({});
        // Dividing by 10 treats the mesh as 10 units wide at scale 1.
        w->SetLocalScale({W / 10, 0.1f, D / 10});
    }
    if (Transform* g = GroundCarver.Get()) {
        g->SetLocalPosition({cx, 0, cz});
        g->SetLocalRotation({});
        g->SetLocalScale({(W + 0.5f) / 10, 0.1f, (D + 0.5f) / 10});
    }
    if (Col1) {
        Col1->SetEnabled(true);
        // The collider is 0.5 larger than the water in each direction, which is 0.25 past the edge
        // on every side. The block below uses the same box, so walkers are kept out of the same
        // area that is solid.
        Col1->center = {cx, COLLIDER_HEIGHT / 2, cz};
        Col1->size = {W + 0.5f, COLLIDER_HEIGHT, D + 0.5f};
    }
    if (Block1) {
        Block1->SetEnabled(true);
        Block1->center = {cx, COLLIDER_HEIGHT / 2, cz};
        Block1->size = {W + 0.5f, COLLIDER_HEIGHT, D + 0.5f};
    }
    if (auto* area = SwimmerFish.Get()) {
        // The swimming area sits 2 below the water and is 2 smaller than the pond in width and
        // depth, which keeps fish off the walls, while the trigger reaches out past the edge.
        // UpdateSize comes last so that it sees all the new values.
        area->transform()->SetLocalPosition(Vector3{cx, WATER_DEPTH, cz} - Vector3{0, 2, 0});
        area->transform()->SetLocalRotation({});
        area->Size = {W - 2, 4, D - 2};
        area->TriggerSize = {W + 6, D + 6};
        area->UpdateSize();
    }
    // The started row gets its own collider, block, water and carver, since one box cannot cover
    // an L shape without also covering the cells not yet dug.
    if (edgeCount >= 1 && remaining >= 1) {
        const float w2 = remaining * GRID_SIZE;
        const Vector3 c2{w2 / 2, 0, (edgeCount + 0.5f) * GRID_SIZE};
        Transform* visual = LumboVisualParent.Get();
        if (Col2) {
            Col2->SetEnabled(true);
            Col2->center = {c2.x, COLLIDER_HEIGHT / 2, c2.z};
            Col2->size = {w2 + 0.5f, COLLIDER_HEIGHT, 4.5f};
        }
        if (Block2) {
            Block2->SetEnabled(true);
            Block2->center = {c2.x, COLLIDER_HEIGHT / 2, c2.z};
            Block2->size = {w2 + 0.5f, COLLIDER_HEIGHT, 4.5f};
        }
        {
            // The copy is made from the water's own template, without its sounds.
            if (GameObject* copy = WaterTemplate ? Instantiate(WaterTemplate, visual) : nullptr) {
                copy->SetName("Water");
                // One water sound per pond: the copy keeps the look only.
                for (auto* sound : copy->GetComponentsInChildren<Rivadan::Gameplay::GameSound>(true))
                    engine::Destroy(sound);
                for (auto* source : copy->GetComponentsInChildren<engine::AudioSource>(true)) {
                    // Disabled before it is destroyed, so it stays silent until the destroy takes
                    // effect.
                    source->SetEnabled(false);
                    engine::Destroy(source);
                }
                copy->transform()->SetLocalPosition({c2.x, WATER_DEPTH, c2.z});
                copy->transform()->SetLocalRotation({});
                copy->transform()->SetLocalScale({w2 / 10, 0.1f, 0.4f});
            }
        }
        {
            if (GameObject* copy = CarverTemplate ? Instantiate(CarverTemplate, visual) : nullptr) {
                copy->SetName("Carver");
                copy->transform()->SetLocalPosition({c2.x, 0, c2.z});
                copy->transform()->SetLocalRotation({});
                copy->transform()->SetLocalScale({(w2 + 0.5f) / 10, 0.1f, 0.45f});
            }
        }
    } else if (Col2) {
        Col2->SetEnabled(false);
    }
    SitPoints.swap(previous); // handed to SyncChairs as the records to keep
    SyncChairs(edgeCount, remaining);
    finish();
}

void Lumbo::GenerateLumboChunk(Vector3 Position, bool CarveFront, bool CarveBack, bool CarveRight,
                               bool CarveLeft) {
    Transform* parent = LumboVisualParent.Get();
    if (!Skin || !parent) return;
    // Every piece is placed at the cell's centre at a fixed depth; only yaw and mirroring move it
    // into its quadrant. The height in Position is not used.
    const Vector3 at{Position.x, -1.95f, Position.z};
    const auto piece = [&](bool corner, float yaw, float zScale) {
        GameObject* g = LumboModels::Instantiate(corner ? Skin->CornerMesh : Skin->SideMesh, parent);
        if (!g) return;
        Transform* t = g->transform();
        t->SetLocalPosition(at);
        t->SetLocalRotation(Quaternion::Euler(0, yaw, 0));
        // Zero means the scale is left alone, as for corners. A value of -1 mirrors the side
        // piece, so one model serves both halves of a wall.
        if (zScale != 0) t->SetLocalScale({1, 1, zScale});
    };
    // Per quadrant: its two sides, E = an edge (that neighbour is not dug).
    const auto quadrant = [&](bool firstEdge, bool secondEdge, float cornerYaw, float yawA, float zA,
                              float yawB, float zB) {
        // Two edges make a corner, one makes half a side, and none makes nothing. A lone cell gets
        // four corners, while the middle cell of a single row of three gets four half sides along
        // its front and back.
        if (firstEdge && secondEdge)
            piece(true, cornerYaw, 0);
        else if (firstEdge)
            piece(false, yawA, zA);
        else if (secondEdge)
            piece(false, yawB, zB);
    };
    const bool front = !CarveFront, back = !CarveBack, right = !CarveRight, left = !CarveLeft;
    quadrant(back, right, 0, 90, -1, 0, 0);
    quadrant(back, left, 90, 90, 1, 180, -1);
    quadrant(front, left, 180, 270, -1, 180, 1);
    quadrant(front, right, 270, 270, 1, 0, -1);
}

void Lumbo::SyncChairs(int EdgeCount, int RemainingSubEdge) {
    // SitPoints holds the records of the last layout here; each spot laid out again keeps its own.
    std::vector<std::shared_ptr<LumboSitPoints>> previous;
    previous.swap(SitPoints);
    // Returns the same object for a spot that was there before, not a copy, so a fisher on that
    // seat stays its occupier and pointers held elsewhere remain valid through a rebuild.
    const auto keep = [&](Vector2Int pos) -> std::shared_ptr<LumboSitPoints> {
        for (auto& p : previous)
            if (p && p->SitPos == pos) return p;
        return std::make_shared<LumboSitPoints>();
    };
    Transform* self = transform();
    const auto spot = [&](int side, int i, Vector3 centre, float yaw) {
        const Vector2Int pos{side, i};
        // An existing choice wins; the defaults are used only the first time a spot appears. That
        // is how a chosen chair outlives the rebuild even though its model was destroyed.
        auto [it, added] = Chair_Roofs.try_emplace(pos);
        if (added) {
            it->second.Chair_Item = DefaultChair;
            it->second.Roof_Item = DefaultRoof;
        }
        LumboCRInfo& info = it->second;
        const Quaternion rot = Quaternion::Euler(0, yaw, 0);
        // The old models were cleared by SyncMesh, so the handles are emptied first and stay empty
        // if an item or model is missing.
        info.Roof_Object.Reset();
        info.Chair_Object.Reset();
        if (info.Roof_Item)
            if (GameObject* roof =
                    LumboModels::Instantiate(info.Roof_Item->RoofObject, RoofVisualParent.Get())) {
                roof->SetName(std::to_string(side));
                roof->transform()->SetLocalPosition(centre);
                roof->transform()->SetLocalRotation(rot);
                info.Roof_Object = roof->transform();
            }
        // The chair stands 1 to the spot's own right, turned by its yaw: on side 1 (yaw 0) that is
        // towards +x, on side 0 (yaw -180) towards -x.
        const Vector3 chairAt = centre + rot * Vector3::right();
        if (info.Chair_Item)
            if (GameObject* chair =
                    LumboModels::Instantiate(info.Chair_Item->ChairObject, ChairVisualParent.Get())) {
                chair->transform()->SetLocalPosition(chairAt);
                chair->transform()->SetLocalRotation(rot);
                chair->transform()->SetLocalScale(Vector3::one() * CHAIR_SCALE);
                info.Chair_Object = chair->transform();
            }
        auto seat = keep(pos);
        // Models are placed in the pond's local space, but the seat stores world values, so it can
        // be used without knowing the pond's transform.
        seat->Position = self->TransformPoint(chairAt);
        seat->Rotation = self->rotation() * rot;
        seat->SitPos = pos;
        seat->LumboIdx = LumboIdx;
        SitPoints.push_back(seat);
    };
    const int cols = GridSize.x, rows = GridSize.y;
    // A spot is laid out only where the water reaches that edge. On a 3 by 3 grid with 8 cells dug
    // (2 full rows, 2 cells over), side 0 gets 2 spots, side 1 gets 3, side 2 gets 2 and side 3
    // gets 3.
    for (int i = 0; i < cols; ++i)
        if (EdgeCount == rows || (rows == EdgeCount + 1 && i < RemainingSubEdge))
            spot(0, i, {(i + 0.5f) * GRID_SIZE, 0.03f, (rows + 0.5f) * GRID_SIZE}, -180);
    for (int i = 0; i < cols; ++i)
        if (EdgeCount > 0 || i < RemainingSubEdge) spot(1, i, {(i + 0.5f) * GRID_SIZE, 0.03f, -2}, 0);
    for (int i = 0; i < rows; ++i)
        if (i < EdgeCount) spot(2, i, {(cols + 0.5f) * GRID_SIZE, 0.03f, (i + 0.5f) * GRID_SIZE}, -90);
    // The started row begins at the left, so it touches side 3 at once but reaches side 2 only
    // when full; hence the extra condition here.
    for (int i = 0; i < rows; ++i)
        if (i < EdgeCount || (i == EdgeCount && RemainingSubEdge > 0))
            spot(3, i, {-2, 0.03f, (i + 0.5f) * GRID_SIZE}, 90);
}

std::shared_ptr<Lumbo::LumboSitPoints> Lumbo::SeatAt(Vector2Int pos) const {
    for (const auto& s : SitPoints)
        if (s && s->SitPos == pos) return s;
    return nullptr;
}

// Covers the whole grid plus 5 on each side, whatever has been dug so far, so the area is the same
// before and after an expansion.
Bounds Lumbo::WorldArea() const {
    const float w = GridSize.x * GRID_SIZE, d = GridSize.y * GRID_SIZE;
    Bounds local{{w / 2, 1.5f, d / 2}, {w / 2 + 5, 3, d / 2 + 5}};
    return local.Transformed(transform()->localToWorldMatrix());
}

// --- the rest ----------------------------------------------------------------------------

bool Lumbo::Interactable() const {
    // A screen a mission holds shut is not offered at all.
    if (auto* screen = Instance::Find<Rivadan::UI::LumboMenu>();
        screen && (screen->Locked || screen->Active()))
        return false;
    auto* manager = Instance::Find<LumboManager>();
    // Without a manager the pond counts as locked and cannot be used.
    return manager && manager->IsUnlocked(manager->SiteOf(this));
}

void Lumbo::Interact() {
    auto* screen = Instance::Find<Rivadan::UI::LumboMenu>();
    if (!screen) {
        Log::Warning("Lumbo: pond " + std::to_string(LumboIdx) + " was used, but the map has no pond screen");
        return;
    }
    if (screen->Locked) return; // a mission holds the screen shut for now
    screen->Show(this);
}

void Lumbo::save() {
    // Without a manager in the world nothing is stored, and the change still stands in memory.
    if (auto* manager = Instance::Find<LumboManager>()) manager->Save(this);
}

void Lumbo::registerEvent(const std::string& key) {
    // Progress is reported only if there is a mission manager; ponds work the same without one.
    if (auto* m = Instance::Find<Velkor::Gameplay::Missions::MissionManager>()) m->RegisterEvent(key);
}
