"""Sprite sheets: a packed picture and the JSON descriptor beside it."""

import json

from PIL import Image

from studio.packing import pack
from studio.pictures import save_png, visible_box, write_asset
from studio.target import ASSETS

EMPTY_FRAME = (0, 0, 1, 1)


def frame_name(number, angle=None):
    """"0007", or "22y5g/0007" for a frame of the direction of 22.5 degrees."""
    prefix = "" if angle is None else f"{angle:g}g/".replace(".", "y")
    return f"{prefix}{number:04d}"


def write_sheet(name, frames, sheet_size=None, **saving):
    """Writes assets/<name>.png and .json from {frame name: untrimmed picture}.

    A list of pictures is named from "0001". Identical frames share a rectangle.
    `saving` goes to `save_png`.
    """
    if not isinstance(frames, dict):
        frames = {frame_name(number): frame for number, frame in enumerate(frames, start=1)}
    if len({frame.size for frame in frames.values()}) != 1:
        raise ValueError(f"the frames of {name} differ in size")
    names = sorted(frames)
    boxes = [visible_box(frames[name]) or EMPTY_FRAME for name in names]
    trimmed = [frames[name].crop(box) for name, box in zip(names, boxes)]
    sheet, corners = _assemble(trimmed, sheet_size)
    width, height = frames[names[0]].size
    records = [{"x": x, "y": y, "width": cut.width, "height": cut.height, "sourceX": box[0],
                "sourceY": box[1], "sourceWidth": width, "sourceHeight": height}
               for (x, y), cut, box in zip(corners, trimmed, boxes)]
    save_png(sheet, name, **saving)
    write_asset(name + ".json", _descriptor(names, records, sheet.size).encode())


def read_sheet(name):
    """{frame name: untrimmed picture} of a sheet under assets/."""
    descriptor = json.loads((ASSETS / f"{name}.json").read_text())
    sheet = Image.open(ASSETS / f"{name}.png").convert("RGBA")
    frames = {}
    for key, position in descriptor["frameIndex"].items():
        record = descriptor["sheet"]["frames"][position - 1]
        x, y = record["x"], record["y"]
        frames[key] = Image.new("RGBA", (record["sourceWidth"], record["sourceHeight"]))
        frames[key].paste(sheet.crop((x, y, x + record["width"], y + record["height"])),
                          (record["sourceX"], record["sourceY"]))
    return frames


def _assemble(pictures, sheet_size):
    """The sheet, and where each picture lies in it."""
    keys = [(picture.size, picture.tobytes()) for picture in pictures]
    distinct = dict(zip(keys, pictures))
    corners, size = pack([picture.size for picture in distinct.values()], sheet_size)
    corner_of = dict(zip(distinct, corners))
    sheet = Image.new("RGBA", size)
    for key, picture in distinct.items():
        sheet.paste(picture, corner_of[key])
    return sheet, [corner_of[key] for key in keys]


def _descriptor(names, records, size):
    index = {name: position for position, name in enumerate(names, start=1)}
    sheet = {"frames": records, "sheetContentWidth": size[0], "sheetContentHeight": size[1]}
    text = json.dumps({"sheet": sheet, "frameIndex": index}, separators=(",", ":"))
    return text.replace("},", "},\n") + "\n"
