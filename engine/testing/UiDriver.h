#pragma once
// Drives the user interface of a headless world the way a player would, and reads it back.
//
// Paths: segments separated by '/', each a child name or, when all digits, a child index
// ("Canvas/Panel/Ok", "0/2/1", "Canvas/1/Ok"). From the driver's root when one is set (the
// first segment is then a child of the root), else from the scene roots (the first segment
// names a root object, or indexes the active scene's roots). Inactive nodes are found too.
//
// Acting through the pointer (the default) queues real input at the node's screen centre and
// steps one frame, so the click goes through the hit test: a covered, hidden or
// non-interactable button does nothing. Acting directly calls the control itself, skipping
// the hit test (it still has to be interactable).
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/UiSystem.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace ui {
class Button;
class InputField;
class Slider;
class Text;
class Graphic;
} // namespace ui

class UiDriver {
public:
    enum class Via { Pointer, Direct };

    explicit UiDriver(HeadlessDriver& driver, GameObject* root = nullptr);
    void SetRoot(GameObject* root) { root_ = root; }
    ui::UiSystem& ui() { return *ui_; }

    GameObject* Find(std::string_view path) const;
    bool Exists(std::string_view path) const { return Find(path) != nullptr; }
    // The name path of an object from its scene root ("Canvas/Panel/Ok").
    static std::string PathOf(const GameObject* object);
    std::vector<std::string> ChildNames(std::string_view path) const;

    // True when the click reached an interactable control on the node or one of its parents
    // (also when that click destroyed it).
    bool Click(std::string_view path, Via via = Via::Pointer);
    // A press and release at a screen point, then one frame; true when a control took it.
    bool ClickAt(Vector2 screen);
    // Focuses the input field at `path`, types, and (with submit) ends the edit; true when the
    // field had the keyboard.
    bool Type(std::string_view path, std::string_view text, bool submit = true, Via via = Via::Pointer);
    // Drags the slider's handle from its current place to a normalized value; true when the
    // press landed on the slider.
    bool DragSlider(std::string_view path, float normalized, Via via = Via::Pointer);

    // Reads. Text: of the node's own Text, else the first Text below it; as authored (tags
    // kept) or plain. Colour, sprite and fill read the node's own graphic or image.
    std::string TextOf(std::string_view path) const;
    std::string PlainTextOf(std::string_view path) const;
    Color ColorOf(std::string_view path) const;
    std::string SpriteOf(std::string_view path) const;
    float FillOf(std::string_view path) const;
    // Active in the hierarchy, canvas-group alpha above 0, and, when the node draws, its
    // graphic enabled with a colour alpha above 0.
    bool IsVisible(std::string_view path) const;
    bool IsInteractable(std::string_view path) const;
    Vector2 CenterOf(std::string_view path) const;

private:
    GameObject* require(std::string_view path) const;
    ui::Text* textAt(std::string_view path) const;

    HeadlessDriver& driver_;
    ui::UiSystem* ui_;
    Handle<GameObject> root_;
};

} // namespace engine
