"""The man on his balcony with his morning coffee, drawn with the jointed
figure: a man in a blue bathrobe over striped pyjamas and slippers, facing
the street, with the game's head, face and hat (the game dresses him with
a smiling moustache and no hat), a coffee cup in his near hand. Run from
the repository root (casts.py runs it too):
    python3 tools/actorart/balcony.py

His balcony is drawn for a larger man than the scene's placement makes
him, so his clips draw him at twice the house size: the railing comes to
his waist and his door stands over him.

His clips:
- target_balconycoffee_idle_540 (150 frames, loops): he breathes, looks
  out and now and then lifts the cup for a sip; the kill zone `h`, which
  the game keeps on his head, starts there;
- target_balconycoffee_escape_542 (74): he starts, turns and goes back in
  through the door behind him, the cup in his hand;
- target_balconycoffee_death_543 (111): he falls forward against the
  railing and down, lying from frame 24, the cup flying.
"""
from storycast import container, upright, write
from figure import (LIGHT, SKIN, STEEL, Person, ell, line, look_symbols, mission_look, poly, rect,  # noqa: E402
                    shape_symbol)

ROBE = STEEL
LAPELS = [poly([-9, -44, -2, -44, 2, -22, -3, -20], LIGHT), poly([9, -44, 2, -44, -2, -22, 3, -20], LIGHT),
          rect(-14, -14, 28, 4, '#5c7590'), line([8, -12, 11, -2], '#5c7590', 2.4), rect(5, -28, 7, 6, '#7d92a8')]
LOOK = mission_look('balconycoffee', SKIN[0], '#3a2a20', ROBE, '#c9d3dd', view='front', head='looks', extras=LAPELS,
                    skirt=ROBE, shoes='#6b4e3a')

IDLE, ESCAPE, DEATH = 150, 74, 111
LYING = 24
SIZE = 2.0  # his size in his clips, to the balcony's
HOLDING = (14.0, -32.0)  # torso space: the cup held before his chest
SIP = (4.0, -48.0)  # the cup at his mouth


def man():
    p = Person(LOOK, scale=SIZE)
    p.key(1, **p.reach('n', *HOLDING, bend=-1), sh_f=-6.0, el_f=8.0)
    return p


def cup():
    """A coffee cup held by its handle at 0, 0, the steam over it."""
    return [rect(1, -6, 9, 10, LIGHT), ell(1, -7.5, 9, 3, '#6b4e3a'), line([1, -3, -2, -2, -2, 1, 1, 2], LIGHT, 1.6),
            line([4, -10, 5, -13, 4, -16], LIGHT, 0.8, strokeAlpha=0.5)]


def hold_cup(p, frames, fly=None):
    p.hold('target_balconycoffee_cup', 1, frames, rot=upright(p), dx=-1, dy=0, name='cup', fly=fly)


def idle():
    p = man()
    for f0 in (30, 100):
        p.key(f0, **p.reach('n', *HOLDING, bend=-1), neck=0.0)
        p.key(f0 + 12, **p.reach('n', *SIP, bend=-1), neck=-8.0)
        p.key(f0 + 24, **p.reach('n', *SIP, bend=-1), neck=-10.0)
        p.key(f0 + 34, **p.reach('n', *HOLDING, bend=-1), neck=0.0)
    p.key(72, neck=3.0).key(86, neck=0.0)
    p.idle(1, IDLE, breaths=2, shifts=1)
    hold_cup(p, IDLE)
    p.zone('h', 'target_zone_head', 1, IDLE, on='head')
    return p.clip(IDLE, note='The man on his balcony breathes, looks out and now and then sips his coffee; the kill '
                             'zone starts on his head.')


def escape():
    p = man()
    # A start, then he turns to his door and steps in, out of the light.
    p.alert(1, 30, look_round=False)
    p.key(12, facing=-1).walk(14, 50, 0.0, -16.0, cycle=False)
    p.key(44, alpha=1.0).key(52, alpha=0.0)
    hold_cup(p, ESCAPE)
    return p.clip(ESCAPE, note='He starts, turns and goes back in through the door behind him.')


def death():
    p = man()
    p.fall(1, LYING, side=1, frames=DEATH)
    hold_cup(p, DEATH, fly=(3, (120, -2, 100), 14, 40))
    return p.clip(DEATH, note='Shot, he falls forward and lies on the balcony from frame %d; the cup flies.' % LYING)


def symbols():
    out = look_symbols(LOOK, 'The man on the balcony')
    out['target_balconycoffee_cup'] = shape_symbol(cup(), 'His coffee cup, held by its handle at 0, 0.')
    out['target_balconycoffee_idle_540'] = idle()
    out['target_balconycoffee_escape_542'] = escape()
    out['target_balconycoffee_death_543'] = death()
    out['target_balconycofee_all'] = container(
        ['target_balconycoffee_idle_540', 'target_balconycoffee_escape_542', 'target_balconycoffee_death_543'],
        {1: 'idle', 2: 'react', 3: 'death'})
    return out


if __name__ == '__main__':
    write(symbols())
