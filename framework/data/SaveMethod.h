#pragma once
// Where record texts are kept. The game points these at the preferences store; tests at a map.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class PrefStore;
}

namespace Velkor::Data {

struct SaveMethod {
    std::function<void(const std::string& key, const std::string& text)> Save;
    std::function<std::string(const std::string& key)> Load;
    std::function<bool(const std::string& key)> HasData;

    // Optional: writes a record's text and its play time in one durable step. Without it the
    // text is saved first and the play time under "<key>.PlayTime" after it.
    std::function<void(const std::string& key, const std::string& text, const std::string& playTimeKey,
                       const std::string& playTime)>
        SaveTogether;

    // One record's text and play time, for SaveMany.
    struct Entry {
        std::string key, text, playTimeKey, playTime;
    };
    // Optional: writes several records in one durable step (see SaveBatch).
    std::function<void(const std::vector<Entry>& entries)> SaveMany;

    bool Ready() const { return Save && Load && HasData; }

    // Hooks that read and write the given store, which must outlive them.
    static SaveMethod Prefs(engine::PrefStore& store);
};

} // namespace Velkor::Data
