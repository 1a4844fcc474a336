#pragma once

#include <span>
#include <string_view>

namespace zentiq {

/// The words for a cascade of that many merges: the longer it is, the grander they are.
std::span<const std::string_view> praiseWords(int mergeCount);

} // namespace zentiq
