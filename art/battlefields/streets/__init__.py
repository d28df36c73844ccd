"""Levels 6 to 10: the streets of Valdurra."""
