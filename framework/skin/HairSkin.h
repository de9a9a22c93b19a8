#pragma once
#include "framework/skin/SkinObject.h"

// FullyClosed: the hair piece covers the head (a headscarf); the look then prefers long clothes.
enum class HairType { Normal = 0, FullyClosed = 1 };

struct HairSkin {
    std::string Name = "Hair";
    HairType Type = HairType::Normal;
    SkinObject Object;
};
