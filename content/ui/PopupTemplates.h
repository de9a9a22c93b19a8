#pragma once
// The four popup templates (GamePopup on the root) and their index maps.
//
// Popup_Icon_Button, the fullest; the others leave nodes out and close up the indexes:
//   root  Popup_Icon_Button   GamePopup, full-screen dim image that blocks the scene
//   0     Window              image
//   0/0   Title               text (TitleText)
//   0/1   Icon                image (Icon)
//   0/2   Info                text (InfoText)
//   0/3   Buttons             horizontal layout group
//   0/3/0 Button1             button; child 0 "Text" is its label
//   0/3/1 Button2             button; child 0 "Text" is its label
//   0/4   Close               button; child 0 "Text" ("X")
// Popup_TextOnly_Button: no Icon (Info 0/1, Buttons 0/2, Close 0/3).
// Popup_Icon: no Buttons (Close 0/3).
// Popup_TextOnly: neither (Info 0/1, Close 0/2).
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"
#include "framework/ui/PopupMenuType.h"

namespace content {

engine::Template PopupTemplate(Velkor::UI::PopupMenuType type);
IndexMap PopupIndexMap(Velkor::UI::PopupMenuType type);

} // namespace content
