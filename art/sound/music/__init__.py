"""Turns a score into sound: notation, harmony, arranging and recording."""
