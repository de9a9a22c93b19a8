#pragma once
// The models that skin items name are built by the content layer; it installs the lookup here so
// the pond objects can swap their looks. Without a lookup (or for an unknown name) the object
// keeps the model it was built with.
#include "engine/scene/Template.h"

#include <functional>
#include <string>

namespace Rivadan::Lumbo {

struct SkinModels {
    static inline std::function<engine::Template(const std::string&)> Lookup;
    static engine::Template Find(const std::string& name) {
        return Lookup && !name.empty() ? Lookup(name) : engine::Template{};
    }
};

} // namespace Rivadan::Lumbo
