/*
 * Describes two particle bursts as constants. Sparks are slowed by drag and shrink to a fifth;
 * rubble is thrown upwards, within 70 degrees of vertical, and pulled down by strong gravity. A
 * shard launched straight up at 1200 under gravity 3600 peaks after a third of a second, 200 units
 * up.
 */
#pragma once

#include "app/ui/art.h"
#include "engine/widgets/particles.h"

/// What flies off a block when a power-up hits it.
namespace zentiq::bursts {

inline constexpr std::array sparkColors{engine::white, engine::Color::hex(0xFFF3B0), engine::Color::hex(0xFFD54A)};

// Direction and gravity aren't set here, so Emitter's defaults hold for both.
inline constexpr engine::Emitter sparks{.sprite = art::sparkle,
                                        .count = 16,
                                        .area = {110, 110},
                                        .life = {0.4f, 0.7f},
                                        .speed = {700, 1400},
                                        .size = {36, 76},
                                        .spin = {-180, 180},
                                        .drag = 4,
                                        .endScale = 0.2f,
                                        .colors = sparkColors};

/// Chunks that are thrown up and fall. Tint them with the block's colour.
inline constexpr engine::Emitter rubble{.sprite = {"blocks/shard"},
                                        .count = 12,
                                        .area = {130, 130},
                                        .life = {0.6f, 1},
                                        .speed = {500, 1200},
                                        .direction = {20, 160},
                                        .size = {36, 84},
                                        .spin = {-420, 420},
                                        .gravity = 3600,
                                        .endScale = 0.6f};

} // namespace zentiq::bursts
