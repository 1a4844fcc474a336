/*
 * Names the button colours, which `colorOf` turns into palette entries.
 */
#pragma once

namespace zentiq {

enum class ButtonColor { Green, Red, Facebook, Amber, Violet, Blue, Muted };

} // namespace zentiq
