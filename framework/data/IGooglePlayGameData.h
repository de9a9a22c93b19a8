#pragma once

namespace Velkor::Data {

// Marks a record that also goes to the cloud save: GameData raises OnSavedGPGData for it.
class IGooglePlayGameData {
public:
    virtual ~IGooglePlayGameData() = default;
};

} // namespace Velkor::Data
