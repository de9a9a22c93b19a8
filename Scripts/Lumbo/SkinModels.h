#pragma once
// The skin models of the tanks and stalls come through the ponds' model lookup. Find answers
// before anything is built, so an object keeps the model it has when the new one is missing.
#include "Scripts/Lumbo/LumboModels.h"

#include <string>

namespace Rivadan::Lumbo {

struct SkinModels {
    static engine::Template Find(const std::string& name) {
        const auto& lookup = Rivadan::Ponds::LumboModels::Lookup;
        return lookup && !name.empty() ? lookup(name) : engine::Template{};
    }
};

} // namespace Rivadan::Lumbo
