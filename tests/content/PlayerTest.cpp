#include "../support/LogCapture.h"
#include "Scripts/Controller/BodyInput.h"
#include "Scripts/Controller/BodyInputReceiver.h"
#include "Scripts/Controller/FirstPersonMotor.h"
#include "Scripts/Controller/PlayerAttackController.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/PlayerInteractionController.h"
#include "Scripts/Controller/ThirdPersonMotor.h"
#include "Scripts/Controller/ThrowedRock.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Gameplay/PlayerSpawnPosition.h"
#include "Scripts/Manager/InteractionManager.h"
#include "content/player/PlayerRig.h"
#include "content/scenes/Scenes.h"
#include "content/ui/DialoguePanel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Transcript.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuController.h"
#include "framework/ui/MenuManager.h"
#include "tests/scripts/RecordFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using Rivadan::Interaction::IInteractable;
using Rivadan::Interaction::InteractionManager;
using Rivadan::Interaction::InteractType;

namespace {

// A usable object that counts its uses and can be switched off.
class Usable : public Component, public IInteractable {
    ENGINE_TYPE(Usable)
public:
    std::string label = "Pakai";
    bool on = true;
    int uses = 0;
    int64_t usedAtFrame = -1;
    bool Interactable() const override { return on; }
    std::string InteractLabel() const override { return label; }
    Rivadan::Interaction::InteractType InteractType() const override { return InteractType::InteractObject; }
    void Interact() override {
        ++uses;
        usedAtFrame = Time::frameCount();
    }
};

// A screen as the shops will be: opened by code, closed by its own close.
class TestScreen : public Velkor::UI::MenuController {
    ENGINE_TYPE(TestScreen)
public:
    void Show() { Open(); }
};

GameObject* usable(const char* name, Vector3 at, const char* label) {
    auto* g = GameObject::Create(name);
    g->transform()->SetPosition(at);
    g->AddComponent<BoxCollider>()->size = {1, 2, 1};
    g->AddComponent<Usable>()->label = label;
    return g;
}

// One fixed step per frame, so frames and physics time count alike.
struct PlayerScene {
    HeadlessDriver d{0.02f};
    content::SceneUi ui;
    content::PlayerRig rig;
    PlayerController* player = nullptr;
    std::unique_ptr<Velkor::Data::GameData> records;

    // `dialogue`: the map's dialogue panel too, built before the rig as the maps do.
    explicit PlayerScene(const std::function<void()>& extra = {}, bool dialogue = false) {
        records = scriptstest::MakeRecordSet();
        content::NameLayers(d.world());
        d.Build([&] {
            ui = content::BuildSceneUi();
            if (dialogue) content::BuildDialoguePanel(ui);
            auto* ground = GameObject::Create("Ground");
            ground->transform()->SetPosition({0, -0.5f, 0});
            ground->AddComponent<BoxCollider>()->size = {200, 1, 200};
            if (extra) extra();
            rig = content::PlacePlayerRig(ui, {0, 0, 0}, 0);
        });
        player = rig.player;
        d.Frames(3);
    }
    ~PlayerScene() { Input::Reset(); }
    // Holds the keyboard's move axes, as WASD would.
    void Hold(Vector2 move) {
        Input::SetAxis("horizontal", move.x);
        Input::SetAxis("vertical", move.y);
    }
    PlayerInteractionController* probe() { return player->GetComponent<PlayerInteractionController>(); }
    InteractionManager* manager() { return rig.interaction; }
    ui::Button* button() { return manager()->InteractButton.Get(); }
    std::string shown() {
        ui::Button* b = button();
        if (!b->gameObject()->activeSelf()) return "(hidden)";
        return b->transform()->GetChild(1)->gameObject()->GetComponent<ui::Text>()->text;
    }
    Velkor::UI::MenuManager* menus() { return Instance::Find<Velkor::UI::MenuManager>(); }
};

} // namespace

TEST(Interaction, TableKeepsOrderReplacesInPlaceAndShowsTheOldestAfterARemoval) {
    PlayerScene s;
    Usable *a = nullptr, *b = nullptr;
    s.d.Build([&] {
        a = usable("A", {50, 0, 0}, "A")->GetComponent<Usable>();
        b = usable("B", {60, 0, 0}, "B")->GetComponent<Usable>();
    });
    InteractionManager* m = s.manager();
    EXPECT_EQ(s.shown(), "(hidden)");
    EXPECT_EQ(m->lastInteractObject(), nullptr);
    auto use = [](IInteractable* i) { i->Interact(); };
    m->AddInteraction(use, a, "A", InteractType::Dialogue);
    m->AddInteraction(use, b, "B", InteractType::Sleep);
    EXPECT_EQ(s.shown(), "B");
    m->AddInteraction(use, a, "A2", InteractType::Pickup); // replaced in place, shown
    EXPECT_EQ(s.shown(), "A2");
    EXPECT_EQ(s.button()->transform()->GetChild(0)->gameObject()->GetComponent<ui::Image>()->sprite,
              m->InteractPickupIcon);
    EXPECT_EQ(m->Keys(), (std::vector<IInteractable*>{a, b}));
    m->RemoveInteraction(a);
    EXPECT_EQ(s.shown(), "B");
    m->RemoveInteraction(b);
    m->RemoveInteraction(b); // nothing there: only a refresh
    EXPECT_EQ(s.shown(), "(hidden)");
    // A press with nothing offered does nothing.
    m->OnInteract();
    s.d.Frames(5);
    EXPECT_EQ(a->uses + b->uses, 0);
    // An offer whose object is gone is dropped, never run.
    m->AddInteraction(use, b, "B", InteractType::Sleep);
    Destroy(b->gameObject());
    s.d.Frame();
    m->OnInteract();
    s.d.Frames(5);
    EXPECT_EQ(s.shown(), "(hidden)");
}

TEST(Interaction, APressRunsTheOfferTwoFramesLaterAndRefreshesTwoFramesAfter) {
    PlayerScene s;
    Usable* a = nullptr;
    s.d.Build([&] { a = usable("A", {50, 0, 0}, "A")->GetComponent<Usable>(); });
    InteractionManager* m = s.manager();
    bool sawEntryAtAction = true;
    m->AddInteraction(
        [&](IInteractable* i) {
            sawEntryAtAction = m->Has(i);
            i->Interact();
        },
        a, "A", true, InteractType::InteractObject);
    int64_t pressed = Time::frameCount();
    s.button()->Press();
    s.d.Frame();
    EXPECT_EQ(a->uses, 0);
    s.d.Frame();
    EXPECT_EQ(a->uses, 1);
    EXPECT_EQ(a->usedAtFrame, pressed + 2);
    EXPECT_FALSE(sawEntryAtAction); // removed before its action ran
    EXPECT_EQ(s.shown(), "A");      // the button is refreshed only two frames later
    s.d.Frames(2);
    EXPECT_EQ(s.shown(), "(hidden)");
}

TEST(Interaction, ProbeTimingReachLayersScreensAndRiding) {
    Usable *near = nullptr, *ahead = nullptr, *road = nullptr;
    PlayerScene s([&] {
        near = usable("Near", {0.7f, 0.5f, -1.f}, "Dekat")
                   ->GetComponent<Usable>(); // behind, within 1 m of the view
        ahead = usable("Ahead", {0, 0, 3}, "Depan")->GetComponent<Usable>();
        road = usable("Road", {0, 0, 30}, "Jalan")->GetComponent<Usable>();
        road->gameObject()->SetLayer(LayerMask::NameToLayer("MotorWay"));
        EXPECT_EQ(road->gameObject()->layer(), 8);
    });
    PlayerInteractionController* probe = s.probe();
    // The overlap pass wins over the cast, and does not care where the player looks.
    probe->CheckInteraction({0, 1.6f, 0}, {0, 0, 1});
    EXPECT_EQ(s.shown(), "Dekat");
    near->gameObject()->SetActive(false);
    probe->CheckInteraction({0, 1.6f, 0}, {0, 0, 1});
    EXPECT_EQ(s.shown(), "Depan");
    // The layer "MotorWay" is never found.
    probe->CheckInteraction({0, 1.6f, 27}, {0, 0, 1});
    EXPECT_EQ(s.shown(), "(hidden)");

    // On its own: every 0.25 s of physics time, within which an offer follows Interactable.
    s.d.Frames(14);
    EXPECT_EQ(s.shown(), "Depan");
    ahead->on = false;
    float before = probe->detectTime;
    int frames = 0;
    while (s.shown() != "(hidden)" && frames < 30) {
        s.d.Frame();
        ++frames;
    }
    EXPECT_LE(frames * 0.02f, 0.25f + 0.02f + 1e-4f) << "detectTime was " << before;
    ahead->on = true;
    s.d.Frames(13);
    EXPECT_EQ(s.shown(), "Depan");

    // A shown screen withdraws the offer within a quarter second; closing brings it back.
    s.menus()->ForceDisable = true;
    s.d.Frames(13);
    EXPECT_EQ(s.shown(), "(hidden)");
    s.menus()->ForceDisable = false;
    s.d.Frames(13);
    EXPECT_EQ(s.shown(), "Depan");

    // Riding: no probing, the timer stands, the offers stay as they were.
    s.player->RideVehicle(nullptr);
    float timer = probe->detectTime;
    ahead->on = false;
    s.d.Frames(30);
    EXPECT_EQ(probe->detectTime, timer);
    EXPECT_EQ(s.shown(), "Depan");
}

TEST(Player, StartsInFirstPersonAndSwitchingKeepsSprintPlaceAndFacing) {
    PlayerScene s;
    PlayerController* p = s.player;
    EXPECT_TRUE(p->IsFirstPerson);
    EXPECT_TRUE(p->FirstPersonObject->activeSelf());
    EXPECT_FALSE(p->ThirdPersonObject->activeSelf());
    EXPECT_EQ(p->transform()->parent()->gameObject()->name(), "PlayerSetup");
    Input::KeyDown("left shift");
    s.Hold({0, 1});
    s.d.Frames(30);
    Vector3 at = p->FirstPersonBody->position();
    EXPECT_GT(at.z, 2.f); // sprinting: 6 m/s for 0.6 s
    s.Hold({});
    p->FPController->Turn(90, 0);
    s.d.Frame();
    p->SetThirdPerson();
    EXPECT_TRUE(p->ThirdPersonInput->sprint);
    EXPECT_NEAR(Vector3::Distance(p->ThirdPersonBody->position(), p->FirstPersonBody->position()), 0, 1e-4f);
    EXPECT_NEAR(p->ThirdPersonBody->eulerAngles().y, 90, 0.1f);
    EXPECT_FALSE(p->characterController(true)->isActiveAndEnabled());
    s.d.Frames(2);
    EXPECT_EQ(p->Body(), p->ThirdPersonBody.Get());
    EXPECT_NEAR(Vector3::Distance(p->transform()->position(), p->ThirdPersonBody->position()), 0, 1e-4f);
    // Riding ignores a switch of view.
    p->RideVehicle(nullptr);
    p->SetFirstPerson();
    EXPECT_FALSE(p->IsFirstPerson);
}

TEST(Player, ScreensStopMovementAndVehicleControlsStayReachableWhileRiding) {
    PlayerScene s;
    PlayerController* p = s.player;
    Transform* panel = p->ControlMenu->transform();
    auto shown = [&](int i) { return panel->GetChild(i)->gameObject()->activeSelf(); };
    s.menus()->OnMenuShowed();
    EXPECT_FALSE(p->FPController->CanMove);
    Vector3 at = p->FirstPersonBody->position();
    s.Hold({0, 1});
    s.d.Frames(20);
    EXPECT_EQ(p->FirstPersonBody->position(), at);
    EXPECT_FALSE(shown(0));
    s.menus()->OnMenuClosed();
    EXPECT_TRUE(p->FPController->CanMove && shown(0) && shown(2) && shown(3));
    s.d.Frames(10);
    EXPECT_GT(p->FirstPersonBody->position().z, at.z + 0.5f);

    // On a vehicle the vehicle controls come up and a closed screen leaves them up.
    BodyInput* bike = p->FirstPersonInput.Get();
    p->RideVehicle(bike);
    EXPECT_TRUE(shown(1));
    s.menus()->OnMenuShowed();
    s.menus()->OnMenuClosed();
    EXPECT_TRUE(p->ControlMenu->activeSelf());
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(0) || shown(2) || shown(3));
    p->LeaveBike();
    EXPECT_TRUE(shown(0) && !shown(1) && shown(2) && shown(3));

    // Esc on a keyboard closes a shown screen, and the controls come back with it.
    TestScreen* screen = nullptr;
    s.d.Build([&] {
        screen = GameObject::Create("Screen", s.ui.menus)->AddComponent<TestScreen>();
        s.menus()->Menus.push_back(screen);
    });
    screen->Show();
    EXPECT_FALSE(p->FPController->CanMove);
    Input::KeyDown("escape");
    s.d.Frame();
    EXPECT_FALSE(screen->Active());
    EXPECT_TRUE(p->FPController->CanMove);
}

TEST(Player, SnapRespawnRotateToAndFallOutRecovery) {
    PlayerScene s;
    PlayerController* p = s.player;
    p->Snap({5, 0, 5}, Quaternion::Euler(0, 180, 0));
    for (Transform* t : {p->FirstPersonBody.Get(), p->ThirdPersonBody.Get(), p->transform()})
        EXPECT_NEAR(Vector3::Distance(t->position(), {5, 0, 5}), 0, 1e-4f);
    p->Disable();
    EXPECT_TRUE(p->Disabled);
    EXPECT_FALSE(p->transform()->parent()->gameObject()->activeSelf());
    p->Respawn({-3, 0, 2}, Quaternion::identity());
    EXPECT_FALSE(p->Disabled);
    EXPECT_TRUE(p->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(p->FPController->CanMove);
    s.d.Frame();
    EXPECT_NEAR(p->transform()->position().x, -3, 1e-3f);

    // A turn toward a point is horizontal only; the view's pitch settles at the one asked for.
    p->FPController->SetPitch(-30);
    p->RotateTo({7, 10, 2}, 5);
    s.d.Seconds(1.1);
    EXPECT_NEAR(p->transform()->eulerAngles().y, 90, 0.5f);
    EXPECT_NEAR(p->transform()->eulerAngles().x, 0, 0.01f);
    EXPECT_NEAR(p->FPController->pitch(), 5, 0.01f);

    // Fallen out of the world: back at the spawn point within 3 s, standing on the ground.
    p->Snap({0, -450, 0}, Quaternion::identity());
    s.d.Seconds(3.1);
    Vector3 back = p->transform()->position();
    EXPECT_NEAR(back.x, p->DefaultPosition.x, 1e-3f);
    EXPECT_GE(back.y, -0.05f);
    EXPECT_LT(back.y, 0.2f);
    s.d.Seconds(1);
    EXPECT_TRUE(p->characterController(true)->isGrounded());
}

TEST(Player, RecoveryNeverPutsThePlayerBelowTheGround) {
    // A spawn point set a metre into the ground.
    PlayerScene s;
    PlayerController* p = s.player;
    p->DefaultPosition = {0, -1, 0};
    EXPECT_NEAR(p->RecoveryPosition().y, 0.02f, 0.01f);
}

TEST(Player, RocksAreThrownAtTheRateAndVanishOnContactOrAfterTenSeconds) {
    PlayerScene s;
    auto* attack = s.player->GetComponent<PlayerAttackController>();
    auto rocks = [] { return World::Current().FindObjectsOfType<ThrowedRock>().size(); };
    // Locked: the button goes and nothing is thrown.
    attack->ThrowButton->SetActive(true);
    attack->ThrowRock();
    EXPECT_FALSE(attack->ThrowButton->activeSelf());
    EXPECT_EQ(rocks(), 0u);
    Instance::Find<Velkor::Data::OtherData>()->CanThrowRock = true;
    // Looking up: throws 0.3 s apart make one rock, 0.6 s apart two.
    s.player->FPController->SetPitch(-60);
    s.d.Frame();
    attack->ThrowRock();
    s.d.Seconds(0.3);
    attack->ThrowRock();
    s.d.Frame();
    EXPECT_EQ(rocks(), 1u);
    s.d.Seconds(0.3);
    attack->ThrowRock();
    s.d.Frame();
    EXPECT_EQ(rocks(), 2u);
    // Both land on the ground and are gone at their first contact.
    s.d.Seconds(4);
    EXPECT_EQ(rocks(), 0u);
    // A rock that touches nothing is gone after 10 s.
    s.d.Build([] {
        GameObject* rock = Instantiate(content::RockTemplate());
        rock->transform()->SetPosition({0, 500, 0});
        rock->GetComponent<Rigidbody>()->useGravity = false;
    });
    s.d.Seconds(9.9);
    EXPECT_EQ(rocks(), 1u);
    s.d.Seconds(0.2);
    EXPECT_EQ(rocks(), 0u);
}

TEST(Player, DesktopKeysSwitchTheViewAndThrowOnlyWhileNoScreenIsShown) {
    PlayerScene s;
    PlayerController* p = s.player;
    Instance::Find<Velkor::Data::OtherData>()->CanThrowRock = true;
    auto rocks = [] { return World::Current().FindObjectsOfType<ThrowedRock>().size(); };
    Input::KeyDown("v");
    s.d.Frames(2);
    EXPECT_FALSE(p->IsFirstPerson);
    Input::KeyDown("f");
    s.d.Frames(2);
    EXPECT_EQ(rocks(), 1u);
    // With a screen up neither key acts.
    auto* menus = Instance::Find<Velkor::UI::MenuManager>();
    ASSERT_NE(menus, nullptr);
    menus->ForceDisable = true;
    s.d.Seconds(1);
    Input::KeyDown("v");
    Input::KeyDown("f");
    s.d.Frames(2);
    EXPECT_FALSE(p->IsFirstPerson);
    EXPECT_LE(s.player->GetComponent<PlayerAttackController>()->ThrowTime, 0.f); // no throw began
}

TEST(Player, SpawnPositionUsesTheLastSideSent) {
    PlayerScene s;
    auto* messages = GameObject::Create("Messages")->AddComponent<Rivadan::Gameplay::CrossSceneMessage>();
    Rivadan::Gameplay::PlayerSpawnPosition* spawn = s.rig.spawn;
    spawn->KotaSpawnPos->SetPosition({20, 0, 0});
    spawn->KampungSpawnPos->SetPosition({-20, 0, 0});
    spawn->GotoCity();
    EXPECT_TRUE(*messages->GetMessageAs<bool>("LumboPos"));
    // A new spawn position in a later scene: two frames after its start the player is moved.
    Rivadan::Gameplay::PlayerSpawnPosition* next = nullptr;
    s.d.Build([&] {
        next = GameObject::Create("Spawn2")->AddComponent<Rivadan::Gameplay::PlayerSpawnPosition>();
        next->KotaSpawnPos = spawn->KotaSpawnPos;
        next->KampungSpawnPos = spawn->KampungSpawnPos;
        next->Player = s.player;
    });
    s.d.Frames(2);
    EXPECT_NEAR(s.player->FirstPersonBody->position().x, 0, 1e-3f);
    s.d.Frame();
    EXPECT_NEAR(s.player->FirstPersonBody->position().x, 20, 1e-3f);
}

TEST(Player, OnScreenControlsFeedTheActiveBodyAndSprintToggles) {
    Application::platform() = RuntimePlatform::Android;
    Screen::SetSize(1280, 720);
    {
        PlayerScene s;
        PlayerController* p = s.player;
        ASSERT_TRUE(p->ControlMenu->activeInHierarchy());
        auto centre = [](const char* path, Transform* from) {
            return ui::RectTransform::Of(from->Find(path)->gameObject())->screenRect().center();
        };
        Transform* panel = p->ControlMenu->transform();
        Vector2 stick = centre("Movement/Joystick", panel);
        Input::TouchBegan(0, stick);
        Input::TouchMoved(0, stick + Vector2{0, 80});
        s.d.Frame();
        EXPECT_GT(p->FirstPersonInput->move.y, 0.5f);
        Input::TouchEnded(0, stick + Vector2{0, 80});
        s.d.Frame();
        EXPECT_EQ(p->FirstPersonInput->move, Vector2{});
        // Each press of the sprint button flips sprinting, and its picture follows.
        Vector2 sprint = centre("Actions/Sprint", panel);
        auto tap = [&](Vector2 at) {
            Input::TouchBegan(1, at);
            s.d.Frame();
            Input::TouchEnded(1, at);
            s.d.Frame();
        };
        tap(sprint);
        EXPECT_TRUE(p->FirstPersonInput->sprint);
        EXPECT_EQ(panel->Find("Actions/Sprint")->gameObject()->GetComponent<ui::Image>()->sprite,
                  "sprint-on");
        tap(sprint);
        EXPECT_FALSE(p->FirstPersonInput->sprint);
        // The camera button switches the view, and the controls then feed the other body.
        tap(centre("Extras/View", panel));
        EXPECT_FALSE(p->IsFirstPerson);
        tap(sprint);
        EXPECT_TRUE(p->ThirdPersonInput->sprint);
    }
    Application::Reset();
    Screen::Reset();
}

TEST(Player, ViewsTakeTheirSensitivityTurnOnlyWhileMovingIsAllowedAndWidenWhileSprinting) {
    PlayerScene s([] {
        auto* settings = Instance::Find<Velkor::Data::OtherData>();
        settings->FPCamSens = 2;
        settings->TPCamSens = 0.5f;
    });
    PlayerController* p = s.player;
    EXPECT_EQ(p->FPController->Sensitivity, 2);
    EXPECT_EQ(p->TPController->Sensitivity, 0.5f);
    // A look input below the dead zone turns nothing; one above turns by input * dt * sens * 60.
    Transform* body = p->FirstPersonBody.Get();
    float yaw = body->eulerAngles().y;
    p->FPController->Sensitivity = 1;
    p->receiver(true)->SetEnabled(false); // the keyboard would overwrite what the test writes
    auto look = [&](Vector2 v) {
        p->FirstPersonInput->LookInput(v);
        s.d.Frame();
    };
    look({0.05f, 0});
    EXPECT_NEAR(body->eulerAngles().y, yaw, 1e-3f);
    look({1, 0});
    EXPECT_NEAR(Mathf::DeltaAngle(yaw, body->eulerAngles().y), 0.02f * 60.f, 1e-2f);
    // No turn while a screen holds the controls.
    s.menus()->OnMenuShowed();
    yaw = body->eulerAngles().y;
    look({1, 0});
    EXPECT_NEAR(body->eulerAngles().y, yaw, 1e-3f);
    s.menus()->OnMenuClosed();
    // Sprinting with a move input widens the view toward 1.2 times; standing brings it back.
    p->FirstPersonInput->sprint = true;
    p->FirstPersonInput->LookInput({});
    float base = p->FPController->ViewCamera->fieldOfView;
    for (int i = 0; i < 60; ++i) {
        p->FirstPersonInput->MoveInput({0, 1});
        s.d.Frame();
    }
    EXPECT_NEAR(p->FPController->ViewCamera->fieldOfView, base * 1.2f, 0.5f);
    for (int i = 0; i < 60; ++i) {
        p->FirstPersonInput->MoveInput({});
        s.d.Frame();
    }
    EXPECT_NEAR(p->FPController->ViewCamera->fieldOfView, base, 0.5f);
}

namespace {

struct DialogueAnimation : ::testing::Test {
    testing_support::LogCapture log;
    PlayerScene s{{}, true};
    Velkor::Gameplay::Dialogue::DialogueManager* dm =
        Instance::Find<Velkor::Gameplay::Dialogue::DialogueManager>();
    Animator* figure = s.player->ThirdPersonBody->gameObject()->GetComponentInChildren<Animator>(true);
};

} // namespace

// The conversation's name (empty: "Idle") is cross-faded on the upper-body layer, over 0.6 s
// for "Idle" and 0.3 s otherwise, starting the state within its first second.
TEST_F(DialogueAnimation, CrossFadesTheThirdPersonFigureOnLayerOne) {
    ASSERT_TRUE(dm && figure);
    ASSERT_TRUE(figure->HasState(1, "Talk"));
    ASSERT_TRUE(figure->HasState(1, "Idle"));
    s.player->SetThirdPerson();
    s.d.Frames(2);
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        float fade;
    } cases[] = {{"Talk", "Idle", "Talk", 0.3f}, {"", "Talk", "Idle", 0.3f}, {"Idle", "Talk", "Idle", 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 20; ++i) {
            figure->Play(c.from, 1);
            dm->OnPlayerAnimation.Invoke(c.name);
            ASSERT_TRUE(figure->IsInTransition(1));
            AnimatorStateInfo next = figure->GetNextAnimatorStateInfo(1);
            ASSERT_EQ(next.name, c.to);
            EXPECT_GE(next.normalizedTime * next.length, 0.f);
            EXPECT_LE(next.normalizedTime * next.length, 1.f + 1e-4f);
        }
        figure->Advance(c.fade - 0.05f);
        EXPECT_TRUE(figure->IsInTransition(1));
        figure->Advance(0.1f);
        EXPECT_FALSE(figure->IsInTransition(1));
        EXPECT_TRUE(figure->GetCurrentAnimatorStateInfo(1).IsName(c.to));
    }
}

// Nothing plays in first person, a name the layer lacks is logged once, and the listener that
// was there before the player started is gone.
TEST_F(DialogueAnimation, OnlyTheThirdPersonFigurePlaysAndUnknownNamesAreLoggedOnce) {
    ASSERT_TRUE(dm && figure);
    ASSERT_TRUE(s.player->IsFirstPerson);
    EXPECT_EQ(dm->OnPlayerAnimation.Count(), 1u);
    dm->OnPlayerAnimation.Invoke("Talk");
    EXPECT_FALSE(figure->IsInTransition(1));

    s.player->SetThirdPerson();
    s.d.Frames(2);
    std::vector<std::string> warnings;
    int id = Log::AddListener([&](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Warning) warnings.push_back(message);
    });
    dm->OnPlayerAnimation.Invoke("Nod");
    dm->OnPlayerAnimation.Invoke("Nod");
    Log::RemoveListener(id);
    EXPECT_FALSE(figure->IsInTransition(1));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Nod"), std::string::npos);
}

// A listener added before the player started is replaced, and the player's own one ends with
// the player.
TEST(DialogueAnimationListener, ReplacesEarlierListenersAndEndsWithThePlayer) {
    testing_support::LogCapture log;
    int stray = 0;
    PlayerScene s(
        [&] {
            auto* dm = World::Current().FindObjectOfType<Velkor::Gameplay::Dialogue::DialogueManager>(true);
            ASSERT_NE(dm, nullptr);
            dm->OnPlayerAnimation.Add([&](const std::string&) { ++stray; });
        },
        true);
    auto* dm = Instance::Find<Velkor::Gameplay::Dialogue::DialogueManager>();
    ASSERT_NE(dm, nullptr);
    dm->OnPlayerAnimation.Invoke("Talk");
    EXPECT_EQ(stray, 0);
    EXPECT_EQ(dm->OnPlayerAnimation.Count(), 1u);

    s.player->SetThirdPerson();
    s.d.Frames(2);
    Animator* figure = s.player->ThirdPersonBody->gameObject()->GetComponentInChildren<Animator>(true);
    Destroy(s.player->gameObject());
    s.d.Frames(2);
    EXPECT_EQ(dm->OnPlayerAnimation.Count(), 0u);
    dm->OnPlayerAnimation.Invoke("Talk");
    EXPECT_FALSE(figure->IsInTransition(1));
}

TEST(Player, TheLookSkipsThePointerTravelOfAnOpenScreenAndOTogglesThePointerBothWays) {
    PlayerScene s;
    PlayerController* p = s.player;
    Transform* body = p->FirstPersonBody.Get();
    auto yaw = [&] { return body->eulerAngles().y; };
    Input::PointerMove({400, 300});
    s.d.Frames(3);
    ASSERT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    // While the lock holds, pointer travel turns the view.
    float before = yaw();
    Input::PointerMove({440, 300});
    s.d.Frame();
    EXPECT_GT(std::abs(Mathf::DeltaAngle(before, yaw())), 0.5f);

    // A screen frees the pointer; it travels far while the screen is open.
    s.menus()->OnMenuShowed();
    s.d.Frame();
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    Input::PointerMove({1200, 40});
    s.d.Frame();
    before = yaw();
    float pitch = body->eulerAngles().x;
    // Closing it locks the pointer again: that frame and the next one's jump are no look.
    s.menus()->OnMenuClosed();
    Input::PointerMove({100, 700});
    s.d.Frame();
    Input::PointerMove({900, 20});
    s.d.Frame();
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    EXPECT_NEAR(Mathf::DeltaAngle(before, yaw()), 0.f, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(pitch, body->eulerAngles().x), 0.f, 1e-3f);
    // After that the mouse looks again.
    Input::PointerMove({940, 20});
    s.d.Frame();
    EXPECT_GT(std::abs(Mathf::DeltaAngle(before, yaw())), 0.5f);

    // O frees the pointer and O locks it again; the relock's travel is skipped the same way.
    Input::KeyDown("o");
    s.d.Frame();
    Input::KeyUp("o");
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());
    Input::PointerMove({100, 100});
    s.d.Frame();
    before = yaw();
    Input::KeyDown("o");
    s.d.Frame();
    Input::KeyUp("o");
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::visible());
    Input::PointerMove({700, 600});
    s.d.Frame();
    EXPECT_NEAR(Mathf::DeltaAngle(before, yaw()), 0.f, 1e-3f);
    // With a screen shown, O leaves the pointer free for it.
    s.menus()->ForceDisable = true;
    s.menus()->OnMenuShowed();
    s.d.Frame();
    Input::KeyDown("o");
    s.d.Frame();
    Input::KeyUp("o");
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
}
