// The maps' HUD and the pond map's screens at the screen sizes players have (4:3, 16:9 and a 20:9
// phone), on the desktop and on touch: every control lies inside the screen and no two controls
// overlap, after each resize of the same running game.
#include "EveryScreen.h"
#include "PondMapFixture.h"
#include "Scripts/Controller/FishingController.h"
#include "Scripts/Controller/OnScreenControls.h"
#include "Scripts/Controller/Rideable/Boat.h"
#include "Scripts/Controller/Rideable/MotorBike.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/EndYearPass/EndYearPassMenu.h"
#include "Scripts/Gameplay/Aquarium.h"
#include "Scripts/Gameplay/DialogueMenu.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/Warung.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/BikeSkinChangeMenu.h"
#include "Scripts/UI/BoatSkinChangeMenu.h"
#include "Scripts/UI/FishShopMenu.h"
#include "Scripts/UI/FishingMenu.h"
#include "Scripts/UI/LumboShopMenu.h"
#include "Scripts/UI/MarketMenu.h"
#include "Scripts/UI/MissionMenu.h"
#include "Scripts/UI/OtherMenu.h"
#include "Scripts/UI/PlayerSkinChangeMenu.h"
#include "Scripts/UI/SettingsMenu.h"
#include "Scripts/UI/TransitionUI.h"
#include "Scripts/UI/Virtual/UIVirtualSteerButton.h"
#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/dialogue/Conversation.h"
#include "framework/instance/Instance.h"
#include "framework/ui/GameNotif.h"
#include "framework/ui/MenuController.h"
#include "framework/ui/MenuManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using engine::ui::Rect;
using engine::ui::RectTransform;

namespace {

const char* const LongToast =
    "Penyimpananmu Penuh! Jual dulu ikanmu di Pasar atau perluas penyimpananmu di Toko Lumbo";

struct Control {
    std::string path;
    Rect rect;
};

// The sizes every layout is checked at: 4:3, 16:9 at two sizes, and a 20:9 phone.
constexpr std::pair<int, int> EverySize[] = {{800, 600}, {1280, 720}, {1920, 1080}, {2400, 1080}};

// The controls' paths, one a line, for a failure's message.
std::string pathsOf(const std::vector<Control>& all) {
    std::string names;
    for (const Control& c : all)
        names += c.path + "\n";
    return names;
}

struct HudOnPondMap : testing_support::PondMap, ::testing::WithParamInterface<bool> {
    void SetUp() override {
        Android = GetParam();
        BootToPondMap();
        if (HasFatalFailure()) return;
        showOfferButtons();
    }
    // The interaction button shows with an offer, the throw button once rocks may be thrown;
    // lay them out as if both were so.
    void showOfferButtons() {
        for (const char* shown : {"UI/Hud/InteractButton", "UI/MobileControls/ControlMenu/Extras/Throw"}) {
            GameObject* g = ui->Find(shown);
            ASSERT_NE(g, nullptr) << shown;
            g->SetActive(true);
        }
    }
    void TearDown() override {
        Screen::Reset();
        PondMap::TearDown();
        Application::Reset();
    }

    // What a player reads or presses under `root`, as drawn now, each clipped by the masks above
    // it (a control scrolled out of its list is not drawn). The look area is left out: it is
    // the empty half of the screen that the buttons on it lie over by design; so is a screen's
    // dark background.
    std::vector<Control> controls(const std::string& root = "UI") {
        std::vector<Control> out;
        for (auto* rt : ui->Find(root)->GetComponentsInChildren<ui::RectTransform>(false)) {
            GameObject* g = rt->gameObject();
            const std::string path = UiDriver::PathOf(g);
            // What a player reads counts as much as what he presses: a toast, the dialogue's box.
            const bool read = g->name() == "MoneyCounter" || g->name() == "DiamondCounter" ||
                              path == "UI/ToastBar/Bar" || path == "UI/Menus/Dialogue/DialoguePanel/Box";
            const bool control = read || g->GetComponent<ui::Selectable>() ||
                                 g->GetComponent<VirtualButton>() || g->GetComponent<VirtualJoystick>() ||
                                 g->GetComponent<UIVirtualSteerButton>();
            // The dark background behind an open screen, and the dialogue's skip area, are a
            // click anywhere else, not a control.
            if (!control || g->name() == "DarkBG" || g->name() == "SkipArea" || !ui->IsVisible(path))
                continue;
            // Parts of a control (a counter's text, a button's label) are the control itself.
            bool inside = false;
            for (const Control& c : out)
                inside = inside || path.rfind(c.path + "/", 0) == 0;
            if (inside) continue;
            Rect r = rt->screenRect();
            bool shown = true;
            for (Transform* t = g->transform()->parent(); t && shown; t = t->parent())
                if (t->gameObject()->GetComponent<ui::RectMask2D>()) {
                    const Rect m = RectTransform::Of(t->gameObject())->screenRect();
                    shown = r.xMin() < m.xMax() && m.xMin() < r.xMax() && r.yMin() < m.yMax() &&
                            m.yMin() < r.yMax();
                    if (shown) r = r.Intersect(m);
                }
            if (shown) out.push_back({path, r});
        }
        return out;
    }
    Rect rectOf(const std::string& path) { return RectTransform::Of(ui->Find(path))->screenRect(); }
    // The toasts' strip as laid out, before it shrinks a long toast to fit.
    Rect toastStrip() {
        RectTransform* strip = RectTransform::Of(ui->Find("UI/ToastBar"));
        const Rect canvas = rectOf("UI");
        const float k = canvas.width / RectTransform::Of(ui->Find("UI"))->rect().width;
        const Rect local = strip->rect();
        const engine::Vector2 at = strip->screenPosition();
        return {at.x + local.x * k, at.y + local.y * k, local.width * k, local.height * k};
    }
    static bool overlap(const Rect& a, const Rect& b) {
        return a.xMin() < b.xMax() - 0.5f && b.xMin() < a.xMax() - 0.5f && a.yMin() < b.yMax() - 0.5f &&
               b.yMin() < a.yMax() - 0.5f;
    }
    static bool inside(const Rect& in, const Rect& out) {
        return in.xMin() >= out.xMin() - 0.5f && in.yMin() >= out.yMin() - 0.5f &&
               in.xMax() <= out.xMax() + 0.5f && in.yMax() <= out.yMax() + 0.5f;
    }
    // A toast as long as the game's longest, shown and left up for the check.
    void showLongToast() {
        Velkor::UI::GameNotif::Push(LongToast)->Duration(600).Icon("Icon_Money");
        ASSERT_TRUE(d->Until([&] { return ui->IsVisible("UI/ToastBar/Bar"); }, 120));
        d->Frames(3); // the bar takes the text's size
    }
    // The HUD's regions: the scene buttons' column, the toasts' strip and the counters, each
    // clear of the others, every scene button inside its column.
    void expectRegions() {
        const std::string column = "UI/Menus/SceneButtons";
        const Rect buttons = rectOf(column);
        for (Transform* b : ui->Find(column)->transform()->children())
            EXPECT_TRUE(inside(RectTransform::Of(b->gameObject())->screenRect(), buttons))
                << b->gameObject()->name() << " lies outside the scene buttons' column";
        const Rect toasts = toastStrip();
        EXPECT_FALSE(overlap(buttons, toasts)) << "the toasts' strip crosses the scene buttons";
        for (const char* counter : {"UI/MoneyCounter", "UI/DiamondCounter"}) {
            EXPECT_FALSE(overlap(rectOf(counter), toasts)) << counter << " lies in the toasts' strip";
            EXPECT_FALSE(overlap(rectOf(counter), buttons))
                << counter << " lies in the scene buttons' column";
        }
        // On touch the column keeps off the joystick and the look area.
        for (const char* touch : {"UI/MobileControls/ControlMenu/Movement/Joystick",
                                  "UI/MobileControls/ControlMenu/Movement/LookArea"})
            // The look area draws nothing: it counts while it is there.
            if (ui->Find(touch)->activeInHierarchy()) {
                EXPECT_FALSE(overlap(buttons, rectOf(touch))) << "the scene buttons cover " << touch;
            }
        if (ui->IsVisible("UI/ToastBar/Bar")) {
            EXPECT_TRUE(inside(rectOf("UI/ToastBar/Bar"), toasts)) << "the toast runs out of its strip";
        }
    }
    // An open screen's window keeps clear of the scene buttons' column, the toasts' strip, the
    // counters and whatever the HUD draws over it.
    void expectWindowInItsPlace(const std::string& window) {
        const Rect r = rectOf(window);
        for (const char* region :
             {"UI/Menus/SceneButtons", "UI/ToastBar", "UI/MoneyCounter", "UI/DiamondCounter"})
            EXPECT_FALSE(overlap(r, rectOf(region))) << window << " overlaps " << region;
        // The controls are listed in drawing order: those after the screen draw over it.
        const std::string screen = window.substr(0, window.find('/', std::string("UI/Menus/").size()));
        bool after = false;
        for (const Control& c : controls()) {
            const bool own = c.path.rfind(screen + "/", 0) == 0;
            after = after || own;
            if (after && !own) {
                EXPECT_FALSE(overlap(r, c.rect)) << window << " lies under " << c.path;
            }
        }
    }
    // The window of a screen: the first node named "Window" under its root.
    std::string windowOf(const std::string& root) {
        for (auto* rt : ui->Find(root)->GetComponentsInChildren<ui::RectTransform>(false))
            if (rt->gameObject()->name() == "Window") return UiDriver::PathOf(rt->gameObject());
        return {};
    }
    void expectLaidOut(const std::vector<Control>& all, int w, int h) {
        for (const Control& c : all)
            EXPECT_TRUE(c.rect.xMin() >= -0.5f && c.rect.yMin() >= -0.5f && c.rect.xMax() <= w + 0.5f &&
                        c.rect.yMax() <= h + 0.5f)
                << c.path << " runs off the screen";
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                const Rect& a = all[i].rect;
                const Rect& b = all[j].rect;
                const bool overlap = a.xMin() < b.xMax() - 0.5f && b.xMin() < a.xMax() - 0.5f &&
                                     a.yMin() < b.yMax() - 0.5f && b.yMin() < a.yMax() - 0.5f;
                EXPECT_FALSE(overlap) << all[i].path << " overlaps " << all[j].path;
            }
    }
};

} // namespace

TEST_P(HudOnPondMap, OnEveryMapEveryControlLiesInsideTheScreenAndNoTwoOverlapAtEverySize) {
    const bool touch = GetParam();
    for (const char* map : {"Lumbo", "Kampung", "Kota"}) {
        SCOPED_TRACE(map);
        if (d->world().activeScene()->name() != map) {
            TransitionUI::LoadMap(map);
            ASSERT_TRUE(d->Until([&] { return d->world().activeScene()->name() == map; }, 2000));
            d->Frames(80); // the transition's fade-in
            showOfferButtons();
        }
        for (auto [sw, sh] : EverySize) {
            SCOPED_TRACE(std::to_string(sw) + " x " + std::to_string(sh) + (touch ? " touch" : " desktop"));
            Screen::SetSize(sw, sh);
            d->Frame();
            const std::vector<Control> all = controls();
            const std::string names = pathsOf(all);
            // The nine scene buttons, the two counters and the interaction button; on touch also
            // the joystick and the jump, sprint, view and throw buttons.
            EXPECT_EQ(all.size(), touch ? 17u : 12u) << names;
            expectLaidOut(all, sw, sh);
            expectRegions();
            // A phone has no pointer to free: the desktop's reminder stays away.
            if (touch) {
                EXPECT_EQ(ui->TextOf("UI/Menus/PointerHint/Text"), "");
            }
        }
        Screen::Reset();
    }
}

TEST_P(HudOnPondMap, AnOpenScreenFollowsAResizeAtOnce) {
    Instance::Find<SettingsMenu>()->Show();
    d->Frames(6);
    const std::string window = "UI/Menus/Settings/SettingsMenu/Window";
    for (auto [w, h] : {std::pair{800, 600}, std::pair{2400, 1080}}) {
        Screen::SetSize(w, h);
        d->Frame();
        // Centred in the windows' region, which follows the screen's edges.
        const Rect r = RectTransform::Of(ui->Find(window))->screenRect();
        const Rect region = RectTransform::Of(ui->Find("UI/Menus/Settings/SettingsMenu"))->screenRect();
        EXPECT_NEAR(r.center().x, region.center().x, 1.f);
        EXPECT_NEAR(r.center().y, region.center().y, 1.f);
        EXPECT_TRUE(r.xMin() >= 0 && r.xMax() <= w && r.yMin() >= 0 && r.yMax() <= h) << w << " x " << h;
    }
}

TEST_P(HudOnPondMap, EveryScreenFitsTheScreenWithNoTwoControlsOverlappingAtEverySize) {
    // No offer stands while a screen is open.
    ui->Find("UI/Hud/InteractButton")->SetActive(false);
    // A toast already up when a screen opens stays up over it.
    showLongToast();
    const std::vector<testing_support::ScreenToOpen> screens = testing_support::EveryScreen(d->world());
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        open();
        d->Frames(6); // opened and its opening played
        const std::string root = "UI/Menus/" + name;
        ASSERT_TRUE(ui->Exists(root));
        const std::string window = windowOf(root);
        ASSERT_FALSE(window.empty()) << root << " has no window";
        for (auto [sw, sh] : EverySize) {
            SCOPED_TRACE(std::to_string(sw) + " x " + std::to_string(sh));
            Screen::SetSize(sw, sh);
            d->Frame();
            const std::vector<Control> all = controls(root);
            EXPECT_GE(all.size(), 1u);
            expectLaidOut(all, sw, sh);
            expectWindowInItsPlace(window);
            EXPECT_TRUE(ui->IsVisible("UI/ToastBar/Bar"));
            EXPECT_FALSE(overlap(rectOf("UI/ToastBar/Bar"), rectOf(window))) << "the toast covers the window";
        }
        Screen::Reset();
        for (const auto& entry : Instance::Find<Velkor::UI::MenuManager>()->Menus)
            if (auto* screen = entry.Get(); screen && screen->Active()) screen->Close();
        d->Frames(2);
    }
}

TEST_P(HudOnPondMap, AboardTheBoatTheCastThePullGameAndTheSteeringFitEverySize) {
    Boat* boat = d->world().Find("Boat")->GetComponent<Boat>();
    boat->Interact();
    d->Frames(4);
    FishingController* fishing = boat->Fishing.Get();
    auto check = [&](const char* phase, std::size_t desktopCount, bool steering) {
        SCOPED_TRACE(phase);
        for (auto [sw, sh] : EverySize) {
            SCOPED_TRACE(std::to_string(sw) + " x " + std::to_string(sh));
            Screen::SetSize(sw, sh);
            d->Frame();
            const std::vector<Control> all = controls();
            const std::string names = pathsOf(all);
            // On touch also the four steering buttons, put away while the float is out.
            EXPECT_EQ(all.size(), desktopCount + (GetParam() && steering ? 4u : 0u)) << names;
            expectLaidOut(all, sw, sh);
            expectRegions();
        }
        Screen::Reset();
    };
    // The counters, the nine scene buttons, TURUN, the camera and boat wardrobe buttons and LEMPAR.
    check("cast", 15, true);
    fishing->ThrowFishing();
    d->Seconds(1.5);
    // Waiting: the scene buttons give way to the reel control.
    check("waiting", 5, false);
    ASSERT_TRUE(
        d->Until([&] { return fishing->State == FishingController::FishingState::Pulling; }, 20 * 30));
    d->Frame();
    check("pulling", 4, false);
    // The zone lies on the bar wherever it lands, to either end of the arrow's swing.
    auto* menu = d->world().FindObjectOfType<FishingMenu>(true);
    ASSERT_NE(menu, nullptr);
    for (float x : {-menu->FullAreaWidth, menu->FullAreaWidth}) {
        menu->TargetArea->SetAnchoredPosition({x, 0});
        d->Frame();
        const Rect zone = menu->TargetArea->screenRect(), bar = menu->PullBar->screenRect();
        EXPECT_GE(zone.x, bar.x - 0.5f) << "at " << x;
        EXPECT_LE(zone.x + zone.width, bar.x + bar.width + 0.5f) << "at " << x;
    }
}

// Every line of a text fits its box (a long line wraps inside it, not out of it).
void expectTextFits(const ui::Text* t, const std::string& what) {
    const float lineHeight = 1.2f * t->fontSize * t->lineSpacing;
    EXPECT_LE(t->Lines().size() * lineHeight, t->rectTransform()->rect().height + 0.5f)
        << what << " runs out of its box";
}

TEST_P(HudOnPondMap, ALongToastAndALongDialogueLineKeepToTheirPlacesAtEverySize) {
    using Velkor::Gameplay::Dialogue::Conversation;
    using Velkor::Gameplay::Dialogue::Dialogue;
    showLongToast();
    for (auto [sw, sh] : EverySize) {
        SCOPED_TRACE(std::to_string(sw) + " x " + std::to_string(sh) + " toast");
        Screen::SetSize(sw, sh);
        d->Frames(2); // the bar's width, then its lines
        expectLaidOut(controls(), sw, sh);
        expectRegions();
        // It wraps rather than shrinking out of reading: whole, and drawn at 70 % or more.
        expectTextFits(ui->Find("UI/ToastBar/Bar/Text")->GetComponent<ui::Text>(), "the toast");
        EXPECT_GE(ui->Find("UI/ToastBar")->transform()->localScale().x, 0.7f);
    }
    Screen::Reset();

    // A villager's longest paragraph and four long answers.
    Conversation talk;
    talk.Name = "Panjang";
    talk.Dialogues.emplace_back(
        "0",
        "Permisi, Varad. Saya lihat kamu repot sekali melayani pemancing di loket setiap pagi. Kalau "
        "kolammu makin ramai, jangan lupa beli pelet di Toko Ikan dan perluas penyimpananmu di Toko "
        "Lumbo supaya ikanmu tidak terbuang percuma, ya.",
        std::vector<Velkor::Gameplay::Dialogue::DialogueChoice>{
            {"Baik, Pak, nanti saya mampir ke Toko Ikan", "", false, ""},
            {"Berapa harga pelet sekarang di desa ini?", "", false, ""},
            {"Saya mau tanya soal perahu di danau", "", false, ""},
            {"Pamit dulu, Pak, sampai jumpa lagi", "", false, ""}});
    auto* dialogue = Instance::Find<Velkor::Gameplay::Dialogue::DialogueManager>();
    ASSERT_NE(dialogue, nullptr);
    dialogue->Show(dialogue->gameObject(), &talk);
    const std::string panel = "UI/Menus/Dialogue/DialoguePanel/";
    for (int tap = 0; tap < 8 && !ui->IsVisible(panel + "Options"); ++tap) {
        d->Frames(3);
        ui->Click(panel + "SkipArea");
    }
    d->Seconds(0.6);
    ASSERT_TRUE(ui->IsVisible(panel + "Options/Option3"));
    for (auto [sw, sh] : EverySize) {
        SCOPED_TRACE(std::to_string(sw) + " x " + std::to_string(sh) + " dialogue");
        Screen::SetSize(sw, sh);
        d->Frame();
        const std::vector<Control> all = controls();
        const std::string names = pathsOf(all);
        EXPECT_NE(names.find("DialoguePanel/Box"), std::string::npos) << names;
        expectLaidOut(all, sw, sh);
        expectTextFits(ui->Find(panel + "Box/Text")->GetComponent<ui::Text>(), "the dialogue line");
        for (int i = 0; i < 4; ++i) {
            const std::string option = panel + "Options/Option" + std::to_string(i);
            const auto* label =
                ui->Find(option)->transform()->GetChild(0)->gameObject()->GetComponent<ui::Text>();
            expectTextFits(label, option);
        }
    }
    // While it waits for an answer the scene buttons give way: none shows, and a click where
    // one stood opens nothing. They are back once the talk ends.
    const std::string market = "UI/Menus/SceneButtons/MarketButton";
    EXPECT_FALSE(ui->IsVisible(market));
    ui->ClickAt(ui->CenterOf(market));
    d->Frames(2);
    EXPECT_FALSE(Instance::Find<MarketMenu>()->Active());
    ASSERT_TRUE(ui->Click(panel + "Options/Option3"));
    d->Seconds(1);
    EXPECT_FALSE(dialogue->DialoguePanelVisible);
    EXPECT_TRUE(ui->IsVisible(market));
}

TEST_P(HudOnPondMap, OnTheBikeItsControlsFitEverySize) {
    auto* other = Instance::Find<Velkor::Data::OtherData>();
    ASSERT_NE(other, nullptr);
    other->UnlockedFeatures.push_back("Bike");
    GameObject* g = d->world().Find("MotorBike", true);
    ASSERT_NE(g, nullptr);
    MotorBike* bike = g->GetComponent<MotorBike>();
    bike->ApplyShowRules();
    d->Frames(2);
    bike->Interact();
    d->Frames(3);
    ASSERT_TRUE(bike->Rided);
    for (auto [sw, sh] : EverySize) {
        SCOPED_TRACE(std::to_string(sw) + " x " + std::to_string(sh));
        Screen::SetSize(sw, sh);
        d->Frame();
        const std::vector<Control> all = controls();
        const std::string names = pathsOf(all);
        EXPECT_NE(names.find("BikeSkinButton"), std::string::npos) << names;
        EXPECT_EQ(names.find("BikeCamButton") != std::string::npos, !GetParam()) << names;
        if (GetParam()) {
            EXPECT_NE(names.find("Vehicle"), std::string::npos) << names;
        }
        expectLaidOut(all, sw, sh);
        expectRegions();
    }
}

// A screen opened from the boat or the bike opens over their controls, not under them.
struct VehicleScreens : HudOnPondMap {
    void checkAtEverySize(const std::string& window) {
        SCOPED_TRACE(window);
        for (auto [sw, sh] : EverySize) {
            SCOPED_TRACE(std::to_string(sw) + " x " + std::to_string(sh));
            Screen::SetSize(sw, sh);
            d->Frame();
            expectWindowInItsPlace(window);
        }
        Screen::Reset();
    }
    void closeAll() {
        for (const auto& entry : Instance::Find<Velkor::UI::MenuManager>()->Menus)
            if (auto* screen = entry.Get(); screen && screen->Active()) screen->Close();
        d->Frames(2);
    }
};

TEST_P(VehicleScreens, AScreenOpenedAboardTheBoatLiesOverItsControls) {
    d->world().Find("Boat")->GetComponent<Boat>()->Interact();
    d->Frames(4);
    ASSERT_TRUE(ui->IsVisible("UI/Hud/ChangeCam"));
    Instance::Find<MarketMenu>()->Show(0);
    d->Frames(6);
    checkAtEverySize("UI/Menus/Market/MarketMenu/Window");
    closeAll();
    d->world().FindObjectOfType<BoatSkinChangeMenu>(true)->Show();
    d->Frames(6);
    checkAtEverySize("UI/Menus/BoatWardrobe/BoatSkinChangeMenu/Window");
}

TEST_P(VehicleScreens, AScreenOpenedOnTheBikeLiesOverItsControls) {
    Instance::Find<Velkor::Data::OtherData>()->UnlockedFeatures.push_back("Bike");
    MotorBike* bike = d->world().Find("MotorBike", true)->GetComponent<MotorBike>();
    bike->ApplyShowRules();
    d->Frames(2);
    bike->Interact();
    d->Frames(3);
    ASSERT_TRUE(bike->Rided);
    ASSERT_TRUE(ui->IsVisible("UI/Hud/BikeSkinButton"));
    d->world().FindObjectOfType<BikeSkinChangeMenu>(true)->Show();
    d->Frames(6);
    checkAtEverySize("UI/Menus/BikeWardrobe/BikeSkinChangeMenu/Window");
}

INSTANTIATE_TEST_SUITE_P(DesktopAndTouch, VehicleScreens, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Desktop"; });

// The welcome leaves the map in reach (no dark background): its window keeps clear of every
// control of the HUD, the touch controls too.
struct WelcomeOnPondMap : HudOnPondMap {
    void SetUp() override {
        KeepWelcome = true;
        HudOnPondMap::SetUp();
    }
};

TEST_P(WelcomeOnPondMap, TheWelcomeWindowCoversNoControlAtEverySize) {
    const std::string window = "UI/Menus/Welcome/WelcomeMenu/Window";
    ASSERT_TRUE(ui->IsVisible(window));
    for (auto [sw, sh] : EverySize) {
        SCOPED_TRACE(std::to_string(sw) + " x " + std::to_string(sh));
        Screen::SetSize(sw, sh);
        d->Frame();
        std::vector<Control> all = controls();
        all.push_back({window, rectOf(window)});
        // The window's own buttons lie on it by design.
        std::erase_if(all, [&](const Control& c) { return c.path.rfind(window + "/", 0) == 0; });
        expectLaidOut(all, sw, sh);
        expectWindowInItsPlace(window);
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopAndTouch, WelcomeOnPondMap, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Desktop"; });

INSTANTIATE_TEST_SUITE_P(DesktopAndTouch, HudOnPondMap, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Desktop"; });
