"""Trimming and saving pictures."""

import io
import os
import subprocess

from studio.target import ASSETS

FAINTEST_ALPHA = 6
JPEG_QUALITY = 85


def visible_box(picture):
    """The rectangle around all that can be seen, or None for an empty picture."""
    return picture.getchannel("A").point(lambda alpha: alpha >= FAINTEST_ALPHA).getbbox()


def write_asset(file_name, data):
    """Replaces a file under assets/ in one step, so a running game never reads half of it."""
    path = ASSETS / file_name
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(path.name + ".partial")
    partial.write_bytes(data)
    os.replace(partial, path)


def save_png(picture, name, quantise=True, dither=0.5, colours=256):
    """Writes assets/<name>.png, in 256 colours unless told otherwise."""
    data = _encode(picture, "PNG", compress_level=1 if quantise else 9)
    if quantise:
        command = ["pngquant", "--speed", "3", "--strip", f"--floyd={dither}", str(colours), "-"]
        # Its threads spin while they wait for each other, which is ruinous on a busy machine.
        data = subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True,
                              env={**os.environ, "OMP_NUM_THREADS": "1"}).stdout
    write_asset(name + ".png", data)


def save_jpeg(picture, name, quality=JPEG_QUALITY):
    """Writes assets/<name>.jpg."""
    data = _encode(picture.convert("RGB"), "JPEG", quality=quality, optimize=True)
    write_asset(name + ".jpg", data)


def _encode(picture, file_format, **options):
    stream = io.BytesIO()
    picture.save(stream, file_format, **options)
    return stream.getvalue()
