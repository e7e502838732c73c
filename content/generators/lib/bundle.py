"""Writes bundle sources where the packer looks for them, and builds the nodes of object templates."""

import json
import sys
from pathlib import Path

from .svg import Canvas


def output(path):
    """A path below the generator's output folder, with its folders made."""
    file = Path(sys.argv[1]) / path
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


class Bundle:
    """One bundle. `kind` and the keywords after it put an asset into the catalogue."""

    def __init__(self, name):
        self.name = name.lower()

    def file(self, name, /, kind=None, **catalogue):
        if kind:
            options = {"assets": {name: {"catalogue": {"type": kind, **catalogue}}}}
            self.file(name.split(".")[0] + ".bundle.json").write_text(json.dumps(options))
        return output(f"bundles/{self.name}/{name}")

    def picture(self, name, size, draw, /, kind=None, **catalogue):
        canvas = Canvas(*size)
        draw(canvas)
        self.file(name + ".svg", kind, **catalogue).write_text(str(canvas), encoding="utf-8")
        return name

    def template(self, name, root, /, kind=None, **catalogue):
        """Returns the template's resource name."""
        self.file(name + ".template.json", kind, **catalogue).write_text(json.dumps(root))
        return f"{name}@{self.name}"


def image(name, sprite, **keys):
    return {"name": name, "image": {"sprite": sprite}, **keys}


def track(target, attribute, *keys, ease="smooth"):
    return {"target": target, "property": attribute, "ease": ease, "keys": keys}


def sway(target, attribute, low, high, seconds, times=1):
    """A track that goes from `low` to `high` and back, `times` over in `seconds`."""
    steps = 2 * times
    return track(target, attribute, *([seconds * i / steps, high if i % 2 else low] for i in range(steps + 1)))


def looping(seconds, *tracks):
    return {"length": seconds, "loop": True, "tracks": tracks}


def animator(**states):
    """The first state is the default."""
    return {"default": next(iter(states)), "states": states}
