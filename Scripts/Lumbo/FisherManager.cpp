/*
 * Makes fishers on a timer and carries them over a map change. Update counts RespawnTime down and
 * calls Spawn when some site has room; RestoreFishers goes through the same Spawn, then gives the
 * new fisher its look, pond and starting state. On the way out OnDisable sends what CollectFishers
 * gathered, and on the next start Awake, IStart and restoreFromMessage pick it up again.
 * restorePending_ ties the two ends together, and Start has to build Foods before Spawn can make
 * anyone.
 */
#include "Scripts/Lumbo/FisherManager.h"

#include "Scripts/Data/LumboData.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

using namespace engine;

namespace {
// The last fisher number given in this world.
struct FisherNumbers : System {
    // Spawn raises this before using it, so the first fisher gets number 1.
    int last = 0;
};
} // namespace
using Rivadan::Gameplay::CrossSceneMessage;

namespace {

std::string seatText(Vector2Int pos) {
    return std::to_string(pos.x) + "," + std::to_string(pos.y);
}

// Moves the object and then warps its agent to the same point, so the agent does not stay behind
// at the spawn point where Spawn created it.
void place(Fisher* f, Vector3 position, Quaternion rotation) {
    f->transform()->SetPosition(position);
    f->transform()->SetRotation(rotation);
    if (NavMeshAgent* agent = f->Agent.Get()) agent->Warp(position);
}

} // namespace

void FisherManager::Awake() {
    Instance::Set(this);
    auto* messages = Instance::Find<CrossSceneMessage>();
    // Noted this early because the rebuild comes several frames later, and an OnDisable in between
    // must already see the flag.
    restorePending_ = messages && messages->HasMessage(MESSAGE_KEY);
}

Routine FisherManager::IStart() {
    // With the five-frame delay further down, the rebuild runs roughly nine frames after Start.
    // The message is looked up again after the wait instead of relying on what Awake saw.
    co_yield WaitForFrames{4};
    auto* messages = Instance::Find<CrossSceneMessage>();
    if (!messages || !messages->HasMessage(MESSAGE_KEY)) {
        restorePending_ = false;
        co_return;
    }
    // By then the registry has rebuilt every pond and its seats.
    Handle<FisherManager> self(this);
    // The callback holds a handle and tests it, so it does nothing if this spawner is destroyed
    // during the five frames.
    Delay::Frames(
        this,
        [self] {
            if (self) self->restoreFromMessage();
        },
        5);
}

void FisherManager::restoreFromMessage() {
    // Cleared before any of the exits below, so a later OnDisable collects the fishers again
    // whether or not this restore succeeded.
    restorePending_ = false;
    auto* messages = Instance::Find<CrossSceneMessage>();
    if (!messages) return;
    if (const auto* info = messages->GetMessageAs<FisherInfo>(MESSAGE_KEY)) {
        // Copied out first, because the message that info was obtained from is removed before the
        // fishers are rebuilt.
        const FisherInfo carried = *info;
        messages->TryRemove(MESSAGE_KEY);
        RestoreFishers(carried);
        // An infinite time would never count down to zero and no fisher would ever appear, so the
        // current value stays unless the carried one is finite.
        if (std::isfinite(carried.RespawnTime)) RespawnTime = carried.RespawnTime;
    } else {
        Log::Warning("FisherManager: the \"Fishers\" message holds no fishers; it is dropped");
        messages->TryRemove(MESSAGE_KEY);
    }
}

void FisherManager::OnDisable() {
    auto* messages = Instance::Find<CrossSceneMessage>();
    if (!messages) return;
    if (restorePending_) return; // the carried fishers were never rebuilt: they stay carried
    const FisherInfo info = CollectFishers();
    Transcript::Write("fishers-carried " + std::to_string(info.sitInfo.size()) + " seated or entering, " +
                      std::to_string(info.queueInfo.size()) + " queueing");
    // Sent even when both lists are empty, since the remaining RespawnTime is carried as well.
    messages->Send(MESSAGE_KEY, info);
}

// Works in two passes. The children of FisherParent yield those entering or fishing, and the
// booths yield those queueing, because place in the queue is known there. Without a registry the
// second pass is skipped and the result holds the first pass alone.
FisherManager::FisherInfo FisherManager::CollectFishers() const {
    FisherInfo info;
    info.RespawnTime = RespawnTime;
    auto* registry = Instance::Find<LumboManager>();
    auto lookOf = [](const Fisher* f) {
        const NPCSkinController* look = f->SkinProfile.Get();
        return look ? look->Profile : NPCSkinController::NPCProfile{};
    };
    if (Transform* parent = FisherParent.Get()) {
        for (Transform* child : parent->children()) {
            const Fisher* f = child->gameObject()->GetComponent<Fisher>();
            if (!f || !f->SM || child->gameObject()->markedForDestroy()) continue;
            const auto* state = f->SM->CurrentState;
            if (state == &f->LeavingState) Transcript::Write("fisher-not-carried " + f->Tag() + " leaving");
            const bool fishing = state == &f->FishingState;
            if (!fishing && state != &f->EnterState) continue;
            // Both states keep their own SitPoint, so the seat is read from the one that is
            // current. A fisher without a seat is left out.
            const auto& seat = fishing ? f->FishingState.SitPoint : f->EnterState.SitPoint;
            if (!seat) continue;
            FisherSitInfo s;
            s.ProfileIdx = f->ProfileIdx;
            s.Profile = lookOf(f);
            // The registry's index for the pond is preferred; the index stored in the seat is the
            // fallback when the registry is absent or does not know the pond.
            const int site = registry ? registry->SiteOf(f->currentLumbo.Get()) : -1;
            s.LumboIdx = site >= 0 ? site : seat->LumboIdx;
            s.SitPos = seat->SitPos;
            s.IsFishing = fishing;
            s.Position = f->transform()->position();
            Transcript::Write("fisher-carried " + f->Tag() + (fishing ? " fishing" : " entering") + " site " +
                              std::to_string(s.LumboIdx) + " seat " + seatText(s.SitPos));
            info.sitInfo.push_back(s);
        }
    }
    if (!registry) return info;
    for (int site = 0; site < static_cast<int>(registry->Lumbos.size()); ++site) {
        const Loket* booth = registry->Lumbos[static_cast<size_t>(site)].Loket.Get();
        if (!booth) continue;
        // Counts the fishers that are kept, not the slots. If the second of three is marked for
        // destruction, the third is carried as place 1, leaving no gap.
        int place = 0;
        for (const auto& h : booth->FisherQueue) {
            const Fisher* f = h.Get();
            if (!f || f->gameObject()->markedForDestroy()) continue;
            FisherQueueInfo q;
            q.ProfileIdx = f->ProfileIdx;
            q.Profile = lookOf(f);
            q.LumboIdx = site;
            q.QueueIdx = place++;
            q.Position = f->transform()->position();
            Transcript::Write("fisher-carried " + f->Tag() + " queueing site " + std::to_string(site) +
                              " place " + std::to_string(q.QueueIdx));
            info.queueInfo.push_back(q);
        }
    }
    return info;
}

// Seated and entering fishers are rebuilt first, then the queues. An entry that cannot be placed
// is skipped, while a failed Spawn ends the loop it happens in.
int FisherManager::RestoreFishers(const FisherInfo& info) {
    auto* registry = Instance::Find<LumboManager>();
    // Without a registry this is 0, so pondOf turns down every index before it touches the null
    // pointer.
    const int sites = registry ? static_cast<int>(registry->Lumbos.size()) : 0;
    using SeatIndex = std::map<Vector2Int, std::shared_ptr<Lumbo::LumboSitPoints>, Lumbo::SpotOrder>;
    // One lookup per site from seat position to seat. If two seats of a pond share a position,
    // emplace keeps the first.
    std::vector<SeatIndex> seats(static_cast<size_t>(sites));
    for (int i = 0; i < sites; ++i)
        if (const Lumbo* pond = registry->Lumbos[static_cast<size_t>(i)].Lumbo.Get())
            for (const auto& seat : pond->SitPoints)
                if (seat) seats[static_cast<size_t>(i)].emplace(seat->SitPos, seat);
    // The pond of a site this map has and the player owns, or null (logged).
    auto pondOf = [&](int site, const char* who) -> Lumbo* {
        Lumbo* pond =
            site >= 0 && site < sites ? registry->Lumbos[static_cast<size_t>(site)].Lumbo.Get() : nullptr;
        if (!pond || !registry->IsUnlocked(site)) {
            Log::Warning(std::string("FisherManager: a carried ") + who + " fisher was at site " +
                         std::to_string(site) + ", which this map has no open pond for; it is not made");
            Transcript::Write(std::string("fisher-not-restored ") + who + " site " + std::to_string(site));
            return nullptr;
        }
        return pond;
    };

    int made = 0;
    for (const FisherSitInfo& s : info.sitInfo) {
        const char* who = s.IsFishing ? "fishing" : "entering";
        Lumbo* pond = pondOf(s.LumboIdx, who);
        if (!pond) continue;
        std::shared_ptr<Lumbo::LumboSitPoints> seat;
        if (s.IsFishing) {
            const auto& index = seats[static_cast<size_t>(s.LumboIdx)];
            auto it = index.find(s.SitPos);
            // An empty text means the seat can be used. The test comes before Spawn, so a fisher
            // without a seat uses up no object and no number.
            const char* problem = it == index.end()        ? "no longer exists"
                                  : it->second->Occupied() ? "is taken"
                                                           : "";
            if (*problem) {
                Log::Warning("FisherManager: the seat (" + seatText(s.SitPos) + ") of pond " +
                             std::to_string(s.LumboIdx) + " a carried fisher fished from " + problem +
                             "; the fisher is not made");
                Transcript::Write("fisher-not-restored fishing site " + std::to_string(s.LumboIdx) +
                                  " seat " + seatText(s.SitPos));
                continue;
            }
            seat = it->second;
        }
        Fisher* f = Spawn();
        // Stops instead of skipping: Spawn fails for want of foods or a usable template, and that
        // would hold for the remaining entries too.
        if (!f) break;
        f->InitSkin(s.ProfileIdx, s.Profile);
        if (s.IsFishing) {
            bool taken = false;
            // Occupy reports success through its first callback. The flag is read right after the
            // call, so the callback has to run inside Occupy to count.
            seat->Occupy(
                f, [&] { taken = true; }, nullptr);
            if (!taken) {
                Log::Warning("FisherManager: a carried fisher could not take its seat; it leaves");
                f->Kill();
                continue;
            }
            // Both states get the seat, as they would after a normal walk in, where the enter
            // state hands its own on to the fishing state.
            f->EnterState.SitPoint = seat;
            f->FishingState.SitPoint = seat;
            // The position is the carried one, but the rotation comes from the seat, as none is
            // carried.
            place(f, s.Position, seat->Rotation);
            f->currentLumbo = pond;
            f->InitState(&f->FishingState);
            Transcript::Write("fisher-restored " + f->Tag() + " fishing site " + std::to_string(s.LumboIdx) +
                              " seat " + seatText(s.SitPos));
        } else {
            // Back at the entrance, for a new free seat of the same pond.
            f->EnterState.TargetLumbo = pond;
            // The enter state draws the seat itself when it starts, so its target pond must be set
            // beforehand. The carried seat and position are not used here.
            f->InitState(&f->EnterState);
            Transcript::Write("fisher-restored " + f->Tag() + " entering site " + std::to_string(s.LumboIdx));
        }
        ++made;
    }

    // Front places first across the booths, each booth's order kept.
    std::vector<FisherQueueInfo> queue = info.queueInfo;
    // Sorts by place times (site + 1). Every front fisher scores 0 and comes first; within one
    // site the factor is constant, so its order holds. Place 2 at site 0 and place 1 at site 1
    // both score 2, and the stable sort leaves them in list order. The product is taken in 64 bits
    // so large values do not overflow.
    std::stable_sort(queue.begin(), queue.end(), [](const FisherQueueInfo& a, const FisherQueueInfo& b) {
        return static_cast<int64_t>(a.QueueIdx) * (a.LumboIdx + 1) <
               static_cast<int64_t>(b.QueueIdx) * (b.LumboIdx + 1);
    });
    for (const FisherQueueInfo& q : queue) {
        Lumbo* pond = pondOf(q.LumboIdx, "queueing");
        if (!pond) continue;
        Loket* booth = registry->Lumbos[static_cast<size_t>(q.LumboIdx)].Loket.Get();
        if (!booth || !booth->gameObject()->activeInHierarchy()) {
            Log::Warning("FisherManager: site " + std::to_string(q.LumboIdx) +
                         " has no open booth for a carried fisher; it is not made");
            Transcript::Write("fisher-not-restored queueing site " + std::to_string(q.LumboIdx));
            continue;
        }
        Fisher* f = Spawn();
        if (!f) break;
        f->InitSkin(q.ProfileIdx, q.Profile);
        // The booth is set before InitState starts the queue state on it.
        f->QueueState.loket = booth;
        place(f, q.Position, booth->QueueRotation());
        f->currentLumbo = pond;
        f->InitState(&f->QueueState);
        Transcript::Write("fisher-restored " + f->Tag() + " queueing site " + std::to_string(q.LumboIdx) +
                          " place " + std::to_string(q.QueueIdx));
        ++made;
    }
    return made;
}

void FisherManager::Start() {
    // Must come before any spawn, because Spawn picks a wish from Foods and makes nobody while it
    // is empty.
    BuildFoods();
    StartCoroutine(IStart());
}

void FisherManager::BuildFoods() {
    // Emptied first so that a second call adds no duplicates. The entries point at the storage's
    // own items and are not owned here; null items fail the cast and are passed over.
    Foods.clear();
    if (const auto* storage = Instance::Find<Inventory>())
        for (const InventoryItem* item : storage->References)
            if (const auto* food = dynamic_cast<const FoodItem*>(item); food && food->FisherRequestable)
                Foods.push_back(food);
}

Loket* FisherManager::LoketOf(int site) const {
    auto* m = Instance::Find<LumboManager>();
    if (!m || site < 0 || site >= static_cast<int>(m->Lumbos.size())) return nullptr;
    return m->Lumbos[static_cast<size_t>(site)].Loket.Get();
}

// Each queueing fisher counts as a claim on a seat. With 4 seats, 2 taken and 1 fisher queueing, 3
// < 4 leaves room; one more in the queue makes 4 and the site is full. A fisher walking to its
// seat already occupies it and is counted as taken.
bool FisherManager::HasRoom(int site) const {
    auto* m = Instance::Find<LumboManager>();
    if (!m || site < 0 || site >= static_cast<int>(m->Lumbos.size())) return false;
    const auto& info = m->Lumbos[static_cast<size_t>(site)];
    const Lumbo* pond = info.Lumbo.Get();
    const Loket* booth = info.Loket.Get();
    if (!pond || !booth || !booth->gameObject()->activeInHierarchy()) return false;
    const int taken = static_cast<int>(std::count_if(pond->SitPoints.begin(), pond->SitPoints.end(),
                                                     [](const auto& s) { return s && s->Occupied(); }));
    return booth->QueueLength() + taken < static_cast<int>(pond->SitPoints.size());
}

int FisherManager::PickSiteWithRoom() const {
    auto* m = Instance::Find<LumboManager>();
    if (!m) return -1;
    std::vector<int> open;
    for (int i = 0; i < static_cast<int>(m->Lumbos.size()); ++i)
        if (HasRoom(i)) open.push_back(i);
    if (open.empty()) return -1;
    // The result is used directly as an index, so this relies on the integer Range leaving out its
    // upper bound.
    return open[static_cast<size_t>(Random::Range(0, static_cast<int>(open.size())))];
}

void FisherManager::Update() {
    RespawnTime -= Time::deltaTime();
    if (RespawnTime > 0.f) return;
    const auto* data = Instance::Find<Velkor::Data::LumboData>();
    // At least 1, so the division below is defined when the data is absent or lists no ponds.
    const int ponds = std::max(1, data ? static_cast<int>(data->LumboInfos.size()) : 1);
    // With the default rate of 30 to 60 and three ponds, the next wait is 10 to 20 seconds. It is
    // drawn before the room check, so a full map waits a whole interval instead of trying again
    // every frame.
    RespawnTime = Random::Range(RespawnRate.x, RespawnRate.y) / static_cast<float>(ponds);
    // Just the sign of the answer matters: the site picked here is not passed to Spawn.
    if (PickSiteWithRoom() < 0) {
        Transcript::Write("fisher-spawn-skipped no site has room");
        return;
    }
    Spawn();
}

Fisher* FisherManager::Spawn() {
    if (Foods.empty()) {
        // Every fisher comes with a food wish; without one to give, none comes at all.
        if (!toldNoFoods_)
            Log::Warning("FisherManager: the storage lists no requestable food, no fisher is made");
        // Keeps the warning from being repeated at every later attempt.
        toldNoFoods_ = true;
        return nullptr;
    }
    if (!FisherPrefab) {
        Log::Warning("FisherManager: no fisher template, no fisher is made");
        return nullptr;
    }
    // Placed before it wakes, so its agent joins the mesh at the spawn point, not at the parent.
    Transform* at = FisherSpawnPoint.Get();
    GameObject* g = at ? Instantiate(FisherPrefab, at->position(), at->rotation(), FisherParent.Get())
                       : Instantiate(FisherPrefab, FisherParent.Get());
    Fisher* f = g ? g->GetComponent<Fisher>() : nullptr;
    if (!f) {
        Log::Warning("FisherManager: the fisher template has no Fisher");
        // The object already exists at this point, so it is destroyed instead of being left under
        // the parent.
        if (g) Destroy(g);
        return nullptr;
    }
    ++Spawned;
    // Numbered once per run (the world outlives every map), so no two lives share a number.
    auto* numbers = world().FindSystem<FisherNumbers>();
    if (!numbers) numbers = world().AddSystem<FisherNumbers>();
    f->Number = ++numbers->last;
    f->Manager = this;
    f->RequestFoodBubble = FoodRequestBubble;
    f->RequestFoodRate = FisherFoodRequestPercentage;
    // Foods was found non-empty above, so there is an entry to draw. Restored fishers also get a
    // fresh wish here, as none is carried.
    f->RequestFoodItem = Foods[static_cast<size_t>(Random::Range(0, static_cast<int>(Foods.size())))];
    Transcript::Write("fisher-spawned " + f->Tag() + " wants " + f->RequestFoodItem->Key);
    return f;
}
