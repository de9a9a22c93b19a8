#pragma once
// The dialogue panel (DialogueMenu on the root, which stays active so its routines run):
//   root    Dialogue       DialogueMenu, stretched, draws nothing
//   0       DialoguePanel  DialoguePanel; hidden until a conversation opens
//   0/0     Box            image along the bottom of the screen
//   0/0/0   Name           text (DialogueNPCNameText)
//   0/0/1   Text           text (DialogueText)
//   0/1     SkipArea       clear full-screen button (DialogueSkipPanel): a click skips
//   0/2     Options        vertical layout group (DialogueOptionsContainer), over the skip area
//   0/2/n   Option<n>      button, n = 0..3; child 0 "Text" is its label
// The texts show plain text: names and nicknames are shown as written.
#include "content/ui/IndexMap.h"
#include "engine/scene/Template.h"

namespace content {

struct SceneUi;

engine::Template DialoguePanelTemplate();
IndexMap DialoguePanelIndexMap();
// Puts the panel under the scene's Menus and lists it with the menu manager.
void BuildDialoguePanel(const SceneUi& ui);

} // namespace content
