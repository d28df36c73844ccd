"""The targets under assets/audio/. Sound is quick to make, so a draft is the real thing."""

from functools import partial

from sound import encoding
from sound.effects.bank import EFFECTS
from sound.music import recording
from sound.scores import jingles, menu, mountain, park, street
from studio.target import ASSETS, Target

TRACKS = {"menu": menu.PIECE, "parque": park.PIECE, "calle": street.PIECE,
          "montana": mountain.PIECE}
JINGLES = {"victoria": jingles.VICTORY, "derrota": jingles.DEFEAT}


def _target(name, render, extensions):
    def make(_draft):
        sound = render()
        for extension in extensions:
            encoding.write(ASSETS / (name + extension), sound)

    return Target(name, make)


def targets():
    return [
        *(_target(f"audio/musica/{name}", partial(recording.track, piece), [".mp3"])
          for name, piece in TRACKS.items()),
        *(_target(f"audio/efectos/otros/{name}", partial(recording.jingle, piece), [".wav"])
          for name, piece in JINGLES.items()),
        *(_target(f"audio/efectos/{effect.name}", effect.render,
                  [".wav", ".ogg"] if effect.has_ogg else [".wav"]) for effect in EFFECTS),
    ]
