#pragma once

#include <functional>

namespace engine {
class SettingsStore;
}

namespace game {

// Coin changes that must land together with other stored keys (a gun bought, a daily bonus taken):
// the new balance and the other keys are one settings-store transaction, so that a crash can never
// keep one without the other. The wallet header is then given the balance, as every change of the
// coins goes through it.
class CoinLedger {
public:
    // The wallet header's balance, or the stored one in a scene without a header.
    static int balance();
    // Adds `delta` (negative to spend) and applies `alsoWrite` in the same transaction.
    static void commit(int delta, const std::function<void(engine::SettingsStore&)>& alsoWrite);
};

}  // namespace game
