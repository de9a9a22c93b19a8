// The mission villagers as the pond and village maps hold them: what each hosts is sound data,
// the poses the conversations name exist, turns and poses behave, and a villager with no way to
// its spot still gets there.
#include "PondMapFixture.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/NPC/MissionVillager.h"
#include "Scripts/NPC/PickableSpawner.h"
#include "Scripts/ScriptableObjects/GameMissionInfo.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "content/data/Catalogue.h"
#include "content/scenes/LumboVillagers.h"
#include "content/scenes/Scenes.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/dialogue/Conversation.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionInfo.h"

#include <regex>
#include <set>

using namespace engine;

namespace {

struct Villagers : testing_support::PondMap {
    void SetUp() override { BootToPondMap(); }
    std::vector<MissionVillager*> All() {
        std::vector<MissionVillager*> out;
        for (Transform* c : d->world().Find("Villagers")->transform()->children())
            if (auto* v = c->gameObject()->GetComponent<MissionVillager>()) out.push_back(v);
        return out;
    }
    MissionVillager* ByName(const std::string& name) {
        for (MissionVillager* v : All())
            if (v->Name() == name) return v;
        return nullptr;
    }
};

// Which villager may say which word (besides COMPLETE, spawns and screen locks).
bool knows(const MissionVillager& v, const std::string& w) {
    using W = MissionVillager;
    if (w == "COMPLETE" || w.find("Spawn_") == 0 || w.find("Menu_") == 0) return true;
    if (w.find("Money_Take_") == 0) return v.Knows(W::MoneyTake);
    if (w.find("Give_") == 0) return v.Knows(W::Give);
    if (w.find("TakeTag_") == 0) return v.Knows(W::TakeTag);
    if (w.find("Take_") == 0) return v.Knows(W::Take);
    if (w.find("UnlockLumbo_") == 0) return v.Knows(W::UnlockPond);
    if (w == "Enable_ThrowRock") return v.Knows(W::EnableThrowRock);
    if (w == "Enable_Motor") return v.Knows(W::EnableMotor);
    if (w == "Enable_MotorDoll" || w == "Disable_MotorDoll") return v.Knows(W::MotorDoll);
    if (w == "Enable_Adik") return v.Knows(W::EnableAdik);
    if (w == "Enable_Cashier") return v.Knows(W::EnableCashier);
    return false;
}

TEST_F(Villagers, EveryHostedMissionIsSoundDataAndEachVillagerStandsOnItsMap) {
    ASSERT_FALSE(HasFatalFailure());
    std::set<std::string> hosted;
    // The villagers of the map loaded now: each as the map holds it, with what it hosts.
    auto checkMap = [&](const std::vector<std::string>& names) {
        auto* spawner = Instance::Find<PickableSpawner>();
        ASSERT_NE(spawner, nullptr);
        std::set<std::string> groups;
        for (const auto& s : spawner->Spawns)
            groups.insert(s.Key);
        ASSERT_EQ(All().size(), names.size());
        for (const std::string& name : names) {
            MissionVillager* v = ByName(name);
            ASSERT_NE(v, nullptr) << name;
            EXPECT_NE(v->DefaultDialogue, nullptr) << name;
            EXPECT_TRUE(v->Home) << name;
            EXPECT_TRUE(v->DialogueFX) << name;
            EXPECT_FALSE(v->Missions.empty()) << name;
            for (const NPCSimpleMission& m : v->Missions) {
                ASSERT_NE(m.Mission, nullptr);
                const std::string& key = m.Mission->Key;
                EXPECT_TRUE(hosted.insert(key).second) << key << " hosted twice";
                // A talk completes a hosted mission in one go.
                EXPECT_EQ(m.Mission->TargetEventCount, 1) << key;
                ASSERT_NE(m.Dialogue, nullptr) << key;
                EXPECT_GE(m.Dialogue->Dialogues.size(), 2u) << key;
                bool completes = false;
                for (const auto& node : m.Dialogue->Dialogues)
                    for (const std::string& w : MissionVillager::SplitAction(node.EndAction)) {
                        EXPECT_TRUE(knows(*v, w)) << name << " does not know '" << w << "' (" << key << ")";
                        completes |= w == "COMPLETE";
                        if (w.find("Spawn_") == 0) {
                            EXPECT_TRUE(groups.count(w.substr(6))) << w << " is not a group of this map";
                        }
                        static const std::regex item("^(Give|Take)_([A-Za-z]+)(_[0-9]+)?$");
                        std::smatch mm;
                        if (std::regex_match(w, mm, item)) {
                            EXPECT_NE(content::Catalogue().Find<InventoryItem>(mm[2].str()), nullptr) << w;
                        }
                    }
                EXPECT_TRUE(completes) << key << " can never be completed";
            }
        }
    };
    checkMap({"Abah", "Bewok", "PakDayat", "TukangDaurUlang"});
    ASSERT_FALSE(HasFatalFailure());
    // Its own name on the button, not Bewok's.
    EXPECT_EQ(ByName("TukangDaurUlang")->InteractLabel(), "Tukang Daur Ulang");
    EXPECT_EQ(ByName("PakDayat")->InteractLabel(), "Pak Dayat");
    // Adik's mission comes after the bike: he waits in the village, hidden until Abah names him.
    d->world().LoadSceneNow(content::KampungSceneIndex);
    d->Frames(2);
    checkMap({"Adik"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(ByName("Adik")->gameObject()->activeSelf());
    // Once named, the next load of the village shows him at home.
    Instance::Find<Velkor::Data::OtherData>()->UnlockedFeatures.push_back("Adik");
    d->world().LoadSceneNow(content::KampungSceneIndex);
    d->Seconds(3);
    ASSERT_NE(ByName("Adik"), nullptr);
    EXPECT_TRUE(ByName("Adik")->gameObject()->activeSelf());
    EXPECT_TRUE(ByName("Adik")->Interactable());
    EXPECT_EQ(ByName("Adik")->currentMission, nullptr);
    EXPECT_FALSE(quiet.HasError({"cannot host"})); // no hosting refused on either map
    // The main chain's villager missions all have their host.
    for (const char* key : {"Main_RekrutKasir", "Main_KolamKedua", "Main_KolamKetiga", "Main_KunciAbah",
                            "Main_JagaKolam", "Main_JemputAdik", "Main_DompetPakDayat", "Main_MotorAbah"})
        EXPECT_TRUE(hosted.count(key)) << key;
}

// The builders leave out a hosting a talk could never finish, with the reason in the log.
TEST(VillagerHosting, AHostingATalkCannotFinishIsRefused) {
    using Velkor::Gameplay::Dialogue::Conversation;
    GameMissionInfo once, thrice;
    once.TargetEventCount = 1;
    thrice.TargetEventCount = 3;
    Conversation two, one;
    two.Dialogues.resize(2);
    one.Dialogues.resize(1);
    struct Case {
        const GameMissionInfo* mission;
        const Conversation* talk;
        const char* fault;
    };
    for (const Case& c : {Case{&once, &two, ""},
                          {&thrice, &two, "it needs 3 events and a talk reports one"},
                          {nullptr, &two, "no such mission"},
                          {&once, nullptr, "no conversation"},
                          {&once, &one, "its conversation has fewer than two nodes"}})
        EXPECT_EQ(content::HostingFault(c.mission, c.talk), c.fault);
}

TEST_F(Villagers, PosesPlayOnceAndTurnsRestartFromWhereTheVillagerStands) {
    ASSERT_FALSE(HasFatalFailure());
    MissionVillager* abah = ByName("Abah");
    Animator* anim = abah->Anim.Get();
    ASSERT_NE(anim, nullptr);
    for (const char* pose : {"Wave", "Nod", "Laugh", "Think"}) {
        abah->Play(pose);
        d->Seconds(0.6);
        EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName(pose)) << pose;
        const float t = anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
        abah->Play(pose); // already playing: not restarted
        d->Frame();
        EXPECT_GT(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, t) << pose;
        d->Seconds(3);
    }
    auto yaw = [&] { return abah->transform()->rotation().EulerAngles().y; };
    abah->RotateTo(Quaternion::Euler(0, 90, 0));
    d->Seconds(0.5);
    const float half = yaw();
    abah->RotateTo(Quaternion::Euler(0, 90, 0)); // starts again from here
    d->Seconds(0.5);
    EXPECT_NE(yaw(), half);
    d->Seconds(0.6);
    EXPECT_NEAR(Quaternion::Angle(abah->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0.f, 0.5f);
}

TEST_F(Villagers, AVillagerWithNoWayToItsSpotIsMovedThere) {
    ASSERT_FALSE(HasFatalFailure());
    MissionVillager* bewok = ByName("Bewok");
    NavMeshAgent* agent = bewok->Agent.Get();
    ASSERT_NE(agent, nullptr);
    d->Seconds(3);
    ASSERT_TRUE(bewok->ArrivedAtDestination);
    // Its home moves somewhere the mesh does not reach (far beyond the fence).
    bewok->Home->SetPosition({300, 0, 300});
    bewok->WalkHome();
    d->Seconds(10);
    EXPECT_FALSE(bewok->Interactable());
    d->Seconds(MissionVillager::StuckSeconds);
    EXPECT_TRUE(bewok->Interactable());
}

} // namespace
