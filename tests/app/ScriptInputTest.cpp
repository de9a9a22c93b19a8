// Script input on the real pond map, in process: numbers are refused with the line and a reason
// unless finite and sane, the player's view and place show the effect, and click paths take
// child indexes and flip toggles.
#include "../content/PondMapFixture.h"
#include "Scripts/Controller/FirstPersonMotor.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/ThirdPersonMotor.h"
#include "app/BikeCommands.h"
#include "app/BoatCommands.h"
#include "app/PlayerCommands.h"
#include "app/ScriptArgs.h"
#include "app/SimScript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/instance/Instance.h"

#include <cmath>

namespace {

// Puts a script on the booted pond map and feeds it one line at a time, in process. Tests act
// through Run and then read the effect from player or the reason from errors.
struct ScriptInput : testing_support::PondMap {
    app::SimScript script;
    // Grows over the whole test with refusals from parsing and from running alike; the newest is
    // at the back.
    std::vector<std::string> errors;
    PlayerController* player = nullptr;

    void SetUp() override {
        BootToPondMap();
        // A fatal assertion inside BootToPondMap only returns from that function, so SetUp has to
        // stop here itself before it touches the world.
        ASSERT_FALSE(HasFatalFailure());
        app::RegisterPlayerCommands(script, d->world());
        app::RegisterBoatCommands(script, d->world());
        app::RegisterBikeCommands(script, d->world());
        player = Instance::Find<PlayerController>();
        ASSERT_NE(player, nullptr);
    }
    // Runs one script line now.
    bool Run(const std::string& line) {
        std::string error;
        if (!script.Parse("0 " + line + "\n", error)) {
            errors.push_back(error);
            return false;
        }
        // Success means that this call added no error. Older entries stay in the list, so its size
        // is compared and not whether it is empty.
        const size_t before = errors.size();
        script.RunDue(0, [&](const std::string& e) { errors.push_back(e); });
        return errors.size() == before;
    }
};

} // namespace

TEST(ScriptNumber, OnlyFiniteNumbersWithinTheSpanAreRead) {
    struct Case {
        const char* text;
        bool ok;
        const char* reason;
    } cases[] = {
        {"30", true, ""},          {"-12.5", true, ""},         {"+4", true, ""},
        {"inf", false, "finite"},  {"-inf", false, "finite"},   {"nan", false, "finite"},
        {"1e10", false, "within"}, {"3601", false, "within"},   {"", false, "a number"},
        {"4x", false, "a number"}, {"0x10", false, "a number"}, {" 1", false, "a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // -1 marks an untouched result. It lies inside the allowed span but is the value of no
        // case, so a write on refusal would be noticed.
        float v = -1;
        std::string error;
        EXPECT_EQ(app::ScriptNumber(c.text, -3600, 3600, v, error, "look DYAW"), c.ok);
        if (!c.ok) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            EXPECT_NE(error.find("look DYAW"), std::string::npos) << error;
            EXPECT_EQ(v, -1) << "nothing is written on a refusal";
        }
    }
}

TEST_F(ScriptInput, LookAndWalkTurnAndMoveThePlayerAndRefuseNonFiniteOrHugeValues) {
    player->SwitchPOV(false);
    d->Frame();
    auto* tp = player->TPController.Get();
    ASSERT_NE(tp, nullptr);
    const float yaw = tp->yaw();
    EXPECT_TRUE(Run("look 30 0"));
    // Adding 720 before the remainder keeps the difference positive when the yaw wraps: from 350
    // to 20 gives 20 - 350 + 720 = 390, and 390 modulo 360 is the expected 30.
    EXPECT_NEAR(std::fmod(tp->yaw() - yaw + 720.f, 360.f), 30.f, 1e-3f);
    for (const char* bad :
         {"look 1e10 0", "look inf 0", "look nan 0", "look 0 nan", "walk 0 1 inf", "walk nan 0 1",
          "walk 0 1 -1", "walk 0 1e9 1", "steer 0 1 inf", "steer nan 0 1", "ride 1 0 inf", "ride 1 nan 1"}) {
        SCOPED_TRACE(bad);
        // Read anew for each line and compared exactly afterwards, so a refused command may not
        // turn the view even slightly.
        const float before = tp->yaw();
        EXPECT_FALSE(Run(bad));
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.back().find("script line 1"), std::string::npos) << errors.back();
        EXPECT_EQ(tp->yaw(), before);
        EXPECT_TRUE(std::isfinite(tp->yaw()) && std::isfinite(tp->pitch()));
    }
    // First person: the body turns.
    player->SwitchPOV(true);
    d->Frame();
    // In first person the turn is read from the controller's transform, not from the yaw used
    // above.
    const float bodyYaw = player->FPController->transform()->eulerAngles().y;
    EXPECT_TRUE(Run("look 45 0"));
    EXPECT_NEAR(std::fmod(player->FPController->transform()->eulerAngles().y - bodyYaw + 720.f, 360.f), 45.f,
                0.01f);
    EXPECT_FALSE(Run("look nan 0"));
    // One NaN spreads through later rotation arithmetic, so all four parts of the quaternion are
    // checked after the refusal.
    const auto q = player->FPController->transform()->rotation();
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));

    // A walk moves the player and ends when its time is up.
    const engine::Vector3 start = player->transform()->position();
    EXPECT_TRUE(Run("walk 0 1 0.5"));
    // One second covers the half second of walking with time to spare. The further half second
    // below then shows that the player stands still.
    d->Seconds(1.0);
    const engine::Vector3 moved = player->transform()->position();
    EXPECT_GT(engine::Vector3::Distance(start, moved), 0.5f);
    d->Seconds(0.5);
    EXPECT_LT(engine::Vector3::Distance(moved, player->transform()->position()), 0.05f) << "the walk ended";
}

TEST_F(ScriptInput, ClickPathsTakeChildIndexesAndFlipToggles) {
    // Two siblings of one name: an index reaches the second.
    engine::GameObject* list = engine::GameObject::Create("ClickList");
    // The listeners hold a reference to this array and a copy of i, so each button counts into its
    // own entry and the array must live as long as buttons are clicked.
    int pressed[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        auto* slot = engine::GameObject::Create("Slot", list->transform());
        auto* buy = engine::GameObject::Create("Buy", slot->transform());
        buy->AddComponent<engine::ui::Button>()->onClick.AddListener([&pressed, i] { ++pressed[i]; });
    }
    std::string error;
    // Indexes count from 0, so "1" is the second slot and raises pressed[1]. The name "Slot"
    // reaches the first and raises pressed[0]. With two children "2" is out of range and finds no
    // object.
    EXPECT_TRUE(app::ClickScriptPath(d->world(), "ClickList/1/Buy", error)) << error;
    EXPECT_TRUE(app::ClickScriptPath(d->world(), "ClickList/Slot/Buy", error)) << error;
    EXPECT_EQ(pressed[0], 1);
    EXPECT_EQ(pressed[1], 1);
    EXPECT_FALSE(app::ClickScriptPath(d->world(), "ClickList/2/Buy", error));
    EXPECT_NE(error.find("no object"), std::string::npos);
    // The second of two same-named siblings is tried when only it has the rest of the path.
    engine::GameObject::Create("Other", list->transform()->GetChild(1));
    // The first slot has only Buy, so the search must go on to its sibling. There Other was added
    // after Buy, which makes it child 1 of child 1.
    EXPECT_EQ(app::FindScriptPath(d->world(), "ClickList/Slot/Other"),
              list->transform()->GetChild(1)->GetChild(1)->gameObject());

    // A toggle flips, each click.
    ASSERT_TRUE(ui->Click("UI/Menus/SceneButtons/SettingsButton"));
    d->Frame();
    ASSERT_TRUE(ui->Click("UI/Menus/Settings/SettingsMenu/Window/Toolbar/Tab2"));
    d->Frame();
    const std::string rain = "UI/Menus/Settings/SettingsMenu/Window/OtherPanel/Rain";
    engine::GameObject* row = app::FindScriptPath(d->world(), rain);
    ASSERT_NE(row, nullptr) << "the settings rows are reached while the screen is shown";
    auto* toggle = row->GetComponentInChildren<engine::ui::Toggle>();
    ASSERT_NE(toggle, nullptr);
    // The starting value is remembered, so the test holds whichever way the setting begins: one
    // click must invert it and a second must bring it back.
    const bool was = toggle->isOn();
    EXPECT_TRUE(app::ClickScriptPath(d->world(), engine::UiDriver::PathOf(toggle->gameObject()), error))
        << error;
    EXPECT_EQ(toggle->isOn(), !was);
    EXPECT_TRUE(app::ClickScriptPath(d->world(), engine::UiDriver::PathOf(toggle->gameObject()), error))
        << error;
    EXPECT_EQ(toggle->isOn(), was);
}
