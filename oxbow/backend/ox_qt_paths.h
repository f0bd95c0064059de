// Conversions between the library's path records and Qt's painter paths.
#pragma once

#include <QPainterPath>

#include "oxbow/drawing/ox_path_data.h"

namespace oxbow {

// Non-zero winding, as the canvas fills.
QPainterPath ToPainterPath(const ToxPathData& path);

// Appends Source's subpaths as move, line, curve and close records (text outlines are closed).
void AppendClosedSubpaths(ToxPathData& path, const QPainterPath& source);

}  // namespace oxbow
