#!/usr/bin/env python3
"""Redraws the generated sprites in assets/art: every family, or those named as arguments."""

import importlib
import sys

FAMILIES = ("boards", "pieces", "avatars", "chests", "shop", "rooms", "modes", "icons", "effects")

if __name__ == "__main__":
    for family in sys.argv[1:] or FAMILIES:
        importlib.import_module(family).draw()
