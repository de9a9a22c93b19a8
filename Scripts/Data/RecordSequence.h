#pragma once
// The cloud's one-record-at-a-time sequences: start a step on each record of a set in order,
// wait until that step reports, then one second, and report the whole when all are done.
// A step that never reports holds the sequence there: its failure road has taken over.
#include "engine/routine/Routine.h"
#include "framework/data/GameData.h"

#include <cstddef>
#include <functional>

using RecordStep = std::function<void(Velkor::Data::BaseData& record, std::function<void(bool ok)> done)>;

// `afterEach` gets the number of records done so far; `finished` whether every step said ok.
engine::Routine EachRecordInTurn(Velkor::Data::GameData* data, RecordStep step,
                                 std::function<void(std::size_t done)> afterEach,
                                 std::function<void(bool allOk)> finished);
