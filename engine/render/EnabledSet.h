#pragma once
// The components of one kind that are enabled and active right now, kept up to date by their
// OnEnable and OnDisable calls so a frame never has to search the scene for them. Entries are
// weak handles; order is not kept (removal swaps the last entry in).
#include "engine/core/Object.h"

#include <vector>

namespace engine {

template <class T> class EnabledSet {
public:
    void Add(T* item) {
        if (item->enabledIndex_ >= 0) return;
        item->enabledIndex_ = static_cast<int>(items_.size());
        items_.push_back(Handle<T>(item));
    }
    void Remove(T* item) {
        int i = item->enabledIndex_;
        if (i < 0) return;
        item->enabledIndex_ = -1;
        if (i != static_cast<int>(items_.size()) - 1) {
            items_[static_cast<std::size_t>(i)] = items_.back();
            if (T* moved = items_[static_cast<std::size_t>(i)].Get()) moved->enabledIndex_ = i;
        }
        items_.pop_back();
    }
    std::size_t size() const { return items_.size(); }
    // Null for an entry whose object has gone.
    T* at(std::size_t i) const { return items_[i].Get(); }
    std::vector<T*> Live() const {
        std::vector<T*> out;
        out.reserve(items_.size());
        for (const auto& h : items_)
            if (T* t = h.Get()) out.push_back(t);
        return out;
    }

private:
    std::vector<Handle<T>> items_;
};

} // namespace engine
