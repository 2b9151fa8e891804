"""The people of the story films: the jointed figure of figure.py (Look,
Actor), which make_cutscenes.py plays through this module. The symbols the
films' walk and run cycles need collect in SYMBOL_SINK.
"""
from figure import CHANNELS, CYCLES, SKIN1, SKIN2, SKIN3, SYMBOL_SINK, Actor, Look, cycle_symbol, gait  # noqa: F401
