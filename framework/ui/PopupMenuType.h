#pragma once
// The four popup templates, in the order of PopupMenuController's template fields.
namespace Velkor::UI {

enum class PopupMenuType { Text = 0, TextButton = 1, Icon = 2, IconButton = 3 };

} // namespace Velkor::UI
