/*
 * Hands each object a slot when it is constructed and takes it back on destruction, reusing freed
 * slots newest first before growing the table.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
struct Table {
    std::vector<detail::ObjectSlot> slots{1}; // slot 0 stays empty
    std::vector<uint32_t> free;
    std::size_t live = 0;
    Table() { publish(); }
    ~Table() {
        detail::objectSlots = nullptr;
        detail::objectSlotCount = 0;
    }
    void publish() {
        detail::objectSlots = slots.data();
        detail::objectSlotCount = slots.size();
    }
};
Table& table() {
    static Table t;
    return t;
}
} // namespace

Object::Object() {
    auto& t = table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
        // push_back may have moved the storage; without this, Resolve would read through a stale
        // pointer and count.
        t.publish();
    }
    t.slots[index].object = this;
    id_ = {index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    auto& t = table();
    auto& slot = t.slots[id_.index];
    slot.object = nullptr;
    // Old handles stop matching here, before the index can be reused.
    ++slot.generation;
    t.free.push_back(id_.index);
    --t.live;
}

std::size_t Object::LiveCount() {
    return table().live;
}

} // namespace engine
