#pragma once
// What the three wardrobes share: a list of the owned skins (slot: a button whose child 0 is the
// icon), a preview (child 0 the name, child 1 the icon, child 2 the apply button) of the skin
// picked, or of the one worn while nothing is, and applying the pick. Every rebuild clears the
// pick; applying with nothing picked (or the skin worn) does nothing. A skin worn that the
// catalogue no longer holds shows an empty preview rather than being read.
// Transcript: "wardrobe-show SCREEN N", "wardrobe-pick SCREEN KEY", "wardrobe-apply SCREEN KEY".
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/ui/MenuController.h"

#include <string>
#include <vector>

template <class Skin> class SkinWardrobe : public Velkor::UI::MenuController {
public:
    engine::Handle<engine::GameObject> Menu;
    engine::Handle<engine::Transform> SkinSlotContainer;
    engine::Template SkinSlotPrefab;
    engine::Handle<engine::Transform> SkinPreviewPanel;
    const Skin* CurrentSelectedSkin = nullptr;

    void Show() {
        SyncOwned();
        Open();
        GenerateSkinSlot();
        engine::Transcript::Write("wardrobe-show " + std::string(ScreenName()) + " " +
                                  std::to_string(Owned().size()));
    }
    void Close() override { MenuController::Close(); }

    void GenerateSkinSlot() {
        preview(Current());
        CurrentSelectedSkin = nullptr;
        showApply(false);
        engine::Transform* list = SkinSlotContainer.Get();
        if (!list) return;
        for (engine::Transform* old : list->children()) {
            old->gameObject()->SetActive(false);
            engine::Destroy(old->gameObject());
        }
        for (const Skin* skin : Owned()) {
            engine::GameObject* slot = engine::Instantiate(SkinSlotPrefab, list);
            if (!slot) continue;
            if (slot->transform()->childCount() > 0)
                if (auto* icon = slot->transform()
                                     ->GetChild(0)
                                     ->gameObject()
                                     ->template GetComponent<engine::ui::Image>())
                    icon->sprite = skin->Icon;
            if (auto* button = slot->template GetComponent<engine::ui::Button>())
                button->onClick.AddListener(this, [h = engine::Handle<SkinWardrobe>(this), skin] {
                    if (SkinWardrobe* self = h.Get()) self->Pick(skin);
                });
        }
    }
    void Pick(const Skin* skin) {
        CurrentSelectedSkin = skin;
        preview(skin);
        showApply(skin && skin != Current());
        if (skin) engine::Transcript::Write("wardrobe-pick " + std::string(ScreenName()) + " " + skin->Key);
    }
    void UseCurrentSkin() {
        const Skin* skin = CurrentSelectedSkin;
        if (!skin || skin == Current()) return;
        showApply(false);
        Apply(skin);
        engine::Transcript::Write("wardrobe-apply " + std::string(ScreenName()) + " " + skin->Key);
        GenerateSkinSlot();
    }

    virtual const char* ScreenName() const = 0;
    virtual void SyncOwned() = 0;
    virtual std::vector<const Skin*> Owned() const = 0;
    virtual const Skin* Current() const = 0;
    virtual void Apply(const Skin* skin) = 0;

private:
    engine::Transform* previewChild(int i) const {
        engine::Transform* p = SkinPreviewPanel.Get();
        return p && p->childCount() > i ? p->GetChild(i) : nullptr;
    }
    void preview(const Skin* skin) {
        if (engine::Transform* t = previewChild(0))
            if (auto* text = t->gameObject()->template GetComponent<engine::ui::Text>())
                text->text = skin ? skin->Name : std::string();
        if (engine::Transform* t = previewChild(1))
            if (auto* image = t->gameObject()->template GetComponent<engine::ui::Image>())
                image->sprite = skin ? skin->Icon : std::string();
    }
    void showApply(bool on) {
        if (engine::Transform* t = previewChild(2)) t->gameObject()->SetActive(on);
    }
};
