"""Points the generic person's idle holder at the posed idle bodies and draws
the coffee talk in assets/movie/actors.json.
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
POSED = {'idle1': 1, 'idle2': 2, 'idle3': 3, 'talking': 4, 'leanWall': 6, 'onPhone': 7, 'smartphone': 8,
         'smoking': 9, 'waiting': 10, 'standingnewspaper': 11, 'taichi': 14, 'spraying': 16, 'djIdle': 17,
         'golfIdle': 20, 'juggling': 15}


def main():
    with open(ACTORS) as f:
        library = json.load(f)
    symbols = library['symbols']
    holder = symbols['genericTarget_holder_idle_472']
    for child in holder['children']:
        for pose, frame in POSED.items():
            if child.get('from') == frame and child.get('name') == 's2':
                child['symbol'] = 'target_generic_idle_pose_' + pose.lower()
    coffee = symbols['target_generic_idle_talkingcoffee_485']
    coffee.pop('art', None)
    coffee['children'] = casts.GENERIC_COFFEE['children']
    with open(ACTORS, 'w') as f:
        json.dump(library, f, indent=1)
        f.write('\n')


if __name__ == '__main__':
    main()
