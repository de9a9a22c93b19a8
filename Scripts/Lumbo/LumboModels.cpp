/*
 * Turns a model name into a built object through the installed lookup, or into null when the name
 * is empty or finds nothing.
 */
#include "Scripts/Lumbo/LumboModels.h"

#include "engine/core/Log.h"

#include <set>

namespace Rivadan::Ponds {

engine::GameObject* LumboModels::Instantiate(const engine::TemplateName& name, engine::Transform* parent) {
    if (name.empty()) return nullptr;
    engine::Template t = Lookup ? Lookup(name.name) : engine::Template{};
    if (!t) {
        static std::set<std::string> warned;
        // The insert succeeds only the first time, so repeated rebuilds log a missing name once.
        if (warned.insert(name.name).second)
            engine::Log::Warning("Lumbo: no model named '" + name.name + "'");
        return nullptr;
    }
    return engine::Instantiate(t, parent);
}

} // namespace Rivadan::Ponds
