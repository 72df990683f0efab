#pragma once

#include "engine/core/Lifetime.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

template <typename Signature>
class Event;

// A process-wide multicast event, declared as a static class member. Handlers run in subscription
// order over a snapshot taken when the raise starts; a handler whose owner died never runs.
template <typename R, typename... Args>
class Event<R(Args...)> {
public:
    template <typename T>
    void add(T* owner, R (T::*method)(Args...)) {
        Entry e;
        e.owner = owner;
        e.key = keyOf(method);
        if constexpr (std::is_base_of_v<Lifetime, T>) {
            e.life = owner->lifeToken();
            e.tracked = true;
        }
        e.fn = [owner, method](Args... args) -> R { return (owner->*method)(std::forward<Args>(args)...); };
        entries_.push_back(std::move(e));
    }

    void add(R (*fn)(Args...)) {
        Entry e;
        e.key = keyOf(fn);
        e.fn = fn;
        entries_.push_back(std::move(e));
    }

    // Drops the last matching (owner, method) entry; absent handlers are ignored.
    template <typename T>
    void remove(T* owner, R (T::*method)(Args...)) {
        eraseLast(owner, keyOf(method));
    }

    void remove(R (*fn)(Args...)) { eraseLast(nullptr, keyOf(fn)); }

    bool hasListeners() const {
        for (const auto& e : entries_) {
            if (live(e)) return true;
        }
        return false;
    }

    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += live(e) ? 1 : 0;
        return n;
    }

    // The result is the last handler's; with no live handler it is R{}.
    R raise(Args... args) {
        std::vector<Entry> snapshot = entries_;
        if constexpr (std::is_void_v<R>) {
            for (auto& e : snapshot) {
                if (live(e)) e.fn(args...);
            }
            prune();
        } else {
            R result{};
            for (auto& e : snapshot) {
                if (live(e)) result = e.fn(args...);
            }
            prune();
            return result;
        }
    }

    void clear() { entries_.clear(); }

private:
    struct Entry {
        const void* owner = nullptr;
        std::array<char, 2 * sizeof(void*)> key{};
        std::weak_ptr<const void> life;
        bool tracked = false;
        std::function<R(Args...)> fn;
    };

    template <typename M>
    static std::array<char, 2 * sizeof(void*)> keyOf(M m) {
        static_assert(sizeof(M) <= 2 * sizeof(void*));
        std::array<char, 2 * sizeof(void*)> k{};
        std::memcpy(k.data(), &m, sizeof(M));
        return k;
    }

    static bool live(const Entry& e) { return !e.tracked || !e.life.expired(); }

    void eraseLast(const void* owner, const std::array<char, 2 * sizeof(void*)>& key) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->owner == owner && it->key == key) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }

    // Dead owners are dropped so that a listener which never unsubscribes cannot grow the list forever.
    void prune() {
        std::erase_if(entries_, [](const Entry& e) { return !live(e); });
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
