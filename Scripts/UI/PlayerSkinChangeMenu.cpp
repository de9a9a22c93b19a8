/*
 * Passes wardrobe requests on to the PlayerSkinController and keeps no skins itself. Owned,
 * Current and Apply use only the stored handle; while it is empty they give an empty list, null
 * and no action.
 */
#include "Scripts/UI/PlayerSkinChangeMenu.h"

#include "Scripts/Controller/PlayerSkinController.h"
#include "framework/instance/Instance.h"

void PlayerSkinChangeMenu::Start() {
    player = Instance::Find<PlayerSkinController>();
}

void PlayerSkinChangeMenu::SyncOwned() {
    // Looks again in case Start found no controller or the one it found has gone.
    if (!player) player = Instance::Find<PlayerSkinController>();
    if (PlayerSkinController* p = player.Get()) p->SyncOwnedSkins();
}

std::vector<const PlayerSkin*> PlayerSkinChangeMenu::Owned() const {
    PlayerSkinController* p = player.Get();
    return p ? p->OwnedSkins : std::vector<const PlayerSkin*>{};
}

const PlayerSkin* PlayerSkinChangeMenu::Current() const {
    PlayerSkinController* p = player.Get();
    return p ? p->CurrentSkin : nullptr;
}

void PlayerSkinChangeMenu::Apply(const PlayerSkin* skin) {
    if (PlayerSkinController* p = player.Get()) p->SetSkin(skin);
}
