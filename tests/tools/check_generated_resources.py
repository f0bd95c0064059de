#!/usr/bin/env python3
"""Runs every resource generator into a scratch folder and compares what it writes with the
committed text, which is what the build reads. Usage: check_generated_resources.py SOURCE SCRATCH
"""
import filecmp
import subprocess
import sys
from pathlib import Path

# Generator, relative to the source tree, and the committed folder its files belong to.
GENERATORS = [
    ("resources/style/make_style.py", "resources/style/looks"),
    ("resources/forms/make_glyphsmith_form.py", "resources/forms"),
    ("resources/forms/make_glyphsmith_styles.py", "resources/forms"),
]


def main():
    source, scratch = Path(sys.argv[1]), Path(sys.argv[2])
    stale = []
    for generator, committed in GENERATORS:
        out = scratch / Path(generator).stem
        out.mkdir(parents=True, exist_ok=True)
        for old in out.glob("*"):
            old.unlink()
        subprocess.run([sys.executable, str(source / generator), str(out)], check=True)
        for made in sorted(out.glob("*.txt")):
            kept = source / committed / made.name
            if not kept.exists() or not filecmp.cmp(made, kept, shallow=False):
                stale.append(f"{committed}/{made.name} differs from what {generator} writes")
    for line in stale:
        print(line)
    if stale:
        print("Run the generators named above and commit what they write.")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
