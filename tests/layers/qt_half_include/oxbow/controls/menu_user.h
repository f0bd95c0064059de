// A control header that wrongly reaches the Qt half of the platform layer.
#pragma once

#include "platform_qt/popup_menu.h"
