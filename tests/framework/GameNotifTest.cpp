/*
 * Steps a toast bar through headless frames and checks when it shows, for how long, and with which
 * text, colour, icon and sound. The fixture adds one bar to the world of MenuFixture and collects
 * sound names through the static PlaySound hook. A test pushes a message, sets up the returned
 * record before the next frame, then calls Run, which gives a timeline string with one character a
 * frame. Runs reduces that string to the lengths of the shown stretches, so a time in seconds is
 * checked as a number of frames.
 */
#include "framework/ui/GameNotif.h"
#include "LogCapture.h"
#include "MenuFixture.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using namespace frameworktest;
using Velkor::UI::GameNotif;
using Velkor::UI::MenuManager;
using Velkor::UI::NotifType;
using Velkor::UI::PopupMenuType;

namespace {

// Frames of a quarter second, so 5 s are 20 frames.
class GameNotifTest : public MenuFixture {
protected:
    // The toast component sits on the root, which stays active, while the bar that it shows and
    // hides is a child. That is why bar() can be inactive in a test while the toast still runs.
    GameNotifTest() {
        d.SetFrameTime(0.25f);
        d.Build([this] {
            auto* root = CreateNode("Toast", canvas);
            root->Stretch();
            toast = root->gameObject()->AddComponent<GameNotif>();
            auto* bar = CreateImage("Bar", root, {10, 10});
            bar->raycastTarget = false;
            auto* row = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
            row->childControlWidth = row->childControlHeight = true;
            auto* fitter = bar->gameObject()->AddComponent<ContentSizeFitter>();
            fitter->horizontalFit = FitMode::PreferredSize;
            auto* icon = CreateImage("Icon", bar, {40, 40});
            icon->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 40;
            auto* text = CreateText("Text", bar, "");
            text->horizontalOverflow = HorizontalWrapMode::Overflow;
            // Magenta is none of the three kind colours, so a test can tell a text that was never
            // tinted from one that was.
            text->color = Color(1, 0, 1, 1);
            bar->gameObject()->SetActive(false);
            toast->NotificationBar = bar->gameObject();
            toast->NotificationIcon = icon;
            toast->NotificationText = text;
            toast->NormalNotificationColor = Color::white();
            toast->WarningNotificationColor = Color::yellow();
            toast->ErrorNotificationColor = Color::red();
        });
        // The hook is static and captures this fixture; ~MenuFixture sets it back to null so that
        // it does not outlive the test.
        GameNotif::PlaySound = [this](const std::string& sound) { sounds.push_back(sound); };
    }

    GameObject* bar() const { return toast->NotificationBar.Get(); }
    Text* text() const { return toast->NotificationText.Get(); }
    Image* icon() const { return toast->NotificationIcon.Get(); }

    // One character a frame: '#' while the bar is shown, '.' while hidden.
    std::string Run(int frames) {
        std::string out;
        for (int i = 0; i < frames; ++i) {
            // The state is read after the frame has run, so index i is what shows after i + 1
            // frames. An index of 8 for the first '#' means eight hidden frames, or 2 s, came
            // before it.
            d.Frame();
            out += bar()->activeSelf() ? '#' : '.';
        }
        return out;
    }
    // The lengths of the shown stretches.
    static std::vector<int> Runs(const std::string& timeline) {
        std::vector<int> out;
        for (std::size_t i = 0; i < timeline.size(); ++i) {
            if (timeline[i] != '#') continue;
            // A '#' at the start or after a '.' opens a new stretch, and the next line counts it:
            // "..##.#" gives {2, 1}. A timeline with no '#' gives an empty vector.
            if (i == 0 || timeline[i - 1] != '#') out.push_back(0);
            ++out.back();
        }
        return out;
    }

    GameNotif* toast = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(GameNotifTest, AToastShowsForFiveSecondsSoonAfterThePush) {
    GameNotif::Push("Ikan lepas!");
    std::string timeline = Run(40);
    EXPECT_EQ(Runs(timeline), (std::vector<int>{20}));
    // At most six hidden frames, 1.5 s, may come first. If the bar never shows, find gives npos,
    // which is far above 6 and fails here too.
    EXPECT_LE(timeline.find('#'), 6u);
    EXPECT_EQ(text()->text, "Ikan lepas!");
    EXPECT_EQ(text()->color, Color::white());
    EXPECT_EQ(sounds, (std::vector<std::string>{"Notif_Normal"}));
}

TEST_F(GameNotifTest, AToastWaitsForTheLastScreenButNotForPopups) {
    auto* a = AddScreen("A");
    auto* b = AddScreen("B");
    a->Show();
    b->Show();
    GameNotif::Push("Misi baru");
    // Both screens are open, so the toast is held for 12 frames, 3 s. Closing A alone must not
    // release it, since B is still listed and active.
    EXPECT_EQ(Run(12), "............");
    a->Close();
    EXPECT_EQ(Run(4), "....");
    b->Close();
    MenuManager::Popup(PopupMenuType::Text, "Info", "Halo"); // popups do not hold toasts back
    std::string timeline = Run(40);
    EXPECT_EQ(Runs(timeline), (std::vector<int>{20}));
    // The first frame after the release is still hidden.
    EXPECT_GE(timeline.find('#'), 1u);
    EXPECT_EQ(text()->text, "Misi baru");
}

TEST_F(GameNotifTest, DelayAndDurationPlaceTheShowing) {
    GameNotif::Push("Misi baru")->Delay(2).Duration(3);
    // At 0.25 s a frame, a delay of 2 s is 8 frames and a duration of 3 s is 12 frames. Both are
    // set on the record after Push has returned, so they must count although the message is
    // already pushed.
    std::string timeline = Run(40);
    EXPECT_EQ(Runs(timeline), (std::vector<int>{12}));
    EXPECT_GE(timeline.find('#'), 8u);      // not before 2 s
    EXPECT_LE(timeline.find('#'), 8u + 6u); // a few frames after
}

struct KindCase {
    NotifType type;
    const char* sound; // given with Sound(), or null
    Color color;
    // The full list of sounds expected, in order; empty when the case must stay silent.
    std::vector<std::string> played;
};

class ToastKind : public GameNotifTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ToastKind, TintsAndSoundsByKind) {
    const KindCase& c = GetParam();
    auto info = GameNotif::Push("Pesan");
    info->Type(c.type);
    if (c.sound) info->Sound(c.sound);
    // Eight frames are enough for the tint and the sound, since a toast without delay shows by
    // index 6 at the latest.
    Run(8);
    EXPECT_EQ(text()->color, c.color);
    EXPECT_EQ(sounds, c.played);
}

// A kind brings its own sound unless the record names one, as in the fourth case. The last case
// uses a value outside the three kinds: the text keeps the magenta of the fixture, and even the
// named sound is not played.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ToastKind,
    ::testing::Values(KindCase{NotifType::Normal, nullptr, Color::white(), {"Notif_Normal"}},
                      KindCase{NotifType::Warning, nullptr, Color::yellow(), {"Notif_Warning"}},
                      KindCase{NotifType::Error, nullptr, Color::red(), {"Notif_Error"}},
                      KindCase{NotifType::Error, "Mission_New", Color::red(), {"Mission_New"}},
                      KindCase{static_cast<NotifType>(7), "Mission_New", Color(1, 0, 1, 1), {}}));

// Both records are handled, so both sounds play in the order of the pushes, but the bar ends with
// the text and colour of the second. The icon set by the first must not stay on, as the second has
// none.
TEST_F(GameNotifTest, TwoToastsInOneFrameShowTheSecondForItsFullTime) {
    GameNotif::Push("Pertama")->Type(NotifType::Warning).Icon("fish");
    GameNotif::Push("Kedua")->Type(NotifType::Error);
    std::string timeline = Run(40);
    EXPECT_EQ(Runs(timeline), (std::vector<int>{20}));
    EXPECT_EQ(text()->text, "Kedua");
    EXPECT_EQ(text()->color, Color::red());
    EXPECT_FALSE(icon()->gameObject()->activeSelf());
    EXPECT_EQ(sounds, (std::vector<std::string>{"Notif_Warning", "Notif_Error"}));
}

// The second toast waits 8 frames and shows a few frames later, while the first would otherwise
// still be up. 50 frames leave room for its whole 20. Two stretches mean that the bar is hidden
// for at least one frame between them.
TEST_F(GameNotifTest, ALaterToastCutsTheShownOneShort) {
    GameNotif::Push("Pertama");
    GameNotif::Push("Kedua")->Delay(2);
    std::string seen;
    std::string timeline;
    for (int i = 0; i < 50; ++i) {
        // One frame at a time, so that the text can be read together with the state of the bar.
        timeline += Run(1);
        // Adds the first letter of the text when it differs from the last one noted, so "PK" means
        // that Pertama was shown, then Kedua, with no switch back.
        if (bar()->activeSelf() && (seen.empty() || seen.back() != text()->text[0])) seen += text()->text[0];
    }
    std::vector<int> runs = Runs(timeline);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_LT(runs[0], 20);
    EXPECT_EQ(runs[1], 20);
    EXPECT_EQ(seen, "PK");
}

TEST_F(GameNotifTest, TheIconPlaceShowsOnlyWithAnIcon) {
    GameNotif::Push("Dapat ikan")->Icon("lele");
    Run(8);
    EXPECT_TRUE(icon()->gameObject()->activeSelf());
    EXPECT_EQ(icon()->sprite, "lele");
    // The first toast has had 8 frames of its time and is still due to show, so this checks that a
    // replacement clears the icon.
    GameNotif::Push("Tanpa ikon");
    Run(8);
    EXPECT_FALSE(icon()->gameObject()->activeSelf());
}

TEST_F(GameNotifTest, TheBarFitsTheNewText) {
    GameNotif::Push("Pendek");
    Run(10);
    // Copied before the second push, because the same bar is resized for the longer text.
    const float shortWidth = RectTransform::Of(bar())->rect().width;
    GameNotif::Push("Sebuah pesan yang jauh lebih panjang");
    Run(10);
    EXPECT_TRUE(bar()->GetComponent<ContentSizeFitter>()->enabled());
    EXPECT_GT(RectTransform::Of(bar())->rect().width, shortWidth);
    // The icon has a preferred width of 40, but its object is inactive here and must add nothing
    // to the row.
    EXPECT_FLOAT_EQ(RectTransform::Of(bar())->rect().width,
                    text()->preferredWidth()); // no icon: no room for it
}

TEST_F(GameNotifTest, APushOnAnInactiveBarGivesAnInertRecord) {
    // What counts is the state at the time of the push: switching the toast on again below does
    // not bring the message back, even over 30 frames, or 7.5 s. The setters still store their
    // values, so callers can chain them without checking first.
    toast->gameObject()->SetActive(false);
    auto info = GameNotif::Push("Tidak tampil");
    ASSERT_NE(info, nullptr);
    info->Type(NotifType::Error).Duration(1).Delay(0).Icon("x").Sound("Mission_New").WaitForUI();
    EXPECT_EQ(info->_Message, "Tidak tampil");
    EXPECT_EQ(info->_Type, NotifType::Error);
    toast->gameObject()->SetActive(true);
    EXPECT_EQ(Run(30), std::string(30, '.'));
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(text()->text, "");
}

TEST_F(GameNotifTest, APushWithNoToastBarGivesAnInertRecordAndLogs) {
    Destroy(toast->gameObject());
    // Lets the destruction take effect before the push looks for a toast.
    d.Frame();
    // Made after the toast is gone, so the single error counted comes from the push or the setters
    // after it.
    LogCapture log;
    auto info = GameNotif::Push("Tidak tampil");
    ASSERT_NE(info, nullptr);
    info->Duration(2).Type(NotifType::Warning);
    EXPECT_EQ(log.errors.size(), 1u);
    d.Frames(10);
    EXPECT_TRUE(sounds.empty());
}

} // namespace
