"""Calls a function inside headless Blender from plain Python."""

import importlib
import os
import pickle
import subprocess
import sys
import tempfile
import traceback
from pathlib import Path

from studio.target import ART, Target

NICENESS = 10


def run(function, *args, **kwargs):
    """Calls "module:function" in an empty, lit studio and returns its result.

    Arguments and result are pickled, so PIL images pass both ways.
    """
    with tempfile.TemporaryDirectory() as folder:
        exchange = Path(folder) / "call.pickle"
        exchange.write_bytes(pickle.dumps((function, args, kwargs)))
        entry = (f"import sys; sys.path[:0] = {[str(ART), sys.path[0]]!r}; "
                 f"from studio import blender; blender.serve({str(exchange)!r})")
        command = ["nice", "-n", str(NICENESS), "blender", "--background", "--factory-startup",
                   "-noaudio", "--python-exit-code", "1", "--python-expr", entry]
        # Debian's Blender takes its library from the first python3 on PATH.
        environment = {**os.environ, "PATH": "/usr/bin:" + os.environ["PATH"]}
        if subprocess.run(command, env=environment, stdout=subprocess.DEVNULL).returncode:
            raise SystemExit(f"{function} failed in Blender")
        return pickle.loads(exchange.read_bytes())


def blender_target(name, function, *args, **kwargs):
    """A target made by `function(name, draft, *args, **kwargs)` inside Blender."""
    return Target(name, lambda draft: run(function, name, draft, *args, **kwargs))


def serve(exchange):
    """Blender's side of `run`."""
    from studio import scene

    sys.stdout = sys.stderr  # The real stdout carries Blender's chatter and is discarded.
    function, args, kwargs = pickle.loads(Path(exchange).read_bytes())
    module, name = function.split(":")
    scene.set_up()
    try:
        result = getattr(importlib.import_module(module), name)(*args, **kwargs)
    except Exception:
        traceback.print_exc()  # Blender would report it on the discarded stdout.
        raise
    Path(exchange).write_bytes(pickle.dumps(result))
