"""Writes sounds as .wav, .ogg and .mp3 files."""

import io
import subprocess

import numpy as np
from scipy.io import wavfile

from sound.dsp import RATE

FULL_SCALE = 32767

ENCODERS = {
    # A fixed stream serial keeps the file the same from build to build.
    ".ogg": ("oggenc", "--quiet", "--quality", "5", "--serial", "1", "-", "--output"),
    # LAME's header records its own padding, which lets the decoder loop without a gap.
    ".mp3": ("lame", "--quiet", "-b", "112", "-q", "2", "--resample", str(RATE / 1000), "-"),
}


def write(path, sound):
    """Writes 16-bit sound in the format that the path's extension names."""
    wave = io.BytesIO()
    wavfile.write(wave, RATE, np.round(sound * FULL_SCALE).astype(np.int16))
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".wav":
        path.write_bytes(wave.getvalue())
    else:
        subprocess.run([*ENCODERS[path.suffix], str(path)], input=wave.getvalue(), check=True)
