/*
 * Gives UI tests a fresh world with one canvas, plus helpers that place images and buttons by
 * screen position. Screen settings are shared state, so they are reset at both ends of a test and
 * a resized screen cannot leak into the next one.
 */
#pragma once
// A headless world with one root canvas at the reference resolution (1280 x 720, scale 1).
#include "engine/input/Screen.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"

#include <gtest/gtest.h>

namespace enginetest {

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        engine::Screen::Reset();
        canvas = engine::ui::CreateCanvas("Canvas");
    }
    ~UiTest() override { engine::Screen::Reset(); }

    engine::ui::RectTransform* root() { return canvas->rectTransform(); }
    void Layout() { engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(root()); }

    // An image placed by its centre in canvas pixels (origin bottom-left).
    engine::ui::Image* ImageAt(const std::string& name, engine::Component* parent, engine::Vector2 centre,
                               engine::Vector2 size) {
        auto* image = engine::ui::CreateImage(name, parent, size);
        image->rectTransform()->SetScreenPosition(centre);
        return image;
    }
    // `clicks` is captured as a pointer, so the int must outlive the button; null adds no
    // listener.
    engine::ui::Button* ButtonAt(const std::string& name, engine::Component* parent, engine::Vector2 centre,
                                 engine::Vector2 size, int* clicks) {
        auto* image = ImageAt(name, parent, centre, size);
        auto* button = image->gameObject()->AddComponent<engine::ui::Button>();
        if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // Built before the constructor body runs, so the world exists by the time CreateCanvas is
    // called.
    engine::HeadlessDriver d;
    engine::ui::Canvas* canvas = nullptr;
};

} // namespace enginetest
