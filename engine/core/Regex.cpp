/*
 * Wraps PCRE2 for searching and replacing in byte strings. The constructor compiles the pattern
 * once and allocates one match buffer; Find runs the search and copies the offsets out, and
 * IsMatch, Matches and both Replace overloads go through it. A pattern that fails to compile is
 * logged, and afterwards finds nothing. Since Find is const yet writes the shared buffer, one
 * Regex must not search on two threads at once.
 */
#include "engine/core/Regex.h"

#include "engine/core/Log.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace engine {

namespace {
pcre2_code* codeOf(void* p) {
    return static_cast<pcre2_code*>(p);
}

} // namespace

// The result is a view into the searched text, which must outlive the Match. An index out of range
// and a group that took no part both give an empty view.
std::string_view Regex::Match::Group(std::size_t index) const {
    if (index >= groups.size() || groups[index].first == std::string_view::npos) return {};
    return subject.substr(groups[index].first, groups[index].second - groups[index].first);
}

Regex::Regex(std::string_view pattern) : pattern_(pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern_.data()), pattern_.size(), 0,
                                     &error, &offset, nullptr);
    if (!code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        Log::Error("Regex: '" + pattern_ + "' does not compile at " + std::to_string(offset) + ": " +
                   reinterpret_cast<const char*>(message));
        return;
    }
    // JIT where the platform has it; matching falls back to the interpreter otherwise.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    code_ = code;
    matchData_ = pcre2_match_data_create_from_pattern(code, nullptr);
}

Regex::~Regex() {
    pcre2_match_data_free(static_cast<pcre2_match_data*>(matchData_));
    pcre2_code_free(codeOf(code_));
}

int Regex::GroupNumber(std::string_view name) const {
    if (!code_) return -1;
    // PCRE2 wants a terminated name, which a string_view does not promise, hence the copy.
    const std::string n(name);
    int number = pcre2_substring_number_from_name(codeOf(code_), reinterpret_cast<PCRE2_SPTR>(n.c_str()));
    return number < 0 ? -1 : number;
}

std::string_view Regex::Group(const Match& match, std::string_view name) const {
    int number = GroupNumber(name);
    return number < 0 ? std::string_view{} : match.Group(static_cast<std::size_t>(number));
}

bool Regex::Find(std::string_view subject, Match& out, std::size_t offset) const {
    auto* md = static_cast<pcre2_match_data*>(matchData_);
    if (!code_ || !md || offset > subject.size()) return false;
    int rc = pcre2_match(codeOf(code_), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), offset,
                         0, md, nullptr);
    if (rc < 0) {
        if (rc != PCRE2_ERROR_NOMATCH)
            Log::Warning("Regex: matching '" + pattern_ + "' failed (" + std::to_string(rc) + ")");
        return false;
    }
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
    const uint32_t count = pcre2_get_ovector_count(md);
    out.subject = subject;
    out.start = ov[0];
    out.end = ov[1];
    out.groups.assign(count, {std::string_view::npos, std::string_view::npos});
    // rc is one more than the highest group that matched, so later groups keep npos. For (a)|(b),
    // matching "a" gives rc 2 and leaves group 2 unset; matching "b" gives rc 3 with group 1
    // marked PCRE2_UNSET.
    for (uint32_t i = 0; i < count && i < static_cast<uint32_t>(rc); ++i)
        if (ov[2 * i] != PCRE2_UNSET) out.groups[i] = {ov[2 * i], ov[2 * i + 1]};
    return true;
}

bool Regex::IsMatch(std::string_view subject) const {
    Match m;
    return Find(subject, m);
}

std::vector<Regex::Match> Regex::Matches(std::string_view subject) const {
    std::vector<Match> all;
    std::size_t offset = 0;
    Match m;
    while (offset <= subject.size() && Find(subject, m, offset)) {
        all.push_back(m);
        // An empty match moves on by one byte, or the search would stand still.
        offset = m.end > m.start ? m.end : m.end + 1;
    }
    return all;
}

// Copies the text between matches and calls with once per match, in order. Empty matches insert:
// x* replaced by "-" turns "abc" into "-a-b-c-".
std::string Regex::Replace(std::string_view subject,
                           const std::function<std::string(const Match&)>& with) const {
    std::string out;
    std::size_t last = 0;
    for (const Match& m : Matches(subject)) {
        out.append(subject.substr(last, m.start - last));
        out += with(m);
        last = m.end;
    }
    out.append(subject.substr(last));
    return out;
}

// The replacement is literal; references such as $1 are not expanded.
std::string Regex::Replace(std::string_view subject, std::string_view with) const {
    const std::string text(with);
    return Replace(subject, [&](const Match&) { return text; });
}

} // namespace engine
