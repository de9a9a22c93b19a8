/*
 * Checks how a compiled pattern finds, counts and replaces text, and how one that fails to compile
 * reports a single error and then matches nothing.
 */
#include "engine/core/Regex.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using engine::Regex;

TEST(Regex, NamedGroupsMatchesAndReplacements) {
    const Regex tag("<(?<tag>[^>]+)>");
    ASSERT_TRUE(tag.Valid());
    Regex::Match m;
    ASSERT_TRUE(tag.Find("Halo <PLAYER_NAME>!", m));
    EXPECT_EQ(tag.Group(m, "tag"), "PLAYER_NAME");
    EXPECT_EQ(tag.Group(m, "nope"), "");
    EXPECT_EQ(tag.Matches("<a><b> <c>").size(), 3u);
    // The inserted text is not searched again.
    EXPECT_EQ(tag.Replace("<a> dan <b>", [](const Regex::Match&) { return std::string("<a>"); }),
              "<a> dan <a>");
    EXPECT_EQ(tag.Replace("tanpa", "x"), "tanpa");
    // Any bytes, invalid UTF-8 and NULs included, are matched safely.
    const std::string bytes("\xff<\xc3>\0<z>", 8);
    // The explicit length of 8 keeps the bytes after the embedded NUL; the two matches are the tag
    // around \xc3 and the tag around z.
    EXPECT_EQ(tag.Matches(bytes).size(), 2u);
}

TEST(Regex, APatternThatDoesNotCompileIsLoggedAndMatchesNothing) {
    std::vector<std::string> errors;
    engine::Log::SetPrintToStderr(false);
    const int id =
        engine::Log::AddListener([&](const std::string& msg, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Error) errors.push_back(msg);
        });
    // Compiling happens here, so the listener has to be attached before and can be removed right
    // after, while the vector it captures still exists.
    const Regex broken("([a-z");
    engine::Log::RemoveListener(id);
    engine::Log::SetPrintToStderr(true);
    EXPECT_FALSE(broken.Valid());
    EXPECT_FALSE(broken.IsMatch("abc"));
    EXPECT_EQ(broken.Replace("abc", "x"), "abc");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("([a-z"), std::string::npos);
}
