"""A drawing kit that turns flat SVG outlines into chunky, painted, softly lit parts."""
