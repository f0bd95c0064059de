// A header of the Qt half of the platform layer.
#pragma once
