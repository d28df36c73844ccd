"""Tomato juice in motion: splashes, the jet's drops and their stains.

These are painted with numpy as lit height fields. Merging liquid is what modelling primitives
are worst at, and a few hundred frames of it take seconds this way.
"""
