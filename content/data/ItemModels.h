#pragma once
// The models that data assets name (a fish's swimming model, a skin's object): templates made
// of primitive shapes, looked up by name. The asset database checks every template name against
// this list at load.
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace content {

// The model of that name, or an empty template when no builder makes it.
engine::Template ItemModel(const std::string& name);
std::vector<std::string> ItemModelNames();

} // namespace content
