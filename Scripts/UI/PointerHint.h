#pragma once
// The desktop's reminder of the pointer key, in a corner of the map: while the pointer is locked
// to the game it says that O frees it for the buttons, while it is free that O locks it again for
// looking around. On a dark backing image whose first child is the text. Hidden while a screen is shown (the
// pointer is free for it anyway) and on phones.
#include "engine/scene/Component.h"

#include <string>

namespace engine::ui {
class Text;
}

class PointerHint : public engine::Component {
    ENGINE_TYPE(PointerHint)

public:
    static constexpr const char* LockedText = "[O] Lepas kursor untuk menekan tombol";
    static constexpr const char* FreeText = "[O] Kunci kursor untuk melihat sekeliling";

    void Update() override;

private:
    std::string shown_;
    bool applied_ = false; // the built text is not known: the first update always applies
};
