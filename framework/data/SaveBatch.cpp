/*
 * Notes records while a batch is open and saves them once the count of live batches returns to
 * zero. Defer keeps a pointer and not a text, so what gets encoded is the record's state at the
 * end of the batch, not at the time of the Save call. At that point flush has prepareSave raise
 * OnSaved and build each entry, then hands the entries to SaveMany.
 */
#include "framework/data/SaveBatch.h"

#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "framework/data/BaseData.h"
#include "framework/data/GameData.h"

#include <algorithm>
#include <exception>

namespace Velkor::Data {

namespace {
int depth = 0;
// Records are owned by the record set for the whole run, so plain pointers outlive the batch.
std::vector<BaseData*>& pending() {
    static std::vector<BaseData*> records;
    return records;
}
} // namespace

SaveBatch::SaveBatch() {
    ++depth;
}

SaveBatch::~SaveBatch() {
    if (--depth > 0) return;
    std::vector<BaseData*> records;
    records.swap(pending());
    flush(std::move(records));
}

bool SaveBatch::Active() {
    return depth > 0;
}

void SaveBatch::Defer(BaseData& record) {
    auto& list = pending();
    if (std::find(list.begin(), list.end(), &record) == list.end()) list.push_back(&record);
}

void SaveBatch::flush(std::vector<BaseData*> records) {
    if (records.empty()) return;
    const auto& method = GameData::SaveMethod;
    if (!method.SaveMany) {
        // The depth is already 0 here, so Save writes instead of deferring again.
        for (BaseData* record : records)
            record->Save();
        return;
    }
    std::vector<SaveMethod::Entry> entries;
    std::vector<const BaseData*> written;
    for (BaseData* record : records) {
        // Caught per record, so one that fails to encode does not keep the others from being
        // written.
        try {
            if (auto entry = record->prepareSave()) {
                entries.push_back(std::move(*entry));
                written.push_back(record);
            }
        } catch (const std::exception& e) {
            engine::Log::Error("Could not save '" + record->Key() + "': " + e.what());
        }
    }
    if (entries.empty()) return;
    try {
        method.SaveMany(entries);
    } catch (const std::exception& e) {
        engine::Log::Error("Could not save " + std::to_string(entries.size()) +
                           " records together: " + e.what());
        return;
    }
    for (const BaseData* record : written)
        engine::Transcript::Write("save " + record->Key());
}

} // namespace Velkor::Data
