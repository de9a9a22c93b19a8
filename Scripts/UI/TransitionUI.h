#pragma once
// The full-screen cover of a map change: fade out, load the map in the background, hold a
// second, fade in. Every map change goes through LoadMap.
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

#include <string>

class TransitionUI : public engine::Component {
    ENGINE_TYPE(TransitionUI)
public:
    engine::Handle<engine::ui::CanvasGroup> TransitionMenu;
    bool LoadingMap = false;

    static void LoadMap(const std::string& MapName);
    void Load(const std::string& MapName);
    engine::Routine ILoad(std::string MapName);

    void Awake() override;

private:
    void setCover(float alpha);
};
