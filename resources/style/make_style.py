#!/usr/bin/env python3
"""Writes the default style's text files (looks/*.txt) from the palettes and builders below.

The written files are committed and are what the build reads; run this after editing it:
    python3 resources/style/make_style.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent

# The plain family: graphite controls for ordinary forms, amber for focus and selection.
PLAIN = dict(
    top="#FF505050", bottom="#FF303030", stroke="#FF222222", hover="#FF5E5E5E",
    pressed="#FF383838", text="#FFE0E0E0", dim="#FF9A9A9A", accent="#FFF69E2D",
    field="#FF333333", field_stroke="#FF202020", field_hover="#FF3A3A3A",
    panel="#FF3A3A3A", panel_stroke="#FF2A2A2A", window="#FF2B2B2B",
    groove="#FF262626", thumb="#FF5A5A5A", thumb_hover="#FF707070", thumb_pressed="#FF808080",
    select="#66F69E2D", item_hover="#22FFFFFF", glyph="#FFB8B8B8",
    selection_brush="#70F69E2D", shadow="#C0000000")
# The hud family: translucent smoke panels, white text, a sky-blue accent.
HUD = dict(
    top="#40FFFFFF", bottom="#18FFFFFF", stroke="#50FFFFFF", hover="#60FFFFFF",
    pressed="#10FFFFFF", text="#FFF4F6F8", dim="#FFA8B0B8", accent="#FF4DA8FF",
    field="#50000000", field_stroke="#40FFFFFF", field_hover="#60000000",
    panel="#C8181C22", panel_stroke="#30FFFFFF", window="#B8181C22",
    groove="#40000000", thumb="#50FFFFFF", thumb_hover="#80FFFFFF", thumb_pressed="#A0FFFFFF",
    select="#804DA8FF", item_hover="#18FFFFFF", glyph="#FFD8DEE4",
    selection_brush="#704DA8FF", shadow="#D0000000")

DURATION = "0.2"


def num(value):
    """Whole numbers without a decimal point, others with as few digits as they need."""
    return str(int(value)) if float(value).is_integer() else f"{value:g}"


def q(text):
    return "'" + text.replace("'", "''") + "'"


class Obj:
    def __init__(self, cls, props=None, children=None):
        self.cls, self.props, self.children = cls, list(props or []), list(children or [])

    def lines(self, depth):
        pad = "  " * depth
        out = [f"{pad}object : {self.cls}"]
        for key, value in self.props:
            first, *rest = str(value).split("\n")
            out.append(f"{pad}  {key} = {first}")
            for line in rest:  # collection items, indented under their property
                line = line.strip()
                out.append(pad + ("    " if line.startswith(("item", "end")) else "      ") + line)
        for child in self.children:
            out += child.lines(depth + 1)
        out.append(f"{pad}end")
        return out


def look(name, w, h, children, cls="ToxLayout"):
    return Obj(cls, [("ResourceName", q(name)), ("Width", w), ("Height", h),
                     ("DesignHide", "True")], children)


def part(cls, name=None, align=None, props=(), children=(), w=None, h=None, pos=None,
         padding=None, visible=True):
    """A locked, not hit-testable piece of a look (so triggers reach it)."""
    p = []
    if name:
        p.append(("ResourceName", q(name)))
    if align:
        p.append(("Align", align))
    if pos:
        p.append(("Position.Point", q(f"({pos[0]},{pos[1]})")))
    if w is not None:
        p.append(("Width", w))
    if h is not None:
        p.append(("Height", h))
    if padding is not None:
        sides = padding if isinstance(padding, tuple) else (padding,) * 4
        p.append(("Padding.Rect", q("(%s,%s,%s,%s)" % tuple(num(v) for v in sides))))
    if not visible:
        p.append(("Visible", "False"))
    p += [("Locked", "True"), ("HitTest", "False")]
    return Obj(cls, p + list(props), children)


def solid(color, key="Fill"):
    if color is None:
        return [(f"{key}.Style", "oxBrushNone")]
    return [(f"{key}.Color", q(color))]


def gradient(top, bottom, key="Fill"):
    return [(f"{key}.Style", "oxBrushGradient"),
            (f"{key}.Gradient.Style", "oxLinearGradient"),
            (f"{key}.Gradient.StartPosition.Point", q("(0,0)")),
            (f"{key}.Gradient.StopPosition.Point", q("(0,1)")),
            (f"{key}.Gradient.Points",
             f"<\n item\n Color = {q(top)}\n Offset = 0\n end\n"
             f" item\n Color = {q(bottom)}\n Offset = 1\n end>")]


def shape_props(fill, stroke, radius=0, thickness=None, fill_bottom=None):
    p = gradient(fill, fill_bottom) if fill_bottom else solid(fill)
    p += solid(stroke, "Stroke")
    if radius:
        p += [("xRadius", num(radius)), ("yRadius", num(radius))]
    if thickness is not None:
        p.append(("StrokeThickness", thickness))
    return p


def color_anim(trigger, start, stop, inverse=False, prop="Fill.Color"):
    p = [("Duration", DURATION), ("Trigger", q(trigger))]
    if inverse:
        p.append(("Inverse", "True"))
    p += [("PropertyName", q(prop)), ("StartValue", q(start)), ("StopValue", q(stop))]
    return Obj("ToxColorAnimation", p)


def float_anim(trigger, prop, start, stop, inverse=False):
    p = [("Duration", DURATION), ("Trigger", q(trigger))]
    if inverse:
        p.append(("Inverse", "True"))
    p += [("PropertyName", q(prop)), ("StartValue", start), ("StopValue", stop)]
    return Obj("ToxFloatAnimation", p)


def press_anims(normal, hover, pressed, prop="Fill.Color"):
    """Hover brightens, press darkens; leaving plays the same animation backwards."""
    return [color_anim("IsMouseOver=true;IsPressed=false", normal, hover, prop=prop),
            color_anim("IsMouseOver=false;IsPressed=false", normal, hover, True, prop),
            color_anim("IsMouseOver=false;IsPressed=true", hover, pressed, True, prop),
            color_anim("IsMouseOver=true;IsPressed=true", hover, pressed, prop=prop)]


def toggle_anims(trigger, prop, start, stop, kind="color"):
    """Runs on Trigger=true, backwards on Trigger=false."""
    make = color_anim if kind == "color" else (
        lambda t, a, b, inv=False, prop=prop: float_anim(t, prop, a, b, inv))
    if kind == "color":
        return [color_anim(f"{trigger}=true", start, stop, prop=prop),
                color_anim(f"{trigger}=false", start, stop, True, prop)]
    return [make(f"{trigger}=true", start, stop), make(f"{trigger}=false", start, stop, True)]


def glow(pal, trigger="IsFocused=true"):
    return Obj("ToxGlowEffect", [("Trigger", q(trigger)), ("Enabled", "False"),
                                 ("Softness", "0.2"), ("Opacity", "0.9"),
                                 ("GlowColor", q(pal["accent"]))])


def shadow(opacity="0.6", distance=3, softness="0.3"):
    return Obj("ToxShadowEffect", [("Distance", distance), ("Softness", softness),
                                   ("Opacity", opacity)])


def text(pal, caption, name="text", align="vaClient", padding=(5, 2, 5, 2), size=None,
         halign=None, color=None, visible=True, props=(), w=None, h=None, pos=None, bold=False):
    p = []
    if caption:
        p.append(("Text", q(caption)))
    if size:
        p.append(("Font.Size", size))
    if bold:
        p.append(("Font.Style", "oxFontBold"))
    if halign:
        p.append(("HorzTextAlign", halign))
    p += solid(color or pal["text"])
    return part("ToxText", name, align, p + list(props), padding=padding, visible=visible, w=w,
                h=h, pos=pos)


def path(name, data, fill=None, stroke=None, thickness=None, align="vaCenter", w=8, h=8,
         padding=None, props=(), children=(), pos=None, visible=True):
    p = [("Data.Data", q(data))] + solid(fill) + solid(stroke, "Stroke")
    if thickness is not None:
        p += [("StrokeThickness", thickness), ("StrokeCap", "oxCapRound"),
              ("StrokeJoin", "oxJoinRound")]
    return part("ToxPath", name, align, p + list(props), children, w=w, h=h, padding=padding,
                pos=pos, visible=visible)


ARROWS = {"left": "M 8,0 L 8,8 L 0,4 Z", "right": "M 0,0 L 8,4 L 0,8 Z",
          "top": "M 0,8 L 8,8 L 4,0 Z", "bottom": "M 0,0 L 8,0 L 4,8 Z"}
CHEVRON_DOWN = "M 0,0 L 4,4 L 8,0"
CHECK = "M 0,5 L 4,9 L 11,1"
CROSS = "M 0,0 L 8,8 M 8,0 L 0,8"


# Buttons --------------------------------------------------------------------------------------

def button(pal, name, caption="button", w=73, h=26, shape="ToxRectangle", radius=3,
           extra=(), bg_props=(), text_props=None):
    bg = part(shape, "background", "vaContents",
              shape_props(pal["top"], pal["stroke"], radius if shape == "ToxRectangle" else 0,
                          fill_bottom=pal["bottom"]) + list(bg_props),
              press_anims(pal["top"], pal["hover"], pal["pressed"]))
    kids = [bg]
    kids += list(extra)
    if text_props is not False:
        kids.append(text(pal, caption, **(text_props or {})))
    kids.append(glow(pal))
    return look(name, w, h, kids)


def flat_button(pal, name, w, h, content, radius=3, shape="ToxRectangle"):
    """Transparent until hovered: tool bars, speed buttons, scroll arrows."""
    clear = pal["hover"][:1] + "00" + pal["hover"][3:]
    bg = part(shape, "background", "vaContents",
              shape_props(clear, None, radius if shape == "ToxRectangle" else 0),
              press_anims(clear, pal["item_hover"], pal["pressed"]))
    return look(name, w, h, [bg] + list(content) + [glow(pal)])


def arrow_button(pal, name, direction):
    return flat_button(pal, name, 16, 16, [path("path", ARROWS[direction], pal["glyph"], w=7,
                                                h=7)], radius=2)


def circle_button(pal, name, caption="", w=26, h=26, part_name=None, align=None,
                  visible=True):
    if part_name:  # a button inside another look
        resource = [("Resource", q("hudcirclebuttonstyle"))] if pal is HUD else []
        return control_part("ToxCircleButton", part_name, align,
                            resource + [("Text", q(caption))], w=w, h=h, visible=visible,
                            unfocused=True)
    bg = part("ToxEllipse", "background", "vaContents",
              shape_props(pal["top"], pal["stroke"], fill_bottom=pal["bottom"]),
              press_anims(pal["top"], pal["hover"], pal["pressed"]))
    kids = [bg, text(pal, caption, padding=(0, 0, 0, 1))]
    return look(name, w, h, kids + [glow(pal)])


def angle_button(pal, name):
    tick = part("ToxLayout", "tick", "vaClient", children=[
        part("ToxRoundRect", None, None, solid(pal["accent"]) + solid(None, "Stroke"), w=3,
             h=10, pos=(14.5, 3))])
    return look(name, 32, 32, [
        part("ToxEllipse", "background", "vaContents",
             shape_props(pal["top"], pal["stroke"], fill_bottom=pal["bottom"]),
             press_anims(pal["top"], pal["hover"], pal["pressed"])),
        tick,
        text(pal, "0\u00b0", "tracktext", padding=(0, 0, 0, 0), size=9, props=[("Opacity", 0)]),
        text(pal, "", visible=False, padding=(0, 0, 0, 0)),
        glow(pal)])


def close_button(pal, name, size=18):
    clear = "#00D04040"
    return look(name, size, size, [
        part("ToxEllipse", "background", "vaContents", solid(clear) + solid(None, "Stroke"),
             press_anims(clear, "#FFD04040", "#FFA02828")),
        path("path", CROSS, None, pal["glyph"], 1.5, w=size * 4 // 9, h=size * 4 // 9),
        glow(pal)])


def check_box(pal, name, caption="checkbox", box=14, w=120, h=19, radio=False, mark=CHECK,
              mark_size=(9, 8)):
    shape = "ToxEllipse" if radio else "ToxRectangle"
    box_fill = part(shape, "background", "vaContents",
                    shape_props(pal["field"], pal["stroke"], 0 if radio else 2),
                    press_anims(pal["field"], pal["field_hover"], pal["pressed"]) + [glow(pal)])
    # The checked fill lies over the background, so hover and press never paint it over.
    checked_fill = part(shape, None, "vaContents",
                        shape_props(pal["accent"], pal["stroke"], 0 if radio else 2) +
                        [("Opacity", 0)],
                        toggle_anims("IsChecked", "Opacity", 0, 1, "float"))
    if radio:
        mark_part = part("ToxEllipse", "checkmark", "vaCenter",
                         solid("#FFFFFFFF") + solid(None, "Stroke") + [("Opacity", 0)],
                         toggle_anims("IsChecked", "Opacity", 0, 1, "float"), w=box // 2 - 1,
                         h=box // 2 - 1)
    else:
        mark_part = path("checkmark", mark, None, "#FFFFFFFF", 2, w=mark_size[0],
                         h=mark_size[1], props=[("Opacity", 0)],
                         children=toggle_anims("IsChecked", "Opacity", 0, 1, "float"))
    holder = part("ToxLayout", None, "vaLeft", w=box, padding=(0, (h - box) // 2, 0,
                                                                (h - box + 1) // 2),
                  children=[box_fill, checked_fill, mark_part])
    return look(name, w, h, [holder, text(pal, caption, padding=(5, 0, 0, 0),
                                          halign="oxTextAlignNear")])


# Scroll bars and tracks -----------------------------------------------------------------------

def thumb(pal, name, w, h, inset):
    return look(name, w, h, [
        part("ToxRectangle", "background", "vaClient",
             shape_props(pal["thumb"], None, min(w, h) / 2 - inset),
             press_anims(pal["thumb"], pal["thumb_hover"], pal["thumb_pressed"]),
             padding=inset)])


def control_part(cls, name, align=None, props=(), children=(), hit=True, unfocused=False, **kw):
    """A control inside a look, drawn by its own look. It takes the pointer itself, unlike the
    other parts; not hit-testable (hit=False) it is a style part, and the owner's triggers reach
    its look. Unfocused: never focused (for classes that publish CanFocused)."""
    obj = part(cls, name, align, props, children, **kw)
    obj.props = [(k, ("True" if hit else "False") if k == "HitTest" else v)
                 for k, v in obj.props]
    if unfocused:
        obj.props.append(("CanFocused", "False"))
    return obj


def thumb_stand_in(pal, w, h, inset, pos=(0, 0), visible=True):
    """The thumb a track moves: a ToxThumb drawn like the thumb looks."""
    return control_part("ToxThumb", "thumb", w=w, h=h, pos=pos, visible=visible, children=[
        part("ToxRectangle", "background", "vaClient",
             shape_props(pal["thumb"], None, min(w, h) / 2 - inset),
             press_anims(pal["thumb"], pal["thumb_hover"], pal["thumb_pressed"]),
             padding=inset)])


def track(pal, name, vertical, thickness=16, length=120, thumb_len=40, inset=4):
    w, h = (thickness, length) if vertical else (length, thickness)
    tw, th = (thickness, thumb_len) if vertical else (thumb_len, thickness)
    groove = part("ToxRectangle", "background", "vaClient",
                  shape_props(pal["groove"], None, thickness / 2 - inset / 2),
                  padding=(inset / 2,) * 4)
    return look(name, w, h, [groove, thumb_stand_in(pal, tw, th, inset)])


def scroll_bar_part(pal, name, vertical, thickness=16, visible=True, padding=None):
    """A scroll bar inside a look: a real bar control that takes its own look by class name."""
    align = "vaRight" if vertical else "vaBottom"
    size = {"w": thickness} if vertical else {"h": thickness}
    cls = ("ToxSmallScrollBar" if thickness <= 8 else
           "ToxHudScrollBar" if pal is HUD else "ToxScrollBar")
    props = [("Orientation", "oxVertical")] if vertical else []
    return control_part(cls, name, align, props, visible=visible, padding=padding, **size)


def scroll_bar(pal, name, thickness=16, length=150, buttons=True):
    kids = [part("ToxRectangle", "background", "vaContents", shape_props(pal["groove"], None))]
    # The tracks and arrows take their looks by name: "scrollbarhtrackstyle",
    # "smallscrollbarvtrackstyle", "hudscrollbarleftbutton"...
    prefix = name[:-len("style")]
    button_class = "ToxHudSpeedButton" if pal is HUD else "ToxSpeedButton"
    for direction, align, shown in (("left", "vaLeft", True), ("right", "vaRight", True),
                                    ("top", "vaTop", False), ("bottom", "vaBottom", False)):
        if not buttons:
            break
        size = {"w": thickness} if align in ("vaLeft", "vaRight") else {"h": thickness}
        # Repeating buttons: holding one scrolls on.
        kids.append(control_part(button_class, f"{direction}button", align,
                                 [("Resource", q(f"{prefix}{direction}button"))],
                                 visible=shown, **size))
    track_class = "ToxHudTrack" if pal is HUD else "ToxTrack"
    kids.append(control_part(track_class, "htrack", "vaClient",
                             [("Resource", q(prefix + "htrackstyle"))]))
    kids.append(control_part(track_class, "vtrack", "vaClient",
                             [("Resource", q(prefix + "vtrackstyle"))], visible=False))
    return look(name, length, thickness, kids)


def track_bar(pal, name):
    def groove(vertical):
        return part("ToxRectangle", None, "vaClient", shape_props(pal["groove"], pal["stroke"], 2),
                    padding=(8, 0, 8, 0) if vertical else (0, 8, 0, 8))

    def knob(w, h, pos, visible=True):
        return control_part("ToxThumb", "thumb", w=w, h=h, pos=pos, visible=visible, children=[
            part("ToxRoundRect", "background", "vaClient",
                 shape_props(pal["top"], pal["stroke"], fill_bottom=pal["bottom"]),
                 press_anims(pal["top"], pal["hover"], pal["pressed"]))])
    htrack = part("ToxLayout", "htrack", "vaClient", children=[groove(False), knob(12, 20, (50, 0))])
    vtrack = part("ToxLayout", "vtrack", "vaClient", visible=False,
                  children=[groove(True), knob(20, 12, (0, 50))])
    return look(name, 120, 20, [htrack, vtrack, glow(pal)])


# Fields ---------------------------------------------------------------------------------------

def brush(name, color):
    return Obj("ToxBrushObject", [("ResourceName", q(name)), ("Brush.Color", q(color))])


def field_background(pal, shape="ToxRectangle", radius=1):
    return part(shape, "background", "vaContents",
                shape_props(pal["field"], pal["field_stroke"],
                            radius if shape == "ToxRectangle" else 0),
                [color_anim("IsMouseOver=true", pal["field_stroke"], pal["dim"],
                            prop="Stroke.Color"),
                 color_anim("IsMouseOver=false", pal["field_stroke"], pal["dim"], True,
                            "Stroke.Color")])


def text_box(pal, name, w=107, h=22, shape="ToxRectangle", content_padding=(4, 4, 4, 4),
             extra=()):
    return look(name, w, h, [
        field_background(pal, shape),
        brush("foreground", "#FFEAEAEA" if pal is PLAIN else pal["text"]),
        brush("selection", pal["selection_brush"]),
        Obj("ToxContent", [("ResourceName", q("content")), ("Align", "vaContents"),
                           ("Padding.Rect", q("(%s,%s,%s,%s)" % content_padding)),
                           ("Locked", "True"), ("HitTest", "False")])] + list(extra) +
        [glow(pal)])


def spin_box(pal, name):
    return text_box(pal, name, 107, 22, content_padding=(23, 2, 23, 2), extra=[
        circle_button(pal, None, "-", 18, 18, "minusbutton", "vaFitLeft"),
        circle_button(pal, None, "+", 18, 18, "plusbutton", "vaFitRight")])


def number_box(pal, name):
    return text_box(pal, name, 70, 22, content_padding=(4, 4, 16, 4), extra=[
        path(None, "M 3,0 L 6,3 L 0,3 Z M 0,5 L 6,5 L 3,8 Z", pal["dim"], align="vaRight",
             w=6, h=8, padding=(0, 7, 5, 7))])


def memo(pal, name):
    return text_box(pal, name, 200, 100, extra=[
        scroll_bar_part(pal, "vscrollbar", True),
        scroll_bar_part(pal, "hscrollbar", False, visible=False)])


def popup_box(pal, name, caption="popupbox", w=100, h=22, arrow_part="path", extra=()):
    arrow = path(arrow_part, CHEVRON_DOWN, None, pal["glyph"], 1.5, align="vaRight", w=8,
                 padding=(0, (h - 4) / 2, 8, (h - 4) / 2))
    return button(pal, name, caption, w, h, extra=[arrow] + list(extra),
                  text_props=dict(padding=(6, 2, 18, 2), halign="oxTextAlignNear",
                                  props=[("WordWrap", "False")]))


def combo_box(pal, name):
    """A popup box whose "content" shows a chosen item that is more than a text."""
    return popup_box(pal, name, "combobox", extra=[content((6, 2, 20, 2))])


def label(pal, name, w=120, h=15, caption="label", halign="oxTextAlignNear", bg=None):
    kids = []
    if bg:
        kids.append(part("ToxRectangle", "background", "vaContents", shape_props(bg, None, 2)))
    kids.append(text(pal, caption, padding=(2, 0, 2, 0), halign=halign))
    return look(name, w, h, kids)


# Containers -----------------------------------------------------------------------------------

def content(padding=None):
    p = [("ResourceName", q("content")), ("Align", "vaClient")]
    if padding:
        p.append(("Padding.Rect", q("(%s,%s,%s,%s)" % padding)))
    return Obj("ToxContent", p + [("Locked", "True"), ("HitTest", "False")])


def list_box(pal, name, w=150, h=180, shadowed=False, frame_radius=2):
    bg = part("ToxRectangle", "background", "vaContents",
              shape_props(pal["field"] if pal is HUD else "#FF2A2A2A", pal["field_stroke"],
                          frame_radius), [shadow()] if shadowed else [])
    return look(name, w, h, [
        bg, scroll_bar_part(pal, "vscrollbar", True, 12),
        scroll_bar_part(pal, "hscrollbar", False, 12, visible=False),
        brush("selection", pal["select"]), content((2, 2, 2, 2)), glow(pal)])


def list_item(pal, name, w=150, h=19, caption="item", check=True, expander=False):
    kids = [
        part("ToxRectangle", None, "vaContents", solid(pal["item_hover"][:3] + "000000") +
             solid(None, "Stroke"),
             toggle_anims("IsMouseOver", "Fill.Color", pal["item_hover"][:3] + "000000",
                          pal["item_hover"])),
        part("ToxRectangle", "selection", "vaContents",
             shape_props(pal["select"], None, 2) + [("Opacity", 0)],
             toggle_anims("IsSelected", "Opacity", 0, 1, "float"))]
    if expander:
        kids.append(part("ToxLayout", "button", "vaLeft", w=16, children=[
            path("path", ARROWS["right"], pal["glyph"], w=6, h=6,
                 children=toggle_anims("IsExpanded", "RotateAngle", 0, 90, "float"))]))
    if check:
        kids.append(control_part("ToxCheckBox", "check", "vaLeft", [("Resource", q(
            "hudcheckboxstyle" if pal is HUD else "checkboxstyle"))], w=18, visible=False,
            hit=False, unfocused=True))
    kids.append(text(pal, caption, padding=(4, 0, 2, 0), halign="oxTextAlignNear"))
    return look(name, w, h, kids)


def panel(pal, name, w=120, h=80, radius=3):
    return look(name, w, h, [part("ToxRectangle", "background", "vaContents",
                                  shape_props(pal["panel"], pal["panel_stroke"], radius))])


def bar(pal, name, h, top_line, grip=False):
    kids = [part("ToxRectangle", "background", "vaContents",
                 shape_props(pal["panel"], None) if pal is HUD else
                 shape_props("#FF3C3C3C", None, fill_bottom="#FF2E2E2E")),
            part("ToxSidesRectangle", None, "vaContents",
                 solid(None) + solid(pal["panel_stroke"] if pal is HUD else "#FF1C1C1C",
                                     "Stroke") +
                 [("Sides", "[oxSideTop]" if top_line else "[oxSideBottom]")])]
    if grip:
        kids.append(grip_part(pal, padding=(0, h - 16, 0, 0)))
    return look(name, 200, h, kids)


def grip_part(pal, padding=None):
    """The "sizegrip" part: a size grip control that takes presses and draws its own look."""
    grip = part("ToxHudSizeGrip" if pal is HUD else "ToxSizeGrip", "sizegrip", "vaRight", w=16,
                padding=padding)
    grip.props = [(k, v) for k, v in grip.props if k != "HitTest"]
    return grip


def close_part(pal):
    """The "close" part: a close button that takes presses and draws its own look."""
    close = part("ToxHudCloseButton" if pal is HUD else "ToxCloseButton", "close", "vaRight",
                 w=14, padding=(3, 2.5, 3, 2.5))
    close.props = [(k, v) for k, v in close.props if k != "HitTest"]
    return close


def grip_drawing(pal):
    dots = "".join(f"M {x},{y} L {x + 2},{y} L {x + 2},{y + 2} L {x},{y + 2} Z "
                   for x, y in ((8, 0), (4, 4), (8, 4), (0, 8), (4, 8), (8, 8)))
    return path("grip", dots.strip(), pal["dim"], w=10, h=10, align=None, pos=(3, 3))


def size_grip(pal, name):
    return look(name, 16, 16, [grip_drawing(pal)])


def scroll_box(pal, name, framed=False):
    kids = []
    if framed:
        kids.append(part("ToxRectangle", "background", "vaContents",
                         shape_props("#FF2A2A2A", pal["field_stroke"], 2)))
    kids += [scroll_bar_part(pal, "hscrollbar", False),
             scroll_bar_part(pal, "vscrollbar", True),
             scroll_bar_part(pal, "vsmallscrollbar", True, 8, visible=False),
             scroll_bar_part(pal, "hsmallscrollbar", False, 8, visible=False),
             content((1, 1, 1, 1) if framed else None)]
    return look(name, 150, 150, kids)


def group_box(pal, name):
    return look(name, 200, 120, [
        text(pal, "group", align="vaTop", h=18, padding=(4, 0, 4, 2), halign="oxTextAlignNear",
             color=pal["dim"], bold=True),
        part("ToxRectangle", "background", "vaClient",
             shape_props("#10FFFFFF", pal["panel_stroke"] if pal is HUD else "#FF555555", 4)),
        content((6, 22, 6, 6))])


def expander(pal, name):
    # The header is as high as the expander keeps its content below it (25).
    header = part("ToxLayout", None, "vaTop", h=25, children=[
        part("ToxRectangle", None, "vaContents",
             shape_props(pal["top"], pal["stroke"], 3, fill_bottom=pal["bottom"])),
        control_part("ToxExpanderButton", "button", "vaLeft", w=18, unfocused=True,
                     padding=(4, 3.5, 0, 3.5)),
        control_part("ToxCheckBox", "checkbox", "vaLeft",
                     [("Resource", q("expandercheckboxstyle"))], w=16, visible=False,
                     unfocused=True, padding=(2, 4.5, 2, 4.5),
                     pos=(40, 0)),  # placed after the button when shown
        text(pal, "expander", padding=(4, 0, 4, 0), halign="oxTextAlignNear")])
    return look(name, 200, 120, [
        part("ToxRectangle", "background", "vaContents",
             shape_props("#FF333333" if pal is PLAIN else pal["panel"], pal["panel_stroke"], 3)),
        header])


def expander_button(pal, name, size=18, arrow=7):
    arrow_path = path("path", ARROWS["right"], pal["glyph"], w=arrow, h=arrow,
                      children=toggle_anims("IsExpanded", "RotateAngle", 0, 90, "float"))
    return flat_button(pal, name, size, size, [arrow_path], radius=2)


def window(pal, name):
    caption = part("ToxLayout", "caption", "vaTop", h=21, padding=(0, 1, 1, 1), children=[
        part("ToxRectangle", None, "vaContents",
             gradient("#30FFFFFF", "#08FFFFFF") + solid(None, "Stroke") +
             [("xRadius", 7), ("yRadius", 7),
              ("Corners", "[oxCornerTopLeft, oxCornerTopRight]")]),
        close_part(pal),
        text(pal, "window", "text", "vaClient", padding=(6, 0, 6, 0), size=11, bold=True)])
    return look(name, 300, 200, [
        part("ToxRectangle", "shadow", "vaContents",
             solid("#40000000") + solid(None, "Stroke") + [("xRadius", 8), ("yRadius", 8)],
             [shadow("0.8", 4, "0.5")]),
        part("ToxRectangle", "back", "vaContents",
             solid(pal["window"]) + solid(None, "Stroke") + [("xRadius", 8), ("yRadius", 8)]),
        part("ToxRectangle", "stroke", "vaContents",
             solid(None) + solid(pal["panel_stroke"], "Stroke") + [("xRadius", 8),
                                                                  ("yRadius", 8)]),
        caption,
        part("ToxLayout", None, "vaBottom", h=16, children=[grip_part(pal)]),
        content((1, 22, 1, 0))])


def message_popup(pal, name):
    return look(name, 300, 110, [
        part("ToxRectangle", "background", "vaContents",
             shape_props(pal["window"], pal["panel_stroke"], 6), [shadow("0.7", 4, "0.5")]),
        part("ToxImage", "image", "vaLeft", w=32, padding=(16, 16, 0, 16)),
        text(pal, "message", padding=(12, 8, 12, 8), halign="oxTextAlignNear",
             props=[("WordWrap", "True")])])


def tab_control(pal, name):
    return look(name, 200, 150, [
        part("ToxRectangle", "background", "vaClient",
             shape_props(pal["panel"], pal["panel_stroke"], 3), padding=(0, 23, 0, 0)),
        content((0, 0, 0, 0))])


def tab_item(pal, name):
    rest = pal["panel"] if pal is HUD else "#FF2E2E2E"
    chosen = pal["hover"] if pal is HUD else PLAIN["panel"]
    return look(name, 80, 24, [
        part("ToxRectangle", "background", "vaContents",
             shape_props(rest, pal["panel_stroke"], 4) +
             [("Corners", "[oxCornerTopLeft, oxCornerTopRight]")],
             toggle_anims("IsSelected", "Fill.Color", rest, chosen)),
        part("ToxRectangle", None, "vaTop", shape_props(pal["accent"], None, 1) +
             [("Opacity", 0)], toggle_anims("IsSelected", "Opacity", 0, 1, "float"), h=2,
             padding=(4, 1, 4, 0)),
        text(pal, "tab", padding=(8, 2, 8, 0))])


def progress_bar(pal, name):
    return look(name, 150, 10, [
        part("ToxRectangle", "track", "vaContents", shape_props(pal["groove"], None, 5)),
        part("ToxRectangle", "hindicator", "vaLeft",
             shape_props(pal["accent"], None, 5, fill_bottom=pal["accent"][:3] + "C07010"
                         if pal is PLAIN else "#FF2F7FD0"), w=90),
        part("ToxRectangle", "vindicator", "vaBottom", shape_props(pal["accent"], None, 5),
             h=6, visible=False)])


def image_control(pal, name):
    return look(name, 100, 100, [
        part("ToxRectangle", "background", "vaContents",
             shape_props("#FF202020", "#FF4A4A4A", 3) + [("StrokeDash", "oxDashDash")]),
        part("ToxImage", "image", "vaClient", padding=(4, 4, 4, 4)), glow(pal)])


def image_list_item(pal, name):
    return look(name, 96, 110, [
        part("ToxRectangle", None, "vaContents", solid("#00FFFFFF") + solid(None, "Stroke"),
             toggle_anims("IsMouseOver", "Fill.Color", "#00FFFFFF", pal["item_hover"])),
        part("ToxRectangle", "selection", "vaContents",
             shape_props(pal["select"], pal["accent"], 4) + [("Opacity", 0)],
             toggle_anims("IsSelected", "Opacity", 0, 1, "float")),
        part("ToxImage", "image", "vaClient", padding=(8, 8, 8, 4)),
        # A long file name stays on its line, cut at the border's edges.
        part("ToxRectangle", "textborder", "vaBottom",
             shape_props("#40000000", None, 3) + [("ClipChildren", "True")], h=20,
             padding=(4, 0, 4, 4), children=[text(pal, "picture.png", padding=(2, 0, 2, 0),
                                                   size=10, props=[("WordWrap", "False")])])])


def drop_target(pal, name, caption="drop here"):
    return look(name, 120, 80, [
        part("ToxRectangle", "background", "vaContents",
             shape_props("#10FFFFFF", pal["dim"], 8, 1.5) + [("StrokeDash", "oxDashDash")],
             toggle_anims("IsDragOver", "Stroke.Color", pal["dim"], pal["accent"]) +
             toggle_anims("IsDragOver", "Fill.Color", "#10FFFFFF",
                          pal["accent"][:1] + "30" + pal["accent"][3:])),
        text(pal, caption, color=pal["dim"])])


def splitter(pal, name):
    dots = "M 0,0 L 2,0 L 2,2 L 0,2 Z M 0,6 L 2,6 L 2,8 L 0,8 Z M 0,12 L 2,12 L 2,14 L 0,14 Z"
    return look(name, 6, 100, [
        part("ToxRectangle", "background", "vaContents", shape_props("#FF2A2A2A", None),
             toggle_anims("IsMouseOver", "Fill.Color", "#FF2A2A2A", "#FF3A3A3A")),
        path("grip", dots, pal["dim"], w=2, h=14)])


def color_button(pal, name):
    return button(pal, name, w=40, h=26, text_props=False, extra=[
        part("ToxRectangle", "fill", "vaClient",
             shape_props("#FF3DA5FF", "#80000000", 2), padding=(5, 5, 5, 5))])


def icon(name, drawing):
    return look(name, 32, 32, drawing)


def disc(color, shape="ToxEllipse"):
    return part(shape, None, "vaClient",
                gradient(color[0], color[1]) + solid("#40000000", "Stroke"), padding=(1, 1, 1, 1))


ICON_WHITE = "#FFFFFFFF"
ICONS = [
    icon("iconconfirmation", [
        disc(("#FF5FB0F0", "#FF2A78C8")),
        path(None, "M 0,3 C 0,-1 8,-1 8,3 C 8,6 4,6 4,9 L 4,10", None, ICON_WHITE, 2.6,
             w=8, h=11, padding=(0, 0, 0, 5)),
        part("ToxEllipse", None, "vaCenter", solid(ICON_WHITE) + solid(None, "Stroke"),
             w=3.4, h=3.4, padding=(0, 15, 0, 0))]),
    icon("iconinformation", [
        disc(("#FF6FB8F4", "#FF2F6FC0")),
        part("ToxEllipse", None, "vaCenter", solid(ICON_WHITE) + solid(None, "Stroke"),
             w=3.6, h=3.6, padding=(0, 0, 0, 14)),
        part("ToxRoundRect", None, "vaCenter", solid(ICON_WHITE) + solid(None, "Stroke"),
             w=3.6, h=11, padding=(0, 6, 0, 0))]),
    icon("iconwarning", [
        path(None, "M 16,1 C 17,1 18,2 18.5,3 L 31,27 C 31.6,28.5 31,30 29,30 L 3,30 "
             "C 1,30 0.4,28.5 1,27 L 13.5,3 C 14,2 15,1 16,1 Z", None, None, None,
             align="vaClient", props=gradient("#FFFFD25A", "#FFF0A020") +
             solid("#60000000", "Stroke")),
        part("ToxRoundRect", None, "vaCenter", solid("#FF3A2A10") + solid(None, "Stroke"),
             w=3.4, h=10, padding=(0, 0, 0, 1)),
        part("ToxEllipse", None, "vaCenter", solid("#FF3A2A10") + solid(None, "Stroke"),
             w=3.4, h=3.4, padding=(0, 17, 0, 0))]),
    icon("iconerror", [
        disc(("#FFF07060", "#FFC0302A")),
        path(None, CROSS, None, ICON_WHITE, 3, w=11, h=11)]),
]

# The looks, in the order the controls expect them, grouped into one file per family.
GROUPS = [
    ("01-scrolling.txt", lambda p: [
        thumb(p, "thumbbarstyle", 40, 16, 3),
        track(p, "scrollbarvtrackstyle", True), track(p, "scrollbarhtrackstyle", False),
        arrow_button(p, "scrollbarleftbutton", "left"),
        arrow_button(p, "scrollbarrightbutton", "right"),
        arrow_button(p, "scrollbartopbutton", "top"),
        arrow_button(p, "scrollbarbottombutton", "bottom"),
        thumb(p, "hthumbstyle", 40, 16, 4), thumb(p, "vthumbstyle", 16, 40, 4),
        track(p, "trackstyle", False, 16, 120, 24, 4), track_bar(p, "trackbarstyle"),
        scroll_bar(p, "scrollbarstyle"),
        track(p, "smallscrollbarhtrackstyle", False, 8, 120, 30, 2),
        track(p, "smallscrollbarvtrackstyle", True, 8, 120, 30, 2),
        scroll_bar(p, "smallscrollbarstyle", 8, 150, False)], PLAIN),
    ("02-containers.txt", lambda p: [
        scroll_box(p, "scrollboxstyle"), scroll_box(p, "framedscrollboxstyle", True),
        message_popup(p, "messagepopupstyle"),
        flat_button(p, "toolbuttonstyle", 32, 32, [
            part("ToxImage", "image", "vaCenter", w=20, h=20),
            text(p, "tool", padding=(0, 0, 0, 0), size=10)]),
        flat_button(p, "toolpathbuttonstyle", 32, 32, [part("ToxLayout", "pathowner", "vaClient",
                                                            children=[path(
            "path", "M 0,14 L 0,11 L 9,2 L 12,5 L 3,14 Z M 10,1 L 11,0 L 14,3 L 13,4 Z",
            p["glyph"], w=14, h=14)])]),
        look("backgroundstyle", 200, 150, [part("ToxRectangle", "background", "vaContents",
                                                shape_props(p["window"], None))]),
        panel(p, "panelstyle"), bar(p, "statusbarstyle", 22, True, True),
        bar(p, "toolbarstyle", 36, False),
        check_box(p, "expandercheckboxstyle", "", 14, 16, 16),
        expander(p, "expanderstyle"), group_box(p, "groupboxstyle"),
        image_control(p, "imagecontrolstyle")], PLAIN),
    ("03-buttons.txt", lambda p: [
        button(p, "buttonstyle"),
        popup_box(p, "popupbuttonstyle", "popup", 90, 26),
        button(p, "roundbuttonstyle", shape="ToxRoundRect"),
        circle_button(p, "circlebuttonstyle"),
        color_button(p, "colorbuttonstyle"),
        button(p, "cornerbuttonstyle", radius=9,
               bg_props=[("Corners", "[oxCornerTopLeft, oxCornerBottomRight]")]),
        button(p, "bitmapbuttonstyle", w=73, h=60, extra=[
            part("ToxImage", "image", "vaTop", h=32, padding=(0, 6, 0, 0))],
            text_props=dict(padding=(5, 0, 5, 4))),
        button(p, "pathbuttonstyle", extra=[
            part("ToxLayout", "pathowner", "vaLeft", w=22, padding=(4, 4, 0, 4), children=[
                path("path", "M 0,6 L 5,11 L 14,0", None, p["text"], 2, w=14, h=11)])]),
        flat_button(p, "speedbuttonstyle", 26, 26, [text(p, "S", padding=(0, 0, 0, 0))]),
        angle_button(p, "anglebuttonstyle"), splitter(p, "splitterstyle")], PLAIN),
    ("04-text.txt", lambda p: [
        text_box(p, "textboxstyle"), text_box(p, "roundtextboxstyle", shape="ToxRoundRect"),
        spin_box(p, "spinboxstyle"), popup_box(p, "popupboxstyle"), memo(p, "memostyle"),
        number_box(p, "numberboxstyle"), label(p, "labelstyle"),
        label(p, "valuelabelstyle", 60, 18, "0.00", "oxTextAlignFar", "#FF262626")], PLAIN),
    ("05-lists.txt", lambda p: [
        list_box(p, "listboxstyle"), list_item(p, "listboxitemstyle"),
        image_list_item(p, "imagelistboxitemstyle"), tab_item(p, "tabitemstyle"),
        check_box(p, "checkboxstyle"),
        check_box(p, "pathcheckboxstyle", "pathcheckbox", 16, mark_size=(10, 9)),
        check_box(p, "radiobuttonstyle", "radiobutton", radio=True),
        progress_bar(p, "progressbarstyle"), size_grip(p, "sizegripstyle"),
        list_box(p, "combolistboxstyle", 150, 120, True),
        combo_box(p, "comboboxstyle"), close_button(p, "CloseButtonStyle"),
        expander_button(p, "expanderbuttonstyle"), list_box(p, "treeviewstyle"),
        list_item(p, "treeviewitemstyle", expander=True),
        expander_button(p, "treeviewexpanderbuttonstyle", 14, 5),
        scroll_box(p, "gridstyle", True), tab_control(p, "tabcontrolstyle"),
        drop_target(p, "droptargetstyle")], PLAIN),
    ("06-hud.txt", lambda p: [
        track_bar(p, "hudtrackbarstyle"), number_box(p, "hudnumberboxstyle"),
        text_box(p, "hudtextboxstyle"), text_box(p, "hudroundtextboxstyle", shape="ToxRoundRect"),
        spin_box(p, "hudspinboxstyle"), memo(p, "hudmemostyle"),
        scroll_bar(p, "hudscrollbarstyle"), window(p, "hudwindowstyle"),
        size_grip(p, "hudSizeGripStyle"), close_button(p, "hudCloseButtonStyle"),
        label(p, "hudlabelstyle"),
        button(p, "hudbuttonstyle", text_props=dict(props=[("WordWrap", "False")])),
        button(p, "hudroundbuttonstyle", shape="ToxRoundRect"),
        circle_button(p, "hudcirclebuttonstyle"),
        button(p, "hudcornerbuttonstyle", radius=9,
               bg_props=[("Corners", "[oxCornerTopLeft, oxCornerBottomRight]")]),
        check_box(p, "hudcheckboxstyle"),
        check_box(p, "hudradiobuttonstyle", "radiobutton", radio=True),
        group_box(p, "hudgroupboxstyle"), popup_box(p, "hudpopupboxstyle"),
        angle_button(p, "hudanglebuttonstyle"), thumb(p, "hudthumbbarstyle", 40, 16, 3),
        track(p, "hudscrollbarvtrackstyle", True), track(p, "hudscrollbarhtrackstyle", False),
        arrow_button(p, "hudscrollbarleftbutton", "left"),
        arrow_button(p, "hudscrollbarrightbutton", "right"),
        arrow_button(p, "hudscrollbartopbutton", "top"),
        arrow_button(p, "hudscrollbarbottombutton", "bottom"),
        Obj("ToxBrushObject", [("ResourceName", q("grad"))] +
            gradient("#FF4DA8FF", "#FF1E5FA8", "Brush")),
        thumb(p, "hudhthumbstyle", 40, 16, 4), thumb(p, "hudvthumbstyle", 16, 40, 4),
        combo_box(p, "hudcomboboxstyle"),
        list_box(p, "hudcombolistboxstyle", 150, 120, True),
        track(p, "hudtrackstyle", False, 16, 120, 24, 4), tab_control(p, "hudtabcontrolstyle"),
        tab_item(p, "hudtabitemstyle"), bar(p, "hudstatusbarstyle", 22, True, True),
        panel(p, "hudpanelstyle", radius=6), list_box(p, "hudlistboxstyle"),
        list_item(p, "hudlistboxitemstyle")], HUD),
    ("07-extras.txt", lambda p: [drop_target(HUD, "droptargetstyle", "drop files")] + ICONS,
     PLAIN),
]


def main(folder=HERE / "looks"):
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.txt"):
        old.unlink()
    for file_name, build, palette in GROUPS:
        lines = []
        for obj in build(palette):
            lines += obj.lines(1)
        (folder / file_name).write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]) if len(sys.argv) > 1 else HERE / "looks")
