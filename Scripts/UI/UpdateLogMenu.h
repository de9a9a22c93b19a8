#pragma once
// The update notes inside the other screen's panel 2: one version slot per UpdateLog, built the
// first time the panel opens in a scene and kept after that.
//   version slot: 0 version text, 1 "Fitur Baru" heading, 2 features, 3 the bug-fix block's
//   divider, 4 "Bug Fix" heading, 5 fixes; the slot's content size fitter is switched on 0.1 s
//   after the slot is filled.
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

class UpdateLog;
namespace engine {
class AssetDatabase;
}

class UpdateLogMenu : public engine::Component {
    ENGINE_TYPE(UpdateLogMenu)

public:
    engine::Handle<engine::Transform> VersionList;
    engine::Template VersionSlot;
    // In display order, newest first.
    std::vector<const UpdateLog*> UpdateLogs;
    bool Initialized = false;

    void Show();

    // The lines as one text of dash items: "- a\n- b".
    static std::string DashList(const std::vector<std::string>& lines);
    // The notes of a database fit to show, in load order: a note the database reported a
    // problem for (a missing version, a blank line, a field of the wrong kind) is logged and left out.
    static std::vector<const UpdateLog*> Usable(const engine::AssetDatabase& db);
};
