"""The 3D models that sprites, battlefields and illustrations share."""
