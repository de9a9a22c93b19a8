/*
 * Fills the record of one conversation: callbacks go into events, tags and conditions into maps,
 * and extra options into a list that keeps their order. The setters return the record itself and
 * raise no event. Repeated callbacks add up, while a repeated tag, condition or option goes
 * through one shared warning and is dropped.
 */
#include "framework/dialogue/ConversationShowInfo.h"

#include "engine/core/Log.h"

namespace Velkor::Gameplay::Dialogue {

namespace {
void duplicate(const char* what, const std::string& name) {
    engine::Log::Warning(std::string("ConversationShowInfo: ") + what + " '" + name +
                         "' is already set; the first value is kept");
}
} // namespace

ConversationShowInfo& ConversationShowInfo::OnAnimation(std::function<void(const std::string&)> callback) {
    AnimationCallbacks.Add(std::move(callback));
    // The two animation setters also choose the channel: the one called last decides whether a
    // paragraph's animation goes to AnimationCallbacks or to NPCAnimationCallbacks.
    MultipleNPC = false;
    return *this;
}

ConversationShowInfo&
ConversationShowInfo::OnNPCAnimation(std::function<void(const Names&, const std::string&)> callback) {
    NPCAnimationCallbacks.Add(std::move(callback));
    MultipleNPC = true;
    return *this;
}

ConversationShowInfo&
ConversationShowInfo::OnLookat(std::function<void(const Names&, const std::string&)> callback) {
    LookatCallbacks.Add(std::move(callback));
    return *this;
}

ConversationShowInfo& ConversationShowInfo::OnSound(std::function<void(const std::string&)> callback) {
    SoundCallbacks.Add(std::move(callback));
    return *this;
}

ConversationShowInfo& ConversationShowInfo::OnAction(std::function<void(const std::string&)> callback) {
    ActionCallbacks.Add(std::move(callback));
    return *this;
}

ConversationShowInfo& ConversationShowInfo::OnNextDialogue(std::function<void(const std::string&)> callback) {
    NextDialogueCallbacks.Add(std::move(callback));
    return *this;
}

ConversationShowInfo& ConversationShowInfo::OnClosed(std::function<void()> callback) {
    ClosedCallbacks.Add(std::move(callback));
    return *this;
}

ConversationShowInfo& ConversationShowInfo::OnEndAnimation(std::function<void()> callback) {
    EndAnimationCallbacks.Add(std::move(callback));
    return *this;
}

ConversationShowInfo& ConversationShowInfo::AddTags(const std::map<std::string, std::string>& tags) {
    // emplace leaves an existing entry untouched, so with PLACE already set to Mill a later Inn is
    // logged and dropped; the other names of the call are still added.
    for (const auto& [name, value] : tags)
        if (!Tags.emplace(name, value).second) duplicate("tag", name);
    return *this;
}

ConversationShowInfo& ConversationShowInfo::AddCondition(const DialogueValues& conditions) {
    for (const auto& [name, value] : conditions)
        if (!Conditions.emplace(name, value).second) duplicate("condition", name);
    return *this;
}

// Compares the texts as added, before tags are replaced, so two options with different mark-up can
// still read the same on screen.
bool ConversationShowInfo::HasOption(const std::string& text) const {
    for (const auto& entry : AdditionalOptions)
        if (entry.first == text) return true;
    return false;
}

ConversationShowInfo& ConversationShowInfo::AddOption(const std::string& text, std::function<void()> callback,
                                                      bool Show) {
    // With Show false nothing is stored, so the same text can be added later without a warning.
    if (Show) AddOption(text, std::move(callback));
    return *this;
}

ConversationShowInfo& ConversationShowInfo::AddOption(const std::string& text,
                                                      std::function<void()> callback) {
    if (HasOption(text))
        duplicate("option", text);
    else
        AdditionalOptions.push_back({text, {true, std::move(callback)}});
    return *this;
}

} // namespace Velkor::Gameplay::Dialogue
