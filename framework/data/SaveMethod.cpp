#include "framework/data/SaveMethod.h"

#include "engine/data/PrefStore.h"

namespace Velkor::Data {

SaveMethod SaveMethod::Prefs(engine::PrefStore& store) {
    SaveMethod method;
    // The store logs a failed write itself and keeps the text in memory for this run.
    method.Save = [&store](const std::string& key, const std::string& text) { store.SetString(key, text); };
    method.Load = [&store](const std::string& key) { return store.GetString(key); };
    method.HasData = [&store](const std::string& key) { return store.HasKey(key); };
    return method;
}

} // namespace Velkor::Data
