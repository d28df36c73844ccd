"""The sprite sheets of the battle and the loading screen."""
