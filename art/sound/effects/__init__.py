"""The sound effects, synthesised from noise, sines and resonators."""
