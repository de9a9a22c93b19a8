/*
 * Puts an outfit's meshes on the player's two bodies and keeps the worn and owned outfits in line
 * with the user record. Awake indexes the scene's outfits by key, which Start needs to turn saved
 * keys into outfits. Both the start and a later choice end in wear, which builds the templates,
 * clears the bodies and moves the new meshes over.
 */
#include "Scripts/Controller/PlayerSkinController.h"

#include "Scripts/Data/UserData.h"
#include "Scripts/Lumbo/LumboModels.h"
#include "Scripts/ScriptableObjects/PlayerSkin.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"

#include <set>

using namespace engine;

bool PlayerSkinController::IsFatSkin() const {
    return CurrentSkin && CurrentSkin->Type == SkinType::Fat;
}

void PlayerSkinController::Awake() {
    // Of two outfits with the same key, the later one in SkinRefs wins.
    references.clear();
    for (const PlayerSkin* s : SkinRefs)
        if (s) references[s->Key] = s;
    Instance::Set(this);
}

void PlayerSkinController::Start() {
    Instance::Get<Velkor::Data::UserData>([this](Velkor::Data::UserData* user) {
        if (!user) return;
        OwnedSkins.clear();
        // An owned key with no outfit in this scene is left out of the list, while the record
        // keeps it.
        for (const std::string& key : user->OwnedSkins)
            if (const PlayerSkin* s = Ref(key)) OwnedSkins.push_back(s);
        if (const PlayerSkin* s = Ref(user->CurrentSkin))
            CurrentSkin = s;
        else
            Log::Warning("PlayerSkinController: saved outfit '" + user->CurrentSkin +
                         "' is not in this scene; wearing the default, the save keeps its key");
    });
    if (auto* a = FirstPersonAnimator.Get()) a->SetEnabled(false);
    // The handle is checked again because the controller may be gone by the next frame. The
    // animator comes back on after the outfit is worn, so Rebind runs with the new meshes in
    // place.
    Delay::NextFrame(this, [h = Handle<PlayerSkinController>(this)] {
        PlayerSkinController* self = h.Get();
        if (!self) return;
        // The saved outfit (or, for an unknown key, the default) is worn without saving: the
        // record is unchanged, and an unknown key is never written over.
        self->wear(self->CurrentSkin, false);
        if (auto* a = self->FirstPersonAnimator.Get()) {
            a->SetEnabled(true);
            a->Rebind();
        }
    });
}

const PlayerSkin* PlayerSkinController::Ref(const std::string& skinKey) const {
    auto it = references.find(skinKey);
    return it == references.end() ? nullptr : it->second;
}

void PlayerSkinController::SyncOwnedSkins() {
    OwnedSkins.clear();
    auto* user = Instance::Find<Velkor::Data::UserData>();
    if (!user) return;
    for (const std::string& key : user->OwnedSkins)
        if (const PlayerSkin* s = Ref(key)) OwnedSkins.push_back(s);
}

void PlayerSkinController::SetSkin(const PlayerSkin* skin) {
    wear(skin, true);
}

// Both templates are built before anything on the player changes, so a failure leaves the bodies,
// CurrentSkin and the save untouched. A null outfit is ignored.
void PlayerSkinController::wear(const PlayerSkin* skin, bool save) {
    if (!skin) return;
    // Dress moves meshes out of their template and a mesh has one parent, so each body needs its
    // own copy.
    Meshes tp, fp;
    if (!BuildMeshes(skin, tp) || !BuildMeshes(skin, fp)) {
        for (GameObject* g : {tp.instance, fp.instance})
            if (g) Destroy(g);
        return;
    }
    CurrentSkin = skin;
    if (save)
        if (auto* user = Instance::Find<Velkor::Data::UserData>()) {
            user->CurrentSkin = skin->Key;
            user->Save();
        }
    Animator* tpAnim = ThirdPersonAnimator.Get();
    if (tpAnim) tpAnim->SetFloat("IsFat", skin->Type == SkinType::Fat ? 1.f : 0.f);
    Transform* tpBody = TPBody.Get();
    Transform* fpBody = FPBody.Get();
    // Clearing must come before dressing, since Undress removes every child of the body, new
    // meshes included.
    Undress(tpBody);
    Undress(fpBody);
    if (fpBody) Dress(fp.firstPerson, fpBody, FPAnimRoot.Get());
    if (tpBody)
        for (Transform* mesh : tp.thirdPerson)
            Dress(mesh, tpBody, TPAnimRoot.Get());
    // The worn meshes have left the templates by now; what remains goes with them, such as the
    // mesh the first-person body does not use.
    Destroy(tp.instance);
    Destroy(fp.instance);
    if (tpAnim) {
        tpAnim->SetEnabled(false);
        Delay::NextFrame(this, [a = Handle<Animator>(tpAnim)] {
            if (Animator* anim = a.Get()) {
                anim->SetEnabled(true);
                anim->Rebind();
            }
        });
    }
}

// On failure out.instance may still hold a hidden template, which the caller has to destroy.
bool PlayerSkinController::BuildMeshes(const PlayerSkin* skin, Meshes& out) {
    static std::set<std::string> warned;
    auto fail = [&](const std::string& why) {
        // The set is keyed by outfit and reason together, so one outfit can log two different
        // faults but the same one only once.
        if (warned.insert(skin->Key + why).second)
            Log::Warning("PlayerSkin '" + skin->Key + "': " + why + "; the body keeps its outfit");
        if (out.instance) out.instance->SetActive(false);
        return false;
    };
    out.instance = Rivadan::Ponds::LumboModels::Instantiate(skin->SkinObject, nullptr);
    if (!out.instance) return fail("no template '" + skin->SkinObject.name + "'");
    Transform* root = out.instance->transform();
    if (root->childCount() < 1) return fail("template has no children");
    // With the children "mixamorig:Hips" and a holder, the index is 1 and at least two children
    // are needed; with the holder first, it is 0 and one is enough.
    int holderIndex = root->GetChild(0)->gameObject()->name() == "mixamorig:Hips" ? 1 : 0;
    if (root->childCount() <= holderIndex) return fail("template has no mesh holder");
    Transform* holder = root->GetChild(holderIndex);
    if (holder->childCount() < 2) return fail("mesh holder has fewer than two meshes");
    Transform* first = holder->GetChild(0);
    const std::string& name = first->gameObject()->name();
    out.firstPerson = !name.empty() && name.back() == 'g' ? first : holder->GetChild(1);
    out.thirdPerson[0] = first;
    out.thirdPerson[1] = holder->GetChild(1);
    out.instance->SetActive(false);
    return true;
}

void PlayerSkinController::Dress(Transform* mesh, Transform* body, Transform* root) {
    if (!mesh || !body) return;
    // The parent is set without keeping the world pose, and the local reset then places the mesh
    // exactly on the body's origin.
    mesh->SetParent(body, false);
    mesh->SetLocalPosition({});
    mesh->SetLocalRotation(Quaternion::identity());
    mesh->SetLocalScale({1, 1, 1});
    if (auto* r = mesh->gameObject()->GetComponent<SkinnedMeshRenderer>()) MoveMesh(r, root);
}

void PlayerSkinController::Undress(Transform* body) {
    if (!body) return;
    for (Transform* child : body->children()) {
        child->gameObject()->SetActive(false);
        Destroy(child->gameObject());
    }
}

void PlayerSkinController::MoveMesh(SkinnedMeshRenderer* skin, Transform* rootBone) {
    if (!skin || !rootBone) return;
    // Bones of a body that is hidden right now count too (the third-person body is inactive at
    // a first-person map start); a missing name leaves its slot empty.
    skin->RebindTo(rootBone, true);
}
