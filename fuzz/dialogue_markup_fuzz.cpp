// Lays out arbitrary text as a dialogue node's mark-up, with the rest of the input as the
// player's nickname: whatever the nickname holds, it must not change how the text is split.
#include "engine/core/Log.h"
#include "framework/dialogue/DialogueManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

using Velkor::Gameplay::Dialogue::DialogueManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> talkers = [] {
        engine::Log::SetPrintToStderr(false);
        return std::vector<std::string>{"Pak Budi", "Bu Sari", "Joko"};
    }();
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Text, then a NUL, then the nickname.
    const std::size_t cut = input.find('\0');
    const std::string text = input.substr(0, cut);
    const std::string nickname = cut == std::string::npos ? std::string("Varad") : input.substr(cut + 1);

    const std::map<std::string, std::string> plain{{"PLAYER_NAME", "Varad"}, {"Price", "15 VK"}};
    std::map<std::string, std::string> tags = plain;
    tags["PLAYER_NAME"] = nickname;
    const auto reference = DialogueManager::LayoutParagraphs(text, talkers, plain);
    const auto withNick = DialogueManager::LayoutParagraphs(text, talkers, tags);
    if (reference.size() != withNick.size()) __builtin_trap();
    for (std::size_t i = 0; i < reference.size(); ++i)
        if (reference[i].TalkerID != withNick[i].TalkerID || reference[i].Anim != withNick[i].Anim ||
            reference[i].Lookat != withNick[i].Lookat)
            __builtin_trap();
    for (const auto& p : withNick)
        (void)DialogueManager::HoldSeconds(DialogueManager::TextUnits(p.Text));
    (void)DialogueManager::DisplayName(text, talkers, tags);
    (void)DialogueManager::ReplaceTags(text, tags);
    return 0;
}
