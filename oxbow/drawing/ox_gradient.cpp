/*
 * Keeps a gradient's colour stops, its linear start and stop positions and its radial transform,
 * and funnels every change of them into one OnChange. The constructor hooks each child's change
 * event to Changed, which stays silent while suspended_ is non-zero. Assign uses that counter to
 * turn a whole copy into a single event. InterpolateColor reads the stops in list order without
 * sorting them.
 */
#include "oxbow/drawing/ox_gradient.h"

#include <algorithm>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_change_guard.h"

namespace oxbow {

const ToxClassInfo& ToxGradient::StaticClass() {
  // Only the geometry of the current style is streamed; Style itself always is.
  static const auto info =
      ToxClassBuilder<ToxGradient>()
          .Creatable()
          .Collection("Points", [](ToxGradient& g) { return g.Points(); })
          .Enum("Style", &ToxGradient::Style, &ToxGradient::SetStyle)
          .Object("StartPosition", [](ToxGradient& g) { return g.StartPosition(); })
          .StoredIf([](const ToxGradient& g) { return g.Style() == oxLinearGradient; })
          .Object("StopPosition", [](ToxGradient& g) { return g.StopPosition(); })
          .StoredIf([](const ToxGradient& g) { return g.Style() == oxLinearGradient; })
          .Object("RadialTransform", [](ToxGradient& g) { return g.RadialTransform(); })
          .StoredIf([](const ToxGradient& g) { return g.Style() == oxRadialGradient; })
          .Build();
  return *info;
}

ToxGradient::ToxGradient() {
  points_.AddPoint(0xFF000000, 0);
  points_.AddPoint(0xFFFFFFFF, 1);
  // The hooks are set only after the two AddPoint calls, so building the default stops raises no
  // gradient OnChange.
  points_.OnChange = [this](ToxPersistent*) { Changed(); };
  start_position_.OnChange = [this](ToxPersistent*) { Changed(); };
  stop_position_.OnChange = [this](ToxPersistent*) { Changed(); };
  radial_transform_.OnChanged = [this](ToxPersistent*) { Changed(); };
}

void ToxGradient::Changed() {
  if (suspended_ == 0) OnChange(this);
}

void ToxGradient::SetStyle(ToxGradientStyle style) {
  if (style_ == style) return;
  style_ = style;
  Changed();
}

ToxColor ToxGradient::InterpolateColor(float t) const {
  const int count = points_.Count();
  if (count < 2) return 0;
  t = std::clamp(t, 0.0f, 1.0f);
  const ToxGradientPoint& first = *points_.Point(0);
  const ToxGradientPoint& last = *points_.Point(count - 1);
  if (t < first.Offset()) return first.Color();
  if (t > last.Offset()) return last.Color();
  ToxColor result = 0;
  // Every segment whose first stop lies at or before T overwrites the result, so the last such
  // segment wins. With stops at 0, 0.5 and 1 and T = 0.7, the second segment is used, at fraction
  // (0.7 - 0.5) / 0.5 = 0.4.
  for (int i = 0; i < count - 1; ++i) {
    const ToxGradientPoint& a = *points_.Point(i);
    const ToxGradientPoint& b = *points_.Point(i + 1);
    if (a.Offset() > t) continue;
    const float length = b.Offset() - a.Offset();
    result = length <= 0 ? a.Color()
                         : oxbow::InterpolateColor(a.Color(), b.Color(), (t - a.Offset()) / length);
  }
  return result;
}

void ToxGradient::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const ToxGradient*>(&source);
  if (!other) return ToxPersistent::Assign(source);
  // Self-assignment returns before the guard and raises no OnChange.
  if (other == this) return;
  {
    // The guard is handed suspended_, the counter Changed checks, for the duration of the copy.
    ToxChangeGuard guard(suspended_);
    points_.Assign(other->points_);
    SetStyle(other->style_);
    // Only the geometry of the copied style is taken, which matches what StaticClass streams; the
    // other style's geometry here keeps its values.
    if (other->style_ == oxRadialGradient) {
      radial_transform_.Assign(other->radial_transform_);
    } else {
      start_position_.Assign(other->start_position_);
      stop_position_.Assign(other->stop_position_);
    }
  }
  // This is raised once after the guard's scope ends, whether or not anything differed.
  OnChange(this);
}

}  // namespace oxbow
