/*
 * Describes component types at run time, so that code holding only a Component can create, fill,
 * copy and call it. TypeRegistry::add makes one TypeInfo per C++ type and, if the type has a
 * fitting static reflect, hands it a Reflection builder. The builder turns member pointers into
 * closures that take a plain Component and cast it back. Cloning uses create and then copyFields;
 * calls by name pass a Value that convertArg fits to the parameter.
 */
#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/FieldData.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// Both closures cast the component to the reflected type without checking, so pass only objects of
// that type or of one derived from it.
struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const FieldData&, LoadContext&)> read;
    std::function<void(const Component&, Component&, const CloneMap&)> copy;
};

struct MethodInfo {
    std::string name;
    int arity = 0;
    std::function<void(Component&, const Value&)> call;
};

// What the engine knows of one component type: its name, base, fields and callable methods.
struct TypeInfo {
    std::string name;
    std::type_index type{typeid(void)};
    const TypeInfo* base = nullptr;
    std::type_index baseType{typeid(void)};  // resolved into `base` as soon as both are registered
    // Left empty for abstract types and those without a default constructor, so test it before
    // calling, as World::instantiate does.
    std::function<std::unique_ptr<Component>()> create;
    unsigned char idlePhases = 0;  // see idleFramePhases
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    bool isA(const TypeInfo& other) const;
    const FieldInfo* findField(std::string_view n) const;
    const MethodInfo* findMethod(std::string_view n) const;
    void copyFields(const Component& src, Component& dst, const CloneMap& map) const;
};

namespace detail {

// Writes `out` and returns true only when the held alternative fits; otherwise `out` keeps its
// value. An int 3 becomes true for a bool and 3.0 for a float, but a float 2.5 is refused for an
// int parameter.
template <typename P>
bool convertArg(const Value& v, P& out) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
        if (auto* i = std::get_if<int>(&v)) return out = *i != 0, true;
    } else if constexpr (std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&v)) return out = static_cast<D>(*i), true;
    } else if constexpr (std::is_integral_v<D>) {
        if (auto* i = std::get_if<int>(&v)) return out = static_cast<D>(*i), true;
        if (auto* b = std::get_if<bool>(&v)) return out = *b ? 1 : 0, true;
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<float>(&v)) return out = *f, true;
        if (auto* i = std::get_if<int>(&v)) return out = static_cast<D>(*i), true;
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
    } else if constexpr (std::is_same_v<D, GameObject*>) {
        // A reference to a destroyed object still converts, to null, so the method runs and must
        // cope with it. An empty Value is also taken as null here, but not for the Transform or
        // component pointers below.
        if (auto* r = std::get_if<Ref<GameObject>>(&v)) return out = r->get(), true;
        if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
    } else if constexpr (std::is_same_v<D, Transform*>) {
        if (auto* r = std::get_if<Ref<GameObject>>(&v))
            return out = r->get() ? &r->get()->transform() : nullptr, true;
    } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Component, std::remove_pointer_t<D>>) {
        if (auto* r = std::get_if<Ref<GameObject>>(&v)) {
            // An object that lacks this component gives null as well, and still counts as
            // converted.
            out = r->get() ? r->get()->template getComponent<std::remove_pointer_t<D>>() : nullptr;
            return true;
        }
    }
    return false;
}

void logBadArgument(const std::string& type, const std::string& method, const Value& v);

}  // namespace detail

// The closures capture member pointers and names, not the builder, so it can go away once reflect
// returns.
template <typename T>
class Reflection {
public:
    explicit Reflection(TypeInfo& info) : info_(info) {}

    template <typename F>
    Reflection& field(std::string name, F T::*member) {
        FieldInfo f;
        f.name = name;
        f.read = [member](Component& c, const FieldData& j, LoadContext& ctx) {
            // The owner goes along because LoadContext::resolve needs a self object for references
            // such as "./Child".
            return FieldCodec<F>::read(static_cast<T&>(c).*member, j, ctx, c.gameObject());
        };
        f.copy = [member](const Component& src, Component& dst, const CloneMap& map) {
            FieldCodec<F>::copy(static_cast<const T&>(src).*member, static_cast<T&>(dst).*member, map);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <typename R, typename... A>
    Reflection& method(std::string name, R (T::*fn)(A...)) {
        static_assert(sizeof...(A) <= 1, "methods reachable by name take at most one argument");
        MethodInfo m;
        m.name = name;
        m.arity = sizeof...(A);
        std::string typeName = info_.name;
        m.call = [fn, typeName, name](Component& c, const Value& v) {
            if constexpr (sizeof...(A) == 0) {
                (void)v;
                (static_cast<T&>(c).*fn)();
            } else {
                using P = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
                // P has const and reference removed, so a method taking `const std::string&` gets
                // a local string to bind to. The type must be default constructible.
                P arg{};
                if (!detail::convertArg(v, arg)) {
                    detail::logBadArgument(typeName, name, v);
                    return;
                }
                (static_cast<T&>(c).*fn)(arg);
            }
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    template <typename B>
    Reflection& base();

private:
    TypeInfo& info_;
};

// Every registered component type, by name and by C++ type.
class TypeRegistry {
public:
    static TypeRegistry& instance();

    template <typename T>
    TypeInfo& add(std::string name) {
        auto key = std::type_index(typeid(T));
        // Adding a type again returns its first entry; the new name is ignored.
        if (auto it = byType_.find(key); it != byType_.end()) return *it->second;
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = key;
        // World leaves a component out of the list of each phase whose bit is set.
        info->idlePhases = idleFramePhases<T>();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
        // The TypeInfo lives on the heap, so this reference and the map pointers stay valid when
        // infos_ grows.
        TypeInfo& ref = *info;
        byType_[key] = info.get();
        byName_[name] = info.get();
        infos_.push_back(std::move(info));
        // A type without a reflect that takes Reflection<T> is still registered, just with no
        // fields or methods.
        if constexpr (requires(Reflection<T> & r) { T::reflect(r); }) {
            Reflection<T> r(ref);
            T::reflect(r);
        }
        // Runs on every add, since the new type may be the base an earlier one is waiting for.
        linkBases();
        return ref;
    }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<std::string> names() const;
    // Bases may register after the types that derive from them (static registration order).
    void linkBases();

private:
    std::vector<std::unique_ptr<TypeInfo>> infos_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    // The transparent comparator allows lookup by string_view without building a string.
    std::map<std::string, TypeInfo*, std::less<>> byName_;
};

template <typename T>
template <typename B>
Reflection<T>& Reflection<T>::base() {
    static_assert(std::is_base_of_v<B, T>);
    // Only the C++ type is noted, because B may not be registered yet; linkBases supplies the
    // pointer.
    info_.baseType = std::type_index(typeid(B));
    return *this;
}

// Registers a component type when the program starts; the game library is linked whole so that
// every such line runs.
#define RIDGELINE_COMPONENT(Type, Name)                                  \
    [[maybe_unused]] static const bool ridgelineRegistered_##Type = [] { \
        ::engine::TypeRegistry::instance().add<Type>(Name);              \
        return true;                                                     \
    }()

}  // namespace engine
