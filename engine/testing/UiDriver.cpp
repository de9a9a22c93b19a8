/*
 * Operates and reads a world's UI through slash-separated node paths. Actions take one of two
 * routes: pointer and key input followed by one stepped frame, judged by what the UI system
 * recorded, or, with Via::Direct, a call on the widget itself with no frame stepped. Methods given
 * a path resolve it through require, which logs a missing node, and then return false or an empty
 * value instead of stopping.
 */
#include "engine/testing/UiDriver.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool allDigits(std::string_view s) {
    // The cast matters because isdigit is undefined for negative char values. An empty segment
    // does not count as a number.
    return !s.empty() && std::all_of(s.begin(), s.end(),
                                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

Transform* child(const std::vector<Transform*>& list, std::string_view segment) {
    // An all-digit segment is always a zero-based position: "2" means the third child, even if
    // some child is named "2". Past the end the result is null, and names are not tried.
    if (allDigits(segment)) {
        std::size_t i = std::stoul(std::string(segment));
        return i < list.size() ? list[i] : nullptr;
    }
    for (Transform* t : list)
        if (t->name() == segment) return t;
    return nullptr;
}

template <class T> T* nearestInParents(GameObject* g) {
    // Starts at the object itself, so a path to a part inside a widget, such as its label, still
    // leads to the widget.
    for (; g; g = g->parentObject())
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
}

} // namespace

// Keeps a pointer to the UI system of the driver's world, so the driver has to outlive this
// object.
UiDriver::UiDriver(HeadlessDriver& driver, GameObject* root)
    : driver_(driver), ui_(&driver.world().GetSystem<ui::UiSystem>()), root_(root) {}

GameObject* UiDriver::Find(std::string_view path) const {
    std::vector<Transform*> level;
    Transform* current = nullptr;
    if (GameObject* r = root_.Get()) {
        current = r->transform();
        level = current->children();
    } else {
        // With no root object, the first segment is matched against the roots of the whole world.
        for (GameObject* g : driver_.world().AllRoots())
            level.push_back(g->transform());
    }
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty()) continue;
        current = child(level, segment);
        if (!current) return nullptr;
        level = current->children();
    }
    // An empty path gives the root object, or null when there is none.
    return current ? current->gameObject() : nullptr;
}

std::string UiDriver::PathOf(const GameObject* object) {
    std::string path;
    // Names are put in front while climbing, so the path begins at the topmost object and not at
    // this driver's root. Where siblings share a name, it leads back to the first of them.
    for (const GameObject* g = object; g; g = g->parentObject())
        path = g->name() + (path.empty() ? "" : "/" + path);
    return path;
}

std::vector<std::string> UiDriver::ChildNames(std::string_view path) const {
    std::vector<std::string> out;
    if (GameObject* g = require(path))
        for (Transform* t : g->transform()->children())
            out.push_back(t->name());
    return out;
}

GameObject* UiDriver::require(std::string_view path) const {
    GameObject* g = Find(path);
    if (!g) Log::Error("UI driver: no node at '" + std::string(path) + "'");
    return g;
}

Vector2 UiDriver::CenterOf(std::string_view path) const {
    GameObject* g = require(path);
    ui::RectTransform* rt = g ? ui::RectTransform::Of(g) : nullptr;
    if (!rt) return {};
    // The layout is rebuilt before the rectangle is read, so that changes made since the last
    // frame are included.
    ui_->RebuildLayout();
    return rt->screenRect().center();
}

bool UiDriver::ClickAt(Vector2 screen) {
    // Success means the click count moved during this frame; a press that no control took as a
    // click returns false.
    const uint64_t before = ui_->clickCount();
    Input::PointerDown(screen);
    Input::PointerUp(screen);
    driver_.Frame();
    return ui_->clickCount() != before;
}

bool UiDriver::Click(std::string_view path, Via via) {
    GameObject* g = require(path);
    if (!g) return false;
    if (via == Via::Direct) {
        // The nearest enabled control going up takes the press; on one object a button comes
        // before a toggle, and a toggle before an input field. Disabled ones are passed over and
        // the climb goes on.
        for (GameObject* at = g; at; at = at->parentObject()) {
            if (auto* b = at->GetComponent<ui::Button>(); b && b->isActiveAndEnabled()) return b->Press();
            if (auto* t = at->GetComponent<ui::Toggle>(); t && t->isActiveAndEnabled()) return t->Press();
            if (auto* f = at->GetComponent<ui::InputField>(); f && f->isActiveAndEnabled()) {
                f->ActivateInputField();
                return f->isFocused();
            }
        }
        return false;
    }
    // The ids of the node and its parents, noted first: the click may destroy them (a close button).
    std::vector<ObjectId> chain;
    for (GameObject* at = g; at; at = at->parentObject())
        chain.push_back(at->Id());
    if (!ClickAt(CenterOf(path))) return false;
    // The click must have been taken by the node or one of its parents. Clicking a label inside a
    // button passes; if an overlay at that point takes the click, the result is false.
    return std::find(chain.begin(), chain.end(), ui_->lastClickId()) != chain.end();
}

bool UiDriver::Type(std::string_view path, std::string_view text, bool submit, Via via) {
    GameObject* g = require(path);
    auto* field = g ? nearestInParents<ui::InputField>(g) : nullptr;
    if (!field) return false;
    // The input route steps a frame inside Click, during which the field may be destroyed, so it
    // is reached through a handle and checked again afterwards.
    Handle<ui::InputField> handle(field);
    if (via == Via::Direct) {
        field->ActivateInputField();
        if (!field->isFocused()) return false;
        field->Type(text);
        if (submit) field->DeactivateInputField();
        return true;
    }
    if (!Click(path) || !handle || !handle->isFocused()) return false;
    Input::TypeText(text);
    if (submit) {
        // Submitting sends escape to a multi-line field and return to a single-line one, in the
        // same frame as the text.
        const char* key = handle->multiLine ? "escape" : "return";
        Input::KeyDown(key);
        Input::KeyUp(key);
    }
    driver_.Frame();
    return true;
}

bool UiDriver::DragSlider(std::string_view path, float normalized, Via via) {
    GameObject* g = require(path);
    auto* slider = g ? nearestInParents<ui::Slider>(g) : nullptr;
    if (!slider) return false;
    if (via == Via::Direct) {
        if (!slider->IsInteractable()) return false;
        slider->SetNormalizedValue(normalized);
        return true;
    }
    Handle<ui::Slider> handle(slider);
    ui_->RebuildLayout();
    // The press lands at the point of the current value, and the move then carries it to the
    // target. The target is clamped here, so 1.4 drags to the point for 1; the direct route passes
    // the number on as given.
    Vector2 from = slider->ScreenPointFor(slider->normalizedValue());
    Vector2 to = slider->ScreenPointFor(Mathf::Clamp01(normalized));
    Input::PointerDown(from);
    Input::PointerMove(to);
    Input::PointerUp(to);
    driver_.Frame();
    GameObject* pressed = ui_->lastPressHit();
    // True means the press hit the slider or something below it, not that the value asked for was
    // reached.
    return handle && pressed && pressed->transform()->IsChildOf(handle->transform());
}

ui::Text* UiDriver::textAt(std::string_view path) const {
    GameObject* g = require(path);
    if (!g) return nullptr;
    // The node's own text wins over one further down, so the path of a button can be used to read
    // its label.
    if (auto* t = g->GetComponent<ui::Text>()) return t;
    return g->GetComponentInChildren<ui::Text>(true);
}

std::string UiDriver::TextOf(std::string_view path) const {
    ui::Text* t = textAt(path);
    return t ? t->text : std::string{};
}

std::string UiDriver::PlainTextOf(std::string_view path) const {
    ui::Text* t = textAt(path);
    return t ? t->PlainText() : std::string{};
}

Color UiDriver::ColorOf(std::string_view path) const {
    GameObject* g = require(path);
    auto* gr = g ? g->GetComponent<ui::Graphic>() : nullptr;
    // A node without a graphic gives the clear colour with no log line; only a missing node is
    // logged.
    return gr ? gr->color : Color::clear();
}

std::string UiDriver::SpriteOf(std::string_view path) const {
    GameObject* g = require(path);
    auto* image = g ? g->GetComponent<ui::Image>() : nullptr;
    return image ? image->sprite : std::string{};
}

float UiDriver::FillOf(std::string_view path) const {
    GameObject* g = require(path);
    auto* image = g ? g->GetComponent<ui::Image>() : nullptr;
    return image ? image->fillAmount() : 0.f;
}

bool UiDriver::IsVisible(std::string_view path) const {
    GameObject* g = require(path);
    // Requires an active object and a group alpha above zero, then an enabled graphic that is not
    // fully transparent. A node without a graphic passes on the first two alone. Position on
    // screen and overlap by other nodes are not looked at.
    if (!g || !g->activeInHierarchy() || ui::GroupStateOf(g).alpha <= 0.f) return false;
    auto* gr = g->GetComponent<ui::Graphic>();
    return !gr || (gr->enabled() && gr->color.a > 0.f);
}

bool UiDriver::IsInteractable(std::string_view path) const {
    GameObject* g = require(path);
    // The nearest selectable going up decides, so a label answers for its button; with none found
    // the result is false.
    auto* s = g ? nearestInParents<ui::Selectable>(g) : nullptr;
    return s && s->IsInteractable();
}

} // namespace engine
