"""Rubico and Rubica, the tomatoes who explain the game."""
