#pragma once

namespace Velkor::Data {

// Marks a record that GameData registers in the Instance registry under its class name.
class IInstancedData {
public:
    virtual ~IInstancedData() = default;
};

} // namespace Velkor::Data
