"""The eating contest, drawn with the jointed figure: three contestants in
white T-shirts and red bibs standing behind the contest table, facing the
crowd, each with the game's head and face under the hat of his name (his
container turns the hat `hats_all_601` to its own instance name), a hot dog
in hand; and the host beside them, in a dark suit and a red bow tie, a
microphone in his hand, its empty stand at his side. Run from the
repository root (casts.py runs it too):
    python3 tools/actorart/eating.py

A contestant's clips (one set for all three):
- target_eatingcontestant_idle_600 (405 frames; its script starts it at a
  random frame and loops it from 405 to 223): he takes a hot dog from his
  plate and crams it in, bite after bite, and takes the next, on a round
  that fits four times into the loop, so it loops without a jump; his kill
  zone `h` keeps still over his body and head;
- target_eatingcontestant_alert_603 (49; it too starts at a random frame):
  he starts, drops his hot dog and runs off to the left, the kill zone going
  with him;
- target_eatingcontestant_death_604 (168): he falls back behind the table,
  lying from frame 24.
The host's clips (he faces right, towards the table):
- target_host_idle_614 (495 frames; its script loops it from 495 to 213):
  he calls the contest into his microphone, gesturing with his free hand,
  on a round that fits three times into the loop; his kill zone keeps
  still over him, the accident zone `h2` lies on the microphone stand;
- target_host_alert_617 (46): he starts, looks round and stays there;
- target_host_death_618 (101, also his "death2"): he falls back, lying from
  frame 24, the microphone flying.
"""
import math

from storycast import container, moving_zone, still_zone, upright, write
from figure import (AMBER, DANGER, DARK, LIGHT, METAL, METAL_DARK, MISSION_NAMES, SKIN, Look, Person, ell,  # noqa: E402
                    line, look_symbols, mission_look, poly, rect, rrect, shape_symbol)


class ContestantLook(Look):
    """A contestant's look: the game's head and face, and the contest's hat
    of his name instead of the game's hats."""

    def part_symbol(self, part):
        return 'hats_all_601' if part == 'hat' else super().part_symbol(part)


BIB = [poly([-9, -44, 9, -44, 12, -16, 0, -12, -12, -16], LIGHT), poly([-9, -44, 9, -44, 11, -18, 0, -14, -11, -18],
                                                                      DANGER, alpha=0.85),
       ell(-5, -34, 5, 4, AMBER, alpha=0.9), ell(2, -26, 4, 3, '#8a3a2a', alpha=0.8)]
CONTESTANT = ContestantLook('eatingcontestant', SKIN[0], '#3a2a20', LIGHT, '#46525e', prefix='target', view='front',
                            head='looks', names=MISSION_NAMES, extras=BIB)
BOW = [poly([-5, -44, 0, -42, 5, -44, 5, -40, 0, -42, -5, -40], DANGER), rect(-1, -43, 2, 2, '#b2362b')]
HOST = mission_look('host', SKIN[0], '#1a1a1a', '#2e3b4a', '#2e3b4a', extras=BOW, shirt=LIGHT, shoes=DARK)

EAT_IDLE, EAT_ALERT, EAT_DEATH = 405, 49, 168
HOST_IDLE, HOST_ALERT, HOST_DEATH = 495, 46, 101
LOOP_FROM = 223  # the contestant's idle loops from 405 back here
HOST_LOOP_FROM = 213
LYING = 24
PLATE = (6.0, -6.0)  # a contestant's torso space: his near hand down at his plate
MOUTH = (-2.0, -48.0)  # and at his mouth
CHEST = (10.0, -30.0)  # between bites
STAND_X = 34  # the host's microphone stand
HOST_MIC = (10.0, -46.0)  # the host's torso space: the microphone at his mouth


def contestant():
    p = Person(CONTESTANT)
    p.key(1, **p.reach('n', *CHEST, bend=-1), **p.reach('f', -8.0, -26.0, bend=1))
    return p


def hotdog():
    """A hot dog in its bun, held at 0, 0."""
    return [rrect(-9, -3, 18, 7, 3.5, '#d9a45a'), rrect(-10, -2, 20, 4, 2, '#a8442e'),
            line([-7, -1, -3, 0, 1, -1, 5, 0, 8, -1], AMBER, 1)]


def eat(f, pose, p):
    """The eating round at frame f: down to the plate, up to the mouth,
    three bites, and again; four rounds to the loop."""
    period = (EAT_IDLE - LOOP_FROM + 1) / 4.0
    u = ((f - LOOP_FROM) / period) % 1.0
    # Where the hand is on the round: plate, chest, mouth, chest, mouth ...
    points = [(0.0, PLATE), (0.14, CHEST), (0.26, MOUTH), (0.36, CHEST), (0.48, MOUTH), (0.58, CHEST), (0.7, MOUTH),
              (0.84, CHEST), (1.0, PLATE)]
    for (u0, a), (u1, b) in zip(points, points[1:]):
        if u <= u1:
            t = (u - u0) / (u1 - u0)
            t = t * t * (3 - 2 * t)
            x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            break
    pose.update(p.reach('n', x, y, bend=-1))
    near_mouth = max(0.0, 1 - abs(y - MOUTH[1]) / 14)
    pose['neck'] += -6 * near_mouth + 8 * max(0.0, 1 - abs(y - PLATE[1]) / 20)
    pose['torso'] += 3 * math.sin(2 * math.pi * u)
    pose['rise'] += 1.2 * near_mouth


def eating_idle():
    p = contestant()
    p.drive(1, EAT_IDLE, lambda f, pose: eat(f, pose, p))
    p.hold('target_eatingcontestant_hotdog', 1, EAT_IDLE, rot=upright(p) - 90, name='hotdog')
    still_zone(p, 1, EAT_IDLE)
    return p.clip(EAT_IDLE, note='He crams hot dogs in, bite after bite, the next from his plate; frames 223 to 405 '
                                 'loop, on four rounds of his eating.')


def eating_alert():
    p = contestant()
    p.escape(1, EAT_ALERT, -300, start=6)
    p.hold('target_eatingcontestant_hotdog', 1, EAT_ALERT, rot=upright(p) - 90, name='hotdog',
           fly=(4, (30, -60, 200), 12, 20))
    moving_zone(p, 1, EAT_ALERT)
    return p.clip(EAT_ALERT, note='He starts, drops his hot dog and runs off to the left.')


def eating_death():
    p = contestant()
    p.fall(1, LYING, side=-1, frames=EAT_DEATH)
    p.hold('target_eatingcontestant_hotdog', 1, EAT_DEATH, rot=upright(p) - 90, name='hotdog',
           fly=(3, (40, -60, 180), 12, 20))
    return p.clip(EAT_DEATH, note='Shot, he falls back behind the table and lies there from frame %d.' % LYING)


def host():
    p = Person(HOST, neck=-4.0)
    p.key(1, **p.reach('n', *HOST_MIC), **p.reach('f', -6.0, 2.0))
    return p



def microphone():
    """A handheld microphone held at 0, 0, its head up."""
    return [rrect(-2, -2, 4, 14, 2, DARK), ell(-4, -9, 8, 9, METAL), ell(-3, -8, 6, 7, '#5a5f66'),
            rect(-2, 4, 4, 2, DANGER)]


def mic_stand():
    """The microphone's stand, empty, the floor at 0."""
    return [line([0, 0, 0, -70], METAL_DARK, 3), line([-14, 0, 14, 0], METAL_DARK, 3),
            line([0, -70, 6, -78], METAL_DARK, 2),
            ell(3, -82, 7, 6, '#2b2b2b')]


def hold_mic(p, frames, fly=None):
    p.hold('target_host_stand', 1, frames, hand=None, dx=STAND_X, below=True, name='stand')
    p.hold('target_host_mic', 1, frames, rot=upright(p) + 20, name='mic', fly=fly)


def host_idle():
    p = host()
    period = (HOST_IDLE - HOST_LOOP_FROM + 1) / 3.0

    def gesture(f, pose):
        u = 2 * math.pi * ((f - HOST_LOOP_FROM) / period % 1.0)
        pose.update(p.reach('f', 10 + 10 * math.sin(u) + 4 * math.sin(3 * u), -20 - 12 * max(0.0, math.sin(2 * u))))
        pose['neck'] += 4 * math.sin(u + 1.0)
        pose['torso'] += 2 * math.sin(u)
    p.drive(1, HOST_IDLE, gesture)
    for f0 in range(10, HOST_IDLE - 30, 60):
        p.talk(f0, f0 + 44, seed=f0 % 7)
    p.idle(1, HOST_IDLE, breaths=4, shifts=2, amount=0.7)
    hold_mic(p, HOST_IDLE)
    still_zone(p, 1, HOST_IDLE)
    accident(p, HOST_IDLE)
    return p.clip(HOST_IDLE, note='The host calls the contest into his microphone, gesturing; frames 213 to 495 '
                                  'loop, on three rounds of his gestures. His accident zone is the microphone '
                                  'stand.')


def accident(p, frames):
    p.hold('target_zone_accident', 1, frames, hand=None, dx=STAND_X, dy=-74, scale=(0.7, 0.6), name='h2')


def host_alert():
    p = host()
    p.alert(1, HOST_ALERT)
    hold_mic(p, HOST_ALERT)
    still_zone(p, 1, HOST_ALERT)
    accident(p, HOST_ALERT)
    return p.clip(HOST_ALERT, note='He starts at the shot, looks round and stays there.')


def host_death():
    p = host()
    p.fall(1, LYING, side=-1, frames=HOST_DEATH)
    hold_mic(p, HOST_DEATH, fly=(3, (40, -3, 90), 14, 24))
    accident(p, HOST_DEATH)
    return p.clip(HOST_DEATH, note='Shot, he falls back and lies there from frame %d; his microphone flies.' % LYING)


def symbols():
    out = look_symbols(CONTESTANT, 'An eating contestant')
    out.update(look_symbols(HOST, "The contest's host"))
    out['target_eatingcontestant_hotdog'] = shape_symbol(hotdog(), 'A hot dog in its bun, held at 0, 0.')
    out['target_host_mic'] = shape_symbol(microphone(), "The host's microphone, held at 0, 0.")
    out['target_host_stand'] = shape_symbol(mic_stand(), 'The empty microphone stand, the floor at 0.')
    out['target_eatingcontestant_idle_600'] = eating_idle()
    out['target_eatingcontestant_alert_603'] = eating_alert()
    out['target_eatingcontestant_death_604'] = eating_death()
    out['target_host_idle_614'] = host_idle()
    out['target_host_alert_617'] = host_alert()
    out['target_host_death_618'] = host_death()
    out['target_eatingcontestant_all'] = container(
        ['target_eatingcontestant_idle_600', 'target_eatingcontestant_alert_603', 'target_eatingcontestant_death_604'],
        {1: 'idle', 2: 'react', 3: 'death'})
    out['target_host_all'] = container(['target_host_idle_614', 'target_host_alert_617', 'target_host_death_618',
                                        'target_host_death_618'], {1: 'idle', 2: 'react', 3: 'death', 4: 'death2'})
    return out


if __name__ == '__main__':
    write(symbols())
