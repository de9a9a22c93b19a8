#pragma once
// Pieces of a mission tag or event key ("Fishing_Lele_3"): the parts between underscores and
// the whole-number form of the trailing part.
#include <string>
#include <vector>

namespace Velkor::Gameplay::Missions::Tag {

std::vector<std::string> Split(const std::string& text);
// The standard integer text form: blanks around, an optional sign, digits, within 32 bits.
bool ReadInt(const std::string& text, int& out);

} // namespace Velkor::Gameplay::Missions::Tag
