#pragma once
// A new, empty data folder for one run of a bench: under LUMBO_BENCH_DIR when set, else under
// `base` (/var/tmp, on disk, so that saves really write). Empty when it cannot be made.
#include <cstdlib>
#include <string>

namespace benchsetup {

inline std::string FreshFolder(const char* kind, const char* base = "/var/tmp") {
    const char* env = std::getenv("LUMBO_BENCH_DIR");
    std::string pattern = std::string(env && *env ? env : base) + "/lumbo-" + kind + "-XXXXXX";
    const char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

} // namespace benchsetup
