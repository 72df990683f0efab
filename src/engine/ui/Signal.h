#pragma once

#include "engine/core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A per-widget C++ hook: handlers run in connection order over a snapshot, and a handler tied to an
// owner stops running once that owner is destroyed.
template <typename... Args>
class Signal {
public:
    using Id = std::uint64_t;

    Id connect(std::function<void(Args...)> fn) { return add(std::move(fn), {}, false); }
    Id connect(const Lifetime& owner, std::function<void(Args...)> fn) {
        return add(std::move(fn), owner.lifeToken(), true);
    }
    void disconnect(Id id) {
        std::erase_if(slots_, [id](const Slot& s) { return s.id == id; });
    }

    void emit(Args... args) {
        std::vector<Slot> snapshot = slots_;
        for (const Slot& s : snapshot) {
            if (live(s)) s.fn(args...);
        }
        std::erase_if(slots_, [](const Slot& s) { return !live(s); });
    }

    std::size_t size() const { return slots_.size(); }

private:
    struct Slot {
        Id id;
        std::function<void(Args...)> fn;
        std::weak_ptr<const void> owner;
        bool tracked;
    };

    static bool live(const Slot& s) { return !s.tracked || !s.owner.expired(); }

    Id add(std::function<void(Args...)> fn, std::weak_ptr<const void> owner, bool tracked) {
        slots_.push_back({++lastId_, std::move(fn), std::move(owner), tracked});
        return lastId_;
    }

    std::vector<Slot> slots_;
    Id lastId_ = 0;
};

}  // namespace engine
