"""Every effect by name, with its place in the mix.

The levels are loudnesses in dB; the music is at -20. The more often a battle plays a sound,
the further below the music it lies.
"""

import zlib
from dataclasses import dataclass
from typing import Callable

import numpy as np

from sound import dsp, mastering
from sound.effects import cries, interface, towers, truck, voice

RUMBLE_HZ = 40
ECHO_SECONDS = 0.45
SPINNER_LEVELS = range(1, 6)


@dataclass(frozen=True)
class Effect:
    name: str
    """The path under assets/audio/efectos/, without extension."""
    level_db: float
    synthesise: Callable
    arguments: tuple = ()
    echo_db: float = -22
    has_ogg: bool = True
    """Android plays most effects outside the mixer, from an .ogg twin."""
    loops: bool = False

    def render(self):
        rng = np.random.default_rng(zlib.crc32(self.name.encode()))
        sound = self.synthesise(rng, *self.arguments)
        if not self.loops:
            room = dsp.gain(self.echo_db) * dsp.reverberation(sound, ECHO_SECONDS, rng)
            room[:len(sound)] += sound
            sound = mastering.trimmed(dsp.highpass(room, RUMBLE_HZ))
        return mastering.at_level(sound, self.level_db, mastering.impact)


EFFECTS = (
    *(Effect(f"disparos/metralleta{number}", -29, towers.machine_gun, popgun, echo_db=-30)
      for number, popgun in enumerate(towers.POPGUNS, start=1)),
    Effect("disparos/chorro", -27, towers.jet),
    *(Effect(f"disparos/area{level}", -27, towers.spinner, (level,), has_ogg=False)
      for level in SPINNER_LEVELS),
    Effect("disparos/mortero", -23, towers.mortar),
    Effect("disparos/misil", -25, towers.rocket),

    Effect("splashes/chorro", -28, towers.jet_splash),
    Effect("splashes/area", -29, towers.spinner_splash, has_ogg=False),
    Effect("splashes/mortero", -23, towers.mortar_splash),
    Effect("splashes/misil", -24, towers.rocket_splash),

    *(Effect(f"muertes/{stem}{number}", -21 if stem.startswith("tochado") else -23,
             voice.speak, (speaker, cry))
      for stem, (speaker, repertoire) in cries.CRIES.items()
      for number, cry in enumerate(repertoire, start=1)),
    Effect("muertes/camion", -17, truck.wreck, has_ogg=False),

    Effect("otros/camion", -28, truck.motor, has_ogg=False, loops=True),
    *(Effect(f"otros/risa{number}", -19, voice.speak, (cries.LAUGHING_GIANT, laugh),
             echo_db=-14, has_ogg=False)
      for number, laugh in enumerate(cries.LAUGHS, start=1)),

    Effect("otros/hundir", -22, interface.button, (520, -0.45)),
    Effect("otros/soltar", -23, interface.button, (740, 0.9)),
    Effect("otros/seleccionar", -20, interface.ring_menu, ("D5", "A5"), has_ogg=False),
    Effect("otros/desseleccionar", -23, interface.ring_menu, ("A4", "D4"), has_ogg=False),
    Effect("otros/colocar", -18, interface.build, has_ogg=False),
    Effect("otros/vender", -19, interface.sell, has_ogg=False),
    Effect("otros/compra", -16, interface.purchase, has_ogg=False),
    *(Effect(f"otros/estrella{number}", -17 + number, interface.star, (arpeggio,),
             echo_db=-14, has_ogg=False)
      for number, arpeggio in enumerate(interface.STAR_ARPEGGIOS, start=1)),
)
