#pragma once
// The emote buttons of the other screen: an emote plays on the player's third-person figure and
// closes the screen. Emotes are offered only while the third-person body is shown; in the
// first-person view the panel shows its inactive state instead.
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}
class OtherMenu;

class EmoteUI : public engine::Component {
    ENGINE_TYPE(EmoteUI)

public:
    // The animator of the player's third-person figure (set when the player rig is placed).
    engine::Handle<engine::Animator> ThirdPersonAnim;
    engine::Handle<engine::GameObject> ActiveUI;
    engine::Handle<engine::GameObject> InactiveUI;
    engine::Handle<OtherMenu> Menu;

    void OnEnable() override;
    // Sets "EmoteIdx" and fires "Emote" on the figure's animator, then closes the screen.
    void SetEmote(int Idx);

private:
    void refresh();
};
