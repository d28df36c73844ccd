"""The pieces of the village band. sound.music.notation explains how to read them."""
