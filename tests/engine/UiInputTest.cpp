/*
 * Checks the path from queued input to widget reactions: raw key, pointer and touch state first,
 * then which node a press lands on, then sliders, input fields and scrolling lists. Input calls
 * only queue events, and a frame of `d` applies them, so tests that drive Input directly run a
 * frame before reading results. Tests that go through the UiDriver rely on its calls to deliver
 * the whole gesture and to report whether the asked node took it. Nodes made later among siblings
 * lie on top, which several tests use to cover a control.
 */
#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using namespace enginetest;

namespace {

class UiInput : public UiTest {
protected:
    // The base class is built first, so `d` is already usable when it is handed to the driver.
    UiInput() : ui(d) {}
    UiDriver ui;
};

} // namespace

// ---------------------------------------------------------------- input layer

TEST_F(UiInput, KeysAndButtonsHoldAcrossFramesWhileDownAndUpLastOneFrame) {
    // Pressed as "Space" and read back as "space" and "SPACE": key names are matched without
    // regard to case.
    Input::KeyDown("Space");
    Input::PointerDown({10, 20});
    d.Frame();
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKey("SPACE"));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    // A frame with no new events drops the one-frame "down" flags but keeps the held state, which
    // lasts until the matching up event.
    d.Frame();
    EXPECT_FALSE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKey("space"));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::KeyUp("space");
    Input::PointerUp({30, 20});
    d.Frame();
    EXPECT_TRUE(Input::GetKeyUp("space"));
    EXPECT_FALSE(Input::GetKey("space"));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The axis reports pointer travel within the frame: from x 10 to x 30 gives 20, and the idle
    // frame after it gives 0.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 20);
    d.Frame();
    EXPECT_FALSE(Input::GetKeyUp("space"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
}

TEST_F(UiInput, TouchesAreListedUntilTheFrameAfterTheyEnd) {
    // 3 is the finger's id, while GetTouch takes a position in the current list, so the only touch
    // is read at index 0.
    Input::TouchBegan(3, {100, 100});
    d.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // With no event for the finger, its phase moves from Began to Stationary by itself.
    d.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::TouchMoved(3, {110, 100});
    d.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
    Input::TouchEnded(3, {110, 100});
    // The ended touch is still listed for this one frame, so that code polling once a frame can
    // see the Ended phase; the frame after removes it.
    d.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    d.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(UiInput, AxesFollowTheirKeysAndSetValues) {
    Input::KeyDown("d");
    // A set value stays in force over later frames: the -0.5 given here is still there when "up"
    // adds 1 to it, giving 0.5.
    Input::SetAxis("Vertical", -0.5f);
    d.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("vertical"), -0.5f);
    Input::KeyDown("a");
    Input::KeyDown("up");
    d.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);  // both ways at once cancel
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.5f); // the key adds to the set value
    // The "up" key is still held, so the sum would be 1 + 1 = 2 and the limit of 1 applies.
    Input::SetAxis("Vertical", 1);
    d.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1); // clamped
}

TEST_F(UiInput, QueuedInputWaitsForTheInputPhase) {
    class Reader : public Component {
    public:
        std::vector<bool> seen;
        // Records what a component sees during its own update, one entry a frame, so the test can
        // tell in which frame the key arrived.
        void Update() override { seen.push_back(Input::GetKeyDown("e")); }
    };
    auto* reader = GameObject::Create("Reader")->AddComponent<Reader>();
    // An idle frame first, which gives the leading `false` and shows that the later `true` belongs
    // to the key press alone.
    d.Frame();
    Input::KeyDown("e"); // queued between frames: read in the next frame's updates
    EXPECT_FALSE(Input::GetKeyDown("e"));
    d.Frame();
    EXPECT_EQ(reader->seen, (std::vector<bool>{false, true}));
}

// ---------------------------------------------------------------- hit testing

TEST_F(UiInput, TheInnermostTargetTakesTheClick) {
    // The outer button spans 440 to 840 by 160 to 560 and the inner one 590 to 690 by 310 to 410,
    // so (460, 200) is near the outer corner and well clear of the inner button. One click must
    // raise one counter only: it does not also bubble to the enclosing button.
    int outer = 0, inner = 0;
    ButtonAt("Outer", root(), {640, 360}, {400, 400}, &outer);
    auto* innerButton =
        ButtonAt("Inner", ui.Find("Canvas/Outer")->transform(), {640, 360}, {100, 100}, &inner);
    auto* label = CreateText("Label", innerButton, "Ok");
    label->rectTransform()->Stretch();

    EXPECT_TRUE(ui.Click("Canvas/Outer/Inner/Label")); // a label's click goes to its button
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 0);
    EXPECT_TRUE(ui.ClickAt({460, 200})); // outside the inner button, inside the outer one
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 1);
    EXPECT_FALSE(ui.ClickAt({100, 100})); // nothing there
}

TEST_F(UiInput, AClickReachesOnlyAShownInteractableButton) {
    struct Case {
        const char* name;
        std::function<void(Button* top)> change;
        int top, under;
    };
    // The two numbers are the clicks expected on Top and on Under. 0, 1 means the ray passed
    // through Top to the button below; 0, 0 means Top still stopped the ray but did not act on it.
    // Note the difference between a clear image, which is still hit, and a group with alpha 0,
    // which is not.
    const Case cases[] = {
        {"as made", [](Button*) {}, 1, 0},
        {"inactive", [](Button* b) { b->gameObject()->SetActive(false); }, 0, 1},
        {"not interactable", [](Button* b) { b->interactable = false; }, 0, 0},
        {"button disabled", [](Button* b) { b->SetEnabled(false); }, 0, 0}, // its image still blocks
        {"image disabled", [](Button* b) { b->GetComponent<Image>()->SetEnabled(false); }, 0, 1},
        {"not a raycast target", [](Button* b) { b->GetComponent<Image>()->raycastTarget = false; }, 0, 1},
        {"clear image", [](Button* b) { b->GetComponent<Image>()->color = Color::clear(); }, 1, 0},
        {"group alpha 0", [](Button* b) { b->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0); }, 0, 1},
        {"group not interactable",
         [](Button* b) { b->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, 0, 0},
        {"group lets rays through",
         [](Button* b) { b->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, 0, 1},
        {"parent group not interactable",
         [](Button* b) { b->transform()->parent()->GetComponent<CanvasGroup>()->interactable = false; }, 0,
         0},
        {"destroyed this frame", [](Button* b) { Destroy(b->gameObject()); }, 0, 1},
    };
    for (const Case& c : cases) {
        // A new world for each case, because the changes disable or destroy nodes and must not
        // carry over. The local `canvas` hides the fixture's member of the same name.
        HeadlessDriver world;
        UiDriver driver(world);
        Canvas* canvas = CreateCanvas("Canvas");
        int top = 0, under = 0;
        ButtonAt("Under", canvas, {640, 360}, {300, 300}, &under);
        auto* holder = CreateNode("Holder", canvas);
        holder->Stretch();
        // The group on the holder exists for the "parent group" case, which fetches it from Top's
        // parent; it has to be added before the change runs.
        holder->gameObject()->AddComponent<CanvasGroup>();
        Button* topButton = ButtonAt("Top", holder, {640, 360}, {100, 100}, &top);
        c.change(topButton);
        bool reached = driver.Click("Canvas/Holder/Top");
        EXPECT_EQ(top, c.top) << c.name;
        EXPECT_EQ(under, c.under) << c.name;
        EXPECT_EQ(reached, c.top == 1) << c.name; // the driver reports whether the asked node took it
    }
}

TEST_F(UiInput, ABlockingPanelSwallowsClicksUnlessItIsAButton) {
    int ok = 0, closes = 0;
    ButtonAt("Ok", root(), {640, 360}, {100, 40}, &ok);
    // Made after Ok under the same parent, so it is drawn over it and, once stretched, covers the
    // whole canvas.
    auto* dark = CreateImage("DarkBG", root(), {}, Color{0, 0, 0, 0.6f});
    dark->rectTransform()->Stretch();
    EXPECT_FALSE(ui.Click("Canvas/Ok"));
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(ui.ui().lastPressHit(), dark->gameObject());
    EXPECT_TRUE(ui.Click("Canvas/Ok", UiDriver::Via::Direct)); // the direct path skips the cover
    EXPECT_EQ(ok, 1);

    // The same cover now has a handler, so the click aimed at Ok runs `closes` instead. The driver
    // still returns false, since the node asked for was not the one clicked.
    dark->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++closes; });
    EXPECT_FALSE(ui.Click("Canvas/Ok"));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ok, 1);
}

TEST_F(UiInput, HigherSortOrderCanvasIsOnTop) {
    int first = 0, second = 0;
    // Raised above the second canvas's starting order, so A wins although B's canvas was made
    // later.
    canvas->sortOrder = 1;
    ButtonAt("A", root(), {640, 360}, {100, 100}, &first);
    Canvas* later = CreateCanvas("Later");
    ButtonAt("B", later, {640, 360}, {100, 100}, &second);
    ui.ClickAt({640, 360});
    EXPECT_EQ(first, 1);
    later->sortOrder = 1; // a tie: the canvas made later is on top
    ui.ClickAt({640, 360});
    EXPECT_EQ(second, 1);
    // A disabled canvas drops out of hit testing at once, which uncovers A for its second click.
    later->SetEnabled(false);
    ui.ClickAt({640, 360});
    EXPECT_EQ(first, 2);
}

TEST_F(UiInput, AClickNeedsPressAndReleaseOnTheSameControl) {
    int a = 0, b = 0;
    ButtonAt("A", root(), {400, 360}, {100, 100}, &a);
    ButtonAt("B", root(), {800, 360}, {100, 100}, &b);
    // Both events are applied in one frame, in the order queued. The press belongs to A and the
    // release to B, so neither of them gets a click.
    Input::PointerDown({400, 360});
    Input::PointerUp({800, 360});
    d.Frame();
    EXPECT_EQ(a + b, 0);
    Input::PointerDown({400, 360});
    d.Frame();
    Input::PointerUp({405, 362}); // a small move is still a click
    d.Frame();
    EXPECT_EQ(a, 1);
    Input::PointerDown({400, 360}, 1); // not the primary button
    Input::PointerUp({400, 360}, 1);
    d.Frame();
    EXPECT_EQ(a, 1);
}

TEST_F(UiInput, TouchesClickLikeThePointer) {
    int taps = 0;
    ButtonAt("Tap", root(), {300, 300}, {100, 100}, &taps);
    // Two fingers are down at once and the one over empty space lifts first. Each finger keeps its
    // own press, so the tap on the button still completes when finger 0 lifts.
    Input::TouchBegan(0, {300, 300});
    Input::TouchBegan(1, {900, 600});
    d.Frame();
    Input::TouchEnded(1, {900, 600});
    Input::TouchEnded(0, {300, 300});
    d.Frame();
    EXPECT_EQ(taps, 1);
}

TEST_F(UiInput, PointerOverUiFollowsRaycastTargets) {
    auto* panel = ImageAt("Panel", root(), {200, 200}, {100, 100});
    auto* decor = ImageAt("Decor", root(), {600, 200}, {100, 100});
    decor->raycastTarget = false;
    d.Frame();
    // This form tests a given point, while the EventSystem call below uses the current pointer
    // position and so needs a frame after PointerMove.
    EXPECT_TRUE(ui.ui().IsPointerOverUI({200, 200}));
    EXPECT_FALSE(ui.ui().IsPointerOverUI({600, 200}));
    EXPECT_FALSE(ui.ui().IsPointerOverUI({1000, 600}));
    Input::PointerMove({210, 190});
    d.Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    // No frame runs between hiding the panel and the check: the answer is worked out from the
    // present state of the nodes, not kept from the last frame.
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(UiInput, ClickListenersOfDestroyedOwnersAreSkipped) {
    int calls = 0;
    auto* button = ButtonAt("B", root(), {640, 360}, {100, 100}, nullptr);
    GameObject* owner = GameObject::Create("Owner");
    // The owner ties the listener's life to another object than the button. Once the owner is gone
    // the button still takes clicks, but this listener no longer runs, so the count stays at 1.
    button->onClick.AddListener(owner, [&] { ++calls; });
    ui.Click("Canvas/B");
    Destroy(owner);
    // Lets the destruction take effect before the second click.
    d.Frame();
    ui.Click("Canvas/B");
    EXPECT_EQ(calls, 1);
}

TEST_F(UiInput, AFailingListenerIsLoggedAndTheFrameGoesOn) {
    int errors = 0, later = 0;
    // The callback adds 1 for entries of type Error and 0 for others. It holds references to
    // locals, so it is removed before the test returns.
    int id = Log::AddListener(
        [&](const std::string&, const std::string&, LogType t) { errors += t == LogType::Error; });
    auto* bad = ButtonAt("Bad", root(), {400, 360}, {100, 100}, nullptr);
    bad->onClick.AddListener([] { throw std::runtime_error("boom"); });
    ButtonAt("Good", root(), {800, 360}, {100, 100}, &later);
    ui.Click("Canvas/Bad");
    ui.Click("Canvas/Good");
    Log::RemoveListener(id);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(later, 1);
}

// ---------------------------------------------------------------- widgets through the pointer

TEST_F(UiInput, DraggingASliderSetsItsValue) {
    auto* bg = ImageAt("Volume", root(), {640, 360}, {200, 20});
    auto* slider = bg->gameObject()->AddComponent<Slider>();
    // Values run from 0 to 10 here, so a drag to 0.75 of the way gives 7.5.
    slider->SetMaxValue(10);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    EXPECT_TRUE(ui.DragSlider("Canvas/Volume", 0.75f));
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    EXPECT_EQ(seen, (std::vector<float>{7.5f})); // the press at the current value changes nothing
    // Dragging far past the end clamps.
    Input::PointerDown(slider->ScreenPointFor(0.75f));
    // The bar ends at x 740 and the canvas at 1280, so x 2000 is beyond both. The slider keeps
    // following a drag that has left it.
    Input::PointerMove({2000, 360});
    Input::PointerUp({2000, 360});
    d.Frame();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // A covered slider does not move.
    ImageAt("Cover", root(), {640, 360}, {300, 100});
    EXPECT_FALSE(ui.DragSlider("Canvas/Volume", 0.f));
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST_F(UiInput, AnInputFieldTakesTypingOnceClicked) {
    auto* box = ImageAt("Name", root(), {640, 360}, {300, 40});
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->SetCharacterLimit(8);
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    // Typed text goes to the focused field; with none focused it is dropped rather than kept for
    // the next field that gains focus.
    Input::TypeText("abaikan"); // nobody has the keyboard
    d.Frame();
    EXPECT_EQ(field->text(), "");

    // `false` leaves out the closing "return", so the field stays focused and onEndEdit has not
    // fired yet.
    EXPECT_TRUE(ui.Type("Canvas/Name", "Budi Santoso", false));
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "Budi San"); // the limit
    Input::KeyDown("backspace");
    d.Frame();
    EXPECT_EQ(field->text(), "Budi Sa");
    EXPECT_TRUE(ended.empty());
    ui.ClickAt({100, 100}); // a press elsewhere ends the edit
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Budi Sa"}));

    // Clicking back in keeps the old text and adds to it: "Budi Sa" plus "!" is 8 characters, just
    // within the limit.
    EXPECT_TRUE(ui.Type("Canvas/Name", "!", true)); // "return" ends it too
    EXPECT_EQ(ended.back(), "Budi Sa!");
    EXPECT_EQ(ended.size(), 2u);
    field->interactable = false;
    EXPECT_FALSE(ui.Type("Canvas/Name", "x"));
    EXPECT_EQ(field->text(), "Budi Sa!");
}

TEST_F(UiInput, DraggingAListScrollsItAndCancelsTheButtonClick) {
    // A 200 x 200 view over a 200 x 600 column of buttons, showing its top at first.
    auto* view = ImageAt("View", root(), {640, 360}, {200, 200});
    view->gameObject()->AddComponent<RectMask2D>();
    auto* content = CreateNode("Content", view, {200, 600});
    // Anchored along the view's top edge with the pivot at its own top, so anchoredPosition.y is
    // how far the list has been scrolled: 0 at the top and 600 - 200 = 400 at the bottom.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 600});
    content->SetAnchoredPosition({0, 0});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    int clicks = 0;
    for (int i = 0; i < 6; ++i)
        ButtonAt("Item" + std::to_string(i), content, {640, 410.f - 100.f * i}, {200, 100}, &clicks);
    d.Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    // Below the view the items are clipped: no click there.
    EXPECT_FALSE(ui.ClickAt({640, 210}));
    // The press lands on Item1, which spans y 260 to 360. Moving up to y 500 is a drag of 200
    // pixels, half of the 400 available, hence the 0.5 below. The release is outside the view and
    // still counts towards the drag.
    Input::PointerDown({640, 300});
    Input::PointerMove({640, 350});
    Input::PointerUp({640, 500});
    d.Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);

    // Puts the pointer back over the view, since the wheel acts on what is under the pointer.
    Input::PointerMove({640, 360});
    Input::Scroll({0, -100}); // far down: clamped at the bottom
    d.Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    // 1 means the top and 0 the bottom. Going back to the top brings Item1 into view again, so a
    // plain click without a drag reaches it.
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_TRUE(ui.Click("Canvas/View/Content/Item1"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, DriverFindsNodesByNamesAndIndexes) {
    auto* panel = CreateNode("Panel", root());
    CreateNode("A", panel);
    auto* b = CreateNode("B", panel);
    CreateNode("Deep", b)->gameObject()->SetActive(false);
    // A path step may be a child's name or its index, and the two can be mixed. In "0/0/1/0" the
    // steps are Canvas, Panel, B and Deep.
    EXPECT_EQ(ui.Find("Canvas/Panel/B/Deep"), ui.Find("0/0/1/0"));
    EXPECT_EQ(ui.Find("Canvas/0/B"), b->gameObject());
    EXPECT_NE(ui.Find("Canvas/Panel/B/Deep"), nullptr); // inactive nodes are found
    EXPECT_EQ(ui.Find("Canvas/Panel/C"), nullptr);
    EXPECT_EQ(ui.Find("Canvas/Panel/5"), nullptr);
    EXPECT_EQ(UiDriver::PathOf(ui.Find("0/0/1/0")), "Canvas/Panel/B/Deep");
    EXPECT_EQ(ui.ChildNames("Canvas/Panel"), (std::vector<std::string>{"A", "B"}));
    // A driver given a node resolves paths from that node's children, so "1" is B, the panel's
    // second child.
    UiDriver scoped(d, panel->gameObject());
    EXPECT_EQ(scoped.Find("1"), b->gameObject());
}

TEST_F(UiInput, AClickThatDestroysItsButtonStillCountsAsDelivered) {
    auto* close = ButtonAt("Close", root(), {640, 360}, {100, 40}, nullptr);
    close->onClick.AddListener([close] { Destroy(close->gameObject()); });
    // The result is settled by the delivery of the click, not by looking the node up afterwards,
    // when it is already gone.
    EXPECT_TRUE(ui.Click("Canvas/Close"));
    EXPECT_FALSE(ui.Exists("Canvas/Close"));
    // The event system must not hand out a pointer to the destroyed button, so the last target
    // reads as null.
    EXPECT_EQ(ui.ui().lastClickTarget(), nullptr);
    EXPECT_FALSE(ui.ClickAt({640, 360})); // nothing there any more
}
