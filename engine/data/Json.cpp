#include "engine/data/Json.h"

#include <charconv>
#include <cmath>

namespace engine::json {

std::string Describe(const Value& value) {
    if (value.is_number()) return "number " + value.dump();
    return value.type_name();
}

void Issue::Expected(std::string_view what, const Value& got) {
    path.clear();
    message = "expected " + std::string(what) + ", got " + Describe(got);
}

void Issue::InMember(std::string_view name) {
    if (path.empty() || path.front() == '[')
        path = std::string(name) + path;
    else
        path = std::string(name) + "." + path;
}

void Issue::AtIndex(std::size_t index) {
    std::string here = "[" + std::to_string(index) + "]";
    if (path.empty() || path.front() == '[')
        path = here + path;
    else
        path = here + "." + path;
}

std::string Issue::Text() const {
    return path.empty() ? message : path + ": " + message;
}

namespace detail {

bool CheckInteger(const Value& in, Issue& issue, std::intmax_t min, std::uintmax_t max) {
    auto outOfRange = [&] {
        issue.Expected("integer in [" + std::to_string(min) + ", " + std::to_string(max) + "]", in);
        return false;
    };
    if (in.is_number_unsigned()) return in.get<std::uint64_t>() <= max || outOfRange();
    if (in.is_number_integer()) {
        auto v = in.get<std::int64_t>();
        return v < 0 ? (v >= min || outOfRange()) : (static_cast<std::uint64_t>(v) <= max || outOfRange());
    }
    if (in.is_number_float()) {
        double d = in.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d) {
            issue.Expected("integer", in);
            return false;
        }
        // Every max is 2^k - 1, so max/2 + 1 doubled is 2^k, exact as a double (max itself may not be).
        const double limit = static_cast<double>(max / 2 + 1) * 2.0;
        return (d >= static_cast<double>(min) && d < limit) || outOfRange();
    }
    issue.Expected("integer", in);
    return false;
}

Value FloatValue(float value) {
    if (!std::isfinite(value)) return nullptr;
    // Stored as the double nearest the float's shortest text, so 0.1f prints as 0.1 rather than
    // as the widened 0.10000000149011612; checked, since that double must still round to value.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    if (ec == std::errc() && std::from_chars(text, end, shortest).ec == std::errc() &&
        static_cast<float>(shortest) == value)
        return shortest;
    return static_cast<double>(value);
}

bool CheckFloating(const Value& in, Issue& issue, double maxMagnitude) {
    if (in.is_null()) return true;
    if (!in.is_number()) {
        issue.Expected("number", in);
        return false;
    }
    double d = in.get<double>();
    if (std::isfinite(d) && std::fabs(d) <= maxMagnitude) return true;
    issue.Expected(
        maxMagnitude < std::numeric_limits<double>::max() ? "number in float range" : "finite number", in);
    return false;
}

std::string Dump(const Value& value) {
    // Invalid UTF-8 in a string becomes U+FFFD instead of an exception in the middle of a save.
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool Parse(std::string_view text, Value& out, Issue& issue) {
    try {
        out = Value::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& e) {
        std::string_view what = e.what();
        if (auto close = what.find("] "); what.starts_with("[json.exception") && close != what.npos)
            what.remove_prefix(close + 2);
        issue.path.clear();
        issue.message = "malformed JSON: " + std::string(what);
        return false;
    }
}

} // namespace detail

} // namespace engine::json
