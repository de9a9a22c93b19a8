/*
 * Runs a step over a record set as a coroutine: the step's callback sets a flag in shared state,
 * and the routine waits on that flag before it moves on.
 */
#include "Scripts/Data/RecordSequence.h"

#include <memory>

engine::Routine EachRecordInTurn(Velkor::Data::GameData* data, RecordStep step,
                                 std::function<void(std::size_t)> afterEach,
                                 std::function<void(bool)> finished) {
    // With null data the routine ends here and finished is not called.
    if (!data) co_return;
    // Shared with the callbacks, which may answer after this routine has been stopped.
    struct State {
        bool allOk = true;
        bool done = false;
    };
    auto state = std::make_shared<State>();
    const std::size_t count = data->Datas().size();
    for (std::size_t i = 0; i < count; ++i) {
        state->done = false;
        step(*data->Datas()[i], [state](bool ok) {
            state->done = true;
            // One failure keeps allOk false to the end, yet later records still get their step.
            if (!ok) state->allOk = false;
        });
        auto reported = [state] { return state->done; };
        co_yield engine::WaitUntil(reported);
        if (afterEach) afterEach(i + 1);
        co_yield engine::WaitForSeconds{1};
    }
    if (finished) finished(state->allOk);
}
