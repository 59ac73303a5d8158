#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

// Shared between a live object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// The base of everything that can be destroyed: game objects and components.
class Object {
public:
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    Object() = default;
    ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

// A weak reference that reads as absent once its target is destroyed. Every component that
// keeps another object or component keeps it through one of these, never a raw pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) life_ = static_cast<const Object*>(target)->Life();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
