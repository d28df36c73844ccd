"""Levels 1 to 5: Valdurra Park."""
