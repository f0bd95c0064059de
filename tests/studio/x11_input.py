"""The X server as the random-input driver needs it, through libX11 and the XTEST extension (the
one xdotool sends its input through), in-process: a call takes microseconds where a new xdotool
process takes tens of milliseconds on a busy machine.

Only what the driver uses: the shown top-level windows, pointer and key input, focus, moving a
window back on screen, and the _NET_WM_PING round trip that tells whether a window's event loop
answers.
"""
import ctypes
import ctypes.util
import select
import time
from dataclasses import dataclass

_x11 = ctypes.CDLL(ctypes.util.find_library('X11') or 'libX11.so.6')
_xtst = ctypes.CDLL(ctypes.util.find_library('Xtst') or 'libXtst.so.6')

Window = ctypes.c_ulong
Atom = ctypes.c_ulong
_IS_VIEWABLE = 2
_CLIENT_MESSAGE = 33
_STRUCTURE_NOTIFY_MASK = 1 << 17
_NO_EVENT_MASK = 0
_REVERT_TO_PARENT = 2
_CURRENT_TIME = 0


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [('x', ctypes.c_int), ('y', ctypes.c_int), ('width', ctypes.c_int),
                ('height', ctypes.c_int), ('border_width', ctypes.c_int), ('depth', ctypes.c_int),
                ('visual', ctypes.c_void_p), ('root', Window), ('c_class', ctypes.c_int),
                ('bit_gravity', ctypes.c_int), ('win_gravity', ctypes.c_int),
                ('backing_store', ctypes.c_int), ('backing_planes', ctypes.c_ulong),
                ('backing_pixel', ctypes.c_ulong), ('save_under', ctypes.c_int),
                ('colormap', ctypes.c_ulong), ('map_installed', ctypes.c_int),
                ('map_state', ctypes.c_int), ('all_event_masks', ctypes.c_long),
                ('your_event_mask', ctypes.c_long), ('do_not_propagate_mask', ctypes.c_long),
                ('override_redirect', ctypes.c_int), ('screen', ctypes.c_void_p)]


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', Window), ('message_type', Atom),
                ('format', ctypes.c_int), ('data', ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [('type', ctypes.c_int), ('xclient', _XClientMessageEvent),
                ('pad', ctypes.c_long * 24)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)

_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = Window
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window),
                            ctypes.POINTER(Window), ctypes.POINTER(ctypes.POINTER(Window)),
                            ctypes.POINTER(ctypes.c_uint)]
_x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window,
                                      ctypes.POINTER(_XWindowAttributes)]
_x11.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XInternAtom.restype = Atom
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XSetInputFocus.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_ulong]
_x11.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(Window),
                                ctypes.POINTER(ctypes.c_int)]
_x11.XMoveWindow.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int]
_x11.XSelectInput.argtypes = [ctypes.c_void_p, Window, ctypes.c_long]
_x11.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long,
                            ctypes.POINTER(_XEvent)]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_XEvent)]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
_x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
_xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_ulong]
_xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                       ctypes.c_ulong]
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                    ctypes.c_ulong]


# A window that goes between listing and asking is no error worth ending the driver for.
@_ERROR_HANDLER
def _ignore_error(_display, _event):
    return 0


@dataclass
class TopWindow:
    id: int
    name: str
    x: int
    y: int
    width: int
    height: int
    popup: bool  # override-redirect: menus, drop-down lists, tool tips


class Display:
    def __init__(self):
        self._d = _x11.XOpenDisplay(None)
        if not self._d:
            raise RuntimeError('cannot open the X display')
        _x11.XSetErrorHandler(_ignore_error)
        self.root = _x11.XDefaultRootWindow(self._d)
        self._ping = _x11.XInternAtom(self._d, b'_NET_WM_PING', 0)
        self._protocols = _x11.XInternAtom(self._d, b'WM_PROTOCOLS', 0)
        # A window answers a ping by sending it back to the root window, to the clients that
        # hear of the root's own changes (Qt's mask).
        _x11.XSelectInput(self._d, self.root, _STRUCTURE_NOTIFY_MASK)
        self._ping_stamp = 0
        _x11.XSync(self._d, 0)

    def windows(self):
        """The shown top-level windows, bottom first."""
        root, parent = Window(), Window()
        children = ctypes.POINTER(Window)()
        count = ctypes.c_uint()
        if not _x11.XQueryTree(self._d, self.root, ctypes.byref(root), ctypes.byref(parent),
                               ctypes.byref(children), ctypes.byref(count)):
            return []
        ids = [children[i] for i in range(count.value)]
        if children:
            _x11.XFree(children)
        shown = []
        for window in ids:
            attributes = _XWindowAttributes()
            if not _x11.XGetWindowAttributes(self._d, window, ctypes.byref(attributes)):
                continue
            if attributes.map_state != _IS_VIEWABLE:
                continue
            name = ctypes.c_char_p()
            title = ''
            if _x11.XFetchName(self._d, window, ctypes.byref(name)) and name.value is not None:
                title = name.value.decode('latin-1')
                _x11.XFree(name)
            shown.append(TopWindow(window, title, attributes.x, attributes.y, attributes.width,
                                   attributes.height, bool(attributes.override_redirect)))
        return shown

    def focus(self, window):
        _x11.XSetInputFocus(self._d, window, _REVERT_TO_PARENT, _CURRENT_TIME)
        _x11.XSync(self._d, 0)

    def focused(self):
        window, revert = Window(), ctypes.c_int()
        _x11.XGetInputFocus(self._d, ctypes.byref(window), ctypes.byref(revert))
        return window.value

    def move_window(self, window, x, y):
        _x11.XMoveWindow(self._d, window, x, y)
        _x11.XSync(self._d, 0)

    def pointer_to(self, x, y):
        _xtst.XTestFakeMotionEvent(self._d, -1, int(x), int(y), 0)
        _x11.XFlush(self._d)

    def button(self, number, press):
        _xtst.XTestFakeButtonEvent(self._d, number, 1 if press else 0, 0)
        _x11.XFlush(self._d)

    def keys(self, chord):
        """Presses a chord ("ctrl+shift+z") and lets it go, last key first."""
        codes = []
        for name in chord.split('+'):
            name = {'ctrl': 'Control_L', 'shift': 'Shift_L', 'alt': 'Alt_L'}.get(name, name)
            code = _x11.XKeysymToKeycode(self._d, _x11.XStringToKeysym(name.encode()))
            if not code:
                raise ValueError('no key for ' + name)
            codes.append(code)
        for code in codes:
            _xtst.XTestFakeKeyEvent(self._d, code, 1, 0)
        for code in reversed(codes):
            _xtst.XTestFakeKeyEvent(self._d, code, 0, 0)
        _x11.XFlush(self._d)

    def ping(self, window):
        """Sends Window a _NET_WM_PING; its event loop sends it back. Answers the ping's stamp."""
        self._ping_stamp += 1
        event = _XEvent()
        event.xclient.type = _CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self._protocols
        event.xclient.format = 32
        event.xclient.data[0] = self._ping
        event.xclient.data[1] = self._ping_stamp
        event.xclient.data[2] = window
        _x11.XSendEvent(self._d, window, 0, _NO_EVENT_MASK, ctypes.byref(event))
        _x11.XFlush(self._d)
        return self._ping_stamp

    def answered(self, stamp, timeout):
        """Waits up to Timeout seconds for the answer to the ping of Stamp."""
        start = time.monotonic()
        fd = _x11.XConnectionNumber(self._d)
        while True:
            while _x11.XPending(self._d):
                answer = _XEvent()
                _x11.XNextEvent(self._d, ctypes.byref(answer))
                if (answer.type == _CLIENT_MESSAGE and answer.xclient.data[0] == self._ping
                        and answer.xclient.data[1] == stamp):
                    return True
            left = timeout - (time.monotonic() - start)
            if left <= 0:
                return False
            select.select([fd], [], [], left)
