// The library's vector path: an ordered list of move, line, cubic-curve and close records in
// float coordinates. Built by command operations, from an SVG-like text or from its binary
// stream form; answers its bounds, a flattened polygon and its text form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_persistent.h"
#include "oxbow/drawing/ox_geometry.h"
#include "oxbow/drawing/ox_resource_link.h"
#include "oxbow/drawing/ox_weak_ref.h"

namespace oxbow {

enum ToxPathPointKind : uint8_t {
  oxPathPointMoveTo = 0,
  oxPathPointLineTo = 1,
  oxPathPointCurveTo = 2,  // three in a row: first control, second control, end point
  oxPathPointClose = 3,    // carries the point (0, 0)
};

struct ToxPathPoint {
  ToxPathPointKind Kind = oxPathPointMoveTo;
  ToxPoint Point;

  bool operator==(const ToxPathPoint&) const = default;
};
static_assert(sizeof(ToxPathPoint) == 12, "one record is 12 bytes, as in the stream");

// Ends a closed figure in a flattened polygon.
inline constexpr ToxPoint ClosePolygonMarker{65535, 65535};

// Invariants: coordinates are finite (overflow saturates at the float range, undefined results
// become 0, so every path prints as text that reads back) and curve-to records come in whole
// groups of three.
class ToxPathData : public ToxPersistent {
  OX_CLASS(ToxPathData, ToxPersistent)

  ToxPathData() = default;

  ToxEvent<ToxPathData*> OnChange;

  // Commands append records and raise no OnChange: the caller raises it once after a batch.
  // Relative forms add the current point (taken before appending) to every given point.
  void MoveTo(ToxPoint p);
  void MoveToRel(ToxPoint p);
  void LineTo(ToxPoint p);
  void LineToRel(ToxPoint p);
  void HLineTo(float x);
  void HLineToRel(float dx);
  void VLineTo(float y);
  void VLineToRel(float dy);
  void CurveTo(ToxPoint c1, ToxPoint c2, ToxPoint end);
  void CurveToRel(ToxPoint c1, ToxPoint c2, ToxPoint end);
  // The first control point mirrors the second-to-last record's point about the current point
  // when the path holds at least three records; otherwise it is C2.
  void SmoothCurveTo(ToxPoint c2, ToxPoint end);
  void SmoothCurveToRel(ToxPoint c2, ToxPoint end);
  void ClosePath();
  // Angles in degrees; the point at angle a is (Center.X + Radius.X·cos a, Center.Y +
  // Radius.Y·sin a), so positive sweeps turn clockwise on a y-down screen. Adds the start point
  // (a move-to on an empty path, else a line-to) and one curve per quarter turn; a sweep of
  // (nearly) zero adds nothing.
  void AddArc(ToxPoint center, ToxPoint radius, float start_angle, float sweep_angle);
  // An elliptical arc in endpoint form, From being the current point, rotated by Angle degrees;
  // adds curves only. Coinciding ends add nothing, a zero radius adds a line to To.
  void AddSvgArc(ToxPoint from, ToxPoint radius, float angle, bool large_arc, bool sweep,
                 ToxPoint to);
  // Removes all records and raises OnChange.
  void Clear();

  const std::vector<ToxPathPoint>& PathData() const { return records_; }
  bool IsEmpty() const { return records_.empty(); }
  // The point of the last record, (0, 0) for an empty path; after a close record also (0, 0).
  ToxPoint LastPoint() const;
  // (0, 0, 0, 0) when empty; a zero width or height becomes 0.001.
  ToxRect GetBounds() const;
  // Replaces Polygon by the path's figures, curves cut into steps of Flatness percent of the
  // smaller side of the bounds (at least 0.05); each closed figure ends with its start point and
  // ClosePolygonMarker. Answers the width and height of the bounds.
  ToxPoint FlattenToPolygon(ToxPolygon& polygon, float flatness) const;

  // The text form: "M x,y ", "L x,y ", "C x1,y1 x2,y2 x3,y3 ", "Z ", numbers by FloatToText.
  std::string Data() const;
  // Replaces the records by parsing Text, then raises OnChange once. Never raises: parsing stops
  // at what it cannot read and keeps what came before.
  void SetData(std::string_view text);

  // The "Path" payload: a little-endian 32-bit count, then 12-byte records.
  void WritePath(ToxStream& stream) const;
  // Reads a payload that fills the rest of Stream (the 12-byte records or the packed 9-byte
  // form). A malformed payload (too short for its count, an unknown kind, curve records not in
  // threes) answers false and leaves the path as it was.
  bool ReadPath(ToxStream& stream);

  // Link to a path resource object of the active style; not owned, cleared when it dies. An
  // object that holds no path counts as none. Setting it copies the object's name into
  // ResourceName (nil clears the name) and raises OnChange.
  IoxResourceObject* Resource() const { return resource_.Get(); }
  void SetResource(IoxResourceObject* resource);
  const std::string& ResourceName() const { return resource_name_; }
  // A different name drops the linked object, so the new name is looked up when next drawn.
  void SetResourceName(const std::string& name);
  // What is drawn: the linked resource's path (looked up by ResourceName on first need),
  // otherwise this path.
  ToxPathData& DrawablePath();

  // From another path: its resource link when it draws from one, else its records; then
  // OnChange. Other sources go to the inherited Assign.
  void Assign(const ToxPersistent& source) override;
  void DefineProperties(ToxFiler& filer) override;

 private:
  // The nearest finite point: the float range's ends for overflow, 0 for undefined results.
  static ToxPoint Saturate(double x, double y);
  void Append(ToxPathPointKind kind, ToxPoint p);
  // Cuts an arc of the ellipse with radii RX, RY into curves (angles in radians), rotates them by
  // Rotation and moves them to the centre; optionally preceded by the arc's start point.
  void AppendArc(double cx, double cy, double rx, double ry, double rotation, double start,
                 double sweep, bool add_start);
  // Objects that hold no path are not linked.
  void Link(IoxResourceObject* resource);
  void Changed() { OnChange(this); }

  ToxWeakRef<IoxResourceObject> resource_;
  std::string resource_name_;
  std::vector<ToxPathPoint> records_;
};

}  // namespace oxbow
