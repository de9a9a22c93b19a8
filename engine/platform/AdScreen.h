#pragma once
// What the emulated ads client shows while a rewarded ad plays: a full-screen panel over
// everything (its own canvas, above every scene canvas and kept across scene loads) with the ad
// itself, a countdown to the reward and, once the reward is earned, a close button. The panel
// takes every click while it is up. The client owns it; closing it is the client's call.
//   root  AdScreen       Canvas (sort order 200, one more per ad already up)
//   0     Panel          full-screen dark image (blocks clicks)
//   0/0   Badge          "Iklan" at the top left
//   0/1   Creative       the ad: image with child 0 Headline, child 1 Body
//   0/2   Countdown      text: "Hadiah dalam N detik", then "Hadiah didapat"
//   0/3   Close          button "X" at the top right; hidden until the reward is earned
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>

namespace engine {

class AdScreen {
public:
    static constexpr int SortOrder = 200;

    // Builds the panel in the current world, counting down from `seconds`, drawn at
    // `sortOrder`; the close button calls `onClose`.
    AdScreen(int seconds, int sortOrder, std::function<void()> onClose);
    ~AdScreen();
    AdScreen(const AdScreen&) = delete;
    AdScreen& operator=(const AdScreen&) = delete;

    void SetSecondsLeft(int seconds);
    void SetEarned();
    GameObject* root() const { return root_.Get(); }
    // Forgets the panel without destroying it (its world is being torn down).
    void Release() { root_.Reset(); }

private:
    Handle<GameObject> root_;
    Handle<ui::Text> countdown_;
    Handle<GameObject> close_;
};

} // namespace engine
