#pragma once
// Makes any object show a popup with a title, a message and an optional icon when used.
#include "Scripts/Manager/IInteractable.h"
#include "engine/scene/Component.h"

#include <string>

class InteractOpenMenu : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(InteractOpenMenu)

public:
    bool Interactable = true; // not read
    std::string Lable = "Buka";
    Rivadan::Interaction::InteractType Type = Rivadan::Interaction::InteractType::InteractObject;
    std::string Title;
    std::string Message;
    std::string Icon; // may be empty: a text popup

    std::string InteractLabel() const override { return Lable; }
    Rivadan::Interaction::InteractType InteractType() const override { return Type; }
    void Interact() override;
};
