"""The party boat's two sleepers, drawn with the jointed figure: guests who
passed out on deck, lying on their backs in loud party shirts, a paper
party hat still on, an empty bottle by one of them. Run from the
repository root (casts.py runs it too):
    python3 tools/actorart/sleepers.py

Each sleeper's clips:
- target_passedout<n>_idle (160 frames, loops): asleep, the chest rising
  and falling, an arm twitching; the kill zone `h` lies still over the
  whole sleeping body;
- target_passedout<n>_react (30, loops): he half wakes, lifts his head,
  looks about and sinks back;
- his death (target_generic_death_passedout01_661, 53 frames, and ..._03_664,
  87): shot in his sleep, one jolt, then still. The party hat is the child
  `hat` of every clip.
"""
from storycast import container, write
from figure import (AMBER, DANGER, LIE, SKIN, Person, ell, line, look_symbols, mission_look, poly, rect,  # noqa: E402
                    shape_symbol)

SPOTS1 = [ell(-8, -38, 6, 6, DANGER), ell(4, -26, 6, 6, '#3e5c45'), ell(-6, -16, 6, 6, '#3b6fd9'),
          ell(6, -40, 5, 5, '#3b6fd9')]
SPOTS2 = [poly([-10, -36, -4, -40, 0, -34, -6, -30], '#4caf6a'), poly([4, -24, 10, -28, 12, -20, 6, -18], DANGER),
          poly([-8, -16, -2, -20, 0, -12], AMBER)]
SLEEPERS = {
    1: mission_look('passedout1', SKIN[0], '#6b4e3a', AMBER, '#8a6d4a', extras=SPOTS1, forearm=SKIN[0],
                    shoes='#5e3a24'),
    2: mission_look('passedout2', SKIN[1], '#1a1a1a', '#3b6fd9', '#46525e', extras=SPOTS2, forearm=SKIN[1],
                    hair_style='curly', beard=True, shoes=AMBER),
}
DEATHS = {1: ('target_generic_death_passedout01_661', 53), 2: ('target_generic_death_passedout03_664', 87)}
IDLE, REACT = 160, 30
# Lying on his back (lie() turns the limbs to his side), one arm flung out
# over his head, the other on his chest, a knee raised.
SPRAWL = dict(LIE, sh_n=150.0, el_n=-30.0, sh_f=20.0, el_f=-60.0, hip_n=12.0, kn_n=20.0, hip_f=6.0, kn_f=4.0)
# The zone's box in its own symbol (a flat ellipse).
LYING_ZONE = (-96.0, -30.0, 100.0, 30.0)


def sleeper(n):
    p = Person(SLEEPERS[n], blink_every=0)
    p.lie(1, side=-1, pose=SPRAWL)
    p.key(1, eyes=0.12)
    return p


def party_hat():
    """A paper party hat, its brim at 0, 0."""
    return [poly([-8, 0, 8, 0, 0, -20], '#3b6fd9'), line([-5, -6, 5, -6], AMBER, 1.4),
            line([-3, -12, 3, -12], AMBER, 1.4),
            ell(-3, -23, 6, 6, '#e8d9a8'), line([-8, 0, -9, 6], '#9a9a9a', 0.6)]


def bottle():
    """An empty bottle lying on the deck, the deck at 0."""
    return [poly([0, -5, 16, -6, 20, -4, 26, -4, 26, -2, 20, -2, 16, 0, 0, 0], '#3e5c45', alpha=0.85),
            rect(2, -4, 8, 3, AMBER)]


def props(p, n, frames):
    p.hold('story_sleeper_hat', 1, frames, hand='head', dx=-4, dy=-34, rot=-70, name='hat')
    if n == 2:
        p.hold('target_passedout2_bottle', 1, frames, hand=None, dx=-150, dy=0, below=True, name='bottle')


def lying_zone(p, frames):
    """The kill zone over the whole sleeping body, still."""
    x, y, w, h = p.cover(['torso', 'head', 'thigh_n', 'shin_n', 'thigh_f', 'shin_f'], 1, 1)
    zx, zy, zw, zh = LYING_ZONE
    sx, sy = w / zw, h / zh
    p.hold('story_zone_lying', 1, frames, hand=None, dx=round(x - zx * sx, 2), dy=round(y - zy * sy, 2),
           scale=(round(sx, 4), round(sy, 4)), name='h')


def idle(n):
    p = sleeper(n)
    # Snoring: the chest up and down four times; a twitch of the hand.
    for i, f in enumerate(range(1, IDLE + 1, IDLE // 8)):
        p.key(f, rise=0.0 if i % 2 == 0 else 2.2, mouth=0.0 if i % 2 == 0 else 0.5)
    p.key(IDLE, rise=0.0, mouth=0.0)
    p.key(96, el_f=-60.0).key(100, el_f=-76.0).key(106, el_f=-60.0)
    props(p, n, IDLE)
    lying_zone(p, IDLE)
    return p.clip(IDLE, note='Asleep on the deck, breathing.')


def react(n):
    p = sleeper(n)
    p.key(4, neck=4.0).key(10, ease='out', neck=-40.0, eyes=0.7).key(16, neck=-36.0, head_facing=1)
    p.key(18, head_facing=-1).key(22, head_facing=1).key(REACT, neck=4.0, eyes=0.12)
    props(p, n, REACT)
    lying_zone(p, REACT)
    return p.clip(REACT, note='He half wakes, lifts his head, looks about and sinks back.')


def death(n):
    name, frames = DEATHS[n]
    p = sleeper(n)
    p.key(2, ground=p.channel('ground', 1), el_n=-30.0).key(4, ease='out', ground=p.channel('ground', 1) - 8,
                                                            el_n=10.0, neck=-14.0)
    p.key(9, ground=p.channel('ground', 1), neck=4.0, el_n=-10.0)
    props(p, n, frames)
    p.hold('target_damage', 3, frames, hand='torso', dx=2, dy=-22, name='damage')
    return p.clip(frames, note='Shot in his sleep: one jolt, then still.')


def symbols():
    out = {}
    for n, look in SLEEPERS.items():
        out.update(look_symbols(look, 'A sleeper on the party boat'))
    out['story_sleeper_hat'] = shape_symbol(party_hat(), 'A party hat, its brim at 0, 0; a plain clip, not the looks '
                                                          'clip.')
    out['story_zone_lying'] = shape_symbol([ell(-96, -30, 100, 30, DANGER, alpha=0)],
                                           'Kill zone of a person lying down.')
    out['target_passedout2_bottle'] = shape_symbol(bottle(), 'An empty bottle on the deck.')
    for n in SLEEPERS:
        death_name = DEATHS[n][0]
        out['target_passedout%d_idle' % n] = idle(n)
        out['target_passedout%d_react' % n] = react(n)
        out[death_name] = death(n)
        out['target_passedout%d_all' % n] = container(
            ['target_passedout%d_idle' % n, 'target_passedout%d_react' % n, death_name],
            {1: 'idle', 2: 'react', 3: 'death'})
    return out


if __name__ == '__main__':
    write(symbols())
