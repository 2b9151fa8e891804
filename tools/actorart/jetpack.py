"""The jetpack man over the waterfront, drawn with the jointed figure: a
pilot in a green flying suit and a white helmet with a dark visor, two
tanks on his back whose jets roar under him, his hands on the pack's
control grips at his hips. Run from the repository root (casts.py runs it
too):
    python3 tools/actorart/jetpack.py

He hovers facing right, his legs hanging. His clips:
- target_jetpack_idle_629 (120 frames, loops): he bobs in the air on his
  jets, breathing, his legs swaying; the kill zone `h` keeps still over
  his body and head, the accident zone `h2` over the tanks on his back, all
  the way he bobs;
- target_jetpack_alert_632 (133): he starts, then shoots off up and away
  to the right, the zones going with him;
- target_jetpack_death_635 (101): shot, his jets cut out; he tips back,
  drops into the water with a splash and goes under, his pack's zone with
  him;
- target_jetpack_jetpackhit_633 (423): the tanks hit, smoke pours out; he
  lurches, loops the loop, wobbles down and dives into the water, where he
  goes under with a splash.
"""
import math

from storycast import container, moving_zone, splash_child, still_zone, still_zone_over, tumble, write
from figure import (DARK, FIRE, FIRE_HOT, LIGHT, METAL, METAL_DARK, SKIN, SMOKE, BRASS, Person, clip, ell,  # noqa: E402
                    film, line, look_symbols, mission_look, poly, rect, rrect, shape_symbol)

SUIT = '#3e5c45'
BELT = [rect(-12, -12, 27, 5, DARK), rect(0, -12, 5, 5, METAL), line([-10, -44, 8, -12], DARK, 2.2)]
LOOK = mission_look('jetpack', SKIN[0], '#5e4a32', SUIT, SUIT, extras=BELT, shoes=DARK)

IDLE, ALERT, DEATH, CRASH = 120, 133, 101, 423
# The tanks on his back, in his torso's space (x, y, w, h): the accident zone.
TANKS = (-27.0, -46.0, 17.0, 42.0)
# How he hangs from his jets: the legs loose, the hands on the grips.
HOVER = dict(torso=4.0, neck=-2.0, hip_n=16.0, kn_n=24.0, hip_f=8.0, kn_f=18.0, ank_n=18.0, ank_f=14.0)
GRIP_N, GRIP_F = (15.0, -7.0), (9.0, -6.0)
CENTRE = 62.0  # his middle over his feet, where he turns when he tumbles


def pilot():
    p = Person(LOOK, **HOVER)
    p.key(1, **p.reach('n', *GRIP_N), **p.reach('f', *GRIP_F))
    return p


def pack(p, frames, symbol='target_jetpack_pack'):
    """The pack on his back, under him, and his helmet on his head."""
    p.hold(symbol, 1, frames, hand='torso', below=True, name='jet')
    p.hold('target_jetpack_helmet', 1, frames, hand='head', dx=1, dy=-20, name='helmet')


def pack_symbol(flames):
    """The two tanks with their frame, nozzles and control arms (the grips
    before his hips), in his torso's space; `flames` draws the jets (a list
    of lengths, one clip frame each), else the pack is cold."""
    tanks = [line([-12, -40, 14, -10], METAL_DARK, 2.5), line([-12, -14, 16, -8], METAL_DARK, 3),
             rrect(-27, -46, 9, 40, 4, '#b8c2cc'), rrect(-19, -46, 9, 40, 4, '#9aa6b2'),
             rect(-27, -36, 17, 3, DANGER_STRIPE), rect(-25, -8, 5, 5, METAL_DARK), rect(-17, -8, 5, 5, METAL_DARK),
             ell(-25, -49, 5, 5, METAL), ell(-17, -49, 5, 5, METAL)]
    if not flames:
        return dict(art=[{'shapes': tanks}])
    art = []
    for i, h in enumerate(flames, start=1):
        jets = []
        for x0 in (-25.5, -17.5):
            jets += [poly([x0, -3, x0 + 6, -3, x0 + 3, -3 + h], FIRE, alpha=0.9),
                     poly([x0 + 1.2, -3, x0 + 4.8, -3, x0 + 3, -3 + h * 0.55], FIRE_HOT, alpha=0.9),
                     ell(x0 + 1, -3, 4, 4, BRASS)]
        art.append({'from': i, 'to': i, 'shapes': jets + tanks})
    return dict(frames=len(flames), art=art)


DANGER_STRIPE = '#d9483b'


def helmet():
    """A white flying helmet with a dark visor, its centre at 0, 0."""
    return [ell(-13, -14, 26, 22, LIGHT), rect(-13, -3, 8, 12, LIGHT), poly([3, -3, 14, -4, 13, 4, 5, 4], '#2b3440'),
            ell(-9, -2, 6, 7, '#c9d0d6'), line([-11, -7, 7, -13], DANGER_STRIPE, 1.6)]


def smoke():
    """Smoke pouring from the tanks: puffs that swell and rise, looping."""
    art = []
    n = 12
    for f in range(1, n + 1):
        shapes = []
        for k in range(4):
            u = ((f - 1) / n + k / 4) % 1
            r = 8 + 30 * u
            shapes.append(ell(-r - 16 * u, -r - 70 * u, 2 * r, 2 * r, SMOKE, alpha=round(0.8 * (1 - u), 2)))
        shapes.append(ell(-6, -8, 12, 12, FIRE, alpha=0.6))
        art.append({'from': f, 'to': f, 'shapes': shapes})
    return dict(frames=n, art=art)


def cold_after(p, f, frames):
    """His jets cut out at frame f: the cold pack from then on."""
    p.hold('target_jetpack_pack', 1, f - 1, hand='torso', below=True, name='jet')
    p.hold('target_jetpack_pack_cold', f, frames, hand='torso', below=True, name='jet')
    p.hold('target_jetpack_helmet', 1, frames, hand='head', dx=1, dy=-20, name='helmet')


def under(p, f0, f1):
    """He goes under between f0 and f1 and stays gone."""
    p.key(f0, alpha=1.0).key(f1, alpha=0.0)


def sway(p, f0, f1):
    """Bobbing on his jets: up and down 12 px a round, the legs swaying
    and the chest breathing."""
    def lay(f, pose):
        ph = 2 * math.pi * (f - f0) / (f1 - f0)
        pose['ground'] -= 12 * math.sin(ph)
        pose['rise'] += 0.6 * (1 - math.cos(2 * ph))
        pose['hip_n'] += 5 * math.sin(ph + 0.8)
        pose['kn_n'] += 6 * math.sin(ph + 1.6)
        pose['hip_f'] += 5 * math.sin(ph + 2.2)
        pose['kn_f'] += 5 * math.sin(ph + 3.0)
        pose['turn'] += 2 * math.sin(ph + 0.4)
    return p.drive(f0, f1, lay)


def idle():
    p = pilot()
    sway(p, 1, IDLE)
    p.key(30, neck=-8.0).key(60, neck=2.0).key(90, neck=-4.0).key(IDLE, neck=-2.0)
    pack(p, IDLE)
    still_zone(p, 1, IDLE)
    still_zone_over(p, 1, IDLE, 'h2', 'target_zone_accident', 'torso', TANKS)
    return p.clip(IDLE, sounds=[dict(frame=1, file='JetPack_Idle.mp3', loops=100)],
                  note="The jetpack man bobs over the water on his jets, legs swaying; the jets' roar on the timeline. "
                       'The kill zone keeps still over his body and head, the accident zone over his tanks.')


def alert():
    p = pilot()

    def fly(f, pose):
        t = max(0, f - 6)
        pose['x'] += 10 * t
        pose['ground'] += -3 * t - 0.02 * t * t + (-4 * math.sin(math.pi * f / 6) if f <= 6 else 0)
        pose['turn'] += min(14.0, t * 1.5)
        pose['hip_n'] -= min(30.0, t * 3)
        pose['hip_f'] -= min(26.0, t * 3)
    p.drive(1, ALERT, fly)
    p.key(1, neck=-2.0).key(5, ease='out', neck=-14.0).key(20, neck=-4.0)
    pack(p, ALERT)
    moving_zone(p, 1, ALERT)
    p.zone('h2', 'target_zone_accident', 1, ALERT, on='torso', box=TANKS)
    return p.clip(ALERT, note='He starts and shoots off up and away to the right; his zones go with him.')


def death():
    p = pilot()
    drop = 160.0
    fall_at = 40  # he meets the water

    def fall(f, pose):
        t = min(1.0, (f - 1) / (fall_at - 1))
        tumble(pose, -30 * t, -CENTRE + drop * t * t, -6 - 120 * t ** 1.5)
    p.drive(1, DEATH, fall)
    p.key(2, neck=-2.0).key(8, ease='out', neck=-20.0, hip_n=40.0, kn_n=60.0, hip_f=30.0, kn_f=50.0)
    p.key(fall_at - 6, eyes=1.0).key(fall_at - 3, eyes=0.12)
    p.blink_every = 0
    under(p, fall_at - 2, fall_at + 8)
    cold_after(p, 3, DEATH)
    p.hold('target_damage', 3, DEATH, hand='torso', dx=2, dy=-22, name='damage')
    p.zone('h2', 'target_zone_accident', 1, DEATH, on='torso', box=TANKS)
    kids = p.children(DEATH)
    kids.append(splash_child(len(kids) + 1, fall_at - 2, -30, drop - 4))
    return clip(DEATH, kids, note='Shot, his jets cut out; he tips back, drops into the water and goes under with a '
                                  'splash.')


def crash():
    p = pilot()
    water = 190.0
    dive = 372

    def path(f):
        """(x, y, turn) of his middle: a lurch, a loop, a wobble, a dive."""
        if f <= 40:
            u = (f - 1) / 39
            return 24 * u, -CENTRE - 30 * math.sin(math.pi * u), 35 * math.sin(3 * math.pi * u)
        if f <= 190:
            th = 2 * math.pi * (f - 40) / 150
            rise = -70 + 70 * math.cos(th) - 30 * (1 - (f - 40) / 150)
            return 24 + 70 * math.sin(th), -CENTRE + rise, -math.degrees(th)
        if f <= 330:
            u = (f - 190) / 140
            return 24 + 180 * u, -CENTRE + 60 * u * u, 28 * math.sin(7 * math.pi * u)
        u = min(1.0, (f - 330) / (dive - 330))
        return 204 + 40 * u, -CENTRE + 60 + (water - 60) * u * u, 150 * u * u
    p.drive(1, CRASH, lambda f, pose: tumble(pose, *path(f)))
    # Upright on the first frame, where the clip's script shrinks the kill
    # zone to his head's size.
    p.key(1, torso=0.0).key(10, torso=HOVER['torso'])
    p.key(1, neck=-2.0).key(6, ease='out', neck=-16.0, hip_n=36.0, kn_n=50.0).key(40, neck=-6.0, hip_n=20.0, kn_n=30.0)
    p.key(330, hip_n=20.0, kn_n=30.0).key(360, hip_n=-10.0, kn_n=10.0, hip_f=-8.0, kn_f=6.0)
    under(p, dive - 2, dive + 10)
    pack(p, CRASH)
    moving_zone(p, 1, CRASH)
    p.zone('h2', 'target_zone_accident', 1, CRASH, on='torso', box=TANKS)
    kids = p.children(CRASH)

    def smoke_track(f):
        """The smoke where the tanks are, upright, fading as he goes under."""
        m = dict(p.joints(f)[0])['torso']
        x, y = m[0] * -18 + m[2] * -10 + m[4], m[1] * -18 + m[3] * -10 + m[5]
        return film.xf(x, y), 1.0 if f < dive else max(0.0, 1 - (f - dive) / 30)
    # The smoke behind him, under all his parts.
    kids = [film.child(1, 'target_jetpack_smoke', 1, CRASH, smoke_track, name='smoke', scale_hint=4.0)] + \
        [dict(c, depth=c['depth'] + 1) for c in kids]
    x, y, _ = path(dive)
    kids.append(splash_child(len(kids) + 1, dive - 2, x, water - 4))
    return clip(CRASH, kids, sounds=[dict(frame=1, file='JetPack_Death.mp3')],
                note='The jetpack hit: smoke pours out of the tanks; he lurches, loops the loop, wobbles down and '
                     'dives into the water, where he goes under with a splash.')


def symbols():
    out = look_symbols(LOOK, 'The jetpack man')
    out['target_jetpack_pack'] = dict(pack_symbol([22, 26, 20, 25]), _note='His pack roaring: the two tanks on his '
                                      'back in his torso\'s space, the control arms to his grips, the jets flickering.')
    out['target_jetpack_pack_cold'] = dict(pack_symbol(None), _note='His pack with its jets out.')
    out['target_jetpack_helmet'] = shape_symbol(helmet(), 'His flying helmet, its centre at 0, 0.')
    out['target_jetpack_smoke'] = dict(smoke(), _note='Smoke pouring from the hit tanks, looping.')
    out['target_jetpack_idle_629'] = idle()
    out['target_jetpack_alert_632'] = alert()
    out['target_jetpack_death_635'] = death()
    out['target_jetpack_jetpackhit_633'] = crash()
    out['target_jetpack_all'] = container(
        ['target_jetpack_idle_629', 'target_jetpack_alert_632', 'target_jetpack_death_635',
         'target_jetpack_jetpackhit_633'], {1: 'idle', 2: 'react', 3: 'death', 4: 'death2'})
    return out


if __name__ == '__main__':
    write(symbols())
