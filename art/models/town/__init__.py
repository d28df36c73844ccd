"""The buildings and street furniture of Valdurra. Fronts face -Y."""
