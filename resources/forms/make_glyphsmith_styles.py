#!/usr/bin/env python3
"""Writes glyphsmith_styles.txt, the looks the main window adds to the built-in style (the style
resource "customRes" of the form), from the builders of the default style.

The written file is committed and is what the build reads; run this after editing it:
    python3 resources/forms/make_glyphsmith_styles.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "style"))

from make_style import (HUD, Obj, control_part, look, part, path, q, scroll_box,  # noqa: E402
                        shape_props, solid, text)

EYE = "M 0,8.5 C 5,1 19,1 24,8.5 C 19,16 5,16 0,8.5 Z"
EYE_OFF = "#40FFFFFF"
EYE_ON = "#FFFFFFFF"


def eye_fill_anim(trigger, start, stop):
    return Obj("ToxColorAnimation", [("Duration", "0.1"), ("Trigger", q(trigger)),
                                     ("PropertyName", q("Fill.Color")), ("StartValue", q(start)),
                                     ("StopValue", q(stop))])


def eye_check_box():
    """A size switch: an eye that lights up while its size is exported, and the size."""
    eye = path("eye", EYE, EYE_ON, w=24, h=17, align="vaCenter",
               props=[("WrapMode", "oxPathStretch")],
               children=[eye_fill_anim("IsChecked=true", EYE_OFF, EYE_ON),
                         eye_fill_anim("IsChecked=false", EYE_ON, EYE_OFF)])
    pupil = part("ToxEllipse", None, "vaCenter", solid("#FF1A1A1A") + solid(None, "Stroke"),
                 w=7, h=7)
    holder = part("ToxLayout", None, "vaLeft", w=24, children=[eye, pupil])
    return look("eyecheckboxstyle", 80, 17, [
        holder, text(HUD, "checkbox", padding=(4, 0, 0, 0), halign="oxTextAlignNear", size=9)])


def eye_list_item():
    """An item of a small picture list: dark when chosen."""
    return look("eyelistboxitemstyle", 26, 26, [
        part("ToxRectangle", None, "vaContents", shape_props("#FF484848", None, 5)),
        part("ToxRectangle", "selection", "vaContents",
             shape_props("#FF121212", None, 5) + [("Opacity", 0)], [
                 Obj("ToxFloatAnimation", [("Duration", "0.1"), ("Trigger", q("IsSelected=true")),
                                           ("PropertyName", q("Opacity")), ("StartValue", 0),
                                           ("StopValue", 1)]),
                 Obj("ToxFloatAnimation", [("Duration", "0.1"),
                                           ("Trigger", q("IsSelected=false")),
                                           ("PropertyName", q("Opacity")), ("StartValue", 1),
                                           ("StopValue", 0)])]),
        text(HUD, "", padding=(0, 0, 0, 0))])


def custom_window():
    """The batch panel's frame."""
    return look("customwnd", 411, 283, [
        part("ToxRectangle", "background", "vaContents",
             shape_props("#E1101010", "#FFFFFFFF", 13, thickness=3))])


TRIANGLE_RIGHT = "M 0,0 L 7,4 L 0,8 Z"
TRIANGLE_DOWN = "M 0,0 L 8,0 L 4,7 Z"


def fade(trigger, start, stop):
    return Obj("ToxFloatAnimation", [("Duration", "0.2"), ("Trigger", q(trigger)),
                                     ("PropertyName", q("Opacity")), ("StartValue", start),
                                     ("StopValue", stop)])


def custom_expander_button():
    """Two triangles: pointing right while folded, down while open."""
    return look("customexpanderbuttonstyle", 16, 16, [
        path("folded", TRIANGLE_RIGHT, "#FFE8E8E8", w=7, h=8, props=[("Opacity", 0)],
             children=[fade("IsExpanded=false", 0, 1), fade("IsExpanded=true", 1, 0)]),
        path("open", TRIANGLE_DOWN, "#FFE8E8E8", w=8, h=7,
             children=[fade("IsExpanded=true", 0, 1), fade("IsExpanded=false", 1, 0)])])


def custom_expander():
    """An effect group: a header with the fold button, the check box that turns the effect
    on and its name, over a thin line."""
    header = part("ToxLayout", None, "vaTop", h=25, children=[
        part("ToxRectangle", None, "vaBottom", solid("#FFBEBEBE") + solid(None, "Stroke"), h=1),
        control_part("ToxExpanderButton", "button", "vaLeft",
                     [("Resource", q("customexpanderbuttonstyle"))], w=16, unfocused=True,
                     padding=(0, 4.5, 2, 4.5)),
        control_part("ToxCheckBox", "checkbox", "vaLeft", [("Resource", q("hudcheckboxstyle"))],
                     w=16, unfocused=True, padding=(2, 3, 2, 3), pos=(40, 0)),
        text(HUD, "expander", padding=(4, 0, 4, 0), halign="oxTextAlignNear", bold=True)])
    return look("customexpander", 235, 120, [header])


# The speech bubble of the effects panel, 255 × 266, its tail pointing down at the button.
BUBBLE = ("M 6,0 L 249,0 C 252.3,0 255,2.7 255,6 L 255,245 C 255,248.3 252.3,251 249,251 "
          "L 50,251 L 38,266 L 26,251 L 6,251 C 2.7,251 0,248.3 0,245 L 0,6 C 0,2.7 2.7,0 6,0 Z")


def fx_panel():
    return look("fxpanel", 255, 266, [
        part("ToxPath", "background", "vaContents", [
            ("Data.Data", q(BUBBLE)), ("WrapMode", "oxPathStretch")] +
            shape_props("#F0373737", "#FFE7E7E7"))])


def effects_scroll_box():
    return scroll_box(HUD, "VertScrollBox1Style1")


LOOKS = [eye_check_box, eye_list_item, custom_window, custom_expander_button, custom_expander,
         fx_panel, effects_scroll_box]


def main(folder=HERE):
    root = Obj("ToxLayout", [("Width", 10), ("Height", 10)], [make() for make in LOOKS])
    (folder / "glyphsmith_styles.txt").write_text("\n".join(root.lines(0)) + "\n")


if __name__ == "__main__":
    main(Path(sys.argv[1]) if len(sys.argv) > 1 else HERE)
