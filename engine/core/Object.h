#pragma once
// Base of everything the engine can hand out a weak handle to: scene objects, components,
// and plain objects that a registry names (save records).
//
// Every object owns a slot in one process-wide table; a handle is the slot index and the
// slot's generation. When the object is freed the generation moves on, so every handle to
// it reads as empty from then on, and a new object in the same slot is never mistaken for
// the old one. Main thread only.
#include <cstdint>
#include <string>
#include <type_traits>

// Declares a class's own simple name (no namespace, no demangling). Put it first in the class
// body; it leaves the access at public.
#define ENGINE_TYPE(Name)                                                                                    \
public:                                                                                                      \
    static constexpr const char* StaticTypeName() {                                                          \
        return #Name;                                                                                        \
    }                                                                                                        \
    const char* TypeName() const override {                                                                  \
        return #Name;                                                                                        \
    }

namespace engine {

struct ObjectId {
    uint32_t index = 0; // 0 is "no object"
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return index != 0; }
};

class Object;

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// The slot table's storage as Resolve reads it, kept current by Object.cpp: handles are read
// everywhere every frame, so the lookup is inline.
inline const ObjectSlot* objectSlots = nullptr;
inline std::size_t objectSlotCount = 0;
} // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static constexpr const char* StaticTypeName() { return "Object"; }
    virtual const char* TypeName() const { return "Object"; }

    ObjectId Id() const { return id_; }

    // The live object in a slot, or null once it has been freed.
    static Object* Resolve(ObjectId id) {
        if (!id || id.index >= detail::objectSlotCount) return nullptr;
        const detail::ObjectSlot& slot = detail::objectSlots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static std::size_t LiveCount();

private:
    ObjectId id_;
};

// Generation-checked weak reference. Reads as empty once the object is freed.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* object) : id_(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : id_(other.Id()) {}

    T* Get() const {
        Object* o = Object::Resolve(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return id_ == other.id_; }
    bool operator==(const T* other) const { return Get() == other; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

private:
    ObjectId id_;
};

// True when the object behind the pointer is still alive (a null pointer is not).
inline bool Alive(ObjectId id) {
    return Object::Resolve(id) != nullptr;
}

} // namespace engine
