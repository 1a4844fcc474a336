#pragma once

// Everything a screen is put together from.

#include "app/ui/art.h"
#include "app/ui/kit/buttons.h"
#include "app/ui/kit/frames.h"
#include "app/ui/kit/motion.h"
#include "app/ui/kit/pieces.h"
