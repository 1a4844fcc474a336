#pragma once

#include "app/common.h"
#include "engine/scene/pool.h"

#include <gmpxx.h>

namespace zentiq {

class ScoreAnim;

/// Floating "+128" texts that pop up, rise and vanish.
class ScoreTextAnimController : public Node, public Instance<ScoreTextAnimController> {
public:
    void showAddedScoreAnim(const mpz_class& score, Vec2 worldPosition);

private:
    Pool<ScoreAnim> scoreAnimObjs;
};

} // namespace zentiq
