"""What the people of the story scenes share: each of them is drawn by a
module of this folder (artist.py, woodworker.py, ...) with the jointed
figure (tools/storyart/figure.py), whose `symbols()` gives his part symbols,
props, state clips and container. tools/storyart/casts.py gathers them all
into assets/movie/casts_story.json; a module run on its own writes only its
own symbols there, in their places:
    python3 tools/actorart/artist.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'storyart'))
from figure import LIE, LIGHT, TORSO, clip, ell, film, patch_library, poly  # noqa: E402

CASTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'movie', 'casts_story.json')

# The head over the torso's joint, as far as its drawing reaches: a drawn
# head's crown is 36 px over the neck, the game's head 33 px.
CROWN = 37.0
SPLASH = 22  # a splash's frames


def container(states, labels, extra=(), note=None):
    """An actor's container: the state clip `states[i]` under the name `s`
    on frame i + 1, the frames labelled by `labels` ({frame: label}), then
    the `extra` children (a table, a machine)."""
    children = [dict(depth=1, symbol=s, name='s', **{'from': i + 1, 'to': i + 1}) for i, s in enumerate(states)]
    return clip(len(states), children + list(extra), labels={str(k): v for k, v in labels.items()}, note=note)


def body_box(look):
    """The box (x, y, w, h) in the torso's space that covers the torso and
    the head over it: where a kill zone that moves with the body lies."""
    x0 = -15.0 if look.view == 'front' else -13.0
    top = -TORSO - CROWN
    return (x0, top, -2 * x0 + (0 if look.view == 'front' else 3), 6 - top)


def still_zone(p, f0, f1, name='h', symbol='target_zone_body', parts=('torso', 'head')):
    """A kill zone that keeps still over all that `parts` cover from f0 to
    f1 (a shot aims at one place while the person moves)."""
    return p.zone(name, symbol, f0, f1, on=None, box=p.cover(list(parts), f0, f1))


def still_zone_over(p, f0, f1, name, symbol, part, box):
    """A zone that keeps still over all that the box (x, y, w, h) in the
    space of the figure's part `part` covers from f0 to f1 (a prop the part
    carries, such as a pack on the back)."""
    x, y, w, h = box
    xs, ys = [], []
    for f in range(f0, f1 + 1):
        m = dict(p.joints(f)[0])[part]
        for (cx, cy) in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)):
            xs.append(m[0] * cx + m[2] * cy + m[4])
            ys.append(m[1] * cx + m[3] * cy + m[5])
    x0, y0 = min(xs), min(ys)
    return p.zone(name, symbol, f0, f1, on=None,
                  box=(round(x0, 2), round(y0, 2), round(max(xs) - x0, 2), round(max(ys) - y0, 2)))


def moving_zone(p, f0, f1, name='h'):
    """A kill zone over the torso and head that goes where the body goes
    (a person running off)."""
    return p.zone(name, 'target_zone_body', f0, f1, on='torso', box=body_box(p.look))


def restack(children, name, before):
    """The clip's children with the one named `name` moved to just under the
    first child of the symbol `before` (a guitar on its strap between the
    body and the strumming arm), the depths renumbered."""
    moved = next(c for c in children if c.get('name') == name)
    rest = [c for c in children if c is not moved]
    at = next(i for i, c in enumerate(rest) if c['symbol'] == before)
    return [dict(c, depth=i + 1) for i, c in enumerate(rest[:at] + [moved] + rest[at:])]


def upright(p, f=1, side='n'):
    """The turn that keeps a prop in the hand of `side` upright in the pose
    of frame f."""
    return -film.decompose(p.hand(f, side))[2]


def tumble(pose, x, y, turn, centre=62.0):
    """Puts a person's middle, `centre` over his feet, at x, y, the whole
    figure turned by `turn` about it (a man thrown or tumbling in the air;
    the figure itself turns about its feet)."""
    a = math.radians(turn)
    pose.update(x=x - centre * math.sin(a), ground=y + centre * math.cos(a), turn=turn)


def lands(p, f, side=-1):
    """A person thrown through the air comes to lie on his back (`side`
    -1, his limbs turned as a fall back turns them) at frame f, his eyes
    shut."""
    lie = dict(LIE)
    for k in ('hip_n', 'hip_f', 'sh_n', 'sh_f'):
        lie[k] *= side
    p.pose_to(f, lie, ease='in')
    p.blink_every = 0
    p.key(f - 3, eyes=1.0).key(f, eyes=0.12)


def splash_symbol():
    """A splash where someone goes under: a burst of spray, then a ring
    spreading on the water."""
    art = []
    for f in range(1, SPLASH + 1):
        t = f / SPLASH
        h = 50 * math.sin(math.pi * min(1.0, t * 1.6))
        r = 14 + 46 * t
        shapes = [ell(-r, -r * 0.2, 2 * r, r * 0.4, 'none', stroke=LIGHT, strokeWidth=2.5, strokeAlpha=round(1 - t, 2))]
        if h > 1:
            shapes += [poly([-18, 0, -8, -h, 0, -h * 0.6, 8, -h, 18, 0], LIGHT, alpha=round(0.9 - 0.5 * t, 2)),
                       ell(-24, -h * 0.8, 6, 6, LIGHT, alpha=0.8), ell(18, -h * 0.7, 6, 6, LIGHT, alpha=0.8)]
        art.append({'from': f, 'to': f, 'shapes': shapes})
    return dict(frames=SPLASH, art=art, _note='Spray where someone goes under, then a ring spreading on the water '
                                              '(shown once: its child ends with it).')


def splash_child(depth, f, x, y):
    """The splash at x, y of a clip from frame f, for its own length."""
    return dict(depth=depth, symbol='story_splash', name='splash', x=round(x, 2), y=round(y, 2),
                **{'from': f, 'to': f + SPLASH - 1})


def shared_symbols():
    """The symbols the casts share (written once, by casts.py)."""
    return {'story_splash': splash_symbol()}


def write(symbols):
    """Writes `symbols` into casts_story.json, each in its place."""
    patch_library(CASTS, symbols)
