"""Small modelling helpers over Blender's data API, in the scene's own measures.

Everything here is built in the game's frame, written as (x, y, z) with y up and z forward, and
placed into Blender's z-up frame as (x, z, y), so a model's parts are given the way tools/ward gives
the ward's boxes. A part wears a material by name: "slot_N" takes what the game puts into slot N of
the object's renderer, any other name is a material of content/materials.json.
"""

import math
import os

import bmesh
import bpy
from mathutils import Matrix, Vector


# The game's own type (content/fonts/), for the signs.
FONT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "fonts",
                                     "DejaVuSans-Bold.ttf"))


def blender(v):
    """A point of the game's frame in Blender's."""
    return Vector((v[0], v[2], v[1]))


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    for block in (bpy.data.meshes, bpy.data.materials, bpy.data.objects, bpy.data.images):
        for item in list(block):
            block.remove(item)


def material(name, double_sided=False, **extras):
    """A material by name; a closed part is one-sided (its back faces never show from outside)."""
    m = bpy.data.materials.get(name)
    if m is None:
        m = bpy.data.materials.new(name)
        m.use_backface_culling = not double_sided
        for key, value in sorted(extras.items()):
            m[key] = value
    return m


class Part:
    """One mesh being built from pieces; each piece wears one material."""

    def __init__(self, name):
        self.name = name
        self.bm = bmesh.new()
        self.materials = []
        self.uv = self.bm.loops.layers.uv.new("UVMap")

    def _slot(self, material_name):
        if material_name not in self.materials:
            self.materials.append(material_name)
        return self.materials.index(material_name)

    def _take(self, other, matrix, material_name):
        """Adds another bmesh's faces, transformed, all wearing one material."""
        index = self._slot(material_name)
        mesh = bpy.data.meshes.new("tmp")
        other.to_mesh(mesh)
        other.free()
        mesh.transform(matrix)
        before = set(self.bm.faces)
        self.bm.from_mesh(mesh)
        bpy.data.meshes.remove(mesh)
        for f in self.bm.faces:
            if f not in before:
                f.material_index = index
                f.smooth = False

    def box(self, centre, size, material_name, rot=(0, 0, 0), bevel=0.0):
        """A box of `size` (x, y, z metres, game frame) at `centre`, turned by `rot` (yaw-pitch-roll
        degrees as the scene's objects), its edges rounded by `bevel` metres."""
        bm = bmesh.new()
        bmesh.ops.create_cube(bm, size=1.0)
        bmesh.ops.scale(bm, vec=Vector((size[0], size[2], size[1])), verts=bm.verts)
        if bevel > 0:
            bmesh.ops.bevel(bm, geom=list(bm.edges), offset=min(bevel, min(size) * 0.45), segments=2 if bevel >= 0.02 else 1,
                            affect='EDGES', profile=0.5)
        self._take(bm, _place(centre, rot), material_name)

    def cylinder(self, centre, radius, length, material_name, axis="y", segments=16, rot=None, cap=True):
        """A cylinder along a game axis ("x", "y" or "z")."""
        bm = bmesh.new()
        bmesh.ops.create_cone(bm, cap_ends=cap, segments=segments, radius1=radius, radius2=radius, depth=length)
        for f in bm.faces:
            f.smooth = True
        turn = rot if rot is not None else {"y": (0, 0, 0), "x": (0, 0, 90), "z": (90, 0, 0)}[axis]
        self._take(bm, _place(centre, turn), material_name)
        self._smooth_last(bm)

    def sphere(self, centre, size, material_name, segments=12):
        bm = bmesh.new()
        bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=max(6, segments // 2), radius=0.5)
        bmesh.ops.scale(bm, vec=Vector((size[0], size[2], size[1])), verts=bm.verts)
        self._take(bm, _place(centre, (0, 0, 0)), material_name)
        self._smooth_last(bm)

    def tube(self, points, radius, material_name, segments=8):
        """A bent rod through the points (game frame): a rail, a stand's legs, a handle."""
        for a, b in zip(points, points[1:]):
            pa, pb = blender(a), blender(b)
            d = pb - pa
            bm = bmesh.new()
            bmesh.ops.create_cone(bm, cap_ends=True, segments=segments, radius1=radius, radius2=radius,
                                  depth=d.length + radius)
            rot = d.to_track_quat('Z', 'Y').to_matrix().to_4x4()
            self._take(bm, Matrix.Translation((pa + pb) / 2) @ rot, material_name)
        self._smooth_last(None)

    def sheet(self, bm, material_name):
        """Adds faces built directly in Blender's frame (a curtain's cloth)."""
        self._take(bm, Matrix.Identity(4), material_name)

    def text(self, body, height, depth, width, material_name, turned=False, front=0.0, at=(0, 0, 0)):
        """Raised letters in the game's own type, centred on `at` (the origin unless given),
        `height` metres tall for a capital, at most `width` wide, standing out `depth` from `front`
        metres before the centre on both faces (+z and -z, or +x and -x when `turned`)."""
        curve = bpy.data.curves.new("text", type='FONT')
        curve.body = body
        curve.font = bpy.data.fonts.load(FONT, check_existing=True)
        curve.size = 1.0
        curve.extrude = 0.5
        curve.resolution_u = 2
        curve.align_x = 'CENTER'
        curve.align_y = 'CENTER'
        holder = bpy.data.objects.new("text", curve)
        bpy.context.scene.collection.objects.link(holder)
        mesh = bpy.data.meshes.new_from_object(holder.evaluated_get(bpy.context.evaluated_depsgraph_get()))
        bpy.data.objects.remove(holder)
        bpy.data.curves.remove(curve)
        xs = [v.co.x for v in mesh.vertices]
        ys = [v.co.y for v in mesh.vertices]
        scale = min(height / max(max(ys) - min(ys), 1e-6), width / max(max(xs) - min(xs), 1e-6))
        centre = Vector(((max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2, 0.0))
        for face in (1, -1):
            bm = bmesh.new()
            bm.from_mesh(mesh)
            # Flat in x-y, extruded 0.5 either side of z: scaled, stood up facing Blender's +y (the
            # game's +z), read from the right way round, then turned for the back face and a side wall.
            shift = Matrix.Translation(-centre)
            size_m = Matrix.Diagonal((scale, scale, depth, 1.0))
            stand = Matrix.Rotation(math.pi, 4, 'Z') @ Matrix.Rotation(math.pi / 2, 4, 'X')
            out = Matrix.Translation((0.0, front + depth / 2, 0.0))
            flip = Matrix.Rotation(0.0 if face > 0 else math.pi, 4, 'Z')
            side = Matrix.Rotation(-math.pi / 2, 4, 'Z') if turned else Matrix.Identity(4)
            bm.transform(side @ flip @ out @ stand @ size_m @ shift)
            self._take(bm, Matrix.Translation(blender(at)), material_name)
        bpy.data.meshes.remove(mesh)

    def _smooth_last(self, _):
        # Round pieces are shaded smooth; their faces were added last.
        pass

    def build(self):
        mesh = bpy.data.meshes.new(self.name)
        self.bm.to_mesh(mesh)
        self.bm.free()
        for name in self.materials:
            mesh.materials.append(material(name))
        obj = bpy.data.objects.new(self.name, mesh)
        bpy.context.scene.collection.objects.link(obj)
        return obj


def _place(centre, rot):
    """The game frame's yaw (about y), pitch (about x) and roll (about z), as q = qy * qx * qz, in
    Blender's axes (game y is Blender z; a game turn about y is a Blender turn about -z, as the
    frames differ in handedness)."""
    yaw, pitch, roll = (math.radians(a) for a in (rot[1], rot[0], rot[2]))
    r = (Matrix.Rotation(-yaw, 4, 'Z') @ Matrix.Rotation(-pitch, 4, 'X') @ Matrix.Rotation(-roll, 4, 'Y'))
    return Matrix.Translation(blender(centre)) @ r


def uv_in_metres(obj):
    """Box-projected texture coordinates, one unit a metre, so that a material's tile size (metres a
    repeat of its texture) holds on every model as on the ward's boxes."""
    mesh = obj.data
    uv = mesh.uv_layers.active.data
    for poly in mesh.polygons:
        n = poly.normal
        a = max(range(3), key=lambda i: abs(n[i]))
        for li in poly.loop_indices:
            p = mesh.vertices[mesh.loops[li].vertex_index].co
            # Blender x, y, z are the game's x, z, y: project as the renderer does the boxes.
            if a == 0:
                uv[li].uv = (p.y if n[0] > 0 else -p.y, p.z)
            elif a == 1:
                uv[li].uv = (-p.x if n[1] > 0 else p.x, p.z)
            else:
                uv[li].uv = (p.x, p.y)


def turn(obj, yaw):
    """Turns a built model about the game's y by `yaw` degrees (as an object's yaw turns it)."""
    if yaw:
        obj.data.transform(Matrix.Rotation(-math.radians(yaw), 4, 'Z'))


def finish(obj, size, auto_smooth=35.0):
    """Shrinks a model built in metres into the unit box its renderer's size stretches it out of."""
    mesh = obj.data
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(auto_smooth)
    for poly in mesh.polygons:
        poly.use_smooth = True
    uv_in_metres(obj)
    # Triangles, so that the export can work out every corner's tangent for the normal maps.
    bm = bmesh.new()
    bm.from_mesh(mesh)
    bmesh.ops.triangulate(bm, faces=bm.faces[:])
    bm.to_mesh(mesh)
    bm.free()
    sx, sy, sz = size
    mesh.transform(Matrix.Diagonal((1.0 / sx, 1.0 / sz, 1.0 / sy, 1.0)))
    mesh.update()
    return obj


def export(obj, path):
    for other in bpy.context.scene.objects:
        other.select_set(other is obj)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.export_scene.gltf(filepath=path, export_format='GLB', use_selection=True, export_yup=True,
                              export_apply=True, export_tangents=True, export_normals=True,
                              export_texcoords=True, export_materials='EXPORT', export_extras=True,
                              export_colors=False, export_cameras=False, export_lights=False,
                              export_animations=False, export_skins=False)
