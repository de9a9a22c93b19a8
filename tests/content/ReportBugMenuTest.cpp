/*
 * Drives the bug report form from its input fields to the record written in the realtime database,
 * on a small scene of its own instead of the pond map. A report passes through SubmitReport, a
 * confirmation popup pressed by label, and a database write that is confirmed some frames later.
 * Only then is the game version stored in OtherData, which blocks a second report from the same
 * version. The tests follow that stored version and the list of writes through cancelling, being
 * offline, overlong text and broken UTF-8.
 */
#include "Scripts/UI/ReportBugMenu.h"
#include "../scripts/RecordFixture.h"
#include "../support/TempDir.h"
#include "content/ui/SceneUi.h"
#include "engine/core/Application.h"
#include "engine/platform/RealtimeDatabase.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

using namespace engine;
using Velkor::UI::PopupInspector;

namespace {
// Members are destroyed in reverse order, so the driver and its world go before the record set,
// the store and the temporary directory they work with.
struct BugReports : ::testing::Test {
    testing_support::TempDir dir;
    scriptstest::MemoryStore store;
    std::unique_ptr<Velkor::Data::GameData> set;
    HeadlessDriver d;
    RealtimeDatabase* db = nullptr;
    ReportBugMenu* form = nullptr;

    void SetUp() override {
        Application::Reset();
        Application::dataPath() = dir.Path().string();
        store.Install();
        set = scriptstest::MakeRecordSet();
        db = d.world().AddSystem<RealtimeDatabase>(dir.Path().string());
        d.Build([&] {
            content::BuildSceneUi();
            auto* canvas = ui::CreateCanvas("Report");
            form = canvas->gameObject()->AddComponent<ReportBugMenu>();
            // Makes an input field on an image of its own and returns it, so the form can be wired
            // by hand without the game's real menu.
            auto field = [&](const char* name) {
                auto* img = ui::CreateImage(name, canvas, {200, 30});
                auto* f = img->gameObject()->AddComponent<ui::InputField>();
                return f;
            };
            form->TitleInput = field("Title");
            form->DescriptionInput = field("Description");
        });
        d.Frame();
    }
    // Application's settings are process-wide and the offline test changes one of them, so Reset
    // runs on both sides of each test.
    void TearDown() override { Application::Reset(); }
    void fill(const std::string& title, const std::string& text) {
        form->TitleInput->SetText(title);
        form->DescriptionInput->SetText(text);
    }
    // Reads as empty when no popup is open, which is how the first test sees that nothing
    // happened.
    std::string title() { return PopupInspector::Top().title; }
    Velkor::Data::OtherData& other() { return set->GetData<Velkor::Data::OtherData>(); }
};
} // namespace

TEST_F(BugReports, OneReportPerVersionWrittenAsJsonAndCountedWhenConfirmed) {
    fill("", "crash");
    form->SubmitReport();
    EXPECT_EQ(title(), ""); // empty title: nothing happens
    // Quotes, braces and tags would break or alter a report glued together as plain text; they
    // have to come back unchanged.
    fill("Ikan \"hilang\"", "Setelah {\"x\":1} ikan hilang, <b>baris</b> dua");
    form->SubmitReport();
    EXPECT_EQ(title(), "Perhatian!!");
    ASSERT_TRUE(PopupInspector::Press("Batal"));
    d.Frame();
    EXPECT_EQ(other().LastReportBugVersion, ""); // cancelled: still unspent
    // Sent again without refilling, so cancelling must have kept the typed text.
    form->SubmitReport();
    ASSERT_TRUE(PopupInspector::Press("Lapor"));
    EXPECT_EQ(other().LastReportBugVersion, ""); // not before the write is confirmed
    d.Frames(2);
    EXPECT_EQ(other().LastReportBugVersion, Application::version());
    auto writes = db->ReadAll();
    ASSERT_EQ(writes.size(), 1u);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
    // path starts with this prefix. What follows the device identifier is left open.
    EXPECT_EQ(
        writes[0]["path"].get<std::string>().rfind("BugReports/" + Application::deviceUniqueIdentifier(), 0),
        0u);
    EXPECT_EQ(writes[0]["value"]["Title"], "Ikan \"hilang\"");
    EXPECT_EQ(writes[0]["value"]["Description"], "Setelah {\"x\":1} ikan hilang, <b>baris</b> dua");
    EXPECT_EQ(form->TitleInput->text(), "");
    fill("lagi", "lagi");
    form->SubmitReport();
    // The version is spent now, so the refusal comes straight from SubmitReport, without the
    // confirmation popup.
    EXPECT_EQ(title(), "Gagal");
}

// The confirmation is still shown while offline; the refusal follows "Lapor". It must neither
// spend the version nor leave a write behind.
TEST_F(BugReports, OfflineTheReportIsRefusedAndCanBeSentLater) {
    fill("judul", "isi");
    Application::internetReachability() = NetworkReachability::NotReachable;
    form->SubmitReport();
    ASSERT_TRUE(PopupInspector::Press("Lapor"));
    d.Frames(2);
    EXPECT_EQ(title(), "Gagal");
    EXPECT_EQ(other().LastReportBugVersion, "");
    EXPECT_TRUE(db->ReadAll().empty());
    PopupInspector::Press("Close");
    Application::internetReachability() = NetworkReachability::ReachableViaLocalAreaNetwork;
    d.Frame();
    // No refill here either: a failed send keeps the text in the form.
    form->SubmitReport();
    ASSERT_TRUE(PopupInspector::Press("Lapor"));
    d.Frames(2);
    EXPECT_EQ(other().LastReportBugVersion, Application::version());
}

TEST_F(BugReports, LongTextsAreCapped) {
    form->TitleInput->SetCharacterLimit(0); // even past the field's own limit
    form->DescriptionInput->SetCharacterLimit(0);
    // Plain ASCII, one byte per character, so size() can be compared directly with the caps.
    fill(std::string(500, 'a'), std::string(5000, 'b'));
    form->SubmitReport();
    ASSERT_TRUE(PopupInspector::Press("Lapor"));
    d.Frames(2);
    auto writes = db->ReadAll();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["value"]["Title"].get<std::string>().size(), ReportBugMenu::MaxTitleLength);
    EXPECT_EQ(writes[0]["value"]["Description"].get<std::string>().size(),
              ReportBugMenu::MaxDescriptionLength);
}

// Each case pairs what is typed with what must arrive. An invalid byte becomes one replacement
// character, so the three-byte surrogate gives three and the two-byte overlong form gives two,
// while valid multi-byte text passes unchanged.
TEST_F(BugReports, InvalidUtf8IsReplacedAndCapsCountCharacters) {
    form->TitleInput->SetCharacterLimit(0);
    form->DescriptionInput->SetCharacterLimit(0);
    std::string accents;
    for (int i = 0; i < 150; ++i)
        accents += "\xC3\xA9"; // é
    struct Case {
        std::string title, description;
        std::string sentTitle, sentDescription;
    };
    const std::string r = "\xEF\xBF\xBD"; // U+FFFD
    // The accents title is 150 characters in 300 bytes. The first 200 bytes are expected, which is
    // 100 whole characters; a cap counted in bytes would keep half as many.
    const Case cases[] = {
        {"ikan \xFF hilang", "a\xC3", "ikan " + r + " hilang", "a" + r},
        {"\xED\xA0\x80 surrogate", "\xC0\xAF overlong", r + r + r + " surrogate", r + r + " overlong"},
        {accents, "\xF0\x9F\x90\x9F", std::string(accents, 0, 200), "\xF0\x9F\x90\x9F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentTitle);
        // One report per version: each case starts unspent.
        other().LastReportBugVersion.clear();
        // Writes pile up over the cases, so each one checks for exactly one more and reads the
        // last.
        const std::size_t before = db->ReadAll().size();
        fill(c.title, c.description);
        form->SubmitReport();
        ASSERT_TRUE(PopupInspector::Press("Lapor"));
        d.Frames(2);
        auto writes = db->ReadAll();
        ASSERT_EQ(writes.size(), before + 1) << "the form stays usable";
        EXPECT_EQ(writes.back()["value"]["Title"], c.sentTitle);
        EXPECT_EQ(writes.back()["value"]["Description"], c.sentDescription);
    }
}
