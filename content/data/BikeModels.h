#pragma once
// The motorbike skins' models, built from the four parts the bike rebuilds itself from:
//   0 Body       0 high detail (frame, tank, seat, lamp, exhaust), 1 low detail (one block)
//   1 RearWheel  0 high detail (tyre and hub), 1 low detail
//   2 Handlebar  0 high detail (bar, grips, fork), 1 low detail, 2 FrontWheel (0 high, 1 low),
//                3 right and 4 left hand targets
//   3 SeatPoint  where the rider sits
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace content {

// The bike model of that name, or an empty template when it is not a bike.
engine::Template BikeModel(const std::string& name);
std::vector<std::string> BikeModelNames();

} // namespace content
