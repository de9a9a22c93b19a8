#pragma once
// The player's outfits: every outfit of the scene by key, the owned ones, and the worn one on
// the first-person and the third-person body, remembered in UserData.CurrentSkin.
//
// An outfit template (PlayerSkin.SkinObject) holds its two skinned meshes in its first child, or
// in its second when the first is the skeleton root "mixamorig:Hips". The first-person body
// wears the holder's first mesh when its name ends in "g", else the second; the third-person
// body wears both. Meshes are moved onto the bodies' skeletons by bone name (MoveMesh).
//
// A map start wears the saved outfit without saving (nothing changed); a saved key that names no
// outfit is kept as saved and the scene's default is worn. Only a chosen outfit (SetSkin) is saved. A
// template with fewer children than this needs is logged once and the bodies are left as they were.
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

class PlayerSkin;
namespace engine {
class Animator;
class SkinnedMeshRenderer;
} // namespace engine

class PlayerSkinController : public engine::Component {
    ENGINE_TYPE(PlayerSkinController)

public:
    engine::Handle<engine::Animator> ThirdPersonAnimator;
    engine::Handle<engine::Animator> FirstPersonAnimator;
    engine::Handle<engine::Transform> TPBody;
    engine::Handle<engine::Transform> FPBody;
    engine::Handle<engine::Transform> TPAnimRoot;
    engine::Handle<engine::Transform> FPAnimRoot;
    std::vector<const PlayerSkin*> SkinRefs;
    std::map<std::string, const PlayerSkin*> references;
    std::vector<const PlayerSkin*> OwnedSkins;
    const PlayerSkin* CurrentSkin = nullptr; // the scene's default until the save names another

    bool IsFatSkin() const;

    void Awake() override;
    void Start() override;

    const PlayerSkin* Ref(const std::string& skinKey) const;
    void SyncOwnedSkins();
    // Wears the outfit and saves its key.
    void SetSkin(const PlayerSkin* skin);

    // Puts the mesh's bone slots on the same-named active transforms under `rootBone`.
    static void MoveMesh(engine::SkinnedMeshRenderer* skin, engine::Transform* rootBone);

    // The outfit's mesh holder and the meshes a body takes from it; false (and one log line)
    // when the template is missing or has fewer children than that. Shared with PlayerDoll.
    struct Meshes {
        engine::GameObject* instance = nullptr; // the built template, to be thrown away
        engine::Transform* firstPerson = nullptr;
        engine::Transform* thirdPerson[2] = {nullptr, nullptr};
    };
    static bool BuildMeshes(const PlayerSkin* skin, Meshes& out);
    // Moves `mesh` under `body` with the local reset, onto `root`'s skeleton.
    static void Dress(engine::Transform* mesh, engine::Transform* body, engine::Transform* root);
    // Destroys the body's children (deferred) and hides them at once.
    static void Undress(engine::Transform* body);

private:
    void wear(const PlayerSkin* skin, bool save);
};
