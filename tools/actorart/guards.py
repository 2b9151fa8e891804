"""Draws the rifle guards with the jointed figure (figure.py) and writes
their symbols into assets/movie/actors.json (only those; the rest of the file
is written back as it was). Run from the repository root:
    python3 tools/actorart/guards.py

A guard is a generic person: the game dresses his `face` and `hat` and shows
his rifle `weapon_holder` at the frame of his weapon id, so his head is the
game's head with its zone, on a neck. He wears a green field jacket with a
chest rig, grey trousers and boots, and holds his rifle in both hands: the
near hand on the pistol grip, the far hand on the fore-end.

- target_guard_rifle_idle_479 (100 frames, loops): he stands at the low
  ready, breathes, shifts his weight and glances about.
- target_guard_rifle_walk (40, loops): he steps on the spot, rifle low; the
  scene moves him along.
- The four shooting clips: before the label "shoot" he raises the rifle to
  his shoulder (in the crouching ones he first drops onto one knee), then
  fires its bursts, each shot a muzzle flash at the muzzle and a jolt of his
  shoulders. The side clips fire along his facing; the front ones, drawn
  facing the viewer, at the player, the rifle pointing out of the picture.
  A burst ends in the pose it starts from, as the clip goes back to "shoot".
- The deaths: standing, he lets the rifle go (it falls from his hands in the
  standing death's weapon layer) and falls on his back; crouching, he falls
  from his knee with the rifle in his hands, firing the clip's reflex shots.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'storyart'))
from figure import (DARK, END, FIRE, FIRE_HOT, LIE, LIGHT, SKIN, WOOD, WOOD_DARK, Person, ell, film, gait,  # noqa: E402
                    look_symbols, mission_look, patch_library, poly, rect, rrect, shape_symbol)

ACTORS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'movie', 'actors.json')

UNIFORM = '#3e5c45'
TROUSERS = '#46525e'
VEST, WEBBING = '#59613f', '#3f4530'
GUNMETAL, GUNMETAL_LIGHT = '#2b2b2b', '#45494d'


def chest_rig(front):
    """The vest over the jacket (torso space, the hips at 0, 0): its
    shoulder straps, its front and the magazine pouches on it."""
    if front:
        return [rrect(-11, -41, 6, 14, 2, VEST), rrect(5, -41, 6, 14, 2, VEST), rrect(-12, -31, 24, 24, 5, VEST),
                rect(-9, -22, 5, 8, WEBBING), rect(-2.5, -22, 5, 8, WEBBING), rect(4, -22, 5, 8, WEBBING)]
    return [rrect(-1, -41, 6, 14, 2, VEST), rrect(-10, -31, 24, 24, 5, VEST),
            rect(-2, -22, 5, 8, WEBBING), rect(5, -22, 5, 8, WEBBING)]


LOOK = mission_look('guard', SKIN[0], '#3a2a1e', UNIFORM, TROUSERS, head='looks', view='three_quarter',
                    extras=chest_rig(False))
FRONT = mission_look('guardfront', SKIN[0], '#3a2a1e', UNIFORM, TROUSERS, head='looks', view='front',
                     extras=chest_rig(True))

# ---- the rifles -----------------------------------------------------------------------
# Rifle space: the pistol grip, where the near hand holds it, at 0, 0, the
# barrel along +x, the top of the receiver at y -8.5.
FORE_END = (19.0, -4.0)  # where the far hand holds it
MUZZLE = (36.5, -6.2)
# Seen from the front the rifle points out of the picture: mirrored (it
# points at the other shoulder) and shortened.
TOWARDS_VIEWER = (-0.36, 1.0)


def ak47():
    """A Kalashnikov: wooden stock, grip and fore-end, a curved magazine."""
    return [poly([-3, -8, -19, -6, -20, 1, -17, 2, -3, -2], WOOD),
            rect(-4, -8.5, 18, 6.5, GUNMETAL), rect(-4, -8.5, 18, 1.5, GUNMETAL_LIGHT),
            poly([-3, -2.5, 1.5, -2.5, 0.5, 5, -3.5, 4.5], WOOD_DARK),
            poly([5, -2, 10, -2, 13, 5, 10.5, 11, 6.5, 10, 8.5, 4], GUNMETAL),
            rect(14, -8, 11, 5, WOOD), rect(14, -10.5, 11, 2.2, GUNMETAL),
            rect(25, -7.4, 10, 2.4, GUNMETAL), rect(32, -10.5, 1.6, 3.4, GUNMETAL),
            rect(34.5, -7.9, 2.2, 3.4, GUNMETAL)]


def ar15():
    """An AR-15: black, a straight magazine, a carrying handle."""
    return [rect(-19, -7, 15, 3, GUNMETAL), poly([-19, -8.5, -14, -8.5, -14, 1.5, -19, 3], GUNMETAL_LIGHT),
            rect(-4, -8.5, 18, 6.5, GUNMETAL), rect(-1, -12, 9, 3.5, GUNMETAL),
            rect(0, -10.5, 7, 1.2, GUNMETAL_LIGHT), poly([-3, -2.5, 1.5, -2.5, 0.5, 5, -3.5, 4.5], GUNMETAL),
            poly([5.5, -2, 10, -2, 10.5, 11, 6, 11], GUNMETAL),
            rrect(14, -8.5, 12, 5.5, 1.5, GUNMETAL_LIGHT), poly([29, -12, 30.5, -12, 31.5, -7, 28.5, -7], GUNMETAL),
            rect(26, -7.3, 9, 2.2, GUNMETAL), rect(34.5, -7.8, 2.2, 3.2, GUNMETAL)]


def flash():
    """A muzzle flash from the muzzle at 0, 0 along +x."""
    return [poly([0, -1, 6, -6, 5, -2, 14, -3, 6, 0, 14, 3, 5, 2, 6, 6, 0, 1], FIRE),
            poly([0, -1, 5, -2.5, 9, 0, 5, 2.5, 0, 1], LIGHT), ell(-1.5, -2.5, 5, 5, FIRE_HOT, alpha=0.6)]


def flash_front():
    """The flash of a rifle fired at the player: a star round the muzzle."""
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 11 if i % 2 == 0 else 4.5
        pts += [round(r * math.cos(a), 2), round(r * math.sin(a), 2)]
    return [poly(pts, FIRE), ell(-5, -5, 10, 10, LIGHT), ell(-2, -2, 4, 4, DARK)]


# ---- holding the rifle --------------------------------------------------------------------

class Rifle:
    """The rifle in a guard's hands over one clip: keyed as where its grip
    lies in the torso's space and how it is turned there (0 level, positive
    muzzle down); the near arm reaches the grip, the wrist turns the rifle,
    the far hand holds the fore-end."""

    def __init__(self, person, grip, angle, scale=(1.0, 1.0), frames=END, bend=1):
        self.p, self.scale, self.bend = person, scale, bend
        self.points = [(1, (grip[0], grip[1], angle), 'io')]
        person.drive(1, frames, lambda f, pose: pose.update(self.arm(f)))
        person.hold('target_wpn_holder_474', 1, frames, hand='n', rot=self.turn, name='weapon_holder', scale=scale)
        person.grip(1, frames, 'weapon_holder', *FORE_END)
        self._track = None

    def key(self, f, grip, angle, ease='io'):
        self.points = [q for q in self.points if q[0] != f] + [(f, (grip[0], grip[1], angle), ease)]
        self.points.sort(key=lambda q: q[0])
        self._track = None
        return self

    def at(self, f):
        if self._track is None:
            self._track = film.keyed(self.points)
        return self._track(f)

    def arm(self, f):
        gx, gy, _ = self.at(f)
        return self.p.reach('n', gx, gy, self.bend)

    def turn(self, f):
        """The rifle's turn in the near hand: its angle less the forearm's."""
        a = self.arm(f)
        return self.at(f)[2] + a['sh_n'] + a['el_n']

    def flashes(self, shots, symbol='target_rifle_flash'):
        """A flash at the muzzle on each shot's frame and the next."""
        sx, sy = self.scale
        for f in shots:
            rot = self.turn(f)
            m = film.xf(0, 0, rot)
            mx, my = MUZZLE[0] * sx, MUZZLE[1] * sy
            self.p.hold(symbol, f, f + 1, hand='n', dx=m[0] * mx + m[2] * my, dy=m[1] * mx + m[3] * my,
                        rot=rot if symbol == 'target_rifle_flash' else 0.0, name='flash')
        return self


def jolts(p, shots, last):
    """Each shot jolts his shoulders down and back up over three frames."""
    def lay(f, pose):
        for s in shots:
            if s <= f < s + 3:
                pose['rise'] -= (1.4, 0.7, 0.25)[f - s]
    return p.drive(shots[0], last, lay)


# ---- poses ----------------------------------------------------------------------------------
STANDING = dict(sit=0.0, torso=2.0, neck=0.0, hip_n=3.0, kn_n=3.0, hip_f=-3.0, kn_f=2.0)
# Where the grip lies and how the rifle is turned (torso space).
READY = ((16.0, -16.0), 36.0)
AIM = ((15.0, -35.0), -5.0)
# On one knee: the near knee on the ground, the far foot planted forward.
KNEEL = dict(torso=0.0, hip_n=0.0, kn_n=100.0, ank_n=70.0, hip_f=84.0, kn_f=86.0)
# Facing the viewer: the rifle pointing down before him, then at the player.
FRONT_READY = ((9.0, -20.0), -62.0)
FRONT_AIM = ((10.0, -31.0), 0.0)
FRONT_KNEEL = dict(torso=0.0, hip_n=0.0, kn_n=-100.0, ank_n=0.0, hip_f=-88.0, kn_f=-88.0)


def guard(look=LOOK, pose=None):
    p = Person(look, pose=dict(STANDING, **(pose or {})), blink_every=0)
    p.far_arm_in_front = look is FRONT
    return p


def idle():
    n = 100
    p = guard()
    p.key(34, neck=0.0).key(42, neck=-7.0).key(58, neck=-7.0).key(66, neck=0.0)
    p.idle(1, n, breaths=2, shifts=1)
    Rifle(p, *READY, frames=n)
    return p.clip(n, note='The guard stands at the low ready, breathes, shifts his weight and glances about.')


def walk():
    n = 40
    p = guard()
    legs = ('hip_n', 'hip_f', 'kn_n', 'kn_f')

    def step(f, pose):
        g = gait(2 * math.pi * (f - 1) / n, False)
        pose.update({k: g[k] for k in legs})
    p.drive(1, n, step)
    Rifle(p, *READY, frames=n)
    return p.clip(n, note='The guard walks, rifle low in both hands; the scene moves him along.')


def shooting(n, shoot, shots, crouch, front, note):
    """A shooting clip: the rifle raised (on one knee if `crouch`) before
    the label `shoot`, then the bursts."""
    look = FRONT if front else LOOK
    p = guard(look)
    ready, aim = (FRONT_READY, FRONT_AIM) if front else (READY, AIM)
    rifle = Rifle(p, *ready, scale=TOWARDS_VIEWER if front else (1.0, 1.0), frames=n, bend=-1 if front else 1)
    start = 2
    if crouch:
        kneel = FRONT_KNEEL if front else KNEEL
        p.key(start, **{k: STANDING.get(k, 0.0) for k in kneel})
        p.pose_to(12, kneel, ease='out')
        start = 12
    rifle.key(start + 4, *ready).key(start + 16, *aim)
    # Aiming, he leans into the rifle and bows his head to it.
    torso = p.channel('torso', start)
    p.key(start + 4, neck=0.0, torso=torso)
    p.key(start + 16, neck=5.0 if front else 8.0, torso=torso + (0.0 if front else 3.0))
    rifle.flashes(shots, 'target_rifle_flash_front' if front else 'target_rifle_flash')
    jolts(p, shots, n)
    return p.clip(n, labels={str(shoot): 'shoot'}, note=note)


def holding(look, grip, angle, scale=(1.0, 1.0), bend=1, **pose):
    """`pose` with the arms of a guard holding the rifle so."""
    p = guard(look, pose)
    Rifle(p, grip, angle, scale=scale, bend=bend, frames=1)
    arms = p.pose(1)
    return dict(pose, **{k: arms[k] for k in ('sh_n', 'el_n', 'sh_f', 'el_f')})


STAND_DEATH, STAND_LYING = 110, 24


def falling_from_ready(wound=True):
    """Shot at the low ready, he falls on his back."""
    p = guard(pose=holding(LOOK, *READY, torso=0.0))
    p.fall(1, STAND_LYING, side=-1, wound=wound, frames=STAND_DEATH)
    return p


def death_stand():
    """He lets the rifle go and falls on his back; the rifle is drawn in the
    weapon layer the death holder lays over him (`weapon_layer`)."""
    return falling_from_ready().clip(STAND_DEATH, note='Death: the shot jolts him back, he lets his rifle go and '
                                                       'falls on his back, lying from frame %d.' % STAND_LYING)


def weapon_layer():
    """The standing death's rifle: in his hands as the shot jolts him, then
    flung forwards, lying on the ground in front of him as he lands."""
    n, lying = STAND_DEATH, STAND_LYING
    p = falling_from_ready(wound=False)
    p.hidden = tuple(p.look_parts())
    turn = Rifle(guard(), *READY, frames=1).turn(1)
    p.hold('target_wpn_holder_474', 1, n, hand='n', rot=turn, name='weapon_holder',
           fly=(4, (34, -11.8, 4), lying - 8, 18))
    return p.clip(n, note="The rifle of a guard's standing death: it leaves his hands as he falls and lies on the "
                          "ground in front of him.")


def death_crouch(front):
    """From one knee he falls with the rifle in his hands, the reflex shots
    firing from it."""
    look, n = (FRONT, 106) if front else (LOOK, 113)
    aim, kneel = (FRONT_AIM, FRONT_KNEEL) if front else (AIM, KNEEL)
    shots = [21, 47, 63, 69] if front else [2, 7, 15, 21, 29, 37, 45, 53, 73]
    scale = TOWARDS_VIEWER if front else (1.0, 1.0)
    lying = 20
    start = dict(kneel, torso=0.0)
    p = guard(look, holding(look, *aim, scale=scale, bend=-1 if front else 1, **start))
    p.fall(1, lying, side=-1, frames=n, pose=dict(LIE, torso=0.0))
    rifle = Rifle(p, *aim, scale=scale, frames=n, bend=-1 if front else 1)
    low = ((aim[0][0], aim[0][1] + 8), aim[1] + (0 if front else 20))
    rifle.key(lying - 6, *aim).key(lying + 6, *low)
    rifle.flashes(shots, 'target_rifle_flash_front' if front else 'target_rifle_flash')
    return p.clip(n, note='Death: the shot jolts him back from his knee, he falls with his rifle in his hands, '
                          'firing, and lies from frame %d.' % lying)


def symbols():
    out = look_symbols(LOOK, 'A rifle guard')
    out.update(look_symbols(FRONT, 'A rifle guard facing the player'))
    out['target_rifle_side'] = shape_symbol(ak47(), 'A Kalashnikov seen from the side, the pistol grip at 0, 0.')
    out['target_rifle_ar15'] = shape_symbol(ar15(), 'An AR-15 seen from the side, the pistol grip at 0, 0.')
    out['target_rifle_flash'] = shape_symbol(flash(), 'A muzzle flash from the muzzle at 0, 0 along +x.')
    out['target_rifle_flash_front'] = shape_symbol(flash_front(), 'The flash of a rifle fired at the player.')
    out['target_wpn_holder_474'] = dict(
        _note='The rifle a guard holds, by weapon id; the child `rifle` is held by its pistol grip at 0, 0.',
        frames=4, labels={'1': 'none', '3': 'ak47', '4': 'ar15'},
        children=[dict(depth=1, symbol='target_rifle_side', name='rifle', **{'from': 3, 'to': 3}),
                  dict(depth=1, symbol='target_rifle_ar15', name='rifle', **{'from': 4, 'to': 4})])
    out['target_guard_rifle_idle_479'] = idle()
    out['target_guard_rifle_walk'] = walk()
    out['target_guard_rifle_shootstand_side_503'] = shooting(
        159, 80, [85, 93, 102, 109, 117], False, False,
        'The guard raises his rifle to his shoulder and fires bursts along his facing.')
    out['target_guard_rifle_shootcrouch_side_504'] = shooting(
        171, 80, [85, 93, 101, 110, 117, 125], True, False,
        'The guard drops onto one knee, raises his rifle and fires bursts along his facing.')
    out['target_guard_rifle_shootstand_front_505'] = shooting(
        160, 60, [65, 73, 81, 89, 97, 105], False, True,
        'The guard, facing the player, raises his rifle to his shoulder and fires bursts at him.')
    out['target_guard_rifle_shootcrouch_front_511'] = shooting(
        186, 80, [85, 93, 101, 109, 117, 125], True, True,
        'The guard, facing the player, drops onto one knee, raises his rifle and fires bursts at him.')
    out['target_guard_rifle_deathstand'] = death_stand()
    out['genericTarget_death_weaponlayer'] = weapon_layer()
    out['target_guard_rifle_deathcrouch_516'] = death_crouch(False)
    out['target_guard_rifle_deathcrouch_front_517'] = death_crouch(True)
    return out


def main():
    patch_library(ACTORS, symbols())


if __name__ == '__main__':
    main()
