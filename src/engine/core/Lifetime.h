#pragma once

#include <memory>

namespace engine {

// Base of everything a weak handle can point at: the token dies with the object.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() = default;

    std::weak_ptr<const void> lifeToken() const { return token_; }
    bool alive() const { return token_ != nullptr; }

protected:
    // Handles read as missing from here on, even before the memory goes.
    void endLife() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

}  // namespace engine
