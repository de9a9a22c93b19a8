/*
 * Reads the device identifier from a file in the data folder, or makes a random one and writes it
 * there, and caches the result per path, so a changed data folder is read afresh.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <random>

namespace engine {

std::string Application::deviceUniqueIdentifier() {
    static std::string cachedFor, cached;
    const std::string path = (dataPath().empty() ? std::string(".") : dataPath()) + "/device-id";
    if (cachedFor == path && !cached.empty()) return cached;
    std::string id;
    if (std::ifstream in(path); in) std::getline(in, id);
    bool valid = id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
    if (!valid) {
        std::random_device rd;
        char buf[9];
        id.clear();
        for (int i = 0; i < 4; ++i) {
            // Four values of eight hex digits give the 32 characters checked above; buf holds
            // eight and the terminator.
            std::snprintf(buf, sizeof buf, "%08x", rd());
            id += buf;
        }
        std::ofstream out(path, std::ios::trunc);
        out << id << "\n";
        if (!out) Log::Warning("The device identifier could not be kept in " + path);
    }
    cachedFor = path;
    cached = id;
    return id;
}

} // namespace engine
