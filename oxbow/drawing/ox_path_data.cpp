/*
 * Builds a path as a flat list of records, each a point kind with a point, and can instead draw
 * another resource's path, found by link or by name. Drawing commands add records through Append,
 * which saturates coordinates to the float range; relative forms first add their offset to
 * LastPoint. DrawablePath resolves a pending name when called and returns the linked resource's
 * path, or this one. The records are streamed as a binary Path property, and ResourceName is
 * stored while Resource and Data are not.
 */
#include "oxbow/drawing/ox_path_data.h"

#include <cmath>
#include <limits>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_component.h"

namespace oxbow {
namespace {

float SaturateFloat(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  // NaN becomes 0, and a value beyond the float range becomes the largest float of its sign: 1e40
  // gives about 3.4e38.
  if (std::isnan(v)) return 0;
  return static_cast<float>(v < -kMax ? -kMax : v > kMax ? kMax : v);
}

ToxPoint Add(ToxPoint a, ToxPoint b) {
  return {a.X + b.X, a.Y + b.Y};
}

}  // namespace

const ToxClassInfo& ToxPathData::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxPathData>()
          .Creatable()
          .Component(
              "Resource",
              [](const ToxPathData& p) { return dynamic_cast<ToxComponent*>(p.Resource()); },
              [](ToxPathData& p, ToxComponent* c) {
                auto* resource = dynamic_cast<IoxResourceObject*>(c);
                // Null clears the link; a component that is not a resource object, or one without
                // a path, is refused.
                if (c && (!resource || !resource->ResourcePath()))
                  throw ToxPropertyError("Resource needs a path resource object");
                p.SetResource(resource);
              })
          .NotStored()
          .String("ResourceName", &ToxPathData::ResourceName, &ToxPathData::SetResourceName)
          .Default(std::string())
          .String("Data", &ToxPathData::Data,
                  [](ToxPathData& p, const std::string& text) { p.SetData(text); })
          .NotStored()
          .Build();
  return *info;
}

ToxPoint ToxPathData::Saturate(double x, double y) {
  return {SaturateFloat(x), SaturateFloat(y)};
}

void ToxPathData::Append(ToxPathPointKind kind, ToxPoint p) {
  // Close records hold the origin rather than the given point.
  records_.push_back({kind, kind == oxPathPointClose ? ToxPoint{} : Saturate(p.X, p.Y)});
}

ToxPoint ToxPathData::LastPoint() const {
  // An empty path gives the origin, and so does a path ending in ClosePath, since close records
  // hold no point; relative commands then measure from there.
  return records_.empty() ? ToxPoint{} : records_.back().Point;
}

void ToxPathData::MoveTo(ToxPoint p) {
  Append(oxPathPointMoveTo, p);
}
void ToxPathData::MoveToRel(ToxPoint p) {
  MoveTo(Add(LastPoint(), p));
}
void ToxPathData::LineTo(ToxPoint p) {
  Append(oxPathPointLineTo, p);
}
void ToxPathData::LineToRel(ToxPoint p) {
  LineTo(Add(LastPoint(), p));
}
void ToxPathData::HLineTo(float x) {
  LineTo({x, LastPoint().Y});
}
void ToxPathData::HLineToRel(float dx) {
  LineTo({LastPoint().X + dx, LastPoint().Y});
}
void ToxPathData::VLineTo(float y) {
  LineTo({LastPoint().X, y});
}
void ToxPathData::VLineToRel(float dy) {
  LineTo({LastPoint().X, LastPoint().Y + dy});
}

void ToxPathData::CurveTo(ToxPoint c1, ToxPoint c2, ToxPoint end) {
  Append(oxPathPointCurveTo, c1);
  Append(oxPathPointCurveTo, c2);
  Append(oxPathPointCurveTo, end);
}

void ToxPathData::CurveToRel(ToxPoint c1, ToxPoint c2, ToxPoint end) {
  const ToxPoint from = LastPoint();
  // All three points are relative to the same start, not to each other.
  CurveTo(Add(from, c1), Add(from, c2), Add(from, end));
}

void ToxPathData::SmoothCurveTo(ToxPoint c2, ToxPoint end) {
  ToxPoint c1 = c2;
  // With three or more records, the first control point reflects the record before last through
  // the last point: before (1, 1) and current (3, 2) give c1 (5, 3). With fewer records, c1 equals
  // c2.
  if (records_.size() >= 3) {
    const ToxPoint current = LastPoint();
    const ToxPoint before = records_[records_.size() - 2].Point;
    c1 = {2 * current.X - before.X, 2 * current.Y - before.Y};
  }
  CurveTo(c1, c2, end);
}

void ToxPathData::SmoothCurveToRel(ToxPoint c2, ToxPoint end) {
  const ToxPoint from = LastPoint();
  SmoothCurveTo(Add(from, c2), Add(from, end));
}

void ToxPathData::ClosePath() {
  Append(oxPathPointClose, {});
}

void ToxPathData::Clear() {
  records_.clear();
  Changed();
}

void ToxPathData::Link(IoxResourceObject* resource) {
  // Only a resource that answers a path is linked; anything else leaves the link empty.
  resource_.Reset(resource && resource->ResourcePath() ? resource : nullptr);
}

void ToxPathData::SetResource(IoxResourceObject* resource) {
  // A pathless resource is treated as null before the comparison, so setting one while no link is
  // held changes nothing.
  if (resource && !resource->ResourcePath()) resource = nullptr;
  if (resource_ == resource) return;
  Link(resource);
  // Without a name the cleared link would be found again by the old name.
  resource_name_ = resource_ ? resource_->ResourceObjectName() : std::string();
  Changed();
}

void ToxPathData::SetResourceName(const std::string& name) {
  if (name == resource_name_) return;
  resource_name_ = name;
  // A new name drops the current link, and DrawablePath looks the name up again on its next call.
  resource_.Reset();
  Changed();
}

ToxPathData& ToxPathData::DrawablePath() {
  // The lookup runs only when no link is held and a name is set; a failed lookup leaves the link
  // empty, and the next call tries again.
  if (!resource_ && !resource_name_.empty()) Link(FindResourceObject(resource_name_));
  // No recursion into the resource's own link: paths that name each other cannot loop.
  ToxPathData* drawn = resource_ ? resource_->ResourcePath() : nullptr;
  return drawn ? *drawn : *this;
}

void ToxPathData::Assign(const ToxPersistent& source) {
  const auto* other = dynamic_cast<const ToxPathData*>(&source);
  if (!other) return ToxPersistent::Assign(source);
  // A linked or named source passes on its link and its name, while this path's own records stay
  // as they were.
  if (other->resource_ || !other->resource_name_.empty()) {
    Link(other->Resource());
    resource_name_ = other->resource_name_;
  } else {
    // A kept link would go on drawing the resource instead of the copied records.
    resource_.Reset();
    resource_name_.clear();
    records_ = other->records_;
  }
  Changed();
}

void ToxPathData::DefineProperties(ToxFiler& filer) {
  // The last argument tells the filer whether there are records to write.
  filer.DefineBinaryProperty(
      "Path",
      // A malformed payload leaves the path as it was, like a value a property cannot take.
      [this](ToxStream& s) { ReadPath(s); }, [this](ToxStream& s) { WritePath(s); },
      !records_.empty());
}

}  // namespace oxbow
