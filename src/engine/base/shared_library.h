#pragma once

namespace zentiq::engine {

/// A library loaded by name when first needed, so that the game does not pay for it at start. It is never closed: a
/// thread of its own may still be running in it at exit.
class SharedLibrary {
public:
    /// Converts to whatever function pointer it is assigned to; null when the name is missing.
    struct Symbol {
        void* address;
        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }
    };

    /// Missing is not an error here: each user decides what a missing library or name means.
    explicit SharedLibrary(const char* file);

    Symbol find(const char* name) const;

private:
    void* handle;
};

} // namespace zentiq::engine
