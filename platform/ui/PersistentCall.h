#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine::UI {

// A call that a scene or template file binds to a UI event: the method registered under `method` on the
// component that `target` names; an object stands for the first of its components that has such a method.
// With `argument` set the call passes that text to a method taking one string, whatever the event's own
// arguments are, so an event without arguments can still name which animation or sound to play.
struct PersistentCall {
    ObjectRef<Object> target;
    std::string method;
    // Read and written by the list's own reader and writer, beside the fields: absent when the file names none.
    std::optional<std::string> argument;

    HALVO_FIELDS(PersistentCall, HALVO_FIELD(target, "target"), HALVO_FIELD(method, "method"))
};

// A UI event's file form, a list of calls, and its copy's targets; compiled once here rather than in every unit
// that holds an event. Reading replaces `calls` only when the whole list reads.
bool ReadPersistentCalls(const Runtime::Json& in, std::vector<PersistentCall>& calls, std::string& error);
void WritePersistentCalls(Runtime::Json& out, const std::vector<PersistentCall>& calls);
void RemapPersistentCalls(std::vector<PersistentCall>& calls, const CloneMap& clones);

// The component methods that files may bind to UI events, by name. Like components, they are registered
// explicitly by their library's registration function; registering one again does nothing.
class PersistentMethods {
public:
    // The method's parameters are values or const references: files pass the event's arguments, never a
    // place to write to.
    template <class T, class... Params> static void Register(std::string name, void (T::*method)(Params...)) {
        static_assert(std::derived_from<T, Component>, "PersistentMethods::Register: T must be a component");
        static_assert(((!std::is_reference_v<Params> || std::is_const_v<std::remove_reference_t<Params>>)&&...),
                      "PersistentMethods::Register: take the arguments by value or const reference");
        const std::type_index signature = typeid(Call<Params...>);
        for (const Entry& entry : Entries())
            if (entry.name == name && entry.signature == signature && entry.owner == typeid(T))
                return;
        Entries().push_back({std::move(name), signature, typeid(T), [method](Object& target) -> std::any {
                                 T* component = dynamic_cast<T*>(&target);
                                 if (auto* object = dynamic_cast<SceneObject*>(&target); !component && object)
                                     component = object->GetComponent<T>();
                                 if (!component)
                                     return {};
                                 return Call<Params...>([component, method](const std::decay_t<Params>&... args) {
                                     (component->*method)(args...);
                                 });
                             }});
    }

    // The method `name` of `target` as a listener of an event with the arguments Args; empty when the target
    // has none of that name taking those arguments.
    template <class... Args> static Runtime::Delegate<void(Args...)> Find(Object& target, std::string_view name) {
        const std::type_index signature = typeid(Call<Args...>);
        for (const Entry& entry : Entries()) {
            if (entry.name != name || entry.signature != signature)
                continue;
            std::any bound = entry.bind(target);
            if (!bound.has_value())
                continue;
            return [call = std::any_cast<Call<Args...>>(std::move(bound))](Args... args) { call(args...); };
        }
        return {};
    }

private:
    template <class... Params> using Call = std::function<void(const std::decay_t<Params>&...)>;

    struct Entry {
        std::string name;
        std::type_index signature;
        std::type_index owner;
        std::function<std::any(Object&)> bind;
    };

    static std::vector<Entry>& Entries();
};

} // namespace Engine::UI
