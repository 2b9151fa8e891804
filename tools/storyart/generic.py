"""Draws the guards' crouching clips in assets/movie/actors.json.
Run from the repository root after casts.py:
    python3 tools/storyart/generic.py
Only those symbols change; the rest of the file is written back as it was.
"""
import json
import os
import sys
sys.path.insert(0, os.path.dirname(__file__))
import casts  # noqa: E402

ACTORS = 'assets/movie/actors.json'
# A crouching figure is about 0.7 of a standing one: its head, looks and
# weapon sit that much lower about the feet.
CROUCH = 0.7


def crouch_art(symbol, from_frame):
    """The clip's art: standing before `from_frame`, on one knee after."""
    standing = [a for a in symbol['art'] if a.get('from', 1) < from_frame]
    for a in standing:
        a['to'] = min(a.get('to', symbol['frames']), from_frame - 1)
    symbol['art'] = standing + [{'from': from_frame, 'to': symbol['frames'], 'shapes': casts.CROUCH_ART}]


def crouch_fall(symbol):
    """A death that starts on one knee: the kneeling body, and the parts
    above it brought down to the kneeling height at every keyframe."""
    for child in symbol['children']:
        if child['name'] == 'body':
            child['symbol'] = 'story_body_guard_crouch'
            continue
        if child['name'] == 'damage':
            continue
        for k in [child] + child.get('keyframes', []):
            for axis in ('x', 'y'):
                if axis in k:
                    k[axis] = round(k[axis] * CROUCH, 2)


def main():
    with open(ACTORS) as f:
        library = json.load(f)
    symbols = library['symbols']
    for name in ('target_guard_rifle_shootcrouch_front_511', 'target_guard_rifle_shootcrouch_side_504'):
        if not any(layer.get('shapes') == casts.CROUCH_ART for layer in symbols[name]['art']):
            crouch_art(symbols[name], 12)
    for name in ('target_guard_rifle_deathcrouch_516', 'target_guard_rifle_deathcrouch_front_517'):
        body = next(c for c in symbols[name]['children'] if c['name'] == 'body')
        if body['symbol'] != 'story_body_guard_crouch':
            crouch_fall(symbols[name])
    with open(ACTORS, 'w') as f:
        json.dump(library, f, indent=1)
        f.write('\n')


if __name__ == '__main__':
    main()
