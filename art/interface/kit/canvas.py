"""A picture under construction: its origin is its centre, and y runs downwards."""

import base64
import contextlib
import io
import subprocess

import numpy as np
from PIL import Image

from interface.kit import relief
from interface.kit.paints import INK
from interface.kit.shapes import placement

SHADOW_COLOUR = "#1e0a04"
SHADOW_OPACITY = 0.45
GLEAM_OPACITY = 0.8


class Canvas:
    def __init__(self, size, oversampling):
        self.width, self.height = size
        self._oversampling = oversampling
        self._unit = oversampling
        self._transform = ""
        # Premultiplied, so that shrinking leaves no dark fringe.
        self._pixels = np.zeros((size[1] * oversampling, size[0] * oversampling, 4), np.float32)

    @contextlib.contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, mirror=False):
        """Moves everything drawn inside; light and shadows keep their direction."""
        saved = self._transform, self._unit
        self._transform += " " + placement(x, y, scale, turn, mirror)
        self._unit *= scale
        yield
        self._transform, self._unit = saved

    def solid(self, shape, paint, bevel=8, line=4, depth=0, shadow=0, sheen=0, ink=INK,
              swell=0, rounding=0):
        """A raised part with a rounded edge, a side `depth` thick and an outline.

        `swell` first grows the shape into one piece, whose notches get the radius `rounding`.
        """
        area, mask = self._mask(shape, swell + rounding + line + depth + 3 * shadow)
        if swell:
            mask = relief.swollen(mask, swell * self._unit, rounding * self._unit)
        body = relief.extruded(mask, depth * self._unit)
        self._surround(area, body, line, shadow, ink)
        if depth:
            self._over(area, relief.rgb(paint.side), body)
        self._over(area, relief.lit(mask, paint, bevel * self._unit, self._unit, sheen), mask)

    def sunken(self, shape, paint, depth=6):
        """A recess: shaded under its upper edge, with a bright lower lip."""
        area, mask = self._mask(shape, 4 * depth)
        reach = depth * self._unit
        self._over(area, relief.WARM_WHITE, relief.lowered(mask, min(reach, 5) / 1.5) * 0.45)
        shade = 1 - relief.blurred(relief.lowered(mask, reach * 0.7), reach * 0.6)
        colour = relief.base_colour(mask, paint, self._unit)
        self._over(area, relief.mix(colour, relief.rgb(paint.side), shade), mask)

    def gleam(self, shape, inset, width):
        """Wet streaks of light inside the edges that face the sun."""
        area, mask = self._mask(shape, inset)
        streaks = relief.streaks(mask, inset * self._unit, width * self._unit)
        self._over(area, relief.WARM_WHITE, streaks * GLEAM_OPACITY)

    def tint(self, shape, colour, opacity=1.0, blur=0, within=None):
        """Flat colour, blurred or kept `within` another shape if asked."""
        area, mask = self._mask(shape, 3 * blur)
        if blur:
            mask = relief.blurred(mask, blur * self._unit)
        if within:
            mask = mask * self._coverage(within)[area]
        self._over(area, relief.rgb(colour), mask * opacity)

    def picture(self, image, width, height, line=0, shadow=0, ink=INK, within=None):
        """An image fitted into a box about the origin, outlined like the drawn parts."""
        encoded = io.BytesIO()
        image.save(encoded, "PNG", compress_level=1)
        layer = self._rasterise(
            f'<image x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}" '
            f'href="data:image/png;base64,{base64.b64encode(encoded.getvalue()).decode()}"/>')
        alpha = layer[..., 3] / np.float32(255)
        if within:
            alpha *= self._coverage(within)
        area = self._area(alpha, line + 3 * shadow)
        self._surround(area, alpha[area], line, shadow, ink)
        self._over(area, layer[area][..., :3] / np.float32(255), alpha[area])

    def image(self):
        pixels = (np.clip(self._pixels, 0, 1) * 255 + 0.5).astype(np.uint8)
        large = Image.frombytes("RGBa", pixels.shape[1::-1], pixels.tobytes())
        return large.reduce(self._oversampling).convert("RGBA")

    def _surround(self, area, body, line, shadow, ink):
        edge = relief.grown(body, line * self._unit)
        if shadow:
            reach = shadow * self._unit
            soft = relief.blurred(relief.lowered(edge, reach * 0.8), reach * 0.55)
            self._over(area, relief.rgb(SHADOW_COLOUR), soft * SHADOW_OPACITY)
        if line:
            self._over(area, relief.rgb(ink), edge)

    def _over(self, area, colour, alpha):
        pixels = self._pixels[area]
        pixels *= (1 - alpha)[..., None]
        pixels[..., :3] += colour * alpha[..., None]
        pixels[..., 3] += alpha

    def _mask(self, shape, margin):
        coverage = self._coverage(shape)
        area = self._area(coverage, margin)
        return area, coverage[area]

    def _area(self, coverage, margin):
        """The slices that hold a shape and its margin: the shading works only there."""
        margin = int((margin + 3) * self._unit) + 2
        spans = (np.flatnonzero(coverage.any(axis=axis)) for axis in (1, 0))
        return tuple(slice(max(used[0] - margin, 0), used[-1] + margin) for used in spans)

    def _coverage(self, shape):
        layer = self._rasterise(shape)
        return layer[..., 0] * (layer[..., 3] / np.float32(255 * 255))

    def _rasterise(self, fragment):
        rows, columns = self._pixels.shape[:2]
        document = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns}" height="{rows}" '
            f'viewBox="{-self.width / 2} {-self.height / 2} {self.width} {self.height}">'
            '<g color="white" fill="currentColor" stroke-linejoin="round" stroke-linecap="round" '
            f'transform="translate(0){self._transform}">{fragment}</g></svg>')
        png = subprocess.run(["rsvg-convert", "--unlimited"], input=document.encode(),
                             capture_output=True, check=True).stdout
        return np.asarray(Image.open(io.BytesIO(png)).convert("RGBA"))
