// The welcome, the other screen with its update notes and developer tab, and the emotes, on the
// pond map through the headless UI driver.
#include "content/ui/OtherScreen.h"
#include "PondMapFixture.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/ScriptableObjects/UpdateLog.h"
#include "Scripts/UI/EmoteUI.h"
#include "Scripts/UI/OtherMenu.h"
#include "Scripts/UI/UpdateLogMenu.h"
#include "Scripts/UI/WelcomeMenu.h"
#include "content/data/Catalogue.h"
#include "content/scenes/Scenes.h"
#include "content/ui/WelcomeScreen.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using Velkor::Data::OtherData;
using Velkor::UI::PopupInspector;

namespace {

// Window ends in a slash, so the tests append a child's path directly to it: Window + "Close"
// names the close button. WelcomeStart is already a complete path.
const std::string Window = "UI/Menus/Other/OtherMenu/Window/";
const std::string WelcomeStart = "UI/Menus/Welcome/WelcomeMenu/Window/Start";

struct OtherOnMap : testing_support::PondMap {
    void SetUp() override {
        // Set before the boot, so the welcome is still up when a test body begins. Tests that
        // don't need it call DismissWelcome first.
        KeepWelcome = true;
        BootToPondMap();
    }
    // The lookups run on each call and keep no pointer, so they can still be used after reloadMap
    // has loaded the scene again in the middle of a test.
    OtherData* data() { return Instance::Find<OtherData>(); }
    OtherMenu* other() { return Instance::Find<OtherMenu>(); }
    bool menuShown() { return Instance::Find<Velkor::UI::MenuManager>()->HasMenuShowed(); }
    // Loads a second OtherData from storage, so a test can tell what was written from what the
    // live object merely holds. The copy is a snapshot: call this again after a later save.
    std::unique_ptr<OtherData> saved() {
        auto copy = std::make_unique<OtherData>();
        copy->Load();
        return copy;
    }
    // Counts the transcript lines that contain the text anywhere, each line once. The transcript
    // runs on across reloadMap, so a count covers every map start of the test so far.
    int count(const std::string& line) {
        const auto& t = d->transcript();
        return static_cast<int>(std::count_if(
            t.begin(), t.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; }));
    }
    // Active children of a list, the doomed ones of this frame left out.
    int liveChildren(const std::string& path) {
        // A path that isn't found gives 0, the same as an empty list, so an expected 0 does not by
        // itself prove that the list exists.
        GameObject* g = ui->Find(path);
        int n = 0;
        for (int i = 0; g && i < g->transform()->childCount(); ++i)
            n += g->transform()->GetChild(i)->gameObject()->activeSelf();
        return n;
    }
    void openOther() {
        // An ASSERT in a helper leaves only the helper: the failure is recorded, but the calling
        // test carries on with its next line. It also requires the helper to return void.
        ASSERT_TRUE(ui->Click("UI/Menus/SceneButtons/OtherButton"));
        d->Frame();
        ASSERT_TRUE(other()->Active());
    }
    void reloadMap() {
        ASSERT_TRUE(d->Load(content::LumboSceneIndex));
        d->Frames(3);
    }
};

} // namespace

TEST_F(OtherOnMap, AFirstStartWelcomesOnceThenTheUpdateNotesFollowAndTheNextStartShowsNeither) {
    EXPECT_EQ(content::WelcomeScreenIndexMap().Check(ui->Find("UI/Menus/Welcome")).size(), 0u);
    EXPECT_EQ(content::OtherScreenIndexMap().Check(ui->Find("UI/Menus/Other")).size(), 0u);
    ASSERT_TRUE(ui->IsVisible(WelcomeStart));
    EXPECT_TRUE(menuShown());
    // The flag is already cleared, live and in storage, while the welcome is still waiting. It
    // falls when the welcome is shown, not when Start is pressed, so quitting here would not bring
    // the welcome back.
    EXPECT_FALSE(data()->FirstOpen);
    EXPECT_FALSE(saved()->FirstOpen);
    EXPECT_EQ(count("Welcome: shown"), 1);

    // The welcome leaves the scene buttons in reach, and a screen opened from them lies over it.
    ASSERT_TRUE(ui->Click("UI/Menus/SceneButtons/MissionButton"));
    d->Frame();
    ASSERT_TRUE(ui->Click("UI/Menus/Missions/MissionMenu/Window/Close"));
    d->Frame();
    EXPECT_TRUE(menuShown()); // the welcome still waits

    // Start removes the welcome and opens the update notes in its place; by then the running
    // version has been stored. That stored version is what keeps the notes away on the second
    // start below.
    ASSERT_TRUE(ui->Click(WelcomeStart));
    d->Frame();
    EXPECT_FALSE(ui->Exists("UI/Menus/Welcome"));
    ASSERT_TRUE(other()->Active());
    EXPECT_EQ(other()->currentPanel(), OtherMenu::UpdateLogPanel);
    EXPECT_EQ(saved()->LastPlayedVersion, Application::version());
    ASSERT_TRUE(ui->Click(Window + "Close"));
    d->Frame();
    EXPECT_FALSE(menuShown());

    reloadMap();
    EXPECT_FALSE(ui->Exists("UI/Menus/Welcome"));
    EXPECT_FALSE(other()->Active());
    // Still 1 although the map has started twice, because the transcript holds the lines of both
    // starts.
    EXPECT_EQ(count("Welcome: shown"), 1);
}

TEST_F(OtherOnMap, AVersionChangeOpensTheNotesOneFrameInAndRecordsTheVersion) {
    DismissWelcome();
    // Only the live object is changed, without a save, and the reload still has to notice the
    // difference. Any text other than the running version would do.
    data()->LastPlayedVersion = "0.0.9";
    reloadMap();
    EXPECT_FALSE(ui->Exists("UI/Menus/Welcome"));
    ASSERT_TRUE(other()->Active());
    EXPECT_EQ(other()->currentPanel(), OtherMenu::UpdateLogPanel);
    EXPECT_EQ(saved()->LastPlayedVersion, Application::version());
    // One line comes from the first start and one from the reload, hence two.
    EXPECT_EQ(count("Welcome: update notes offered for " + Application::version()), 2);
}

TEST_F(OtherOnMap, TheNotesAreBuiltOnceAScenePerNoteWithOnlyTheBlocksItHas) {
    // Notes from text, bad ones among them: a missing version, a blank line, a wrong kind of field.
    AssetDatabase db;
    content::RegisterKinds(db);
    // Six notes, of which three are usable. An empty list or an absent one is fine, as in
    // FeaturesOnly and Neither; a note without a version, with a blank entry or with a number in
    // place of a list is dropped.
    db.AddText("notes.json", R"([
      {"Kind":"UpdateLog","Key":"Both","Version":"1.2.0","NewFeatures":["Kolam baru","Perahu"],"BugFixes":["Loket"]},
      {"Kind":"UpdateLog","Key":"FeaturesOnly","Version":"1.1.0","NewFeatures":["Warung"],"BugFixes":[]},
      {"Kind":"UpdateLog","Key":"Neither","Version":"1.0.0"},
      {"Kind":"UpdateLog","Key":"NoVersion","NewFeatures":["x"]},
      {"Kind":"UpdateLog","Key":"BlankLine","Version":"0.9.0","BugFixes":[" "]},
      {"Kind":"UpdateLog","Key":"WrongKind","Version":"0.8.0","NewFeatures":5}
    ])");
    db.Resolve();
    std::vector<const UpdateLog*> usable = UpdateLogMenu::Usable(db);
    ASSERT_EQ(usable.size(), 3u);
    // A dropped note must not vanish silently: each one has to leave an error that carries its
    // key.
    for (const char* bad : {"NoVersion", "BlankLine", "WrongKind"})
        EXPECT_TRUE(quiet.HasError({bad, "not shown"})) << bad;

    auto* notes = ui->Find(Window + "UpdatePanel")->GetComponent<UpdateLogMenu>();
    // Replaced before the panel is first shown, since the list is built at that moment and not
    // again. The pointers refer to notes held by db, so db must stay alive while the panel uses
    // them.
    notes->UpdateLogs = usable;
    // Closing the welcome opens the notes: they are built then.
    ASSERT_TRUE(ui->Click(WelcomeStart));
    d->Frame();
    ASSERT_EQ(other()->currentPanel(), OtherMenu::UpdateLogPanel);
    const std::string list = Window + "UpdatePanel/Scroll/List/";
    ASSERT_EQ(liveChildren(Window + "UpdatePanel/Scroll/List"), 3);

    struct Case {
        int slot;
        const char* version;
        bool features, fixes;
    };
    // Slots follow the order of UpdateLogs, so the first usable note is slot 0. The divider goes
    // with the fixes: 1.1.0 has features only and shows no divider, and 1.0.0 shows nothing but
    // its version.
    for (const Case& c :
         {Case{0, "1.2.0", true, true}, Case{1, "1.1.0", true, false}, Case{2, "1.0.0", false, false}}) {
        const std::string s = list + std::to_string(c.slot) + "/";
        EXPECT_EQ(ui->TextOf(s + "Version"), c.version);
        EXPECT_EQ(ui->Find(s + "Features")->activeSelf(), c.features) << c.version;
        EXPECT_EQ(ui->Find(s + "FeaturesTitle")->activeSelf(), c.features) << c.version;
        for (const char* fix : {"Divider", "FixesTitle", "Fixes"})
            EXPECT_EQ(ui->Find(s + fix)->activeSelf(), c.fixes) << c.version << " " << fix;
    }
    EXPECT_EQ(ui->TextOf(list + "0/FeaturesTitle"), "Fitur Baru");
    // Each entry becomes a line that starts with a dash, joined by line breaks with none after the
    // last, so two features give exactly two lines.
    EXPECT_EQ(ui->TextOf(list + "0/Features"), "- Kolam baru\n- Perahu");
    EXPECT_EQ(ui->TextOf(list + "0/FixesTitle"), "Bug Fix");
    EXPECT_EQ(ui->TextOf(list + "0/Fixes"), "- Loket");

    // The fitter is on 0.1 s after the build; the two-line note is then taller than the one-line one.
    auto* fitter = ui->Find(list + "0")->GetComponent<ui::ContentSizeFitter>();
    // Leaves a margin over the 0.1 s delay. The heights compared below mean something only once
    // the fitter has run.
    d->Seconds(0.15);
    EXPECT_TRUE(fitter->enabled());
    EXPECT_GT(ui::RectTransform::Of(ui->Find(list + "0"))->rect().height,
              ui::RectTransform::Of(ui->Find(list + "2"))->rect().height);

    // Switching away and back, and a second opening, build nothing more.
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab0"));
    d->Frame();
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab2"));
    d->Frame();
    ASSERT_TRUE(ui->Click(Window + "Close"));
    d->Frame();
    // The second opening asks for the panel by number, not through the welcome, so this way in is
    // also checked against a second build. Three slots and a single log line show that nothing was
    // added.
    other()->Show(OtherMenu::UpdateLogPanel);
    d->Frame();
    EXPECT_EQ(liveChildren(Window + "UpdatePanel/Scroll/List"), 3);
    EXPECT_EQ(count("UpdateLog: 3 version notes shown"), 1);
}

TEST_F(OtherOnMap, TheShippedNotesAllLoadAndShow) {
    const auto& db = content::Catalogue();
    // Without this an empty catalogue would pass the next check, as 0 equals 0. Equal sizes then
    // mean that no shipped note was rejected.
    ASSERT_FALSE(db.All<UpdateLog>().empty());
    EXPECT_EQ(UpdateLogMenu::Usable(db).size(), db.All<UpdateLog>().size());
    // The running version has its note.
    bool current = false;
    // Raising the application version without adding a note for it to the catalogue makes this
    // test fail.
    for (const UpdateLog* log : db.All<UpdateLog>())
        current = current || log->Version == Application::version();
    EXPECT_TRUE(current);
}

TEST_F(OtherOnMap, TheDeveloperTabIsShownExactlyInDeveloperMode) {
    DismissWelcome();
    // Both rounds run in the same loaded map, so the tab has to follow the feature list as it
    // stands when the screen opens. "Adik" is in both lists to show that some other unlocked
    // feature does not bring up the tab.
    for (bool developer : {false, true}) {
        data()->UnlockedFeatures =
            developer ? std::vector<std::string>{"Adik", "DeveloperMode"} : std::vector<std::string>{"Adik"};
        openOther();
        EXPECT_EQ(ui->IsVisible(Window + "Toolbar/Tab3"), developer);
        EXPECT_EQ(other()->currentPanel(), 0);
        // Asked for by number outside developer mode, the developer panel stays shut.
        other()->Show(OtherMenu::DeveloperPanel);
        d->Frame();
        // A refused request leaves the panel that was open, here 0, and does not close the screen.
        EXPECT_EQ(other()->currentPanel(), developer ? 3 : 0);
        ASSERT_TRUE(ui->Click(Window + "Close"));
        d->Frame();
    }
}

TEST_F(OtherOnMap, LogSlotsExpandAndTheDeveloperDialogsClearLogsAndLeaveTheMode) {
    DismissWelcome();
    data()->UnlockedFeatures = {"DeveloperMode"};
    // The first entry has a trace below its message, so its short and full texts differ. The
    // second is a single line and must read the same in both.
    data()->DebugLogs = {"Fisher: no seat\n\nTrace : <color=#993300>a</color>", "Pond: bad cell"};
    openOther();
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab3"));
    d->Frame();
    const std::string list = Window + "DevPanel/Scroll/List";
    ASSERT_EQ(liveChildren(list), 2);
    EXPECT_EQ(ui->TextOf(list + "/1/Short"), "Pond: bad cell");
    EXPECT_EQ(ui->TextOf(list + "/1/Full"), "Pond: bad cell");

    // A click swaps the one-line text for the whole one and back.
    const std::string slot = list + "/0";
    EXPECT_TRUE(ui->IsVisible(slot + "/Short"));
    ASSERT_TRUE(ui->Click(slot));
    d->Frames(3);
    // Short is checked by its own active flag, which shows that the click switched it off and not
    // that a parent is hidden.
    EXPECT_FALSE(ui->Find(slot + "/Short")->activeSelf());
    EXPECT_TRUE(ui->IsVisible(slot + "/Full"));
    EXPECT_TRUE(ui->Find(slot)->GetComponent<ui::ContentSizeFitter>()->enabled());
    // The list's fitter must be on as well as the slot's, because a slot that grows changes the
    // height of the list around it.
    EXPECT_TRUE(ui->Find(list)->GetComponent<ui::ContentSizeFitter>()->enabled());
    ASSERT_TRUE(ui->Click(slot));
    d->Frames(3);
    EXPECT_TRUE(ui->IsVisible(slot + "/Short"));

    // Developer settings, then "Bersihkan Log" and its "Batal": nothing is cleared.
    ASSERT_TRUE(ui->Click(Window + "DevPanel/DevSettings"));
    d->Frame();
    auto top = PopupInspector::Top();
    EXPECT_EQ(top.title, "Developer Mode");
    EXPECT_EQ(top.text, "Kamu berada di mode developer, kamu bisa menghapus log error ataupun mematikan mode "
                        "disini");
    ASSERT_TRUE(PopupInspector::Press("Bersihkan Log"));
    d->Frame();
    top = PopupInspector::Top();
    EXPECT_EQ(top.title, "Bersihkan Log");
    EXPECT_EQ(top.text, "Bersihkan log error? anda tidak bisa membatalkan hal ini nanti");
    ASSERT_TRUE(PopupInspector::Press("Batal"));
    d->Frame();
    // Batal closes the whole chain: the settings dialog does not come back from under the
    // question. The two entries are still there.
    EXPECT_TRUE(PopupInspector::List().empty());
    EXPECT_EQ(data()->DebugLogs.size(), 2u);

    ASSERT_TRUE(ui->Click(Window + "DevPanel/DevSettings"));
    d->Frame();
    ASSERT_TRUE(PopupInspector::Press("Bersihkan Log"));
    d->Frame();
    ASSERT_TRUE(PopupInspector::Press("Bersihkan"));
    d->Frames(2);
    // The entries have to go in three places: the live data, the stored copy and the slots on
    // screen. The screen itself stays open.
    EXPECT_TRUE(data()->DebugLogs.empty());
    EXPECT_TRUE(saved()->DebugLogs.empty());
    EXPECT_EQ(liveChildren(list), 0);
    EXPECT_TRUE(other()->Active());

    // Leaving the mode: "Matikan Mode", then "Matikan".
    data()->DebugLogs = {"Late error"};
    ASSERT_TRUE(ui->Click(Window + "DevPanel/DevSettings"));
    d->Frame();
    ASSERT_TRUE(PopupInspector::Press("Matikan Mode"));
    d->Frame();
    top = PopupInspector::Top();
    EXPECT_EQ(top.title, "Developer Mode");
    EXPECT_EQ(top.text, "Matikan mode developer? ini akan menghapus log error yang ada.");
    ASSERT_TRUE(PopupInspector::Press("Matikan"));
    d->Frame();
    EXPECT_TRUE(data()->UnlockedFeatures.empty());
    EXPECT_TRUE(data()->DebugLogs.empty());
    auto stored = saved();
    EXPECT_TRUE(stored->UnlockedFeatures.empty());
    EXPECT_TRUE(stored->DebugLogs.empty());
    EXPECT_FALSE(ui->IsVisible(Window + "Toolbar/Tab3"));
    // The developer panel was open and its tab is now hidden, so the screen has to move to a panel
    // that is still allowed: panel 1, the bug form.
    EXPECT_EQ(other()->currentPanel(), 1);
    EXPECT_TRUE(ui->IsVisible(Window + "BugPanel/Submit"));

    // Out of developer mode, leaving it again changes nothing.
    data()->DebugLogs = {"kept"};
    // Called directly, since the tab and its dialogs can no longer be reached. With the feature
    // gone the call must return before it clears the logs, so the entry survives.
    other()->CloseDevMode();
    EXPECT_EQ(data()->DebugLogs.size(), 1u);
}

TEST_F(OtherOnMap, ClosingOnTheDeveloperPanelRemovesItsSlots) {
    DismissWelcome();
    data()->UnlockedFeatures = {"DeveloperMode"};
    data()->DebugLogs = {"one", "two", "three"};
    openOther();
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab3"));
    d->Frame();
    ASSERT_EQ(liveChildren(Window + "DevPanel/Scroll/List"), 3);
    ASSERT_TRUE(ui->Click(Window + "Close"));
    d->Frame();
    // Uses the raw child count and not liveChildren, which skips inactive children. Slots that
    // were only hidden would fail here: they must be gone one frame after closing.
    EXPECT_EQ(ui->Find(Window + "DevPanel/Scroll/List")->transform()->childCount(), 0);
}

TEST_F(OtherOnMap, EmotesAreOfferedInTheThirdPersonViewPlayOnTheFigureAndCloseTheScreen) {
    DismissWelcome();
    auto* player = Instance::Find<PlayerController>();
    ASSERT_NE(player, nullptr);
    // The first half relies on starting in first person, where the panel shows its inactive notice
    // instead of the buttons.
    ASSERT_TRUE(player->IsFirstPerson);
    openOther();
    EXPECT_FALSE(ui->IsVisible(Window + "EmotePanel/Active"));
    EXPECT_TRUE(ui->IsVisible(Window + "EmotePanel/Inactive"));
    ASSERT_TRUE(ui->Click(Window + "Close"));
    d->Frame();

    player->SwitchPOV(false);
    d->Frames(2);
    auto* emotes = ui->Find(Window + "EmotePanel")->GetComponent<EmoteUI>();
    Animator* anim = emotes->ThirdPersonAnim.Get();
    ASSERT_NE(anim, nullptr);
    struct Case {
        const char* button;
        int idx;
        const char* state;
    };
    for (const Case& c : {Case{"Wave", 0, "Emote_Wave"}, Case{"Dance", 1, "Emote_Dance"}}) {
        openOther();
        ASSERT_TRUE(ui->IsVisible(Window + "EmotePanel/Active"));
        EXPECT_FALSE(ui->IsVisible(Window + "EmotePanel/Inactive"));
        ASSERT_TRUE(ui->Click(Window + "EmotePanel/Active/Emotes/" + c.button));
        // No frame runs between the click and these checks, so the click itself must set the
        // index, write the log line and close the screen.
        EXPECT_EQ(anim->GetInteger("EmoteIdx"), c.idx);
        EXPECT_FALSE(other()->Active());
        EXPECT_EQ(count(std::string("Emote: played ") + std::to_string(c.idx)), 1);
        d->Frames(8); // through the cross-fade
        AnimatorStateInfo now = anim->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(now.name, c.state);
        EXPECT_GT(now.length, 1.f) << "the clip was not found";
        // Back on its feet once the clip has played.
        d->Seconds(3);
        // The return to Idle also matters to the loop: the second emote then starts from the same
        // state as the first.
        EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "Idle");
    }
}

TEST_F(OtherOnMap, CloseHidesTheWelcomePanelAtOnce) {
    auto* welcome = Instance::Find<Velkor::UI::MenuManager>()->Menus.front().Get();
    // Proves that the first menu in the list is the welcome, which the static_cast on the next
    // line depends on.
    ASSERT_NE(dynamic_cast<WelcomeMenu*>(welcome), nullptr);
    GameObject* panel = static_cast<WelcomeMenu*>(welcome)->Menu.Get();
    ASSERT_TRUE(panel->activeInHierarchy());
    // No frame follows this call, so everything below is the work of Close itself, the opening of
    // the notes included.
    welcome->Close();
    // Still there until the frame ends, but no longer shown or counted.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(welcome->Active());
    EXPECT_TRUE(other()->Active()); // the notes follow
}

TEST_F(OtherOnMap, InDeveloperModeTheMapKeepsErrorsForTheTabUntilTheModeIsLeft) {
    DismissWelcome();
    Log::Error("before developer mode");
    d->Frame();
    EXPECT_TRUE(data()->DebugLogs.empty());

    data()->UnlockedFeatures = {"DeveloperMode"};
    // The map starts again with the feature set. Exactly one entry afterwards also means that the
    // reload logged no error of its own.
    reloadMap();
    Log::Error("Pond: probe error");
    d->Frame();
    ASSERT_EQ(data()->DebugLogs.size(), 1u);
    // rfind with position 0 tests whether the text starts with the given words. The trace after
    // the colour tag is left open, as it depends on where the error was logged.
    EXPECT_EQ(data()->DebugLogs[0].rfind("Pond: probe error\n\nTrace : <color=#993300>", 0), 0u);
    openOther();
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab3"));
    d->Frame();
    EXPECT_EQ(ui->PlainTextOf(Window + "DevPanel/Scroll/List/0/Short").rfind("Pond: probe error", 0), 0u);

    other()->CloseDevMode();
    // Keeping errors has to stop as soon as the mode is left, with no reload in between.
    Log::Error("after developer mode");
    d->Frame();
    EXPECT_TRUE(data()->DebugLogs.empty());
}

TEST_F(OtherOnMap, TheBugTabSendsItsFormThroughTheReportQuestion) {
    DismissWelcome();
    openOther();
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab1"));
    d->Frame();
    ASSERT_TRUE(ui->Type(Window + "BugPanel/BugTitle/Input", "Ikan hilang"));
    ASSERT_TRUE(ui->Type(Window + "BugPanel/BugDescription/Input", "Ikan di kolam 1 hilang"));
    // Submitting brings up a question first. The test stops there and leaves it unanswered.
    ASSERT_TRUE(ui->Click(Window + "BugPanel/Submit"));
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().title, "Perhatian!!");
    EXPECT_EQ(ui->TextOf(Window + "BugPanel/Version"), "Versi " + Application::version());
}

// A logged line is drawn as plain text: mark-up quoted from a key or a name shows as typed and
// changes nothing of the look; only the trace's own colour wrapper is taken off.
TEST_F(OtherOnMap, DeveloperLogLinesAreDrawnAsPlainText) {
    DismissWelcome();
    data()->UnlockedFeatures = {"DeveloperMode"};
    data()->DebugLogs = {"Unknown key '<b>x</b>'\n\nTrace : <color=#993300>at Pond</color>"};
    openOther();
    ASSERT_TRUE(ui->Click(Window + "Toolbar/Tab3"));
    d->Frame();
    const std::string full = Window + "DevPanel/Scroll/List/0/Full";
    auto* text = ui->Find(full)->GetComponent<ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->richText);
    // Only the colour tags around the trace are gone; the b tags remain in the text, and with
    // richText off they are drawn as characters.
    EXPECT_EQ(text->text, "Unknown key '<b>x</b>'\n\nTrace : at Pond");
    EXPECT_EQ(data()->DebugLogs[0], "Unknown key '<b>x</b>'\n\nTrace : <color=#993300>at Pond</color>")
        << "the stored line is kept as logged";
}
