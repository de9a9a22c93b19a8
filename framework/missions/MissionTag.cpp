/*
 * Cuts tags and event keys at underscores and reads a part as an integer.
 */
#include "framework/missions/MissionTag.h"

#include <cctype>
#include <charconv>

namespace Velkor::Gameplay::Missions::Tag {

// Returns at least one part, so callers may use back() unchecked: "" gives one empty part, and
// "Lele_" gives "Lele" and an empty one.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find('_', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

bool ReadInt(const std::string& text, int& out) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    // from_chars accepts a minus sign but no plus, so the plus is skipped here; a lone "+" then
    // fails as empty.
    if (b < e && text[b] == '+') ++b;
    if (b == e) return false;
    auto [ptr, ec] = std::from_chars(text.data() + b, text.data() + e, out);
    // The whole text must be used up: "3kg" stops at the k and fails, although `out` already holds
    // 3.
    return ec == std::errc() && ptr == text.data() + e;
}

} // namespace Velkor::Gameplay::Missions::Tag
