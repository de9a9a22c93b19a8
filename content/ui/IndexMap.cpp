/*
 * Compares built object trees with a list of expected nodes, found by child-index path, and
 * returns the differences as text. Validate instantiates a template under an inactive parent and
 * passes the result to Check, so templates and existing trees go through the same comparison.
 */
#include "content/ui/IndexMap.h"

#include "engine/core/World.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace content {

namespace {

// The node at a path of child indexes; null when an index is missing or not a number.
const engine::GameObject* at(const engine::GameObject* root, const std::string& path) {
    const engine::Transform* t = root->transform();
    std::size_t start = 0;
    // For "0/3/1" the passes take child 0, its child 3, then that node's child 1; an empty path
    // skips the loop and gives the root.
    while (t && start < path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? path.size() : slash + 1;
        if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) != 0;
            }))
            return nullptr;
        int index = std::stoi(part);
        t = index < t->childCount() ? t->GetChild(index) : nullptr;
    }
    return t ? t->gameObject() : nullptr;
}

} // namespace

std::vector<std::string> IndexMap::Check(const engine::GameObject* root) const {
    std::vector<std::string> errors;
    auto fail = [&](const Entry& e, const std::string& what) {
        errors.push_back("template '" + templateName + "', child " + (e.path.empty() ? "root" : e.path) +
                         " ('" + e.name + "'): " + what);
    };
    if (!root) {
        errors.push_back("template '" + templateName + "' built nothing");
        return errors;
    }
    for (const Entry& e : entries) {
        const engine::GameObject* node = at(root, e.path);
        if (!node) {
            fail(e, "missing");
            // The tests below read the node, so this entry stops here while later ones still run.
            continue;
        }
        // A wrong name does not end the entry, so one node can yield two lines.
        if (node->name() != e.name) fail(e, "found '" + node->name() + "'");
        if (e.has && !e.has(node)) fail(e, "has no " + e.component);
    }
    return errors;
}

std::vector<std::string> IndexMap::Validate(const engine::Template& tmpl) const {
    engine::World& world = engine::World::Current();
    std::optional<engine::World::BuildScope> scope{std::in_place, world};
    engine::GameObject* scratch = engine::GameObject::Create("TemplateCheck");
    scratch->SetActive(false);
    scope.reset();
    // The parent is already inactive and the build scope closed when the template is built.
    engine::GameObject* root = engine::Instantiate(tmpl, scratch->transform());
    std::vector<std::string> errors = Check(root);
    // Takes the built tree with it; the errors are plain strings and outlive it.
    engine::Destroy(scratch);
    return errors;
}

} // namespace content
