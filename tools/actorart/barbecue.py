"""The chef and his friend at the barbecue, drawn with the jointed figure.
The chef, in his white jacket, apron and toque, stands left of the grill
(the scene's `bbq`) turning the sausages with long tongs, the gas bottle
between him and the grill; his friend, in a green shirt and jeans with a
beer, stands at the grill's other side facing him. Run from the repository
root (casts.py runs it too):
    python3 tools/actorart/barbecue.py

The chef's clips (he faces right):
- target_bbqchef_idle_553 (150 frames, loops): he reaches over with the
  tongs and turns the sausages, breathing; his kill zone `h` keeps still
  over his body and head, and the accident zone `h2` lies on the gas
  bottle, as before;
- target_bbqchef_alert_556 (82): he starts, drops the tongs and runs off to
  the left, the kill zone going with him;
- target_bbqchef_death_557 (114): he falls back, lying from frame 24;
- target_bbqchef_explode_559 (77): the blast throws him back through the
  air; he lands on his back at frame 22.
The friend's clips (he faces left, towards the grill):
- target_bbqfriend_idle_561 (150 frames, loops): he talks, waving his free
  hand, and now and then drinks; his kill zone keeps still over him;
- target_bbqfriend_alert_563 (140): he starts, grabs a steak off the grill
  and runs off to the right with it and his beer, the kill zone going with
  him;
- target_bbqfriend_death_564 (137): he falls back, lying from frame 24;
- target_bbqfriend_explode_565 (82): the blast throws him back to the right;
  he lands on his back at frame 22.
"""
from storycast import container, lands, moving_zone, still_zone, tumble, upright, write
from figure import (AMBER, DANGER, DENIM, LIGHT, METAL, METAL_DARK, SKIN, Person, ell, film, line,  # noqa: E402
                    look_symbols, mission_look, poly, rect, rrect, shape_symbol)

BUTTONS = [ell(x, y, 2.4, 2.4, '#c9d0d6') for x in (-2, 6) for y in (-38, -30, -22)]
APRON = [poly([-9, -24, 13, -24, 15, 6, -11, 6], '#e8e4da'), line([-9, -24, -10, -40], '#e8e4da', 1.4),
         line([13, -24, 14, -40], '#e8e4da', 1.4), rect(-12, -20, 28, 2, DANGER)]
CHEF = mission_look('bbqchef', SKIN[0], '#3a2a20', LIGHT, '#46525e', extras=BUTTONS + APRON, mustache=True,
                    shoes='#2b2b2b')
COLLAR = [poly([-6, -44, 8, -44, 4, -36, 1, -40, -2, -36], AMBER), rect(-12, -44, 27, 3, AMBER)]
FRIEND = mission_look('bbqfriend', SKIN[1], '#1a1a1a', '#3e5c45', DENIM, extras=COLLAR, hair_style='curly',
                      beard=True, shoes='#6b4e3a')

CHEF_IDLE, CHEF_ALERT, CHEF_DEATH, CHEF_BLAST = 150, 82, 114, 77
FRIEND_IDLE, FRIEND_ALERT, FRIEND_DEATH, FRIEND_BLAST = 150, 140, 137, 82
LYING = 24
LANDS = 22  # thrown by the blast, he lands on this frame
CHEF_AT = 28.0  # the chef stands this far right of his registration point, nearer the grill
GRILL = (45.0, -25.0)  # the chef's torso space: his hand over the grill, the tongs on from there
GRILL_REST = (GRILL[0] - 4, GRILL[1] + 2)  # his hand back a little between turns
GAS = dict(dx=70, dy=-24, scale=(0.8, 1.2))  # the accident zone on the gas bottle
DRINK_REST = (12.0, -20.0)  # the friend's torso space: his beer before his chest
SIP = (8.0, -46.0)  # at his mouth


def chef():
    p = Person(CHEF, x=CHEF_AT, torso=6.0, neck=10.0)
    p.key(1, **p.reach('n', *GRILL_REST), **p.reach('f', 4.0, -16.0))
    return p



def friend():
    p = Person(FRIEND, facing=-1, neck=-2.0)
    p.key(1, **p.reach('n', *DRINK_REST), **p.reach('f', 2.0, -2.0))
    return p



def tongs():
    """Barbecue tongs held at 0, 0, reaching on along +y."""
    return [line([0, -3, -1.2, 34], METAL, 1.6), line([0, -3, 1.6, 34], METAL, 1.6), rect(-1.6, -4, 3.2, 9, '#2b2b2b'),
            line([-1.2, 34, -2.4, 38], METAL_DARK, 1.4), line([1.6, 34, 2.8, 38], METAL_DARK, 1.4)]


def toque():
    """A chef's toque, its band at 0, 0."""
    return [rect(-10, -6, 20, 7, LIGHT), ell(-13, -22, 14, 18, LIGHT), ell(-4, -26, 14, 20, LIGHT),
            ell(3, -21, 12, 16, LIGHT), line([-10, -1, 10, -1], '#d8d4c6', 1.2)]


def beer():
    """A beer bottle held at 0, 0, upright."""
    return [rrect(-3, -8, 6, 14, 2, '#8a5a1a'), rect(-1.4, -14, 2.8, 7, '#8a5a1a'), rect(-3, -4, 6, 5, AMBER),
            rect(-1.6, -15, 3.2, 2, METAL)]


def steak():
    """A steak held at its bone at 0, 0."""
    return [ell(-2, -6, 20, 13, '#8a3a2a'), ell(2, -4, 12, 8, '#a84a36'), line([-4, 0, 2, 0], LIGHT, 2.4)]


def thrown(p, frames, way):
    """The blast throws him back (way -1: to the left, 1: to the right):
    up through the air, his limbs flung, and down on his back at LANDS,
    a bounce, then still."""
    back = way * p.channel('facing', 1)
    path = film.keyed([(1, (p.channel('x', 1), -62.0, 0.0)), (6, (p.channel('x', 1) + 40 * way, -112.0, 30.0 * way)),
                       (14, (p.channel('x', 1) + 115 * way, -124.0, 80.0 * way), 'in'),
                       (LANDS, (p.channel('x', 1) + 178 * way, -13.5, 90.0 * way)),
                       (LANDS + 2, (p.channel('x', 1) + 180 * way, -18.0, 84.0 * way)),
                       (LANDS + 4, (p.channel('x', 1) + 181 * way, -13.5, 90.0 * way))])
    p.drive(1, frames, lambda f, pose: tumble(pose, *path(f)))
    flung = dict(sh_n=150.0, el_n=40.0, sh_f=130.0, el_f=50.0, hip_n=30.0, kn_n=50.0, hip_f=-10.0, kn_f=40.0,
                 neck=-20.0, torso=-10.0)
    p.pose_to(6, flung, ease='out')
    lands(p, LANDS, back)
    p.hold('target_damage', LANDS - 2, frames, hand='torso', dx=2, dy=-22, name='damage')
    return p


def hold_tongs(p, frames, fly=None):
    p.hold('target_bbqchef_tongs', 1, frames, rot=12, name='tongs', fly=fly)
    p.hold('target_bbqchef_toque', 1, frames, hand='head', dx=0, dy=-33, rot=-6, name='chefhat')


def chef_idle():
    p = chef()
    # Over to the sausages, a turn of the tongs, back; three times.
    for f0 in (10, 60, 110):
        p.key(f0, **p.reach('n', *GRILL_REST))
        p.key(f0 + 10, **p.reach('n', GRILL[0], GRILL[1] + 4), torso=10.0)
        p.key(f0 + 16, **p.reach('n', GRILL[0] - 1, GRILL[1] - 3))
        p.key(f0 + 22, **p.reach('n', GRILL[0], GRILL[1] + 4))
        p.key(f0 + 34, **p.reach('n', *GRILL_REST), torso=6.0)
    p.idle(1, CHEF_IDLE, breaths=2, shifts=1, amount=0.6)
    hold_tongs(p, CHEF_IDLE)
    still_zone(p, 1, CHEF_IDLE)
    p.hold('target_zone_accident', 1, CHEF_IDLE, hand=None, name='h2', **GAS)
    return p.clip(CHEF_IDLE, note='The chef turns the sausages with his tongs; his accident zone is the gas bottle '
                                  'by the grill.')


def chef_alert():
    p = chef()
    p.escape(1, CHEF_ALERT, -420)
    hold_tongs(p, CHEF_ALERT, fly=(5, (CHEF_AT + 40, -3, 80), 12, 14))
    moving_zone(p, 1, CHEF_ALERT)
    return p.clip(CHEF_ALERT, note='He starts, drops his tongs and runs off to the left.')


def chef_death():
    p = chef()
    p.fall(1, LYING, side=-1, frames=CHEF_DEATH)
    hold_tongs(p, CHEF_DEATH, fly=(3, (CHEF_AT + 50, -3, 95), 14, 20))
    return p.clip(CHEF_DEATH, note='Shot, he falls back and lies on the lawn from frame %d.' % LYING)


def chef_blast():
    p = thrown(chef(), CHEF_BLAST, -1)
    hold_tongs(p, CHEF_BLAST, fly=(2, (CHEF_AT - 90, -3, 200), 20, 60))
    return p.clip(CHEF_BLAST, note='The blast throws him back through the air; he lands on his back at frame %d.'
                  % LANDS)


def hold_beer(p, frames, fly=None):
    p.hold('target_bbqfriend_beer', 1, frames, rot=upright(p), dx=0, dy=-1, name='beer', fly=fly)


def friend_idle():
    p = friend()
    # Talking: the free hand waves; twice a drink.
    for f, (x, y) in ((14, (14, -24)), (26, (18, -30)), (40, (8, -20)), (54, (16, -28)), (90, (12, -22)),
                      (104, (18, -30)), (120, (6, -16)), (FRIEND_IDLE, (2, -2))):
        p.key(f, **p.reach('f', x, y))
    for f0 in (62, 128):
        p.key(f0, **p.reach('n', *DRINK_REST), neck=-2.0)
        p.key(f0 + 8, **p.reach('n', *SIP), neck=-14.0)
        p.key(f0 + 14, **p.reach('n', *SIP), neck=-16.0)
        p.key(min(f0 + 22, FRIEND_IDLE), **p.reach('n', *DRINK_REST), neck=-2.0)
    p.talk(4, 58).talk(84, 124, seed=2)
    p.idle(1, FRIEND_IDLE, breaths=2, shifts=1)
    hold_beer(p, FRIEND_IDLE)
    still_zone(p, 1, FRIEND_IDLE)
    return p.clip(FRIEND_IDLE, note='The friend talks with the chef over the grill, waving his free hand, and now and '
                                    'then drinks his beer.')


def friend_alert():
    p = friend()
    # He reaches over the grill for a steak, then turns and runs.
    p.key(6, **p.reach('f', 2.0, -2.0)).key(16, ease='out', torso=12.0, **p.reach('f', 40.0, -30.0))
    p.key(22, torso=4.0, **p.reach('f', 14.0, -24.0))
    p.escape(22, FRIEND_ALERT, 460)
    hold_beer(p, FRIEND_ALERT)
    p.hold('target_bbqfriend_steak', 16, FRIEND_ALERT, hand='f', rot=-60, name='meat')
    moving_zone(p, 1, FRIEND_ALERT)
    return p.clip(FRIEND_ALERT, note='He starts, grabs a steak off the grill and runs off to the right with it.')


def friend_death():
    p = friend()
    p.fall(1, LYING, side=-1, frames=FRIEND_DEATH)
    hold_beer(p, FRIEND_DEATH, fly=(3, (-40, -3, -100), 14, 20))
    return p.clip(FRIEND_DEATH, note='Shot, he falls back and lies on the lawn from frame %d; his beer flies.' % LYING)


def friend_blast():
    p = thrown(friend(), FRIEND_BLAST, 1)
    hold_beer(p, FRIEND_BLAST, fly=(2, (150, -3, 240), 20, 60))
    return p.clip(FRIEND_BLAST, note='Caught by the blast beside the grill, he is thrown back to the right and lands '
                                     'on his back at frame %d.' % LANDS)


def symbols():
    out = look_symbols(CHEF, 'The chef')
    out.update(look_symbols(FRIEND, "The chef's friend"))
    out['target_bbqchef_tongs'] = shape_symbol(tongs(), "The chef's tongs, held at 0, 0.")
    out['target_bbqchef_toque'] = shape_symbol(toque(), "The chef's toque, its band at 0, 0.")
    out['target_bbqfriend_beer'] = shape_symbol(beer(), "The friend's beer, held at 0, 0.")
    out['target_bbqfriend_steak'] = shape_symbol(steak(), 'The steak he grabs, held by its bone at 0, 0.')
    out['target_bbqchef_idle_553'] = chef_idle()
    out['target_bbqchef_alert_556'] = chef_alert()
    out['target_bbqchef_death_557'] = chef_death()
    out['target_bbqchef_explode_559'] = chef_blast()
    out['target_bbqfriend_idle_561'] = friend_idle()
    out['target_bbqfriend_alert_563'] = friend_alert()
    out['target_bbqfriend_death_564'] = friend_death()
    out['target_bbqfriend_explode_565'] = friend_blast()
    labels = {1: 'idle', 2: 'react', 3: 'death', 4: 'death2'}
    out['target_bbqchef_all'] = container(['target_bbqchef_idle_553', 'target_bbqchef_alert_556',
                                           'target_bbqchef_death_557', 'target_bbqchef_explode_559'], labels)
    out['target_bbqfriend_all'] = container(['target_bbqfriend_idle_561', 'target_bbqfriend_alert_563',
                                             'target_bbqfriend_death_564', 'target_bbqfriend_explode_565'], labels)
    return out


if __name__ == '__main__':
    write(symbols())
