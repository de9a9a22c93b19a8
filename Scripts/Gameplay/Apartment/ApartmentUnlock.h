#pragma once
// The sign in front of an apartment for sale: using it offers the apartment for money. Once
// `UserData.OwnedApartments` holds `Key`, every collider of the apartment is on and the sign
// (with its colliders) is hidden; until then the apartment's colliders are off, so it cannot be
// entered. A purchase asks for ownership first: a second sign of an apartment already owned
// opens it without asking for money again. Transcript: "apartment-buy KEY price N",
// "apartment-owned KEY", "apartment-buy-failed KEY price N".
#include "Scripts/Manager/IInteractable.h"
#include "engine/scene/Component.h"

#include <string>

namespace Velkor::Data {
class UserData;
}

class ApartmentUnlock : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(ApartmentUnlock)

public:
    std::string Key;
    std::string Name;
    int Price = 0;
    std::string Label = "Beli Unit";
    std::string Icon;
    engine::Handle<engine::GameObject> Apartment;
    Velkor::Data::UserData* Data = nullptr; // the record set's, alive for the whole run

    void Start() override;

    std::string InteractLabel() const override { return Label; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::InteractObject;
    }
    void Interact() override;
    // "Beli" in the offer: true once the apartment is the player's.
    bool Buy();
    bool Owned() const;

private:
    void open();
    void setApartmentColliders(bool on);
};
