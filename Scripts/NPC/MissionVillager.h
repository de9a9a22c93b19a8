#pragma once
// What the five mission givers (Abah, Adik, Bewok, PakDayat, TukangDaurUlang) share: a list of
// hosted missions; when the mission manager announces one of them the villager walks to its
// spot and waits there with a marker over its head; talking to it (the interaction button,
// once it has arrived) plays the mission's conversation, whose action words give and take
// items and money, unlock features, spawn pickables, lock screens and, with "COMPLETE", report
// the mission done. Without a mission it stands at home with its default conversation.
//
// The subclasses differ in their label, the player's pitch when facing them, the action words
// they know and a visibility rule; they set those in their constructor.
//
// Choices this game makes where a plain reading would misbehave:
// - A compound action "a && b" has its blanks removed and is split at "&&" wherever it comes
//   from. Its gives, takes and money takes are checked first; the first one that cannot be
//   done stops the whole action (logged), so nothing after it runs and nothing is paid.
// - At a scene start the first talk of a mission already talked about is replayed only for the
//   words that set the scene up (spawned groups, screen locks, the bike prop); gifts, takes,
//   payments, unlocks and "COMPLETE" were applied once and are never repeated.
// - A mission that is finished, claimed or no longer active is never served. "COMPLETE" on a
//   mission whose target is still not reached keeps the villager on it.
// - A villager whose path fails or stops short is moved to its spot after StuckSeconds (logged).
// - Give and take words with unknown item keys are logged and change nothing.
//
// Transcript: "villager-walk NAME MISSION|home", "villager-arrived NAME MISSION|home",
// "villager-moved NAME" (path failed), "villager-talk NAME MISSION|default NODE",
// "villager-action NAME WORD" and "villager-action-failed NAME WORD REASON".
#include "Scripts/Manager/IInteractable.h"
#include "Scripts/NPC/NPC.h"
#include "Scripts/NPC/NPCSimpleMission.h"
#include "framework/dialogue/ConversationShowInfo.h"

#include <string>
#include <vector>

namespace engine {
class NavMeshAgent;
class GameObject;
} // namespace engine
namespace Velkor::Gameplay::Missions {
class MissionManager;
}
class MissionEventListener;

class MissionVillager : public NPC, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(MissionVillager)

public:
    // The action words besides "COMPLETE", screen locks and spawns.
    enum Word : unsigned {
        MoneyTake = 1u << 0,
        Give = 1u << 1,
        TakeTag = 1u << 2,
        Take = 1u << 3,
        UnlockPond = 1u << 4,
        EnableThrowRock = 1u << 5,
        EnableMotor = 1u << 6,
        MotorDoll = 1u << 7,
        EnableAdik = 1u << 8,
        EnableCashier = 1u << 9,
        RestoreBike = 1u << 10,
    };

    engine::Handle<engine::NavMeshAgent> Agent;
    std::vector<NPCSimpleMission> Missions;
    const Velkor::Gameplay::Dialogue::Conversation* DefaultDialogue = nullptr;
    const NPCSimpleMission* currentMission = nullptr; // points into Missions, which never changes
    bool HasMission = false;
    const NPCSimpleMission* cMission = nullptr;
    engine::Handle<engine::Transform> Home;
    engine::Handle<engine::GameObject> DialogueFX;
    bool ArrivedAtDestination = true;
    float MissionCooldown = 1.f;
    engine::Handle<Velkor::Gameplay::Missions::MissionManager> missionManager;
    std::vector<const Velkor::Gameplay::Dialogue::Conversation*> playedDialogues;
    std::vector<std::string> eventQueue; // mission keys announced and not yet looked at
    engine::Handle<MissionEventListener> eventListener;

    static constexpr float StuckSeconds = 45.f;
    static constexpr float ArriveSlack = 1.5f; // metres from the spot that count as there

    // As an interactable.
    bool Interactable() const override { return ArrivedAtDestination; }
    std::string InteractLabel() const override { return label_; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::Dialogue;
    }
    void Interact() override;

    void Awake() override;
    void Start() override;
    void Update() override;

    // One action word (or a compound "a&&b"); false when a give, take or payment failed.
    bool OnAction(const std::string& action);
    void WalkHome();
    void CheckWalkHome();
    void StartMission(const NPCSimpleMission& mission);

    const std::string& Name() const { return name_; }
    bool Knows(Word w) const { return (words_ & w) != 0; }
    // The open conversation's show record, while this villager holds one.
    const Velkor::Gameplay::Dialogue::ShowInfoPtr& CurrentShow() const { return show_; }

    // The hosted mission of that key, or null.
    const NPCSimpleMission* Hosted(const std::string& missionKey) const;
    // Whether the mission is active, below its target and unclaimed.
    bool Serviceable(const std::string& missionKey) const;

    enum class Rule { Complete, Menu, Spawn, MoneyTake, Give, TakeTag, Take, Other };
    // Which test decides a word for this villager.
    Rule RuleOf(const std::string& word) const;

    // A compound action's words, blanks removed, split at "&&".
    static std::vector<std::string> SplitAction(const std::string& action);
    // Words that set the scene up, repeated when a scene starts again.
    static bool SetsSceneUp(const std::string& word);

protected:
    MissionVillager(std::string name, std::string label, float pitch, unsigned words)
        : name_(std::move(name)), label_(std::move(label)), pitch_(pitch), words_(words) {}
    // The visibility rule at start: whether the villager should hide now.
    virtual bool HiddenAtStart() const { return false; }
    // Words only one villager knows; true when the word was one of them.
    virtual bool ExtraAction(const std::string& /*word*/) { return false; }

private:
    bool doWord(const std::string& word, bool replay);
    bool check(const std::string& word, std::string& reason) const;
    bool complete();
    void onArrived();
    void sendAgent(engine::Vector3 to);
    void attachCommon(const Velkor::Gameplay::Dialogue::ShowInfoPtr& show);
    bool hostsActiveMission() const;
    engine::Vector3 target() const;

    std::string name_;
    std::string label_;
    float pitch_ = 5.f;
    unsigned words_ = 0;
    float walkTime_ = 0.f;
    bool pendingStart_ = false;
    bool atHome_ = false;
    bool started_ = false;
    bool pendingWalk_ = false;
    Velkor::Gameplay::Dialogue::ShowInfoPtr show_;
};
