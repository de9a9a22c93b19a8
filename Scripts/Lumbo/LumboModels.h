#pragma once
// The pond builds its border pieces, chairs, roofs and swimmers from the models that items
// name. Those models are made by the content layer, which installs this lookup at start-up;
// without it (or for an unknown name) the pond makes nothing for that piece and logs once.
#include "engine/data/AssetDatabase.h"
#include "engine/scene/Template.h"

#include <functional>
#include <string>

namespace Rivadan::Ponds {

struct LumboModels {
    static inline std::function<engine::Template(const std::string&)> Lookup;
    // Builds the named model under `parent`; null when no model of that name exists.
    static engine::GameObject* Instantiate(const engine::TemplateName& name, engine::Transform* parent);
};

} // namespace Rivadan::Ponds
