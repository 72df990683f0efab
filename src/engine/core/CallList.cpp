/*
 * Delivers stored calls to objects by name. invoke resolves each entry when its turn comes: it
 * skips a dead target, picks the fixed or the dynamic argument, then either runs an object
 * operation or searches the target's components. An entry that finds no receiver is logged and the
 * next one still runs.
 */
#include "engine/core/CallList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectOperations.h"
#include "engine/core/Reflection.h"

namespace engine {

void CallList::invoke(const Value& dynamicArgument) const {
    // A handler may rewire this list; run over a copy.
    std::vector<CallEntry> snapshot = entries;
    for (const CallEntry& e : snapshot) {
        GameObject* target = e.target.get();
        if (!target) continue;
        const Value& argument = e.dynamic ? dynamicArgument : e.argument;
        if (e.component == ObjectOperations::kComponent) {
            if (!ObjectOperations::run(*target, e.method, argument)) {
                log::errorf("object operation {}({}) refused on '{}'", e.method, describe(argument),
                            target->name());
            }
            continue;
        }
        const TypeInfo* wanted = e.component.empty() ? nullptr : TypeRegistry::instance().find(e.component);
        bool called = false;
        for (std::size_t i = 0; i < target->components().size() && !called; ++i) {
            Component& c = *target->components()[i];
            const TypeInfo* info = c.typeInfo();
            // isA lets a derived component answer for its base type. With an empty component name
            // wanted is null, so the type is not checked.
            if (!info || (wanted && !info->isA(*wanted))) continue;
            // A component of the right type but without the method is passed over, and the search
            // goes on.
            if (const MethodInfo* m = info->findMethod(e.method)) {
                m->call(c, argument);
                called = true;
            }
        }
        if (!called) log::errorf("call {}.{} found no receiver on '{}'", e.component, e.method, target->name());
    }
}

void CallList::add(GameObject* target, std::string component, std::string method, Value argument) {
    entries.push_back({Ref<GameObject>(target), std::move(component), std::move(method), std::move(argument), false});
}

void CallList::addDynamic(GameObject* target, std::string component, std::string method) {
    // The stored argument stays empty; the true flag makes invoke pass its own.
    entries.push_back({Ref<GameObject>(target), std::move(component), std::move(method), {}, true});
}

}  // namespace engine
