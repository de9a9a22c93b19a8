#pragma once
// "Buang Sampah": opens the storage to throw a whole stack away, after a confirmation that also
// warns when the stack is a quest object. The confirmed slot is checked again before the take
// (a stack that changed meanwhile is left alone), and a take that fails says so.
//
// Transcript: "trash KEY COUNT" when thrown, "trash-refused KEY REASON".
#include "Scripts/Manager/IInteractable.h"
#include "engine/scene/Component.h"

#include <string>

struct StorageClickedItemInfo;

class TrashCan : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(TrashCan)

public:
    std::string InteractLabel() const override { return "Buang Sampah"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::InteractObject;
    }
    void Interact() override;

    // The confirmation for a clicked slot; the throw itself once confirmed.
    static void Confirm(const StorageClickedItemInfo& clicked);
    static bool Throw(const StorageClickedItemInfo& clicked);

    static constexpr const char* QuestWarning =
        "Membuang Item ini dapat berpengaruh pada misi anda, jika anda tidak bisa melanjutkan misi, silahkan "
        "buka ulang game.";
};
