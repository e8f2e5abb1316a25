"""The textures stage: every surface of tools/art/surface_patterns.py as two pictures under
content/textures/: NAME_colour.png (RGB) and NAME_normal.png (RGB the tangent-space normal, A the
roughness). The renderer makes their mipmaps when it uploads them."""

import os

import bpy
import numpy as np

import surface_patterns


def save(path, pixels):
    """Writes an n x n x (3 or 4) float picture (row 0 at the top) as an 8-bit PNG through Blender."""
    n = pixels.shape[0]
    channels = pixels.shape[2]
    rgba = np.ones((n, n, 4))
    rgba[..., :channels] = pixels
    # Blender's pictures run from the bottom row up; quantise here so that the bytes are exact.
    rgba = np.floor(rgba[::-1] * 255.0 + 0.5) / 255.0
    image = bpy.data.images.new(os.path.basename(path), n, n, alpha=channels == 4, float_buffer=False)
    image.colorspace_settings.name = "Non-Color"
    image.pixels.foreach_set(rgba.astype(np.float32).ravel())
    image.filepath_raw = path
    image.file_format = "PNG"
    settings = bpy.context.scene.render.image_settings
    settings.color_depth = "8"
    settings.compression = 90
    image.save()
    bpy.data.images.remove(image)


def run(content):
    out = os.path.join(content, "textures")
    os.makedirs(out, exist_ok=True)
    written = set()
    for name in sorted(surface_patterns.SURFACES):
        colour, normal = surface_patterns.make(name)
        for suffix, pixels in (("colour", colour), ("normal", normal)):
            file = f"{name}_{suffix}.png"
            save(os.path.join(out, file), pixels)
            written.add(file)
        print(f"textures: {name} {colour.shape[0]}x{colour.shape[1]}")
    for stale in sorted(os.listdir(out)):
        if stale.endswith(".png") and stale not in written:
            os.remove(os.path.join(out, stale))
            print(f"textures: removed {stale}, which no surface makes")
    return 0
