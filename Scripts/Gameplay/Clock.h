#pragma once
// A wall clock whose two hands follow the map's game clock: the hour hand turns once in twelve
// game hours, the minute hand once every game hour. The hands turn about their local z.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class DayNightSystem;

class Clock : public engine::Component {
    ENGINE_TYPE(Clock)

public:
    engine::Handle<DayNightSystem> GameTimer;
    engine::Handle<engine::Transform> HourArrow;
    engine::Handle<engine::Transform> MinuteArrow;

    void Update() override;

    // The hands' angles in degrees for an hour.
    static float HourAngle(float hour);
    static float MinuteAngle(float hour);
};
