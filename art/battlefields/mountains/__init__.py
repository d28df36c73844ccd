"""Levels 11 to 15: the Valdurra Mountains."""
