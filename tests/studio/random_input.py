#!/usr/bin/python3
"""Random input for the studio's real window: the pictures it is started with, the actions a seed
gives, and the driver that sends them (xvfb_random_input.sh runs the whole session).

  random_input.py pictures FOLDER SAMPLE.png   makes the pictures, damaged ones among them
  random_input.py snapshot FOLDER              one line per entry: name, kind, digest
  random_input.py compare BEFORE FOLDER        what changed since the snapshot in BEFORE
  random_input.py list SEED COUNT              prints the actions a seed gives
  random_input.py drive --window ID --pid PID --seed SEED --count COUNT --pictures FOLDER
                        --out FOLDER --log FILE [--delete FILE] [--loop-limit SECONDS]

The actions depend on the seed alone, so the same seed sends the same actions. What the driver
does besides them (closing the dialogs the actions open, giving the keyboard back to the
window, putting a moved window back on the screen) follows the window's state and is logged
with a "  -" in front. After every action the window must answer a _NET_WM_PING within 2 s: the
answer comes from its event loop, so a loop that hangs or blocks longer fails the run. The time
the loop's thread only waited for a processor (other programs' time on a busy machine) does not
count. On a
failure the driver says why and ends with status 1; every action is in the log as it is sent.
"""
import argparse
import collections
import hashlib
import os
import random
import shutil
import struct
import subprocess
import sys
import time
import zlib

# The window's size as the layout makes it; points are given in it.
WIDTH, HEIGHT = 855, 572

# Places worth aiming at, in window coordinates: (x, y, name, weight). The rest of the pointer
# actions land anywhere in the window.
HOTSPOTS = [
    # The tool bar above the source view.
    (61, 53, 'Load', 1), (140, 53, 'Best Fit', 1), (198, 53, '1:1', 1), (235, 53, 'zoom out', 1),
    (295, 53, 'zoom box', 2), (354, 53, 'zoom in', 1), (383, 53, 'mirror', 1), (414, 53, 'flip', 1),
    (445, 53, 'turn left', 1), (475, 53, 'turn right', 1), (531, 53, 'About', 2),
    # The source view and its crop frame; a click on the empty drop area opens the bitmap editor.
    (292, 260, 'source view', 3), (104, 72, 'crop corner', 2), (481, 447, 'crop corner', 2),
    (292, 72, 'crop edge', 1),
    # The picture list.
    (54, 482, 'first picture', 3), (118, 482, 'second picture', 3), (300, 482, 'picture list', 1),
    (557, 464, 'remove', 5),
    # The bottom bar and the previews.
    (62, 537, 'Effects', 4), (281, 537, 'format', 2), (411, 537, 'Export', 2),
    (516, 537, 'Export All', 3), (704, 160, '256 preview', 1), (675, 301, '256 eye', 1),
    (612, 459, '128 eye', 1), (745, 459, '64 eye', 1), (586, 540, '48 eye', 1),
    (400, 11, 'title strip', 1),
    # The effects panel above its button.
    (32, 268, 'effects close', 1), (58, 294, 'stroke switch', 2), (39, 294, 'stroke fold', 1),
    (170, 320, 'radius', 2), (191, 346, 'stroke colour', 1), (170, 372, 'stroke width', 2),
    (142, 403, 'corner 1', 1), (194, 403, 'corner 3', 1), (58, 432, 'shadow switch', 2),
    (170, 458, 'distance', 2), (191, 484, 'shadow colour', 1), (263, 292, 'effects scroll up', 1),
    (263, 497, 'effects scroll down', 1), (263, 380, 'effects scroll thumb', 1),
    # The batch panel in the middle of the window.
    (259, 210, 'to the folder', 1), (444, 210, 'folder box', 2), (581, 210, 'choose folder', 1),
    (346, 270, 'prefix', 2), (423, 270, 'original name', 1), (423, 294, 'index', 1),
    (423, 320, 'date', 1), (500, 320, 'date format', 1), (512, 346, 'suffix', 1),
    (452, 380, 'batch format', 1), (538, 380, 'Start', 3), (589, 380, 'batch close', 2),
    # The about box.
    (427, 398, 'about close', 2), (427, 355, 'project page', 1),
]


def forbidden(kind, x, y):
    """Places an action must not touch: the window's close button, and the title strip for the
    right button, whose main menu holds Exit (either ends the run early); and the batch panel's
    "Original destination.", which writes the icons beside the pictures."""
    if x < 24 and y < 24:
        return True
    if kind == 'right' and y < 24:
        return True
    return 246 <= x <= 458 and 172 <= y <= 197


# Keys and their weights.
KEYS = [('Tab', 6), ('shift+Tab', 2), ('Escape', 4), ('Return', 3), ('space', 3), ('Left', 2),
        ('Right', 2), ('Up', 2), ('Down', 2), ('Delete', 2), ('ctrl+z', 1), ('ctrl+shift+z', 1),
        ('ctrl+o', 1), ('ctrl+s', 1), ('F1', 2)]
# Kinds of action and their weights.
KINDS = [('click', 34), ('double', 6), ('right', 4), ('drag', 12), ('wheel', 8), ('key', 36),
         ('clear', 1)]
# "clear" presses the list's remove button this often: an empty list shows the drop area, whose
# click opens the bitmap editor.
CLEAR_PRESSES = 10
REMOVE = (557, 464)


# ----------------------------------------------------------------------------------- pictures

def png_chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack(
        '>I', zlib.crc32(kind + data) & 0xffffffff)


def huge_header_png():
    """A PNG whose header declares 100,000 × 100,000 pixels, followed by a few bytes of data."""
    header = struct.pack('>IIBBBBB', 100000, 100000, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', header) +
            png_chunk(b'IDAT', zlib.compress(b'\0' * 4000)) + png_chunk(b'IEND', b''))


def make_pictures(folder, sample):
    from PIL import Image
    os.makedirs(folder)
    path = lambda name: os.path.join(os.fsencode(folder), name)
    shutil.copyfile(sample, path(b'sample.png'))
    photo = Image.new('RGB', (1200, 800))
    photo.putdata([(x * 255 // 1199, y * 255 // 799, (x + y) % 256)
                   for y in range(800) for x in range(1200)])
    photo.save(path(b'photo.jpg'), format='JPEG', quality=90)
    photo.resize((600, 150)).save(path(b'wide.png'), format='PNG')
    for name, source in ((b'truncated.jpg', b'photo.jpg'), (b'truncated.png', b'wide.png')):
        with open(path(source), 'rb') as whole:
            data = whole.read()
        with open(path(name), 'wb') as out:
            out.write(data[:len(data) // 2])
    open(path(b'empty.png'), 'wb').close()
    os.mkdir(path(b'folder.png'))
    with open(path(b'huge-header.png'), 'wb') as out:
        out.write(huge_header_png())
    shutil.copyfile(sample, path(b'deleted.png'))
    # Latin-1 bytes, which no UTF-8 reader takes.
    shutil.copyfile(sample, path(b'caf\xe9.png'))


def entries(folder):
    """Every entry under Folder by its path (bytes): a line with its name, its kind and its
    content's digest."""
    found = {}
    top = os.fsencode(folder)
    for base, folders, files in os.walk(top):
        for name in folders:
            path = os.path.relpath(os.path.join(base, name), top)
            found[path] = '%r dir' % path
        for name in files:
            path = os.path.relpath(os.path.join(base, name), top)
            with open(os.path.join(base, name), 'rb') as entry:
                digest = hashlib.sha256(entry.read()).hexdigest()
            found[path] = '%r file %s' % (path, digest)
    return found


def snapshot(folder):
    return sorted(entries(folder).values())


def whole_icon(path):
    """True for a complete icns, ico or PNG file: what the batch panel writes beside the
    pictures when told to ("Original destination."), all at once."""
    with open(path, 'rb') as file:
        data = file.read()
    if data[:4] == b'icns':
        return len(data) >= 8 and int.from_bytes(data[4:8], 'big') == len(data)
    if data[:8] == b'\x89PNG\r\n\x1a\n':
        return data.endswith(b'IEND\xaeB`\x82')
    if len(data) >= 6 and data[:4] == b'\0\0\1\0':
        count = int.from_bytes(data[4:6], 'little')
        entries_end = 6 + 16 * count
        if count == 0 or len(data) < entries_end:
            return False
        for i in range(count):
            entry = data[6 + 16 * i:22 + 16 * i]
            size, offset = struct.unpack('<II', entry[8:16])
            if offset < entries_end or offset + size > len(data):
                return False
        return True
    return False


def compare(before_file, folder):
    """Problems with Folder against its snapshot in Before_file: entries changed or removed, and
    new ones that are not whole icons. Answers them and the icons written beside the pictures."""
    with open(before_file) as before:
        old = set(before.read().splitlines())
    now = entries(folder)
    problems = ['changed or removed: ' + line for line in sorted(old - set(now.values()))]
    icons = 0
    old_names = {line.rsplit(' ', 2)[0] if ' file ' in line else line.rsplit(' ', 1)[0]
                 for line in old}
    for path, line in sorted(now.items()):
        if line in old or repr(path) in old_names:
            continue
        full = os.path.join(os.fsencode(folder), path)
        if os.path.isfile(full) and whole_icon(full):
            icons += 1
        else:
            problems.append('left beside the pictures: ' + line)
    return problems, icons


# ------------------------------------------------------------------------------------ actions

def weighted(rng, table):
    return rng.choices([value for value, _ in table], [weight for _, weight in table])[0]


def point(rng, kind):
    while True:
        if rng.random() < 0.55:
            x, y, name = weighted(rng, [((x, y, name), weight) for x, y, name, weight in HOTSPOTS])
            x, y = x + rng.randint(-3, 3), y + rng.randint(-3, 3)
        else:
            x, y, name = rng.randrange(WIDTH), rng.randrange(HEIGHT), ''
        if not forbidden(kind, x, y):
            return x, y, name


def actions(seed, count):
    """The actions of a seed: tuples of a kind and its arguments, each with a text form."""
    rng = random.Random(seed)
    for _ in range(count):
        kind = weighted(rng, KINDS)
        if kind == 'key':
            yield ('key', weighted(rng, KEYS))
        elif kind == 'clear':
            yield ('clear',)
        elif kind == 'drag':
            x, y, name = point(rng, kind)
            steps = [(rng.randint(-120, 120), rng.randint(-120, 120))
                     for _ in range(rng.randint(1, 4))]
            yield ('drag', x, y, name, tuple(steps))
        elif kind == 'wheel':
            x, y, name = point(rng, kind)
            yield ('wheel', x, y, name, rng.choice((4, 5)), rng.randint(1, 3))
        else:
            x, y, name = point(rng, kind)
            yield (kind, x, y, name)


def describe(action):
    kind = action[0]
    if kind == 'key':
        return 'key ' + action[1]
    if kind == 'clear':
        return 'remove every picture (%d presses on the remove button)' % CLEAR_PRESSES
    where = '%d,%d%s' % (action[1], action[2], ' (%s)' % action[3] if action[3] else '')
    if kind == 'drag':
        return 'drag from %s by %s' % (where, ' '.join('%+d%+d' % step for step in action[4]))
    if kind == 'wheel':
        return 'wheel %s %d at %s' % ('up' if action[4] == 4 else 'down', action[5], where)
    return '%s at %s' % (kind, where)


# ------------------------------------------------------------------------------------- driver

class Failure(Exception):
    pass


class Driver:
    def __init__(self, args):
        from x11_input import Display
        self.x = Display()
        self.window = args.window
        self.pid = args.pid
        self.seed = args.seed
        self.out = args.out
        self.delete = args.delete
        self.pictures = args.pictures
        self.loop_limit = args.loop_limit
        self.log = open(args.log, 'w', buffering=1)
        # Choices about dialogs come from their own generator, so that the actions stay those of
        # the seed whatever the dialogs do.
        self.dialog_rng = random.Random('dialogs %d' % args.seed)
        self.saved = 0
        self.home = None
        self.slowest = 0.0
        self.slowest_at = ''
        # What the run reached, for its summary.
        self.reached = collections.Counter()

    def note(self, text):
        self.log.write(text + '\n')

    def alive(self):
        try:
            os.kill(self.pid, 0)
        except ProcessLookupError:
            return False
        # A zombie is dead too.
        try:
            with open('/proc/%d/stat' % self.pid) as stat:
                return stat.read().split(')')[-1].split()[0] != 'Z'
        except OSError:
            return False

    def waited(self):
        """Seconds the studio's event-loop thread has spent waiting for a processor: on a busy
        machine the other programs' time, not the studio's."""
        try:
            with open('/proc/%d/schedstat' % self.pid) as stat:
                return int(stat.read().split()[1]) / 1e9
        except (OSError, IndexError, ValueError):
            return 0.0

    def answer(self, what):
        """Waits for the event loop to answer a ping. Fails when it takes longer than the limit,
        not counting the time its thread waited for a processor; or a minute in all."""
        if not self.alive():
            raise Failure('the studio died ' + what)
        start, queued = time.monotonic(), self.waited()
        stamp = self.x.ping(self.window)
        while True:
            answered = self.x.answered(stamp, 0.2)
            wall = time.monotonic() - start
            took = max(0.0, wall - (self.waited() - queued))
            if answered:
                break
            if not self.alive():
                raise Failure('the studio died ' + what)
            if took > self.loop_limit or wall > 60:
                raise Failure('the event loop did not answer for %.1f s (%.1f s in all) %s' %
                              (took, wall, what))
        if took > self.slowest:
            self.slowest, self.slowest_at = took, what
        if took > self.loop_limit / 4:
            self.note('  - the event loop answered after %.2f s (%.2f s in all)' % (took, wall))

    def shown(self):
        windows = self.x.windows()
        if not any(w.id == self.window for w in windows):
            if not self.alive():
                raise Failure('the studio died')
            raise Failure('the main window is no longer shown')
        return windows

    # ------------------------------------------------------------------ dialogs and the window

    def dialogs(self, windows):
        return [w for w in windows
                if w.id != self.window and not w.popup and w.name != 'Bitmap Editor']

    def take_keyboard(self, window):
        # Without a window manager a window gets the keyboard only when someone gives it.
        for _ in range(50):
            self.x.focus(window)
            if self.x.focused() == window:
                return True
            time.sleep(0.02)
        return False

    def dismiss(self, dialog):
        """Closes a dialog: a save dialog writes into the output folder or is cancelled, an
        open dialog takes one of the pictures or is cancelled, any other is cancelled."""
        if not self.take_keyboard(dialog.id):
            self.note('  - %r does not take the keyboard' % dialog.name)
            return
        if dialog.name.startswith('Save') and self.dialog_rng.random() < 0.5:
            self.saved += 1
            name = os.path.join(self.out, 'saved-%d' % self.saved)
            self.reached['saves'] += 1
            self.note('  - save dialog: %s' % name)
            self.type_text(name)
            self.x.keys('Return')
        elif dialog.name.startswith('Open') and self.dialog_rng.random() < 0.5:
            names = sorted(name for name in os.listdir(self.pictures) if name.isascii())
            name = os.path.join(self.pictures, self.dialog_rng.choice(names))
            self.reached['pictures opened'] += 1
            self.note('  - open dialog: %s' % name)
            self.type_text(name)
            self.x.keys('Return')
        else:
            self.reached['closed %r' % dialog.name] += 1
            self.note('  - close %r' % dialog.name)
            self.x.keys('Escape')

    def type_text(self, text):
        # The file name field has the keyboard; xdotool knows every character's key.
        subprocess.run(['xdotool', 'type', '--delay', '5', text], check=False)

    def settle(self):
        """Closes the dialogs the last action opened and gives the keyboard back; answers the
        window the next action aims at."""
        for attempt in range(40):
            windows = self.shown()
            open_dialogs = self.dialogs(windows)
            if not open_dialogs:
                break
            # A dialog that keeps coming back after Escape would hang the run; give it time.
            self.dismiss(open_dialogs[-1])
            time.sleep(0.05 if attempt < 10 else 0.3)
            self.answer('after closing a dialog')
        else:
            raise Failure('a dialog does not close: %r' % self.dialogs(windows)[-1].name)
        editors = [w for w in windows if w.name == 'Bitmap Editor']
        target = editors[-1] if editors else next(w for w in windows if w.id == self.window)
        if target.id == self.window:
            if self.home is None:
                self.home = (target.x, target.y)
            # A drag on the title strip moves the window; keep it where the pointer reaches it.
            if (target.x, target.y) != self.home and (
                    target.x < 0 or target.y < 0 or target.x + target.width > 1024 or
                    target.y + target.height > 768):
                self.note('  - move the window back')
                self.x.move_window(target.id, *self.home)
                target.x, target.y = self.home
        return target

    def main_window(self):
        return next(w for w in self.shown() if w.id == self.window)

    # ------------------------------------------------------------------------------- actions

    def at(self, target, x, y):
        # The bitmap editor is smaller: the same action lands at the same place relative to it.
        return (target.x + x * target.width // WIDTH, target.y + y * target.height // HEIGHT)

    def perform(self, action, target):
        kind = action[0]
        if kind == 'key':
            if not any(w.popup for w in self.x.windows()):
                self.take_keyboard(target.id)
            self.x.keys(action[1])
            return
        if kind == 'clear':
            for _ in range(CLEAR_PRESSES):
                self.x.pointer_to(*self.at(target, *REMOVE))
                self.x.button(1, True)
                self.x.button(1, False)
                self.answer('while removing every picture')
            return
        x, y = self.at(target, action[1], action[2])
        self.x.pointer_to(x, y)
        if kind in ('click', 'double', 'right'):
            button = 3 if kind == 'right' else 1
            for _ in range(2 if kind == 'double' else 1):
                self.x.button(button, True)
                self.x.button(button, False)
        elif kind == 'wheel':
            for _ in range(action[5]):
                self.x.button(action[4], True)
                self.x.button(action[4], False)
        elif kind == 'drag':
            self.x.button(1, True)
            for dx, dy in action[4]:
                steps = 4
                for i in range(1, steps + 1):
                    self.x.pointer_to(x + dx * i // steps, y + dy * i // steps)
                    time.sleep(0.01)
                x, y = x + dx, y + dy
            self.x.button(1, False)

    def run(self, count):
        start = time.monotonic()
        self.answer('at the start')
        for number, action in enumerate(actions(self.seed, count), 1):
            if self.delete and number == 1:
                self.note('  - delete %s' % self.delete)
                os.remove(self.delete)
            target = self.settle()
            # The bitmap editor leaves the main window usable: aimed actions still go there.
            aimed = action[0] == 'clear' or (action[0] != 'key' and action[3])
            if target.id != self.window and aimed:
                target = self.main_window()
            text = '%d: %s' % (number, describe(action))
            if target.id != self.window:
                self.reached['actions in the bitmap editor'] += 1
            self.note(text if target.id == self.window else text + ' [bitmap editor]')
            self.perform(action, target)
            self.answer('after action %d' % number)
        self.wind_down()
        return time.monotonic() - start

    def wind_down(self):
        """Leaves only the main window, for the quit that follows."""
        for _ in range(20):
            target = self.settle()
            if target.id == self.window and not any(w.popup for w in self.x.windows()):
                self.take_keyboard(self.window)
                return
            self.note('  - wind down: Escape')
            if target.id != self.window:
                self.take_keyboard(target.id)
            self.x.keys('Escape')
            time.sleep(0.1)
            self.answer('while winding down')
        raise Failure('the bitmap editor or a popup stays open')


def drive(args):
    driver = Driver(args)
    try:
        took = driver.run(args.count)
    except Failure as failure:
        print('FAIL: %s' % failure)
        return 1
    print('%d actions of seed %d in %.0f s; the event loop answered at worst after %.2f s (%s)' %
          (args.count, args.seed, took, driver.slowest, driver.slowest_at))
    print('reached: ' + ', '.join('%s %d' % item for item in sorted(driver.reached.items())))
    return 0


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest='command', required=True)
    pictures = commands.add_parser('pictures')
    pictures.add_argument('folder')
    pictures.add_argument('sample')
    shot = commands.add_parser('snapshot')
    shot.add_argument('folder')
    check = commands.add_parser('compare')
    check.add_argument('before')
    check.add_argument('folder')
    listing = commands.add_parser('list')
    listing.add_argument('seed', type=int)
    listing.add_argument('count', type=int)
    driving = commands.add_parser('drive')
    driving.add_argument('--window', type=int, required=True)
    driving.add_argument('--pid', type=int, required=True)
    driving.add_argument('--seed', type=int, required=True)
    driving.add_argument('--count', type=int, required=True)
    driving.add_argument('--pictures', required=True)
    driving.add_argument('--out', required=True)
    driving.add_argument('--log', required=True)
    driving.add_argument('--delete')
    driving.add_argument('--loop-limit', type=float, default=2.0,
                         help='seconds the event loop may take to answer')
    args = parser.parse_args()
    if args.command == 'pictures':
        make_pictures(args.folder, args.sample)
    elif args.command == 'snapshot':
        print('\n'.join(snapshot(args.folder)))
    elif args.command == 'compare':
        problems, icons = compare(args.before, args.folder)
        for problem in problems:
            print(problem)
        if icons:
            print('%d whole icons were exported beside the pictures' % icons)
        return 1 if problems else 0
    elif args.command == 'list':
        for number, action in enumerate(actions(args.seed, args.count), 1):
            print('%d: %s' % (number, describe(action)))
    else:
        return drive(args)
    return 0


if __name__ == '__main__':
    sys.exit(main())
