#pragma once
// Regular expressions with named groups, on PCRE2 (8-bit, byte-wise: no UTF check, so any
// bytes can be matched safely; the game's patterns only name ASCII delimiters).
//
// A pattern is compiled once, in the constructor; a pattern that does not compile is logged
// and matches nothing. Matching never throws. Each match keeps byte offsets into the subject,
// so the subject must outlive the match. A Regex reuses one match buffer: use it from one
// thread (the game's main thread) only.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Regex {
public:
    struct Match {
        std::size_t start = 0, end = 0;
        // Start and end of every capture group, group 0 (the whole match) first; an unset
        // group has start == npos.
        std::vector<std::pair<std::size_t, std::size_t>> groups;
        std::string_view subject;

        std::string_view Value() const { return subject.substr(start, end - start); }
        std::string_view Group(std::size_t index) const;
    };

    explicit Regex(std::string_view pattern);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool Valid() const { return code_ != nullptr; }
    const std::string& pattern() const { return pattern_; }
    // The number of a named group, or -1.
    int GroupNumber(std::string_view name) const;
    // A named group's text in a match ("" when unset or unknown).
    std::string_view Group(const Match& match, std::string_view name) const;

    bool IsMatch(std::string_view subject) const;
    // The first match at or after `offset`; false when there is none.
    bool Find(std::string_view subject, Match& out, std::size_t offset = 0) const;
    std::vector<Match> Matches(std::string_view subject) const;
    // Every match replaced by what `with` gives for it; the inserted text is not searched again.
    std::string Replace(std::string_view subject, const std::function<std::string(const Match&)>& with) const;
    std::string Replace(std::string_view subject, std::string_view with) const;

private:
    std::string pattern_;
    void* code_ = nullptr;      // pcre2_code_8
    void* matchData_ = nullptr; // pcre2_match_data_8, reused by every match
};

} // namespace engine
