// A drawing header that wrongly includes one of the scene.
#pragma once

#include "oxbow/scene/higher.h"
