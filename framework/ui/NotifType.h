#pragma once
// The kind of a toast: its text colour and its sound.
namespace Velkor::UI {

enum class NotifType { Normal = 0, Warning = 1, Error = 2 };

} // namespace Velkor::UI
