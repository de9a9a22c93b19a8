#pragma once
#include "framework/skin/SkinObject.h"

enum class ShoeType { Full = 0, Open = 1 }; // Open: sandals, the foot shows

struct ShoeSkin {
    std::string Name = "SHOE";
    ShoeType Type = ShoeType::Full;
    SkinObject Object;
};
