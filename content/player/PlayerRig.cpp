/*
 * Assembles a playable character from plain objects and components: two bodies, one for each view,
 * a controller object that refers to both, the interaction button and the touch controls.
 * PlacePlayerRig does the building; PlacePlayerRigAtPoints looks up the map's points, calls it and
 * then redirects the spawn sides. Parts refer to one another, so some are wired only once their
 * counterpart exists, inside one build scope that closes after the last wire. The rock and its
 * puff are templates, whose builders make a new object for each instance.
 */
#include "content/player/PlayerRig.h"

#include "content/characters/HumanoidTemplate.h"
#include "content/player/ImpactPuff.h"
#include "content/player/PlayerSkins.h"
#include "content/scenes/Scenes.h"

#include "Scripts/Controller/BodyInput.h"
#include "Scripts/Controller/BodyInputReceiver.h"
#include "Scripts/Controller/FirstPersonMotor.h"
#include "Scripts/Controller/MobileInputs.h"
#include "Scripts/Controller/OnScreenControls.h"
#include "Scripts/Controller/PlayerAttackController.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/PlayerFirstPersonFootstepController.h"
#include "Scripts/Controller/PlayerInteractionController.h"
#include "Scripts/Controller/ThirdPersonMotor.h"
#include "Scripts/Controller/ThrowedRock.h"
#include "Scripts/Gameplay/DialogueMenu.h"
#include "Scripts/Gameplay/PlayerSpawnPosition.h"
#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/UI/EmoteUI.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include <optional>

namespace content {

using namespace engine;
using namespace engine::ui;

namespace {

// The body's origin is at its feet: the capsule runs from 0 to 1.8 and the eyes sit at 1.6, inside
// it. The third-person throw point and camera target are plain numbers measured from the same
// origin, so a change of height must be carried over to them by hand.
constexpr float BodyHeight = 1.8f;
constexpr float BodyRadius = 0.35f;
constexpr float EyeHeight = 1.6f;
const Color Skin{0.86f, 0.66f, 0.48f, 1};
const Color Shirt{0.20f, 0.45f, 0.75f, 1};
const Color Trousers{0.22f, 0.22f, 0.28f, 1};

// Position and scale are local to the parent, so a figure can be laid out from its feet without
// regard to where the body stands.
GameObject* part(PrimitiveType type, const char* name, Transform* parent, Vector3 pos, Vector3 scale,
                 Color c) {
    GameObject* g = CreatePrimitive(type, name, parent);
    g->transform()->SetLocalPosition(pos);
    g->transform()->SetLocalScale(scale);
    g->GetComponent<MeshRenderer>()->material().SetColor(c);
    return g;
}

// Walks the whole subtree, but as it is at the time of the call: a child added afterwards is not
// reached. Parts that need the layer must be attached before PlacePlayerRig calls this.
void setLayer(GameObject* g, int layer) {
    g->SetLayer(layer);
    for (Transform* c : g->transform()->children())
        setLayer(c->gameObject(), layer);
}

// What the two bodies have in common, handed back so that the caller can add the motor that suits
// each view. The pointers are borrowed from the created object.
struct Body {
    GameObject* object;
    BodyInput* input;
    CharacterController* controller;
};

// The place is set in world space after parenting, and the rotation is a yaw alone, so the body
// stands upright.
Body makeBody(const char* name, Transform* parent, Vector3 position, float yaw) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetPosition(position);
    g->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
    auto* cc = g->AddComponent<CharacterController>();
    cc->radius = BodyRadius;
    cc->height = BodyHeight;
    // The centre is raised by half the height, 0.9, which brings the capsule's lower end to the
    // origin at the feet. Left at zero, half of the body would be below the ground.
    cc->center = {0, BodyHeight * 0.5f, 0};
    auto* input = g->AddComponent<BodyInput>();
    // The receiver targets the input on its own body, which keeps the two bodies' controls apart.
    g->AddComponent<BodyInputReceiver>()->Target = input;
    return {g, input, cc};
}

// A stand-in figure: legs, body, arms and a head, facing +z.
void buildFigure(Transform* parent) {
    // Used when the humanoid template yields no figure. Parts are measured from the feet: a leg
    // centred at 0.42 and 0.84 tall runs from 0 to 0.84, and the head is centred at the eye height
    // of 1.6. No Animator is added, so the rig's animator pointers stay null in that case.
    GameObject* fig = GameObject::Create("Character", parent);
    Transform* t = fig->transform();
    part(PrimitiveType::Cube, "LegL", t, {-0.11f, 0.42f, 0}, {0.16f, 0.84f, 0.2f}, Trousers);
    part(PrimitiveType::Cube, "LegR", t, {0.11f, 0.42f, 0}, {0.16f, 0.84f, 0.2f}, Trousers);
    part(PrimitiveType::Capsule, "Torso", t, {0, 1.15f, 0}, {0.46f, 0.34f, 0.28f}, Shirt);
    part(PrimitiveType::Cube, "ArmL", t, {-0.31f, 1.12f, 0}, {0.12f, 0.6f, 0.14f}, Shirt);
    part(PrimitiveType::Cube, "ArmR", t, {0.31f, 1.12f, 0}, {0.12f, 0.6f, 0.14f}, Shirt);
    part(PrimitiveType::Sphere, "Head", t, {0, 1.6f, 0}, {0.28f, 0.3f, 0.28f}, Skin);
    part(PrimitiveType::Cube, "Cap", t, {0, 1.74f, 0.06f}, {0.3f, 0.08f, 0.34f}, {0.85f, 0.25f, 0.2f, 1});
}

Camera* makeCamera(const char* name, Transform* parent) {
    GameObject* g = GameObject::Create(name, parent);
    // Both of the rig's cameras get this tag. The map's overview camera is looked up by its object
    // name instead, so that lookup does not depend on which camera is tagged.
    g->SetTag(Camera::MainCameraTag);
    auto* cam = g->AddComponent<Camera>();
    // The ears go with the eyes: of the rig's views only the active one hears.
    g->AddComponent<AudioListener>();
    cam->clearFlags = CameraClearFlags::Skybox;
    cam->backgroundColor = {0.55f, 0.78f, 0.92f, 1};
    cam->fieldOfView = 62.f;
    cam->nearClipPlane = 0.1f;
    return cam;
}

// Anchored to the bottom right corner, so x must be negative to stay on the screen: {-120, 420}
// lies 120 in from the right edge and 420 up. Callers listen to onClick; a control that must also
// know of the release uses holdButton.
Button* roundButton(const char* name, Transform* parent, const char* label, Vector2 at, Vector2 size) {
    auto* holder = RectTransform::Of(parent->gameObject());
    Button* b = CreateButton(name, holder, label, size);
    auto* r = b->GetComponent<RectTransform>();
    r->SetAnchors({1, 0}, {1, 0});
    r->SetAnchoredPosition(at);
    b->GetComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 0.55f};
    return b;
}

// A hold control: pressed while a finger is on it.
VirtualButton* holdButton(const char* name, Transform* parent, const char* label, Vector2 at, Vector2 size) {
    // The image is the touch surface and its object carries the VirtualButton. Nothing is wired
    // here: the caller sets OnState on the returned component.
    Image* image =
        CreateImage(name, RectTransform::Of(parent->gameObject()), size, {0.1f, 0.1f, 0.1f, 0.55f});
    auto* r = image->GetComponent<RectTransform>();
    r->SetAnchors({1, 0}, {1, 0});
    r->SetAnchoredPosition(at);
    Text* text = CreateText("Text", image, label, 14);
    text->rectTransform()->Stretch();
    text->alignment = TextAnchor::MiddleCenter;
    // The caption covers the whole button, so it must let touches through to the image that reacts
    // to them.
    text->raycastTarget = false;
    return image->gameObject()->AddComponent<VirtualButton>();
}

// Filling the parent keeps the children's corner anchors meaningful: under a smaller node, "bottom
// right" would fall somewhere inside the screen.
RectTransform* stretchedNode(const char* name, Transform* parent) {
    RectTransform* n = CreateNode(name, parent);
    n->Stretch();
    return n;
}

} // namespace

// Without a PlayerStart the rig stands at the origin with yaw 0. Only the yaw of the point is
// used, so a tilted marker does not tilt the player.
PlayerRig PlacePlayerRigAtPoints(const SceneUi& ui) {
    World& world = World::Current();
    GameObject* start = world.Find("Points/PlayerStart");
    Vector3 at = start ? start->transform()->position() : Vector3{};
    float yaw = start ? start->transform()->eulerAngles().y : 0.f;
    PlayerRig rig = PlacePlayerRig(ui, at, yaw);
    // Must follow PlacePlayerRig, because it replaces the default sides made there. Each side is
    // tested alone: a map with just one of the points keeps the rig's own place for the other.
    if (GameObject* kampung = world.Find("Points/KampungSpawnPos"))
        rig.spawn->KampungSpawnPos = kampung->transform();
    if (GameObject* kota = world.Find("Points/KotaSpawnPos")) rig.spawn->KotaSpawnPos = kota->transform();
    return rig;
}

// The template is made on the first call and stays until the program ends, so the reference
// remains valid between calls. The builder inside runs when a rock is made, and that is also when
// the hit template is fetched.
const Template& RockTemplate() {
    static const Template t{"Rock", [](Transform* parent) {
                                GameObject* g = CreatePrimitive(PrimitiveType::Sphere, "Rock", parent);
                                g->SetTag("ThrowedRock"); // what the fish thief tests
                                g->transform()->SetLocalScale({0.16f, 0.16f, 0.16f});
                                g->GetComponent<MeshRenderer>()->material().SetColor({0.45f, 0.43f, 0.4f, 1});
                                g->AddComponent<SphereCollider>()->radius = 0.5f;
                                auto* rb = g->AddComponent<Rigidbody>();
                                rb->mass = 0.3f;
                                g->AddComponent<ThrowedRock>()->HitFX = RockHitTemplate();
                                return g;
                            }};
    return t;
}

const Template& RockHitTemplate() {
    static const Template t{"RockHit", [](Transform* parent) {
                                GameObject* g = CreatePrimitive(PrimitiveType::Sphere, "RockHit", parent);
                                // This size holds until the puff's first update, which sets the
                                // scale to 0.3 plus its age; with the default Duration of 0.4 it
                                // grows from about 0.3 to 0.7.
                                g->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
                                g->GetComponent<MeshRenderer>()->material().SetColor({0.8f, 0.75f, 0.6f, 1});
                                g->AddComponent<ImpactPuff>();
                                return g;
                            }};
    return t;
}

// ui.canvas must not be null. ui.menus and ui.mobileControls may be: without the first the
// dialogue and emote wiring is skipped, without the second the touch controls go straight on the
// canvas.
PlayerRig PlacePlayerRig(const SceneUi& ui, Vector3 position, float yaw) {
    World& world = World::Current();
    // Held in an optional so that the scope can end at a chosen statement, the reset near the end,
    // when the references between the parts are set. A plain local would last until the function
    // returns.
    std::optional<World::BuildScope> scope{std::in_place, world};
    PlayerRig rig;
    // Names the layers only if "Player" is not known yet, then looks the index up again, since the
    // first answer may have been negative. It can still be negative afterwards, which is why the
    // use below is guarded.
    if (world.layers().NameToLayer("Player") < 0) NameLayers(world);
    const int playerLayer = world.layers().NameToLayer("Player");

    // The map's overview camera gives way to the player's views.
    if (GameObject* overview = world.Find("Main Camera")) overview->SetActive(false);

    // Interaction button, visible on every platform; its press is bound as an editor would.
    RectTransform* hud = stretchedNode("Hud", ui.canvas->transform());
    // Under the screens, as the touch controls are: an open screen and its dark background
    // cover the vehicles' buttons too, never the other way round.
    if (ui.menus) hud->transform()->SetSiblingIndex(ui.menus->GetSiblingIndex());
    auto* managerObject = GameObject::Create("InteractionManager");
    auto* manager = managerObject->AddComponent<Rivadan::Interaction::InteractionManager>();
    Image* buttonImage = CreateImage("InteractButton", hud, {220, 72}, {0.98f, 0.85f, 0.3f, 0.92f});
    auto* buttonRect = buttonImage->GetComponent<RectTransform>();
    buttonRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    // Bottom centre, between the joystick and the action buttons at every aspect from 4:3 to 20:9.
    buttonRect->SetAnchoredPosition({0, 150});
    auto* button = buttonImage->gameObject()->AddComponent<Button>();
    button->targetGraphic = buttonImage;
    // Creation order fixes the child indices: the icon must come first and the label second, so
    // further decoration such as the key hint goes after them.
    Image* icon = CreateImage("Icon", buttonImage, {48, 48}, {0.15f, 0.15f, 0.15f, 1});
    icon->GetComponent<RectTransform>()->SetAnchors({0, 0.5f}, {0, 0.5f});
    icon->GetComponent<RectTransform>()->SetAnchoredPosition({36, 0});
    Text* label = CreateText("Label", buttonImage, "", 28, {150, 60});
    label->alignment = TextAnchor::MiddleCenter;
    label->color = {0.1f, 0.1f, 0.1f, 1};
    // Shifted right to clear the icon: on a button 220 wide the 150 wide label runs from 65 to
    // 215, while the icon, 48 wide and centred at 36, ends at 60.
    label->GetComponent<RectTransform>()->SetAnchoredPosition({30, 0});
    // The desktop's key in the corner; a phone has only the tap.
    if (Application::platform() != RuntimePlatform::Android) {
        Text* key = CreateText("Key", buttonImage, "E", 18, {30, 24});
        key->color = {0.25f, 0.25f, 0.25f, 1};
        key->GetComponent<RectTransform>()->SetAnchors({1, 1}, {1, 1});
        key->GetComponent<RectTransform>()->SetAnchoredPosition({-14, -12});
    }
    // Two switches act on the button: its own active flag, which starts off, and that of the Hud
    // node above it, which the dialogue panel is given. It shows only while both are on.
    buttonImage->gameObject()->SetActive(false);
    manager->InteractButton = button;
    manager->MobileInput = true;
    button->onClick.AddPersistentListener(manager, [manager] { manager->OnInteract(); });
    // The map's dialogue panel hides the whole panel (not the button, which the manager shows
    // and hides by its offers) while a node shows.
    if (auto* dialogue =
            ui.menus ? ui.menus->gameObject()->GetComponentInChildren<Rivadan::Gameplay::DialogueMenu>(true)
                     : nullptr)
        dialogue->InteractionMenu = hud->gameObject();

    // The two bodies.
    auto* fpObject = GameObject::Create("PlayerFirstPerson");
    // The start position goes to the bodies and not to the objects that hold them. Both bodies get
    // the same place and yaw, so the two views begin from one spot.
    Body fp = makeBody("FPBody", fpObject->transform(), position, yaw);
    auto* fpMotor = fp.object->AddComponent<FirstPersonMotor>();
    // The camera and the throw point hang from one root at eye height, the same transform the
    // motor gets as CameraRoot, so turning the root carries both along.
    auto* cameraRoot = GameObject::Create("CameraRoot", fp.object->transform());
    cameraRoot->transform()->SetLocalPosition({0, EyeHeight, 0});
    Camera* fpCamera = makeCamera("FPCamera", cameraRoot->transform());
    auto* fpThrow = GameObject::Create("ThrowPoint", cameraRoot->transform());
    // Relative to the eye: 1.6 - 0.2 puts the hand 1.4 above the feet, and with a level view 0.6
    // forward lies outside the capsule's radius of 0.35, so a rock does not start inside the body.
    fpThrow->transform()->SetLocalPosition({0.25f, -0.2f, 0.6f});
    fpMotor->Input = fp.input;
    fpMotor->ViewCamera = fpCamera;
    fpMotor->CameraRoot = cameraRoot->transform();
    // Its Player is set further down, because the controller does not exist yet.
    auto* steps = fp.object->AddComponent<PlayerFirstPersonFootstepController>();

    auto* tpObject = GameObject::Create("PlayerThirdPerson");
    Body tp = makeBody("TPBody", tpObject->transform(), position, yaw);
    auto* tpMotor = tp.object->AddComponent<ThirdPersonMotor>();
    // May come back null. The animator pointer is then null as well and is passed on as such to
    // the motor, the attack controller and the emotes.
    GameObject* figure = Instantiate(HumanoidTemplate(), tp.object->transform());
    auto* figureAnimator = figure ? figure->GetComponent<Animator>() : nullptr;
    if (!figure) buildFigure(tp.object->transform());
    DressPlayerRig(fp.object->transform(), figure);
    tpMotor->Animator = figureAnimator;
    auto* target = GameObject::Create("CameraTarget", tp.object->transform());
    target->transform()->SetLocalPosition({0, 1.5f, 0});
    auto* tpThrow = GameObject::Create("ThrowPoint", tp.object->transform());
    // Fixed to the body and not to the camera, so the start of a throw does not move with the
    // orbit. At 0.45 ahead it also clears the 0.35 radius.
    tpThrow->transform()->SetLocalPosition({0.3f, 1.45f, 0.45f});
    // Placed beside the body, under the outer object: as a child of the body it would be swung
    // round whenever the figure turns.
    Camera* tpCamera = makeCamera("TPCamera", tpObject->transform());
    tpMotor->Input = tp.input;
    tpMotor->ViewCamera = tpCamera;
    tpMotor->CameraTarget = target->transform();
    tpMotor->OrbitCamera = tpCamera->transform();
    // Starts the orbit at the yaw the body was given, so that view and figure agree at the
    // beginning.
    tpMotor->SetOrbit(Quaternion::Euler(0, yaw, 0));
    // A negative index means the layer has no name and must not reach SetLayer. The calls take the
    // bodies rather than the outer objects, so TPCamera is left on its own layer.
    if (playerLayer >= 0) {
        setLayer(fp.object, playerLayer);
        setLayer(tp.object, playerLayer);
    }

    // The rig.
    auto* playerObject = GameObject::Create("Player");
    playerObject->transform()->SetPosition(position);
    playerObject->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
    // The one meeting point for touch: the look area, joystick, jump and sprint controls below
    // write to this component, and the controller is given the same one.
    auto* mobile = playerObject->AddComponent<MobileInputs>();
    auto* player = playerObject->AddComponent<PlayerController>();
    player->mobileInputs = mobile;
    player->FirstPersonInput = fp.input;
    player->ThirdPersonInput = tp.input;
    player->FPController = fpMotor;
    player->TPController = tpMotor;
    player->FirstPersonObject = fpObject;
    player->ThirdPersonObject = tpObject;
    player->FirstPersonBody = fp.object->transform();
    player->ThirdPersonBody = tp.object->transform();
    steps->Player = player;
    auto* probe = playerObject->AddComponent<PlayerInteractionController>();
    // The probe is tied to the first-person view; the third-person camera is not handed to it
    // here.
    probe->Cam = fpCamera->transform();
    auto* attack = playerObject->AddComponent<PlayerAttackController>();
    attack->Player = player;
    attack->FirstPersonThrowPoint = fpThrow->transform();
    attack->ThirdPersonThrowPoint = tpThrow->transform();
    attack->Rock = RockTemplate();
    attack->ThirdPersonAnimator = figureAnimator;

    // On-screen controls: ControlMenu's children as the player controller switches them.
    Transform* controlsParent = ui.mobileControls ? ui.mobileControls : ui.canvas->transform();
    // The order of the four children is a contract: BuildVehicleControls takes child 1 as the
    // vehicle slot, so a node inserted before Vehicle would receive the vehicle's buttons.
    RectTransform* controlMenu = stretchedNode("ControlMenu", controlsParent);
    RectTransform* movement = stretchedNode("Movement", controlMenu->transform());
    // Fully transparent, yet needed as the surface that takes the touch. The anchors span the
    // right half of the screen and the zero offsets below make them decide the size, not the 640
    // by 720 given here. It is created before the buttons so that they lie over it.
    Image* look = CreateImage("LookArea", movement, {640, 720}, {0, 0, 0, 0});
    look->GetComponent<RectTransform>()->SetAnchors({0.5f, 0}, {1, 1});
    look->GetComponent<RectTransform>()->SetOffsetMin({0, 0});
    look->GetComponent<RectTransform>()->SetOffsetMax({0, 0});
    look->gameObject()->AddComponent<VirtualLookArea>()->Inputs = mobile;
    Image* stick = CreateImage("Joystick", movement, {200, 200}, {1, 1, 1, 0.25f});
    stick->GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});
    stick->GetComponent<RectTransform>()->SetAnchoredPosition({170, 170});
    Image* knob = CreateImage("Knob", stick, {80, 80}, {1, 1, 1, 0.6f});
    auto* joystick = stick->gameObject()->AddComponent<VirtualJoystick>();
    joystick->Inputs = mobile;
    joystick->Knob = knob->transform();
    RectTransform* vehicle = stretchedNode("Vehicle", controlMenu->transform());
    // Starts off and empty; BuildVehicleControls adds its nodes here later.
    vehicle->gameObject()->SetActive(false);
    RectTransform* actions = stretchedNode("Actions", controlMenu->transform());
    // Sizes and places are matched: jump covers 60 to 180 in from the right edge and sprint 205 to
    // 315, which leaves 25 between the two.
    VirtualButton* jump = holdButton("Jump", actions->transform(), "Lompat", {-120, 120}, {120, 120});
    // Only the press is passed on; the release is ignored. The handle is tested first because the
    // button may outlive the inputs.
    jump->OnState = [h = Handle<MobileInputs>(mobile)](bool down) {
        if (down && h) h->VirtualJumpInput(true);
    };
    VirtualButton* sprint = holdButton("Sprint", actions->transform(), "Lari", {-260, 90}, {110, 110});
    // Press and release both go through, since sprinting lasts as long as the finger stays down.
    sprint->OnState = [h = Handle<MobileInputs>(mobile)](bool down) {
        if (h) h->VirtualSprintInput(down);
    };
    mobile->SprintButtonImage = sprint->GetComponent<Image>();
    // These act once for each click, so they are plain buttons. They continue the column above
    // jump: jump ends at 180, throw covers 215 to 325 and the view switch 390 to 450.
    RectTransform* extras = stretchedNode("Extras", controlMenu->transform());
    Button* view = roundButton("View", extras->transform(), "Kamera", {-120, 420}, {120, 60});
    view->onClick.AddPersistentListener(player, [player] { player->SwitchPOV(); });
    Button* throwButton = roundButton("Throw", extras->transform(), "Lempar", {-120, 270}, {110, 110});
    throwButton->onClick.AddPersistentListener(attack, [attack] { attack->ThrowRock(); });
    attack->ThrowButton = throwButton->gameObject();
    player->ControlMenu = controlMenu->gameObject();

    // Where the map puts the player after a road: both sides default to the rig's own place.
    auto* spawnObject = GameObject::Create("PlayerSpawnPosition");
    auto* spawn = spawnObject->AddComponent<Rivadan::Gameplay::PlayerSpawnPosition>();
    // Each side gets an object of its own, so neither pointer is null on a map without spawn
    // points, and one side can be moved without the other.
    for (const char* side : {"KampungSpawnPos", "KotaSpawnPos"}) {
        auto* point = GameObject::Create(side, spawnObject->transform());
        point->transform()->SetPosition(position);
        point->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
        (std::string(side) == "KotaSpawnPos" ? spawn->KotaSpawnPos : spawn->KampungSpawnPos) =
            point->transform();
    }
    spawn->Player = player;

    // The other screen's emotes play on the third-person figure.
    if (ui.menus)
        for (EmoteUI* emotes : ui.menus->GetComponentsInChildren<EmoteUI>(true))
            emotes->ThirdPersonAnim = figureAnimator;

    // Ends the build only now that late references such as the control menu, the spawn's player
    // and the emotes' animator are in place. New wiring belongs above this line.
    scope.reset();
    rig.player = player;
    rig.interaction = manager;
    rig.spawn = spawn;
    return rig;
}

} // namespace content
