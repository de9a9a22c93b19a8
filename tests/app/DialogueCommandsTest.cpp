// A conversation played from a sim script, through the real lumbo binary.
#include "LumboProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// mkdtemp writes the finished name into its argument, so the template is a local array and not a
// pointer to a literal.
std::string tempDir() {
    char tmpl[] = "/tmp/lumbo-dialogue-XXXXXX";
    return mkdtemp(tmpl);
}

TEST(DialogueCommands, AScriptPlaysAConversationIntoTheTranscript) {
    const std::string dir = tempDir();
    {
        // The inner block closes the stream, so the whole script is on disk before the sim reads
        // it.
        std::ofstream script(dir + "/script.txt");
        // A line is a game time and a command. The two marked with an exclamation mark are
        // refused: each leaves a "no ..." line in the transcript, and the run still ends with
        // status 0. The five skips lead through the opening lines to the options, and the two
        // after the choice finish the farewell.
        script << "11 give IkanLele 3\n"
                  "12 dialogue Sapaan_Warga\n"
                  "12.5 !choose 0\n" // nothing is offered yet
                  "13 skip\n14 skip\n15 skip\n16 skip\n17 skip\n"
                  "19 choose 2\n"
                  "20 skip\n21 skip\n"
                  "23 !dialogue Tidak_Ada\n";
    }
    apptest::SimRun r = apptest::lumbo("sim --seed 3 --seconds 26 --data-dir " + dir + "/data --script " +
                                       dir + "/script.txt");
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* line :
         {"dialogue-start Sapaan_Warga", "dialogue-node Sapaan_Warga 0",
          "dialogue-say Pak Darto: Eh, Varad! Apa kabar?", "dialogue-say Varad: Alhamdulillah",
          "dialogue-say Bu Sari: Kalau butuh pelet", "dialogue-offer 0 Ada kabar apa di kampung?",
          "dialogue-offer 2 Pamit dulu, Pak", "dialogue-chose 2 Pamit dulu, Pak",
          "dialogue-node Sapaan_Warga pamit", "dialogue-action Warga_Pamit", "dialogue-end",
          "no option 0 is offered", "no conversation 'Tidak_Ada'"})
        EXPECT_TRUE(r.has(line)) << line << "\n" << r.out;
    EXPECT_TRUE(r.has("dialogue-offer 1 Saya punya lele untuk dijual")); // three IkanLele were given
    // The choice must come before the action it leads to, and that action before the end of the
    // conversation.
    EXPECT_LT(r.at("dialogue-chose 2"), r.at("dialogue-action Warga_Pamit"));
    EXPECT_LT(r.at("dialogue-action Warga_Pamit"), r.at("dialogue-end"));
    std::filesystem::remove_all(dir);
}

} // namespace
