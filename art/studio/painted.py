"""Meshes coloured vertex by vertex, for foliage and rock, and for flattening whole models."""

from typing import NamedTuple

import bpy
import numpy as np
from mathutils import Matrix

from studio.materials import finish_material
from studio.palette import STONE, linear
from studio.shapes import place, prototype


class Painted(NamedTuple):
    """Triangles over vertices that each have a linear RGB colour."""

    vertices: np.ndarray
    triangles: np.ndarray
    colours: np.ndarray


def gradient(colours, amounts):
    """Linear colours that run through the given ones as each amount goes from 0 to 1."""
    table = np.array([linear(colour)[:3] for colour in colours])
    stops = np.linspace(0, 1, len(table))
    return np.stack([np.interp(amounts, stops, channel) for channel in table.T], axis=-1)


def grid_triangles(rows, columns, wrap=False):
    """Covers vertices listed row by row; `wrap` joins the last column to the first."""
    row, column = np.meshgrid(range(rows - 1), range(columns - (not wrap)), indexing="ij")
    here, beside = (row * columns + c for c in (column, (column + 1) % columns))
    corners = (here, beside, beside + columns, here, beside + columns, here + columns)
    return np.stack(corners, axis=-1).reshape(-1, 3)


def joined(parts):
    starts = np.cumsum([0] + [len(part.vertices) for part in parts])
    return Painted(np.concatenate([part.vertices for part in parts]),
                   np.concatenate([p.triangles + start for p, start in zip(parts, starts)]),
                   np.concatenate([part.colours for part in parts]))


def faceted(part):
    """With vertices of its own for every triangle, so that it is shaded flat."""
    order = part.triangles.ravel()
    return Painted(part.vertices[order], np.arange(order.size).reshape(-1, 3), part.colours[order])


def show(part, material=None, **pose):
    """Adds a painted mesh to the open group, like any other shape."""
    data = bpy.data.meshes.new("painted")
    count = len(part.triangles)
    data.vertices.add(len(part.vertices))
    data.vertices.foreach_set("co", part.vertices.astype("f4").ravel())
    data.loops.add(count * 3)
    data.loops.foreach_set("vertex_index", part.triangles.astype("i4").ravel())
    data.polygons.add(count)
    data.polygons.foreach_set("loop_start", np.arange(0, count * 3, 3, dtype="i4"))
    data.polygons.foreach_set("loop_total", np.full(count, 3, "i4"))
    data.polygons.foreach_set("use_smooth", np.ones(count, bool))
    data.update(calc_edges=True)
    rgba = np.c_[part.colours, np.ones(len(part.colours))].astype("f4")
    data.attributes.new("colour", "FLOAT_COLOR", "POINT").data.foreach_set("color", rgba.ravel())
    data.materials.append(material or finish_material("matte", vertex_colours=True))
    return place(data, **pose)


def flattened(build):
    """All that `build()` models, as one painted mesh. Finishes are lost, colours kept."""
    model = prototype(build)
    whole = joined(list(_parts(model, Matrix(), {})))
    bpy.data.batch_remove([*model.objects, model])
    return whole


def _parts(collection, outer, known):
    for thing in collection.objects:
        matrix = outer @ _matrix(thing)
        if thing.instance_collection:
            yield from _parts(thing.instance_collection, matrix, known)
        elif thing.type == "MESH" and thing.visible_shadow:
            if thing.data not in known:
                known[thing.data] = _read(thing.data)
            vertices, triangles, colours = known[thing.data]
            if colours is None:
                colours = np.tile(tuple(thing.get("colour", linear(STONE)))[:3], (len(vertices), 1))
            transform = np.array(matrix)
            yield Painted(vertices @ transform[:3, :3].T + transform[:3, 3], triangles, colours)


def _matrix(thing):
    return _matrix(thing.parent) @ thing.matrix_basis if thing.parent else thing.matrix_basis


def _read(data):
    def array(items, name, width, kind):
        values = np.empty(len(items) * width, kind)
        items.foreach_get(name, values)
        return values.reshape(-1, width)

    data.calc_loop_triangles()
    colours = data.attributes.get("colour")
    return (array(data.vertices, "co", 3, "f4"), array(data.loop_triangles, "vertices", 3, "i4"),
            array(colours.data, "color", 4, "f4")[:, :3] if colours else None)
