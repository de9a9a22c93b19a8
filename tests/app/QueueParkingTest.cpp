// The busy pond ground in the process: the fishers standing in the booths' lines are out of the
// crowd until their line moves, then walk up and stand out of it again; the fishers seated there
// at once leave through the crowd at the leave point.
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/Lumbo/Loket.h"
#include "app/BusyGround.h"
#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float DT = 1.f / 60.f;

struct BusyMap {
    std::string dir;
    std::unique_ptr<app::GameHost> host;

    BusyMap() {
        char tmpl[] = "/tmp/lumbo-parking-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    ~BusyMap() {
        host.reset();
        std::filesystem::remove_all(dir);
    }
    World& world() { return host->world(); }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / DT); ++i)
            world().Step(DT);
    }
    bool Start(std::string& error) {
        auto parsed = app::ParseCommandLine({"sim", "--seed", "1", "--data-dir", dir});
        if (!parsed.error.empty()) {
            error = parsed.error;
            return false;
        }
        host = std::make_unique<app::GameHost>(parsed.options);
        World& w = world();
        if (!host->Boot(error)) return false;
        while (w.activeScene() && w.activeScene()->name() != "Lumbo" && w.time().frameCount < 100000)
            w.Step(DT);
        Seconds(0.5f);
        for (const char* close :
             {"UI/Menus/Welcome/WelcomeMenu/Window/Start", "UI/Menus/Other/OtherMenu/Window/Close"}) {
            GameObject* g = w.Find(close);
            if (auto* button = g ? g->GetComponentInParent<ui::Button>() : nullptr) button->Press();
            w.Step(DT);
        }
        return app::FillBusyGround(4, error);
    }
};

std::vector<Fisher*> queueOf(const Loket& booth) {
    std::vector<Fisher*> out;
    for (const auto& h : booth.FisherQueue)
        if (Fisher* f = h.Get()) out.push_back(f);
    return out;
}

bool standsParked(const Fisher* f) {
    const NavMeshAgent* a = f->Agent.Get();
    return a && a->enabled() && a->isParked() &&
           Vector3::Distance(f->transform()->position(), f->QueueState.WaitPos) < 0.6f;
}

} // namespace

TEST(QueueParking, FishersStandingInLineAreOutOfTheCrowdUntilTheLineMoves) {
    BusyMap map;
    std::string error;
    ASSERT_TRUE(map.Start(error)) << error;
    map.Seconds(20.f);
    auto* manager = Instance::Find<FisherManager>();
    ASSERT_NE(manager, nullptr);
    Loket* booth = manager->LoketOf(0);
    ASSERT_NE(booth, nullptr);
    std::vector<Fisher*> line = queueOf(*booth);
    ASSERT_GE(line.size(), 3u);
    for (Fisher* f : line)
        EXPECT_TRUE(standsParked(f)) << f->Tag() << " " << f->StateName();

    // The crowd holds the agents that walk, none that stand in a line.
    int walking = 0;
    for (Transform* t : manager->FisherParent->children())
        if (auto* a = t->gameObject()->GetComponent<NavMeshAgent>();
            a && a->isActiveAndEnabled() && !a->isParked())
            ++walking;
    auto* nav = map.world().FindSystem<NavigationSystem>();
    ASSERT_NE(nav, nullptr);
    int others = 0; // the player and the villagers
    for (NavMeshAgent* a : map.world().registry<NavMeshAgent>().Live())
        if (!a->isParked() && !a->gameObject()->GetComponent<Fisher>()) ++others;
    EXPECT_EQ(nav->crowdAgentCount(), walking + others);

    // The front one goes in: those behind walk up a place and stand out of the crowd again.
    const Vector3 front = line[0]->QueueState.WaitPos;
    ASSERT_TRUE(booth->NextQueue());
    EXPECT_FALSE(line[1]->Agent->isParked()) << "back in the crowd to walk up";
    map.Seconds(6.f);
    // The booth's cashier may have let the new front one in as well.
    const std::vector<Fisher*> after = queueOf(*booth);
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after.back(), line.back());
    for (Fisher* f : after)
        EXPECT_TRUE(standsParked(f)) << f->Tag();
    EXPECT_LT(Vector3::Distance(after[0]->QueueState.WaitPos, front), 1e-3f);
}

TEST(QueueParking, FishersSeatedWithoutQueueingLeaveTheGroundWithinAMinuteOfLeaving) {
    BusyMap map;
    std::string error;
    ASSERT_TRUE(map.Start(error)) << error;
    auto* manager = Instance::Find<FisherManager>();
    ASSERT_NE(manager, nullptr);
    // Each fisher's first second in the leaving state; all of them crowd at one leave point.
    std::map<uint32_t, std::pair<Handle<Fisher>, double>> leaving;
    int gone = 0;
    for (int second = 0; second < 240; ++second) {
        map.Seconds(1.f);
        const double now = map.world().time().time;
        for (Transform* t : manager->FisherParent->children())
            if (Fisher* f = t->gameObject()->GetComponent<Fisher>(); f && f->StateName() == "leaving")
                leaving.emplace(f->Id().index, std::make_pair(Handle<Fisher>(f), now));
        for (auto it = leaving.begin(); it != leaving.end();) {
            if (!it->second.first) {
                ++gone;
                it = leaving.erase(it);
                continue;
            }
            ASSERT_LT(now - it->second.second, 60.0)
                << it->second.first->Tag() << " still leaving, "
                << Vector3::Distance(it->second.first->transform()->position(),
                                     it->second.first->LeavingState.LeavePoint)
                << " m from the leave point";
            ++it;
        }
    }
    EXPECT_GE(gone, 5);
}
