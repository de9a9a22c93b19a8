/*
 * Keeps a map populated with walkers by turning timed requests into spawned objects. Start gathers
 * the usable points that both Spawn and the walkers' own target choice draw from. Update works off
 * two separate queues, the opening requests and the replacements that arriving walkers add, and
 * both end in Spawn, which checks the cap itself. A request is used up even when Spawn makes
 * nobody.
 */
#include "Scripts/NPC/NPCPatrols.h"

#include "Scripts/NPC/NPCPatrol.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <algorithm>

using namespace engine;

namespace {
// A whole number in [0, n), clamped to the last.
int pick(int n) {
    // n must be at least 1, because std::clamp needs a low bound no greater than the high one;
    // callers rule out empty lists first.
    return std::clamp(Random::Range(0, n), 0, n - 1);
}
} // namespace

void NPCPatrols::Start() {
    points_.clear();
    NavigationSystem* nav = world().FindSystem<NavigationSystem>();
    if (Transform* root = WalkPoints.Get())
        for (Transform* p : root->children()) {
            Vector3 hit;
            if (nav && nav->SamplePosition(p->position(), 1.5f, hit))
                points_.push_back(hit);
            else
                Log::Warning("NPCPatrols: walk point '" + p->gameObject()->name() +
                             "' is off the mesh; left out");
        }
    requestsLeft_ = MaxNPC;
    requestTimer_ = 0;
}

void NPCPatrols::Update() {
    // The start routine: a request now, then one every RequestSeconds.
    if (requestsLeft_ > 0) {
        requestTimer_ -= Time::deltaTime();
        if (requestTimer_ <= 0) {
            --requestsLeft_;
            // Adding keeps the overshoot, so the average pace holds: a timer at -0.1 becomes 1.9.
            // With MaxNPC 30 the last request falls about 58 s after the first.
            requestTimer_ += RequestSeconds;
            Spawn();
        }
    }
    if (replacements_ > 0) {
        replaceTimer_ -= Time::deltaTime();
        if (replaceTimer_ <= 0) {
            --replacements_;
            // Assigned rather than added, so a long frame cannot shorten the next gap.
            replaceTimer_ = ReplaceSeconds;
            Spawn();
        }
    }
    const int n = Walking();
    // Waiting for an empty replacement queue keeps the brief dip between an arrival and its
    // replacement out of the transcript.
    if (n != lastCount_ && replacements_ == 0 && (n % 10 == 0 || n == MaxNPC)) {
        lastCount_ = n;
        const Scene* scene = gameObject()->scene();
        Transcript::Write("walkers " + (scene ? scene->name() : std::string("-")) + " " + std::to_string(n));
    }
}

void NPCPatrols::OnNPCArrived() {
    // Only counts; the walker calls this from its own Update, and the spawn follows from this
    // component's Update.
    ++replacements_;
}

int NPCPatrols::Walking() const {
    Transform* parent = NPCParent.Get();
    if (!parent) return 0;
    int n = 0;
    for (Transform* c : parent->children())
        if (auto* w = c->gameObject()->GetComponent<NPCPatrol>(); w && !w->Arrived()) ++n;
    return n;
}

bool NPCPatrols::RandomPoint(Vector3& out, const Vector3* avoid) const {
    if (points_.empty()) return false;
    int i = pick(static_cast<int>(points_.size()));
    // The step is 1 to size - 1, so it cannot land on the same index. With 5 points, i = 3 and a
    // pick of 2, the result is (3 + 1 + 2) % 5 = 1.
    if (avoid && points_.size() > 1 && (points_[static_cast<std::size_t>(i)] - *avoid).SqrMagnitude() < 1.f)
        i = (i + 1 + pick(static_cast<int>(points_.size()) - 1)) % static_cast<int>(points_.size());
    out = points_[static_cast<std::size_t>(i)];
    return true;
}

void NPCPatrols::Spawn() {
    if (Walking() >= MaxNPC) return;
    Vector3 at;
    if (NPCs.empty() || !RandomPoint(at)) {
        if (!warned_) Log::Warning("NPCPatrols: no walk points or no walkers; nobody walks here");
        warned_ = true;
        return;
    }
    const NPCAnim& entry = NPCs[static_cast<std::size_t>(pick(static_cast<int>(NPCs.size())))];
    if (entry.TargetAnimations.empty() || !entry.NPC) {
        if (!warned_) Log::Warning("NPCPatrols: a walker without animator controllers; not made");
        warned_ = true;
        return;
    }
    const auto& controller = entry.TargetAnimations[static_cast<std::size_t>(
        pick(static_cast<int>(entry.TargetAnimations.size())))];
    GameObject* g = Instantiate(entry.NPC, at, Quaternion::identity(), NPCParent.Get());
    if (!g) return;
    if (auto* walker = g->GetComponent<NPCPatrol>()) walker->Init(this);
    if (g->transform()->childCount() > 0)
        if (auto* anim = g->transform()->GetChild(0)->gameObject()->GetComponent<Animator>())
            anim->SetController(controller);
}
