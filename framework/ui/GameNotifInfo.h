#pragma once
// One pushed toast, shaped by the caller right after the push: the push routine reads it one
// frame later, so every setter called in the same frame takes effect.
//
// The underscored fields are set directly by framework code (the mission manager); game code
// uses the fluent setters, each of which returns the same record.
#include "framework/ui/NotifType.h"

#include <string>

namespace Velkor::UI {

class GameNotifInfo {
public:
    explicit GameNotifInfo(std::string message) : _Message(std::move(message)) {}

    GameNotifInfo& Duration(float duration) {
        _Duration = duration;
        return *this;
    }
    GameNotifInfo& Delay(float delay) {
        _Delay = delay;
        return *this;
    }
    GameNotifInfo& WaitForUI() {
        _WaitForUI = true;
        return *this;
    }
    GameNotifInfo& Icon(std::string icon) {
        _Icon = std::move(icon);
        return *this;
    }
    GameNotifInfo& Type(NotifType type) {
        _Type = type;
        return *this;
    }
    GameNotifInfo& Sound(std::string soundKey) {
        _Sound = std::move(soundKey);
        return *this;
    }

    std::string _Message;
    float _Duration = 5.f;
    float _Delay = 0.f;
    bool _WaitForUI = true;
    std::string _Sound; // empty: the kind's sound
    std::string _Icon;  // sprite name; empty: no icon
    NotifType _Type = NotifType::Normal;
};

} // namespace Velkor::UI
