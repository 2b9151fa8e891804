"""The couple at the fair's shooting stall, drawn with the jointed figure,
both with the game's head, face and hat (their containers dress them: her
brown ponytail and face, his spiky hair and worried face): the young man
aiming an air rifle at the cans on the stall's shelf, his girlfriend beside
him in a purple top and a denim skirt, cheering him on. Run from the
repository root (casts.py runs it too):
    python3 tools/actorart/carnival.py

Both face right, towards the stall. Her clips:
- target_carnivalgirl_idle_326 (260 frames; its script loops it from frame
  2): she watches, shifting her weight, now and then clapping; the kill
  zone `h`, which the game keeps on her head, starts there;
- target_carnivalgirl_escape_327 (93): she starts and runs off to the left;
- target_carnivalgirl_cheer_328 (71): she jumps and cheers twice, her arms
  up, and stands as she stood (the clip's script then sends her to
  "idle").
His clips:
- target_carnivalshooter_idle_319 (233 frames; looped from frame 2): he
  aims at the cans, swaying a little as he breathes; the kill zone starts
  on his head;
- target_carnivalshooter_escape_321 (99): he starts, drops the rifle and
  runs off to the left;
- target_carnivalshooter_shoot_323 (27): he fires, the rifle kicking, and
  aims again (the clip's script then sends him to "idle").
"""
from storycast import container, upright, write
from figure import (AMBER, BRASS, DARK, DENIM, LIGHT, METAL_DARK, SKIN, WOOD, WOOD_DARK, Person, clip,  # noqa: E402
                    ell, line, look_symbols, mission_look, poly, rect, shape_symbol)

GIRL = mission_look('carnivalgirl', SKIN[0], '#6b4e3a', '#c04dc9', SKIN[0], head='looks', skirt=DENIM,
                    forearm=SKIN[0], extras=[poly([-8, -44, 10, -44, 1, -36], '#a83fb0')], shoes=LIGHT)
SHOOTER = mission_look('carnivalshooter', SKIN[0], '#1a1a1a', '#3e5c45', DENIM, head='looks',
                       extras=[rect(-12, -22, 27, 3, '#2f4a37'), rect(2, -40, 8, 6, '#2f4a37')], shoes=DARK)

GIRL_IDLE, GIRL_ESCAPE, GIRL_CHEER = 260, 93, 71
SHOOTER_IDLE, SHOOTER_ESCAPE, SHOOTER_SHOOT = 233, 99, 27
AIM = -15.0  # the rifle's line, up from level, to the cans on the shelf
CHEEK = (13.0, -40.0)  # his torso space: his hand at the rifle's grip, by his cheek


def girl():
    p = Person(GIRL, neck=-4.0)
    p.key(1, **p.reach('n', 10.0, -20.0), **p.reach('f', 6.0, -18.0))
    return p


def shooter():
    p = Person(SHOOTER, torso=6.0, neck=4.0, hip_n=10.0, hip_f=-8.0)
    p.key(1, **p.reach('n', *CHEEK))
    return p


def rifle():
    """An air rifle held at its grip at 0, 0, the barrel along +x."""
    return [poly([-16, 1, -2, -2, -2, 4, -16, 7], WOOD), rect(-2, -2.5, 30, 5, WOOD_DARK),
            rect(26, -1.5, 30, 3, METAL_DARK),
            rect(6, -5, 14, 3, DARK), line([2, 2.5, 4, 8], METAL_DARK, 1.2)]


def flash():
    """The puff at the muzzle, the rifle's grip at 0, 0 (the muzzle 56 px
    along +x)."""
    return [poly([56, 0, 64, -4, 61, 0, 66, 4], AMBER), ell(55, -2, 5, 4, BRASS)]


def hold_rifle(p, frames, fly=None):
    p.hold('target_carnivalshooter_rifle', 1, frames, rot=upright(p) + AIM, name='rifle', fly=fly)
    p.grip(1, fly[0] if fly else frames, 'rifle', 26, 0)


def girl_idle():
    p = girl()
    for f0 in (70, 190):
        for i, f in enumerate(range(f0, f0 + 24, 4)):
            together = i % 2 == 0
            p.key(f, **p.reach('n', 14.0 if together else 16.0, -30.0),
                  **p.reach('f', 12.0 if together else 6.0, -30.0))
        p.key(f0 + 28, **p.reach('n', 10.0, -20.0), **p.reach('f', 6.0, -18.0))
    p.key(120, neck=4.0).key(140, neck=-4.0)
    p.idle(1, GIRL_IDLE, breaths=3, shifts=2)
    p.zone('h', 'target_zone_head', 1, GIRL_IDLE, on='head')
    return p.clip(GIRL_IDLE, note='She watches him shoot, shifting her weight and now and then clapping; the kill '
                                  'zone starts on her head.')


def girl_escape():
    p = girl()
    p.escape(1, GIRL_ESCAPE, -480)
    return p.clip(GIRL_ESCAPE, note='She starts and runs off to the left.')


def girl_cheer():
    p = girl()
    for f0 in (4, 30):
        p.key(f0, ground=0.0, **p.reach('n', 10.0, -20.0), **p.reach('f', 6.0, -18.0))
        p.key(f0 + 6, ease='out', ground=-14.0, sh_n=150.0, el_n=-30.0, sh_f=165.0, el_f=20.0, hip_n=20.0, kn_n=30.0,
              hip_f=10.0, kn_f=30.0)
        p.key(f0 + 12, ease='in', ground=0.0, hip_n=3.0, kn_n=3.0, hip_f=-2.0, kn_f=2.0)
        p.key(f0 + 18, sh_n=135.0, el_n=-20.0, sh_f=150.0)
    p.key(60, **p.reach('n', 10.0, -20.0), **p.reach('f', 6.0, -18.0)).key(GIRL_CHEER, neck=-4.0)
    return p.clip(GIRL_CHEER, note='She jumps and cheers twice and stands as she stood.')


def shooter_idle():
    p = shooter()
    p.key(60, neck=6.0).key(120, neck=3.0).key(180, neck=6.0).key(SHOOTER_IDLE, neck=4.0)
    p.idle(1, SHOOTER_IDLE, breaths=4, shifts=1, amount=0.6)
    hold_rifle(p, SHOOTER_IDLE)
    p.zone('h', 'target_zone_head', 1, SHOOTER_IDLE, on='head')
    return p.clip(SHOOTER_IDLE, note='He aims his air rifle at the cans, swaying a little as he breathes; the '
                                     'kill zone starts on his head.')


def shooter_escape():
    p = shooter()
    p.escape(1, SHOOTER_ESCAPE, -520)
    hold_rifle(p, SHOOTER_ESCAPE, fly=(5, (30, -3, 0), 12, 14))
    return p.clip(SHOOTER_ESCAPE, note='He starts, drops the rifle and runs off to the left.')


def shooter_shoot():
    p = shooter()
    p.key(2, torso=6.0, **p.reach('n', *CHEEK)).key(4, ease='out', torso=0.0, neck=-2.0,
                                                    **p.reach('n', CHEEK[0] - 2, CHEEK[1] - 1))
    p.key(14, torso=6.0, neck=4.0, **p.reach('n', *CHEEK))
    hold_rifle(p, SHOOTER_SHOOT)
    # The puff at the muzzle, 56 px along the rifle from his hand, as he fires.
    p.hold('target_carnivalshooter_flash', 2, 3, rot=upright(p) + AIM, dx=0, dy=0, name='flash')
    kids = p.children(SHOOTER_SHOOT)
    return clip(SHOOTER_SHOOT, kids, note='He fires at the next can, the rifle kicking, and aims again.')


def symbols():
    out = look_symbols(GIRL, 'The girl at the shooting stall')
    out.update(look_symbols(SHOOTER, 'The young man at the shooting stall'))
    out['target_carnivalshooter_rifle'] = shape_symbol(rifle(), 'His air rifle, held at its grip at 0, 0.')
    out['target_carnivalshooter_flash'] = shape_symbol(flash(), "The air rifle's puff at the muzzle.")
    out['target_carnivalgirl_idle_326'] = girl_idle()
    out['target_carnivalgirl_escape_327'] = girl_escape()
    out['target_carnivalgirl_cheer_328'] = girl_cheer()
    out['target_carnivalshooter_idle_319'] = shooter_idle()
    out['target_carnivalshooter_escape_321'] = shooter_escape()
    out['target_carnivalshooter_shoot_323'] = shooter_shoot()
    out['target_carnivalgirl_ALL_325'] = container(
        ['target_carnivalgirl_idle_326', 'target_carnivalgirl_idle_326', 'target_carnivalgirl_escape_327',
         'target_carnivalgirl_cheer_328', 'target_generic_death_stand001_329'],
        {2: 'idle', 3: 'react', 4: 'cheer', 5: 'death'})
    out['target_carnivalshooter_ALL_318'] = container(
        ['target_carnivalshooter_idle_319', 'target_carnivalshooter_idle_319', 'target_carnivalshooter_escape_321',
         'target_carnivalshooter_shoot_323', 'target_generic_death_stand003_324'],
        {2: 'idle', 3: 'react', 4: 'shoot', 5: 'death'})
    return out


if __name__ == '__main__':
    write(symbols())
