#pragma once

#include <string>
#include <string_view>

namespace zentiq {

/// A fresh folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return root; }
    std::string operator/(std::string_view name) const { return (root + '/').append(name); }

private:
    std::string root;
};

} // namespace zentiq
