/*
 * Checks an update note for a version and for blank lines, reporting at most one problem for each
 * of its three fields.
 */
#include "Scripts/ScriptableObjects/UpdateLog.h"

namespace {

// An empty string counts as blank too, since the search finds no character.
bool blank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

void UpdateLog::Validate(engine::AssetCheck& check) const {
    if (blank(Version)) check.Problem("Version", "must not be empty");
    for (const std::string& line : NewFeatures)
        if (blank(line)) {
            check.Problem("NewFeatures", "holds an empty line");
            break;
        }
    for (const std::string& line : BugFixes)
        if (blank(line)) {
            check.Problem("BugFixes", "holds an empty line");
            break;
        }
}
