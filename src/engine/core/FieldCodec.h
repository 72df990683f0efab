/*
 * Maps each supported field type to a FieldCodec that reads it from level data and copies it when
 * an object is instantiated. The codec is chosen at compile time from the field's type; the
 * primary template has no body, so an unsupported type does not compile. Lists and reflected
 * structs call the codecs of their elements and members, extending the context path on the way
 * down and restoring it after. Object references are only recorded while reading and are bound by
 * deferred callbacks, so a field must keep its address until those have run. Copying passes a
 * CloneMap down so that references into the copied subtree point at the copies.
 */
#pragma once

#include "engine/core/CallList.h"
#include "engine/core/CloneMap.h"
#include "engine/core/FieldData.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Enum names for level data: declare `const EnumNames& enumNames(MyEnum*)` next to the enum
// (see RIDGELINE_ENUM_NAMES) and fields accept the name as well as the number.
using EnumNames = std::vector<std::pair<std::string, int>>;

// Use it at namespace scope with {"name", value} pairs. The pointer parameter only selects the
// overload for Enum and is not read, so callers pass null.
#define RIDGELINE_ENUM_NAMES(Enum, ...)                      \
    inline const ::engine::EnumNames& enumNames(Enum*) {     \
        static const ::engine::EnumNames names{__VA_ARGS__}; \
        return names;                                        \
    }

template <typename S>
class StructReflection;

// How one field type is read from level data and copied when an object is instantiated.
// read returns false after logging through the context; the field keeps its default.
template <typename T, typename Enable = void>
struct FieldCodec;

// Base for codecs whose values hold no object references: assignment is enough and the CloneMap is
// ignored. A type that holds references needs its own copy, or the clone would keep pointing at
// the originals.
template <typename T>
struct PlainCopy {
    static void copy(const T& src, T& dst, const CloneMap&) { dst = src; }
};

namespace detail {
// Accepts from minimum to n numbers, with n at most 4. Elements of out beyond the list's length
// are not written.
bool readFloats(const FieldData& j, float* out, std::size_t n, std::size_t minimum, LoadContext& ctx);
bool readColor(const FieldData& j, Color& out, LoadContext& ctx);
bool readEnum(const FieldData& j, int& out, const EnumNames* names, LoadContext& ctx);
bool readCallList(const FieldData& j, CallList& out, LoadContext& ctx, GameObject& self);
std::string typeMismatch(const char* wanted, const FieldData& j);
}  // namespace detail

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    // Integers are accepted too: 0 is false, any other value is true. The comma form used here and
    // below assigns first and then returns true.
    static bool read(bool& out, const FieldData& j, LoadContext& ctx, GameObject&) {
        if (j.isBool()) return out = j.asBool(), true;
        if (j.isInteger()) return out = j.asInt64() != 0, true;
        ctx.error(detail::typeMismatch("a boolean", j));
        return false;
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
    static bool read(T& out, const FieldData& j, LoadContext& ctx, GameObject&) {
        return j.toInteger(out, ctx);
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCopy<T> {
    static bool read(T& out, const FieldData& j, LoadContext& ctx, GameObject&) {
        if constexpr (std::is_same_v<T, float>) {
            return j.toFloat(out, ctx);
        } else {
            if (j.isNumber()) return out = static_cast<T>(j.asDouble()), true;
            ctx.error(detail::typeMismatch("a number", j));
            return false;
        }
    }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static bool read(std::string& out, const FieldData& j, LoadContext& ctx, GameObject&) {
        if (j.isString()) return out = j.asString(), true;
        ctx.error(detail::typeMismatch("a string", j));
        return false;
    }
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
    static bool read(E& out, const FieldData& j, LoadContext& ctx, GameObject&) {
        const EnumNames* names = nullptr;
        // The call depends on E, so an enumNames in the enum's own namespace is found through its
        // pointer argument when the codec is instantiated. Without one, names stays null and
        // readEnum accepts only numbers.
        if constexpr (requires { enumNames(static_cast<E*>(nullptr)); })
            names = &enumNames(static_cast<E*>(nullptr));
        int v = 0;
        if (!detail::readEnum(j, v, names, ctx)) return false;
        out = static_cast<E>(v);
        return true;
    }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> : PlainCopy<glm::vec<N, float, glm::defaultp>> {
    static bool read(glm::vec<N, float, glm::defaultp>& out, const FieldData& j, LoadContext& ctx,
                     GameObject&) {
        // Minimum and maximum are both N, so a vector needs exactly N numbers; a shorter list is
        // an error, not a partial write.
        return detail::readFloats(j, &out[0], N, N, ctx);
    }
};

// Rotations are written as Euler degrees [x, y, z] or as a quaternion [x, y, z, w].
template <>
struct FieldCodec<Quat> : PlainCopy<Quat> {
    static bool read(Quat& out, const FieldData& j, LoadContext& ctx, GameObject&) {
        float v[4] = {0, 0, 0, 1};
        // Four numbers are allowed only if the list has exactly four; otherwise the limit is
        // three, so the message for a wrong length asks for three numbers.
        if (!detail::readFloats(j, v, j.isArray() && j.size() == 4 ? 4 : 3, 3, ctx)) return false;
        // The Quat constructor takes w first while the data has it last, hence v[3] in front: [0,
        // 0, 0, 1] becomes Quat(1, 0, 0, 0), the identity. Normalizing lets rounded values in the
        // data still give a unit rotation.
        out = j.size() == 4 ? glm::normalize(Quat(v[3], v[0], v[1], v[2]))
                            : math::fromEuler({v[0], v[1], v[2]});
        return true;
    }
};

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static bool read(Color& out, const FieldData& j, LoadContext& ctx, GameObject&) {
        return detail::readColor(j, out, ctx);
    }
};

template <>
struct FieldCodec<LayerMask> : PlainCopy<LayerMask> {
    static bool read(LayerMask& out, const FieldData& j, LoadContext& ctx, GameObject&) {
        if (j.isNumber()) return j.toInteger(out.bits, ctx);
        if (j.isArray()) {
            // Bits gather in a local mask, so a bad entry leaves out unchanged. The list [0, 3]
            // gives 1 | 8 = 9.
            LayerMask m = LayerMask::none();
            for (std::size_t i = 0; i < j.size(); ++i) {
                const FieldData e = j[i];
                // The range check also keeps the shift below defined, since shifting a 32-bit
                // value by 32 or more is not.
                if (!e.isInteger() || e.asInt64() < 0 || e.asInt64() > 31) {
                    ctx.error("layer mask entries must be layer numbers 0..31");
                    return false;
                }
                m.bits |= 1u << e.asInt64();
            }
            out = m;
            return true;
        }
        ctx.error(detail::typeMismatch("a layer mask (number or list of layers)", j));
        return false;
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static bool read(std::vector<T>& out, const FieldData& j, LoadContext& ctx, GameObject& self) {
        if (!j.isArray()) {
            ctx.error(detail::typeMismatch("a list", j));
            return false;
        }
        std::string base = ctx.path();
        // Clearing first makes each slot start from a default value instead of an old one. The
        // full size is set before any element is read, because a reference or call list inside an
        // element defers work that holds the element's address.
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.setPath(base + "/" + std::to_string(i));
            // The result is ignored on purpose of the list's shape: a bad element has been logged
            // and keeps its slot, so later elements do not shift.
            FieldCodec<T>::read(out[i], j[i], ctx, self);
        }
        ctx.setPath(base);
        return true;
    }
    // Copies element by element, since the elements may hold references that need the map.
    static void copy(const std::vector<T>& src, std::vector<T>& dst, const CloneMap& map) {
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i) FieldCodec<T>::copy(src[i], dst[i], map);
    }
};

namespace detail {
// References are resolved once every object of the load exists; the field slot must stay put,
// which holds for component members and for list elements (the list is not resized afterwards).
template <typename T, typename Bind>
bool readReference(Ref<T>& out, const FieldData& j, LoadContext& ctx, GameObject& self, Bind bind) {
    // Null and the empty string both mean no reference; they clear the field at once and defer
    // nothing.
    if (j.isNull() || (j.isString() && j.asString().empty())) return out.reset(), true;
    if (!j.isString()) {
        ctx.error(detail::typeMismatch("a reference string", j));
        return false;
    }
    std::string ref = j.asString();
    Ref<GameObject> selfRef(&self);
    // The callback holds out and ctx by reference, so ctx must outlive the deferred work. The name
    // and position are copied, as j and the current path do not last that long. Since out belongs
    // to self, nothing is written once self is gone.
    ctx.defer([&out, &ctx, ref, where = ctx.here(), selfRef, bind] {
        if (!selfRef) return;
        GameObject* target = ctx.resolve(ref, *selfRef.get());
        // A name that does not resolve leaves out as it was; bind is reached only with a real
        // object.
        if (!target) {
            ctx.error(where, "reference '" + ref + "' names no object");
        } else if (!bind(out, *target)) {
            ctx.error(where, "object '" + ref + "' has no component of the referenced type");
        }
    });
    return true;
}
}  // namespace detail

template <>
struct FieldCodec<Ref<GameObject>> {
    static bool read(Ref<GameObject>& out, const FieldData& j, LoadContext& ctx, GameObject& self) {
        return detail::readReference(out, j, ctx, self, [](Ref<GameObject>& o, GameObject& t) {
            o.reset(&t);
            return true;
        });
    }
    // A target inside the copied subtree becomes its copy, while one outside it is not in the map
    // and stays the same object. A null source gives a null copy.
    static void copy(const Ref<GameObject>& src, Ref<GameObject>& dst, const CloneMap& map) {
        dst.reset(src.get() ? map.map(src.get()) : nullptr);
    }
};

template <>
struct FieldCodec<Ref<Transform>> {
    static bool read(Ref<Transform>& out, const FieldData& j, LoadContext& ctx, GameObject& self) {
        return detail::readReference(out, j, ctx, self, [](Ref<Transform>& o, GameObject& t) {
            o.reset(&t.transform());
            return true;
        });
    }
    static void copy(const Ref<Transform>& src, Ref<Transform>& dst, const CloneMap& map) {
        // The map is asked for the owning object, and the Transform is taken from whichever object
        // comes back, original or copy.
        dst.reset(src.get() ? &map.map(&src.get()->gameObject())->transform() : nullptr);
    }
};

// Testing for the Component base needs the full definition of C, so a forward declaration is not
// enough where the codec is used.
template <typename C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static bool read(Ref<C>& out, const FieldData& j, LoadContext& ctx, GameObject& self) {
        return detail::readReference(out, j, ctx, self, [](Ref<C>& o, GameObject& t) {
            // The field is assigned before the test, so a target without such a component leaves
            // the reference empty as well as logging an error.
            o.reset(t.getComponent<C>());
            return static_cast<bool>(o);
        });
    }
    static void copy(const Ref<C>& src, Ref<C>& dst, const CloneMap& map) {
        // The cast up matches the map's Component key. The cast back down is unchecked and relies
        // on the map pairing an original with a copy of the same type.
        dst.reset(src.get() ? static_cast<C*>(map.map(static_cast<Component*>(src.get()))) : nullptr);
    }
};

template <>
struct FieldCodec<CallList> {
    static bool read(CallList& out, const FieldData& j, LoadContext& ctx, GameObject& self) {
        return detail::readCallList(j, out, ctx, self);
    }
    static void copy(const CallList& src, CallList& dst, const CloneMap& map) {
        // The plain assignment carries over names, flags and simple arguments; the loop then
        // redirects the two places that can hold an object, the target and a Ref<GameObject>
        // argument.
        dst = src;
        for (auto& e : dst.entries) {
            e.target.reset(e.target.get() ? map.map(e.target.get()) : nullptr);
            if (auto* r = std::get_if<Ref<GameObject>>(&e.argument))
                r->reset(r->get() ? map.map(r->get()) : nullptr);
        }
    }
};

// Plain structs inside components: `static void reflect(StructReflection<S>&)` lists their fields.
template <typename S>
class StructReflection {
public:
    // One named member with its type erased: the two functions remember which member and codec to
    // use, so fields of different types fit in one vector.
    struct Field {
        std::string name;
        std::function<bool(S&, const FieldData&, LoadContext&, GameObject&)> read;
        std::function<void(const S&, S&, const CloneMap&)> copy;
    };

    // Records a member under its level data name and returns the reflection itself, so calls can
    // be chained. The codec for F is fixed here, at compile time.
    template <typename F>
    StructReflection& field(std::string name, F S::*member) {
        fields.push_back({std::move(name),
                          [member](S& s, const FieldData& j, LoadContext& ctx, GameObject& self) {
                              return FieldCodec<F>::read(s.*member, j, ctx, self);
                          },
                          [member](const S& a, S& b, const CloneMap& m) {
                              FieldCodec<F>::copy(a.*member, b.*member, m);
                          }});
        return *this;
    }

    std::vector<Field> fields;
};

template <typename S>
const StructReflection<S>& structFields() {
    // S::reflect runs once, on the first request for this S; later reads and copies share the same
    // table.
    static const StructReflection<S> r = [] {
        StructReflection<S> x;
        S::reflect(x);
        return x;
    }();
    return r;
}

// Holds for a class with a static reflect that accepts its StructReflection, which is what routes
// S to the codec below.
template <typename S>
concept ReflectedStruct = std::is_class_v<S> && requires(StructReflection<S>& r) {
    S::reflect(r);
};

template <ReflectedStruct S>
struct FieldCodec<S> {
    static bool read(S& out, const FieldData& j, LoadContext& ctx, GameObject& self) {
        if (!j.isObject()) {
            ctx.error(detail::typeMismatch("an object", j));
            return false;
        }
        std::string base = ctx.path();
        const auto& r = structFields<S>();
        // Walks the members present in the data, not the table, so a field the data omits keeps
        // its current value and a key without a matching field is reported.
        j.forEachMember([&](std::string_view key, const FieldData& value) {
            ctx.setPath(base + "/" + std::string(key));
            for (const auto& f : r.fields) {
                if (f.name == key) {
                    f.read(out, value, ctx, self);
                    // Leaves only the callback for this member; the walk goes on with the next
                    // one. A member that failed to read has logged its own error, and the struct
                    // as a whole still counts as read.
                    return;
                }
            }
            ctx.error("unknown field '" + std::string(key) + "'");
        });
        ctx.setPath(base);
        return true;
    }
    static void copy(const S& src, S& dst, const CloneMap& map) {
        // Only listed fields are copied. A member left out of reflect keeps whatever value dst
        // already had.
        for (const auto& f : structFields<S>().fields) f.copy(src, dst, map);
    }
};

}  // namespace engine
