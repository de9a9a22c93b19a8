/*
 * Drives the stock widgets through the shared UI fixture, mostly by calling their setters and
 * comparing the state and the events that follow. Listeners append to local vectors, so a test
 * checks the order and number of notifications as well as the final value. Where a widget has to
 * be found or clicked as a player would, a UiDriver reaches it by its path under the canvas.
 * Several tests run a table of cases on one widget, which keeps its state from one case to the
 * next.
 */
#include "UiFixture.h"
#include "engine/scene/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using namespace enginetest;

using UiWidgets = UiTest;

// ---------------------------------------------------------------- buttons

TEST_F(UiWidgets, ContentBoundListenersSurviveRemoveAllAndRunFirst) {
    std::vector<std::string> calls;
    auto* button = CreateButton("Ok", root(), "OK");
    button->onClick.AddListener([&] { calls.push_back("code"); });
    // Added second but called first: content listeners run ahead of those added in code, whatever
    // the order of adding.
    button->onClick.AddPersistentListener([&] { calls.push_back("content"); });
    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"content", "code"}));
    button->onClick.RemoveAllListeners();
    // The two kinds are counted apart, so zero here does not mean that a press calls nothing.
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
    EXPECT_EQ(button->onClick.persistentListenerCount(), 1u);
    calls.clear();
    button->onClick.AddListener([&] { calls.push_back("new"); });
    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"content", "new"}));
    auto sub = button->onClick.AddListener([&] { calls.push_back("gone"); });
    button->onClick.RemoveListener(sub);
    button->interactable = false;
    calls.clear();
    // A button that is not interactable reports the press as refused and calls neither kind of
    // listener.
    EXPECT_FALSE(button->Press());
    EXPECT_TRUE(calls.empty());
}

TEST_F(UiWidgets, EachTemplateCopyCarriesItsOwnContentBinding) {
    // A slot template: a button whose content binding reports its own slot.
    std::vector<std::string> picked;
    Template slot{"Slot", [&](Transform* parent) {
                      Button* button = CreateButton("Slot", parent, "Pilih", {100, 40});
                      GameObject* self = button->gameObject();
                      // The handle is made inside the builder, so each copy's listener names the
                      // copy it was built with. The name is looked up at the click, not stored
                      // here.
                      Handle<GameObject> me(self);
                      button->onClick.AddPersistentListener(self,
                                                            [&picked, me] { picked.push_back(me->name()); });
                      return self;
                  }};
    auto* list = CreateNode("List", root(), {100, 200});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    for (int i = 0; i < 2; ++i) {
        GameObject* copy = Instantiate(slot, list->transform());
        // Renamed after the listener was bound; the click still reports the new name, because it
        // is read late.
        copy->SetName("Slot" + std::to_string(i));
        // The screen's own wiring: cleared and set again at every refresh.
        auto* button = copy->GetComponent<Button>();
        button->onClick.RemoveAllListeners();
        // The index is captured by value, since the loop variable is gone by the time the click
        // comes.
        button->onClick.AddListener([&picked, i] { picked.push_back("code" + std::to_string(i)); });
    }
    UiDriver ui(d);
    // The last part of the path is a child index here, so 1 is the second copy.
    EXPECT_TRUE(ui.Click("Canvas/List/1"));
    // The click lands on the label inside the button and still has to reach the button above it.
    EXPECT_TRUE(ui.Click("Canvas/List/Slot0/Text"));
    // Within each click the content listener comes before the code one, even though the code
    // listeners were cleared and added again.
    EXPECT_EQ(picked, (std::vector<std::string>{"Slot1", "code1", "Slot0", "code0"}));
    EXPECT_EQ(ui.TextOf("Canvas/List/Slot0"), "Pilih");
}

// ---------------------------------------------------------------- toggles

TEST_F(UiWidgets, AToggleGroupKeepsOneOn) {
    auto* groupNode = CreateNode("Tabs", root());
    auto* group = groupNode->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        auto* node = CreateImage("Tab" + std::to_string(i), groupNode, {50, 50});
        auto* t = node->gameObject()->AddComponent<Toggle>();
        t->graphic = CreateImage("Check", node, {20, 20});
        // Joined before the listener is added, so the log holds only what the calls below cause.
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(t);
    }
    tabs[0]->SetIsOn(true);
    tabs[2]->Press();
    // Pressing tab 2 first switches tab 0 off and then reports tab 2 on, so a listener does not
    // hear of two tabs on at once.
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_FALSE(tabs[0]->isOn());
    // The check mark is shown and hidden through its enabled flag, which follows the toggle.
    EXPECT_FALSE(tabs[0]->graphic->enabled());
    EXPECT_TRUE(tabs[2]->graphic->enabled());
    EXPECT_FALSE(tabs[2]->Press()); // the only one on cannot be switched off
    EXPECT_TRUE(tabs[2]->isOn());
    // With switching off allowed, the same press that was just refused goes through and leaves the
    // group with none on.
    group->allowSwitchOff = true;
    EXPECT_TRUE(tabs[2]->Press());
    EXPECT_FALSE(group->AnyTogglesOn());
    tabs[1]->SetIsOnWithoutNotify(true);
    // The silent setter changes the state without a log entry, so the last one is still tab 2
    // going off. The group counts tab 1 as on all the same.
    EXPECT_EQ(log.back(), "2-");
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{tabs[1]});
}

// ---------------------------------------------------------------- sliders

TEST_F(UiWidgets, SliderValueIsClampedAndRounded) {
    // With whole numbers the result is both rounded and kept in range: 3.5 gives 4, while 12.7 in
    // 0..10 gives 10.
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2, 1},      {0, 1, false, -3, 0},   {0, 10, true, 3.4f, 3},
        {0, 10, true, 3.5f, 4},      {0, 10, true, 12.7f, 10}, {-5, 5, false, -7, -5}, {2, 8, true, 0, 2},
    };
    auto* slider = CreateImage("S", root(), {200, 20})->gameObject()->AddComponent<Slider>();
    for (const Case& c : cases) {
        // The range is moved one end at a time. In this table the new minimum stays within the old
        // maximum: going from -5..5 to 2..8 passes through 2..5. Keep that in mind when adding a
        // case.
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        // Set last, after range and rounding, so the check does not depend on what the previous
        // case left behind.
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST_F(UiWidgets, SliderReportsOnlyChangesIncludingThoseOfANewRange) {
    auto* slider = CreateImage("S", root(), {200, 20})->gameObject()->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // Widening the range leaves the value where it was, so nothing is reported.
    slider->SetMaxValue(100);
    slider->SetValue(80);
    slider->SetValue(80);
    // Changes the value silently, which the next step relies on: the new maximum cuts 90, not 80,
    // down to 50.
    slider->SetValueWithoutNotify(90);
    slider->SetMaxValue(50); // the value no longer fits
    slider->SetWholeNumbers(true);
    slider->SetValue(20.6f);
    slider->SetWholeNumbers(false); // already whole: no change
    // 80 from the first set, 50 from the smaller range, 21 from rounding 20.6. The repeated 80,
    // the silent 90 and both switches of whole numbers add nothing.
    EXPECT_EQ(seen, (std::vector<float>{80, 50, 21}));
    // 21 out of 0..50.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.42f);
}

TEST_F(UiWidgets, SliderFillFollowsTheValue) {
    auto* bg = CreateImage("Bar", root(), {200, 20});
    auto* slider = bg->gameObject()->AddComponent<Slider>();
    auto* area = CreateNode("FillArea", bg);
    area->Stretch();
    auto* fill = CreateImage("Fill", area, {});
    // Stretched with no size of its own, the fill takes its extent from the part of the area that
    // the slider gives it.
    fill->rectTransform()->Stretch();
    slider->fillRect = fill->rectTransform();
    slider->SetValue(0.3f);
    // 0.3 of the bar's 200 units.
    EXPECT_FLOAT_EQ(fill->rectTransform()->screenRect().width, 60);
    slider->direction = SliderDirection::RightToLeft;
    slider->SetValue(0.5f);
    // The 200 wide bar is centred at x 640. Filled from the right, half of it covers 640..740;
    // filled from the left it would start at 540.
    EXPECT_FLOAT_EQ(fill->rectTransform()->screenRect().xMin(), 640);
    fill->type = ImageType::Filled; // a filled image takes the fill amount instead
    slider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.8f);
}

// ---------------------------------------------------------------- input fields

TEST_F(UiWidgets, InputFieldAppliesItsLimitAndContentType) {
    // A limit of 0 means no limit. Characters the type refuses are dropped before the limit
    // counts: "-12a34.5" with limit 6 keeps "-12345", where cutting first would leave "-1234". The
    // minus sign uses up one of the six. A decimal keeps its first point only, and a minus that is
    // not in front is dropped.
    struct Case {
        InputContentType type;
        int limit;
        const char* set;
        const char* expected;
    };
    const Case cases[] = {
        {InputContentType::Standard, 5, "abcdefgh", "abcde"},
        {InputContentType::Standard, 0, "tanpa batas", "tanpa batas"},
        {InputContentType::Standard, 3, "éèêë", "éèê"}, // characters, not bytes
        {InputContentType::Standard, 0, "dua\nbaris", "duabaris"},
        {InputContentType::IntegerNumber, 6, "-12a34.5", "-12345"},
        {InputContentType::DecimalNumber, 0, "1.2.3-", "1.23"},
        {InputContentType::Alphanumeric, 0, "Budi_99!", "Budi99"},
        {InputContentType::Pin, 4, "12345", "1234"},
    };
    auto* field = CreateImage("F", root(), {200, 30})->gameObject()->AddComponent<InputField>();
    for (const Case& c : cases) {
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        // Comes after type and limit, so the text is judged by this case's rules and not by the
        // previous one's.
        field->SetText(c.set);
        EXPECT_EQ(field->text(), c.expected) << c.set;
    }
}

TEST_F(UiWidgets, InputFieldEventsAndLabel) {
    auto* box = CreateImage("F", root(), {200, 30});
    auto* field = box->gameObject()->AddComponent<InputField>();
    Text* label = CreateText("Text", box, "");
    Text* hint = CreateText("Placeholder", box, "Nama...");
    field->textComponent = label;
    field->placeholder = hint;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });

    field->Type("x"); // not focused: ignored
    field->SetCharacterLimit(3);
    field->ActivateInputField();
    // Typing reports once per accepted character: a, ab, abc. The d is over the limit and causes
    // no event.
    field->Type("abcd");
    field->Backspace();
    // Sets the text silently, so the SetText below finds the same text in place and reports
    // nothing either.
    field->SetTextWithoutNotify("zz");
    field->SetText("zz");
    field->DeactivateInputField();
    field->DeactivateInputField(); // once per edit
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "abc", "ab"}));
    // The end event carries the text as it stands when editing ends, including text that was set
    // from code.
    EXPECT_EQ(ends, (std::vector<std::string>{"zz"}));
    EXPECT_EQ(label->text, "zz");
    // The placeholder shows only while the field is empty; it comes back further down when the
    // text is cleared.
    EXPECT_FALSE(hint->enabled());

    field->SetCharacterLimit(1); // cutting the text is a change
    EXPECT_EQ(changes.back(), "z");
    field->SetContentType(InputContentType::Password);
    field->SetText("");
    EXPECT_TRUE(hint->enabled());
    field->SetText("k");
    // For a password the label gets a mask in place of the typed character.
    EXPECT_EQ(label->text, "*");
}

// ---------------------------------------------------------------- images, groups, drawing

TEST_F(UiWidgets, FillAmountIsClamped) {
    const std::pair<float, float> cases[] = {{0.4f, 0.4f}, {-0.2f, 0}, {1.5f, 1}, {0, 0}, {1, 1}};
    auto* bar = CreateImage("Loading", root(), {300, 20}, Color::green(), "bar");
    bar->type = ImageType::Filled;
    UiDriver ui(d);
    for (auto [set, expected] : cases) {
        bar->SetFillAmount(set);
        // Read back through the driver, so the path lookup and FillOf are exercised along with the
        // clamping.
        EXPECT_FLOAT_EQ(ui.FillOf("Canvas/Loading"), expected) << set;
    }
    EXPECT_EQ(ui.SpriteOf("Canvas/Loading"), "bar");
    EXPECT_EQ(ui.ColorOf("Canvas/Loading"), Color::green());
}

TEST_F(UiWidgets, CanvasGroupAlphaMultipliesDownTheTree) {
    auto* screen = CreateImage("Screen", root(), {400, 400});
    auto* outer = screen->gameObject()->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    auto* panel = CreateImage("Panel", screen, {200, 200}, Color{1, 1, 1, 0.8f});
    auto* inner = panel->gameObject()->AddComponent<CanvasGroup>();
    inner->SetAlpha(0.5f);
    auto* icon = CreateImage("Icon", panel, {50, 50});
    auto* hidden = CreateImage("Hidden", panel, {50, 50});
    hidden->gameObject()->SetActive(false);
    // Outer 0.5 times inner 0.5. The panel's own colour alpha of 0.8 is no part of the group
    // state.
    EXPECT_FLOAT_EQ(GroupStateOf(icon->gameObject()).alpha, 0.25f);
    inner->SetAlpha(3); // clamped
    EXPECT_FLOAT_EQ(GroupStateOf(icon->gameObject()).alpha, 0.5f);
    // From here the outer 0.5 is left out, so the inner group's clamped 1 stands alone.
    inner->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(GroupStateOf(icon->gameObject()).alpha, 1.f);
    inner->SetEnabled(false);
    // A disabled group takes its ignoreParentGroups with it, so the outer 0.5 counts again.
    EXPECT_FLOAT_EQ(GroupStateOf(icon->gameObject()).alpha, 0.5f);

    // The draw list: drawing order, group alpha applied to the colour, hidden nodes left out.
    auto items = UiSystem::Current()->CollectDrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].node.Get(), screen->gameObject());
    EXPECT_EQ(items[1].node.Get(), panel->gameObject());
    // The panel's 0.8 times the outer 0.5; the inner group is still disabled.
    EXPECT_FLOAT_EQ(items[1].color.a, 0.4f);
    EXPECT_EQ(items[2].node.Get(), icon->gameObject());

    UiDriver ui(d);
    EXPECT_TRUE(ui.IsVisible("Canvas/Screen/Panel/Icon"));
    outer->SetAlpha(0);
    EXPECT_FALSE(ui.IsVisible("Canvas/Screen/Panel/Icon"));
    // At alpha zero the whole branch leaves the draw list instead of being drawn fully
    // transparent.
    EXPECT_TRUE(UiSystem::Current()->CollectDrawList().empty());
    EXPECT_FALSE(ui.IsVisible("Canvas/Screen/Panel/Hidden"));
}
