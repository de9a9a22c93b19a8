#pragma once
// Saves that land together. While a SaveBatch is alive, BaseData::Save only notes its record;
// when the outermost batch ends, every noted record (each once, in the order first noted) is
// encoded and written in one call of SaveMethod::SaveMany, so a change that touches two records
// is on disk whole or not at all. Without SaveMany each record is written on its own.
#include <vector>

namespace Velkor::Data {

class BaseData;

class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    // Whether a batch is collecting saves now.
    static bool Active();
    // Notes a record for the batch's end.
    static void Defer(BaseData& record);

private:
    static void flush(std::vector<BaseData*> records);
};

} // namespace Velkor::Data
