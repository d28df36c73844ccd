"""Trees, plants and rocks. Each stands on the origin; a seed picks one of its kind."""
