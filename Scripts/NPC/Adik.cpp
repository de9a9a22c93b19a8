/*
 * Asks for him to be hidden when the record is missing or its unlocked features lack "Adik".
 */
#include "Scripts/NPC/Adik.h"

#include "Scripts/Data/OtherData.h"
#include "framework/instance/Instance.h"

#include <algorithm>

bool Adik::HiddenAtStart() const {
    auto* other = Instance::Find<Velkor::Data::OtherData>();
    if (!other) return true;
    const auto& f = other->UnlockedFeatures;
    return std::find(f.begin(), f.end(), "Adik") == f.end();
}
