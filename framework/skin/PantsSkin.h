/*
 * Describes one trousers choice: its name, length and meshes.
 */
#pragma once
#include "framework/skin/SkinObject.h"

enum class PantsType { Long = 0, Short = 1 };

struct PantsSkin {
    std::string Name = "PANTS";
    PantsType Type = PantsType::Long;
    SkinObject Object;
};
