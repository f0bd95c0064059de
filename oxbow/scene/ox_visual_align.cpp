// Realign: places the visual children by their Align inside the Margins.
#include <cmath>

#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {
namespace {

// The order in which the kinds are placed; vaNone and vaTopLeft children never move.
constexpr ToxAlign kPlacementOrder[] = {
    vaMostTop,  vaMostBottom, vaMostLeft,   vaMostRight,  vaTop,      vaBottom,
    vaLeft,     vaRight,      vaClient,     vaHorizontal, vaVertical, vaContents,
    vaCenter,   vaHorzCenter, vaVertCenter, vaScale,      vaFit,      vaFitLeft,
    vaFitRight, vaTopRight,   vaBottomLeft, vaBottomRight};

// True for the kinds that keep the child's own outer width (width plus padding) instead of taking
// the free rectangle's width. For example, vaLeft takes its own width and the full free height.
bool KeepsOuterWidth(ToxAlign kind) {
  switch (kind) {
    case vaTopLeft:
    case vaTopRight:
    case vaBottomLeft:
    case vaBottomRight:
    case vaLeft:
    case vaRight:
    case vaMostLeft:
    case vaMostRight:
    case vaVertical:
      return true;
    default:
      return false;
  }
}

// True for the kinds that keep the child's own outer height instead of taking the free rectangle's
// height; vaTop takes its own height and the full free width.
bool KeepsOuterHeight(ToxAlign kind) {
  switch (kind) {
    case vaTopLeft:
    case vaTopRight:
    case vaBottomLeft:
    case vaBottomRight:
    case vaTop:
    case vaBottom:
    case vaMostTop:
    case vaMostBottom:
    case vaHorizontal:
      return true;
    default:
      return false;
  }
}

// Sets a flag for the lifetime of a scope, also when an error passes through.
class FlagScope {
 public:
  // The destructor writes false and does not restore an earlier value, so this suits only flags
  // that are false on entry, as in_realign_ is after Realign's check.
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

// Children of one kind in child-list order; stacking kinds are sorted by the edge they stack
// from. A child goes before the first collected one for which Before holds.
std::vector<ToxVisualObject*> ToxVisualObject::CollectAligned(ToxAlign kind) const {
  // In design mode hidden children are collected too, so they keep their place in the order.
  const bool designing = Designing();
  // Top kinds sort by ascending Y, and an equal Y keeps child-list order. Bottom kinds put the
  // lowest bottom edge first, and on a tie the later child goes first. Children of vaTop at Y 50
  // and Y 10 give [Y10, Y50], so Y10 is placed at the top edge.
  auto before = [kind](const ToxVisualObject& added, const ToxVisualObject& collected) {
    const ToxPoint a = added.position_.Point(), c = collected.position_.Point();
    switch (kind) {
      case vaTop:
      case vaMostTop:
        return a.Y < c.Y;
      case vaBottom:
      case vaMostBottom:
        return c.Y + collected.height_ <= a.Y + added.height_;
      case vaLeft:
      case vaMostLeft:
        return a.X < c.X;
      case vaRight:
      case vaMostRight:
        return c.X + collected.width_ <= a.X + added.width_;
      default:
        return false;
    }
  };
  std::vector<ToxVisualObject*> list;
  for (ToxObject* object : ChildList()) {
    if (!object->IsVisual()) continue;
    auto* child = static_cast<ToxVisualObject*>(object);
    if (child->align_ != kind || !(child->visible_ || designing)) continue;
    auto at = list.begin();
    while (at != list.end() && !before(*child, **at)) ++at;
    list.insert(at, child);
  }
  return list;
}

void ToxVisualObject::Realign() {
  if (IsDestroying()) return;
  // A side between -2 and 2 counts as not yet sized, and nothing is placed.
  if ((width_ > -2 && width_ < 2) || (height_ > -2 && height_ < 2)) return;
  // A nested call made while children are being placed returns at once.
  if (in_realign_) return;
  if (IsLoading()) {
    // While loading, only the size is recorded, as the base for later vaScale and corner moves.
    last_width_ = width_;
    last_height_ = height_;
    return;
  }
  if (ChildrenCount() == 0) return;
  FlagScope guard(in_realign_);
  bool any_aligned = false;
  for (ToxObject* child : ChildList())
    if (child->IsVisual() && static_cast<ToxVisualObject*>(child)->align_ != vaNone)
      any_aligned = true;
  if (!any_aligned) return;

  // R starts as the AlignSize area shrunk by the Margins, and each stacking child takes a slice of
  // it.
  const ToxPoint size = AlignSize();
  ToxRect r = margins_.PaddingRect({0, 0, size.X, size.Y});
  // Kinds run in kPlacementOrder, so the vaMost kinds claim the outer edges before vaTop and the
  // others, and vaClient gets whatever remains.
  for (ToxAlign kind : kPlacementOrder)
    for (ToxVisualObject* child : CollectAligned(kind)) PlaceChild(*child, kind, r);

  // The last size is updated only after all children are placed, so vaScale and the corner kinds
  // measure from the previous size during this pass.
  if (width_ != last_width_ || height_ != last_height_) effect_bitmap_stale_ = true;
  last_width_ = width_;
  last_height_ = height_;
  Repaint();
}

void ToxVisualObject::PlaceChild(ToxVisualObject& c, ToxAlign kind, ToxRect& r) {
  // Hidden children are skipped even in design mode, though CollectAligned includes them.
  if (!c.visible_) return;
  const ToxRect pad = c.padding_.Rect();
  const float ow = c.width_ + pad.Left + pad.Right;
  const float oh = c.height_ + pad.Top + pad.Bottom;
  // A negative free width falls back to the child's own outer width. With r.Left 0, r.Right 100,
  // width 30 and padding 5+5, vaLeft gets w 40, the child sits at x 5 with width 30, and r.Left
  // becomes 40.
  float w = r.Right - r.Left;
  if (w < 0 || KeepsOuterWidth(kind)) w = ow;
  float h = r.Bottom - r.Top;
  if (h < 0 || KeepsOuterHeight(kind)) h = oh;
  float x = r.Left;
  float y = r.Top;
  // vaVertical keeps its own x and takes r's height; vaHorizontal keeps its own y and takes r's
  // width.
  if (kind == vaVertical) x = c.position_.X() - pad.Left;
  if (kind == vaHorizontal) y = c.position_.Y() - pad.Top;

  // Moves and sizes C to the outer rectangle (x, y, w, h) without notifications.
  auto set_outer = [&](bool always_resize) {
    c.SetPositionQuietly({x + pad.Left, y + pad.Top});
    const float inner_w = w - pad.Left - pad.Right;
    const float inner_h = h - pad.Top - pad.Bottom;
    if (always_resize || c.width_ != inner_w || c.height_ != inner_h) {
      c.width_ = inner_w;
      c.height_ = inner_h;
      if (!always_resize) c.Realign();
    }
    c.MatrixChanged();
    if (always_resize) c.Realign();
  };

  switch (kind) {
    case vaTop:
    case vaMostTop:
      // Y was set to the old r.Top, so the child sits there and r shrinks below it. For bottom and
      // right kinds, r shrinks first and the child is placed at the new edge.
      r.Top += h;
      break;
    case vaBottom:
    case vaMostBottom:
      r.Bottom -= h;
      y = r.Bottom;
      break;
    case vaLeft:
    case vaMostLeft:
      r.Left += w;
      break;
    case vaRight:
    case vaMostRight:
      r.Right -= w;
      x = r.Right;
      break;
    case vaCenter:
      // With w 100 and ow 41, x = trunc(29.5) = 29 plus r.Left.
      x = std::trunc((w - ow) / 2) + r.Left;
      w = ow;
      y = std::trunc((h - oh) / 2) + r.Top;
      h = oh;
      break;
    case vaHorzCenter:
      x = std::trunc((w - ow) / 2) + r.Left;
      w = ow;
      break;
    case vaVertCenter:
      y = std::trunc((h - oh) / 2) + r.Top;
      h = oh;
      break;
    case vaContents:
      // The whole object, ignoring Margins and what other children took.
      x = 0;
      y = 0;
      w = width_;
      h = height_;
      c.SetPositionQuietly({x + pad.Left, y + pad.Top});
      c.width_ = w - pad.Left - pad.Right;
      c.height_ = h - pad.Top - pad.Bottom;
      c.MatrixChanged();
      c.Realign();
      return;
    case vaFit:
    case vaFitLeft:
    case vaFitRight: {
      // The bounds are the Margins area of the whole object, not r. When RectFit returns a ratio
      // below 1, the child's rectangle is divided by it and centred in bounds; FitLeft and
      // FitRight then slide it flush to that edge.
      const ToxRect& m = margins_.Rect();
      const ToxRect bounds{m.Left, m.Top, width_ - m.Right, height_ - m.Bottom};
      const ToxPoint p = c.position_.Point();
      ToxRect cr{p.X - pad.Left, p.Y - pad.Top, p.X + c.width_ + pad.Right,
                 p.Y + c.height_ + pad.Bottom};
      const float ratio = RectFit(cr, bounds);
      if (ratio < 1) {  // smaller than the area: enlarge to fit
        cr = {cr.Left / ratio, cr.Top / ratio, cr.Right / ratio, cr.Bottom / ratio};
        RectCenter(cr, bounds);
      }
      if (kind == vaFitLeft) OffsetRect(cr, bounds.Left - cr.Left, 0);
      if (kind == vaFitRight) OffsetRect(cr, bounds.Right - cr.Right, 0);
      x = cr.Left;
      y = cr.Top;
      w = RectWidth(cr);
      h = RectHeight(cr);
      set_outer(true);
      return;
    }
    case vaScale:
      // Scales by the ratio of the new size to the last realigned size. From width 200 to 300, sx
      // is 1.5, and a child at x 40 with width 60 moves to x 60 with width 90.
      if (last_width_ > 0 && last_height_ > 0 && width_ > 0 && height_ > 0) {
        const float sx = width_ / last_width_;
        const float sy = height_ / last_height_;
        c.SetPositionQuietly({c.position_.X() * sx, c.position_.Y() * sy});
        c.width_ *= sx;
        c.height_ *= sy;
        c.MatrixChanged();
        c.Realign();
      }
      return;
    case vaTopRight:
      // The child moves by the change in width, so its distance from the right edge stays the
      // same.
      c.position_.SetX(c.position_.X() + width_ - last_width_);
      return;
    case vaBottomLeft:
      c.position_.SetY(c.position_.Y() + height_ - last_height_);
      return;
    case vaBottomRight:
      c.position_.SetPoint(
          {c.position_.X() + width_ - last_width_, c.position_.Y() + height_ - last_height_});
      return;
    default:  // vaClient, vaHorizontal, vaVertical keep R
      break;
  }
  set_outer(false);

  // Give back what a child that resized itself did not use.
  const float used_w = c.width_ + pad.Left + pad.Right;
  const float used_h = c.height_ + pad.Top + pad.Bottom;
  // When vaTop got h 50 but the child used 30, r.Top moves back up by 20. The vaMost kinds get
  // nothing back.
  if (used_w == w && used_h == h) return;
  switch (kind) {
    case vaTop:
      r.Top -= h - used_h;
      break;
    case vaBottom:
      r.Bottom += h - used_h;
      break;
    case vaLeft:
      r.Left -= w - used_w;
      break;
    case vaRight:
      r.Right += w - used_w;
      break;
    case vaClient:
      r.Right += w - used_w;
      r.Bottom += h - used_h;
      break;
    default:
      break;
  }
}

}  // namespace oxbow
