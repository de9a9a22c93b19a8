#pragma once
// What code and tests expect of a template: named nodes at child-index paths, some carrying a
// component. Check reads a built tree; Validate builds the template under a hidden scratch
// parent (so nothing in it wakes or registers), checks it and throws it away.
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

#include <functional>
#include <string>
#include <vector>

namespace content {

struct IndexMap {
    struct Entry {
        std::string path; // child indexes from the root, "0/3/1"; empty for the root itself
        std::string name;
        std::string component; // what `has` looks for, for the error text
        std::function<bool(const engine::GameObject*)> has;
    };

    std::string templateName;
    std::vector<Entry> entries;

    IndexMap& Add(std::string path, std::string name) {
        entries.push_back({std::move(path), std::move(name), {}, {}});
        return *this;
    }
    template <class T> IndexMap& Add(std::string path, std::string name) {
        entries.push_back({std::move(path), std::move(name), T::StaticTypeName(),
                           [](const engine::GameObject* g) { return g->GetComponent<T>() != nullptr; }});
        return *this;
    }

    // One line per mismatch; empty when the tree fits.
    std::vector<std::string> Check(const engine::GameObject* root) const;
    std::vector<std::string> Validate(const engine::Template& tmpl) const;
};

} // namespace content
