"""One module for each screen, whose `pictures()` lists what the screen shows."""
