/*
 * Builds a developer screen for trying cloud saves by hand. One GPGSTest on the canvas holds the
 * four texts and the two input fields, and the buttons call its load, save and setter methods.
 * Beside it stand three coloured cubes for moxelTester. The small helpers place each element by
 * its offset on the canvas, so a new row only needs a free y.
 */
#include "Scripts/Gameplay/DelayInit.h"
#include "Scripts/Scenes/GPGSTest/GPGSTest.h"
#include "content/scenes/Scenes.h"
#include "content/ui/SceneParts.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiFactory.h"

namespace content {

using namespace engine;
using namespace engine::ui;

namespace {
Text* label(const char* name, Canvas* canvas, float y) {
    Text* t = CreateText(name, canvas, "", 20, {900, 30});
    t->GetComponent<RectTransform>()->SetAnchoredPosition({0, y});
    return t;
}
// The box is made first because the typed text is its child. At 290 by 32 the text leaves 10 and 4
// units spare inside the 300 by 36 box.
InputField* field(const char* name, Canvas* canvas, float y) {
    Image* box = CreateImage(name, canvas, {300, 36}, {0.95f, 0.95f, 0.95f, 1});
    box->GetComponent<RectTransform>()->SetAnchoredPosition({-200, y});
    auto* input = box->gameObject()->AddComponent<InputField>();
    input->textComponent = CreateText("Text", box, "", 20, {290, 32});
    return input;
}
Button* button(const char* name, const char* text, Canvas* canvas, Vector2 at) {
    Button* b = CreateButton(name, canvas, text, {200, 40});
    b->GetComponent<RectTransform>()->SetAnchoredPosition(at);
    return b;
}
} // namespace

void BuildCloudSaveTestScene() {
    GameObject::Create("Systems")->AddComponent<Rivadan::Gameplay::DelayInit>();
    BuildCameraAndSun({0, 2, -6}, {10, 0, 0}, {0.2f, 0.2f, 0.25f, 1});
    Canvas* canvas = CreateCanvas("GPGSTestCanvas");
    auto* test = canvas->gameObject()->AddComponent<GPGSTest>();
    test->LoadText = label("LoadText", canvas, 260);
    test->LoadStatusText = label("LoadStatusText", canvas, 225);
    test->SaveText = label("SaveText", canvas, 180);
    test->SaveStatusText = label("SaveStatusText", canvas, 145);
    test->MoneyInput = field("MoneyInput", canvas, 60);
    test->UserNameInput = field("UserNameInput", canvas, 10);
    // The click callbacks hold handles instead of raw pointers and test them first, so a click
    // after the test or a field is gone does nothing.
    Handle<GPGSTest> h(test);
    Handle<InputField> money = test->MoneyInput, name = test->UserNameInput;
    // The field is read at the click, not when the button is built, so it passes on what is typed
    // at that moment.
    button("SetMoney", "Set Money", canvas, {120, 60})->onClick.AddPersistentListener(test, [h, money] {
        if (h && money) h->SetMoney(money->text());
    });
    button("SetNickName", "Set Nickname", canvas, {120, 10})->onClick.AddPersistentListener(test, [h, name] {
        if (h && name) h->SetNickName(name->text());
    });
    button("Load", "Load", canvas, {-220, -80})->onClick.AddPersistentListener(test, [h] {
        if (h) h->LoadData();
    });
    button("Save", "Save", canvas, {0, -80})->onClick.AddPersistentListener(test, [h] {
        if (h) h->SaveData();
    });
    button("SaveParallel", "Save Parallel", canvas, {220, -80})->onClick.AddPersistentListener(test, [h] {
        if (h) h->SaveDataParrarel();
    });

    // Variants side by side, picked with the number keys.
    auto* tester = GameObject::Create("Variants")->AddComponent<moxelTester>();
    const Color tints[] = {{0.9f, 0.3f, 0.2f, 1}, {0.2f, 0.7f, 0.3f, 1}, {0.2f, 0.4f, 0.9f, 1}};
    for (int i = 0; i < 3; ++i) {
        GameObject* v =
            CreatePrimitive(PrimitiveType::Cube, "Variant" + std::to_string(i + 1), tester->transform());
        v->GetComponent<MeshRenderer>()->material().SetColor(tints[i]);
        // Only the first cube starts active, and the list keeps the order of creation, so index 0
        // is the visible one.
        v->SetActive(i == 0);
        tester->gameObjects.push_back(v);
    }
}

} // namespace content
