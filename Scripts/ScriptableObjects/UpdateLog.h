#pragma once
// One version's update notes, listed by the update-notes screen.
#include "engine/data/AssetDatabase.h"

#include <string>
#include <vector>

class UpdateLog : public engine::Asset {
    ENGINE_ASSET(UpdateLog)
public:
    std::string Version;
    std::vector<std::string> NewFeatures;
    std::vector<std::string> BugFixes;
    ENGINE_FIELDS(UpdateLog, Version, NewFeatures, BugFixes)

    // A note without a version, or with a blank line, is reported; the screen leaves such a
    // note out (see UpdateLogMenu::Usable).
    void Validate(engine::AssetCheck& check) const override;
};
