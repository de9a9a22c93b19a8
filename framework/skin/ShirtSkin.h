/*
 * Describes one shirt choice, with sleeve and body length kept apart because each bares different
 * skin.
 */
#pragma once
#include "framework/skin/SkinObject.h"

enum class ShirtHandType { Long = 0, Short = 1 }; // sleeves
enum class ShirtBodyType { Long = 0, Short = 1 }; // body

struct ShirtSkin {
    std::string Name = "SHIRT";
    ShirtHandType HandType = ShirtHandType::Long;
    ShirtBodyType BodyType = ShirtBodyType::Long;
    SkinObject Object;
};
