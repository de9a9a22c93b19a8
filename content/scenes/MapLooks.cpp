/*
 * Makes the parts of a map that change with the hour, the weather or the player's sleep, and wires
 * them to the game components that run them. One lamp material lives in a static slot: it is
 * emptied when a map build begins, handed to the lamp and window pieces as they are made, and
 * given to the day clock, which therefore reaches all of them through one object. The clock
 * returned by BuildDayNight is then passed to the fireworks show and the wall clocks as their time
 * source. Sounds are computed from formulas and cached by name, so a later map reuses them.
 */
#include "content/scenes/MapLooks.h"

#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/PlayerDoll.h"
#include "Scripts/Gameplay/Bed.h"
#include "Scripts/Gameplay/Clock.h"
#include "Scripts/Gameplay/DailyFireworks.h"
#include "Scripts/Gameplay/DayNightSystem.h"
#include "Scripts/Gameplay/Fireworks.h"
#include "Scripts/Gameplay/GameSound.h"
#include "Scripts/Gameplay/Rain.h"
#include "Scripts/UI/SettingsMenu.h"
#include "content/characters/HumanoidTemplate.h"
#include "content/player/PlayerRig.h"
#include "content/player/PlayerSkins.h"
#include "content/scenes/MapPieces.h"
#include "content/ui/SceneUi.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

#include <cmath>

namespace content {

using namespace engine;

namespace {

// Returned by reference so that BeginMapMaterials can empty the slot and MapLampMaterial can
// refill it.
std::shared_ptr<Material>& lampSlot() {
    static std::shared_ptr<Material> lamp;
    return lamp;
}

// A sky picture: a column from the zenith colour at the top to the horizon colour at the bottom.
std::shared_ptr<Material> skyPicture(const std::string& name, Color top, Color horizon) {
    // Dividing by Rows - 1 makes both end colours exact: row 0 is `top` (0/7) and row 7 is
    // `horizon` (7/7). The material refers to the picture by name only, so the registered name and
    // the "_Tex" name must stay the same.
    constexpr int Rows = 8;
    Image img(1, Rows);
    for (int y = 0; y < Rows; ++y)
        img.Set(0, y, ToRgba8(Color::Lerp(top, horizon, static_cast<float>(y) / (Rows - 1))));
    TextureLibrary::Register(name, std::move(img));
    auto m = std::make_shared<Material>();
    m->name = name;
    m->SetTexture("_Tex", name);
    return m;
}

// Tints channel by channel and keeps the alpha of `a`; the tint's own alpha is ignored.
Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a};
}

// Gives the piece a copy of its own material as a shared one and returns it, so later changes
// through the returned pointer show on the piece. A null piece, or one without a MeshRenderer,
// gives null, and callers must check for it.
std::shared_ptr<Material> shareMaterial(GameObject* piece) {
    auto* r = piece ? piece->GetComponent<MeshRenderer>() : nullptr;
    if (!r) return nullptr;
    auto m = std::make_shared<Material>(r->material());
    r->SetSharedMaterial(m);
    return m;
}

// Stand-in sounds made of noise and tones, made once a run. A tiny generator of our own keeps
// them the same on every machine.
struct Noise {
    // The unsigned state wraps at 32 bits by design. The top 24 bits, which a float holds exactly,
    // are divided by 2^23 and shifted down by 1, so values run from -1 up to just below 1. Each
    // clip starts a fresh generator from the same seed.
    uint32_t state = 0x9E3779B9u;
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.f - 1.f;
    }
};

// The name is the cache key: if a clip of that name exists, `sample` is not run at all, so two
// different sounds must not share a name. `sample` is a plain function pointer, so the lambdas
// passed in cannot capture anything. Two seconds at this rate come to 44100 mono samples.
std::shared_ptr<const AudioClip> clip(const char* name, float seconds, float (*sample)(float t, Noise& n)) {
    if (auto existing = AudioClip::Get(name)) return existing;
    constexpr int Rate = 22050;
    Noise n;
    std::vector<float> samples(static_cast<std::size_t>(seconds * Rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = sample(static_cast<float>(i) / Rate, n);
    return AudioClip::Register(AudioClip(name, std::move(samples), Rate, 1));
}

std::shared_ptr<const AudioClip> rainClip() {
    // Soft noise with a slow swell; it loops, so both ends are equally quiet-loud.
    return clip("Rain", 2.f, [](float t, Noise& n) {
        // The low-pass memory has to outlive each call, and a lambda without captures can only
        // keep it in a static. Every sample moves it 35% of the way towards the new noise value,
        // which takes the hiss out.
        static float low = 0;
        low += (n.next() - low) * 0.35f;
        // The sine completes one full turn in the clip's 2 seconds: the gain is 0.45 at the start,
        // 0.55 at 0.5 s, 0.35 at 1.5 s and 0.45 again at the end. Another clip length needs
        // another sine period, or the loop point will jump.
        return low * (0.45f + 0.1f * std::sin(t * Mathf::PI));
    });
}

std::shared_ptr<const AudioClip> launchClip() {
    // A rising whistle.
    return clip("FireworkLaunch", 1.1f, [](float t, Noise& n) {
        // Since `f` itself grows with t, the phase holds 1400 t², and the pitch heard climbs twice
        // as fast as `f`: from 700 Hz to about 3780 Hz at 1.1 s. The fade below divides by the
        // same 1.1 as the clip length, so the whistle ends at silence; change both together.
        const float f = 700.f + 1400.f * t;
        return (0.25f * std::sin(2.f * Mathf::PI * f * t) + 0.08f * n.next()) * (1.f - t / 1.1f);
    });
}

// By the end of the 1.4 s the decay is down to exp(-5.6), about 0.004, so the clip stops without
// an audible cut.
std::shared_ptr<const AudioClip> bangClip() {
    // A crack that rumbles away.
    return clip("FireworkBang", 1.4f, [](float t, Noise& n) { return 0.9f * n.next() * std::exp(-t * 4.f); });
}

// Play on awake is off, so adding a source makes no sound until something plays it.
AudioSource* soundSource(GameObject* g, const std::shared_ptr<const AudioClip>& c, bool loop, float spatial) {
    auto* a = g->AddComponent<AudioSource>();
    a->SetClip(c);
    a->SetLoop(loop);
    a->SetPlayOnAwake(false);
    a->SetSpatialBlend(spatial);
    a->SetMaxDistance(120.f);
    return a;
}

// A sound effect of the map that follows the sound volume setting.
AudioSource* effectSource(GameObject* g, const std::shared_ptr<const AudioClip>& c, float spatial) {
    // The follower sits on the same object as its source and is pointed at it explicitly.
    AudioSource* a = soundSource(g, c, false, spatial);
    auto* follow = g->AddComponent<Rivadan::Gameplay::GameSound>();
    follow->Type = Rivadan::Gameplay::GameSound::SoundType::Sound;
    follow->Audio = a;
    return a;
}

} // namespace

void BeginMapMaterials() {
    // Drops only the slot's own reference; pieces that already use the old material keep it alive.
    // This must run before the first lamp or window of a map is made, or those pieces would hold a
    // different material from the one the clock recolours.
    lampSlot().reset();
}

const std::shared_ptr<Material>& MapLampMaterial() {
    auto& lamp = lampSlot();
    if (!lamp) {
        // Starts in the dark window colour, the same one the morning and noon looks use for unlit
        // lamps.
        lamp = std::make_shared<Material>(palette::Window);
        lamp->name = "Lamps";
    }
    return lamp;
}

DayNightSystem* BuildDayNight(GameObject* ground, GameObject* backdrop) {
    // The base colours are read here, before any look is applied, and each period's colour is
    // derived from them. Without a usable piece the palette greens stand in as base colours.
    auto groundMat = shareMaterial(ground);
    auto backdropMat = shareMaterial(backdrop);
    const Color groundColor = groundMat ? groundMat->color() : palette::Grass;
    const Color backdropColor = backdropMat ? backdropMat->color() : palette::DarkGrass;
    RenderSettings::fog = true;

    auto* dns = GameObject::Create("DayNight")->AddComponent<DayNightSystem>();
    dns->OneDayDuration = MapDayLength;
    dns->TimeChangeDuration = 3.f;
    dns->Mats = {groundMat};
    dns->BackgroundMaterial = backdropMat;
    dns->LampMats = {MapLampMaterial()};
    dns->LerpSkyMat = std::make_shared<Material>();
    dns->LerpSkyMat->name = "LerpSky";
    // The sun is looked up by object name, so it must exist in the world before this call;
    // otherwise the clock's Sun is left unset here.
    if (GameObject* sun = World::Current().Find("Sun")) dns->Sun = sun->GetComponent<Light>();

    // The table rows below fill these fields by position, so a field that is moved or inserted
    // here must be moved or inserted in all four rows.
    struct Look {
        const char* sky;
        Color top, horizon, fog;
        Vector2 fogRange;
        Color tint;
        Vector3 sunEuler;
        Color sun, ambient, lamp;
    };
    const Color unlit = palette::Window;
    // The lamps glow at night: a colour above 1 that the dim night light brings back in range.
    const Color glowing{5.5f, 4.4f, 2.0f, 1};
    const Look looks[4] = {
        {"sky-morning",
         {0.46f, 0.64f, 0.88f, 1},
         {0.99f, 0.82f, 0.64f, 1},
         {0.93f, 0.84f, 0.76f, 1},
         {40, 300},
         {1.0f, 0.96f, 0.88f, 1},
         {14, -70, 0},
         {1.0f, 0.80f, 0.58f, 1},
         {0.32f, 0.30f, 0.32f, 1},
         unlit},
        {"sky-noon",
         {0.22f, 0.48f, 0.90f, 1},
         {0.64f, 0.82f, 0.96f, 1},
         {0.72f, 0.84f, 0.96f, 1},
         {90, 450},
         {1, 1, 1, 1},
         {62, -30, 0},
         {1.0f, 0.98f, 0.92f, 1},
         {0.24f, 0.26f, 0.30f, 1},
         unlit},
        {"sky-afternoon",
         {0.30f, 0.28f, 0.55f, 1},
         {0.99f, 0.55f, 0.28f, 1},
         {0.88f, 0.56f, 0.38f, 1},
         {35, 260},
         {1.0f, 0.80f, 0.66f, 1},
         {9, 70, 0},
         {1.0f, 0.55f, 0.30f, 1},
         {0.30f, 0.22f, 0.24f, 1},
         {1.6f, 1.3f, 0.7f, 1}},
        {"sky-night",
         {0.01f, 0.02f, 0.07f, 1},
         {0.07f, 0.10f, 0.22f, 1},
         {0.05f, 0.07f, 0.15f, 1},
         {15, 170},
         {0.55f, 0.62f, 0.85f, 1},
         {50, 160, 0},
         {0.22f, 0.28f, 0.46f, 1},
         {0.10f, 0.12f, 0.20f, 1},
         glowing},
    };
    // Same order as the rows of `looks`; the loop pairs them by index alone.
    DayNightSystem::WorldTimeProfile* profiles[4] = {&dns->MorningProfile, &dns->NoonProfile,
                                                     &dns->AfterNoonProfile, &dns->NightProfile};
    for (int i = 0; i < 4; ++i) {
        const Look& l = looks[i];
        DayNightSystem::Theme theme;
        theme.Skybox = skyPicture(l.sky, l.top, l.horizon);
        theme.FogAttenuatuion = l.fogRange;
        theme.FogColor = l.fog;
        // With the Grass ground (0.42, 0.62, 0.28) the night tint gives about (0.23, 0.38, 0.24),
        // while the noon tint of 1 leaves the colour as it is.
        theme.MatColor = times(groundColor, l.tint);
        theme.BackgroundColor = times(backdropColor, l.tint);
        theme.SunEuler = l.sunEuler;
        theme.SunColor = l.sun;
        theme.AmbientColor = l.ambient;
        theme.LampColor = l.lamp;
        profiles[i]->Themes.push_back(std::move(theme));
    }
    return dns;
}

// The rain object is switched off before anything is added, so it starts hidden along with its
// effect and sound children.
Rain* BuildRain(const SceneUi& ui, const PlayerRig& rig) {
    GameObject* g = GameObject::Create("Rain");
    g->SetActive(false);
    auto* rain = g->AddComponent<Rain>();
    GameObject* fxObject = GameObject::Create("RainFX", g->transform());
    // Falls straight down from a sheet over the player.
    fxObject->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* fx = fxObject->AddComponent<ParticleSystem>();
    fx->playOnAwake = false;
    fx->looping = true;
    fx->shape = ParticleShape::Box;
    fx->shapeBox = {26, 26, 0.5f};
    fx->startSpeed = 16.f;
    fx->startLifetime = 0.85f;
    fx->startSize = 0.05f;
    fx->startColor = {0.70f, 0.77f, 0.90f, 0.6f};
    fx->velocityStretch = 0.035f; // streaks of about half a metre
    fx->maxParticles = 2000;
    // 2300 drops a second living 0.85 s make about 1955 alive at once, just under the cap of 2000.
    // A higher rate or a longer life needs a higher cap, or the rain will thin out.
    fx->emissionRate = 2300.f;
    // World space lets drops already falling keep their course when the player, who carries the
    // emitter, moves or turns.
    fx->simulationSpace = ParticleSimulationSpace::World;
    rain->RainFX = fx;
    rain->RainSound = soundSource(GameObject::Create("RainSound", g->transform()), rainClip(), true, 0.f);
    if (PlayerController* player = rig.player) {
        // The rig's own start would hang it there too; the rig is made before its rain.
        player->RainFX = g;
        g->transform()->SetParent(player->transform());
        // Set after the parent, so the height counts from the player. With no player in the rig
        // the rain stays at the world's root.
        g->transform()->SetLocalPosition({0, rain->Height, 0});
    }
    // The search includes inactive objects, because the settings page may be closed while the map
    // is built.
    if (ui.menus)
        if (auto* settings = ui.menus->gameObject()->GetComponentInChildren<SettingsMenu>(true))
            settings->RainFX = rain;
    return rain;
}

// Launchers are numbered from 0 in list order, their points are local to the show's group, and the
// show keeps them in that same order.
DailyFireworks* BuildFireworks(Transform* parent, DayNightSystem* timer,
                               std::initializer_list<Vector3> launchers) {
    auto* show = Group("Fireworks", parent)->AddComponent<DailyFireworks>();
    show->WorldTime = timer;
    int n = 0;
    for (Vector3 at : launchers) {
        GameObject* g = Group("Launcher" + std::to_string(n++), show->transform(), at);
        Piece(PrimitiveType::Cube, "Crate", g->transform(), {0, 0.3f, 0}, {0.7f, 0.6f, 0.7f},
              palette::TileRoof, Nav::Block, false);
        // The probe offers what it finds on the collider's own object: the launcher.
        auto* box = g->AddComponent<BoxCollider>();
        // Spans from the ground to a height of 1, around the crate and nearly all of the tubes,
        // which have no colliders of their own.
        box->center = {0, 0.5f, 0};
        box->size = {0.7f, 1.0f, 0.7f};
        // Two by two: i % 2 picks the x side and i / 2 the z side, so tube 2 stands at (-0.15,
        // 0.15). The odd tubes are yellow.
        for (int i = 0; i < 4; ++i)
            Piece(PrimitiveType::Cylinder, "Tube", g->transform(),
                  {-0.15f + 0.3f * (i % 2), 0.8f, -0.15f + 0.3f * (i / 2)}, {0.12f, 0.25f, 0.12f},
                  i % 2 ? palette::StallYellow : palette::White, Nav::None, false);
        auto* launcher = g->AddComponent<Fireworks>();
        // The -90 about x points the emitter straight up, the reverse of the rain's 90.
        GameObject* rocket = Group("FireworkFX", g->transform(), {0, 1.1f, 0}, {-90, 0, 0});
        auto* fx = rocket->AddComponent<ParticleSystem>();
        fx->playOnAwake = false;
        fx->looping = false;
        // A zero rate means no steady stream; the effect is left for the launcher to fire.
        fx->emissionRate = 0;
        fx->shape = ParticleShape::Cone;
        fx->shapeAngle = 4.f;
        fx->shapeRadius = 0.05f;
        fx->startSpeed = 28.f;
        fx->startLifetime = 1.5f;
        fx->gravityModifier = 0.4f;
        fx->startSize = 0.35f;
        fx->startColor = {1.0f, 0.85f, 0.55f, 1};
        fx->maxParticles = 16;
        fx->simulationSpace = ParticleSimulationSpace::World;
        launcher->FireworkFX = fx;
        launcher->FireworkSound = effectSource(rocket, launchClip(), 0.6f);
        // The burst sits 28.9 above the rocket's muzzle. At a speed of 28 the rocket needs a
        // little over a second to get there, which is within its 1.5 s life; keep height, speed
        // and life in step.
        GameObject* sparksObject = Group("BurstFX", g->transform(), {0, 30, 0});
        auto* sparks = sparksObject->AddComponent<ParticleSystem>();
        sparks->playOnAwake = false;
        sparks->looping = false;
        sparks->emissionRate = 0;
        sparks->shape = ParticleShape::Sphere;
        sparks->shapeRadius = 0.3f;
        sparks->startSpeed = 9.f;
        sparks->startLifetime = 1.6f;
        sparks->gravityModifier = 0.15f;
        sparks->startSize = 0.5f;
        sparks->maxParticles = 600;
        sparks->simulationSpace = ParticleSimulationSpace::World;
        launcher->BurstFX = sparks;
        launcher->BurstSound = effectSource(sparksObject, bangClip(), 0.4f);
        show->Fireworks.emplace_back(launcher);
    }
    return show;
}

// Only the frame cuts the navigation mesh, and none of the pieces has a collider: the single box
// on the bed's root serves for all of them.
Bed* BuildBed(const std::string& name, Transform* parent, Vector3 position, float yaw) {
    GameObject* g = Group(name, parent, position, {0, yaw, 0});
    Transform* t = g->transform();
    Piece(PrimitiveType::Cube, "Frame", t, {0, 0.25f, 0}, {1.3f, 0.3f, 2.2f}, palette::DarkWood, Nav::Block,
          false);
    Piece(PrimitiveType::Cube, "Headboard", t, {0, 0.65f, 1.08f}, {1.3f, 0.9f, 0.08f}, palette::DarkWood,
          Nav::None, false);
    Piece(PrimitiveType::Cube, "Mattress", t, {0, 0.47f, -0.05f}, {1.2f, 0.16f, 2.05f}, palette::White,
          Nav::None, false);
    Piece(PrimitiveType::Cube, "Pillow", t, {0, 0.6f, 0.8f}, {0.8f, 0.12f, 0.35f}, {0.85f, 0.9f, 0.98f, 1},
          Nav::None, false);
    auto* bed = g->AddComponent<Bed>();
    // The probe finds the bed by its box.
    auto* box = g->AddComponent<BoxCollider>();
    box->center = {0, 0.4f, 0};
    box->size = {1.3f, 0.8f, 2.2f};

    // The player's doll lying on its back, head on the pillow.
    if (PlayerDoll* doll = BuildPlayerDoll("Doll", t)) {
        // The doll's origin goes near the foot end, just above the mattress top at 0.55. Turning
        // -90 about x lays it on its back, and the 180 about y swings its head round to the pillow
        // at +z.
        doll->transform()->SetLocalPosition({0, 0.71f, -0.9f});
        doll->transform()->SetLocalEulerAngles({-90, 180, 0});
        bed->Anim = doll->ThirdPersonAnimator;
        bed->Doll = doll;
    }

    // Looks down from the foot end on the +x side; the line of sight meets the mattress near the
    // middle of the bed.
    GameObject* camera = Group("BedCamera", t, {1.6f, 2.6f, -1.6f}, {42, -40, 0});
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->clearFlags = CameraClearFlags::Skybox;
    cam->fieldOfView = 55.f;
    cam->nearClipPlane = 0.1f;
    camera->SetTag(engine::Camera::MainCameraTag);
    bed->Camera = camera;

    GameObject* fxObject = Group("SleepFX", t, {0, 1.2f, 0.75f}, {-90, 0, 0});
    auto* fx = fxObject->AddComponent<ParticleSystem>();
    fx->playOnAwake = false;
    fx->looping = true;
    // 1.5 a second living 2.5 s keeps about four particles in the air, well below the cap of 12.
    fx->emissionRate = 1.5f;
    fx->shapeAngle = 15.f;
    fx->shapeRadius = 0.1f;
    fx->startSpeed = 0.4f;
    fx->startLifetime = 2.5f;
    fx->startSize = 0.18f;
    fx->startColor = {0.85f, 0.9f, 1.0f, 0.9f};
    fx->maxParticles = 12;
    bed->SleepFX = fx;
    // The frame is 0.65 wide on this side, so the spot is 0.65 clear of it; the yaw of 90 turns
    // the player towards the bed.
    bed->PlayerSpawnPoint = Group("WakeSpot", t, {-1.3f, 0, 0}, {0, 90, 0})->transform();
    return bed;
}

// The parts are layered along z so that none cut into each other: the face ends at 0.08, the ticks
// at 0.10, the hour hand at 0.12 and the minute hand at 0.14.
Clock* BuildWallClock(const std::string& name, Transform* parent, Vector3 position, float yaw,
                      DayNightSystem* timer) {
    // The clock's own +z looks at the viewer: seen from there, a turn about +z runs clockwise.
    GameObject* g = Group(name, parent, position, {0, yaw + 180.f, 0});
    Transform* t = g->transform();
    Piece(PrimitiveType::Cylinder, "Rim", t, {0, 0, 0}, {1.3f, 0.05f, 1.3f}, palette::DarkWood, Nav::None,
          false, {90, 0, 0});
    Piece(PrimitiveType::Cylinder, "Face", t, {0, 0, 0.03f}, {1.15f, 0.05f, 1.15f}, palette::White, Nav::None,
          false, {90, 0, 0});
    for (int i = 0; i < 12; ++i) {
        // Each tick is placed on the circle and turned by the same angle, so its length lies along
        // the radius: tick 3 goes to (0.47, 0) turned by -90. Every third tick is the long one.
        const float a = static_cast<float>(i) * 30.f * Mathf::Deg2Rad;
        const float len = i % 3 ? 0.05f : 0.12f;
        Piece(PrimitiveType::Cube, "Tick", t, {std::sin(a) * 0.47f, std::cos(a) * 0.47f, 0.09f},
              {0.05f, len, 0.02f}, palette::Asphalt, Nav::None, false, {0, 0, -static_cast<float>(i) * 30.f});
    }
    // The blade is moved up by half its length inside a pivot at the clock's centre, so turning
    // the returned pivot sweeps the hand about its end, not its middle.
    auto hand = [&](const char* handName, float length, float width, float z, Color c) {
        Transform* pivot = Group(handName, t, {0, 0, z})->transform();
        Piece(PrimitiveType::Cube, "Blade", pivot, {0, length / 2, 0}, {width, length, 0.02f}, c, Nav::None,
              false);
        return pivot;
    };
    auto* clock = g->AddComponent<Clock>();
    clock->GameTimer = timer;
    clock->HourArrow = hand("HourArrow", 0.28f, 0.07f, 0.11f, palette::Asphalt);
    clock->MinuteArrow = hand("MinuteArrow", 0.42f, 0.04f, 0.13f, palette::TileRoof);
    return clock;
}

} // namespace content
