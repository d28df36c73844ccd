"""Rendered pictures of the cast: the mascots, their pointing hand, and the cover."""
