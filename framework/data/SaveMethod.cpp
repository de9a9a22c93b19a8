#include "framework/data/SaveMethod.h"

#include "engine/data/PrefStore.h"

namespace Velkor::Data {

SaveMethod SaveMethod::Prefs(engine::PrefStore& store) {
    SaveMethod method;
    // The store logs a failed write itself and keeps the text in memory for this run.
    method.Save = [&store](const std::string& key, const std::string& text) { store.SetString(key, text); };
    method.Load = [&store](const std::string& key) { return store.GetString(key); };
    method.HasData = [&store](const std::string& key) { return store.HasKey(key); };
    method.SaveTogether = [&store](const std::string& key, const std::string& text,
                                   const std::string& timeKey, const std::string& time) {
        // An unchanged record keeps the play time of its last change: nothing is written.
        if (store.HasKey(timeKey) && store.HasKey(key) && store.GetString(key) == text) return;
        store.SetStrings({{key, text}, {timeKey, time}});
    };
    method.SaveMany = [&store](const std::vector<Entry>& entries) {
        std::vector<std::pair<std::string, std::string>> values;
        for (const auto& e : entries) {
            if (store.HasKey(e.playTimeKey) && store.HasKey(e.key) && store.GetString(e.key) == e.text)
                continue;
            values.emplace_back(e.key, e.text);
            values.emplace_back(e.playTimeKey, e.playTime);
        }
        if (!values.empty()) store.SetStrings(values);
    };
    return method;
}

} // namespace Velkor::Data
