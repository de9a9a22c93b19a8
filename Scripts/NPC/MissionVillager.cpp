/*
 * Drives a mission giver from Update. Announced mission keys wait in eventQueue; a key that is
 * hosted here and still serviceable becomes currentMission, the villager walks to its spot, and
 * onArrived lights the marker. Interact then opens the conversation and passes its action strings
 * to OnAction, which checks the words before carrying out the first. COMPLETE frees
 * currentMission, so the next queued key can be taken or the villager goes home. currentMission
 * decides the walking target, the marker and the conversation, and Start has to find the mission
 * manager before a queued key can be served.
 */
#include "Scripts/NPC/MissionVillager.h"

#include "Scripts/Controller/PlayerController.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/NPC/MissionEventListener.h"
#include "Scripts/NPC/PickableSpawner.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/delay/Delay.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/missions/MissionTag.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using Velkor::Gameplay::Dialogue::DialogueManager;
using Velkor::Gameplay::Missions::MissionInfo;
using Velkor::Gameplay::Missions::MissionManager;

namespace {

bool contains(const std::string& s, const char* w) {
    return s.find(w) != std::string::npos;
}

// "Give_Kelapa_3" -> key "Kelapa", count 3; "Take_Kunci" -> "Kunci", 1.
struct ItemWord {
    std::string key;
    int count = 1;
};
// The first part is the verb and is dropped; the rest is joined again, so a key may hold
// underscores. "Give_A_B_2" splits into four parts, the last reads as 2, and the key becomes
// "A_B".
ItemWord itemWord(const std::string& word) {
    auto parts = Velkor::Gameplay::Missions::Tag::Split(word);
    ItemWord w;
    int n = 0;
    std::size_t end = parts.size();
    // More than two parts are needed before a number counts as the count: "Give_3" keeps "3" as
    // its key instead of ending with an empty one.
    if (parts.size() > 2 && Velkor::Gameplay::Missions::Tag::ReadInt(parts.back(), n)) {
        w.count = n;
        --end;
    }
    for (std::size_t i = 1; i < end; ++i)
        w.key += (i > 1 ? "_" : "") + parts[i];
    return w;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since that is found at every position
// and the loop would not end.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Height is left out, so a spot marker above or below the ground does not count as far away:
// (0,0,0) and (3,9,4) are 5 apart.
float flatDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

// Blanks go first, so "a && b" and "a&&b" give the same words. Empty parts are dropped: "a && &&
// b" gives two words, and an empty action gives none.
std::vector<std::string> MissionVillager::SplitAction(const std::string& action) {
    std::string s;
    for (char c : action)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = s.find("&&", start);
        std::string part = s.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!part.empty()) out.push_back(part);
        if (at == std::string::npos) break;
        start = at + 2;
    }
    return out;
}

// Decides what Update may replay after a scene load. A word added here must bear being done again,
// so nothing that gives, takes or pays belongs in the list.
bool MissionVillager::SetsSceneUp(const std::string& word) {
    return contains(word, "Menu_Disable") || contains(word, "Menu_Enable") || contains(word, "Spawn") ||
           word == "Enable_MotorDoll" || word == "Disable_MotorDoll";
}

// The pointer leads into Missions and is kept as currentMission, so that vector must not change
// afterwards. If a key is hosted twice, the first entry wins.
const NPCSimpleMission* MissionVillager::Hosted(const std::string& missionKey) const {
    for (const NPCSimpleMission& m : Missions)
        if (m.Mission && m.Mission->Key == missionKey) return &m;
    return nullptr;
}

// Answers false until Start has found the manager, and for a key the manager has no info or entry
// for. With a target of 3, progress 2 is serviceable and 3 is not.
bool MissionVillager::Serviceable(const std::string& missionKey) const {
    MissionManager* mm = missionManager.Get();
    if (!mm) return false;
    const MissionInfo* info = mm->GetInfo(missionKey);
    const auto* entry = mm->Find(missionKey);
    return info && entry && !mm->IsClaimed(missionKey) && entry->Progress < info->TargetEventCount;
}

bool MissionVillager::hostsActiveMission() const {
    for (const NPCSimpleMission& m : Missions)
        if (m.Mission && Serviceable(m.Mission->Key)) return true;
    return false;
}

void MissionVillager::Awake() {
    // The base stores the standing rotation here, before any turn can change it.
    NPC::Awake();
    currentMission = nullptr;
    WalkHome();
    for (const NPCSimpleMission& m : Missions)
        MissionEventListener::ListenEvents(m.splitEvents());
    // Tied to this villager: once it is gone, the static event skips it.
    MissionManager::OnMissionNew.Add(this, [this](const MissionInfo& mission) {
        // Missions are queued whether hosted here or not; Update sorts them out. A key still
        // waiting is not queued twice, but one already taken out can be queued again.
        if (std::find(eventQueue.begin(), eventQueue.end(), mission.Key) == eventQueue.end())
            eventQueue.push_back(mission.Key);
    });
}

void MissionVillager::Start() {
    started_ = true;
    // Found before the visibility test below, because Serviceable answers false without the
    // manager and a villager with an active mission would then be hidden.
    missionManager = Instance::Find<MissionManager>();
    eventListener = Instance::Find<MissionEventListener>();
    // Shown while it hosts an active mission, whatever its rule says, so the mission can end.
    if (HiddenAtStart() && !hostsActiveMission()) gameObject()->SetActive(false);
}

// Falls back from the mission's spot to Home and then to its own position, where the distance to
// the target is zero.
Vector3 MissionVillager::target() const {
    if (currentMission && currentMission->Position) return currentMission->Position->position();
    if (Transform* h = Home.Get()) return h->position();
    return transform()->position();
}

// Restarts the stuck timer, so a new walk gets its full time. When the agent is not ready the
// destination is not stored: Update asks target() later, so currentMission must already match the
// place passed in.
void MissionVillager::sendAgent(Vector3 to) {
    walkTime_ = 0.f;
    NavMeshAgent* agent = Agent.Get();
    if (agent && agent->enabled() && agent->isOnNavMesh())
        agent->SetDestination(to);
    else
        pendingWalk_ = true; // at creation the agent joins the mesh only once enabled
}

// Expects currentMission to be null, since Update measures arrival against target(), which would
// otherwise name the mission's spot. The running turn is stopped so that it does not fight the
// walk.
void MissionVillager::WalkHome() {
    RotateTween.Kill();
    MissionCooldown = 2.f;
    atHome_ = true;
    if (GameObject* fx = DialogueFX.Get()) fx->SetActive(false);
    if (Transform* h = Home.Get()) {
        sendAgent(h->position());
        if (started_) Transcript::Write("villager-walk " + name_ + " home");
    }
}

// The mission is tested after the second has passed, not before: Update may have taken the next
// queued one meanwhile, and walking home would overwrite its destination.
void MissionVillager::CheckWalkHome() {
    Delay::Wait(
        this,
        [this] {
            if (!currentMission) WalkHome();
        },
        1.f);
}

// Only the address of the mission is kept for the next frame, so it must be an element of Missions
// and not a temporary.
void MissionVillager::StartMission(const NPCSimpleMission& mission) {
    // No talk about it from where it stands now: the walk begins next frame.
    ArrivedAtDestination = false;
    MissionCooldown = 2.f;
    // While this is set, Update returns before the cooldown and the arrival test, so neither runs
    // until the walk has begun.
    pendingStart_ = true;
    const NPCSimpleMission* m = &mission;
    Delay::NextFrame(this, [this, m] {
        pendingStart_ = false;
        RotateTween.Kill();
        MissionCooldown = 2.f;
        ArrivedAtDestination = false;
        atHome_ = false;
        if (GameObject* fx = DialogueFX.Get()) fx->SetActive(false);
        // A mission without a position starts no walk; target() then answers Home, and arrival is
        // judged there.
        if (m->Position) {
            sendAgent(m->Position->position());
            Transcript::Write("villager-walk " + name_ + " " + m->Mission->Key);
        }
    });
}

// The order matters: first a new mission is chosen, then a postponed walk is sent to its target,
// and only then is arrival judged. HasMission and cMission are copied at the top, so a mission
// taken up in this frame shows in them one frame later.
void MissionVillager::Update() {
    HasMission = currentMission != nullptr;
    cMission = currentMission;

    // One key is taken per frame, and only while the villager is free. A key that is not hosted or
    // not serviceable is dropped and returns only if it is announced again.
    if (!eventQueue.empty() && !currentMission) {
        const std::string key = eventQueue.front();
        eventQueue.erase(eventQueue.begin());
        const NPCSimpleMission* found = Hosted(key);
        if (found && !found->Dialogue)
            Log::Error(name_ + ": mission '" + key + "' has no conversation; not served");
        else if (found && Serviceable(key)) {
            currentMission = found;
            // The manager cannot be null here, since Serviceable has just answered true through
            // it.
            const auto markers = missionManager->GetMissionData(key);
            // The marker outlives the scene while playedDialogues starts empty, so the list is
            // filled again from it. Only the first node's end action is replayed, as that is the
            // node a first talk opens. From "Give_A_2 && Spawn_B" only "Spawn_B" runs again.
            if (std::find(markers.begin(), markers.end(), "DialoguePlayed") != markers.end()) {
                if (std::find(playedDialogues.begin(), playedDialogues.end(), found->Dialogue) ==
                    playedDialogues.end())
                    playedDialogues.push_back(found->Dialogue);
                if (!found->Dialogue->Dialogues.empty())
                    for (const std::string& word : SplitAction(found->Dialogue->Dialogues.front().EndAction))
                        if (SetsSceneUp(word)) doWord(word, true);
            }
            StartMission(*found);
        }
    }

    NavMeshAgent* agent = Agent.Get();
    // The target is read now and not when the walk was asked for, so a mission taken up in between
    // wins over the walk home requested in Awake.
    if (pendingWalk_ && agent && agent->enabled() && agent->isOnNavMesh()) {
        pendingWalk_ = false;
        agent->SetDestination(target());
    }
    if (Animator* anim = Anim.Get())
        anim->SetBool("Walking", agent && agent->enabled() && agent->velocity().SqrMagnitude() > 1.f);

    if (pendingStart_) return;
    // The frame that uses up the cooldown still returns, so arrival is judged from the next frame
    // on.
    if (MissionCooldown > 0.f) {
        MissionCooldown -= Time::deltaTime();
        ArrivedAtDestination = false;
        return;
    }
    // Last frame's answer is kept so that onArrived runs once per arrival and not in each frame
    // spent standing there.
    const bool was = ArrivedAtDestination;
    const Vector3 spot = target();
    // The agent's remaining distance alone would also accept a path that ends short of the spot,
    // so the real distance is measured too and must be within ArriveSlack.
    bool arrived = agent && agent->enabled() && !agent->pathPending() &&
                   agent->remainingDistance() <= agent->stoppingDistance + 0.05f &&
                   flatDistance(transform()->position(), spot) <= ArriveSlack;
    if (!agent) arrived = true; // a villager that cannot walk waits where it stands
    // Time counts only after the cooldown and while the villager is under way. A walk begun with
    // the 2 s cooldown is therefore cut short after about 47 s.
    if (!arrived && !was) {
        walkTime_ += Time::deltaTime();
        if (walkTime_ >= StuckSeconds) {
            Log::Warning(name_ + ": no way to its spot after " +
                         std::to_string(static_cast<int>(StuckSeconds)) + " s; moved there");
            Transcript::Write("villager-moved " + name_);
            // An enabled agent is moved by Warp and its old path dropped, so it does not walk on
            // from there. If Warp refuses or there is no enabled agent, the transform is set
            // directly.
            if (agent && agent->enabled() && agent->Warp(spot))
                agent->ResetPath();
            else
                transform()->SetPosition(spot);
            walkTime_ = 0.f;
            arrived = true;
        }
    }
    ArrivedAtDestination = arrived || (was && !agent);
    if (ArrivedAtDestination && !was) onArrived();
}

// Takes over the rotation of the spot, or of Home when there is no mission or the mission has no
// position. The marker is lit only for a mission, so arriving home leaves it dark.
void MissionVillager::onArrived() {
    if (currentMission && currentMission->Position) {
        RotateTo(currentMission->Position->rotation());
    } else if (Transform* h = Home.Get()) {
        RotateTo(h->rotation());
    }
    if (GameObject* fx = DialogueFX.Get()) fx->SetActive(currentMission != nullptr);
    Transcript::Write("villager-arrived " + name_ + " " +
                      (currentMission ? currentMission->Mission->Key : "home"));
}

// The callbacks hold a handle instead of the bare pointer, because the conversation may outlive
// the villager; they then do nothing.
void MissionVillager::attachCommon(const Velkor::Gameplay::Dialogue::ShowInfoPtr& show) {
    Handle<MissionVillager> self(this);
    show->OnAnimation([self](const std::string& anim) {
        if (MissionVillager* v = self.Get()) v->Play(anim);
    });
    show->OnEndAnimation([self] {
        if (MissionVillager* v = self.Get()) v->Play("Idle");
    });
}

void MissionVillager::Interact() {
    // The same condition as Interactable(), repeated so that a direct call during a walk has no
    // effect either.
    if (!ArrivedAtDestination) return;
    auto* dm = Instance::Find<DialogueManager>();
    if (!dm) {
        Log::Error(name_ + ": no dialogue panel in this scene");
        return;
    }
    RotateToPlayer();
    if (auto* player = Instance::Find<PlayerController>()) player->RotateTo(transform()->position(), pitch_);
    Handle<MissionVillager> self(this);

    if (!currentMission) {
        if (!DefaultDialogue) return;
        Transcript::Write("villager-talk " + name_ + " default 0");
        show_ = dm->Show(this, DefaultDialogue);
        attachCommon(show_);
        show_->OnClosed([self] {
            if (MissionVillager* v = self.Get()) {
                v->Play("Idle");
                if (Transform* h = v->Home.Get()) v->RotateTo(h->rotation());
                v->show_.reset();
            }
        });
        return;
    }

    const NPCSimpleMission& mission = *currentMission;
    const std::string& key = mission.Mission->Key;
    const auto markers = missionManager ? missionManager->GetMissionData(key) : std::vector<std::string>{};
    // Played is known from this villager's list or from the saved marker. The list holds
    // conversations, not missions, so two missions sharing one conversation count as talked about
    // together.
    const bool played = std::find(playedDialogues.begin(), playedDialogues.end(), mission.Dialogue) !=
                            playedDialogues.end() ||
                        std::find(markers.begin(), markers.end(), "DialoguePlayed") != markers.end();
    const auto& nodes = mission.Dialogue->Dialogues;
    // The first talk opens node 0 and later ones node 1; a conversation with a single node repeats
    // it. There must be at least one node, because front() needs one.
    const std::string node = played && nodes.size() > 1 ? nodes[1].ID : nodes.front().ID;
    if (!played) playedDialogues.push_back(mission.Dialogue);
    // Marked when the talk opens, not when it closes, so breaking it off still counts as talked
    // about.
    if (missionManager) missionManager->SaveMissionData(key, "DialoguePlayed", true);
    Transcript::Write("villager-talk " + name_ + " " + key + " " + node);

    // Worked out once before the panel opens: an event reported during the talk counts at the next
    // one.
    const bool progress = mission.EventPresented(MissionEventListener::Heard());
    show_ = dm->Show(this, mission.Dialogue, node);
    show_->AddCondition({{"PROGRESS", progress}});
    attachCommon(show_);
    show_->OnAction([self](const std::string& action) {
        if (MissionVillager* v = self.Get()) v->OnAction(action);
    });
    show_->OnClosed([self] {
        if (MissionVillager* v = self.Get()) {
            v->Play("Idle");
            // currentMission is null here if COMPLETE ran during the talk. A villager still on its
            // mission keeps facing the player.
            if (!v->currentMission) v->RotateToDefaultRotation();
            v->show_.reset();
        }
    });
}

MissionVillager::Rule MissionVillager::RuleOf(const std::string& word) const {
    // The first test that matches and that this villager knows decides; one it does not know
    // is passed over, so "TakeTag_x" reaches the "Take" test of a villager without TakeTag.
    if (word == "COMPLETE") return Rule::Complete;
    if (contains(word, "Menu_Disable") || contains(word, "Menu_Enable")) return Rule::Menu;
    if (contains(word, "Spawn")) return Rule::Spawn;
    // Must stand before the "Take" test: "Money_Take_500" contains "Take" too and would otherwise
    // be read as an item.
    if (contains(word, "Money_Take") && Knows(MoneyTake)) return Rule::MoneyTake;
    if (contains(word, "Give") && Knows(Give)) return Rule::Give;
    if (contains(word, "TakeTag") && Knows(TakeTag)) return Rule::TakeTag;
    if (contains(word, "Take") && Knows(Take)) return Rule::Take;
    return Rule::Other;
}

// A trial run that changes nothing. Each word is judged alone against the present stock, so what
// an earlier word of the same action will use up is not counted.
bool MissionVillager::check(const std::string& word, std::string& reason) const {
    const Rule rule = RuleOf(word);
    if (rule == Rule::Complete && !currentMission) {
        reason = "no mission";
        return false;
    }
    if (rule == Rule::MoneyTake) {
        int n = 0;
        const auto parts = Velkor::Gameplay::Missions::Tag::Split(word);
        // The amount is the last part, 500 in "Money_Take_500". A negative one is refused, since
        // taking it would add money; zero passes.
        if (!Velkor::Gameplay::Missions::Tag::ReadInt(parts.back(), n) || n < 0) {
            reason = "no amount";
            return false;
        }
        if (!Money::Main || Money::Main->value() < n) {
            reason = "not enough money";
            return false;
        }
        return true;
    }
    if (rule != Rule::Give && rule != Rule::TakeTag && rule != Rule::Take) return true;
    const ItemWord w = itemWord(word);
    auto* inv = Instance::Find<Inventory>();
    if (!inv) {
        reason = "no storage";
        return false;
    }
    // Refuses "Give_A_0", and keeps a negative count from turning into a huge size in the cast
    // further down.
    if (w.count < 1) {
        reason = "bad count";
        return false;
    }
    // The key is a tag here and not an item ID, so it must not reach the item lookup below.
    if (rule == Rule::TakeTag) {
        if (inv->GetItemCountTag(w.key) < w.count) {
            reason = "not enough " + w.key;
            return false;
        }
        return true;
    }
    const InventoryItem* item = Inventory::Ref(w.key);
    if (!item) {
        reason = "unknown item " + w.key;
        return false;
    }
    if (rule == Rule::Take && inv->GetItemCountID(w.key) < w.count) {
        reason = "not enough " + w.key;
        return false;
    }
    // Asks for all the pieces at once: three of them must fit together, not each one alone.
    if (rule == Rule::Give &&
        !inv->CanAdd(std::vector<const InventoryItem*>(static_cast<std::size_t>(w.count), item))) {
        reason = "storage full";
        return false;
    }
    return true;
}

// False from the first pass means nothing was done. False from the second means the words before
// the failing one have already taken effect.
bool MissionVillager::OnAction(const std::string& action) {
    const auto words = SplitAction(action);
    // Every give, take and payment must be possible before anything is done.
    for (const std::string& word : words) {
        std::string reason;
        if (!check(word, reason)) {
            Log::Warning(name_ + ": action '" + word + "' failed (" + reason + "); '" + action + "' stopped");
            // Blanks become hyphens so the reason stays one field of the transcript line: "not
            // enough money" is written as "not-enough-money".
            Transcript::Write("villager-action-failed " + name_ + " " + word + " " +
                              replaceAll(reason, " ", "-"));
            return false;
        }
    }
    // The results are tested again because words share stock: with two pieces stored, "Take_A_2 &&
    // Take_A_2" passes the check twice, but the second take can still be refused.
    for (const std::string& word : words)
        if (!doWord(word, false)) {
            Log::Warning(name_ + ": action '" + word + "' failed; '" + action + "' stopped");
            Transcript::Write("villager-action-failed " + name_ + " " + word + " refused");
            return false;
        }
    return true;
}

// The mission is let go before its event is reported, so whatever reacts to the event finds the
// villager free. If the report brings progress to 2 of 3, Serviceable is still true and the
// mission is put back; at 3 of 3 the walk home is scheduled.
bool MissionVillager::complete() {
    if (!currentMission) {
        Log::Warning(name_ + ": COMPLETE without a mission");
        return false;
    }
    const MissionInfo* info = currentMission->Mission;
    const std::string tags = info->EventTags;
    const NPCSimpleMission* was = currentMission;
    currentMission = nullptr;
    if (GameObject* fx = DialogueFX.Get()) fx->SetActive(false);
    if (MissionManager* mm = missionManager.Get()) mm->RegisterEvent(tags);
    if (Serviceable(info->Key)) {
        // The target needs more than this talk: stay on it.
        currentMission = was;
        if (GameObject* fx = DialogueFX.Get()) fx->SetActive(ArrivedAtDestination);
        Log::Info(name_ + ": '" + info->Key + "' not finished yet; still waiting");
        return true;
    }
    CheckWalkHome();
    return true;
}

// Carries out one word and returns false when it could not be done. The replay flag changes only
// the transcript, so the caller must pick the words fit for a replay.
bool MissionVillager::doWord(const std::string& word, bool replay) {
    Transcript::Write(std::string(replay ? "villager-replay " : "villager-action ") + name_ + " " + word);
    switch (RuleOf(word)) {
    case Rule::Complete:
        return complete();
    case Rule::Menu:
        MissionManager::OnMissionAction.Invoke(word);
        return true;
    case Rule::Spawn:
        // The spawner gets the bare group name, "B" for "Spawn_B". A scene without a spawner logs
        // a warning but counts as done, so the rest of the action still runs.
        if (auto* spawner = Instance::Find<PickableSpawner>())
            spawner->Spawn(replaceAll(word, "Spawn_", ""));
        else
            Log::Warning(name_ + ": no pickable spawner for '" + word + "'");
        return true;
    case Rule::MoneyTake: {
        int n = 0;
        const auto parts = Velkor::Gameplay::Missions::Tag::Split(word);
        // Tested again at the moment of paying, since an earlier word of the same action may have
        // spent the money.
        if (!Velkor::Gameplay::Missions::Tag::ReadInt(parts.back(), n) || n < 0 || !Money::Main ||
            Money::Main->value() < n)
            return false;
        *Money::Main - n;
        return true;
    }
    case Rule::Give: {
        const ItemWord w = itemWord(word);
        const InventoryItem* item = Inventory::Ref(w.key);
        return item && Inventory::Add(item, w.count);
    }
    case Rule::TakeTag: {
        const ItemWord w = itemWord(word);
        // Set by the success callback and read straight after the call, so the take has to report
        // before it returns.
        bool done = false;
        Inventory::TakeByTag(w.key, w.count, [&](auto) { done = true; }, {});
        return done;
    }
    case Rule::Take: {
        const ItemWord w = itemWord(word);
        bool done = false;
        Inventory::Take(w.key, w.count, [&](const InventoryItem*, int) { done = true; }, {});
        return done;
    }
    case Rule::Other:
        break;
    }
    // The answer is ignored on purpose of the return below: an unknown word must not stop the
    // words after it.
    ExtraAction(word);
    return true; // a word this villager does not know does nothing
}
