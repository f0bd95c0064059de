#!/usr/bin/python3
"""Fails when a source file includes a header of a higher layer: check_layers.py ROOT

A file may include headers of its own layer and of the layers below it. tests/, bench/, fuzz/
and tools/ may include anything; nothing in a layer may include them.
"""
import os
import re
import sys

# Lowest first, as in the Layers list of docs/design.md.
LAYERS = [
    'oxbow/codecs',
    'platform',
    'oxbow/classes',
    'oxbow/drawing',
    'oxbow/backend',
    'oxbow/scene',
    'oxbow/objects',
    'oxbow/ani',
    'oxbow/controls',
    'encoders',
    'platform_qt',
    'app',
]
SOURCE_EXTENSIONS = ('.h', '.cpp')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    """The index of the layer holding Path (relative to the root, with '/'), or None."""
    for index, folder in enumerate(LAYERS):
        if path.startswith(folder + '/'):
            return index
    return None


def sources(root):
    """Every source file under the layers' top folders, relative to Root."""
    for top in sorted({layer.split('/')[0] for layer in LAYERS}):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith(SOURCE_EXTENSIONS):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')


def resolve(root, source, included):
    """The included file relative to Root, as the compiler finds it (beside the source first,
    then from the root), or None."""
    for base in (os.path.dirname(os.path.join(root, source)), root):
        candidate = os.path.normpath(os.path.join(base, included))
        if os.path.isfile(candidate):
            return os.path.relpath(candidate, root).replace(os.sep, '/')
    return None


def violations(root):
    for source in sources(root):
        layer = layer_of(source)
        if layer is None:
            yield '%s is in no layer' % source
            continue
        with open(os.path.join(root, source), encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(root, source, match.group(1))
                where = '%s:%d' % (source, number)
                if target is None:
                    yield '%s: "%s" is not found' % (where, match.group(1))
                elif layer_of(target) is None:
                    yield '%s includes %s, which is in no layer' % (where, target)
                elif layer_of(target) > layer:
                    yield '%s includes %s: %s is above %s' % (where, target,
                                                             LAYERS[layer_of(target)],
                                                             LAYERS[layer])


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: check_layers.py ROOT')
    found = list(violations(sys.argv[1]))
    for message in found:
        print(message)
    if found:
        sys.exit('the layer order is broken %d times' % len(found))
    print('every include follows the layer order')


if __name__ == '__main__':
    main()
