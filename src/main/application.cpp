#include "app/common.h"
