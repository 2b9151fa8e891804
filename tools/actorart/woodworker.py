"""The woodworker at his circular saw, drawn with the jointed figure: a man
in a flannel shirt and denim dungarees, with the game's head, face and hat
(the game dresses him in a trucker's cap and a white beard), his hands on
the plank he feeds through the saw before him (the scene's saw table, the
blade at his right). Run from the repository root (casts.py runs it too):
    python3 tools/actorart/woodworker.py

His clips (he faces right, towards the saw):
- target_buildersaw_idle_571 (334 frames; its script loops it from frame
  2): he leans over the plank, watches the blade and feeds the plank in
  with a push of both hands, draws back and pushes again; the saw sounds
  on the timeline, and the kill zone `h`, which the game keeps on his head,
  starts there;
- target_buildersaw_escape_572 (95): he starts and runs off to the left;
- target_buildersaw_death_573 (242): he falls back, lying from frame 24.
"""
from storycast import write, container
from figure import DENIM, SKIN, Person, line, look_symbols, mission_look, rect, rrect  # noqa: E402

FLANNEL = '#9a4a3a'
BIB = [rrect(-9, -30, 21, 31, 3, DENIM), line([-7, -29, -9, -44], DENIM, 3), line([10, -29, 11, -44], DENIM, 3),
       rect(-3, -25, 9, 7, '#2f3e55'), line([-9, -30, 12, -30], '#2f3e55', 0.8)]
LOOK = mission_look('woodworker', SKIN[0], '#e8e4da', FLANNEL, DENIM, head='looks', extras=BIB, shoes='#5e3a24')

IDLE, ESCAPE, DEATH = 334, 95, 242
LYING = 24
# Over the saw table: the body bent a little, the eyes on the blade.
LEANING = dict(torso=10.0, neck=12.0)
# Torso-space points on the plank where the near and far hands press, and
# how far a push feeds it on.
PLANK_N, PLANK_F = (22.0, -43.0), (14.0, -41.0)
PUSH = 7.0


def worker():
    p = Person(LOOK, **LEANING)
    hands(p, 1, 0.0)
    return p


def hands(p, f, fed, ease='io'):
    """Both hands on the plank, `fed` px further on than at rest."""
    p.key(f, ease=ease, **p.reach('n', PLANK_N[0] + fed, PLANK_N[1]), **p.reach('f', PLANK_F[0] + fed, PLANK_F[1]))


def idle():
    p = worker()
    # Push the plank on, let go and take it again further back, six times.
    period = (IDLE - 1) / 6.0
    for i in range(6):
        f0 = 1 + i * period
        hands(p, int(f0 + 4), 0.0)
        hands(p, int(f0 + period * 0.7), PUSH)
        hands(p, int(f0 + period * 0.85), PUSH * 0.3)
    hands(p, IDLE, 0.0)
    p.key(int(IDLE * 0.45), neck=16.0).key(int(IDLE * 0.55), neck=6.0).key(int(IDLE * 0.7), neck=12.0)
    p.idle(1, IDLE, breaths=5, shifts=2, amount=0.7)
    p.zone('h', 'target_zone_head', 1, IDLE, on='head')
    return p.clip(IDLE, sounds=[dict(frame=1, file='Woodworker_Saw.mp3', loops=100)],
                  note='The woodworker bends over his saw and feeds the plank through it, push after push; the saw '
                       'sounds on the timeline; the kill zone starts on his head.')


def escape():
    p = worker()
    p.escape(1, ESCAPE, -480)
    return p.clip(ESCAPE, note='He starts back from the saw and runs off to the left.')


def death():
    p = worker()
    p.fall(1, LYING, side=-1, frames=DEATH)
    return p.clip(DEATH, note='Shot, he falls back from the saw and lies there from frame %d.' % LYING)


def symbols():
    out = look_symbols(LOOK, 'The woodworker')
    out['target_buildersaw_idle_571'] = idle()
    out['target_buildersaw_escape_572'] = escape()
    out['target_buildersaw_death_573'] = death()
    out['target_circularsaw_all'] = container(
        ['target_buildersaw_idle_571', 'target_buildersaw_escape_572', 'target_buildersaw_death_573'],
        {1: 'idle', 2: 'react', 3: 'death'})
    return out


if __name__ == '__main__':
    write(symbols())
