#pragma once
// Turns a record into its saved text and back.
#include "engine/data/Json.h"

#include <functional>
#include <string>

namespace Velkor::Data {

class BaseData;

struct Encoder {
    std::function<std::string(const BaseData&)> Encode;
    // Leaves the record as it was when the text cannot be read.
    std::function<engine::json::Result(const std::string& text, BaseData&)> Decode;

    bool Ready() const { return Encode && Decode; }

    // JSON through each record's own field table.
    static Encoder Json();
};

} // namespace Velkor::Data
