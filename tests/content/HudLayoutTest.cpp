// The maps' HUD and the pond map's screens at the screen sizes players have (4:3, 16:9 and a 20:9
// phone), on the desktop and on touch: every control lies inside the screen and no two controls
// overlap, after each resize of the same running game.
#include "PondMapFixture.h"
#include "Scripts/Controller/FishingController.h"
#include "Scripts/Controller/OnScreenControls.h"
#include "Scripts/Controller/Rideable/Boat.h"
#include "Scripts/EndYearPass/EndYearPassMenu.h"
#include "Scripts/Gameplay/Aquarium.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/Warung.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/FishShopMenu.h"
#include "Scripts/UI/FishingMenu.h"
#include "Scripts/UI/LumboShopMenu.h"
#include "Scripts/UI/MarketMenu.h"
#include "Scripts/UI/MissionMenu.h"
#include "Scripts/UI/OtherMenu.h"
#include "Scripts/UI/SettingsMenu.h"
#include "Scripts/UI/TransitionUI.h"
#include "Scripts/UI/Virtual/UIVirtualSteerButton.h"
#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/instance/Instance.h"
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

struct Control {
    std::string path;
    Rect rect;
};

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
            const bool control = g->GetComponent<ui::Selectable>() || g->GetComponent<VirtualButton>() ||
                                 g->GetComponent<VirtualJoystick>() ||
                                 g->GetComponent<UIVirtualSteerButton>() || g->name() == "MoneyCounter" ||
                                 g->name() == "DiamondCounter";
            // The dark background behind an open screen is a click anywhere else, not a control.
            if (!control || g->name() == "DarkBG" || !ui->IsVisible(path)) continue;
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
    struct Size {
        int w, h;
    };
    for (const char* map : {"Lumbo", "Kampung", "Kota"}) {
        SCOPED_TRACE(map);
        if (d->world().activeScene()->name() != map) {
            TransitionUI::LoadMap(map);
            ASSERT_TRUE(d->Until([&] { return d->world().activeScene()->name() == map; }, 2000));
            d->Frames(80); // the transition's fade-in
            showOfferButtons();
        }
        for (Size size : {Size{800, 600}, Size{1280, 720}, Size{1920, 1080}, Size{2400, 1080}}) {
            SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h) +
                         (touch ? " touch" : " desktop"));
            Screen::SetSize(size.w, size.h);
            d->Frame();
            const std::vector<Control> all = controls();
            std::string names;
            for (const Control& c : all)
                names += c.path + "\n";
            // The eight scene buttons, the two counters and the interaction button; on touch also
            // the joystick and the jump, sprint, view and throw buttons.
            EXPECT_EQ(all.size(), touch ? 16u : 11u) << names;
            expectLaidOut(all, size.w, size.h);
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
        const Rect r = RectTransform::Of(ui->Find(window))->screenRect();
        EXPECT_NEAR(r.center().x, w / 2.f, 1.f);
        EXPECT_NEAR(r.center().y, h / 2.f, 1.f);
        EXPECT_TRUE(r.xMin() >= 0 && r.xMax() <= w && r.yMin() >= 0 && r.yMax() <= h) << w << " x " << h;
    }
}

TEST_P(HudOnPondMap, EveryScreenFitsTheScreenWithNoTwoControlsOverlappingAtEverySize) {
    using Opener = std::function<void()>;
    World& w = d->world();
    const std::vector<std::pair<std::string, Opener>> screens = {
        {"Storage", [] { Inventory::Show(); }},
        {"Market", [] { Instance::Find<MarketMenu>()->Show(0); }},
        {"Missions", [] { Instance::Find<MissionMenu>()->Show(); }},
        {"FishShop", [] { Instance::Find<FishShopMenu>()->Show(); }},
        {"LumboShop", [] { Instance::Find<LumboShopMenu>()->Show(); }},
        {"Settings", [] { Instance::Find<SettingsMenu>()->Show(); }},
        {"Other", [] { Instance::Find<OtherMenu>()->Show(); }},
        {"EndYearPass", [] { Instance::Find<EndYearPassMenu>()->Show(); }},
        {"PondScreen", [&w] { w.FindObjectOfType<Lumbo>()->Interact(); }},
        {"FishTankScreen", [&w] { w.FindObjectOfType<FishTank>()->Interact(); }},
        {"WarungScreen", [&w] { w.FindObjectOfType<Warung>()->Interact(); }},
        {"AquariumScreen", [&w] { w.FindObjectOfType<Aquarium>()->Interact(); }},
        {"LoketScreen", [&w] { w.FindObjectOfType<Loket>()->Interact(); }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        open();
        d->Frames(6); // opened and its opening played
        const std::string root = "UI/Menus/" + name;
        ASSERT_TRUE(ui->Exists(root));
        for (auto [sw, sh] :
             {std::pair{800, 600}, std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{2400, 1080}}) {
            SCOPED_TRACE(std::to_string(sw) + " x " + std::to_string(sh));
            Screen::SetSize(sw, sh);
            d->Frame();
            const std::vector<Control> all = controls(root);
            EXPECT_GE(all.size(), 1u);
            expectLaidOut(all, sw, sh);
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
        for (auto [sw, sh] :
             {std::pair{800, 600}, std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{2400, 1080}}) {
            SCOPED_TRACE(std::to_string(sw) + " x " + std::to_string(sh));
            Screen::SetSize(sw, sh);
            d->Frame();
            const std::vector<Control> all = controls();
            std::string names;
            for (const Control& c : all)
                names += c.path + "\n";
            // On touch also the four steering buttons, put away while the float is out.
            EXPECT_EQ(all.size(), desktopCount + (GetParam() && steering ? 4u : 0u)) << names;
            expectLaidOut(all, sw, sh);
        }
        Screen::Reset();
    };
    // The counters, the eight scene buttons, TURUN, the camera button and LEMPAR.
    check("cast", 13, true);
    fishing->ThrowFishing();
    d->Seconds(1.5);
    // Waiting: the scene buttons give way to the reel control.
    check("waiting", 5, false);
    ASSERT_TRUE(
        d->Until([&] { return fishing->State == FishingController::FishingState::Pulling; }, 20 * 30));
    d->Frame();
    check("pulling", 4, false);
}

INSTANTIATE_TEST_SUITE_P(DesktopAndTouch, HudOnPondMap, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Desktop"; });
