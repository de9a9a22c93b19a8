#pragma once
// Saved forms of the math types: objects of their members, like any record.
#include "engine/core/Math.h"
#include "engine/data/Json.h"

ENGINE_EXTERNAL_FIELDS(engine::Vector2, x, y)
ENGINE_EXTERNAL_FIELDS(engine::Vector2Int, x, y)
ENGINE_EXTERNAL_FIELDS(engine::Vector3, x, y, z)
ENGINE_EXTERNAL_FIELDS(engine::Quaternion, x, y, z, w)
ENGINE_EXTERNAL_FIELDS(engine::Color, r, g, b, a)
