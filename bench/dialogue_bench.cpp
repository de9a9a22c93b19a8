// What the dialogue panel does per choice and per node: evaluate a choice condition, and lay
// out a node's text of four paragraphs (talker marks, animations, look-ats, tags).
#include "engine/core/Log.h"
#include "framework/dialogue/DialogueCondition.h"
#include "framework/dialogue/DialogueManager.h"

#include <benchmark/benchmark.h>

using namespace Velkor::Gameplay::Dialogue;

namespace {

// Times two independent pieces of dialogue work on fixed input: evaluating a condition string and
// laying out one node's text. Both pass the full source string on every iteration, so its
// processing is part of the measured cost. The condition run also depends on static lookup hooks,
// which it installs before its loop and clears afterwards.
void BM_ChoiceCondition(benchmark::State& state) {
    engine::Log::SetPrintToStderr(false);
    DialogueCondition::GetItemCountID = [](const std::string& key) { return key == "IkanLele" ? 5 : 0; };
    DialogueCondition::HasItemID = [](const std::string& key) { return key == "IkanLele"; };
    const DialogueValues values{{"PROGRESS", true}, {"SELL", false}, {"COUNT", 4}, {"CanBuy", true}};
    // With these values PROGRESS is true, COUNT is 4 against 3, and SELL is false, so the terms
    // before the item check already hold.
    const std::string condition = "PROGRESS && COUNT >= 3 || !SELL && PlayerHas_IkanLele";
    for (auto _ : state)
        benchmark::DoNotOptimize(DialogueCondition::IsTrue(condition, values));
    // The hooks are static and would otherwise outlive this benchmark.
    DialogueCondition::GetItemCountID = nullptr;
    DialogueCondition::HasItemID = nullptr;
}
BENCHMARK(BM_ChoiceCondition);

void BM_LayoutNodeOfFourParagraphs(benchmark::State& state) {
    const std::vector<std::string> talkers{"Pak Darto", "Bu Sari"};
    const std::map<std::string, std::string> tags{{"PLAYER_NAME", "Varad"}, {"Harga", "15 VK"}};
    // The adjacent literals join into one string with no separator, so only the bracketed talker
    // marks show where a paragraph starts. PLAYER_NAME and Harga match keys in tags.
    const std::string text =
        "[NPC]{Wave} Eh, <PLAYER_NAME>! Apa kabar? Kolam ikanmu makin ramai saja, pemancing datang terus."
        "[player]{Nod,Think} Alhamdulillah, Pak. Tiketnya cuma <Harga> per jam, jadi banyak yang mampir."
        "[NPC1]@PLAYER Kalau butuh pelet, mampir ke pasar ya. Harganya sedang murah minggu ini."
        "[NPC,NPC1]{Laugh}@Pond Jangan lupa tutup terpalmu kalau hujan turun nanti malam!";
    for (auto _ : state)
        benchmark::DoNotOptimize(DialogueManager::LayoutParagraphs(text, talkers, tags));
}
BENCHMARK(BM_LayoutNodeOfFourParagraphs);

} // namespace

BENCHMARK_MAIN();
