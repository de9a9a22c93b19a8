/*
 * Gathers the rows given to Hold and writes them when the last live OneCommit ends. The nesting
 * count and the waiting rows are static, so all instances share them. Write prefers SaveMany for
 * all rows at once, then SaveTogether per row, then separate saves of text and time.
 */
#include "framework/data/OneCommit.h"

#include "engine/core/Log.h"
#include "framework/data/GameData.h"

#include <exception>

namespace Velkor::Data {

OneCommit::~OneCommit() {
    if (--depth_ > 0 || held_.empty()) return;
    auto rows = std::move(held_);
    held_.clear();
    // Destructors are noexcept by default, so an exception let out of here would end the program.
    try {
        Write(rows);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Could not save ") + std::to_string(rows.size()) +
                           " record(s) together: " + e.what());
    }
}

void OneCommit::Hold(SaveMethod::Row row) {
    for (auto& held : held_)
        if (held.key == row.key) {
            held = std::move(row);
            return;
        }
    held_.push_back(std::move(row));
}

void OneCommit::Write(const std::vector<SaveMethod::Row>& rows) {
    const auto& method = GameData::SaveMethod;
    if (rows.empty()) return;
    if (method.SaveMany) {
        method.SaveMany(rows);
        return;
    }
    // Hooks without a transaction: the best they can do is one record at a time.
    for (const auto& row : rows) {
        if (method.SaveTogether) {
            method.SaveTogether(row.key, row.text, row.timeKey, row.time);
        } else {
            method.Save(row.key, row.text);
            method.Save(row.timeKey, row.time);
        }
    }
}

} // namespace Velkor::Data
