#pragma once
// The pictures of everything the player owns, buys or is asked for: fish and fry, food, pellets,
// money and keys, litter, the skins of buildings, vehicles and outfits, bundles and missions,
// and the interaction button's symbols.
// Each is a 64 x 64 picture drawn in code and registered with the texture library under the
// icon name the data assets and screens use, so no slot shows the placeholder checker.
#include "engine/render/Image.h"

#include <string>
#include <string_view>
#include <vector>

namespace content::art {

inline constexpr int ItemIconSize = 64;

// Every icon name that has a picture.
const std::vector<std::string>& ItemIconNames();
// The picture of one name; an empty image for a name without one.
engine::Image DrawItemIcon(std::string_view name);
// Starts drawing every picture on a worker thread, so start-up goes on meanwhile; does nothing
// while the pictures are registered or already being drawn.
void PrepareItemIcons();
// Registers every picture that the library lacks, taking the worker's pictures when it has
// started one (waiting for it to finish) and drawing here otherwise. Cheap while all are there.
// Call both from the main thread.
void RegisterItemIcons();

} // namespace content::art
