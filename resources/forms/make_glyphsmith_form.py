#!/usr/bin/env python3
"""Writes glyphsmith_form.txt, the stored layout of the main window, from the builders below.

The written file is committed and is what the build reads; run this after editing it:
    python3 resources/forms/make_glyphsmith_form.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent

HUD_DARK = "#68000000"  # the translucent strips of the tool bars and previews
FRAME = "#FF7F7F7F"


def q(text):
    """A quoted text; line breaks become #10 between quoted parts."""
    return "#10".join("'" + part.replace("'", "''") + "'" for part in text.split("\n"))


def rect(l, t, r, b):
    return q(f"({l},{t},{r},{b})")


class Obj:
    """A named object of the form; nameless ones get a running name of their class."""

    counts = {}

    def __init__(self, cls, name=None, props=(), children=()):
        if not name:
            base = cls[3:] if cls.startswith("Tox") else cls
            Obj.counts[base] = Obj.counts.get(base, 0) + 1
            name = f"{base}{Obj.counts[base]}"
        self.cls, self.name = cls, name
        self.props, self.children = list(props), list(children)

    def lines(self, depth=0):
        pad = "  " * depth
        out = [f"{pad}object {self.name}: {self.cls}"]
        for key, value in self.props:
            first, *rest = str(value).split("\n")
            out.append(f"{pad}  {key} = {first}")
            out += [pad + "    " + line for line in rest]
        for child in self.children:
            out += child.lines(depth + 1)
        out.append(f"{pad}end")
        return out


def at(x, y):
    return ("Position.Point", q(f"({x},{y})"))


def size(w, h=None):
    p = [("Width", w)]
    if h is not None:
        p.append(("Height", h))
    return p


def no_stroke():
    return [("Stroke.Style", "oxBrushNone")]


def no_fill():
    return [("Fill.Style", "oxBrushNone")]


def fill(color):
    return [("Fill.Color", q(color))]


def strip(name, align, height, corners, children=(), extra=()):
    """A dark translucent strip with rounded corners on one side."""
    return Obj("ToxRectangle", name, [("Align", align), ("Height", height)] + fill(HUD_DARK) +
               no_stroke() + [("xRadius", 3), ("yRadius", 3), ("Corners", corners)] +
               list(extra), children)


def text(name, caption, size_pt, color, w=None, h=None, align=None, bold=False, props=()):
    p = []
    if align:
        p.append(("Align", align))
    if w is not None:
        p += size(w, h)
    p += [("HitTest", "False"), ("Text", q(caption)), ("Font.Size", size_pt)]
    if bold:
        p.append(("Font.Style", "oxFontBold"))
    p += fill(color)
    return Obj("ToxText", name, p + list(props))


def hud_button(name, caption, w, h=23, extra=(), children=(), on_click=None):
    p = [("Align", "vaLeft")] + size(w, h) + [("Padding.Rect", rect(0, 0, 4, 0)),
                                              ("Text", q(caption)),
                                              ("Resource", q("hudbuttonstyle"))]
    if on_click:
        p.append(("OnClick", on_click))
    return Obj("ToxHudButton", name, p + list(extra), children)


def glyph(data, color, w, h, props=()):
    """A symbol drawn on a button: a path that takes no pointer."""
    return Obj("ToxPath", None, [("Align", "vaCenter")] + size(w, h) +
               [("Locked", "True"), ("HitTest", "False"), ("Data.Data", q(data))] +
               fill(color) + no_stroke() + list(props))


def flip_glyphs(rotated):
    """Two halves of a mirrored triangle, the second one blue."""
    turn = [("RotateAngle", 90)] if rotated else []
    return [glyph("M 6,0 L 6,12 L 0,12 Z", "#FFE8E8E8", 13, 13, turn + [("WrapMode", "oxPathOriginal")]),
            glyph("M 7,0 L 7,12 L 13,12 Z", "#FF79A0F4", 13, 13, turn + [("WrapMode", "oxPathOriginal")])]


ROTATE_LEFT = "M 4,2 L 0,6 L 4,10 L 4,7 C 8,7 10,8 11,12 C 11,6 8,4 4,4 Z"
ROTATE_RIGHT = "M 8,2 L 12,6 L 8,10 L 8,7 C 4,7 2,8 1,12 C 1,6 4,4 8,4 Z"


def toolbar():
    centre = Obj("ToxLayout", "layoutZoom", [("Align", "vaCenter")] + size(388, 23), [
        hud_button("btnFit", "Best Fit", 65, on_click="btnFitClick"),
        hud_button("btnOriginal", "1:1", 43, on_click="btnOriginalClick"),
        hud_button("btnZoomOut", "-", 23, extra=[("Font.Size", 14), ("Font.Style", "oxFontBold")],
                   on_click="btnZoomOutClick"),
        # The buttons' text size, with room for "Best Fit" in it.
        Obj("ToxHudPopupBox", "labelScale", [("Align", "vaLeft")] + size(88, 23) +
            [("Padding.Rect", rect(0, 0, 4, 0)), ("Resource", q("hudpopupboxstyle")),
             ("Items.strings", "(\n  '5%'\n  '10%'\n  '25%'\n  '50%'\n  '75%'\n  '100%'\n"
              "  '150%'\n  '200%'\n  '300%'\n  '400%')"),
             ("OnChange", "labelScaleChange")]),
        hud_button("btnZoomIn", "+", 23, extra=[("Font.Size", 14), ("Font.Style", "oxFontBold")],
                   on_click="btnZoomInClick"),
        hud_button("btnFlipVert", "", 27, children=flip_glyphs(False), on_click="btnFlipVertClick"),
        hud_button("btnFlipHorz", "", 27, children=flip_glyphs(True), on_click="btnFlipHorzClick"),
        hud_button("btnRotateLeft", "", 26, children=[glyph(ROTATE_LEFT, "#FFE8E8E8", 12, 12)],
                   on_click="btnRotateLeftClick"),
        hud_button("btnRotateRight", "", 26, children=[glyph(ROTATE_RIGHT, "#FFE8E8E8", 12, 12)],
                   on_click="btnRotateRightClick"),
    ])
    load = hud_button("btnLoad", "Load...", 81, on_click="btnLoadClick")
    about = hud_button("HudButton1", "About...", 66, on_click="HudButton1Click")
    about.props[0] = ("Align", "vaRight")
    about.props[3] = ("Padding.Rect", rect(0, 0, 0, 0))
    return strip("Rectangle13", "vaTop", 31, "[oxCornerTopLeft, oxCornerTopRight]", [
        Obj("ToxLayout", "Layout2", [("Align", "vaClient"), ("Padding.Rect", rect(3, 3, 3, 5))],
            [load, about, centre])])


def source_view():
    selection = Obj("ToxSelection", "selectionSource", size(100, 100) + [
        ("GripSize", 3), ("Proportional", "True"), ("ParentBounds", "False"),
        ("HideSelection", "True"), ("OnChange", "selectionSourceChange"),
        ("OnTrack", "selectionSourceTrack")])
    image = Obj("ToxImage", "imageSource", size(1, 1) + [("WrapMode", "oxImageStretch"),
                                                         ("HitTest", "False")], [selection])
    return Obj("ToxScrollBox", "scrollSource", [("Align", "vaClient"),
                                                ("Padding.Rect", rect(1, 1, 1, 1)),
                                                ("ClipChildren", "True"),
                                                ("Resource", q("hudscrollboxstyle"))], [image])


DRAG_ARROW = "M 14,0 L 34,0 L 34,40 L 48,40 L 24,69 L 0,40 L 14,40 Z"


def drop_overlay():
    keys = ("<\n  item\n    Key = 0\n    Value = 0\n  end\n  item\n    Key = 0.5\n"
            "    Value = -20\n  end\n  item\n    Key = 1\n    Value = 0\n  end>")
    arrow = Obj("ToxPath", "dragPath", [("Align", "vaCenter")] + size(48, 69) +
                [("Locked", "True"), ("HitTest", "False"), ("Data.Data", q(DRAG_ARROW))] +
                fill("#FFE8E8E8") + no_stroke(), [
                    Obj("ToxFloatKeyAnimation", "FloatKeyAnimation1", [
                        ("Duration", 0.6), ("Loop", "True"), ("Trigger", q("IsDragOver=true")),
                        ("PropertyName", q("Padding.Top")), ("Keys", keys)])])
    frame = Obj("ToxRectangle", "dragRect", [("Align", "vaCenter")] + size(191, 187) +
                [("Padding.Rect", rect(30, 30, 30, 30)), ("Locked", "True"),
                 ("HitTest", "False")] + no_fill() +
                [("Stroke.Color", q("#FFE8E8E8")), ("StrokeThickness", 4),
                 ("StrokeDash", "oxDashDash"), ("StrokeCap", "oxCapRound"),
                 ("xRadius", 11), ("yRadius", 11)])
    above = text("Label1", "Click to Load...", 18, "#FFE8E8E8", 300, 30, bold=True,
                 props=[("Locked", "True")])
    below = text("dragLabel", "Drop Images Here", 18, "#FFE8E8E8", 300, 30, bold=True,
                 props=[("Locked", "True")])
    # Placed by the form around the frame: above it and below it.
    above.props[0:0] = [("Align", "vaCenter"), ("Padding.Rect", rect(0, 0, 0, 250))]
    below.props[0:0] = [("Align", "vaCenter"), ("Padding.Rect", rect(0, 250, 0, 0))]
    return Obj("ToxLayout", "dragLayout", [
        ("Align", "vaClient"), ("HitTest", "True"), ("Cursor", -21),
        ("OnMouseUp", "dragLayoutMouseUp"), ("OnDragOver", "dragLayoutDragOver"),
        ("OnDragDrop", "dragLayoutDragDrop")], [frame, arrow, above, below])


def source_list():
    return Obj("ToxHudImageListBox", "ImageList", [
        # The list ends before the remove button at its right end, so no thumbnail lies under it.
        at(0, 400), ("Align", "vaBottom"), ("Height", 70),
        ("Padding.Rect", rect(2, 2, 2 + REMOVE_W + 3, 2)),
        ("Resource", q("HudListBoxStyle")), ("MouseTracking", "True"),
        ("ShowScrollBars", "False"), ("HideSelectionUnfocused", "False"),
        ("ItemWidth", 64), ("ItemHeight", 64), ("ListStyle", "oxListHorizontal"),
        ("ShowFileName", "False"), ("OnChange", "ImageListChange"),
        ("OnDragOver", "ImageListDragOver"), ("OnDragDrop", "ImageListDragDrop")])


def label(name, caption, w):
    return Obj("ToxHudLabel", name, [("Align", "vaLeft")] + size(w, 23) +
               [("Padding.Rect", rect(0, 0, 4, 0)), ("Text", q(caption))])


def format_bar():
    formats = "(\n  'Mac OS X Icon'\n  'Windows Icon'\n  'PNG Image'\n  'Change Folder')"
    batch = hud_button("btnBatch", "Export All...", 88, extra=[("Enabled", "False")],
                       on_click="btnBatchClick")
    batch.props[3] = ("Padding.Rect", rect(0, 0, 0, 0))
    row = Obj("ToxLayout", "layoutFormat", [("Align", "vaRight")] + size(430, 23) +
              [("Padding.Rect", rect(0, 4, 6, 4))], [
        label("HudLabel2", "Select Format:", 84),
        Obj("ToxHudPopupBox", "popupFormat", [("Align", "vaLeft")] + size(124, 23) +
            [("Padding.Rect", rect(0, 0, 4, 0)), ("Resource", q("hudpopupboxstyle")),
             ("Items.strings", formats), ("ItemIndex", 0)]),
        label("HudLabel3", "and", 26),
        hud_button("btnExport", "Export...", 70, extra=[("Enabled", "False")],
                   on_click="btnExportClick"),
        label("HudLabel4", "or", 18),
        batch])
    return strip("Rectangle1", "vaBottom", 31, "[oxCornerBottomLeft, oxCornerBottomRight]",
                 [effects_button(), row], [at(0, 500)])


def source_area():
    return Obj("ToxRectangle", "layoutControls", [
        ("Align", "vaClient"), ("Padding.Rect", rect(18, 39, 0, 19)), ("HitTest", "False")] +
        no_fill() + [("Stroke.Color", q("#FF808080")), ("xRadius", 3), ("yRadius", 3),
                     ("OnDragOver", "layoutControlsDragOver"),
                     ("OnDragDrop", "layoutControlsDragDrop")],
        [toolbar(), source_list(), format_bar(), source_view(), loading_indicator(),
         drop_overlay(), remove_button()])


def loading_indicator():
    # Spins over the source view while a picture decodes.
    return Obj("ToxAniIndicator", "loadingIndicator", [("Align", "vaCenter")] + size(32, 32) +
               [("Visible", "False"), ("HitTest", "False")])


SIZE_FRAMES = [  # size, frame width and height, position of the frame
    (256, 264, 281, (5, 0)), (128, 136, 152, (5, 287)), (64, 124, 152, (145, 287)),
    (48, 84, 75, (5, 445)), (32, 84, 75, (95, 445)), (16, 84, 75, (185, 445))]
NO_SIGN = "M 25,3 A 22,22 0 1 1 24.99,3 Z M 9.4,9.4 L 40.6,40.6"


def preview(n, fw, fh, pos, border_name):
    image_top = 4 if n >= 128 else (fh - 15 - n) // 2
    image_left = (fw - n) // 2
    image = Obj("ToxImage", f"image{n}", [at(image_left, image_top)] + size(n, n) + [
        ("WrapMode", "oxImageStretch"), ("HitTest", n == 256 and "True" or "False")] + (
        [("OnDragOver", "image256DragOver"), ("OnDragDrop", "image256DragDrop")]
        if n == 256 else []), [
        Obj("ToxRectangle", border_name, [("Align", "vaContents"), ("HitTest", "False"),
                                          ("Locked", "True")] + no_fill() +
            [("Stroke.Color", q("#FF6D6D6D")), ("StrokeDash", "oxDashDash")])])
    # Centred above the bottom strip (which the alignment leaves out), its stroke clear of the
    # frame; placed there at once too, as it is hidden while the frame is laid out.
    side = min(50, fh - 15 - 20)
    sign = Obj("ToxLayout", f"hide{n}", [at((fw - side) // 2, (fh - 15 - side) // 2),
                                        ("Align", "vaCenter")] + size(side, side) + [
        ("Opacity", 0.7), ("HitTest", "False"),
        ("Visible", "False")], [
        Obj("ToxPath", None, [("Align", "vaContents"), ("HitTest", "False"),
                              ("Data.Data", q(NO_SIGN)), ("WrapMode", "oxPathStretch")] +
            no_fill() + [("Stroke.Color", q("#FFE02020")), ("StrokeThickness", 6)])])
    check = Obj("ToxCheckBox", f"check{n}", [("Align", "vaCenter")] + size(80, 15) + [
        ("Text", q(f"{n}x{n}")), ("Font.Size", 9), ("IsChecked", "True"),
        ("Resource", q("eyecheckboxstyle")), ("OnChange", f"check{n}Change")])
    bottom = strip(None, "vaBottom", 15, "[oxCornerBottomLeft, oxCornerBottomRight]", [check])
    stroke = "#FF747474" if n == 256 else FRAME
    radius = 4 if n == 256 else 3
    extra = ([("HitTest", "True"), ("DragDisableHighlight", "False"),
              ("OnDragOver", "rect256DragOver"), ("OnDragDrop", "rect256DragDrop")]
             if n == 256 else [("HitTest", "False")])
    return Obj("ToxRectangle", f"rect{n}", [at(*pos)] + size(fw, fh) + no_fill() +
               [("Stroke.Color", q(stroke)), ("xRadius", radius), ("yRadius", radius)] + extra,
               [image, bottom, sign])


def previews():
    frames = [preview(n, fw, fh, pos, f"Rectangle{14 + i}")
              for i, (n, fw, fh, pos) in enumerate(SIZE_FRAMES)]
    return Obj("ToxLayout", "icoLayout", [("Align", "vaRight"), ("Width", 281),
                                          ("Padding.Rect", rect(0, 28, 7, 19)),
                                          ("DragDisableHighlight", "True")], [
        Obj("ToxLayout", "iconsLayout", [("Align", "vaClient")], frames)])


# The rows of the effects panel: each is placed at its own height, so that the rows stack in
# the order listed, and all of them fit the content of their expander.
TRACK_H, COLOR_H, ROW_GAP = 20, 21, 1


def track(name, caption, mx, value, suffix="", digits=2, frequency=0, on_change=None, y=0):
    p = [at(0, y), ("Align", "vaTop")] + size(230, TRACK_H) + [("Padding.Rect", rect(0, ROW_GAP, 0, ROW_GAP)),
                                                 ("TextLabel.Width", 90),
                                                 ("TextLabel.Text", q(caption)),
                                                 ("TextLabel.TextAlign", "oxTextAlignFar"),
                                                 ("TextLabel.Resource", q("hudlabelstyle")),
                                                 ("TrackBar.Resource", q("hudtrackbarstyle")),
                                                 ("TrackBar.Tracking", "False"),
                                                 ("TrackBar.Max", mx)]
    if frequency:
        p.append(("TrackBar.Frequency", frequency))
    p += [("ValueLabel.Resource", q("hudlabelstyle")), ("DecimalDigits", digits)]
    if suffix:
        p.append(("Suffix", q(suffix)))
    p += [("Value", value), ("OnChange", on_change or f"{name}Change")]
    return Obj("ToxCompoundTrackBar", name, p)


def color_button(name, caption, value, y=0):
    return Obj("ToxCompoundColorButton", name, [at(0, y), ("Align", "vaTop")] + size(230, COLOR_H) + [
        ("Padding.Rect", rect(0, ROW_GAP, 0, ROW_GAP)), ("TextLabel.Width", 90),
        ("TextLabel.Text", q(caption)), ("TextLabel.TextAlign", "oxTextAlignFar"),
        ("TextLabel.Resource", q("hudlabelstyle")), ("Value", q(value)),
        ("OnChange", f"{name}Change")])


CORNER_TYPES = ["oxCornerRound", "oxCornerBevel", "oxCornerInnerRound", "oxCornerInnerLine"]


def corner_list():
    items = [Obj("ToxListBoxItem", None, size(26, 26) + [("Resource", q("eyelistboxitemstyle"))], [
        Obj("ToxRectangle", None, [("Align", "vaClient"), ("Padding.Rect", rect(5, 5, 5, 5)),
                                  ("HitTest", "False"), ("Locked", "True")] + no_fill() +
            [("Stroke.Color", q("#FFF0F0F0")), ("StrokeThickness", 3), ("xRadius", 9),
             ("yRadius", 9), ("CornerType", kind)])]) for kind in CORNER_TYPES]
    return Obj("ToxHorzListBox", "strokeCornerType", [at(96, CORNER_Y)] + size(118, 30) + [
        ("Resource", q("hudlistboxstyle")), ("ShowScrollBars", "False"),
        ("HideSelectionUnfocused", "False"), ("ItemIndex", 0),
        ("OnChange", "strokeCornerTypeChange")], items)


def expander(name, caption, content, children, on_check):
    return Obj("ToxExpander", name, [("Align", "vaTop")] + size(235, 25 + content) + [
        ("Padding.Rect", rect(0, 0, 0, 6)), ("Text", q(caption)), ("ShowCheck", "True"),
        ("TextAlign", "oxTextAlignNear"), ("Resource", q("customexpander")),
        ("IsChecked", "False"), ("ContentSize", content), ("OnCheckChange", on_check)], children)


PANEL_W = 255


TRACK_ROW, COLOR_ROW = TRACK_H + 2 * ROW_GAP, COLOR_H + 2 * ROW_GAP
CORNER_Y = 2 * TRACK_ROW + COLOR_ROW + 3


def effects_panel():
    stroke = expander("strokeCheck", "Stroke and Corners", 107, [
        track("strokeWidth", "Width:", 14, 3, "px", 0, 1),
        color_button("strokeColor", "Color:", "#FFF3F3F3", y=TRACK_ROW),
        track("cornerSize", "Radius:", 128, 7, "px", 0, 1, y=TRACK_ROW + COLOR_ROW),
        Obj("ToxHudLabel", "HudLabel1", [at(0, CORNER_Y + 2)] + size(90, 23) +
            [("Text", q("Corner:")), ("TextAlign", "oxTextAlignFar")]),
        corner_list()], "strokeCheckCheckChange")
    shadow = expander("shadowCheck", "Drop Shadow", 91, [
        track("shadowSoftness", "Softness:", 3, 0.5),
        track("shadowOpacity", "Opacity:", 1, 0.5, y=TRACK_ROW),
        color_button("shadowColor", "Color:", "#FF000000", y=2 * TRACK_ROW),
        track("shadowDistance", "Distance:", 18, 5, "px", 0, 1, y=2 * TRACK_ROW + COLOR_ROW)],
        "shadowCheckCheckChange")
    shadow.props.insert(0, at(0, 200))
    scroll = Obj("ToxVertScrollBox", "VertScrollBox1", [
        ("Align", "vaClient"), ("Padding.Rect", rect(4, 20, 4, 4)),
        ("Resource", q("VertScrollBox1Style1"))], [stroke, shadow])
    # The panel's close button only closes the panel, never the window: CloseForm is off.
    close = Obj("ToxHudCloseButton", "HudCloseButton1", [at(PANEL_W - 3 - 6 - 16, 3 + 4),
                                                          ("Align", "vaTopRight")] + size(16, 16) +
                [("CloseForm", "False"), ("OnClick", "HudCloseButton1Click")])
    return Obj("ToxPanel", "panelFx", [at(10, 270)] + size(PANEL_W, 266) + [
        ("Margins.Rect", rect(3, 3, 3, 15)), ("Resource", q("fxpanel")), ("Visible", "False")],
        [scroll, close])


EFFECTS_TRIANGLE = "M 0,0 L 7,0 L 3.5,4 Z"


def effects_button():
    return Obj("ToxHudButton", "btnEffects", [("Align", "vaLeft")] + size(80, 23) + [
        ("Padding.Rect", rect(4, 4, 0, 4)), ("Text", q("Effects")),
        ("Resource", q("hudbuttonstyle")), ("StaysPressed", "True"),
        ("OnClick", "btnEffectsClick")], [
        glyph(EFFECTS_TRIANGLE, "#FFE8E8E8", 7, 4, [("Align", "vaRight"),
                                                   ("Padding.Rect", rect(0, 9, 8, 9))])])


CROSS = "M 0,0 L 7,7 M 7,0 L 0,7"
REMOVE_W = 15


def remove_button():
    # At the right end of the source list, beside its last thumbnail (the source area is
    # 549 × 514).
    return Obj("ToxSpeedButton", "btnRemove", [at(549 - 2 - REMOVE_W, 417)] + size(REMOVE_W, REMOVE_W) + [
        ("Opacity", 0.8), ("Resource", q("speedbuttonstyle")),
        ("OnClick", "btnRemoveClick")], [
        Obj("ToxPath", None, [("Align", "vaCenter")] + size(7, 7) + [
            ("Locked", "True"), ("HitTest", "False"), ("Data.Data", q(CROSS))] + no_fill() +
            [("Stroke.Color", q("#FFE8E8E8")), ("StrokeThickness", 1.5)])])


WINDOW_W, WINDOW_H = 855, 572
CAPTION_H = 22
CLOSE_W = 20  # the window's own close button at the caption's left end


def title_bar():
    """The window's title strip: drags the window, and its context menu is the main menu.

    It lies over the caption beside the window's close button, which it must leave free, and
    takes no part in the alignment, so that the panels keep their places below the caption."""
    return Obj("ToxRectangle", "titleArea", [at(CLOSE_W, 0)] + size(WINDOW_W - CLOSE_W, CAPTION_H) +
               [("PopupMenu", "MainMenu1"), ("OnMouseDown", "titleAreaMouseDown")] +
               no_fill() + no_stroke())


def main_window():
    blur = Obj("ToxBlurEffect", "aboutBlur", [("Softness", 0.2), ("Enabled", "False")])
    return Obj("ToxHudWindow", "rectMain", [
        ("Align", "vaContents"), ("HitTest", "False"), ("Text", q("Glyphsmith")),
        ("Font.Size", 11), ("Font.Style", "oxFontBold"), ("TextAlign", "oxTextAlignNear"),
        ("ShowSizeGrip", "False"), ("ShowCloseButton", "True")],
        [title_bar(), previews(), source_area(), blur, effects_panel()])


def placed(cls, name, x, y, w, h, props=(), children=()):
    return Obj(cls, name, [at(x, y)] + size(w, h) + list(props), children)


def radio(name, caption, x, y, w, group, checked=False):
    p = [("Text", q(caption)), ("GroupName", q(group)), ("Resource", q("hudradiobuttonstyle"))]
    if checked:
        p.append(("IsChecked", "True"))
    return placed("ToxHudRadioButton", name, x, y, w, 19, p)


def hud_label(name, caption, x, y, w, bold=False, align="oxTextAlignNear"):
    p = [("Text", q(caption)), ("TextAlign", align)]
    if bold:
        p.append(("Font.Style", "oxFontBold"))
    return placed("ToxHudLabel", name, x, y, w, 19, p)


def text_box(name, x, y, w):
    return placed("ToxHudTextBox", name, x, y, w, 22, [("Resource", q("hudtextboxstyle"))])


def popup(name, x, y, w, items, index=0):
    lines = "(\n" + "\n".join("  " + q(item) for item in items) + ")"
    return placed("ToxHudPopupBox", name, x, y, w, 22, [("Resource", q("hudpopupboxstyle")),
                                                        ("Items.strings", lines),
                                                        ("ItemIndex", index)])


def batch_panel():
    button = lambda name, caption, x, y, w, handler, style="hudbuttonstyle": placed(
        "ToxHudButton", name, x, y, w, 22, [("Text", q(caption)), ("Resource", q(style)),
                                            ("OnClick", handler)])
    panel = Obj("ToxPanel", "layoutBatch", [("Align", "vaCenter")] + size(411, 283) + [
        ("Padding.Rect", rect(20, 5, 20, 20)), ("Resource", q("customwnd"))], [
        hud_label("HudLabel5", "Destination:", 20, 14, 200, bold=True),
        radio("checkSameFolder", "Original destination.", 30, 38, 200, "destination"),
        radio("checkDestFolder", "To The", 30, 64, 70, "destination", checked=True),
        text_box("textDestFolder", 104, 62, 236),
        button("btnSelectDest", "...", 346, 62, 26, "btnSelectDestClick", "speedbuttonstyle"),
        hud_label("HudLabel6", "File Names:", 20, 98, 200, bold=True),
        hud_label("HudLabel7", "Prefix:", 30, 124, 46),
        text_box("textPrefix", 78, 122, 92),
        hud_label("HudLabel8", "+", 176, 124, 16),
        radio("autoRenameOriginal", "Original Name", 194, 124, 150, "naming", checked=True),
        radio("autoRenameIndex", "Image Index", 194, 148, 150, "naming"),
        radio("autoRenameDate", "", 194, 174, 22, "naming"),
        popup("dateFormat", 218, 172, 120, ["YYYY-MM-DD", "DD MMMM YY"]),
        hud_label("HudLabel9", "+", 176, 200, 16),
        hud_label("HudLabel10", "Suffix:", 194, 200, 46),
        text_box("textSuffix", 242, 198, 96),
        hud_label("HudLabel11", "Output Image Format:", 20, 234, 148, bold=True),
        popup("listFormat", 170, 232, 120, ["Mac OS X Icon", "Windows Icon", "PNG Image"]),
        # Wide enough for "Cancel", which it says while a batch runs.
        button("btnStart", "Start", 293, 232, 44, "btnStartClick"),
        button("btnCancel", "Close", 340, 232, 51, "btnCancelClick"),
        placed("ToxHudLabel", "labelStatus", 20, 258, 371, 19, [("Text", q(""))])])
    return Obj("ToxRectangle", "rectBatch", [("Visible", "False")] + no_fill() + no_stroke(),
               [panel])


def about_box():
    credit = "Drawn with Oxbow,\nthe retained-mode vector scene library."
    window = Obj("ToxRectangle", "wndAbout", [("Align", "vaCenter")] + size(243, 266) +
                 fill("#D1101010") + [("Stroke.Color", q("#FFFAFAFA")), ("StrokeThickness", 2),
                                      ("xRadius", 8), ("yRadius", 8)], [
        Obj("ToxImage", "Image1", [at(80, 14)] + size(84, 92) + [
            ("WrapMode", "oxImageFit"), ("HitTest", "False")]),
        text("Text1", "Glyphsmith", 19, "#FF999999", 243, 26, bold=True,
             props=[at(0, 108)]),
        Obj("ToxHudLabel", "labelVersion", [at(0, 136)] + size(243, 18) + [
            ("Text", q("Version")), ("Font.Size", 12), ("Font.Style", "oxFontBold")]),
        text("Text8", credit, 10, "#FF909090", 243, 30, props=[at(0, 160)]),
        Obj("ToxText", "Text9", [at(0, 194)] + size(243, 16) + [
            ("Text", q("Visit the project page")), ("Font.Size", 11), ("Cursor", -21),
            ("OnMouseUp", "Text9MouseUp")] + fill("#FF717171"), [
            # Off until the pointer is over the link; the trigger switches it.
            Obj("ToxGlowEffect", None, [("Trigger", q("IsMouseOver=true")), ("Enabled", "False"),
                                        ("Softness", 0.4), ("Opacity", 0.9),
                                        ("GlowColor", q("#FFFFD700"))])]),
        text("Text10", "Icons for every desktop, from any picture.", 10, "#FF909090", 243, 16,
             props=[at(0, 212)]),
        Obj("ToxHudButton", "Button1", [at(86, 234)] + size(71, 22) + [
            ("Text", q("close")), ("Resource", q("hudbuttonstyle")),
            ("OnClick", "Button1Click")])])
    return Obj("ToxRectangle", "rectAbout", [("Visible", "False")] + no_fill() + no_stroke(),
               [window])


def main_menu():
    def item(caption, handler=None, keys=None):
        # The tab puts the shortcut in the menu's shortcut column.
        p = [("Caption", q(caption) + (f"#9{q(keys)}" if keys else ""))]
        if handler:
            p.append(("OnClick", handler))
        return Obj("ToxMenuItem", None, p)
    return Obj("ToxPopupMenu", "MainMenu1", [], [
        item("&Load...", "btnLoadClick", "Ctrl+O"), item("&Save...", "btnExportClick", "Ctrl+S"),
        item("-"), item("&About...", "HudButton1Click", "F1"), item("-"),
        item("E&xit", "ExitClick", "Ctrl+Q")])


def form():
    scene = Obj("ToxScene", "oxScene1", [("Transparency", "True"), ("Style", "customRes")], [
        Obj("ToxLayout", "Layout1", [("Align", "vaContents")],
            [main_window(), batch_panel(), about_box()])])
    return Obj("Tglyphsmithform", "glyphsmithform", [
        ("Caption", q("Glyphsmith")), ("ClientWidth", WINDOW_W), ("ClientHeight", WINDOW_H)], [
        Obj("ToxResources", "customRes"), Obj("ToxResources", "oxResources1"), main_menu(), scene])


def main(folder=HERE):
    (folder / "glyphsmith_form.txt").write_text("\n".join(form().lines()) + "\n")


if __name__ == "__main__":
    main(Path(sys.argv[1]) if len(sys.argv) > 1 else HERE)
