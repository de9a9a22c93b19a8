#pragma once
// The show record of one conversation, shared by the caller and the dialogue manager until the
// conversation ends. Callers fill it in right after the show call (the first node shows one
// frame later); every node of the conversation then uses the same record.
//
// Setters chain. A name added twice (tag, condition or option) keeps its first value and logs
// the second. A record made without a conversation (an inert one, handed out when a show
// cannot start) accepts every setter and is never raised.
#include "engine/core/Event.h"
#include "framework/dialogue/Conversation.h"
#include "framework/dialogue/DialogueCondition.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velkor::Gameplay::Dialogue {

class ConversationShowInfo {
public:
    using Names = std::vector<std::string>;
    using Option = std::pair<bool, std::function<void()>>;

    std::shared_ptr<Conversation> CurrentConversation;
    engine::Event<const std::string&> AnimationCallbacks;
    engine::Event<const Names&, const std::string&> NPCAnimationCallbacks;
    engine::Event<const std::string&> SoundCallbacks; // never raised by the manager
    engine::Event<const std::string&> NextDialogueCallbacks;
    engine::Event<const std::string&> ActionCallbacks;
    engine::Event<const Names&, const std::string&> LookatCallbacks;
    engine::Event<> ClosedCallbacks;
    engine::Event<> EndAnimationCallbacks;
    std::map<std::string, std::string> Tags;
    DialogueValues Conditions;
    // In the order added: option text, (shown, action).
    std::vector<std::pair<std::string, Option>> AdditionalOptions;
    bool MultipleNPC = false;

    ConversationShowInfo() = default;
    explicit ConversationShowInfo(std::shared_ptr<Conversation> conversation)
        : CurrentConversation(std::move(conversation)) {}
    ConversationShowInfo(const ConversationShowInfo&) = delete;
    ConversationShowInfo& operator=(const ConversationShowInfo&) = delete;

    ConversationShowInfo& OnAnimation(std::function<void(const std::string&)> callback);
    ConversationShowInfo& OnNPCAnimation(std::function<void(const Names&, const std::string&)> callback);
    ConversationShowInfo& OnLookat(std::function<void(const Names&, const std::string&)> callback);
    ConversationShowInfo& OnSound(std::function<void(const std::string&)> callback);
    ConversationShowInfo& OnAction(std::function<void(const std::string&)> callback);
    ConversationShowInfo& OnNextDialogue(std::function<void(const std::string&)> callback);
    ConversationShowInfo& OnClosed(std::function<void()> callback);
    ConversationShowInfo& OnEndAnimation(std::function<void()> callback);
    ConversationShowInfo& AddTags(const std::map<std::string, std::string>& tags);
    ConversationShowInfo& AddCondition(const DialogueValues& conditions);
    ConversationShowInfo& AddOption(const std::string& text, std::function<void()> callback, bool Show);
    ConversationShowInfo& AddOption(const std::string& text, std::function<void()> callback);

    bool HasOption(const std::string& text) const;

    // The manager's own listeners (continuation and closing) are attached once per record.
    bool managerListeners = false;
};

using ShowInfoPtr = std::shared_ptr<ConversationShowInfo>;

} // namespace Velkor::Gameplay::Dialogue
