#pragma once
// The one service registry: a dictionary from a class's simple name to an object.
// Entries hold weak handles, so an entry whose object has been freed reads as absent;
// nothing is ever removed.
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>

class Instance {
public:
    // Registers under the object's own (runtime) class name, whatever the pointer's type:
    // Set(basePointer) to a derived object registers the derived class.
    static void Set(const engine::Object* targetInstance) {
        if (!targetInstance) return;
        instances()[targetInstance->TypeName()] = targetInstance->Id();
    }
    // Set<T>(object), with T written out: registers under T's name, whatever the runtime class
    // (a framework service registers its game subclass under the framework's name this way).
    template <class T> static void Set(std::type_identity_t<T>* targetInstance) {
        if (!targetInstance) return;
        instances()[T::StaticTypeName()] = static_cast<const engine::Object*>(targetInstance)->Id();
    }

    // The registered object as a T; null when the entry's object is gone or is not a T.
    // Throws when the name was never registered.
    template <class T> static T* Get() {
        auto& map = instances();
        auto it = map.find(T::StaticTypeName());
        if (it == map.end())
            throw std::runtime_error(std::string("Instance: nothing registered as ") + T::StaticTypeName());
        return dynamic_cast<T*>(engine::Object::Resolve(it->second));
    }
    template <class T> static T* Get(const std::function<void(T*)>& action) {
        T* result = Get<T>();
        if (action) action(result);
        return result;
    }
    // Looks up without throwing; null when absent.
    template <class T> static T* Find() {
        auto& map = instances();
        auto it = map.find(T::StaticTypeName());
        return it == map.end() ? nullptr : dynamic_cast<T*>(engine::Object::Resolve(it->second));
    }

    // True while an entry of T's name holds a live object.
    template <class T> static bool Has() { return hasName(T::StaticTypeName()); }
    static bool Has(const engine::Object* checkObject) {
        return checkObject && hasName(checkObject->TypeName());
    }

private:
    static bool hasName(const std::string& name) {
        auto& map = instances();
        auto it = map.find(name);
        return it != map.end() && engine::Object::Resolve(it->second) != nullptr;
    }
    static std::unordered_map<std::string, engine::ObjectId>& instances() {
        static std::unordered_map<std::string, engine::ObjectId> map;
        return map;
    }
};
