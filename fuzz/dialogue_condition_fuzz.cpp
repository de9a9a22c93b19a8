// Evaluates arbitrary text as a dialogue choice condition, against named values and item hooks,
// as a damaged or mistyped conversation asset would hand it over.
#include "engine/core/Log.h"
#include "framework/dialogue/DialogueCondition.h"

#include <cstddef>
#include <cstdint>
#include <string>

using Velkor::Gameplay::Dialogue::DialogueCondition;
using Velkor::Gameplay::Dialogue::DialogueValues;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const DialogueValues values = [] {
        engine::Log::SetPrintToStderr(false);
        return DialogueValues{{"PROGRESS", true}, {"SELL", false},       {"CanBuy", true},
                              {"COUNT", 3},       {"Price", 2147483647}, {"Name", std::string("Budi")},
                              {"Ratio", 0.5f}};
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Odd first byte: the item hooks are unset, as before the game's start step.
    if (size > 0 && (data[0] & 1)) {
        DialogueCondition::GetItemCountID = nullptr;
        DialogueCondition::HasItemID = nullptr;
    } else {
        DialogueCondition::GetItemCountID = [](const std::string& key) {
            return static_cast<int>(key.size());
        };
        DialogueCondition::HasItemID = [](const std::string& key) { return key.size() % 2 == 0; };
    }
    const bool result = DialogueCondition::IsTrue(text, values);
    std::vector<std::string> keys;
    DialogueCondition::GetKeys(text, keys);
    // A valid condition is one that evaluates; an invalid shape never holds.
    std::vector<std::string> expressions;
    std::vector<DialogueCondition::Logic> logics;
    if (!DialogueCondition::EvaluateExpressions(text, expressions, logics) && result) __builtin_trap();
    (void)DialogueCondition::IsConditionValid(text);
    return 0;
}
