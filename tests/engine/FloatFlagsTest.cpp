// Replays repeat on every compiler and build only while floating point rounds the same way
// everywhere: each operation rounded on its own (no fused multiply-adds) and no fast-math.
// CMakeLists.txt sets the flags; these tests fail when a build turns them off.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

TEST(FloatFlags, ThisFileIsBuiltWithoutFastMath) {
#ifdef __FAST_MATH__
    ADD_FAILURE() << "built with -ffast-math";
#endif
#if defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
    ADD_FAILURE() << "built assuming finite math only";
#endif
    volatile double zero = 0.0;
    EXPECT_TRUE(std::isnan(zero / zero));
}

TEST(FloatFlags, AMultiplyAddRoundsTheProductFirst) {
    // (1 + 2^-30)(1 - 2^-30) = 1 - 2^-60 rounds to 1, so the sum is 0; fused it would be -2^-60.
    volatile double a = 1.0 + std::ldexp(1.0, -30), b = 1.0 - std::ldexp(1.0, -30), c = -1.0;
    const double x = a, y = b, z = c;
    EXPECT_EQ(x * y + z, 0.0);
    volatile float fa = 1.f + std::ldexp(1.f, -13), fb = 1.f - std::ldexp(1.f, -13), fc = -1.f;
    const float u = fa, v = fb, w = fc;
    EXPECT_EQ(u * v + w, 0.f);
}

// Every source of the build, not only this file: the compile commands CMake wrote next to lumbo.
TEST(FloatFlags, EveryCompileCommandKeepsContractionOffAndFastMathOut) {
    const auto dir = std::filesystem::path(LUMBO_BINARY).parent_path();
    std::ifstream in(dir / "compile_commands.json");
    ASSERT_TRUE(in) << "no compile_commands.json in " << dir;
    const auto commands = nlohmann::json::parse(in);
    ASSERT_FALSE(commands.empty());
    const std::regex contract(R"((^|\s)-ffp-contract=(\w+))");
    const std::regex fast(
        R"((^|\s)(-Ofast|-ffast-math|-funsafe-math-optimizations|-fassociative-math|-ffinite-math-only)(\s|$))");
    for (const auto& entry : commands) {
        const std::string cmd = entry.value("command", "");
        const std::string file = entry.value("file", "");
        std::string last;
        for (auto it = std::sregex_iterator(cmd.begin(), cmd.end(), contract); it != std::sregex_iterator();
             ++it)
            last = (*it)[2];
        EXPECT_EQ(last, "off") << file;
        EXPECT_FALSE(std::regex_search(cmd, fast)) << file;
    }
}

} // namespace
