// The settings screen on the pond map, driven with the pointer through the headless UI driver.
#include "content/ui/SettingsScreen.h"
#include "../support/LogCapture.h"
#include "../support/TempDir.h"
#include "PondMapFixture.h"
#include "Scripts/Controller/FirstPersonMotor.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/ThirdPersonMotor.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/SettingsMenu.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/platform/CloudSave.h"
#include "engine/testing/UiDriver.h"
#include "framework/audio/AudioManager.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

using namespace engine;
using Velkor::UI::PopupInspector;

namespace {

// The trailing slash matters: control paths such as "OtherPanel/SaveNow" are appended to it
// directly.
const std::string Panel = "UI/Menus/Settings/SettingsMenu/Window/";

// Each test starts on a freshly booted map. The live records come from other() and user(), the
// stored ones from saved(), so a test can tell a change in memory from one that reached the
// device.
struct SettingsOnMap : testing_support::PondMap {
    SettingsMenu* menu = nullptr;

    void SetUp() override {
        BootToPondMap();
        // A failed ASSERT inside BootToPondMap returns from that function only, so without this
        // check the search below would run on a map that did not come up.
        if (HasFatalFailure()) return;
        menu = Instance::Find<SettingsMenu>();
        ASSERT_NE(menu, nullptr);
    }
    Velkor::Data::OtherData* other() { return Instance::Find<Velkor::Data::OtherData>(); }
    Velkor::Data::UserData* user() { return Instance::Find<Velkor::Data::UserData>(); }
    // Safe to call again to switch tabs: the scene button is clicked only while the menu is
    // closed. As in any void helper, a failed ASSERT here leaves open() but not the calling test,
    // which goes on.
    void open(int tab) {
        if (!menu->Active()) {
            ASSERT_TRUE(ui->Click("UI/Menus/SceneButtons/SettingsButton"));
            d->Frame();
        }
        ASSERT_TRUE(menu->Active());
        ASSERT_TRUE(ui->Click(Panel + "Toolbar/Tab" + std::to_string(tab)));
        d->Frame();
    }
    // What the device holds for a record, read back from its saved text.
    template <class T> std::unique_ptr<T> saved() {
        // A new record object is filled by Load(), so values that exist only in the live record do
        // not show up in it.
        auto copy = std::make_unique<T>();
        copy->Load();
        return copy;
    }
};

} // namespace

TEST_F(SettingsOnMap, AFreshGameShowsTheFirstRunValuesAndTheStartStepAppliesTheVolumes) {
    auto* audio = Instance::Find<AudioManager>();
    ASSERT_NE(audio, nullptr);
    EXPECT_FLOAT_EQ(audio->soundVolume(), 1);
    EXPECT_FLOAT_EQ(audio->musicVolume(), 1);
    EXPECT_EQ(content::SettingsScreenIndexMap().Check(Instance::Find<SettingsMenu>()->gameObject()).size(),
              0u);
    EXPECT_FLOAT_EQ(menu->SoundSlider->value(), 1);
    EXPECT_FLOAT_EQ(menu->FPSensSlider->value(), 1);
    EXPECT_EQ(ui->TextOf(Panel + "OtherPanel/AutoSave/Value"), "10s");
    EXPECT_EQ(menu->NickNameInput->text(), "Varad");
    EXPECT_FALSE(menu->RainToggle->isOn());
    EXPECT_TRUE(menu->DailyFireworksToggle->isOn());
    EXPECT_FALSE(menu->Active());
}

TEST_F(SettingsOnMap, SlidersAndTogglesSaveAtOnceButTheSavePeriodWaitsForTheNextSave) {
    open(0);
    // A drag to a quarter of the track lands near the value, not exactly on it, so the record, the
    // audio manager and the saved copy are compared within 0.02. Drags to the ends of a track can
    // be compared exactly.
    ASSERT_TRUE(ui->DragSlider(Panel + "SoundPanel/SoundVolume/Slider", 0.25f));
    EXPECT_NEAR(other()->SoundVolume, 0.25f, 0.02f);
    EXPECT_NEAR(Instance::Find<AudioManager>()->soundVolume(), 0.25f, 0.02f);
    EXPECT_NEAR(saved<Velkor::Data::OtherData>()->SoundVolume, 0.25f, 0.02f);

    open(1);
    // -1 is a value the slider is not expected to send, so a handler that is not called fails the
    // check below.
    float seen = -1;
    menu->OnTPSensChanged.Add([&](float v) { seen = v; });
    // The number is a position along the track, not a setting: 1.0 is the far end, which for this
    // slider means a sensitivity of 5.
    ASSERT_TRUE(ui->DragSlider(Panel + "CameraPanel/TPSens/Slider", 1.0f));
    EXPECT_FLOAT_EQ(seen, 5);
    EXPECT_FLOAT_EQ(saved<Velkor::Data::OtherData>()->TPCamSens, 5);

    open(2);
    ASSERT_TRUE(ui->Click(Panel + "OtherPanel/Rain/Toggle"));
    EXPECT_TRUE(other()->Rain);
    EXPECT_TRUE(saved<Velkor::Data::OtherData>()->Rain);

    // The label drops the fraction (60.7 reads "60s") while the live record keeps it. The saved
    // copy still holds the first-run 10 until SaveNow is clicked, unlike the slider and toggle
    // above, which save by themselves.
    menu->SetSaveRate(60.7f);
    EXPECT_EQ(ui->TextOf(Panel + "OtherPanel/AutoSave/Value"), "60s");
    EXPECT_FLOAT_EQ(other()->DataSaveTime, 60.7f);
    EXPECT_FLOAT_EQ(saved<Velkor::Data::OtherData>()->DataSaveTime, 10);
    ASSERT_TRUE(ui->Click(Panel + "OtherPanel/SaveNow"));
    EXPECT_FLOAT_EQ(saved<Velkor::Data::OtherData>()->DataSaveTime, 60.7f);
    EXPECT_EQ(PopupInspector::Top().title, "Menyimpan Data");

    // Never under a second, whatever the control sends.
    for (float bad : {0.f, -5.f, 0.2f, std::numeric_limits<float>::quiet_NaN()}) {
        // NaN needs its own case because every ordered comparison with it is false: a plain "less
        // than 1" test would let it through. 0.2 is positive yet still too short, so a check for
        // zero or less would not be enough either.
        menu->SetSaveRate(bad);
        EXPECT_FLOAT_EQ(other()->DataSaveTime, 1) << bad;
    }
    EXPECT_TRUE(d->world().transcript().Contains("Settings: auto-save period"));
}

TEST_F(SettingsOnMap, WithoutAConnectionSaveNowStillSavesAndSaysGagal) {
    open(2);
    // Set on the record itself rather than through its toggle, which would save at once. A fresh
    // game starts with true, so a saved false can only come from a save made after this line.
    other()->DailyFireworks = false;
    Application::internetReachability() = NetworkReachability::NotReachable;
    ASSERT_TRUE(ui->Click(Panel + "OtherPanel/SaveNow"));
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().title, "Gagal");
    EXPECT_FALSE(saved<Velkor::Data::OtherData>()->DailyFireworks);
}

TEST_F(SettingsOnMap, ATypedNicknameIsCleanedAndSavedAndAnEmptyOneKeepsTheOldName) {
    open(2);
    menu->NickNameInput->SetTextWithoutNotify(""); // the field appends what is typed
    ASSERT_TRUE(ui->Type(Panel + "OtherPanel/NickName/Input", "  <b>Budi</b>  "));
    EXPECT_EQ(user()->PlayerName, "Budi");
    EXPECT_EQ(saved<Velkor::Data::UserData>()->PlayerName, "Budi");
    EXPECT_EQ(menu->NickNameInput->text(), "Budi");
    // Only spaces are left to clean away, so the entry counts as empty and the name stored a
    // moment ago stays.
    menu->SetPlayerNickname("   ");
    EXPECT_EQ(saved<Velkor::Data::UserData>()->PlayerName, "Budi");
    EXPECT_TRUE(d->world().transcript().Contains("Settings: nickname \"Budi\""));
}

TEST(SettingsNickname, HostileEntriesAreCleaned) {
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // "\x07" joined to "Budi" would read the B as part of the escape. Keep the split when the next
    // letter is between A and F.
    struct Case {
        std::string entered, expected;
    } cases[] = {
        {"Budi", "Budi"},
        {"  Budi  ", "Budi"},
        {"", "Old"},
        {"   \t\n ", "Old"},
        // Whole tags and escape sequences go; only the plain text between them stays.
        {"Bu\x01\x1b[31mdi", "Budi"},
        {"\x1b[1;31mBudi\x1b[0m", "Budi"},
        {"\x1b]0;title\x07"
         "Budi",
         "Budi"},
        {"<b>Budi</b>", "Budi"},
        {"<color=#ff0000>Siti</color>", "Siti"},
        {"[NPC]Siti", "Siti"},
        {"{wave}Joko{/wave}", "Joko"},
        {"<PLAYER_NAME>", "Old"},
        {"a<b", "ab"}, // a lone bracket is no tag: only it goes
        {"<>[]{}", "Old"},
        {"Budi\nSanto", "Budi Santo"},
        {"Bu   di", "Bu di"},
        {"\xff\xfe"
         "Andi\xc3",
         "Andi"},
        {"Sit\xc3\xad", "Sit\xc3\xad"}, // a real accent stays
        {"a\xe2\x80\xae"
         "bc",
         "abc"},                                             // no direction override
        {"\xc2\x85Joko", "Joko"},                            // C1 line break
        {std::string(100, 'x'), std::string(20, 'x')},       // capped
        {std::string(19, 'x') + " y", std::string(19, 'x')}, // the cut leaves no trailing space
        {"\xe2\x82\xac" + std::string(30, 'e'), "\xe2\x82\xac" + std::string(19, 'e')}, // by characters
    };
    // "Old" is the fallback, returned when cleaning leaves nothing. The limit is 20 characters,
    // applied before the last trim: 19 x, a space and y make 21, the cut leaves 19 x and the
    // space, and trimming gives 19 x. The euro sign takes three bytes but counts as one character,
    // so 19 e still fit after it.
    for (const auto& c : cases)
        EXPECT_EQ(SettingsMenu::CleanNickname(c.entered, "Old"), c.expected) << c.entered;
}

// The popups form a chain: the login question, the choice of data, then a confirmation. Each press
// is followed by a frame before the next popup is read, and only the final "Ya" leads to the
// logged choice.
TEST_F(SettingsOnMap, TheCloudLoginAsksThenChoosesBetweenDeviceAndCloudData) {
    open(2);
    EXPECT_TRUE(ui->IsVisible(Panel + "OtherPanel/Login")); // not a mobile device: always offered
    ASSERT_TRUE(ui->Click(Panel + "OtherPanel/Login"));
    EXPECT_EQ(PopupInspector::Top().title, "Login");
    ASSERT_TRUE(PopupInspector::Press("Login"));
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().title, "Pilih Data");
    ASSERT_TRUE(PopupInspector::Press("Data Lokal"));
    d->Frame();
    EXPECT_EQ(PopupInspector::Top().text, "Gunakan Data Lokal Dan Simpan Data Lokal ke Google Play?");
    ASSERT_TRUE(PopupInspector::Press("Ya"));
    d->Frames(2);
    EXPECT_TRUE(d->world().transcript().Contains("Settings: cloud login, device data"));
}

// A camera sensitivity slider acts on the map's own motors at once, not from the next map on.
TEST_F(SettingsOnMap, TheSensitivitySlidersActOnTheMotorsAtOnce) {
    auto* player = Instance::Find<PlayerController>();
    // All three pointers are followed below, so a missing one must stop the test here.
    ASSERT_TRUE(player && player->FPController && player->TPController);
    open(1);
    ASSERT_TRUE(ui->DragSlider(Panel + "CameraPanel/TPSens/Slider", 1.0f));
    EXPECT_FLOAT_EQ(player->TPController->Sensitivity, 5);
    ASSERT_TRUE(ui->DragSlider(Panel + "CameraPanel/FPSens/Slider", 1.0f));
    // Compared with the record instead of a fixed number, so the motor has to follow whatever the
    // slider stored.
    EXPECT_FLOAT_EQ(player->FPController->Sensitivity, other()->FPCamSens);
    EXPECT_FLOAT_EQ(player->TPController->Sensitivity, 5) << "each motor reads its own setting";
    // Going back to the near end shows that a lowered value reaches the motor too, not just a
    // raised one.
    ASSERT_TRUE(ui->DragSlider(Panel + "CameraPanel/TPSens/Slider", 0.0f));
    EXPECT_FLOAT_EQ(player->TPController->Sensitivity, other()->TPCamSens);
}
