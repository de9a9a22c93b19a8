#pragma once
// Makes any object usable without code of its own: a press raises OnInteract, which the scene
// wires (LoadMap is there for it). Transcript: "interact-do NAME".
#include "Scripts/Manager/IInteractable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

class InteractDoSomething : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(InteractDoSomething)

public:
    bool Interactable = true; // not read
    std::string Lable = "Buka";
    Rivadan::Interaction::InteractType Type = Rivadan::Interaction::InteractType::InteractObject;
    engine::Event<> OnInteract;

    std::string InteractLabel() const override { return Lable; }
    Rivadan::Interaction::InteractType InteractType() const override { return Type; }
    void Interact() override;

    void LoadMap(const std::string& MapName);
};
