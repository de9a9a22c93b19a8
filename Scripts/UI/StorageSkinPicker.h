#pragma once
// The storage skin picker shared by the site screens: one slot per stored unit of a skin kind,
// a preview of the current or the picked skin, and a "use" button that swaps the site's skin
// for the picked one (the replaced skin goes back into storage).
//
// An item is offered only when it carries the tag and is of the skin kind TSkin: a wrongly
// tagged item of another kind is never shown, never taken and so never lost.
//
// Authored parts: the slot template's root carries a Button and child 0 is the icon Image;
// the preview's child 0 is the name Text, child 1 the icon Image, child 2 the use button.
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/Storage/StorageMove.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/VelkorTransformExtension.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

#include <functional>
#include <string>

namespace Rivadan::UI {

template <class TSkin> class StorageSkinPicker {
public:
    engine::Handle<engine::Transform> SkinSlotContainer;
    engine::Template SkinSlotPrefab;
    engine::Handle<engine::Transform> SkinPreviewPanel;
    const TSkin* CurrentSelectedSkin = nullptr;
    std::string Tag;

    bool Offers(const InventoryItem* item) const {
        return item && item->HasTag(Tag) && dynamic_cast<const TSkin*>(item) != nullptr;
    }

    // Preview of the site's skin, nothing picked, one slot per offered unit in storage order.
    void Build(const engine::Object* owner, const InventoryItem* current) {
        preview(current);
        CurrentSelectedSkin = nullptr;
        engine::Transform* container = SkinSlotContainer.Get();
        if (!container) return;
        VelkorTransformExtension::ClearChild(container);
        showUse(false);
        Inventory* inventory = Instance::Find<Inventory>();
        if (!inventory) return;
        for (const auto& slot : inventory->Items()) {
            if (slot.IsEmpty() || !Offers(slot.Item)) continue;
            const TSkin* skin = dynamic_cast<const TSkin*>(slot.Item);
            for (int unit = 0; unit < slot.Count; ++unit) {
                engine::GameObject* made = engine::Instantiate(SkinSlotPrefab, container);
                if (!made) continue;
                if (made->transform()->childCount() > 0)
                    if (auto* icon = made->transform()->GetChild(0)->GetComponent<engine::ui::Image>())
                        icon->sprite = skin->Icon;
                if (auto* button = made->GetComponent<engine::ui::Button>()) {
                    button->onClick.RemoveAllListeners();
                    button->onClick.AddListener(owner, [this, skin] { Select(skin); });
                }
            }
        }
    }

    void Select(const TSkin* skin) {
        if (!skin) return;
        CurrentSelectedSkin = skin;
        preview(skin);
        showUse(true);
    }

    // Takes one unit of the picked skin and gives back the current one in one move (StorageMove):
    // when the storage cannot take the current one back, nothing changes. Then rebuilds and runs
    // after.
    void Use(const engine::Object* owner, std::function<const InventoryItem*()> current,
             std::function<void(const TSkin*)> setter, std::function<void()> after = {}) {
        showUse(false);
        const TSkin* picked = CurrentSelectedSkin;
        if (!Offers(picked)) return;
        engine::Handle<engine::Object> alive(owner);
        const InventoryItem* old = current ? current() : nullptr;
        StorageMove move;
        move.Take(picked, 1);
        if (old) move.Give(old, 1);
        const auto result = move.Other([] { return true; },
                                       [setter, picked] {
                                           if (setter) setter(picked);
                                       })
                                .Run("skin-" + Tag);
        if (result == StorageMove::Result::StorageRefused && old)
            Velkor::UI::MenuManager::Popup(Velkor::UI::PopupMenuType::Text, "Penuh", "Penyimpanan penuh!");
        if (result != StorageMove::Result::Done || !alive) return;
        Build(alive.Get(), current ? current() : nullptr);
        if (after) after();
    }

private:
    void preview(const InventoryItem* skin) {
        engine::Transform* panel = SkinPreviewPanel.Get();
        if (!panel) return;
        if (panel->childCount() > 0)
            if (auto* name = panel->GetChild(0)->GetComponent<engine::ui::Text>())
                name->text = skin ? skin->Name : std::string();
        if (panel->childCount() > 1)
            if (auto* icon = panel->GetChild(1)->GetComponent<engine::ui::Image>())
                icon->sprite = skin ? skin->Icon : std::string();
    }
    void showUse(bool shown) {
        engine::Transform* panel = SkinPreviewPanel.Get();
        if (panel && panel->childCount() > 2) panel->GetChild(2)->gameObject()->SetActive(shown);
    }
};

} // namespace Rivadan::UI
