/*
 * Defines the mission types and pairs each with its text name for the engine's JSON codec.
 */
#pragma once
#include "engine/data/AssetDatabase.h"

#include <cstdint>

namespace Velkor::Gameplay::Missions {

enum class MissionType : int32_t { Main = 0, Side = 1 };

} // namespace Velkor::Gameplay::Missions

template <> struct engine::json::EnumNames<Velkor::Gameplay::Missions::MissionType> {
    using E = Velkor::Gameplay::Missions::MissionType;
    // A new enumerator needs its own row here, or the codec has no name for it.
    static constexpr std::pair<E, const char*> Table[] = {{E::Main, "Main"}, {E::Side, "Side"}};
};
template <>
struct engine::json::Codec<Velkor::Gameplay::Missions::MissionType>
    : engine::json::NamedEnumCodec<Velkor::Gameplay::Missions::MissionType> {};
