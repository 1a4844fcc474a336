#pragma once

#include "engine/draw/draw_list.h"

#include <optional>

namespace zentiq::engine {

/// Where on the target two lists may draw differently, as at most `most` boxes of whole pixels within `target`: every
/// triangle that differs, in either list. None when they are laid out too differently to tell triangle by triangle.
std::optional<std::vector<Rect>> changedAreas(const DrawList& before, const DrawList& after, const Rect& target,
                                              size_t most);

} // namespace zentiq::engine
