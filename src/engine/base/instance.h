#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace zentiq::engine {

/// Makes the one live `T` reachable as `T::instance()`. Somebody else owns it: the application or a scene.
template <class T>
class Instance {
public:
    static T& instance() {
        if (!current)
            throw std::logic_error(std::string("No instance of ") + typeid(T).name());
        return static_cast<T&>(*current);
    }

    /// Null while there is none, as for the board outside the game scene.
    static T* tryInstance() { return static_cast<T*>(current); }

    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

protected:
    Instance() { current = this; }
    ~Instance() {
        if (current == this)
            current = nullptr;
    }

private:
    static inline Instance* current = nullptr;
};

} // namespace zentiq::engine
