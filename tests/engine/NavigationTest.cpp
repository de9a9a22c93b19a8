/*
 * Runs navigation checks in a headless world: mesh baking, path following, warping, parking, crowd
 * membership and rebuilds. Many tests share a fixture that builds a ground with a blocked pond and
 * bakes it; the others build their own scene. The usual course is to create an agent, run a frame,
 * set a destination, then step frames until a condition holds or a frame limit ends the wait.
 * Positions come from simulation, so they are checked against tolerances, mostly in the horizontal
 * plane.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBlockVolume.h"
#include "engine/navigation/NavMeshWalkable.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// A 40 x 40 m field with a 10 x 6 m pond in the middle whose ground is blocked.
constexpr Vector3 PondCenter{0, 0, 0};
constexpr Vector3 PondSize{10, 4, 6};

// Each test makes its own Field, so agents, mesh and pond changes do not carry over from one test
// to the next. The pond pointer is kept so that a test can move or scale it later.
struct Field {
    HeadlessDriver d{0.02f};
    GameObject* pond = nullptr;

    Field() {
        d.Build([&] {
            auto* ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
            ground->transform()->SetLocalScale({4, 1, 4});
            ground->AddComponent<NavMeshWalkable>();
            pond = GameObject::Create("Pond");
            pond->transform()->SetPosition(PondCenter);
            pond->transform()->SetLocalScale(PondSize);
            pond->AddComponent<NavMeshBlockVolume>();
        });
        // The bake comes after Build so that the ground and the pond both exist when the mesh is
        // made. A failure is reported with EXPECT because the ASSERT macros return from the
        // function and cannot be used in a constructor.
        EXPECT_TRUE(nav().Bake());
    }
    NavigationSystem& nav() { return d.world().GetSystem<NavigationSystem>(); }

    NavMeshAgent* agent(Vector3 at, const char* name = "Walker") {
        auto* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        return g->AddComponent<NavMeshAgent>();
    }
    // Strict comparisons leave the outline itself outside: x = 5 or z = 3 is not in the pond.
    // Height is ignored, and the area comes from the constants, so it does not follow the pond
    // object when a test moves or scales it.
    bool insidePond(Vector3 p) const {
        return std::fabs(p.x - PondCenter.x) < PondSize.x / 2 &&
               std::fabs(p.z - PondCenter.z) < PondSize.z / 2;
    }
    // Steps until the agent has its path and stands within its stopping distance.
    bool walk(NavMeshAgent* a, int maxFrames = 3000, bool* crossedPond = nullptr) {
        return d.Until(
            [&] {
                // The flag is only ever set, never cleared, so the caller must start it at false.
                // It records a crossing at any frame of the walk, not just at the end.
                if (crossedPond && insidePond(a->transform()->position())) *crossedPond = true;
                // Distance alone would not prove arrival: after ResetPath it is 0 with no path,
                // which passes 0 <= 0. The speed limit also keeps the wait going until the agent
                // has come to rest.
                return !a->pathPending() && a->hasPath() && a->remainingDistance() <= a->stoppingDistance &&
                       a->velocity().Magnitude() < 0.05f;
            },
            maxFrames);
    }
};

// Dropping the height keeps the small vertical offset between mesh, agent and ground out of
// horizontal distance checks.
Vector3 flat(Vector3 v) {
    return {v.x, 0, v.z};
}

// The mesh covers the point itself (not only something near it).
bool onMesh(const NavMesh& mesh, Vector3 p) {
    Vector3 hit;
    // SamplePosition may return a neighbouring point, so a hit is not enough. For z = 3.15 beside
    // the pond, the nearest mesh lies near z = 3.35, about 0.2 m away, which fails the 0.02 m
    // limit.
    return mesh.SamplePosition(p, {0.5f, 1, 0.5f}, hit) && Vector3::Distance(flat(hit), flat(p)) < 0.02f;
}

} // namespace

TEST(Navigation, BakeCutsBlockedAreasOutOfTheGround) {
    Field f;
    const NavMesh& mesh = f.nav().navMesh();
    EXPECT_GT(mesh.tileCount(), 1) << "the mesh is tiled";
    EXPECT_TRUE(onMesh(mesh, {10, 0, 10}));
    EXPECT_FALSE(onMesh(mesh, PondCenter)) << "the pond's ground is cut out";
    // The agent radius is kept clear along the pond's edge.
    EXPECT_FALSE(onMesh(mesh, {0, 0, 3.15f}));
    // The pond ends at z = 3 and the agent radius is 0.35, so the mesh should begin near z = 3.35.
    // The two probes, 3.15 and 3.7, lie on either side of that with room for the bake's precision.
    EXPECT_TRUE(onMesh(mesh, {0, 0, 3.7f}));
    // A path from one side of the pond to the other goes round it.
    auto path = mesh.FindPath({0, 0, -8}, {0, 0, 8});
    // Two points would be a straight line through the pond, so a detour needs at least one corner
    // between start and end.
    ASSERT_GE(path.size(), 3u);
    // The straight line is 16 m. Round the corners near (5.35, -3.35) and (5.35, 3.35) it is about
    // 7.1 + 6.7 + 7.1 = 20.9 m, well over the 18 m asked for.
    EXPECT_GT(NavMesh::PathLength(path), 16.f + 2.f);
}

TEST(Navigation, AnAgentWalksRoundThePondAndStopsWithinItsStoppingDistance) {
    Field f;
    const Vector3 goal{0, 0, 8};
    for (float stopping : {0.f, 1.5f}) {
        SCOPED_TRACE(stopping);
        NavMeshAgent* a = f.agent({0, 0, -8});
        a->stoppingDistance = stopping;
        f.d.Frame();
        ASSERT_TRUE(a->isOnNavMesh());
        ASSERT_TRUE(a->SetDestination(goal));
        bool crossed = false;
        ASSERT_TRUE(f.walk(a, 3000, &crossed));
        EXPECT_FALSE(crossed) << "the agent walked through the pond";
        const float left = Vector3::Distance(flat(a->transform()->position()), goal);
        EXPECT_LE(left, stopping + 0.15f);
        // With a stopping distance of 1.5 the agent must end between 1.2 and 1.65 m from the goal.
        // With 0 the lower bound is negative and only the upper one, 0.15 m, has an effect.
        EXPECT_GE(left, stopping - 0.3f) << "it should stop short of the goal by its stopping distance";
        // It stays put and keeps its path.
        const Vector3 stood = a->transform()->position();
        f.d.Frames(50);
        EXPECT_LT(Vector3::Distance(stood, a->transform()->position()), 0.05f);
        EXPECT_TRUE(a->hasPath());
        // Destruction takes effect at the end of a frame, so the extra frame removes this agent
        // from the crowd before the next round sends another to the same goal.
        Destroy(a->gameObject());
        f.d.Frame();
    }
}

TEST(Navigation, RemainingDistanceIsNeverZeroWhileThePathIsPending) {
    Field f;
    NavMeshAgent* a = f.agent({-15, 0, -15});
    f.d.Frame();
    ASSERT_TRUE(a->SetDestination({15, 0, 15}));
    EXPECT_TRUE(a->pathPending());
    EXPECT_FALSE(a->hasPath());
    // Infinity keeps a plain "remaining <= stopping" check from reporting arrival before there is
    // a path.
    EXPECT_TRUE(std::isinf(a->remainingDistance()));
    int pendingFrames = 0;
    // The limit of 200 frames ends the loop if planning never finishes; the ASSERT after it then
    // reports the failure.
    while (a->pathPending() && pendingFrames < 200) {
        EXPECT_GT(a->remainingDistance(), a->stoppingDistance);
        f.d.Frame();
        ++pendingFrames;
    }
    ASSERT_FALSE(a->pathPending());
    EXPECT_TRUE(a->hasPath());
    // Once planned, the distance is the one along the path.
    const float along =
        NavMesh::PathLength(f.nav().navMesh().FindPath(a->transform()->position(), {15, 0, 15}));
    // The agent may already have moved while the path was being planned, so the comparison path
    // starts at its present position, not at (-15, 0, -15).
    EXPECT_NEAR(a->remainingDistance(), along, 0.5f);
    // A second destination is pending again until the next advance.
    ASSERT_TRUE(a->SetDestination({-15, 0, 15}));
    EXPECT_TRUE(a->pathPending());
    EXPECT_TRUE(std::isinf(a->remainingDistance()));
    // Resetting also cancels a request that is still pending, and the distance goes from infinity
    // to 0 at once, without a frame in between.
    a->ResetPath();
    EXPECT_FALSE(a->pathPending());
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->remainingDistance(), 0.f);
}

TEST(Navigation, ADestinationOffTheMeshGoesToTheNearestPointOnIt) {
    Field f;
    struct Case {
        const char* what;
        Vector3 asked;
        Vector3 expected; // on the mesh, give or take the bake's precision
    };
    const float edge = 20.f - 0.35f; // the field's edge, less the agent radius
    // For the pond case the nearest way out of (0, 2.5) is the +z side: 0.85 m to z = 3.35,
    // against 5.35 m to either x side. The case above the field shows that 30 m of height does not
    // stop the search.
    const Case cases[] = {
        {"far beyond the field", {100, 0, 0}, {edge, 0, 0}},
        {"high above the field", {5, 30, 12}, {5, 0, 12}},
        {"in the pond", {0, 0, 2.5f}, {0, 0, 3 + 0.35f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshAgent* a = f.agent({-5, 0, -10});
        f.d.Frame();
        ASSERT_TRUE(a->SetDestination(c.asked));
        EXPECT_LT(Vector3::Distance(flat(a->destination()), c.expected), 0.4f);
        ASSERT_TRUE(f.walk(a));
        // Arrival is measured against the destination the agent reports, which is the point moved
        // onto the mesh, since the asked point may be out of reach.
        EXPECT_LT(Vector3::Distance(flat(a->transform()->position()), flat(a->destination())), 0.15f);
        Destroy(a->gameObject());
        f.d.Frame();
    }
}

TEST(Navigation, WarpPutsTheAgentOnTheMeshAndDropsItsPath) {
    Field f;
    NavMeshAgent* a = f.agent({-10, 0, -10});
    f.d.Frame();
    ASSERT_TRUE(a->SetDestination({10, 0, -10}));
    f.d.Frames(20);
    ASSERT_TRUE(a->hasPath());
    ASSERT_TRUE(a->Warp({12, 0.5f, 12}));
    // This distance includes height: the agent was warped to y = 0.5 and has to come down to the
    // mesh at about y = 0.
    EXPECT_LT(Vector3::Distance(a->transform()->position(), {12, 0, 12}), 0.15f);
    EXPECT_FALSE(a->hasPath());
    EXPECT_FALSE(a->pathPending());
    f.d.Frames(30);
    EXPECT_LT(Vector3::Distance(flat(a->transform()->position()), {12, 0, 12}), 0.1f)
        << "no old path pulls it";
    // Far from the mesh there is nowhere to warp to; the agent is off the crowd until placed.
    EXPECT_FALSE(a->Warp({80, 0, 80}));
    // A failed warp is not a no-op. It takes the agent off the mesh, and destinations are refused
    // until a later warp succeeds.
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->SetDestination({0, 0, -10}));
    EXPECT_TRUE(a->Warp({-12, 0, -12}));
    EXPECT_TRUE(a->SetDestination({-12, 0, -8}));
    EXPECT_TRUE(f.walk(a));
}

TEST(Navigation, DisabledAndDestroyedAgentsLeaveTheCrowd) {
    Field f;
    NavMeshAgent* a = f.agent({-10, 0, -10}, "A");
    NavMeshAgent* b = f.agent({10, 0, -10}, "B");
    f.d.Frame();
    EXPECT_EQ(f.nav().crowdAgentCount(), 2);
    ASSERT_TRUE(b->SetDestination({10, 0, 10}));
    a->SetEnabled(false);
    // Enabling and disabling change the crowd immediately, with no frame in between, unlike
    // destruction below.
    EXPECT_EQ(f.nav().crowdAgentCount(), 1);
    a->SetEnabled(true);
    EXPECT_EQ(f.nav().crowdAgentCount(), 2);
    Destroy(a->gameObject());
    EXPECT_EQ(f.nav().crowdAgentCount(), 2) << "destruction waits for the end of the frame";
    f.d.Frame();
    EXPECT_EQ(f.nav().crowdAgentCount(), 1);
    // The other walks on.
    EXPECT_TRUE(f.walk(b));
    EXPECT_LT(Vector3::Distance(flat(b->transform()->position()), {10, 0, 10}), 0.15f);
    // Deactivating the object, not just the component, takes its agent out of the crowd as well.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(f.nav().crowdAgentCount(), 0);
}

TEST(Navigation, MovingTheTransformByHandMovesTheAgentAndKeepsItsDestination) {
    Field f;
    NavMeshAgent* a = f.agent({-10, 0, -10});
    f.d.Frame();
    ASSERT_TRUE(a->SetDestination({-10, 0, 10}));
    f.d.Frames(10);
    a->transform()->SetPosition({10, 0, -10});
    f.d.Frame();
    // If the crowd's own position won over the transform, the agent would be back near x = -10
    // after this frame.
    EXPECT_GT(a->transform()->position().x, 9.f);
    // No new destination is set after the move, so arriving proves that the old one was kept. The
    // straight line from (10, -10) to (-10, 10) runs through the pond, so the old route cannot
    // simply be shifted.
    ASSERT_TRUE(f.walk(a));
    EXPECT_LT(Vector3::Distance(flat(a->transform()->position()), {-10, 0, 10}), 0.15f);
}

TEST(Navigation, AgentsTurnTowardTheirWalkOnlyWhenTheyUpdateRotation) {
    Field f;
    NavMeshAgent* turning = f.agent({-15, 0, -12}, "Turning");
    NavMeshAgent* fixed = f.agent({-15, 0, 12}, "Fixed");
    fixed->updateRotation = false;
    f.d.Frame();
    turning->SetDestination({15, 0, -12});
    fixed->SetDestination({15, 0, 12});
    f.d.Frames(100);
    // Walking along +x: the turning one faces +x, the other still faces +z.
    EXPECT_GT(turning->transform()->forward().x, 0.95f);
    // The speed check that follows matters: an agent that never set off would also still face +z.
    EXPECT_GT(fixed->transform()->forward().z, 0.99f);
    EXPECT_GT(fixed->velocity().x, 1.f);
}

TEST(Navigation, IsStoppedHaltsTheAgentOnItsPath) {
    Field f;
    NavMeshAgent* a = f.agent({-15, 0, -12});
    f.d.Frame();
    a->SetDestination({15, 0, -12});
    f.d.Frames(60);
    a->SetIsStopped(true);
    f.d.Frames(60);
    // The position is taken 60 frames after the stop, so that slowing down does not count as
    // drift.
    const Vector3 held = a->transform()->position();
    f.d.Frames(30);
    EXPECT_LT(Vector3::Distance(held, a->transform()->position()), 0.01f);
    EXPECT_TRUE(a->hasPath());
    a->SetIsStopped(false);
    // Releasing the stop is enough to go on; the path was held, so no second SetDestination is
    // needed.
    EXPECT_TRUE(f.walk(a));
}

TEST(Navigation, ARebuiltAreaFollowsTheGrownPond) {
    Field f;
    NavMeshAgent* a = f.agent({0, 0, -8});
    f.d.Frame();
    ASSERT_TRUE(onMesh(f.nav().navMesh(), {0, 0, 5}));
    // The pond grows by two rows towards +z.
    // Before it grows, a rebuild of its area finds nothing changed and keeps every tile.
    const Bounds area = f.pond->GetComponent<NavMeshBlockVolume>()->worldBounds();
    EXPECT_EQ(f.nav().RebuildArea(area), 0);
    EXPECT_TRUE(onMesh(f.nav().navMesh(), {0, 0, 5}));
    f.pond->transform()->SetPosition({0, 0, 2});
    // The pond covered z from -3 to 3. Centred at 2 with a depth of 10 it covers -3 to 7, so z =
    // 5, walkable until now, becomes blocked.
    f.pond->transform()->SetLocalScale({10, 4, 10});
    const int tiles = f.nav().RebuildArea(f.pond->GetComponent<NavMeshBlockVolume>()->worldBounds());
    EXPECT_GT(tiles, 0);
    // RebuildArea returns how many tiles changed. Fewer than the whole grid shows that the rebuild
    // stayed local.
    EXPECT_LT(tiles, f.nav().navMesh().tilesWide() * f.nav().navMesh().tilesDeep());
    EXPECT_FALSE(onMesh(f.nav().navMesh(), {0, 0, 5}));
    EXPECT_EQ(f.nav().RebuildArea(area), 0) << "rebaked again unchanged";
    // An agent already on the mesh finds its way round the new outline.
    ASSERT_TRUE(a->SetDestination({0, 0, 9}));
    bool crossed = false;
    ASSERT_TRUE(f.walk(a, 3000, &crossed));
    EXPECT_LT(Vector3::Distance(flat(a->transform()->position()), {0, 0, 9}), 0.15f);
    EXPECT_FALSE(onMesh(f.nav().navMesh(), {0, 0, 6.5f}));
}

namespace {

// Reads the crowd's step count in its Update (frame step 4) and again when its routine resumes
// (step 5) of the same frame.
class StepProbe : public Component {
    ENGINE_TYPE(StepProbe)

public:
    // The -1 values mark hooks that have not run. If neither ran, the frame numbers would match at
    // -1, but the step check would still fail, as -1 is not -1 + 1.
    int64_t inUpdate = -1, inRoutine = -1, routineFrame = -1, updateFrame = -1;
    void Start() override { StartCoroutine(watch(this)); }
    void Update() override {
        inUpdate = world().GetSystem<NavigationSystem>().advanceCount();
        updateFrame = Time::frameCount();
    }
    static Routine watch(StepProbe* self) {
        for (;;) {
            // The wait comes before the reading, so nothing is recorded while the routine is being
            // started; values are written only when it resumes. The loop has no end of its own and
            // uses self on every resume.
            co_yield nullptr;
            self->inRoutine = self->world().GetSystem<NavigationSystem>().advanceCount();
            self->routineFrame = Time::frameCount();
        }
    }
};

// Sends its object's agent off from its creation call.
class Sender : public Component {
    ENGINE_TYPE(Sender)

public:
    bool sent = false;
    // The agent is used without a null check, so it must be on the object before this component is
    // added.
    void Awake() override { sent = GetComponent<NavMeshAgent>()->SetDestination({-3, 0, 2}); }
};

// The ground is left at its default scale, 10 x 10 m, so walkable points reach about 4.65 m from
// the centre once the agent radius is taken off. The start (1, 1) and the Sender's goal (-3, 2)
// both fit.
void buildWalkableScene() {
    auto* ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
    ground->AddComponent<NavMeshWalkable>();
    auto* walker = GameObject::Create("Walker");
    walker->transform()->SetPosition({1, 0, 1});
    walker->AddComponent<NavMeshAgent>();
    GameObject::Create("Probe")->AddComponent<StepProbe>();
}

// The same, in a world whose navigation exists before the scene is built, as in the maps.
void buildSentScene() {
    // The call is made for its effect; the result is not needed. It must come before the scene is
    // built, so that a destination set in Awake can be accepted.
    World::Current().GetSystem<NavigationSystem>();
    buildWalkableScene();
    World::Current().Find("Walker")->AddComponent<Sender>();
}

} // namespace

TEST(Navigation, ASceneLoadBakesAndTheCrowdStepsBetweenUpdatesAndRoutines) {
    HeadlessDriver d;
    d.world().RegisterScene(0, "Field", &buildWalkableScene);
    ASSERT_TRUE(d.Load(0));
    // FindSystem is used with a null check so that the test sees whether the scene brought the
    // system, instead of asking for it itself.
    auto* nav = d.world().FindSystem<NavigationSystem>();
    ASSERT_NE(nav, nullptr) << "walkable ground brings the navigation system";
    EXPECT_TRUE(nav->hasNavMesh());
    auto* walker = d.world().Find("Walker")->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(walker->isOnNavMesh()) << "agents enabled during the build are placed after the bake";
    auto* probe = d.world().Find("Probe")->GetComponent<StepProbe>();
    d.Frames(3);
    ASSERT_EQ(probe->routineFrame, probe->updateFrame);
    // The crowd steps once between the two readings. In the third frame Update sees 2 and the
    // routine sees 3, the total checked next.
    EXPECT_EQ(probe->inRoutine, probe->inUpdate + 1);
    EXPECT_EQ(nav->advanceCount(), 3);
    // A scene without walkable ground has no mesh, and the old scene's agents are gone.
    d.world().RegisterScene(1, "Empty", [] { GameObject::Create("Nothing"); });
    ASSERT_TRUE(d.Load(1));
    // The same nav pointer is used after the second load: the system stays with the world while
    // its mesh and agents go.
    EXPECT_FALSE(nav->hasNavMesh());
    EXPECT_EQ(nav->crowdAgentCount(), 0);
}

TEST(Navigation, AMeshBakedBeforeTheCreationCallsLetsAgentsSetOffFromAwake) {
    HeadlessDriver d;
    d.world().RegisterScene(0, "Field", &buildSentScene);
    ASSERT_TRUE(d.Load(0));
    GameObject* walker = d.world().Find("Walker");
    EXPECT_TRUE(walker->GetComponent<Sender>()->sent);
    auto* agent = walker->GetComponent<NavMeshAgent>();
    // A pending path reports an infinite distance, so this cannot pass before planning is done.
    EXPECT_TRUE(d.Until([&] { return !agent->pathPending() && agent->remainingDistance() < 0.05f; }, 1000));
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {-3, 0, 2}), 0.15f);
}

TEST(Navigation, StaticBoxCollidersCountAsWalkableGround) {
    HeadlessDriver d;
    d.Build([] {
        auto* deck = GameObject::Create("Deck");
        deck->transform()->SetPosition({0, 1, 0});
        auto* box = deck->AddComponent<BoxCollider>();
        box->size = {12, 0.5f, 12};
        deck->AddComponent<NavMeshWalkable>();
    });
    auto& nav = d.world().GetSystem<NavigationSystem>();
    ASSERT_TRUE(nav.Bake());
    Vector3 hit;
    // The box is centred at y = 1 and 0.5 m high, so its top is at 1.25. The tolerance of 0.2
    // rules out a mesh on its underside at 0.75.
    ASSERT_TRUE(nav.SamplePosition({3, 1.25f, -3}, 0.3f, hit));
    EXPECT_NEAR(hit.y, 1.25f, 0.2f) << "on the box's top";
}

TEST(Navigation, TheSameWalksGiveTheSamePositions) {
    // Each run builds a new world, so equal results cannot come from shared state. The goals are
    // in the reverse x order of the starts, so routes cross and the walkers can affect each other.
    auto run = [] {
        Field f;
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 6; ++i) {
            agents.push_back(f.agent({-12.f + 4.f * i, 0, -10}));
            agents.back()->speed = 2.f + 0.3f * i;
        }
        f.d.Frame();
        for (int i = 0; i < 6; ++i)
            agents[static_cast<std::size_t>(i)]->SetDestination({12.f - 4.f * i, 0, 10});
        // 200 frames are 4 s, in which the fastest walker covers at most 14 m of a walk over 20 m
        // long. The positions are therefore compared in mid-walk, where differences would still
        // show.
        f.d.Frames(200);
        std::vector<Vector3> out;
        for (auto* a : agents)
            out.push_back(a->transform()->position());
        return out;
    };
    EXPECT_EQ(run(), run());
}

TEST(Navigation, AParkedAgentLeavesTheCrowdAndWalksOnWhenUnparked) {
    Field f;
    NavMeshAgent* standing = f.agent({-10, 0, -10}, "Standing");
    NavMeshAgent* walker = f.agent({-8, 0, -16}, "Walker");
    f.d.Frame();
    ASSERT_TRUE(standing->SetDestination({10, 0, -10}));
    f.d.Frames(20);
    standing->SetParked(true);
    EXPECT_TRUE(standing->isParked());
    EXPECT_EQ(f.nav().crowdAgentCount(), 1) << "only the walker is in the crowd";
    // Out of the crowd: its transform stays where it stood (and may be turned by hand), and the
    // walker goes straight through its place instead of round it.
    const Vector3 held = standing->transform()->position();
    standing->transform()->SetRotation(Quaternion::Euler({0, 90, 0}));
    // The walker is lined up with the place where the agent was parked, from 6 m before it to 6 m
    // past it, so a straight walk runs right over that spot.
    ASSERT_TRUE(walker->Warp({held.x, 0, held.z - 6}));
    ASSERT_TRUE(walker->SetDestination({held.x, 0, held.z + 6}));
    float closest = 1e9f;
    for (int i = 0; i < 300; ++i) {
        f.d.Frame();
        closest = std::min(closest, Vector3::Distance(flat(walker->transform()->position()), flat(held)));
    }
    EXPECT_LT(Vector3::Distance(held, standing->transform()->position()), 1e-5f);
    // Turning by 90 degrees about y makes forward point along +x. It has to stay so, which shows
    // that nothing writes the parked agent's rotation.
    EXPECT_GT(standing->transform()->forward().x, 0.99f);
    EXPECT_LT(closest, 0.2f) << "nothing steered the walker away";
    // Parking drops the path but not the destination; unparking needs the latter to set off again
    // without a new request.
    EXPECT_FALSE(standing->hasPath());
    EXPECT_LT(Vector3::Distance(flat(standing->destination()), {10, 0, -10}), 0.05f)
        << "the destination is kept";

    // Unparked, it goes on to the destination it had; a rebake leaves a parked agent out.
    standing->SetParked(false);
    EXPECT_EQ(f.nav().crowdAgentCount(), 2);
    EXPECT_TRUE(f.walk(standing));
    EXPECT_LT(Vector3::Distance(flat(standing->transform()->position()), {10, 0, -10}), 0.15f);
    standing->SetParked(true);
    ASSERT_TRUE(f.nav().Bake());
    EXPECT_EQ(f.nav().crowdAgentCount(), 1);
    // Disabling unparks: enabled again, it is a member of the crowd.
    standing->SetEnabled(false);
    EXPECT_FALSE(standing->isParked());
    standing->SetEnabled(true);
    EXPECT_EQ(f.nav().crowdAgentCount(), 2);
}

// Two walkers meeting head-on in a gap of a wall get past each other, on the open ground too.
TEST(Navigation, WalkersMeetingHeadOnGetPastEachOther) {
    struct Case {
        const char* where;
        float gap; // the wall's opening in metres; 0 for no wall
    };
    for (Case c : {Case{"a gateway", 2.4f}, Case{"open ground", 0.f}}) {
        SCOPED_TRACE(c.where);
        HeadlessDriver d{0.02f};
        d.Build([&] {
            auto* ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
            ground->transform()->SetLocalScale({4, 1, 4});
            ground->AddComponent<NavMeshWalkable>();
            if (c.gap <= 0.f) return;
            for (float side : {-1.f, 1.f}) {
                auto* wall = GameObject::Create("Wall");
                // With a gap of 2.4 each wall is centred at 1.2 + 9.5 = 10.7 and spans x from 1.2
                // to 20.2. That is past the field's edge at 20, so the opening is the only way
                // through.
                wall->transform()->SetPosition({side * (c.gap / 2 + 9.5f), 0, 0});
                wall->transform()->SetLocalScale({19, 3, 0.4f});
                wall->AddComponent<NavMeshBlockVolume>();
            }
        });
        auto& nav = d.world().GetSystem<NavigationSystem>();
        ASSERT_TRUE(nav.Bake());
        auto walker = [](Vector3 at, const char* name) {
            auto* g = GameObject::Create(name);
            g->transform()->SetPosition(at);
            NavMeshAgent* a = g->AddComponent<NavMeshAgent>();
            a->speed = 2.f;
            return a;
        };
        const Vector3 south{0, 0, -8}, north{0, 0, 8};
        NavMeshAgent* in = walker(south, "In");
        NavMeshAgent* out = walker(north, "Out");
        d.Frame();
        ASSERT_TRUE(in->SetDestination(north));
        ASSERT_TRUE(out->SetDestination(south));
        // 16 m at 2 m/s: eight seconds, and a few more to step aside.
        EXPECT_TRUE(d.Until(
            [&] {
                // Both must be near their goals in the same frame, so one walker getting through
                // while the other stays blocked does not pass. The limit of 1000 frames is 20 s.
                return Vector3::Distance(flat(in->transform()->position()), north) < 0.5f &&
                       Vector3::Distance(flat(out->transform()->position()), south) < 0.5f;
            },
            1000))
            << "in at " << in->transform()->position().z << ", out at " << out->transform()->position().z;
    }
}
