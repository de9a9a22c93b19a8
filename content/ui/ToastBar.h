#pragma once
// The toast bar (InGameNotif) and its index map.
//   root  ToastBar   InGameNotif, ShrinkToFit; the toasts' strip along the top edge (HudRegions.h),
//                    drawing nothing
//   0     Bar        image, horizontal layout and fit-to-content (NotificationBar); hidden
//                    between toasts; anchored to the strip's top centre
//   0/0   Icon       image (NotificationIcon)
//   0/1   Text       text (NotificationText)
// Nothing in it takes clicks, so a toast never blocks the game.
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"

namespace content {

engine::Template ToastBarTemplate();
IndexMap ToastBarIndexMap();

} // namespace content
