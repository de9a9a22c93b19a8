#pragma once
// The player's profile.
#include "framework/data/BaseData.h"
#include "framework/data/IGooglePlayGameData.h"
#include "framework/data/IInstancedData.h"

#include <string>
#include <vector>

namespace Velkor::Data {

class UserData : public BaseData, public IGooglePlayGameData, public IInstancedData {
    ENGINE_TYPE(UserData)
public:
    std::string PlayerName = "Varad";
    std::vector<std::string> OwnedSkins = {"Default"};
    std::vector<std::string> OwnedBikes = {"Default"};
    std::vector<std::string> OwnedBoats = {"Default"};
    std::vector<std::string> OwnedApartments;
    std::string CurrentSkin = "Default";
    std::string CurrentBike = "Default";
    std::string CurrentBoat = "Default";
    ENGINE_SERIALIZABLE(UserData, PlayerName, OwnedSkins, OwnedBikes, OwnedBoats, OwnedApartments,
                        CurrentSkin, CurrentBike, CurrentBoat)
    // Twenty characters of up to four bytes, as the settings let a nickname be.
    ENGINE_FIELD_RANGES({"PlayerName", 0, 80})

    // Raised with PlayerName on every save, changed or not.
    engine::Event<const std::string&> OnPlayerNameChanged;

    UserData() {
        SetKey("UserData");
        SetName("User");
        // Added before the record set adds its relays, so it runs first on every save.
        OnDataSaved([this] { OnPlayerNameChanged.Invoke(PlayerName); });
    }
};

} // namespace Velkor::Data
