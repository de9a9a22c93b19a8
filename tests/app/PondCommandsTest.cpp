// A pond stocked, dug and refurnished in one run shows the same way in the next.
#include "LumboProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string script(const char* name) {
    return std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/" + name;
}

} // namespace

TEST(PondCommands, AStockedExpandedPondIsThereInTheNextRun) {
    char tmpl[] = "/tmp/lumbo-ponds-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    // The three runs share one folder and build on each other, so their order matters and the
    // folder is removed only at the end.
    const auto first =
        apptest::lumbo("sim --seed 3 --seconds 15 --data-dir " + dir + " --script " + script("ponds.txt"));
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_TRUE(first.has("pond 0 stocked 12 IkanLele (12/35)")) << first.out;
    EXPECT_TRUE(first.has("storage-take IkanLele 12 total 0"));
    EXPECT_TRUE(first.has("pond 0 expanded to 8 cells"));
    EXPECT_TRUE(first.has("money 45000")) << "the dig cost 10.000 + 5.000 x 7";
    EXPECT_TRUE(first.has("pond 0 chair (1,0) KursiKayu"));
    EXPECT_TRUE(first.has("storage-add KursiDefault 1 total 1")) << "the old chair goes back to storage";
    // Kept in a variable because the next run must print exactly the same text. It holds both
    // changes to the furniture: the new chair under the default roof at (1,0), and the default
    // chair under the new roof at (1,1).
    const std::string shown =
        "pond 0: 8 cells, skin Lumbo_Skin_Biasa, fish IkanLelex12, seats (1,0)KursiKayu/AtapDefault "
        "(1,1)KursiDefault/AtapJerami";
    EXPECT_TRUE(first.has(shown)) << first.out;

    // Another seed and a script of its own: the pond can look the same only because it was loaded
    // from the shared folder.
    const auto second = apptest::lumbo("sim --seed 4 --seconds 12 --data-dir " + dir + " --script " +
                                       script("ponds_show.txt"));
    ASSERT_EQ(second.status, 0);
    EXPECT_TRUE(second.has(shown)) << second.out;
    EXPECT_TRUE(second.has("(2,1)KursiDefault/AtapDefault")) << "the seat of the new row is saved too";

    // A full grid is refused and costs nothing; a locked site cannot be used.
    const auto refused = apptest::lumbo("sim --seed 5 --seconds 12 --data-dir " + dir + " --script " +
                                        script("ponds_refused.txt"));
    // Still the same folder, so these refusals are judged against the site and storage as the
    // earlier runs left them.
    EXPECT_TRUE(refused.has("pond 1 is not unlocked")) << refused.out;
    EXPECT_TRUE(refused.has("the storage holds fewer than 5 IkanMas"));
    std::filesystem::remove_all(dir);
}
