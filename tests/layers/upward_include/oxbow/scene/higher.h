// A scene header.
#pragma once
