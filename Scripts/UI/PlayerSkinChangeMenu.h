#pragma once
// The outfit wardrobe: the owned outfits; applying one dresses the player and saves its key as
// UserData.CurrentSkin (through the skin controller).
#include "Scripts/ScriptableObjects/PlayerSkin.h"
#include "Scripts/UI/SkinWardrobe.h"

class PlayerSkinController;

class PlayerSkinChangeMenu : public SkinWardrobe<PlayerSkin> {
    ENGINE_TYPE(PlayerSkinChangeMenu)

public:
    engine::Handle<PlayerSkinController> player;

    void Start() override;

    const char* ScreenName() const override { return "outfit"; }
    void SyncOwned() override;
    std::vector<const PlayerSkin*> Owned() const override;
    const PlayerSkin* Current() const override;
    void Apply(const PlayerSkin* skin) override;
};
