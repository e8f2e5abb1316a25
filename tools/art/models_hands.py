"""The nurse's hands, seen in front of her: smooth meshes grown over a skeleton of bones by Blender's
skin and subdivision modifiers, palm up, the fingers curled round what she holds, the thumb, the wrist
and the cuff of her uniform. The skin wears slot 0 of the hand's renderer (m_kulit_tangan); slot 1
is what she holds, drawn by objects of its own.

A hand's box is the renderer's size; the palm's centre is the object's origin, the fingers reach
toward +z and the cuff toward -z.
"""

import math

import bmesh
import bpy
from mathutils import Matrix, Vector

from shapes import Part, blender

SKIN = "slot_0"
SLEEVE = "m_baju_suster"


def _turn_x(v, degrees):
    a = math.radians(degrees)
    x, y, z = v
    # The scene's pitch: a negative turn about x lifts +z toward +y.
    return (x, y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a))


def _add(a, b):
    return tuple(p + q for p, q in zip(a, b))


def _skeleton(curl):
    """Points (game frame) with their skin radii, and the bones between them."""
    points, bones = [], []

    def point(p, rx, ry):
        points.append((p, rx, ry))
        return len(points) - 1

    wrist = point((0.0, -0.002, -0.075), 0.026, 0.018)
    palm = point((0.0, 0.0, 0.0), 0.034, 0.012)
    bones += [(wrist, palm)]
    for i in range(4):
        x = -0.027 + i * 0.018
        length = 0.075 - abs(i - 1.5) * 0.009
        knuckle = point((x, 0.0, 0.042), 0.009, 0.008)
        bones.append((palm, knuckle))
        at, previous = (x, 0.0, 0.042), knuckle
        for joint in range(3):
            step = _turn_x((0.0, 0.0, length / 3), -curl * (joint + 1) / 3)
            at = _add(at, step)
            tip = point(at, 0.0085 - joint * 0.0012, 0.0075 - joint * 0.001)
            bones.append((previous, tip))
            previous = tip
    thumb_base = point((-0.03, 0.004, -0.02), 0.012, 0.01)
    bones.append((palm, thumb_base))
    at, previous = (-0.03, 0.004, -0.02), thumb_base
    for joint in range(2):
        at = _add(at, (-0.012, 0.008 + curl * 0.0002, 0.024))
        tip = point(at, 0.0095 - joint * 0.0015, 0.008)
        bones.append((previous, tip))
        previous = tip
    return points, bones


def hand(curl):
    def build(size):
        """A hand with its fingers curled `curl` degrees over their three joints."""
        points, bones = _skeleton(curl)
        mesh = bpy.data.meshes.new("skeleton")
        mesh.from_pydata([tuple(blender(p)) for p, _, _ in points], bones, [])
        holder = bpy.data.objects.new("skeleton", mesh)
        bpy.context.scene.collection.objects.link(holder)
        skin = holder.modifiers.new("skin", "SKIN")
        skin.use_smooth_shade = True
        for i, (_, rx, ry) in enumerate(points):
            holder.data.skin_vertices[0].data[i].radius = (rx, ry)
        holder.data.skin_vertices[0].data[0].use_root = True
        subdivide = holder.modifiers.new("subdivide", "SUBSURF")
        subdivide.levels = 1
        grown = bpy.data.meshes.new_from_object(holder.evaluated_get(bpy.context.evaluated_depsgraph_get()))
        bpy.data.objects.remove(holder)
        bpy.data.meshes.remove(mesh)
        p = Part("tangan")
        bm = bmesh.new()
        bm.from_mesh(grown)
        bpy.data.meshes.remove(grown)
        p.sheet(bm, SKIN)
        # The cuff of the uniform's sleeve round the wrist.
        p.cylinder((0.0, -0.004, -0.13), 0.036, 0.08, SLEEVE, axis="z", segments=20)
        del size
        return p.build()
    return build


MODELS = {
    "tangan_obat": hand(55),
    "tangan_hp": hand(4),
}
